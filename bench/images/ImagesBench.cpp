// What a full build of the bar costs in images: 127 group images, the 127
// shortcut images of the bar and the 127 x 127 of the menu, over a base whose
// shortcuts share a handful of icon files, with and without the per-build
// cache.

#include "IconFixtures.h"

#include "platform/x11/NativeIconService.h"
#include "platform/IconService.h"
#include "store/IniFile.h"
#include "store/images/CachingIconService.h"
#include "store/images/ItemImages.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace orv {
namespace {

// Both the group count and the shortcuts per group: one build makes 127 + 127 + 127 × 127 = 16,383
// images.
constexpr int kCount = 127;

// Owns the application, the temporary folder of icon files, the icon service and the base file. It
// is built once through Base() and shared by every benchmark.
class BenchBase {
public:
    BenchBase()
    {
        // Only an empty variable is replaced, so a platform chosen by the caller is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static, because QGuiApplication requires argc and argv to stay valid for its whole
        // lifetime.
        static int argc = 1;
        static char name[] = "images_bench";
        static char* argv[] = {name, nullptr};
        // app_ is declared first, so it is destroyed after the service, the folder and the base
        // file.
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        service_ = platform::CreateNativeIconService();

        using namespace test;
        // A file in a subfolder; write() creates the missing folder.
        write(QStringLiteral("icons/default.ico"),
              IcoFile({BitmapPicture(16, Qt::gray), BitmapPicture(32, Qt::gray)}));
        write(QStringLiteral("tools.ico"),
              IcoFile({BitmapPicture(16, Qt::red), BitmapPicture(32, Qt::red),
                       BitmapPicture(16, Qt::green), BitmapPicture(32, Qt::green)}));
        write(QStringLiteral("editor.exe"),
              PeFile({{1, {BitmapPicture(16, Qt::blue), BitmapPicture(32, Qt::blue),
                           BitmapPicture(48, Qt::blue)}},
                      {2, {BitmapPicture(16, Qt::yellow)}}}));
        write(QStringLiteral("photo.png"), PngPicture(128, Qt::cyan));
        write(QStringLiteral("hostile.exe"), HostilePeFile());
        write(QStringLiteral("hostile.ico"), HostileIcoFile());
        write(QStringLiteral("logo.svg"),
              "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
              "<circle cx='24' cy='24' r='20' fill='#2563b8'/></svg>");
        // Seven file and index pairs that all group and shortcut icons cycle through. gone.exe is
        // never written, so one pair in seven names a file that does not exist.
        const QString references[][2] = {
            {dir_.filePath(QStringLiteral("tools.ico")), QStringLiteral("0")},
            {dir_.filePath(QStringLiteral("tools.ico")), QStringLiteral("1")},
            {dir_.filePath(QStringLiteral("editor.exe")), QStringLiteral("0")},
            {dir_.filePath(QStringLiteral("editor.exe")), QStringLiteral("1")},
            {dir_.filePath(QStringLiteral("photo.png")), QStringLiteral("0")},
            {dir_.filePath(QStringLiteral("logo.svg")), QStringLiteral("0")},
            {dir_.filePath(QStringLiteral("gone.exe")), QStringLiteral("0")},
        };
        // The base is written by hand: the GROUPS section with the group count and each group's
        // shortcut count, then one section per group.
        QByteArray text = "[GROUPS]\nGROUPSVALUE=" + QByteArray::number(kCount) + "\n";
        for (int g = 1; g <= kCount; ++g)
            text += "GROUP" + QByteArray::number(g) + "SHORTCUTS=" + QByteArray::number(kCount)
                  + "\n";
        for (int g = 1; g <= kCount; ++g) {
            // Group g takes pair g % 7; for example, group 7 takes pair 0, tools.ico index 0.
            const auto& group = references[g % std::size(references)];
            text += "[GROUP" + QByteArray::number(g) + "]\nGROUPNAME=Group\nGROUPICON="
                  + group[0].toUtf8() + "\nGROUPICONNUMBER=" + group[1].toUtf8() + "\n";
            for (int m = 1; m <= kCount; ++m) {
                // Shifted by the group, so neighbouring groups differ; for example, g = 1 and m =
                // 5 give pair 6, gone.exe. Only seven distinct pairs serve all 16,129 menu images,
                // which is what a cache can reuse.
                const auto& shortcut = references[(g + m) % std::size(references)];
                const QByteArray key = "SHORTCUT" + QByteArray::number(m);
                text += key + "NAME=Shortcut\n" + key + "FILE=" + shortcut[0].toUtf8() + "\n" + key
                      + "ICON=" + shortcut[0].toUtf8() + "\n" + key
                      + "ICONNUMBER=" + shortcut[1].toUtf8() + "\n";
            }
        }
        write(QStringLiteral("orv_base_bench.dat"), text);
        // Opened only after the whole text is on disk.
        base_ = std::make_unique<IniFile>(dir_.filePath(QStringLiteral("orv_base_bench.dat")));
    }

    platform::IconService& service() { return *service_; }
    const IniFile& base() const { return *base_; }
    QString defaultIcon() const { return file(QStringLiteral("icons/default.ico")); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    // Creates the parent folder first and stops the process on a failed open or a short write, so
    // no benchmark runs on missing fixtures.
    void write(const QString& name, const QByteArray& bytes)
    {
        QDir(dir_.path()).mkpath(QFileInfo(dir_.filePath(name)).path());
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the bench files");
    }

    std::unique_ptr<QGuiApplication> app_;
    QTemporaryDir dir_;
    std::unique_ptr<platform::IconService> service_;
    std::unique_ptr<IniFile> base_;
};

BenchBase& Base()
{
    // Built on the first call only; later calls share the same files and service.
    static BenchBase base;
    return base;
}

// One build's images: groups, the current group's bar, the whole menu.
qint64 BuildImages(platform::IconService& icons, qreal ratio)
{
    BenchBase& b = Base();
    qint64 images = 0;
    // The comma in each loop header counts one image per call, so the returned total follows the
    // loops.
    for (int g = 1; g <= kCount; ++g, ++images)
        benchmark::DoNotOptimize(GroupImage(b.base(), icons, b.defaultIcon(), OrvNumber(g), ratio));
    // The bar's own images, always those of group 1.
    for (int m = 1; m <= kCount; ++m, ++images) {
        benchmark::DoNotOptimize(
            ShortcutImage(b.base(), icons, b.defaultIcon(), 1, OrvNumber(m), ratio));
    }
    for (int g = 1; g <= kCount; ++g) {
        for (int m = 1; m <= kCount; ++m, ++images) {
            benchmark::DoNotOptimize(
                ShortcutImage(b.base(), icons, b.defaultIcon(), OrvNumber(g), OrvNumber(m), ratio));
        }
    }
    return images;
}

void BM_BarBuildImages_Cached(benchmark::State& state)
{
    // Ratio 1 or 2 from the argument, passed through to every image call.
    const qreal ratio = qreal(state.range(0));
    qint64 images = 0;
    for (auto _ : state) {
        // A new cache each iteration: every build starts empty, so the benchmark measures what one
        // build saves, not a cache kept warm across builds.
        CachingIconService cache(Base().service());
        images += BuildImages(cache, ratio);
    }
    // The image total summed over all iterations gives a rate of images per second.
    state.SetItemsProcessed(images);
}
BENCHMARK(BM_BarBuildImages_Cached)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_BarBuildImages_Uncached(benchmark::State& state)
{
    const qreal ratio = qreal(state.range(0));
    qint64 images = 0;
    for (auto _ : state)
        images += BuildImages(Base().service(), ratio);
    state.SetItemsProcessed(images);
}
BENCHMARK(BM_BarBuildImages_Uncached)->Arg(1)->Unit(benchmark::kMillisecond);

// Decoding alone, one file kind at a time, without the base file.
void BM_DecodeIcon(benchmark::State& state)
{
    static const char* const files[] = {"tools.ico", "editor.exe", "photo.png", "logo.svg"};
    // Arguments 0 to 3 from DenseRange pick one file kind each.
    const QString file = Base().file(QLatin1String(files[state.range(0)]));
    state.SetLabel(files[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(Base().service().ExtractIcon(file, 0, 16));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeIcon)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Crafted files of about 4 MB each: a program with 65,535 sections and an
// icon group of 65,535 pictures, an .ico of 65,535 damaged PNG pictures.
// What one icon of each costs, and counting the icons in it.
void BM_HostileIcon(benchmark::State& state)
{
    static const char* const files[] = {"hostile.exe", "hostile.ico"};
    const QString file = Base().file(QLatin1String(files[state.range(0)]));
    state.SetLabel(files[state.range(0)]);
    // Both calls run each iteration, so the time reported is their sum.
    for (auto _ : state) {
        benchmark::DoNotOptimize(Base().service().ExtractIcon(file, 0, 16));
        benchmark::DoNotOptimize(Base().service().IconCount(file));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HostileIcon)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
