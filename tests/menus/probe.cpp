// Opens a section menu exactly as the menu programs do, with the folder taken from the running
// program, clicks one of its buttons and ends. Tests copy it into folders of their own to see
// where a running menu starts its programs from.
//
// Usage: menu_probe <menu> <button name>

#include "menus/menutable.h"
#include "menus/menuwindow.h"

#include <QAbstractButton>
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const menus::MenuTable *table = menus::findMenu(arguments[1].toStdString());
    if (!table)
        return 2;
    menus::MenuWindow window(*table);
    window.show();
    auto *button = window.findChild<QAbstractButton *>(arguments[2]);
    if (!button)
        return 2;
    button->click();
    return 0;
}
