#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <vector>

namespace orv::platform {

// The environment a started program gets: the bar's own, less what was set
// for the bar alone (its session-manager start id, a forced Qt platform).
QProcessEnvironment LaunchEnvironment();

// Starts programs the way a launcher should: directly with an argument list,
// never through a shell, in a session of their own (a signal to the bar's
// terminal or process group does not reach them), with default signal
// handling, with no descriptor of the bar but the standard three, in the
// given working folder (the home folder when it is empty or missing) and
// without the bar's private environment. Uses posix_spawn,
// which costs a fraction of a fork of the bar. The started programs stay our
// children only until they end: each is reaped as soon as it exits while an
// event loop runs, otherwise at the next start.
class DetachedStarter final : public QObject {
public:
    DetachedStarter() = default;
    ~DetachedStarter() override;

    // How a watched program ended: its exit code (128 + the signal's number
    // when a signal ended it) and the start of what it wrote to standard
    // error until then.
    using ExitReport = std::function<void(int exitCode, const QByteArray& errors)>;

    // False when the program could not be started (not found, not
    // executable). With onFailure, and while an event loop runs, the
    // program's standard error comes through a pipe of ours (passed on to
    // our own) and onFailure is called from the event loop when it ends with
    // a code other than 0. What the program's own children write there later
    // is passed on as well, after we are gone too.
    bool Start(const QString& program, const QStringList& arguments, const QString& directory,
               ExitReport onFailure = {});

private:
    void ReapFinished();
    void WatchExit(pid_t child, int errorPipe, ExitReport onFailure);

    std::vector<pid_t> unwatched_;
};

}  // namespace orv::platform
