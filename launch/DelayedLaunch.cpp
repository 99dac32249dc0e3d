#include "launch/DelayedLaunch.h"

#include "store/IniAccess.h"
#include "store/StoreError.h"

#include <algorithm>
#include <limits>

namespace orv {

namespace {

// WAIT seconds as a timer interval. The dialog stores 0 to 100; a negative
// value counts as none, and a huge one waits as long as a timer can.
int DelayMilliseconds(int waitSeconds)
{
    constexpr int kLongest = std::numeric_limits<int>::max() / 1000;
    return std::clamp(waitSeconds, 0, kLongest) * 1000;
}

}  // namespace

DelayedLaunch::DelayedLaunch(const IniAccess& base, LaunchFn launch, ErrorFn reportError,
                             QObject* parent)
    : QObject(parent), base_(base), launch_(std::move(launch)), reportError_(std::move(reportError))
{
    tmrWait.setSingleShot(true);
    // A coarse timer may fire 5 % early: a WAIT of 100 seconds would launch
    // five seconds before its time.
    tmrWait.setTimerType(Qt::PreciseTimer);
    connect(&tmrWait, &QTimer::timeout, this, &DelayedLaunch::tmrWaitTimer);
}

void DelayedLaunch::LaunchWithDelay()
{
    const int delay =
        DelayMilliseconds(ReadShortcutInteger(base_, PendingGroup, PendingShortcut, QStringLiteral("WAIT"), 0));
    // QTimer restarts a running countdown on any setInterval, even to the
    // interval it has: only a different delay may restart it.
    if (tmrWait.interval() != delay)
        tmrWait.setInterval(delay);
    if (delay != 0) {
        if (!tmrWait.isActive())
            tmrWait.start();
        return;
    }
    tmrWait.stop();
    launch_(PendingGroup, PendingShortcut);
}

void DelayedLaunch::tmrWaitTimer()
{
    // Stopped before the launch, which may open a modal window and so run
    // the event loop again: the launch must not repeat meanwhile.
    tmrWait.stop();
    try {
        launch_(PendingGroup, PendingShortcut);
    } catch (const OrvError& error) {
        reportError_(error.text());
    } catch (const std::exception& error) {
        reportError_(QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace orv
