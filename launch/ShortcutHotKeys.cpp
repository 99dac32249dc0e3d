#include "launch/ShortcutHotKeys.h"

#include "store/IniAccess.h"
#include "store/IniFile.h"

#include <algorithm>
#include <array>
#include <exception>

namespace orv {

namespace {

const QString kHotKeyWord = QStringLiteral("HOTKEY");

// Counts are signed 8-bit values read with default 1; nothing lies beyond
// the 127th position.
int CountOf(int stored)
{
    return std::min(stored, kMaxGroups);
}

// "SHORTCUT<m>HOTKEY" for every m, made once: a scan reads them all.
const std::array<QString, kMaxShortcuts + 1>& HotKeyKeys()
{
    static const std::array<QString, kMaxShortcuts + 1> keys = [] {
        std::array<QString, kMaxShortcuts + 1> made;
        for (int s = 1; s <= kMaxShortcuts; ++s)
            made[std::size_t(s)] = ShortcutKey(OrvNumber(s), kHotKeyWord);
        return made;
    }();
    return keys;
}

// Calls visit(group, shortcut, combination) for every shortcut of the base
// that has a hot key (ReadShortcutInteger's reading, with the key names
// made once).
template <typename Visit>
void ScanShortcutHotKeys(const IniAccess& base, Visit visit)
{
    const auto& keys = HotKeyKeys();
    const int groups = CountOf(base.readInteger(kGroupsSection, kGroupsValueKey, 1));
    for (int g = 1; g <= groups; ++g) {
        const auto group = OrvNumber(g);
        const QString section = GroupSection(group);
        const int shortcuts = CountOf(ShortcutCount(base, group, 1));
        for (int s = 1; s <= shortcuts; ++s) {
            const int combination = base.readInteger(section, keys[std::size_t(s)], 0);
            if (combination != 0)
                visit(group, OrvNumber(s), std::uint16_t(combination));
        }
    }
}

// The same on one copy of the file, checked once: a hot-key press reads
// every shortcut of the base.
template <typename Visit>
void ForEachShortcutHotKey(const IniAccess& base, Visit visit)
{
    if (const auto* file = dynamic_cast<const IniFile*>(&base))
        file->view([&](const IniAccess& copy) { ScanShortcutHotKeys(copy, visit); });
    else
        ScanShortcutHotKeys(base, visit);
}

}  // namespace

std::vector<std::uint16_t> ShortcutHotKeyCombinations(const IniAccess& base)
{
    std::vector<std::uint16_t> combinations;
    ForEachShortcutHotKey(base, [&](OrvNumber, OrvNumber, std::uint16_t combination) {
        combinations.push_back(combination);
    });
    return combinations;
}

std::vector<ShortcutPosition> ShortcutsWithHotKey(const IniAccess& base, std::uint16_t combination)
{
    std::vector<ShortcutPosition> matches;
    ForEachShortcutHotKey(base, [&](OrvNumber group, OrvNumber shortcut, std::uint16_t stored) {
        if (stored == combination)
            matches.push_back({group, shortcut});
    });
    return matches;
}

ShortcutHotKeys::ShortcutHotKeys(const IniAccess& base, HotKeyItemList& hkhHotKeys,
                                 LaunchFn launch, std::function<void()> popupMenu)
    : base_(base), hkhHotKeys_(hkhHotKeys), launch_(std::move(launch)),
      popupMenu_(std::move(popupMenu))
{
}

void ShortcutHotKeys::RegisterShortcutHotKeys()
{
    RemoveShortcutHotKeys();
    AddShortcutHotKeys();
}

void ShortcutHotKeys::RemoveShortcutHotKeys()
{
    hkhHotKeys_.ClearItems();
}

void ShortcutHotKeys::AddShortcutHotKeys()
{
    // The item does not name its shortcut: a press finds the shortcuts again
    // by the combination, so two shortcuts sharing one both launch.
    for (const std::uint16_t combination : ShortcutHotKeyCombinations(base_)) {
        hkhHotKeys_.AddItem(combination, [this](std::uint16_t pressed) {
            hkhHotKeysGlobalKeys0KeyDown(pressed);
        });
    }
}

void ShortcutHotKeys::hkhHotKeysGlobalKeys0KeyDown(std::uint16_t combination)
{
    std::exception_ptr firstError;
    for (const ShortcutPosition& match : ShortcutsWithHotKey(base_, combination)) {
        try {
            launch_(match.group, match.shortcut);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void ShortcutHotKeys::hkhMenuGlobalKeys0KeyDown()
{
    popupMenu_();
}

}  // namespace orv
