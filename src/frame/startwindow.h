#pragma once
// Frm1, the start window: the choice of lab work, the step into page 1, and the exit.

#include "platform/window.h"

namespace platform {
class ListBox;
class Frame;
class OptionButton;
class PictureBox;
class PushButton;
} // namespace platform

namespace orvel {

class StartWindow : public platform::Window {
    Q_OBJECT
public:
    StartWindow();

    // Only the forward step acts: page 1 is drawn afresh for the lab chosen.
    void mUkaz(qint16 direction);

    platform::ListBox *List1;
    platform::Frame *Frame1;
    platform::OptionButton *Op1;
    platform::OptionButton *Opt2;
    platform::PictureBox *Pict2;
    platform::PictureBox *Pict3;
    platform::PictureBox *Pict1;
    platform::PushButton *Cmd1;
};

} // namespace orvel
