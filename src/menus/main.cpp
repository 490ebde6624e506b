// One section menu. The build compiles this file once per menu, naming the menu's table in
// MENU_DELIVERABLE.

#include "menus/menutable.h"
#include "menus/menuwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const menus::MenuTable *table = menus::findMenu(MENU_DELIVERABLE);
    QCoreApplication::setApplicationName(QStringLiteral(MENU_DELIVERABLE));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    menus::MenuWindow window(*table);
    window.show();
    return QApplication::exec();
}
