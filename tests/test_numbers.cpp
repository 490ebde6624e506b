// Number formatting and rounding as the instruments show numbers.

#include "platform/numbers.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

// Each test slot with a matching _data slot runs once per row that the _data slot adds, and QFETCH
// reads that row's columns by the names given to addColumn.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void formatNumber_data();
    void formatNumber();
    void formatIgnoresLocale();
    void roundHalfEven_data();
    void roundHalfEven();
    void numberText_data();
    void numberText();
};

void TestNumbers::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    // The picture's count of zeros after the point sets the decimals, so "0.00" gives two digits
    // and "0.0000" gives four.
    QTest::newRow("supply") << 218.0 << "0.00"
                            << "218.00";
    QTest::newRow("zero") << 0.0 << "0.00"
                          << "0.00";
    QTest::newRow("below one") << 0.25 << "0.00"
                               << "0.25";
    // 0.125 is exact in binary, so it is a true tie and goes to the even digit: 0.12, not 0.13.
    QTest::newRow("exact half to even") << 0.125 << "0.00"
                                        << "0.12";
    // 1.005 is stored slightly below 1.005, so it rounds down to 1.00 rather than being treated as
    // a tie.
    QTest::newRow("binary just below") << 1.005 << "0.00"
                                       << "1.00";
    // The float nearest 0.3 widened to double is not exactly 0.3, but at two decimals it still
    // reads 0.30.
    QTest::newRow("single precision") << double(0.3f) << "0.00"
                                      << "0.30";
    QTest::newRow("four decimals") << 0.5 << "0.0000"
                                   << "0.5000";
    QTest::newRow("scale") << 1.234567 << "0.0000"
                           << "1.2346";
    QTest::newRow("negative") << -2.5 << "0.00"
                              << "-2.50";
    // A negative value that rounds to zero is written without a minus sign.
    QTest::newRow("negative nothing") << -0.001 << "0.00"
                                      << "0.00";
    // A picture with no point gives no decimals; 3.6 rounds to 4.
    QTest::newRow("whole picture") << 3.6 << "0"
                                   << "4";
    // Longer than any buffer of a fixed size: every digit, exact.
    const QString twoTo256 =
        "115792089237316195423570985008687907853269984665640564039457584007913129639936";
    QTest::newRow("2^256") << std::ldexp(1.0, 256) << "0.00" << twoTo256 + ".00";
    QTest::newRow("-2^256") << -std::ldexp(1.0, 256) << "0.0000"
                            << "-" + twoTo256 + ".0000";
    // The largest finite double is written as its full 309-digit integer with nothing lost.
    QTest::newRow("largest")
        << std::numeric_limits<double>::max() << "0"
        << "17976931348623157081452742373170435679807056752584499659891747680315"
           "72607800285387605895586327668781715404589535143824642343213268894641"
           "82768467546703537516986049910576551282076245490090389328944075868508"
           "45513394230458323690322294816580855933212334827479782620414472316873"
           "8177180919299881250404026184124858368";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0.00"
                              << "inf";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "0.00"
                                    << "-inf";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0.00"
                                  << "nan";
    // The sign of NaN is dropped, so both NaN rows expect plain "nan".
    QTest::newRow("negative not a number") << -std::numeric_limits<double>::quiet_NaN() << "0.00"
                                           << "nan";
}

void TestNumbers::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(platform::formatNumber(value, picture.toStdString())), text);
}

void TestNumbers::formatIgnoresLocale()
{
    // A locale with a decimal comma must not reach the readings.
    const char *previous = std::setlocale(LC_ALL, nullptr);
    // The string is copied because the pointer setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        QSKIP("no locale with a decimal comma is installed");
    const std::string text = platform::formatNumber(218.5, "0.00");
    // The locale is restored before QCOMPARE, which returns early on a mismatch and would
    // otherwise leave the comma locale set for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    QCOMPARE(QString::fromStdString(text), QStringLiteral("218.50"));
}

void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("below half") << 2.4999 << 2;
    QTest::newRow("above half") << 2.5001 << 3;
    // 77 * 33.4 is about 2571.8 in double, so it rounds to 2572 rather than landing on a tie.
    QTest::newRow("slider top") << 77 * 33.4 << 2572;
    QTest::newRow("whole") << 2541.0 << 2541;
    // Beyond int: the nearer end of its range.
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    QTest::newRow("largest int") << double(Most) << Most;
    // Half above the odd maximum would go to the even value one past it; that is out of range, so
    // the result clamps to Most.
    QTest::newRow("half above largest, odd") << Most + 0.5 << Most;
    QTest::newRow("above int") << 3e9 << Most;
    QTest::newRow("below int") << -3e9 << Least;
    // Least is even, so the tie below it rounds up to Least itself and no clamping is needed.
    QTest::newRow("half below least, even") << Least - 0.5 << Least;
    QTest::newRow("huge") << 1e300 << Most;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << Most;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << Least;
    // NaN has no nearer end, so 0 is expected.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, whole);
    QCOMPARE(platform::roundHalfEven(value), whole);
}

void TestNumbers::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Values that are not negative get a leading space where a minus sign would go, so positive
    // and negative texts start in the same column.
    QTest::newRow("seven") << 7.0 << " 7";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("hundreds") << 250.0 << " 250";
    QTest::newRow("fraction") << 2.5 << " 2.5";
    // The float nearest 0.1 carries extra digits as a double, yet the text shows only 0.1.
    QTest::newRow("single noise") << double(0.1f) << " 0.1";
    QTest::newRow("negative") << -3.0 << "-3";
}

void TestNumbers::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(platform::numberText(value)), text);
}

// QTEST_GUILESS_MAIN runs these slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
