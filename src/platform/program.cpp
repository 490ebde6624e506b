/*
 * Gathers process-wide services. These are a display check made before Qt starts, a command line
 * cut down to the program's name, ending the program, the program's folder, starting another
 * program detached, and showing error boxes. Ending and error reporting each go through a
 * replaceable handler kept in a function-local static. Setting a handler replaces the default
 * behaviour: leaving the event loop for ending, and a modal message box for errors.
 */
#include "program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include <cstdio>

namespace platform {

namespace {
std::function<void()> &endHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void(const QString &)> &errorHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}
} // namespace

bool displayAvailable()
{
    // Any one of these variables being set counts as a display; their values are not checked.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
    std::fputs("This program shows windows, but there is no display here (DISPLAY is not set).\n"
               "Start it from a desktop session, or without one through xvfb-run.\n",
               stderr);
    return false;
}

BareCommandLine::BareCommandLine(int argc, char *argv[])
{
    if (argc > 0) {
        m_count = 1;
        // Everything after the program's name is dropped, so Qt sees no arguments.
        m_arguments[0] = argv[0];
    }
}

void endProgram()
{
    // With no handler set, the program ends by leaving the event loop with code 0.
    if (endHandler())
        endHandler()();
    else
        QCoreApplication::exit(0);
}

void setProgramEndHandler(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

std::optional<StartFailure> startProgram(const QString &path)
{
    QProcess process;
    process.setProgram(path);
    process.setArguments({});
    // startDetached returns without waiting, and the started program runs on independently.
    if (process.startDetached())
        return std::nullopt;
    // The file is looked at only once the start has failed, to say why.
    StartFailure failure{StartFailure::Other, process.errorString()};
    const QFileInfo file(path);
    // A missing file takes precedence, and a folder counts as not executable. An existing
    // executable that still failed to start keeps the cause Other, with Qt's error text.
    if (!file.exists())
        failure.cause = StartFailure::NoSuchFile;
    else if (file.isDir() || !file.isExecutable())
        failure.cause = StartFailure::NotExecutable;
    return failure;
}

void showError(QWidget *parent, const QString &text, const QString &button)
{
    // A set handler gets only the text; the button caption is not used.
    if (errorHandler()) {
        errorHandler()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::NoButton, parent);
    box.addButton(button, QMessageBox::AcceptRole);
    box.exec();
}

void setErrorHandler(std::function<void(const QString &)> handler)
{
    errorHandler() = std::move(handler);
}

} // namespace platform
