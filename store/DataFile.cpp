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
void SetPreadForTests(PreadFunction function) { preadFunction = function ? function : ::pread; }
}  // namespace testing

QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

int OpenDataFile(const QByteArray& path, const QString& fullPath, FileOwnership ownership,
                 struct stat& status)
{
    int fd;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT)
            return -1;
        throw ReadError(fullPath, SystemErrorText(errno));
    }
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

void CheckDataFile(const struct stat& status, const QString& fullPath, FileOwnership)
{
    if (!S_ISREG(status.st_mode))
        throw OrvError(QStringLiteral("%1 is not a regular file: Orvane does not use it").arg(fullPath));
}

QByteArray ReadWholeFile(int fd, const struct stat& status, const QString& fullPath)
{
    QByteArray bytes;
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
    if (total < status.st_size && (::fstat(fd, &now) != 0 || total < now.st_size))
        throw ReadError(fullPath, QStringLiteral("the read ended after %1 of %2 bytes")
                                      .arg(total)
                                      .arg(qint64(status.st_size)));
    bytes.truncate(total);
    return bytes;
}

}  // namespace orv
