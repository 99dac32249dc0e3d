/*
 * Drives TacAppBar on a plain widget against a recording desktop. The desktop logs every appbar
 * message, tracks registrations, reservations and auto-hide slots, holds the other panels, and
 * lets tests send notifications. Tests check the message order when docking and the strips granted
 * under thickness limits and beside other panels. They also check auto-hide slots, registering
 * again after the native window is recreated, and the timed slide. SlideStep and HiddenRect are
 * tested as pure functions at the end.
 */
#include "platform/recording/RecordingDockPlatform.h"
#include "shell/TacAppBar.h"

#include <QApplication>
#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace orv {
namespace {

using platform::AppBarEdge;
using platform::RecordingDockPlatform;
using platform::Reservation;

// Offscreen widgets with a recording desktop of 1280x800.
class TacAppBarTest : public testing::Test {
protected:
    // The bar registers while it is being built, so the widget's geometry is set first. Sliding is
    // then turned off so each placement moves at once unless a test turns it back on.
    void SetUp() override
    {
        widget.setGeometry(100, 100, 400, 50);
        bar = std::make_unique<TacAppBar>(&widget, &desktop);
        bar->Sliding().Enabled = false;
    }

    std::vector<RecordingDockPlatform::Call> CallsSince(std::size_t first) const
    {
        // Calls from index first onward, so a test sees only what one action caused. first must
        // not exceed the current count.
        return {desktop.calls.begin() + static_cast<std::ptrdiff_t>(first), desktop.calls.end()};
    }

    // Members are destroyed in reverse order, so bar goes first and its ABM_REMOVE reaches a live
    // widget and desktop.
    RecordingDockPlatform desktop;
    QWidget widget;
    std::unique_ptr<TacAppBar> bar;
};

TEST_F(TacAppBarTest, RegistersAsAFramelessTopmostFloatingWindowBeforeItIsShown)
{
    ASSERT_FALSE(desktop.calls.empty());
    EXPECT_EQ(desktop.calls.front().message, platform::ABM_NEW);
    EXPECT_TRUE(desktop.IsRegistered(&widget));
    EXPECT_TRUE(widget.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(desktop.Topmost(&widget));
    EXPECT_EQ(bar->Placement(), bpFloat);
    EXPECT_EQ(widget.geometry(), QRect(100, 100, 400, 50));
    // Destroying the bar unregisters it, and ABM_REMOVE is the last message.
    bar.reset();
    EXPECT_EQ(desktop.calls.back().message, platform::ABM_REMOVE);
    EXPECT_FALSE(desktop.IsRegistered(&widget));
}

TEST_F(TacAppBarTest, PlacementNumbersAreTheDesktopEdgeNumbers)
{
    EXPECT_EQ(int(bpLeft), platform::ABE_LEFT);
    EXPECT_EQ(int(bpTop), platform::ABE_TOP);
    EXPECT_EQ(int(bpRight), platform::ABE_RIGHT);
    EXPECT_EQ(int(bpBottom), platform::ABE_BOTTOM);
    EXPECT_EQ(int(bpFloat), platform::ABE_NONE);
}

TEST_F(TacAppBarTest, DockingAsksForTheEdgeThenReservesItAndReportsDocked)
{
    QSignalSpy docked(bar.get(), &TacAppBar::Docked);
    const std::size_t first = desktop.calls.size();
    bar->SetPlacement(bpTop);

    const QRect strip(0, 0, 1280, 32);
    using Call = RecordingDockPlatform::Call;
    std::vector<Call> expected;
    // Docking first asks each of the four edges for its auto-hide bar, then offers the whole
    // screen with ABM_QUERYPOS, then claims a 32-row top strip with ABM_SETPOS.
    for (int e = 0; e < 4; ++e)
        expected.push_back({platform::ABM_GETAUTOHIDEBAR, &widget, AppBarEdge(e), QRect(), false});
    expected.push_back({platform::ABM_QUERYPOS, &widget, platform::ABE_TOP, QRect(0, 0, 1280, 800), false});
    expected.push_back({platform::ABM_SETPOS, &widget, platform::ABE_TOP, strip, false});
    EXPECT_EQ(CallsSince(first), expected);
    EXPECT_EQ(widget.geometry(), strip);
    EXPECT_EQ(desktop.Reserved(&widget), strip);
    ASSERT_EQ(docked.count(), 1);
    EXPECT_EQ(docked.at(0).at(0).value<TacAppBarPlacement>(), bpTop);
    EXPECT_EQ(bar->LastDockingPlace(), bpFloat);
}

// height is the wanted thickness, limited by minHeight and maxHeight; others are the reservations
// present while the bar docks.
struct DockCase {
    const char* name;
    TacAppBarPlacement placement;
    quint16 height, minHeight, maxHeight;
    std::vector<Reservation> others;
    QRect expected;
};

class DockedRectTest : public TacAppBarTest, public testing::WithParamInterface<DockCase> {};

TEST_P(DockedRectTest, TakesTheGrantedStripAtTheLimitedThickness)
{
    const DockCase& c = GetParam();
    desktop.otherPanels = c.others;
    bar->Docking().Height = c.height;
    bar->Docking().MinHeight = c.minHeight;
    bar->Docking().MaxHeight = c.maxHeight;
    // MaxWidth limits a side bar's thickness, so the Left case gets 25 although height is 32.
    bar->Docking().MaxWidth = 25;
    bar->SetPlacement(c.placement);
    EXPECT_EQ(widget.geometry(), c.expected);
    EXPECT_EQ(desktop.Reserved(&widget), c.expected);
}

const Reservation kTint2{{0, 0, 0, 30}, QRect(0, 770, 1280, 30)};
const Reservation kTopPanel{{0, 0, 24, 0}, QRect(0, 0, 1280, 24)};

// ThickerThanMaxIsCut cuts 40 to 35. ThinnerThanMinIsRaised raises 10 to 20, at y 800-20=780.
// MinWinsOverMax gives 40 because the minimum is above the maximum of 35. BottomAbovePanel sits at
// 770-32=738.
INSTANTIATE_TEST_SUITE_P(
    Cases, DockedRectTest,
    testing::Values(
        DockCase{"Top", bpTop, 32, 0, 35, {}, QRect(0, 0, 1280, 32)},
        DockCase{"Bottom", bpBottom, 32, 0, 35, {}, QRect(0, 768, 1280, 32)},
        DockCase{"BottomAbovePanel", bpBottom, 32, 0, 35, {kTint2}, QRect(0, 738, 1280, 32)},
        DockCase{"TopBelowPanel", bpTop, 32, 0, 35, {kTopPanel, kTint2}, QRect(0, 24, 1280, 32)},
        DockCase{"ThickerThanMaxIsCut", bpTop, 40, 0, 35, {}, QRect(0, 0, 1280, 35)},
        DockCase{"ThinnerThanMinIsRaised", bpBottom, 10, 20, 35, {}, QRect(0, 780, 1280, 20)},
        DockCase{"MinWinsOverMax", bpTop, 32, 40, 35, {}, QRect(0, 0, 1280, 40)},
        DockCase{"LeftUsesWidthLimits", bpLeft, 32, 0, 35, {}, QRect(0, 0, 25, 800)}),
    [](const testing::TestParamInfo<DockCase>& param) { return std::string(param.param.name); });

TEST_F(TacAppBarTest, AutoHideClaimsTheSlotReservesNothingAndHidesToAStrip)
{
    bar->SetPlacement(bpTop);
    bar->SetAutoHide(true);
    EXPECT_TRUE(bar->AutoHide());
    // Auto-hide takes the edge's slot and drops the reservation, but the shown bar keeps the full
    // strip.
    EXPECT_EQ(desktop.AutoHideBar(platform::ABE_TOP), &widget);
    EXPECT_TRUE(desktop.Reserved(&widget).isEmpty());
    EXPECT_EQ(widget.geometry(), QRect(0, 0, 1280, 32));

    bar->HideBar();
    EXPECT_TRUE(bar->IsHidden());
    // Hidden, the bar moves up by 30, leaving 2 of its 32 rows on screen.
    EXPECT_EQ(widget.geometry(), QRect(0, -30, 1280, 32));
    bar->ShowBar();
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_EQ(widget.geometry(), QRect(0, 0, 1280, 32));

    // Moving to another edge gives the first edge's slot back.
    bar->SetPlacement(bpBottom);
    EXPECT_EQ(desktop.AutoHideBar(platform::ABE_TOP), nullptr);
    EXPECT_EQ(desktop.AutoHideBar(platform::ABE_BOTTOM), &widget);

    // Turning auto-hide off frees the slot and reserves the bottom strip again.
    bar->SetAutoHide(false);
    EXPECT_EQ(desktop.AutoHideBar(platform::ABE_BOTTOM), nullptr);
    EXPECT_EQ(desktop.Reserved(&widget), QRect(0, 768, 1280, 32));
}

TEST_F(TacAppBarTest, ATakenSlotLeavesTheBarDockedAndReservingWithAutoHideOff)
{
    QWidget otherBar;
    // Another widget takes the top slot first, so the bar's request must fail.
    ASSERT_TRUE(desktop.SetAutoHideBar(&otherBar, platform::ABE_TOP, true));
    QSignalSpy refused(bar.get(), &TacAppBar::UnableToAutoHide);
    bar->SetPlacement(bpTop);
    bar->SetAutoHide(true);
    // The refusal is signalled once, auto-hide stays off and the reservation stays, so HideBar
    // below must not move the bar.
    EXPECT_EQ(refused.count(), 1);
    EXPECT_FALSE(bar->AutoHide());
    EXPECT_EQ(desktop.AutoHideBar(platform::ABE_TOP), &otherBar);
    EXPECT_EQ(desktop.Reserved(&widget), QRect(0, 0, 1280, 32));
    bar->HideBar();
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_EQ(widget.geometry(), QRect(0, 0, 1280, 32));
}

TEST_F(TacAppBarTest, HidingDoesNothingUnlessDockedWithAutoHide)
{
    bar->HideBar();  // floating
    EXPECT_FALSE(bar->IsHidden());
    bar->SetPlacement(bpTop);
    bar->HideBar();  // docked, no auto-hide
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_EQ(widget.geometry(), QRect(0, 0, 1280, 32));
}

TEST_F(TacAppBarTest, OtherPanelsChangingMovesAReservingBarOnly)
{
    bar->SetPlacement(bpBottom);
    // ABN_POSCHANGED makes a reserving bar dock again, here above the 30-row panel at 738.
    desktop.otherPanels = {kTint2};
    desktop.Notify(platform::ABN_POSCHANGED);
    EXPECT_EQ(widget.geometry(), QRect(0, 738, 1280, 32));

    bar->SetAutoHide(true);  // an auto-hidden bar uses the whole edge
    EXPECT_EQ(widget.geometry(), QRect(0, 768, 1280, 32));
    // An auto-hidden bar does not respond to other panels, so the same notification now sends no
    // message.
    const std::size_t first = desktop.calls.size();
    desktop.Notify(platform::ABN_POSCHANGED);
    EXPECT_TRUE(CallsSince(first).empty());
}

TEST_F(TacAppBarTest, ANewNativeWindowIsRegisteredAndPlacedAgain)
{
    bar->SetPlacement(bpTop);
    const std::size_t first = desktop.calls.size();
    widget.setWindowFlag(Qt::WindowStaysOnTopHint);  // recreates the native window
    widget.show();
    // The recreated window has to be registered again with ABM_NEW and given its place again with
    // ABM_SETPOS.
    const auto calls = CallsSince(first);
    auto has = [&](platform::AppBarMessage m) {
        return std::any_of(calls.begin(), calls.end(), [m](const auto& c) { return c.message == m; });
    };
    EXPECT_TRUE(has(platform::ABM_NEW));
    EXPECT_TRUE(has(platform::ABM_SETPOS));
    EXPECT_EQ(desktop.Reserved(&widget), QRect(0, 0, 1280, 32));
    EXPECT_TRUE(widget.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(TacAppBarTest, ADockedBarReturnsWhenMovedOrResized)
{
    bar->SetPlacement(bpTop);
    widget.show();
    // Moving a docked bar by hand is undone, possibly only after the event loop runs, so the check
    // waits.
    widget.setGeometry(200, 300, 500, 60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.geometry() == QRect(0, 0, 1280, 32); }, 2000));
}

TEST_F(TacAppBarTest, SlidesWithoutBlockingTheEventLoop)
{
    bar->SetPlacement(bpTop);
    widget.show();
    // Sliding is turned on only after the first docking, so just the move to the bottom slides,
    // over 300 ms.
    bar->Sliding().Enabled = true;
    bar->Sliding().SlideTime = 300;

    int ticks = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
    // A 10 ms timer counts how often the event loop ran during the slide.
    other.start(10);
    bar->SetPlacement(bpBottom);
    EXPECT_TRUE(bar->IsSliding());
    // SetPlacement returns before the first frame, and the event loop drives the rest.
    EXPECT_EQ(widget.geometry(), QRect(0, 0, 1280, 32));  // nothing moved yet
    QTest::qWait(120);
    EXPECT_GT(ticks, 3);  // the program answered other events meanwhile
    // At 120 of 300 ms the bar must be partway between the two edges.
    EXPECT_GT(widget.geometry().top(), 0);
    EXPECT_LT(widget.geometry().top(), 768);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->IsSliding(); }, 2000));
    EXPECT_EQ(widget.geometry(), QRect(0, 768, 1280, 32));
}

TEST_F(TacAppBarTest, ZeroSlideTimeOrAHiddenWindowJumps)
{
    bar->Sliding().Enabled = true;
    // A widget that is not yet shown jumps even with sliding on.
    bar->SetPlacement(bpTop);  // not shown yet
    EXPECT_FALSE(bar->IsSliding());
    EXPECT_EQ(widget.geometry(), QRect(0, 0, 1280, 32));
    widget.show();
    // A zero slide time jumps as well.
    bar->Sliding().SlideTime = 0;
    bar->SetPlacement(bpBottom);
    EXPECT_FALSE(bar->IsSliding());
    EXPECT_EQ(widget.geometry(), QRect(0, 768, 1280, 32));
}

TEST_F(TacAppBarTest, HidesOnDeactivationOrByTimerWhenTheMouseIsAwayAndShowsOnATouch)
{
    bar->SetPlacement(bpTop);
    widget.show();
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    bar->SetAutoHide(true);

    // The bar's last row is 31, and the mouse counts as near up to twice the double-click height
    // below it.
    QCursor::setPos(640, 31 + 2 * desktop.metrics.doubleClickHeight);
    EXPECT_TRUE(bar->IsMouseNear());
    QCursor::setPos(640, 400);
    EXPECT_FALSE(bar->IsMouseNear());
    // Its own timer leaves an active bar alone (the bar's timer sees to that).
    QTest::qWait(1300);
    EXPECT_FALSE(bar->IsHidden());

    // Activating another window takes activation from the bar, which must hide within a second.
    QWidget other;
    other.setGeometry(300, 300, 200, 100);
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->IsHidden(); }, 1000));
    EXPECT_EQ(widget.geometry(), QRect(0, -30, 1280, 32));

    // An Enter event shows the bar at once. With the mouse still away, the timer hides it again
    // within 2.5 seconds.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_EQ(widget.geometry(), QRect(0, 0, 1280, 32));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->IsHidden(); }, 2500));
}

struct SlideCase {
    const char* name;
    QRect from, to;
    qint64 elapsed;
    int duration;
    QRect expected;
};

class SlideStepTest : public testing::TestWithParam<SlideCase> {};

TEST_P(SlideStepTest, MovesLinearlyTruncatingTowardZero)
{
    const SlideCase& c = GetParam();
    EXPECT_EQ(TacAppBar::SlideStep(c.from, c.to, c.elapsed, c.duration), c.expected);
}

// Each coordinate and size moves by (to - from) * elapsed / duration, cut toward zero. ShowingDown
// gives -30 + 7 = -23. SizeToo at half time gives x 50, width 400 + 440 = 840 and height 50 - 9 =
// 41. Elapsed past the duration, or a zero duration, gives to.
INSTANTIATE_TEST_SUITE_P(
    Frames, SlideStepTest,
    testing::Values(
        SlideCase{"Start", QRect(0, 0, 1280, 32), QRect(0, -30, 1280, 32), 0, 200, QRect(0, 0, 1280, 32)},
        // 50 * 30 / 200 = 7.5: 7 either way, not 8 and not -8.
        SlideCase{"HidingUp", QRect(0, 0, 1280, 32), QRect(0, -30, 1280, 32), 50, 200, QRect(0, -7, 1280, 32)},
        SlideCase{"ShowingDown", QRect(0, -30, 1280, 32), QRect(0, 0, 1280, 32), 50, 200, QRect(0, -23, 1280, 32)},
        SlideCase{"SizeToo", QRect(100, 100, 400, 50), QRect(0, 0, 1280, 32), 100, 200, QRect(50, 50, 840, 41)},
        SlideCase{"End", QRect(0, 0, 1280, 32), QRect(0, 768, 1280, 32), 200, 200, QRect(0, 768, 1280, 32)},
        SlideCase{"PastTheEnd", QRect(0, 0, 1280, 32), QRect(0, 768, 1280, 32), 900, 200, QRect(0, 768, 1280, 32)},
        SlideCase{"NoDuration", QRect(0, 0, 1280, 32), QRect(0, 768, 1280, 32), 0, 0, QRect(0, 768, 1280, 32)}),
    [](const testing::TestParamInfo<SlideCase>& param) { return std::string(param.param.name); });

TEST(HiddenRectTest, LeavesTwiceTheBorderOnScreenAtEachEdge)
{
    platform::DockMetrics m{QRect(0, 0, 1280, 800)};
    m.borderWidth = 1;
    m.borderHeight = 2;
    // Twice the border stays visible. Top: -(32 - 2*2) = -28. Bottom: 800 - 4 = 796. The sides use
    // borderWidth: -(25 - 2) = -23 and 1280 - 2 = 1278.
    EXPECT_EQ(TacAppBar::HiddenRect(platform::ABE_TOP, QRect(0, 0, 1280, 32), m), QRect(0, -28, 1280, 32));
    EXPECT_EQ(TacAppBar::HiddenRect(platform::ABE_BOTTOM, QRect(0, 768, 1280, 32), m), QRect(0, 796, 1280, 32));
    EXPECT_EQ(TacAppBar::HiddenRect(platform::ABE_LEFT, QRect(0, 0, 25, 800), m), QRect(-23, 0, 25, 800));
    EXPECT_EQ(TacAppBar::HiddenRect(platform::ABE_RIGHT, QRect(1255, 0, 25, 800), m), QRect(1278, 0, 25, 800));
}

}  // namespace
}  // namespace orv
