#pragma once
// Drawing shared by the bench and the terminal map, which shows the bench as it stands at rest.

#include <QPointF>

namespace orvel {

class Surface;

// The oscilloscope's grid: 15 divisions across and 8 down from its top left corner, in blue, in
// the line width in force.
void drawScopeGrid(Surface &surface, QPointF topLeft, double divisionWidth, double divisionHeight);

// The rheostat's scale from (x, y): 10 at the top down to 0, a blue mark beside each number, the
// marks pitch apart from offset below y.
void drawRheostatScale(Surface &surface, double x, double y, double markPitch, double markOffset);

} // namespace orvel
