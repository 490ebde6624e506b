#pragma once
// Frm7 / Frm7L, the control-question window of a lab work: pages 23-27. Each page shows a
// question and four answer buttons; a click is judged at once, and the verdict and the
// explanation go into the result area. Drawn afresh on every entry; it moves the page counter
// itself and hands over only where the questions end.

#include "frame/pages.h"

#include <array>

namespace platform {
class Frame;
class PushButton;
class Shape;
} // namespace platform

namespace orvel {

class QuestionWindow : public QuestionPage {
    Q_OBJECT
public:
    // lab 1: Frm7 (R-C), lab 2: Frm7L (R-L).
    explicit QuestionWindow(int lab);

    void mUkaz(qint16 direction) override;
    // Draws the question page over what the window shows and sets the answer buttons.
    void Stranv(qint16 page) override;

protected:
    void forwardClicked() override;
    void backClicked() override;
    void startClicked() override;

private:
    void answerClicked(int button);
    void ShowRight();
    void ShowWrong();
    void ShowExplanation();
    // The result area's top left corner in page units, where verdicts and explanations are set.
    QPointF resultOrigin() const;

    int m_lab;
    std::array<platform::PushButton *, 4> m_answers{}; // otvet1..4 / otvet1l..4l
    platform::Shape *m_result;                         // Rezult / Rezultl
};

} // namespace orvel
