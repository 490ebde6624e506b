#pragma once
// The oscilloscope grid and the rheostat scale, which the bench draws when it first loads and the
// terminal map draws again on every entry: where they stand and the routines that draw them; and
// the polylines of the bench's wires and probe leads.

#include "wireroutes.h"

#include <QPointF>

#include <span>

namespace orvel {

class Surface;

// The grid's top left corner as the layout gives it, before the windows make it whole, and its
// divisions, 15 across and 8 down. Bench units.
inline constexpr double ScopeGridLeft = 2816.456;
inline constexpr double ScopeGridTop = 154.5254;
inline constexpr double ScopeDivisionWidth = 139;
inline constexpr double ScopeDivisionHeight = 226;
inline constexpr int ScopeColumns = 15;
inline constexpr int ScopeRows = 8;

// The y of the rheostat scale's top number; its x differs between the two benches.
inline constexpr int RheoScaleTop = 1275;

// The oscilloscope's grid from its top left corner, in blue, in the line width in force.
void drawScopeGrid(Surface &surface, QPointF topLeft, double divisionWidth, double divisionHeight);

// The rheostat's scale from (x, y): 10 at the top down to 0, a blue mark beside each number, the
// marks pitch apart from offset below y.
void drawRheostatScale(Surface &surface, double x, double y, double markPitch, double markOffset);

// The polyline through `points` in the colour and line width in force: the first piece from the
// first point, each next one on from where the pen stopped.
void drawPolyline(Surface &surface, std::span<const BenchPoint> points);

} // namespace orvel
