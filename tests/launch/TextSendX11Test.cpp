// Text send typed with XTest into a real window, and the desktop icon view
// hidden and shown, on the test's X server.
#include "launch/AppActions.h"
#include "launch/LaunchEngine.h"
#include "platform/x11/NativeLaunchPlatform.h"
#include "store/BaseFile.h"
#include "store/ControlStore.h"
#include "store/FileLocations.h"
#include "store/IniFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

bool WaitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class X11Launch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 3;
        static char name[] = "launch_x11_test", option[] = "-platform", xcb[] = "xcb";
        static char* argv[] = {name, option, xcb, nullptr};
        app = new QApplication(argc, argv);
    }

    X11Launch() : files{dir.path(), "tester"}, base(files.base()), preferences(files.preferences()) {}

    static inline QApplication* app = nullptr;
    QTemporaryDir dir;
    FileLocations files;
    IniFile base;
    TAHMControlStore preferences;
    std::unique_ptr<platform::LaunchPlatform> platform = platform::CreateNativeLaunchPlatform();
    AppActions actions;
    LaunchEngine engine{base, preferences, files, *platform, actions};
};

TEST_F(X11Launch, TextSendTypesIntoTheFocusedControl)
{
    QLineEdit edit;
    edit.setWindowTitle("text send target");
    edit.resize(300, 40);
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(WaitUntil([&] {
        return platform->input().GetForegroundWindow() == platform::WindowHandle(edit.winId()) &&
               edit.hasFocus();
    })) << "the window never became active";

    // Upper case needs Shift, ':' a shifted symbol, and 'é' and '€' are on
    // no key of the default map.
    const QString text = QString::fromUtf8("aB: x\u00E9\u20AC 1");
    WriteShortcutString(base, 1, 1, "TYPE", "TEXTSEND");
    WriteShortcutString(base, 1, 1, "TEXTTOSEND", text);
    engine.LaunchShortcut(1, 1);
    EXPECT_TRUE(WaitUntil([&] { return edit.text() == text; }))
        << edit.text().toStdString();
}

TEST_F(X11Launch, NoForegroundWindowTypesNothing)
{
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return edit.hasFocus(); }));
    edit.hide();
    ASSERT_TRUE(WaitUntil([&] { return platform->input().GetForegroundWindow() == platform::kNoWindow; }));
    WriteShortcutString(base, 1, 1, "TYPE", "TEXTSEND");
    WriteShortcutString(base, 1, 1, "TEXTTOSEND", "abc");
    engine.LaunchShortcut(1, 1);
    edit.show();
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(edit.text(), "");
}

TEST_F(X11Launch, DesktopIconViewHidesAndShows)
{
    // A stand-in for the file manager's desktop window: typed before it maps.
    QWidget desktop;
    desktop.resize(200, 200);
    desktop.winId();
    ASSERT_EQ(QProcess::execute("xprop", {"-id", QString::number(desktop.winId()), "-f", "_NET_WM_WINDOW_TYPE",
                                          "32a", "-set", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DESKTOP"}),
              0);
    desktop.show();
    platform::DesktopPlatform& icons = platform->desktop();
    ASSERT_TRUE(WaitUntil([&] { return icons.DesktopIconView() == platform::WindowHandle(desktop.winId()); }));
    ASSERT_TRUE(WaitUntil([&] { return desktop.isVisible() && icons.ShowWindow(icons.DesktopIconView(), platform::kShow); }));

    WriteShortcutString(base, 1, 1, "TYPE", "COMMAND");
    WriteShortcutString(base, 1, 1, "COMMAND", "SHOW/HIDEICONS");
    engine.LaunchShortcut(1, 1);  // hides
    EXPECT_EQ(icons.DesktopIconView(), platform::WindowHandle(desktop.winId())) << "a hidden view is found again";
    const auto fresh = platform::CreateNativeLaunchPlatform();  // as after a restart of the bar
    EXPECT_TRUE(WaitUntil([&] { return fresh->desktop().DesktopIconView() == platform::WindowHandle(desktop.winId()); }));
    EXPECT_FALSE(icons.ShowWindow(icons.DesktopIconView(), platform::kShowHide)) << "was still visible";
    engine.LaunchShortcut(1, 1);  // shows
    EXPECT_TRUE(WaitUntil([&] {
        QApplication::processEvents();
        return icons.ShowWindow(icons.DesktopIconView(), platform::kShow);
    })) << "not shown again";
}

}  // namespace
}  // namespace orv
