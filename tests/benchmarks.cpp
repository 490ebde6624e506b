// Figures of how quickly Orvel answers: start-up, a page drawn afresh, a hand-over between
// windows, the bench's redraw after a control press. Built only when asked for
// (-DORVEL_BENCHMARKS=ON) and run by hand (build/tests/benchmarks, with -median 9 for the
// medians); not part of the test run.

#include "benchdriver.h"
#include "frame/modulestate.h"
#include "frame/walk.h"
#include "orvel/orvelwindows.h"
#include "orveldriver.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace orvel;

class Benchmarks : public QObject, private orveltest::BenchDriver {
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
    // The bench of that lab; the title page below gives it the same parameters again.
    useLab(Lab(lab));
    m_walk->start().show();
    QVERIFY(orveltest::beginLab(*m_walk, lab));
    QVERIFY(orveltest::forwardTo(*m_walk, 21));
    BenchWindow &b = bench();
    step(QStringLiteral("all"));
    QCOMPARE(b.benchMode(), QStringLiteral("Work"));
    step(QStringLiteral("switch"));
    QCOMPARE(b.switchOn(), qint16(-1));
    step(QStringLiteral("trace:0"));
    QCOMPARE(b.traceNo(), qint16(0));
    QBENCHMARK
    {
        pressIn(b.Drz, {5, 90});
    }
    QCOMPARE(b.sliderPos(), qint16(59));
}

QTEST_MAIN(Benchmarks)
#include "benchmarks.moc"
