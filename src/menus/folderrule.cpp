/*
 * Builds a section menu's program folder by appending Kestrap/, e.g. "/opt/m" becomes
 * "/opt/m/Kestrap/".
 */
#include "menus/folderrule.h"

namespace menus {

std::string folderRule(std::string_view ownFolder)
{
    std::string folder(ownFolder);
    folder += ownFolder.ends_with('/') ? "Kestrap/" : "/Kestrap/";
    return folder;
}

} // namespace menus
