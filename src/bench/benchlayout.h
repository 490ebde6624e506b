#pragma once
// Where the controls of each bench stand and what else tells the two benches apart: the table
// that feeds the one bench window. Positions and sizes in twips, as the layout gives them. The
// terminal map makes its copies of the bench's controls from places of the same kind.

#include "frame/surface.h"
#include "wireroutes.h"

#include <QRect>
#include <QStringList>

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace platform {
class ImageArea;
class ListBox;
class TextBox;
class Window;
} // namespace platform

namespace orvel {

struct ControlPlace {
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
};

// A probe lead of the oscilloscope, from one of its inputs to a terminal of the circuit: pieces
// of polyline, broken where a wire of the circuit crosses it. Bench units.
using LeadPath = std::vector<std::vector<BenchPoint>>;
inline constexpr int LeadCount = 6;

struct BenchLayout {
    Lab lab;
    std::string_view windowName; // Frm5 or Frm5L

    ControlPlace Drz;              // click area over the rheostat body
    ControlPlace Drez;             // slider marker
    ControlPlace Drezl;            // hidden holder of the slider-marker picture
    ControlPlace Vikl;             // switch area
    ControlPlace Viklzam;          // hidden holder of the closed-switch picture
    ControlPlace openSwitchHolder; // viklraz (R-C, hidden) or Viklraz (R-L, visible)
    bool openSwitchHolderVisible;
    ControlPlace setting; // Konden (R-C capacitor face) or Jkor (R-L armature)
    ControlPlace faz;
    ControlPlace mash;
    ControlPlace masht;
    std::array<std::string_view, 3> fazItems;
    std::array<std::string_view, 3> mashItems;

    BenchPoint markerRest; // left and top of the slider marker at rest, bench units
    bool hasArmature;      // the R-L coil's movable armature
    BenchPoint armatureRest;
    bool showsCapacitorFace; // the bench reset prints the capacitor setting 0 on its face
    int rheoScaleX;          // x of the rheostat scale, bench units
    int rheoMarkPitch;       // the scale's marks, from top to bottom: pitch and first offset
    int rheoMarkOffset;

    std::array<LeadPath, LeadCount> leads; // paths A to F
};

// The leads of each trace F1, F2, F3, as indexes of the paths A to F.
inline constexpr std::array<std::array<int, 3>, 3> TraceLeads{{{0, 2, 3}, {0, 4, 5}, {1, 2, 3}}};

const BenchLayout &benchLayout(Lab lab);

// The grey of the scale list and the scale box, and of the capacitor's face.
inline constexpr QRgb Grey = fromBgr(0xC0C0C0);

// The pixels a place covers on the window.
QRect placeRect(const ControlPlace &place);

// A control of `parent` at the place, named after it; it keeps the window's control font.
platform::ImageArea *placeImageArea(platform::Window *parent, const ControlPlace &place);
platform::ListBox *placeListBox(platform::Window *parent, const ControlPlace &place,
                                std::span<const std::string_view> items);
platform::TextBox *placeTextBox(platform::Window *parent, const ControlPlace &place);

// Names and list items are plain ASCII text in the tables.
QString latin1(std::string_view text);
QStringList listItems(std::span<const std::string_view> texts);

} // namespace orvel
