// The section menus: the folder rule, the six tables driving the real menu window, real starts
// of small programs laid out in a temporary folder, and the menus' pages of the album.

#include "menus/folderrule.h"
#include "menus/menutable.h"
#include "menus/menuwindow.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/program.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>
#include <set>

using menus::MenuTable;
using menus::MenuWindow;

// What a test does to a program in the sub-folder before the menu starts it.
enum class Damage { Missing, NotExecutable, NoProgram };
Q_DECLARE_METATYPE(Damage)

namespace {

// The named menu's table, or nullptr: the tests check it before they use it.
const MenuTable *menu(const QString &name)
{
    return menus::findMenu(name.toStdString());
}

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A menu folder laid out in a fresh temporary folder: the sub-folder "Kestrap" holds a small
// program for every file name any menu starts, and each of them, when started, adds its own
// file name as a line to a log.
class MenuFolder {
public:
    explicit MenuFolder(const QString &name)
    {
        m_folder = m_root.path() + QLatin1Char('/') + name;
        QDir().mkpath(m_folder + QStringLiteral("/Kestrap"));
        m_log = m_root.path() + QStringLiteral("/started.log");
        for (const MenuTable &table : menus::allMenus()) {
            for (const menus::Control &control : table.controls) {
                if (!control.program.empty())
                    addProgram(text(control.program));
            }
        }
    }

    QString folder() const { return m_folder; }
    QString programPath(const QString &file) const
    {
        return m_folder + QStringLiteral("/Kestrap/") + file;
    }

    // Without its programs the folder would make every test that uses it fail for another
    // reason, so a folder that cannot be laid out ends the run at once.
    void addProgram(const QString &file) const
    {
        QFile script(programPath(file));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(script.fileName()));
        script.write(QStringLiteral("#!/bin/sh\necho \"${0##*/}\" >> '%1'\n").arg(m_log).toUtf8());
        script.close();
        if (!script.setPermissions(script.permissions() | QFileDevice::ExeOwner))
            qFatal("cannot make %s executable", qPrintable(script.fileName()));
    }

    // The file names started so far, in the order of their names: started programs run beside
    // each other and may write in any order.
    QStringList started() const
    {
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList names =
            QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        names.sort();
        return names;
    }

private:
    QTemporaryDir m_root;
    QString m_folder;
    QString m_log;
};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// The named menu's window, shown, starting programs from the folder; nullptr when there is no
// such menu.
std::unique_ptr<MenuWindow> openMenu(const QString &name, const MenuFolder &folder)
{
    const MenuTable *table = menu(name);
    if (!table)
        return nullptr;
    auto window = std::make_unique<MenuWindow>(*table, [path = folder.folder()] { return path; });
    window->show();
    return window;
}

// The named button of the window, or nullptr.
QAbstractButton *button(const MenuWindow &window, const QString &name)
{
    return window.findChild<QAbstractButton *>(name);
}

// Clicks the named button; false when the window has none.
[[nodiscard]] bool click(const MenuWindow &window, const QString &name)
{
    QAbstractButton *found = button(window, name);
    if (found)
        QTest::mouseClick(found, Qt::LeftButton);
    return found;
}

QStringList selectedOptions(const MenuWindow &window)
{
    QStringList selected;
    for (const auto *option : window.findChildren<platform::OptionButton *>()) {
        if (option->isChecked())
            selected << option->objectName();
    }
    return selected;
}

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

void damageProgram(const QString &path, Damage damage)
{
    switch (damage) {
    case Damage::Missing:
        QVERIFY(QFile::remove(path));
        break;
    case Damage::NotExecutable:
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        break;
    case Damage::NoProgram: {
        // Executable, but neither a program the platform knows nor a script naming its shell.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write("\x7F"
                           "ELF, but only in name\n") > 0);
        break;
    }
    }
}

// A built program started with no display but a platform of the toolkit's that saves every
// picture the program shows, as "output0000.png" and on, into the program's working folder: the
// first of them proves the window was shown, and shows what it showed.
class StartedProgram {
public:
    explicit StartedProgram(const QString &path, const QStringList &arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        environment.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(m_folder.path());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(path, arguments);
    }

    ~StartedProgram()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool started() { return m_process.waitForStarted(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    QString output() { return QString::fromLocal8Bit(m_output += m_process.readAll()); }

    // The first picture the window showed; null when it showed none before the program ended,
    // or within a time far beyond any start.
    QImage firstFrame()
    {
        const QString file = m_folder.filePath(QStringLiteral("output0000.png"));
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            const bool ended = m_process.state() == QProcess::NotRunning;
            // A picture still being written does not load.
            const QImage frame(file);
            if (!frame.isNull() || ended)
                return frame;
            m_process.waitForReadyRead(100);
            m_output += m_process.readAll();
        }
        return {};
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    QByteArray m_output;
};

const QString plainFolder = QStringLiteral("menus");
const QString blankFolder = QStringLiteral("учебный курс с пробелами");

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    // No test may meet a message box: each records the menus' messages, and only the tests of a
    // failed start expect one.
    void init()
    {
        m_messages.clear();
        platform::setErrorHandler([this](const QString &text) { m_messages << text; });
    }

    void cleanup()
    {
        platform::setErrorHandler({});
        platform::setProgramEndHandler({});
        if (!QTest::currentTestFailed() && std::strcmp(QTest::currentTestFunction(), "failedStart"))
            QCOMPARE(m_messages, QStringList{});
    }

    void folderRule_data()
    {
        QTest::addColumn<QString>("ownFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("root") << "/"
                              << "/Kestrap/";
        QTest::newRow("ordinary") << "/opt/course"
                                  << "/opt/course/Kestrap/";
        QTest::newRow("trailing separator") << "/opt/course/"
                                            << "/opt/course/Kestrap/";
        QTest::newRow("blanks") << "/home/st/учебный курс"
                                << "/home/st/учебный курс/Kestrap/";
        QTest::newRow("backslash is a letter here") << "/mnt/c\\"
                                                    << "/mnt/c\\/Kestrap/";
    }

    void folderRule()
    {
        QFETCH(QString, ownFolder);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(menus::folderRule(ownFolder.toStdString())), expected);
    }

    // What the window relies on: tab positions 0 to n-1 once each, option numbers once each and
    // each with a program, the default among them, every program button with a program.
    void tablesAreWhole_data() { everyMenu(); }

    void tablesAreWhole()
    {
        QFETCH(QString, name);
        const MenuTable *found = menu(name);
        QVERIFY(found);
        const MenuTable &table = *found;
        std::set<int> tabs;
        std::set<int> options;
        for (const menus::Control &control : table.controls) {
            QVERIFY(tabs.insert(control.tab).second);
            if (control.role == menus::Role::Option) {
                QVERIFY(options.insert(control.option).second);
                QVERIFY(!control.program.empty());
            }
            if (control.role == menus::Role::Program)
                QVERIFY(!control.program.empty());
        }
        QCOMPARE(*tabs.begin(), 0);
        QCOMPARE(*tabs.rbegin(), int(tabs.size()) - 1);
        if (table.kind == menus::MenuKind::Option)
            QVERIFY(options.count(table.defaultOption));
        else
            QVERIFY(options.empty());
    }

    void defaultOptionAtLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("program");
        const struct {
            const char *menu;
            const char *option;
            const char *program;
        } rows[] = {{"Sulvar", "Opt3", "Dunvey.Exe"},
                    {"Pendrix", "Opt1", "nobu24.Exe"},
                    {"Marvick", "Opt4", "lumo1.Exe"},
                    {"Tobrin", "Opt1", "Orvel.Exe"}};
        for (const auto &row : rows) {
            for (const QString &folder : {plainFolder, blankFolder}) {
                QTest::addRow("%s in %s", row.menu, qPrintable(folder))
                    << row.menu << folder << row.option << row.program;
            }
        }
    }

    // Opened and launched at once, an option menu starts its default option's program.
    void defaultOptionAtLoad()
    {
        QFETCH(QString, name);
        QFETCH(QString, folderName);
        QFETCH(QString, option);
        QFETCH(QString, program);
        MenuFolder folder(folderName);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        QCOMPARE(selectedOptions(*window), QStringList{option});
        QCOMPARE(QStringLiteral("Opt%1").arg(window->choice()), option);
        QCOMPARE(window->progFolder(), folder.folder() + QStringLiteral("/Kestrap/"));
        QVERIFY(click(*window, QStringLiteral("Cmd1")));
        QTRY_COMPARE(folder.started(), QStringList{program});
    }

    void everyOptionStartsItsProgram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("programs");
        QTest::newRow("Sulvar") << "Sulvar" << QStringList{"Opt1", "Opt4", "Opt2", "Opt3"}
                                << QStringList{"Varnok.Exe", "Ressik.Exe", "Gribol.Exe",
                                               "Dunvey.Exe"};
        QTest::newRow("Pendrix") << "Pendrix" << QStringList{"Opt3", "Opt2", "Opt1"}
                                 << QStringList{"sarv2.Exe", "nobu25.Exe", "nobu24.Exe"};
        QTest::newRow("Marvick") << "Marvick"
                                 << QStringList{"Opt1", "Opt6", "Opt2", "Opt5", "Opt3", "Opt4"}
                                 << QStringList{"Tivra1.Exe", "lumo3.Exe",  "Tivra2.Exe",
                                                "lumo2.Exe",  "Tivra3.Exe", "lumo1.Exe"};
        QTest::newRow("Tobrin") << "Tobrin" << QStringList{"Opt4", "Opt1", "Opt3"}
                                << QStringList{"sarv12.Exe", "Orvel.Exe", "sarv1.Exe"};
    }

    // Each option, whatever frame it lies in, clears every other and starts its own program.
    void everyOptionStartsItsProgram()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        QFETCH(QStringList, programs);
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        for (const QString &option : options) {
            QVERIFY(click(*window, option));
            QCOMPARE(selectedOptions(*window), QStringList{option});
            QCOMPARE(QStringLiteral("Opt%1").arg(window->choice()), option);
            QVERIFY(click(*window, QStringLiteral("Cmd1")));
        }
        QTRY_COMPARE(folder.started(), sorted(programs));
    }

    void lastOptionWins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("program");
        QTest::newRow("Sulvar lab, then theory")
            << "Sulvar" << QStringList{"Opt1", "Opt4"} << "Ressik.Exe";
        QTest::newRow("Pendrix theory, then lab")
            << "Pendrix" << QStringList{"Opt3", "Opt2"} << "nobu25.Exe";
        QTest::newRow("Marvick theory, then lab")
            << "Marvick" << QStringList{"Opt6", "Opt1"} << "Tivra1.Exe";
        QTest::newRow("Tobrin practice, then theory")
            << "Tobrin" << QStringList{"Opt4", "Opt3"} << "sarv1.Exe";
        QTest::newRow("Tobrin selected option again")
            << "Tobrin" << QStringList{"Opt3", "Opt3"} << "sarv1.Exe";
    }

    void lastOptionWins()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, clicks);
        QFETCH(QString, program);
        MenuFolder folder(blankFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        for (const QString &option : clicks)
            QVERIFY(click(*window, option));
        QCOMPARE(selectedOptions(*window), QStringList{clicks.last()});
        QVERIFY(click(*window, QStringLiteral("Cmd1")));
        QTRY_COMPARE(folder.started(), QStringList{program});
    }

    void programButtonsStartAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("program");
        QTest::newRow("Quillon laboratory") << "Quillon"
                                            << "Cmd1"
                                            << "SOLVEN.EXE";
        QTest::newRow("Quillon theory") << "Quillon"
                                        << "Cmd2"
                                        << "MARKOL.EXE";
        QTest::newRow("Zendal theory") << "Zendal"
                                       << "Cmd1"
                                       << "Ferlin1";
        QTest::newRow("Zendal practice") << "Zendal"
                                         << "Cmd2"
                                         << "Dosma1";
        QTest::newRow("Zendal laboratory") << "Zendal"
                                           << "Cmd3"
                                           << "Quarn1";
    }

    void programButtonsStartAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QString, program);
        MenuFolder folder(blankFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        QVERIFY(click(*window, button));
        QTRY_COMPARE(folder.started(), QStringList{program});
    }

    void twoClicksTwoInstances_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("program");
        QTest::newRow("Sulvar") << "Sulvar"
                                << "Cmd1"
                                << "Dunvey.Exe";
        QTest::newRow("Pendrix") << "Pendrix"
                                 << "Cmd1"
                                 << "nobu24.Exe";
        QTest::newRow("Quillon") << "Quillon"
                                 << "Cmd2"
                                 << "MARKOL.EXE";
        QTest::newRow("Marvick") << "Marvick"
                                 << "Cmd1"
                                 << "lumo1.Exe";
        QTest::newRow("Tobrin") << "Tobrin"
                                << "Cmd1"
                                << "Orvel.Exe";
        QTest::newRow("Zendal") << "Zendal"
                                << "Cmd3"
                                << "Quarn1";
    }

    // The menu stays open and starts a further instance on every click.
    void twoClicksTwoInstances()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QString, program);
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        QVERIFY(click(*window, button));
        QVERIFY(click(*window, button));
        QVERIFY(window->isVisible());
        QTRY_COMPARE(folder.started(), (QStringList{program, program}));
    }

    void programEnds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("Zendal exit button") << "Zendal" << true;
        QTest::newRow("Zendal window closed") << "Zendal" << false;
        QTest::newRow("Sulvar window closed") << "Sulvar" << false;
        QTest::newRow("Quillon window closed") << "Quillon" << false;
    }

    void programEnds()
    {
        QFETCH(QString, name);
        QFETCH(bool, exitButton);
        int ends = 0;
        platform::setProgramEndHandler([&ends] { ++ends; });
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        if (exitButton) {
            const QAbstractButton *exit = button(*window, QStringLiteral("Cmd4"));
            QVERIFY(exit);
            QCOMPARE(exit->text(), QStringLiteral("в ы х о д"));
            QVERIFY(click(*window, QStringLiteral("Cmd4")));
        } else {
            window->close();
        }
        QCOMPARE(ends, 1);
        QTest::qWait(200);
        QCOMPARE(folder.started(), QStringList{});
    }

    void failedStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("reason"); // empty: the platform's own words
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("otherProgram");
        const QString noSuchFile = QStringLiteral("Файл не найден.");
        const QString notExecutable = QStringLiteral("Файл не является исполняемым.");
        QTest::newRow("Tobrin, Orvel missing") << "Tobrin" << QStringList{} << "Cmd1"
                                               << "Orvel.Exe" << Damage::Missing << noSuchFile
                                               << QStringList{"Opt4", "Cmd1"} << "sarv12.Exe";
        QTest::newRow("Sulvar, option 2 not executable")
            << "Sulvar" << QStringList{"Opt2"} << "Cmd1"
            << "Gribol.Exe" << Damage::NotExecutable << notExecutable << QStringList{"Opt1", "Cmd1"}
            << "Varnok.Exe";
        QTest::newRow("Quillon, laboratory missing")
            << "Quillon" << QStringList{} << "Cmd1"
            << "SOLVEN.EXE" << Damage::Missing << noSuchFile << QStringList{"Cmd2"} << "MARKOL.EXE";
        QTest::newRow("Zendal, practice not executable")
            << "Zendal" << QStringList{} << "Cmd2"
            << "Dosma1" << Damage::NotExecutable << notExecutable << QStringList{"Cmd1"}
            << "Ferlin1";
        QTest::newRow("Marvick, option 5 no program")
            << "Marvick" << QStringList{"Opt5"} << "Cmd1"
            << "lumo2.Exe" << Damage::NoProgram << QString() << QStringList{"Opt6", "Cmd1"}
            << "lumo3.Exe";
    }

    // A program that cannot be started is named with its full path and the reason, in Russian
    // for the two usual causes; the menu stays open and starts another program afterwards.
    void failedStart()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, before);
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(Damage, damage);
        QFETCH(QString, reason);
        QFETCH(QStringList, after);
        QFETCH(QString, otherProgram);
        const QStringList &messages = m_messages;
        int ends = 0;
        platform::setProgramEndHandler([&ends] { ++ends; });

        MenuFolder folder(blankFolder);
        const QString path = folder.programPath(file);
        damageProgram(path, damage);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        for (const QString &control : before)
            QVERIFY(click(*window, control));
        QVERIFY(click(*window, button));

        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(path), qPrintable(messages.first()));
        const QString shownReason = messages.first().section(QLatin1Char('\n'), -1);
        QVERIFY2(!shownReason.trimmed().isEmpty(), qPrintable(messages.first()));
        QCOMPARE(messages.first().section(QLatin1Char('\n'), 0, -2),
                 QStringLiteral("Не удалось запустить программу\n%1\n").arg(path));
        if (reason.isEmpty())
            QVERIFY2(!shownReason.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))),
                     qPrintable(shownReason));
        else
            QCOMPARE(shownReason, reason);
        QCOMPARE(ends, 0);
        QVERIFY(window->isVisible());

        for (const QString &control : after)
            QVERIFY(click(*window, control));
        QTRY_COMPARE(folder.started(), QStringList{otherProgram});
        QCOMPARE(messages.size(), 1);
    }

    // Left to itself, the menu shows its message in a message box whose one button reads "ОК",
    // and stays open once the student has closed it.
    void failureMessageBox()
    {
        platform::setErrorHandler({});
        MenuFolder folder(plainFolder);
        QVERIFY(QFile::remove(folder.programPath(QStringLiteral("Ferlin1"))));
        auto window = openMenu(QStringLiteral("Zendal"), folder);
        QVERIFY(window);

        QString shownText;
        QStringList buttons;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                answer.stop();
                shownText = box->text();
                for (const QAbstractButton *each : box->buttons())
                    buttons << each->text();
                box->buttons().constFirst()->click();
            }
        });
        answer.start(10);
        QVERIFY(click(*window, QStringLiteral("Cmd1")));
        QCOMPARE(buttons, QStringList{QStringLiteral("ОК")});
        QCOMPARE(shownText, QStringLiteral("Не удалось запустить программу\n%1\n\nФайл не найден.")
                                .arg(folder.programPath(QStringLiteral("Ferlin1"))));
        QVERIFY(window->isVisible());
    }

    void firstFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::newRow("Sulvar") << "Sulvar"
                                << "Cmd1";
        QTest::newRow("Pendrix") << "Pendrix"
                                 << "Cmd1";
        QTest::newRow("Quillon") << "Quillon"
                                 << "List1";
        QTest::newRow("Marvick") << "Marvick"
                                 << "Cmd1";
        QTest::newRow("Tobrin") << "Tobrin"
                                << "Cmd1";
        QTest::newRow("Zendal") << "Zendal"
                                << "Cmd1";
    }

    void firstFocus()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        QVERIFY(window->focusWidget());
        QCOMPARE(window->focusWidget()->objectName(), control);
    }

    void buttonsLieOverFrames_data() { everyMenu(); }

    // A press in the middle of an option or push button reaches the button, not the frame drawn
    // behind it.
    void buttonsLieOverFrames()
    {
        QFETCH(QString, name);
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        const auto buttons = window->findChildren<QAbstractButton *>();
        QVERIFY(!buttons.isEmpty());
        for (const QAbstractButton *button : buttons)
            QCOMPARE(window->childAt(button->geometry().center()), button);
    }

    void pictureAtNaturalSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pictureHeight");
        QTest::addColumn<QColor>("surround");
        QTest::addColumn<QColor>("strip"); // invalid: the platform's standard dialog colour
        const QColor red(255, 0, 0);
        QTest::newRow("Sulvar") << "Sulvar" << 442 << red << QColor();
        QTest::newRow("Pendrix") << "Pendrix" << 442 << red << red;
        QTest::newRow("Quillon") << "Quillon" << 442 << red << QColor();
        QTest::newRow("Marvick") << "Marvick" << 442 << red << red;
        QTest::newRow("Tobrin") << "Tobrin" << 442 << red << red;
        QTest::newRow("Zendal") << "Zendal" << 408 << QColor(255, 128, 64) << red;
    }

    // The picture lies at the top left at its own size with the window's colour below it, and
    // enlarging the window moves nothing and stretches nothing.
    void pictureAtNaturalSize()
    {
        QFETCH(QString, name);
        QFETCH(int, pictureHeight);
        QFETCH(QColor, surround);
        QFETCH(QColor, strip);
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        const QColor background =
            strip.isValid() ? strip : window->palette().color(QPalette::Window);
        QCOMPARE(QColor(window->pixelAt({320, pictureHeight - 2})), surround);
        QCOMPARE(QColor(window->pixelAt({320, pictureHeight + 1})), background);
        QCOMPARE(QColor(window->pixelAt({320, platform::ClientHeight - 1})), background);

        const QAbstractButton *launchOrFirst = button(*window, QStringLiteral("Cmd1"));
        QVERIFY(launchOrFirst);
        const QRect placed = launchOrFirst->geometry();
        window->resize(800, 600);
        QCOMPARE(launchOrFirst->geometry(), placed);
        const QImage shown = window->grab().toImage();
        QCOMPARE(shown.size(), QSize(800, 600));
        QCOMPARE(QColor(shown.pixel(640, 20)), surround); // the picture's own last columns
        QCOMPARE(QColor(shown.pixel(700, 20)), background);
        QCOMPARE(QColor(shown.pixel(320, 590)), background);
    }

    void fontsAsTheTablesGive_data() { everyMenu(); }

    // A control shows the font its table entry gives, and every other control the windows'
    // default control font.
    void fontsAsTheTablesGive()
    {
        QFETCH(QString, name);
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        for (const menus::Control &control : menu(name)->controls) {
            const auto *widget = window->findChild<QWidget *>(text(control.name));
            QVERIFY2(widget, control.name.data());
            const QFont wanted =
                control.font ? platform::interfaceFont(control.font->points, control.font->bold,
                                                       control.font->italic)
                             : platform::defaultControlFont();
            QVERIFY2(widget->font() == wanted, control.name.data());
        }
    }

    void defaultFontCaptionLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Sulvar Opt2") << "Sulvar"
                                     << "Opt2"
                                     << QStringList{"Исследование асинхронных двигателей с",
                                                    "фазным и короткозамкнутым ротором"};
        QTest::newRow("Sulvar Opt1")
            << "Sulvar"
            << "Opt1"
            << QStringList{"Исследование  двигателей постоянного",
                           "тока независимого, последовательного и", "смешанного возбуждения"};
        QTest::newRow("Pendrix Opt3") << "Pendrix"
                                      << "Opt3" << QStringList{"Последовательное и параллельное",
                                                               "соединение  R-L-C элементов в цепи",
                                                               "синусоидального тока.",
                                                               "Рассчет сопротивлений.  Операции с",
                                                               "комплексными числами.  Примеры с",
                                                               "решениями."};
        QTest::newRow("Pendrix Opt2")
            << "Pendrix"
            << "Opt2" << QStringList{"Исследование разветвленной цепи", "переменного тока."};
        QTest::newRow("Pendrix Opt1")
            << "Pendrix"
            << "Opt1"
            << QStringList{"Исследование цепи переменного тока с",
                           "последовательным соединением   R-L-C", "элементов."};
        QTest::newRow("Quillon Cmd2")
            << "Quillon"
            << "Cmd2"
            << QStringList{" Самоиндукция." + blanks(7) + "Э.Д.С.",
                           "самоиндукции." + blanks(5) + "Индуктивность.",
                           "Энергия магнитного поля.", "Индуктивность и инерция."};
        // The 42 blanks before "2." are narrower in this face than the run was set for, and "2."
        // still fits at the end of the second line.
        QTest::newRow("Quillon Cmd1") << "Quillon"
                                      << "Cmd1"
                                      << QStringList{"1.  Экспериментальное определение",
                                                     "индуктивности." + blanks(42) + "2.",
                                                     "Исследование катушки с отводами."};
        QTest::newRow("Marvick Opt6")
            << "Marvick"
            << "Opt6"
            << QStringList{"Соединение  треугольником. Мощность и", "коэффициент мощности."};
        QTest::newRow("Marvick Opt5")
            << "Marvick"
            << "Opt5" << QStringList{"Способы включения приемников.", "Соединение звездой."};
        QTest::newRow("Marvick Opt4")
            << "Marvick"
            << "Opt4"
            << QStringList{"Симметричная система Э.Д.С. Фазные и", "линейные напряжения."};
        QTest::newRow("Marvick Opt3")
            << "Marvick"
            << "Opt3"
            << QStringList{"Исследование цепи при соединении фаз", "приемников треугольником."};
        QTest::newRow("Marvick Opt2") << "Marvick"
                                      << "Opt2"
                                      << QStringList{"Исследование цепи при соединении фаз",
                                                     "равномерных приемников звездой."};
        QTest::newRow("Marvick Opt1") << "Marvick"
                                      << "Opt1"
                                      << QStringList{"Исследование трехфазной цепи при",
                                                     "соединении фаз приемников звездой."};
        QTest::newRow("Tobrin Opt4")
            << "Tobrin"
            << "Opt4"
            << QStringList{"Операции с комплексными числами.", "Построение векторных диаграмм."};
        QTest::newRow("Tobrin Opt3") << "Tobrin"
                                     << "Opt3"
                                     << QStringList{"Основные сведения из зорвенники.",
                                                    "Электрические цепи с R-L-C элементами."};
        // In this face "Исследование цепей переменного тока:   с" is narrower than the line
        // after it, so no width ends the first line at the three blanks and keeps the second
        // whole: the "с" goes up rather than "катушкой;" down.
        QTest::newRow("Tobrin Opt1") << "Tobrin"
                                     << "Opt1"
                                     << QStringList{"Исследование цепей переменного тока:   с",
                                                    "сопротивлением и индуктивной катушкой;",
                                                    "с сопротивлением и конденсатором."};
    }

    // The captions in the default font that take more than one line break at blanks into these
    // lines, and the control is high enough to show them all.
    void defaultFontCaptionLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        QFETCH(QStringList, lines);
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        const auto *widget = window->findChild<QWidget *>(control);
        QVERIFY(widget);
        QStringList shown;
        if (const auto *option = qobject_cast<const platform::OptionButton *>(widget))
            shown = option->lines();
        else if (const auto *button = qobject_cast<const platform::PushButton *>(widget))
            shown = button->lines();
        QCOMPARE(shown, lines);
        QVERIFY(shown.size() * widget->fontMetrics().height() <= widget->height());
    }

    // The menus' pages of the album: what each window shows when it opens.
    void album_data() { everyMenu(); }

    void album()
    {
        QFETCH(QString, name);
        MenuFolder folder(plainFolder);
        auto window = openMenu(name, folder);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QImage page = window->grabClientArea();
        QCOMPARE(page.size(), QSize(platform::ClientWidth, platform::ClientHeight));
        // Every control lies inside the client area.
        for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(window->rect().contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY(QDir().mkpath(QStringLiteral("album")));
        QVERIFY(page.save(QStringLiteral("album/menu-%1.png").arg(name.toLower())));
    }

    void builtProgramsStart_data() { builtPrograms(); }

    // The built programs open their window and keep running until they are ended.
    void builtProgramsStart()
    {
        QFETCH(QString, path);
        StartedProgram program(path);
        QVERIFY(program.started());
        const QImage window = program.firstFrame();
        QVERIFY2(!window.isNull(), qPrintable(program.output()));
        QCOMPARE(window.size(), QSize(platform::ClientWidth, platform::ClientHeight));
        QVERIFY(program.running());
    }

    void builtProgramsIgnoreTheirCommandLine_data() { builtPrograms(); }

    // Nothing on the command line changes what a program shows, the toolkit's own options
    // included (a platform of no name would end it at once); the environment still chooses the
    // platform.
    void builtProgramsIgnoreTheirCommandLine()
    {
        QFETCH(QString, path);
        StartedProgram plain(path);
        const QImage wanted = plain.firstFrame();
        QVERIFY2(!wanted.isNull(), qPrintable(plain.output()));
        StartedProgram withOptions(path, {QStringLiteral("-reverse"), QStringLiteral("-style"),
                                          QStringLiteral("windows"), QStringLiteral("-platform"),
                                          QStringLiteral("nowhere")});
        const QImage shown = withOptions.firstFrame();
        QVERIFY2(!shown.isNull(), qPrintable(withOptions.output()));
        QVERIFY(shown == wanted);
    }

    void builtProgramsNeedADisplay_data() { builtPrograms(); }

    // Started where there is no display, a program says so and ends with 1 rather than
    // aborting inside the toolkit.
    void builtProgramsNeedADisplay()
    {
        QFETCH(QString, path);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(path, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("there is no display here")), qPrintable(said));
    }

    // Where the build puts Orvel is where Tobrin starts it from: the sub-folder of the menus'
    // own folder.
    void tobrinFindsOrvel()
    {
        const MenuTable *tobrin = menu(QStringLiteral("Tobrin"));
        QVERIFY(tobrin);
        const QString path = QString::fromStdString(menus::folderRule(SUITE_BIN_DIR)) +
                             text(menus::optionProgram(*tobrin, 1));
        QCOMPARE(path, QStringLiteral(SUITE_BIN_DIR "/Kestrap/Orvel.Exe"));
        const QFileInfo orvel(path);
        QVERIFY(orvel.isFile());
        QVERIFY(orvel.isExecutable());
    }

    void menuFindsItsOwnFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("program");
        QTest::newRow("option menu") << "Marvick"
                                     << "Cmd1"
                                     << "lumo1.Exe";
        QTest::newRow("button menu") << "Zendal"
                                     << "Cmd2"
                                     << "Dosma1";
    }

    // A menu program copied into a folder starts its programs from that folder's "Kestrap": the
    // folder comes from the running program itself, not from where it was built or started.
    void menuFindsItsOwnFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QString, program);
        MenuFolder folder(blankFolder);
        const QString copy = folder.folder() + QStringLiteral("/menu probe");
        QVERIFY(QFile::copy(QStringLiteral(MENU_PROBE), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner));
        QProcess probe;
        probe.setWorkingDirectory(QDir::tempPath());
        probe.start(copy, {name, button});
        QVERIFY(probe.waitForFinished());
        QCOMPARE(probe.exitCode(), 0);
        QTRY_COMPARE(folder.started(), QStringList{program});
    }

private:
    // One row for each of the six menus, by name.
    static void everyMenu()
    {
        QTest::addColumn<QString>("name");
        for (const MenuTable &table : menus::allMenus())
            QTest::newRow(table.deliverable.data()) << text(table.deliverable);
    }

    // The seven programs as the build lays them out.
    static void builtPrograms()
    {
        QTest::addColumn<QString>("path");
        for (const MenuTable &table : menus::allMenus())
            QTest::newRow(table.deliverable.data())
                << QStringLiteral(SUITE_BIN_DIR "/") + text(table.deliverable);
        QTest::newRow("Orvel") << QStringLiteral(SUITE_BIN_DIR "/Kestrap/Orvel.Exe");
    }

    QStringList m_messages;
};

QTEST_MAIN(MenuTest)
#include "test_menus.moc"
