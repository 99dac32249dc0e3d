#pragma once

#include "store/DataFile.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace orv {

// Exclusive advisory lock on one data file for a read-modify-write, and the
// atomic replacement of its content. The lock is taken on the file itself;
// since each write renames a new inode into place, a waiter that wakes on a
// replaced inode takes the lock again on the file now at the path. A file
// that does not exist is created (owner read and write only) to be locked,
// and removed again when nothing gets written to it. A symbolic link at the
// path is never followed, and a file refused by CheckDataFile never locked.
class FileLock {
public:
    // Throws WriteError when the file cannot be locked (another process
    // keeps the lock for more than a few seconds) or is not writable,
    // ReadError when it cannot be read, OrvError when it is refused.
    FileLock(const QString& fullPath, FileOwnership ownership);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The locked file, open for reading, and its status when locked.
    int fd() const { return fd_; }
    const struct stat& fileStatus() const { return status_; }

    // Writes content to a new file beside the locked one, flushes it, gives
    // it the owner's read and write only (a shared file keeps its old
    // permissions) and renames it over the old file, then
    // flushes the folder. Returns the new file's status. Throws WriteError;
    // the old file is then untouched.
    struct stat replaceFile(const QByteArray& content);

private:
    QString fullPath_;   // for the error message
    QByteArray target_;  // the path, encoded
    FileOwnership ownership_;
    int fd_ = -1;
    bool created_ = false;
    bool replaced_ = false;
    struct stat status_ {};
};

}  // namespace orv
