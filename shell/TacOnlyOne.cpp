#include "shell/TacOnlyOne.h"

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

namespace {

// A folder we may keep the lock in: ours, a real folder, closed to others.
bool IsPrivateDir(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

QString TacOnlyOne::RuntimeDir()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && IsPrivateDir(xdg))
        return QFile::decodeName(xdg);
    const QByteArray fallback = QByteArray("/tmp/orvane-") + QByteArray::number(::getuid());
    if (::mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return IsPrivateDir(fallback) ? QFile::decodeName(fallback) : QString();
}

TacOnlyOne::TacOnlyOne(const QString& name, const QString& lockDir)
{
    const QString dir = lockDir.isEmpty() ? RuntimeDir() : lockDir;
    if (dir.isEmpty())
        return;
    path_ = QDir(dir).filePath(name + QStringLiteral(".lock"));
    // Close-on-exec: a program the bar starts must not keep the guard alive
    // after the bar has ended.
    fd_ = ::open(QFile::encodeName(path_).constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        path_.clear();
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        anotherCopy_ = errno == EWOULDBLOCK;
        ::close(fd_);
        fd_ = -1;
    }
}

TacOnlyOne::~TacOnlyOne()
{
    if (fd_ >= 0)
        ::close(fd_);
}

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
