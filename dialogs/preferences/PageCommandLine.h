#pragma once

#include "dialogs/preferences/PreferencesPage.h"

namespace orv {

// tsCommLine, "CommLine": the command line block: width, history and completion.
class PageCommandLine final : public PreferencesPage {
    Q_OBJECT
public:
    PageCommandLine(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    TAHMStoreEdit* aseCMdWidth;
    TAHMStoreEdit* aseHistory;
    TAHMStoreCheckbox* ascAutoAppend;
    TAHMStoreCheckbox* ascDropDown;
};

}  // namespace orv
