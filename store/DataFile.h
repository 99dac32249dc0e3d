#pragma once

#include "store/StoreError.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace orv {

// Whose files a data file may be. A per-user file holds what runs as the
// user, so it must be the user's own; the command catalogue is shared and
// only ever read.
enum class FileOwnership { User, Shared };

// A read of a data file that failed: the operation stops, nothing of the
// file is used. "Unable to read <full path>: <reason>".
class ReadError : public OrvError {
public:
    ReadError(const QString& fullPath, const QString& reason)
        : OrvError(QStringLiteral("Unable to read %1: %2").arg(fullPath, reason)) {}
};

// The system's text for an errno value.
QString SystemErrorText(int error);

// The user name of a user id (empty when it has none).
QString UserName(uid_t uid);

// Throws the error for a data file that could not be opened: a refusal for a
// symbolic link at its path, else ReadError with the system's text.
[[noreturn]] void ThrowOpenFailure(const QByteArray& path, const QString& fullPath, int error);

// Opens a data file for reading, never waiting (a named pipe would block
// until a writer came) and, for a per-user file, never through a symbolic
// link. Returns -1 with errno ENOENT when no file is there; throws ReadError
// or OrvError for any other failure and for a file refused by
// CheckDataFile. status receives the open file's status.
int OpenDataFile(const QByteArray& path, const QString& fullPath, FileOwnership ownership,
                 struct stat& status);

// Refuses what is no data file of this user: anything but a regular file,
// and a per-user file that another user owns. Throws OrvError naming the
// file (and its owner).
void CheckDataFile(const struct stat& status, const QString& fullPath, FileOwnership ownership);

// The whole content of a regular file open at fd whose status was taken
// when it was opened. A failed read, or one that ends before the file's
// end, throws ReadError: a part of a file is never taken for the whole.
QByteArray ReadWholeFile(int fd, const struct stat& status, const QString& fullPath);

namespace testing {
// Replaces the pread() behind ReadWholeFile (nullptr restores it), so tests
// can make a read fail part way as a failing disk does.
using PreadFunction = ssize_t (*)(int fd, void* buffer, std::size_t count, off_t offset);
void SetPreadForTests(PreadFunction function);
}  // namespace testing

}  // namespace orv
