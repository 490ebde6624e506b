#pragma once
// Frm4, the elements page (page 2): the elements and instruments the chosen lab's circuit is
// built from.

#include "pages.h"

namespace orvel {

class ElementsWindow : public ElementsPage {
    Q_OBJECT
public:
    ElementsWindow();

    void mUkaz(qint16 direction) override;
    void Ukz4() override;
};

} // namespace orvel
