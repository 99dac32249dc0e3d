#include "dialogs/preferences/AutostartEntry.h"

#include "platform/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {

namespace {
// An autostart entry is a few hundred bytes; a larger file is not ours.
constexpr qint64 kMaxEntrySize = 64 * 1024;

QString ResolvedFile(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}
}  // namespace

QString AutostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/orvane.desktop");
}

bool AutostartStartsProgram(const QString& path, const QString& executable)
{
    QFile file(path);
    if (executable.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const auto entry = platform::ParseDesktopEntry(file.read(kMaxEntrySize));
    if (!entry || entry->hidden)
        return false;
    const QString program = platform::ExecProgram(entry->exec);
    // Autostart runs Exec without a shell's PATH guesses of ours: only an
    // absolute path names this very file.
    if (!QFileInfo(program).isAbsolute())
        return false;
    return ResolvedFile(program) == ResolvedFile(executable);
}

}  // namespace orv
