// The base file at its limits: 127 groups of 127 shortcuts with every key
// set (about 12 MB), and a typical one of 10 groups of 20.
#include "store/BaseFile.h"
#include "store/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <utime.h>

namespace orv {
namespace {

// Lines end in CRLF. The GROUPS section comes first with every count, then each group's section
// with its shortcuts' keys.
QByteArray generateBase(int groups, int shortcuts)
{
    QByteArray text = "[GROUPS]\r\nGROUPSVALUE=" + QByteArray::number(groups) + "\r\n";
    for (int g = 1; g <= groups; ++g)
        text += "GROUP" + QByteArray::number(g) + "SHORTCUTS=" + QByteArray::number(shortcuts) + "\r\n";
    for (int g = 1; g <= groups; ++g) {
        const QByteArray n = QByteArray::number(g);
        text += "[GROUP" + n + "]\r\nGROUPNAME=Group " + n + "\r\nGROUPVISIBLE=1\r\nGROUPTYPE=NORMAL\r\n"
                "GROUPICON=/usr/share/icons/hicolor/16x16/apps/group" + n + ".png\r\nGROUPICONNUMBER=0\r\n";
        for (int s = 1; s <= shortcuts; ++s) {
            const QByteArray key = "SHORTCUT" + QByteArray::number(s);
            const QByteArray id = n + "-" + QByteArray::number(s);
            // 24 keys per shortcut, most holding values unique to the group and shortcut. Every
            // HOTKEY is 0x4000 plus a remainder, never zero; for example, g = 1, s = 1 gives
            // 0x4000 + 132.
            const std::pair<const char*, QByteArray> values[] = {
                {"FILE", "/usr/bin/program-" + id}, {"COMMAND", "ORV_SHUTDOWN"},
                {"PARAMETERS", "--option value " + id}, {"DIR", "/home/user/work/" + id},
                {"VISIBLE", "1"}, {"ACTION", "open"}, {"STATUS", "0"}, {"CD", "/dev/sr0"},
                {"ICON", "/usr/share/icons/hicolor/48x48/apps/program-" + id + ".png"},
                {"ICONNUMBER", "0"}, {"HOTKEY", QByteArray::number(0x4000 + (g * 131 + s) % 0x1FFF)},
                {"LAUNCHED", QByteArray::number(g * s)}, {"TYPE", "FILE"}, {"CTYPE", "System"},
                {"NAME", "Program " + id}, {"WAIT", "0"}, {"URL", "https://example.org/" + id},
                {"PARAM1", "0"}, {"MAILTO", "someone@example.org"}, {"MAILCOPY", "copy@example.org"},
                {"MAILBCOPY", "blind@example.org"}, {"MAILBODY", "Hello from " + id},
                {"MAILSUBJ", "Subject " + id}, {"TEXTTOSEND", "typed text " + id}};
            for (const auto& [word, value] : values)
                text += key + word + "=" + value + "\r\n";
        }
    }
    return text;
}

// Dates a file back, as any base that is not being written this moment is.
void ageFile(const QString& path)
{
    // A fixed past time for both access and modification; the result of utime is not checked.
    const utimbuf old{1'600'000'000, 1'600'000'000};
    ::utime(QFile::encodeName(path).constData(), &old);
}

// The pristine copy is never opened by a benchmark, so every restore yields identical bytes. The
// typical base is written once and shared.
struct Bases {
    QTemporaryDir dir;
    QString pristineMaximal = dir.filePath("maximal.pristine");
    QString maximal = dir.filePath("orv_base_max.dat");
    QString typical = dir.filePath("orv_base_typical.dat");

    Bases()
    {
        QFile out(pristineMaximal);
        if (!out.open(QIODevice::WriteOnly) || out.write(generateBase(127, 127)) < 0)
            std::abort();
        // Closed before restoreMaximal copies it, so the copy sees all of its bytes.
        out.close();
        QFile typicalOut(typical);
        if (!typicalOut.open(QIODevice::WriteOnly) || typicalOut.write(generateBase(10, 20)) < 0)
            std::abort();
        restoreMaximal();
    }
    void restoreMaximal() const
    {
        // Removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(maximal);
        QFile::copy(pristineMaximal, maximal);
        ageFile(maximal);
    }
};

const Bases& bases()
{
    static const Bases generated;
    return generated;
}

void BM_ReadOneValueUnchangedFile(benchmark::State& state)
{
    // Restored because the delete benchmarks change the maximal file.
    bases().restoreMaximal();
    IniFile base(bases().maximal);
    ReadShortcutString(base, 1, 1, "NAME", {});  // the bar has read the file before
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadShortcutString(base, 64, 64, QStringLiteral("NAME"), {}));
}
BENCHMARK(BM_ReadOneValueUnchangedFile)->Repetitions(5)->ReportAggregatesOnly(true);

// The hot-key registration's scan: "HOTKEY" of every shortcut of every
// group, on one checked copy of the file.
void BM_HotKeyScan(benchmark::State& state)
{
    bases().restoreMaximal();
    IniFile base(bases().maximal);
    GroupCount(base);
    for (auto _ : state) {
        int keys = 0;
        // One view for the whole scan, against the loop below that calls each read on the IniFile
        // itself.
        base.view([&](const IniAccess& ini) {
            for (int g = 1, groups = GroupCount(ini); g <= groups; ++g)
                for (int s = 1, count = ShortcutCount(ini, OrvNumber(g), 1); s <= count; ++s)
                    keys += ReadShortcutInteger(ini, OrvNumber(g), OrvNumber(s), QStringLiteral("HOTKEY"), 0) != 0;
        });
        benchmark::DoNotOptimize(keys);
    }
}
BENCHMARK(BM_HotKeyScan)->Unit(benchmark::kMillisecond);

// The same scan checking the file at every read.
void BM_HotKeyScanCheckingEachRead(benchmark::State& state)
{
    bases().restoreMaximal();
    IniFile base(bases().maximal);
    GroupCount(base);
    for (auto _ : state) {
        int keys = 0;
        for (int g = 1, groups = GroupCount(base); g <= groups; ++g)
            for (int s = 1, count = ShortcutCount(base, OrvNumber(g), 1); s <= count; ++s)
                keys += ReadShortcutInteger(base, OrvNumber(g), OrvNumber(s), QStringLiteral("HOTKEY"), 0) != 0;
        benchmark::DoNotOptimize(keys);
    }
}
BENCHMARK(BM_HotKeyScanCheckingEachRead)->Unit(benchmark::kMillisecond);

// One store operation on the full base, from a base the bar has already
// read to its written, flushed replacement.
template <typename Operation>
void runOnFullBase(benchmark::State& state, Operation operation)
{
    for (auto _ : state) {
        // Restoring and the first read are paused; each iteration needs a fresh copy because the
        // operation rewrites the file.
        state.PauseTiming();
        bases().restoreMaximal();
        IniFile base(bases().maximal);
        GroupCount(base);
        state.ResumeTiming();
        operation(base);
    }
}

void BM_DeleteGroup1(benchmark::State& state)
{
    runOnFullBase(state, [](IniFile& base) { DeleteGroup(base, 1); });
}
// Real time, because the flushed write waits on the disk rather than using the CPU.
BENCHMARK(BM_DeleteGroup1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeleteShortcut1OfFullGroup(benchmark::State& state)
{
    runOnFullBase(state, [](IniFile& base) { DeleteShortcut(base, 1, 1); });
}
BENCHMARK(BM_DeleteShortcut1OfFullGroup)->Unit(benchmark::kMillisecond)->UseRealTime();

// One launch's "LAUNCHED" raise: locked, written beside, flushed, renamed.
void BM_RaiseLaunchedTypicalBase(benchmark::State& state)
{
    // Not restored: each iteration raises the same shortcut's count in the shared typical file.
    IniFile base(bases().typical);
    for (auto _ : state)
        RaiseLaunched(base, 5, 10);
}
BENCHMARK(BM_RaiseLaunchedTypicalBase)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace orv
