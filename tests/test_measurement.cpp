// The measurement behind the bench's instruments, apart from any window: the slider, the
// capacitor and armature steps, the circuit's current, voltages, power and angles, and the
// oscilloscope's scales and curves. The expected values were worked out by hand from the
// circuit's formulas, every named quantity rounded to single precision as it is stored.

#include "bench/measurement.h"
#include "platform/numbers.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace orvel;

// Registers the bench selector with Qt's meta-type system, so it can be a data-table column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(orvel::Lab)

namespace {

// Single precision holds about seven digits; a value computed in another order may differ in the
// last one or two.
bool close(double actual, double expected)
{
    // The tolerance is relative to the wanted value plus a tiny absolute floor, so a wanted 0
    // still accepts an exact 0. For 280 it allows about 8.4e-5, for 0 only 1e-9.
    return std::fabs(actual - expected) <= 3e-7 * std::fabs(expected) + 1e-9;
}

// Prints the checked expression and both values to nine significant digits, enough to tell any two
// floats apart, so a failing line shows exactly how far off it is.
#define QCOMPARE_CLOSE(actual, expected)                                                           \
    QVERIFY2(close((actual), (expected)), qPrintable(QStringLiteral("%1 is %2, wanted %3")         \
                                                         .arg(QLatin1String(#actual))              \
                                                         .arg(double(actual), 0, 'g', 9)           \
                                                         .arg(double(expected), 0, 'g', 9)))

// Formats as the instruments' readouts are compared, with two decimals: 40.750885 shows as "40.75"
// and 211.99713 as "212.00".
QString shown(double value)
{
    return QString::fromStdString(platform::formatNumber(value, "0.00"));
}

// The student's parameters for the initials "СПИ", and those of the worked examples.
struct Student {
    // Passed to measure as the supply voltage; in traces it also sets the first trace's scale.
    float supplyVoltage;
    float rheostatMax;
    // Scales the reactance. The R-C rows fit 10 × base / setting², and the R-L rows fit base /
    // (armature + 1).
    float reactanceBase;
};
constexpr Student RcSpi{218, 280, 245};
constexpr Student RlSpi{218, 248, 1090};
constexpr Student RcExample{210, 250, 300};
constexpr Student RlExample{210, 230, 1200};

// Doubles keep the hand-worked digits; close() compares each one against the single-precision
// result.
struct Expected {
    double resistance, reactance, impedance, current, voltR, voltX, power, phase;
    double loop, coilPhase; // 0 on the R-C bench, which never sets them
};

} // namespace

// Registered so that both local structs can serve as data columns too.
Q_DECLARE_METATYPE(Student)
Q_DECLARE_METATYPE(Expected)

class TestMeasurement : public QObject {
    Q_OBJECT

private slots:
    // Each *_data slot fills a table, and QtTest runs the matching slot once for every row.
    void slider_data();
    void slider();
    void sliderMarker_data();
    void sliderMarker();
    void resistance_data();
    void resistance();
    void capacitorSteps();
    void armatureSteps_data();
    void armatureSteps();
    void measureClosed_data();
    void measureClosed();
    void openSwitchKeepsTheCircuit_data();
    void openSwitchKeepsTheCircuit();
    void traces_data();
    void traces();
    void curveSamples_data();
    void curveSamples();
};

void TestMeasurement::slider_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("position");

    // Presses arrive on a grid of 5000 / 453 units a pixel row: row 16 is y 176.6, row 17 is
    // 187.6, row 128 (the last of the click area) 1412.8.
    // clang-format off
    QTest::newRow("R-C top edge")                << Lab::RC << 0.0f      << 40;
    QTest::newRow("R-C row 16, raw 40.49")       << Lab::RC << 176.6005f << 40;
    QTest::newRow("R-C row 17, raw 40.74")       << Lab::RC << 187.6380f << 41;
    QTest::newRow("R-C worked example, raw 60")  << Lab::RC << 1035.0f   << 60;
    // Exact halves round to the even neighbour: raw 60.5 gives 60 and raw 61.5 gives 62.
    QTest::newRow("R-C raw 60.5 goes to even")   << Lab::RC << 1057.0f   << 60;
    QTest::newRow("R-C raw 61.5 goes to even")   << Lab::RC << 1101.0f   << 62;
    QTest::newRow("R-C last row, raw 68.59")     << Lab::RC << 1412.8f   << 69;
    QTest::newRow("R-C bottom edge, raw 68.83")  << Lab::RC << 1423.7f   << 69;
    // Presses far outside the click area, above or below, are clamped into the range 40 to 77.
    QTest::newRow("R-C far below is held at 77") << Lab::RC << 3000.0f   << 77;
    QTest::newRow("R-C far above is held at 40") << Lab::RC << -3000.0f  << 40;
    QTest::newRow("R-L top edge")                << Lab::RL << 0.0f      << 40;
    QTest::newRow("R-L row 16, raw 40.44")       << Lab::RL << 176.6005f << 40;
    QTest::newRow("R-L row 17, raw 40.68")       << Lab::RL << 187.6380f << 41;
    // The same y gives slightly different raw values on R-L than on R-C, so the same press can
    // land one step apart: 68 against 69 on the last row.
    QTest::newRow("R-L worked example, raw 59.994 rounds up") << Lab::RL << 1060.0f << 60;
    QTest::newRow("R-L last row, raw 67.80")     << Lab::RL << 1412.8f   << 68;
    QTest::newRow("R-L bottom edge, raw 68.04")  << Lab::RL << 1423.7f   << 68;
    QTest::newRow("R-L far below is held at 77") << Lab::RL << 3000.0f   << 77;
    // clang-format on
}

void TestMeasurement::slider()
{
    QFETCH(Lab, lab);
    QFETCH(float, y);
    QFETCH(int, position);
    // The second argument is the same 2520 for every row; only the bench and y vary.
    QCOMPARE(int(sliderPosition(lab, 2520, y)), position);
}

void TestMeasurement::sliderMarker_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    // The tops fit position × 33 on R-C and position × 33.4 on R-L, with one fixed left edge per
    // bench: 60 × 33.4 = 2004.
    QTest::newRow("R-C top") << Lab::RC << 40 << 970.0 << 1320.0;
    QTest::newRow("R-C 60") << Lab::RC << 60 << 970.0 << 1980.0;
    QTest::newRow("R-C rest") << Lab::RC << 77 << 970.0 << 2541.0;
    QTest::newRow("R-L top") << Lab::RL << 40 << 810.0 << 1336.0;
    QTest::newRow("R-L 60") << Lab::RL << 60 << 810.0 << 2004.0;
    QTest::newRow("R-L rest") << Lab::RL << 77 << 810.0 << 2571.8;
}

void TestMeasurement::sliderMarker()
{
    QFETCH(Lab, lab);
    QFETCH(int, position);
    QFETCH(double, left);
    QFETCH(double, top);
    // The left edge depends only on the bench and is compared exactly; the top goes through
    // close().
    QCOMPARE(sliderMarkerLeft(lab), left);
    QCOMPARE_CLOSE(sliderMarkerTop(lab, std::int16_t(position)), top);
}

void TestMeasurement::resistance_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("rheostatMax");
    QTest::addColumn<double>("resistance");
    QTest::newRow("top: the whole rheostat") << 40 << 280.0f << 280.0;
    // The rows fit max × (77 − position) / 37: 250 × 17 / 37 = 114.86487, and 280 × 8 / 37 =
    // 60.540539 at position 69.
    QTest::newRow("worked example") << 60 << 250.0f << 114.86487;
    QTest::newRow("lowest a press reaches, R-C") << 69 << 280.0f << 60.540539;
    QTest::newRow("lowest a press reaches, R-L") << 68 << 248.0f << 60.324326;
    QTest::newRow("bottom: nothing") << 77 << 280.0f << 0.0;
}

void TestMeasurement::resistance()
{
    QFETCH(int, position);
    QFETCH(float, rheostatMax);
    QFETCH(double, resistance);
    QCOMPARE_CLOSE(rheostatResistance(std::int16_t(position), rheostatMax), resistance);
}

// Eleven steps from 1 come round to 1 again, through every setting on the way.
void TestMeasurement::capacitorSteps()
{
    float setting = 1;
    QList<float> seen;
    for (int press = 0; press < 11; ++press) {
        setting = nextCapSetting(setting);
        seen << setting;
    }
    // The settings run from 1 to 11 and then wrap. The rows of measureClosed label the stored
    // value less one, so stored 3 is "setting 2".
    QCOMPARE(seen, (QList<float>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}));
}

void TestMeasurement::armatureSteps_data()
{
    QTest::addColumn<float>("position");
    QTest::addColumn<int>("button");
    QTest::addColumn<float>("after");
    QTest::addColumn<int>("moved");
    // Button 1 pushes the armature in by one and button 2 pulls it out by one; moved reports the
    // step taken, −1 or +1.
    QTest::newRow("left pushes in") << 3.0f << 1 << 2.0f << -1;
    QTest::newRow("left to 0") << 1.0f << 1 << 0.0f << -1;
    // At either end, 0 or 10, the position is held and moved is 0.
    QTest::newRow("left at 0 stays") << 0.0f << 1 << 0.0f << 0;
    QTest::newRow("right pulls out") << 0.0f << 2 << 1.0f << 1;
    QTest::newRow("right to 10") << 9.0f << 2 << 10.0f << 1;
    QTest::newRow("right at 10 stays") << 10.0f << 2 << 10.0f << 0;
    // 4 is neither of the two buttons, so nothing moves.
    QTest::newRow("another button") << 4.0f << 4 << 4.0f << 0;
}

void TestMeasurement::armatureSteps()
{
    QFETCH(float, position);
    QFETCH(int, button);
    QFETCH(float, after);
    QFETCH(int, moved);
    const ArmatureMove move = moveArmature(position, button);
    QCOMPARE(move.position, after);
    QCOMPARE(move.moved, moved);
}

void TestMeasurement::measureClosed_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<Student>("student");
    QTest::addColumn<float>("setting"); // CapSetting (R-C) or ArmaturePos (R-L)
    QTest::addColumn<float>("resistance");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<QStringList>("readouts"); // A1, W, V2, V3

    // clang-format off
    QTest::newRow("R-C worked example: setting 2, slider 60")
        << Lab::RC << RcExample << 3.0f << 114.86487f
        << Expected{114.86487, 333.33334, 352.56921, 0.59562773, 68.416702, 198.54259,
                    40.750885, 1.2389451, 0, 0}
        << QStringList{"0.60", "40.75", "68.42", "198.54"};
    // 245 × 10 / 1² = 2450 ohms. The impedance is √(280² + 2450²) ≈ 2465.95, so the current is 218
    // / 2465.948 ≈ 0.0884 A.
    QTest::newRow("R-C СПИ: setting 0, slider at the top")
        << Lab::RC << RcSpi << 1.0f << 280.0f
        << Expected{280, 2450, 2465.948, 0.088404134, 24.753157, 216.59013, 2.1882815,
                    1.4570043, 0, 0}
        << QStringList{"0.09", "2.19", "24.75", "216.59"};
    // The smallest reactance, 2450 / 11² = 20.247934, meets the lowest rheostat a press reaches
    // and gives the largest current, 218 / 63.84 ≈ 3.415 A.
    QTest::newRow("R-C СПИ: setting 10, slider at 69")
        << Lab::RC << RcSpi << 11.0f << 60.540539f
        << Expected{60.540539, 20.247934, 63.836788, 3.4149587, 206.74344, 69.145859,
                    706.02032, 0.32275745, 0, 0}
        << QStringList{"3.41", "706.02", "206.74", "69.15"};
    // 2450 / 5² = 98 ohms, and the slider at 55 gives 280 × 22 / 37 = 166.48648.
    QTest::newRow("R-C СПИ: setting 4, slider at 55")
        << Lab::RC << RcSpi << 5.0f << 166.48648f
        << Expected{166.48648, 98, 193.18837, 1.1284323, 187.86871, 110.58636, 211.99713,
                    0.532022, 0, 0}
        << QStringList{"1.13", "212.00", "187.87", "110.59"};
    // Before the first press on the rheostat its resistance is 0: the guard makes it 0.001 ohm
    // and the capacitor takes the whole supply.
    QTest::newRow("R-C СПИ: slider never pressed")
        << Lab::RC << RcSpi << 1.0f << 0.0f
        << Expected{0.001, 2450, 2450, 0.088979594, 8.8979599e-05, 218, 7.9173687e-06,
                    1.5707959, 0, 0}
        << QStringList{"0.09", "0.00", "0.00", "218.00"};
    // The reactance is 1200 / (3 + 1) = 300. The loop adds the coil's 25 ohms: 105.67567 + 25 =
    // 130.67567. Both the impedance √(130.67567² + 300²) ≈ 327.22 and the phase atan(300 /
    // 130.67567) ≈ 1.16 use the loop. VoltX is the coil's I × √(25² + 300²) ≈ 193.20, and the
    // power is I² × 130.67567 ≈ 53.82 W.
    QTest::newRow("R-L worked example: armature 3, slider 60")
        << Lab::RL << RlExample << 3.0f << 105.67567f
        << Expected{105.67567, 300, 327.22488, 0.64176047, 67.818474, 193.19548, 53.819626,
                    1.1599939, 130.67567, 1.487655}
        << QStringList{"0.64", "53.82", "67.82", "193.20"};
    // With the armature in, the reactance is the whole base, 1090 / (0 + 1), and the coil's own
    // angle is atan(1090 / 25) ≈ 1.5479.
    QTest::newRow("R-L СПИ: armature in, slider at the top")
        << Lab::RL << RlSpi << 0.0f << 248.0f
        << Expected{248, 1090, 1123.6676, 0.19400755, 48.113873, 211.52383, 10.275427,
                    1.3253859, 273, 1.5478646}
        << QStringList{"0.19", "10.28", "48.11", "211.52"};
    // 1090 / (10 + 1) = 99.090912 ohms, and the loop is 60.324326 + 25 = 85.324326.
    QTest::newRow("R-L СПИ: armature out, slider at 68")
        << Lab::RL << RlSpi << 10.0f << 60.324326f
        << Expected{60.324326, 99.090912, 130.7641, 1.6671243, 100.56815, 170.37332, 237.14218,
                    0.85990989, 85.324326, 1.3236601}
        << QStringList{"1.67", "237.14", "100.57", "170.37"};
    QTest::newRow("R-L СПИ: armature 5, slider at 50")
        << Lab::RL << RlSpi << 5.0f << 180.97298f
        << Expected{180.97298, 181.66667, 274.64093, 0.7937637, 143.64978, 145.55942, 129.7755,
                    0.72277677, 205.97298, 1.4340407}
        << QStringList{"0.79", "129.78", "143.65", "145.56"};
    // The coil's own 25 ohms alone limit the current; it still dissipates power.
    QTest::newRow("R-L СПИ: slider never pressed")
        << Lab::RL << RlSpi << 0.0f << 0.0f
        << Expected{0.001, 1090, 1090.2867, 0.1999474, 0.0001999474, 217.99998, 0.99951404,
                    1.5478636, 25.000999, 1.5478646}
        << QStringList{"0.20", "1.00", "0.00", "218.00"};
    // clang-format on
}

void TestMeasurement::measureClosed()
{
    QFETCH(Lab, lab);
    QFETCH(Student, student);
    QFETCH(float, setting);
    QFETCH(float, resistance);
    QFETCH(Expected, expected);
    QFETCH(QStringList, readouts);

    Circuit c;
    // The rheostat's value goes in through the circuit. Only in the never-pressed rows does
    // measure change it, where the guard lifts 0 to 0.001.
    c.Resistance = resistance;
    measure(lab, true, student.supplyVoltage, student.reactanceBase, setting, c);
    QCOMPARE_CLOSE(c.Resistance, expected.resistance);
    QCOMPARE_CLOSE(c.Reactance, expected.reactance);
    QCOMPARE_CLOSE(c.Impedance, expected.impedance);
    QCOMPARE_CLOSE(c.Current, expected.current);
    QCOMPARE_CLOSE(c.VoltR, expected.voltR);
    QCOMPARE_CLOSE(c.VoltX, expected.voltX);
    QCOMPARE_CLOSE(c.Power, expected.power);
    QCOMPARE_CLOSE(c.PhaseAngle, expected.phase);
    QCOMPARE_CLOSE(c.LoopResistance, expected.loop);
    QCOMPARE_CLOSE(c.CoilPhase, expected.coilPhase);
    // A coil resistance of exactly 25 is expected on the R-L bench, and 0 on R-C.
    QCOMPARE(c.CoilResistance, lab == Lab::RL ? 25.0f : 0.0f);
    // The order matches the readouts column: current, power, VoltR, VoltX.
    QCOMPARE((QStringList{shown(c.Current), shown(c.Power), shown(c.VoltR), shown(c.VoltX)}),
             readouts);
    // With 0.001 ohm against 2450, atan(2450 / 0.001) falls short of π / 2 by only about 4e-7.
    if (lab == Lab::RC && resistance == 0) {
        // A quarter turn, as near as single precision gets.
        QVERIFY(std::fabs(c.PhaseAngle - std::numbers::pi / 2) < 1e-6);
    }
}

void TestMeasurement::openSwitchKeepsTheCircuit_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<Student>("student");
    QTest::addColumn<float>("setting");
    QTest::newRow("R-C") << Lab::RC << RcSpi << 5.0f;
    QTest::newRow("R-L") << Lab::RL << RlSpi << 5.0f;
}

// Opening the switch zeroes the four readings only: the reactance, impedance and angles stay as
// the last closed measurement left them, and the guard does not touch an unset rheostat.
void TestMeasurement::openSwitchKeepsTheCircuit()
{
    QFETCH(Lab, lab);
    QFETCH(Student, student);
    QFETCH(float, setting);

    Circuit c;
    // 100 ohms makes all four readings positive, so their zeroing below shows.
    c.Resistance = 100;
    measure(lab, true, student.supplyVoltage, student.reactanceBase, setting, c);
    QVERIFY(c.Current > 0 && c.Power > 0 && c.VoltR > 0 && c.VoltX > 0);
    // Kept so the open measurement can be checked against it field by field.
    const Circuit closed = c;

    // A new setting and slider while the switch is open change nothing but the readings.
    c.Resistance = 0;
    // While the switch is open, the setting moves to 8 and the rheostat reads 0.
    measure(lab, false, student.supplyVoltage, student.reactanceBase, setting + 3, c);
    QCOMPARE(c.Current, 0.0f);
    QCOMPARE(c.Power, 0.0f);
    QCOMPARE(c.VoltR, 0.0f);
    QCOMPARE(c.VoltX, 0.0f);
    // Left at 0: with the switch open, the guard leaves the rheostat untouched.
    QCOMPARE(c.Resistance, 0.0f);
    QCOMPARE(c.Reactance, closed.Reactance);
    QCOMPARE(c.Impedance, closed.Impedance);
    QCOMPARE(c.PhaseAngle, closed.PhaseAngle);
    QCOMPARE(c.LoopResistance, closed.LoopResistance);
    QCOMPARE(c.CoilPhase, closed.CoilPhase);

    // Closed again, the guard holds the resistance at 0.001 ohm for good.
    measure(lab, true, student.supplyVoltage, student.reactanceBase, setting, c);
    QCOMPARE(c.Resistance, ResistanceGuard);
    measure(lab, true, student.supplyVoltage, student.reactanceBase, setting, c);
    QCOMPARE(c.Resistance, ResistanceGuard);
}

void TestMeasurement::traces_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("trace");
    QTest::addColumn<double>("uScale");
    QTest::addColumn<QString>("uShown");
    QTest::addColumn<double>("shift");
    QTest::addColumn<double>("currentStartY");

    // The worked examples with the switch closed; the current's scale is the same for every
    // trace: R-C 0.42117241 ("0.4212"), R-L 0.45379317 ("0.4538").
    // clang-format off
    QTest::newRow("R-C F1") << Lab::RC << 0 << 98.994949 << "98.9949" << 1.2389451  << 631.66071;
    // F2 is not shifted on either bench, so its current curve starts on the centre line at 1059.
    QTest::newRow("R-C F2") << Lab::RC << 1 << 32.251942 << "32.2519" << 0.0        << 1059.0;
    QTest::newRow("R-C F3") << Lab::RC << 2 << 93.593872 << "93.5939" << 1.571      << 607.0;
    // The R-L shifts are negative: F1 by the circuit's phase and F3 by the coil's angle, both from
    // the R-L worked-example row.
    QTest::newRow("R-L F1") << Lab::RL << 0 << 98.994949 << "98.9949" << -1.1599939 << 1473.3939;
    QTest::newRow("R-L F2") << Lab::RL << 1 << 31.969934 << "31.9699" << 0.0        << 1059.0;
    QTest::newRow("R-L F3") << Lab::RL << 2 << 91.073219 << "91.0732" << -1.487655  << 1509.4387;
    // clang-format on
}

void TestMeasurement::traces()
{
    QFETCH(Lab, lab);
    QFETCH(int, trace);
    QFETCH(double, uScale);
    QFETCH(QString, uShown);
    QFETCH(double, shift);
    QFETCH(double, currentStartY);

    // The worked examples at setting 3 and slider 60, whose resistances are 250 × 17 / 37 and 230
    // × 17 / 37.
    const Student student = lab == Lab::RC ? RcExample : RlExample;
    Circuit c;
    c.Resistance = lab == Lab::RC ? 114.86487f : 105.67567f;
    measure(lab, true, student.supplyVoltage, student.reactanceBase, 3, c);

    // 678 / 226 = 3 divisions. The rows fit peak / 3: F1 at 210 V gives 210 × √2 / 3 ≈ 98.994949,
    // and R-C F2 gives 68.416702 × √2 / 3 ≈ 32.251942.
    const float u = scalePerDivision(traceVoltage(trace, student.supplyVoltage, c), 678, 226);
    QCOMPARE_CLOSE(u, uScale);
    QCOMPARE(QString::fromStdString(platform::formatNumber(u, "0.0000")), uShown);
    // 452 / 226 = 2 divisions: 0.59562773 × √2 / 2 ≈ 0.42117241 for R-C.
    const float i = scalePerDivision(c.Current, 452, 226);
    QCOMPARE_CLOSE(i, lab == Lab::RC ? 0.42117241 : 0.45379317);
    QCOMPARE(QString::fromStdString(platform::formatNumber(i, "0.0000")),
             lab == Lab::RC ? QStringLiteral("0.4212") : QStringLiteral("0.4538"));
    const float s = traceShift(lab, trace, c);
    QCOMPARE_CLOSE(s, shift);
    // The rows fit 1059 − 452 × sin(shift): 1059 − 452 × sin(1.2389451) ≈ 631.66. The negative R-L
    // F1 shift moves the start the other way, to 1473.39.
    QCOMPARE_CLOSE(curveY(1059, 452, s), currentStartY);
}

void TestMeasurement::curveSamples_data()
{
    QTest::addColumn<int>("sweepX");
    QTest::addColumn<double>("y");
    // At x 0 the curve sits on the centre line. The later rows fit 1059 − 678 ×
    // sin(sweepAngle(x)).
    QTest::newRow("start on the centre line") << 0 << 1059.0;
    QTest::newRow("second, rising") << 80 << 857.60120;
    QTest::newRow("third") << 160 << 674.38373;
    // 381.05 lies just short of 1059 − 678 = 381, the curve's extreme.
    QTest::newRow("last") << 2080 << 381.05197;
}

void TestMeasurement::curveSamples()
{
    QFETCH(int, sweepX);
    QFETCH(double, y);
    QCOMPARE_CLOSE(curveY(1059, 678, sweepAngle(std::int16_t(sweepX))), y);
}

// QTEST_MAIN supplies main, which creates the application and runs the private slots in
// declaration order.
QTEST_MAIN(TestMeasurement)
#include "test_measurement.moc"
