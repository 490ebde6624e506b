#pragma once
// The route of every wire on the two benches: a fixed polyline from a point of its start terminal
// to its partner terminal, drawn as a measuring lead or as part of the current path. Plain C++;
// the bench window draws what these routes give.

#include "wiring.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvel {

// A point or an offset in bench units.
struct BenchPoint {
    int x;
    int y;
    friend bool operator==(const BenchPoint &, const BenchPoint &) = default;
};

// Colour as &HBBGGRR& (blue high, red low) and line width in pixels.
struct WireStyle {
    std::uint32_t colour;
    int width;
    friend bool operator==(const WireStyle &, const WireStyle &) = default;
};

// Voltmeter and wattmeter-voltage leads are thin and green, the current path thick and red.
inline constexpr WireStyle MeasuringLead{0x00FF00, 2};
inline constexpr WireStyle CurrentPath{0x0000FF, 5};

struct WireRoute {
    std::string_view start;           // code of the terminal area the route starts from
    BenchPoint startOffset;           // from the area's top left corner to the start point
    std::vector<BenchPoint> vertices; // each an offset from the start point; the last one lies at
                                      // the partner terminal
    WireStyle style;
};

// The route of wire 0-15 on the bench of the lab.
const WireRoute &wireRoute(Lab lab, int wire);

// The polyline of a route whose start area has its top left corner at (left, top) in bench units:
// the start point, each coordinate made whole with halves to even, then every vertex.
std::vector<BenchPoint> routePolyline(const WireRoute &route, double left, double top);

// The polyline of a wire with its start area where the bench layout puts it.
std::vector<BenchPoint> routePolyline(Lab lab, int wire);

} // namespace orvel
