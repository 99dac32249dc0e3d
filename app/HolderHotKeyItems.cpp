/*
 * Adapts the hot-key holder to HotKeyItemList. Each combination becomes one holder item, whose
 * key-down handler calls back with that item's own combination.
 */
#include "app/HolderHotKeyItems.h"

#include "shell/TAHMHotKeyHolder.h"

namespace orv {

void HolderHotKeyItems::ClearItems() { holder_.GlobalKeys().Clear(); }

void HolderHotKeyItems::AddItem(std::uint16_t combination,
                                std::function<void(std::uint16_t combination)> onKeyDown)
{
    TAHMHotKey* item = holder_.GlobalKeys().Add();
    item->SetGlobalKey(combination);
    // The holder's key and modifier arguments are dropped.
    item->OnKeyDown = [onKeyDown = std::move(onKeyDown)](TAHMHotKey& pressed, unsigned,
                                                          Qt::KeyboardModifiers) {
        onKeyDown(pressed.GlobalKey());
    };
}

}  // namespace orv
