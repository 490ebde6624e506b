#pragma once

// Where a section menu finds the programs it starts: the sub-folder "Kestrap" of its own folder.

#include <string>
#include <string_view>

namespace menus {

// The menu's own folder followed by "Kestrap/", with a separator put in between unless the folder
// already ends in one (the root folder "/" does). The result always ends in '/'.
std::string folderRule(std::string_view ownFolder);

} // namespace menus
