#include "manualwindow.h"

#include "frame/modulestate.h"
#include "frame/pagelabel.h"
#include "frame/pagetable.h"
#include "frame/startwindow.h"
#include "frame/walk.h"
#include "manualpages.h"

namespace orvel {

ManualWindow::ManualWindow(int lab)
    : ManualPage(Scale::Page, Navigation::PictureBoxes,
                 lab == 1 ? QStringLiteral("Picture") : QStringLiteral("Pict")),
      m_lab(lab)
{
    setObjectName(lab == 1 ? QStringLiteral("Frm6") : QStringLiteral("Frm6L"));
    setBackgroundColour(QColor(fromBgr(0x00C0FFFF)));
    setKeptDrawing(true);
    // The R-C manual keeps its own place near the screen's top left corner.
    if (lab == 1)
        move(platform::twips(60, 345, 0, 0).topLeft());
    // The first show draws the page of the counter onto the fresh window, without clearing.
    setLoadHandler([this] { Stran(module().PageNo); });
}

void ManualWindow::Stran(qint16 page)
{
    if (pageWindow(page) != WindowKind::Manual)
        return;
    Surface &s = surface();
    printPageLabel(s, m_lab, page);
    // Rows marked for one lab let the two manuals share the rows they have in common.
    drawRows(s, manualScript(m_lab, page), qint16(m_lab));
}

void ManualWindow::forwardClicked()
{
    const qint16 page = ++module().PageNo;
    if (pageWindow(page) == WindowKind::Manual)
        drawAfresh(page);
    else
        mUkaz(Forward);
}

void ManualWindow::backClicked()
{
    const qint16 page = --module().PageNo;
    if (pageWindow(page) == WindowKind::Manual)
        drawAfresh(page);
    else
        mUkaz(Back);
}

void ManualWindow::startClicked()
{
    module().PageNo = 1;
    mUkaz(Start);
}

void ManualWindow::mUkaz(qint16 direction)
{
    Walk &walk = Walk::current();
    const qint16 page = module().PageNo;
    if (direction == Start) {
        module().PageNo = 1;
        showOnly(walk.start());
        return;
    }
    if (direction != Forward && direction != Back)
        return;

    // The counter has just left the manual's pages: the window of the new page draws it, and
    // past the closing page the walk is back on the start window.
    const std::optional<WindowKind> target = pageWindow(page);
    if (!target) {
        if (direction == Forward)
            showOnly(walk.start());
        return;
    }
    switch (*target) {
    case WindowKind::Bench: {
        // Page 3 is the bench at rest; every arrival at page 21 starts a fresh wiring task.
        BenchPage &bench = walk.bench(m_lab);
        const auto draw = page == 3 ? &BenchPage::Beginust : &BenchPage::LabRab;
        handOverTo(bench, [&bench, draw] { (bench.*draw)(); });
        break;
    }
    case WindowKind::TerminalMap: {
        TerminalMapPage &map = walk.terminalMap(m_lab);
        handOverTo(map, [&map] { map.Kart(); });
        break;
    }
    case WindowKind::Questions: {
        QuestionPage &questions = walk.questions(m_lab);
        handOverTo(questions, [&questions, page] { questions.drawAfresh(page); });
        break;
    }
    default:
        break;
    }
}

} // namespace orvel
