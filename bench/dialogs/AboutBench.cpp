// What a user waits for: the About box from the click to a laid-out window,
// its logo alone, and a switch of the interface language with the bar's
// menus and an open dialog following it.
#include "app/TfrmAppBar.h"
#include "dialogs/TfrmAbout.h"
#include "platform/JpegImage.h"
#include "platform/recording/RecordingDockPlatform.h"
#include "platform/recording/RecordingHotKeyPlatform.h"
#include "platform/recording/RecordingLaunchPlatform.h"
#include "shell/InterfaceLanguage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace orv {
namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "dialogs_about_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals are gone by the time static
    // destructors run.
    static auto* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

const QString kLogo = QStringLiteral(ORV_SOURCE_DIR "/data/about/logo.jpg");

void BM_DecodeLogo(benchmark::State& state)
{
    QFile file(kLogo);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no logo");
        return;
    }
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::DecodeJpeg(bytes));
}
BENCHMARK(BM_DecodeLogo)->Unit(benchmark::kMicrosecond);

void BM_OpenAboutBox(benchmark::State& state)
{
    EnsureApplication();
    for (auto _ : state) {
        TfrmAbout about(kLogo, {});
        about.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(about.Logo().width());
    }
}
BENCHMARK(BM_OpenAboutBox)->Unit(benchmark::kMillisecond);

void BM_SwitchLanguage(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir dir;
    const FileLocations files{dir.path(), QStringLiteral("bench")};
    platform::RecordingLaunchPlatform launch;
    platform::RecordingHotKeyPlatform hotKeys;
    platform::RecordingDockPlatform dock;
    platform::PlatformServices services;
    services.launch = &launch;
    services.hotKeys = &hotKeys;
    services.dock = &dock;
    TfrmAppBar bar(files, services);
    TfrmAbout about(kLogo, {});
    bool russian = false;
    for (auto _ : state) {
        russian = !russian;
        SetActiveLanguage(russian ? Language::Russian : Language::English);
    }
    benchmark::DoNotOptimize(bar.Main.mnuPrefs->text());
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orv
