#include "manualwindow.h"

#include "frame/modulestate.h"
#include "frame/pagelabel.h"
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

bool ManualWindow::isManualPage(int page)
{
    return (page >= 4 && page <= 10) || (page >= 12 && page <= 20) || page == 22 || page == 28;
}

void ManualWindow::Stran(qint16 page)
{
    if (!isManualPage(page))
        return;
    Surface &s = surface();
    s.setForeColour(Qt::black);
    s.setFontSize(14);
    s.setBold(false);
    s.setItalic(false);
    s.setUnderline(false);
    s.setPosition(pageLabelX(m_lab, page), 1);
    s.print(QStringLiteral("стр.") + QString::number(page));
    // Rows marked for one lab let the two manuals share the rows they have in common.
    drawRows(s, manualScript(m_lab, page), qint16(m_lab));
}

void ManualWindow::redraw(qint16 page)
{
    surface().clear();
    Stran(page);
}

void ManualWindow::forwardClicked()
{
    const qint16 page = ++module().PageNo;
    if (isManualPage(page))
        redraw(page);
    else
        mUkaz(Forward);
}

void ManualWindow::backClicked()
{
    const qint16 page = --module().PageNo;
    if (isManualPage(page))
        redraw(page);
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
    const auto toBench = [this, &walk](void (BenchPage::*draw)()) {
        BenchPage &bench = walk.bench(m_lab);
        handOverTo(bench, [&bench, draw] { (bench.*draw)(); });
    };
    const auto toTerminalMap = [this, &walk] {
        TerminalMapPage &map = walk.terminalMap(m_lab);
        handOverTo(map, [&map] { map.Kart(); });
    };
    const auto toQuestion = [this, &walk, page] {
        QuestionPage &questions = walk.questions(m_lab);
        handOverTo(questions, [&questions, page] {
            questions.surface().clear();
            questions.Stranv(page);
        });
    };

    if (direction == Forward) {
        switch (page) {
        case 11:
            toTerminalMap();
            break;
        case 21:
            toBench(&BenchPage::LabRab);
            break;
        case 23:
            toQuestion();
            break;
        case 29:
            showOnly(walk.start());
            break;
        default:
            break;
        }
    } else if (direction == Back) {
        switch (page) {
        case 3:
            toBench(&BenchPage::Beginust);
            break;
        case 11:
            toTerminalMap();
            break;
        case 21:
            toBench(&BenchPage::LabRab);
            break;
        case 27:
            toQuestion();
            break;
        default:
            break;
        }
    } else if (direction == Start) {
        module().PageNo = 1;
        showOnly(walk.start());
    }
}

} // namespace orvel
