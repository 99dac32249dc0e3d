#pragma once

#include "launch/ShortcutHotKeys.h"

namespace orv {

class TAHMHotKeyHolder;

// The shortcuts' hot-key holder hkhHotKeys as ShortcutHotKeys sees it: one
// holder item per combination, its presses reported with the item's own
// combination.
class HolderHotKeyItems final : public HotKeyItemList {
public:
    explicit HolderHotKeyItems(TAHMHotKeyHolder& holder) : holder_(holder) {}

    void ClearItems() override;
    void AddItem(std::uint16_t combination,
                 std::function<void(std::uint16_t combination)> onKeyDown) override;

private:
    TAHMHotKeyHolder& holder_;
};

}  // namespace orv
