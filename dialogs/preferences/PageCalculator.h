#pragma once

#include "dialogs/preferences/PreferencesPage.h"

namespace orv {

// tsCalculator, "Calculator": the calculator block: its width and rounding.
class PageCalculator final : public PreferencesPage {
    Q_OBJECT
public:
    PageCalculator(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    TAHMStoreEdit* aseCalcWidth;
    TAHMStoreCheckbox* ascDecimal;
    TAHMStoreEdit* aseDecimal;
};

}  // namespace orv
