#pragma once
// Drives Orvel's real windows as a student does: presses the navigation pictures where they are,
// types into the focused box key by key, and tells which window shows. A run of Orvel for each
// test gives it the windows to drive.

#include "frame/initialsrule.h"
#include "frame/modulestate.h"
#include "frame/startwindow.h"
#include "frame/titlewindow.h"
#include "frame/walk.h"
#include "orvel/orvelwindows.h"
#include "platform/controls.h"
#include "platform/lightweight.h"
#include "platform/program.h"
#include "platform/window.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

namespace orveltest {

namespace detail {
// What a run sets before its walk exists and undoes once the walk's windows are gone.
class RunSettings {
protected:
    explicit RunSettings(std::function<void()> onEnd)
    {
        orvel::module() = orvel::ModuleState{};
        platform::setProgramEndHandler(std::move(onEnd));
    }
    ~RunSettings() { platform::setProgramEndHandler({}); }
};
} // namespace detail

// A fresh run of the frame for one test: the module state all zero and a walk with no factories,
// which the test gives the windows it drives. The program's end calls onEnd instead of ending the
// test program; when the run is destroyed its windows go first, and then the end is real again.
class FrameRun : private detail::RunSettings, public orvel::Walk {
public:
    explicit FrameRun(std::function<void()> onEnd = [] {}) : RunSettings(std::move(onEnd)) {}

    // The start window shown as Orvel starts, once the platform has put it on the screen.
    [[nodiscard]] bool showStart()
    {
        start().show();
        return QTest::qWaitForWindowExposed(&start());
    }
};

// A fresh run of Orvel for one test: a frame run whose walk makes every window of Orvel afresh.
class OrvelRun : public FrameRun {
public:
    explicit OrvelRun(std::function<void()> onEnd = [] {}) : FrameRun(std::move(onEnd))
    {
        orvel::installOrvelWindows(*this);
    }
};

enum Picture { Forward = 1, Back = 2, Start = 3 };

// The navigation picture of a window: a picture box (Pict1..3, or Picture1..3 on the R-C manual)
// or an image area.
inline QObject *navigationPicture(platform::Window &window, Picture which)
{
    const QString number = QString::number(int(which));
    if (QObject *found = window.findChild<QObject *>(QStringLiteral("Pict") + number))
        return found;
    return window.findChild<QObject *>(QStringLiteral("Picture") + number);
}

// Where a control sits on its window's client area, a picture box or an image area alike; an
// empty rectangle for anything else.
inline QRect placeOf(QObject *control)
{
    if (auto *widget = qobject_cast<QWidget *>(control))
        return widget->geometry();
    if (auto *area = qobject_cast<platform::LightweightControl *>(control))
        return area->geometry();
    return {};
}

// A left click where the control is: on a picture box itself, or on the window over an image
// area (which the window hands the press to).
inline bool clickControl(platform::Window &window, QObject *control,
                         Qt::MouseButton button = Qt::LeftButton)
{
    if (auto *widget = qobject_cast<QWidget *>(control)) {
        QTest::mouseClick(widget, button);
        return true;
    }
    const QRect place = placeOf(control);
    if (!place.isValid())
        return false;
    QTest::mouseClick(&window, button, {}, place.center());
    return true;
}

// A press of a navigation picture, after which the platform gets its turn (the window shown
// becomes the active one) as it does between two clicks of the student.
inline bool press(platform::Window &window, Picture which)
{
    const bool clicked = clickControl(window, navigationPicture(window, which));
    QCoreApplication::processEvents();
    return clicked;
}

// Typed one character (code point) at a time: QTest::keyClicks takes Latin-1 only.
inline void typeText(QWidget *widget, const QString &text)
{
    for (char32_t codePoint : text.toStdU32String()) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1),
                            Qt::NoModifier);
    }
}

inline std::vector<platform::Window *> visibleWindows(const orvel::Walk &walk)
{
    std::vector<platform::Window *> shown;
    for (platform::Window *window : walk.windows()) {
        if (window->isVisible())
            shown.push_back(window);
    }
    return shown;
}

// The one window shown, or nothing when none or several are.
inline platform::Window *shownWindow(const orvel::Walk &walk)
{
    const auto shown = visibleWindows(walk);
    return shown.size() == 1 ? shown.front() : nullptr;
}

inline QString shownName(const orvel::Walk &walk)
{
    const auto shown = visibleWindows(walk);
    QStringList names;
    for (platform::Window *window : shown) {
        const bool start = dynamic_cast<orvel::StartWindow *>(window) != nullptr;
        names << (start ? QStringLiteral("Frm1") : window->objectName());
    }
    return names.join(QLatin1Char('+'));
}

// The name of the window of a kind for a lab (1 R-C, 2 R-L), as shownName gives it.
inline QString windowName(orvel::WindowKind kind, int lab)
{
    QString name;
    switch (kind) {
    case orvel::WindowKind::Title:
        return QStringLiteral("Frm3");
    case orvel::WindowKind::Elements:
        return QStringLiteral("Frm4");
    case orvel::WindowKind::Bench:
        name = QStringLiteral("Frm5");
        break;
    case orvel::WindowKind::TerminalMap:
        name = QStringLiteral("Frm5k");
        break;
    case orvel::WindowKind::Manual:
        name = QStringLiteral("Frm6");
        break;
    case orvel::WindowKind::Questions:
        name = QStringLiteral("Frm7");
        break;
    }
    return lab == 2 ? name + QLatin1Char('L') : name;
}

// A quick double-click of the left button at a pixel of the client area. Each press and release
// goes to the window shown at that moment, at that pixel and at one point of the screen, as on a
// desktop where the windows stand in one place; the window system makes the second press a
// double-click.
inline bool doubleClick(const orvel::Walk &walk, QPoint pixel)
{
    std::optional<QPointF> screenPoint;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        platform::Window *shown = shownWindow(walk);
        if (!shown || !shown->windowHandle())
            return false;
        if (!screenPoint)
            screenPoint = shown->mapToGlobal(QPointF(pixel));
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(shown->windowHandle(), pixel, *screenPoint, held, Qt::LeftButton, type,
                            {}, ++QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
    // The tests' next click must not make a double-click with this one.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    return true;
}

// The start of a lab work as a student makes it: the lab's option on the start window (none for
// lab 0), forward to page 1, a click into the initials box and the initials typed. The rule runs
// when the box next loses the focus.
inline bool beginLab(orvel::Walk &walk, int lab, const QString &initials = QStringLiteral("СПИ"))
{
    orvel::StartWindow &start = walk.start();
    if (lab == 1 || lab == 2)
        QTest::mouseClick(lab == 1 ? start.Op1 : start.Opt2, Qt::LeftButton);
    if (!press(start, Forward))
        return false;
    auto &title = static_cast<orvel::TitleWindow &>(walk.title());
    QTest::mouseClick(title.Txt1, Qt::LeftButton);
    typeText(title.Txt1, initials);
    return true;
}

// The lab chosen and the parameters the initials rule gives a student with these initials, set
// straight into the module state, as the title page leaves them.
inline bool giveParameters(int lab, std::u32string_view initials = U"СПИ")
{
    orvel::ModuleState &state = orvel::module();
    state.LabNo = qint16(lab);
    const auto parameters = orvel::initialsParameters(
        orvel::initialsIndexes(initials, orvel::kInitialsAlphabet), state.LabNo);
    if (!parameters)
        return false;
    orvel::storeParameters(parameters);
    return true;
}

// Presses forward on whatever window shows until the page counter reaches page; false when no
// single window shows or a press moves on by other than one page. The title page is page 1 though
// the counter reads 0 there until the student leaves it.
inline bool forwardTo(orvel::Walk &walk, int page)
{
    while (orvel::module().PageNo < page) {
        platform::Window *shown = shownWindow(walk);
        const int before = std::max<int>(orvel::module().PageNo, 1);
        if (!shown || !press(*shown, Forward) || orvel::module().PageNo != before + 1)
            return false;
    }
    return orvel::module().PageNo == page;
}

} // namespace orveltest
