/*
 * Builds one section menu window from a MenuTable and wires up its controls. The constructor sets
 * the window's name, caption, icon, colours and picture, then creates the widgets. For option
 * menus only, it also registers load(), which selects the default option and fixes ProgFolder.
 * Option clicks set Choice. Choice and ProgFolder are both read by launch(), so Launch uses a
 * folder only after load has run. Program buttons instead work out the folder on each click. Every
 * start goes through startProgram, which reports a failure in a dialog and leaves the menu open.
 */
#include "menus/menuwindow.h"

#include "menus/folderrule.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "resources/menupictures.h"
#include "resources/navigation.h"

#include <QColor>

#include <algorithm>
#include <ranges>
#include <vector>

namespace menus {

namespace {

// A std::string_view need not end in a null, so the length is passed explicitly.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QColor colour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QRect pixels(const Control &control)
{
    return platform::twips(control.twips.left, control.twips.top, control.twips.width,
                           control.twips.height);
}

QString folderFor(const QString &ownFolder)
{
    return QString::fromStdString(folderRule(ownFolder.toStdString()));
}

} // namespace

// Returns the callable itself rather than a folder, so the folder is queried at each use.
std::function<QString()> MenuWindow::defaultOwnFolder()
{
    return platform::programFolder;
}

MenuWindow::MenuWindow(const MenuTable &table, std::function<QString()> ownFolder, QWidget *parent)
    : platform::Window(parent), m_table(table), m_ownFolder(std::move(ownFolder))
{
    setObjectName(text(table.windowName));
    setCaption(text(table.caption));
    setWindowIcon(resources::suiteIcon());
    if (table.background)
        setBackgroundColour(colour(*table.background));
    setBackgroundPicture(resources::menuPicture(table.picture));
    createControls();
    if (table.kind == MenuKind::Option)
        setLoadHandler([this] { load(); });
}

void MenuWindow::createControls()
{
    std::vector<std::pair<int, QWidget *>> tabOrder;
    // The table lists the top of the stacking order first; each control created lies over the
    // ones before it.
    for (const Control &control : std::views::reverse(m_table.controls)) {
        QWidget *widget = nullptr;
        const QString caption = text(control.caption);
        switch (control.type) {
        case ControlType::Frame: {
            auto *frame = new platform::Frame(this, pixels(control), caption);
            if (control.foreground)
                frame->setCaptionColour(colour(*control.foreground));
            widget = frame;
            break;
        }
        case ControlType::OptionButton: {
            auto *option = new platform::OptionButton(this, pixels(control), caption);
            connect(option, &platform::OptionButton::clicked, this,
                    [this, number = control.option](bool selected) {
                        optionClicked(number, selected);
                    });
            widget = option;
            break;
        }
        case ControlType::PushButton: {
            auto *button = new platform::PushButton(this, pixels(control), caption);
            if (control.role == Role::Launch) {
                connect(button, &QPushButton::clicked, this, [this] { launch(); });
            } else if (control.role == Role::Program) {
                // The captured file is a view into the static table and stays valid for the whole
                // run.
                connect(button, &QPushButton::clicked, this, [this, file = control.program] {
                    // A button menu keeps no folder between clicks: it works it out each time.
                    startProgram(folderFor(m_ownFolder()), file);
                });
            } else if (control.role == Role::Exit) {
                connect(button, &QPushButton::clicked, this, [] { platform::endProgram(); });
            }
            widget = button;
            break;
        }
        case ControlType::ListBox: {
            auto *list = new platform::ListBox(this, pixels(control), {caption});
            if (control.background)
                list->setBackgroundColour(colour(*control.background));
            widget = list;
            break;
        }
        }
        // Each of the four ControlType cases sets widget.
        widget->setObjectName(text(control.name));
        if (control.font)
            widget->setFont(platform::interfaceFont(control.font->points, control.font->bold,
                                                    control.font->italic));
        tabOrder.emplace_back(control.tab, widget);
    }
    // Sorting by tab gives keyboard order regardless of stacking. The tab numbers within each
    // table are distinct, so the unstable sort still gives one result. For Sulvar the order is
    // Cmd1, Frm1, Frm2, Opt1 to Opt4, List1.
    std::ranges::sort(tabOrder, {}, &std::pair<int, QWidget *>::first);
    std::vector<QWidget *> order;
    for (const auto &[tab, widget] : tabOrder)
        order.push_back(widget);
    setTabOrder(order);
}

void MenuWindow::load()
{
    // Choice 0 matches no option, so optionProgram yields an empty name until an option click
    // stores a number.
    Choice = 0;
    const QString defaultName = QStringLiteral("Opt%1").arg(m_table.defaultOption);
    if (auto *option = findChild<platform::OptionButton *>(defaultName))
        option->select();
    // Worked out once here and reused by every later launch().
    ProgFolder = folderFor(m_ownFolder());
}

void MenuWindow::optionClicked(int option, bool selected)
{
    if (selected)
        Choice = static_cast<qint16>(option);
}

void MenuWindow::launch()
{
    startProgram(ProgFolder, optionProgram(m_table, Choice));
}

void MenuWindow::startProgram(const QString &folder, std::string_view file)
{
    // folderRule always ends the folder in '/', so plain concatenation gives a path such as
    // .../Kestrap/Dunvey.Exe.
    const QString path = folder + text(file);
    const std::optional<platform::StartFailure> failure = platform::startProgram(path);
    if (!failure)
        return;
    // Where the section's program cannot be started, the student learns which file and why, and
    // can still pick another program from the menu.
    QString reason;
    // Two causes get fixed Russian texts. Any other cause shows the platform's own reason.
    switch (failure->cause) {
    case platform::StartFailure::NoSuchFile:
        reason = QStringLiteral("Файл не найден.");
        break;
    case platform::StartFailure::NotExecutable:
        reason = QStringLiteral("Файл не является исполняемым.");
        break;
    case platform::StartFailure::Other:
        reason = failure->platformReason;
        break;
    }
    platform::showError(
        this, QStringLiteral("Не удалось запустить программу\n%1\n\n%2").arg(path, reason),
        QStringLiteral("ОК"));
}

} // namespace menus
