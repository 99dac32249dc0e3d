/*
 * Lists the shortcuts of one group of the base file and edits them in place: new, edit, remove,
 * swap, move to another group and clear. The group combo sets context_.currentGroup, a 1-based
 * number that is 0 when no group is chosen. updatebuttons refills the list from that group, and
 * updatexxx then decides which buttons and menu items are offered. Each operation writes the base
 * file at once, then refills the list and reselects a row, so the list shows what is stored.
 * Shortcut numbers in the file are 1-based and list rows are 0-based.
 */
#include "dialogs/preferences/PageShortcuts.h"

#include "dialogs/preferences/PreferencesContext.h"
#include "dialogs/preferences/TfrmPreferences.h"
#include "store/IniFile.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

namespace orv {

namespace {
// These are the keys of a shortcut's name and of its visibility flag, which is the state of its
// row's check box.
const QString kName = QStringLiteral("NAME");
const QString kVisible = QStringLiteral("VISIBLE");
}  // namespace

PageShortcuts::PageShortcuts(PreferencesContext& context, TfrmPreferences& dialog, QWidget* parent)
    : ItemListPage("tsShortcuts", QString(), context, dialog, parent)
{
    // The page caption is set through Translated, so the base class is given an empty one.
    Translated(this, TextRole::Caption, QT_TR_NOOP("Shortcuts"));
    cbGroups = new QComboBox;
    cbGroups->setObjectName(QStringLiteral("cbGroups"));
    lblGroups = Translated(FieldLabel("lblGroups", QString(), cbGroups), TextRole::Caption,
                           QT_TR_NOOP("Group:"));
    lbShortCuts = MakeList("lbShortCuts");
    lblAbShortcuts = Translated(FieldLabel("lblAbShortcuts", QString(), lbShortCuts), TextRole::Caption,
                                QT_TR_NOOP("Available shortcuts:"));
    btnSNew = MakeButton("btnSNew", QStringLiteral("+"), QT_TR_NOOP("New shortcut"));
    btnSEdit = MakeButton("btnSEdit", QStringLiteral("✎"), QT_TR_NOOP("Edit existing shortcut"));
    btnSRemove = MakeButton("btnSRemove", QStringLiteral("✕"), QT_TR_NOOP("Remove shortcut"));
    btnSUp = MakeButton("btnSUp", QStringLiteral("▲"), QT_TR_NOOP("Move shortcut up"));
    btnSDown = MakeButton("btnSDown", QStringLiteral("▼"), QT_TR_NOOP("Move shortcut down"));
    btnSMove = MakeButton("btnSMove", QStringLiteral("⇄"), QT_TR_NOOP("Move shortcut to another group"));
    btnSAllDelete = MakeButton("btnSAllDelete", QStringLiteral("∅"), QT_TR_NOOP("Remove group content"));

    pmShortcuts = new QMenu(this);
    pmShortcuts->setObjectName(QStringLiteral("pmShortcuts"));
    mnuShrtEdit = MakeItem(pmShortcuts, "mnuShrtEdit", QT_TR_NOOP("Edit current shortcut"));
    pmShortcuts->addSeparator();
    mnuShrtNew = MakeItem(pmShortcuts, "mnuShrtNew", QT_TR_NOOP("New ShortCut"));
    mnuShrtRemove = MakeItem(pmShortcuts, "mnuShrtRemove", QT_TR_NOOP("Remove shortcut"));
    pmShortcuts->addSeparator();
    mnuShrtUp = MakeItem(pmShortcuts, "mnuShrtUp", QT_TR_NOOP("Move shortcut up"));
    mnuShrtDown = MakeItem(pmShortcuts, "mnuShrtDown", QT_TR_NOOP("Move shortcut down"));
    mnuSMove = MakeItem(pmShortcuts, "mnuSMove", QT_TR_NOOP("Move shortcut to another group"));
    // Double-clicking a row runs the same edit handler as this bold default item.
    pmShortcuts->setDefaultAction(mnuShrtEdit);
    QFont bold = mnuShrtEdit->font();
    bold.setBold(true);
    mnuShrtEdit->setFont(bold);
    mnuShrtNew->setShortcut(Qt::Key_Insert);
    mnuShrtRemove->setShortcut(Qt::Key_Delete);
    // Insert and Delete act only while the list has focus, because the actions are added to the
    // list with a widget shortcut context.
    for (QAction* keyed : {mnuShrtNew, mnuShrtRemove}) {
        keyed->setShortcutContext(Qt::WidgetShortcut);
        lbShortCuts->addAction(keyed);
    }

    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(lblGroups);
    groupRow->addWidget(cbGroups, 1);
    Body()->addLayout(groupRow);
    auto* grid = new QGridLayout;
    grid->addWidget(lblAbShortcuts, 0, 0);
    // The list spans rows 1 to 8; the seven buttons fill rows 1 to 7, and row 8 stretches to keep
    // them at the top.
    grid->addWidget(lbShortCuts, 1, 0, 8, 1);
    int row = 1;
    for (QToolButton* button : {btnSNew, btnSEdit, btnSRemove, btnSUp, btnSDown, btnSMove, btnSAllDelete})
        grid->addWidget(button, row++, 1);
    grid->setRowStretch(8, 1);
    Body()->addLayout(grid, 1);

    connect(cbGroups, &QComboBox::currentIndexChanged, this, &PageShortcuts::cbGroupsChange);
    connect(lbShortCuts, &QListWidget::currentRowChanged, this, &PageShortcuts::updatexxx);
    connect(lbShortCuts, &QListWidget::itemChanged, this, &PageShortcuts::lbShortCutsClickCheck);
    connect(lbShortCuts, &QListWidget::itemDoubleClicked, this, &PageShortcuts::btnSEditClick);
    connect(lbShortCuts, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmShortcuts->popup(lbShortCuts->viewport()->mapToGlobal(at)); });
    // Each button and its menu item run one handler; clearing the group has a button only.
    for (auto [button, item, handler] :
         {std::tuple{btnSNew, mnuShrtNew, &PageShortcuts::btnSNewClick},
          std::tuple{btnSEdit, mnuShrtEdit, &PageShortcuts::btnSEditClick},
          std::tuple{btnSRemove, mnuShrtRemove, &PageShortcuts::btnSRemoveClick},
          std::tuple{btnSUp, mnuShrtUp, &PageShortcuts::btnSUpClick},
          std::tuple{btnSDown, mnuShrtDown, &PageShortcuts::btnSDownClick},
          std::tuple{btnSMove, mnuSMove, &PageShortcuts::btnSMoveClick}}) {
        connect(button, &QToolButton::clicked, this, handler);
        connect(item, &QAction::triggered, this, handler);
    }
    connect(btnSAllDelete, &QToolButton::clicked, this, &PageShortcuts::btnSAllDeleteClick);
}

int PageShortcuts::Selected() const { return lbShortCuts->currentRow(); }

bool PageShortcuts::GroupShown() const
{
    // True only for a group number from 1 to the combo's count, for example 1..3 for three groups,
    // so group 0 fails.
    return context_.currentGroup >= 1 && context_.currentGroup <= cbGroups->count();
}

void PageShortcuts::PageShow()
{
    Reporting([this] {
        UpdateGroupsList();
        {
            // Signals are blocked so that setting the index does not run cbGroupsChange;
            // currentGroup is set just below instead.
            const QSignalBlocker quiet(cbGroups);
            cbGroups->setCurrentIndex(cbGroups->count() > 0 ? 0 : -1);
        }
        // An empty combo has index -1, which gives group 0; that empties the list and turns off
        // new and clear-all.
        context_.currentGroup = static_cast<OrvNumber>(cbGroups->currentIndex() + 1);
        updatebuttons(0);
        updatexxx();
    });
}

void PageShortcuts::UpdateGroupsList()
{
    // Without the blocker, clearing and refilling would emit currentIndexChanged and reset
    // currentGroup through cbGroupsChange.
    const QSignalBlocker quiet(cbGroups);
    cbGroups->clear();
    const int count = GroupCount(context_.base);
    for (int group = 1; group <= count; ++group)
        cbGroups->addItem(ReadGroupString(context_.base, static_cast<OrvNumber>(group),
                                          QStringLiteral("GROUPNAME"), QString()));
}

void PageShortcuts::updatebuttons(int selected)
{
    std::vector<Entry> entries;
    // With no group chosen, the list is filled empty. A shortcut with no VISIBLE key shows as
    // checked.
    if (context_.currentGroup >= 1) {
        const OrvNumber group = context_.currentGroup;
        const int count = ShortcutCount(context_.base, group);
        for (int shortcut = 1; shortcut <= count; ++shortcut) {
            const auto s = static_cast<OrvNumber>(shortcut);
            entries.emplace_back(ReadShortcutString(context_.base, group, s, kName, QString()),
                                 ReadShortcutBool(context_.base, group, s, kVisible, true));
        }
    }
    Fill(lbShortCuts, entries, selected);
}

void PageShortcuts::updatexxx()
{
    const bool group = GroupShown();
    // Up and down get their own arguments, apart from edit, remove and move; new and clear-all
    // below need only a group, not a selection.
    OfferForSelection(lbShortCuts->count(), Selected(), Operation{btnSUp, mnuShrtUp},
                      Operation{btnSDown, mnuShrtDown},
                      {Operation{btnSEdit, mnuShrtEdit}, Operation{btnSRemove, mnuShrtRemove},
                       Operation{btnSMove, mnuSMove}});
    btnSNew->setEnabled(group);
    mnuShrtNew->setEnabled(group);
    btnSAllDelete->setEnabled(group);
}

void PageShortcuts::cbGroupsChange(int entry)
{
    // This is set before Reporting, so the new group holds even if refilling the list fails; the
    // -1 of a cleared combo gives 0.
    context_.currentGroup = static_cast<OrvNumber>(entry + 1);
    Reporting([this] {
        updatebuttons(0);
        updatexxx();
    });
}

void PageShortcuts::lbShortCutsClickCheck(QListWidgetItem* entry)
{
    if (!GroupShown())
        return;
    // Row 0 is shortcut 1, and only the check state is written, under VISIBLE.
    const int shortcut = lbShortCuts->row(entry) + 1;
    Reporting([&] {
        WriteShortcutBool(context_.base, context_.currentGroup, static_cast<OrvNumber>(shortcut), kVisible,
                          entry->checkState() == Qt::Checked);
    });
}

void PageShortcuts::btnSNewClick()
{
    if (!GroupShown())
        return;
    Reporting([this] {
        AppendShortcut(context_.base, context_.currentGroup);
        updatebuttons(0);
        Select(lbShortCuts, lbShortCuts->count() - 1);
        // The new shortcut is the last one, so its number equals the row count. With three
        // shortcuts, the append makes four rows, row 3 is selected and currentShortcut is 4.
        context_.currentShortcut = static_cast<OrvNumber>(lbShortCuts->count());
        if (context_.dialogs)
            context_.dialogs->EditShortcut(&dialog_, context_.currentGroup, context_.currentShortcut);
        // The list is refilled after the editor so the row shows what was stored; without a
        // dialogs service the blank shortcut stays.
        updatebuttons(0);
        Select(lbShortCuts, context_.currentShortcut - 1);
        updatexxx();
    });
}

void PageShortcuts::btnSEditClick()
{
    const int entry = Selected();
    if (entry < 0 || !GroupShown() || !context_.dialogs)
        return;
    Reporting([&] {
        // Edit goes by the list row, so row 2 opens shortcut 3 of the current group.
        context_.currentShortcut = static_cast<OrvNumber>(entry + 1);
        context_.dialogs->EditShortcut(&dialog_, context_.currentGroup, context_.currentShortcut);
        updatebuttons(0);
        Select(lbShortCuts, context_.currentShortcut - 1);
        updatexxx();
    });
}

void PageShortcuts::btnSRemoveClick()
{
    const int entry = Selected();
    if (entry < 0 || !GroupShown())
        return;
    Reporting([&] {
        DeleteShortcut(context_.base, context_.currentGroup, static_cast<OrvNumber>(entry + 1));
        updatebuttons(0);
        // The same row index now holds the shortcut that followed the removed one.
        Select(lbShortCuts, entry);
        updatexxx();
    });
}

void PageShortcuts::movebuttons(int direction)
{
    const int entry = Selected();
    // With a step of 1 or -1, these checks stop the first row going up (other is -1) and the last
    // going down (other equals the count).
    const int other = entry + direction;
    if (entry < 0 || other < 0 || other >= lbShortCuts->count() || !GroupShown())
        return;
    Reporting([&] {
        SwapShortcuts(context_.base, context_.currentGroup, static_cast<OrvNumber>(entry + 1),
                      static_cast<OrvNumber>(other + 1));
        // The selection follows the moved shortcut to its new row.
        updatebuttons(other);
        updatexxx();
    });
}

void PageShortcuts::btnSMoveClick()
{
    const int entry = Selected();
    if (entry < 0 || !GroupShown() || !context_.dialogs)
        return;
    Reporting([&] {
        // The last chosen destination is passed in and, after a choice, remembered for the next
        // move.
        const OrvNumber target = context_.dialogs->ChooseMoveDestination(&dialog_, dialog_.MoveDestination);
        // Closing the move dialog without a choice moves nothing.
        if (target < 1)
            return;
        dialog_.MoveDestination = target;
        MoveShortcutToGroup(context_.base, context_.currentGroup, static_cast<OrvNumber>(entry + 1), target);
        updatebuttons(0);
        // The moved shortcut has left this group, so this row now holds the next one.
        Select(lbShortCuts, entry);
        updatexxx();
    });
}

void PageShortcuts::btnSAllDeleteClick()
{
    if (!GroupShown())
        return;
    Reporting([this] {
        // Empties the whole group at once, with no confirmation here.
        ClearGroup(context_.base, context_.currentGroup);
        updatebuttons(0);
        updatexxx();
    });
}

}  // namespace orv
