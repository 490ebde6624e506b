#pragma once
// Controls that the window paints itself, between its kept image and the drawing made with kept
// drawing off: image areas and shapes. They take no focus.

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QObject>
#include <QRect>

#include <functional>

namespace platform {

class Window;

class LightweightControl : public QObject {
    Q_OBJECT
public:
    // Added in front of the window's other lightweight controls; geometry in pixels.
    LightweightControl(Window *window, const QRect &geometry);
    ~LightweightControl() override;

    Window *window() const { return m_window; }
    QRect geometry() const { return m_geometry; }
    void setGeometry(const QRect &geometry);
    // Moves the top left corner to a position in the window's units.
    void moveTo(QPointF units);
    // The top left corner in the window's units.
    QPointF position() const;
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // Paints the control again, over whatever was drawn on it with kept drawing off.
    void repaint();

    virtual void paint(QPainter &painter) const = 0;
    virtual bool wantsMouse() const { return false; }
    virtual void press(Qt::MouseButton, QPoint) {}
    virtual void release(Qt::MouseButton, QPoint) {}
    // The second press of a quick left double-click, in place of a press.
    virtual void doubleClick() {}
    virtual QCursor cursor() const { return Qt::ArrowCursor; }

private:
    Window *m_window;
    QRect m_geometry;
    bool m_visible = true;
};

// An image area: shows its picture (or nothing, letting the drawing under it show through),
// reports presses with the button (1 left, 2 right) and the position in the window's units from
// its top left corner, and carries its own mouse cursor. A quick left double-click is one press
// and click, then its double-click.
class ImageArea : public LightweightControl {
    Q_OBJECT
public:
    using LightweightControl::LightweightControl;

    // The area takes the picture's size.
    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }
    void setBorder(bool thin)
    {
        m_border = thin;
        repaint();
    }
    void setCursorShape(Qt::CursorShape shape);
    Qt::CursorShape cursorShape() const { return m_cursor; }

    std::function<void(int button, QPointF units)> onPress;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

    void paint(QPainter &painter) const override;
    bool wantsMouse() const override
    {
        return bool(onPress) || bool(onClick) || bool(onDoubleClick);
    }
    void press(Qt::MouseButton button, QPoint pixel) override;
    void release(Qt::MouseButton button, QPoint pixel) override;
    void doubleClick() override;
    QCursor cursor() const override { return m_cursor; }

private:
    QImage m_picture;
    bool m_border = false;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
};

// An opaque rectangle, square-cornered or rounded, with a border.
class Shape : public LightweightControl {
    Q_OBJECT
public:
    using LightweightControl::LightweightControl;

    void setFillColour(const QColor &colour)
    {
        m_fill = colour;
        repaint();
    }
    void setBorderColour(const QColor &colour)
    {
        m_border = colour;
        repaint();
    }
    void setRounded(bool rounded)
    {
        m_rounded = rounded;
        repaint();
    }
    void paint(QPainter &painter) const override;

private:
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    bool m_rounded = false;
};

} // namespace platform
