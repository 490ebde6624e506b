// One section menu. The build compiles this file once per menu, naming the menu's table in
// MENU_DELIVERABLE.

#include "menus/menutable.h"
#include "menus/menuwindow.h"
#include "platform/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!platform::displayAvailable())
        return 1;
    platform::BareCommandLine commandLine(argc, argv);
    QApplication application(commandLine.count(), commandLine.arguments());
    const menus::MenuTable *table = menus::findMenu(MENU_DELIVERABLE);
    QCoreApplication::setApplicationName(QStringLiteral(MENU_DELIVERABLE));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    menus::MenuWindow window(*table);
    window.show();
    return QApplication::exec();
}
