#pragma once
// The navigation pictures every page window carries, and the suite's icon.

#include <QIcon>
#include <QImage>

namespace resources {

QImage backPicture();    // blue arrow left over "назад", 34 x 31
QImage startPicture();   // green arrow up over "начало", 41 x 31
QImage forwardPicture(); // red arrow right over "вперед", 46 x 32

// Red and teal spheres, at 48, 32 and 16 pixels.
QIcon suiteIcon();

} // namespace resources
