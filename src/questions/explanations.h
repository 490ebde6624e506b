#pragma once
// The explanation that follows every verdict of a question page: a block of 10-point lines in the
// result area, then a formula (pages 25, 26) or a phasor diagram (pages 23, 24). The diagrams
// are rows in page units; the marks in the text are placed by the letters they stand over.

#include "frame/pagerows.h"

#include <QStringView>

#include <optional>
#include <span>

namespace orvel {

// A mark tied to a symbol of a text line (its first appearance there): a phasor dot over the
// symbol's first letter, or the degree circle after an angle's digits.
struct TextMark {
    int line; // from 1
    QStringView symbol;
};

struct Explanation {
    std::span<const QStringView> lines = {};
    QStringView formula = {}; // printed after one empty line, 30 units right of the text column
    // Drawn after the text, before the dots, in whatever line width the window has.
    std::optional<TextMark> degree = {};
    // Drawn as points two pixels wide.
    std::span<const TextMark> dots = {};
    std::span<const PageRow> diagram = {};
};

// lab 1 R-C, 2 R-L; nullptr for a page without a question.
const Explanation *explanation(int lab, int page);

} // namespace orvel
