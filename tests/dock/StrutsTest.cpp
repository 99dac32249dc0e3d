/*
 * Checks the geometry behind docking on a 1280x800 screen. StrutsFor turns a bar's edge and
 * rectangle into a twelve-value partial strut and its four-value legacy form. AvailableRect
 * removes other panels' reservations from the screen to find the room left for a bar. Table cases
 * give the exact expected numbers.
 */
#include "platform/Struts.h"

#include <gtest/gtest.h>

namespace orv::platform {
namespace {

using Partial = std::array<std::uint32_t, 12>;

// partial holds the left, right, top and bottom widths, then an inclusive start and end coordinate
// along each of those four edges in the same order.
struct StrutCase {
    const char* name;
    AppBarEdge edge;
    QRect bar;
    Partial partial;
};

const QRect kScreen(0, 0, 1280, 800);

class StrutsForTest : public testing::TestWithParam<StrutCase> {};

TEST_P(StrutsForTest, ReservesFromTheScreenEdgeToTheFarSideOfTheBar)
{
    const StrutCase& c = GetParam();
    const Struts s = StrutsFor(c.edge, c.bar, kScreen);
    EXPECT_EQ(s.partial, c.partial);
    // The legacy strut must equal the partial strut's first four widths.
    const std::array<std::uint32_t, 4> legacy{c.partial[0], c.partial[1], c.partial[2], c.partial[3]};
    EXPECT_EQ(s.legacy, legacy);
}

// A top bar at y 30, 32 tall, reserves 30+32=62, covering the panel above it. A bottom bar at y
// 738 reserves 800-738=62. End coordinates are inclusive: full width gives 0..1279, and x 100 with
// width 600 gives 100..699. A bar above the screen clamps to 0.
INSTANTIATE_TEST_SUITE_P(
    Edges, StrutsForTest,
    testing::Values(
        StrutCase{"Top", ABE_TOP, QRect(0, 0, 1280, 32), {0, 0, 32, 0, 0, 0, 0, 0, 0, 1279, 0, 0}},
        StrutCase{"TopBelowAnotherPanel", ABE_TOP, QRect(0, 30, 1280, 32),
                  {0, 0, 62, 0, 0, 0, 0, 0, 0, 1279, 0, 0}},
        StrutCase{"Bottom", ABE_BOTTOM, QRect(0, 768, 1280, 32),
                  {0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 1279}},
        StrutCase{"BottomAboveAPanel", ABE_BOTTOM, QRect(0, 738, 1280, 32),
                  {0, 0, 0, 62, 0, 0, 0, 0, 0, 0, 0, 1279}},
        StrutCase{"BottomPartWidth", ABE_BOTTOM, QRect(100, 768, 600, 32),
                  {0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 100, 699}},
        StrutCase{"Left", ABE_LEFT, QRect(0, 0, 25, 800), {25, 0, 0, 0, 0, 799, 0, 0, 0, 0, 0, 0}},
        StrutCase{"Right", ABE_RIGHT, QRect(1255, 0, 25, 800),
                  {0, 25, 0, 0, 0, 0, 0, 799, 0, 0, 0, 0}},
        StrutCase{"FloatingReservesNothing", ABE_NONE, QRect(10, 10, 300, 32), {}},
        StrutCase{"EmptyRectReservesNothing", ABE_TOP, QRect(), {}},
        StrutCase{"OffScreenIsNeverNegative", ABE_TOP, QRect(0, -40, 1280, 32), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1279, 0, 0}}),
    [](const testing::TestParamInfo<StrutCase>& param) { return std::string(param.param.name); });

TEST(StrutsForTest, MeasuresFromTheWholeXScreenNotTheMonitor)
{
    // A second monitor below the first: the X screen is 1280x1600, and a bar
    // at the bottom of the lower monitor reserves 32 from the screen's bottom.
    const Struts s = StrutsFor(ABE_BOTTOM, QRect(0, 1568, 1280, 32), QRect(0, 0, 1280, 1600));
    // 1600-1568=32, counted from the bottom of the 1600-row screen.
    EXPECT_EQ(s.partial[3], 32u);
}

struct AvailableCase {
    const char* name;
    AppBarEdge edge;
    std::vector<Reservation> others;
    QRect expected;
};

class AvailableRectTest : public testing::TestWithParam<AvailableCase> {};

TEST_P(AvailableRectTest, TakesAwayOtherPanels)
{
    const AvailableCase& c = GetParam();
    EXPECT_EQ(AvailableRect(kScreen, c.edge, c.others), c.expected);
}

// A Reservation pairs four widths in left, right, top, bottom order with the panel's own
// rectangle.
const Reservation kBottomPanel{{0, 0, 0, 30}, QRect(0, 770, 1280, 30)};
const Reservation kTopPanel{{0, 0, 24, 0}, QRect(0, 0, 1280, 24)};
const Reservation kLeftPanel{{48, 0, 0, 0}, QRect(0, 0, 48, 800)};
// A bar stacked on kTopPanel: its reservation includes the panel's strip.
const Reservation kStackedTop{{0, 0, 56, 0}, QRect(0, 24, 1280, 32)};
// A bar away from the top edge that claims the strip down to it.
const Reservation kDetachedTop{{0, 0, 96, 0}, QRect(0, 64, 1280, 32)};

// StackedPanelsBothCount gives y 56, not 56+24, so reservations on one edge do not add up. For a
// top bar, the top reservation of a panel not touching that edge is skipped, leaving kTopPanel's
// 24. For a bottom bar the same panel counts fully, giving 96. An oversized reservation leaves an
// empty rectangle at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Panels, AvailableRectTest,
    testing::Values(
        AvailableCase{"Nothing", ABE_TOP, {}, kScreen},
        AvailableCase{"BottomPanelForTopBar", ABE_TOP, {kBottomPanel}, QRect(0, 0, 1280, 770)},
        AvailableCase{"BottomPanelForBottomBar", ABE_BOTTOM, {kBottomPanel}, QRect(0, 0, 1280, 770)},
        AvailableCase{"LeftPanelNarrowsATopBar", ABE_TOP, {kLeftPanel}, QRect(48, 0, 1232, 800)},
        AvailableCase{"StackedPanelsBothCount", ABE_TOP, {kStackedTop, kTopPanel},
                      QRect(0, 56, 1280, 744)},
        AvailableCase{"DetachedPanelAlongOurEdgeIgnored", ABE_TOP, {kTopPanel, kDetachedTop},
                      QRect(0, 24, 1280, 776)},
        AvailableCase{"DetachedPanelOnAnotherEdgeCounts", ABE_BOTTOM, {kDetachedTop},
                      QRect(0, 96, 1280, 704)},
        AvailableCase{"OversizedReservationLeavesEmpty", ABE_LEFT,
                      {{{0, 0, 5000, 0}, QRect(0, 0, 1280, 800)}}, QRect(0, 800, 1280, 0)}),
    [](const testing::TestParamInfo<AvailableCase>& param) { return std::string(param.param.name); });

TEST(AvailableRectTest, TwoBarsThatMakeRoomForEachOtherSettle)
{
    // Bar A at the edge, bar B stacked on it: A must not move below B.
    const Reservation a{{0, 0, 32, 0}, QRect(0, 0, 1280, 32)};
    const Reservation b{{0, 0, 64, 0}, QRect(0, 32, 1280, 32)};
    // B does not touch the top edge, so A ignores it and stays at 0; A does touch it, so B goes
    // under A at 32.
    EXPECT_EQ(AvailableRect(kScreen, ABE_TOP, {b}).top(), 0);
    EXPECT_EQ(AvailableRect(kScreen, ABE_TOP, {a}).top(), 32);
}

}  // namespace
}  // namespace orv::platform
