// The wiring rules apart from the window: terminals, wire keys, the wire table, the wire check on a
// sequence of terminal presses, and the routes the wires are drawn along.

#include "bench/wireroutes.h"
#include "bench/wiring.h"

#include <QTest>

#include <set>

using namespace orvel;

// Registering Lab as a metatype lets the QTest data columns below carry it and QFETCH read it
// back.
Q_DECLARE_METATYPE(orvel::Lab)

namespace {

using Table = std::array<std::string, WireTableSize>;
using Flags = std::array<std::int16_t, WireCount + 1>;

// A wiring task in progress, pressed terminal by terminal as the bench's handlers press them.
struct Task {
    // Filled once by the constructor. As wireTable checks, entries 0 to 15 hold the wire keys, 17
    // to 32 hold the same keys with their halves swapped, and entry 16 is left alone.
    Table table;
    // One flag per wire, set by checkWire. pressSequences expects 1 for every wire drawn at least
    // once and 0 for the rest, so a repeated wire never counts up past 1.
    Flags done{};
    // Pending terminal codes passed to checkWire on every press. The data rows show it holds one
    // code after an odd press and is emptied after each second code, whether or not the pair made
    // a wire.
    std::string clickPair;
    // Every wire index checkWire reports as matched, in press order, repeats included. Making wire
    // 0 twice leaves {0, 0} here while wiresDone stays 1.
    std::vector<int> drawn;
    // Copied from each check rather than counted here, so it follows checkWire's own count of
    // different wires made.
    int wiresDone = 0;
    int completedAtPress = -1; // the press that made the 16th different wire
    int presses = 0;

    explicit Task(Lab lab) { fillWireTable(lab, table); }

    // Appends the code to the pending pair, then checks it against the whole table and the done
    // flags. The result updates the drawn list, the wire count and the press counter.
    void press(std::string_view code)
    {
        clickPair += code;
        const WireCheck check = checkWire(table, clickPair, done);
        drawn.insert(drawn.end(), check.matched.begin(), check.matched.end());
        wiresDone = check.wiresDone;
        ++presses;
        // The first completing press is kept. A repeat after the task is complete cannot move it,
        // so a test can tell the exact press that finished the task.
        if (check.complete && completedAtPress < 0)
            completedAtPress = presses;
    }

    void pressAll(const QStringList &codes)
    {
        for (const QString &code : codes)
            press(code.toStdString());
    }
};

// Splits a six-letter key into its two three-letter terminal codes. For example, "SC1V12" gives
// {"SC1", "V12"}, or {"V12", "SC1"} when swapped.
QStringList wireInOrder(Lab lab, int wire, bool swapped)
{
    const std::string key(wireKey(lab, wire));
    const QString first = QString::fromStdString(key.substr(0, 3));
    const QString second = QString::fromStdString(key.substr(3));
    return swapped ? QStringList{second, first} : QStringList{first, second};
}

} // namespace

class TestWiring : public QObject {
    Q_OBJECT

private slots:
    void wireKeysJoinTerminalsOfTheirBench_data();
    void wireKeysJoinTerminalsOfTheirBench();
    void wireTable_data();
    void wireTable();
    void pressSequences_data();
    void pressSequences();
    void sixteenWiresInEitherOrder_data();
    void sixteenWiresInEitherOrder();
    void routeEnds_data();
    void routeEnds();
    void routeStartRoundsHalvesToEven_data();
    void routeStartRoundsHalvesToEven();
};

void TestWiring::wireKeysJoinTerminalsOfTheirBench_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::newRow("R-C") << Lab::RC;
    QTest::newRow("R-L") << Lab::RL;
}

// A key naming a terminal the bench lacks could never be made; two equal keys would make one pair
// match two wires.
void TestWiring::wireKeysJoinTerminalsOfTheirBench()
{
    QFETCH(Lab, lab);
    std::set<std::string> keys;
    for (int wire = 0; wire < WireCount; ++wire) {
        const std::string key(wireKey(lab, wire));
        // Each key is exactly two three-letter terminal codes joined.
        QCOMPARE(key.size(), std::size_t(6));
        QVERIFY2(findTerminal(lab, key.substr(0, 3)), key.c_str());
        QVERIFY2(findTerminal(lab, key.substr(3)), key.c_str());
        // A wire from a terminal to itself is ruled out. That also means no key equals its own
        // swap.
        QVERIFY(key.substr(0, 3) != key.substr(3));
        keys.insert(key);
        // Both orders go into the set, so a key that equals another wire's swapped key shrinks the
        // set.
        keys.insert(swappedKey(key));
    }
    // 16 wires give 32 distinct strings only if no key or its swap repeats any other.
    QCOMPARE(keys.size(), std::size_t(2 * WireCount));

    // The bench's terminal areas must have TerminalCount distinct codes, so no two areas answer to
    // one code.
    std::set<std::string_view> codes;
    for (const TerminalArea &area : terminalAreas(lab))
        codes.insert(area.code);
    QCOMPARE(codes.size(), std::size_t(TerminalCount));
}

void TestWiring::wireTable_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");

    const char *const rc[] = {"SC1V12", "SC2V11", "SC1WU2", "WI2WU2", "WU1V11", "WI1A12",
                              "A11SA1", "SA2R11", "R12H11", "H12C11", "C12H21", "H22SC2",
                              "V21SA2", "V22R12", "V31C11", "V32C12"};
    // These land at entry i + 17, one past the untouched entry 16.
    const char *const rcSwapped[] = {"V12SC1", "V11SC2", "WU2SC1", "WU2WI2", "V11WU1", "A12WI1",
                                     "SA1A11", "R11SA2", "H11R12", "C11H12", "H21C12", "SC2H22",
                                     "SA2V21", "R12V22", "C11V31", "C12V32"};
    for (int i = 0; i < WireCount; ++i) {
        QTest::addRow("R-C %d", i) << Lab::RC << i << rc[i];
        QTest::addRow("R-C %d", i + 17) << Lab::RC << i + 17 << rcSwapped[i];
    }
    QTest::newRow("R-C 16 untouched") << Lab::RC << 16 << "untouched";
    // The coil takes the capacitor's place in four wires; the others are the R-C ones.
    QTest::newRow("R-L 9") << Lab::RL << 9 << "H12L11";
    QTest::newRow("R-L 26") << Lab::RL << 26 << "L11H12";
    QTest::newRow("R-L 10") << Lab::RL << 10 << "L12H21";
    QTest::newRow("R-L 27") << Lab::RL << 27 << "H21L12";
    QTest::newRow("R-L 14") << Lab::RL << 14 << "V31L11";
    QTest::newRow("R-L 31") << Lab::RL << 31 << "L11V31";
    QTest::newRow("R-L 15") << Lab::RL << 15 << "V32L12";
    QTest::newRow("R-L 32") << Lab::RL << 32 << "L12V32";
    // Rows 8 and 28 check that wires not touching the coil keep their R-C keys.
    QTest::newRow("R-L 8") << Lab::RL << 8 << "R12H11";
    QTest::newRow("R-L 28") << Lab::RL << 28 << "SC2H22";
    QTest::newRow("R-L 16 untouched") << Lab::RL << 16 << "untouched";
}

void TestWiring::wireTable()
{
    QFETCH(Lab, lab);
    QFETCH(int, entry);
    QFETCH(QString, expected);
    // Filled over the other lab's table, as the module's one table is on a change of lab.
    Table table;
    // Every entry starts as "stale", so any entry that fillWireTable fails to overwrite for the
    // lab shows up in the comparison.
    table.fill("stale");
    table[16] = "untouched";
    // Filling the other lab first checks that the second fill leaves nothing of the first behind.
    fillWireTable(lab == Lab::RC ? Lab::RL : Lab::RC, table);
    fillWireTable(lab, table);
    QCOMPARE(QString::fromStdString(table[std::size_t(entry)]), expected);
}

void TestWiring::pressSequences_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("wiresDone");
    QTest::addColumn<QString>("clickPair");

    QTest::newRow("first terminal waits")
        << Lab::RC << QStringList{"SC1"} << QList<int>{} << 0 << "SC1";
    // Columns per row: the lab, the terminals pressed, the wires drawn, the wires done, and the
    // pending pair left at the end.
    QTest::newRow("key order") << Lab::RC << QStringList{"SC1", "V12"} << QList<int>{0} << 1 << "";
    QTest::newRow("swapped order")
        << Lab::RC << QStringList{"V12", "SC1"} << QList<int>{0} << 1 << "";
    // The pair "SC1SC1" matches no wire but still clears the pending codes.
    QTest::newRow("same terminal twice")
        << Lab::RC << QStringList{"SC1", "SC1"} << QList<int>{} << 0 << "";
    QTest::newRow("wrong pair dropped, next press starts anew")
        << Lab::RC << QStringList{"SC1", "WU1", "V11"} << QList<int>{} << 0 << "V11";
    QTest::newRow("terminals of different wires")
        << Lab::RC << QStringList{"SC1", "V11"} << QList<int>{} << 0 << "";
    QTest::newRow("wire made twice counts once")
        << Lab::RC << QStringList{"SC1", "V12", "V12", "SC1"} << QList<int>{0, 0} << 1 << "";
    // Wire 3's key is "WI2WU2", so both press orders draw it, and the second time adds no new
    // wire.
    QTest::newRow("wire 3 from either coil")
        << Lab::RC << QStringList{"WU2", "WI2", "WI2", "WU2"} << QList<int>{3, 3} << 1 << "";
    QTest::newRow("R-L coil to H1")
        << Lab::RL << QStringList{"L11", "H12"} << QList<int>{9} << 1 << "";
    QTest::newRow("R-L V3 to coil")
        << Lab::RL << QStringList{"V32", "L12"} << QList<int>{15} << 1 << "";
    QTest::newRow("R-C has no coil")
        << Lab::RC << QStringList{"L11", "H12"} << QList<int>{} << 0 << "";
    QTest::newRow("R-L has no capacitor")
        << Lab::RL << QStringList{"H12", "C11"} << QList<int>{} << 0 << "";
    // A11 then SA1 makes wire 6. SA2 then V22 matches no key and is dropped. R11 then SA2 is wire
    // 7 pressed in swapped order.
    QTest::newRow("two wires, a wrong pair between")
        << Lab::RC << QStringList{"A11", "SA1", "SA2", "V22", "R11", "SA2"} << QList<int>{6, 7} << 2
        << "";
}

void TestWiring::pressSequences()
{
    QFETCH(Lab, lab);
    QFETCH(QStringList, presses);
    QFETCH(QList<int>, drawn);
    QFETCH(int, wiresDone);
    QFETCH(QString, clickPair);

    Task task(lab);
    task.pressAll(presses);
    // The drawn wires are compared in order, so a wire reported out of turn fails even if the set
    // is right.
    QCOMPARE(QList<int>(task.drawn.begin(), task.drawn.end()), drawn);
    QCOMPARE(task.wiresDone, wiresDone);
    QCOMPARE(QString::fromStdString(task.clickPair), clickPair);
    // None of these short sequences makes all 16 wires, so no row may report completion.
    QCOMPARE(task.completedAtPress, -1);
    for (int wire = 0; wire < WireCount; ++wire)
        QCOMPARE(task.done[std::size_t(wire)], std::int16_t(drawn.contains(wire) ? 1 : 0));
}

void TestWiring::sixteenWiresInEitherOrder_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<bool>("backwards");
    for (Lab lab : {Lab::RC, Lab::RL}) {
        const char *name = lab == Lab::RC ? "R-C" : "R-L";
        QTest::addRow("%s keys in order", name) << lab << false << false;
        QTest::addRow("%s swapped, last wire first", name) << lab << true << true;
    }
}

// The bench enters work mode with the 16th different wire and not a press earlier; repeats and
// wrong pairs on the way change nothing.
void TestWiring::sixteenWiresInEitherOrder()
{
    QFETCH(Lab, lab);
    QFETCH(bool, swapped);
    QFETCH(bool, backwards);

    Task task(lab);
    // Only the first 15 wires are made here. Each is pressed in one order, then the other, then
    // followed by a same-terminal pair that matches nothing. The count must rise by exactly one
    // per wire.
    for (int i = 0; i < WireCount - 1; ++i) {
        const int wire = backwards ? WireCount - 1 - i : i;
        task.pressAll(wireInOrder(lab, wire, swapped));
        task.pressAll(wireInOrder(lab, wire, !swapped));
        task.pressAll({"SC1", "SC1"});
        QCOMPARE(task.wiresDone, i + 1);
    }
    QCOMPARE(task.completedAtPress, -1);
    // The last wire is wire 0 when going backwards and wire 15 otherwise. Its two presses must
    // complete the task on the second one.
    task.pressAll(wireInOrder(lab, backwards ? 0 : WireCount - 1, swapped));
    QCOMPARE(task.wiresDone, WireCount);
    QCOMPARE(task.completedAtPress, task.presses);
    // 31 entries: 15 wires drawn twice each, plus the last wire once.
    QCOMPARE(int(task.drawn.size()), 2 * WireCount - 1);
}

void TestWiring::routeEnds_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("wire");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");

    struct Ends {
        int wire;
        QPoint start, end;
    };
    const Ends rc[] = {
        {0, {4387, 4633}, {3537, 3883}},  {1, {4387, 4104}, {2927, 3794}},
        {2, {4387, 4633}, {2187, 3853}},  {3, {2129, 3929}, {1569, 3929}},
        {4, {1895, 3779}, {2925, 3799}},  {5, {1359, 3769}, {799, 3809}},
        {6, {250, 3797}, {110, 2597}},    {7, {303, 2602}, {843, 2832}},
        {8, {1223, 1061}, {1723, 1141}},  {9, {1736, 1666}, {1826, 2016}},
        {10, {2199, 2023}, {3844, 3083}}, {11, {4254, 3082}, {4394, 4117}},
        {12, {207, 720}, {307, 2590}},    {13, {750, 720}, {1020, 1080}},
        {14, {1799, 710}, {1889, 1990}},  {15, {2338, 710}, {2158, 1990}},
    };
    // Only the R-L wires whose ends differ from R-C are listed here. The loop below takes the R-C
    // row for every other wire.
    const Ends rlDiffer[] = {
        {7, {303, 2602}, {683, 2832}},   {8, {1066, 1061}, {1596, 1131}},
        {9, {1609, 1643}, {1469, 2403}}, {10, {1476, 2906}, {3836, 3092}},
        {13, {750, 720}, {860, 1080}},   {14, {1799, 710}, {1519, 2390}},
        {15, {2338, 710}, {1518, 2910}},
    };
    for (const Ends &e : rc)
        QTest::addRow("R-C %d", e.wire) << Lab::RC << e.wire << e.start << e.end;
    // For each R-C row, a matching rlDiffer entry replaces it, so R-L still gets one row for each
    // of the 16 wires.
    for (const Ends &e : rc) {
        Ends row = e;
        for (const Ends &d : rlDiffer) {
            if (d.wire == e.wire)
                row = d;
        }
        QTest::addRow("R-L %d", row.wire) << Lab::RL << row.wire << row.start << row.end;
    }
}

// Where a route starts and ends follows from the terminal layout and the route together, so this
// catches a slip in either.
void TestWiring::routeEnds()
{
    QFETCH(Lab, lab);
    QFETCH(int, wire);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);

    // A route needs at least a start, one bend and an end, hence the minimum of three points.
    const std::vector<BenchPoint> points = routePolyline(lab, wire);
    QVERIFY(points.size() >= 3);
    QCOMPARE(QPoint(points.front().x, points.front().y), start);
    QCOMPARE(QPoint(points.back().x, points.back().y), end);

    // These wires are drawn in the measuring-lead style and all the others in the current-path
    // style.
    const std::set<int> leads{0, 1, 4, 12, 13, 14, 15};
    const WireStyle style = wireRoute(lab, wire).style;
    QVERIFY(style == (leads.count(wire) ? MeasuringLead : CurrentPath));
}

void TestWiring::routeStartRoundsHalvesToEven_data()
{
    // Fractional offsets for the area's corner, passed straight to routePolyline to test its
    // rounding.
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QPoint>("start");
    // Wire 0 starts 20 right of and 130 below its area's corner.
    QTest::newRow("halves down to even") << 0.5 << 0.5 << QPoint(20, 130);
    // 1.5 + 20 = 21.5 rounds to 22, and 2.5 + 130 = 132.5 rounds to 132. Both go to the even
    // neighbour.
    QTest::newRow("halves up to even") << 1.5 << 2.5 << QPoint(22, 132);
    // 20.49 rounds to 20 and 130.51 rounds to 131, since only exact halves go to even.
    QTest::newRow("nearest otherwise") << 0.49 << 0.51 << QPoint(20, 131);
}

void TestWiring::routeStartRoundsHalvesToEven()
{
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QPoint, start);
    const std::vector<BenchPoint> points = routePolyline(wireRoute(Lab::RC, 0), left, top);
    QCOMPARE(QPoint(points.front().x, points.front().y), start);
    // The end keeps the offset of (-850, -750) from the start. This matches the R-C wire 0 ends in
    // routeEnds, (4387, 4633) to (3537, 3883), so the whole route shifts by the same rounding.
    QCOMPARE(QPoint(points.back().x, points.back().y), start + QPoint(-850, -750));
}

// No QApplication is created, since none of these tests needs an event loop or widgets.
QTEST_APPLESS_MAIN(TestWiring)

#include "test_wiring.moc"
