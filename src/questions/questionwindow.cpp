#include "questionwindow.h"

#include "frame/modulestate.h"
#include "frame/startwindow.h"
#include "frame/walk.h"

namespace orvel {

namespace {
bool isQuestionPage(int page)
{
    return page >= 23 && page <= 27;
}
} // namespace

QuestionWindow::QuestionWindow(int lab)
    : QuestionPage(Scale::Page, lab == 1 ? Navigation::QuestionAreas : Navigation::PictureBoxes),
      m_lab(lab)
{
    setObjectName(lab == 1 ? QStringLiteral("Frm7") : QStringLiteral("Frm7L"));
    setBackgroundColour(QColor(fromBgr(0x00FFFFC0)));
    setKeptDrawing(false);
}

void QuestionWindow::Stranv(qint16 page)
{
    if (!isQuestionPage(page))
        return;
    Surface &s = surface();
    s.setForeColour(Qt::black);
    s.setFontSize(14);
    s.setBold(false);
    s.setPosition(180, 1);
    s.print(QStringLiteral("стр.") + QString::number(page));
}

void QuestionWindow::redraw(qint16 page)
{
    surface().clear();
    Stranv(page);
}

void QuestionWindow::forwardClicked()
{
    const qint16 page = ++module().PageNo;
    if (page >= 24 && page <= 27)
        redraw(page);
    else
        mUkaz(Forward);
}

void QuestionWindow::backClicked()
{
    const qint16 page = --module().PageNo;
    if (page >= 23 && page <= 26)
        redraw(page);
    else
        mUkaz(Back);
}

void QuestionWindow::startClicked()
{
    module().PageNo = 1;
    mUkaz(Start);
}

void QuestionWindow::mUkaz(qint16 direction)
{
    Walk &walk = Walk::current();
    const qint16 page = module().PageNo;
    if ((direction == Forward && page == 28) || (direction == Back && page == 22)) {
        ManualPage &manual = walk.manual(m_lab);
        handOverTo(manual, [&manual, page] {
            manual.surface().clear();
            manual.Stran(page);
        });
    } else if (direction == Start) {
        module().PageNo = 1;
        showOnly(walk.start());
    }
}

} // namespace orvel
