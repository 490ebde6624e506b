/*
 * Lightweight controls are painted by their Window, not by widgets of their own. Each one
 * registers with the window when it is constructed and unregisters when it is destroyed. Any
 * change asks the window to repaint its rectangle through lightweightRepainted, and the window
 * then calls paint, press, release or doubleClick on it. Positions in the window's units pass
 * through the window's toPixels and toUnits. Image areas hand mouse events to optional callbacks,
 * and shapes fill a square-cornered or rounded rectangle.
 */
#include "lightweight.h"

#include "window.h"

#include <QPainter>

#include <algorithm>

namespace platform {

LightweightControl::LightweightControl(Window *window, const QRect &geometry)
    : QObject(window), m_window(window), m_geometry(geometry)
{
    m_window->attach(this);
    // Controls start out visible, so a new control appears at once.
    repaint();
}

LightweightControl::~LightweightControl()
{
    m_window->detach(this);
    // Repaints the area the control leaves, so whatever lies under it shows again.
    m_window->update(m_geometry);
}

void LightweightControl::setGeometry(const QRect &geometry)
{
    const QRect old = m_geometry;
    m_geometry = geometry;
    // Both the old and the new rectangles are repainted, so the old spot is cleared. A hidden
    // control moves without any repaint.
    if (m_visible && old != geometry) {
        m_window->lightweightRepainted(old);
        m_window->lightweightRepainted(geometry);
    }
}

void LightweightControl::moveTo(QPointF units)
{
    const QPointF pixels = m_window->toPixels(units);
    // Pixels are rounded to the nearest whole pixel, so (10.4, 20.6) becomes (10, 21); the size
    // stays the same.
    setGeometry(QRect(QPoint(qRound(pixels.x()), qRound(pixels.y())), m_geometry.size()));
}

QPointF LightweightControl::position() const
{
    return m_window->toUnits(m_geometry.topLeft());
}

void LightweightControl::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    // Repaints the rectangle both when showing and when hiding, so hiding clears it.
    m_window->lightweightRepainted(m_geometry);
}

void LightweightControl::repaint()
{
    if (m_visible)
        m_window->lightweightRepainted(m_geometry);
}

void ImageArea::setPicture(const QImage &picture)
{
    m_picture = picture;
    const QRect old = geometry();
    // A null picture leaves the area's size as it was and paints nothing there.
    if (!picture.isNull())
        setGeometry(QRect(old.topLeft(), picture.size()));
    repaint();
}

void ImageArea::setCursorShape(Qt::CursorShape shape)
{
    m_cursor = shape;
    // The cursor is applied at once only when the mouse is already over the area.
    if (window()->underMouse() && geometry().contains(window()->mapFromGlobal(QCursor::pos())))
        window()->setCursor(shape);
}

void ImageArea::paint(QPainter &painter) const
{
    if (!m_picture.isNull())
        painter.drawImage(geometry().topLeft(), m_picture);
    if (m_border) {
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(geometry().adjusted(0, 0, -1, -1));
    }
}

void ImageArea::press(Qt::MouseButton button, QPoint pixel)
{
    // Buttons other than left and right give 0 and are not reported.
    const int code = button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 0;
    if (code && onPress)
        onPress(code, window()->toUnits(pixel - geometry().topLeft()));
}

void ImageArea::release(Qt::MouseButton button, QPoint pixel)
{
    if (button == Qt::LeftButton && geometry().contains(pixel) && onClick)
        onClick();
}

void ImageArea::doubleClick()
{
    if (onDoubleClick)
        onDoubleClick();
}

void Shape::paint(QPainter &painter) const
{
    if (m_rounded) {
        // Corners rounded by a tenth of the shorter side; outside them the window shows through.
        const QRectF outline = QRectF(geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
        // The radius is a tenth of the shorter side. For a 100×40 shape the outline is 99×39, so
        // the radius is 3.9.
        const double radius = std::min(outline.width(), outline.height()) / 10;
        // save and restore keep the antialiasing hint, pen and brush from carrying over to later
        // controls.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_border);
        painter.setBrush(m_fill);
        painter.drawRoundedRect(outline, radius, radius);
        painter.restore();
        return;
    }
    painter.fillRect(geometry(), m_fill);
    painter.setPen(m_border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(geometry().adjusted(0, 0, -1, -1));
}

} // namespace platform
