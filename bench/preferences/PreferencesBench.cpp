#include "../app/BaseGenerator.h"

#include "dialogs/preferences/PageGroups.h"
#include "dialogs/preferences/PageShortcuts.h"
#include "dialogs/preferences/PreferencesContext.h"
#include "dialogs/preferences/TfrmPreferences.h"
#include "store/ControlStore.h"
#include "store/IniFile.h"
#include "store/registry/UserRegistry.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace orv {
namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "preferences_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

// The preferences dialog over the largest base: 127 groups of 127 shortcuts.
struct MaximalPreferences {
    MaximalPreferences()
    {
        EnsureApplication();
        bench::WriteGeneratedBase(dir.filePath("orv_base_b.dat"), dir.path(), kMaxGroups, kMaxShortcuts, 32);
    }
    std::unique_ptr<TfrmPreferences> Open()
    {
        auto dialog = std::make_unique<TfrmPreferences>(context);
        dialog->show();
        return dialog;
    }

    QTemporaryDir dir;
    IniFile base{dir.filePath("orv_base_b.dat")};
    TAHMControlStore preferences{dir.filePath("orv_cfg_b.dat")};
    TAHMControlStore infoBlocks{dir.filePath("orv_ib_cfg_b.dat")};
    IniFile activation{dir.filePath("orv_ib_b.dat")};
    UserRegistry registry{dir.filePath("registry.ini")};
    OrvNumber group = 1;
    OrvNumber shortcut = 1;
    PreferencesContext context{base, preferences, infoBlocks, activation, {dir.path(), "b"},
                               group, shortcut, registry, nullptr, QString(), nullptr, {}, {}, {}};
};

MaximalPreferences& Maximal()
{
    static MaximalPreferences* made = new MaximalPreferences;
    return *made;
}

// Created, shown on its first page, closed (every bound control writes).
void BM_OpenAndClose(benchmark::State& state)
{
    MaximalPreferences& m = Maximal();
    for (auto _ : state)
        m.Open().reset();
}
BENCHMARK(BM_OpenAndClose)->Unit(benchmark::kMillisecond);

// What every group operation ends with: 127 entries read and listed.
void BM_GroupsRefill(benchmark::State& state)
{
    MaximalPreferences& m = Maximal();
    auto dialog = m.Open();
    for (auto _ : state)
        dialog->tsGroups->UpdateCGroups(0);
    state.counters["entries"] = dialog->tsGroups->lbGroups->count();
}
BENCHMARK(BM_GroupsRefill)->Unit(benchmark::kMillisecond);

// What every shortcut operation ends with, for a full group.
void BM_ShortcutsRefill(benchmark::State& state)
{
    MaximalPreferences& m = Maximal();
    auto dialog = m.Open();
    dialog->tsShortcuts->PageShow();
    for (auto _ : state)
        dialog->tsShortcuts->updatebuttons(0);
    state.counters["entries"] = dialog->tsShortcuts->lbShortCuts->count();
}
BENCHMARK(BM_ShortcutsRefill)->Unit(benchmark::kMillisecond);

// One whole operation: a shortcut moved down (an atomic, flushed write of
// the 127 x 127 base) and the list refilled.
void BM_MoveShortcutDown(benchmark::State& state)
{
    MaximalPreferences& m = Maximal();
    auto dialog = m.Open();
    dialog->tsShortcuts->PageShow();
    for (auto _ : state) {
        dialog->tsShortcuts->lbShortCuts->setCurrentRow(0);
        dialog->tsShortcuts->btnSDownClick();
    }
}
BENCHMARK(BM_MoveShortcutDown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
