#include "elementswindow.h"

#include "modulestate.h"
#include "pagelabel.h"
#include "pagerows.h"
#include "startwindow.h"
#include "surface.h"
#include "walk.h"

namespace orvel {

namespace {

using Step = PageRow::Step;

constexpr std::uint8_t AnyChosenLab = RcLab | RlLab;

// Page 2. After the label every line flows from the left edge; leading blanks indent. The
// element names are Latin but for the Cyrillic С of the capacitor's С1.
// clang-format off
const PageRow Page2[] = {
    {.step = Step::Clear},
    {.x = pageLabelX(0, 2), .y = 1, .colour = Black, .size = 14, .text = u"стр.2"},
    {.colour = Blue, .size = 16, .bold = true, .italic = true,
     .text = u"       1. Описание элементов и приборов."},
    {.step = Step::EmptyLine},
    {.colour = Black, .size = 14, .bold = false, .italic = false,
     .text = u"  Электрическая цепь собирается из следующих элементов:"},
    {.step = Step::EmptyLine},
    {.labs = AnyChosenLab, .text = u"  1. Источника переменного тока   SC;"},
    {.labs = AnyChosenLab, .text = u"  2. Переменного резистора   R1;"},
    {.labs = RcLab, .text = u"  3. Конденсатора переменной емкости  С1;"},
    {.labs = RlLab, .text = u"  3. Индуктивной   катушки      L1;"},
    {.text = u"  4. Трех вольтметров  V1,  V2,  V3;"},
    {.text = u"  5. Амперметра   A1;"},
    {.text = u"  6. Ваттметра  W;"},
    {.text = u"  7. Выключателя   SA;"},
    {.text = u"  8. Двух измерительных сопротивлений   H1,   H2."},
    {.step = Step::EmptyLine},
    {.text = u"  Для наблюдения за напряжениями и током предназначен "},
    {.text = u"  двухлучевой осциллограф."},
};
// clang-format on

} // namespace

ElementsWindow::ElementsWindow() : ElementsPage(Scale::Page, Navigation::PictureBoxes)
{
    setObjectName(QStringLiteral("Frm4"));
    setBackgroundColour(QColor(fromBgr(0x00C0FFFF)));
    setKeptDrawing(true);
    setLoadHandler([this] { Ukz4(); });
}

void ElementsWindow::Ukz4()
{
    drawRows(surface(), Page2, module().LabNo);
}

void ElementsWindow::mUkaz(qint16 direction)
{
    ModuleState &state = module();
    Walk &walk = Walk::current();
    switch (direction) {
    case Forward:
        // With no lab chosen there is no bench to go to: the page stays, so that Orvel never
        // runs with no window shown.
        if (state.LabNo != 1 && state.LabNo != 2)
            return;
        state.PageNo = 3;
        // The bench shows what it kept; its load handler draws it on the first entry.
        showOnly(walk.bench(state.LabNo));
        break;
    case Back: {
        state.PageNo = 1;
        TitlePage &title = walk.title();
        title.show();
        title.emptyInitials();
        hide();
        break;
    }
    case Start:
        showOnly(walk.start());
        break;
    default:
        break;
    }
}

} // namespace orvel
