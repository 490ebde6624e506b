/*
 * Draws page text and figures on a platform window in page units, converting them to rounded
 * pixels and keeping a current position and text style between calls. Text calls move the position
 * as a line printer would: print moves to the start of the next line, printStay moves along the
 * line, and tab moves to a column whose width comes from an average letter width. Each figure
 * leaves the position at its last point or its centre, so lineTo and pointAt carry on from there.
 * The window's scale is set once, when the surface is built.
 */
#include "surface.h"

#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/window.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace orvel {

namespace {
constexpr double DefaultFontSize = 8.25;
}

QFont pageFont(double points)
{
    QFont font = platform::suiteFont(platform::pixelsForPoints(points));
    // The pages were set in a sans-serif a twentieth narrower than this one: at full width their
    // headings run past the right edge and table headings past their cells.
    font.setStretch(95);
    return font;
}

double columnWidthPixels(const QFont &font)
{
    // The average width of running text: small letters and the blank weighted by how often
    // they occur. The font's own average counts every glyph it has, Cyrillic and symbols
    // included, and makes columns far wider than the layouts were made for.
    static constexpr std::pair<char, int> Frequencies[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20},  {'g', 14},
        {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20},  {'n', 56},
        {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71},  {'u', 31},
        {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166},
    };
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const auto &[letter, weight] : Frequencies)
        width += metrics.horizontalAdvance(QLatin1Char(letter)) * weight;
    // The weights add up to 1000, so the result is a per-character average; if every listed
    // character were 6 pixels wide, a column would be 6 pixels.
    return width / 1000;
}

int lineHeightPixels(double points)
{
    // The layouts were made on these heights; other sizes take the font's own.
    if (points >= 13.5 && points <= 16.5)
        return 24;
    if (points >= 9.5 && points <= 10.5)
        return 16;
    // Sizes outside both bands, such as 12 points, take the font height rounded up to whole
    // pixels.
    return qCeil(QFontMetricsF(pageFont(points)).height());
}

Surface::Surface(platform::Window &window, Scale scale)
    : m_window(window), m_fontSize(DefaultFontSize)
{
    if (scale == Scale::Page)
        m_window.setScale(200, 200);
    else
        m_window.setScale(5000, 5000);
}

void Surface::setKeptDrawing(bool on)
{
    m_window.setKeptDrawing(on);
}

bool Surface::keptDrawing() const
{
    return m_window.keptDrawing();
}

QFont Surface::font() const
{
    // The font is built again from the stored size and flags on every call, so each setter changes
    // only one plain value.
    QFont font = pageFont(m_fontSize);
    font.setBold(m_bold);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    return font;
}

QPointF Surface::pixels(QPointF units) const
{
    // Everything lands on whole pixels, so a point read back is the pixel that was drawn.
    const QPointF exact = m_window.toPixels(units);
    return QPointF(std::round(exact.x()), std::round(exact.y()));
}

double Surface::lineHeight() const
{
    // Divided by the vertical scale, so each line end moves down by a whole-pixel line height.
    return lineHeightPixels(m_fontSize) / m_window.pixelsPerUnitY();
}

double Surface::textWidth(const QString &text) const
{
    return textWidth(text, font());
}

double Surface::textWidth(const QString &text, const QFont &font) const
{
    return QFontMetricsF(font).horizontalAdvance(text) / m_window.pixelsPerUnitX();
}

void Surface::drawText(const QString &text)
{
    // Empty text draws nothing, but print still moves to the next line.
    if (text.isEmpty())
        return;
    const QFont shown = font();
    const QPointF at = pixels(m_position);
    const QColor colour = m_foreColour;
    m_window.draw([&](QPainter &painter) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(shown);
        painter.setPen(colour);
        // QPainter places text by its baseline, so the ascent is added to make the position the
        // top of the letters.
        painter.drawText(QPointF(at.x(), at.y() + QFontMetricsF(shown).ascent()), text);
    });
}

void Surface::print(const QString &text)
{
    drawText(text);
    emptyLine();
}

void Surface::printStay(const QString &text)
{
    drawText(text);
    m_position.rx() += textWidth(text);
}

void Surface::emptyLine()
{
    // A line end always returns x to the left edge, 0.
    m_position = {0, m_position.y() + lineHeight()};
}

void Surface::tab(int column)
{
    const double columnWidth = columnWidthPixels(font()) / m_window.pixelsPerUnitX();
    // Columns count from 1, and any column below 1 counts as 1; column 3 with 5-unit columns lands
    // at x 10.
    const double x = (std::max(column, 1) - 1) * columnWidth;
    // A position already past the column first moves to the next line; the small tolerance keeps a
    // position equal to the column from counting as past it.
    if (m_position.x() > x + 1e-9)
        emptyLine();
    m_position.setX(x);
}

void Surface::printNumber(double value)
{
    print(QString::fromStdString(platform::numberText(value)));
}

QPen Surface::pen(std::optional<QColor> colour) const
{
    QPen pen(colour.value_or(m_foreColour), m_lineWidth);
    // Pens wider than one pixel get round caps; a one-pixel pen keeps square ends.
    pen.setCapStyle(m_lineWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Surface::line(QPointF from, QPointF to, std::optional<QColor> colour)
{
    const QPointF a = pixels(from);
    const QPointF b = pixels(to);
    const QPen linePen = pen(colour);
    m_window.draw([&](QPainter &painter) {
        painter.setPen(linePen);
        painter.drawLine(a, b);
    });
    // The new position is the given end point in units, not the rounded pixel, so lineTo carries
    // on from the exact point.
    m_position = to;
}

void Surface::lineTo(QPointF to, std::optional<QColor> colour)
{
    line(m_position, to, colour);
}

void Surface::box(QPointF corner, QPointF opposite, const QColor &colour)
{
    drawBox(corner, opposite, colour, false);
}

void Surface::filledBox(QPointF corner, QPointF opposite, const QColor &colour)
{
    drawBox(corner, opposite, colour, true);
}

void Surface::drawBox(QPointF corner, QPointF opposite, const QColor &colour, bool filled)
{
    const QRectF area = QRectF(pixels(corner), pixels(opposite)).normalized();
    QPen outline = pen(colour);
    // Mitre joins keep the box's corners square.
    outline.setJoinStyle(Qt::MiterJoin);
    m_window.draw([&](QPainter &painter) {
        painter.setPen(outline);
        painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
        painter.drawRect(area);
    });
    m_position = opposite;
}

void Surface::circle(QPointF centre, double radius, std::optional<QColor> colour)
{
    const QPointF c = pixels(centre);
    // The radius uses only the horizontal scale and serves both axes, so the circle is round in
    // pixels.
    const double r = radius * m_window.pixelsPerUnitX();
    const QPen circlePen = pen(colour);
    m_window.draw([&](QPainter &painter) {
        painter.setPen(circlePen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r, r);
    });
    m_position = centre;
}

void Surface::arc(QPointF centre, double radius, double start, double end,
                  std::optional<QColor> colour)
{
    constexpr double FullTurn = 2 * std::numbers::pi;
    // Both angles are reduced to one turn, and the span is the counter-clockwise distance from
    // start to end: start 1 and end 0.5 give a span of about 5.78. Equal angles draw the full
    // circle.
    const double from = std::fmod(std::fabs(start), FullTurn);
    double span = std::fmod(std::fabs(end) - from + 2 * FullTurn, FullTurn);
    if (span == 0)
        span = FullTurn;
    const QPointF c = pixels(centre);
    const double r = radius * m_window.pixelsPerUnitX();
    const QRectF bounds(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt measures arc angles in sixteenths of a degree.
    const int startSixteenths = qRound(from * 180 / std::numbers::pi * 16);
    const int spanSixteenths = qRound(span * 180 / std::numbers::pi * 16);
    const QPen arcPen = pen(colour);
    m_window.draw([&](QPainter &painter) {
        painter.setPen(arcPen);
        painter.drawArc(bounds, startSixteenths, spanSixteenths);
    });
    m_position = centre;
}

void Surface::point(QPointF at, std::optional<QColor> colour)
{
    const QPoint p = pixels(at).toPoint();
    const QColor dotColour = colour.value_or(m_foreColour);
    // A square of whole pixels, never smoothed, centred as wide lines are: a dotted line stays as
    // strong as a drawn one.
    const int width = std::max(m_lineWidth, 1);
    // The dot is centred by moving half its width left and up; width 3 at (10, 10) covers pixels 9
    // to 11.
    const QRect dot(p.x() - width / 2, p.y() - width / 2, width, width);
    m_window.draw([&](QPainter &painter) { painter.fillRect(dot, dotColour); });
    m_position = at;
}

void Surface::pointAt(double dx, double dy)
{
    point(m_position + QPointF(dx, dy));
}

QColor Surface::pointColour(QPointF at) const
{
    const QPointF p = pixels(at);
    // The point is read back with the same rounding that drawing uses, so it finds the drawn
    // pixel.
    return QColor(m_window.pixelAt(p.toPoint()));
}

void Surface::clear()
{
    m_window.clearDrawing();
    // Clearing also returns the position to the top left.
    m_position = {0, 0};
}

} // namespace orvel
