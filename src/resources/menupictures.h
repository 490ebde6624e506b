#pragma once

// The background pictures of the section menus: the course heading, the section title in its
// ellipse and a small circuit of the section's subject on a chamfered panel.

#include <QImage>

#include <string_view>

namespace resources {

// One picture per section subject: "motors", "single-phase", "transients", "three-phase",
// "direct-current". They are 644 x 442 pixels ("direct-current" 644 x 408), wider than the menu
// window on purpose: the window shows them at natural size and cuts the right edge. An unknown
// name gives a null image.
QImage menuPicture(std::string_view name);

} // namespace resources
