/*
 * Path helpers for the settings dialogs.
 */
#include "platform/FileInfo.h"

namespace orv::platform {

QString FolderPart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // "/app" gives "/", "a/b/c" gives "a/b", "name" gives empty.
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

}  // namespace orv::platform
