#pragma once
// Frm6 / Frm6L, the manual window of a lab work: pages 4-10, 12-20, 22 and 28. It moves the page
// counter itself and hands over to another window only where the walk leaves the manual.

#include "frame/pages.h"

namespace orvel {

class ManualWindow : public ManualPage {
    Q_OBJECT
public:
    // lab 1: Frm6 (R-C), lab 2: Frm6L (R-L).
    explicit ManualWindow(int lab);

    void mUkaz(qint16 direction) override;
    // Draws the manual page over what the window shows; numbers without a page draw nothing.
    void Stran(qint16 page) override;
    void Stranl(qint16 page) { Stran(page); }

protected:
    void forwardClicked() override;
    void backClicked() override;
    void startClicked() override;

private:
    int m_lab;
};

} // namespace orvel
