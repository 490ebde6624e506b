#include "terminalmaptable.h"

#include "frame/surface.h"

namespace orvel {

namespace {

using Step = PageRow::Step;

constexpr std::string_view RcTraces[] = {"F1 (U1 - I)", "F2 (U2 - I)"};
constexpr std::string_view RcScales[] = {"   ", " U ", " I "};
constexpr std::string_view RlTraces[] = {"F1  ( U1 - I )", "F2  ( U2 - I )", "F3  ( U3 - I )"};
constexpr std::string_view RlScales[] = {" ", "U", "I"};

// The open switch stands where the bench shows it at rest, its legs reaching down to its two
// terminals; lower down it would lie over them.
const TerminalMapTable RcMap{
    Lab::RC,
    "Frm5k",
    Navigation::MapAreas,
    true,
    {"List1", 6480, 2760, 1215, 255},
    RcTraces,
    {"List2", 7800, 2760, 495, 255},
    RcScales,
    {"Text1", 8280, 2760, 855, 285},
    {"Image1", 120, 2880, 540, 630},
    ControlPlace{"Image2", 1800, 3480, 555, 60},
    std::nullopt,
};

const TerminalMapTable RlMap{
    Lab::RL,
    "Frm5kL",
    Navigation::PictureBoxes,
    false,
    {"List1", 6600, 2760, 1215, 255},
    RlTraces,
    {"List2", 8040, 2760, 495, 255},
    RlScales,
    {"Text1", 8520, 2760, 735, 285},
    {"Viklraz", 120, 2880, 540, 630},
    std::nullopt,
    ControlPlace{"Jkorr", 3600, 2880, 330, 1410},
};

// On the R-L map "масштаб" stays bold from "фаза", and the rheostat scale after it too.
// clang-format off
const PageRow ListLabels[] = {
    {.x = 3550, .y = 2210, .colour = Black, .size = 10, .bold = true, .text = u"фаза"},
    {.labs = RcLab, .x = 4400, .y = 2210, .bold = false, .text = u"масштаб"},
    {.labs = RlLab, .x = 4400, .y = 2210, .text = u"масштаб"},
};

// The capacitor's setting 0 on its face and the status panel, empty.
const PageRow PanelRows[] = {
    {.labs = RcLab, .x = 1820, .y = 2550, .colour = Black, .size = 14, .bold = true,
     .step = Step::Number, .number = 0},
    {.lineWidth = 5, .step = Step::FilledBox, .at = {1380, 4600, 2550, 4900}, .own = Blue},
    {.step = Step::Box, .at = {1380, 4600, 2550, 4900}, .own = Yellow},
};

// Each circle is round its terminal as the bench picture draws it. The switch's terminals stand
// just above the bottom of their press areas, where the switch's legs reach them, and terminal 2
// of H1 on the R-C bench inside its press area.
const MapCircle RcCircles[] = {
    {"V21", {205, 640}, 60},   {"V22", {745, 652}, 60},   {"V31", {1794, 640}, 60},
    {"V32", {2340, 640}, 60},  {"SA1", {112, 2610}, 50},  {"SA2", {300, 2610}, 50},
    {"R11", {925, 2825}, 60},  {"R12", {1115, 1060}, 60}, {"H11", {1730, 1281}, 50},
    {"H12", {1730, 1550}, 50}, {"C11", {1875, 2030}, 60}, {"C12", {2150, 2030}, 60},
    {"H21", {3950, 3090}, 50}, {"H22", {4170, 3090}, 50}, {"A11", {250, 3890}, 60},
    {"A12", {799, 3896}, 60},  {"WI1", {1368, 3852}, 60}, {"WI2", {1574, 3852}, 60},
    {"WU1", {1906, 3852}, 60}, {"WU2", {2128, 3852}, 60}, {"V11", {2935, 3870}, 60},
    {"V12", {3488, 3870}, 60}, {"SC2", {4454, 4105}, 60}, {"SC1", {4440, 4630}, 60},
};
const MapCircle RlCircles[] = {
    {"V21", {205, 640}, 60},   {"V22", {745, 652}, 60},   {"V31", {1794, 640}, 60},
    {"V32", {2340, 640}, 60},  {"SA1", {112, 2610}, 50},  {"SA2", {300, 2610}, 50},
    {"R11", {780, 2825}, 60},  {"R12", {950, 1060}, 60},  {"H11", {1600, 1251}, 50},
    {"H12", {1600, 1500}, 50}, {"L11", {1500, 2430}, 60}, {"L12", {1500, 2870}, 60},
    {"H21", {3950, 3090}, 50}, {"H22", {4170, 3090}, 50}, {"A11", {250, 3890}, 60},
    {"A12", {799, 3896}, 60},  {"WI1", {1368, 3852}, 60}, {"WI2", {1574, 3852}, 60},
    {"WU1", {1906, 3852}, 60}, {"WU2", {2128, 3852}, 60}, {"V11", {2935, 3870}, 60},
    {"V12", {3488, 3870}, 60}, {"SC2", {4454, 4105}, 60}, {"SC1", {4440, 4630}, 60},
};

// Terminal labels, number first. The R-C map keeps bold from the capacitor's face; the R-L map
// sets it and leaves the line width at 2. Where a run of blanks would put a second label on its
// circle or on the picture's lettering, the second label is a row of its own: 2A1 stands to its
// circle as 1A1 to its own, clear of the ammeter's name, and 2C1 and 2H2 just right of their
// circles, as 1C1 and 1H2 stand left of theirs.
const PageRow LabelRows[] = {
    {.labs = RcLab, .colour = Blue, .size = 10, .lineWidth = 1, .step = Step::Style},
    {.labs = RlLab, .colour = Blue, .size = 10, .bold = true, .step = Step::Style},
    {.x = 2840, .y = 3500, .text = u"1V1           2V1"},
    {.x = 120, .y = 800, .text = u"1V2           2V2"},
    {.x = 1700, .y = 800, .text = u"1V3           2V3"},
    {.x = 120, .y = 3500, .text = u"1A1"},
    {.x = 669, .y = 3500, .text = u"2A1"},
    {.x = 1200, .y = 3500, .text = u"1WI  2WI"},
    {.x = 1800, .y = 3500, .text = u"1WU  2WU"},
    {.x = 20, .y = 2750, .text = u"1SA  2SA"},
    {.labs = RcLab, .x = 1580, .y = 1880, .text = u"1C1"},
    {.labs = RcLab, .x = 2250, .y = 1880, .text = u"2C1"},
    {.labs = RlLab, .x = 1380, .y = 2150, .text = u"1L1"},
    {.labs = RlLab, .x = 1380, .y = 2950, .text = u"2L1"},
    {.labs = RcLab, .x = 1820, .y = 1480, .text = u"2H1"},
    {.labs = RlLab, .x = 1720, .y = 1480, .text = u"2H1"},
    {.labs = RcLab, .x = 1820, .y = 1180, .text = u"1H1"},
    {.labs = RlLab, .x = 1720, .y = 1180, .text = u"1H1"},
    {.labs = RcLab, .x = 820, .y = 2900, .text = u"1R1"},
    {.labs = RlLab, .x = 680, .y = 2900, .text = u"1R1"},
    {.x = 1000, .y = 800, .text = u"2R1"},
    {.x = 3630, .y = 3000, .text = u"1H2"},
    {.x = 4290, .y = 3000, .text = u"2H2"},
    {.x = 4100, .y = 4000, .text = u"2SC"},
    {.x = 4100, .y = 4580, .text = u"1SC"},
};
// clang-format on

} // namespace

const TerminalMapTable &terminalMapTable(Lab lab)
{
    return lab == Lab::RL ? RlMap : RcMap;
}

std::span<const PageRow> mapListLabelRows()
{
    return ListLabels;
}

std::span<const PageRow> mapPanelRows()
{
    return PanelRows;
}

std::span<const MapCircle> mapCircles(Lab lab)
{
    if (lab == Lab::RL)
        return RlCircles;
    return RcCircles;
}

std::span<const PageRow> mapLabelRows()
{
    return LabelRows;
}

} // namespace orvel
