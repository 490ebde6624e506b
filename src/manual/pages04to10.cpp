/*
 * Holds the text and drawing rows of manual pages 4 to 10 as constant PageRow tables and hands one
 * out by page number through pages4to10. Each row sets only the fields it changes: a style change
 * is written once and later rows leave it out. So a coloured word in the middle of a line is
 * followed by a row that sets Black again. Rows marked RcLab or RlLab hold one lab's wording,
 * often in pairs that give the two versions of one passage; unmarked rows are shared by both. A
 * PrintStay row is followed by the rest of the same sentence, so one printed line can mix colours
 * over several rows.
 */
#include "manualpages.h"

#include "frame/surface.h"

namespace orvel {

namespace {

using Step = PageRow::Step;

// Fill of the coil's core on page 7: with FigX 100 and FigY 160 its box runs from (100, 160) to
// (114, 174), under the black bars drawn after it.
constexpr QRgb Grey = qRgb(190, 190, 190);
// Fill of the two small boxes at the left ends of the black bars on page 7: (97, 155)-(99, 157)
// above the core and (97, 177)-(99, 179) below it.
constexpr QRgb DarkRed = qRgb(140, 0, 0);
// Fill of the five green boxes of the coil figure on page 7: two above the core, two below it, and
// the separate armature bar from (122, 146) to (130, 188).
constexpr QRgb FigureGreen = qRgb(0, 145, 0);

// The page label leaves black 14 regular in force and the position at the left edge of the
// second line, where the text begins. Leading blanks form the margin and the indents. Lines that
// come down to the navigation pictures start right of them.

// clang-format off
const PageRow Page4[] = {
    {.colour = Magenta, .size = 16, .bold = true, .italic = true, .text = u"       Осциллограф"},
    {.step = Step::EmptyLine},
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u"     На первый вход осциллографа  ( 1-0 )  подаются"},
    {.text = u" наблюдаемые напряжения."},
    {.text = u"     На второй вход осциллографа  ( 2-0 )  подается"},
    {.text = u" сигнал, пропорциональный току цепи. Он снимается с"},
    {.text = u" добавочных сопротивлений (шунтов)  H1  и  H2."},
    {.text = u" Сопротивление шунтов так мало, что они практически"},
    {.text = u" не изменяют сопротивления исследуемой цепи."},
    {.text = u"     Экран осциллографа имеет сетку, по которой"},
    {.text = u" измеряются углы сдвига фаз между наблюдаемыми"},
    {.text = u" напряжениями и током."},
    {.text = u"     Осциллограф подключается к нужным точкам цепи"},
    {.step = Step::PrintStay, .text = u" с помощью переключателя"},
    {.colour = Blue, .step = Step::PrintStay, .text = u" фаза "},
    {.colour = Black, .text = u".  Переключатель"},
    {.text = u" имеет информационное окно и элементы управления."},
    {.text = u" Надпись в окне указывает, между каким напряжением и"},
    {.x = 110, .text = u" током измеряется сдвиг фаз."},
};

// Page 5 sets no colour, size or weight of its own, so its text relies on the black 14 regular
// that the page label leaves in force. Its sixth and seventh rows are two endings of the F3
// sentence: the RcLab one names the capacitor С1, the RlLab one the coil L1.
const PageRow Page5[] = {
    {.text = u"     Надпись  F1 ( U1 - I )  означает, что можно измерить"},
    {.text = u" сдвиг по фазе между напряжением источника переменного"},
    {.text = u" тока  SC  и током цепи, надпись  F2 ( U2 - I ) - сдвиг по"},
    {.text = u" фазе между падением напряжения на резисторе  R1  и"},
    {.text = u" током, а надпись  F3 ( U3 - I )  -  сдвиг"},
    {.labs = RcLab, .text = u" по фазе между напряжением  на конденсаторе С1 и током."},
    {.labs = RlLab, .text = u" по фазе между напряжением  на катушке   L1   и   током."},
    {.text = u"     Для подключения осциллографа к нужным точкам цепи"},
    {.text = u" необходимо установить курсор на элемент управления"},
    {.text = u" переключателя  < фаза >  и щелчками левой клавиши мыши"},
    {.text = u" установить в его информационном окне нужную надпись."},
    {.text = u" Затем переместить курсор в поле информационного окна"},
    {.text = u" переключателя и нажать левую клавишу мыши."},
    {.text = u"        Изображение на экране синхронизировано с"},
    {.text = u" наблюдаемым напряжением, поэтому синусоиды напряжений"},
    {.text = u" имеют нулевую начальную фазу. Напряжения изображаются"},
    {.text = u" красным лучом, синусоида тока - синим лучом."},
};

// The whole first paragraph is underlined; the rest of the page is set smaller to fit.
const PageRow Page6[] = {
    {.underline = true, .text = u"     Осциллограф сам изменяет усиление по первому и"},
    {.text = u" второму входам так, что синусоида напряжения всегда"},
    {.text = u" имеет амплитуду в три клетки сетки, а синусоида тока -"},
    {.text = u" в две клетки."},
    {.size = 12, .underline = false, .step = Step::EmptyLine},
    {.step = Step::PrintStay, .text = u"    Переключатель   "},
    {.colour = Blue, .step = Step::PrintStay, .text = u" масштаб "},
    {.colour = Black, .text = u"   предназначен для определения амплитудных"},
    {.text = u" значений наблюдаемых напряжений и тока. Переключатель имеет три"},
    {.text = u" положения и два информационных окна. В первом положении оба окна"},
    {.text = u" пусты. Во втором и третьем положениях в левом окне отображается"},
    {.text = u" символ напряжения  U  или тока  I,  а в правом окне - соответствующий"},
    {.text = u" масштабный коэффициент."},
    {.text = u"    Амплитуда синусоиды равна ее величине в клетках сетки, умноженной"},
    {.text = u" на масштабный коэффициент."},
    {.text = u"    Для получения масштабных коэффициентов нужно установить курсор"},
    {.text = u" на элемент управления переключателя и щелчками левой клавиши мыши"},
    {.text = u" установить в левом окне символ  U  или  I.  Затем переместить курсор"},
    {.text = u" в поле информационного окна переключателя  < масштаб >  и нажать"},
    {.text = u" левую клавишу мыши."},
};

// The core and armature of the R-L coil, from the point (FigX, FigY): each filled box lies over
// the ones before it.
constexpr double FigX = 100;
// Traced with FigX 100 and FigY 160, the black bars span x 97 to 117 at y 157 to 159 above the
// core and at y 175 to 177 below it, and the green boxes reach from y 146 at the top to y 188 at
// the foot. The label lines run from (102, 183) to (91, 185), toward the word at (60, 180), and
// from (130, 165) to (140, 165), toward the word at (140, 160). Those two words have fixed
// positions, so moving FigX or FigY moves the drawing and its lines but not the labels.
constexpr double FigY = 160;

// The heading of the capacitor carries a Cyrillic С, its text a Latin C.
const PageRow Page7[] = {
    {.x = 1, .y = 5, .colour = Magenta, .size = 16, .bold = true, .italic = true,
     .text = u"       Переменный резистор  R1"},
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u"     Переменный резистор  R1  служит для изменения"},
    {.text = u" активного сопротивления исследуемой цепи."},
    {.text = u"     Резистор имеет линейку, по которой определяется"},
    {.text = u" положение движка. Крайние положения движка отмечены"},
    {.text = u" цифрами  0  и  10.  Движок перемещается с помощью"},
    {.text = u" мыши. Для этого необходимо установить курсор"},
    {.underline = true, .step = Step::PrintStay, .text = u" в поле линейки"},
    {.underline = false, .text = u" в требуемую позицию и нажать левую клавишу мыши."},
    {.step = Step::EmptyLine},

    {.labs = RcLab, .colour = Magenta, .size = 16, .bold = true, .italic = true,
     .text = u"      Конденсатор переменной емкости  С1"},
    {.labs = RcLab, .colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u"     Конденсатор переменной емкости  C1  служит для"},
    {.labs = RcLab, .text = u" изменения реактивного сопротивления исследуемой цепи."},
    {.labs = RcLab, .text = u"     Емкость конденсатора изменяется с помощью мыши."},
    {.labs = RcLab, .text = u" Цифра на конденсаторе - это лишь номер, которому"},
    {.labs = RcLab, .text = u" соответствует определенная емкость. Можно установить"},
    {.labs = RcLab, .text = u" 11 значений емкости  ( цифры от 0 до 10 ).  Чтобы"},
    {.labs = RcLab, .x = 60, .text = u" изменить емкость, нужно установить"},
    {.labs = RcLab, .x = 60, .text = u" курсор под цифру и щелкнуть левой клавишей."},

    {.labs = RlLab, .colour = Magenta, .size = 16, .bold = true, .italic = true,
     .text = u"      Индуктивная катушка  L1 ( дроссель )"},
    {.labs = RlLab, .colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u"     Индуктивная катушка  L1  служит для изменения"},
    {.labs = RlLab, .text = u" реактивного сопротивления исследуемой цепи. Катушка"},
    {.labs = RlLab, .text = u" имеет стальной сердечник и подвижный стальной якорь."},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX, FigY, FigX + 14, FigY + 14}, .own = Grey},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX - 3, FigY - 3, FigX + 17, FigY - 1}, .own = Black},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX - 3, FigY - 5, FigX - 1, FigY - 3}, .own = DarkRed},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX - 3, FigY + 15, FigX + 17, FigY + 17}, .own = Black},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX - 3, FigY + 17, FigX - 1, FigY + 19}, .own = DarkRed},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX + 2, FigY - 14, FigX + 12, FigY - 3}, .own = FigureGreen},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX + 12, FigY - 14, FigX + 20, FigY - 5}, .own = FigureGreen},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX + 2, FigY + 17, FigX + 12, FigY + 28}, .own = FigureGreen},
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX + 12, FigY + 19, FigX + 20, FigY + 28}, .own = FigureGreen},
    // The armature: a bar standing apart from the core.
    {.labs = RlLab, .step = Step::FilledBox, .at = {FigX + 22, FigY - 14, FigX + 30, FigY + 28}, .own = FigureGreen},
    {.labs = RlLab, .x = 60, .y = 180, .colour = Black, .size = 14, .text = u"сердечник"},
    {.labs = RlLab, .step = Step::Line, .at = {FigX + 2, FigY + 23, FigX - 9, FigY + 25}},
    {.labs = RlLab, .x = 140, .y = 160, .text = u"якорь"},
    {.labs = RlLab, .step = Step::Line, .at = {FigX + 30, FigY + 5, FigX + 40, FigY + 5}},
};

// The R-L page goes on with the coil before the switch and keeps the wattmeter's coils for the
// next page.
const PageRow Page8[] = {
    {.labs = RlLab, .text = u"     Индуктивное сопротивление катушки изменяется"},
    {.labs = RlLab, .text = u" перемещением подвижного якоря с помощью мыши. Якорь"},
    {.labs = RlLab, .text = u" может находиться в одном из положений от  0  до  10."},
    {.labs = RlLab, .text = u" Для изменения индуктивности необходимо установить"},
    {.labs = RlLab, .text = u" курсор на якорь и щелкнуть левой или правой клавишей"},
    {.labs = RlLab, .text = u" мыши: щелчок правой клавишей перемещает якорь на одну"},
    {.labs = RlLab, .text = u" позицию вправо, щелчок левой клавишей - на одну влево."},
    {.labs = RlLab, .step = Step::EmptyLine},
    {.colour = Magenta, .size = 16, .bold = true, .italic = true, .text = u"       Выключатель   SA"},
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u"     Выключатель  SA  служит для подачи напряжения на"},
    {.text = u" исследуемую цепь. Включение и выключение производится"},
    {.text = u" с помощью мыши: нужно установить курсор на штырь"},
    {.text = u" выключателя и щелкнуть левой клавишей мыши."},
    {.step = Step::EmptyLine},
    {.colour = Magenta, .size = 16, .bold = true, .italic = true, .text = u"        Ваттметр"},
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u"     Ваттметр  W  измеряет активную мощность,"},
    {.labs = RcLab, .text = u" потребляемую цепью. Ваттметр имеет две катушки."},
    {.labs = RcLab, .text = u" Одна из них включается последовательно и называется"},
    {.labs = RcLab, .text = u" токовой катушкой. Ее зажимы обозначены символом  i."},
    {.labs = RcLab, .text = u" Другая включается параллельно и называется катушкой"},
    {.labs = RcLab, .text = u" напряжения. Ее зажимы обозначены символом  u."},
    {.labs = RcLab, .text = u" Звездочками отмечены зажимы, к которым подключаются"},
    {.labs = RcLab, .text = u" начала катушек."},
    {.labs = RlLab, .x = 80, .text = u" потребляемую цепью."},
};

// The R-L page breaks off in mid-sentence; its page 10 ends it.
const PageRow Page9[] = {
    {.labs = RlLab, .size = 12,
     .text = u"     Ваттметр имеет две катушки. Одна из них включается последовательно"},
    {.labs = RlLab, .text = u" и называется токовой катушкой. Ее зажимы обозначены символом  i."},
    {.labs = RlLab, .text = u" Другая катушка включается параллельно и называется катушкой"},
    {.labs = RlLab, .text = u" напряжения. Ее зажимы обозначены символом  u.  Звездочками отмечены"},
    {.labs = RlLab, .text = u" зажимы, к которым подключаются начала катушек."},
    {.size = 14, .text = u"    Лабораторная работа начинается со сборки схемы."},
    {.step = Step::PrintStay, .text = u" Этот режим сопровождается надписью"},
    {.colour = Blue, .step = Step::PrintStay, .text = u"  Сборка схемы  "},
    {.colour = Black, .text = u"в нижней"},
    {.text = u" части экрана. Схема собирается с помощью мыши в"},
    {.text = u" соответствии с принципиальной схемой ( стр. 14 )."},
    {.text = u" Для соединения двух зажимов проводом необходимо"},
    {.text = u" установить курсор на зажим первого элемента и"},
    {.text = u" щелкнуть левой клавишей мыши. Если курсор"},
    {.text = u" установлен правильно в область зажима, то он"},
    {.text = u" примет форму креста. Затем необходимо переместить"},
    {.text = u" курсор на зажим второго элемента и снова щелкнуть"},
    {.text = u" левой клавишей мыши. Если зажимы указаны верно,"},
    {.labs = RcLab, .text = u" то между ними будет изображен провод."},
    {.labs = RlLab, .text = u" то между ними будет изображен провод. После сборки"},
    {.labs = RlLab, .x = 54, .text = u" всей схемы на экране появится"},
    {.labs = RcLab, .text = u" После того как вся схема будет собрана, появится"},
    {.labs = RcLab, .step = Step::PrintStay, .text = u" надпись  "},
    {.labs = RcLab, .colour = Red, .step = Step::PrintStay, .text = u" Работа"},
    {.labs = RcLab, .colour = Black, .text = u",  означающая,   что  можно  выполнять"},
    {.labs = RcLab, .text = u" лабораторную работу."},
};

// The R-C list aligns its terminals by the blanks inside its lines, the R-L list by tab columns.
// The R-C capacitor and its terminals carry a Cyrillic С.
const PageRow Page10[] = {
    {.labs = RlLab, .step = Step::PrintStay, .text = u" надпись  "},
    {.labs = RlLab, .colour = Red, .step = Step::PrintStay, .text = u" Работа"},
    {.labs = RlLab, .colour = Black, .text = u",  означающая, что можно выполнять лабораторную"},
    {.labs = RlLab, .text = u" работу."},
    {.text = u"     Для сборки схемы каждому элементу присвоены"},
    {.text = u" следующие буквенно-цифровые обозначения:"},

    {.labs = RcLab, .colour = Blue, .text = u" Источник тока  SC.          Зажимы:    1SC,    2SC."},
    {.labs = RcLab, .text = u" Вольтметр V1.                 Левый зажим - 1V1, правый зажим - 2V1."},
    {.labs = RcLab, .text = u" Вольтметр V2.                 Левый зажим - 1V2, правый зажим - 2V2."},
    {.labs = RcLab, .text = u" Вольтметр V3.                 Левый зажим - 1V3, правый зажим - 2V3."},
    {.labs = RcLab, .text = u" Амперметр A1.               Левый зажим - 1A1,   правый зажим - 2A1."},
    {.labs = RcLab, .text = u" Ваттметр   W.                                           Левые   зажимы - 1WI, 1WU"},
    {.labs = RcLab, .text = u"                                                                       правые зажимы - 2WI, 2WU."},
    {.labs = RcLab, .text = u" Выключатель   SA.         Левый зажим - 1SA, правый зажим - 2SA."},
    {.labs = RcLab, .text = u" Конденсатор С1.             Левый зажим - 1С1, правый зажим - 2С1."},
    {.labs = RcLab, .text = u" Резистор R1.                  Нижний зажим - 1R1, верхний зажим - 2R1"},
    {.labs = RcLab, .text = u" Шунт    H1.                       Верхний зажим - 1H1, нижний  зажим - 2H1"},
    {.labs = RcLab, .text = u" Шунт    H2.                       Левый  зажим   - 1H2, правый зажим  - 2H2"},

    {.labs = RlLab, .colour = Blue, .size = 12, .step = Step::PrintStay, .text = u" Источник тока  SC."},
    {.labs = RlLab, .step = Step::Tab, .number = 53},
    {.labs = RlLab, .text = u"  Зажимы:    1SC,    2SC."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Вольтметр V1."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Левый зажим - 1V1, правый зажим - 2V1."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Вольтметр V2."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Левый зажим - 1V2, правый зажим - 2V2."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Вольтметр V3."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Левый зажим - 1V3, правый зажим - 2V3."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Амперметр A1."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Левый зажим - 1A1,   правый зажим - 2A1."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Ваттметр   W."},
    {.labs = RlLab, .step = Step::Tab, .number = 22},
    {.labs = RlLab, .text = u"Левые   зажимы - 1WI, 1WU;    правые зажимы - 2WI, 2WU."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Выключатель   SA."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Левый зажим - 1SA, правый зажим - 2SA."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Индуктивная катушка  L1."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Верхний  зажим - 1L1, нижний зажим - 2L1."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Резистор R1."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Нижний зажим - 1R1, верхний зажим - 2R1."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Шунт    H1."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Верхний зажим - 1H1, нижний  зажим - 2H1."},
    {.labs = RlLab, .step = Step::PrintStay, .text = u" Шунт    H2."},
    {.labs = RlLab, .step = Step::Tab, .number = 38},
    {.labs = RlLab, .text = u"Левый  зажим   - 1H2, правый зажим  - 2H2."},
    {.labs = RlLab, .colour = Black, .size = 14, .step = Step::EmptyLine},

    {.colour = Black, .size = 14, .text = u"     На следующей странице зажимы элементов схемы"},
    {.text = u" показаны зелеными кружками."},
};
// clang-format on

} // namespace

// Returns the table of one page from 4 to 10, and an empty span for any other number. The first
// argument is ignored: both labs get the same table, whose rows carry their labs marks with them.
// The span views a namespace-scope constant array, which has static storage, so it stays valid for
// the whole run and needs no copy.
std::span<const PageRow> pages4to10(int, int page)
{
    // Each case returns a whole array; the span takes its length from the array type, so adding or
    // removing a row needs no count to be updated.
    switch (page) {
    case 4:
        // Page 4 opens with the magenta 16-point bold italic heading and sets black 14 regular on
        // its third row; its last row starts at x 110 instead of the left edge.
        return Page4;
    case 5:
        return Page5;
    case 6:
        // Page 6 turns underline on in its first row and off again in its fifth, the empty line
        // that also drops the size to 12. So only the first four rows are underlined, and the rest
        // of the page is set at 12 point.
        return Page6;
    case 7:
        // Page 7 places its heading with x 1 and y 5 instead of continuing from the label. It
        // holds three element sections: R1 for both labs, C1 for R-C, and L1 with its figure for
        // R-L.
        return Page7;
    case 8:
        // Page 8 ends with two versions of the wattmeter sentence. Seven RcLab rows carry the
        // description of the coils; a single RlLab row at x 80 stops after the first clause, and
        // the coil text for that lab follows on page 9.
        return Page8;
    case 9:
        // Page 9 opens with the R-L wattmeter paragraph at 12 point and returns to 14 for the
        // assembly text. It ends with the R-C closing sentence, while the R-L sentence is left
        // open for page 10.
        return Page9;
    case 10:
        // Page 10 first finishes the R-L sentence from page 9, then gives the terminal names. In
        // the R-L list each element name is a PrintStay row, followed by a Tab row and then the
        // terminals. The Tab number is 38 for most names, 53 after the source and 22 after the
        // wattmeter. The list ends with an RlLab empty line that restores black 14.
        return Page10;
    default:
        // Any other page number, including 11 between the ranges of this file and the next, gives
        // a default span of size zero.
        return {};
    }
}

} // namespace orvel
