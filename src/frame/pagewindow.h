#pragma once
// A window that shows pages of a lab work: a drawing surface and the three navigation pictures
// at its bottom left, whose clicks call mUkaz with the direction.

#include "platform/window.h"
#include "surface.h"

#include <functional>
#include <vector>

namespace platform {
class ImageArea;
}

namespace orvel {

// Directions of a navigation step.
enum Direction : qint16 { Forward = 1, Back = 2, Start = 3 };

// Where a window carries its navigation pictures, and as what.
enum class Navigation {
    PictureBoxes, // title, elements, bench and manual windows, R-L terminal map and questions
    MapAreas,     // the R-C terminal map: image areas with a thin border
    QuestionAreas // the R-C question window: image areas with a thin border, further left
};

class PageWindow : public platform::Window {
    Q_OBJECT
public:
    // pictureName names the navigation pictures: "Pict" gives Pict1 (forward), Pict2 (back),
    // Pict3 (start).
    PageWindow(Scale scale, Navigation navigation,
               const QString &pictureName = QStringLiteral("Pict"));

    Surface &surface() { return m_surface; }

    // One navigation step from the page this window shows.
    virtual void mUkaz(qint16 direction) = 0;

protected:
    // What the navigation pictures do; most windows only step.
    virtual void forwardClicked() { mUkaz(Forward); }
    virtual void backClicked() { mUkaz(Back); }
    virtual void startClicked() { mUkaz(Start); }

    // A hand-over: show the target, let it draw its page, hide this window.
    void handOverTo(platform::Window &target, const std::function<void()> &draw);
    // A step that only shows the target, which shows what it kept.
    void showOnly(platform::Window &target);

    // The navigation picture boxes in their tab order: back, start, forward; none where the
    // pictures are image areas.
    const std::vector<QWidget *> &navigationOrder() const { return m_navigationOrder; }

private:
    void addNavigation(Navigation navigation, const QString &pictureName);

    Surface m_surface;
    std::vector<QWidget *> m_navigationOrder;
};

} // namespace orvel
