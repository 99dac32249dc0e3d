#pragma once

#include "store/BaseFile.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IniAccess;

// The hot-key holder of the shortcuts as seen from here (the bar hands in
// HotKeyHolderItems, shell/HotKeyHolderItems.h, over its hkhHotKeys).
class HotKeyItemList {
public:
    HotKeyItemList() = default;
    HotKeyItemList(const HotKeyItemList&) = delete;
    HotKeyItemList& operator=(const HotKeyItemList&) = delete;
    virtual ~HotKeyItemList() = default;

    // Removes every item, ending its registration.
    virtual void ClearItems() = 0;
    // Adds an item with this combination (registering it) whose presses call
    // onKeyDown with the item's combination.
    virtual void AddItem(std::uint16_t combination,
                         std::function<void(std::uint16_t combination)> onKeyDown) = 0;
};

struct ShortcutPosition {
    OrvNumber group;
    OrvNumber shortcut;
    bool operator==(const ShortcutPosition&) const = default;
};

// Every non-zero HOTKEY of the base file, one per shortcut, in group then
// shortcut order; hidden shortcuts, hidden and separator groups included.
// Counts read with default 1.
std::vector<std::uint16_t> ShortcutHotKeyCombinations(const IniAccess& base);
// The shortcuts whose HOTKEY equals combination, in group then shortcut order.
std::vector<ShortcutPosition> ShortcutsWithHotKey(const IniAccess& base,
                                                  std::uint16_t combination);

// The global hot keys of the shortcuts and the menu hot key's action.
// The bar owns one and forwards to it; its hkhMenu item 0 handler calls
// hkhMenuGlobalKeys0KeyDown.
class ShortcutHotKeys {
public:
    using LaunchFn = std::function<void(OrvNumber group, OrvNumber shortcut)>;

    // base: the base file; hkhHotKeys: the shortcuts' holder; launch: carries
    // a shortcut out (LaunchShortcut); popupMenu: pops the groups-and-
    // shortcuts menu up at the mouse position. All outlive this object.
    ShortcutHotKeys(const IniAccess& base, HotKeyItemList& hkhHotKeys, LaunchFn launch,
                    std::function<void()> popupMenu);

    // Both halves below, in order.
    void RegisterShortcutHotKeys();
    // First half: every shortcut hot key removed.
    void RemoveShortcutHotKeys();
    // Second half: one item per shortcut with a HOTKEY, from the base file.
    void AddShortcutHotKeys();

    // A shortcut hot key was pressed: launches every shortcut that has this
    // combination now, without its delay, in group then shortcut order. A
    // launch that fails does not stop the others; the first error is thrown
    // again after the last launch.
    void hkhHotKeysGlobalKeys0KeyDown(std::uint16_t combination);
    // The menu hot key was pressed.
    void hkhMenuGlobalKeys0KeyDown();

private:
    const IniAccess& base_;
    HotKeyItemList& hkhHotKeys_;
    LaunchFn launch_;
    std::function<void()> popupMenu_;
};

}  // namespace orv
