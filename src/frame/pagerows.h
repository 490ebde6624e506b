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
    enum class Step { Clear, Print, PrintStay, EmptyLine, FilledBox };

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
    Step step = Step::Print;
    QStringView text = {};
    // A filled box: two opposite corners and its own colour.
    double box[4] = {};
    QRgb fill = 0;

    static constexpr std::uint8_t AnyLab = 0xFF;
    static constexpr std::uint8_t Lab(int labNo) { return std::uint8_t(1u << labNo); }
};

// Carries out the rows that belong to labNo, in order.
void drawRows(Surface &surface, std::span<const PageRow> rows, std::int16_t labNo);

} // namespace orvel
