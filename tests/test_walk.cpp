// The page walk on Orvel's real windows: the page table, both lab works pressed through from page
// 1 to 28 and back, the page counter and the one window shown at every step, the steps the page
// table singles out, and the navigation pictures and drawing settings of every kind of window.

#include "frame/modulestate.h"
#include "frame/pagetable.h"
#include "orveldriver.h"

#include <QTest>

using namespace orvel;
using orveltest::Picture;
using orveltest::press;

namespace {

// The window that shows a page of a lab work, by the walk's page table; empty for no page.
QString windowOf(int page, int lab)
{
    const std::optional<WindowKind> kind = pageWindow(page);
    return kind ? orveltest::windowName(*kind, lab) : QString();
}

} // namespace

class TestWalk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pageTable_data();
    void pageTable();
    void walkBothWays_data();
    void walkBothWays();
    void startStepLeavesPageNo_data();
    void startStepLeavesPageNo();
    void pageTableEdges_data();
    void pageTableEdges();
    void doubleClickMovesOnePage_data();
    void doubleClickMovesOnePage();
    void windowSettings_data();
    void windowSettings();

private:
    // The helpers check as they go (in a lambda, which a failed check leaves) and return false
    // once a check has failed, so that the test stops at the first failure instead of walking on
    // from a page it never reached.

    // A fresh walk of the lab from the start window to the page, the initials typed on page 1;
    // each page's look as it was reached goes into looks.
    bool walkTo(int lab, int page, std::map<int, QImage> *looks = nullptr);
    // A press of the picture on the one window shown, which must lead to the page on the window.
    bool step(Picture picture, int page, const QString &window);
    // What the one window shown shows; false when no single window shows.
    bool grabShown(QImage &image);

    std::unique_ptr<orveltest::OrvelRun> m_walk;
    int m_ends = 0;
};

void TestWalk::init()
{
    m_ends = 0;
    m_walk = std::make_unique<orveltest::OrvelRun>([this] { ++m_ends; });
    QVERIFY(m_walk->showStart());
}

void TestWalk::cleanup()
{
    m_walk.reset();
    QCOMPARE(m_ends, 0);
}

bool TestWalk::step(Picture picture, int page, const QString &window)
{
    [&] {
        platform::Window *current = orveltest::shownWindow(*m_walk);
        QVERIFY2(current, qPrintable(orveltest::shownName(*m_walk)));
        QVERIFY(press(*current, picture));
        QCOMPARE(orveltest::shownName(*m_walk), window);
        QCOMPARE(module().PageNo, qint16(page));
    }();
    return !QTest::currentTestFailed();
}

bool TestWalk::grabShown(QImage &image)
{
    platform::Window *shown = orveltest::shownWindow(*m_walk);
    [&] { QVERIFY2(shown, qPrintable(orveltest::shownName(*m_walk))); }();
    if (shown)
        image = shown->grabClientArea();
    return shown != nullptr;
}

bool TestWalk::walkTo(int lab, int page, std::map<int, QImage> *looks)
{
    [&] { QVERIFY(orveltest::beginLab(*m_walk, lab)); }();
    for (int next = 2; next <= page; ++next) {
        if (QTest::currentTestFailed() || !step(orveltest::Forward, next, windowOf(next, lab)))
            return false;
        if (looks && !grabShown((*looks)[next]))
            return false;
    }
    return !QTest::currentTestFailed();
}

// The page table itself, since the walk tests read it: which window shows each page.
void TestWalk::pageTable_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // -1 for numbers that are no page
    QTest::addColumn<int>("kind");
    using K = WindowKind;
    QTest::newRow("before page 1") << -1 << 0 << -1;
    QTest::newRow("1 title") << 1 << 1 << int(K::Title);
    QTest::newRow("2 elements") << 2 << 2 << int(K::Elements);
    QTest::newRow("3 bench at rest") << 3 << 3 << int(K::Bench);
    QTest::newRow("4-10 manual") << 4 << 10 << int(K::Manual);
    QTest::newRow("11 terminal map") << 11 << 11 << int(K::TerminalMap);
    QTest::newRow("12-20 manual") << 12 << 20 << int(K::Manual);
    QTest::newRow("21 bench at work") << 21 << 21 << int(K::Bench);
    QTest::newRow("22 manual") << 22 << 22 << int(K::Manual);
    QTest::newRow("23-27 questions") << 23 << 27 << int(K::Questions);
    QTest::newRow("28 closing page") << 28 << 28 << int(K::Manual);
    QTest::newRow("past page 28") << 29 << 30 << -1;
}

void TestWalk::pageTable()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, kind);
    for (int page = first; page <= last; ++page) {
        const std::optional<WindowKind> window = pageWindow(page);
        QCOMPARE(window ? int(*window) : -1, kind);
    }
}

void TestWalk::walkBothWays_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("R-C") << 1;
    QTest::newRow("R-L") << 2;
}

void TestWalk::walkBothWays()
{
    QFETCH(int, lab);
    if (!walkTo(lab, 28) || !step(orveltest::Forward, 29, QStringLiteral("Frm1")))
        return;
    // The second walk starts from the start window's forward picture; page 1 passes on the
    // letters typed before and sets the counter.
    if (!step(orveltest::Forward, 29, QStringLiteral("Frm3")))
        return;
    for (int page = 2; page <= 28; ++page) {
        if (!step(orveltest::Forward, page, windowOf(page, lab)))
            return;
    }
    for (int page = 27; page >= 1; --page) {
        if (!step(orveltest::Back, page, windowOf(page, lab)))
            return;
    }
    if (!step(orveltest::Back, 0, QStringLiteral("Frm1")))
        return;
    // The start window's back and start pictures do nothing.
    if (!step(orveltest::Back, 0, QStringLiteral("Frm1")))
        return;
    step(orveltest::Start, 0, QStringLiteral("Frm1"));
}

void TestWalk::startStepLeavesPageNo_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("after");
    for (int lab : {1, 2}) {
        for (int page = 1; page <= 28; ++page) {
            QTest::addRow("%s page %d", lab == 1 ? "R-C" : "R-L", page)
                << lab << page << (page == 2 ? 2 : 1);
        }
    }
}

void TestWalk::startStepLeavesPageNo()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(int, after);
    if (!walkTo(lab, page) || !step(orveltest::Start, after, QStringLiteral("Frm1")))
        return;
    // The start window keeps the lab chosen; forward draws page 1 again.
    QVERIFY((lab == 1 ? m_walk->start().Op1 : m_walk->start().Opt2)->isChecked());
    step(orveltest::Forward, after, QStringLiteral("Frm3"));
}

void TestWalk::pageTableEdges_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("from");
    // Steps as "f", "b", "s" (forward, back, start), each with the page after it; "=" when the
    // window shown must look exactly as when that page was first reached ("=n": as page n),
    // "@name" when the window is not the page's own.
    QTest::addColumn<QString>("steps");
    for (int lab : {1, 2}) {
        const char *twin = lab == 1 ? "R-C" : "R-L";
        // Back to 21 starts a fresh wiring task; back again shows the manual as it kept page 22,
        // with the counter at 20; forward goes to 21 again, back twice to 19.
        QTest::addRow("%s page 22 back back", twin) << lab << 22 << "b21 b20=22 f21 b20=22 b19=";
        QTest::addRow("%s page 28 forward", twin) << lab << 28 << "f29@Frm1 f29@Frm3 s1@Frm1";
        QTest::addRow("%s page 11 from 10", twin) << lab << 10 << "f11 b10= f11= f12";
        QTest::addRow("%s page 11 from 12", twin) << lab << 12 << "b11= f12= b11= b10=";
        QTest::addRow("%s page 27 forward and back", twin) << lab << 27 << "f28 b27= b26= f27=";
        QTest::addRow("%s page 3 back and forward", twin) << lab << 3 << "b2= f3 f4 b3 f4=";
        QTest::addRow("%s page 1 back", twin) << lab << 1 << "b0@Frm1 f0@Frm3 b0@Frm1";
    }
}

void TestWalk::pageTableEdges()
{
    QFETCH(int, lab);
    QFETCH(int, from);
    QFETCH(QString, steps);

    // What every page of the walk looked like when it was first reached.
    std::map<int, QImage> firstLook;
    if (!walkTo(lab, from, &firstLook))
        return;
    // A mark of a wire done: the next arrival at page 21 must clear it.
    module().WireDone[0] = 1;

    for (const QString &item : steps.split(QLatin1Char(' '))) {
        const Picture picture = item[0] == QLatin1Char('f')   ? orveltest::Forward
                                : item[0] == QLatin1Char('b') ? orveltest::Back
                                                              : orveltest::Start;
        QString rest = item.mid(1);
        QString window;
        if (const auto at = rest.indexOf(QLatin1Char('@')); at >= 0) {
            window = rest.mid(at + 1);
            rest.truncate(at);
        }
        const QStringList parts = rest.split(QLatin1Char('='));
        const int page = parts[0].toInt();
        if (window.isEmpty())
            window = picture == orveltest::Start ? QStringLiteral("Frm1") : windowOf(page, lab);
        if (!step(picture, page, window))
            return;
        if (page == 21)
            QCOMPARE(module().WireDone[0], qint16(0));
        if (parts.size() > 1) {
            // "=" alone: the page as first reached; "=n": as page n was first reached.
            const int look = parts[1].isEmpty() ? page : parts[1].toInt();
            QVERIFY2(firstLook.count(look), qPrintable(item));
            QImage shownNow;
            if (!grabShown(shownNow))
                return;
            QVERIFY2(shownNow == firstLook[look], qPrintable(item));
        } else if (page >= 1 && page <= 28 && !firstLook.count(page)) {
            if (!grabShown(firstLook[page]))
                return;
        }
    }
    if (from == 28)
        QVERIFY((lab == 1 ? m_walk->start().Op1 : m_walk->start().Opt2)->isChecked());
}

void TestWalk::doubleClickMovesOnePage_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    // The second press lands on the next page's forward picture: a picture box, or on page 11 of
    // the R-C lab an image area.
    QTest::newRow("R-C page 1") << 1 << 1;
    QTest::newRow("R-C page 10") << 1 << 10;
    QTest::newRow("R-C page 11") << 1 << 11;
    QTest::newRow("R-C page 20") << 1 << 20;
    QTest::newRow("R-C bench page 21") << 1 << 21;
    QTest::newRow("R-L bench page 21") << 2 << 21;
}

void TestWalk::doubleClickMovesOnePage()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    walkTo(lab, page);
    platform::Window *window = orveltest::shownWindow(*m_walk);
    QVERIFY(window);
    const QRect place =
        orveltest::placeOf(orveltest::navigationPicture(*window, orveltest::Forward));
    QVERIFY(place.isValid());
    QVERIFY(orveltest::doubleClick(*m_walk, place.center()));
    QCOMPARE(orveltest::shownName(*m_walk), windowOf(page + 1, lab));
    QCOMPARE(module().PageNo, qint16(page + 1));
}

void TestWalk::windowSettings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pictureBoxes");
    // forward, back, start pictures in twips
    QTest::addColumn<QRect>("forward");
    QTest::addColumn<QRect>("back");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("unitsAcross");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QColor>("background");

    const QRect boxForward(1680, 6240, 735, 495), boxBack(120, 6240, 615, 495),
        boxStart(840, 6240, 735, 495);
    const QColor yellow(255, 255, 192), cyan(192, 255, 255), white(255, 255, 255);
    const QColor platformGround = QApplication::palette().color(QPalette::Window);
    using K = WindowKind;
    auto row = [&](K kind, int lab, const char *name, bool boxes, QRect f, QRect b, QRect s,
                   int units, bool kept, QColor ground) {
        QTest::newRow(name) << int(kind) << lab << QString::fromLatin1(name) << boxes << f << b << s
                            << units << kept << ground;
    };
    row(K::Title, 0, "Frm3", true, boxForward, boxBack, boxStart, 200, true, yellow);
    row(K::Elements, 0, "Frm4", true, boxForward, boxBack, boxStart, 200, true, yellow);
    row(K::Bench, 1, "Frm5", true, boxForward, boxBack, boxStart, 5000, true, QColor());
    row(K::Bench, 2, "Frm5L", true, boxForward, boxBack, boxStart, 5000, true, QColor());
    row(K::TerminalMap, 1, "Frm5k", false, {1680, 6240, 750, 540}, {120, 6240, 570, 525},
        {840, 6240, 675, 525}, 5000, false, white);
    row(K::TerminalMap, 2, "Frm5kL", true, boxForward, boxBack, boxStart, 5000, false,
        platformGround);
    row(K::Manual, 1, "Frm6", true, boxForward, boxBack, boxStart, 200, true, yellow);
    row(K::Manual, 2, "Frm6L", true, boxForward, boxBack, boxStart, 200, true, yellow);
    row(K::Questions, 1, "Frm7", false, {1440, 6240, 750, 540}, {120, 6240, 570, 525},
        {720, 6240, 675, 525}, 200, false, cyan);
    row(K::Questions, 2, "Frm7L", true, boxForward, boxBack, boxStart, 200, false, cyan);
}

void TestWalk::windowSettings()
{
    QFETCH(int, kind);
    QFETCH(int, lab);
    QFETCH(QString, name);
    QFETCH(bool, pictureBoxes);
    QFETCH(QRect, forward);
    QFETCH(QRect, back);
    QFETCH(QRect, start);
    QFETCH(int, unitsAcross);
    QFETCH(bool, kept);
    QFETCH(QColor, background);

    PageWindow *window = nullptr;
    switch (WindowKind(kind)) {
    case WindowKind::Title:
        window = &m_walk->title();
        break;
    case WindowKind::Elements:
        window = &m_walk->elements();
        break;
    case WindowKind::Bench:
        window = &m_walk->bench(lab);
        break;
    case WindowKind::TerminalMap:
        window = &m_walk->terminalMap(lab);
        break;
    case WindowKind::Manual:
        window = &m_walk->manual(lab);
        break;
    case WindowKind::Questions:
        window = &m_walk->questions(lab);
        break;
    }
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), QStringLiteral("зорвенника"));
    QCOMPARE(window->size(), QSize(632, 453));
    QVERIFY(qAbs(window->pixelsPerUnitX() - 632.0 / unitsAcross) < 1e-9);
    QVERIFY(qAbs(window->pixelsPerUnitY() - 453.0 / unitsAcross) < 1e-9);
    QCOMPARE(window->keptDrawing(), kept);
    if (background.isValid())
        QCOMPARE(window->backgroundColour(), background);

    const QRect expected[3] = {forward, back, start};
    for (int i = 0; i < 3; ++i) {
        QObject *picture = orveltest::navigationPicture(*window, Picture(i + 1));
        QVERIFY2(picture, qPrintable(QString::number(i + 1)));
        const QRect place = platform::twips(expected[i].x(), expected[i].y(), expected[i].width(),
                                            expected[i].height());
        if (pictureBoxes) {
            auto *box = qobject_cast<platform::PictureBox *>(picture);
            QVERIFY(box);
            QCOMPARE(box->geometry(), place);
        } else {
            auto *area = qobject_cast<platform::ImageArea *>(picture);
            QVERIFY(area);
            QCOMPARE(area->geometry(), place);
        }
    }
    // The R-C manual names its pictures apart.
    QCOMPARE(window->findChild<QObject *>(QStringLiteral("Picture1")) != nullptr, name == "Frm6");
}

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
