// LaunchShortcut of a "FILE" shortcut, from the call until the started
// program runs (it writes to a named pipe as its first act). Argument 0: the
// program folder in the temporary folder, on disk like a real installation;
// 1: in /dev/shm, where the store's flush to disk of the raised count costs
// nothing, which leaves the engine's own work and the start.
#include "launch/AppActions.h"
#include "launch/LaunchEngine.h"
#include "platform/x11/NativeLaunchPlatform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Waits for the started program's byte on the open read end of the pipe.
bool WaitUntilStarted(int pipe)
{
    // The previous program may still hold the pipe while this one starts:
    // its going away alone (a hang-up, no data) is no answer.
    pollfd ready{pipe, POLLIN, 0};
    char byte = 0;
    for (int spins = 0; spins < 1000000; ++spins) {
        if (::poll(&ready, 1, 5000) != 1)
            return false;
        if ((ready.revents & POLLIN) && ::read(pipe, &byte, 1) == 1)
            return true;
    }
    return false;
}

void BM_LaunchFileShortcut(benchmark::State& state)
{
    QTemporaryDir dir(state.range(0) == 0 ? QDir::tempPath() + "/orv-launch-bench-XXXXXX"
                                           : QStringLiteral("/dev/shm/orv-launch-bench-XXXXXX"));
    if (!dir.isValid()) {
        state.SkipWithError("no folder");
        return;
    }
    const orv::FileLocations files{dir.path(), "bench"};
    orv::IniFile base(files.base());
    const orv::TAHMControlStore preferences(files.preferences());
    const QString pipePath = dir.filePath("started");
    if (::mkfifo(QFile::encodeName(pipePath).constData(), 0600) != 0) {
        state.SkipWithError("no named pipe");
        return;
    }
    orv::WriteShortcutString(base, 1, 1, "TYPE", "FILE");
    orv::WriteShortcutString(base, 1, 1, "FILE", ORV_BENCH_CHILD);
    orv::WriteShortcutString(base, 1, 1, "PARAMETERS", pipePath);
    const auto platform = orv::platform::CreateNativeLaunchPlatform();
    orv::AppActions actions;
    orv::LaunchEngine engine(base, preferences, files, *platform, actions);

    for (auto _ : state) {
        // Open before the launch so the child's open does not wait for us.
        const int pipe = ::open(QFile::encodeName(pipePath).constData(), O_RDONLY | O_NONBLOCK);
        engine.LaunchShortcut(1, 1);
        if (!WaitUntilStarted(pipe)) {
            ::close(pipe);
            state.SkipWithError("the program did not start");
            return;
        }
        ::close(pipe);
    }
}

// The floor: the same program started by the launch services alone, with
// no shortcut read, counted or logged.
void BM_StartProgramOnly(benchmark::State& state)
{
    QTemporaryDir dir(QStringLiteral("/dev/shm/orv-launch-bench-XXXXXX"));
    const QString pipePath = dir.filePath("started");
    if (!dir.isValid() || ::mkfifo(QFile::encodeName(pipePath).constData(), 0600) != 0) {
        state.SkipWithError("no named pipe");
        return;
    }
    const auto platform = orv::platform::CreateNativeLaunchPlatform();
    for (auto _ : state) {
        const int pipe = ::open(QFile::encodeName(pipePath).constData(), O_RDONLY | O_NONBLOCK);
        platform->shell().ShellExecute(orv::platform::OwnerWindow::Application, {}, ORV_BENCH_CHILD,
                                       pipePath, {}, orv::platform::kShowNormal);
        const bool started = WaitUntilStarted(pipe);
        ::close(pipe);
        if (!started) {
            state.SkipWithError("the program did not start");
            return;
        }
    }
}
BENCHMARK(BM_StartProgramOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_LaunchFileShortcut)->ArgName("ramFolder")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
