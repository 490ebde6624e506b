#pragma once
// What the walk asks of each kind of page window: the drawing members called at a hand-over.
// The R-L twins answer to the same members; the bench, terminal map and manual windows also
// under the twin's own names (BeginustL, LabRabl, Kartl, Stranl).

#include "pagewindow.h"

namespace orvel {

// Frm3: page 1.
class TitlePage : public PageWindow {
    Q_OBJECT
public:
    using PageWindow::PageWindow;
    virtual void Ukz() = 0;
    // The elements page's step back: the initials box emptied and given the focus.
    virtual void emptyInitials() = 0;
};

// Frm4: page 2.
class ElementsPage : public PageWindow {
    Q_OBJECT
public:
    using PageWindow::PageWindow;
    virtual void Ukz4() = 0;
};

// Frm5 / Frm5L: pages 3 and 21.
class BenchPage : public PageWindow {
    Q_OBJECT
public:
    using PageWindow::PageWindow;
    virtual void Beginust() = 0;
    virtual void LabRab() = 0;
};

// Frm5k / Frm5kL: page 11.
class TerminalMapPage : public PageWindow {
    Q_OBJECT
public:
    using PageWindow::PageWindow;
    virtual void Kart() = 0;
};

// Frm6 / Frm6L: pages 4-10, 12-20, 22 and 28.
class ManualPage : public PageWindow {
    Q_OBJECT
public:
    using PageWindow::PageWindow;
    virtual void Stran(qint16 page) = 0;
    // The page drawn on a cleared window, as every step to a manual page draws it.
    void drawAfresh(qint16 page)
    {
        surface().clear();
        Stran(page);
    }
};

// Frm7 / Frm7L: pages 23-27.
class QuestionPage : public PageWindow {
    Q_OBJECT
public:
    using PageWindow::PageWindow;
    virtual void Stranv(qint16 page) = 0;
    // The page drawn on a cleared window, as every step to a question page draws it.
    void drawAfresh(qint16 page)
    {
        surface().clear();
        Stranv(page);
    }
};

} // namespace orvel
