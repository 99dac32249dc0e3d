/*
 * Answers from the running process: the effective user's password entry, else USER, and
 * /proc/self/exe resolved, with the file name dropped.
 */
#include "platform/SystemInfo.h"

#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace orv::platform {

QString PosixSystemInfo::GetUserName() const
{
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QString PosixSystemInfo::ProgramDir() const
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

}  // namespace orv::platform
