#pragma once
// Frm7 / Frm7L, the control-question window of a lab work: pages 23-27. Drawn afresh on every
// entry; it moves the page counter itself and hands over only where the questions end.

#include "frame/pages.h"

namespace orvel {

class QuestionWindow : public QuestionPage {
    Q_OBJECT
public:
    // lab 1: Frm7 (R-C), lab 2: Frm7L (R-L).
    explicit QuestionWindow(int lab);

    void mUkaz(qint16 direction) override;
    // Draws the question page over what the window shows.
    void Stranv(qint16 page) override;

protected:
    void forwardClicked() override;
    void backClicked() override;
    void startClicked() override;

private:
    void redraw(qint16 page);

    int m_lab;
};

} // namespace orvel
