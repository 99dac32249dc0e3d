#include "platform/x11/LaunchDetached.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace orv::platform {

QProcessEnvironment LaunchEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The start id registers one process with the session manager; a second
    // process that presents it confuses the session. A Qt platform forced
    // for the bar (offscreen, say) would make started programs invisible.
    for (const char* name : {"DESKTOP_AUTOSTART_ID", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

bool StartDetached(const QString& program, const QStringList& arguments,
                   const QString& directory)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(LaunchEnvironment());
    process.setWorkingDirectory(!directory.isEmpty() && QFileInfo(directory).isDir()
                                    ? directory
                                    : QDir::homePath());
    // Qt starts a detached process in a session of its own, reaped by init.
    return process.startDetached();
}

bool OpenWithDesktop(const QString& target)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    return StartDetached(opener, {target}, {});
}

}  // namespace orv::platform
