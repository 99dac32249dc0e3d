/*
 * Tests the Groups and Shortcuts pages against a small base file written in SetUp. They check list
 * contents, which tool buttons are offered, and what each action writes back to orv_base_u.dat.
 * Helpers open a page by selecting its tree node, list entries with a " (hidden)" suffix for
 * unchecked items, and read keys back through the fixture's base with "-" for absent keys. Button
 * state is encoded as one letter per button. Dialogs opened by the pages are answered by the
 * fixture's dialogs recorder, whose calls list shows each request.
 */
#include "PreferencesFixture.h"

#include "dialogs/preferences/PageGroups.h"
#include "dialogs/preferences/PageShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace orv::test {
namespace {

// Groups "A".."D": group 1 holds shortcuts s1..s3 (s2 hidden, with a launch
// count and a hot key), group 2 one shortcut, groups 3 and 4 none.
class ItemPagesTest : public PreferencesFixture {
protected:
    void SetUp() override
    {
        // Tests that need other content overwrite this file before they open a page.
        Put(path("orv_base_u.dat"),
            "[GROUPS]\nGROUPSVALUE=4\nGROUP1SHORTCUTS=3\nGROUP2SHORTCUTS=1\nGROUP3SHORTCUTS=0\n"
            "GROUP4SHORTCUTS=0\n"
            "[GROUP1]\nGROUPNAME=A\nSHORTCUT1NAME=s1\nSHORTCUT2NAME=s2\nSHORTCUT2VISIBLE=0\n"
            "SHORTCUT2LAUNCHED=7\nSHORTCUT2HOTKEY=49227\nSHORTCUT3NAME=s3\n"
            "[GROUP2]\nGROUPNAME=B\nGROUPVISIBLE=0\nSHORTCUT1NAME=t1\n"
            "[GROUP3]\nGROUPNAME=C\n[GROUP4]\nGROUPNAME=D\n");
    }

    PageGroups& Groups()
    {
        // Node 1 is the Groups node and node 2 the Shortcuts node, as the frame tests' table
        // shows.
        ShowNode(1);
        return *Dialog().tsGroups;
    }
    PageShortcuts& Shortcuts()
    {
        ShowNode(2);
        return *Dialog().tsShortcuts;
    }
    static QStringList Entries(const QListWidget* list)
    {
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? "" : " (hidden)");
        return entries;
    }
    QString Group(int g, const char* key) { return base.readString(QStringLiteral("GROUP%1").arg(g), key, "-"); }
    QString Shortcut(int g, int s, const char* key)
    {
        // For example, Shortcut(1, 2, "LAUNCHED") reads SHORTCUT2LAUNCHED in section GROUP1.
        return base.readString(QStringLiteral("GROUP%1").arg(g), QStringLiteral("SHORTCUT%1%2").arg(s).arg(key), "-");
    }
    // Which buttons show: "N E R U D M C" with "-" for hidden, lower case for
    // shown but unusable.
    static QString Offered(std::initializer_list<QToolButton*> buttons, const QString& letters)
    {
        QString shown;
        int i = 0;
        for (QToolButton* button : buttons) {
            const QChar letter = letters.at(i++);
            // Visibility is judged against the button's window, so the result does not depend on
            // whether that window is on screen. For example, "NER-DA" means Up is hidden and the
            // rest are usable.
            shown += !button->isVisibleTo(button->window()) ? QChar('-')
                     : button->isEnabled()                   ? letter.toUpper()
                                                            : letter.toLower();
        }
        return shown;
    }
    // Keys reach a list the way a user's do: in the active window, with the
    // focus on the list.
    void Key(QWidget* list, Qt::Key key)
    {
        // The menu actions' Insert and Delete keys are reached this way.
        QApplication::setActiveWindow(&Dialog());
        list->setFocus();
        QTest::keyClick(list, key);
    }
    QString GroupButtons()
    {
        PageGroups& p = *Dialog().tsGroups;
        // The letters follow the button order: New, Edit, Remove, Up, Down and Remove all.
        return Offered({p.btnGNew, p.btnGEdit, p.btnGDelete, p.btnGUp, p.btnGDown, p.btnGAllDelete}, "NERUDA");
    }
    QString ShortcutButtons()
    {
        PageShortcuts& p = *Dialog().tsShortcuts;
        return Offered({p.btnSNew, p.btnSEdit, p.btnSRemove, p.btnSUp, p.btnSDown, p.btnSMove, p.btnSAllDelete},
                       "NERUDMA");
    }
};

TEST_F(ItemPagesTest, GroupsPageListsTheGroupsWithTheFirstSelected)
{
    PageGroups& page = Groups();
    EXPECT_EQ(Entries(page.lbGroups), (QStringList{"A", "B (hidden)", "C", "D"}));
    EXPECT_EQ(page.lbGroups->currentRow(), 0);
    EXPECT_EQ(GroupButtons(), "NER-DA");  // no "up" for the first entry
    EXPECT_FALSE(page.mnuMoveGUp->isEnabled());
    EXPECT_TRUE(page.mnuMoveGDown->isEnabled());
    EXPECT_EQ(page.pmGroups->defaultAction(), page.mnuEditGroup);
    EXPECT_TRUE(page.mnuEditGroup->font().bold());
    EXPECT_EQ(page.mnuNewGroup->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(page.mnuGRemove->shortcut(), QKeySequence(Qt::Key_Delete));
    QStringList items;
    for (QAction* item : page.pmGroups->actions())
        items << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(items, (QStringList{"Edit current group", "-", "New Group", "Remove group", "-", "Move group up",
                                  "Move group down"}));

    // Row 3 is group 4, and selecting it updates currentGroup. Down is hidden on the last row,
    // giving "NERU-A".
    page.lbGroups->setCurrentRow(3);
    EXPECT_EQ(currentGroup, 4);
    EXPECT_EQ(GroupButtons(), "NERU-A");
    page.lbGroups->setCurrentRow(1);
    EXPECT_EQ(GroupButtons(), "NERUDA");
}

TEST_F(ItemPagesTest, MovingAGroupCarriesItsShortcutsAndKeepsItSelected)
{
    PageGroups& page = Groups();
    page.lbGroups->setCurrentRow(0);
    // Swapping groups 1 and 2 swaps their shortcut counts (3 and 1). Shortcut 2's launch count and
    // hot key move with it into GROUP2, and the selection follows group A to row 1.
    page.btnGDown->click();
    EXPECT_EQ(Entries(page.lbGroups), (QStringList{"B (hidden)", "A", "C", "D"}));
    EXPECT_EQ(page.lbGroups->currentRow(), 1);
    EXPECT_EQ(base.readString("GROUPS", "GROUP2SHORTCUTS", "-"), "3");
    EXPECT_EQ(base.readString("GROUPS", "GROUP1SHORTCUTS", "-"), "1");
    EXPECT_EQ(Shortcut(2, 2, "LAUNCHED"), "7");
    EXPECT_EQ(Shortcut(2, 2, "HOTKEY"), "49227");
    page.mnuMoveGUp->trigger();
    EXPECT_EQ(Entries(page.lbGroups), (QStringList{"A", "B (hidden)", "C", "D"}));
    EXPECT_EQ(page.lbGroups->currentRow(), 0);
    EXPECT_EQ(GroupButtons(), "NER-DA");
}

TEST_F(ItemPagesTest, RemovingGroupsSelectsTheEntryThatTookThePlace)
{
    PageGroups& page = Groups();
    page.lbGroups->setCurrentRow(1);
    // C moves up into GROUP2, and the selection stays on row 1, which now holds C.
    page.btnGDelete->click();  // group 2 of 4
    EXPECT_EQ(Entries(page.lbGroups), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(page.lbGroups->currentRow(), 1);
    EXPECT_EQ(Group(2, "GROUPNAME"), "C");

    page.lbGroups->setCurrentRow(2);
    Key(page.lbGroups, Qt::Key_Delete);  // the last one
    EXPECT_EQ(Entries(page.lbGroups), (QStringList{"A", "C"}));
    // Removing the last row leaves no selection.
    EXPECT_EQ(page.lbGroups->currentRow(), -1);
    EXPECT_EQ(GroupButtons(), "Ner--a");  // nothing selected: nothing to act on

    // With nothing selected every operation on the entry changes nothing.
    const QByteArray before = Contents(path("orv_base_u.dat"));
    for (QToolButton* button : {page.btnGEdit, page.btnGDelete, page.btnGUp, page.btnGDown, page.btnGAllDelete})
        button->click();
    for (QAction* item : {page.mnuEditGroup, page.mnuGRemove, page.mnuMoveGUp, page.mnuMoveGDown})
        item->trigger();
    // The page methods are called directly too, with -1 as the row, and must also leave the file
    // unchanged and open no dialog.
    page.DownGroup();
    page.btnGUpClick(-1);
    EXPECT_EQ(Contents(path("orv_base_u.dat")), before);
    EXPECT_TRUE(dialogs.calls.isEmpty());

    page.lbGroups->setCurrentRow(0);
    page.btnGDelete->click();
    page.btnGDelete->click();
    EXPECT_EQ(page.lbGroups->count(), 0);
    // With the list empty, Edit and Remove are hidden and Remove all is shown but disabled.
    EXPECT_EQ(GroupButtons(), "N----a");
    EXPECT_FALSE(page.mnuEditGroup->isEnabled());
}

TEST_F(ItemPagesTest, NewAndEditGroupOpenTheGroupDialogOnTheirGroup)
{
    // The hook stands in for the group dialog and names whichever group it is opened on.
    dialogs.onGroup = [this](OrvNumber g) { WriteGroupString(base, g, "GROUPNAME", "named"); };
    PageGroups& page = Groups();
    Key(page.lbGroups, Qt::Key_Insert);
    // Insert makes a fifth group and opens the dialog on it. Its name appears last and it becomes
    // selected at row 4.
    EXPECT_EQ(dialogs.calls, QStringList{"group 5"});
    EXPECT_EQ(Entries(page.lbGroups).last(), "named");
    EXPECT_EQ(page.lbGroups->currentRow(), 4);
    EXPECT_EQ(currentGroup, 5);
    EXPECT_EQ(GroupButtons(), "NERU-A");

    page.lbGroups->setCurrentRow(2);
    // A double click edits row 2, that is group 3, and keeps it selected.
    page.lbGroups->itemDoubleClicked(page.lbGroups->item(2));
    EXPECT_EQ(dialogs.calls.last(), "group 3");
    EXPECT_EQ(page.lbGroups->currentRow(), 2);  // the edited group stays selected
    EXPECT_EQ(currentGroup, 3);
    EXPECT_EQ(Group(3, "GROUPNAME"), "named");
}

TEST_F(ItemPagesTest, The128thGroupIsRefusedAndNothingIsWritten)
{
    QByteArray full = "[GROUPS]\nGROUPSVALUE=127\n";
    for (int g = 1; g <= 127; ++g)
        full += QStringLiteral("[GROUP%1]\nGROUPNAME=G%1\n").arg(g).toUtf8();
    Put(path("orv_base_u.dat"), full);
    PageGroups& page = Groups();
    EXPECT_EQ(page.lbGroups->count(), 127);
    const QByteArray before = Contents(path("orv_base_u.dat"));
    page.btnGNew->click();
    // A base with 127 groups refuses a new one with an error, opens no dialog and leaves the file
    // byte for byte unchanged.
    EXPECT_EQ(errors, QStringList{"There can be at most 127 groups."});
    EXPECT_TRUE(dialogs.calls.isEmpty());
    EXPECT_EQ(Contents(path("orv_base_u.dat")), before);
}

TEST_F(ItemPagesTest, VisibilityChecksAndEmptyingAGroup)
{
    PageGroups& page = Groups();
    // Changing a check writes GROUPVISIBLE at once: 1 for checked, 0 for unchecked.
    page.lbGroups->item(1)->setCheckState(Qt::Checked);
    page.lbGroups->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Group(2, "GROUPVISIBLE"), "1");
    EXPECT_EQ(Group(3, "GROUPVISIBLE"), "0");

    page.lbGroups->setCurrentRow(0);
    // Remove all sets group 1's count to 0 and removes its shortcut keys, but keeps the group, its
    // name and the selection.
    page.btnGAllDelete->click();
    EXPECT_EQ(base.readString("GROUPS", "GROUP1SHORTCUTS", "-"), "0");
    EXPECT_EQ(Group(1, "GROUPNAME"), "A");
    EXPECT_EQ(Shortcut(1, 1, "NAME"), "-");
    EXPECT_EQ(page.lbGroups->currentRow(), 0);
}

TEST_F(ItemPagesTest, ShortcutsPageOpensOnGroupOneWithTheFirstShortcutSelected)
{
    // Opening the page resets the current group to 1, whatever it was before.
    currentGroup = 3;
    PageShortcuts& page = Shortcuts();
    EXPECT_EQ(currentGroup, 1);
    EXPECT_EQ(page.cbGroups->count(), 4);
    EXPECT_EQ(page.cbGroups->currentText(), "A");
    EXPECT_EQ(Entries(page.lbShortCuts), (QStringList{"s1", "s2 (hidden)", "s3"}));
    EXPECT_EQ(page.lbShortCuts->currentRow(), 0);
    EXPECT_EQ(ShortcutButtons(), "NER-DMA");
    EXPECT_EQ(page.pmShortcuts->defaultAction(), page.mnuShrtEdit);

    // Combo index 2 is group 3, which has no shortcuts, so only New and Remove all stay usable.
    page.cbGroups->setCurrentIndex(2);  // an empty group
    EXPECT_EQ(currentGroup, 3);
    EXPECT_EQ(page.lbShortCuts->count(), 0);
    EXPECT_EQ(ShortcutButtons(), "N-----A");
    EXPECT_FALSE(page.mnuShrtEdit->isEnabled());
    EXPECT_TRUE(page.mnuShrtNew->isEnabled());
}

TEST_F(ItemPagesTest, ReorderingRemovingAndMovingShortcuts)
{
    PageShortcuts& page = Shortcuts();
    page.lbShortCuts->setCurrentRow(1);
    EXPECT_EQ(ShortcutButtons(), "NERUDMA");
    // Moving s2 down carries its launch count and hot key to slot 3. Down is then hidden on the
    // last row.
    page.btnSDown->click();
    EXPECT_EQ(Entries(page.lbShortCuts), (QStringList{"s1", "s3", "s2 (hidden)"}));
    EXPECT_EQ(page.lbShortCuts->currentRow(), 2);
    EXPECT_EQ(Shortcut(1, 3, "LAUNCHED"), "7");
    EXPECT_EQ(Shortcut(1, 3, "HOTKEY"), "49227");
    EXPECT_EQ(ShortcutButtons(), "NERU-MA");
    page.mnuShrtUp->trigger();
    EXPECT_EQ(page.lbShortCuts->currentRow(), 1);

    // A move dialog closed without a choice moves nothing.
    const QByteArray before = Contents(path("orv_base_u.dat"));
    page.btnSMove->click();
    // The recorder answers with destination 0, which means no choice, so nothing moves. "move 0"
    // shows the dialog was offered 0.
    EXPECT_EQ(dialogs.calls, QStringList{"move 0"});
    EXPECT_EQ(Contents(path("orv_base_u.dat")), before);

    dialogs.destination = 2;
    // With destination 2, s2 is appended to group 2 after t1 as its second shortcut. Row 1 now
    // holds s3 and is selected.
    page.btnSMove->click();
    EXPECT_EQ(dialogs.calls.last(), "move 0");
    EXPECT_EQ(Entries(page.lbShortCuts), (QStringList{"s1", "s3"}));
    EXPECT_EQ(page.lbShortCuts->currentRow(), 1);
    EXPECT_EQ(Shortcut(2, 2, "NAME"), "s2");
    EXPECT_EQ(Shortcut(2, 2, "LAUNCHED"), "7");
    // The dialog remembers the destination, so the next move offers 2. That move also sends s3 to
    // group 2, leaving s1 alone.
    EXPECT_EQ(Dialog().MoveDestination, 2);
    page.mnuSMove->trigger();
    EXPECT_EQ(dialogs.calls.last(), "move 2");  // the last choice is offered again

    page.lbShortCuts->setCurrentRow(0);
    Key(page.lbShortCuts, Qt::Key_Delete);  // the only one left
    EXPECT_EQ(page.lbShortCuts->count(), 0);
    EXPECT_EQ(ShortcutButtons(), "N-----A");
    EXPECT_EQ(base.readString("GROUPS", "GROUP1SHORTCUTS", "-"), "0");
}

TEST_F(ItemPagesTest, NewShortcutOpensTheShortcutDialogOnIt)
{
    // The hook stands in for the shortcut dialog and names the shortcut it is opened on.
    dialogs.onShortcut = [this](OrvNumber g, OrvNumber s) { WriteShortcutString(base, g, s, "NAME", "fresh"); };
    PageShortcuts& page = Shortcuts();
    Key(page.lbShortCuts, Qt::Key_Insert);
    // Insert adds shortcut 4 to group 1, opens the dialog on it and selects row 3.
    EXPECT_EQ(dialogs.calls, QStringList{"shortcut 1/4"});
    EXPECT_EQ(currentShortcut, 4);
    EXPECT_EQ(Entries(page.lbShortCuts).last(), "fresh");
    EXPECT_EQ(page.lbShortCuts->currentRow(), 3);

    page.lbShortCuts->setCurrentRow(0);
    page.btnSEdit->click();
    EXPECT_EQ(dialogs.calls.last(), "shortcut 1/1");
    EXPECT_EQ(page.lbShortCuts->currentRow(), 0);

    page.lbShortCuts->item(0)->setCheckState(Qt::Unchecked);
    // Unchecking writes VISIBLE=0 at once.
    EXPECT_EQ(Shortcut(1, 1, "VISIBLE"), "0");
    page.btnSAllDelete->click();
    // Remove all empties the list but keeps group 1 and its name.
    EXPECT_EQ(page.lbShortCuts->count(), 0);
    EXPECT_EQ(Group(1, "GROUPNAME"), "A");
}

TEST_F(ItemPagesTest, WithoutGroupsTheShortcutsPageOffersNothing)
{
    Put(path("orv_base_u.dat"), "");
    PageShortcuts& page = Shortcuts();
    // With an empty base there is no current group. New and Remove all are shown disabled and do
    // nothing when clicked.
    EXPECT_EQ(currentGroup, 0);
    EXPECT_EQ(ShortcutButtons(), "n-----a");
    page.btnSNew->click();
    page.btnSAllDelete->click();
    EXPECT_EQ(Contents(path("orv_base_u.dat")), "");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ItemPagesTest, The128thShortcutIsRefused)
{
    QByteArray full = "[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=127\n[GROUP1]\n";
    for (int s = 1; s <= 127; ++s)
        full += QStringLiteral("SHORTCUT%1NAME=S%1\n").arg(s).toUtf8();
    Put(path("orv_base_u.dat"), full);
    PageShortcuts& page = Shortcuts();
    EXPECT_EQ(page.lbShortCuts->count(), 127);
    page.btnSNew->click();
    // With 127 shortcuts a new one is refused with an error. The file still equals exactly what
    // was written and no dialog opens.
    EXPECT_EQ(errors, QStringList{"A group can hold at most 127 shortcuts."});
    EXPECT_EQ(Contents(path("orv_base_u.dat")), full);
    EXPECT_TRUE(dialogs.calls.isEmpty());
}

}  // namespace
}  // namespace orv::test
