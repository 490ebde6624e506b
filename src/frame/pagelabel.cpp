/*
 * Every style attribute is set, so the label never takes a style left by earlier drawing.
 */
#include "pagelabel.h"

#include "surface.h"

namespace orvel {

void printPageLabel(Surface &surface, int lab, int page)
{
    surface.setForeColour(Qt::black);
    surface.setFontSize(14);
    surface.setBold(false);
    surface.setItalic(false);
    surface.setUnderline(false);
    surface.setPosition(pageLabelX(lab, page), 1);
    surface.print(QStringLiteral("стр.") + QString::number(page));
}

} // namespace orvel
