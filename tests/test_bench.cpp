// The bench window of both lab works, driven as a student drives it: its navigation pictures, its
// terminal areas and its controls (switch, rheostat, capacitor or armature, the two lists) pressed
// where they are, its modes through the walk of Orvel's real windows, and what it shows read back
// pixel by pixel.

#include "bench/benchwindow.h"
#include "benchdriver.h"
#include "frame/modulestate.h"
#include "frame/startwindow.h"
#include "frame/walk.h"
#include "orveldriver.h"
#include "platform/controls.h"
#include "platform/lightweight.h"
#include "platform/numbers.h"
#include "resources/benchpictures.h"

#include <QPainter>
#include <QTest>

#include <cmath>

using namespace orvel;

// Checks the bench window of both labs by driving it through the real page walk and reading back
// what it draws. Each test row gets a fresh run from init, picks a lab with useLab, moves to page
// 3 or 21 with the step helpers, and then presses terminals and controls at their places. Results
// are read through the bench's own state (mode, wire counts, settings, cursors) and compared
// against pixels, text regions and whole client-area grabs taken before and after. Lab is declared
// as a metatype so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(orvel::Lab)

namespace {

// The place, in twips, that the bench's tables give the control or terminal of that name.
std::optional<QRect> tablePlace(Lab lab, const QString &name)
{
    if (const TerminalArea *area = findTerminal(lab, name.toStdString()))
        return QRect(area->left, area->top, area->width, area->height);
    const BenchLayout &layout = benchLayout(lab);
    for (const ControlPlace *place :
         {&layout.Drz, &layout.Drez, &layout.Drezl, &layout.Vikl, &layout.Viklzam,
          &layout.openSwitchHolder, &layout.setting, &layout.faz, &layout.mash, &layout.masht}) {
        if (name == latin1(place->name))
            return QRect(place->left, place->top, place->width, place->height);
    }
    return std::nullopt;
}

} // namespace

// The driver base is inherited privately, so its helpers (step, steps, useLab, bench, module,
// makeWire, pressTerminal and the pixel readers) act as members here without becoming part of the
// test object's interface.
class TestBench : public QObject, private orveltest::BenchDriver {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutTables_data();
    void layoutTables();
    void layout_data();
    void layout();
    void atRest_data();
    void atRest();
    void everyWireInEitherOrder_data();
    void everyWireInEitherOrder();
    void droppedPresses_data();
    void droppedPresses();
    void wireTwiceCountsOnce();
    void sixteenthWireStartsWork_data();
    void sixteenthWireStartsWork();
    void pressesOutsideAssemblyDoNothing_data();
    void pressesOutsideAssemblyDoNothing();
    void modeTable_data();
    void modeTable();
    void laterVisitsShowTheKeptImage();
    void drawingAfterFirstTaskGoesWithHideAndShow();
    void routesEndInColourAndWidth_data();
    void routesEndInColourAndWidth();

    void controlsActOnlyInWorkMode_data();
    void controlsActOnlyInWorkMode();
    void controls_data();
    void controls();
    void switchHitArea_data();
    void switchHitArea();
    void switchLooksAlikeOnBothBenches_data();
    void switchLooksAlikeOnBothBenches();
    void pressesThatOnlyMeasure_data();
    void pressesThatOnlyMeasure();
    void newTaskMeasuresWithTheSliderAtRest_data();
    void newTaskMeasuresWithTheSliderAtRest();

private:
    QImage drawingShown();
    QString mode();

    // Holds the whole program run for one test row. Every bench, module and pixel helper acts on
    // the run that init made, so the helpers have nothing to work on before init or after cleanup.
    std::unique_ptr<orveltest::OrvelRun> m_walk;
};

void TestBench::init()
{
    // Qt Test calls init before each test function, and before each data row of a data-driven one,
    // so every row starts from a newly made run with nothing wired.
    m_walk = std::make_unique<orveltest::OrvelRun>();
    // Lab::RC is the default. The rows that take a lab column call useLab again before their first
    // step.
    useLab(Lab::RC);
}

void TestBench::cleanup()
{
    // Destroying the run here keeps windows and module state from one row out of the next.
    m_walk.reset();
}

// The bench as shown, without the lists and the scale box, which show their own selection.
QImage TestBench::drawingShown()
{
    QImage shown = bench().grabClientArea();
    QPainter painter(&shown);
    // The cast gives the initializer list a single element type. The three list-like controls are
    // blacked out so their own selection highlight cannot make two grabs differ.
    for (QWidget *control :
         {static_cast<QWidget *>(bench().faz), static_cast<QWidget *>(bench().mash),
          static_cast<QWidget *>(bench().masht)})
        painter.fillRect(control->geometry(), Qt::black);
    return shown;
}

QString TestBench::mode()
{
    BenchWindow &b = bench();
    // The state is named from benchMode text and the wiringOn flag together: empty text with 0 is
    // view, and empty text with 1 is assembly.
    if (b.benchMode().isEmpty() && b.wiringOn() == 0)
        return QStringLiteral("view");
    if (b.benchMode().isEmpty() && b.wiringOn() == 1)
        return QStringLiteral("assembly");
    if (b.benchMode() == QLatin1String("Work") && b.wiringOn() == 0)
        return QStringLiteral("work");
    // Any other pair comes back as raw values, for example "BenchMode 'Work', WiringOn 1", so a
    // failing QCOMPARE shows what the bench actually held.
    return QStringLiteral("BenchMode '%1', WiringOn %2").arg(b.benchMode()).arg(b.wiringOn());
}

// The bench's tables hold the places the bench is laid out with: here the terminals whose place no
// wire route starts from, and every control but the slider marker.
void TestBench::layoutTables_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    struct Row {
        const char *name;
        QRect rc, rl;
    };
    // Each shared row gives the R-C and the R-L rectangle for one name. For example, SC1 is 255
    // twips high on R-C and 375 on R-L.
    const Row rows[] = {
        {"V11", {5400, 5160, 255, 255}, {5400, 5160, 255, 255}},
        {"V12", {6480, 5160, 255, 255}, {6480, 5160, 255, 255}},
        {"WI2", {2880, 5040, 255, 255}, {2880, 5040, 255, 255}},
        {"A12", {1440, 5160, 255, 255}, {1440, 5160, 255, 255}},
        {"SA1", {120, 3360, 255, 255}, {120, 3360, 255, 255}},
        {"SC1", {8280, 6120, 255, 255}, {8280, 6120, 255, 375}},
        {"SC2", {8280, 5400, 255, 255}, {8280, 5400, 255, 375}},
        {"R11", {1560, 3720, 375, 255}, {1320, 3720, 255, 255}},
        {"R12", {1920, 1320, 375, 255}, {1680, 1320, 255, 255}},
        {"H11", {3120, 1560, 375, 255}, {2880, 1560, 255, 255}},
        {"H12", {3120, 2040, 375, 255}, {2880, 1920, 255, 255}},
        {"H21", {7320, 4080, 255, 375}, {7320, 4080, 255, 255}},
        {"H22", {7800, 4080, 255, 375}, {7800, 4080, 255, 255}},
        {"Drz", {1440, 1680, 375, 1935}, {1200, 1680, 375, 1935}},
        {"Drezl", {8760, 3480, 555, 60}, {8760, 3720, 555, 60}},
        {"Vikl", {120, 2880, 615, 615}, {120, 2880, 495, 615}},
        {"Viklzam", {6960, 6000, 540, 630}, {6960, 6000, 540, 630}},
        {"faz", {6480, 2760, 1215, 255}, {6480, 2760, 1215, 255}},
        {"mash", {8040, 2760, 495, 255}, {7920, 2760, 495, 255}},
        {"masht", {8520, 2760, 735, 285}, {8400, 2760, 855, 285}},
    };
    // Each shared row becomes two test rows, one per lab, and the row name carries the lab prefix.
    for (const Row &row : rows) {
        QTest::addRow("R-C %s", row.name) << Lab::RC << row.name << row.rc;
        QTest::addRow("R-L %s", row.name) << Lab::RL << row.name << row.rl;
    }
    // Names that only one bench has are added for that lab alone, as written, including the
    // differing case of viklraz and Viklraz.
    QTest::newRow("R-C C11") << Lab::RC << "C11" << QRect(3480, 2640, 255, 255);
    QTest::newRow("R-C viklraz") << Lab::RC << "viklraz" << QRect(120, 2880, 540, 630);
    QTest::newRow("R-C Konden") << Lab::RC << "Konden" << QRect(3240, 3360, 735, 495);
    QTest::newRow("R-L L11") << Lab::RL << "L11" << QRect(2760, 3120, 255, 255);
    QTest::newRow("R-L Viklraz") << Lab::RL << "Viklraz" << QRect(120, 2880, 540, 630);
    QTest::newRow("R-L Jkor") << Lab::RL << "Jkor" << QRect(3600, 2880, 330, 1410);
}

void TestBench::layoutTables()
{
    QFETCH(Lab, lab);
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const auto place = tablePlace(lab, name);
    // The optional converts to bool, so an unknown name fails here with the name as the message,
    // before the rectangle is dereferenced.
    QVERIFY2(place, qPrintable(name));
    QCOMPARE(*place, twips);
}

void TestBench::layout_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    for (Lab lab : {Lab::RC, Lab::RL}) {
        const char *labName = lab == Lab::RC ? "R-C" : "R-L";
        const BenchLayout &layout = benchLayout(lab);
        QStringList names;
        // The names are every terminal code plus nine controls. Drez is left out because the bench
        // reset moves the slider marker off its table place.
        for (const TerminalArea &area : terminalAreas(lab))
            names << latin1(area.code);
        for (const ControlPlace *place :
             {&layout.Drz, &layout.Drezl, &layout.Vikl, &layout.Viklzam, &layout.openSwitchHolder,
              &layout.setting, &layout.faz, &layout.mash, &layout.masht})
            names << latin1(place->name);
        for (const QString &name : names) {
            // These names come from the same tables tablePlace searches, which is why the optional
            // is dereferenced without a check.
            QRect twips = *tablePlace(lab, name);
            // The switch area as the first bench reset leaves it: the size of its picture.
            if (name == QLatin1String("Vikl"))
                twips.setSize(resources::openSwitchPicture().size() * platform::TwipsPerPixel);
            QTest::addRow("%s %s", labName, qPrintable(name)) << lab << name << twips;
        }
    }
}

// Every control of the window but the slider marker, which the bench reset moves, where the
// bench's tables place it.
void TestBench::layout()
{
    QFETCH(Lab, lab);
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    useLab(lab);
    step(QStringLiteral("p3"));

    // Table places are in twips, and platform::twips turns them into the pixel rectangle the
    // widgets are given.
    const QRect pixels = platform::twips(twips.x(), twips.y(), twips.width(), twips.height());
    // A name found as a real QWidget must sit at that place and be shown. Otherwise it has to be a
    // lightweight ImageArea.
    if (auto *widget = bench().findChild<QWidget *>(name)) {
        QCOMPARE(widget->geometry(), pixels);
        QVERIFY(widget->isVisible());
        return;
    }
    auto *area = bench().findChild<platform::ImageArea *>(name);
    QVERIFY2(area, qPrintable(name));
    QCOMPARE(area->geometry(), pixels);
    // Only the lowercase viklraz counts as a hidden holder. The R-L holder named Viklraz is
    // therefore expected to be visible, as the switch test below relies on.
    const bool holder = name == QLatin1String("Drezl") || name == QLatin1String("Viklzam") ||
                        name == QLatin1String("viklraz");
    QCOMPARE(area->isVisible(), !holder);
}

void TestBench::atRest_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::newRow("R-C") << Lab::RC;
    QTest::newRow("R-L") << Lab::RL;
}

// The first visit to page 3: an empty blue panel in its yellow outline, the switch open, the
// slider marker at the bottom of the rheostat, the bench in view mode.
void TestBench::atRest()
{
    QFETCH(Lab, lab);
    useLab(lab);
    step(QStringLiteral("p3"));
    BenchWindow &b = bench();
    QVERIFY(b.isVisible());
    QVERIFY(!m_walk->elements().isVisible());
    QCOMPARE(b.objectName(), orveltest::windowName(WindowKind::Bench, int(lab)));
    QCOMPARE(b.windowTitle(), QStringLiteral("зорвенника"));
    QCOMPARE(mode(), QStringLiteral("view"));
    QCOMPARE(module().PageNo, qint16(3));

    QCOMPARE(shownAt({1390, 4880}), Yellow);
    // textDiffers returns an empty string when the region matches, so a non-empty result is the
    // failure. Twenty-seven blanks stand for an empty panel.
    QVERIFY2(textDiffers({1380, 4600}, {2550, 4900}, Blue, {1420, 4630}, 14, Red,
                         QString(27, QLatin1Char(' ')))
                 .isEmpty(),
             "the panel is not empty and blue");
    QCOMPARE(b.Vikl->picture(), resources::openSwitchPicture());
    QCOMPARE(b.Drez->picture(), resources::sliderMarkerPicture());
    // The marker's rest place differs by lab: x 970 on R-C and 810 on R-L, at tops 2542 and 2572.
    // It is always 37 by 4 pixels.
    const QPoint markerRest = lab == Lab::RC ? pixelOf({970, 2542}) : pixelOf({810, 2572});
    QCOMPARE(b.Drez->geometry(), QRect(markerRest, QSize(37, 4)));
    if (lab == Lab::RC) {
        // " 0" on the capacitor's face, in black.
        bool black = false;
        const QPoint face = pixelOf({1820, 2550});
        for (int y = face.y(); y < face.y() + 20; ++y) {
            for (int x = face.x(); x < face.x() + 30; ++x)
                black = black || (b.pixelAt({x, y}) & 0xFFFFFF) == 0;
        }
        QVERIFY(black);
    } else {
        QCOMPARE(b.Jkor->picture(), resources::armaturePicture());
    }
}

void TestBench::everyWireInEitherOrder_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("wire");
    QTest::addColumn<bool>("swapped");
    for (Lab lab : {Lab::RC, Lab::RL}) {
        // Each wire is tried twice, once with its key as written and once with the two terminal
        // codes swapped, and the row name shows the key used.
        for (int wire = 0; wire < WireCount; ++wire) {
            const std::string key(wireKey(lab, wire));
            const char *name = lab == Lab::RC ? "R-C" : "R-L";
            QTest::addRow("%s %d %s", name, wire, key.c_str()) << lab << wire << false;
            QTest::addRow("%s %d %s", name, wire, swappedKey(key).c_str()) << lab << wire << true;
        }
    }
}

void TestBench::everyWireInEitherOrder()
{
    QFETCH(Lab, lab);
    QFETCH(int, wire);
    QFETCH(bool, swapped);
    useLab(lab);
    step(QStringLiteral("p3"));
    step(QStringLiteral("p21"));
    QCOMPARE(mode(), QStringLiteral("assembly"));

    const QPointF end = [&] {
        // The last point of the route polyline is where the drawn wire must end. It is taken in
        // bench units because shownAt works in those units.
        const BenchPoint last = routePolyline(lab, wire).back();
        return QPointF(last.x, last.y);
    }();
    const WireStyle style = wireRoute(lab, wire).style;
    // Route styles keep their colour in BGR order, so fromBgr turns it into the QRgb the grab will
    // hold.
    const QRgb colour = QColor::fromRgb(fromBgr(style.colour)).rgb();
    // The end must not already show the wire's colour. Otherwise the comparison after wiring would
    // prove nothing.
    QVERIFY(shownAt(end) != colour);

    // After one wire, exactly that slot of WireDone is set, the total is 1 and no half pair is
    // left waiting.
    makeWire(wire, swapped);
    QCOMPARE(bench().wiresDone(), qint16(1));
    QCOMPARE(module().WireDone[std::size_t(wire)], qint16(1));
    QCOMPARE(bench().clickPair(), QString());
    QCOMPARE(shownAt(end), colour);
    // A key is six characters, two three-character terminal codes. For wire 0 on R-C it splits
    // into SC1 and V12, and both keep the cross-hair afterwards.
    const QString key = QString::fromLatin1(wireKey(lab, wire).data(), 6);
    QCOMPARE(bench().terminal(key.left(3).toStdString())->cursorShape(), Qt::CrossCursor);
    QCOMPARE(bench().terminal(key.mid(3).toStdString())->cursorShape(), Qt::CrossCursor);
    QCOMPARE(mode(), QStringLiteral("assembly"));
}

void TestBench::droppedPresses_data()
{
    // a code, with "/r" for the right button or "/d" for a double-click
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("clickPair");
    QTest::addColumn<QStringList>("crossed");

    // Columns: the presses in order, the half pair left waiting at the end, and the terminals
    // expected to carry the cross-hair.
    QTest::newRow("terminals of different wires")
        << QStringList{"SC1", "V11"} << "" << QStringList{"SC1", "V11"};
    QTest::newRow("one terminal twice") << QStringList{"SC1", "SC1"} << "" << QStringList{"SC1"};
    // SC1 and WU1 form no wire and are dropped as a pair, while V11 then starts a new pair and is
    // still waiting at the end.
    QTest::newRow("wrong pair, then a new one begins")
        << QStringList{"SC1", "WU1", "V11"} << "V11" << QStringList{"SC1", "WU1", "V11"};
    QTest::newRow("right button on both") << QStringList{"SC1/r", "V12/r"} << "" << QStringList{};
    QTest::newRow("right button on the second")
        << QStringList{"SC1", "V12/r"} << "SC1" << QStringList{"SC1"};
    QTest::newRow("double-click is one press")
        << QStringList{"SC1/d"} << "SC1" << QStringList{"SC1"};
}

void TestBench::droppedPresses()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, clickPair);
    QFETCH(QStringList, crossed);
    step(QStringLiteral("p3"));
    step(QStringLiteral("p21"));
    const QImage before = bench().grabClientArea();

    for (const QString &press : presses) {
        // A double-click is sent through the run's own helper at the area's centre. The check
        // fails if the terminal is unknown or the click could not be delivered.
        if (press.endsWith(QLatin1String("/d"))) {
            platform::ImageArea *area = bench().terminal(press.left(3).toStdString());
            QVERIFY(area && orveltest::doubleClick(*m_walk, area->geometry().center()));
            continue;
        }
        const bool right = press.endsWith(QLatin1String("/r"));
        pressTerminal(press.left(3), right ? Qt::RightButton : Qt::LeftButton);
    }
    QCOMPARE(bench().clickPair(), clickPair);
    QCOMPARE(bench().wiresDone(), qint16(0));
    for (int wire = 0; wire < WireCount; ++wire)
        QCOMPARE(module().WireDone[std::size_t(wire)], qint16(0));
    // Pressed terminals keep the cross-hair even when no wire results, and all the others must
    // still show the arrow.
    for (platform::ImageArea *area : bench().terminals) {
        const bool cross = crossed.contains(area->objectName());
        QCOMPARE(area->cursorShape(), cross ? Qt::CrossCursor : Qt::ArrowCursor);
    }
    // Nothing may be drawn by these presses, so the whole client area must match the grab taken on
    // entry.
    QCOMPARE(bench().grabClientArea(), before);
}

void TestBench::wireTwiceCountsOnce()
{
    step(QStringLiteral("p3"));
    step(QStringLiteral("p21"));
    makeWire(2);
    const QImage once = bench().grabClientArea();
    // Making wire 2 again from its other end neither adds to the count nor draws anything new. A
    // different wire still counts, bringing the total to 2.
    makeWire(2, true);
    QCOMPARE(bench().wiresDone(), qint16(1));
    QCOMPARE(bench().grabClientArea(), once);
    makeWire(0);
    QCOMPARE(bench().wiresDone(), qint16(2));
}

void TestBench::sixteenthWireStartsWork_data()
{
    // Reuses the two lab rows of atRest.
    atRest_data();
}

void TestBench::sixteenthWireStartsWork()
{
    QFETCH(Lab, lab);
    useLab(lab);
    step(QStringLiteral("p3"));
    step(QStringLiteral("p21"));
    // Wires are made from the highest index down to 1, with odd indices swapped, so both press
    // orders occur. Wire 0 is left for last.
    for (int wire = WireCount - 1; wire > 0; --wire)
        makeWire(wire, wire % 2);
    QCOMPARE(bench().wiresDone(), qint16(WireCount - 1));
    QCOMPARE(mode(), QStringLiteral("assembly"));
    QVERIFY(textDiffers({1380, 4600}, {2550, 4900}, Blue, {1420, 4630}, 14, Red,
                        QStringLiteral("Сборка схемы "))
                .isEmpty());

    // Wire 0 is closed in swapped order, V12 then SC1. The first press alone must leave the bench
    // in assembly.
    pressTerminal(QStringLiteral("V12"));
    QCOMPARE(mode(), QStringLiteral("assembly"));
    pressTerminal(QStringLiteral("SC1"));
    QCOMPARE(mode(), QStringLiteral("work"));
    QCOMPARE(bench().wiresDone(), qint16(WireCount));
    // Entering work mode clears every cross-hair, including those of wires made earlier.
    for (platform::ImageArea *area : bench().terminals)
        QCOMPARE(area->cursorShape(), Qt::ArrowCursor);

    QCOMPARE(shownAt({1390, 4880}), Yellow);
    const QString panel = textDiffers({1380, 4600}, {2550, 4900}, Green, {1420, 4630}, 14, Red,
                                      QStringLiteral("   Р А Б О Т А   "));
    QVERIFY2(panel.isEmpty(), qPrintable(panel));
    // The V1 readout shows the supply voltage of 218.00 as soon as work begins.
    const QString v1 = textDiffers({2860, 4100}, {3540, 4300}, White, {3000, 4120}, 12, Blue,
                                   QStringLiteral("218.00"));
    QVERIFY2(v1.isEmpty(), qPrintable(v1));
}

void TestBench::pressesOutsideAssemblyDoNothing_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("view mode on page 3") << QStringList{"p3"};
    QTest::newRow("work mode on page 21") << QStringList{"work"};
    // The last row leaves a finished task back to page 2 and comes to page 3 again from there,
    // which keeps work mode.
    QTest::newRow("work mode on page 3") << QStringList{"work", "back", "p3back"};
}

void TestBench::pressesOutsideAssemblyDoNothing()
{
    QFETCH(QStringList, steps);
    // The fetched column named steps hides the driver's steps method, so the base-class name is
    // written out.
    BenchDriver::steps(steps);
    const QString before = mode();
    const QImage shown = bench().grabClientArea();
    for (platform::ImageArea *area : bench().terminals) {
        // Both buttons are clicked at each terminal's centre directly on the bench widget, and
        // then a whole wire is tried as well. None of this may change the mode, the pair, the
        // cursors or the drawing.
        QTest::mouseClick(&bench(), Qt::LeftButton, {}, area->geometry().center());
        QTest::mouseClick(&bench(), Qt::RightButton, {}, area->geometry().center());
    }
    makeWire(0);
    QCOMPARE(mode(), before);
    QCOMPARE(bench().clickPair(), QString());
    for (platform::ImageArea *area : bench().terminals)
        QCOMPARE(area->cursorShape(), Qt::ArrowCursor);
    QCOMPARE(bench().grabClientArea(), shown);
}

void TestBench::modeTable_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("wiresDone");
    QTest::addColumn<QString>("clickPair");
    QTest::addColumn<QStringList>("crossed"); // terminals that carry the cross-hair cursor

    // Frm5 is the name shown by the walk while the bench is up. The other rows expect other
    // windows' names after leaving it.
    const QString rc = QStringLiteral("Frm5");
    QTest::newRow("first show") << QStringList{"p3"} << "view" << 3 << rc << 0 << ""
                                << QStringList{};
    QTest::newRow("back to the elements page")
        << QStringList{"p3", "back"} << "view" << 2 << "Frm4" << 0 << "" << QStringList{};
    QTest::newRow("forward to the manual")
        << QStringList{"p3", "fwd"} << "view" << 4 << "Frm6" << 0 << "" << QStringList{};
    QTest::newRow("page 21") << QStringList{"p3", "p21"} << "assembly" << 21 << rc << 0 << ""
                             << QStringList{};
    // The work step ends with all sixteen wires made.
    QTest::newRow("16th wire") << QStringList{"work"} << "work" << 21 << rc << 16 << ""
                               << QStringList{};
    // Leaving page 21 in work mode and coming back, forward or back, returns to assembly with the
    // count at zero.
    QTest::newRow("page 21 left forward in work mode, entered back")
        << QStringList{"work", "fwd", "p21back"} << "assembly" << 21 << rc << 0 << ""
        << QStringList{};
    QTest::newRow("page 21 left back in work mode, entered forward")
        << QStringList{"work", "back", "p21"} << "assembly" << 21 << rc << 0 << "" << QStringList{};
    // Coming back to page 21 restarts the count, so wire 2 makes it 1 again, while the cross-hairs
    // of wires 0 and 1 from the unfinished task stay.
    QTest::newRow("page 21 again restarts an unfinished task")
        << QStringList{"p3", "p21", "wire:0", "wire:1", "fwd", "p21back", "wire:2"} << "assembly"
        << 21 << rc << 1 << "" << QStringList{"SC1", "V12", "SC2", "V11", "WU2"};
    QTest::newRow("page 3 after an unfinished task still takes wires")
        << QStringList{"p3", "p21", "wire:0", "back", "p3back", "wire:1"} << "assembly" << 3 << rc
        << 2 << "" << QStringList{"SC1", "V12", "SC2", "V11"};
    QTest::newRow("page 3 from page 2 after an unfinished task")
        << QStringList{"p3", "p21", "wire:0", "start", "p3", "wire:1"} << "assembly" << 3 << rc << 2
        << "" << QStringList{"SC1", "V12", "SC2", "V11"};
    QTest::newRow("page 3 after a finished task stays in work mode")
        << QStringList{"work", "back", "p3back"} << "work" << 3 << rc << 16 << "" << QStringList{};
    // A half pair pressed before leaving is still held on return: SC1 then V12 makes wire 0, so
    // the count is 1 with nothing waiting.
    QTest::newRow("the click pair survives leaving the bench")
        << QStringList{"p3", "p21", "press:SC1", "fwd", "p21back", "press:V12"} << "assembly" << 21
        << rc << 1 << "" << QStringList{"SC1", "V12"};
    QTest::newRow("a single press waits on page 3")
        << QStringList{"p3", "p21", "press:SA2", "back", "p3back"} << "assembly" << 3 << rc << 0
        << "SA2" << QStringList{"SA2"};
    // Page 1 is reached from the bench while wires stay counted and crossed on the hidden bench.
    QTest::newRow("start from page 21") << QStringList{"p3", "p21", "wire:0", "start"} << "assembly"
                                        << 1 << "Frm1" << 1 << "" << QStringList{"SC1", "V12"};
    QTest::newRow("forward from page 21 draws page 22")
        << QStringList{"p3", "p21", "fwd"} << "assembly" << 22 << "Frm6" << 0 << ""
        << QStringList{};
    QTest::newRow("back from page 21 shows the manual")
        << QStringList{"p3", "p21", "back"} << "assembly" << 20 << "Frm6" << 0 << ""
        << QStringList{};
}

void TestBench::modeTable()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, mode);
    QFETCH(int, page);
    QFETCH(QString, shown);
    QFETCH(int, wiresDone);
    QFETCH(QString, clickPair);
    QFETCH(QStringList, crossed);

    BenchDriver::steps(steps);
    // The fetched column named mode hides the method, so the call goes through this.
    QCOMPARE(this->mode(), mode);
    QCOMPARE(module().PageNo, qint16(page));
    QCOMPARE(orveltest::shownName(*m_walk), shown);
    QCOMPARE(bench().wiresDone(), qint16(wiresDone));
    QCOMPARE(bench().clickPair(), clickPair);
    QStringList cross;
    for (platform::ImageArea *area : bench().terminals) {
        if (area->cursorShape() == Qt::CrossCursor)
            cross << area->objectName();
    }
    // Both lists are sorted so the order of bench().terminals does not matter to the comparison.
    cross.sort();
    crossed.sort();
    QCOMPARE(cross, crossed);
}

// The kept image holds the bench as the first wiring task found it. Page 3 shown from page 2
// shows it as it is; the bench reset of page 3 reached back from page 4 lasts until the next
// repaint only.
void TestBench::laterVisitsShowTheKeptImage()
{
    const QString gathering = QStringLiteral("Сборка схемы ");
    const QString blanks(27, QLatin1Char(' '));
    auto panelShows = [&](const QString &text) {
        return textDiffers({1380, 4600}, {2550, 4900}, Blue, {1420, 4630}, 14, Red, text);
    };

    step(QStringLiteral("p3"));
    // The very first page 3 shows an empty panel.
    QVERIFY(panelShows(blanks).isEmpty());
    step(QStringLiteral("p21"));
    // All wires are made here, finishing the first wiring task, and then the walk goes out to page
    // 1 and back in to page 3.
    step(QStringLiteral("all"));
    step(QStringLiteral("start"));
    step(QStringLiteral("p3"));
    QVERIFY(panelShows(gathering).isEmpty());
    // The readouts of A1, W, V2 and V3 kept from that first task.
    const QString readouts = readoutsDiffer(QStringList(4, QStringLiteral("0.00")));
    QVERIFY2(readouts.isEmpty(), qPrintable(readouts));

    step(QStringLiteral("fwd"));
    // Page 3 reached back from page 4 shows the reset bench with blank text until refresh repaints
    // from the kept image.
    step(QStringLiteral("p3back"));
    QVERIFY(panelShows(blanks).isEmpty());
    bench().refresh();
    QVERIFY(panelShows(gathering).isEmpty());
}

void TestBench::drawingAfterFirstTaskGoesWithHideAndShow()
{
    step(QStringLiteral("p3"));
    step(QStringLiteral("p21"));
    const BenchPoint last = routePolyline(Lab::RC, 2).back();
    const QPointF end(last.x, last.y);
    // The pixel at wire 2's end is recorded before wiring, so the same place can be checked later.
    const QRgb picture = shownAt(end);
    step(QStringLiteral("wire:2"));
    // Wire 2 is not one of the thin lead wires, so it is drawn red.
    QCOMPARE(shownAt(end), Red);
    step(QStringLiteral("fwd"));
    step(QStringLiteral("p21back"));
    // Leaving and coming back to page 21 removes the drawing and resets the count, with no
    // finished task in between.
    QCOMPARE(shownAt(end), picture);
    QCOMPARE(bench().wiresDone(), qint16(0));
}

void TestBench::routesEndInColourAndWidth_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("wire");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("width");

    struct Row {
        int wire;
        QPoint rc, rl;
    };
    // End points are in bench units. The two labs differ only for wires 7 to 10 and 13 to 15.
    const Row ends[] = {
        {0, {3537, 3883}, {3537, 3883}},  {1, {2927, 3794}, {2927, 3794}},
        {2, {2187, 3853}, {2187, 3853}},  {3, {1569, 3929}, {1569, 3929}},
        {4, {2925, 3799}, {2925, 3799}},  {5, {799, 3809}, {799, 3809}},
        {6, {110, 2597}, {110, 2597}},    {7, {843, 2832}, {683, 2832}},
        {8, {1723, 1141}, {1596, 1131}},  {9, {1826, 2016}, {1469, 2403}},
        {10, {3844, 3083}, {3836, 3092}}, {11, {4394, 4117}, {4394, 4117}},
        {12, {307, 2590}, {307, 2590}},   {13, {1020, 1080}, {860, 1080}},
        {14, {1889, 1990}, {1519, 2390}}, {15, {2158, 1990}, {1518, 2910}},
    };
    // The lead wires are drawn green and 2 pixels wide, and every other wire red and 5 wide.
    const QList<int> leads{0, 1, 4, 12, 13, 14, 15};
    for (const Row &row : ends) {
        const bool lead = leads.contains(row.wire);
        const QColor colour = lead ? Green : Red;
        const int width = lead ? 2 : 5;
        QTest::addRow("R-C %d", row.wire) << Lab::RC << row.wire << row.rc << colour << width;
        QTest::addRow("R-L %d", row.wire) << Lab::RL << row.wire << row.rl << colour << width;
    }
}

// Each wire alone on the bench: its end lies where the layout puts it, in its colour, as wide as
// its line, and nothing of it goes on past the end.
void TestBench::routesEndInColourAndWidth()
{
    QFETCH(Lab, lab);
    QFETCH(int, wire);
    QFETCH(QPoint, end);
    QFETCH(QColor, colour);
    QFETCH(int, width);
    useLab(lab);
    step(QStringLiteral("p3"));
    step(QStringLiteral("p21"));
    makeWire(wire);
    const QRgb wanted = colour.rgb();
    QCOMPARE(shownAt(end), wanted);

    // The last leg, in pixels.
    const std::vector<BenchPoint> route = routePolyline(lab, wire);
    // The point before the last fixes the last leg's direction, so a route needs at least two
    // points.
    const BenchPoint before = route[route.size() - 2];
    const QPoint tip = pixelOf(end);
    const QPoint from = pixelOf({double(before.x), double(before.y)});
    // A leg counts as vertical when it moves more in y than in x. `across` is the unit step at
    // right angles to it, and `along` the unit step toward the tip.
    const bool vertical = std::abs(tip.y() - from.y()) > std::abs(tip.x() - from.x());
    const QPoint across = vertical ? QPoint(1, 0) : QPoint(0, 1);
    const QPoint along =
        vertical ? QPoint(0, tip.y() > from.y() ? 1 : -1) : QPoint(tip.x() > from.x() ? 1 : -1, 0);
    // The grab's alpha is forced to opaque so the pixel compares equal to the opaque wanted
    // colour.
    auto isWire = [&](QPoint p) { return (bench().pixelAt(p) | 0xFF000000) == wanted; };

    // Across the line a pixel back from its end, where the leg before cannot reach.
    int thickness = 0;
    // The count runs over 13 pixels centred on the line, one pixel back from the tip. For example,
    // a red horizontal leg must cover exactly 5 of them.
    for (int k = -6; k <= 6; ++k)
        thickness += isWire(tip - along + across * k) ? 1 : 0;
    if (tip.x() == from.x() || tip.y() == from.y()) {
        QCOMPARE(thickness, width);
    } else {
        // A slanting leg is cut at a slant, so a little wider.
        QVERIFY2(thickness >= width && thickness <= width + 1,
                 qPrintable(QStringLiteral("%1 pixels across").arg(thickness)));
    }
    // Past the end, beyond a round cap.
    QVERIFY(!isWire(tip + along * (width / 2 + 2)));
}

void TestBench::controlsActOnlyInWorkMode_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<QStringList>("steps");
    const QList<std::pair<const char *, QStringList>> rows{
        {"view mode on page 3", {"p3"}},
        {"assembly mode on page 21", {"p3", "p21"}},
        {"assembly mode on page 3 after an unfinished task",
         {"p3", "p21", "wire:0", "back", "p3back"}},
        {"page 21 entered again after work", {"work", "switch", "fwd", "p21back"}},
    };
    for (const auto &[name, steps] : rows) {
        QTest::addRow("R-C %s", name) << Lab::RC << steps;
        QTest::addRow("R-L %s", name) << Lab::RL << steps;
    }
}

// Outside work mode the switch, the rheostat, the capacitor or armature and both lists neither
// change a setting nor draw anything.
void TestBench::controlsActOnlyInWorkMode()
{
    QFETCH(Lab, lab);
    QFETCH(QStringList, steps);
    useLab(lab);
    BenchDriver::steps(steps);
    BenchWindow &b = bench();
    QCOMPARE(b.switchOn(), qint16(0));
    const qint16 sliderPos = b.sliderPos();
    const float capSetting = b.capSetting();
    const QImage shown = drawingShown();
    const QRect marker = b.Drez->geometry();
    // The armature exists only on the R-L bench, so R-C records an empty rectangle.
    const QRect armature = b.Jkor ? b.Jkor->geometry() : QRect();

    // These cover the switch, rheostat rows 16 and 90 with both buttons, and both lists. The lab's
    // own setting control is then pressed with each button.
    const QStringList presses{"switch",  "rheo:16", "rheo:90", "rheo:90/r",
                              "trace:0", "scale:1", "trace:2", "scale:2"};
    const QStringList setting =
        lab == Lab::RC ? QStringList{"cap", "cap/r"} : QStringList{"arm/r", "arm/r", "arm/l"};
    BenchDriver::steps(presses + setting);

    QCOMPARE(b.switchOn(), qint16(0));
    QCOMPARE(b.sliderPos(), sliderPos);
    QCOMPARE(b.capSetting(), capSetting);
    QCOMPARE(b.armaturePos(), 0.0f);
    // traceNo stays -1 and the scale box stays empty, so neither list took a selection.
    QCOMPARE(b.traceNo(), qint16(-1));
    QCOMPARE(b.masht->text(), QString());
    QCOMPARE(b.Vikl->picture(), resources::openSwitchPicture());
    QCOMPARE(b.Drez->geometry(), marker);
    if (b.Jkor)
        QCOMPARE(b.Jkor->geometry(), armature);
    QCOMPARE(drawingShown(), shown);
}

void TestBench::controls_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<QStringList>("steps"); // after the sixteenth wire
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<int>("sliderPos");
    QTest::addColumn<float>("setting"); // CapSetting (R-C) or ArmaturePos (R-L)
    QTest::addColumn<double>("markerTop");
    QTest::addColumn<QStringList>("readouts"); // A1, W, V2, V3

    const QStringList off{"0.00", "0.00", "0.00", "0.00"};
    // Eleven capacitor presses bring the setting from 1 back to 1. Eleven armature pulls try to go
    // one step past the limit of 10.
    const QStringList elevenCaps(11, QStringLiteral("cap"));
    const QStringList elevenPulls(11, QStringLiteral("arm/r"));
    // The student "СПИ": R-C 218 V, 280 ohms, 245 ohms; R-L 218 V, 248 ohms, 1090 ohms. Row 90 of
    // the rheostat is y 993.4: slider position 59 on both benches; row 16 gives 40, row 17 41,
    // row 128 (the last) 69 on the R-C and 68 on the R-L bench.
    // clang-format off
    QTest::newRow("R-C switch on, slider never pressed")
        << Lab::RC << QStringList{"switch"} << true << 77 << 1.0f << 2542.0
        << QStringList{"0.09", "0.00", "0.00", "218.00"};
    QTest::newRow("R-C slider, then switch on")
        << Lab::RC << QStringList{"rheo:90", "switch"} << true << 59 << 1.0f << 1947.0
        << QStringList{"0.09", "1.08", "12.10", "217.66"};
    QTest::newRow("R-C capacitor pressed twice")
        << Lab::RC << QStringList{"switch", "rheo:90", "cap", "cap"} << true << 59 << 3.0f
        << 1947.0 << QStringList{"0.72", "69.86", "97.55", "194.96"};
    QTest::newRow("R-C row 16")
        << Lab::RC << QStringList{"switch", "rheo:16"} << true << 40 << 1.0f << 1320.0
        << QStringList{"0.09", "2.19", "24.75", "216.59"};
    QTest::newRow("R-C row 17")
        << Lab::RC << QStringList{"switch", "rheo:17"} << true << 41 << 1.0f << 1353.0
        << QStringList{"0.09", "2.13", "24.09", "216.66"};
    QTest::newRow("R-C last row")
        << Lab::RC << QStringList{"switch", "rheo:128"} << true << 69 << 1.0f << 2277.0
        << QStringList{"0.09", "0.48", "5.39", "217.93"};
    QTest::newRow("R-C switch off again")
        << Lab::RC << QStringList{"switch", "rheo:90", "switch"} << false << 59 << 1.0f << 1947.0
        << off;
    // Settings still change with the switch open, but every readout stays 0.00.
    QTest::newRow("R-C settings change with the switch open")
        << Lab::RC << QStringList{"rheo:90", "cap", "cap"} << false << 59 << 3.0f << 1947.0 << off;
    QTest::newRow("R-C eleven capacitor presses come round")
        << Lab::RC << QStringList{"switch"} + elevenCaps << true << 77 << 1.0f << 2542.0
        << QStringList{"0.09", "0.00", "0.00", "218.00"};
    // Work mode continues on page 3 once the task is finished.
    QTest::newRow("R-C work on page 3 after the finished task")
        << Lab::RC << QStringList{"back", "p3back", "rheo:90", "switch"} << true << 59 << 1.0f
        << 1947.0 << QStringList{"0.09", "1.08", "12.10", "217.66"};
    // On page 3 the capacitor is pressed a third time and its setting reaches 4. The slider is
    // back at rest, because the page-3 reset moves the marker.
    QTest::newRow("R-C the capacitor keeps its setting on page 3")
        << Lab::RC << QStringList{"cap", "cap", "back", "p3back", "cap"} << false << 77 << 4.0f
        << 2542.0 << off;

    QTest::newRow("R-L switch on, slider never pressed")
        << Lab::RL << QStringList{"switch"} << true << 77 << 0.0f << 2572.0
        << QStringList{"0.20", "1.00", "0.00", "218.00"};
    QTest::newRow("R-L armature pulled out three steps")
        << Lab::RL << QStringList{"switch", "rheo:90", "arm/r", "arm/r", "arm/r"} << true << 59
        << 3.0f << 1970.6 << QStringList{"0.71", "72.50", "85.12", "193.07"};
    QTest::newRow("R-L armature pushed in at 0 stays")
        << Lab::RL << QStringList{"switch", "arm/l"} << true << 77 << 0.0f << 2572.0
        << QStringList{"0.20", "1.00", "0.00", "218.00"};
    QTest::newRow("R-L eleven pulls stop at 10")
        << Lab::RL << QStringList{"switch"} + elevenPulls << true << 77 << 10.0f << 2572.0
        << QStringList{"2.13", "113.76", "0.00", "218.00"};
    QTest::newRow("R-L row 16")
        << Lab::RL << QStringList{"switch", "rheo:16"} << true << 40 << 0.0f << 1336.0
        << QStringList{"0.19", "10.28", "48.11", "211.52"};
    // On R-L the marker top rises 33.4 units per slider position from 1336 at 40: 40 plus 28 gives
    // 68 and 1336 + 28 × 33.4 = 2271.2.
    QTest::newRow("R-L last row")
        << Lab::RL << QStringList{"switch", "rheo:128"} << true << 68 << 0.0f << 2271.2
        << QStringList{"0.20", "3.39", "12.03", "217.39"};
    QTest::newRow("R-L settings change with the switch open")
        << Lab::RL << QStringList{"rheo:90", "arm/r", "arm/r"} << false << 59 << 2.0f << 1970.6
        << off;
    QTest::newRow("R-L work on page 3 after the finished task")
        << Lab::RL << QStringList{"arm/r", "back", "p3back", "arm/r", "arm/r", "switch"} << true
        << 77 << 2.0f << 2572.0 << QStringList{"0.60", "8.96", "0.00", "218.00"};
    // clang-format on
}

// The controls in work mode, pressed where the student presses them: the settings they leave,
// where the slider marker and the armature stand, the capacitor's face and the four readouts.
void TestBench::controls()
{
    QFETCH(Lab, lab);
    QFETCH(QStringList, steps);
    QFETCH(bool, switchOn);
    QFETCH(int, sliderPos);
    QFETCH(float, setting);
    QFETCH(double, markerTop);
    QFETCH(QStringList, readouts);
    useLab(lab);
    // Every row first finishes the wiring task. Its own steps then run in work mode.
    BenchDriver::steps(QStringList{"work"} + steps);
    BenchWindow &b = bench();
    QCOMPARE(mode(), QStringLiteral("work"));

    // A closed switch is held as -1 and an open one as 0.
    QCOMPARE(b.switchOn(), qint16(switchOn ? -1 : 0));
    QCOMPARE(b.Vikl->picture(),
             switchOn ? resources::closedSwitchPicture() : resources::openSwitchPicture());
    QCOMPARE(b.sliderPos(), qint16(sliderPos));
    const double markerLeft = lab == Lab::RC ? 970 : 810;
    QCOMPARE(b.Drez->geometry(), QRect(pixelOf({markerLeft, markerTop}), QSize(37, 4)));
    if (lab == Lab::RC) {
        QCOMPARE(b.capSetting(), setting);
    } else {
        QCOMPARE(b.armaturePos(), setting);
        // Each armature step moves it 23.7 units right of 1898, so setting 3 puts its left edge at
        // 1969.1.
        QCOMPARE(b.Jkor->geometry().topLeft(), pixelOf({1898 + 23.7 * setting, 2119}));
    }
    if (steps.contains(QStringLiteral("cap"))) {
        // The face shows the setting less one, on the grey the last press put there.
        const QPointF corner = b.Konden->position();
        const QString face = textDiffers(corner + QPointF(60, 50), corner + QPointF(320, 310), Grey,
                                         corner + QPointF(90, 80), 14, Black,
                                         QString::fromStdString(platform::numberText(setting - 1)));
        QVERIFY2(face.isEmpty(), qPrintable(face));
    }
    const QString shown = readoutsDiffer(readouts);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    // On page 3 V1 shows what the bench kept: the supply voltage went with the last repaint.
    const bool page3 = steps.contains(QStringLiteral("p3back"));
    // V1 is not a readout that measuring redraws, so on page 3 it still holds the kept 0.00.
    const QString v1 = textDiffers({2860, 4100}, {3540, 4300}, White, {3000, 4120}, 12, Blue,
                                   page3 ? QStringLiteral("0.00") : QStringLiteral("218.00"));
    QVERIFY2(v1.isEmpty(), qPrintable(v1));
}

void TestBench::switchHitArea_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<QPoint>("offset"); // pixels from the switch picture's top left corner
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("counts");
    struct Row {
        const char *name;
        QPoint offset;
        bool right, counts;
    };
    // One pixel is 7.9 units across and 11.0 down.
    const Row rows[] = {
        {"X 166, Y 11: the corner inside", {21, 1}, false, true},
        {"X 277, Y 110: the far corner", {35, 10}, false, true},
        {"X 150, Y 55", {19, 5}, false, false},
        {"X 158, Y 55", {20, 5}, false, false},
        {"X 221, Y 132", {28, 12}, false, false},
        {"X 221, Y 121", {28, 11}, false, false},
        {"X 221, Y 0: the top row", {28, 0}, false, false},
        {"right button", {28, 5}, true, false},
    };
    for (const Row &row : rows) {
        QTest::addRow("R-C %s", row.name) << Lab::RC << row.offset << row.right << row.counts;
        QTest::addRow("R-L %s", row.name) << Lab::RL << row.offset << row.right << row.counts;
    }
}

// Only the right half of the push button's head switches; a press elsewhere does nothing at all,
// not even a new measurement.
void TestBench::switchHitArea()
{
    QFETCH(Lab, lab);
    QFETCH(QPoint, offset);
    QFETCH(bool, right);
    QFETCH(bool, counts);
    useLab(lab);
    // The unqualified call works here because no local named steps hides the method.
    steps({"work", "rheo:90"});
    // The repaint takes the readouts away; only a measurement brings them back.
    step(QStringLiteral("refresh"));
    const QImage before = drawingShown();
    // The press is made at the given pixel offset inside the switch picture with the chosen
    // button.
    pressIn(bench().Vikl, offset, right ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(bench().switchOn(), qint16(counts ? -1 : 0));
    if (counts) {
        QCOMPARE(bench().Vikl->picture(), resources::closedSwitchPicture());
        // A counting press closes the switch and measures. These are the readouts for slider
        // position 59 with the switch closed.
        const QStringList wanted = lab == Lab::RC ? QStringList{"0.09", "1.08", "12.10", "217.66"}
                                                  : QStringList{"0.20", "5.72", "23.92", "216.14"};
        const QString shown = readoutsDiffer(wanted);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    } else {
        // A missed press must leave everything exactly as the refresh left it, readouts absent.
        QCOMPARE(drawingShown(), before);
    }
}

void TestBench::switchLooksAlikeOnBothBenches_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("open") << false;
    QTest::newRow("closed") << true;
}

// The R-L bench keeps the open switch's holder visible under the switch area; nothing of it may
// show beside the switch's own picture.
void TestBench::switchLooksAlikeOnBothBenches()
{
    QFETCH(bool, closed);
    QImage shown[2];
    // Both labs run in one row. Each call to useLab moves the same run to the other bench.
    for (const Lab lab : {Lab::RC, Lab::RL}) {
        useLab(lab);
        step(QStringLiteral("work"));
        if (closed)
            step(QStringLiteral("switch"));
        QCOMPARE(bench().switchOn(), qint16(closed ? -1 : 0));
        // Index 0 holds R-C and 1 holds R-L. Only the switch area's own rectangle is cut from each
        // grab.
        shown[lab == Lab::RL] = bench().grabClientArea().copy(bench().Vikl->geometry());
    }
    QCOMPARE(shown[1], shown[0]);
}

void TestBench::pressesThatOnlyMeasure_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<QStringList>("steps"); // after the sixteenth wire
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("readouts");
    const QStringList rcReadouts{"0.09", "1.08", "12.10", "217.66"};
    const QStringList rlReadouts{"0.20", "5.72", "23.92", "216.14"};
    // The switch is closed, slider row 90 chosen, and the armature pulled to its limit of 10, so
    // one more pull changes no setting.
    QStringList pulledOut{"switch", "rheo:90"};
    for (int i = 0; i < 10; ++i)
        pulledOut << QStringLiteral("arm/r");
    QTest::newRow("R-C right button on the rheostat")
        << Lab::RC << QStringList{"switch", "rheo:90"} << "rheo:40/r" << rcReadouts;
    QTest::newRow("R-C right button on the capacitor")
        << Lab::RC << QStringList{"switch", "rheo:90"} << "cap/r" << rcReadouts;
    QTest::newRow("R-L right button on the rheostat")
        << Lab::RL << QStringList{"switch", "rheo:90"} << "rheo:40/r" << rlReadouts;
    QTest::newRow("R-L armature pushed in at 0")
        << Lab::RL << QStringList{"switch", "rheo:90"} << "arm/l" << rlReadouts;
    QTest::newRow("R-L armature pulled out at 10")
        << Lab::RL << pulledOut << "arm/r" << QStringList{"1.24", "223.05", "149.30", "126.47"};
}

// A press that changes no setting still measures and redraws every reading.
void TestBench::pressesThatOnlyMeasure()
{
    QFETCH(Lab, lab);
    QFETCH(QStringList, steps);
    QFETCH(QString, press);
    QFETCH(QStringList, readouts);
    useLab(lab);
    BenchDriver::steps(QStringList{"work"} + steps);
    BenchWindow &b = bench();
    const qint16 sliderPos = b.sliderPos();
    const float setting = lab == Lab::RC ? b.capSetting() : b.armaturePos();
    const QRect marker = b.Drez->geometry();
    const QRect armature = b.Jkor ? b.Jkor->geometry() : QRect();
    // The readouts shown before the press are checked first, and refresh must then clear them.
    // Otherwise their return would prove no measurement.
    QVERIFY(readoutsDiffer(readouts).isEmpty());
    step(QStringLiteral("refresh"));
    QVERIFY(!readoutsDiffer(readouts).isEmpty());

    step(press);
    const QString shown = readoutsDiffer(readouts);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QCOMPARE(b.sliderPos(), sliderPos);
    QCOMPARE(lab == Lab::RC ? b.capSetting() : b.armaturePos(), setting);
    QCOMPARE(b.Drez->geometry(), marker);
    // The armature is checked only on the R-L bench.
    if (b.Jkor)
        QCOMPARE(b.Jkor->geometry(), armature);
}

void TestBench::newTaskMeasuresWithTheSliderAtRest_data()
{
    QTest::addColumn<Lab>("lab");
    QTest::addColumn<int>("row");            // of the rheostat's click area that gives position 50
    QTest::addColumn<QStringList>("atRest"); // A1, W, V2, V3 of a fresh bench, switch closed
    // Row 54 of R-C and row 55 of R-L both give slider position 50. The other columns hold the
    // readouts of a fresh bench with the switch closed.
    QTest::newRow("R-C") << Lab::RC << 54 << QStringList{"0.09", "0.00", "0.00", "218.00"};
    QTest::newRow("R-L") << Lab::RL << 55 << QStringList{"0.20", "1.00", "0.00", "218.00"};
}

// The bench reset puts the slider marker at rest, and the rheostat with it: a task wired again
// after one finished at position 50 measures as a fresh bench does.
void TestBench::newTaskMeasuresWithTheSliderAtRest()
{
    QFETCH(Lab, lab);
    QFETCH(int, row);
    QFETCH(QStringList, atRest);
    useLab(lab);
    steps({"work", "switch", QStringLiteral("rheo:%1").arg(row)});
    QCOMPARE(bench().sliderPos(), qint16(50));
    // At position 50 the readouts must differ from the rest values, or the later match would prove
    // nothing.
    QVERIFY(!readoutsDiffer(atRest).isEmpty());

    // Going out and back into page 21 starts a new task. The task is then wired whole and the
    // switch closed again.
    steps({"fwd", "p21back", "all", "switch"});
    const QString shown = readoutsDiffer(atRest);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    // The reset left the marker, and the slider position with it, at the bottom.
    QCOMPARE(bench().sliderPos(), SliderBottom);
}

// QTEST_MAIN builds main around this class. The moc file is included because the Q_OBJECT class is
// declared in this source.
QTEST_MAIN(TestBench)
#include "test_bench.moc"
