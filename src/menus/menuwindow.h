#pragma once

// The one window of a section menu, built from its menu table: the section's picture, the author
// list, and option buttons with a launch button or program buttons that start the section's
// programs from the sub-folder "Kestrap" of the menu's own folder.

#include "menus/menutable.h"
#include "platform/window.h"

#include <QString>

#include <functional>

namespace menus {

class MenuWindow : public platform::Window {
    Q_OBJECT
public:
    // `ownFolder` gives the folder the menu runs from; the menu programs leave it to the
    // platform's program folder, tests hand in a folder they laid out themselves.
    explicit MenuWindow(const MenuTable &table,
                        std::function<QString()> ownFolder = defaultOwnFolder(),
                        QWidget *parent = nullptr);

    // Option menus: the number of the selected option (0 before the window has loaded).
    qint16 choice() const { return Choice; }
    // Option menus: the folder the programs are started from, fixed when the window loads.
    QString progFolder() const { return ProgFolder; }

private:
    static std::function<QString()> defaultOwnFolder();

    void createControls();
    void load();
    void optionClicked(int option, bool selected);
    void launch();
    void startProgram(const QString &folder, std::string_view file);

    const MenuTable &m_table;
    std::function<QString()> m_ownFolder;
    qint16 Choice = 0;
    QString ProgFolder;
};

} // namespace menus
