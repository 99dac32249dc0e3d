// CPU use of a docked bar left alone: it should cost nothing measurable
// whether it reserves its strip or hides at the edge.
#include "platform/x11/NativeDockPlatform.h"
#include "shell/TacAppBar.h"
#include "tests/support/XSession.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Arg: auto-hide off (0) or on (1). Reports the share of one core used.
void BM_IdleDockedBar(benchmark::State& state)
{
    auto desktop = orv::platform::CreateNativeDockPlatform();
    QWidget widget;
    orv::TacAppBar bar(&widget, desktop.get());
    bar.Docking().MaxHeight = 35;
    bar.SetPlacement(orv::bpTop);
    widget.show();
    orv::test::Run(QStringLiteral("xdotool"), {"mousemove", "640", "400"});
    bar.SetAutoHide(state.range(0) != 0);
    RunEventLoop(1200);  // settled: mapped, and hidden when auto-hiding

    constexpr int kIdleMs = 2000;
    double share = 0;
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        RunEventLoop(kIdleMs);
        share = (ProcessCpuSeconds() - before) / (kIdleMs / 1000.0);
    }
    state.counters["cpu_percent_of_core"] = share * 100;
    state.counters["hidden"] = bar.IsHidden() ? 1 : 0;
}
BENCHMARK(BM_IdleDockedBar)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    orv::test::XSession x(false);
    if (!x.Ok())
        return 1;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
