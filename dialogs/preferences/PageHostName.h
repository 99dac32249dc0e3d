#pragma once

#include "dialogs/preferences/PreferencesPage.h"

namespace orv {

// tsHostName, "Hostname": the host-name block: width and what it shows.
class PageHostName final : public PreferencesPage {
    Q_OBJECT
public:
    PageHostName(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    TAHMStoreEdit* aseHNWidth;
    TAHMStoreCheckbox* ascSComp;
    TAHMStoreCheckbox* ascSUser;
    TAHMStoreCheckbox* ascShowIP;
};

}  // namespace orv
