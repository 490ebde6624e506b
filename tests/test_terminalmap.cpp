// The terminal map on Orvel's real windows: every terminal of both benches circled and labelled
// where the bench picture draws it, on every arrival at page 11 and the same each time; what tells
// the two maps apart; and the copies of the bench's controls, which do nothing.

#include "bench/terminalmapwindow.h"
#include "frame/modulestate.h"
#include "orveldriver.h"
#include "resources/benchpictures.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

using namespace orvel;
using orveltest::Picture;

namespace {

// Colours as the map shows them, without their alpha.
constexpr QRgb RingGreen = 0x00FF00;
constexpr QRgb LabelBlue = 0x0000FF;

QRgb rgbOf(QRgb pixel)
{
    return pixel & 0xFFFFFF;
}

// The terminal label of a terminal code: the number first ("A11" is "1A1").
QString labelOf(const char *code)
{
    const QString text = QString::fromLatin1(code);
    return text.right(1) + text.left(2);
}

bool isBluish(QRgb pixel)
{
    return qBlue(pixel) >= 200 && qRed(pixel) <= 130 && qGreen(pixel) <= 130;
}

// A terminal label as the map prints it, blue, 10 points, bold, starting the given fraction of a
// pixel right of a whole pixel (a label after others on its line starts anywhere): the pixels the
// letters cover and those clear of them, relative to the letters' top left corner.
struct LabelInk {
    std::vector<QPoint> ink;
    std::vector<QPoint> clear;
    QSize size;
};

LabelInk labelInk(const QString &text, double shift)
{
    QFont font = pageFont(10);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    QImage image(qCeil(metrics.horizontalAdvance(text)) + 8, qCeil(metrics.height()) + 8,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(QColor(LabelBlue));
    painter.drawText(QPointF(4 + shift, 4 + metrics.ascent()), text);
    painter.end();

    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    LabelInk label;
    label.size = box.size();
    const QRect around = box.adjusted(-1, -1, 1, 1);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            const QPoint at(x - box.left(), y - box.top());
            if (qAlpha(image.pixel(x, y)) >= 200) {
                label.ink.push_back(at);
                continue;
            }
            // Clear of the letters: no touch of them in the pixel or next to it.
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = QRect(QPoint(0, 0), image.size()).contains(x + dx, y + dy) &&
                           qAlpha(image.pixel(x + dx, y + dy)) > 0;
            }
            if (!near)
                label.clear.push_back(at);
        }
    }
    return label;
}

// Where the label's letters stand in the shot (their top left corner), with their middle within
// reach of the point.
std::optional<QPoint> labelNear(const QImage &shot, const LabelInk &label, QPointF point,
                                QSize reach)
{
    const QRect frame(QPoint(0, 0), shot.size());
    for (int dy = -reach.height(); dy <= reach.height(); ++dy) {
        for (int dx = -reach.width(); dx <= reach.width(); ++dx) {
            const QPoint corner(qRound(point.x()) + dx - label.size.width() / 2,
                                qRound(point.y()) + dy - label.size.height() / 2);
            const auto fits = [&] {
                for (const QPoint &p : label.ink) {
                    if (!frame.contains(corner + p) || !isBluish(shot.pixel(corner + p)))
                        return false;
                }
                for (const QPoint &p : label.clear) {
                    if (frame.contains(corner + p) && isBluish(shot.pixel(corner + p)))
                        return false;
                }
                return true;
            };
            if (fits())
                return corner;
        }
    }
    return std::nullopt;
}

// The label as it stands on the map, at any of the fractions of a pixel a label may start at.
std::optional<QPoint> labelOnMap(const QImage &shot, const QString &label, QPointF point,
                                 LabelInk *ink = nullptr)
{
    for (double shift : {0.0, 0.25, 0.5, 0.75}) {
        LabelInk letters = labelInk(label, shift);
        if (const auto corner = labelNear(shot, letters, point, QSize(50, 40))) {
            if (ink)
                *ink = std::move(letters);
            return corner;
        }
    }
    return std::nullopt;
}

} // namespace

class TestTerminalMap : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyArrival_data();
    void everyArrival();
    void labsDiffer_data();
    void labsDiffer();
    void replicasDoNothing_data();
    void replicasDoNothing();
    void labelsKeepClear_data();
    void labelsKeepClear();

private:
    TerminalMapWindow &map(int lab);
    // A fresh walk of the lab from the start window to the page, the initials typed on page 1.
    void walkTo(int lab, int page);
    void step(Picture picture, qint16 page);
    // The terminals of the lab that are not circled in green where the bench picture draws them,
    // or whose face is covered.
    QStringList uncircled(int lab);
    // The terminals of the lab whose label is not printed next to them.
    QStringList unlabelled(int lab);
    // The number of pure blue pixels on a short run across the second grid line of each way.
    std::pair<int, int> gridWidths(int lab);

    std::unique_ptr<orveltest::OrvelRun> m_walk;
};

void TestTerminalMap::init()
{
    m_walk = std::make_unique<orveltest::OrvelRun>([] { QFAIL("the program ended"); });
    QVERIFY(m_walk->showStart());
}

void TestTerminalMap::cleanup()
{
    m_walk.reset();
}

TerminalMapWindow &TestTerminalMap::map(int lab)
{
    return static_cast<TerminalMapWindow &>(m_walk->terminalMap(lab));
}

void TestTerminalMap::walkTo(int lab, int page)
{
    QVERIFY(orveltest::beginLab(*m_walk, lab));
    QVERIFY2(orveltest::forwardTo(*m_walk, page), qPrintable(orveltest::shownName(*m_walk)));
}

void TestTerminalMap::step(Picture picture, qint16 page)
{
    platform::Window *current = orveltest::shownWindow(*m_walk);
    QVERIFY2(current, qPrintable(orveltest::shownName(*m_walk)));
    QVERIFY(orveltest::press(*current, picture));
    QCOMPARE(module().PageNo, page);
}

QStringList TestTerminalMap::uncircled(int lab)
{
    const QImage picture = resources::benchPicture(lab);
    QStringList faults;
    for (const resources::BenchTerminal &terminal : resources::benchTerminals(lab)) {
        const QPointF centre = terminal.centre;
        if (map(lab).pixelAt(centre.toPoint()) != rgbOf(resources::TerminalColour)) {
            faults << QStringLiteral("%1 covered").arg(QLatin1String(terminal.code));
            continue;
        }
        // On each of eight rays from the centre, green beyond the terminal's rim and within
        // twice its size. A label printed after the circles may hide the ring on two rays: blue
        // over the picture there.
        int greenRays = 0;
        int hiddenRays = 0;
        for (int ray = 0; ray < 8; ++ray) {
            const double angle = ray * std::numbers::pi / 4;
            bool green = false;
            bool hidden = false;
            for (double d = 4.5; d <= 10.5 && !green; d += 0.25) {
                const QPoint at(int(std::floor(centre.x() + d * std::cos(angle))),
                                int(std::floor(centre.y() + d * std::sin(angle))));
                const QRgb shown = map(lab).pixelAt(at);
                green = shown == RingGreen;
                hidden = hidden ||
                         (qBlue(shown) >= qRed(shown) + 60 && shown != rgbOf(picture.pixel(at)));
            }
            greenRays += green;
            hiddenRays += !green && hidden;
        }
        if (greenRays + hiddenRays < 8 || hiddenRays > 2)
            faults << QStringLiteral("%1 with %2 of 8 rays green")
                          .arg(QLatin1String(terminal.code))
                          .arg(greenRays);
    }
    return faults;
}

QStringList TestTerminalMap::unlabelled(int lab)
{
    const QImage shot = map(lab).grabClientArea().convertToFormat(QImage::Format_RGB32);
    QStringList faults;
    for (const resources::BenchTerminal &terminal : resources::benchTerminals(lab)) {
        const QString label = labelOf(terminal.code);
        if (!labelOnMap(shot, label, terminal.centre))
            faults << label;
    }
    return faults;
}

std::pair<int, int> TestTerminalMap::gridWidths(int lab)
{
    TerminalMapWindow &window = map(lab);
    auto pixelOf = [&](double x, double y) { return window.toPixels({x, y}).toPoint(); };
    // Between the first two horizontal lines, across the second vertical one (x 2955) ...
    const QPoint vertical = pixelOf(2955, 268);
    // ... and between the first two vertical lines, across the second horizontal one (y 381).
    const QPoint horizontal = pixelOf(2886, 381);
    int across = 0;
    int down = 0;
    for (int d = -4; d <= 4; ++d) {
        across += map(lab).pixelAt(vertical + QPoint(d, 0)) == LabelBlue;
        down += map(lab).pixelAt(horizontal + QPoint(0, d)) == LabelBlue;
    }
    return {across, down};
}

void TestTerminalMap::everyArrival_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("R-C") << 1;
    QTest::newRow("R-L") << 2;
}

// From page 10, from page 12 after the map was hidden, and from page 10 again: the page is drawn
// afresh each time and looks the same.
void TestTerminalMap::everyArrival()
{
    QFETCH(int, lab);
    QCOMPARE(resources::benchTerminals(lab).size(), std::size_t(24));
    walkTo(lab, 10);
    QImage first;
    int arrivals = 0;
    const std::pair<Picture, qint16> route[] = {
        {orveltest::Forward, 11}, {orveltest::Forward, 12}, {orveltest::Back, 11},
        {orveltest::Back, 10},    {orveltest::Forward, 11},
    };
    for (const auto &[picture, page] : route) {
        step(picture, page);
        if (page != 11)
            continue;
        QVERIFY(map(lab).isVisible());
        const QString arrival = QStringLiteral("arrival %1").arg(++arrivals);
        const QStringList notCircled = uncircled(lab);
        QVERIFY2(notCircled.isEmpty(), qPrintable(arrival + ": " + notCircled.join(", ")));
        const QStringList notLabelled = unlabelled(lab);
        QVERIFY2(notLabelled.isEmpty(), qPrintable(arrival + ": " + notLabelled.join(", ")));
        QCOMPARE(gridWidths(lab), std::make_pair(1, 1));
        const QImage shot = map(lab).grabClientArea();
        if (first.isNull())
            first = shot;
        else
            QVERIFY2(shot == first, qPrintable(arrival));
    }

    // Covered and uncovered, the map shows its picture alone until the next arrival.
    map(lab).refresh();
    QCOMPARE(uncircled(lab).size(), qsizetype(24));
    QCOMPARE(gridWidths(lab), std::make_pair(0, 0));
}

void TestTerminalMap::labsDiffer_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QStringList>("traces");
    QTest::addColumn<QStringList>("scales");
    QTest::addColumn<bool>("capacitorFace");
    QTest::newRow("R-C") << 1 << QStringList{"F1 (U1 - I)", "F2 (U2 - I)"}
                         << QStringList{"   ", " U ", " I "} << true;
    QTest::newRow("R-L") << 2 << QStringList{"F1  ( U1 - I )", "F2  ( U2 - I )", "F3  ( U3 - I )"}
                         << QStringList{" ", "U", "I"} << false;
}

// The trace list offers F3 on the R-L map only; the capacitor's setting, with the slider marker,
// is on the R-C map only, the armature on the R-L map only.
void TestTerminalMap::labsDiffer()
{
    QFETCH(int, lab);
    QFETCH(QStringList, traces);
    QFETCH(QStringList, scales);
    QFETCH(bool, capacitorFace);
    walkTo(lab, 11);
    TerminalMapWindow &window = map(lab);
    auto items = [](platform::ListBox *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    QCOMPARE(items(window.List1), traces);
    QCOMPARE(items(window.List2), scales);
    QVERIFY(window.Text1->text().isEmpty());
    QCOMPARE(window.Image2 != nullptr, capacitorFace);
    QCOMPARE(window.Jkorr != nullptr, !capacitorFace);

    // The setting " 0" in black on the capacitor's face, at (1820, 2550): black ink there that
    // the picture alone does not have.
    const QRect face(window.toPixels({1820, 2550}).toPoint(), QSize(30, 24));
    auto blackIn = [&] {
        int black = 0;
        for (int y = face.top(); y <= face.bottom(); ++y) {
            for (int x = face.left(); x <= face.right(); ++x)
                black += map(lab).pixelAt({x, y}) == 0;
        }
        return black;
    };
    const int drawn = blackIn();
    window.refresh();
    const int bare = blackIn();
    QVERIFY2((drawn > bare + 10) == capacitorFace,
             qPrintable(QStringLiteral("%1 black pixels, %2 bare").arg(drawn).arg(bare)));
}

void TestTerminalMap::replicasDoNothing_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("R-C") << 1;
    QTest::newRow("R-L") << 2;
}

// Choosing in the lists, typing in the box and pressing the copies of the switch, the slider
// marker or the armature change nothing but the lists and the box themselves.
void TestTerminalMap::replicasDoNothing()
{
    QFETCH(int, lab);
    walkTo(lab, 11);
    TerminalMapWindow &window = map(lab);
    auto outsideControls = [&] {
        QImage shot = window.grabClientArea();
        QPainter painter(&shot);
        for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            painter.fillRect(child->geometry(), Qt::black);
        return shot;
    };
    const QImage before = outsideControls();
    const ModuleState state = module();

    QTest::mouseClick(window.List1->viewport(), Qt::LeftButton, {},
                      window.List1->visualItemRect(window.List1->item(0)).center());
    QCOMPARE(window.List1->selectedIndex(), 0);
    QTest::mouseClick(window.List2->viewport(), Qt::LeftButton, {},
                      window.List2->visualItemRect(window.List2->item(0)).center());
    QTest::mouseClick(window.Text1, Qt::LeftButton);
    QTest::keyClicks(window.Text1, "12");
    QCOMPARE(window.Text1->text(), QStringLiteral("12"));
    for (platform::ImageArea *replica : {window.switchReplica, window.Image2, window.Jkorr}) {
        if (replica)
            QTest::mouseClick(&window, Qt::LeftButton, {}, replica->geometry().center());
    }
    QCoreApplication::processEvents();

    QCOMPARE(orveltest::shownName(*m_walk), window.objectName());
    QCOMPARE(module().PageNo, state.PageNo);
    QVERIFY(module().WireDone == state.WireDone);
    QCOMPARE(module().LabNo, state.LabNo);
    QVERIFY(outsideControls() == before);
}

void TestTerminalMap::labelsKeepClear_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("code");
    for (int lab : {1, 2}) {
        for (const char *code : {"A12", "C12", "H22"}) {
            if (lab == 1 || code[0] != 'C')
                QTest::addRow("%s %s", lab == 1 ? "R-C" : "R-L", code) << lab << code;
        }
    }
}

// The labels that share a line with another label stand clear of their circles and of the
// picture's own lettering: within three pixels of the letters, no ring and no ink of the
// picture.
void TestTerminalMap::labelsKeepClear()
{
    QFETCH(int, lab);
    QFETCH(QString, code);
    walkTo(lab, 11);
    const QImage shot = map(lab).grabClientArea().convertToFormat(QImage::Format_RGB32);
    const QImage picture = resources::benchPicture(lab);
    const auto terminals = resources::benchTerminals(lab);
    const auto terminal = std::find_if(terminals.begin(), terminals.end(), [&](const auto &t) {
        return QLatin1String(t.code) == code;
    });
    QVERIFY(terminal != terminals.end());
    const QString label = labelOf(terminal->code);
    LabelInk ink;
    const auto corner = labelOnMap(shot, label, terminal->centre, &ink);
    QVERIFY2(corner, qPrintable(label));

    const QRect around = QRect(*corner, ink.size).adjusted(-3, -3, 3, 3);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            const QString at = QStringLiteral("%1 at (%2, %3)").arg(label).arg(x).arg(y);
            QVERIFY2(rgbOf(shot.pixel(x, y)) != RingGreen, qPrintable(at + ": a ring"));
            QVERIFY2(qGray(picture.pixel(x, y)) >= 200, qPrintable(at + ": the picture's ink"));
        }
    }
}

QTEST_MAIN(TestTerminalMap)
#include "test_terminalmap.moc"
