/*
 * Checks the bar's two popup menus, the shortcuts menu built from the base file, the keys those
 * menus carry, and the program commands reached from menu items and shortcut buttons. Each test
 * writes a base file or preferences into the fixture's temporary program folder and then calls
 * BuiltBar. BuiltBar makes the bar on first use and runs InitAll on every call, so a later InitAll
 * rebuilds from whatever the base file holds at that moment. Rows and ExpectRows flatten a menu
 * into names, captions, keys and submenu names, so a whole layout is compared as one list. A modal
 * dialog is closed by a zero-delay timer queued before the click that opens it, because the click
 * does not return until the dialog ends.
 */
#include "BarFixture.h"
#include "tests/support/ScratchHome.h"

#include "app/BarToolBar.h"
#include "shell/TCoolTrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace orv::test {
namespace {

// One menu entry as ExpectRows compares it; key stays empty when the action has no shortcut.
struct ItemRow {
    QString name;     // object name; empty for a separator
    QString caption;
    QKeySequence key;
    QString submenu;  // items of the Info submenu, by name
};

// Separators get an empty name, so an expected row of all-empty fields matches them. A submenu is
// summed up as its items' object names joined by commas, with "-" for each separator, e.g.
// "mnuTips,-,mnuManual,mnuAbout".
QList<ItemRow> Rows(const QMenu* menu)
{
    QList<ItemRow> rows;
    for (const QAction* action : menu->actions()) {
        ItemRow row{action->isSeparator() ? QString() : action->objectName(), action->text(),
                    action->shortcut(), {}};
        if (action->menu()) {
            QStringList names;
            for (const QAction* sub : action->menu()->actions())
                names << (sub->isSeparator() ? QStringLiteral("-") : sub->objectName());
            row.submenu = names.join(',');
        }
        rows << row;
    }
    return rows;
}

// Captions are compared only for named rows, since a separator's text is not part of the layout.
// The size check is an ASSERT, so a missing row stops the test before the loop indexes past the
// end.
void ExpectRows(const QMenu* menu, const QList<ItemRow>& expected)
{
    const QList<ItemRow> rows = Rows(menu);
    ASSERT_EQ(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Each failure below reports the index of the row it came from.
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, expected[i].name);
        if (!expected[i].name.isEmpty()) {
            EXPECT_EQ(rows[i].caption, expected[i].caption);
        }
        EXPECT_EQ(rows[i].key, expected[i].key);
        EXPECT_EQ(rows[i].submenu, expected[i].submenu);
    }
}

using BarMenusTest = BarFixture;

TEST_F(BarMenusTest, MainMenuHasItsItemsCaptionsAndKeys)
{
    TfrmAppBar& bar = BuiltBar();
    ExpectRows(bar.Main.pmMain,
               {{"mnuPrefs", "Preferences...", QKeySequence("Ctrl+P"), {}},
                {"mnuReInit", "Re-Initialization", QKeySequence("F5"), {}},
                {{}, {}, {}, {}},
                {"mnuInfo", "Info", {}, "mnuTips,-,mnuManual,mnuAbout"},
                {"mnuExit", "Exit", QKeySequence("Ctrl+X"), {}}});
    EXPECT_EQ(bar.Main.pmMain->defaultAction(), bar.Main.mnuPrefs);
    EXPECT_EQ(bar.Main.mnuTips->text(), "Tips... (russian)");
    EXPECT_EQ(bar.Main.mnuManual->text(), "Help");
    EXPECT_EQ(bar.Main.mnuManual->shortcut(), QKeySequence("F1"));
    EXPECT_EQ(bar.Main.mnuAbout->text(), "About...");

    // Icons are put on the items only when the menu is about to show, so the test emits that
    // signal by hand. Afterwards the image list holds eight pictures, and the Exit and Remove
    // Shortcut items must carry pictures 3 and 6, compared by cache key.
    emit bar.Main.pmMain->aboutToShow();
    EXPECT_EQ(bar.ilIcons.Count(), 8);
    EXPECT_EQ(bar.Main.mnuExit->icon().cacheKey(), bar.ilIcons.At(3).cacheKey());
    EXPECT_EQ(bar.ShortcutButton.mnuRS->icon().cacheKey(), bar.ilIcons.At(6).cacheKey());
}

TEST_F(BarMenusTest, ShortcutMenuHasItsItemsCaptionsAndKeys)
{
    TfrmAppBar& bar = BuiltBar();
    ExpectRows(bar.ShortcutButton.pmShortcut,
               {{"mnuES", "Edit Shortcut", {}, {}},
                {"mnuRS", "Remove Shortcut", {}, {}},
                {{}, {}, {}, {}},
                {"mnuPrefs2", "Preferences...", QKeySequence("Ctrl+P"), {}},
                {"mnuRe2", "Re-Initialization", QKeySequence("F5"), {}},
                {{}, {}, {}, {}},
                {"Info1", "Info", {}, "ips1,-,Help1,About1"},
                {"mnuExit2", "Exit", QKeySequence("Ctrl+X"), {}}});
    EXPECT_EQ(bar.ShortcutButton.pmShortcut->defaultAction(), bar.ShortcutButton.mnuES);
    EXPECT_EQ(bar.ShortcutButton.Help1->shortcut(), QKeySequence("F1"));
}

TEST_F(BarMenusTest, ExitItemsEndTheProgram)
{
    TfrmAppBar& bar = BuiltBar();
    // The Exit items end the program only by emitting exitRequested, so the spy counts one
    // emission per trigger, and no error box may be raised.
    QSignalSpy exits(&bar, &TfrmAppBar::exitRequested);
    bar.Main.mnuExit->trigger();
    bar.ShortcutButton.mnuExit2->trigger();
    EXPECT_EQ(exits.count(), 2);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(BarMenusTest, ShortcutsMenuListsGroupsWithTheirShortcuts)
{
    icons.setIcon("/g.ico", 0, Picture(qRgb(0, 128, 0)));
    // Group 1 has a normal item, a separator and a hidden item. Group 2 is a separator group that
    // still lists a shortcut. Group 3 is hidden but keeps its shortcut, which can then be reached
    // only by hot key.
    WriteBase("[GROUPS]\nGROUPSVALUE=3\nGROUP1SHORTCUTS=3\nGROUP2SHORTCUTS=1\nGROUP3SHORTCUTS=1\n"
              "[GROUP1]\nGROUPNAME=Tools\nGROUPICON=/g.ico\n"
              "SHORTCUT1NAME=Shell\nSHORTCUT2TYPE=SEPARATOR\nSHORTCUT3NAME=Hidden\nSHORTCUT3VISIBLE=0\n"
              "[GROUP2]\nGROUPTYPE=SEPARATOR\nSHORTCUT1NAME=Unreachable\n"
              "[GROUP3]\nGROUPNAME=Gone\nGROUPVISIBLE=0\nSHORTCUT1NAME=ByHotKeyOnly\n");
    TfrmAppBar& bar = BuiltBar();
    const QList<QAction*> groups = bar.pmShrts->actions();
    ASSERT_EQ(groups.size(), 3);

    EXPECT_EQ(groups[0]->text(), "Tools");
    // Each group action carries its 1-based group number in data().
    EXPECT_EQ(groups[0]->data().toInt(), 1);
    EXPECT_FALSE(groups[0]->icon().isNull());
    ASSERT_NE(groups[0]->menu(), nullptr);
    // A group's shortcut items are made as its submenu opens.
    EXPECT_TRUE(groups[0]->menu()->actions().isEmpty());
    // Popping the submenu up and hiding it at once is enough to make its items.
    groups[0]->menu()->popup(QPoint(0, 0));
    groups[0]->menu()->hide();
    const QList<QAction*> tools = groups[0]->menu()->actions();
    ASSERT_EQ(tools.size(), 3);
    EXPECT_EQ(tools[0]->text(), "Shell");
    EXPECT_FALSE(tools[0]->icon().isNull());
    EXPECT_TRUE(tools[1]->isSeparator());
    // The hidden shortcut still gets an item, made invisible, with its own number 3 as data, so
    // the items stay aligned with the shortcut numbers.
    EXPECT_FALSE(tools[2]->isVisible());
    EXPECT_EQ(tools[2]->data().toInt(), 3);

    EXPECT_TRUE(groups[1]->isSeparator());
    // An item with a submenu is drawn as an entry with an arrow, whatever
    // its separator flag says.
    EXPECT_EQ(groups[1]->menu(), nullptr);
    // ShortcutItem finds group 2's shortcut item even though that group shows as a separator with
    // no submenu. ShortcutItemTags reads the pair back as (group, shortcut).
    EXPECT_EQ(ShortcutMenu::ShortcutItemTags(bar.ShortcutsMenu().ShortcutItem(2, 1)),
              std::make_pair(2, 1));
    ASSERT_NE(bar.ShortcutsMenu().ShortcutItem(2, 1), nullptr);
    EXPECT_FALSE(groups[2]->isVisible());
    // The hidden group 3 likewise keeps an item for its shortcut.
    EXPECT_EQ(ShortcutMenu::ShortcutItemTags(bar.ShortcutsMenu().ShortcutItem(3, 1)),
              std::make_pair(3, 1));
}

TEST_F(BarMenusTest, RebuildReplacesTheShortcutsMenu)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\nGROUPNAME=A\n");
    TfrmAppBar& bar = BuiltBar();
    // The second base file drops group 1's shortcut and adds a group. After the rebuild only the
    // new names may be listed, so no action from the first build is left in the menu.
    WriteBase("[GROUPS]\nGROUPSVALUE=2\n[GROUP1]\nGROUPNAME=B\n[GROUP2]\nGROUPNAME=C\n");
    bar.InitAll();
    QStringList names;
    for (const QAction* group : bar.pmShrts->actions())
        names << group->text();
    EXPECT_EQ(names, (QStringList{"B", "C"}));
}

TEST_F(BarMenusTest, SeparatorGroupsComeAndGoWithTheRebuild)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=3\n[GROUP1]\nGROUPNAME=A\n[GROUP2]\nGROUPTYPE=SEPARATOR\n"
              "[GROUP3]\nGROUPNAME=C\n");
    TfrmAppBar& bar = BuiltBar();
    // QPointer tracks the separator action of the first build, so its deletion can be observed.
    QPointer<QAction> line = bar.pmShrts->actions().at(1);
    WriteBase("[GROUPS]\nGROUPSVALUE=1\n[GROUP1]\nGROUPNAME=A\n");
    bar.InitAll();
    // Pending deferred deletions are run before the check, so an action removed with deleteLater
    // counts as gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(line.isNull());
    ASSERT_EQ(bar.pmShrts->actions().size(), 1);
    // Only one submenu may remain as a direct child, so the first build's submenus are not left
    // behind under the menu.
    EXPECT_EQ(bar.pmShrts->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1);
}

// The bar never has the keyboard focus: the keys its menus show work while
// the menu is open.
struct MenuKeyCase {
    const char* name;
    bool shortcutMenu;  // pmShortcut rather than pmMain
    QKeyCombination key;
    const char* effect;  // "reinit", "prefs" (the dialog, then reinit) or "exit"
};

// Parameterised over MenuKeyCase rows; each instance is named from the row's name field.
class MenuKeyTest : public BarFixture, public ::testing::WithParamInterface<MenuKeyCase> {};

TEST_P(MenuKeyTest, KeyOfAnOpenMenuCarriesOutItsItem)
{
    const MenuKeyCase& c = GetParam();
    // Two groups, with one and two shortcuts. Selecting group 2 and rebuilding leaves two buttons,
    // so a reinit shows as a return to group 1 with a single button.
    WriteBase("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=1\nGROUP2SHORTCUTS=2\n");
    TfrmAppBar& bar = BuiltBar();
    bar.SelectGroup(2);
    bar.BuildShortcutBar();
    QSignalSpy exits(&bar, &TfrmAppBar::exitRequested);
    QMenu* menu = c.shortcutMenu ? bar.ShortcutButton.pmShortcut : bar.Main.pmMain;
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(menu->isVisible());

    // Down arrow is sent first, to show that the menu still handles navigation keys and only the
    // item keys act.
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_TRUE(menu->isVisible()) << "other keys still move through the menu";
    // "Preferences..." runs its dialog modally: close it once it is up.
    QString dialog;
    // The timer is queued before the key press because the dialog runs modally inside keyClick,
    // and only the nested event loop can reach it.
    if (QLatin1String(c.effect) == QLatin1String("prefs"))
        QTimer::singleShot(0, &bar, [&dialog] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialog = modal->objectName();
                modal->close();
            }
        });
    // The combination is split back into its key and modifiers, e.g. Ctrl+X into Key_X and
    // ControlModifier.
    QTest::keyClick(menu, c.key.key(), c.key.keyboardModifiers());
    EXPECT_FALSE(menu->isVisible());
    if (QLatin1String(c.effect) == QLatin1String("prefs")) {
        EXPECT_EQ(dialog, "TfrmPreferences");
    }
    // Preferences ends in a reinit as well, so both "reinit" and "prefs" expect group 1 with its
    // single button and no exit.
    if (QLatin1String(c.effect) != QLatin1String("exit")) {
        EXPECT_EQ(bar.CurrentGroup, 1);
        EXPECT_EQ(bar.tbShortCuts->Buttons().size(), 1);
        EXPECT_EQ(exits.count(), 0);
    } else {
        EXPECT_EQ(exits.count(), 1);
    }
}

// The last argument names each instance from its name field, e.g. the instance ending in
// /f5_bar_menu.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyTest,
    ::testing::Values(MenuKeyCase{"f5_bar_menu", false, QKeyCombination(Qt::Key_F5), "reinit"},
                      MenuKeyCase{"f5_shortcut_menu", true, QKeyCombination(Qt::Key_F5), "reinit"},
                      MenuKeyCase{"ctrl_p_bar_menu", false,
                                  QKeyCombination(Qt::ControlModifier, Qt::Key_P), "prefs"},
                      MenuKeyCase{"ctrl_x_bar_menu", false,
                                  QKeyCombination(Qt::ControlModifier, Qt::Key_X), "exit"},
                      MenuKeyCase{"ctrl_x_shortcut_menu", true,
                                  QKeyCombination(Qt::ControlModifier, Qt::Key_X), "exit"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BarMenusTest, TrayPressChoosesTheMenu)
{
    TfrmAppBar& bar = BuiltBar();
    // The icon comes once the bar has been painted.
    bar.show();
    // qWaitFor runs the event loop until jtiMain exists or its default time runs out; the ASSERT
    // after it stops the test when the icon never came.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.jtiMain != nullptr; }));
    ASSERT_NE(bar.jtiMain, nullptr);
    // A left press must make the shortcuts menu the tray icon's popup, and a right press the bar
    // menu.
    bar.jtiMainMouseDown(Qt::LeftButton);
    EXPECT_EQ(bar.jtiMain->PopupMenu(), bar.pmShrts);
    bar.jtiMainMouseDown(Qt::RightButton);
    EXPECT_EQ(bar.jtiMain->PopupMenu(), bar.Main.pmMain);
    // After a left press has made the shortcuts menu current, a middle press must bring back the
    // bar menu, as a right press does.
    bar.jtiMainMouseDown(Qt::LeftButton);
    bar.jtiMainMouseDown(Qt::MiddleButton);
    EXPECT_EQ(bar.jtiMain->PopupMenu(), bar.Main.pmMain);
}

}  // namespace
}  // namespace orv::test

namespace orv::test {
namespace {

using BarCommandsTest = BarFixture;

TEST_F(BarCommandsTest, ProgramCommandsReachTheBar)
{
    // Group 1 has no name and holds two command shortcuts, RUNDLG and ORV_EXIT, on buttons 0 and
    // 1.
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=2\n[GROUP1]\n"
              "SHORTCUT1TYPE=COMMAND\nSHORTCUT1COMMAND=RUNDLG\n"
              "SHORTCUT2TYPE=COMMAND\nSHORTCUT2COMMAND=ORV_EXIT\n");
    TfrmAppBar& bar = BuiltBar();
    QString dialogTitle;
    // Queued before the click, this runs inside the run dialog's modal loop, records the dialog's
    // title and closes it so that click() returns.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogTitle = dialog->windowTitle();
            dialog->close();
        }
    });
    bar.tbShortCuts->Buttons().at(0)->click();
    EXPECT_EQ(dialogTitle, "Orvane - Launcher");

    QSignalSpy exits(&bar, &TfrmAppBar::exitRequested);
    // The ORV_EXIT button must emit exitRequested exactly once.
    bar.tbShortCuts->Buttons().at(1)->click();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(BarCommandsTest, RightClicksOpenTheBarMenuOrTheShortcutMenu)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\nSHORTCUT1NAME=x\n");
    TfrmAppBar& bar = BuiltBar();
    bar.show();
    BarButton* group = bar.tbOrv->Buttons().at(0);
    // A context-menu event is sent straight to the group button, with a local point and the
    // matching global point, as a right click would deliver it.
    QContextMenuEvent onGroup(QContextMenuEvent::Mouse, QPoint(5, 5), group->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(group, &onGroup);
    EXPECT_TRUE(bar.Main.pmMain->isVisible());
    bar.Main.pmMain->hide();

    BarButton* shortcut = bar.tbShortCuts->Buttons().at(0);
    QContextMenuEvent onShortcut(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 shortcut->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(shortcut, &onShortcut);
    EXPECT_TRUE(bar.ShortcutButton.pmShortcut->isVisible());
    // The shortcut button opens its own menu and leaves the bar menu closed.
    EXPECT_FALSE(bar.Main.pmMain->isVisible());
    bar.ShortcutButton.pmShortcut->hide();
}

// The About box, the tips window and the manual open from both menus' Info
// items and from their commands.
TEST_F(BarCommandsTest, InfoItemsAndTheirCommandsOpenAboutTipsAndTheManual)
{
    // The tips window keeps its box in the user's configuration folder.
    const ScratchHome home;
    // The manual is looked up under manual/en in the program folder, so an index page is made
    // there.
    QDir().mkpath(dir.filePath("manual/en"));
    WriteText(dir.filePath("manual/en/index.html"), "<html></html>");
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=3\n[GROUP1]\n"
              "SHORTCUT1TYPE=COMMAND\nSHORTCUT1COMMAND=ORV_ABOUT\n"
              "SHORTCUT2TYPE=COMMAND\nSHORTCUT2COMMAND=ORV_TIPS\n"
              "SHORTCUT3TYPE=COMMAND\nSHORTCUT3COMMAND=ORV_HELP\n");
    TfrmAppBar& bar = BuiltBar();

    // The class of the modal window a trigger opens (closed at once).
    const auto opened = [](const std::function<void()>& trigger) {
        QString name;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                // The class name includes its namespace, hence the orv:: prefix in the expected
                // values.
                name = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        trigger();
        return name;
    };
    // The About items of both menus, and below them both Tips items, must open the same window
    // class.
    for (QAction* item : {bar.Main.mnuAbout, bar.ShortcutButton.About1})
        EXPECT_EQ(opened([&] { item->trigger(); }), "orv::TfrmAbout") << item->objectName().toStdString();
    for (QAction* item : {bar.Main.mnuTips, bar.ShortcutButton.ips1})
        EXPECT_EQ(opened([&] { item->trigger(); }), "orv::TfrmTips") << item->objectName().toStdString();
    EXPECT_EQ(opened([&] { bar.tbShortCuts->Buttons().at(0)->click(); }), "orv::TfrmAbout");
    EXPECT_EQ(opened([&] { bar.tbShortCuts->Buttons().at(1)->click(); }), "orv::TfrmTips");

    // Calls recorded while the bar was built are cleared, so only the three manual openings are
    // compared.
    launch.clearCalls();
    bar.Main.mnuManual->trigger();
    bar.ShortcutButton.Help1->trigger();
    bar.tbShortCuts->Buttons().at(2)->click();
    // Each opening is recorded in one text form holding the manual's index path, so the two Help
    // items and the ORV_HELP button must give three identical entries.
    const QString opening = QStringLiteral("ShellExecute(Application, open, %1, , , 1)")
                                .arg(dir.filePath("manual/en/index.html"));
    EXPECT_EQ(launch.calls(), QStringList({opening, opening, opening}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
}  // namespace orv::test
