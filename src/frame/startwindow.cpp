/*
 * Builds the start window's controls in code, placed in twips, and connects them. The two option
 * buttons write LabNo 1 or 2 into the module state, the forward picture calls mUkaz(1), and the
 * exit button ends the program. The back and start pictures and the list only display; no click
 * handler is connected to them here. mUkaz hands over to the walk's title page, which draws itself
 * for the LabNo chosen here.
 */
#include "startwindow.h"

#include "modulestate.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "resources/navigation.h"
#include "walk.h"

namespace orvel {

using platform::interfaceFont;
using platform::twips;

StartWindow::StartWindow()
{
    setCaption(QStringLiteral("зорвенника"));
    setWindowIcon(resources::suiteIcon());
    setKeptDrawing(false);

    // The frame first, so that everything else stacks in front of it.
    Frame1 = new platform::Frame(this, twips(0, 1080, 9495, 5655),
                                 QStringLiteral("Лабораторные работы"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(interfaceFont(24, true, true));
    Frame1->setCaptionColour(QColor(255, 0, 0));

    List1 = new platform::ListBox(this, twips(120, 120, 1215, 300), {QStringLiteral("Автор")});
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(interfaceFont(9.75, true));
    List1->setBackgroundColour(QColor(192, 192, 192));

    Op1 = new platform::OptionButton(
        this, twips(240, 2160, 8655, 735),
        QStringLiteral(
            "Исследование цепи переменного тока состоящей из сопротивления и конденсатора."));
    Op1->setObjectName(QStringLiteral("Op1"));
    Op1->setFont(interfaceFont(13.5, true, true));
    Op1->setTextColour(QColor(0, 0, 255));

    Opt2 = new platform::OptionButton(this, twips(360, 3720, 8535, 855),
                                      QStringLiteral("Исследование цепи переменного тока состоящей "
                                                     "из сопротивления и индуктивной катушки."));
    Opt2->setObjectName(QStringLiteral("Opt2"));
    Opt2->setFont(interfaceFont(13.5, true, true));
    Opt2->setTextColour(QColor(0, 192, 0));

    Pict2 = new platform::PictureBox(this, twips(120, 5880, 615, 615), resources::backPicture());
    Pict2->setObjectName(QStringLiteral("Pict2"));
    Pict3 = new platform::PictureBox(this, twips(840, 5880, 735, 615), resources::startPicture());
    Pict3->setObjectName(QStringLiteral("Pict3"));
    Pict1 =
        new platform::PictureBox(this, twips(1680, 5880, 735, 615), resources::forwardPicture());
    Pict1->setObjectName(QStringLiteral("Pict1"));

    Cmd1 = new platform::PushButton(this, twips(3360, 5880, 3375, 495),
                                    QStringLiteral("В  Ы  Х  О  Д"));
    Cmd1->setObjectName(QStringLiteral("Cmd1"));
    Cmd1->setFont(interfaceFont(12, true, true));

    // LabNo changes only on a click, and nothing here resets it, so a choice made earlier stays;
    // if neither option is clicked, it stays 0.
    connect(Op1, &platform::OptionButton::clicked, this, [] { module().LabNo = 1; });
    connect(Opt2, &platform::OptionButton::clicked, this, [] { module().LabNo = 2; });
    connect(Pict1, &platform::PictureBox::clicked, this, [this] { mUkaz(1); });
    connect(Cmd1, &QPushButton::clicked, this, [] { platform::endProgram(); });

    // Tab order: the options first, then back, forward and start, then exit, and the list last.
    setTabOrder({Op1, Opt2, Pict2, Pict1, Pict3, Cmd1, List1});
}

void StartWindow::mUkaz(qint16 direction)
{
    // Any direction other than forward is ignored.
    if (direction != 1)
        return;
    TitlePage &title = Walk::current().title();
    title.show();
    // The title page is shown and drawn before this window hides, so some window stays visible.
    title.Ukz();
    hide();
}

} // namespace orvel
