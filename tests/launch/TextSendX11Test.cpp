// Text send typed with XTest into a real window, and the desktop icon view
// hidden and shown, on the test's X server.
#include "NativeLaunchFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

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

class X11Launch : public test::NativeLaunchFixture {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 3;
        static char name[] = "launch_x11_test", option[] = "-platform", xcb[] = "xcb";
        static char* argv[] = {name, option, xcb, nullptr};
        app = new QApplication(argc, argv);
    }

    static inline QApplication* app = nullptr;
};

void Key(const QString& action, const QString& key)
{
    ASSERT_EQ(QProcess::execute("xdotool", {action, key}), 0);
}

// A line edit of ours in front with the keyboard focus; one window for all
// the cases, since the window manager may take its time over a new one.
class X11TextSend : public X11Launch {
protected:
    static void SetUpTestSuite()
    {
        X11Launch::SetUpTestSuite();
        target = new QLineEdit;
        target->setWindowTitle("text send target");
        target->resize(300, 40);
        target->show();
    }
    static void TearDownTestSuite()
    {
        delete target;
        target = nullptr;
    }

    void SetUp() override
    {
        edit.clear();
        edit.activateWindow();
        ASSERT_TRUE(WaitUntil([&] {
            return platform->input().GetForegroundWindow() == platform::WindowHandle(edit.winId()) &&
                   edit.hasFocus();
        })) << "the window never became active";
    }

    void Send(const QString& text)
    {
        WriteShortcutString(base, 1, 1, "TYPE", "TEXTSEND");
        WriteShortcutString(base, 1, 1, "TEXTTOSEND", text);
        engine.LaunchShortcut(1, 1);
    }

    static inline QLineEdit* target = nullptr;
    QLineEdit& edit = *target;
};

// Upper case needs Shift, ':' a shifted symbol, and the accented letters
// and '€' are on no key of the default map: they go through lent keys.
const QString kMixedText = QString::fromUtf8("aB: x\u00E9\u00C9\u20AC \u0436\u0416 1");

TEST_F(X11TextSend, TypesIntoTheFocusedControl)
{
    Send(kMixedText);
    EXPECT_TRUE(WaitUntil([&] { return edit.text() == kMixedText; })) << edit.text().toStdString();
}

TEST_F(X11TextSend, CapsLockOnChangesNoLetter)
{
    Key("key", "Caps_Lock");
    Send(kMixedText);
    const bool typed = WaitUntil([&] { return edit.text() == kMixedText; });
    Key("key", "Caps_Lock");
    EXPECT_TRUE(typed) << edit.text().toStdString();
}

// The hot key that starts a send is still held when the send begins: the
// send waits for its release with the event loop running (here the release
// itself comes from a timer), then types.
TEST_F(X11TextSend, WaitsForHeldModifiersWithoutStoppingTheLoop)
{
    Key("keydown", "ctrl");
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] {
        if (++ticks == 10)
            Key("keyup", "ctrl");
    });
    ticking.start(30);
    Send("abc");
    ticking.stop();
    Key("keyup", "ctrl");
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(WaitUntil([&] { return edit.text() == "abc"; })) << edit.text().toStdString();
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
