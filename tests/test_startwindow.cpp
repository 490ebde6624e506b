// The start window: its controls as laid out, the option group and the lab choice, the forward
// step into page 1, and the program's end.

#include "frame/modulestate.h"
#include "frame/startwindow.h"
#include "frame/walk.h"
#include "orveldriver.h"
#include "platform/controls.h"

#include <QTest>

using namespace orvel;

namespace {

// Stands in for the title window: counts its drawings.
class FakeTitle : public TitlePage {
public:
    // Passes page units and picture-box navigation to TitlePage, so the built window navigates by
    // pictures like the other pages.
    FakeTitle() : TitlePage(Scale::Page, Navigation::PictureBoxes) {}
    // mUkaz and emptyInitials are emptied, so Ukz is the only step this window records.
    void mUkaz(qint16) override {}
    // Each call adds one to drawn; forwardShowsPageOne expects exactly one after a single forward
    // click.
    void Ukz() override { ++drawn; }
    void emptyInitials() override {}
    int drawn = 0;
};

} // namespace

class TestStartWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void texts();
    void optionsFormOneGroup();
    void tabOrderStartsOnFirstOption();
    void backAndStartDoNothing();
    void forwardShowsPageOne();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

private:
    // Rebuilt in init and dropped in cleanup, so each test starts from a fresh run with LabNo and
    // PageNo at 0.
    std::unique_ptr<orveltest::FrameRun> m_walk;
    // Null until the Title factory runs; backAndStartDoNothing relies on it staying null to show
    // no title window was built.
    FakeTitle *m_title = nullptr;
    // Counts calls of the end handler passed to FrameRun; exitEndsTheProgram expects exactly one,
    // so a route that ended twice would fail.
    int m_ends = 0;
};

void TestStartWindow::init()
{
    m_ends = 0;
    // The end handler only counts, so an exit does not stop the test binary.
    m_walk = std::make_unique<orveltest::FrameRun>([this] { ++m_ends; });
    m_title = nullptr;
    // Every Title request yields a FakeTitle; the walk takes the unique_ptr while m_title keeps a
    // plain pointer to read it. The int argument is ignored.
    m_walk->setFactory(WindowKind::Title, [this](int) {
        auto title = std::make_unique<FakeTitle>();
        m_title = title.get();
        return title;
    });
    // A failure here fails the current test before its body runs.
    QVERIFY(m_walk->showStart());
}

void TestStartWindow::cleanup()
{
    m_walk.reset();
}

void TestStartWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("List1") << "List1" << QRect(120, 120, 1215, 300);
    QTest::newRow("Frame1") << "Frame1" << QRect(0, 1080, 9495, 5655);
    QTest::newRow("Op1") << "Op1" << QRect(240, 2160, 8655, 735);
    QTest::newRow("Opt2") << "Opt2" << QRect(360, 3720, 8535, 855);
    QTest::newRow("Pict2") << "Pict2" << QRect(120, 5880, 615, 615);
    QTest::newRow("Pict3") << "Pict3" << QRect(840, 5880, 735, 615);
    QTest::newRow("Pict1") << "Pict1" << QRect(1680, 5880, 735, 615);
    QTest::newRow("Cmd1") << "Cmd1" << QRect(3360, 5880, 3375, 495);
}

void TestStartWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    StartWindow &start = m_walk->start();
    auto *control = start.findChild<QWidget *>(name);
    QVERIFY(control);
    // Expected geometry is given in twips and converted by platform::twips, the same conversion
    // the controls are laid out with.
    QCOMPARE(control->geometry(),
             platform::twips(twips.x(), twips.y(), twips.width(), twips.height()));
    QVERIFY(control->isVisible());
    // Each layout row also checks the window's client size of 632 by 453 pixels.
    QCOMPARE(start.size(), QSize(632, 453));
}

void TestStartWindow::texts()
{
    StartWindow &start = m_walk->start();
    QCOMPARE(start.windowTitle(), QStringLiteral("зорвенника"));
    QVERIFY(!start.windowIcon().isNull());
    QCOMPARE(start.Frame1->caption(), QStringLiteral("Лабораторные работы"));
    QCOMPARE(start.Op1->text(),
             QStringLiteral(
                 "Исследование цепи переменного тока состоящей из сопротивления и конденсатора."));
    QCOMPARE(start.Opt2->text(), QStringLiteral("Исследование цепи переменного тока состоящей из "
                                                "сопротивления и индуктивной катушки."));
    QCOMPARE(start.Cmd1->text(), QStringLiteral("В  Ы  Х  О  Д"));
    // The list holds exactly one entry.
    QCOMPARE(start.List1->count(), 1);
    QCOMPARE(start.Op1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(start.Opt2->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    QVERIFY(start.Op1->font().bold() && start.Op1->font().italic());
    QCOMPARE(start.Op1->font().pixelSize(), 18);
    QCOMPARE(start.Frame1->font().pixelSize(), 32);
    QCOMPARE(start.Cmd1->font().pixelSize(), 16);
}

void TestStartWindow::optionsFormOneGroup()
{
    StartWindow &start = m_walk->start();
    QVERIFY(!start.Op1->isChecked() && !start.Opt2->isChecked());
    // No option is checked at first, so LabNo stays 0 until a click sets it to 1 or 2.
    QCOMPARE(module().LabNo, qint16(0));
    QTest::mouseClick(start.Op1, Qt::LeftButton);
    QVERIFY(start.Op1->isChecked());
    QCOMPARE(module().LabNo, qint16(1));
    QTest::mouseClick(start.Opt2, Qt::LeftButton);
    QVERIFY(start.Opt2->isChecked() && !start.Op1->isChecked());
    QCOMPARE(module().LabNo, qint16(2));
    // The keyboard moves within the group too.
    start.Opt2->setFocus();
    // Key_Up from the second option checks the first and updates LabNo through the same path as a
    // click.
    QTest::keyClick(start.Opt2, Qt::Key_Up);
    QVERIFY(start.Op1->isChecked() && !start.Opt2->isChecked());
    QCOMPARE(module().LabNo, qint16(1));
    // The choice changes no parameter.
    QCOMPARE(module().SupplyVoltage, 0.0f);
}

void TestStartWindow::tabOrderStartsOnFirstOption()
{
    StartWindow &start = m_walk->start();
    // Focus is only set once the window is active, so the wait must pass before focusWidget is
    // read.
    start.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(start.Op1));
    // The two options are one group and so one tab stop; the arrow keys move within it.
    const QList<QWidget *> order = {start.Pict2, start.Pict1, start.Pict3, start.Cmd1, start.List1};
    for (QWidget *next : order) {
        // Tab goes to whatever holds focus now, so each step continues from the previous one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next->objectName());
    }
}

void TestStartWindow::backAndStartDoNothing()
{
    StartWindow &start = m_walk->start();
    // Neither Pict2 nor Pict3 builds a title window, hides the start window or writes PageNo.
    QTest::mouseClick(start.Pict2, Qt::LeftButton);
    QTest::mouseClick(start.Pict3, Qt::LeftButton);
    QVERIFY(start.isVisible());
    QVERIFY(!m_title);
    QCOMPARE(module().PageNo, qint16(0));
}

void TestStartWindow::forwardShowsPageOne()
{
    StartWindow &start = m_walk->start();
    // PageNo is set to 29 and still 29 after the click, so the forward step shows and draws the
    // title without writing the counter.
    module().PageNo = 29;
    QTest::mouseClick(start.Pict1, Qt::LeftButton);
    QVERIFY(m_title);
    QVERIFY(m_title->isVisible());
    QVERIFY(!start.isVisible());
    QCOMPARE(m_title->drawn, 1);
    QCOMPARE(module().PageNo, qint16(29));
    // Shown again later, the start window keeps its option.
    QTest::mouseClick(start.Opt2, Qt::LeftButton);
    start.show();
    QVERIFY(start.Opt2->isChecked());
}

void TestStartWindow::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("exit button") << false;
    QTest::newRow("window frame's close button") << true;
}

void TestStartWindow::exitEndsTheProgram()
{
    QFETCH(bool, byCloseButton);
    StartWindow &start = m_walk->start();
    // Both the frame's close and Cmd1 must reach the end handler exactly once.
    if (byCloseButton)
        start.close();
    else
        QTest::mouseClick(start.Cmd1, Qt::LeftButton);
    QCOMPARE(m_ends, 1);
}

QTEST_MAIN(TestStartWindow)
#include "test_startwindow.moc"
