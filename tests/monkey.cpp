// The monkey: 10,000 random presses, clicks, keys and typed strings on whatever window of Orvel
// shows, from a fixed seed. After every action exactly one window shows, and it is the window of
// the page counter's page.
//
// Environment:
//   ORVEL_MONKEY_SEED     another seed (the seed is printed, so that a failure can be replayed)
//   ORVEL_MONKEY_ACTIONS  fewer actions for a quick run, 1 to 10000

#include "frame/modulestate.h"
#include "frame/pagetable.h"
#include "frame/titlewindow.h"
#include "orveldriver.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

#include <random>
#include <set>

using namespace orvel;

namespace {

constexpr int Actions = 10000;

// What the student may type: the rule's letters and everything it must refuse.
const QString Pool = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЬЭЮЯЁЪабвгдёъABCPacp0129 .,-");
const QString Emoji = QStringLiteral("😀");

// Whether the window may show with the page counter and the lab choice: the window of the page
// for the lab, or the start window and the title page, which keep the value of the last step to
// the start window until page 1 is left.
bool pageFits(const QString &window, int page, int lab)
{
    if (window == QLatin1String("Frm1") || window == QLatin1String("Frm3"))
        return page == 0 || page == 1 || page == 2 || page == 29;
    const std::optional<WindowKind> kind = pageWindow(page);
    return kind && window == orveltest::windowName(*kind, lab);
}

} // namespace

class Monkey : public QObject {
    Q_OBJECT
private slots:
    void randomActions();

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    QString randomText();
    QString act(platform::Window &window);

    std::mt19937 m_random;
    int m_forwardRun = 0;
};

QString Monkey::randomText()
{
    QString text;
    const int length = pick(8);
    for (int i = 0; i < length; ++i)
        text += pick(20) == 0 ? Emoji : QString(Pool[pick(int(Pool.size()))]);
    return text;
}

// One random action on the window shown; returns what it did.
QString Monkey::act(platform::Window &window)
{
    if (m_forwardRun > 0) {
        --m_forwardRun;
        orveltest::press(window, orveltest::Forward);
        return QStringLiteral("press 1 (run)");
    }
    const int choice = pick(100);
    if (choice < 35) {
        // Now and then a run forward, so that the walk reaches the far pages; the start picture
        // is rarer than the other two for the same reason.
        if (pick(4) == 0)
            m_forwardRun = pick(30);
        const int weight = pick(20);
        const auto picture = weight < 10   ? orveltest::Forward
                             : weight < 17 ? orveltest::Back
                                           : orveltest::Start;
        orveltest::press(window, picture);
        return QStringLiteral("press %1").arg(int(picture));
    }
    if (choice < 65) {
        const QPoint at(pick(632), pick(453));
        const Qt::MouseButton button = pick(4) == 0 ? Qt::RightButton : Qt::LeftButton;
        QWidget *target = window.childAt(at);
        if (!target)
            target = &window;
        const QPoint local = target->mapFrom(&window, at);
        if (pick(10) == 0)
            QTest::mouseDClick(target, button, {}, local);
        else
            QTest::mouseClick(target, button, {}, local);
        return QStringLiteral("click %1,%2 button %3").arg(at.x()).arg(at.y()).arg(int(button));
    }
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != &window)
        focused = &window;
    if (choice < 75) {
        static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return,
                                       Qt::Key_Space, Qt::Key_Up,      Qt::Key_Down,
                                       Qt::Key_Left,  Qt::Key_Escape,  Qt::Key_Backspace};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        QTest::keyClick(focused, key);
        return QStringLiteral("key %1").arg(int(key));
    }
    auto *title = qobject_cast<TitleWindow *>(&window);
    if (title && choice < 90) {
        // Valid initials now and then, so that the walk gets past page 1.
        QTest::mouseClick(title->Txt1, Qt::LeftButton);
        title->Txt1->selectAll();
        QString initials;
        for (int i = 0; i < 3; ++i)
            initials += QChar(kInitialsAlphabet[std::size_t(pick(31))]);
        orveltest::typeText(title->Txt1, initials);
        return QStringLiteral("initials ") + initials;
    }
    const QString text = randomText();
    orveltest::typeText(focused, text);
    return QStringLiteral("type \"%1\"").arg(text);
}

void Monkey::randomActions()
{
    const unsigned seed = qEnvironmentVariableIsSet("ORVEL_MONKEY_SEED")
                              ? qEnvironmentVariable("ORVEL_MONKEY_SEED").toUInt()
                              : 20261212u;
    qInfo("monkey seed %u", seed);
    m_random.seed(seed);
    int actions = Actions;
    if (qEnvironmentVariableIsSet("ORVEL_MONKEY_ACTIONS")) {
        bool ok = false;
        actions = qEnvironmentVariableIntValue("ORVEL_MONKEY_ACTIONS", &ok);
        QVERIFY2(ok && actions >= 1 && actions <= Actions,
                 "ORVEL_MONKEY_ACTIONS must be a whole number from 1 to 10000");
    }

    int ends = 0;
    orveltest::OrvelRun walk([&ends] { ++ends; });
    QVERIFY(walk.showStart());

    QStringList recent;
    std::set<int> pagesSeen;
    QElapsedTimer timer;
    timer.start();
    int done = 0;
    for (; done < actions; ++done) {
        platform::Window *window = orveltest::shownWindow(walk);
        QVERIFY2(window, qPrintable(QStringLiteral("shown: \"%1\" after %2")
                                        .arg(orveltest::shownName(walk), recent.join(" | "))));
        recent << act(*window);
        if (recent.size() > 8)
            recent.removeFirst();
        QCoreApplication::processEvents();

        const ModuleState &state = module();
        const QString shown = orveltest::shownName(walk);
        QVERIFY2(pageFits(shown, state.PageNo, state.LabNo),
                 qPrintable(QStringLiteral("%1 with PageNo %2 after %3")
                                .arg(shown)
                                .arg(state.PageNo)
                                .arg(recent.join(" | "))));
        QVERIFY(state.LabNo >= 0 && state.LabNo <= 2);
        pagesSeen.insert(state.PageNo);
    }
    qInfo("%d actions in %lld ms; %d program ends asked for; %zu page numbers seen", done,
          timer.elapsed(), ends, pagesSeen.size());
    // The monkey must have walked, not just stood on the start window.
    QVERIFY(pagesSeen.size() > 5);
    QVERIFY(orveltest::shownWindow(walk));
}

QTEST_MAIN(Monkey)
#include "monkey.moc"
