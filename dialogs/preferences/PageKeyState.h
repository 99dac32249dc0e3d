#pragma once

#include "dialogs/preferences/PreferencesPage.h"

namespace orv {

// tsKeyState, "KeyState": the lock-key block: its width (the indicator boxes are stored only).
class PageKeyState final : public PreferencesPage {
    Q_OBJECT
public:
    PageKeyState(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    TAHMStoreEdit* aseKSWidth;
    QLabel* lblIndicators;
    TAHMStoreCheckbox* ascNL;
    TAHMStoreCheckbox* ascCL;
    TAHMStoreCheckbox* ascSL;
};

}  // namespace orv
