#include "titlewindow.h"

#include "modulestate.h"
#include "pagelabel.h"
#include "pagerows.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "startwindow.h"
#include "surface.h"
#include "walk.h"

#include <limits>

namespace orvel {

namespace {

using Step = PageRow::Step;

// Page 1. The label keeps the bold and italic the previous drawing left: regular, since every
// drawing of the page ends with both off.
// clang-format off
const PageRow Page1[] = {
    {.step = Step::Clear},
    {.x = pageLabelX(0, 1), .y = 1, .colour = Black, .size = 14, .text = u"стр.1"},
    {.x = 30, .y = 10, .colour = Red, .size = 24, .bold = true, .italic = true,
     .text = u"ЛАБОРАТОРНАЯ  РАБОТА"},
    {.x = 25, .y = 30, .colour = Blue, .size = 16, .bold = true, .italic = true,
     .text = u"ИССЛЕДОВАНИЕ  ЦЕПИ  ПЕРЕМЕННОГО  ТОКА"},
    {.labs = RcLab, .x = 7, .y = 40, .text = u"СОСТОЯЩЕЙ  ИЗ  СОПРОТИВЛЕНИЯ  И  КОНДЕНСАТОРА."},
    {.labs = RlLab, .x = 30, .y = 40, .text = u"СОСТОЯЩЕЙ    ИЗ    СОПРОТИВЛЕНИЯ    И"},
    {.labs = RlLab, .x = 50, .y = 50, .text = u"ИНДУКТИВНОЙ     КАТУШКИ."},
    {.step = Step::EmptyLine},
    {.x = 5, .colour = qRgb(50, 150, 200), .size = 16, .bold = true, .italic = false,
     .text = u"Цель работы:"},
    {.x = 5, .colour = qRgb(250, 50, 150), .size = 16, .bold = false,
     .text = u"Закрепить и расширить знания по разделам зорвенники:"},
    {.x = 5, .text = u"< влияние  конденсаторов и катушек индуктивности на"},
    {.x = 5, .text = u"происходящие в цепях  переменного  тока процессы >."},
    // A strip across the whole window: the far corner lies beyond the right edge.
    {.step = Step::FilledBox, .at = {1, 124, 501, 127}, .own = Cyan},
    {.x = 5, .y = 130, .colour = Black, .size = 16, .bold = false, .italic = false,
     .text = u"Установите курсор в левую позицию выделенного окна  и"},
    {.x = 5, .step = Step::PrintStay, .text = u"щелкните левой кнопкой мыши."},
    {.text = u"   Запишите начальные буквы"},
    {.x = 5, .text = u"фамилии, имени и отчества большими русскими буквами в"},
    {.x = 5, .text = u"следующей форме:  СПИ  (пример)"},
};
// clang-format on

} // namespace

TitleWindow::TitleWindow() : TitlePage(Scale::Page, Navigation::PictureBoxes)
{
    setObjectName(QStringLiteral("Frm3"));
    setBackgroundColour(QColor(fromBgr(0x00C0FFFF)));
    setKeptDrawing(true);

    Txt1 = new platform::TextBox(this, platform::twips(6360, 5760, 975, 480));
    Txt1->setObjectName(QStringLiteral("Txt1"));
    Txt1->setBackgroundColour(QColor(fromBgr(0x00FFFF00)));
    Txt1->setFont(platform::interfaceFont(13.5, true));
    QPalette ink = Txt1->palette();
    ink.setColor(QPalette::Text, Qt::black);
    Txt1->setPalette(ink);
    Txt1->setMaxLength(std::numeric_limits<int>::max());
    connect(Txt1, &platform::TextBox::lostFocus, this, &TitleWindow::runInitialsRule);

    // The window opens with the focus on the back picture; the student clicks into the box.
    std::vector<QWidget *> tabOrder = navigationOrder();
    tabOrder.push_back(Txt1);
    setTabOrder(tabOrder);

    setLoadHandler([this] { load(); });
}

void TitleWindow::load()
{
    m_rule.setAlphabet(kInitialsAlphabet);
    Ukz();
}

void TitleWindow::Ukz()
{
    drawRows(surface(), Page1, module().LabNo);
}

void TitleWindow::runInitialsRule()
{
    storeParameters(m_rule.run(Txt1->text().toStdU32String(), module().LabNo));
}

void TitleWindow::mUkaz(qint16 direction)
{
    ModuleState &state = module();
    state.PageNo = 1;
    Walk &walk = Walk::current();
    switch (direction) {
    case Forward: {
        if (!m_rule.gate()) {
            emptyInitials();
            return;
        }
        // The gate passes on letters read perhaps under another lab, or under no lab at all: the
        // bench must get the parameters of the lab now chosen.
        storeParameters(initialsParameters(m_rule.indexes(), state.LabNo));
        state.PageNo = 2;
        ElementsPage &elements = walk.elements();
        handOverTo(elements, [&elements] { elements.Ukz4(); });
        break;
    }
    case Back:
        state.PageNo = 0;
        showOnly(walk.start());
        break;
    case Start:
        showOnly(walk.start());
        break;
    default:
        break;
    }
}

void TitleWindow::backClicked()
{
    Txt1->clear();
    mUkaz(Back);
}

void TitleWindow::startClicked()
{
    Txt1->clear();
    mUkaz(Start);
}

void TitleWindow::emptyInitials()
{
    Txt1->clear();
    Txt1->setFocus(Qt::OtherFocusReason);
}

} // namespace orvel
