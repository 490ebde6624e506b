/*
 * Builds the control-question window of one lab and answers its clicks. The constructor lays out
 * the answer frame, four answer buttons and the rounded result area. Stranv prints the page's
 * question and sets the button captions. A button click repaints the result area, judges the
 * answer for module().PageNo, and prints the verdict and explanation onto the surface. Forward and
 * back move module().PageNo first, then either redraw this window or hand over to the manual
 * window, and start returns to page 1 and the start window. The surface's font and colour carry
 * from one call to the next, so each step leaves the style the next one expects.
 */
#include "questionwindow.h"

#include "answertable.h"
#include "explanations.h"
#include "frame/modulestate.h"
#include "frame/pagelabel.h"
#include "frame/pagerows.h"
#include "frame/pagetable.h"
#include "frame/startwindow.h"
#include "frame/surface.h"
#include "frame/walk.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/lightweight.h"
#include "platform/numbers.h"

namespace orvel {

namespace {

using Step = PageRow::Step;

// What every call draws, whatever the page number: the title, the heading above the result area
// and the prompt. It leaves black, 12 points, bold, not italic, which the wrong-answer verdict
// prints in.
// clang-format off
const PageRow Frame[] = {
    {.x = 10, .y = 1, .colour = Magenta, .size = 16, .bold = true, .italic = true,
     .text = u"  Контрольный  вопрос"},
    {.x = 125, .y = 30, .colour = Red, .text = u"Результат ответа"},
    {.x = 55, .y = 185, .colour = Black, .size = 12, .bold = true, .italic = false,
     .text = u"Выбери ответ и нажми соответствующую клавишу."},
};
// clang-format on

} // namespace

QuestionWindow::QuestionWindow(int lab)
    : QuestionPage(Scale::Page, lab == 1 ? Navigation::QuestionAreas : Navigation::PictureBoxes),
      m_lab(lab)
{
    // The suffix keeps the R-L window's object names apart: Varotv and otvet1 for lab 1, Varotvl
    // and otvet1l for any other lab.
    const QString twin = lab == 1 ? QString() : QStringLiteral("l");
    setObjectName(lab == 1 ? QStringLiteral("Frm7") : QStringLiteral("Frm7L"));
    setBackgroundColour(QColor(fromBgr(0x00FFFFC0)));
    // With kept drawing off, the question, verdict and explanation lie over the window only until
    // its next repaint.
    setKeptDrawing(false);

    // The frame first, so that the answer buttons stand in front of it.
    auto *variants = new platform::Frame(this, platform::twips(120, 1200, 4935, 4695),
                                         QStringLiteral("Варианты ответов"));
    variants->setObjectName(QStringLiteral("Varotv") + twin);
    variants->setFont(platform::interfaceFont(13.5, true, true));
    variants->setCaptionColour(QColor(fromBgr(0x00808080)));
    QPalette ground = variants->palette();
    ground.setColor(QPalette::Window, QColor(fromBgr(0x00FFFF00)));
    variants->setPalette(ground);

    std::vector<QWidget *> tabOrder;
    for (int i = 0; i < AnswerCount; ++i) {
        // Stacked 1080 twips apart: button 1 starts at 1680 twips, 112 pixels down, and button 4
        // at 4920 twips, 328 pixels. Each is 855 twips, 57 pixels, high.
        auto *button =
            new platform::PushButton(this, platform::twips(240, 1680 + 1080 * i, 4695, 855), {});
        button->setObjectName(QStringLiteral("otvet%1").arg(i + 1) + twin);
        button->setFont(platform::interfaceFont(8.25, true));
        // i is copied into the handler, so the k-th button from the top reports k + 1, the 1-to-4
        // numbering that judge() takes.
        connect(button, &QPushButton::clicked, this, [this, i] { answerClicked(i + 1); });
        m_answers[size_t(i)] = button;
        tabOrder.push_back(button);
    }
    // The answers come first; the R-L window's navigation pictures follow back, start, forward.
    tabOrder.insert(tabOrder.end(), navigationOrder().begin(), navigationOrder().end());
    // The first of these that accepts tab focus gets the focus when the window first shows.
    setTabOrder(tabOrder);

    // In pixels the area is 344, 96, 281 by 297, to the right of the answer frame, which ends at
    // 337.
    m_result = new platform::Shape(this, platform::twips(5160, 1440, 4215, 4455));
    m_result->setObjectName(QStringLiteral("Rezult") + twin);
    m_result->setFillColour(QColor(fromBgr(0x00C0FFFF)));
    m_result->setBorderColour(QColor(fromBgr(0x00FF0000)));
    m_result->setRounded(true);
}

void QuestionWindow::Stranv(qint16 page)
{
    Surface &s = surface();
    // A page without a question draws only the frame rows: no label and no question, and the
    // captions stay as they stand.
    if (const Question *asked = question(m_lab, page)) {
        printPageLabel(s, m_lab, page);
        // The second line begins at the left edge, indented by its own blanks.
        const PageRow questionRows[] = {
            {.x = 2,
             .y = 12,
             .colour = Blue,
             .size = 12,
             .bold = true,
             .italic = false,
             .text = asked->line1},
            {.step = asked->line2.empty() ? Step::Style : Step::Print, .text = asked->line2},
        };
        drawRows(s, questionRows, qint16(m_lab));
        for (int i = 0; i < AnswerCount; ++i) {
            platform::PushButton *button = m_answers[size_t(i)];
            // The caption size comes from the question, one size for all four buttons.
            button->setFont(platform::interfaceFont(asked->captionSize, true));
            button->setText(QStringView(asked->answers[size_t(i)]).toString());
        }
    }
    // The frame is printed last, so whatever style the question rows set, the verdicts start from
    // black 12-point bold.
    drawRows(s, Frame, qint16(m_lab));
}

void QuestionWindow::answerClicked(int button)
{
    // The area's repaint covers the previous verdict, explanation and diagram.
    m_result->repaint();
    // The page judged is the module's current one, read at the time of the click.
    switch (judge(m_lab, module().PageNo, button)) {
    case Verdict::NotJudged:
        break;
    case Verdict::Right:
        ShowRight();
        break;
    case Verdict::Wrong:
        ShowWrong();
        break;
    }
}

QPointF QuestionWindow::resultOrigin() const
{
    const QPointF corner = m_result->position();
    // Each coordinate passes through float, the same narrowing that every position this window
    // hands the surface goes through.
    return {float(corner.x()), float(corner.y())};
}

void QuestionWindow::ShowRight()
{
    Surface &s = surface();
    const QPointF origin = resultOrigin();
    s.setForeColour(QColor(Red));
    s.setBold(true);
    s.setFontSize(18);
    s.setUnderline(true);
    s.setPosition(float(origin.x() + 25), float(origin.y() + 2));
    s.print(QStringLiteral("Правильно !"));
    // Underline and colour are reset so that the explanation prints in plain black. ShowWrong also
    // counts on black being left.
    s.setUnderline(false);
    s.setForeColour(Qt::black);
    ShowExplanation();
}

void QuestionWindow::ShowWrong()
{
    Surface &s = surface();
    const QPointF origin = resultOrigin();
    // Printed in the foreground colour the page and every verdict leave behind: black.
    s.setBold(true);
    s.setFontSize(16);
    s.setPosition(float(origin.x() + 30), float(origin.y() + 1));
    s.print(QStringLiteral("Неверно."));
    s.setFontSize(12);
    s.setForeColour(QColor(Red));
    // The second line sits 14 units below the first and 15 units in from the area's left edge.
    s.setPosition(float(origin.x() + 15), float(origin.y() + 15));
    s.print(QStringLiteral("вот правильный ответ"));
    s.setForeColour(Qt::black);
    ShowExplanation();
}

void QuestionWindow::ShowExplanation()
{
    Surface &s = surface();
    // Bold off and 10 points are set even when the page has no explanation.
    s.setBold(false);
    s.setFontSize(10);
    const Explanation *shown = explanation(m_lab, module().PageNo);
    if (!shown)
        return;

    const QPointF origin = resultOrigin();
    // x0 and y0 are whole units, and both the text and the marks measured from them start there;
    // an origin x of 344 gives x0 = 345.
    const int x0 = platform::roundHalfEven(float(origin.x() + 1));
    const int y0 = platform::roundHalfEven(float(origin.y() + 25));
    s.setPosition(x0, y0);
    // Each line starts back at x0. lineTop below counts on each print moving down one line height.
    for (QStringView line : shown->lines) {
        s.setX(x0);
        s.print(line.toString());
    }
    if (!shown->formula.isEmpty()) {
        s.emptyLine();
        s.setX(x0 + 30);
        s.print(shown->formula.toString());
    }

    // Marks set into the text: on the line's top, measured along the line in the text's font.
    const auto lineTop = [&](int line) { return y0 + (line - 1) * s.lineHeight(); };
    const auto advance = [&](const TextMark &mark, qsizetype length) {
        const QStringView text = shown->lines[size_t(mark.line - 1)];
        // The width of the line up to the symbol's first occurrence, plus length of its
        // characters: length 0 gives the symbol's left edge, and the symbol's size gives its right
        // edge.
        return x0 + s.textWidth(text.left(text.indexOf(mark.symbol) + length).toString());
    };
    if (shown->degree) {
        const TextMark &mark = *shown->degree;
        // The circle of radius 0.5 sits one unit right of the end of the digits and one unit below
        // the top of the line.
        s.circle({advance(mark, mark.symbol.size()) + 1, lineTop(mark.line) + 1}, 0.5);
    }
    if (!shown->dots.empty()) {
        // Width 2 makes each dot two pixels wide; the width is left at 2 afterwards.
        s.setLineWidth(2);
        for (const TextMark &mark : shown->dots) {
            const double letter = s.textWidth(mark.symbol.left(1).toString());
            // Centred over the symbol's first letter: its left edge plus half that letter's width,
            // at the top of the line.
            s.point({advance(mark, 0) + letter / 2, lineTop(mark.line)});
        }
    }
    drawRows(s, shown->diagram, qint16(m_lab));
}

void QuestionWindow::forwardClicked()
{
    const qint16 page = ++module().PageNo;
    // The page number moves before the check, so a page outside this window is reached with the
    // number already set for mUkaz.
    if (pageWindow(page) == WindowKind::Questions) {
        surface().clear();
        // Captions are blanked because Stranv sets them only on a page with a question.
        for (platform::PushButton *button : m_answers)
            button->setText(QString());
        Stranv(page);
    } else {
        mUkaz(Forward);
    }
}

void QuestionWindow::backClicked()
{
    const qint16 page = --module().PageNo;
    if (pageWindow(page) == WindowKind::Questions) {
        // Stranv sets all four captions again.
        drawAfresh(page);
    } else {
        mUkaz(Back);
    }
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
    // The pages on both sides of the questions are the manual's.
    if ((direction == Forward || direction == Back) && pageWindow(page) == WindowKind::Manual) {
        // Reached only for forward or back onto a manual page. Any other direction or page, apart
        // from Start, does nothing here.
        ManualPage &manual = walk.manual(m_lab);
        // page is copied into the handler and manual is held by reference; the handler redraws the
        // manual at that page.
        handOverTo(manual, [&manual, page] { manual.drawAfresh(page); });
    } else if (direction == Start) {
        module().PageNo = 1;
        showOnly(walk.start());
    }
}

} // namespace orvel
