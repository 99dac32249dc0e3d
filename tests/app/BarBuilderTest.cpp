/*
 * Checks that building the bar from a base file lays out group buttons, shortcut buttons, hints,
 * images and menus, and that group clicks, shortcut clicks, menu items and re-initialisation
 * switch groups and start launches. Each test writes its base and preferences through the
 * BarFixture helpers before BuiltBar builds the window, so edits made after BuiltBar are not seen.
 * GroupSwitchTest writes a three-group base in SetUp, and its tests add their own edits before
 * calling BuiltBar. Launch requests are read from the fixture's launch recorder and reported
 * failures from its errors list.
 */
#include "BarFixture.h"

#include "app/BarToolBar.h"
#include "launch/DelayedLaunch.h"
#include "store/IniFile.h"

#include <QDir>
#include <QTest>

#include <QMenu>

namespace orv::test {
namespace {

// Collects every button's Tag in toolbar order, with separators and hidden buttons included, so
// that one list comparison checks both order and membership.
QList<int> Tags(const BarToolBar& toolbar)
{
    QList<int> tags;
    for (const BarButton* button : toolbar.Buttons())
        tags << button->Tag();
    return tags;
}

using BarBuilderTest = BarFixture;

// With no base written, the group toolbar holds only a disabled button with no icon and no hint,
// followed by a separator. The shortcut toolbar and the shortcuts popup stay empty, and no error
// is reported.
TEST_F(BarBuilderTest, EmptyBaseLeavesOnlyTheDisabledButtonAndTheSeparator)
{
    TfrmAppBar& bar = BuiltBar();
    ASSERT_EQ(bar.tbOrv->Buttons().size(), 2);
    EXPECT_FALSE(bar.tbOrv->Buttons().at(0)->isEnabled());
    EXPECT_TRUE(bar.tbOrv->Buttons().at(0)->icon().isNull());
    EXPECT_TRUE(bar.tbOrv->Buttons().at(0)->Hint().isEmpty());
    EXPECT_TRUE(bar.tbOrv->Buttons().at(1)->IsSeparator());
    EXPECT_TRUE(bar.tbShortCuts->Buttons().isEmpty());
    EXPECT_TRUE(bar.pmShrts->actions().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(BarBuilderTest, GroupButtonsStandInOrderWithHiddenAndSeparatorGroups)
{
    // Registers a red picture for "/g1.ico" at index 0 in the fixture's icon source, so group 1
    // has an icon of its own.
    icons.setIcon("/g1.ico", 0, Picture(qRgb(255, 0, 0)));
    WriteBase("[GROUPS]\nGROUPSVALUE=4\n"
              "[GROUP1]\nGROUPNAME=Tools\nGROUPICON=/g1.ico\nGROUPICONNUMBER=0\n"
              "[GROUP2]\nGROUPNAME=Secret\nGROUPVISIBLE=0\n"
              "[GROUP3]\nGROUPTYPE=SEPARATOR\nGROUPNAME=gap\n"
              "[GROUP4]\nGROUPNAME=Web\n");
    TfrmAppBar& bar = BuiltBar();

    // Groups first, then the disabled empty button, then the separator.
    EXPECT_EQ(Tags(*bar.tbOrv), (QList<int>{1, 2, 3, 4, 0, 0}));
    // Group 2 has GROUPVISIBLE=0, so it stays in the toolbar but is left out of the visible tags.
    // The separator group 3 still counts as visible.
    EXPECT_EQ(bar.tbOrv->VisibleTags(), (QList<int>{1, 3, 4, 0, 0}));
    const BarButton* tools = ButtonWithTag(*bar.tbOrv, 1);
    EXPECT_EQ(tools->Hint(), "Tools");
    EXPECT_EQ(tools->toolTip(), "Tools");
    EXPECT_FALSE(tools->icon().isNull());
    EXPECT_GE(tools->ImageIndex(), 0);
    // The image index points into ilGrSt, and equal cache keys show that the button displays the
    // pixmap stored at that index.
    EXPECT_EQ(bar.ilGrSt.At(tools->ImageIndex()).cacheKey(), tools->icon().cacheKey());
    const BarButton* gap = ButtonWithTag(*bar.tbOrv, 3);
    EXPECT_TRUE(gap->IsSeparator());
    // A separator group is given no image at all, so its index stays -1.
    EXPECT_EQ(gap->ImageIndex(), -1);
    EXPECT_TRUE(ButtonWithTag(*bar.tbOrv, 2)->isHidden());
    EXPECT_EQ(ButtonWithTag(*bar.tbOrv, 2)->width(), 26);
    EXPECT_LT(bar.tbOrv->sizeHint().width(), 5 * 26) << "a hidden button takes room";
}

// FILE shortcuts, and shortcuts with no TYPE, get the hint "name\r\npath" and a tooltip joined
// with "\n". URL and COMMAND shortcuts show only their name. A SEPARATOR shortcut gets no icon.
// Shortcut 5 has VISIBLE=0, so it is built but hidden.
TEST_F(BarBuilderTest, ShortcutButtonsCarryHintsByType)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=5\n"
              "[GROUP1]\nGROUPNAME=One\n"
              "SHORTCUT1NAME=Editor\nSHORTCUT1TYPE=FILE\nSHORTCUT1FILE=/usr/bin/editor\n"
              "SHORTCUT2NAME=Site\nSHORTCUT2TYPE=URL\nSHORTCUT2URL=http://example.org\n"
              "SHORTCUT3NAME=Power\nSHORTCUT3TYPE=COMMAND\n"
              "SHORTCUT4TYPE=SEPARATOR\nSHORTCUT4NAME=line\n"
              "SHORTCUT5NAME=NoType\nSHORTCUT5FILE=/bin/true\nSHORTCUT5VISIBLE=0\n");
    TfrmAppBar& bar = BuiltBar();
    const BarToolBar& shortcuts = *bar.tbShortCuts;

    EXPECT_EQ(Tags(shortcuts), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(shortcuts.VisibleTags(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(ButtonWithTag(shortcuts, 1)->Hint(), "Editor\r\n/usr/bin/editor");
    EXPECT_EQ(ButtonWithTag(shortcuts, 1)->toolTip(), "Editor\n/usr/bin/editor");
    EXPECT_EQ(ButtonWithTag(shortcuts, 2)->Hint(), "Site");
    EXPECT_EQ(ButtonWithTag(shortcuts, 3)->Hint(), "Power");
    EXPECT_EQ(ButtonWithTag(shortcuts, 5)->Hint(), "NoType\r\n/bin/true");
    const BarButton* line = ButtonWithTag(shortcuts, 4);
    EXPECT_TRUE(line->IsSeparator());
    EXPECT_TRUE(line->icon().isNull());
    // Shortcut buttons without an icon of their own still get the fall-back
    // picture (a plain square), so every normal button has an image.
    EXPECT_GE(ButtonWithTag(shortcuts, 1)->ImageIndex(), 0);
    // A separator shortcut still uses the custom context menu policy, like the normal buttons.
    EXPECT_EQ(line->contextMenuPolicy(), Qt::CustomContextMenu);
}

// One instantiation of the mode-two test: its name becomes the test suffix, usableRight is written
// as the UsableRight preference, and order is the expected tag order on the shortcut toolbar.
struct ModeTwoCase {
    const char* name;
    bool usableRight;
    QList<int> order;
};

class BarModeTwoTest : public BarFixture, public ::testing::WithParamInterface<ModeTwoCase> {};

TEST_P(BarModeTwoTest, OrdersByLaunchCountAndKeepsSeparators)
{
    // Launch counts are 1:4, 2:10, 3:4, 4:2000 (a separator) and 5:absent. Sorted most-used first
    // this gives 4, 2, then the tied 3 and 1, then 5. The separator is sorted by its count like
    // any other shortcut.
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=5\n[GROUP1]\n"
              "SHORTCUT1LAUNCHED=4\nSHORTCUT2LAUNCHED=10\nSHORTCUT3LAUNCHED=4\n"
              "SHORTCUT4LAUNCHED=2000\nSHORTCUT4TYPE=SEPARATOR\n");
    WritePreferences(QStringLiteral("Mode2=1\nUsableRight=%1\n").arg(GetParam().usableRight));
    TfrmAppBar& bar = BuiltBar();
    EXPECT_EQ(Tags(*bar.tbShortCuts), GetParam().order);
    EXPECT_TRUE(ButtonWithTag(*bar.tbShortCuts, 4)->IsSeparator());
}

// With UsableRight set, the expected order is exactly the most-used-left order reversed.
INSTANTIATE_TEST_SUITE_P(Orders, BarModeTwoTest,
                         ::testing::Values(ModeTwoCase{"most_used_left", false, {4, 2, 3, 1, 5}},
                                           ModeTwoCase{"most_used_right", true, {5, 1, 3, 2, 4}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Group 1 has one file shortcut, group 2 has two file shortcuts, and group 3 has a file shortcut
// followed by a URL shortcut.
class GroupSwitchTest : public BarFixture {
protected:
    void SetUp() override
    {
        WriteBase("[GROUPS]\nGROUPSVALUE=3\nGROUP1SHORTCUTS=1\nGROUP2SHORTCUTS=2\nGROUP3SHORTCUTS=2\n"
                  "[GROUP1]\nSHORTCUT1NAME=a\nSHORTCUT1FILE=/bin/a\n"
                  "[GROUP2]\nSHORTCUT1NAME=b\nSHORTCUT1FILE=/bin/b\n"
                  "SHORTCUT2NAME=c\nSHORTCUT2FILE=/bin/c\n"
                  "[GROUP3]\nSHORTCUT1NAME=d\nSHORTCUT1FILE=/bin/d\n"
                  "SHORTCUT2NAME=e\nSHORTCUT2TYPE=URL\nSHORTCUT2URL=http://e.example\n");
    }

    // Both helpers look up buttons on barWindow, so they can only be used after BuiltBar.
    BarButton* GroupButton(int group) { return ButtonWithTag(*barWindow->tbOrv, group); }
    BarButton* ShortcutButton(int shortcut)
    {
        return ButtonWithTag(*barWindow->tbShortCuts, shortcut);
    }
};

// A group click refills the shortcut toolbar with that group's shortcuts. Triggering mnuReInit
// rebuilds the bar and sets the current group back to 1.
TEST_F(GroupSwitchTest, GroupClickShowsThatGroupAndReInitializationGoesBackToOne)
{
    BuiltBar();
    GroupButton(2)->click();
    EXPECT_EQ(barWindow->CurrentGroup, 2);
    ASSERT_EQ(barWindow->tbShortCuts->Buttons().size(), 2);
    EXPECT_EQ(barWindow->tbShortCuts->Buttons().at(1)->Hint(), "c\r\n/bin/c");

    barWindow->Main.mnuReInit->trigger();
    EXPECT_EQ(barWindow->CurrentGroup, 1);
    ASSERT_EQ(barWindow->tbShortCuts->Buttons().size(), 1);
    EXPECT_EQ(barWindow->tbShortCuts->Buttons().at(0)->Hint(), "a\r\n/bin/a");
}

// A shortcut click records the pending group and shortcut, sends a launch that names the file, and
// raises that shortcut's LAUNCHED value in the base file from absent to "1".
TEST_F(GroupSwitchTest, ShortcutClickLaunchesFromTheCurrentGroup)
{
    BuiltBar();
    GroupButton(2)->click();
    ShortcutButton(2)->click();
    EXPECT_EQ(barWindow->PendingGroup(), 2);
    EXPECT_EQ(barWindow->PendingShortcut(), 2);
    ASSERT_FALSE(launch.calls().isEmpty());
    EXPECT_TRUE(launch.calls().last().contains("/bin/c")) << launch.calls().last().toStdString();
    EXPECT_EQ(IniFile(files.base()).readString("GROUP2", "SHORTCUT2LAUNCHED", ""), "1");
}

// Group 3's first menu item launches "/bin/d" exactly once, while CurrentGroup and the toolbar
// stay on group 1.
TEST_F(GroupSwitchTest, MenuItemLaunchesItsOwnGroupWithoutSwitchingTheBar)
{
    BuiltBar();
    QAction* item = barWindow->ShortcutsMenu().ShortcutItem(3, 1);
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(barWindow->CurrentGroup, 1);
    EXPECT_EQ(barWindow->PendingGroup(), 3);
    EXPECT_EQ(barWindow->PendingShortcut(), 1);
    ASSERT_EQ(launch.calls().size(), 1) << launch.calls().join('\n').toStdString();
    EXPECT_TRUE(launch.calls().last().contains("/bin/d"));
    EXPECT_EQ(Tags(*barWindow->tbShortCuts), (QList<int>{1}));
}

TEST_F(GroupSwitchTest, DelayedShortcutWaitsForTheTimer)
{
    // The WAIT value is in seconds and is written before BuiltBar, so the click starts tmrWait at
    // 5 × 1000 = 5000 ms instead of launching.
    IniFile(files.base()).writeString("GROUP1", "SHORTCUT1WAIT", "5");
    BuiltBar();
    ShortcutButton(1)->click();
    EXPECT_TRUE(launch.calls().isEmpty());
    EXPECT_TRUE(barWindow->Delayed().tmrWait.isActive());
    EXPECT_EQ(barWindow->Delayed().tmrWait.interval(), 5000);
}

TEST_F(GroupSwitchTest, LaunchErrorsReachTheErrorBoxAndTheBarGoesOn)
{
    // The launch log cannot be written: a folder stands where orv.log goes.
    WritePreferences("Logs=1\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("orv.log"));
    BuiltBar();
    ShortcutButton(1)->click();
    // The unwritable log produces exactly one error and no launch, and the bar still switches to
    // group 2 afterwards.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(launch.calls().isEmpty());
    GroupButton(2)->click();
    EXPECT_EQ(barWindow->tbShortCuts->Buttons().size(), 2);
}

TEST_F(GroupSwitchTest, RightPressOnAShortcutRemembersItForItsMenu)
{
    BuiltBar();
    // A right press alone, without a release, stores the shortcut's tag on pmShortcut.
    QTest::mousePress(ShortcutButton(1), Qt::RightButton);
    EXPECT_EQ(MenuTag(barWindow->ShortcutButton.pmShortcut), 1);
}

// The image count is taken after the first switch to group 2. After five more round trips between
// groups 1 and 2 it must be the same, so repeated switches do not add images again.
TEST_F(GroupSwitchTest, ImageListDoesNotGrowWithGroupSwitches)
{
    BuiltBar();
    GroupButton(2)->click();
    const int images = barWindow->ilGrSt.Count();
    for (int i = 0; i < 5; ++i) {
        GroupButton(1)->click();
        GroupButton(2)->click();
    }
    EXPECT_EQ(barWindow->ilGrSt.Count(), images);
}

}  // namespace
}  // namespace orv::test
