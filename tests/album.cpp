// The page album: both lab works walked from page 1 to 28 through real clicks, every page saved
// as album/rc-NN.png or album/rl-NN.png in the build folder (pages 1 and 2 with no lab chosen as
// album/none-NN.png), and what a reader would notice checked on each: the page shows something,
// nothing runs off the window's right or bottom edge, the page label stands where it belongs.
// Beside the pages: the start window (album/start.png) and the bench of each lab work wired and
// at work (album/bench-rc-21-wired.png, album/bench-rc-work.png and the R-L twins).

#include "benchdriver.h"
#include "frame/modulestate.h"
#include "frame/pagelabel.h"
#include "frame/pagetable.h"
#include "frame/titlewindow.h"
#include "orveldriver.h"

#include <QDir>
#include <QTest>

using namespace orvel;

Q_DECLARE_METATYPE(orvel::Lab)

namespace {

// Pages drawn on a plain ground in page units, with a label "стр.N" at the top right: all but the
// bench's and the terminal map's, which show the bench picture.
bool isLabelledPage(int page)
{
    const auto kind = pageWindow(page);
    return kind != WindowKind::Bench && kind != WindowKind::TerminalMap;
}

} // namespace

class Album : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void walk_data();
    void walk();
    void noLabChosen();
    void startWindow();
    void bench_data();
    void bench();

private:
    // Saves the page shown and checks it; a page drawn on the plain ground is checked further.
    void takePage(const QString &prefix, int page, int lab);

    std::unique_ptr<orveltest::OrvelRun> m_walk;
};

void Album::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral("album")));
}

void Album::init()
{
    m_walk = std::make_unique<orveltest::OrvelRun>([] { QFAIL("the program ended"); });
    QVERIFY(m_walk->showStart());
}

void Album::cleanup()
{
    m_walk.reset();
}

void Album::takePage(const QString &prefix, int page, int lab)
{
    platform::Window *window = orveltest::shownWindow(*m_walk);
    QVERIFY2(window, qPrintable(orveltest::shownName(*m_walk)));
    const QString file =
        QStringLiteral("album/%1-%2.png").arg(prefix).arg(page, 2, 10, QLatin1Char('0'));
    const QImage shot = window->grabClientArea();
    QVERIFY(shot.save(file));

    // Ink is what differs from the ground, away from the windowed controls.
    QRegion controls;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controls += child->geometry();
    const QRgb ground = window->backgroundColour().rgb() & 0xFFFFFF;
    const auto inkIn = [&](QRect area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ink += !controls.contains(QPoint(x, y)) && (shot.pixel(x, y) & 0xFFFFFF) != ground;
        }
        return ink;
    };
    QVERIFY2(inkIn(QRect(0, 0, 632, 453)) > 50, qPrintable(file + " shows nothing"));
    if (!isLabelledPage(page))
        return;

    // Nothing printed runs off the right or the bottom edge; page 1's strip is cut there.
    const QRect strip = page == 1 ? QRect(0, 278, 632, 13) : QRect();
    for (int y = 0; y < 453; ++y) {
        if (!strip.contains(631, y))
            QVERIFY2(inkIn(QRect(631, y, 1, 1)) == 0, qPrintable(file + " runs off the right"));
    }
    QVERIFY2(inkIn(QRect(0, 452, 632, 1)) == 0, qPrintable(file + " runs off the bottom"));

    // The label: ink in the top right corner, beginning at the label's x.
    int left = -1;
    for (int x = 520; x < 632 && left < 0; ++x) {
        if (inkIn(QRect(x, 2, 1, 22)) > 0)
            left = x;
    }
    const int expected = qRound(pageLabelX(lab, page) * window->pixelsPerUnitX());
    QVERIFY2(
        left >= expected && left <= expected + 3,
        qPrintable(
            QStringLiteral("%1: label from x %2, expected %3").arg(file).arg(left).arg(expected)));
}

void Album::walk_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("R-C") << 1 << QStringLiteral("rc");
    QTest::newRow("R-L") << 2 << QStringLiteral("rl");
}

void Album::walk()
{
    QFETCH(int, lab);
    QFETCH(QString, prefix);
    QVERIFY(orveltest::beginLab(*m_walk, lab));
    takePage(prefix, 1, lab);
    for (int page = 2; page <= 28; ++page) {
        QVERIFY2(orveltest::forwardTo(*m_walk, page), qPrintable(orveltest::shownName(*m_walk)));
        takePage(prefix, page, lab);
    }
}

void Album::noLabChosen()
{
    QVERIFY(orveltest::press(m_walk->start(), orveltest::Forward));
    takePage(QStringLiteral("none"), 1, 0);
    auto &title = static_cast<TitleWindow &>(m_walk->title());
    QTest::mouseClick(title.Txt1, Qt::LeftButton);
    orveltest::typeText(title.Txt1, QStringLiteral("СПИ"));
    QVERIFY(orveltest::press(title, orveltest::Forward));
    QCOMPARE(module().PageNo, qint16(2));
    takePage(QStringLiteral("none"), 2, 0);
}

void Album::startWindow()
{
    const QImage shot = m_walk->start().grabClientArea();
    QCOMPARE(shot.size(), QSize(632, 453));
    QVERIFY(shot.save(QStringLiteral("album/start.png")));
}

void Album::bench_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("R-C") << Lab::RC << QStringLiteral("rc");
    QTest::newRow("R-L") << Lab::RL << QStringLiteral("rl");
}

// The walk shows pages 3 and 21 before any wire. Here page 21 with all sixteen wires, and then
// the bench at work: switch closed, slider set, the capacitor or armature moved, trace F1 on the
// screen with its scale.
void Album::bench()
{
    QFETCH(Lab, lab);
    QFETCH(QString, prefix);
    orveltest::BenchDriver driver;
    driver.useLab(lab);
    driver.step(QStringLiteral("work"));
    QVERIFY(driver.bench().grabClientArea().save(
        QStringLiteral("album/bench-%1-21-wired.png").arg(prefix)));

    driver.steps({"switch", "rheo:90"});
    driver.steps(lab == Lab::RC ? QStringList{"cap", "cap"}
                                : QStringList{"arm/r", "arm/r", "arm/r"});
    driver.steps({"trace:0", "scale:1"});
    QVERIFY(driver.bench().grabClientArea().save(
        QStringLiteral("album/bench-%1-work.png").arg(prefix)));
}

QTEST_MAIN(Album)
#include "album.moc"
