// The page walk on Orvel's real windows: both lab works pressed through from page 1 to 28 and
// back, the page counter and the one window shown at every step, the steps the page table singles
// out, and the navigation pictures and drawing settings of every kind of window.

#include "frame/modulestate.h"
#include "frame/titlewindow.h"
#include "orvel/orvelwindows.h"
#include "orveldriver.h"

#include <QTest>

using namespace orvel;
using orveltest::Picture;
using orveltest::press;

namespace {

// The window that shows a page of a lab work.
QString windowOf(int page, int lab)
{
    const QString twin = lab == 2 ? QStringLiteral("L") : QString();
    if (page == 1)
        return QStringLiteral("Frm3");
    if (page == 2)
        return QStringLiteral("Frm4");
    if (page == 3 || page == 21)
        return QStringLiteral("Frm5") + twin;
    if (page == 11)
        return QStringLiteral("Frm5k") + twin;
    if (page >= 23 && page <= 27)
        return QStringLiteral("Frm7") + twin;
    return QStringLiteral("Frm6") + twin;
}

} // namespace

class TestWalk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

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
    platform::Window &shown();
    // A fresh walk of the lab from the start window to the page, the initials typed on page 1;
    // each page's look as it was reached goes into looks.
    void walkTo(int lab, int page, std::map<int, QImage> *looks = nullptr);
    void step(Picture picture, int page, const QString &window);

    std::unique_ptr<Walk> m_walk;
    int m_ends = 0;
};

void TestWalk::init()
{
    module() = ModuleState{};
    m_walk = std::make_unique<Walk>();
    installOrvelWindows(*m_walk);
    m_ends = 0;
    platform::setProgramEndHandler([this] { ++m_ends; });
    m_walk->start().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_walk->start()));
}

void TestWalk::cleanup()
{
    m_walk.reset();
    platform::setProgramEndHandler({});
    QCOMPARE(m_ends, 0);
}

platform::Window &TestWalk::shown()
{
    // step() has checked that exactly one window shows.
    return *orveltest::shownWindow(*m_walk);
}

void TestWalk::step(Picture picture, int page, const QString &window)
{
    platform::Window *current = orveltest::shownWindow(*m_walk);
    QVERIFY2(current, qPrintable(orveltest::shownName(*m_walk)));
    QVERIFY(press(*current, picture));
    QCOMPARE(orveltest::shownName(*m_walk), window);
    QCOMPARE(module().PageNo, qint16(page));
}

void TestWalk::walkTo(int lab, int page, std::map<int, QImage> *looks)
{
    QVERIFY(orveltest::beginLab(*m_walk, lab));
    for (int next = 2; next <= page; ++next) {
        step(orveltest::Forward, next, windowOf(next, lab));
        if (looks)
            (*looks)[next] = shown().grabClientArea();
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
    walkTo(lab, 28);
    step(orveltest::Forward, 29, QStringLiteral("Frm1"));
    // The second walk starts from the start window's forward picture; page 1 passes on the
    // letters typed before and sets the counter.
    step(orveltest::Forward, 29, QStringLiteral("Frm3"));
    for (int page = 2; page <= 28; ++page)
        step(orveltest::Forward, page, windowOf(page, lab));
    for (int page = 27; page >= 1; --page)
        step(orveltest::Back, page, windowOf(page, lab));
    step(orveltest::Back, 0, QStringLiteral("Frm1"));
    // The start window's back and start pictures do nothing.
    step(orveltest::Back, 0, QStringLiteral("Frm1"));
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
    walkTo(lab, page);
    step(orveltest::Start, after, QStringLiteral("Frm1"));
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
    walkTo(lab, from, &firstLook);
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
        step(picture, page, window);
        if (page == 21)
            QCOMPARE(module().WireDone[0], qint16(0));
        if (parts.size() > 1) {
            // "=" alone: the page as first reached; "=n": as page n was first reached.
            const int look = parts[1].isEmpty() ? page : parts[1].toInt();
            QVERIFY2(firstLook.count(look), qPrintable(item));
            QVERIFY2(shown().grabClientArea() == firstLook[look], qPrintable(item));
        } else if (page >= 1 && page <= 28 && !firstLook.count(page)) {
            firstLook[page] = shown().grabClientArea();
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
    QObject *forward = orveltest::navigationPicture(*window, orveltest::Forward);
    QRect place;
    if (auto *box = qobject_cast<QWidget *>(forward))
        place = box->geometry();
    else if (auto *area = qobject_cast<platform::LightweightControl *>(forward))
        place = area->geometry();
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
