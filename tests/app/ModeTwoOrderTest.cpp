/*
 * Checks ModeTwoOrder, which turns each shortcut's LAUNCHED text into a display order. Counts
 * compare as numbers, and a tie puts the higher shortcut number first. The true flag must give
 * exactly the same list reversed. One parameterised test runs every case through both flags, and a
 * separate test checks that no shortcut is lost or repeated.
 */
#include "app/ModeTwoOrder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct OrderCase {
    const char* name;
    QStringList launched;  // LAUNCHED of shortcuts 1, 2, ...
    QList<OrvNumber> mostUsedFirst;
};

// Numbers the texts from 1 in list order, so position i holds shortcut i + 1. For example, {"4",
// "10", "4"} gives shortcut 2 the count 10, so it ranks first, then 3 before 1 on their tie at 4.
QList<LaunchCountEntry> Entries(const QStringList& launched)
{
    QList<LaunchCountEntry> entries;
    for (int i = 0; i < launched.size(); ++i)
        entries.append({static_cast<OrvNumber>(i + 1), launched.at(i)});
    return entries;
}

class ModeTwoOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ModeTwoOrderTest, RanksByCountThenNumberAndUsableRightIsTheReverse)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(ModeTwoOrder(Entries(c.launched), false), c.mostUsedFirst);
    QList<OrvNumber> reversed(c.mostUsedFirst.rbegin(), c.mostUsedFirst.rend());
    EXPECT_EQ(ModeTwoOrder(Entries(c.launched), true), reversed);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ModeTwoOrderTest,
    ::testing::Values(
        OrderCase{"worked_example", {"4", "10", "4"}, {2, 3, 1}},
        OrderCase{"all_zero", {"0", "0", "0", "0"}, {4, 3, 2, 1}},
        OrderCase{"absent_counts_read_as_zero", {"0", "", "2"}, {3, 2, 1}},
        // Three-digit keys would sort 1000 apart from the rest; as numbers
        // it is simply the largest count.
        OrderCase{"counts_of_four_digits", {"999", "1000", "5", "12345"}, {4, 2, 1, 3}},
        OrderCase{"equal_large_counts", {"1500", "7", "1500"}, {3, 1, 2}},
        OrderCase{"text_that_is_no_number", {"abc", "1"}, {2, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ModeTwoOrder, ShowsEveryShortcutExactlyOnce)
{
    QStringList launched;
    for (int i = 0; i < 127; ++i)
        launched << QString::number((i * 7919) % 3000);
    QList<OrvNumber> order = ModeTwoOrder(Entries(launched), false);
    std::sort(order.begin(), order.end());
    ASSERT_EQ(order.size(), 127);
    for (int i = 0; i < 127; ++i)
        EXPECT_EQ(order.at(i), i + 1);
}

}  // namespace
}  // namespace orv
