// From a hot-key press to LaunchShortcut on the largest base the bar can
// hold (127 groups of 127 shortcuts, every key of every shortcut written):
// the scan that finds the shortcuts with the pressed combination.
#include "launch/ShortcutHotKeys.h"
#include "store/IniDocument.h"
#include "store/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace orv {
namespace {

constexpr std::uint16_t kPressed = 0x4000 | 0x8000 | 'K';
const char* const kKeyWords[] = {
    "FILE",   "COMMAND",  "PARAMETERS", "DIR",      "VISIBLE",   "ACTION",   "STATUS",
    "CD",     "ICON",     "ICONNUMBER", "HOTKEY",   "LAUNCHED",  "TYPE",     "CTYPE",
    "NAME",   "WAIT",     "URL",        "PARAM1",   "MAILTO",    "MAILCOPY", "MAILBCOPY",
    "MAILBODY", "MAILSUBJ", "TEXTTOSEND"};

// The base as a file in a folder of its own; two shortcuts, at the far
// ends, carry the pressed combination, some others other ones.
class LargestBase {
public:
    LargestBase()
    {
        IniDocument document;
        document.writeInteger(kGroupsSection, kGroupsValueKey, kMaxGroups);
        for (int g = 1; g <= kMaxGroups; ++g) {
            const auto group = OrvNumber(g);
            document.writeInteger(kGroupsSection, GroupCountKey(group), kMaxShortcuts);
            WriteGroupString(document, group, QStringLiteral("GROUPNAME"), QStringLiteral("Group %1").arg(g));
            for (int s = 1; s <= kMaxShortcuts; ++s) {
                const auto shortcut = OrvNumber(s);
                for (const char* word : kKeyWords) {
                    WriteShortcutString(document, group, shortcut, QString::fromLatin1(word),
                                        QStringLiteral("/usr/bin/program-%1-%2").arg(g).arg(s));
                }
                const int hotKey = (g == 1 && s == 1) || (g == kMaxGroups && s == kMaxShortcuts)
                                       ? kPressed
                                       : (s % 10 == 0 ? 0x4000 | (0x70 + g % 12) : 0);
                WriteShortcutInteger(document, group, shortcut, QStringLiteral("HOTKEY"), hotKey);
            }
        }
        path_ = dir_.filePath(QStringLiteral("orv_base_bench.dat"));
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly))
            file.write(document.serialize());
        file_ = std::make_unique<IniFile>(path_);
        memory_ = IniDocument::parse(document.serialize());
    }

    IniFile& File() { return *file_; }
    const IniDocument& Memory() const { return *memory_; }

private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<IniFile> file_;
    std::unique_ptr<IniDocument> memory_;
};

LargestBase& Base()
{
    static LargestBase base;
    return base;
}

class NoItems final : public HotKeyItemList {
public:
    void ClearItems() override {}
    void AddItem(std::uint16_t, std::function<void(std::uint16_t)>) override {}
};

void Press(const IniAccess& base, benchmark::State& state)
{
    NoItems items;
    int launches = 0;
    ShortcutHotKeys keys(base, items, [&](OrvNumber, OrvNumber) { ++launches; }, [] {});
    for (auto _ : state) {
        keys.hkhHotKeysGlobalKeys0KeyDown(kPressed);
        benchmark::DoNotOptimize(launches);
    }
    state.counters["launches/press"] = double(launches) / double(state.iterations());
}

// The bar's way: the base file on disk, unchanged since the last read.
void BM_PressOnTheBaseFile(benchmark::State& state)
{
    Press(Base().File(), state);
}
BENCHMARK(BM_PressOnTheBaseFile)->Unit(benchmark::kMillisecond);

// The same right after the last launch raised its count through the same
// file object.
void BM_PressAfterALaunchCount(benchmark::State& state)
{
    IniFile& file = Base().File();
    NoItems items;
    int launches = 0;
    ShortcutHotKeys keys(file, items, [&](OrvNumber, OrvNumber) { ++launches; }, [] {});
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        file.writeInteger(GroupSection(1), ShortcutKey(1, QStringLiteral("LAUNCHED")), ++count);
        state.ResumeTiming();
        keys.hkhHotKeysGlobalKeys0KeyDown(kPressed);
    }
}
BENCHMARK(BM_PressAfterALaunchCount)->Unit(benchmark::kMillisecond);

// After another process (a batch launch) wrote the file: the press parses
// the whole file again before it scans.
void BM_PressAfterAnotherWriter(benchmark::State& state)
{
    IniFile& file = Base().File();
    IniFile other(file.fileName());
    NoItems items;
    ShortcutHotKeys keys(file, items, [](OrvNumber, OrvNumber) {}, [] {});
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        other.writeInteger(GroupSection(1), ShortcutKey(1, QStringLiteral("LAUNCHED")), ++count);
        state.ResumeTiming();
        keys.hkhHotKeysGlobalKeys0KeyDown(kPressed);
    }
}
BENCHMARK(BM_PressAfterAnotherWriter)->Unit(benchmark::kMillisecond);

// The scan alone, on the parsed document.
void BM_PressInMemory(benchmark::State& state)
{
    Press(Base().Memory(), state);
}
BENCHMARK(BM_PressInMemory)->Unit(benchmark::kMillisecond);

// Building the items of every shortcut hot key (ApplyPreferences' step).
void BM_CollectHotKeys(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ShortcutHotKeyCombinations(Base().File()));
}
BENCHMARK(BM_CollectHotKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
