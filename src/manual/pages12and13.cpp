/*
 * Holds manual pages 12 and 13, the lab task items 1 to 8, as constant PageRow tables, and
 * pages12and13 returns one of them by page number. Where the labs' wording differs, a run of RcLab
 * rows is followed by the RlLab run that replaces it, each with its own line breaks; rows without
 * labs belong to both. Style is set on the first rows of each table and left out of the rows after
 * them.
 */
#include "manualpages.h"

#include "frame/surface.h"

namespace orvel {

namespace {

using Step = PageRow::Step;

// The task of the lab work, items 1 to 3. The R-C lab fixes the capacitor's number, the R-L lab
// the coil's armature position, so the items that name them are worded twice. The element names
// R1, C1 and L1 are Latin.
// clang-format off
const PageRow Page12[] = {
    {.x = 60, .colour = Red, .size = 16, .bold = true, .italic = true, .text = u" 2.   ЗАДАНИЕ"},
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u" 1. По  электрической  схеме,  приведенной  на  странице  14,"},
    {.text = u"      собрать электрическую цепь. Схему рекомендуется зарисовать."},
    {.step = Step::EmptyLine},
    {.text = u" 2. Исследовать влияние активного сопротивления на параметры"},
    {.labs = RcLab, .text = u"      цепи.    Для этого установить номер конденсатора равным  5  и"},
    {.labs = RcLab, .text = u"      измерить  ток,   напряжения,   углы сдвига фаз  при всех задан-"},
    {.labs = RcLab, .text = u"      ных положениях  движка резистора R1."},
    {.labs = RlLab, .text = u"      цепи.    Для  этого  установить  якорь  индуктивной  катушки  в"},
    {.labs = RlLab, .text = u"      положение   5    и    измерить  ток,   напряжения,   углы  сдвига"},
    {.labs = RlLab, .text = u"      фаз  при всех заданных положениях  движка резистора R1."},
    {.step = Step::EmptyLine},
    {.labs = RcLab, .text = u" 3. Исследовать влияние реактивного сопротивления на параметры"},
    {.labs = RcLab, .text = u"     цепи.  Для этого установить движок переменного резистора R1 в"},
    {.labs = RcLab, .text = u"     положение  5  и  измерить  ток,  напряжения,  углы сдвига фаз при"},
    {.labs = RcLab, .text = u"     всех заданных номерах конденсатора C1."},
    {.labs = RlLab, .text = u" 3. Исследовать  влияние  реактивного  сопротивления  на  парамет-"},
    {.labs = RlLab, .text = u"     ры цепи.    Для этого установить движок переменного резистора"},
    {.labs = RlLab, .text = u"     R1   в   положение  5  и  измерить  ток,  напряжения,  углы сдвига"},
    {.labs = RlLab, .text = u"     фаз при  всех заданных положениях якоря индуктивной катушки."},
};

// Items 4 to 8: what to compute and plot, fifteen lines without empty lines between the items.
const PageRow Page13[] = {
    {.colour = Black, .size = 14, .bold = false, .italic = false, .underline = false,
     .text = u" 4. По результатам опытов определить сопротивление  резистора"},
    {.labs = RcLab, .text = u"     R1,  ёмкостное сопротивление и ёмкость конденсатора для всех"},
    {.labs = RcLab, .text = u"     случаев."},
    {.labs = RlLab, .text = u"     R1,  индуктивное сопротивление и индуктивность катушки  для"},
    {.labs = RlLab, .text = u"     всех  случаев."},
    {.text = u" 5. По экспериментальным данным  построить  зависимость  угла"},
    {.text = u"     сдвига  по фазе между  током  и  напряжением  источника  от"},
    {.text = u"     активного сопротивления цепи."},
    {.text = u" 6. По экспериментальным данным  построить  зависимость  угла"},
    {.text = u"     сдвига по фазе между  током  и  напряжением  источника   от"},
    {.text = u"     реактивного сопротивления цепи."},
    {.text = u" 7. По экспериментальным данным построить векторные диаграм-"},
    {.text = u"      мы для максимального и  минимального значений сопротивле-"},
    {.labs = RcLab, .text = u"      ния резистора R1 и любом значении ёмкости конденсатора."},
    {.labs = RlLab, .text = u"      ния резистора R1 и любом значении индуктивности катушки."},
    {.text = u" 8. Вычислить полное сопротивление цепи для  максимального  и"},
    {.labs = RcLab, .text = u"     минимального значений  сопротивления резистора R1 и ёмкости"},
    {.labs = RcLab, .text = u"     конденсатора C1."},
    {.labs = RlLab, .text = u"     минимального  значений   сопротивления  резистора   R1   и"},
    {.labs = RlLab, .text = u"     индуктивности  катушки   L1."},
};
// clang-format on

} // namespace

// Chooses the table for page 12 or 13 by comparing the page number. The first argument is not
// used, so both labs receive the same array with its labs marks. The returned span views a
// namespace-scope array and stays valid for the whole run.
std::span<const PageRow> pages12and13(int, int page)
{
    // Page 12 opens with the red 16-point heading at x 60 and sets black 14 regular on its second
    // row, before item 1.
    if (page == 12)
        return Page12;
    // Page 13's first row sets every style field, black 14 regular and not underlined, before item
    // 4 begins.
    if (page == 13)
        return Page13;
    // Any other number, 11 or 14 included, returns an empty span.
    return {};
}

} // namespace orvel
