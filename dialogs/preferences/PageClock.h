#pragma once

#include "dialogs/preferences/PreferencesPage.h"

namespace orv {

// tsClock, "Clock": the clock block: width and style.
class PageClock final : public PreferencesPage {
    Q_OBJECT
public:
    PageClock(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    TAHMStoreEdit* aseWidth;
    TAHMStoreCombobox* ascClockStyle;
};

}  // namespace orv
