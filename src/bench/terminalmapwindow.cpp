#include "terminalmapwindow.h"

#include "frame/modulestate.h"
#include "frame/startwindow.h"
#include "frame/walk.h"
#include "resources/benchpictures.h"

namespace orvel {

TerminalMapWindow::TerminalMapWindow(int lab)
    : TerminalMapPage(Scale::Bench, lab == 1 ? Navigation::MapAreas : Navigation::PictureBoxes),
      m_lab(lab)
{
    setObjectName(lab == 1 ? QStringLiteral("Frm5k") : QStringLiteral("Frm5kL"));
    if (lab == 1)
        setBackgroundColour(Qt::white);
    setBackgroundPicture(resources::benchPicture(lab));
    setKeptDrawing(false);
}

void TerminalMapWindow::Kart()
{
    // The circles, labels and bench replicas are drawn here once the map's page is built; until
    // then the page shows the bench picture alone.
}

void TerminalMapWindow::toManual(qint16 page)
{
    module().PageNo = page;
    ManualPage &manual = Walk::current().manual(m_lab);
    handOverTo(manual, [&manual, page] {
        manual.surface().clear();
        manual.Stran(page);
    });
}

void TerminalMapWindow::mUkaz(qint16 direction)
{
    switch (direction) {
    case Forward:
        toManual(12);
        break;
    case Back:
        toManual(10);
        break;
    case Start:
        module().PageNo = 1;
        showOnly(Walk::current().start());
        break;
    default:
        break;
    }
}

} // namespace orvel
