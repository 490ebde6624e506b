#pragma once
// Where the controls of each bench stand and what else tells the two benches apart: the table
// that feeds the one bench window. Positions and sizes in twips, as the layout gives them.

#include "wireroutes.h"

#include <array>
#include <string_view>

namespace orvel {

struct ControlPlace {
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
};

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
};

const BenchLayout &benchLayout(Lab lab);

} // namespace orvel
