/*
 * Keeps a fixed client area as two images, an opaque kept one laid over the background and a
 * transparent one for passing drawing, and composes them with the lightweight controls in
 * paintScene, both for the screen and for pixelAt. draw() and clearDrawing() choose the image by
 * the kept-drawing flag. Hiding, minimizing and refresh() wipe the passing image, and a repainted
 * control wipes it under itself. Controls register through attach and detach. The mouse handlers
 * route presses, releases and double-clicks to the frontmost control that wants the mouse, and
 * remember the pressed one until release.
 */
#include "window.h"

#include "fonts.h"
#include "lightweight.h"
#include "program.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

QRect twips(int left, int top, int width, int height)
{
    // Rounds to the nearest pixel, halves up, for non-negative twips: 4935 gives (4935 + 7) / 15 =
    // 329, 22 gives 29 / 15 = 1, and 7 gives 14 / 15 = 0.
    auto px = [](int t) { return (t + TwipsPerPixel / 2) / TwipsPerPixel; };
    return QRect(px(left), px(top), px(width), px(height));
}

Window::Window(QWidget *parent) : QWidget(parent, Qt::Window)
{
    m_backgroundColour = palette().color(QPalette::Window);
    // Controls the layout gives no font of their own take the window's.
    setFont(defaultControlFont());
    resize(ClientWidth, ClientHeight);
    setMouseTracking(true);
    // paintScene fills every area it is asked for before drawing anything else, so the toolkit
    // need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The passing image starts fully transparent, so until something is drawn into it, it hides
    // nothing beneath it.
    m_unkept = QImage(ClientWidth, ClientHeight, QImage::Format_ARGB32_Premultiplied);
    m_unkept.fill(Qt::transparent);
    resetKeptImage();
}

Window::~Window()
{
    // Each control detaches itself from this window as it goes, which must happen while the
    // window is still whole.
    const auto controls = m_lightweight;
    // The loop runs over a copy, because each deletion erases the control from m_lightweight
    // through detach, which would upset an iteration over the member itself.
    for (LightweightControl *control : controls)
        delete control;
}

void Window::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        activateWindow();
}

void Window::setBackgroundColour(const QColor &colour)
{
    m_backgroundColour = colour;
    resetKeptImage();
    update();
}

void Window::setBackgroundPicture(const QImage &picture)
{
    m_backgroundPicture = picture;
    resetKeptImage();
    update();
}

void Window::resetKeptImage()
{
    // The kept image is rebuilt from the background colour with the picture on top, so anything
    // drawn into it earlier is lost here.
    m_kept = QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
    m_kept.fill(m_backgroundColour);
    if (!m_backgroundPicture.isNull()) {
        QPainter painter(&m_kept);
        painter.drawImage(0, 0, m_backgroundPicture);
    }
}

void Window::setScale(double unitsAcross, double unitsDown)
{
    m_unitsAcross = unitsAcross;
    m_unitsDown = unitsDown;
}

// With the default scale of 9480 by 6795 units a unit is one twip: toPixels of (1500, 1500) gives
// (100, 100).
QPointF Window::toPixels(QPointF units) const
{
    return {units.x() * pixelsPerUnitX(), units.y() * pixelsPerUnitY()};
}

QPointF Window::toUnits(QPointF pixels) const
{
    return {pixels.x() / pixelsPerUnitX(), pixels.y() / pixelsPerUnitY()};
}

void Window::draw(const std::function<void(QPainter &)> &paint)
{
    if (m_keptDrawing) {
        QPainter painter(&m_kept);
        paint(painter);
    } else {
        // Passing drawing on a hidden window is dropped, and no repaint is asked for.
        if (!isVisible())
            return;
        QPainter painter(&m_unkept);
        paint(painter);
    }
    update();
}

void Window::clearDrawing()
{
    if (m_keptDrawing)
        resetKeptImage();
    m_unkept.fill(Qt::transparent);
    update();
}

void Window::refresh()
{
    m_unkept.fill(Qt::transparent);
    update();
}

void Window::paintScene(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, m_backgroundColour);
    // Beyond the client area, an enlarged window shows its picture at natural size and then
    // its background colour.
    if (!m_backgroundPicture.isNull())
        painter.drawImage(0, 0, m_backgroundPicture);
    // The kept image is opaque over the whole client area, so the picture drawn before it shows
    // only beyond that area.
    painter.drawImage(0, 0, m_kept);
    for (const LightweightControl *control : m_lightweight) {
        if (control->isVisible() && control->geometry().intersects(area))
            control->paint(painter);
    }
    painter.drawImage(0, 0, m_unkept);
}

void Window::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintScene(painter, event->rect());
}

QRgb Window::pixelAt(QPoint pixel) const
{
    // Outside the client area the answer is black.
    if (!QRect(0, 0, ClientWidth, ClientHeight).contains(pixel))
        return qRgb(0, 0, 0);
    QImage one(1, 1, QImage::Format_RGB32);
    QPainter painter(&one);
    // Only the one pixel is rendered: the scene is shifted so that the pixel lands at (0, 0) and
    // painted for a 1 x 1 area, which also skips every control that does not touch it.
    painter.translate(-pixel);
    paintScene(painter, QRect(pixel, QSize(1, 1)));
    painter.end();
    // The mask drops the alpha byte and keeps the red, green and blue.
    return one.pixel(0, 0) & 0xFFFFFF;
}

QImage Window::grabClientArea()
{
    return grab(QRect(0, 0, ClientWidth, ClientHeight)).toImage();
}

void Window::setTabOrder(const std::vector<QWidget *> &order)
{
    // Links neighbours pairwise: for a, b, c it puts a before b and b before c.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    m_firstFocus = nullptr;
    for (QWidget *widget : order) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            m_firstFocus = widget;
            break;
        }
    }
}

void Window::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, such as a restore, and not from show(). Only
    // the program's first show counts as loading, and the focus is set before the handler runs.
    if (!m_loaded && !event->spontaneous()) {
        m_loaded = true;
        if (m_firstFocus)
            m_firstFocus->setFocus(Qt::OtherFocusReason);
        if (m_loadHandler)
            m_loadHandler();
    }
    QWidget::showEvent(event);
}

void Window::hideEvent(QHideEvent *event)
{
    // Shown again, the window is repainted from its kept image.
    m_unkept.fill(Qt::transparent);
    QWidget::hideEvent(event);
}

void Window::changeEvent(QEvent *event)
{
    // Minimizing clears the passing drawing, as hiding does.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        m_unkept.fill(Qt::transparent);
    QWidget::changeEvent(event);
}

void Window::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing any one window ends the whole program.
    endProgram();
}

void Window::attach(LightweightControl *control)
{
    // Pushed at the back of the list, the newest control is the frontmost.
    m_lightweight.push_back(control);
}

void Window::detach(LightweightControl *control)
{
    std::erase(m_lightweight, control);
    // Forgetting a deleted pressed control keeps the coming release from reaching it.
    if (m_pressed == control)
        m_pressed = nullptr;
}

void Window::lightweightRepainted(const QRect &area)
{
    QPainter painter(&m_unkept);
    // Clear mode makes the area fully transparent again, whatever was drawn there.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(area, Qt::transparent);
    painter.end();
    update(area);
}

LightweightControl *Window::controlAt(QPoint pixel, bool wantsMouse) const
{
    // Searches front to back, so where controls overlap the topmost wins. The cursor search passes
    // false and takes any visible control.
    for (auto it = m_lightweight.rbegin(); it != m_lightweight.rend(); ++it) {
        LightweightControl *control = *it;
        if (control->isVisible() && control->geometry().contains(pixel) &&
            (!wantsMouse || control->wantsMouse()))
            return control;
    }
    return nullptr;
}

void Window::mousePressEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    m_pressed = controlAt(pixel, true);
    if (m_pressed)
        m_pressed->press(event->button(), pixel);
}

void Window::mouseReleaseEvent(QMouseEvent *event)
{
    // The release goes to the control that took the press, even if the mouse has left it. The
    // member is cleared before release runs.
    LightweightControl *pressed = m_pressed;
    m_pressed = nullptr;
    if (pressed)
        pressed->release(event->button(), event->position().toPoint());
}

void Window::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a left double-click is the double-click of the control under it, not a
    // press: a student's double-click does what one click does. Other buttons press again.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // Clearing the pressed control means the release that follows the double-click reaches no
    // control.
    m_pressed = nullptr;
    if (LightweightControl *control = controlAt(event->position().toPoint(), true))
        control->doubleClick();
}

void Window::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking, set in the constructor, makes moves arrive with no button held, so the
    // cursor follows the control under the mouse.
    updateCursor(event->position().toPoint());
}

void Window::updateCursor(QPoint pixel)
{
    const LightweightControl *control = controlAt(pixel, false);
    setCursor(control ? control->cursor() : QCursor(Qt::ArrowCursor));
}

} // namespace platform
