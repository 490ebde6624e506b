// The manual windows of both lab works: a page drawn by its number over what the window shows,
// nothing for a number without a page, every page alike whatever was drawn before it, the two
// windows apart, the first show, and the layout of the pages that describe the bench.

#include "frame/modulestate.h"
#include "manual/manualpages.h"
#include "manual/manualwindow.h"
#include "orveldriver.h"

#include <QRegularExpression>
#include <QTest>

using namespace orvel;

namespace {

struct DrawingState {
    QColor colour;
    double size;
    bool bold;
    bool italic;
    bool underline;
    int lineWidth;
    QPointF position;

    bool operator==(const DrawingState &) const = default;
};

DrawingState stateOf(const Surface &s)
{
    return {s.foreColour(), s.fontSize(),  s.bold(),    s.italic(),
            s.underline(),  s.lineWidth(), s.position()};
}

// What a page may leave behind it: a large blue bold italic underlined font, the position
// anywhere.
void leaveOddState(Surface &s)
{
    s.setForeColour(Qt::blue);
    s.setFontSize(48);
    s.setBold(true);
    s.setItalic(true);
    s.setUnderline(true);
    s.setPosition(37, 121);
}

// Stran on the R-C window, Stranl on its R-L twin.
void drawPage(ManualWindow &window, int lab, qint16 page)
{
    if (lab == 1)
        window.Stran(page);
    else
        window.Stranl(page);
}

// The page as a window of its own shows it when nothing was drawn on it before.
QImage pageOnFreshWindow(int lab, qint16 page)
{
    const qint16 counter = module().PageNo;
    module().PageNo = 0; // the first show draws nothing
    ManualWindow fresh(lab);
    fresh.show();
    module().PageNo = counter;
    drawPage(fresh, lab, page);
    return fresh.grabClientArea();
}

void addLabRows(const char *what, std::initializer_list<int> pages)
{
    for (int lab : {1, 2}) {
        for (int page : pages)
            QTest::addRow("%s %s %d", lab == 1 ? "R-C" : "R-L", what, page) << lab << page;
    }
}

} // namespace

class TestManual : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void numberWithoutPage_data();
    void numberWithoutPage();
    void pageAfterAnother_data();
    void pageAfterAnother();
    void windowsApart();
    void firstShow_data();
    void firstShow();
    void firstEntryFromBench_data();
    void firstEntryFromBench();
    void rcWindowPlace();
    void benchPagesLayout_data();
    void benchPagesLayout();

private:
    ManualWindow &manual(int lab) { return static_cast<ManualWindow &>(m_walk->manual(lab)); }

    std::unique_ptr<orveltest::OrvelRun> m_walk;
    int m_ends = 0;
};

void TestManual::init()
{
    m_ends = 0;
    m_walk = std::make_unique<orveltest::OrvelRun>([this] { ++m_ends; });
}

void TestManual::cleanup()
{
    m_walk.reset();
    QCOMPARE(m_ends, 0);
}

void TestManual::numberWithoutPage_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    addLabRows("page", {11, 21, 3, 29, 0, 23, -1});
}

void TestManual::numberWithoutPage()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    ManualWindow &window = manual(lab);
    window.show();
    drawPage(window, lab, 7);
    leaveOddState(window.surface());
    const QImage before = window.grabClientArea();
    const DrawingState state = stateOf(window.surface());

    drawPage(window, lab, qint16(page));
    QVERIFY(window.grabClientArea() == before);
    QVERIFY(stateOf(window.surface()) == state);
}

void TestManual::pageAfterAnother_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("oddState");
    QTest::addColumn<int>("page");
    for (int lab : {1, 2}) {
        const char *twin = lab == 1 ? "R-C" : "R-L";
        // A second walk-through after the closing page, and the neighbours of the diagram.
        QTest::addRow("%s 4 after 28", twin) << lab << 28 << false << 4;
        QTest::addRow("%s 13 after 14", twin) << lab << 14 << false << 13;
        QTest::addRow("%s 15 after 14", twin) << lab << 14 << false << 15;
        QTest::addRow("%s 22 after 28", twin) << lab << 28 << false << 22;
        QTest::addRow("%s 7 after an odd font", twin) << lab << 10 << true << 7;
        QTest::addRow("%s 10 after an odd font", twin) << lab << 6 << true << 10;
    }
}

// The label and the page's own steps set all they rely on: a page looks the same whatever the
// window drew before it.
void TestManual::pageAfterAnother()
{
    QFETCH(int, lab);
    QFETCH(int, before);
    QFETCH(bool, oddState);
    QFETCH(int, page);
    const QImage expected = pageOnFreshWindow(lab, qint16(page));

    ManualWindow &window = manual(lab);
    window.show();
    drawPage(window, lab, qint16(before));
    if (oddState)
        leaveOddState(window.surface());
    window.surface().clear();
    drawPage(window, lab, qint16(page));
    QVERIFY(window.grabClientArea() == expected);
}

void TestManual::windowsApart()
{
    ManualWindow &rc = manual(1);
    ManualWindow &rl = manual(2);
    rc.show();
    rl.show();
    rl.Stranl(5);
    const QImage rlLook = rl.grabClientArea();
    const DrawingState rlState = stateOf(rl.surface());

    rc.Stran(7);
    leaveOddState(rc.surface());
    rc.surface().setLineWidth(5);
    rc.Stran(28);
    QVERIFY(rc.grabClientArea() != rlLook);
    QVERIFY(rl.grabClientArea() == rlLook);
    QVERIFY(stateOf(rl.surface()) == rlState);
}

void TestManual::firstShow_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    addLabRows("page", {4, 10, 22});
}

// The load handler draws the page of the counter onto the fresh window, once.
void TestManual::firstShow()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    const QImage expected = pageOnFreshWindow(lab, qint16(page));
    module().PageNo = qint16(page);
    ManualWindow &window = manual(lab);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.grabClientArea() == expected);
}

void TestManual::firstEntryFromBench_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("R-C") << 1;
    QTest::newRow("R-L") << 2;
}

// The hand-over that creates the window clears what the load handler drew: text drawn twice
// would come out darker at its edges.
void TestManual::firstEntryFromBench()
{
    QFETCH(int, lab);
    const QImage expected = pageOnFreshWindow(lab, 4);

    StartWindow &start = m_walk->start();
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    QVERIFY(orveltest::beginLab(*m_walk, lab));
    QVERIFY(orveltest::forwardTo(*m_walk, 4));
    QCOMPARE(module().PageNo, qint16(4));
    QCOMPARE(orveltest::shownWindow(*m_walk), static_cast<platform::Window *>(&manual(lab)));
    QVERIFY(manual(lab).grabClientArea() == expected);
}

void TestManual::rcWindowPlace()
{
    ManualWindow &rc = manual(1);
    rc.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rc));
    QCOMPARE(rc.pos(), platform::twips(60, 345, 0, 0).topLeft());
}

void TestManual::benchPagesLayout_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    addLabRows("page", {4, 5, 6, 7, 8, 9, 10});
}

// Every text and figure of the page within the window and clear of the navigation pictures
// (x below 51 from y 183.7 down), and the element symbols in Latin letters but for the R-C
// capacitor's С1.
void TestManual::benchPagesLayout()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    const auto rows = manualScript(lab, page);
    QVERIFY(!rows.empty());

    ManualWindow window(lab);
    Surface &s = window.surface();
    // Where the label leaves the page: black 14 regular at the left edge of the second line.
    s.setFontSize(14);
    s.setPosition(0, 1 + s.lineHeight());

    constexpr double NavigationRight = 51.0;
    constexpr double NavigationTop = 183.7;
    const QRegularExpression symbol(QStringLiteral("\\b\\w*\\d\\w*\\b"),
                                    QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression latinOrDigits(QStringLiteral("^[A-Za-z0-9]+$"));
    const QRegularExpression capacitor(QStringLiteral("^[12]?С1$"));
    for (const PageRow &row : rows) {
        if (!belongsTo(row, qint16(lab)))
            continue;
        PageRow style = row;
        style.step = PageRow::Step::Style;
        drawRows(s, std::span(&style, 1), qint16(lab));
        const QString where = QStringLiteral("at (%1, %2): ")
                                  .arg(s.position().x(), 0, 'f', 1)
                                  .arg(s.position().y(), 0, 'f', 1);
        const bool text = row.step == PageRow::Step::Print || row.step == PageRow::Step::PrintStay;
        if (text) {
            const QString line = row.text.toString();
            const QPointF at = s.position();
            QVERIFY2(at.x() + s.textWidth(line) <= 200.0,
                     qPrintable(where + line + " runs past the right edge"));
            QVERIFY2(at.y() + s.lineHeight() <= 200.0,
                     qPrintable(where + line + " runs past the bottom"));
            if (at.y() + s.lineHeight() > NavigationTop)
                QVERIFY2(at.x() >= 54, qPrintable(where + line + " meets the pictures"));
            for (const auto &match : symbol.globalMatch(line)) {
                const QString word = match.captured();
                const bool cyrillicCapacitor = lab == 1 && capacitor.match(word).hasMatch();
                QVERIFY2(latinOrDigits.match(word).hasMatch() || cyrillicCapacitor,
                         qPrintable(where + word + " mixes its letters"));
            }
        }
        if (row.step == PageRow::Step::Line || row.step == PageRow::Step::FilledBox) {
            const double left = std::min(row.at[0], row.at[2]);
            const double bottom = std::max(row.at[1], row.at[3]);
            QVERIFY2(std::max(row.at[0], row.at[2]) <= 200.0 && bottom <= 200.0,
                     qPrintable(where + "a figure leaves the window"));
            QVERIFY2(left >= NavigationRight || bottom < NavigationTop,
                     qPrintable(where + "a figure meets the pictures"));
        }
        drawRows(s, std::span(&row, 1), qint16(lab));
    }
}

QTEST_MAIN(TestManual)
#include "test_manual.moc"
