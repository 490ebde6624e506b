// The platform's controls where the suite relies on their order of events and their state.

#include "platform/controls.h"
#include "platform/lightweight.h"
#include "platform/window.h"

#include <QTest>

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void lostFocusComesBeforeTheClick();
    void leavingWithTheWindowIsNoLoss();
    void imageAreaReportsPressesInUnits_data();
    void imageAreaReportsPressesInUnits();
    void doubleClickIsOneClick_data();
    void doubleClickIsOneClick();
    void shownWindowBecomesActive();
    void listBoxIndex();
    void listBoxChangesAreClicks_data();
    void listBoxChangesAreClicks();
    void optionSelectedFromCodeRaisesItsClick();
    void captionsBreakAtBlanksOnly_data();
    void captionsBreakAtBlanksOnly();
};

// Records the order of signals in one list, so the comparison checks their order as well as their
// count. The click handler also checks that the picture box already holds the focus when its
// clicked signal arrives, which means the focus moves before the click is reported.
void TestControls::lostFocusComesBeforeTheClick()
{
    platform::Window window;
    auto *box = new platform::TextBox(&window, QRect(10, 10, 80, 30));
    auto *picture = new platform::PictureBox(&window, QRect(10, 60, 40, 40));
    auto *other = new platform::PushButton(&window, QRect(100, 60, 40, 40), QStringLiteral("x"));
    // The picture box follows the text box in the tab order, so the Tab press further down moves
    // the focus from the box to a neighbour and should raise lostFocus exactly once.
    window.setTabOrder({box, picture, other});
    window.show();
    window.activateWindow();
    // The clicks and Tab press below rely on focus changes, so the test waits until the window is
    // active before sending any of them.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList events;
    connect(box, &platform::TextBox::lostFocus, this, [&] { events << QStringLiteral("lost"); });
    connect(picture, &platform::PictureBox::clicked, this, [&] {
        events << QStringLiteral("click");
        QVERIFY(picture->hasFocus());
    });

    QTest::mouseClick(box, Qt::LeftButton);
    // Typed one key at a time: QTest::keyClicks takes Latin-1 only.
    for (QChar letter : QStringLiteral("СПИ"))
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    QCOMPARE(box->text(), QStringLiteral("СПИ"));
    // Clicking into the box and typing must raise nothing, because the box still holds the focus.
    QCOMPARE(events, QStringList());
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(events, (QStringList{QStringLiteral("lost"), QStringLiteral("click")}));

    // The keyboard takes the focus away too.
    events.clear();
    // The focus is given back to the box first, because the mouse click moved it to the picture
    // box.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(events, QStringList{QStringLiteral("lost")});
}

// Hiding the window takes the focus away with the whole window, so the box's lostFocus must not
// fire, and the box is expected to hold the focus again once the window is shown.
void TestControls::leavingWithTheWindowIsNoLoss()
{
    platform::Window window;
    auto *box = new platform::TextBox(&window, QRect(10, 10, 80, 30));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    int lost = 0;
    connect(box, &platform::TextBox::lostFocus, this, [&] { ++lost; });
    platform::Window other;
    other.show();
    // The window is hidden before the other one is activated, so the focus leaves with the window
    // and not through a change of the focused control.
    window.hide();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(lost, 0);
    // Shown again, the window gives the focus back to the box.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
}

void TestControls::imageAreaReportsPressesInUnits_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("code");
    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 2;
}

void TestControls::imageAreaReportsPressesInUnits()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, code);
    platform::Window window;
    window.setScale(5000, 5000);
    auto *area = new platform::ImageArea(&window, platform::twips(3480, 5040, 255, 255));
    area->setCursorShape(Qt::CrossCursor);
    int pressed = 0;
    QPointF at;
    area->onPress = [&](int b, QPointF units) {
        pressed = b;
        at = units;
    };
    window.show();
    // Press and release go to the window at window coordinates, so the window itself must route
    // them to the area below the pointer.
    QTest::mousePress(&window, button, {}, area->geometry().topLeft() + QPoint(10, 5));
    QTest::mouseRelease(&window, button, {}, area->geometry().topLeft() + QPoint(10, 5));
    QCOMPARE(pressed, code);
    QVERIFY(qAbs(at.x() - 10 * 5000.0 / 632) < 1e-6);
    QVERIFY(qAbs(at.y() - 5 * 5000.0 / 453) < 1e-6);
    // Presses outside the area reach nothing.
    pressed = 0;
    QTest::mouseClick(&window, button, {}, QPoint(5, 5));
    QCOMPARE(pressed, 0);
}

// A double-click must not produce a second click. A picture box reports one click and then the
// double-click. With the left button, an image area reports its press, the click and the
// double-click, so the second press adds no press of its own. With the right button, it reports
// two plain presses and no click or double-click at all.
void TestControls::doubleClickIsOneClick_data()
{
    QTest::addColumn<bool>("pictureBox");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("picture box") << true << Qt::LeftButton << QStringList{"click", "double-click"};
    QTest::newRow("image area") << false << Qt::LeftButton
                                << QStringList{"press 1", "click", "double-click"};
    QTest::newRow("image area, right button")
        << false << Qt::RightButton << QStringList{"press 2", "press 2"};
}

void TestControls::doubleClickIsOneClick()
{
    QFETCH(bool, pictureBox);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, events);
    platform::Window window;
    QStringList seen;
    QRect place(20, 20, 40, 30);
    if (pictureBox) {
        auto *box = new platform::PictureBox(&window, place);
        connect(box, &platform::PictureBox::clicked, this, [&] { seen << "click"; });
        connect(box, &platform::PictureBox::doubleClicked, this, [&] { seen << "double-click"; });
    } else {
        auto *area = new platform::ImageArea(&window, place);
        area->onPress = [&](int b, QPointF) { seen << QStringLiteral("press %1").arg(b); };
        area->onClick = [&] { seen << "click"; };
        area->onDoubleClick = [&] { seen << "double-click"; };
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Through the window system, which makes the second press a double-click.
    QTest::mouseDClick(window.windowHandle(), button, {}, place.center());
    QCOMPARE(seen, events);
}

void TestControls::shownWindowBecomesActive()
{
    // The offscreen platform activates a window when it goes from hidden to shown, so only a
    // window shown again while already visible shows whether showing asks for the activation.
    platform::Window first;
    platform::Window second;
    first.show();
    second.show();
    second.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&second));
    // The second window is active now, so this show on an already visible window must itself ask
    // for activation, within 1000 ms.
    first.show();
    QVERIFY(QTest::qWaitForWindowActive(&first, 1000));
}

// Shows that setting the index from code raises clicked, while a mouse press raises it even when
// the pressed item is already selected. Traced through, clearing from 1 gives -1. Then the first
// press selects item 0 and gives 0, the repeated press gives 0 again, and Key_Down moves to item
// 1.
void TestControls::listBoxIndex()
{
    platform::Window window;
    auto *list = new platform::ListBox(&window, QRect(10, 10, 80, 20),
                                       {QStringLiteral("F1"), QStringLiteral("F2")});
    window.show();
    QCOMPARE(list->selectedIndex(), -1);
    int clicks = 0;
    connect(list, &platform::ListBox::clicked, this, [&] { ++clicks; });
    list->setSelectedIndex(1);
    QCOMPARE(list->selectedIndex(), 1);
    QCOMPARE(clicks, 1);
    // A press reads the item pressed, also when it is the one already selected.
    QList<int> seen;
    connect(list, &platform::ListBox::clicked, this, [&] { seen << list->selectedIndex(); });
    list->setSelectedIndex(-1);
    // The list is only 20 px high, so the item is scrolled into view first, which makes its visual
    // rectangle's centre a point the click can actually hit.
    list->scrollToItem(list->item(0));
    const QPoint first = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    // Clearing is a change of the selection too; each press is one click, moving the selection
    // or not.
    QCOMPARE(seen, (QList<int>{-1, 0, 0}));
    // The keyboard moves the selection and clicks once.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(seen, (QList<int>{-1, 0, 0, 1}));
}

// A selection set from code raises clicked only when the selection changes: setting 1 twice gives
// one click, and clearing while nothing is selected gives none.
void TestControls::listBoxChangesAreClicks_data()
{
    QTest::addColumn<QList<int>>("selected"); // indexes set from code, one after the other
    QTest::addColumn<QList<int>>("clicks");   // the index read at each click
    QTest::newRow("select, clear, select again") << QList<int>{1, -1, 1} << QList<int>{1, -1, 1};
    QTest::newRow("one item, then another") << QList<int>{0, 1} << QList<int>{0, 1};
    QTest::newRow("the same item again") << QList<int>{1, 1} << QList<int>{1};
    QTest::newRow("clear with none selected") << QList<int>{-1} << QList<int>{};
}

void TestControls::listBoxChangesAreClicks()
{
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, clicks);
    platform::Window window;
    auto *list = new platform::ListBox(&window, QRect(10, 10, 80, 20),
                                       {QStringLiteral("F1"), QStringLiteral("F2")});
    window.show();
    QList<int> seen;
    connect(list, &platform::ListBox::clicked, this, [&] { seen << list->selectedIndex(); });
    for (int index : selected)
        list->setSelectedIndex(index);
    QCOMPARE(seen, clicks);
}

// The first option is checked by the mouse, and then the second is selected from code. The test
// expects exactly one clicked from the second and the first unchecked, even though a frame created
// between them covers the second's rectangle.
void TestControls::optionSelectedFromCodeRaisesItsClick()
{
    platform::Window window;
    auto *first = new platform::OptionButton(&window, QRect(10, 10, 100, 20), QStringLiteral("a"));
    new platform::Frame(&window, QRect(0, 40, 200, 100), QStringLiteral("frame"));
    auto *second = new platform::OptionButton(&window, QRect(10, 60, 100, 20), QStringLiteral("b"));
    int clicks = 0;
    connect(second, &platform::OptionButton::clicked, this, [&] { ++clicks; });
    window.show();
    QTest::mouseClick(first, Qt::LeftButton);
    second->select();
    QCOMPARE(clicks, 1);
    QVERIFY(second->isChecked() && !first->isChecked());
}

// Lines break only at blanks, never inside a word. "ab-cd" stays whole at width 4 although it is
// five characters wide, and "longword" takes a line of its own rather than being split. A run of
// blanks at a break disappears, while blanks inside a line or at its start stay.
void TestControls::captionsBreakAtBlanksOnly_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("widthInChars");
    QTest::addColumn<QStringList>("lines");
    // Widths in characters of a fixed-pitch font, so each case reads as it breaks.
    QTest::newRow("fits") << "abc def" << 7 << QStringList{"abc def"};
    QTest::newRow("at the blank") << "abc def" << 6 << QStringList{"abc", "def"};
    QTest::newRow("not after a hyphen") << "ab-cd ef" << 4 << QStringList{"ab-cd", "ef"};
    QTest::newRow("run of blanks swallowed at the break")
        << "ab    cd" << 5 << QStringList{"ab", "cd"};
    QTest::newRow("run of blanks kept inside a line") << "ab  cd" << 6 << QStringList{"ab  cd"};
    QTest::newRow("leading blanks kept") << "  ab" << 4 << QStringList{"  ab"};
    QTest::newRow("long word alone") << "a longword b" << 4 << QStringList{"a", "longword", "b"};
}

void TestControls::captionsBreakAtBlanksOnly()
{
    QFETCH(QString, caption);
    QFETCH(int, widthInChars);
    QFETCH(QStringList, lines);
    // With a fixed-pitch font, the advance of n copies of 'x' is the width of any n characters, so
    // widthInChars reads directly as a character count.
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    QCOMPARE(
        platform::captionLines(caption, metrics,
                               metrics.horizontalAdvance(QString(widthInChars, QLatin1Char('x')))),
        lines);
}

// QTEST_MAIN creates the application and runs every slot in order. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestControls)
#include "test_controls.moc"
