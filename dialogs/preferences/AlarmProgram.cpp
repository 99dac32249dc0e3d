/*
 * Finds the alarm program's install folder through the registry, its executable and its version
 * text. VersionText prefers a Windows executable and reads the product version from it through
 * FilePieces, which reads only the requested ranges. Without one, it falls back to the version
 * field of a desktop entry file in the same folder.
 */
#include "dialogs/preferences/AlarmProgram.h"

#include "platform/DesktopEntry.h"
#include "platform/IconByteReader.h"
#include "platform/PeVersionReader.h"
#include "store/registry/UserRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv::alarm_program {

namespace {
// Caps the desktop entry read at 64 KiB, so only the first 65536 bytes of a larger file are
// parsed.
constexpr qint64 kMaxEntrySize = 64 * 1024;

// A program file read piece by piece: the version reader asks only for the
// headers and the resource it needs, never the whole program.
class FilePieces final : public platform::ByteSource {
public:
    explicit FilePieces(const QString& path) : file_(path) { file_.open(QIODevice::ReadOnly); }

    QByteArray read(qint64 offset, qint64 length) const override
    {
        // A failed open, a negative offset, a non-positive length or a failed seek all give an
        // empty array rather than an error.
        if (!file_.isOpen() || offset < 0 || length <= 0 || !file_.seek(offset))
            return {};
        return file_.read(length);
    }

private:
    mutable QFile file_;
};

// The Windows program in folder, whatever the case of its name.
QString WindowsProgram(const QString& folder)
{
    const QDir dir(folder);
    for (const char* name : {"tollwick.exe", "Tollwick.exe"}) {
        const QString path = dir.filePath(QLatin1String(name));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}
}  // namespace

QString InstallPath(const UserRegistry& registry)
{
    // A missing or unreadable value gives an empty string.
    return registry.readString(QStringLiteral("Software\\Tollwick"), QStringLiteral("InstallPath"))
        .value_or(QString());
}

QString ProgramFile(const QString& folder)
{
    const QDir dir(folder);
    // Also accepts an extensionless name. When none of the names exists, it still returns the
    // capitalised .exe path, which may not exist.
    for (const char* name : {"Tollwick.exe", "tollwick.exe", "tollwick"}) {
        const QString path = dir.filePath(QLatin1String(name));
        if (QFileInfo(path).isFile())
            return path;
    }
    return dir.filePath(QStringLiteral("Tollwick.exe"));
}

QString VersionText(const QString& folder)
{
    if (const QString program = WindowsProgram(folder); !program.isEmpty())
        return platform::PeProductVersion(FilePieces(program));
    QFile file(QDir(folder).filePath(QStringLiteral("tollwick.desktop")));
    // A missing or unopenable desktop file gives empty text. So does an entry that fails to parse.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const auto entry = platform::ParseDesktopEntry(file.read(kMaxEntrySize));
    return entry ? entry->appVersion : QString();
}

}  // namespace orv::alarm_program
