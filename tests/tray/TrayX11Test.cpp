/*
 * Exercises TCoolTrayIcon against tint2's system tray in the shared private X session. The fixture
 * makes sure the panel runs and connects MouseDown to pick the shortcuts menu for the left button
 * and the main menu otherwise. It then waits until the icon is embedded, meaning it has a nonzero
 * geometry. Tests click through xdotool, hide and show the icon, and stop and restart the panel.
 * They wait with WaitFor and Spin, so Qt events keep flowing meanwhile.
 */
#include "shell/TCoolTrayIcon.h"
#include "tests/support/XSession.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::WaitFor;

// The icon in tint2's tray with the bar's two menus, switched on each press
// as the bar does.
class TrayX11Test : public testing::Test {
protected:
    void SetUp() override
    {
        // The bottom panel of 30, whatever an earlier test left.
        test::Session().StartPanel();
        shortcuts.addAction(QStringLiteral("Group 1"));
        main.addAction(QStringLiteral("Preferences..."));
        tray = std::make_unique<TCoolTrayIcon>();
        // Left picks shortcuts; every other button, the middle one included, picks main.
        QObject::connect(tray.get(), &TCoolTrayIcon::MouseDown, [this](Qt::MouseButton b) {
            tray->SetPopupMenu(b == Qt::LeftButton ? &shortcuts : &main);
        });
        // If the tray never embeds the icon, this assertion ends the test before its body runs.
        ASSERT_TRUE(Embedded());
    }

    bool Embedded()
    {
        // A width of zero means the icon has no place in a tray yet.
        return WaitFor([&] { return tray->IconGeometry().width() > 0; }, 10000);
    }

    // Presses a button on the icon until the press arrives: tint2 maps an
    // embedded icon a moment after Qt knows its place.
    bool Press(int button)
    {
        QSignalSpy pressed(tray.get(), &TCoolTrayIcon::MouseDown);
        // Clicks up to five times, each at the icon's centre read anew because the place may still
        // change, and stops as soon as a press has arrived.
        for (int attempt = 0; attempt < 5 && pressed.isEmpty(); ++attempt) {
            const QPoint c = tray->IconGeometry().center();
            test::Run("xdotool", {"mousemove", QString::number(c.x()), QString::number(c.y()),
                                  "click", QString::number(button)});
            WaitFor([&] { return !pressed.isEmpty(); }, 1000);
        }
        // A retry after a late first press makes the count two, which counts as failure.
        return pressed.count() == 1;
    }

    void CloseMenus()
    {
        shortcuts.hide();
        main.hide();
        // Gives the hides time to be processed before the next step.
        test::Spin(100);
    }

    QMenu shortcuts;
    QMenu main;
    std::unique_ptr<TCoolTrayIcon> tray;
};

TEST_F(TrayX11Test, ShowsTheProgramsIconWithItsTooltip)
{
    auto* icon = tray->findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->toolTip(), "Orvane");
    EXPECT_FALSE(icon->icon().isNull());
    EXPECT_TRUE(tray->IconVisible());
}

// What a screen reader is told of the window that shows the icon in the
// tray, also after the icon was hidden and shown again (a new window).
TEST_F(TrayX11Test, TheIconsWindowHasANameAndADescription)
{
    // Collects the accessible text of each QSystemTrayIconSys top-level window, which shows the
    // icon; exactly one answer is expected, also after hide and show.
    const auto told = [](QAccessible::Text text) {
        QStringList said;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QSystemTrayIconSys"))
                said << QAccessible::queryAccessibleInterface(window)->text(text);
        }
        return said;
    };
    // The second round checks the new window created when the icon is shown again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(WaitFor([&] { return told(QAccessible::Name) == QStringList{"Orvane"}; }, 3000))
            << told(QAccessible::Name).join(',').toStdString();
        EXPECT_EQ(told(QAccessible::Description), QStringList{TCoolTrayIcon::kAccessibleDescription});
        tray->SetIconVisible(false);
        test::Spin(200);
        tray->SetIconVisible(true);
        ASSERT_TRUE(Embedded());
    }
}

TEST_F(TrayX11Test, LeftOpensTheShortcutsMenuRightTheMainMenuMiddleNothing)
{
    // This spy covers all three presses and is separate from the ones inside Press.
    QSignalSpy pressed(tray.get(), &TCoolTrayIcon::MouseDown);

    ASSERT_TRUE(Press(1));
    EXPECT_TRUE(WaitFor([&] { return shortcuts.isVisible(); }));
    EXPECT_FALSE(main.isVisible());
    CloseMenus();

    ASSERT_TRUE(Press(3));
    EXPECT_TRUE(WaitFor([&] { return main.isVisible(); }));
    EXPECT_FALSE(shortcuts.isVisible());
    CloseMenus();

    ASSERT_TRUE(Press(2));
    // No menu may appear for the middle button even though the handler hands main over; the pause
    // gives a wrongly shown popup time to appear.
    test::Spin(300);
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(shortcuts.isVisible());

    ASSERT_EQ(pressed.count(), 3);
    EXPECT_EQ(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(pressed.at(2).at(0).value<Qt::MouseButton>(), Qt::MiddleButton);
}

TEST_F(TrayX11Test, PopsAMenuUpAtTheCursor)
{
    // Puts the pointer at a known spot so the menu's top-left can be compared with it.
    test::Run("xdotool", {"mousemove", "500", "300"});
    tray->PopupAtCursor(&shortcuts);
    EXPECT_TRUE(WaitFor([&] { return shortcuts.isVisible(); }));
    EXPECT_EQ(tray->PopupMenu(), &shortcuts);
    EXPECT_EQ(shortcuts.geometry().topLeft(), QPoint(500, 300));
    CloseMenus();
}

TEST_F(TrayX11Test, HidingRemovesTheIconAndShowingAddsItAgain)
{
    tray->SetIconVisible(false);
    // Hidden means zero width, the reverse of the check in Embedded.
    EXPECT_TRUE(WaitFor([&] { return tray->IconGeometry().width() == 0; }));
    tray->SetIconVisible(true);
    EXPECT_TRUE(Embedded());
}

TEST_F(TrayX11Test, ComesBackWhenTheTrayHostRestarts)
{
    test::Session().StopPanel();
    // Half a second with no tray host before the panel comes back.
    test::Spin(500);
    test::Session().StartPanel();
    EXPECT_TRUE(Embedded());
    EXPECT_TRUE(Press(1));
    EXPECT_TRUE(WaitFor([&] { return shortcuts.isVisible(); }));
    CloseMenus();
}

TEST_F(TrayX11Test, AnIconMadeBeforeTheTrayHostStartsIsAddedWhenItDoes)
{
    // The old icon is destroyed first, so the new one is created while no tray host runs.
    tray.reset();
    test::Session().StopPanel();
    tray = std::make_unique<TCoolTrayIcon>();
    QObject::connect(tray.get(), &TCoolTrayIcon::MouseDown,
                     [this](Qt::MouseButton) { tray->SetPopupMenu(&main); });
    test::Spin(300);
    // With no host, the icon gets no geometry.
    EXPECT_EQ(tray->IconGeometry().width(), 0);
    test::Session().StartPanel();
    EXPECT_TRUE(Embedded());
    EXPECT_TRUE(Press(3));
    EXPECT_TRUE(WaitFor([&] { return main.isVisible(); }));
    CloseMenus();
}

}  // namespace
}  // namespace orv
