#include "launch/LaunchLog.h"

#include "store/DataFile.h"
#include "store/FileLocations.h"
#include "store/StoreError.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// Without waiting: a named pipe there would block the launch, and with it
// the bar, until some reader came.
int OpenForAppending(const QByteArray& path, mode_t mode)
{
    int fd;
    do {
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Whether a failed open means the log is not this user's to write.
bool NotTheUsersToWrite(int error) { return error == EACCES || error == EPERM || error == EROFS; }

[[noreturn]] void Refuse(const QByteArray& path, const QString& fullPath, int error)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            ThrowOpenFailure(path, fullPath, ELOOP);
        if (!S_ISREG(st.st_mode))
            CheckDataFile(st, fullPath, FileOwnership::Shared);
    }
    throw WriteError(fullPath, SystemErrorText(error));
}

// The log this user writes, open for appending and checked: the shared one
// when the user may append to it or create it, else the user's own. log
// receives its full path.
int OpenLaunchLog(const FileLocations& files, QString& log)
{
    log = files.launchLog();
    QByteArray path = QFile::encodeName(log);
    FileOwnership ownership = FileOwnership::Shared;
    // The shared log is made as the user's umask says; the user's own is
    // the user's alone, as every per-user file is.
    int fd = OpenForAppending(path, 0666);
    if (fd < 0 && NotTheUsersToWrite(errno)) {
        log = files.userLaunchLog();
        path = QFile::encodeName(log);
        ownership = FileOwnership::User;
        fd = OpenForAppending(path, 0600);
    }
    if (fd < 0)
        Refuse(path, log, errno);
    auto closeLog = qScopeGuard([fd] { ::close(fd); });

    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw WriteError(log, SystemErrorText(errno));
    CheckDataFile(st, log, ownership);
    // A second name would make each launch append to some other file.
    if (st.st_nlink > 1)
        throw OrvError(QStringLiteral("%1 has other names (hard links): Orvane does not write to it").arg(log));
    closeLog.dismiss();
    return fd;
}

}  // namespace

void AppendLaunchLog(const FileLocations& files, const QByteArray& entry)
{
    QString log;
    const int fd = OpenLaunchLog(files, log);
    const auto closeLog = qScopeGuard([fd] { ::close(fd); });

    ssize_t wrote;
    do {
        wrote = ::write(fd, entry.constData(), std::size_t(entry.size()));
    } while (wrote < 0 && errno == EINTR);
    if (wrote < 0)
        throw WriteError(log, SystemErrorText(errno));
    if (wrote != entry.size())
        throw WriteError(log, QStringLiteral("only %1 of %2 bytes were written").arg(wrote).arg(entry.size()));
}

void EmptyLaunchLog(const FileLocations& files)
{
    QString log;
    const int fd = OpenLaunchLog(files, log);
    const auto closeLog = qScopeGuard([fd] { ::close(fd); });
    if (::ftruncate(fd, 0) != 0)
        throw WriteError(log, SystemErrorText(errno));
}

}  // namespace orv
