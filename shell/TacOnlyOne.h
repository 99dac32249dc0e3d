#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orv {

// Refuses a second copy of the program for the same user. The guard is an
// exclusive lock on a file named after the guard in the user's runtime
// folder ($XDG_RUNTIME_DIR, else /tmp/orvane-<uid>); the system releases it
// when the first copy ends, however it ends. Programs the bar starts do not
// inherit it.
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
    // The lock file (empty when none could be made).
    QString LockPath() const { return path_; }

    // A copy may run beside another when its first argument (after the
    // program name in `arguments`) begins with "/twk=", in any letter case:
    // the batch launch, which ends by itself.
    static bool MayRunBeside(const QStringList& arguments);
    // "Another copy of Orvane already runned!" in a message box.
    static void ShowAnotherCopyMessage(QWidget* parent = nullptr);
    static QString AnotherCopyMessage();
    // $XDG_RUNTIME_DIR when set and usable, else /tmp/orvane-<uid> (created
    // private; refused when it is not ours or open to others).
    static QString RuntimeDir();

private:
    int fd_ = -1;
    bool anotherCopy_ = false;
    QString path_;
};

}  // namespace orv
