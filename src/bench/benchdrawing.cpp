#include "benchdrawing.h"

#include "frame/surface.h"

namespace orvel {

namespace {
// The lengths the layout gives the lines: the vertical ones reach 12 units below the lowest
// horizontal line, the horizontal ones stop 4.3 units short of the last vertical line.
constexpr double GridLineDown = 1820;
constexpr double GridLineAcross = 2080.696;
} // namespace

void drawScopeGrid(Surface &s, QPointF topLeft, double divisionWidth, double divisionHeight)
{
    for (int i = 0; i <= ScopeColumns; ++i) {
        const double x = topLeft.x() + i * divisionWidth;
        s.line({x, topLeft.y()}, {x, topLeft.y() + GridLineDown}, Blue);
    }
    for (int j = 0; j <= ScopeRows; ++j) {
        const double y = topLeft.y() + j * divisionHeight;
        s.line({topLeft.x(), y}, {topLeft.x() + GridLineAcross, y}, Blue);
    }
}

void drawRheostatScale(Surface &s, double x, double y, double markPitch, double markOffset)
{
    s.setLineWidth(2);
    s.setFontSize(8);
    for (int i = 0; i <= 10; ++i) {
        s.point({x - 50, y + markPitch * i + markOffset}, Blue);
        if (i == 0) {
            s.setPosition(x - 190, y);
            s.printNumber(1);
            s.setPosition(x - 150, y);
            s.printNumber(0);
        } else {
            s.setPosition(x - 160, y + 120 * i);
            s.printNumber(10 - i);
        }
    }
}

void drawPolyline(Surface &s, std::span<const BenchPoint> points)
{
    s.line(QPointF(points[0].x, points[0].y), QPointF(points[1].x, points[1].y));
    for (std::size_t i = 2; i < points.size(); ++i)
        s.lineTo(QPointF(points[i].x, points[i].y));
}

} // namespace orvel
