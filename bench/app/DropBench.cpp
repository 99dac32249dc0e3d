// A drop of files on the bar at the base's limits: 127 files into the empty
// last group of a base whose other 126 groups hold 127 shortcuts each.
#include "BaseGenerator.h"

#include "app/BarDrop.h"
#include "app/TfrmAppBar.h"
#include "platform/IconService.h"
#include "platform/ProductName.h"
#include "platform/x11/NativeIconService.h"
#include "store/IniFile.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace orv {
namespace {

constexpr OrvNumber kLastGroup = kMaxGroups;

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "app_drop_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

struct DropScene {
    QTemporaryDir dir;
    FileLocations files{dir.path(), QStringLiteral("bench")};
    QMimeData drop;

    DropScene()
    {
        EnsureApplication();
        bench::WriteGeneratedBase(files.base(), dir.path(), kMaxGroups, kMaxShortcuts, 32);
        EmptyLastGroup();
        // Documents and, one in eight, launchers named by their entry.
        QByteArray list;
        for (int i = 1; i <= kMaxShortcuts; ++i) {
            const bool launcher = i % 8 == 0;
            const QString path = dir.filePath(QStringLiteral("dropped %1.%2").arg(i).arg(launcher ? "desktop" : "tar.gz"));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
            file.write(launcher ? "[Desktop Entry]\nType=Application\nName=Tool\nName[ru]=Инструмент\nExec=tool\n"
                                : "x");
            list += "file://" + path.toUtf8().toPercentEncoding("/") + "\r\n";
        }
        drop.setData(QStringLiteral("text/uri-list"), list);
    }

    void EmptyLastGroup() const
    {
        IniFile(files.base()).writeInteger(kGroupsSection, GroupCountKey(kLastGroup), 0);
    }
};

DropScene& Scene()
{
    static DropScene scene;
    return scene;
}

// Naming the 127 files and appending them as one transaction of the file.
void BM_DropFilesIntoLastGroup(benchmark::State& state)
{
    DropScene& scene = Scene();
    IniFile base(scene.files.base());
    for (auto _ : state) {
        state.PauseTiming();
        scene.EmptyLastGroup();
        state.ResumeTiming();
        benchmark::DoNotOptimize(DropFiles(base, kLastGroup, scene.drop, platform::ProductName));
    }
}
BENCHMARK(BM_DropFilesIntoLastGroup)->Unit(benchmark::kMillisecond)->UseRealTime();

// The bar's whole handler: the drop, then the shortcut bar and the menu of
// every group and shortcut built again, icons from the desktop's service.
void BM_BarDropHandler(benchmark::State& state)
{
    DropScene& scene = Scene();
    auto icons = platform::CreateNativeIconService();
    platform::PlatformServices services;
    services.icons = icons.get();
    TfrmAppBar bar(scene.files, services);
    bar.SetErrorReporter([](const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    });
    bar.InitAll();
    bar.SelectGroup(kLastGroup);
    for (auto _ : state) {
        state.PauseTiming();
        scene.EmptyLastGroup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        bar.jddAppBarDrop(scene.drop);
    }
}
BENCHMARK(BM_BarDropHandler)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orv
