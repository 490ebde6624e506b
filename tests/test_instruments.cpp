// The bench's instruments and oscilloscope on the real windows: what the bench draws when it
// first loads (grid, list labels, rheostat scale), the readouts, the screen with its two curves,
// the probe leads of the chosen trace and the scale box, with the controls pressed and the lists
// clicked where the student clicks them.

#include "bench/benchwindow.h"
#include "bench/terminalmapwindow.h"
#include "benchdriver.h"
#include "orveldriver.h"
#include "platform/controls.h"
#include "platform/fonts.h"

#include <QStyleOptionFrame>
#include <QTest>

using namespace orvel;

Q_DECLARE_METATYPE(orvel::Lab)

namespace {

// A point on each probe lead A to F where no other lead and no wire runs, on the white ground.
struct LeadMarks {
    QPointF at[6];
};
const LeadMarks RcLeadMarks{
    {{1200, 3250}, {1570, 2600}, {3500, 2750}, {3700, 2650}, {2660, 2000}, {2590, 2000}}};
const LeadMarks RlLeadMarks{
    {{1100, 3450}, {1330, 3000}, {3500, 2750}, {3700, 2650}, {2660, 2000}, {2590, 2000}}};

// The width a list box gives an item's text: its viewport less the margins the style keeps on
// either side of the text.
double textWidth(const QListWidget &list)
{
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.viewport()->width() - 2 * margin;
}

// The width a text box shows its text in: inside its frame, less the two pixels Qt keeps clear
// on either side of the text.
double textWidth(const QLineEdit &box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

} // namespace

class TestInstruments : public QObject, private orveltest::BenchDriver {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadDrawing_data();
    void loadDrawing();
    void noScreenWithoutTrace_data();
    void noScreenWithoutTrace();
    void traces_data();
    void traces();
    void switchOpenEmptiesTheScreen_data();
    void switchOpenEmptiesTheScreen();
    void scaleBeforeAnyCurve();
    void leadsOfTheNextTrace_data();
    void leadsOfTheNextTrace();
    void readingsGoWithARepaint_data();
    void readingsGoWithARepaint();
    void listsTakeEveryChoice();
    void listsAndScaleBoxShowWholeTexts_data();
    void listsAndScaleBoxShowWholeTexts();

private:
    // Opaque, as the named colours are.
    // Whether the colour shows at the point or at one of its eight neighbours.
    bool showsNear(QPointF units, QRgb colour);
    QString readoutDiffers(QPointF at, const QString &text);

    std::unique_ptr<orveltest::OrvelRun> m_walk;
};

void TestInstruments::init()
{
    m_walk = std::make_unique<orveltest::OrvelRun>();
    useLab(Lab::RC);
}

void TestInstruments::cleanup()
{
    m_walk.reset();
}

bool TestInstruments::showsNear(QPointF units, QRgb colour)
{
    const QPoint centre = pixelOf(units);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((bench().pixelAt(centre + QPoint(dx, dy)) | 0xFF000000) == colour)
                return true;
        }
    }
    return false;
}

// A readout window shows the text in blue on white.
QString TestInstruments::readoutDiffers(QPointF at, const QString &text)
{
    const QRectF box(at - QPointF(140, 20), QSizeF(680, 200));
    const QString differ = regionDiffers(box.adjusted(40, 40, -40, -40), [&](Surface &s) {
        s.filledBox(box.topLeft(), box.bottomRight(), QColor(White));
        s.setFontSize(12);
        s.setBold(true);
        s.setForeColour(QColor(Blue));
        s.setPosition(at.x(), at.y());
        s.print(text);
    });
    return differ.isEmpty() ? differ : QStringLiteral("\"%1\": %2").arg(text, differ);
}

void TestInstruments::loadDrawing_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<int>("markPitch");
    QTest::addColumn<int>("markOffset");
    QTest::newRow("R-C") << Lab::RC << 933 << 120 << 80;
    QTest::newRow("R-L") << Lab::RL << 783 << 124 << 66;
}

// The first show draws the oscilloscope's blue grid, the labels under the two lists and the
// rheostat's scale from 10 at the top to 0 at the bottom.
void TestInstruments::loadDrawing()
{
    QFETCH(Lab, lab);
    QFETCH(int, scaleX);
    QFETCH(int, markPitch);
    QFETCH(int, markOffset);
    useLab(lab);
    step(QStringLiteral("p3"));

    // 16 vertical lines 139 apart, 9 horizontal ones 226 apart; between them the screen.
    for (int i = 0; i <= 15; ++i)
        QCOMPARE(shownAt({2816.0 + 139 * i, 268}), Blue);
    for (int j = 0; j <= 8; ++j)
        QCOMPARE(shownAt({2886, 155.0 + 226 * j}), Blue);
    QCOMPARE(shownAt({2886, 268}), Cyan);
    // The vertical lines reach 12 units below the lowest horizontal one, the horizontal ones
    // do not.
    QCOMPARE(shownAt({2816 + 139 * 7, 1975}), Blue);
    QCOMPARE(shownAt({2886, 1975}) == Blue, false);

    const QString labels = regionDiffers({3500, 2180, 1480, 220}, [](Surface &s) {
        s.setFontSize(10);
        s.setBold(true);
        s.setPosition(3550, 2210);
        s.print(QStringLiteral("фаза"));
        s.setBold(false);
        s.setPosition(4400, 2210);
        s.print(QStringLiteral("масштаб"));
    });
    QVERIFY2(labels.isEmpty(), qPrintable(labels));

    for (int i = 0; i <= 10; ++i)
        QCOMPARE(shownAt({scaleX - 50.0, 1275.0 + markPitch * i + markOffset}), Blue);
    // Ten is printed as a 1 and a 0 a little apart; every number has the blank of its sign.
    const QString numbers = regionDiffers({scaleX - 200.0, 1260, 140, 1400}, [&](Surface &s) {
        s.setFontSize(8);
        s.setPosition(scaleX - 190, 1275);
        s.print(QStringLiteral(" 1"));
        s.setPosition(scaleX - 150, 1275);
        s.print(QStringLiteral(" 0"));
        for (int i = 1; i <= 10; ++i) {
            s.setPosition(scaleX - 160, 1275 + 120 * i);
            s.print(QStringLiteral(" %1").arg(10 - i));
        }
    });
    QVERIFY2(numbers.isEmpty(), qPrintable(numbers));
}

void TestInstruments::noScreenWithoutTrace_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::newRow("R-C") << Lab::RC;
    QTest::newRow("R-L") << Lab::RL;
}

// Without a trace the readouts follow the controls and the screen stays as it is; a scale chosen
// in mash shows 0 before any curve.
void TestInstruments::noScreenWithoutTrace()
{
    QFETCH(Lab, lab);
    useLab(lab);
    steps({"work", "switch", "rheo:90"});
    QCOMPARE(bench().traceNo(), qint16(-1));
    const QString a1 = readoutDiffers(ReadoutPoints[0], lab == Lab::RC ? "0.09" : "0.20");
    QVERIFY2(a1.isEmpty(), qPrintable(a1));
    QCOMPARE(shownAt({2896, 857.6}), Cyan);
    QCOMPARE(shownAt({2816, 1059}), Blue);
}

void TestInstruments::traces_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("trace");
    QTest::addColumn<QString>("uScale");
    QTest::addColumn<QString>("iScale");
    QTest::addColumn<double>("currentStartY");
    QTest::addColumn<QList<int>>("leads"); // A 0 to F 5

    // "СПИ" with the slider at 59 and the capacitor at 2 or the armature pulled out to 3:
    // R-C 0.72 A, V2 97.55 V, V3 194.96 V, 1.1068 rad; R-L 0.71 A, V2 85.12 V, V3 193.07 V,
    // 1.0799 rad and the coil's 1.4793 rad.
    // clang-format off
    QTest::newRow("R-C F1") << Lab::RC << 0 << "102.7662" << "0.5064" << 654.781  << QList<int>{0, 2, 3};
    QTest::newRow("R-C F2") << Lab::RC << 1 << "45.9868"  << "0.5064" << 1059.0   << QList<int>{0, 4, 5};
    QTest::newRow("R-C F3") << Lab::RC << 2 << "91.9027"  << "0.5064" << 607.0    << QList<int>{1, 2, 3};
    QTest::newRow("R-L F1") << Lab::RL << 0 << "102.7662" << "0.4989" << 1457.632 << QList<int>{0, 2, 3};
    QTest::newRow("R-L F2") << Lab::RL << 1 << "40.1273"  << "0.4989" << 1059.0   << QList<int>{0, 4, 5};
    QTest::newRow("R-L F3") << Lab::RL << 2 << "91.0131"  << "0.4989" << 1509.110 << QList<int>{1, 2, 3};
    // clang-format on
}

// A trace chosen with the switch closed: its leads in magenta, the red voltage curve starting on
// the centre line and rising, the blue current curve shifted by the trace's angle, and the scale
// box showing volts or amperes per division.
void TestInstruments::traces()
{
    QFETCH(Lab, lab);
    QFETCH(int, trace);
    QFETCH(QString, uScale);
    QFETCH(QString, iScale);
    QFETCH(double, currentStartY);
    QFETCH(QList<int>, leads);
    useLab(lab);
    steps({"work", "switch", "rheo:90"});
    steps(lab == Lab::RC ? QStringList{"cap", "cap"} : QStringList{"arm/r", "arm/r", "arm/r"});
    step(QStringLiteral("trace:%1").arg(trace));
    QCOMPARE(bench().traceNo(), qint16(trace));

    const LeadMarks &marks = lab == Lab::RC ? RcLeadMarks : RlLeadMarks;
    for (int lead = 0; lead < 6; ++lead)
        QCOMPARE(shownAt(marks.at[lead]) == Magenta, leads.contains(lead));

    for (const QPointF sample :
         {QPointF(2896, 857.60), QPointF(2976, 674.38), QPointF(4896, 381.05)})
        QVERIFY(showsNear(sample, Red));
    QCOMPARE(shownAt({2816, currentStartY}), Blue);
    // The centre line is white where no curve crosses it.
    QCOMPARE(shownAt({4200, 1059}), White);

    QCOMPARE(bench().masht->text(), QString());
    step(QStringLiteral("scale:1"));
    QCOMPARE(bench().masht->text(), uScale);
    step(QStringLiteral("scale:2"));
    QCOMPARE(bench().masht->text(), iScale);
    step(QStringLiteral("scale:0"));
    QCOMPARE(bench().masht->text(), QString());
    // A new measurement writes the chosen scale into the box at once.
    step(QStringLiteral("scale:1"));
    step(QStringLiteral("rheo:90"));
    QCOMPARE(bench().masht->text(), uScale);
}

void TestInstruments::switchOpenEmptiesTheScreen_data()
{
    noScreenWithoutTrace_data();
}

// Opening the switch under a trace repaints the screen: cyan with its grid and white centre line,
// no curve, and an empty scale box that no scale fills.
void TestInstruments::switchOpenEmptiesTheScreen()
{
    QFETCH(Lab, lab);
    useLab(lab);
    steps({"work", "switch", "rheo:90", "trace:0", "scale:1"});
    QVERIFY(showsNear({2896, 857.60}, Red));
    QVERIFY(!bench().masht->text().isEmpty());

    step(QStringLiteral("switch"));
    for (const QPointF sample : {QPointF(2896, 857.60), QPointF(2976, 674.38)})
        QVERIFY(!showsNear(sample, Red));
    QCOMPARE(shownAt({2886, 268}), Cyan);
    QCOMPARE(shownAt({2816 + 139 * 3, 268}), Blue);
    QCOMPARE(shownAt({2900, 1059}), White);
    QCOMPARE(bench().masht->text(), QString());
    QCOMPARE(bench().uScale(), 0.0f);
    QCOMPARE(bench().iScale(), 0.0f);
    step(QStringLiteral("scale:2"));
    QCOMPARE(bench().masht->text(), QString());
    for (const QPointF at : ReadoutPoints) {
        const QString readout = readoutDiffers(at, QStringLiteral("0.00"));
        QVERIFY2(readout.isEmpty(), qPrintable(readout));
    }
}

// No curve has been drawn with the switch closed yet: the scale box shows the scale the bench
// starts with.
void TestInstruments::scaleBeforeAnyCurve()
{
    steps({"work", "switch", "scale:1"});
    QCOMPARE(bench().masht->text(), QStringLiteral("0.0000"));
    step(QStringLiteral("scale:2"));
    QCOMPARE(bench().masht->text(), QStringLiteral("0.0000"));
}

void TestInstruments::leadsOfTheNextTrace_data()
{
    noScreenWithoutTrace_data();
}

// The leads of the trace before are painted over in the ground's colour before the new ones are
// drawn; A, shared by F1 and F2, stays magenta.
void TestInstruments::leadsOfTheNextTrace()
{
    QFETCH(Lab, lab);
    useLab(lab);
    const LeadMarks &marks = lab == Lab::RC ? RcLeadMarks : RlLeadMarks;
    steps({"work", "trace:0"});
    const QList<QRgb> f1{Magenta, White, Magenta, Magenta, White, White};
    for (int lead = 0; lead < 6; ++lead)
        QCOMPARE(shownAt(marks.at[lead]), f1[lead]);
    step(QStringLiteral("trace:1"));
    const QList<QRgb> f2{Magenta, White, White, White, Magenta, Magenta};
    for (int lead = 0; lead < 6; ++lead)
        QCOMPARE(shownAt(marks.at[lead]), f2[lead]);
}

void TestInstruments::readingsGoWithARepaint_data()
{
    noScreenWithoutTrace_data();
}

// Past the first wiring task nothing the bench draws is kept: hidden and shown again it shows
// the readouts of the wiring task's start and the bare screen. Entering page 21 again keeps the
// lists' choices and the scale box, but draws no trace until one is chosen.
void TestInstruments::readingsGoWithARepaint()
{
    QFETCH(Lab, lab);
    useLab(lab);
    steps({"work", "switch", "rheo:90", "trace:2", "scale:2"});
    const QString scale = bench().masht->text();
    QVERIFY(!readoutDiffers(ReadoutPoints[0], QStringLiteral("0.00")).isEmpty());

    bench().hide();
    bench().show();
    QVERIFY(!showsNear({2896, 857.60}, Red));
    QCOMPARE(shownAt({1570, 2600}) == Magenta, false);
    QVERIFY(readoutDiffers(ReadoutPoints[0], QStringLiteral("0.00")).isEmpty());

    steps({"back", "p21"});
    QCOMPARE(bench().traceNo(), qint16(-1));
    QCOMPARE(bench().faz->selectedIndex(), 2);
    QCOMPARE(bench().mash->selectedIndex(), 2);
    QCOMPARE(bench().masht->text(), scale);
    QVERIFY(!showsNear({2896, 857.60}, Red));
    QVERIFY(readoutDiffers(ReadoutPoints[3], QStringLiteral("0.00")).isEmpty());
}

// The item already chosen chosen again draws its trace afresh, and the arrow keys choose as a
// click does.
void TestInstruments::listsTakeEveryChoice()
{
    steps({"work", "switch", "rheo:90", "trace:1"});
    bench().refresh();
    QVERIFY(!showsNear({2896, 857.60}, Red));
    step(QStringLiteral("trace:1"));
    QVERIFY(showsNear({2896, 857.60}, Red));
    QCOMPARE(shownAt(RcLeadMarks.at[4]), Magenta);

    bench().faz->setFocus();
    QTest::keyClick(bench().faz, Qt::Key_Down);
    QCOMPARE(bench().traceNo(), qint16(2));
    QCOMPARE(shownAt(RcLeadMarks.at[1]), Magenta);
    QCOMPARE(shownAt(RcLeadMarks.at[4]), White);
    bench().mash->setFocus();
    QTest::keyClick(bench().mash, Qt::Key_Down);
    QCOMPARE(bench().mash->selectedIndex(), 0);
    QTest::keyClick(bench().mash, Qt::Key_Down);
    QCOMPARE(bench().masht->text(), QStringLiteral("102.6077"));
}

void TestInstruments::listsAndScaleBoxShowWholeTexts_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<bool>("map");
    QTest::newRow("R-C bench") << Lab::RC << false;
    QTest::newRow("R-L bench") << Lab::RL << false;
    QTest::newRow("R-C terminal map") << Lab::RC << true;
    QTest::newRow("R-L terminal map") << Lab::RL << true;
}

// The lists and the scale box, on the bench and copied on the terminal map, show their texts in
// the controls' default font, whole: every trace and scale item, and a two-digit scale.
void TestInstruments::listsAndScaleBoxShowWholeTexts()
{
    QFETCH(Lab, lab);
    QFETCH(bool, map);
    std::unique_ptr<platform::Window> window;
    if (map)
        window = std::make_unique<TerminalMapWindow>(lab);
    else
        window = std::make_unique<BenchWindow>(lab);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const auto lists = window->findChildren<platform::ListBox *>();
    QCOMPARE(lists.size(), 2);
    for (const platform::ListBox *list : lists) {
        QCOMPARE(list->font(), platform::defaultControlFont());
        const QFontMetricsF metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            // Blanks at the end of an item show nothing.
            QString item = list->item(row)->text();
            while (item.endsWith(QLatin1Char(' ')))
                item.chop(1);
            QVERIFY2(metrics.horizontalAdvance(item) <= textWidth(*list), qPrintable(item));
        }
    }
    const auto boxes = window->findChildren<platform::TextBox *>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->font(), platform::defaultControlFont());
    const QString scale = QStringLiteral("97.5807");
    QVERIFY(QFontMetricsF(boxes.first()->font()).horizontalAdvance(scale) <=
            textWidth(*boxes.first()));
}

QTEST_MAIN(TestInstruments)
#include "test_instruments.moc"
