#pragma once
// The running program as the platform sees it: its folder, its end, the start of another program,
// and a message to the user.

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

// Whether a window can be shown here; when not, says so on standard error (call it before the
// application object exists, which would otherwise abort with the toolkit's own report).
bool displayAvailable();

// The command line to hand the application object: the program's name alone. The suite's
// programs take no command line, so the toolkit's own options (-reverse, -style, -platform ...)
// must not act either; the environment still does.
class BareCommandLine {
public:
    BareCommandLine(int argc, char *argv[]);
    // Both must outlive the application object, which keeps them.
    int &count() { return m_count; }
    char **arguments() { return m_arguments.data(); }

private:
    int m_count = 0;
    std::array<char *, 2> m_arguments{};
};

// Ends the program at once, whatever windows exist.
void endProgram();
// Replaces what endProgram() does (tests watch the end instead of suffering it); an empty handler
// restores the real end.
void setProgramEndHandler(std::function<void()> handler);

// The folder the running program was started from, without a trailing separator.
QString programFolder();

// Why a program could not be started: the two usual causes told apart, and the platform's own
// words for any cause.
struct StartFailure {
    enum Cause { NoSuchFile, NotExecutable, Other };
    Cause cause = Other;
    QString platformReason;
};

// Starts the program at path with no arguments, no shell and no waiting; says why when it could
// not.
std::optional<StartFailure> startProgram(const QString &path);

// Tells the user something went wrong, in a message box over parent with one button to close it.
void showError(QWidget *parent, const QString &text, const QString &button);
// Replaces the message box (tests read the message instead of answering it).
void setErrorHandler(std::function<void(const QString &)> handler);

} // namespace platform
