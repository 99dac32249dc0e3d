/*
 * Supplies icons and link targets on freedesktop systems. ExtractIcon tries a theme icon name,
 * then a .desktop entry's Icon, then the file's own pictures through ReadIconFile. Whatever it
 * finds is passed through FitInside to pixelSize. ExtractAssociatedIcon falls back from the file's
 * own icon to theme icons for its MIME type. ResolveLinkTarget follows symbolic links or desktop
 * entries to an existing local file or program.
 */
#include "platform/x11/FreedesktopIconService.h"

#include "platform/DesktopEntry.h"
#include "platform/ThemeIconName.h"
#include "platform/x11/IconFile.h"
#include "platform/x11/IconTheme.h"
#include "platform/x11/NativeIconService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace orv::platform {

namespace {

// Desktop entries are a few kilobytes; anything far larger is none.
constexpr qint64 kMaxDesktopEntryBytes = 1024 * 1024;

bool IsDesktopEntryFile(const QFileInfo& info)
{
    // Only the suffix is checked, in any letter case, not the contents.
    return info.isFile() && info.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0;
}

std::optional<DesktopEntry> ReadDesktopEntry(const QFileInfo& info)
{
    QFile file(info.filePath());
    if (!IsDesktopEntryFile(info) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most kMaxDesktopEntryBytes are read, so a larger file is parsed truncated.
    return ParseDesktopEntry(file.read(kMaxDesktopEntryBytes));
}

QString ExistingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

QString ProgramPath(const QString& program)
{
    if (program.isEmpty())
        return {};
    if (QDir::isAbsolutePath(program))
        return ExistingFile(program);
    // A relative path containing a slash is not searched in PATH and gives no target.
    if (program.contains(u'/'))
        return {};
    return QStandardPaths::findExecutable(program);
}

QString EntryTarget(const DesktopEntry& entry)
{
    if (entry.type == u"Link") {
        const QUrl url(entry.url);
        if (url.isLocalFile())
            return ExistingFile(url.toLocalFile());
        // A Link whose URL is not a file URL still counts when it is an absolute path; anything
        // else gives no target.
        return QDir::isAbsolutePath(entry.url) ? ExistingFile(entry.url) : QString();
    }
    if (entry.type == u"Application") {
        // The Exec program wins; TryExec is used only when Exec's program is not found.
        if (const QString program = ProgramPath(ExecProgram(entry.exec)); !program.isEmpty())
            return program;
        return ProgramPath(entry.tryExec);
    }
    return {};
}

}  // namespace

QImage FreedesktopIconService::ExtractIcon(const QString& file, int index, int pixelSize)
{
    if (IsThemeIconName(file))
        return index == 0 ? FitInside(ThemeIcon(file, pixelSize), pixelSize) : QImage();
    const QFileInfo info(file);
    if (IsDesktopEntryFile(info)) {
        const std::optional<DesktopEntry> entry = ReadDesktopEntry(info);
        return entry && index == 0 ? FitInside(NamedIcon(entry->icon, pixelSize), pixelSize)
                                   : QImage();
    }
    return FitInside(ReadIconFile(file, index, pixelSize), pixelSize);
}

QImage FreedesktopIconService::ExtractAssociatedIcon(const QString& file, int& index,
                                                     int pixelSize)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return {};
    // Directories skip their own icon and go straight to the theme names, starting with folder.
    if (!info.isDir()) {
        if (QImage own = ExtractIcon(file, index, pixelSize); !own.isNull())
            return own;
    }
    const QMimeType type = mimeTypes_.mimeTypeForFile(info);
    QStringList names;
    if (info.isDir())
        names << QStringLiteral("folder");
    names << type.iconName() << type.genericIconName();
    if (info.isExecutable() && !info.isDir())
        names << QStringLiteral("application-x-executable");
    names << QStringLiteral("text-x-generic") << QStringLiteral("unknown");
    for (const QString& name : names) {
        // The first theme icon found wins and resets index to 0. If none is found, index keeps its
        // value and the result is null.
        if (QImage image = ThemeIcon(name, pixelSize); !image.isNull()) {
            index = 0;
            return FitInside(image, pixelSize);
        }
    }
    return {};
}

int FreedesktopIconService::IconCount(const QString& file)
{
    const QFileInfo info(file);
    if (IsDesktopEntryFile(info))
        return ExtractIcon(file, 0, 16).isNull() ? 0 : 1;
    return IconFileCount(file);
}

QString FreedesktopIconService::ResolveLinkTarget(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty())
        return {};
    // canonicalFilePath follows every link in the chain and is empty when the final target does
    // not exist.
    if (info.isSymLink())
        return info.canonicalFilePath();
    if (const std::optional<DesktopEntry> entry = ReadDesktopEntry(info))
        return EntryTarget(*entry);
    return {};
}

std::unique_ptr<IconService> CreateNativeIconService()
{
    UseDesktopIconTheme();
    return std::make_unique<FreedesktopIconService>();
}

}  // namespace orv::platform
