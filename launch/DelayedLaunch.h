#pragma once

#include "store/BaseFile.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace orv {

class IniAccess;

// The one pending launch of the bar: a click names the shortcut in
// PendingGroup/PendingShortcut and calls LaunchWithDelay, which launches it
// now or after its WAIT seconds. A later request replaces the pending one.
class DelayedLaunch : public QObject {
    Q_OBJECT
public:
    using LaunchFn = std::function<void(OrvNumber group, OrvNumber shortcut)>;
    using ErrorFn = std::function<void(const QString& text)>;

    // base: the base file, alive as long as this object. launch: carries a
    // shortcut out (LaunchShortcut). reportError: shows the text of an error
    // raised by a launch that the timer started.
    DelayedLaunch(const IniAccess& base, LaunchFn launch, ErrorFn reportError,
                  QObject* parent = nullptr);

    OrvNumber PendingGroup = 0;
    OrvNumber PendingShortcut = 0;
    // One-shot; runs while a delayed launch is pending, its interval the
    // delay in milliseconds.
    QTimer tmrWait;

    // Launches the pending shortcut at once when its WAIT is 0 (dropping a
    // pending delayed launch) or starts the countdown. A running countdown
    // goes on when the new delay equals its interval and restarts otherwise.
    // Errors of an immediate launch reach the caller.
    void LaunchWithDelay();
    // The countdown ran out: stops the timer, then launches whatever is
    // pending now.
    void tmrWaitTimer();

private:
    const IniAccess& base_;
    LaunchFn launch_;
    ErrorFn reportError_;
};

}  // namespace orv
