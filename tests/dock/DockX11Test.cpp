#include "platform/x11/NativeDockPlatform.h"
#include "shell/TacAppBar.h"
#include "tests/support/XSession.h"

#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::CardinalProperty;
using test::WaitFor;
using test::WindowGeometry;

QString IdOf(const QWidget& w)
{
    return QString::number(w.winId());
}

std::vector<long long> Partial(std::initializer_list<long long> values)
{
    return values;
}

// A plain widget docked as the bar is: 32 high, limited to 35, no slide.
class DockedBar {
public:
    explicit DockedBar(platform::DockPlatform* desktop)
    {
        // As the bar: showing it does not take the activation from others.
        widget.setAttribute(Qt::WA_ShowWithoutActivating);
        widget.setStyleSheet(QStringLiteral("background: #35618f; color: white;"));
        label = new QLabel(QStringLiteral("  Orvane test bar"), &widget);
        label->setGeometry(0, 0, 300, 32);
        bar = std::make_unique<TacAppBar>(&widget, desktop);
        bar->Docking().MaxHeight = 35;
        bar->Sliding().Enabled = false;
    }
    QWidget widget;
    QLabel* label;
    std::unique_ptr<TacAppBar> bar;
};

// On the test binary's private Xvfb of 1280x800 with openbox and tint2.
class DockX11Test : public testing::Test {
protected:
    void SetUp() override
    {
        // The bottom panel of 30, whatever an earlier test left.
        test::Session().StartPanel();
        desktop = platform::CreateNativeDockPlatform();
        ASSERT_TRUE(desktop);
    }

    // The work area once the window manager has caught up with `expected`.
    bool WorkAreaBecomes(std::vector<long long> expected)
    {
        return WaitFor([&] {
            auto area = CardinalProperty("root", "_NET_WORKAREA");
            area.resize(std::min<std::size_t>(area.size(), 4));
            return area == expected;
        });
    }

    std::unique_ptr<platform::DockPlatform> desktop;
};

TEST_F(DockX11Test, TopAndBottomReserveTheirStripAndMaximisedWindowsEndThere)
{
    DockedBar b(desktop.get());
    b.bar->SetPlacement(bpTop);
    b.widget.show();
    const QString id = IdOf(b.widget);

    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 0, 1280, 32); }));
    EXPECT_EQ(CardinalProperty(id, "_NET_WM_STRUT_PARTIAL"),
              Partial({0, 0, 32, 0, 0, 0, 0, 0, 0, 1279, 0, 0}));
    EXPECT_EQ(CardinalProperty(id, "_NET_WM_STRUT"), Partial({0, 0, 32, 0}));
    EXPECT_EQ(CardinalProperty(id, "_NET_WM_DESKTOP"), Partial({0xFFFFFFFF}));
    EXPECT_EQ(test::TextProperty(id, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_DOCK");
    EXPECT_TRUE(test::TextProperty(id, "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE"));
    b.bar->SetAlwaysOnTop(false);  // mapped now: asked of the window manager
    EXPECT_TRUE(WaitFor([&] { return !test::TextProperty(id, "_NET_WM_STATE").contains("ABOVE"); }));
    b.bar->SetAlwaysOnTop(true);
    EXPECT_TRUE(WaitFor([&] { return test::TextProperty(id, "_NET_WM_STATE").contains("ABOVE"); }));
    b.widget.hide();  // the window manager drops the states of a withdrawn window
    test::Spin(200);
    b.widget.show();
    EXPECT_TRUE(WaitFor([&] { return test::TextProperty(id, "_NET_WM_STATE").contains("ABOVE"); }));
    // ... and its desktop: shown again, the bar is still on every desktop.
    EXPECT_EQ(CardinalProperty(id, "_NET_WM_DESKTOP"), Partial({0xFFFFFFFF}));
    EXPECT_TRUE(WorkAreaBecomes({0, 32, 1280, 738}));

    QWidget maximised;
    maximised.showMaximized();
    EXPECT_TRUE(WaitFor([&] { return maximised.frameGeometry().top() == 32; }))
        << maximised.frameGeometry().top();
    EXPECT_EQ(maximised.frameGeometry().bottom(), 769);  // tint2 below

    // At the bottom the bar stands on tint2's strip and reserves both.
    b.bar->SetPlacement(bpBottom);
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 738, 1280, 32); }));
    EXPECT_EQ(CardinalProperty(id, "_NET_WM_STRUT_PARTIAL"),
              Partial({0, 0, 0, 62, 0, 0, 0, 0, 0, 0, 0, 1279}));
    EXPECT_TRUE(WorkAreaBecomes({0, 0, 1280, 738}));
    EXPECT_TRUE(WaitFor([&] {
        return maximised.frameGeometry().top() == 0 && maximised.frameGeometry().bottom() == 737;
    })) << maximised.frameGeometry().bottom();
}

TEST_F(DockX11Test, FollowsOtherPanelsAsTheyComeAndGo)
{
    DockedBar b(desktop.get());
    b.bar->SetPlacement(bpBottom);
    b.widget.show();
    const QString id = IdOf(b.widget);
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 738, 1280, 32); }));

    test::Session().StopPanel();
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 768, 1280, 32); }));
    EXPECT_EQ(CardinalProperty(id, "_NET_WM_STRUT_PARTIAL").at(3), 32);

    test::Session().StartPanel();
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 738, 1280, 32); }));
    EXPECT_EQ(CardinalProperty(id, "_NET_WM_STRUT_PARTIAL").at(3), 62);
}

TEST_F(DockX11Test, AutoHideLeavesAStripAndComesBackOnAMouseTouch)
{
    DockedBar b(desktop.get());
    b.bar->Sliding().Enabled = true;
    b.bar->Sliding().SlideTime = 150;
    b.bar->SetPlacement(bpTop);
    b.widget.show();
    const QString id = IdOf(b.widget);
    EXPECT_TRUE(WorkAreaBecomes({0, 32, 1280, 738}));

    test::Run("xdotool", {"mousemove", "640", "400"});
    b.bar->SetAutoHide(true);
    EXPECT_TRUE(WorkAreaBecomes({0, 0, 1280, 770}));  // nothing reserved
    const auto struts = CardinalProperty(id, "_NET_WM_STRUT_PARTIAL");
    EXPECT_TRUE(std::all_of(struts.begin(), struts.end(), [](long long v) { return v == 0; }));

    // Hidden by the component's own timer within about a second.
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, -30, 1280, 32); }, 4000))
        << WindowGeometry(id).y();
    EXPECT_TRUE(b.bar->IsHidden());

    test::Run("xdotool", {"mousemove", "640", "0"});
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 0, 1280, 32); }, 3000))
        << WindowGeometry(id).y();

    test::Run("xdotool", {"mousemove", "640", "400"});
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id).y() == -30; }, 4000));
}

TEST_F(DockX11Test, ASecondBarCannotTakeAClaimedAutoHideSlot)
{
    DockedBar first(desktop.get());
    first.bar->SetPlacement(bpTop);
    first.bar->SetAutoHide(true);
    first.widget.show();
    ASSERT_TRUE(first.bar->AutoHide());

    // Another process's bar would ask the same X server the same way: a
    // platform of its own.
    auto otherDesktop = platform::CreateNativeDockPlatform();
    DockedBar second(otherDesktop.get());
    QSignalSpy refused(second.bar.get(), &TacAppBar::UnableToAutoHide);
    second.bar->SetPlacement(bpTop);
    second.bar->SetAutoHide(true);
    second.widget.show();
    EXPECT_EQ(refused.count(), 1);
    EXPECT_FALSE(second.bar->AutoHide());
    const QString id = IdOf(second.widget);
    EXPECT_EQ(CardinalProperty(id, "_NET_WM_STRUT_PARTIAL").at(2), 32);
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 0, 1280, 32); }));

    // Once the first lets the slot go, the second may have it.
    first.bar->SetAutoHide(false);
    second.bar->SetAutoHide(true);
    EXPECT_TRUE(second.bar->AutoHide());
}

TEST_F(DockX11Test, AnotherProcessCannotTakeTheSlotUntilItsHolderEnds)
{
    QProcess holder;
    holder.start(qEnvironmentVariable("ORV_DOCK_PROBE"), {});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAllStandardOutput().trimmed(), "autohide=1");

    DockedBar b(desktop.get());
    b.bar->SetPlacement(bpTop);
    b.bar->SetAutoHide(true);
    EXPECT_FALSE(b.bar->AutoHide());

    QProcess refused;
    refused.start(qEnvironmentVariable("ORV_DOCK_PROBE"), {});
    ASSERT_TRUE(refused.waitForReadyRead(10000));
    EXPECT_EQ(refused.readAllStandardOutput().trimmed(), "autohide=0");
    refused.closeWriteChannel();
    refused.waitForFinished();

    // A holder that dies frees the slot with its windows.
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(WaitFor([&] {
        b.bar->SetAutoHide(true);
        return b.bar->AutoHide();
    }));
}

TEST_F(DockX11Test, TheDockedBarCannotBeMovedOffItsEdge)
{
    DockedBar b(desktop.get());
    b.bar->SetPlacement(bpTop);
    b.widget.show();
    const QString id = IdOf(b.widget);
    ASSERT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 0, 1280, 32); }));
    test::Run("xdotool", {"windowmove", "--sync", id, "200", "300"});
    test::Run("xdotool", {"windowsize", id, "500", "80"});
    test::Spin(300);
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(id) == QRect(0, 0, 1280, 32); }))
        << WindowGeometry(id).x() << "," << WindowGeometry(id).y();
}

}  // namespace
}  // namespace orv
