#include "fonts.h"

#include <algorithm>

namespace platform {

QFont suiteFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelSize));
    // Said outright, so that a control given this font does not take its window's narrowing.
    font.setStretch(QFont::Unstretched);
    return font;
}

int pixelsForPoints(double points)
{
    // Sizes are given for 96 dots an inch, whatever the screen reports.
    return qRound(points * 96.0 / 72.0);
}

QFont interfaceFont(double points, bool bold, bool italic)
{
    QFont font = suiteFont(pixelsForPoints(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultControlFont()
{
    // The captions and list items were fitted to a face a little narrower than this one: at full
    // width the oscilloscope's trace items and two-digit scales are cut off and a menu option
    // puts one word on a line of its own. Narrowed by a twentieth, as the pages are, a menu
    // button's caption no longer breaks where its runs of blanks were set to break it.
    QFont font = interfaceFont(8.25);
    font.setStretch(96);
    return font;
}

} // namespace platform
