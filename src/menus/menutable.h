#pragma once

// Everything that differs between the six section menus, as fixed data: the window, its
// controls and the programs they start. One menu window class executes any of these tables.

#include <optional>
#include <span>
#include <string_view>

namespace menus {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Sizes in points; a control without one uses the window's default of 8.25 points, regular.
struct Font {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class MenuKind { Option, Button };

enum class ControlType { Frame, OptionButton, PushButton, ListBox };

enum class Role {
    Frame,      // a labelled box behind buttons; reacts to nothing
    AuthorList, // the one-line author list; reacts to nothing
    Option,     // an option button; its `option` number selects `program`
    Launch,     // starts the program of the selected option
    Program,    // starts `program` at once
    Exit,       // ends the menu program
};

// Left, top, width and height in twips, 15 to the pixel, as the window's layout was drawn up.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Control {
    std::string_view name;
    ControlType type = ControlType::Frame;
    Role role = Role::Frame;
    std::string_view caption;
    Box twips;
    std::optional<Font> font;
    std::optional<Rgb> foreground;
    std::optional<Rgb> background;
    int tab = 0;
    int option = 0;           // option buttons: the number in the name (`Opt3` is 3)
    std::string_view program; // options and program buttons: file name in the sub-folder
};

struct MenuTable {
    std::string_view deliverable; // also the executable's file name
    MenuKind kind = MenuKind::Option;
    std::string_view windowName;
    std::string_view caption;
    std::optional<Rgb> background;     // none: the platform's standard dialog colour
    std::string_view picture;          // name of the background picture in resources
    int defaultOption = 0;             // option menus only
    std::span<const Control> controls; // from the top of the stacking order down
};

// The author list shows this neutral placeholder; a longer line would not fit the 89-pixel box.
inline constexpr std::string_view authorName = "Автор";

// The six tables: Sulvar, Pendrix, Quillon, Marvick, Tobrin, Zendal.
std::span<const MenuTable> allMenus();

// The table of the named deliverable, or nullptr.
const MenuTable *findMenu(std::string_view deliverable);

// The file name started for an option number, or empty when the menu has no such option.
std::string_view optionProgram(const MenuTable &menu, int option);

} // namespace menus
