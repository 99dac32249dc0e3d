#pragma once

#include "dialogs/preferences/PreferencesPage.h"

class QListWidget;
class QListWidgetItem;

namespace orv {

// tsInfoBlocks, "Info Blocks": which blocks the bar shows, one row per
// block, kept in the activation file.
class PageInfoBlocks final : public PreferencesPage {
    Q_OBJECT
public:
    PageInfoBlocks(PreferencesContext& context, QWidget* parent = nullptr);

    // Every row's box from its "Item<n>Active" (default 0).
    void PageShow() override;
    // A click on a row's box: that row's state to its key.
    void clbInfoClickCheck(QListWidgetItem* row);

    QLabel* lblAvailable;
    QListWidget* clbInfo;

private:
    bool filling_ = false;
};

}  // namespace orv
