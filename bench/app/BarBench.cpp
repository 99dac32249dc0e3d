#include "BaseGenerator.h"

#include "app/BarToolBar.h"
#include "app/TfrmAppBar.h"
#include "platform/IconService.h"
#include "platform/recording/RecordingLaunchPlatform.h"
#include "platform/x11/NativeIconService.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace orv {
namespace {

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "app_bar_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A bar over the largest base the numbering allows: 127 groups of 127
// shortcuts, icons from 32 distinct files, decoded by the desktop's icon
// service.
struct MaximalBar {
    MaximalBar()
    {
        Application();
        files.programDir = dir.path();
        files.user = QStringLiteral("bench");
        bench::WriteGeneratedBase(files.base(), dir.path(), kMaxGroups, kMaxShortcuts, 32);
        icons = platform::CreateNativeIconService();
        services.icons = icons.get();
        services.launch = &launch;
        bar = std::make_unique<TfrmAppBar>(files, services);
    }

    QTemporaryDir dir;
    FileLocations files;
    std::unique_ptr<platform::IconService> icons;
    platform::RecordingLaunchPlatform launch;
    platform::PlatformServices services;
    std::unique_ptr<TfrmAppBar> bar;
};

// Made once, and gone before the application object: widgets must not
// outlive it in the static destructors at exit.
MaximalBar& Maximal()
{
    static MaximalBar* maximal = [] {
        auto* made = new MaximalBar;
        std::atexit([] { delete maximal; });
        return made;
    }();
    return *maximal;
}

int MenuItems(const QMenu* menu)
{
    int items = 0;
    for (const QAction* group : menu->actions())
        items += group->menu() ? int(group->menu()->actions().size()) : 0;
    return items;
}

void BM_InitAllMaximalBase(benchmark::State& state)
{
    TfrmAppBar& bar = *Maximal().bar;
    for (auto _ : state) {
        bar.InitAll();
        // Buttons of the last build go when the event loop runs.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // Every group and shortcut button beside the two fixed ones of tbOrv.
    state.counters["group_buttons"] = double(bar.tbOrv->Buttons().size() - 2);
    state.counters["shortcut_buttons"] = double(bar.tbShortCuts->Buttons().size());
    state.counters["menu_items"] = MenuItems(bar.pmShrts);
}
BENCHMARK(BM_InitAllMaximalBase)->Unit(benchmark::kMillisecond);

void BM_GroupSwitch127Shortcuts(benchmark::State& state)
{
    TfrmAppBar& bar = *Maximal().bar;
    bar.InitAll();
    int group = 1;
    for (auto _ : state) {
        group = group % kMaxGroups + 1;
        // The button's handler, as a click runs it.
        bar.sbGroupsClick(bar.tbOrv->Buttons().at(group - 1));
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["shortcut_buttons"] = double(bar.tbShortCuts->Buttons().size());
}
BENCHMARK(BM_GroupSwitch127Shortcuts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
