// Orvel, the lab-work program: opens on its start window.

#include "frame/startwindow.h"
#include "frame/walk.h"
#include "orvelwindows.h"
#include "platform/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!platform::displayAvailable())
        return 1;
    platform::BareCommandLine commandLine(argc, argv);
    QApplication app(commandLine.count(), commandLine.arguments());
    QCoreApplication::setApplicationName(QStringLiteral("Orvel.Exe"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    // Orvel ends by its exit button or a window's close button, never because windows hid.
    app.setQuitOnLastWindowClosed(false);

    orvel::Walk walk;
    orvel::installOrvelWindows(walk);
    walk.start().show();
    return app.exec();
}
