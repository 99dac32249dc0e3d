/*
 * Takes a per-user single-instance guard as an exclusive, non-blocking flock on a lock file in the
 * folder RuntimeDir picks, unless the caller names one. The constructor ends in exactly one of
 * four states: the descriptor is held, anotherCopy_ is set because the lock was busy, problem_
 * holds why no folder, file or lock could be had, or (with a lock that failed for another reason)
 * problem_ again. The descriptor stays open until destruction, because closing it gives the lock
 * up.
 */
#include "shell/TacOnlyOne.h"

#include "store/DataFile.h"
#include "store/FileLocations.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

QString TacOnlyOne::RuntimeDir(const QString& tempRoot)
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && IsPrivateFolder(xdg))
        return xdg;
    const QString inTmp = QStringLiteral("%1/orvane-%2").arg(tempRoot).arg(::getuid());
    // EEXIST does not make the folder acceptable by itself: an existing one still has to pass
    // IsPrivateFolder, like one just made.
    if (::mkdir(QFile::encodeName(inTmp).constData(), 0700) == 0 || errno == EEXIST) {
        if (IsPrivateFolder(inTmp))
            return inTmp;
    }
    // Last choice; an empty result makes the constructor record a problem instead of a lock path.
    const QString own = UserConfigFolder();
    return MakePrivateFolder(own) ? own : QString();
}

TacOnlyOne::TacOnlyOne(const QString& name, const QString& lockDir)
{
    const QString dir = lockDir.isEmpty() ? RuntimeDir() : lockDir;
    const QString unguarded = QStringLiteral("Orvane cannot make sure that only one copy of it runs: ");
    if (dir.isEmpty()) {
        problem_ = unguarded
            + QStringLiteral("no folder for its lock is yours alone ($XDG_RUNTIME_DIR, /tmp/orvane-%1, %2).")
                  .arg(::getuid())
                  .arg(UserConfigFolder());
        return;
    }
    path_ = QDir(dir).filePath(name + QStringLiteral(".lock"));
    // Close-on-exec: a program the bar starts must not keep the guard alive
    // after the bar has ended.
    fd_ = ::open(QFile::encodeName(path_).constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    // O_NOFOLLOW makes open fail on a symbolic link at the path, so the lock is never taken on
    // whatever the link names.
    if (fd_ < 0) {
        problem_ = unguarded + QStringLiteral("%1 cannot be made (%2).").arg(path_, SystemErrorText(errno));
        path_.clear();
        return;
    }
    // LOCK_NB returns at once; only EWOULDBLOCK means the lock is held elsewhere, and any other
    // error is a problem, not a copy.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        anotherCopy_ = errno == EWOULDBLOCK;
        if (!anotherCopy_)
            problem_ = unguarded + QStringLiteral("%1 cannot be locked (%2).").arg(path_, SystemErrorText(errno));
        ::close(fd_);
        // Reset so the destructor does not close it a second time.
        fd_ = -1;
    }
}

TacOnlyOne::~TacOnlyOne()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Example: {"orvane", "/TWK=job"} matches; a first argument "/twk" gives left(5) == "/twk", which
// does not match.
bool TacOnlyOne::MayRunBeside(const QStringList& arguments)
{
    return arguments.size() > 1
        && arguments.at(1).left(5).toLower() == QStringLiteral("/twk=");
}

QString TacOnlyOne::AnotherCopyMessage()
{
    return QStringLiteral("Another copy of Orvane already runned!");
}

void TacOnlyOne::ShowAnotherCopyMessage(QWidget* parent)
{
    QMessageBox::information(parent, QStringLiteral("Orvane"), AnotherCopyMessage());
}

}  // namespace orv
