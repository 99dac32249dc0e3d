#include "store/FileLock.h"

#include "store/DataFile.h"
#include "store/StoreError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <thread>
#include <sys/file.h>
#include <unistd.h>

namespace orv {

namespace {

// flock() locks belong to an open file description, so a second lock of
// the same file from this process would wait for itself forever. Such a
// nested update is refused instead.
std::mutex heldMutex;
std::set<QByteArray> heldPaths;

// Opens never wait: a named pipe at the path would block until a writer
// came (it is then refused as no regular file).
int openRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC | O_NONBLOCK, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const QByteArray& content)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.constData() + done, std::size_t(content.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool earlierOrSame(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// Each write makes a new file beside the old one: a folder that will not
// take it is what stops the write, not the file.
WriteError FolderError(const QString& fullPath, int error)
{
    if (error != EACCES && error != EPERM && error != EROFS)
        return WriteError(fullPath);
    return WriteError(fullPath, QStringLiteral("the folder %1 does not let you make files in it (%2)")
                                    .arg(QFileInfo(fullPath).absolutePath(), SystemErrorText(error)));
}

// What a temporary file's name starts with; six random characters follow.
// Marked as ours, so no file of the user's (".orv_base_u.dat.backup") is
// ever taken for one.
QByteArray temporaryPrefix(const QByteArray& fileName) { return '.' + fileName + ".orvtmp-"; }

// Temporary files of writers that died before their rename. Only the holder
// of the lock writes one, so while we hold it every other one is stale.
void removeStaleTemporaries(const QByteArray& folder, const QByteArray& fileName)
{
    const QByteArray prefix = temporaryPrefix(fileName);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Another process holds a data file's lock for a few milliseconds; one that
// holds it longer is stuck (stopped in a debugger, say), and waiting on it
// would freeze the bar.
constexpr int kLockWaitMs = 5000;

bool lockWithin(int fd, int milliseconds)
{
    std::chrono::milliseconds pause{1};
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

}  // namespace

FileLock::FileLock(const QString& fullPath, FileOwnership ownership)
    : fullPath_(fullPath), target_(QFile::encodeName(fullPath)), ownership_(ownership)
{
    {
        const std::lock_guard guard(heldMutex);
        if (!heldPaths.insert(target_).second)
            throw OrvError(QStringLiteral("%1 is already being updated").arg(fullPath));
    }
    try {
        for (int attempt = 0;; ++attempt) {
            created_ = false;
            // O_EXCL never follows a link, not even a dangling one.
            fd_ = openRetrying(target_.constData(), O_RDONLY | O_CREAT | O_EXCL, 0600);
            if (fd_ >= 0)
                created_ = true;
            else if (errno != EEXIST)
                throw FolderError(fullPath_, errno);
            else if (fd_ = openRetrying(target_.constData(), O_RDONLY | O_NOFOLLOW); fd_ < 0) {
                // Removed between the two opens by a writer that created it
                // and then had nothing to write: try again.
                if (errno == ENOENT && attempt < 100)
                    continue;
                // A file that cannot be read is never replaced by one
                // holding only the new key.
                ThrowOpenFailure(target_, fullPath_, errno);
            }
            struct stat atPath;
            if (!lockWithin(fd_, kLockWaitMs) || ::fstat(fd_, &status_) != 0)
                throw WriteError(fullPath_);
            if (::lstat(target_.constData(), &atPath) == 0 && sameFile(atPath, status_))
                break;
            // Replaced (or removed) while we waited: lock the file there now.
            ::close(fd_);
            fd_ = -1;
        }
        CheckDataFile(status_, fullPath_, ownership_);
        if (!created_ && ::access(target_.constData(), W_OK) != 0)
            throw WriteError(fullPath_);
    } catch (...) {
        if (fd_ >= 0)
            ::close(fd_);
        if (created_)
            ::unlink(target_.constData());
        const std::lock_guard guard(heldMutex);
        heldPaths.erase(target_);
        throw;
    }
}

FileLock::~FileLock()
{
    if (created_ && !replaced_)
        ::unlink(target_.constData());
    ::close(fd_);
    const std::lock_guard guard(heldMutex);
    heldPaths.erase(target_);
}

struct stat FileLock::replaceFile(const QByteArray& content)
{
    const QFileInfo info(QFile::decodeName(target_));
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray fileName = QFile::encodeName(info.fileName());
    removeStaleTemporaries(folder, fileName);
    QByteArray temporary = folder + '/' + temporaryPrefix(fileName) + "XXXXXX";

    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw FolderError(fullPath_, errno);
    struct stat written {};
    const mode_t mode = created_ || ownership_ == FileOwnership::User ? 0600 : (status_.st_mode & 07777);
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0
              && ::fstat(fd, &written) == 0;
    // A reader tells versions apart by inode, size and modification time;
    // the clock may not have moved since the last write, so move it.
    if (ok && !created_ && earlierOrSame(written.st_mtim, status_.st_mtim)) {
        timespec times[2] = {{0, UTIME_OMIT}, status_.st_mtim};
        if (++times[1].tv_nsec == 1'000'000'000) {
            times[1].tv_nsec = 0;
            ++times[1].tv_sec;
        }
        ok = ::futimens(fd, times) == 0 && ::fstat(fd, &written) == 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.constData(), target_.constData()) != 0) {
        ::unlink(temporary.constData());
        throw WriteError(fullPath_);
    }
    replaced_ = true;
    // Renaming changes the file's change time: what the next reader sees.
    if (struct stat after {}; ::stat(target_.constData(), &after) == 0 && sameFile(after, written))
        written = after;
    // The rename itself reaches the disk only with its folder.
    const int folderFd = openRetrying(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return written;
}

}  // namespace orv
