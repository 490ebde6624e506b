// The title and elements pages on the real windows: what they draw for each lab choice, the
// initials typed key by key, the rule on every loss of focus, the forward gate and its mend, and
// the steps that empty and focus the initials box.

#include "frame/elementswindow.h"
#include "frame/modulestate.h"
#include "frame/titlewindow.h"
#include "orveldriver.h"

#include <QTest>

using namespace orvel;
using orveltest::press;
using orveltest::typeText;

namespace {

// Stands in for the bench: remembers the parameters the walk brought to it.
class FakeBench : public BenchPage {
public:
    explicit FakeBench(int lab) : BenchPage(Scale::Bench, Navigation::PictureBoxes)
    {
        setObjectName(lab == 1 ? QStringLiteral("Frm5") : QStringLiteral("Frm5L"));
    }
    void mUkaz(qint16) override {}
    void Beginust() override {}
    void LabRab() override {}
    Parameters arrivedWith;
    int arrivals = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        ++arrivals;
        const ModuleState &state = module();
        arrivedWith = {state.SupplyVoltage, state.RheostatMax, state.ReactanceBase};
        BenchPage::showEvent(event);
    }
};

Parameters parameters()
{
    const ModuleState &state = module();
    return {state.SupplyVoltage, state.RheostatMax, state.ReactanceBase};
}

const Parameters NoParameters{0, 0, 0};
const Parameters RcSpi{218, 280, 245};
const Parameters RlSpi{218, 248, 1090};

// The top of the navigation pictures, in page units.
constexpr double NavigationTop = 6240 / 33.975;

} // namespace

namespace QTest {
template <> char *toString(const Parameters &p)
{
    return toString(QString("%1 V, %2 ohms, %3 ohms")
                        .arg(p.supplyVoltage)
                        .arg(p.rheostatMax)
                        .arg(p.reactanceBase));
}
} // namespace QTest

Q_DECLARE_METATYPE(Parameters)

class TestTitlePage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void titleLinesFollowTheLab_data();
    void titleLinesFollowTheLab();
    void stripAndInitialsBox();
    void elementsPageFlowsAboveTheNavigation_data();
    void elementsPageFlowsAboveTheNavigation();

    void refusedEntries_data();
    void refusedEntries();
    void validEntriesPass_data();
    void validEntriesPass();
    void ruleRunsOnEveryLossOfFocus();
    void earlierLettersPassAfterBackOrStart_data();
    void earlierLettersPassAfterBackOrStart();
    void gateComputesForTheLabNowChosen_data();
    void gateComputesForTheLabNowChosen();
    void elementsBackEmptiesAndFocusesTheBox();
    void elementsStartThenForwardRedrawsAndKeepsTheText();
    void noLabKeepsTheElementsPage();
    void tabOrderAndRestoredFocus();

private:
    StartWindow &start() { return m_walk->start(); }
    TitleWindow &title() { return static_cast<TitleWindow &>(m_walk->title()); }
    ElementsWindow &elements() { return static_cast<ElementsWindow &>(m_walk->elements()); }
    void chooseLab(int lab);
    void openTitle(int lab);
    void typeInitials(const QString &text);
    bool showing(const char *name) const
    {
        return orveltest::shownName(*m_walk) == QLatin1String(name);
    }
    // Ink of the drawing (not of controls) in a rectangle of page units, or of pixels.
    int inkIn(platform::Window &window, QRectF units) const;
    int inkInPixels(platform::Window &window, QRect pixels) const;

    std::unique_ptr<orveltest::FrameRun> m_walk;
    std::map<int, FakeBench *> m_benches;
    int m_ends = 0;
};

void TestTitlePage::init()
{
    m_ends = 0;
    m_walk = std::make_unique<orveltest::FrameRun>([this] { ++m_ends; });
    m_benches.clear();
    m_walk->setFactory(WindowKind::Title, [](int) { return std::make_unique<TitleWindow>(); });
    m_walk->setFactory(WindowKind::Elements,
                       [](int) { return std::make_unique<ElementsWindow>(); });
    m_walk->setFactory(WindowKind::Bench, [this](int lab) {
        auto bench = std::make_unique<FakeBench>(lab);
        m_benches[lab] = bench.get();
        return bench;
    });
    QVERIFY(m_walk->showStart());
}

void TestTitlePage::cleanup()
{
    m_walk.reset();
    QCOMPARE(m_ends, 0);
}

void TestTitlePage::chooseLab(int lab)
{
    QVERIFY(start().isVisible());
    if (lab == 1)
        QTest::mouseClick(start().Op1, Qt::LeftButton);
    else if (lab == 2)
        QTest::mouseClick(start().Opt2, Qt::LeftButton);
    QCOMPARE(module().LabNo, qint16(lab));
}

void TestTitlePage::openTitle(int lab)
{
    chooseLab(lab);
    QVERIFY(press(start(), orveltest::Forward));
    QVERIFY(showing("Frm3"));
}

void TestTitlePage::typeInitials(const QString &text)
{
    QTest::mouseClick(title().Txt1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), title().Txt1);
    typeText(title().Txt1, text);
    QCOMPARE(title().Txt1->text(), text);
}

int TestTitlePage::inkIn(platform::Window &window, QRectF units) const
{
    return inkInPixels(
        window, QRectF(window.toPixels(units.topLeft()), window.toPixels(units.bottomRight()))
                    .toAlignedRect());
}

int TestTitlePage::inkInPixels(platform::Window &window, QRect pixels) const
{
    const QRgb ground = window.backgroundColour().rgb() & 0xFFFFFF;
    int ink = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ink += window.pixelAt({x, y}) != ground;
    }
    return ink;
}

void TestTitlePage::titleLinesFollowTheLab_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<bool>("rcLine");
    QTest::addColumn<bool>("rlLines");
    QTest::newRow("R-C") << 1 << true << false;
    QTest::newRow("R-L") << 2 << false << true;
    QTest::newRow("no lab") << 0 << false << false;
}

void TestTitlePage::titleLinesFollowTheLab()
{
    QFETCH(int, lab);
    QFETCH(bool, rcLine);
    QFETCH(bool, rlLines);
    openTitle(lab);
    TitleWindow &page = title();
    // The R-C line alone begins left of x 30; the R-L lines stand at (30, 40) and (50, 50).
    QCOMPARE(inkIn(page, QRectF(6, 41, 22, 7)) > 0, rcLine);
    QCOMPARE(inkIn(page, QRectF(52, 52, 60, 6)) > 0, rlLines);
    // Each title line pushes the aim block down by its line: the first ink at x 5 (left of every
    // title line) is the top of "Цель работы:", a few pixels below where its line begins.
    const double lh = 24 / page.pixelsPerUnitY();
    const double aimTop = (lab == 1 ? 40 : lab == 2 ? 50 : 30) + 2 * lh;
    int firstInk = -1;
    for (int y = int(30 * page.pixelsPerUnitY()); y < 453 && firstInk < 0; ++y) {
        if (inkInPixels(page, QRect(16, y, 5, 1)) > 0)
            firstInk = y;
    }
    const double aimTopPixels = aimTop * page.pixelsPerUnitY();
    QVERIFY2(firstInk >= aimTopPixels + 2 && firstInk <= aimTopPixels + 8,
             qPrintable(QString("aim at %1, ink from %2").arg(aimTopPixels).arg(firstInk)));
    // Every drawing of the page ends regular, which is what the next label is printed in.
    QVERIFY(!page.surface().bold() && !page.surface().italic());

    // Drawn again for another lab after a start step: the old lines are gone.
    QVERIFY(press(page, orveltest::Start));
    chooseLab(lab == 1 ? 2 : 1);
    QVERIFY(press(start(), orveltest::Forward));
    QCOMPARE(inkIn(page, QRectF(6, 41, 22, 7)) > 0, lab != 1);
}

void TestTitlePage::stripAndInitialsBox()
{
    openTitle(1);
    TitleWindow &page = title();
    const QColor cyan(0, 255, 255);
    // The strip runs from x 1 to beyond the right edge.
    QCOMPARE(QColor(page.pixelAt({631, int(125.5 * page.pixelsPerUnitY())})), cyan);
    QCOMPARE(QColor(page.pixelAt({4, int(125.5 * page.pixelsPerUnitY())})), cyan);

    platform::TextBox *box = page.Txt1;
    QCOMPARE(box->geometry(), platform::twips(6360, 5760, 975, 480));
    QCOMPARE(box->palette().color(QPalette::Base), cyan);
    QVERIFY(box->font().bold());
    QCOMPARE(box->font().pixelSize(), 18);
    QVERIFY(box->text().isEmpty());
    // No printed line lies hidden under the box.
    QCOMPARE(inkIn(page, QRectF(page.toUnits(box->geometry().topLeft()),
                                page.toUnits(box->geometry().bottomRight()))),
             0);
}

void TestTitlePage::elementsPageFlowsAboveTheNavigation_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("eighthLine");
    QTest::newRow("R-C") << 1 << 16 << QStringLiteral("  3. Конденсатора переменной емкости  С1;");
    QTest::newRow("R-L") << 2 << 16 << QStringLiteral("  3. Индуктивной   катушки      L1;");
    QTest::newRow("no lab") << 0 << 13 << QStringLiteral("  6. Ваттметра  W;");
}

void TestTitlePage::elementsPageFlowsAboveTheNavigation()
{
    QFETCH(int, lab);
    QFETCH(int, lines);
    QFETCH(QString, eighthLine);
    module().LabNo = qint16(lab);
    ElementsWindow &page = elements();
    page.show();
    Surface &s = page.surface();
    const double lh = 24 / page.pixelsPerUnitY();
    // The label and the lines flowing below it, each 24 pixels high, end above the navigation
    // pictures.
    QVERIFY(qAbs(s.position().y() - (1 + lines * lh)) < 1e-6);
    QVERIFY(s.position().y() < NavigationTop);

    // The eighth line (its text at 14 points, regular) ends where that text ends.
    const double top = 1 + 7 * lh;
    const double width = s.textWidth(eighthLine);
    QVERIFY(inkIn(page, QRectF(width - 3, top + 1, 3, lh - 2)) > 0);
    QCOMPARE(inkIn(page, QRectF(width + 1, top + 1, 30, lh - 2)), 0);
}

void TestTitlePage::refusedEntries_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing") << QString();
    QTest::newRow("two letters") << QStringLiteral("СП");
    QTest::newRow("leading blank") << QStringLiteral(" СПИ");
    QTest::newRow("small letters") << QStringLiteral("спи");
    QTest::newRow("Ё") << QStringLiteral("ЁЖИ");
    QTest::newRow("Ъ") << QStringLiteral("СЪИ");
    QTest::newRow("Latin look-alike") << QStringLiteral("CПИ");
    QTest::newRow("digits") << QStringLiteral("123");
    QTest::newRow("emoji") << QStringLiteral("СП😀");
}

void TestTitlePage::refusedEntries()
{
    QFETCH(QString, typed);
    openTitle(1);
    if (!typed.isEmpty())
        typeInitials(typed);
    QVERIFY(press(title(), orveltest::Forward));
    QVERIFY(showing("Frm3"));
    QCOMPARE(module().PageNo, qint16(1));
    QVERIFY(title().Txt1->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), title().Txt1);
    QCOMPARE(title().initialsRule().indexes(), (InitialsIndexes{}));
    // Refused, the entry still left its (partial) parameters; the gate kept it from the bench.
    if (!typed.isEmpty())
        QCOMPARE(module().SupplyVoltage, typed.startsWith(QStringLiteral("С")) ? 218.0f : 200.0f);
}

void TestTitlePage::validEntriesPass_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Parameters>("expected");
    QTest::newRow("R-C СПИ") << 1 << QStringLiteral("СПИ") << RcSpi;
    QTest::newRow("R-L СПИ") << 2 << QStringLiteral("СПИ") << RlSpi;
    QTest::newRow("R-C four letters") << 1 << QStringLiteral("СПИН") << RcSpi;
    QTest::newRow("R-L ЯЯЯ") << 2 << QStringLiteral("ЯЯЯ") << Parameters{231, 293, 1310};
    QTest::newRow("R-C a thousand characters")
        << 1 << QStringLiteral("ААА") + QString(997, QChar(u'ж')) << Parameters{201, 205, 205};
}

void TestTitlePage::validEntriesPass()
{
    QFETCH(int, lab);
    QFETCH(QString, typed);
    QFETCH(Parameters, expected);
    openTitle(lab);
    typeInitials(typed);
    // Typing alone does not run the rule.
    QCOMPARE(parameters(), NoParameters);
    // The focus leaves the box for the forward picture first: the rule runs, then the gate.
    QVERIFY(press(title(), orveltest::Forward));
    QVERIFY(showing("Frm4"));
    QCOMPARE(module().PageNo, qint16(2));
    QCOMPARE(parameters(), expected);
    // On to the bench of the lab, which gets them.
    QVERIFY(press(elements(), orveltest::Forward));
    QCOMPARE(orveltest::shownName(*m_walk), orveltest::windowName(WindowKind::Bench, lab));
    QCOMPARE(module().PageNo, qint16(3));
    QCOMPARE(m_benches.at(lab)->arrivedWith, expected);
}

void TestTitlePage::ruleRunsOnEveryLossOfFocus()
{
    openTitle(2);
    typeInitials(QStringLiteral("СПИ"));
    QTest::keyClick(title().Txt1, Qt::Key_Tab);
    QCOMPARE(parameters(), RlSpi);
    QCOMPARE(title().initialsRule().indexes(), (InitialsIndexes{0, 18, 16, 9}));
    // Back into the box and out again by the keyboard, with other letters.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), title().Txt1);
    title().Txt1->selectAll();
    typeText(title().Txt1, QStringLiteral("ААА"));
    QTest::keyClick(title().Txt1, Qt::Key_Backtab);
    QCOMPARE(parameters(), (Parameters{201, 203, 1010}));
}

void TestTitlePage::earlierLettersPassAfterBackOrStart_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("pageOnStartWindow");
    QTest::newRow("back") << int(orveltest::Back) << 0;
    QTest::newRow("start") << int(orveltest::Start) << 1;
}

void TestTitlePage::earlierLettersPassAfterBackOrStart()
{
    QFETCH(int, picture);
    QFETCH(int, pageOnStartWindow);
    openTitle(1);
    typeInitials(QStringLiteral("СПИ"));
    QVERIFY(press(title(), orveltest::Picture(picture)));
    QVERIFY(showing("Frm1"));
    QCOMPARE(module().PageNo, qint16(pageOnStartWindow));
    QVERIFY(title().Txt1->text().isEmpty());
    QCOMPARE(parameters(), RcSpi);

    QVERIFY(press(start(), orveltest::Forward));
    QVERIFY(showing("Frm3"));
    QVERIFY(title().Txt1->text().isEmpty());
    // Forward without touching the box: the letters read before still pass.
    QVERIFY(press(title(), orveltest::Forward));
    QVERIFY(showing("Frm4"));
    QCOMPARE(parameters(), RcSpi);
}

void TestTitlePage::gateComputesForTheLabNowChosen_data()
{
    QTest::addColumn<int>("firstLab");
    QTest::addColumn<Parameters>("firstParameters");
    QTest::addColumn<int>("secondLab");
    QTest::addColumn<Parameters>("secondParameters");
    QTest::newRow("R-C, then R-L") << 1 << RcSpi << 2 << RlSpi;
    QTest::newRow("R-L, then R-C") << 2 << RlSpi << 1 << RcSpi;
    QTest::newRow("no lab, then R-C") << 0 << NoParameters << 1 << RcSpi;
}

void TestTitlePage::gateComputesForTheLabNowChosen()
{
    QFETCH(int, firstLab);
    QFETCH(Parameters, firstParameters);
    QFETCH(int, secondLab);
    QFETCH(Parameters, secondParameters);
    openTitle(firstLab);
    typeInitials(QStringLiteral("СПИ"));
    QVERIFY(press(title(), orveltest::Forward));
    QVERIFY(showing("Frm4"));
    QCOMPARE(parameters(), firstParameters);

    QVERIFY(press(elements(), orveltest::Start));
    chooseLab(secondLab);
    // The choice alone changes no parameter, nor does page 1 drawn again.
    QCOMPARE(parameters(), firstParameters);
    QVERIFY(press(start(), orveltest::Forward));
    QCOMPARE(parameters(), firstParameters);
    QCOMPARE(title().Txt1->text(), QStringLiteral("СПИ"));

    // Passing the gate on the stored letters gives the parameters of the lab now chosen.
    QVERIFY(press(title(), orveltest::Forward));
    QVERIFY(showing("Frm4"));
    QCOMPARE(parameters(), secondParameters);
    QVERIFY(press(elements(), orveltest::Forward));
    QCOMPARE(m_benches.at(secondLab)->arrivedWith, secondParameters);
}

void TestTitlePage::elementsBackEmptiesAndFocusesTheBox()
{
    openTitle(1);
    typeInitials(QStringLiteral("СПИ"));
    QVERIFY(press(title(), orveltest::Forward));
    QVERIFY(showing("Frm4"));
    // A mark on page 1 shows whether the step back draws the page again.
    title().surface().point({100, 100}, QColor(255, 0, 0));
    QVERIFY(press(elements(), orveltest::Back));
    QVERIFY(showing("Frm3"));
    QCOMPARE(module().PageNo, qint16(1));
    QVERIFY(title().Txt1->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), title().Txt1);
    QCOMPARE(title().surface().pointColour({100, 100}), QColor(255, 0, 0));
    QCOMPARE(parameters(), RcSpi);
    // The box holds the focus, so forward first runs the rule on the empty box: refused.
    QVERIFY(press(title(), orveltest::Forward));
    QVERIFY(showing("Frm3"));
    QCOMPARE(parameters(), (Parameters{200, 200, 200}));
    QCOMPARE(QApplication::focusWidget(), title().Txt1);
}

void TestTitlePage::elementsStartThenForwardRedrawsAndKeepsTheText()
{
    openTitle(2);
    typeInitials(QStringLiteral("СПИ"));
    QVERIFY(press(title(), orveltest::Forward));
    title().surface().point({100, 100}, QColor(255, 0, 0));
    QVERIFY(press(elements(), orveltest::Start));
    QVERIFY(showing("Frm1"));
    QCOMPARE(module().PageNo, qint16(2));
    QVERIFY(press(start(), orveltest::Forward));
    QVERIFY(showing("Frm3"));
    QCOMPARE(module().PageNo, qint16(2));
    QVERIFY(title().surface().pointColour({100, 100}) != QColor(255, 0, 0));
    QCOMPARE(title().Txt1->text(), QStringLiteral("СПИ"));
}

void TestTitlePage::noLabKeepsTheElementsPage()
{
    openTitle(0);
    typeInitials(QStringLiteral("СПИ"));
    QVERIFY(press(title(), orveltest::Forward));
    QVERIFY(showing("Frm4"));
    // With no lab there is no bench: the elements page stays, and so does its page number.
    QVERIFY(press(elements(), orveltest::Forward));
    QVERIFY(showing("Frm4"));
    QCOMPARE(module().PageNo, qint16(2));
    QVERIFY(m_benches.empty());
    QCOMPARE(parameters(), NoParameters);
}

void TestTitlePage::tabOrderAndRestoredFocus()
{
    openTitle(1);
    TitleWindow &page = title();
    auto *back = page.findChild<QWidget *>(QStringLiteral("Pict2"));
    auto *startPicture = page.findChild<QWidget *>(QStringLiteral("Pict3"));
    auto *forward = page.findChild<QWidget *>(QStringLiteral("Pict1"));
    QCOMPARE(QApplication::focusWidget(), back);
    for (QWidget *next : {startPicture, forward, static_cast<QWidget *>(page.Txt1), back}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The start picture took the focus when it was clicked; it has it again on return.
    QVERIFY(press(page, orveltest::Start));
    QVERIFY(press(start(), orveltest::Forward));
    QVERIFY(showing("Frm3"));
    QCOMPARE(QApplication::focusWidget(), startPicture);
}

QTEST_MAIN(TestTitlePage)
#include "test_titlepage.moc"
