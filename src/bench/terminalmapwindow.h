#pragma once
// Frm5k / Frm5kL, the terminal map of a lab work (page 11): the bench picture at rest with every
// terminal of the circuit circled and labelled, drawn afresh on every entry since the window keeps
// nothing. Copies of some bench controls stand on it and do nothing.

#include "frame/pages.h"
#include "terminalmaptable.h"

namespace platform {
class ImageArea;
class ListBox;
class TextBox;
} // namespace platform

namespace orvel {

class TerminalMapWindow : public TerminalMapPage {
    Q_OBJECT
public:
    // Frm5k for the R-C lab, Frm5kL for the R-L lab.
    explicit TerminalMapWindow(Lab lab);

    void mUkaz(qint16 direction) override;
    // Draws the whole page over what the window shows, without clearing it first.
    void Kart() override;
    void Kartl() { Kart(); }

    // The copies of the bench's controls. Image2 stands on the R-C map only, Jkorr on the R-L map
    // only; the switch is Image1 (R-C) or Viklraz (R-L).
    platform::ListBox *List1 = nullptr;
    platform::ListBox *List2 = nullptr;
    platform::TextBox *Text1 = nullptr;
    platform::ImageArea *switchReplica = nullptr;
    platform::ImageArea *Image2 = nullptr;
    platform::ImageArea *Jkorr = nullptr;

private:
    void createReplicas();
    // A manual page next to the map's (the pages on both sides are the manual's), drawn afresh on
    // the manual window.
    void toManual(qint16 page);

    const TerminalMapTable &m_table;

    // Drawing values, set at the start of every Kart.
    qint16 GridLeft = 0;
    qint16 GridTop = 0;
    float DivisionWidth = 0;
    float DivisionHeight = 0;
    qint16 RheoScaleX = 0;
    qint16 RheoScaleY = 0;
};

} // namespace orvel
