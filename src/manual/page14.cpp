#include "manualpages.h"

#include "frame/surface.h"

#include <cmath>
#include <variant>
#include <vector>

namespace orvel {

namespace {

using Step = PageRow::Step;

// The sine symbol's dots are all but black: colour value 1.
constexpr QRgb SineRed = qRgb(1, 0, 0);

// The drawing steps of the diagram, in page units.
constexpr PageRow circle(double x, double y, double radius)
{
    return {.step = Step::Circle, .at = {x, y, radius}};
}
// Every terminal is a small circle round its point; leads and wires stop 1 unit short of it.
constexpr PageRow terminal(double x, double y)
{
    return circle(x, y, 1);
}
constexpr PageRow line(double x1, double y1, double x2, double y2)
{
    return {.step = Step::Line, .at = {x1, y1, x2, y2}};
}
constexpr PageRow box(double x1, double y1, double x2, double y2)
{
    return {.step = Step::Box, .at = {x1, y1, x2, y2}, .own = Black};
}
constexpr PageRow filledBox(double x1, double y1, double x2, double y2)
{
    return {.step = Step::FilledBox, .at = {x1, y1, x2, y2}, .own = Black};
}
// A half winding of the coil: the right half of a circle, from straight down to straight up.
constexpr PageRow winding(double x, double y)
{
    return {.step = Step::Arc, .at = {x, y, 3, 4.71, 1.57}, .own = Black};
}
constexpr PageRow text(double x, double y, QStringView printed)
{
    return {.x = x, .y = y, .text = printed};
}
constexpr PageRow forLab(std::uint8_t labs, PageRow row)
{
    row.labs = labs;
    return row;
}
// Set again before the first text of every group that has texts.
constexpr PageRow TextStyle = {.size = 10, .bold = false, .step = Step::Style};

// The connecting line of a wire: a polyline from the first terminal to the second, each point
// 1 unit from its terminal where the line meets it. Wires 9, 10, 14 and 15 meet the coil's
// terminals on the R-L page where they meet the capacitor's on the R-C page.
struct ConnectingLine {
    int points;
    double at[5][2];
};

// clang-format off
constexpr ConnectingLine ConnectingLines[] = {
    {2, {{13, 83}, {31, 83}}},                                   //  0: 1SC - 2V1
    {2, {{13, 133}, {31, 133}}},                                 //  1: 2SC - 1V1
    {4, {{34, 29}, {34, 24}, {12, 24}, {12, 82}}},               //  2: 2wu - 1SC
    {3, {{24, 41}, {24, 30}, {33, 30}}},                         //  3: 2wi - 2wu
    {5, {{34, 55}, {34, 68}, {54, 68}, {54, 133}, {33, 133}}},   //  4: 1wu - 1V1
    {2, {{45, 42}, {52, 42}}},                                   //  5: 1wi - 2A1
    {2, {{79, 42}, {85, 42}}},                                   //  6: 1A1 - 1SA
    {2, {{112, 42}, {123, 42}}},                                 //  7: 2SA - 1R1
    {2, {{150, 42}, {160, 42}}},                                 //  8: 2R1 - 1H1
    {4, {{165, 82}, {165, 72}, {185, 72}, {185, 43}}},           //  9: 1C1 (1L1) - 2H1
    {3, {{145, 148}, {165, 148}, {165, 134}}},                   // 10: 1H2 - 2C1 (2L1)
    {3, {{119, 148}, {12, 148}, {12, 134}}},                     // 11: 2H2 - 2SC
    {3, {{123, 63}, {111, 63}, {111, 43}}},                      // 12: 1V2 - 2SA
    {2, {{149, 62}, {149, 43}}},                                 // 13: 2V2 - 2R1
    {2, {{166, 83}, {184, 83}}},                                 // 14: 1C1 (1L1) - 1V3
    {2, {{166, 133}, {184, 133}}},                               // 15: 2C1 (2L1) - 2V3
};
// clang-format on

struct Wire {
    int number;
};
struct SineSymbol {};
using DiagramStep = std::variant<PageRow, Wire, SineSymbol>;

// The diagram group by group, in drawing order. Rows marked for one lab are the capacitor of the
// R-C page and the coil of the R-L page; everything else is the same on both.
// clang-format off
const DiagramStep Diagram[] = {
    PageRow{.colour = Black, .size = 14, .bold = false, .italic = false, .underline = false,
            .step = Step::Style},

    // Source SC, anchor (12, 108).
    circle(12, 108, 6), terminal(12, 83), terminal(12, 133),
    line(12, 100, 12, 84), line(12, 116, 12, 132),
    Wire{0}, Wire{1}, SineSymbol{},
    TextStyle, text(17, 95, u"SC"), text(2, 80, u"1SC"), text(2, 125, u"2SC"),

    // Voltmeter V1, anchor (32, 108).
    circle(32, 108, 4), terminal(32, 83), terminal(32, 133),
    line(32, 102, 32, 84), line(32, 114, 32, 132),
    TextStyle, text(37, 100, u"V1"), text(31, 105, u"V"), text(35, 80, u"2V1"),
    text(35, 125, u"1V1"),

    // Voltmeter V3, anchor (185, 108).
    circle(185, 108, 4), terminal(185, 83), terminal(185, 133),
    line(185, 102, 185, 84), line(185, 114, 185, 132),
    TextStyle, text(190, 100, u"V3"), text(184, 105, u"V"), text(188, 80, u"1V3"),
    text(188, 125, u"2V3"),

    // Capacitor C1 or coil L1 with its core, anchor (165, 108).
    terminal(165, 83), terminal(165, 133),
    forLab(RcLab, line(165, 84, 165, 106)), forLab(RcLab, line(165, 110, 165, 132)),
    forLab(RcLab, line(161, 106, 169, 106)), forLab(RcLab, line(161, 110, 169, 110)),
    forLab(RlLab, line(165, 84, 165, 94)), forLab(RlLab, line(165, 119, 165, 132)),
    forLab(RlLab, winding(165, 98)), forLab(RlLab, winding(165, 106.5)),
    forLab(RlLab, winding(165, 115)),
    forLab(RlLab, filledBox(170, 94, 171, 119)),
    Wire{14}, Wire{15},
    TextStyle,
    forLab(RcLab, text(170, 100, u"C1")), forLab(RcLab, text(155, 80, u"1C1")),
    forLab(RcLab, text(155, 125, u"2C1")),
    forLab(RlLab, text(173, 100, u"L1")), forLab(RlLab, text(155, 80, u"1L1")),
    forLab(RlLab, text(155, 125, u"2L1")),

    // Measuring resistor H2, anchor (132, 148).
    terminal(120, 148), terminal(144, 148), box(125, 145, 139, 151),
    line(121, 148, 125, 148), line(139, 148, 143, 148),
    TextStyle, text(130, 136, u"H2"), text(116, 138, u"2H2"), text(141, 138, u"1H2"),
    Wire{10}, Wire{11},

    // From the capacitor or coil up to H1.
    Wire{9},

    // Measuring resistor H1, anchor (173, 42).
    terminal(161, 42), terminal(185, 42), box(166, 39, 180, 45),
    line(162, 42, 166, 42), line(180, 42, 184, 42),
    TextStyle, text(171, 30, u"H1"), text(157, 32, u"1H1"), text(182, 32, u"2H1"),

    // Rheostat R1, anchor (137, 42), its slider drawn from the junction dot to the arrowhead.
    terminal(124, 42), terminal(149, 42), box(130, 39, 144, 45),
    line(125, 42, 130, 42), line(144, 42, 148, 42),
    filledBox(127, 41, 128, 43), line(127.5, 42, 127.5, 32), line(127.5, 32, 137, 32),
    line(137, 32, 137, 39), line(137, 39, 134, 35), line(137, 39, 140, 35),
    TextStyle, text(135, 22, u"R1"), text(119, 32, u"1R1"), text(146, 32, u"2R1"),
    Wire{8},

    // Switch SA, anchor (99, 42), drawn open.
    terminal(86, 42), terminal(111, 42),
    line(87, 42, 94, 42), line(104, 42, 110, 42), line(94, 42, 104, 32),
    TextStyle, text(97, 22, u"SA"), text(81, 32, u"1SA"), text(108, 32, u"2SA"),
    Wire{7},

    // Voltmeter V2 across the rheostat, anchor (137, 63).
    terminal(124, 63), terminal(149, 63), circle(137, 63, 4),
    line(125, 63, 133, 63), line(141, 63, 148, 63),
    TextStyle, text(135.6, 60, u"V"), text(139, 52, u"V2"), text(119, 66, u"1V2"),
    text(146, 66, u"2V2"),
    Wire{13}, Wire{12},

    // Ammeter A1, anchor (66, 42).
    terminal(53, 42), terminal(78, 42), circle(66, 42, 4),
    line(54, 42, 62, 42), line(70, 42, 77, 42),
    TextStyle, text(64.8, 39, u"A"), text(68, 29, u"A1"), text(48, 45, u"2A1"),
    text(75, 45, u"1A1"),
    Wire{6},

    // Wattmeter W, anchor (34, 42): the current coil across, the voltage coil down through it.
    terminal(24, 42), terminal(44, 42), circle(34, 42, 4), line(25, 42, 43, 42),
    terminal(34, 30), terminal(34, 54), line(34, 31, 34, 53),
    TextStyle, text(32, 15, u"W"), text(19, 45, u"2wi"), text(40, 45, u"1wi"),
    text(37, 26, u"2wu"), text(37, 54, u"1wu"),
    Wire{3},
    // The polarity marks beside 2wi and 2wu.
    filledBox(26, 38, 27, 39), filledBox(31, 32, 32, 33),
    Wire{5}, Wire{4}, Wire{2},

    PageRow{.x = 50, .y = 160, .size = 12, .bold = true,
            .text = u"Схема исследуемой электрической цепи."},
};
// clang-format on

// A dot worked out in double precision is drawn at a single-precision position.
PageRow sineDot(double x, double y)
{
    return {.step = Step::Point, .at = {float(x), float(y)}, .own = SineRed};
}

// One period of a sine inside the source circle, dot by dot: for each step the dot of the upper
// half, then the dot of the lower half. The angle steps by 0.174, so each half stops just short
// of a half turn.
void addSineSymbol(std::vector<PageRow> &rows)
{
    for (int i = 0; i <= 18; ++i) {
        const double swing = 2 * std::sin(0.174 * i);
        rows.push_back(sineDot(8 + 0.2 * i, 108 - swing));
        rows.push_back(sineDot(12 + 0.2 * i, 108 + swing));
    }
}

void addConnectingLine(std::vector<PageRow> &rows, const ConnectingLine &wire)
{
    for (int i = 1; i < wire.points; ++i)
        rows.push_back(line(wire.at[i - 1][0], wire.at[i - 1][1], wire.at[i][0], wire.at[i][1]));
}

std::vector<PageRow> diagramRows()
{
    std::vector<PageRow> rows;
    for (const DiagramStep &step : Diagram) {
        if (const auto *row = std::get_if<PageRow>(&step))
            rows.push_back(*row);
        else if (const auto *wire = std::get_if<Wire>(&step))
            addConnectingLine(rows, ConnectingLines[wire->number]);
        else
            addSineSymbol(rows);
    }
    return rows;
}

} // namespace

std::span<const PageRow> page14()
{
    static const std::vector<PageRow> rows = diagramRows();
    return rows;
}

} // namespace orvel
