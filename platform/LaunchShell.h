#pragma once

#include "platform/LaunchTypes.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace orv::platform {

// The settings tools a command can open.
enum class Applet { ControlPanel, AddRemovePrograms, System, Display };

// Opening things the way the desktop's shell does.
class ShellPlatform {
public:
    ShellPlatform() = default;
    ShellPlatform(const ShellPlatform&) = delete;
    ShellPlatform& operator=(const ShellPlatform&) = delete;
    virtual ~ShellPlatform() = default;

    // Starts a program with its parameters in its working folder, or opens a
    // document, folder, URL or "mailto:" address with the desktop's opener.
    // verb, parameters and directory: empty means none (verb none: the
    // default action). show: a kShow* window state. Never waits for what it
    // started; failures are the shell's to report, not the caller's: an
    // opener that finds nothing to open with ends later, and its complaint
    // goes to the failure reporter.
    virtual void ShellExecute(OwnerWindow owner, const QString& verb, const QString& file,
                              const QString& parameters, const QString& directory, int show) = 0;

    // Starts a command line already cut into words: the first word is a
    // program (a bare name is looked up on the PATH) started with the others
    // as its arguments, without a shell; a first word that is a folder, a
    // document or an address opens with the desktop's opener instead.
    // Nothing when words is empty. Never waits; failures are not reported.
    virtual void StartCommandLine(const QStringList& words) = 0;

    // Opens the desktop's settings tool for the applet; no effect when none
    // is installed.
    virtual void OpenApplet(Applet applet) = 0;

    // Starts the screen saver now; no effect when there is none.
    virtual void StartScreenSaver() = 0;

    // The path of one of the user's shell folders by its registry value name
    // ("Personal", "Desktop", "Fonts", "Start Menu"...); empty when the
    // desktop has no such folder.
    virtual QString ShellFolder(const QString& valueName) const = 0;

    // Where failures that show only after ShellExecute returned are told
    // (called from the event loop with a text for the user); none: dropped.
    void SetFailureReporter(std::function<void(const QString&)> report)
    {
        reportFailure_ = std::move(report);
    }

protected:
    void ReportFailure(const QString& text) const
    {
        if (reportFailure_)
            reportFailure_(text);
    }

private:
    std::function<void(const QString&)> reportFailure_;
};

}  // namespace orv::platform
