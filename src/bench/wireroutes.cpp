/*
 * Holds the sixteen wire routes of each bench and turns them into absolute polylines. The R-C
 * table is built once. The R-L table copies it and replaces only the routes whose terminals stand
 * elsewhere. routePolyline places a route by rounding its start point and adding each vertex
 * offset to that one point. Its Lab overload finds the start terminal's area and converts its
 * twips into bench units first.
 */
#include "wireroutes.h"

#include "platform/numbers.h"

#include <array>

namespace orvel {

namespace {

const std::array<WireRoute, WireCount> &rcRoutes()
{
    // This function-local static is built on the first call and shared afterwards.
    static const std::array<WireRoute, WireCount> routes{{
        {"SC1", {20, 130}, {{-200, -200}, {-550, -200}, {-550, -750}, {-850, -750}}, MeasuringLead},
        {"SC2",
         {20, 130},
         {{-150, 150}, {-400, 150}, {-400, -550}, {-1460, -550}, {-1460, -310}},
         MeasuringLead},
        {"SC1", {20, 130}, {{-1700, 0}, {-1700, -780}, {-2200, -780}}, CurrentPath},
        // The key of wire 3 begins with WI2, but its route is drawn from the voltage coil.
        {"WU2", {40, 220}, {{0, 50}, {-560, 50}, {-560, 0}}, CurrentPath},
        {"WU1", {60, 70}, {{0, -200}, {800, -200}, {1030, 20}}, MeasuringLead},
        {"WI1", {30, 60}, {{0, -200}, {-560, -200}, {-560, 40}}, CurrentPath},
        {"A11", {60, 0}, {{0, -200}, {-140, -200}, {-140, -1200}}, CurrentPath},
        {"SA2", {50, 130}, {{0, 230}, {540, 230}}, CurrentPath},
        {"R12", {210, 90}, {{500, 0}, {500, 80}}, CurrentPath},
        {"H12", {90, 165}, {{0, 350}, {90, 350}}, CurrentPath},
        {"C12", {110, 80}, {{300, 0}, {300, 1060}, {1645, 1060}}, CurrentPath},
        {"H22", {140, 80}, {{40, 0}, {40, 1035}, {140, 1035}}, CurrentPath},
        {"V21", {80, 190}, {{0, 600}, {300, 600}, {300, 1870}, {100, 1870}}, MeasuringLead},
        {"V22", {54, 190}, {{0, 360}, {270, 360}}, MeasuringLead},
        {"V31", {90, 180}, {{0, 200}, {90, 200}, {90, 1280}}, MeasuringLead},
        {"V32", {60, 180}, {{0, 400}, {-180, 400}, {-180, 1280}}, MeasuringLead},
    }};
    return routes;
}

// The R-L bench differs where wires meet the rheostat, H1 and the coil, which stand elsewhere.
const std::array<WireRoute, WireCount> &rlRoutes()
{
    static const std::array<WireRoute, WireCount> routes = [] {
        // Entries 0-6, 11 and 12 stay as on the R-C bench; the rest are overwritten below.
        std::array<WireRoute, WireCount> r = rcRoutes();
        r[7] = {"SA2", {50, 130}, {{0, 230}, {380, 230}}, CurrentPath};
        r[8] = {"R12", {180, 90}, {{530, 0}, {530, 70}}, CurrentPath};
        r[9] = {"H12", {90, 230}, {{0, 250}, {-200, 250}, {-200, 760}, {-140, 760}}, CurrentPath};
        r[10] = {"L12",
                 {20, 80},
                 {{-70, 0}, {-70, 350}, {1000, 350}, {1000, 186}, {2360, 186}},
                 CurrentPath};
        r[13] = {"V22", {54, 190}, {{0, 360}, {110, 360}}, MeasuringLead};
        r[14] = {"V31", {90, 180}, {{0, 1300}, {-280, 1300}, {-280, 1680}}, MeasuringLead};
        r[15] = {"V32", {60, 180}, {{0, 2480}, {-820, 2480}, {-820, 2200}}, MeasuringLead};
        return r;
    }();
    return routes;
}

} // namespace

const WireRoute &wireRoute(Lab lab, int wire)
{
    // at throws std::out_of_range for a wire outside 0 to 15.
    return (lab == Lab::RL ? rlRoutes() : rcRoutes()).at(std::size_t(wire));
}

std::vector<BenchPoint> routePolyline(const WireRoute &route, double left, double top)
{
    // For example, R-C wire 7 starts at SA2 (480, 3360 twips), which is about (253.16, 2472.41) in
    // bench units. Adding (50, 130) gives the start point (303, 2602).
    const BenchPoint start{platform::roundHalfEven(left + route.startOffset.x),
                           platform::roundHalfEven(top + route.startOffset.y)};
    std::vector<BenchPoint> points{start};
    for (const BenchPoint &vertex : route.vertices)
        points.push_back({start.x + vertex.x, start.y + vertex.y});
    return points;
}

std::vector<BenchPoint> routePolyline(Lab lab, int wire)
{
    const WireRoute &route = wireRoute(lab, wire);
    // Every start code in both route tables names a terminal on its own bench, so the area is
    // found for wires 0 to 15.
    const TerminalArea *area = findTerminal(lab, route.start);
    return routePolyline(route, benchUnitsX(area->left), benchUnitsY(area->top));
}

} // namespace orvel
