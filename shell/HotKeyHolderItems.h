/*
 * Adapts a TAHMHotKeyHolder to HotKeyItemList: clearing empties the holder's global keys, and each
 * added item becomes a new hot key set to the combination whose key-down handler passes the
 * pressed item's combination on.
 */
#pragma once

#include "launch/ShortcutHotKeys.h"
#include "shell/TAHMHotKeyHolder.h"

namespace orv {

// Lets the shortcut hot keys fill a hot-key holder (the bar's hkhHotKeys).
class HotKeyHolderItems final : public HotKeyItemList {
public:
    explicit HotKeyHolderItems(TAHMHotKeyHolder& holder) : holder_(holder) {}

    void ClearItems() override { holder_.GlobalKeys().Clear(); }

    void AddItem(std::uint16_t combination,
                 std::function<void(std::uint16_t combination)> onKeyDown) override
    {
        TAHMHotKey* item = holder_.GlobalKeys().Add();
        item->SetGlobalKey(combination);
        item->OnKeyDown = [onKeyDown = std::move(onKeyDown)](TAHMHotKey& pressed, unsigned,
                                                             Qt::KeyboardModifiers) {
            onKeyDown(pressed.GlobalKey());
        };
    }

private:
    TAHMHotKeyHolder& holder_;
};

}  // namespace orv
