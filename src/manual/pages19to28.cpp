/*
 * Holds the rows of manual pages 19, 20, 22 and 28 as constant PageRow arrays and hands them out
 * by page number. Each row carries text with an optional position, colour, font size, style and
 * Step. Rows that differ between the R-C and R-L labs are tagged with .labs, so one array holds
 * both variants, often as adjacent pairs. On page 20, each wiring step marked Step::PrintStay is
 * followed by a row at x = 170 that names the wire. The voltmeter steps add a first wire row at x
 * = 135, itself marked PrintStay. The arrays sit in an unnamed namespace, so only pages19to28 in
 * this file reads them.
 */
#include "manualpages.h"

#include "frame/surface.h"

namespace orvel {

namespace {

using Step = PageRow::Step;

// Section 4 opens with how a wire is laid by mouse; both lab works alike.
// clang-format off
const PageRow Page19[] = {
    {.colour = Blue, .size = 16, .bold = true, .italic = true,
     .text = u"   4. ПОРЯДОК ВЫПОЛНЕНИЯ ЛАБОРАТОРНОЙ РАБОТЫ"},
    {.colour = Magenta, .size = 14, .bold = false, .italic = false,
     .text = u" Сборка электрической цепи."},
    {.colour = Black, .step = Step::EmptyLine},
    {.text = u"      Электрическая цепь собирается по электрической схеме"},
    {.text = u" при помощи мыши.  Чтобы соединить проводом два зажима,"},
    {.text = u" подведите курсор к зажиму первого элемента и щелкните"},
    {.text = u" левой клавишей мыши.  Если курсор попал в область зажима,"},
    {.text = u" он примет форму крестика.  Затем переместите курсор к"},
    {.text = u" зажиму второго элемента и снова щелкните левой клавишей"},
    {.text = u" мыши.  Если зажимы были заданы правильно, то между ними"},
    {.text = u" будет проведен соединительный провод."},
    {.text = u"      Если зажимы были заданы неправильно, внимательно"},
    {.text = u" посмотрите на схему и повторите соединение, щелкая левой"},
    {.text = u" клавишей мыши только на зажимах элементов."},
};

// The recommended wiring order: thirteen steps naming the sixteen wires of the bench as pairs of
// terminal labels, set in a column of their own; the voltmeter steps name two wires each.
const PageRow Page20[] = {
    {.colour = Magenta, .size = 14, .bold = false, .italic = false,
     .text = u"Рекомендуемый порядок сборки:"},
    {.colour = Black, .size = 12,
     .text = u"      Сборку цепи рекомендуется вести от зажима 1 источника"},
    {.text = u" переменного тока к его зажиму 2.  Вольтметры лучше подключать"},
    {.text = u" после того, как будут собраны основные пути протекания тока."},
    {.size = 10, .step = Step::PrintStay,
     .text = u" 1.Соединяем зажим  1SC  источника тока  SC  с зажимом  2WU  ваттметра "},
    {.x = 170, .text = u"( 1SC - 2WU )."},
    {.step = Step::PrintStay, .text = u" 2.Соединяем зажим  2WU  ваттметра с его зажимом  2WI "},
    {.x = 170, .text = u"( 2WU - 2WI )."},
    {.step = Step::PrintStay,
     .text = u" 3.Соединяем зажим  1WI  ваттметра с зажимом  2A1  амперметра  A1"},
    {.x = 170, .text = u"( 1WI - 2A1 )."},
    {.labs = RcLab, .step = Step::PrintStay,
     .text = u" 4.Соединяем зажим  1  амперметра  A1  с зажимом  1  тумблера   SA "},
    {.labs = RlLab, .step = Step::PrintStay,
     .text = u" 4.Соединяем зажим  1  амперметра  A1  с зажимом  1  выключателя   SA "},
    {.x = 170, .text = u"( 1A1 - 1SA )."},
    {.step = Step::PrintStay,
     .text = u" 5.Соединяем зажим 2 выключателя  SA  с зажимом 1 переменного резистора  R1"},
    {.x = 170, .text = u"( 2SA - 1R1 )."},
    {.step = Step::PrintStay,
     .text = u" 6.Соединяем зажим  2R1  с зажимом  1  добавочного резистора   H1"},
    {.x = 170, .text = u"( 2R1 - 1H1 )."},
    {.labs = RcLab, .step = Step::PrintStay,
     .text = u" 7.Соединяем зажим  2H1  с зажимом  1  конденсатора  C1"},
    {.labs = RcLab, .x = 170, .text = u"( 2H1 - 1C1 )."},
    {.labs = RlLab, .step = Step::PrintStay,
     .text = u" 7.Соединяем зажим  2H1  с зажимом  1  индуктивной катушки   L1"},
    {.labs = RlLab, .x = 170, .text = u"( 2H1 - 1L1 )."},
    {.labs = RcLab, .step = Step::PrintStay,
     .text = u" 8.Соединяем зажим  2C1  с зажимом  1  добавочного резистора  H2 "},
    {.labs = RcLab, .x = 170, .text = u"( 2C1 - 1H2 )."},
    {.labs = RlLab, .step = Step::PrintStay,
     .text = u" 8.Соединяем зажим  2L1  с зажимом  1  добавочного резистора  H2 "},
    {.labs = RlLab, .x = 170, .text = u"( 2L1 - 1H2 )."},
    {.step = Step::PrintStay, .text = u" 9.Соединяем зажим  2H2  с зажимом  2  источника тока  SC "},
    {.x = 170, .text = u"( 2H2 - 2SC )."},
    {.step = Step::PrintStay, .text = u" 10.Подключаем вольтметр  V1"},
    {.x = 135, .step = Step::PrintStay, .text = u"( 2V1 - 1SC ),"},
    {.x = 170, .text = u"( 1V1 - 2SC)."},
    {.step = Step::PrintStay, .text = u" 11.Подключаем вольтметр  V2"},
    {.x = 135, .step = Step::PrintStay, .text = u"( 1V2 - 2SA ),"},
    {.x = 170, .text = u"( 2V2 - 2R1)."},
    {.step = Step::PrintStay, .text = u" 12.Подключаем вольтметр  V3"},
    {.labs = RcLab, .x = 135, .step = Step::PrintStay, .text = u"( 1V3 - 1C1 ),"},
    {.labs = RcLab, .x = 170, .text = u"( 2V3 - 2C1)."},
    {.labs = RlLab, .x = 135, .step = Step::PrintStay, .text = u"( 1V3 - 1L1 ),"},
    {.labs = RlLab, .x = 170, .text = u"( 2V3 - 2L1)."},
    {.step = Step::PrintStay, .text = u" 13.Подключаем катушку напряжения ваттметра "},
    {.x = 170, .text = u"( 1WU - 1V1 )."},
    {.step = Step::EmptyLine},
    // The last two lines come down to the navigation pictures and start right of them.
    {.size = 14, .text = u"      Когда вся цепь будет собрана, появится надпись"},
    {.text = u" < Работа >.  После этого подключите осциллограф: установите"},
    {.text = u" курсор в информационное окно переключателя { фаза } и"},
    {.x = 55, .text = u" нажмите левую клавишу мыши.  Затем"},
    {.x = 55, .text = u" выполняйте работу согласно заданию."},
};

// Section 5: what the report contains. The R-L list sets its heading apart by empty lines. The
// letters R, X, C, F and f are Latin; the heading's spelling is kept as it stands.
const PageRow Page22[] = {
    {.colour = Black, .size = 14, .bold = false, .italic = false, .underline = false,
     .text = u" По выполненной работе рекомендуется составить отчет."},
    {.labs = RlLab, .step = Step::EmptyLine},
    {.colour = Magenta, .text = u"        5. Отчет дожен содержать:"},
    {.labs = RlLab, .step = Step::EmptyLine},
    {.colour = Black, .text = u"  - схему электрической цепи;"},
    {.text = u"  - схему замещения;"},
    {.labs = RcLab, .text = u"  - таблицу с результатами измерений и вычисленных значений"},
    {.labs = RcLab, .text = u"     R1,   Xc,   C;"},
    {.labs = RcLab, .text = u"  - график зависимости угла сдвига по фазе  между током и"},
    {.labs = RcLab, .text = u"    напряжением источника от активного сопротивления цепи;"},
    {.labs = RcLab, .text = u"  - график зависимости угла сдвига по фазе  между током и"},
    {.labs = RcLab, .text = u"    напряжением источника от реактивного сопротивления цепи;"},
    {.labs = RcLab, .text = u"  - две векторные диаграммы при   R1макс.    и     R1мин."},
    {.labs = RcLab, .text = u"  - рассчитанные значения полного сопротивления цепи при"},
    {.labs = RcLab, .text = u"    максимальных и минимальных значениях   R1   и   C1."},
    {.labs = RlLab, .text = u"  - таблицу с результатами измерений и вычислений;"},
    {.labs = RlLab, .text = u"  - график зависимости угла сдвига по фазе  между током и"},
    {.labs = RlLab, .text = u"    напряжением источника от активного сопротивления цепи"},
    {.labs = RlLab, .text = u"     F1 = f(Rц);"},
    {.labs = RlLab, .text = u"  - график зависимости угла сдвига по фазе  между током и"},
    {.labs = RlLab, .text = u"    напряжением источника от реактивного сопротивления цепи"},
    {.labs = RlLab, .text = u"     F1 = f(Xк);"},
    {.labs = RlLab,
     .text = u"  - векторные диаграммы при :   R1макс,    R1мин,   Xк макс,  Xк мин."},
};

// The closing page: the word of the end, larger in the R-L lab.
const PageRow Page28[] = {
    {.labs = RcLab, .x = 60, .y = 60, .colour = Blue, .size = 32, .bold = true, .italic = false,
     .text = u"К О Н Е Ц"},
    {.labs = RlLab, .x = 60, .y = 60, .colour = Blue, .size = 48, .bold = true, .italic = false,
     .text = u"К О Н Е Ц"},
};
// clang-format on

} // namespace

// Returns a view over the static array for the page. A span built from a C array keeps its full
// element count, so every row of Page20, for example, arrives. The view stays valid after the call
// because the arrays have static storage.
std::span<const PageRow> pages19to28(int, int page)
{
    // Only 19, 20, 22 and 28 match here. Pages 21 and 23 to 27 fall to the default case like any
    // other number.
    switch (page) {
    // No row of Page19 carries a .labs tag, so both labs get the same instructions.
    case 19:
        return Page19;
    // Page 20 differs by lab at steps 4, 7, 8 and 12. Step 4 changes only the device word, so its
    // wire row ( 1A1 - 1SA ) is shared. Steps 7, 8 and 12 name C1 or L1 terminals, so their wire
    // rows are tagged as well.
    case 20:
        return Page20;
    // Page 22 shares the opening line, the heading and the first two list items. The R-L variant
    // alone adds the empty lines around the heading, and each lab then gets its own remaining
    // items.
    case 22:
        return Page22;
    // Page 28 holds two rows at the same place, (60, 60). The R-C row is set at size 32 and the
    // R-L row at size 48.
    case 28:
        return Page28;
    // A page with no rows here gets an empty span, so the caller sees size 0.
    default:
        return {};
    }
}

} // namespace orvel
