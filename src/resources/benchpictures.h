#pragma once
// The pictures of the lab bench: the bench of each lab work, and the small pictures the bench
// swaps in while it runs (switch, rheostat slider marker, coil armature).

#include <QImage>
#include <QPointF>
#include <QRgb>

#include <span>

namespace resources {

// The bench of lab 1 (R-C) or lab 2 (R-L): 630 x 475 pixels, instruments and elements on a white
// ground. Any other lab number gives a null image.
QImage benchPicture(int lab);

// A terminal as the bench picture draws it: a small circle with a face of TerminalColour.
struct BenchTerminal {
    const char *code; // terminal code, as "SC1", "C12" or "L12"
    QPointF centre;   // in pixels of the bench picture
};

inline constexpr double TerminalRadius = 4.0; // outer edge of the circle's ring, in pixels
inline constexpr QRgb TerminalColour = qRgb(214, 162, 38);

// The 24 terminals of the lab's bench picture; empty for any other lab number.
std::span<const BenchTerminal> benchTerminals(int lab);

// Switch SA, 36 x 42: grey body, blue push-button on top, orange bridge clear of the two contacts
// (open) or pressed onto them (closed). Both are opaque, on a white ground, wherever the open
// switch has ink, and transparent elsewhere.
QImage openSwitchPicture();
QImage closedSwitchPicture();

// The rheostat's slider marker, a blue bar of 37 x 4.
QImage sliderMarkerPicture();

// The coil's movable armature, a teal bar of 22 x 94 whose pointed top reads the armature scale.
// The ground beside the point is transparent.
QImage armaturePicture();

} // namespace resources
