#pragma once
// Frm5k / Frm5kL, the terminal map of a lab work (page 11): the bench picture at rest, drawn
// afresh on every entry, since the window keeps nothing.

#include "frame/pages.h"

namespace orvel {

class TerminalMapWindow : public TerminalMapPage {
    Q_OBJECT
public:
    // lab 1: Frm5k (R-C), lab 2: Frm5kL (R-L).
    explicit TerminalMapWindow(int lab);

    void mUkaz(qint16 direction) override;
    void Kart() override;

private:
    // The manual page next to the map, drawn afresh on the manual window.
    void toManual(qint16 page);

    int m_lab;
};

} // namespace orvel
