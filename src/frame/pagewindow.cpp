/*
 * Gives every page window its caption, its surface and three navigation controls, and gives
 * subclasses two ways of moving to another window. The constructor places the forward, back and
 * start pictures in twips, either as clickable picture boxes or as bordered image areas. Each
 * click goes through a member pointer to the virtual forwardClicked, backClicked or startClicked.
 * handOverTo and showOnly both show the target before they hide this window.
 */
#include "pagewindow.h"

#include "platform/controls.h"
#include "platform/lightweight.h"
#include "resources/navigation.h"

namespace orvel {

PageWindow::PageWindow(Scale scale, Navigation navigation, const QString &pictureName)
    : m_surface(*this, scale)
{
    setCaption(QStringLiteral("зорвенника"));
    addNavigation(navigation, pictureName);
}

void PageWindow::addNavigation(Navigation navigation, const QString &pictureName)
{
    struct Picture {
        QRect place;
        QImage picture;
        void (PageWindow::*clicked)();
    };
    Picture pictures[3] = {
        {platform::twips(1680, 6240, 735, 495), resources::forwardPicture(),
         &PageWindow::forwardClicked},
        {platform::twips(120, 6240, 615, 495), resources::backPicture(), &PageWindow::backClicked},
        {platform::twips(840, 6240, 735, 495), resources::startPicture(),
         &PageWindow::startClicked},
    };
    if (navigation != Navigation::PictureBoxes) {
        // Map areas keep the picture-box left edges; question areas set forward 240 twips and
        // start 120 twips further left.
        const int forwardLeft = navigation == Navigation::MapAreas ? 1680 : 1440;
        const int startLeft = navigation == Navigation::MapAreas ? 840 : 720;
        pictures[0].place = platform::twips(forwardLeft, 6240, 750, 540);
        pictures[1].place = platform::twips(120, 6240, 570, 525);
        pictures[2].place = platform::twips(startLeft, 6240, 675, 525);
    }

    QWidget *boxes[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Picture &p = pictures[i];
        const QString name = pictureName + QString::number(i + 1);
        // The member pointer is copied into the lambda because the local pictures array is gone
        // once the constructor returns.
        const auto clicked = p.clicked;
        if (navigation == Navigation::PictureBoxes) {
            auto *box = new platform::PictureBox(this, p.place, p.picture);
            boxes[i] = box;
            box->setObjectName(name);
            connect(box, &platform::PictureBox::clicked, this,
                    [this, clicked] { (this->*clicked)(); });
        } else {
            // An image area shows its picture at its own size; the border keeps the layout's box.
            auto *area = new platform::ImageArea(this, p.place);
            area->setObjectName(name);
            area->setPicture(p.picture);
            area->setGeometry(p.place);
            area->setBorder(true);
            area->onClick = [this, clicked] { (this->*clicked)(); };
        }
    }
    if (navigation == Navigation::PictureBoxes) {
        // Index 1 is back, 2 is start and 0 is forward, which gives the tab order back, start,
        // forward.
        m_navigationOrder = {boxes[1], boxes[2], boxes[0]};
        setTabOrder(m_navigationOrder);
    }
}

void PageWindow::handOverTo(platform::Window &target, const std::function<void()> &draw)
{
    target.show();
    if (draw)
        draw();
    // The target is shown and drawn before this window hides, so some window stays visible
    // throughout.
    hide();
}

void PageWindow::showOnly(platform::Window &target)
{
    target.show();
    hide();
}

} // namespace orvel
