/*
 * Runs the Groups page: a checkable list of the groups kept in the base store, with buttons and a
 * popup menu to add, edit, remove, reorder and empty them. Groups are numbered from 1 in the store
 * while list rows count from 0, so the handlers convert with entry + 1. Each change writes through
 * the group functions, refills the list with UpdateCGroups and then calls UpdateUD, because the
 * refill emits no signals. The chosen group is also kept in context_.currentGroup for the
 * EditGroup dialog.
 */
#include "dialogs/preferences/PageGroups.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "dialogs/preferences/TfrmPreferences.h"
#include "store/IniFile.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace orv {

namespace {
const QString kName = QStringLiteral("GROUPNAME");
const QString kVisible = QStringLiteral("GROUPVISIBLE");
}  // namespace

PageGroups::PageGroups(PreferencesContext& context, TfrmPreferences& dialog, QWidget* parent)
    : ItemListPage("tsGroups", QString(), context, dialog, parent)
{
    Translated(this, TextRole::Caption, QT_TR_NOOP("Groups"));
    lbGroups = MakeList("lbGroups");
    lblAvGroups = Translated(FieldLabel("lblAvGroups", QString(), lbGroups), TextRole::Caption,
                             QT_TR_NOOP("Available groups:"));
    btnGNew = MakeButton("btnGNew", QStringLiteral("+"), QT_TR_NOOP("New group"));
    btnGEdit = MakeButton("btnGEdit", QStringLiteral("✎"), QT_TR_NOOP("Edit existing group"));
    btnGDelete = MakeButton("btnGDelete", QStringLiteral("✕"), QT_TR_NOOP("Remove group"));
    btnGUp = MakeButton("btnGUp", QStringLiteral("▲"), QT_TR_NOOP("Move group up"));
    btnGDown = MakeButton("btnGDown", QStringLiteral("▼"), QT_TR_NOOP("Move group down"));
    btnGAllDelete = MakeButton("btnGAllDelete", QStringLiteral("∅"), QT_TR_NOOP("Remove group content"));

    pmGroups = new QMenu(this);
    pmGroups->setObjectName(QStringLiteral("pmGroups"));
    mnuEditGroup = MakeItem(pmGroups, "mnuEditGroup", QT_TR_NOOP("Edit current group"));
    pmGroups->addSeparator();
    mnuNewGroup = MakeItem(pmGroups, "mnuNewGroup", QT_TR_NOOP("New Group"));
    mnuGRemove = MakeItem(pmGroups, "mnuGRemove", QT_TR_NOOP("Remove group"));
    pmGroups->addSeparator();
    mnuMoveGUp = MakeItem(pmGroups, "mnuMoveGUp", QT_TR_NOOP("Move group up"));
    mnuMoveGDown = MakeItem(pmGroups, "mnuMoveGDown", QT_TR_NOOP("Move group down"));
    pmGroups->setDefaultAction(mnuEditGroup);
    QFont bold = mnuEditGroup->font();
    bold.setBold(true);
    mnuEditGroup->setFont(bold);
    mnuNewGroup->setShortcut(Qt::Key_Insert);
    mnuGRemove->setShortcut(Qt::Key_Delete);
    // Insert and Delete act only while the list has focus, since these actions live on the list
    // with a widget shortcut context.
    for (QAction* keyed : {mnuNewGroup, mnuGRemove}) {
        keyed->setShortcutContext(Qt::WidgetShortcut);
        lbGroups->addAction(keyed);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(lblAvGroups, 0, 0);
    // The list spans rows 1 to 7 beside the six buttons in rows 1 to 6; stretching row 7 keeps the
    // buttons packed at the top.
    grid->addWidget(lbGroups, 1, 0, 7, 1);
    int row = 1;
    for (QToolButton* button : {btnGNew, btnGEdit, btnGDelete, btnGUp, btnGDown, btnGAllDelete})
        grid->addWidget(button, row++, 1);
    grid->setRowStretch(7, 1);
    Body()->addLayout(grid, 1);

    connect(lbGroups, &QListWidget::currentRowChanged, this, &PageGroups::lbGroupsClick);
    connect(lbGroups, &QListWidget::itemChanged, this, &PageGroups::lbGroupsClickCheck);
    connect(lbGroups, &QListWidget::itemDoubleClicked, this, &PageGroups::btnGEditClick);
    // The request carries a viewport position, hence the mapping from the viewport.
    connect(lbGroups, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmGroups->popup(lbGroups->viewport()->mapToGlobal(at)); });
    // Each button and its menu item share one handler; the remove-content button has no menu item
    // and is connected alone.
    for (auto [button, item, handler] :
         {std::tuple{btnGNew, mnuNewGroup, &PageGroups::btnGNewClick},
          std::tuple{btnGEdit, mnuEditGroup, &PageGroups::btnGEditClick},
          std::tuple{btnGDelete, mnuGRemove, &PageGroups::btnGDeleteClick},
          std::tuple{btnGUp, mnuMoveGUp, &PageGroups::UpGroup},
          std::tuple{btnGDown, mnuMoveGDown, &PageGroups::DownGroup}}) {
        connect(button, &QToolButton::clicked, this, handler);
        connect(item, &QAction::triggered, this, handler);
    }
    connect(btnGAllDelete, &QToolButton::clicked, this, &PageGroups::btnGAllDeleteClick);
}

int PageGroups::Selected() const { return lbGroups->currentRow(); }

void PageGroups::PageShow()
{
    Reporting([this] {
        // Each showing rebuilds the list from the store and selects the first group.
        UpdateCGroups(0);
        UpdateUD();
    });
}

void PageGroups::UpdateCGroups(int selected)
{
    std::vector<Entry> entries;
    // Groups run from 1 to GroupCount; a group without GROUPNAME shows an empty entry, and one
    // without GROUPVISIBLE counts as visible.
    const int count = GroupCount(context_.base);
    for (int group = 1; group <= count; ++group) {
        const auto g = static_cast<OrvNumber>(group);
        entries.emplace_back(ReadGroupString(context_.base, g, kName, QString()),
                             ReadGroupBool(context_.base, g, kVisible, true));
    }
    Fill(lbGroups, entries, selected);
}

void PageGroups::UpdateUD()
{
    const Operation up{btnGUp, mnuMoveGUp};
    const Operation down{btnGDown, mnuMoveGDown};
    OfferForSelection(lbGroups->count(), Selected(), up, down,
                      {Operation{btnGEdit, mnuEditGroup}, Operation{btnGDelete, mnuGRemove}});
    // Remove content has no menu item, so it is only enabled or disabled, never hidden.
    btnGAllDelete->setEnabled(Selected() >= 0);
}

void PageGroups::lbGroupsClick(int entry)
{
    // Row -1 comes when the list loses its current row; currentGroup then keeps the last group
    // chosen.
    if (entry >= 0)
        context_.currentGroup = static_cast<OrvNumber>(entry + 1);
    UpdateUD();
}

void PageGroups::lbGroupsClickCheck(QListWidgetItem* entry)
{
    // Row 0 is group 1; the check is stored as "1" or "0" under GROUPVISIBLE.
    const int group = lbGroups->row(entry) + 1;
    Reporting([&] {
        WriteGroupString(context_.base, static_cast<OrvNumber>(group), kVisible,
                         entry->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void PageGroups::btnGNewClick()
{
    Reporting([this] {
        // The new group is last: it is selected and made currentGroup (e.g. 4 with four groups)
        // before the edit dialog opens, then the list is refilled so the edited name shows, with
        // that row selected again.
        AppendGroup(context_.base);
        UpdateCGroups(0);
        Select(lbGroups, lbGroups->count() - 1);
        context_.currentGroup = static_cast<OrvNumber>(lbGroups->count());
        if (context_.dialogs)
            context_.dialogs->EditGroup(&dialog_, context_.currentGroup);
        UpdateCGroups(0);
        Select(lbGroups, context_.currentGroup - 1);
        UpdateUD();
    });
}

void PageGroups::btnGEditClick()
{
    const int entry = Selected();
    if (entry < 0 || !context_.dialogs)
        return;
    Reporting([&] {
        context_.currentGroup = static_cast<OrvNumber>(entry + 1);
        context_.dialogs->EditGroup(&dialog_, context_.currentGroup);
        UpdateCGroups(entry);
        // Set again after the dialog and the refill, so currentGroup names the edited group
        // whatever the dialog left in it.
        context_.currentGroup = static_cast<OrvNumber>(entry + 1);
        UpdateUD();
    });
}

void PageGroups::btnGDeleteClick()
{
    const int entry = Selected();
    if (entry < 0)
        return;
    Reporting([&] {
        DeleteGroup(context_.base, static_cast<OrvNumber>(entry + 1));
        // The refill keeps the same row, now the group that followed; if the last of three was
        // deleted, row 2 is out of range and nothing is selected.
        UpdateCGroups(entry);
        UpdateUD();
    });
}

void PageGroups::btnGAllDeleteClick()
{
    const int entry = Selected();
    if (entry < 0)
        return;
    Reporting([&] {
        ClearGroup(context_.base, static_cast<OrvNumber>(entry + 1));
        UpdateCGroups(0);
        UpdateUD();
    });
}

// The buttons and menu items carry no row, so these read the current one.
void PageGroups::UpGroup() { btnGUpClick(Selected()); }

void PageGroups::DownGroup() { btnGDownClick(Selected()); }

void PageGroups::btnGUpClick(int entry)
{
    // Row 0 cannot move up; with row 2 (group 3), SwapGroups(2) exchanges groups 2 and 3 and the
    // selection follows to row 1.
    if (entry < 1 || entry >= lbGroups->count())
        return;
    Reporting([&] {
        // SwapGroups(n) exchanges group n with group n + 1.
        SwapGroups(context_.base, static_cast<OrvNumber>(entry));
        UpdateCGroups(entry - 1);
        UpdateUD();
    });
}

void PageGroups::btnGDownClick(int entry)
{
    // The last row cannot move down; with row 0, SwapGroups(1) exchanges groups 1 and 2 and the
    // selection moves to row 1.
    if (entry < 0 || entry + 1 >= lbGroups->count())
        return;
    Reporting([&] {
        SwapGroups(context_.base, static_cast<OrvNumber>(entry + 1));
        UpdateCGroups(entry + 1);
        UpdateUD();
    });
}

}  // namespace orv
