// The settings dialogs on the largest base (127 groups x 127 shortcuts with
// every key, about 11 MB): opening, one keystroke in the Title box, how soon
// the typed value is on disk; and the icon picker on a 2 MB program with 50
// icon groups.

#include "IconFixtures.h"

#include "dialogs/DialogChoosers.h"
#include "dialogs/TfrmIconPicker.h"
#include "dialogs/TfrmShortCutSettings.h"
#include "platform/IconService.h"
#include "platform/x11/NativeFileInfo.h"
#include "platform/x11/NativeIconService.h"
#include "store/ControlStore.h"
#include "store/IniFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <memory>

namespace orv {
namespace {

// The same count serves as the number of groups and as the number of shortcuts in each group.
constexpr int kCount = 127;

// Writes no icons or target files, only text. Each shortcut gets its NAME, TYPE and FILE lines
// plus one line per key below, 20 lines in all, so the base holds 127 × 127 × 20 = 322,580
// shortcut lines.
void WriteFullBase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QTextStream out(&file);
    out << "[GROUPS]\r\nGROUPSVALUE=" << kCount << "\r\n";
    for (int g = 1; g <= kCount; ++g)
        out << "GROUP" << g << "SHORTCUTS=" << kCount << "\r\n";
    // Each of these 17 keys is written as "value of" plus its own name, so every key of every
    // shortcut is present and non-empty.
    const char* const keys[] = {"COMMAND", "PARAMETERS", "DIR",      "VISIBLE",  "STATUS",
                                "CD",      "ICON",       "ICONNUMBER", "HOTKEY", "LAUNCHED",
                                "CTYPE",   "WAIT",       "URL",      "MAILTO",   "MAILBODY",
                                "MAILSUBJ", "TEXTTOSEND"};
    for (int g = 1; g <= kCount; ++g) {
        out << "[GROUP" << g << "]\r\nGROUPNAME=Group " << g << "\r\n";
        for (int m = 1; m <= kCount; ++m) {
            const QString key = QStringLiteral("SHORTCUT%1").arg(m);
            out << key << "NAME=Program " << g << '.' << m << "\r\n"
                << key << "TYPE=FILE\r\n"
                << key << "FILE=/usr/local/bin/some-program-" << m << "\r\n";
            for (const char* word : keys)
                out << key << word << "=value of " << word << "\r\n";
        }
    }
}

// Holds everything the dialogs read through DialogContext: the application, a temporary folder
// with the base, the commands and the preferences path, the icon service and the file information.
// Context hands out raw pointers into it, so it must outlive every dialog.
class Fixture {
public:
    Fixture()
    {
        // The platform has to be chosen before the QApplication exists. A value already set in the
        // environment is kept, and only an unset one falls back to offscreen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because QApplication keeps references to argc and argv for its whole
        // lifetime.
        static int argc = 1;
        static char name[] = "dialogs_bench";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        icons_ = platform::CreateNativeIconService();
        WriteFullBase(dir_.filePath("orv_base_bench.dat"));
        base_ = std::make_unique<IniFile>(dir_.filePath("orv_base_bench.dat"));
        commands_ = std::make_unique<IniFile>(dir_.filePath("orv_commands.dat"));
        preferences_.DataStore.Inifile.IniFilename = dir_.filePath("orv_cfg_bench.dat");
        // As on the bar, which has read the file before anything opens.
        base_->readString("GROUP1", "SHORTCUT1NAME", {});
    }

    // The fixture is built on first use, so only the benchmarks that run pay for the application
    // and the 11 MB base.
    static Fixture& Get()
    {
        if (!instance)
            instance = std::make_unique<Fixture>();
        return *instance;
    }
    // Qt's objects end while main runs, before the program's own statics go.
    static std::unique_ptr<Fixture> instance;

    // Builds a fresh context on each call. It fills only these members, and the dialogs get
    // pointers that they do not own.
    DialogContext Context()
    {
        DialogContext context;
        context.base = base_.get();
        context.commands = commands_.get();
        context.preferences = &preferences_;
        context.platform.icons = icons_.get();
        context.platform.files = &files_;
        context.programDir = dir_.path();
        return context;
    }
    QString BasePath() const { return base_->fileName(); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    platform::IconService* Icons() const { return icons_.get(); }

private:
    // Members are destroyed in reverse order of declaration, so the application declared first
    // outlives the icon service, the files and the folder.
    std::unique_ptr<QApplication> app_;
    QTemporaryDir dir_;
    std::unique_ptr<platform::IconService> icons_;
    platform::NativeFileInfo files_;
    std::unique_ptr<IniFile> base_;
    std::unique_ptr<IniFile> commands_;
    TAHMControlStore preferences_;
};

// This is released explicitly in main, not left to static destruction.
std::unique_ptr<Fixture> Fixture::instance;

// Each iteration times construction, showing and one pass of the event loop. Destruction is paused
// out of the measurement.
void BM_OpenShortcutDialog(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    for (auto _ : state) {
        auto dialog = std::make_unique<TfrmShortCutSettings>(fixture.Context(), 64, 64);
        dialog->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    // Reports the size of the base in decimal megabytes beside the time.
    state.counters["base_MB"] = QFileInfo(fixture.BasePath()).size() / 1e6;
}
BENCHMARK(BM_OpenShortcutDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// One key typed in the Title box, the time the interface is held up; the
// rewrites of the file go on beside it.
void BM_TitleKeystroke(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    // Indices 127, 127 are the highest count on both axes.
    TfrmShortCutSettings dialog(fixture.Context(), 127, 127);
    dialog.show();
    QCoreApplication::processEvents();
    QElapsedTimer gap;
    for (auto _ : state) {
        // keyClick sends a press and a release of A. The following processEvents keeps the
        // handlers' synchronous work inside the timed part.
        QTest::keyClick(dialog.edtSName, Qt::Key_A);
        QCoreApplication::processEvents();
        state.PauseTiming();
        // A typist's pace: about ten keys a second.
        gap.start();
        // Events are processed in slices of at most 10 ms for 80 ms, so work queued by the
        // keystroke runs untimed before the next key.
        while (gap.elapsed() < 80)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The title is cleared once it passes 60 characters, so it cannot grow over the 40
        // iterations. Any change the clear itself causes also falls outside the timing.
        if (dialog.edtSName->text().size() > 60)
            dialog.edtSName->clear();
        state.ResumeTiming();
    }
    // FlushWrites runs after the timed loop, so its cost is charged to no iteration.
    dialog.FlushWrites();
}
BENCHMARK(BM_TitleKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

// From the last key to the new title standing in the file, with the event
// loop running as in the dialog.
void BM_TitleOnDisk(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    TfrmShortCutSettings dialog(fixture.Context(), 100, 100);
    dialog.show();
    QCoreApplication::processEvents();
    int round = 0;
    for (auto _ : state) {
        // The counter makes every title differ from the one before it, so the read-back check can
        // tell this round's write from earlier ones.
        const QString title = QStringLiteral("Title %1").arg(++round);
        const QDateTime before = QFileInfo(fixture.BasePath()).lastModified();
        QElapsedTimer clock;
        clock.start();
        dialog.edtSName->setText(title);
        // This loop has no timeout. It ends only when the base file's modification time changes
        // from the value taken before setText.
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            if (QFileInfo(fixture.BasePath()).lastModified() != before)
                break;
        }
        // UseManualTime makes this value, not the loop's wall clock, the iteration time.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        // Reads the file afresh through a new IniFile, so the check sees what is on disk.
        if (IniFile(fixture.BasePath()).readString("GROUP100", "SHORTCUT100NAME", {}) != title)
            state.SkipWithError("the title on disk is not the last one typed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TitleOnDisk)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_IconPickerGrid(benchmark::State& state)
{
    Fixture& fixture = Fixture::Get();
    // The program is generated only if the file is missing, so repeated runs in the same fixture
    // folder reuse it.
    const QString program = fixture.Path("icons50.exe");
    if (!QFileInfo::exists(program)) {
        QList<test::IconGroup> groups;
        for (int i = 0; i < 50; ++i) {
            // The hue reaches at most 49 × 7 = 343, so it never wraps past 360.
            const QColor colour = QColor::fromHsv(i * 7, 200, 220);
            // Group ids run from 1 to 50. Each group holds 16, 32 and 48 pixel pictures in one
            // colour.
            groups.append({quint16(i + 1),
                           {test::BitmapPicture(16, colour), test::BitmapPicture(32, colour),
                            test::BitmapPicture(48, colour)}});
        }
        QByteArray bytes = test::PeFile(groups);
        // Zero padding brings the file to 2 × 1024 × 1024 = 2,097,152 bytes, which file_MB reports
        // as about 2.10.
        bytes.append(QByteArray(2 * 1024 * 1024 - bytes.size(), '\0'));
        QFile file(program);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    qsizetype shown = 0;
    for (auto _ : state) {
        TfrmIconPicker picker(fixture.Icons(), IconChoice{program, 0}, QString());
        picker.show();
        QCoreApplication::processEvents();
        // Records the count left by the last iteration, for the icons counter.
        shown = picker.lvIcons->count();
    }
    state.counters["icons"] = double(shown);
    state.counters["file_MB"] = QFileInfo(program).size() / 1e6;
}
BENCHMARK(BM_IconPickerGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orv

// main is written by hand so that the fixture, and with it the QApplication, is destroyed while
// main still runs, before benchmark::Shutdown and before static destructors.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    orv::Fixture::instance.reset();
    benchmark::Shutdown();
    return 0;
}
