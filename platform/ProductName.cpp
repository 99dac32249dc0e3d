#include "platform/ProductName.h"

#include "platform/DesktopEntryName.h"
#include "platform/FileByteSource.h"
#include "platform/PeVersionReader.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace orv::platform {

namespace {
// Desktop entries are a few kilobytes; anything far larger is none.
constexpr qint64 kMaxDesktopEntryBytes = 1024 * 1024;
}  // namespace

QString MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QLocale::system().name();
}

QString ProductName(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    // Only a regular file is opened: reading a FIFO would wait for a writer.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return kNoVersionInformation;
    QString name;
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        name = DesktopEntryName(file.read(kMaxDesktopEntryBytes), MessagesLocale()).trimmed();
    else
        name = PeProductName(FileByteSource(file));
    return name.isEmpty() ? kNoVersionInformation : name;
}

}  // namespace orv::platform
