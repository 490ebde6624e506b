#include "manualpages.h"

#include "frame/surface.h"

#include <vector>

namespace orvel {

namespace {

using Step = PageRow::Step;

// A blank result table: two settings columns, then n narrow columns, under a header of two
// rows. The body has no row lines; every column is one tall box.
struct Grid {
    int x0;     // left edge
    int narrow; // number of narrow columns
    int bottom; // foot of the body
};

constexpr int GridTop = 28;
constexpr int HeaderSplit = 43;
constexpr int HeaderFoot = 58;
constexpr int SettingsWidth = 18;
constexpr int NarrowWidth = 14;

PageRow cell(int left, int top, int right, int bottom)
{
    return {.step = Step::Box,
            .at = {double(left), double(top), double(right), double(bottom)},
            .own = Black};
}

// The settings columns' header cells, spanning both header rows, then the narrow columns' header
// rows, then the settings columns' body cells.
void addGridFrame(std::vector<PageRow> &rows, Grid grid)
{
    const int figX0 = grid.x0;
    const int figY0 = GridTop;
    for (int column = 0; column < 2; ++column) {
        const int figX = figX0 + SettingsWidth * column;
        rows.push_back(cell(figX, figY0, figX + SettingsWidth, HeaderFoot));
    }
    const int rowHeight = HeaderSplit - GridTop;
    for (int figLoop = 0; figLoop < 2; ++figLoop) {
        const int figY = figY0 + rowHeight * figLoop;
        for (int k = 0; k < grid.narrow; ++k) {
            const int figX = figX0 + 2 * SettingsWidth + NarrowWidth * k;
            rows.push_back(cell(figX, figY, figX + NarrowWidth, figY + rowHeight));
        }
    }
    for (int column = 0; column < 2; ++column) {
        const int figX = figX0 + SettingsWidth * column;
        rows.push_back(cell(figX, HeaderFoot, figX + SettingsWidth, grid.bottom));
    }
}

// The narrow columns' body cells, drawn after the settings are printed.
void addGridBody(std::vector<PageRow> &rows, Grid grid)
{
    for (int k = 0; k < grid.narrow; ++k) {
        const int figX = grid.x0 + 2 * SettingsWidth + NarrowWidth * k;
        rows.push_back(cell(figX, HeaderFoot, figX + NarrowWidth, grid.bottom));
    }
}

// Every text of these pages but the label.
const PageRow TableStyle = {.colour = Black,
                            .size = 12,
                            .bold = false,
                            .italic = false,
                            .underline = false,
                            .step = Step::Style};

// clang-format off
// The R-C tables have one header; its blanks set each word over its column.
const QStringView RcHeader[] = {
    u"  номер   полож     I        P         U1     F1      U2      F2      U3       F3      R1     Xc       C1",
    u"  конд.    движк",
    u"    C            R1         A       BT        B     град     B     град     B      град    Ом    Ом     мкф",
};
const QStringView RlHeader1[] = {
    u"  полож   полож     I        P         U1     F1      U2      F2      U3       F3 ",
    u"  якоря    движк",
    u"    L1           R1         A       BT        B     град     B     град     B      град",
};
const QStringView RlHeader2[] = {
    u"  полож   полож     R1     Rц       Xк      L       Zк       Z ",
    u"  якоря    движк",
    u"    L1           R1         Ом     Ом     Ом      Гн     Ом     Ом",
};

// The R-L settings, one value per row: a single digit, or the "10" that a 1 begins.
constexpr QStringView ArmatureSettings = u"00000002468101010";
constexpr QStringView SliderSettings = u"0246810555555010";
// clang-format on

constexpr int RlRows = 14;
constexpr int RlFirstRowY = 60;
constexpr int RlRowStep = 8;

const Grid RcGrid = {.x0 = 1, .narrow = 11, .bottom = 160};

// R-C: one setting fixed for the whole table (a single "5" in its column), the other stepped
// from 0 to 10 as numbers, one per 12-point line from y 60.
std::vector<PageRow> rcTablePage(QStringView caption, double fixedX, double steppedX)
{
    std::vector<PageRow> rows = {
        TableStyle,
        {.x = 150, .y = 15, .text = caption},
        {.x = 1, .y = 30, .text = RcHeader[0]},
        {.text = RcHeader[1]},
        {.text = RcHeader[2]},
    };
    addGridFrame(rows, RcGrid);
    rows.push_back({.x = fixedX, .y = 100, .text = u"5"});
    rows.push_back({.y = 60, .step = Step::Style});
    for (int setting = 0; setting <= 10; ++setting)
        rows.push_back({.x = steppedX, .step = Step::Number, .number = setting});
    addGridBody(rows, RcGrid);
    return rows;
}

// One R-L settings column: each row takes the next value of the string, at fixed steps of 8.
void addRlSettings(std::vector<PageRow> &rows, QStringView settings, double x)
{
    qsizetype figLoop = 0;
    for (int row = 0; row < RlRows; ++row) {
        const qsizetype length = settings[figLoop] == u'1' ? 2 : 1;
        rows.push_back({.x = x,
                        .y = double(RlFirstRowY + RlRowStep * row),
                        .text = settings.mid(figLoop, length)});
        figLoop += length;
    }
}

// R-L: both tables take the same settings; the caption's place and the narrow columns differ.
std::vector<PageRow> rlTablePage(QStringView caption, double captionX,
                                 const QStringView (&header)[3], int narrow)
{
    const Grid grid = {.x0 = 22, .narrow = narrow, .bottom = 176};
    std::vector<PageRow> rows = {
        TableStyle,
        {.x = captionX, .y = 15, .text = caption},
        {.x = 20, .y = 30, .text = header[0]},
        {.x = 20, .text = header[1]},
        {.x = 20, .text = header[2]},
    };
    addGridFrame(rows, grid);
    addRlSettings(rows, ArmatureSettings, 27);
    addRlSettings(rows, SliderSettings, 47);
    addGridBody(rows, grid);
    return rows;
}

} // namespace

std::span<const PageRow> pages17and18(int lab, int page)
{
    // Table 1 fixes the capacitor at number 5 and steps the slider; table 2 the other way round.
    static const std::vector<PageRow> rcPage17 = rcTablePage(u"Таблица  1", 9, 24);
    static const std::vector<PageRow> rcPage18 = rcTablePage(u"Таблица  2", 26, 8);
    static const std::vector<PageRow> rlPage17 = rlTablePage(u"Таблица  1", 150, RlHeader1, 8);
    static const std::vector<PageRow> rlPage18 = rlTablePage(u"Таблица  2", 120, RlHeader2, 6);
    if (page == 17)
        return lab == 2 ? rlPage17 : rcPage17;
    if (page == 18)
        return lab == 2 ? rlPage18 : rcPage18;
    return {};
}

} // namespace orvel
