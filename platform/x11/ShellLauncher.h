#pragma once

#include "platform/LaunchShell.h"
#include "platform/x11/LaunchDetached.h"

#include <QStringList>

namespace orv::platform {

// What ShellExecute makes of a file: how a program is started, or what the
// desktop's opener is asked to open.
struct ShellCommand {
    QString program;  // empty: nothing can be done
    QStringList arguments;
    QString directory;
    bool operator==(const ShellCommand&) const = default;
};

// Works out the command for a ShellExecute request on this machine.
// Programs (executable programs and scripts, or names found on the PATH;
// not documents that merely carry the executable bit) are started
// directly with the parameters split like a command line; desktop entries
// run their Exec line; documents, folders and addresses go to xdg-open, as
// one absolute path or address (never one that begins with "-", which it
// would take for an option). A leading "~" of the file or folder is the
// home folder.
// Verbs: none, "open", "explore" and "edit" open; "print" prints a document
// with lp; "runas" starts a program through pkexec; any other verb opens.
ShellCommand ResolveShellCommand(const QString& verb, const QString& file,
                                 const QString& parameters, const QString& directory);
// The same with the parameters already cut into arguments.
ShellCommand ResolveShellCommand(const QString& verb, const QString& file,
                                 const QStringList& arguments, const QString& directory);

// The text shown when the opener failed on target: the last line it wrote
// to standard error (its verdict), or the exit code (exitCode -1: it could
// not be started).
QString OpenerFailureText(const QString& target, int exitCode, const QByteArray& errors);

// The programs tried in turn for an applet, with their arguments.
QList<QStringList> AppletCandidates(Applet applet);

class ShellLauncher final : public ShellPlatform {
public:
    void ShellExecute(OwnerWindow owner, const QString& verb, const QString& file,
                      const QString& parameters, const QString& directory, int show) override;
    void StartCommandLine(const QStringList& words) override;
    void OpenApplet(Applet applet) override;
    void StartScreenSaver() override;
    QString ShellFolder(const QString& valueName) const override;

private:
    DetachedStarter starter_;
};

}  // namespace orv::platform
