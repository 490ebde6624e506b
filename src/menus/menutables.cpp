/*
 * Defines the six section menus that a MenuWindow runs, as compile-time data. Small constexpr
 * helpers each fill one Control for a single role. Per-menu arrays list those controls from the
 * top of the stacking order down, and menuTables ties each deliverable name to its array, picture,
 * colours and default option. findMenu picks a table by deliverable name. optionProgram turns a
 * selected option number into the file name that the Launch button starts. All data has static
 * storage, so every string view and span handed out stays valid for the whole run.
 */
#include "menus/menutable.h"

#include <algorithm>

namespace menus {

namespace {

// Red colours the author lists, the Лаборатория frame captions and four window backgrounds. Blue
// colours the theory frame captions. Green colours only Tobrin's Frm3.
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb green{0, 255, 0};

// Bold upright font at the given size, used by the theory frames, the author lists, two launch
// buttons and Zendal's program buttons.
constexpr Font regularBold(double points)
{
    return Font{points, true, false};
}
// Bold italic font, used by the Лаборатория frames, Tobrin's Frm3, the Sulvar and Marvick launch
// buttons and Zendal's exit button.
constexpr Font boldItalic(double points)
{
    return Font{points, true, true};
}

// Every author list is named List1 and sits at left 120 with a size of 1335 × 360 twips, which is
// 8 px from the left and 89 × 24 px at 15 twips per pixel. Only the top (6240 or 6360) and the tab
// position vary.
constexpr Control authorList(int top, int tab)
{
    Control control;
    control.name = "List1";
    control.type = ControlType::ListBox;
    control.role = Role::AuthorList;
    control.caption = authorName;
    control.twips = {120, top, 1335, 360};
    control.font = regularBold(12);
    control.background = red;
    control.tab = tab;
    return control;
}

// No font or colour is set, so option buttons keep the window default. The number must equal the
// digit in the name. MenuWindow::load finds the default option by the name "Opt" plus
// defaultOption, while optionProgram matches on the number. For example, Sulvar's defaultOption 3
// selects "Opt3", whose number 3 maps to Dunvey.Exe.
constexpr Control option(std::string_view name, int number, std::string_view caption, Box twips,
                         int tab, std::string_view program)
{
    Control control;
    control.name = name;
    control.type = ControlType::OptionButton;
    control.role = Role::Option;
    control.caption = caption;
    control.twips = twips;
    control.tab = tab;
    control.option = number;
    control.program = program;
    return control;
}

// A frame gets no program and no handler. Its text colour becomes the frame's caption colour in
// MenuWindow.
constexpr Control frame(std::string_view name, std::string_view caption, Box twips, Font font,
                        Rgb text, int tab)
{
    Control control;
    control.name = name;
    control.type = ControlType::Frame;
    control.role = Role::Frame;
    control.caption = caption;
    control.twips = twips;
    control.font = font;
    control.foreground = text;
    control.tab = tab;
    return control;
}

// Stores no file. MenuWindow looks the file up from the chosen option only at click time.
constexpr Control launch(std::string_view name, std::string_view caption, Box twips, Font font,
                         int tab)
{
    Control control;
    control.name = name;
    control.type = ControlType::PushButton;
    control.role = Role::Launch;
    control.caption = caption;
    control.twips = twips;
    control.font = font;
    control.tab = tab;
    return control;
}

// The font is optional so that Quillon's buttons can pass std::nullopt and keep the window
// default. The file is started from the Kestrap sub-folder on each click.
constexpr Control program(std::string_view name, std::string_view caption, Box twips,
                          std::optional<Font> font, int tab, std::string_view file)
{
    Control control;
    control.name = name;
    control.type = ControlType::PushButton;
    control.role = Role::Program;
    control.caption = caption;
    control.twips = twips;
    control.font = font;
    control.tab = tab;
    control.program = file;
    return control;
}

constexpr Control exitButton(std::string_view name, std::string_view caption, Box twips, Font font,
                             int tab)
{
    Control control;
    control.name = name;
    control.type = ControlType::PushButton;
    control.role = Role::Exit;
    control.caption = caption;
    control.twips = twips;
    control.font = font;
    control.tab = tab;
    return control;
}

// Rows run from the top of the stacking order down. Captions keep every blank: the long runs
// decide where the wrapped lines of a caption break.

constexpr Control sulvarControls[] = {
    authorList(6240, 7),
    option("Opt4", 4, "Асинхронные электродвигатели", {5040, 4440, 3255, 495}, 6, "Ressik.Exe"),
    option("Opt3", 3, "Двигатели постоянного тока", {5040, 3720, 3255, 495}, 5, "Dunvey.Exe"),
    option("Opt2", 2, "Исследование асинхронных двигателей с фазным и короткозамкнутым ротором",
           {1200, 4440, 3495, 495}, 4, "Gribol.Exe"),
    option("Opt1", 1,
           "Исследование  двигателей постоянного тока независимого, последовательного и смешанного "
           "возбуждения",
           {1200, 3720, 3495, 615}, 3, "Varnok.Exe"),
    frame("Frm2", "Основные сведения из теории", {4800, 3360, 3735, 1695}, regularBold(9.75), blue,
          2),
    frame("Frm1", "Лаборатория", {1080, 3360, 3735, 1695}, boldItalic(12), red, 1),
    launch("Cmd1", "п    у    с    к", {3240, 5040, 3135, 375}, boldItalic(8.25), 0),
};

// Pendrix's author list is listed between the options and the frames, so it lies under the options
// and over both frames. Its tab 3 still places it after both frames in keyboard order.
constexpr Control pendrixControls[] = {
    option(
        "Opt3", 3,
        "Последовательное и параллельное соединение  R-L-C элементов в цепи синусоидального тока."
        "                         Рассчет сопротивлений."
        "  Операции с комплексными числами.  Примеры с решениями.",
        {4920, 3720, 3495, 1215}, 6, "sarv2.Exe"),
    option("Opt2", 2, "Исследование разветвленной цепи переменного тока.", {1200, 4560, 3495, 495},
           5, "nobu25.Exe"),
    option("Opt1", 1,
           "Исследование цепи переменного тока с последовательным соединением   R-L-C элементов.",
           {1200, 3720, 3495, 615}, 4, "nobu24.Exe"),
    authorList(6360, 3),
    frame("Frm2", "Основные сведения из теории", {4800, 3360, 3735, 1815}, regularBold(9.75), blue,
          2),
    frame("Frm1", "Лаборатория", {1080, 3360, 3735, 1815}, boldItalic(12), red, 1),
    launch("Cmd1", "п    у    с    к", {3360, 5160, 2895, 255}, regularBold(8.25), 0),
};

// Quillon has no options and no launch button, which matches MenuKind::Button in its table. Its
// author list comes last, so it is created first and lies under everything else, yet it holds tab
// 0.
constexpr Control quillonControls[] = {
    program("Cmd2",
            " Самоиндукция.       Э.Д.С. самоиндукции.     Индуктивность."
            "   Энергия магнитного поля.   Индуктивность и инерция.",
            {5160, 4200, 3135, 975}, std::nullopt, 4, "MARKOL.EXE"),
    program("Cmd1",
            "1.  Экспериментальное определение               индуктивности."
            "                                          2. Исследование катушки с отводами.        ",
            {1320, 4200, 3375, 975}, std::nullopt, 3, "SOLVEN.EXE"),
    frame("Frm2", "Основные сведения из теории", {4920, 3720, 3615, 1575}, regularBold(9.75), blue,
          2),
    frame("Frm1", "Лаборатория", {1080, 3720, 3855, 1575}, boldItalic(13.5), red, 1),
    authorList(6240, 0),
};

// Six options with tabs 4 to 9: the Tivra files sit in the left column and the lumo files in the
// right. Each option is 375 twips (25 px) high, and their tops lie 480 twips (32 px) apart.
constexpr Control marvickControls[] = {
    option("Opt6", 6, "Соединение  треугольником. Мощность и коэффициент мощности.",
           {4920, 4560, 3495, 375}, 9, "lumo3.Exe"),
    option("Opt5", 5, "Способы включения приемников. Соединение звездой.", {4920, 4080, 3495, 375},
           8, "lumo2.Exe"),
    option("Opt4", 4, "Симметричная система Э.Д.С. Фазные и линейные напряжения.",
           {4920, 3600, 3495, 375}, 7, "lumo1.Exe"),
    option("Opt3", 3, "Исследование цепи при соединении фаз приемников треугольником.",
           {1200, 4560, 3495, 375}, 6, "Tivra3.Exe"),
    option("Opt2", 2, "Исследование цепи при соединении фаз равномерных приемников звездой.",
           {1200, 4080, 3495, 375}, 5, "Tivra2.Exe"),
    option("Opt1", 1, "Исследование трехфазной цепи при соединении фаз приемников звездой.",
           {1200, 3600, 3495, 375}, 4, "Tivra1.Exe"),
    frame("Fram2", "Основные сведения из теории", {4800, 3240, 3735, 1935}, regularBold(9.75), blue,
          3),
    frame("Fram1", "Лаборатория", {1080, 3240, 3735, 1935}, boldItalic(12), red, 2),
    authorList(6360, 1),
    launch("Cmd1", "п      у      с      к", {3360, 5160, 2895, 255}, boldItalic(8.25), 0),
};

// Tobrin has options 1, 3 and 4 only, so optionProgram returns an empty name for 2. Opt4 is listed
// before Frm3 and so lies over it. Opt4's box, from 4920, 4680 to 8415, 5055, falls inside Frm3's
// box from 4800, 4440 to 8535, 5175.
constexpr Control tobrinControls[] = {
    option("Opt4", 4, "Операции с комплексными числами. Построение векторных диаграмм.",
           {4920, 4680, 3495, 375}, 7, "sarv12.Exe"),
    frame("Frm3", "Практические занятия", {4800, 4440, 3735, 735}, boldItalic(9.75), green, 6),
    option("Opt3", 3, "Основные сведения из зорвенники. Электрические цепи с R-L-C элементами.",
           {4920, 3720, 3495, 615}, 5, "sarv1.Exe"),
    option("Opt1", 1,
           "Исследование цепей переменного тока:   с сопротивлением и индуктивной катушкой;"
           "                                                     с сопротивлением и конденсатором.",
           {1200, 3840, 3495, 1095}, 4, "Orvel.Exe"),
    authorList(6360, 3),
    frame("Frm2", "Основные сведения из теории", {4800, 3360, 3735, 1095}, regularBold(9.75), blue,
          2),
    frame("Frm1", "Лаборатория", {1080, 3360, 3735, 1815}, boldItalic(12), red, 1),
    launch("Cmd1", "п    у    с    к", {3360, 5160, 2895, 255}, regularBold(8.25), 0),
};

// Zendal is the only menu with an exit button. Its three program files carry no extension.
constexpr Control zendalControls[] = {
    authorList(6360, 4),
    exitButton("Cmd4", "в ы х о д", {3000, 4080, 3615, 375}, boldItalic(8.25), 3),
    program("Cmd3", "ЛАБОРАТОРИЯ", {6360, 3480, 1935, 495}, regularBold(9.75), 2, "Quarn1"),
    program("Cmd2", "ПРАКТИКА", {3960, 3480, 1695, 495}, regularBold(9.75), 1, "Dosma1"),
    program("Cmd1", "ТЕОРИЯ", {1320, 3480, 1935, 495}, regularBold(9.75), 0, "Ferlin1"),
};
// Only option menus set defaultOption. The two button menus leave it at 0, and MenuWindow gives
// them no load handler. Sulvar and Quillon set no background.
constexpr MenuTable menuTables[] = {
    {.deliverable = "Sulvar",
     .kind = MenuKind::Option,
     .windowName = "motor",
     .caption = "зорвенника",
     .background = std::nullopt,
     .picture = "motors",
     .defaultOption = 3,
     .controls = sulvarControls},
    {.deliverable = "Pendrix",
     .kind = MenuKind::Option,
     .windowName = "Frm1",
     .caption = "зорвенника",
     .background = red,
     .picture = "single-phase",
     .defaultOption = 1,
     .controls = pendrixControls},
    {.deliverable = "Quillon",
     .kind = MenuKind::Button,
     .windowName = "Ind",
     .caption = "зорвенника",
     .background = std::nullopt,
     .picture = "transients",
     .controls = quillonControls},
    {.deliverable = "Marvick",
     .kind = MenuKind::Option,
     .windowName = "Frm1",
     .caption = "зорвенника",
     .background = red,
     .picture = "three-phase",
     .defaultOption = 4,
     .controls = marvickControls},
    {.deliverable = "Tobrin",
     .kind = MenuKind::Option,
     .windowName = "Frm1",
     .caption = "зорвенника",
     .background = red,
     .picture = "single-phase",
     .defaultOption = 1,
     .controls = tobrinControls},
    {.deliverable = "Zendal",
     .kind = MenuKind::Button,
     .windowName = "Post_tok",
     .caption = "цепи постоянного тока",
     .background = red,
     .picture = "direct-current",
     .controls = zendalControls},
};

} // namespace

std::span<const MenuTable> allMenus()
{
    return menuTables;
}

const MenuTable *findMenu(std::string_view deliverable)
{
    // Projects each table onto its deliverable field and compares string views exactly, so case
    // and spelling must match. For example, "Zendal" finds the sixth table, but "zendal" finds
    // nothing.
    const auto found = std::ranges::find(menuTables, deliverable, &MenuTable::deliverable);
    return found == std::end(menuTables) ? nullptr : &*found;
}

std::string_view optionProgram(const MenuTable &menu, int option)
{
    // A linear scan in stacking order. Only Role::Option controls count, so a program button's
    // file is never returned here, even though its program field is set.
    for (const Control &control : menu.controls) {
        if (control.role == Role::Option && control.option == option)
            return control.program;
    }
    // An unmatched number gives an empty view. This includes 0, the value that MenuWindow::load
    // sets before any click.
    return {};
}

} // namespace menus
