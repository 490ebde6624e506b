// Figures of how quickly Orvel answers: start-up, a page drawn afresh, a hand-over between
// windows. Run by hand (build/tests/benchmarks); not part of the test run.

#include "frame/modulestate.h"
#include "frame/walk.h"
#include "orvel/orvelwindows.h"
#include "orveldriver.h"

#include <QTest>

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

QTEST_MAIN(Benchmarks)
#include "benchmarks.moc"
