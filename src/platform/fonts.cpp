#include "fonts.h"

#include <algorithm>

namespace platform {

QFont suiteFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

QFont interfaceFont(double points, bool bold, bool italic)
{
    // Sizes are given for 96 dots an inch, whatever the screen reports.
    QFont font = suiteFont(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
