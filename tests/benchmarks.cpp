// Figures of how quickly Orvel answers: start-up, a page drawn afresh, a hand-over between
// windows, the bench's redraw after a control press. Built only when asked for
// (-DORVEL_BENCHMARKS=ON) and run by hand (build/tests/benchmarks, with -median 9 for the
// medians); not part of the test run.

#include "bench/benchwindow.h"
#include "frame/modulestate.h"
#include "frame/walk.h"
#include "orvel/orvelwindows.h"
#include "orveldriver.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace orvel;

class Benchmarks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void manualPageDrawn_data();
    void manualPageDrawn();
    void handOverToTheQuestions();
    void handOverToTheBench_data();
    void handOverToTheBench();
    void controlPressInWork_data();
    void controlPressInWork();

private:
    std::unique_ptr<orveltest::OrvelRun> m_walk;
};

namespace {

// A left press where the image area lies, as the platform delivers it to the window.
void pressArea(platform::Window &window, const platform::LightweightControl *area,
               QPoint offset = {})
{
    const QPoint at =
        offset.isNull() ? area->geometry().center() : area->geometry().topLeft() + offset;
    QTest::mouseClick(&window, Qt::LeftButton, {}, at);
}

} // namespace

void Benchmarks::init()
{
    m_walk = std::make_unique<orveltest::OrvelRun>();
}

void Benchmarks::cleanup()
{
    m_walk.reset();
}

// From nothing to the start window shown.
void Benchmarks::startUp()
{
    m_walk.reset();
    QBENCHMARK
    {
        Walk walk;
        installOrvelWindows(walk);
        walk.start().show();
        QCoreApplication::processEvents();
    }
    m_walk = std::make_unique<orveltest::OrvelRun>();
}

void Benchmarks::manualPageDrawn_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("text page 5") << 5;
    QTest::newRow("diagram page 14") << 14;
    QTest::newRow("table page 17") << 17;
}

// What the forward picture does on the manual: the window cleared and a page drawn.
void Benchmarks::manualPageDrawn()
{
    QFETCH(int, page);
    ManualPage &manual = m_walk->manual(1);
    manual.show();
    QBENCHMARK
    {
        manual.surface().clear();
        manual.Stran(qint16(page));
    }
}

// Page 22 forward: the question window shown, cleared and drawn, the manual hidden.
void Benchmarks::handOverToTheQuestions()
{
    m_walk->start().show();
    QVERIFY(orveltest::beginLab(*m_walk, 1));
    QVERIFY(orveltest::forwardTo(*m_walk, 22));
    ManualPage &manual = m_walk->manual(1);
    QuestionPage &questions = m_walk->questions(1);
    QBENCHMARK
    {
        QVERIFY(orveltest::press(manual, orveltest::Forward));
        QVERIFY(questions.isVisible());
        // Back again, so that every round hands over the same way.
        QVERIFY(orveltest::press(questions, orveltest::Back));
    }
}

void Benchmarks::handOverToTheBench_data()
{
    QTest::addColumn<int>("from");
    QTest::newRow("page 20 -> 21") << 20;
    QTest::newRow("page 22 -> 21") << 22;
}

// The manual hands over to the bench: shown, a fresh wiring task, the manual hidden. Only that
// step is timed, round by round; the way back, a hand-over of its own, readies the next round.
void Benchmarks::handOverToTheBench()
{
    QFETCH(int, from);
    m_walk->start().show();
    QVERIFY(orveltest::beginLab(*m_walk, 1));
    QVERIFY(orveltest::forwardTo(*m_walk, from));
    ManualPage &manual = m_walk->manual(1);
    BenchPage &bench = m_walk->bench(1);
    const auto into = from == 20 ? orveltest::Forward : orveltest::Back;
    const auto out = from == 20 ? orveltest::Back : orveltest::Forward;
    std::vector<qint64> rounds;
    for (int round = 0; round < 51; ++round) {
        QElapsedTimer timer;
        timer.start();
        const bool pressed = orveltest::press(manual, into);
        rounds.push_back(timer.nsecsElapsed());
        QVERIFY(pressed);
        QVERIFY(bench.isVisible());
        QVERIFY(orveltest::press(bench, out));
    }
    QCOMPARE(module().PageNo, qint16(from));
    const auto middle = rounds.begin() + std::ptrdiff_t(rounds.size() / 2);
    std::nth_element(rounds.begin(), middle, rounds.end());
    QTest::setBenchmarkResult(double(*middle), QTest::WalltimeNanoseconds);
}

void Benchmarks::controlPressInWork_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("R-C") << 1;
    QTest::newRow("R-L") << 2;
}

// A press on the rheostat in work mode, the switch closed and trace F1 chosen: the measurement,
// the five readouts and the oscilloscope's screen with both curves.
void Benchmarks::controlPressInWork()
{
    QFETCH(int, lab);
    m_walk->start().show();
    QVERIFY(orveltest::beginLab(*m_walk, lab));
    QVERIFY(orveltest::forwardTo(*m_walk, 21));
    auto &bench = static_cast<BenchWindow &>(m_walk->bench(lab));
    for (int wire = 0; wire < WireCount; ++wire) {
        const std::string_view key = wireKey(Lab(lab), wire);
        pressArea(bench, bench.terminal(key.substr(0, 3)));
        pressArea(bench, bench.terminal(key.substr(3, 3)));
    }
    QCOMPARE(bench.benchMode(), QStringLiteral("Work"));
    pressArea(bench, bench.Vikl, {28, 5});
    QCOMPARE(bench.switchOn(), qint16(-1));
    QListWidgetItem *first = bench.faz->item(0);
    bench.faz->scrollToItem(first);
    QTest::mouseClick(bench.faz->viewport(), Qt::LeftButton, {},
                      bench.faz->visualItemRect(first).center());
    QCOMPARE(bench.traceNo(), qint16(0));
    QBENCHMARK {
        pressArea(bench, bench.Drz, {5, 90});
    }
    QCOMPARE(bench.sliderPos(), qint16(59));
}

QTEST_MAIN(Benchmarks)
#include "benchmarks.moc"
