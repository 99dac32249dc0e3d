#pragma once

#include "dialogs/preferences/ItemListPage.h"

class QComboBox;
class QListWidgetItem;

namespace orv {

// tsShortcuts, "Shortcuts": the shortcuts of one group, created, edited,
// reordered, moved to another group, emptied and removed here.
class PageShortcuts final : public ItemListPage {
    Q_OBJECT
public:
    PageShortcuts(PreferencesContext& context, TfrmPreferences& dialog, QWidget* parent = nullptr);

    // Always opens on group 1 with its first shortcut selected.
    void PageShow() override;
    // Fill cbGroups with the group names.
    void UpdateGroupsList();
    // Fill lbShortCuts with the shortcuts of CurrentGroup, select selected.
    void updatebuttons(int selected);
    // Which shortcut buttons and menu items are offered.
    void updatexxx();
    // Swap the selected shortcut with its neighbour: -1 up, +1 down.
    void movebuttons(int direction);

    void cbGroupsChange(int entry);
    void lbShortCutsClickCheck(QListWidgetItem* entry);
    void btnSNewClick();
    void btnSEditClick();
    void btnSRemoveClick();
    void btnSUpClick() { movebuttons(-1); }
    void btnSDownClick() { movebuttons(+1); }
    void btnSMoveClick();
    void btnSAllDeleteClick();

    QLabel* lblGroups;
    QComboBox* cbGroups;
    QLabel* lblAbShortcuts;
    QListWidget* lbShortCuts;
    QToolButton* btnSNew;
    QToolButton* btnSEdit;
    QToolButton* btnSRemove;
    QToolButton* btnSUp;
    QToolButton* btnSDown;
    QToolButton* btnSMove;
    QToolButton* btnSAllDelete;
    QMenu* pmShortcuts;
    QAction* mnuShrtEdit;
    QAction* mnuShrtNew;
    QAction* mnuShrtRemove;
    QAction* mnuShrtUp;
    QAction* mnuShrtDown;
    QAction* mnuSMove;

private:
    int Selected() const;
    bool GroupShown() const;
};

}  // namespace orv
