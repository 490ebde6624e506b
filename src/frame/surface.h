#pragma once
// The drawing surface of a window: a current position, a foreground colour, a font and a line
// width that persist between drawing steps, and the steps themselves, in the window's units.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <optional>

namespace platform {
class Window;
}

namespace orvel {

// Page units: 200 x 200 over the client area. Bench units: 5000 x 5000.
enum class Scale { Page, Bench };

// A colour written &HBBGGRR&: blue in the high byte, red in the low one.
constexpr QRgb fromBgr(quint32 bbggrr)
{
    return qRgb(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// The named colours the pages are drawn in: the pure values.
constexpr QRgb Black = fromBgr(0x000000);
constexpr QRgb Red = fromBgr(0x0000FF);
constexpr QRgb Green = fromBgr(0x00FF00);
constexpr QRgb Blue = fromBgr(0xFF0000);
constexpr QRgb Yellow = fromBgr(0x00FFFF);
constexpr QRgb Magenta = fromBgr(0xFF00FF);
constexpr QRgb Cyan = fromBgr(0xFFFF00);
constexpr QRgb White = fromBgr(0xFFFFFF);

// The suite's page font at a size in points, before bold, italic and underline.
QFont pageFont(double points);
// The height of one printed line, in pixels, at a font size: the page layouts are built on
// 24-pixel lines at 14 and 16 points and 16-pixel lines at 10 points.
int lineHeightPixels(double points);
// The width of a print column for a font, in pixels.
double columnWidthPixels(const QFont &font);

class Surface {
public:
    Surface(platform::Window &window, Scale scale);

    platform::Window &window() const { return m_window; }

    void setPosition(double x, double y) { m_position = {x, y}; }
    void setX(double x) { m_position.setX(x); }
    void setY(double y) { m_position.setY(y); }
    QPointF position() const { return m_position; }

    void setForeColour(const QColor &colour) { m_foreColour = colour; }
    QColor foreColour() const { return m_foreColour; }
    void setFontSize(double points) { m_fontSize = points; }
    double fontSize() const { return m_fontSize; }
    void setBold(bool on) { m_bold = on; }
    bool bold() const { return m_bold; }
    void setItalic(bool on) { m_italic = on; }
    bool italic() const { return m_italic; }
    void setUnderline(bool on) { m_underline = on; }
    bool underline() const { return m_underline; }
    void setLineWidth(int pixels) { m_lineWidth = pixels; }
    int lineWidth() const { return m_lineWidth; }
    void setKeptDrawing(bool on);
    bool keptDrawing() const;

    // Text: drawn from its top left corner at the current position, transparent, never wrapped.
    void print(const QString &text);     // with line end
    void printStay(const QString &text); // and stay on the line
    void emptyLine();
    // Moves to print column n (from 1, each an average character wide), or to column n of the
    // next line when the position is already past it.
    void tab(int column);
    // A number printed as a number: the place of its sign, then its digits; ends the line.
    void printNumber(double value);
    // The font in force: the page font at the size, weight, slant and underline set.
    QFont font() const;
    // In the window's units, for the font in force or for a font this surface printed in.
    double lineHeight() const;
    double textWidth(const QString &text) const;
    double textWidth(const QString &text, const QFont &font) const;

    void line(QPointF from, QPointF to, std::optional<QColor> colour = {});
    void lineTo(QPointF to, std::optional<QColor> colour = {});
    void box(QPointF corner, QPointF opposite, const QColor &colour);
    void filledBox(QPointF corner, QPointF opposite, const QColor &colour);
    // The radius is in x units; the circle is round on the screen.
    void circle(QPointF centre, double radius, std::optional<QColor> colour = {});
    // Counter-clockwise from start to end, angles in radians from 3 o'clock.
    void arc(QPointF centre, double radius, double start, double end,
             std::optional<QColor> colour = {});
    // A square dot, the line width on each side, centred on the position.
    void point(QPointF at, std::optional<QColor> colour = {});
    void pointAt(double dx, double dy);
    // The colour the window shows there.
    QColor pointColour(QPointF at) const;
    void clear();

private:
    QPointF pixels(QPointF units) const;
    QPen pen(std::optional<QColor> colour) const;
    void drawText(const QString &text);
    void drawBox(QPointF corner, QPointF opposite, const QColor &colour, bool filled);

    platform::Window &m_window;
    QPointF m_position;
    QColor m_foreColour = Qt::black;
    double m_fontSize;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    int m_lineWidth = 1;
};

} // namespace orvel
