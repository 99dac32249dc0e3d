#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orv {

// Refuses a second copy of the program for the same user. The guard is an
// exclusive lock on a file named after the guard in a folder only the user
// controls ($XDG_RUNTIME_DIR, else /tmp/orvane-<uid>, else the user's
// configuration folder); the system releases it when the first copy ends,
// however it ends. Programs the bar starts do not inherit it.
class TacOnlyOne {
public:
    // Takes the guard at once. `lockDir` replaces the runtime folder (tests).
    explicit TacOnlyOne(const QString& name = QStringLiteral("Orvane"),
                        const QString& lockDir = QString());
    TacOnlyOne(const TacOnlyOne&) = delete;
    TacOnlyOne& operator=(const TacOnlyOne&) = delete;
    ~TacOnlyOne();

    // Another copy held the guard when this one was created. A guard that
    // cannot be made at all (no usable folder) does not count as a copy.
    bool AnotherCopyRuns() const { return anotherCopy_; }
    // Why no guard could be made (empty when one was): the program must then
    // not run, since another copy would not be noticed.
    QString Problem() const { return problem_; }
    // The lock file (empty when none could be made).
    QString LockPath() const { return path_; }

    // A copy may run beside another when its first argument (after the
    // program name in `arguments`) begins with "/twk=", in any letter case:
    // the batch launch, which ends by itself.
    static bool MayRunBeside(const QStringList& arguments);
    // "Another copy of Orvane already runned!" in a message box.
    static void ShowAnotherCopyMessage(QWidget* parent = nullptr);
    static QString AnotherCopyMessage();
    // $XDG_RUNTIME_DIR when set and private to the user, else
    // <tempRoot>/orvane-<uid> (created private; refused when another user
    // made it or others may write to it: they could switch the guard off),
    // else the user's configuration folder; empty when none is private.
    static QString RuntimeDir(const QString& tempRoot = QStringLiteral("/tmp"));

private:
    int fd_ = -1;
    bool anotherCopy_ = false;
    QString path_;
    QString problem_;
};

}  // namespace orv
