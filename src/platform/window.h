#pragma once
// A top-level window of the suite: a fixed 632 x 453 client area in which the program draws, in
// front of a background colour or picture, with controls over the drawing.
//
// Layers, back to front: the background and the kept image; the lightweight controls (image
// areas, shapes); the drawing made with kept drawing off; the windowed controls (child widgets),
// which nothing drawn ever covers.

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace platform {

class LightweightControl;

inline constexpr int ClientWidth = 632;
inline constexpr int ClientHeight = 453;
inline constexpr int TwipsPerPixel = 15;

// A rectangle given in twips, as the layouts give positions, in pixels.
QRect twips(int left, int top, int width, int height);

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    void setCaption(const QString &caption) { setWindowTitle(caption); }
    void setBackgroundColour(const QColor &colour);
    QColor backgroundColour() const { return m_backgroundColour; }
    // Drawn at its natural size from the top left corner, never stretched.
    void setBackgroundPicture(const QImage &picture);

    // The window's drawing units: so many across and down the client area.
    void setScale(double unitsAcross, double unitsDown);
    QPointF toPixels(QPointF units) const;
    QPointF toUnits(QPointF pixels) const;
    double pixelsPerUnitX() const { return ClientWidth / m_unitsAcross; }
    double pixelsPerUnitY() const { return ClientHeight / m_unitsDown; }

    // A window shown becomes the active one, so the control holding its focus takes the keys at
    // once, also where the desktop would leave a newly shown window inactive.
    void setVisible(bool visible) override;

    // Runs once, on the first show, before the window is painted.
    void setLoadHandler(std::function<void()> handler) { m_loadHandler = std::move(handler); }

    // With kept drawing on, drawing goes into the kept image and survives every repaint. With it
    // off, drawing lies on the shown window only until the next repaint, and drawing while the
    // window is hidden is lost. Switching it off keeps the kept image as it stands.
    void setKeptDrawing(bool on) { m_keptDrawing = on; }
    bool keptDrawing() const { return m_keptDrawing; }
    void draw(const std::function<void(QPainter &)> &paint);
    // Kept drawing on: the kept image becomes the background again. Off: the window shows its
    // kept image again.
    void clearDrawing();
    // What the platform does when it repaints the window from its kept image: drawing made with
    // kept drawing off is gone.
    void refresh();

    // The colour the window shows at a pixel of its client area (drawing, background and
    // lightweight controls; windowed controls are not part of the drawing).
    QRgb pixelAt(QPoint pixel) const;
    // The client area as shown, windowed controls included.
    QImage grabClientArea();

    // The tab order; the first control that takes the focus gets it when the window first shows.
    void setTabOrder(const std::vector<QWidget *> &order);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    friend class LightweightControl;
    void attach(LightweightControl *control);
    void detach(LightweightControl *control);
    // A lightweight control repainted itself: drawing made with kept drawing off is gone there.
    void lightweightRepainted(const QRect &area);
    LightweightControl *controlAt(QPoint pixel, bool wantsMouse) const;
    void paintScene(QPainter &painter, const QRect &area) const;
    void resetKeptImage();
    void updateCursor(QPoint pixel);

    QColor m_backgroundColour;
    QImage m_backgroundPicture;
    QImage m_kept;
    QImage m_unkept;
    bool m_keptDrawing = true;
    bool m_loaded = false;
    double m_unitsAcross = ClientWidth * TwipsPerPixel;
    double m_unitsDown = ClientHeight * TwipsPerPixel;
    std::function<void()> m_loadHandler;
    std::vector<LightweightControl *> m_lightweight; // back to front
    LightweightControl *m_pressed = nullptr;
    QWidget *m_firstFocus = nullptr;
};

} // namespace platform
