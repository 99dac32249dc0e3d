#include "launch/ShortcutHotKeys.h"

#include "store/IniAccess.h"

#include <algorithm>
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

// Calls visit(group, shortcut, combination) for every shortcut of the base.
template <typename Visit>
void ForEachShortcutHotKey(const IniAccess& base, Visit visit)
{
    const int groups = CountOf(base.readInteger(kGroupsSection, kGroupsValueKey, 1));
    for (int g = 1; g <= groups; ++g) {
        const auto group = OrvNumber(g);
        const int shortcuts = CountOf(ShortcutCount(base, group, 1));
        for (int s = 1; s <= shortcuts; ++s) {
            const auto shortcut = OrvNumber(s);
            const int combination = ReadShortcutInteger(base, group, shortcut, kHotKeyWord, 0);
            if (combination != 0)
                visit(group, shortcut, std::uint16_t(combination));
        }
    }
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
