#pragma once
// What the terminal map of each lab work shows over its bench picture: the copies of some bench
// controls, which do nothing (places in twips), the page's drawing as rows in bench units,
// marked for one lab where the two maps differ, and the circles round the terminals.

#include "benchlayout.h"
#include "frame/pagerows.h"
#include "frame/pagewindow.h"

#include <optional>
#include <span>
#include <string_view>

namespace orvel {

struct TerminalMapTable {
    Lab lab;
    std::string_view windowName; // Frm5k or Frm5kL
    Navigation navigation;
    bool whiteGround; // white behind the picture; otherwise the platform's own colour

    ControlPlace List1; // the trace list
    std::span<const std::string_view> List1Items;
    ControlPlace List2; // the scale list, grey
    std::span<const std::string_view> List2Items;
    ControlPlace Text1;                 // the scale box, grey and empty
    ControlPlace switchReplica;         // the open switch: Image1 (R-C) or Viklraz (R-L)
    std::optional<ControlPlace> Image2; // the rheostat's slider marker (R-C only)
    std::optional<ControlPlace> Jkorr;  // the coil's armature (R-L only)
};

const TerminalMapTable &terminalMapTable(Lab lab);

// A terminal circled on the map: the circle's centre and radius, bench units.
struct MapCircle {
    std::string_view code;
    BenchPoint centre;
    int radius;
};

// The labels under the trace and scale lists.
std::span<const PageRow> mapListLabelRows();
// The capacitor's face (R-C) and the empty status panel.
std::span<const PageRow> mapPanelRows();
// The 24 terminals of the lab's bench, in the order the map circles them.
std::span<const MapCircle> mapCircles(Lab lab);
// The terminal labels, after the circles.
std::span<const PageRow> mapLabelRows();

} // namespace orvel
