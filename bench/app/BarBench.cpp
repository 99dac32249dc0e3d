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

#include <memory>

namespace orv {
namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "app_bar_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals are gone by the time static
    // destructors run.
    static auto* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

// The largest base the numbering allows, made once: 127 groups of 127
// shortcuts, icons from 32 distinct files.
const FileLocations& MaximalBase()
{
    static QTemporaryDir dir;
    static const FileLocations files = [] {
        EnsureApplication();
        FileLocations made{dir.path(), QStringLiteral("bench")};
        bench::WriteGeneratedBase(made.base(), dir.path(), kMaxGroups, kMaxShortcuts, 32);
        return made;
    }();
    return files;
}

// A bar over the maximal base, icons decoded by the desktop's icon service.
// Made per benchmark run and dropped before the program ends.
struct MaximalBar {
    MaximalBar() : icons(platform::CreateNativeIconService())
    {
        services.icons = icons.get();
        services.launch = &launch;
        bar = std::make_unique<TfrmAppBar>(MaximalBase(), services);
    }

    std::unique_ptr<platform::IconService> icons;
    platform::RecordingLaunchPlatform launch;
    platform::PlatformServices services;
    std::unique_ptr<TfrmAppBar> bar;
};

int MenuItems(const QMenu* menu)
{
    int items = 0;
    for (const QAction* group : menu->actions())
        items += group->menu() ? int(group->menu()->actions().size()) : 0;
    return items;
}

void BM_InitAllMaximalBase(benchmark::State& state)
{
    MaximalBar maximal;
    TfrmAppBar& bar = *maximal.bar;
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
    MaximalBar maximal;
    TfrmAppBar& bar = *maximal.bar;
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
