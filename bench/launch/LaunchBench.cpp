// LaunchShortcut of a "FILE" shortcut, from the call until the started
// program runs (it writes to a named pipe as its first act).
#include "launch/AppActions.h"
#include "launch/LaunchEngine.h"
#include "platform/x11/NativeLaunchPlatform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void BM_LaunchFileShortcut(benchmark::State& state)
{
    QTemporaryDir dir;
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
        pollfd ready{pipe, POLLIN, 0};
        char byte = 0;
        if (::poll(&ready, 1, 5000) != 1 || ::read(pipe, &byte, 1) != 1) {
            ::close(pipe);
            state.SkipWithError("the program did not start");
            return;
        }
        ::close(pipe);
    }
}
BENCHMARK(BM_LaunchFileShortcut)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
