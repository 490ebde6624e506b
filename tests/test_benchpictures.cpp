// The bench pictures hold what the bench window relies on: a terminal inside each terminal area,
// circled by the terminal map, white readout windows where readings are written, a cyan screen
// under the oscilloscope grid.

#include "bench/terminalmaptable.h"
#include "platform/window.h"
#include "resources/benchpictures.h"

#include <QGuiApplication>
#include <QtTest>

#include <cmath>

using namespace resources;

Q_DECLARE_METATYPE(orvel::Lab)

namespace {

// The bench window's scale: 5000 x 5000 bench units over its 632 x 453 pixels.
constexpr double PixelsPerUnitX = 632.0 / 5000;
constexpr double PixelsPerUnitY = 453.0 / 5000;

QPointF fromBenchUnits(double x, double y)
{
    return {x * PixelsPerUnitX, y * PixelsPerUnitY};
}

// The pixels a box given in bench units covers, its corners rounded to the nearest pixel.
QRect pixelsOfBenchBox(double left, double top, double right, double bottom)
{
    return QRect(QPoint(qRound(left * PixelsPerUnitX), qRound(top * PixelsPerUnitY)),
                 QPoint(qRound(right * PixelsPerUnitX), qRound(bottom * PixelsPerUnitY)));
}

const BenchTerminal *pictureTerminal(int lab, std::string_view code)
{
    for (const BenchTerminal &terminal : benchTerminals(lab)) {
        if (code == terminal.code)
            return &terminal;
    }
    return nullptr;
}

const orvel::MapCircle *mapCircle(orvel::Lab lab, std::string_view code)
{
    for (const orvel::MapCircle &circle : orvel::mapCircles(lab)) {
        if (code == circle.code)
            return &circle;
    }
    return nullptr;
}

// Every pixel of the rectangle has the colour; names the first that has not.
QString firstPixelNotOf(const QImage &image, const QRect &rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return QStringLiteral("(%1, %2) is #%3")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixel(x, y), 0, 16);
        }
    }
    return {};
}

bool isWhite(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xffffff;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 120 && qBlue(pixel) > qRed(pixel) + 60 &&
           qBlue(pixel) > qGreen(pixel) + 60;
}

bool isOrange(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) > 230 && qGreen(pixel) > 100 &&
           qGreen(pixel) < 155 && qBlue(pixel) < 90;
}

bool isTeal(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qGreen(pixel) > qRed(pixel) + 40 &&
           qBlue(pixel) > qRed(pixel) + 40;
}

} // namespace

class TestBenchPictures : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void onlyTwoLabs();
    void terminals_data();
    void terminals();
    void readoutWindows_data();
    void readoutWindows();
    void oscilloscopeScreen_data();
    void oscilloscopeScreen();
    void capacitorFaceMatchesTheSettingBox();
    void switchPictures();
    void sliderAndArmature();
};

void TestBenchPictures::sizes_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("R-C bench") << benchPicture(1) << QSize(630, 475);
    QTest::newRow("R-L bench") << benchPicture(2) << QSize(630, 475);
    QTest::newRow("open switch") << openSwitchPicture() << QSize(36, 42);
    QTest::newRow("closed switch") << closedSwitchPicture() << QSize(36, 42);
    QTest::newRow("slider marker") << sliderMarkerPicture() << QSize(37, 4);
    QTest::newRow("armature") << armaturePicture() << QSize(22, 94);
}

void TestBenchPictures::sizes()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
}

void TestBenchPictures::onlyTwoLabs()
{
    QVERIFY(benchPicture(0).isNull());
    QVERIFY(benchPicture(3).isNull());
    QVERIFY(benchTerminals(0).empty());
    QCOMPARE(benchTerminals(1).size(), std::size_t(24));
    QCOMPARE(benchTerminals(2).size(), std::size_t(24));
}

void TestBenchPictures::terminals_data()
{
    QTest::addColumn<orvel::Lab>("lab");
    QTest::addColumn<QString>("code");
    for (orvel::Lab lab : {orvel::Lab::RC, orvel::Lab::RL}) {
        for (const orvel::TerminalArea &area : orvel::terminalAreas(lab)) {
            const std::string code(area.code);
            QTest::addRow("%s %s", lab == orvel::Lab::RC ? "R-C" : "R-L", code.c_str())
                << lab << QString::fromStdString(code);
        }
    }
}

// Each terminal area of the bench window against the picture and the terminal map.
void TestBenchPictures::terminals()
{
    QFETCH(orvel::Lab, lab);
    QFETCH(QString, code);
    const std::string key = code.toStdString();

    const orvel::TerminalArea *place = orvel::findTerminal(lab, key);
    QVERIFY(place);
    const QRect area = platform::twips(place->left, place->top, place->width, place->height);
    const BenchTerminal *terminal = pictureTerminal(int(lab), key);
    QVERIFY2(terminal, "the bench picture has no terminal of this code");
    const QPointF centre = terminal->centre;

    // The whole circle lies inside the area that takes the presses.
    const QRectF circle(centre - QPointF(TerminalRadius, TerminalRadius),
                        QSizeF(2 * TerminalRadius, 2 * TerminalRadius));
    QVERIFY2(QRectF(area).contains(circle),
             qPrintable(QStringLiteral("circle at (%1, %2)").arg(centre.x()).arg(centre.y())));

    // The picture draws it there, and no terminal face spills past the area's edge.
    const QImage picture = benchPicture(int(lab));
    QCOMPARE(picture.pixel(centre.toPoint()), TerminalColour);
    const QRect band = area.adjusted(-3, -3, 3, 3);
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (!area.contains(x, y))
                QVERIFY2(picture.pixel(x, y) != TerminalColour,
                         qPrintable(QStringLiteral("terminal face at (%1, %2)").arg(x).arg(y)));
        }
    }

    // The terminal map circles this terminal: its centre lies within the map's circle.
    const orvel::MapCircle *ring = mapCircle(lab, key);
    QVERIFY2(ring, "the terminal map has no circle round this terminal");
    const QPointF offset = centre - fromBenchUnits(ring->centre.x, ring->centre.y);
    QVERIFY(std::hypot(offset.x(), offset.y()) < ring->radius * PixelsPerUnitX);
}

void TestBenchPictures::readoutWindows_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QPoint>("printPosition"); // bench units
    const struct {
        const char *instrument;
        QPoint position;
    } readouts[] = {
        {"A1", {300, 4120}}, {"W", {1500, 4120}},  {"V2", {300, 210}},
        {"V3", {1900, 210}}, {"V1", {3000, 4120}},
    };
    for (int lab : {1, 2}) {
        for (const auto &readout : readouts)
            QTest::addRow("%s %s", lab == 1 ? "R-C" : "R-L", readout.instrument)
                << lab << readout.position;
    }
}

void TestBenchPictures::readoutWindows()
{
    QFETCH(int, lab);
    QFETCH(QPoint, printPosition);
    const QImage picture = benchPicture(lab);

    // The box cleared before a reading is written, 680 x 200 units from 140 left of and 20
    // above the print position, is all white.
    const QRect box = pixelsOfBenchBox(printPosition.x() - 140, printPosition.y() - 20,
                                       printPosition.x() + 540, printPosition.y() + 180);
    const QString stray = firstPixelNotOf(picture, box, qRgb(255, 255, 255));
    QVERIFY2(stray.isEmpty(), qPrintable(stray));

    // And it lies inside a drawn window, not on the open ground: its frame is close on all sides.
    const QPoint middle = box.center();
    const auto frameWithin = [&](int dx, int dy, QPoint from) {
        for (int step = 1; step <= 8; ++step) {
            if (!isWhite(picture.pixel(from + QPoint(dx, dy) * step)))
                return true;
        }
        return false;
    };
    QVERIFY(frameWithin(-1, 0, QPoint(box.left(), middle.y())));
    QVERIFY(frameWithin(1, 0, QPoint(box.right(), middle.y())));
    QVERIFY(frameWithin(0, -1, QPoint(middle.x(), box.top())));
    QVERIFY(frameWithin(0, 1, QPoint(middle.x(), box.bottom())));
}

void TestBenchPictures::oscilloscopeScreen_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("R-C") << 1;
    QTest::newRow("R-L") << 2;
}

void TestBenchPictures::oscilloscopeScreen()
{
    QFETCH(int, lab);
    const QImage picture = benchPicture(lab);
    const QRgb cyan = qRgb(0, 255, 255);

    // The screen's box holds the repainted screen and the whole grid, whose vertical lines reach
    // down to 1975.
    const QRect screen(QPoint(355, 13), QPoint(620, 179));
    QVERIFY(screen.contains(pixelsOfBenchBox(2806, 155, 4901, 1975)));
    const QString stray = firstPixelNotOf(picture, screen, cyan);
    QVERIFY2(stray.isEmpty(), qPrintable(stray));

    // A frame round it, and the white ground below the frame where the erase colour of the probe
    // leads is read.
    QVERIFY(picture.pixel(350, 100) != cyan && !isWhite(picture.pixel(350, 100)));
    QVERIFY(isWhite(picture.pixel(fromBenchUnits(4500, 2500).toPoint())));
}

void TestBenchPictures::capacitorFaceMatchesTheSettingBox()
{
    // A capacitor press covers the setting with a grey box 260 units square, 60 and 50 units
    // into the click area at (1708.86, 2472.41); the face must be that very grey.
    const QImage picture = benchPicture(1);
    const double left = 1708.86;
    const double top = 2472.41;
    const QRect box = pixelsOfBenchBox(left + 60, top + 50, left + 320, top + 310);
    const QString stray = firstPixelNotOf(picture, box, qRgb(192, 192, 192));
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void TestBenchPictures::switchPictures()
{
    // A press counts in 160 < X < 420, 0 < Y < 120 bench units of the switch picture: the right
    // half of the push-button's head must be there in both states.
    const QRect hitArea(QPoint(int(std::ceil(160 * PixelsPerUnitX)), 0),
                        QPoint(35, int(120 * PixelsPerUnitY)));
    const auto lowestBridgeRow = [](const QImage &image) {
        int lowest = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (isOrange(image.pixel(x, y)))
                    lowest = y;
            }
        }
        return lowest;
    };
    const QImage open = openSwitchPicture();
    const QImage closed = closedSwitchPicture();
    for (const QImage *picture : {&open, &closed}) {
        int blue = 0;
        for (int y = hitArea.top(); y <= hitArea.bottom(); ++y) {
            for (int x = hitArea.left(); x <= hitArea.right(); ++x)
                blue += isBlue(picture->pixel(x, y));
        }
        QVERIFY2(blue >= 20, qPrintable(QString::number(blue)));
    }
    QVERIFY(lowestBridgeRow(open) > 0);
    QVERIFY(lowestBridgeRow(closed) > lowestBridgeRow(open));
}

void TestBenchPictures::sliderAndArmature()
{
    const QImage marker = sliderMarkerPicture();
    for (int y = 0; y < marker.height(); ++y) {
        for (int x = 0; x < marker.width(); ++x)
            QVERIFY(isBlue(marker.pixel(x, y)));
    }

    // A teal bar whose top narrows to a point over its middle.
    const QImage armature = armaturePicture();
    QVERIFY(isTeal(armature.pixel(11, 2)));
    QVERIFY(!isTeal(armature.pixel(1, 2)));
    QVERIFY(!isTeal(armature.pixel(20, 2)));
    for (int x = 1; x < armature.width() - 1; ++x)
        QVERIFY(isTeal(armature.pixel(x, 50)));
}

QTEST_MAIN(TestBenchPictures)
#include "test_benchpictures.moc"
