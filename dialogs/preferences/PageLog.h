#pragma once

#include "dialogs/preferences/PreferencesPage.h"

class QGroupBox;
class QPushButton;

namespace orv {

// tsLog, "Log": whether launches are logged, and emptying the log.
class PageLog final : public PreferencesPage {
    Q_OBJECT
public:
    PageLog(PreferencesContext& context, StoreBindings& bindings, QWidget* parent = nullptr);

    // Empties orv.log (creating it when absent). When it cannot, the
    // system's reason is shown and the file stays as it was.
    void btnRemoveClick();

    QGroupBox* gbLog;
    TAHMStoreCheckbox* ascLog;
    QPushButton* btnRemove;
    TAHMStoreCheckbox* ascShortcut;
    TAHMStoreCheckbox* ascWindows;
    TAHMStoreCheckbox* ascORVTech;
};

}  // namespace orv
