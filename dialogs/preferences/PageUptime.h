#pragma once

#include "dialogs/preferences/PreferencesPage.h"

namespace orv {

// tsUptime, "Uptime": the uptime block: width and the text before the time.
class PageUptime final : public PreferencesPage {
    Q_OBJECT
public:
    PageUptime(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    TAHMStoreEdit* aseUPWidth;
    TAHMStoreEdit* aseUPText;
};

}  // namespace orv
