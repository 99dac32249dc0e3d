#pragma once

#include "dialogs/preferences/PreferencesPage.h"

namespace orv {

// tsMode2, "Mode 2": ordering the shortcut bar by launch count.
class PageMode2 final : public PreferencesPage {
    Q_OBJECT
public:
    PageMode2(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    TAHMStoreCheckbox* scbMode2;
    TAHMStoreCheckbox* ascUsableRight;
};

}  // namespace orv
