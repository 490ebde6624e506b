#pragma once
// Pages written as rows of drawing steps, each row read as a page's layout table reads: where,
// in what style, which step, and for which lab choice. One loop draws any such table.

#include <QRgb>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

namespace orvel {

class Surface;

struct PageRow {
    enum class Step {
        Style, // only the position and style changes of the row
        Clear,
        Print,     // text, with line end
        PrintStay, // text, staying on the line
        EmptyLine,
        Tab,       // to print column `number`
        Number,    // `number` printed as a number, with line end
        Line,      // at[0], at[1] to at[2], at[3]
        LineTo,    // from the current position to at[0], at[1]
        Box,       // corners at[0], at[1] and at[2], at[3]
        FilledBox, // the same corners
        Circle,    // centre at[0], at[1], radius at[2] in x units
        Arc,       // centre at[0], at[1], radius at[2], from angle at[3] to at[4] (radians)
        Point,     // at at[0], at[1]
    };

    // The lab choices (LabNo 0, 1, 2 as bits 0, 1, 2) for which the row is drawn; AnyLab draws
    // it whatever LabNo holds.
    std::uint8_t labs = AnyLab;
    std::optional<double> x = {};
    std::optional<double> y = {};
    // Style changes made before the step; what a row leaves unset carries over from earlier rows.
    std::optional<QRgb> colour = {};
    std::optional<double> size = {};
    std::optional<bool> bold = {};
    std::optional<bool> italic = {};
    std::optional<bool> underline = {};
    std::optional<int> lineWidth = {};
    Step step = Step::Print;
    QStringView text = {};
    double at[5] = {};
    int number = 0;
    // The colour given to a line, box, circle, arc or point for that step alone; without it the
    // foreground colour is used (a box always has one).
    std::optional<QRgb> own = {};
    // A mark set by the letters of the text printed last (by a row that is no mark), measured in
    // the font that text was printed in: the row's x, or the x of each point of its figure,
    // counts from where `after`, the beginning of that text, ends; with `over`, from the middle
    // of the letters `over` that follow it. The mark's y is the row's own.
    QStringView after = {};
    QStringView over = {};

    static constexpr std::uint8_t AnyLab = 0xFF;
    static constexpr std::uint8_t Lab(int labNo) { return std::uint8_t(1u << labNo); }
};

// The rows of one lab work only.
inline constexpr std::uint8_t RcLab = PageRow::Lab(1);
inline constexpr std::uint8_t RlLab = PageRow::Lab(2);

// Whether the row is drawn when LabNo holds labNo.
bool belongsTo(const PageRow &row, std::int16_t labNo);

// Carries out the rows that belong to labNo, in order.
void drawRows(Surface &surface, std::span<const PageRow> rows, std::int16_t labNo);

} // namespace orvel
