#include "platform/ProductName.h"

#include "platform/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>

namespace orv::platform {

namespace {
constexpr qint64 kMaxEntryBytes = 1024 * 1024;
}  // namespace

QString MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

QString ProductName(const QString& path)
{
    const QFileInfo info(path);
    // Only a regular file is opened: reading a FIFO would wait for a writer.
    if (!info.isFile() || !path.endsWith(QLatin1String(".desktop")))
        return kNoVersionInformation;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kNoVersionInformation;
    const QString name =
        LocalizedDesktopEntryValue(file.read(kMaxEntryBytes), u"Name", MessagesLocale()).trimmed();
    return name.isEmpty() ? kNoVersionInformation : name;
}

}  // namespace orv::platform
