/*
 * Holds the two bench layouts as constant tables and the helpers that turn a layout's places into
 * controls. benchLayout picks the R-L table for Lab::RL and the R-C table otherwise. Each table
 * carries control places in twips, list items, rest positions, the rheostat scale's figures and
 * the six probe-lead paths A to F. placeRect converts a place to pixels, and each place* helper
 * creates a control of the parent at that rect, named after the place through latin1.
 */
#include "benchlayout.h"

#include "platform/controls.h"
#include "platform/lightweight.h"
#include "platform/window.h"

namespace orvel {

namespace {

// clang-format off
const LeadPath LeadC{{{3060, 2350}, {3060, 2750}, {3945, 2750}, {3945, 2970}}};
// Paths C and D are the same on both benches, so both tables take these two at indexes 2 and 3.
const LeadPath LeadD{{{3290, 2350}, {3290, 2650}, {4170, 2650}, {4170, 2970}}};

// Paths A to F of the R-C bench, in the order TraceLeads indexes them; each inner vector is one
// polyline piece, so a lead broken by crossing wires has two or three pieces.
const std::array<LeadPath, LeadCount> RcLeads{{
    {{{2850, 2350}, {2850, 3050}}, {{2850, 3120}, {2850, 3250}, {870, 3250}, {870, 2870}}},
    {{{2850, 2350}, {2850, 3050}},
     {{2850, 3120}, {2850, 3250}, {1570, 3250}, {1570, 2090}, {1840, 2090}}},
    LeadC,
    LeadD,
    {{{3060, 2350}, {3060, 2650}, {2660, 2650}, {2660, 1290}, {2190, 1290}},
     {{2130, 1290}, {1920, 1290}},
     {{1870, 1290}, {1810, 1290}}},
    {{{3290, 2350}, {3290, 2750}, {2590, 2750}, {2590, 1540}, {2190, 1540}},
     {{2130, 1540}, {1920, 1540}},
     {{1870, 1540}, {1810, 1540}}},
}};

const std::array<LeadPath, LeadCount> RlLeads{{
    {{{2850, 2350}, {2850, 3060}}, {{2850, 3130}, {2850, 3450}, {770, 3450}, {770, 2870}}},
    {{{2850, 2350}, {2850, 3060}},
     {{2850, 3130}, {2850, 3450}, {1330, 3450}, {1330, 2570}, {1490, 2450}}},
    LeadC,
    LeadD,
    {{{3060, 2350}, {3060, 2650}, {2660, 2650}, {2660, 1260}, {2370, 1260}},
     {{2310, 1260}, {1830, 1260}},
     {{1770, 1260}, {1686, 1260}}},
    {{{3290, 2350}, {3290, 2750}, {2590, 2750}, {2590, 1510}, {2370, 1510}},
     {{2310, 1510}, {1830, 1510}},
     {{1770, 1510}, {1686, 1510}}},
}};
// clang-format on

const BenchLayout RcLayout{
    Lab::RC,
    "Frm5",
    {"Drz", 1440, 1680, 375, 1935},
    {"Drez", 1800, 3360, 135, 135},
    {"Drezl", 8760, 3480, 555, 60},
    {"Vikl", 120, 2880, 615, 615},
    {"Viklzam", 6960, 6000, 540, 630},
    {"viklraz", 120, 2880, 540, 630},
    false,
    {"Konden", 3240, 3360, 735, 495},
    {"faz", 6480, 2760, 1215, 255},
    {"mash", 8040, 2760, 495, 255},
    {"masht", 8520, 2760, 735, 285},
    {"F1   ( U1- I )", "F2   ( U2- I )", "F3   ( U3- I )"},
    {"", "U", "I"},
    {970, 2542},
    false,
    {0, 0},
    true,
    933,
    120,
    80,
    RcLeads,
};

// Unlike the R-C table, this one keeps the open-switch holder visible, places the armature Jkor
// instead of the capacitor face and prints no capacitor setting at reset.
const BenchLayout RlLayout{
    Lab::RL,
    "Frm5L",
    {"Drz", 1200, 1680, 375, 1935},
    {"Drez", 8760, 4080, 615, 15},
    {"Drezl", 8760, 3720, 555, 60},
    {"Vikl", 120, 2880, 495, 615},
    {"Viklzam", 6960, 6000, 540, 630},
    {"Viklraz", 120, 2880, 540, 630},
    true,
    {"Jkor", 3600, 2880, 330, 1410},
    {"faz", 6480, 2760, 1215, 255},
    {"mash", 7920, 2760, 495, 255},
    {"masht", 8400, 2760, 855, 285},
    {"F1  ( U1 - I )", "F2  ( U2 - I )", "F3  ( U3 - I )"},
    {" ", "U", "I"},
    {810, 2572},
    true,
    {1898, 2119},
    false,
    783,
    124,
    66,
    RlLeads,
};

} // namespace

const BenchLayout &benchLayout(Lab lab)
{
    // Any lab other than Lab::RL gets the R-C layout.
    return lab == Lab::RL ? RlLayout : RcLayout;
}

QRect placeRect(const ControlPlace &place)
{
    return platform::twips(place.left, place.top, place.width, place.height);
}

platform::ImageArea *placeImageArea(platform::Window *parent, const ControlPlace &place)
{
    auto *area = new platform::ImageArea(parent, placeRect(place));
    // The name matters: BenchWindow::terminal finds a terminal by comparing objectName with latin1
    // of its code.
    area->setObjectName(latin1(place.name));
    return area;
}

platform::ListBox *placeListBox(platform::Window *parent, const ControlPlace &place,
                                std::span<const std::string_view> items)
{
    auto *list = new platform::ListBox(parent, placeRect(place), listItems(items));
    list->setObjectName(latin1(place.name));
    return list;
}

platform::TextBox *placeTextBox(platform::Window *parent, const ControlPlace &place)
{
    auto *box = new platform::TextBox(parent, placeRect(place));
    box->setObjectName(latin1(place.name));
    return box;
}

QString latin1(std::string_view text)
{
    // A string_view need not end in a null, so the length is passed explicitly.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QStringList listItems(std::span<const std::string_view> texts)
{
    QStringList items;
    // Items keep the table's order, so a list's selected index matches the position of its text.
    for (std::string_view text : texts)
        items << latin1(text);
    return items;
}

} // namespace orvel
