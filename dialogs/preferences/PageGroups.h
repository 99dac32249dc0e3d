#pragma once

#include "dialogs/preferences/ItemListPage.h"

class QListWidgetItem;

namespace orv {

// tsGroups, "Groups": the groups of the base file, created, edited,
// reordered, emptied and removed here. Every operation is written at once.
class PageGroups final : public ItemListPage {
    Q_OBJECT
public:
    PageGroups(PreferencesContext& context, TfrmPreferences& dialog, QWidget* parent = nullptr);

    void PageShow() override;
    // Fill lbGroups from the base file and select entry selected.
    void UpdateCGroups(int selected);
    // Which group buttons and menu items are offered.
    void UpdateUD();

    void lbGroupsClick(int entry);
    void lbGroupsClickCheck(QListWidgetItem* entry);
    void btnGNewClick();
    void btnGEditClick();
    void btnGDeleteClick();
    void btnGAllDeleteClick();
    void UpGroup();
    void DownGroup();
    void btnGUpClick(int entry);
    void btnGDownClick(int entry);

    QLabel* lblAvGroups;
    QListWidget* lbGroups;
    QToolButton* btnGNew;
    QToolButton* btnGEdit;
    QToolButton* btnGDelete;
    QToolButton* btnGUp;
    QToolButton* btnGDown;
    QToolButton* btnGAllDelete;
    QMenu* pmGroups;
    QAction* mnuEditGroup;
    QAction* mnuNewGroup;
    QAction* mnuGRemove;
    QAction* mnuMoveGUp;
    QAction* mnuMoveGDown;

private:
    int Selected() const;
};

}  // namespace orv
