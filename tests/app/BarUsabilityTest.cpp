// The bar as a user, and a screen reader, meet it: names of every control,
// the current group, the wheel, auto-hide under open menus, long names, a
// first start with no shortcuts, empty groups in the tray menu.
#include "BarFixture.h"

#include "app/BarToolBar.h"
#include "app/ScrollStrip.h"
#include "shell/TacAppBar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <functional>

namespace orv::test {
namespace {

QString Said(QObject* control, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QStringLiteral("<none>");
}

using BarUsabilityTest = BarFixture;

TEST_F(BarUsabilityTest, EveryButtonAndArrowHasANameAndADescriptionEvenWithHintsOff)
{
    // Group 1's five shortcuts cover a file, a URL, a separator, an unnamed mail shortcut and a
    // command. Group 2 is a separator, and group 3 has neither a name nor shortcuts.
    WriteBase("[GROUPS]\nGROUPSVALUE=3\nGROUP1SHORTCUTS=5\n"
              "[GROUP1]\nGROUPNAME=Tools\n"
              "SHORTCUT1NAME=Editor\nSHORTCUT1FILE=/usr/bin/editor\n"
              "SHORTCUT2NAME=News\nSHORTCUT2TYPE=URL\nSHORTCUT2URL=https://news.example\n"
              "SHORTCUT3TYPE=SEPARATOR\n"
              "SHORTCUT4TYPE=MAIL\nSHORTCUT4MAILTO=a@b.example\n"
              "SHORTCUT5NAME=Off\nSHORTCUT5TYPE=COMMAND\nSHORTCUT5COMMAND=ORV_SHUTDOWN\n"
              "[GROUP2]\nGROUPTYPE=SEPARATOR\n[GROUP3]\n");
    // With hints off no button has a tooltip, yet names and descriptions must still reach
    // accessibility.
    WritePreferences("Hints=0\n");
    TfrmAppBar& bar = BuiltBar();
    struct Case {
        BarButton* button;
        QString name;
        QString description;
    } const cases[] = {
        {ButtonWithTag(*bar.tbOrv, 1), "Tools", "Group: shows its shortcuts on the bar"},
        {ButtonWithTag(*bar.tbOrv, 2), "Separator", ""},
        {ButtonWithTag(*bar.tbOrv, 3), "Group 3", "Group: shows its shortcuts on the bar"},
        {ButtonWithTag(*bar.tbShortCuts, 1), "Editor", "Opens /usr/bin/editor"},
        {ButtonWithTag(*bar.tbShortCuts, 2), "News", "Opens https://news.example"},
        {ButtonWithTag(*bar.tbShortCuts, 3), "Separator", ""},
        {ButtonWithTag(*bar.tbShortCuts, 4), "Shortcut 4", "Writes a mail to a@b.example"},
        {ButtonWithTag(*bar.tbShortCuts, 5), "Off", "Command ORV_SHUTDOWN"},
    };
    // Unnamed items are spoken by kind and number, e.g. "Group 3" and "Shortcut 4"; separators are
    // spoken as "Separator" with an empty description.
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.name.toStdString();
        EXPECT_TRUE(c.button->toolTip().isEmpty());
        EXPECT_EQ(Said(c.button, QAccessible::Name), c.name);
        EXPECT_EQ(Said(c.button, QAccessible::Description), c.description);
    }
    // Beyond the listed cases, every button on both toolbars must have some name.
    for (const BarToolBar* toolbar : {bar.tbOrv, bar.tbShortCuts}) {
        for (BarButton* button : toolbar->Buttons())
            EXPECT_FALSE(Said(button, QAccessible::Name).isEmpty()) << button->Tag();
    }
    EXPECT_EQ(Said(bar.tbScroll->LeftArrow(), QAccessible::Name), "Scroll left");
    EXPECT_EQ(Said(bar.tbScroll->RightArrow(), QAccessible::Name), "Scroll right");
    EXPECT_FALSE(Said(bar.tbScroll->RightArrow(), QAccessible::Description).isEmpty());
}

TEST_F(BarUsabilityTest, TheCurrentGroupsButtonIsShownPressed)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=3\n[GROUP1]\nGROUPNAME=A\n[GROUP2]\nGROUPNAME=B\n"
              "[GROUP3]\nGROUPNAME=C\n");
    TfrmAppBar& bar = BuiltBar();
    // Collects the tags of the checked group buttons. On the way it checks that each button
    // reports a button role and the same checked state to accessibility.
    const auto pressed = [&] {
        QList<int> tags;
        for (BarButton* button : bar.tbOrv->Buttons()) {
            if (button->isChecked())
                tags << button->Tag();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            EXPECT_EQ(accessible->role(), QAccessible::Button) << button->Tag();
            EXPECT_EQ(accessible->state().checked, button->isChecked()) << button->Tag();
        }
        return tags;
    };
    EXPECT_EQ(pressed(), QList<int>{1});
    ButtonWithTag(*bar.tbOrv, 3)->click();
    EXPECT_EQ(pressed(), QList<int>{3});
    // A click on the current group keeps it pressed.
    ButtonWithTag(*bar.tbOrv, 3)->click();
    EXPECT_EQ(pressed(), QList<int>{3});
    // A screen reader presses a button as a click would.
    QAccessible::queryAccessibleInterface(ButtonWithTag(*bar.tbOrv, 2))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed(), QList<int>{2});
    EXPECT_EQ(bar.CurrentGroup, 2);
    // Re-Initialization returns to group 1, so group 1's button is pressed again.
    bar.Main.mnuReInit->trigger();
    EXPECT_EQ(pressed(), QList<int>{1});
}

// A base file that can no longer be read (here replaced by a link, which a
// user's data file may not be) leaves the bar as it was built and says so.
TEST_F(BarUsabilityTest, AGroupSwitchThatCannotReadTheBaseSaysWhy)
{
    WriteBase("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=1\nGROUP2SHORTCUTS=1\n"
              "[GROUP1]\nGROUPNAME=A\nSHORTCUT1NAME=a\n[GROUP2]\nGROUPNAME=B\nSHORTCUT1NAME=b\n");
    TfrmAppBar& bar = BuiltBar();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QString elsewhere = dir.filePath("elsewhere.dat");
    ASSERT_TRUE(QFile::rename(files.base(), elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, files.base()));
    // The switch to group 2 must reread the base file, and the failed read must raise exactly one
    // error.
    ButtonWithTag(*bar.tbOrv, 2)->click();
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(BarUsabilityTest, TheWheelOverTheButtonsScrollsTheStrip)
{
    // Sixty unnamed shortcuts are more than a 400-pixel-wide bar can show, so the strip has room
    // to scroll.
    QString base = "[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=60\n[GROUP1]\n";
    WriteBase(base);
    TfrmAppBar& bar = BuiltBar();
    bar.resize(400, 32);
    bar.show();
    // Relayout is called directly, so MaxOffset reflects the new size before the first wheel
    // event.
    bar.tbScroll->Relayout();
    ASSERT_GT(bar.tbScroll->MaxOffset(), 0);
    // degreesTimesEight is the angle delta in eighths of a degree, so 120 is one 15-degree notch.
    // A negative value turns the wheel down, which moves the offset forward by kWheelStep.
    const auto turn = [&](int degreesTimesEight) {
        BarButton* button = bar.tbShortCuts->Buttons().at(3);
        const QPointF at(5, 5);
        QWheelEvent wheel(at, button->mapToGlobal(at), {}, QPoint(0, degreesTimesEight), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(button, &wheel);
    };
    turn(-120);
    EXPECT_EQ(bar.tbScroll->Offset(), ScrollStrip::kWheelStep);
    turn(-60);  // half a notch of a fine wheel: not yet
    EXPECT_EQ(bar.tbScroll->Offset(), ScrollStrip::kWheelStep);
    // The two halves add up to one notch, so a step is taken only once 120 has built up.
    turn(-60);
    EXPECT_EQ(bar.tbScroll->Offset(), 2 * ScrollStrip::kWheelStep);
    // A large upward turn is clamped at offset 0 and does not go negative.
    turn(120 * 100);
    EXPECT_EQ(bar.tbScroll->Offset(), 0);
}

// One auto-hide case: what to open over the bar and whether the bar must stay shown while it is
// open. open returns the window to close afterwards, or null when it opened a menu.
struct OpenWindow {
    const char* name;
    bool keepsTheBar;
    std::function<std::unique_ptr<QWidget>(TfrmAppBar&)> open;
};

class AutoHideTest : public BarFixture, public ::testing::WithParamInterface<OpenWindow> {};

TEST_P(AutoHideTest, TheBarStaysWhileItsMenusAndDialogsAreOpen)
{
    WritePreferences("Hide=1\n");
    TfrmAppBar& bar = BuiltBar();
    bar.show();
    ASSERT_TRUE(bar.acAppBar->AutoHide());
    // The cursor is put 400 pixels below the bar's centre, away from the bar, so the timer would
    // hide the bar if nothing kept it.
    QCursor::setPos(bar.geometry().center() + QPoint(0, 400));
    const std::unique_ptr<QWidget> window = GetParam().open(bar);
    // The timer slot is called directly rather than waiting for the timer to fire.
    bar.tmrAutoHideTimer();
    EXPECT_EQ(bar.acAppBar->IsHidden(), !GetParam().keepsTheBar);
    // Once all menus and the window are closed, the next tick must hide the bar in every case.
    for (QMenu* menu : {bar.Main.pmMain, bar.pmShrts, bar.ShortcutButton.pmShortcut})
        menu->hide();
    if (window)
        window->close();
    bar.tmrAutoHideTimer();
    EXPECT_TRUE(bar.acAppBar->IsHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AutoHideTest,
    ::testing::Values(
        OpenWindow{"nothing", false, [](TfrmAppBar&) { return std::unique_ptr<QWidget>(); }},
        OpenWindow{"bar menu", true,
                   [](TfrmAppBar& bar) {
                       bar.Main.pmMain->popup(bar.geometry().center());
                       return std::unique_ptr<QWidget>();
                   }},
        OpenWindow{"shortcut menu", true,
                   [](TfrmAppBar& bar) {
                       bar.ShortcutButton.pmShortcut->popup(bar.geometry().center());
                       return std::unique_ptr<QWidget>();
                   }},
        OpenWindow{"dialog", true,
                   [](TfrmAppBar&) {
                       auto dialog = std::make_unique<QDialog>();
                       dialog->setModal(true);
                       dialog->show();
                       return std::unique_ptr<QWidget>(std::move(dialog));
                   }}),
    [](const ::testing::TestParamInfo<OpenWindow>& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(BarUsabilityTest, LongNamesAreElidedInMenusAndHints)
{
    // A 2047-character name of a's followed by z's, so an elided caption shows its start and its
    // end around an ellipsis (U+2026).
    const QString longName = QString(1000, u'a') + QString(1047, u'z');
    WriteBase("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=2\nGROUP2SHORTCUTS=1\n"
              "[GROUP1]\nGROUPNAME=" + longName + "\n"
              "SHORTCUT1NAME=" + longName + "\nSHORTCUT1FILE=/" + longName + "\n"
              "SHORTCUT2NAME=Tom & Jerry\nSHORTCUT2TYPE=URL\n"
              "[GROUP2]\nGROUPNAME=R&D\nSHORTCUT1NAME=x\n");
    TfrmAppBar& bar = BuiltBar();
    const QList<QAction*> groups = bar.pmShrts->actions();
    ASSERT_EQ(groups.size(), 2);
    QMenu* submenu = groups[0]->menu();
    ASSERT_NE(submenu, nullptr);
    submenu->popup(QPoint(0, 0));
    submenu->hide();
    const QList<QAction*> items = submenu->actions();
    ASSERT_EQ(items.size(), 2);
    for (const QString& caption : {groups[0]->text(), items[0]->text()}) {
        // Elided captions stay under 100 characters but keep both ends of the name.
        EXPECT_LT(caption.size(), 100);
        EXPECT_TRUE(caption.startsWith(u'a') && caption.endsWith(u'z')) << caption.toStdString();
        EXPECT_TRUE(caption.contains(QChar(0x2026)));
    }
    const int screenWide = 1000;
    EXPECT_LT(bar.pmShrts->sizeHint().width(), screenWide);
    EXPECT_LT(submenu->sizeHint().width(), screenWide);
    // Ampersands are shown, not taken for a mnemonic.
    EXPECT_EQ(items[1]->text(), "Tom && Jerry");
    EXPECT_EQ(groups[1]->text(), "R&&D");

    // The tooltip must have exactly two lines, each also shortened below 100 characters.
    const QString tip = ButtonWithTag(*bar.tbShortCuts, 1)->toolTip();
    const QStringList lines = tip.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_LT(line.size(), 100);
    // The screen reader still hears the whole name.
    EXPECT_EQ(Said(ButtonWithTag(*bar.tbShortCuts, 1), QAccessible::Name), longName);
}

TEST_F(BarUsabilityTest, UntilShortcutsExistTheBarSaysHowToAddThem)
{
    struct Case {
        const char* name;
        const char* base;
        bool hint;
    } const cases[] = {
        {"first start, no base file", nullptr, true},
        {"groups without shortcuts", "[GROUPS]\nGROUPSVALUE=2\n[GROUP1]\nGROUPNAME=A\n", true},
        {"a shortcut in the second group",
         "[GROUPS]\nGROUPSVALUE=2\nGROUP2SHORTCUTS=1\n[GROUP2]\nSHORTCUT1NAME=x\n", false},
    };
    // The same bar is rebuilt for each case. The first case writes nothing, so no base file exists
    // yet.
    for (const Case& c : cases) {
        if (c.base)
            WriteBase(QString::fromLatin1(c.base));
        TfrmAppBar& bar = BuiltBar();
        // isVisibleTo(&bar) is used because the bar itself is never shown. The hint's text must
        // name dropping files and Preferences whether or not the hint is visible.
        EXPECT_EQ(bar.lblEmptyBase->isVisibleTo(&bar), c.hint) << c.name;
        EXPECT_TRUE(bar.lblEmptyBase->text().contains("drop files")) << c.name;
        EXPECT_TRUE(bar.lblEmptyBase->text().contains("Preferences")) << c.name;
    }
}

TEST_F(BarUsabilityTest, AGroupWithNothingToShowHasNoSubmenuArrowInTheTrayMenu)
{
    // Group 1 has no shortcuts, and group 2 has only a hidden shortcut and a separator, so neither
    // has anything to show. Group 3 has one shortcut, and group 4 is a separator group.
    WriteBase("[GROUPS]\nGROUPSVALUE=4\nGROUP2SHORTCUTS=2\nGROUP3SHORTCUTS=1\nGROUP4SHORTCUTS=1\n"
              "[GROUP1]\nGROUPNAME=Empty\n"
              "[GROUP2]\nGROUPNAME=Hidden only\nSHORTCUT1VISIBLE=0\nSHORTCUT2TYPE=SEPARATOR\n"
              "[GROUP3]\nGROUPNAME=Full\nSHORTCUT1NAME=x\n"
              "[GROUP4]\nGROUPTYPE=SEPARATOR\nSHORTCUT1NAME=y\n");
    TfrmAppBar& bar = BuiltBar();
    const QList<QAction*> groups = bar.pmShrts->actions();
    ASSERT_EQ(groups.size(), 4);
    // Both empty groups become disabled items without a submenu, yet they keep their group number
    // in data() and are still found by GroupItem.
    for (const int empty : {0, 1}) {
        EXPECT_EQ(groups[empty]->menu(), nullptr) << empty;
        EXPECT_FALSE(groups[empty]->isEnabled()) << empty;
        EXPECT_EQ(groups[empty]->data().toInt(), empty + 1);
        EXPECT_EQ(bar.ShortcutsMenu().GroupItem(empty + 1), groups[empty]);
    }
    EXPECT_EQ(groups[0]->text(), "Empty");
    ASSERT_NE(groups[2]->menu(), nullptr);
    EXPECT_TRUE(groups[2]->isEnabled());
    EXPECT_TRUE(groups[3]->isSeparator());
    // Rebuilt with a shortcut in it, the group gets its submenu back.
    WriteBase("[GROUPS]\nGROUPSVALUE=1\nGROUP1SHORTCUTS=1\n[GROUP1]\nGROUPNAME=Empty\nSHORTCUT1NAME=z\n");
    bar.InitAll();
    // After the rebuild only the one group is left, and it has a submenu.
    ASSERT_EQ(bar.pmShrts->actions().size(), 1);
    EXPECT_NE(bar.pmShrts->actions().at(0)->menu(), nullptr);
}

}  // namespace
}  // namespace orv::test
