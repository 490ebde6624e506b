#include "manualpages.h"

#include "frame/surface.h"

namespace orvel {

namespace {

using Step = PageRow::Step;

constexpr QRgb CourseGreen = qRgb(0, 130, 0);

// Page 15: what to prepare, and the first symbols of the result tables. The two labs differ
// only in the colour of the course section's name.
// clang-format off
const PageRow Page15[] = {
    {.colour = Blue, .size = 16, .bold = true, .italic = true,
     .text = u" 3. ПОДГОТОВКА К ВЫПОЛНЕНИЮ ЛАБОРАТОРНОЙ РАБОТЫ"},
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u"   При подготовке к выполнению лабораторной работы необходимо"},
    {.step = Step::PrintStay, .text = u" проработать раздел   курса зорвенники"},
    {.labs = RcLab, .colour = Black, .bold = true, .italic = true, .step = Step::Style},
    {.labs = RlLab, .colour = CourseGreen, .bold = true, .italic = true, .step = Step::Style},
    {.text = u"  Однофазные цепи"},
    {.text = u" синусоидального тока ."},
    {.colour = Black, .bold = false, .italic = false,
     .text = u"   Сведения, необходимые для выполнения работы, приведены"},
    {.text = u" в этой программе, в её разделе < ТЕОРИЯ >."},
    {.text = u"   Составить схему замещения по электрической схеме цепи."},
    {.text = u"   Подготовить две таблицы для записи результатов измерений"},
    {.text = u" по формам, приведённым на страницах 17 и 18."},
    {.text = u" В таблицах обозначено:"},
    {.text = u" I - ток, измеряемый амперметром A1;"},
    {.text = u" P - мощность, измеряемая ваттметром W;"},
    {.text = u" U1 - напряжение источника SC, измеряемое вольтметром V1;"},
    {.text = u" F1 - угол сдвига по фазе между напряжением U1 и током;"},
    {.text = u" U2 - падение напряжения на резисторе R1, измеряемое"},
    {.text = u"          вольтметром V2;"},
};

// Page 16 of the R-C lab: the rest of the symbols; the computed values get no formulas.
const PageRow Page16Rc[] = {
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u" F2 - угол сдвига по фазе между падением напряжения на резисторе"},
    {.text = u"         R1 и током;"},
    {.text = u" U3 - напряжение на конденсаторе C1, измеряемое вольтметром V3;"},
    {.text = u" F3 - угол сдвига по фазе между напряжением на конденсаторе  C1"},
    {.text = u"         и током;"},
    {.text = u" R1- активное  сопротивление  резистора  R1,  рассчитанное по"},
    {.text = u"         результатам опытов;"},
    {.text = u" Xc - реактивное сопротивление конденсатора  C1, рассчитанное по"},
    {.text = u"         результатам опытов;"},
    {.text = u" C1-  ёмкость конденсатора  C1, рассчитанная по результатам"},
    {.text = u"         опытов."},
};

// Page 16 of the R-L lab: the rest of the symbols as formulas, then three formulas set at the
// foot. Exponents are small bold figures printed into the blanks left for them; under the roots
// each stands just after its term, wherever the font ends the term. A radical sign is a stem, a
// rise and a bar over the squared terms, drawn in width 2 from its corner (x, y):
// (x, y)-(x, y + 5), on to (x + 5, y - 7), on to (x + 36, y - 7).
const PageRow Page16Rl[] = {
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u" F2 - угол сдвига по фазе между падением напряжения на резисторе"},
    {.text = u"         R1 и током;"},
    {.text = u" U3 - напряжение на катушке  L1, измеряемое вольтметром V3;"},
    {.text = u" F3 - угол сдвига по фазе между напряжением на индуктивной"},
    {.text = u"         катушке   L1   и током;"},
    {.text = u" R1 = U2 / I  - активное  сопротивление  резистора  R1,  рассчитанное"},
    {.text = u"                        по результатам опытов;"},
    {.text = u" Rц = P / I   = R1 + Rк - активное сопротивление всей цепи;"},
    {.x = 26, .y = 85, .size = 8, .bold = true, .text = u"2"},
    // The next line keeps its place whatever height the exponent's line end took.
    {.y = 96, .size = 14, .bold = false, .text = u" Zк = U3 / I - полное сопротивление катушки;"},
    {.text = u" Z   = U1 / I - полное сопротивление всей цепи;"},
    {.text = u" Xк = Zк * Sin(F3) - реактивное сопротивление индуктивной катушки;"},
    {.text = u" L   = Xк / 314 - индуктивноcть катушки;"},
    {.text = u" Rк = Zк * Cos(F3) - активное сопротивление индуктивной катушки;"},

    {.x = 10, .y = 160, .text = u"Z =      Rц   +  Xк       ;"},
    {.y = 158, .size = 8, .bold = true, .text = u"2", .after = u"Z =      Rц"},
    {.y = 158, .text = u"2", .after = u"Z =      Rц   +  Xк"},
    {.lineWidth = 2, .step = Step::Line, .at = {22, 164, 22, 169}},
    {.step = Step::LineTo, .at = {27, 157}},
    {.step = Step::LineTo, .at = {58, 157}},

    {.x = 100, .y = 160, .size = 14, .bold = false, .text = u"Zк =      Rк   +  Xк       ;"},
    {.y = 158, .size = 8, .bold = true, .text = u"2", .after = u"Zк =      Rк"},
    {.y = 158, .text = u"2", .after = u"Zк =      Rк   +  Xк"},
    {.lineWidth = 2, .step = Step::Line, .at = {115, 164, 115, 169}},
    {.step = Step::LineTo, .at = {120, 157}},
    {.step = Step::LineTo, .at = {151, 157}},

    {.x = 100, .y = 180, .size = 14, .bold = false, .lineWidth = 1, .text = u"P  =   Rц * I    ."},
    {.x = 130, .y = 179, .size = 8, .bold = true, .text = u"2"},
    {.size = 14, .bold = false, .step = Step::Style},
};
// clang-format on

} // namespace

std::span<const PageRow> pages15and16(int lab, int page)
{
    if (page == 15)
        return Page15;
    if (page == 16)
        return lab == 2 ? std::span<const PageRow>(Page16Rl) : std::span<const PageRow>(Page16Rc);
    return {};
}

} // namespace orvel
