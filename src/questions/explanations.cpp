/*
 * Holds the explanation content of the five question pages of each lab, pages 23 to 27. This means
 * the text blocks, the marks tied to symbols in them, the formulas and the phasor diagrams as page
 * rows, gathered into one Explanation table per lab. explanation() picks an entry through
 * questionPageEntry, so the order of each table is the page order from the first question page.
 * Nothing here draws: the question window prints the lines, places the marks by measuring the text
 * and runs the diagram rows. TextMark line numbers count from 1 within the block of the same
 * entry, so editing a block means checking its marks.
 */
#include "explanations.h"

#include "answertable.h"
#include "frame/surface.h"

namespace orvel {

namespace {

using Step = PageRow::Step;

// The text blocks: at most 43 characters a line, so that each fits the result area at 10 points.
// In the symbols and formulas the letters are Latin.
// clang-format off
const QStringView RcText23[] = {
    u"При последовательном соединении рези-",
    u"стора R и конденсатора C через оба эле-",
    u"мента протекает один и тот же ток.",
    u"Падение напряжения на резисторе R совпа-",
    u"дает по фазе с током, а напряжение на кон-",
    u"денсаторе отстаёт от тока на 90град.",
    u"Следовательно, угол сдвига фаз между на-",
    u"пряжениями R и C-элементов равен 90 гра-",
    u"дусов.",
};
// The R-L block keeps the nine lines of the R-C one. Its angle is spelled out in the text, so it
// carries no degree mark.
const QStringView RlText23[] = {
    u"При последовательном соединении рези-",
    u"стора R и индуктивного элемента L через",
    u"оба элемента протекает один и тот же ток.",
    u"Падение напряжения на резисторе R совпа-",
    u"дает по фазе с током. Напряжение на ин-",
    u"дуктивном элементе L опережает ток",
    u"на 90град. Следовательно, угол сдвига фаз",
    u"между напряжениями R и L-элементов ра-",
    u"вен 90 градусов.",
};
const QStringView RcText24[] = {
    u"Если напряжения рассматривать как ком-",
    u"плексные величины, то вектор U напряже-",
    u"ния, приложенного к цепи из R и C-элемен-",
    u"тов, равен сумме векторов Ur и Uc. Вектор",
    u"напряжения на ёмкостном элементе Uc",
    u"отстаёт от вектора тока на 90 градусов.",
    u"Следовательно, и результирующий вектор",
    u"напряжения U отстаёт от вектора тока,",
    u"но на меньший угол.",
};
const QStringView RlText24[] = {
    u"Если напряжения рассматривать как ком-",
    u"плексные величины, то вектор U напряже-",
    u"ния, приложенного к цепи из R и L-элемен-",
    u"тов, равен сумме векторов Ur и Ul. Вектор",
    u"тока отстаёт от вектора напряжения на",
    u"индуктивном элементе Ul  на  90  .",
    u"Следовательно, результирующий вектор",
    u"напряжения U опережает вектор тока,",
    u"но на меньший угол.",
};
// The block ends on a colon because the entry's formula follows it, after one empty line.
const QStringView RcText25[] = {
    u"Активная мощность, характеризующая не-",
    u"обратимые процессы преобразования энер-",
    u"гии и равная среднему за период значению",
    u"мгновенной мощности, для ёмкостного эле-",
    u"мента равна нулю:",
};
// As the R-C block, ending on the colon that leads into Pl = 0.
const QStringView RlText25[] = {
    u"Активная мощность, характеризующая не-",
    u"обратимые процессы преобразования энер-",
    u"гии и равная среднему за период значению",
    u"мгновенной мощности, для индуктивного",
    u"элемента равна нулю:",
};
// Every line starts at the same x, so the leading blanks indent the first line within the text
// column.
const QStringView RcText26[] = {
    u"  В цепи с идеальным ёмкостным элемен-",
    u"том работа не совершается, а происходит",
    u"лишь периодический обмен энергией между",
    u"источником и электрическим полем",
    u"конденсатора.",
    u"Реактивная мощность характеризует энер-",
    u"гию, которой обмениваются источник пере-",
    u"менного тока и конденсатор:",
};
// Nine lines against the R-C block's eight, so its formula prints one line lower in the result
// area.
const QStringView RlText26[] = {
    u"  В цепи с идеальным индуктивным элемен-",
    u"том работа не совершается, а происходит",
    u"лишь периодический обмен энергией между",
    u"источником переменного тока и магнитным",
    u"полем индуктивного элемента",
    u"(катушки). Реактивная мощность характе-",
    u"ризует энергию, которой обмениваются",
    u"источник переменного тока и индуктивный",
    u"элемент:",
};
// Page 27 has text only: no formula, marks or diagram.
const QStringView RcText27[] = {
    u"  Реактивная мощность ёмкостного эле-",
    u"мента измеряется в вольт-амперах",
    u"реактивных   [ Вар ].",
};
// Matches the R-C page-27 block except for the element named in its first line.
const QStringView RlText27[] = {
    u"  Реактивная мощность индуктивного эле-",
    u"мента измеряется в вольт-амперах",
    u"реактивных   [ Вар ].",
};

const TextMark RcDots24[] = {
    {2, u"U"}, {4, u"Uc"}, {4, u"Ur"}, {5, u"Uc"}, {8, u"U"},
};
const TextMark RlDots24[] = {
    {2, u"U"}, {4, u"Ul"}, {4, u"Ur"}, {6, u"Ul"}, {8, u"U"},
};

// The diagrams, origin O: the current arrow I along +x, the head of Ur on it, the reactive
// element's voltage arrow straight down (Uc) or up (Ul); on page 24 the completion lines and
// the resultant U. Phasor dots over the labels are circles of radius 0.2, degree signs circles
// of radius 0.5. The dot over I is set by the letter, wherever the font ends the blanks before
// it.
const PageRow RcDiagram23[] = {
    {.lineWidth = 2, .step = Step::Line, .at = {160, 146, 190, 146}},
    {.step = Step::LineTo, .at = {188, 144}},
    {.step = Step::LineTo, .at = {190, 146}},
    {.step = Step::LineTo, .at = {188, 148}},
    {.step = Step::Line, .at = {176, 146, 174, 144}},
    {.step = Step::LineTo, .at = {176, 146}},
    {.step = Step::LineTo, .at = {174, 148}},
    {.step = Step::Line, .at = {160, 146, 160, 168}},
    {.step = Step::LineTo, .at = {158, 166}},
    {.step = Step::LineTo, .at = {160, 168}},
    {.step = Step::LineTo, .at = {162, 166}},
    // The angle from Uc (down) to I (right).
    {.lineWidth = 1, .step = Step::Arc, .at = {160, 146, 7, 4.71, 0}},
    {.x = 167, .y = 152, .text = u"-90"},
    {.step = Step::Circle, .at = {174, 153, 0.5}},
    {.x = 163, .y = 163, .text = u"Uc"},
    {.step = Step::Circle, .at = {164.5, 162, 0.2}},
    {.x = 170, .y = 136, .text = u"Ur             I"},
    {.step = Step::Circle, .at = {171.5, 135.5, 0.2}},
    {.step = Step::Circle, .at = {0, 135.5, 0.2}, .after = u"Ur             ", .over = u"I"},
    {.x = 130, .y = 150, .text = u"векторная"},
    {.x = 130, .y = 156, .text = u"диаграмма"},
};

// The page-23 R-C diagram moved down. The current axis runs at y 166, and the voltage arrow rises
// 25 units to 141 where the R-C one falls 22 units to 168. Each arrow is a line from O to its tip,
// then three LineTo rows tracing the barb through the tip. The Ur head at 176 is a barb alone,
// standing on the current axis. The arc runs from 0 to 1.57 radians, a quarter turn.
const PageRow RlDiagram23[] = {
    {.lineWidth = 2, .step = Step::Line, .at = {160, 166, 190, 166}},
    {.step = Step::LineTo, .at = {188, 164}},
    {.step = Step::LineTo, .at = {190, 166}},
    {.step = Step::LineTo, .at = {188, 168}},
    {.step = Step::Line, .at = {176, 166, 174, 164}},
    {.step = Step::LineTo, .at = {176, 166}},
    {.step = Step::LineTo, .at = {174, 168}},
    {.step = Step::Line, .at = {160, 166, 160, 141}},
    {.step = Step::LineTo, .at = {158, 143}},
    {.step = Step::LineTo, .at = {160, 141}},
    {.step = Step::LineTo, .at = {162, 143}},
    // The angle from I (right) to Ul (up).
    {.lineWidth = 1, .step = Step::Arc, .at = {160, 166, 7, 0, 1.57}},
    {.x = 165, .y = 152, .text = u"90"},
    {.step = Step::Circle, .at = {170, 154, 0.5}},
    {.x = 163, .y = 140, .text = u"Ul"},
    {.step = Step::Circle, .at = {164.5, 140, 0.2}},
    {.x = 173, .y = 156, .text = u"Ur             I"},
    {.step = Step::Circle, .at = {174.5, 155.5, 0.2}},
    {.step = Step::Circle, .at = {0, 155.5, 0.2}, .after = u"Ur             ", .over = u"I"},
    {.x = 130, .y = 150, .text = u"векторная"},
    {.x = 130, .y = 156, .text = u"диаграмма"},
};

// The line width stays 2 to the end: the label dots are drawn at 2, and the window keeps it.
const PageRow RcDiagram24[] = {
    {.lineWidth = 2, .step = Step::Line, .at = {160, 146, 190, 146}},
    {.step = Step::LineTo, .at = {188, 144}},
    {.step = Step::LineTo, .at = {190, 146}},
    {.step = Step::LineTo, .at = {188, 148}},
    {.step = Step::Line, .at = {176, 146, 174, 144}},
    {.step = Step::LineTo, .at = {176, 146}},
    {.step = Step::LineTo, .at = {174, 148}},
    {.step = Step::Line, .at = {160, 146, 160, 168}},
    {.step = Step::LineTo, .at = {158, 166}},
    {.step = Step::LineTo, .at = {160, 168}},
    {.step = Step::LineTo, .at = {162, 166}},
    // Completion lines, dotted: along the bottom from Uc's tip, then down from Ur's tip.
    {.step = Step::Point, .at = {162, 168}, .own = Green},
    {.step = Step::Point, .at = {164, 168}, .own = Green},
    {.step = Step::Point, .at = {166, 168}, .own = Green},
    {.step = Step::Point, .at = {168, 168}, .own = Green},
    {.step = Step::Point, .at = {170, 168}, .own = Green},
    {.step = Step::Point, .at = {172, 168}, .own = Green},
    {.step = Step::Point, .at = {174, 168}, .own = Green},
    {.step = Step::Point, .at = {176, 168}, .own = Green},
    {.step = Step::Point, .at = {176, 148}, .own = Green},
    {.step = Step::Point, .at = {176, 150}, .own = Green},
    {.step = Step::Point, .at = {176, 152}, .own = Green},
    {.step = Step::Point, .at = {176, 154}, .own = Green},
    {.step = Step::Point, .at = {176, 156}, .own = Green},
    {.step = Step::Point, .at = {176, 158}, .own = Green},
    {.step = Step::Point, .at = {176, 160}, .own = Green},
    {.step = Step::Point, .at = {176, 162}, .own = Green},
    {.step = Step::Point, .at = {176, 164}, .own = Green},
    {.step = Step::Point, .at = {176, 166}, .own = Green},
    {.step = Step::Point, .at = {176, 168}, .own = Green},
    // The resultant U; the black point at its tip brings the pen back there for the second barb.
    {.step = Step::Line, .at = {160, 146, 176, 168}, .own = Blue},
    {.step = Step::LineTo, .at = {173, 167}, .own = Blue},
    {.step = Step::Point, .at = {176, 168}},
    {.step = Step::LineTo, .at = {175, 164}, .own = Blue},
    {.x = 178, .y = 163, .text = u"U"},
    {.step = Step::Circle, .at = {179.5, 162, 0.2}},
    {.x = 150, .y = 163, .text = u"Uc"},
    {.step = Step::Circle, .at = {151.5, 162, 0.2}},
    {.x = 170, .y = 136, .text = u"Ur             I"},
    {.step = Step::Circle, .at = {171.5, 135.5, 0.2}},
    {.step = Step::Circle, .at = {0, 135.5, 0.2}, .after = u"Ur             ", .over = u"I"},
    {.x = 130, .y = 140, .text = u"векторная"},
    {.x = 130, .y = 146, .text = u"диаграмма"},
};

// The R-C page-24 diagram mirrored, with O at (160, 160) and the reactive arrow pointing up to
// 138. The dotted lines step by 2 units: eight points along y 138 from x 162 to 176, then eleven
// points up x 176 from 158 to 138, so the corner is drawn twice. The blue U runs from O to (176,
// 138), where the Ur and Ul tips meet, and as in the R-C diagram the black point brings the pen
// back there between barbs. The line width set in the first row stays 2, and the caption stands 10
// units further left, at x 120.
const PageRow RlDiagram24[] = {
    {.lineWidth = 2, .step = Step::Line, .at = {160, 160, 190, 160}},
    {.step = Step::LineTo, .at = {188, 158}},
    {.step = Step::LineTo, .at = {190, 160}},
    {.step = Step::LineTo, .at = {188, 162}},
    {.step = Step::Line, .at = {176, 160, 174, 158}},
    {.step = Step::LineTo, .at = {176, 160}},
    {.step = Step::LineTo, .at = {174, 162}},
    {.step = Step::Line, .at = {160, 160, 160, 138}},
    {.step = Step::LineTo, .at = {158, 140}},
    {.step = Step::LineTo, .at = {160, 138}},
    {.step = Step::LineTo, .at = {162, 140}},
    // Completion lines, dotted: along the top from Ul's tip, then up from Ur's tip.
    {.step = Step::Point, .at = {162, 138}, .own = Green},
    {.step = Step::Point, .at = {164, 138}, .own = Green},
    {.step = Step::Point, .at = {166, 138}, .own = Green},
    {.step = Step::Point, .at = {168, 138}, .own = Green},
    {.step = Step::Point, .at = {170, 138}, .own = Green},
    {.step = Step::Point, .at = {172, 138}, .own = Green},
    {.step = Step::Point, .at = {174, 138}, .own = Green},
    {.step = Step::Point, .at = {176, 138}, .own = Green},
    {.step = Step::Point, .at = {176, 158}, .own = Green},
    {.step = Step::Point, .at = {176, 156}, .own = Green},
    {.step = Step::Point, .at = {176, 154}, .own = Green},
    {.step = Step::Point, .at = {176, 152}, .own = Green},
    {.step = Step::Point, .at = {176, 150}, .own = Green},
    {.step = Step::Point, .at = {176, 148}, .own = Green},
    {.step = Step::Point, .at = {176, 146}, .own = Green},
    {.step = Step::Point, .at = {176, 144}, .own = Green},
    {.step = Step::Point, .at = {176, 142}, .own = Green},
    {.step = Step::Point, .at = {176, 140}, .own = Green},
    {.step = Step::Point, .at = {176, 138}, .own = Green},
    {.step = Step::Line, .at = {160, 160, 176, 138}, .own = Blue},
    {.step = Step::LineTo, .at = {173, 139}, .own = Blue},
    {.step = Step::Point, .at = {176, 138}},
    {.step = Step::LineTo, .at = {175, 142}, .own = Blue},
    {.x = 178, .y = 133, .text = u"U"},
    {.step = Step::Circle, .at = {179.5, 133, 0.2}},
    {.x = 150, .y = 133, .text = u"Ul"},
    {.step = Step::Circle, .at = {151.5, 133, 0.2}},
    {.x = 172, .y = 164, .text = u"Ur             I"},
    {.step = Step::Circle, .at = {173.5, 163.5, 0.2}},
    {.step = Step::Circle, .at = {0, 163.5, 0.2}, .after = u"Ur             ", .over = u"I"},
    {.x = 120, .y = 140, .text = u"векторная"},
    {.x = 120, .y = 146, .text = u"диаграмма"},
};

// Entry k serves page 23 + k, so the five entries cover pages 23 to 27: pages 23 and 24 carry
// diagrams, 25 and 26 formulas. questionPageEntry deduces one size from both tables, so the two
// tables must keep the same length or the call fails to compile.
const Explanation RcExplanations[] = {
    {.lines = RcText23, .diagram = RcDiagram23},
    {.lines = RcText24, .dots = RcDots24, .diagram = RcDiagram24},
    {.lines = RcText25, .formula = u"Pc  =  0"},
    {.lines = RcText26, .formula = u"Qc = Xc * I * I"},
    {.lines = RcText27},
};
const Explanation RlExplanations[] = {
    {.lines = RlText23, .diagram = RlDiagram23},
    {.lines = RlText24, .degree = TextMark{6, u"90"}, .dots = RlDots24, .diagram = RlDiagram24},
    {.lines = RlText25, .formula = u"Pl  =  0"},
    {.lines = RlText26, .formula = u"Ql = Xl * I * I."},
    {.lines = RlText27},
};
// clang-format on

} // namespace

// Lab 1 reads the R-C table and lab 2 the R-L one; any other lab, or a page outside 23 to 27,
// gives nullptr. For example, explanation(2, 24) returns the R-L entry at index 24 - 23 = 1.
const Explanation *explanation(int lab, int page)
{
    return questionPageEntry(RcExplanations, RlExplanations, lab, page);
}

} // namespace orvel
