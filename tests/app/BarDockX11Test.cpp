#include "tests/support/RealBar.h"
#include "tests/support/XSession.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::Eventually;
using test::Output;

// The real program, started in a program folder of its own on the test's X
// server with its window manager, docks as a panel at the top edge.
class BarDockX11Test : public test::RealBarTest {
protected:
    void Prepare() override
    {
        marker = dir.filePath("launched");
        const QString script = dir.filePath("mark.sh");
        Write(script, QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Write(DataFile("base"), QStringLiteral("[GROUPS]\nGROUPSVALUE=2\nGROUP1SHORTCUTS=2\n[GROUP1]\nGROUPNAME=One\n"
                                               "SHORTCUT1NAME=Mark\nSHORTCUT1FILE=%1\nSHORTCUT2NAME=Web\n"
                                               "SHORTCUT2TYPE=URL\n[GROUP2]\nGROUPNAME=Two\n")
                                    .arg(script)
                                    .toUtf8());
        Start();
    }

    QString marker;
};

TEST_F(BarDockX11Test, DocksAtTheTopReservingItsStrip)
{
    const QString window = DockWindow();
    ASSERT_FALSE(window.isEmpty()) << "no dock window appeared";
    const QSize screen = test::ScreenSize();
    ASSERT_TRUE(screen.isValid());

    const auto strut = test::CardinalProperty(window, "_NET_WM_STRUT_PARTIAL");
    ASSERT_EQ(strut.size(), 12u);
    EXPECT_EQ(strut[2], 32);  // top
    EXPECT_EQ(strut[3], 0);   // bottom

    std::vector<long long> workArea;
    Eventually([&] {
        workArea = test::CardinalProperty("root", "_NET_WORKAREA");
        return workArea.size() >= 4 && workArea[1] >= 32;
    }, 5000);
    ASSERT_GE(workArea.size(), 4u);
    EXPECT_EQ(workArea[1], 32);

    const QRect geometry = test::Geometry(window);
    EXPECT_EQ(geometry, QRect(0, 0, screen.width(), 32))
        << geometry.x() << "," << geometry.y() << " " << geometry.width() << "x" << geometry.height();
    // The caption is the window's own, with nothing appended.
    EXPECT_EQ(Output("xprop", {"-id", window, "_NET_WM_NAME"}).section('=', 1).trimmed().toStdString(),
              "\"ORV\"");
    EXPECT_EQ(bar.state(), QProcess::Running);
}

TEST_F(BarDockX11Test, ClickOnTheBarLeavesTheFocusWhereItWas)
{
    ASSERT_FALSE(DockWindow().isEmpty());
    QProcess other;
    const QString front = test::ActivateOtherWindow(other);
    ASSERT_FALSE(front.isEmpty());
    ASSERT_EQ(Output("xdotool", {"getactivewindow"}), front);

    // The first group button stands at the left end of the bar.
    Output("xdotool", {"mousemove", "--sync", "13", "16", "click", "1"});
    QThread::msleep(300);
    EXPECT_EQ(Output("xdotool", {"getactivewindow"}), front);
    other.kill();
    other.waitForFinished();
}

TEST_F(BarDockX11Test, ClickOnAShortcutLaunchesIt)
{
    ASSERT_FALSE(DockWindow().isEmpty());
    // Two group buttons, the empty one and the separator (3 x 26 + 8 px),
    // then the first shortcut.
    Output("xdotool", {"mousemove", "--sync", "99", "16", "click", "1"});
    EXPECT_TRUE(Eventually([&] { return QFile::exists(marker); }, 5000));
}

}  // namespace
}  // namespace orv
