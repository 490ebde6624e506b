#pragma once
// Frm3, the title page (page 1): the lab work's title and aim, and the box where the student
// types the initials that fix the individual circuit parameters.

#include "initialsrule.h"
#include "pages.h"

namespace platform {
class TextBox;
} // namespace platform

namespace orvel {

class TitleWindow : public TitlePage {
    Q_OBJECT
public:
    TitleWindow();

    void mUkaz(qint16 direction) override;
    void Ukz() override;
    void emptyInitials() override;

    const InitialsRule &initialsRule() const { return m_rule; }

    platform::TextBox *Txt1;

protected:
    void backClicked() override;
    void startClicked() override;

private:
    void load();
    void runInitialsRule();

    InitialsRule m_rule;
};

} // namespace orvel
