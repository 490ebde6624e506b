#pragma once
// The suite's one typeface, Liberation Sans: Cyrillic letters, and the letter widths the windows
// and pages were laid out for. Where it is missing, the platform's sans-serif stands in.

#include <QFont>

namespace platform {

// The suite's face, regular, at a size in pixels.
QFont suiteFont(int pixelSize);

// A size in points as pixels at 96 dots an inch, for which the layouts were made.
int pixelsForPoints(double points);

// The suite's face at a size in points, as the layouts give sizes.
QFont interfaceFont(double points, bool bold = false, bool italic = false);

// What a control shows its text in when the layout gives it no font of its own: the windows'
// default size of 8.25 points, regular, a little narrowed.
QFont defaultControlFont();

} // namespace platform
