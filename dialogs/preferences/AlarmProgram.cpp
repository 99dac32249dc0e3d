#include "dialogs/preferences/AlarmProgram.h"

#include "platform/DesktopEntry.h"
#include "store/registry/UserRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv::alarm_program {

namespace {
constexpr qint64 kMaxEntrySize = 64 * 1024;
}

QString InstallPath(const UserRegistry& registry)
{
    return registry.readString(QStringLiteral("Software\\Tollwick"), QStringLiteral("InstallPath"))
        .value_or(QString());
}

QString ProgramFile(const QString& folder)
{
    const QDir dir(folder);
    for (const char* name : {"Tollwick.exe", "tollwick.exe", "tollwick"}) {
        const QString path = dir.filePath(QLatin1String(name));
        if (QFileInfo(path).isFile())
            return path;
    }
    return dir.filePath(QStringLiteral("Tollwick.exe"));
}

QString VersionText(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("tollwick.desktop")));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const auto entry = platform::ParseDesktopEntry(file.read(kMaxEntrySize));
    return entry ? entry->appVersion : QString();
}

}  // namespace orv::alarm_program
