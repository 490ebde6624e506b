// The drawing surface: where each step leaves the position, text and line metrics, shapes, and
// the repaint rules of kept drawing, on real windows.

#include "frame/surface.h"
#include "platform/controls.h"
#include "platform/lightweight.h"
#include "platform/window.h"

#include <QTest>

#include <functional>

using orvel::Scale;
using orvel::Surface;

namespace {

// A shown window with a surface in page or bench units on a light yellow ground.
struct Canvas {
    // surface is built from window in the initialiser list; this works only because window is
    // declared before surface.
    explicit Canvas(Scale scale = Scale::Page) : surface(window, scale)
    {
        // Yellow is the untouched ground, so tests read any other colour as drawing.
        window.setBackgroundColour(Yellow);
        window.show();
    }
    // at reads through the surface in its own units; atPixel reads the window's pixels directly.
    QColor at(double x, double y) const { return surface.pointColour({x, y}); }
    QColor atPixel(int x, int y) const { return QColor(window.pixelAt({x, y})); }

    static inline const QColor Yellow{255, 255, 192};
    platform::Window window;
    Surface surface;
};

bool near(QPointF a, QPointF b)
{
    // Positions are doubles computed in units, so they are compared within 1e-6 rather than
    // exactly.
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

} // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void positionAfterEachStep();
    void lineHeights_data();
    void lineHeights();
    void tabColumns();
    void numberStartsOneBlankRight();
    void textIsTransparent();
    void stripReachesRightEdge();
    void arcs_data();
    void arcs();
    void circleIsRound();
    void pointsTakeTheLineWidth_data();
    void pointsTakeTheLineWidth();
    void stateOutlivesClear();

    void keptDrawingOffLastsUntilRepaint_data();
    void keptDrawingOffLastsUntilRepaint();
    void keptDrawingOnSurvives();
    void drawingWhileHidden();
    void switchingOffKeepsTheKeptImage();
    void clearing();
    void readingShowsBackgroundPicture();
    void layers();
};

void TestSurface::positionAfterEachStep()
{
    Canvas canvas;
    Surface &s = canvas.surface;
    s.setFontSize(16);
    // Taken at 16 points, before any case runs; print, emptyLine and printNumber each move down by
    // this.
    const double lh = s.lineHeight();
    struct Case {
        const char *step;
        std::function<void()> run;
        QPointF after;
    };
    const double abcWidth = s.textWidth(QStringLiteral("abc"));
    // Cases run in order and each starts where the previous one left the position. "set x alone"
    // keeps y 20 from "set position"; "print and stay" moves x from 5 by the width of abc; "print"
    // returns x to 0 one line down.
    const Case cases[] = {
        {"set position", [&] { s.setPosition(10, 20); }, {10, 20}},
        {"set x alone", [&] { s.setX(5); }, {5, 20}},
        {"print and stay", [&] { s.printStay(QStringLiteral("abc")); }, {5 + abcWidth, 20}},
        {"print with line end", [&] { s.print(QStringLiteral("abc")); }, {0, 20 + lh}},
        {"empty line", [&] { s.emptyLine(); }, {0, 20 + 2 * lh}},
        {"number", [&] { s.printNumber(7); }, {0, 20 + 3 * lh}},
        {"line",
         [&] {
             // A line leaves the position at its end point, not its start.
             s.line({1, 2}, {30, 40});
         },
         {30, 40}},
        {"line on",
         [&] {
             // Runs from the current position (30, 40) to (50, 60) and leaves the position there.
             s.lineTo({50, 60}, QColor(Qt::red));
         },
         {50, 60}},
        {"box",
         [&] {
             // A box leaves the position at its second corner.
             s.box({10, 10}, {20, 30}, Qt::blue);
         },
         {20, 30}},
        {"filled box",
         [&] {
             // The position goes to the second corner even when it lies left of and above the
             // first: (30, 20) here, not (40, 10).
             s.filledBox({40, 10}, {30, 20}, Qt::blue);
         },
         {30, 20}},
        {"circle",
         [&] {
             // A circle and an arc leave the position at their centre.
             s.circle({100, 100}, 10);
         },
         {100, 100}},
        {"arc",
         [&] {
             s.arc({120, 100}, 10, 0, 1.57);
         },
         {120, 100}},
        {"point",
         [&] {
             // pointAt then offsets from here: (70 + 3, 80 − 4) is (73, 76).
             s.point({70, 80});
         },
         {70, 80}},
        {"point at an offset", [&] { s.pointAt(3, -4); }, {73, 76}},
        {"set y alone", [&] { s.setY(9); }, {73, 9}},
        {"clear", [&] { s.clear(); }, {0, 0}},
    };
    for (const Case &c : cases) {
        c.run();
        QVERIFY2(near(s.position(), c.after),
                 qPrintable(QStringLiteral("%1: (%2, %3), expected (%4, %5)")
                                .arg(QLatin1String(c.step))
                                .arg(s.position().x())
                                .arg(s.position().y())
                                .arg(c.after.x())
                                .arg(c.after.y())));
    }
}

void TestSurface::lineHeights_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    // At 14 and 16 points the line is 24 pixels high, so the line height is not proportional to
    // the font size.
    QTest::newRow("10 pt") << 10.0 << 16;
    QTest::newRow("14 pt") << 14.0 << 24;
    QTest::newRow("16 pt") << 16.0 << 24;
}

void TestSurface::lineHeights()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    Canvas canvas;
    canvas.surface.setFontSize(points);
    // A page unit is 453 / 200 pixels high.
    QVERIFY(qAbs(canvas.surface.lineHeight() * 453 / 200 - pixels) < 1e-9);
    // The letters fit in the line.
    QVERIFY(QFontMetrics(orvel::pageFont(points)).height() <= pixels + 1);
}

void TestSurface::tabColumns()
{
    Canvas canvas;
    Surface &s = canvas.surface;
    s.setFontSize(14);
    s.setPosition(0, 50);
    // A column is an average character of running text wide: 904/2048 of the em for this font
    // at its full width, narrowed with the font.
    const QFont font = orvel::pageFont(14);
    // Checked to within a quarter pixel of 904/2048 of the font's pixel size, scaled by its
    // stretch percentage.
    const double columnPixels = orvel::columnWidthPixels(font);
    QVERIFY(qAbs(columnPixels - 904.0 / 2048 * font.pixelSize() * font.stretch() / 100) < 0.25);
    // Pixels to page x units: 200 units across 632 pixels.
    const double column = columnPixels * 200 / 632;
    // Column 1 starts at x 0, so tab(5) moves four column widths to the right.
    s.tab(5);
    QVERIFY(near(s.position(), {4 * column, 50}));
    // The position is already past column 1, so tab(1) wraps to the next line at x 0.
    s.tab(1);
    // Already past column 1: column 1 of the next line.
    QVERIFY(near(s.position(), {0, 50 + s.lineHeight()}));
}

void TestSurface::numberStartsOneBlankRight()
{
    Canvas canvas;
    Surface &s = canvas.surface;
    s.setFontSize(14);
    s.setBold(true);
    s.setPosition(20, 50);
    s.printNumber(7);
    const double blank = s.textWidth(QStringLiteral(" "));
    int firstInk = -1;
    // Columns are scanned left to right, over rows from y 113 (50 units × 453 / 200, rounded) down
    // one 24-pixel line of 14-point text.
    for (int x = 0; x < 200 && firstInk < 0; ++x) {
        for (int y = 113; y < 113 + 24; ++y) {
            if (canvas.atPixel(x, y) != Canvas::Yellow) {
                firstInk = x;
                break;
            }
        }
    }
    QVERIFY(firstInk >= 0);
    // The number's first ink lies at least one blank right of x 20, with a pixel of tolerance for
    // rounding.
    QVERIFY2(firstInk >= qRound((20 + blank) * 632 / 200) - 1,
             qPrintable(QStringLiteral("ink at %1").arg(firstInk)));
}

void TestSurface::textIsTransparent()
{
    Canvas canvas;
    Surface &s = canvas.surface;
    s.filledBox({10, 10}, {60, 30}, Qt::white);
    s.setFontSize(16);
    s.setForeColour(Qt::black);
    s.setPosition(12, 12);
    s.print(QStringLiteral("I I"));
    // Between the letters the box's colour stays.
    const QPointF gap(12 + s.textWidth(QStringLiteral("I ")) - 0.5, 17);
    QCOMPARE(canvas.at(gap.x(), gap.y()), QColor(Qt::white));
}

void TestSurface::stripReachesRightEdge()
{
    Canvas canvas;
    // The box runs from x 1 to 501 units, well past the 200-unit page width, and is clipped at the
    // window edge.
    canvas.surface.filledBox({1, 124}, {501, 127}, QColor(0, 255, 255));
    // Pixel 631 is the last column of the 632-pixel client area; the row is 125.5 × 453 / 200,
    // which rounds to 284, the middle of the strip.
    for (int x : {4, 300, 631})
        QCOMPARE(canvas.atPixel(x, qRound(125.5 * 453 / 200)), QColor(0, 255, 255));
    // Pixel 1 lies left of x 1 unit, which is 3.16 pixels, so the strip starts after it.
    QCOMPARE(canvas.atPixel(1, qRound(125.5 * 453 / 200)), Canvas::Yellow);
}

void TestSurface::arcs_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QList<double>>("drawn");
    QTest::addColumn<QList<double>>("notDrawn");
    // Angles of sample points on the circle: 0 is 3 o'clock, growing counter-clockwise.
    QTest::newRow("lower right quarter")
        << 4.71 << 0.0 << QList<double>{5.5} << QList<double>{0.8, 2.4, 3.9};
    QTest::newRow("upper right quarter")
        << 0.0 << 1.57 << QList<double>{0.8} << QList<double>{2.4, 3.9, 5.5};
    // Start is larger than end: the arc runs counter-clockwise from 4.71 through 0 to 1.57, so
    // 5.5, 0.8 and 0.0 are drawn.
    QTest::newRow("right half") << 4.71 << 1.57 << QList<double>{5.5, 0.8, 0.0}
                                << QList<double>{2.4, 3.9};
}

void TestSurface::arcs()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QList<double>, drawn);
    QFETCH(QList<double>, notDrawn);
    Canvas canvas(Scale::Bench);
    Surface &s = canvas.surface;
    // A 5-pixel stroke keeps each rounded sample point inside the drawn line.
    s.setLineWidth(5);
    const QPointF centre(2500, 2500);
    const double radius = 400; // x units
    s.arc(centre, radius, start, end, QColor(Qt::blue));
    const QPointF c = canvas.window.toPixels(centre);
    // Bench x units span 5000 across 632 pixels: 400 units are 50.56 pixels.
    const double r = radius * 632 / 5000;
    auto onCircle = [&](double angle) {
        // y is subtracted because pixel rows grow downward while angles grow counter-clockwise.
        return canvas.atPixel(qRound(c.x() + r * std::cos(angle)),
                              qRound(c.y() - r * std::sin(angle)));
    };
    for (double angle : drawn)
        QVERIFY2(onCircle(angle) == QColor(Qt::blue), qPrintable(QString::number(angle)));
    for (double angle : notDrawn)
        QVERIFY2(onCircle(angle) == Canvas::Yellow, qPrintable(QString::number(angle)));
    // No radius lines.
    QCOMPARE(canvas.atPixel(qRound(c.x() + r / 2), qRound(c.y())), Canvas::Yellow);
}

void TestSurface::circleIsRound()
{
    Canvas canvas;
    Surface &s = canvas.surface;
    s.setLineWidth(1);
    s.circle({100, 100}, 20, QColor(Qt::red));
    // 20 x units are 63.2 pixels, across and down.
    const QPointF c = canvas.window.toPixels({100, 100});
    // 20 × 632 / 200 is 63.2, which rounds to 63.
    const int r = qRound(20 * 632.0 / 200);
    // Each sample allows one pixel either way for rounding of the centre and the stroke.
    auto redNear = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (canvas.atPixel(x + dx, y + dy) == QColor(Qt::red))
                    return true;
        return false;
    };
    // The same pixel radius is checked below and above. 20 page y units would be only 45.3 pixels,
    // so the radius is measured in x units in both directions.
    QVERIFY(redNear(qRound(c.x()) + r, qRound(c.y())));
    QVERIFY(redNear(qRound(c.x()), qRound(c.y()) + r));
    QVERIFY(redNear(qRound(c.x()), qRound(c.y()) - r));
}

void TestSurface::pointsTakeTheLineWidth_data()
{
    QTest::addColumn<int>("width");
    // The dot's pixels from its position: a wide one reaches as far as a wide line does.
    QTest::addColumn<QRect>("dot");
    QTest::newRow("1") << 1 << QRect(0, 0, 1, 1);
    // An even width extends up and left: width 2 covers offsets -1 and 0.
    QTest::newRow("2") << 2 << QRect(-1, -1, 2, 2);
    QTest::newRow("5") << 5 << QRect(-2, -2, 5, 5);
}

void TestSurface::pointsTakeTheLineWidth()
{
    QFETCH(int, width);
    QFETCH(QRect, dot);
    Canvas canvas(Scale::Bench);
    Surface &s = canvas.surface;
    s.setForeColour(Qt::green);
    s.setLineWidth(width);
    s.point({1000, 1000});
    // The dot's centre pixel comes from rounding the converted position.
    const QPoint at = canvas.window.toPixels({1000, 1000}).toPoint();
    // Every pixel round it is the full colour or the ground: a square, never smoothed.
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            // Any colour other than exact green or yellow would mean smoothed edges or a wrong
            // size.
            const QColor wanted = dot.contains(dx, dy) ? QColor(Qt::green) : Canvas::Yellow;
            QVERIFY2(canvas.atPixel(at.x() + dx, at.y() + dy) == wanted,
                     qPrintable(QStringLiteral("%1, %2").arg(dx).arg(dy)));
        }
    }
}

void TestSurface::stateOutlivesClear()
{
    Canvas canvas;
    Surface &s = canvas.surface;
    s.setBold(true);
    s.setFontSize(24);
    s.setForeColour(Qt::red);
    s.setLineWidth(5);
    // clear moves the position to (0, 0) but must keep the font, colour and line width.
    s.clear();
    QVERIFY(s.bold());
    QCOMPARE(s.fontSize(), 24.0);
    QCOMPARE(s.foreColour(), QColor(Qt::red));
    QCOMPARE(s.lineWidth(), 5);
}

void TestSurface::keptDrawingOffLastsUntilRepaint_data()
{
    QTest::addColumn<QString>("repaint");
    // Three ways the window repaints itself; each must drop drawing that was not kept.
    QTest::newRow("repainted") << "refresh";
    QTest::newRow("hidden and shown") << "hide";
    QTest::newRow("minimized and restored") << "minimize";
}

void TestSurface::keptDrawingOffLastsUntilRepaint()
{
    QFETCH(QString, repaint);
    Canvas canvas;
    // With kept drawing off, drawing reaches the screen only and is absent from what a repaint
    // restores.
    canvas.surface.setKeptDrawing(false);
    canvas.surface.filledBox({10, 10}, {20, 20}, Qt::red);
    QCOMPARE(canvas.at(15, 15), QColor(Qt::red));
    if (repaint == QLatin1String("refresh")) {
        canvas.window.refresh();
    } else if (repaint == QLatin1String("hide")) {
        canvas.window.hide();
        canvas.window.show();
    } else {
        canvas.window.showMinimized();
        canvas.window.showNormal();
    }
    QCOMPARE(canvas.at(15, 15), Canvas::Yellow);
    // Drawing made right after a show lies over the repainted window.
    canvas.surface.filledBox({10, 10}, {20, 20}, Qt::blue);
    QCOMPARE(canvas.at(15, 15), QColor(Qt::blue));
}

void TestSurface::keptDrawingOnSurvives()
{
    Canvas canvas;
    canvas.surface.filledBox({10, 10}, {20, 20}, Qt::red);
    // Kept drawing is part of what the window repaints, so refresh and hide/show both bring the
    // red back.
    canvas.window.refresh();
    canvas.window.hide();
    canvas.window.show();
    QCOMPARE(canvas.at(15, 15), QColor(Qt::red));
}

void TestSurface::drawingWhileHidden()
{
    Canvas canvas;
    canvas.window.hide();
    // Kept drawing made while hidden appears on show; the unkept blue box is lost because showing
    // repaints.
    canvas.surface.filledBox({10, 10}, {20, 20}, Qt::red);
    canvas.surface.setKeptDrawing(false);
    canvas.surface.filledBox({30, 30}, {40, 40}, Qt::blue);
    canvas.window.show();
    QCOMPARE(canvas.at(15, 15), QColor(Qt::red));
    QCOMPARE(canvas.at(35, 35), Canvas::Yellow);
}

void TestSurface::switchingOffKeepsTheKeptImage()
{
    Canvas canvas;
    canvas.surface.filledBox({10, 10}, {20, 20}, Qt::red);
    // Turning kept drawing off leaves what was kept earlier in place.
    canvas.surface.setKeptDrawing(false);
    canvas.surface.filledBox({30, 30}, {40, 40}, Qt::blue);
    canvas.window.hide();
    canvas.window.show();
    QCOMPARE(canvas.at(15, 15), QColor(Qt::red));
    QCOMPARE(canvas.at(35, 35), Canvas::Yellow);
}

void TestSurface::clearing()
{
    Canvas canvas;
    canvas.surface.filledBox({10, 10}, {20, 20}, Qt::red);
    // With kept drawing on, clear wipes the kept image too.
    canvas.surface.clear();
    QCOMPARE(canvas.at(15, 15), Canvas::Yellow);

    canvas.surface.filledBox({10, 10}, {20, 20}, Qt::red);
    canvas.surface.setKeptDrawing(false);
    canvas.surface.filledBox({30, 30}, {40, 40}, Qt::blue);
    canvas.surface.clear();
    // Off: only what was painted since the last repaint goes.
    QCOMPARE(canvas.at(15, 15), QColor(Qt::red));
    QCOMPARE(canvas.at(35, 35), Canvas::Yellow);
}

void TestSurface::readingShowsBackgroundPicture()
{
    Canvas canvas(Scale::Bench);
    QImage picture(630, 475, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // One distinctive pixel against a white ground, so reading it back shows the picture's own
    // pixel.
    picture.setPixel(100, 50, qRgb(10, 20, 30));
    canvas.window.setBackgroundPicture(picture);
    QCOMPARE(canvas.atPixel(100, 50), QColor(10, 20, 30));
    QCOMPARE(canvas.atPixel(300, 300), QColor(Qt::white));
    // The picture is cut at the client area's bottom edge; the surface reads the window.
    const QPointF units = canvas.window.toUnits({100, 50});
    // Converting the pixel to units and back through pointColour lands on the same pixel.
    QCOMPARE(canvas.surface.pointColour(units), QColor(10, 20, 30));
}

void TestSurface::layers()
{
    Canvas canvas;
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    // Created 10 by 10 pixels, the area resizes to its 40 by 40 picture.
    auto *area = new platform::ImageArea(&canvas.window, QRect(100, 100, 10, 10));
    area->setPicture(green);
    QCOMPARE(area->geometry().size(), QSize(40, 40));
    auto *shape = new platform::Shape(&canvas.window, QRect(300, 100, 40, 40));
    shape->setFillColour(Qt::white);
    auto *button =
        new platform::PushButton(&canvas.window, QRect(400, 100, 60, 30), QStringLiteral("OK"));
    // The button is a windowed control, so drawing on the window never covers it.
    button->show();

    // Kept drawing lies under the lightweight controls.
    canvas.surface.filledBox(canvas.window.toUnits({90, 90}), canvas.window.toUnits({350, 150}),
                             Qt::red);
    // The red box spans both lightweight controls, yet their own colours show on top.
    QCOMPARE(canvas.atPixel(110, 110), QColor(Qt::green));
    QCOMPARE(canvas.atPixel(320, 120), QColor(Qt::white));

    // Drawing made with kept drawing off lies over them, until the control repaints.
    canvas.surface.setKeptDrawing(false);
    // The blue box reaches x 470 pixels, over the shape, the area and the button's place.
    canvas.surface.filledBox(canvas.window.toUnits({90, 90}), canvas.window.toUnits({470, 150}),
                             Qt::blue);
    QCOMPARE(canvas.atPixel(110, 110), QColor(Qt::blue));
    QCOMPARE(canvas.atPixel(320, 120), QColor(Qt::blue));
    // Repainting the shape restores only the shape; the area keeps the blue over it.
    shape->repaint();
    QCOMPARE(canvas.atPixel(320, 120), QColor(Qt::white));
    QCOMPARE(canvas.atPixel(110, 110), QColor(Qt::blue));
    // Moving the area repaints its old place from the kept image, which is red; the unkept blue
    // there is lost.
    area->moveTo(canvas.window.toUnits({150, 100}));
    QCOMPARE(canvas.atPixel(110, 110), QColor(Qt::red));
    QCOMPARE(canvas.atPixel(160, 110), QColor(Qt::green));

    // Nothing drawn covers a windowed control.
    const QImage shown = canvas.window.grabClientArea();
    // Pixel 430 is inside the button; pixel 380 lies left of it and keeps the blue.
    QVERIFY(QColor(shown.pixel(430, 115)) != QColor(Qt::blue));
    QCOMPARE(QColor(shown.pixel(380, 115)), QColor(Qt::blue));
}

QTEST_MAIN(TestSurface)
#include "test_surface.moc"
