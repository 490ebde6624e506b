/*
 * Builds one lab's terminal map from its TerminalMapTable. The constructor names the window, sets
 * its background and picture, and places the inert control copies the table lists. Since the
 * window keeps no drawing, Kart repaints the whole page on each entry. It draws in a fixed order,
 * so each group of rows finds the style the previous step left. mUkaz moves to the neighbouring
 * manual pages or the start window, keeping the module's PageNo in step.
 */
#include "terminalmapwindow.h"

#include "benchdrawing.h"
#include "frame/modulestate.h"
#include "frame/startwindow.h"
#include "frame/surface.h"
#include "frame/walk.h"
#include "platform/controls.h"
#include "platform/lightweight.h"
#include "platform/numbers.h"
#include "resources/benchpictures.h"

namespace orvel {

// m_table refers to one of the file-static tables, which outlive the window.
TerminalMapWindow::TerminalMapWindow(Lab lab)
    : TerminalMapPage(Scale::Bench, terminalMapTable(lab).navigation),
      m_table(terminalMapTable(lab))
{
    setObjectName(latin1(m_table.windowName));
    if (m_table.whiteGround)
        setBackgroundColour(Qt::white);
    setBackgroundPicture(resources::benchPicture(int(m_table.lab)));
    setKeptDrawing(false);
    createReplicas();
}

void TerminalMapWindow::createReplicas()
{
    auto imageArea = [this](const ControlPlace &place, const QImage &picture) {
        platform::ImageArea *area = placeImageArea(this, place);
        area->setPicture(picture);
        return area;
    };
    switchReplica = imageArea(m_table.switchReplica, resources::openSwitchPicture());
    if (m_table.Image2)
        Image2 = imageArea(*m_table.Image2, resources::sliderMarkerPicture());
    if (m_table.Jkorr)
        Jkorr = imageArea(*m_table.Jkorr, resources::armaturePicture());

    List1 = placeListBox(this, m_table.List1, m_table.List1Items);
    List2 = placeListBox(this, m_table.List2, m_table.List2Items);
    List2->setBackgroundColour(Grey);
    Text1 = placeTextBox(this, m_table.Text1);
    Text1->setBackgroundColour(Grey);
}

void TerminalMapWindow::Kart()
{
    Surface &s = surface();
    s.setLineWidth(1);
    GridLeft = qint16(platform::roundHalfEven(ScopeGridLeft));
    GridTop = qint16(platform::roundHalfEven(ScopeGridTop));
    DivisionWidth = ScopeDivisionWidth;
    DivisionHeight = ScopeDivisionHeight;
    RheoScaleX = qint16(benchLayout(m_table.lab).rheoScaleX);
    RheoScaleY = RheoScaleTop;

    const auto labNo = std::int16_t(m_table.lab);
    drawScopeGrid(s, QPointF(GridLeft, GridTop), DivisionWidth, DivisionHeight);
    drawRows(s, mapListLabelRows(), labNo);
    // In the colour and boldness the lists' labels left; both maps space the marks as the R-C
    // bench does.
    const BenchLayout &rc = benchLayout(Lab::RC);
    // This must follow the list labels, whose rows leave the colour and boldness the scale marks
    // are drawn in.
    drawRheostatScale(s, RheoScaleX, RheoScaleY, rc.rheoMarkPitch, rc.rheoMarkOffset);
    drawRows(s, mapPanelRows(), labNo);
    s.setForeColour(QColor(Green));
    // The label rows come after the circles. On the R-C map their style row resets the width to 1,
    // while the R-L map keeps this width 2.
    s.setLineWidth(2);
    for (const MapCircle &circle : mapCircles(m_table.lab))
        s.circle(QPointF(circle.centre.x, circle.centre.y), circle.radius);
    drawRows(s, mapLabelRows(), labNo);
}

void TerminalMapWindow::toManual(qint16 page)
{
    // PageNo is set before the handover, so the module state names the page the manual is about to
    // draw.
    module().PageNo = page;
    ManualPage &manual = Walk::current().manual(int(m_table.lab));
    handOverTo(manual, [&manual, page] { manual.drawAfresh(page); });
}

void TerminalMapWindow::mUkaz(qint16 direction)
{
    switch (direction) {
    case Forward:
        // From the map's page 11, this opens manual page 12, and Back opens page 10.
        toManual(qint16(module().PageNo + 1));
        break;
    case Back:
        toManual(qint16(module().PageNo - 1));
        break;
    case Start:
        // Start resets the page count to 1 and shows only the start window.
        module().PageNo = 1;
        showOnly(Walk::current().start());
        break;
    default:
        break;
    }
}

} // namespace orvel
