/*
 * Opens, vets and reads data files with raw POSIX calls, turning each failure into a ReadError or
 * an OrvError that names the file. OpenDataFile opens without blocking and, for a per-user file,
 * refuses to pass through a link. It then checks the status of the opened descriptor with
 * CheckDataFile. ReadWholeFile reads through preadFunction, which tests may swap, and uses the
 * status taken at open both to size its buffer and to judge whether a read ended short.
 */
#include "store/DataFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace orv {

namespace {

testing::PreadFunction preadFunction = ::pread;

}  // namespace

namespace testing {
// A null function restores ::pread, so preadFunction is never null.
void SetPreadForTests(PreadFunction function) { preadFunction = function ? function : ::pread; }
}  // namespace testing

QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

void ThrowOpenFailure(const QByteArray& path, const QString& fullPath, int error)
{
    struct stat link {};
    // ELOOP can also come from too many links along the path. lstat confirms that the last
    // component really is a link before the refusal blames one.
    if (error == ELOOP && ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        throw OrvError(
            QStringLiteral("%1 is a symbolic link: Orvane does not follow links at its data files").arg(fullPath));
    throw ReadError(fullPath, SystemErrorText(error));
}

int OpenDataFile(const QByteArray& path, const QString& fullPath, FileOwnership ownership,
                 struct stat& status)
{
    // Only per-user files are opened with O_NOFOLLOW; the shared catalogue may be reached through
    // a link.
    const int noFollow = ownership == FileOwnership::User ? O_NOFOLLOW : 0;
    int fd;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | noFollow);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A missing file is no error here: -1 is returned and errno is left at ENOENT for the
        // caller to see.
        if (errno == ENOENT)
            return -1;
        ThrowOpenFailure(path, fullPath, errno);
    }
    // The status comes from the open descriptor, not the path, so the checks apply to the file
    // actually read. Any throw closes fd before rethrowing, so no descriptor is leaked.
    try {
        if (::fstat(fd, &status) != 0)
            throw ReadError(fullPath, SystemErrorText(errno));
        CheckDataFile(status, fullPath, ownership);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return fd;
}

QString UserName(uid_t uid)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    // If the entry does not fit in this buffer, getpwuid_r fails, the name comes back empty and
    // CheckDataFile falls back to the bare uid.
    char buffer[4096];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString();
}

void CheckDataFile(const struct stat& status, const QString& fullPath, FileOwnership ownership)
{
    if (!S_ISREG(status.st_mode))
        throw OrvError(QStringLiteral("%1 is not a regular file: Orvane does not use it").arg(fullPath));
    if (ownership == FileOwnership::User && status.st_uid != ::geteuid()) {
        const QString name = UserName(status.st_uid);
        const QString owner = name.isEmpty() ? QStringLiteral("uid %1").arg(status.st_uid)
                                             : QStringLiteral("%1 (uid %2)").arg(name).arg(status.st_uid);
        throw OrvError(QStringLiteral("%1 belongs to the user %2, not to you: Orvane uses no other user's data file")
                           .arg(fullPath, owner));
    }
}

QByteArray ReadWholeFile(int fd, const struct stat& status, const QString& fullPath)
{
    QByteArray bytes;
    // The buffer holds one byte more than the size at open. For a 10-byte file it holds 11; after
    // 10 bytes, pread returns 0 at the spare byte and the loop ends. If the file has grown, total
    // reaches 11 and the buffer grows to 11*2+4096 = 4118.
    bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype total = 0;
    for (;;) {
        if (total == bytes.size())
            bytes.resize(bytes.size() * 2 + 4096);
        const ssize_t got = preadFunction(fd, bytes.data() + total, std::size_t(bytes.size() - total), total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ReadError(fullPath, SystemErrorText(errno));
        if (got == 0)
            break;
        total += got;
    }
    // The end came early. A file cut short in place since it was opened
    // ends where it now ends; anything else is a failing read.
    struct stat now {};
    // A short read is refused only when it is below both the size at open and the current size.
    // Opened at 100 bytes, read 60, now 60: accepted. Now 100: ReadError.
    if (total < status.st_size && (::fstat(fd, &now) != 0 || total < now.st_size))
        throw ReadError(fullPath, QStringLiteral("the read ended after %1 of %2 bytes")
                                      .arg(total)
                                      .arg(qint64(status.st_size)));
    bytes.truncate(total);
    return bytes;
}

}  // namespace orv
