/*
 * Tests ScrollStrip, a row of fixed height whose content scrolls sideways by two arrow buttons.
 * Each case fills it through Fill, then checks which arrows show and the offset after arrow
 * clicks, ScrollBy or widening. Every resize is followed by Relayout before anything is checked.
 */
#include "app/ScrollStrip.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orv {
namespace {

class ScrollStripTest : public ::testing::Test {
protected:
    // Buttons are fixed at 26 px, so n buttons need 26n px: 3 of them (78 px) fit the 200 px
    // width, while 20 (520 px) overflow it.
    void Fill(int buttons)
    {
        for (int i = 0; i < buttons; ++i) {
            auto* button = new QToolButton;
            button->setFixedSize(26, 26);
            strip.ContentLayout()->addWidget(button);
        }
        strip.resize(200, ScrollStrip::kHeight);
        strip.show();
        strip.Relayout();
    }
    ScrollStrip strip;
};

TEST_F(ScrollStripTest, ContentThatFitsShowsNoArrows)
{
    Fill(3);
    EXPECT_EQ(strip.height(), 33);
    EXPECT_FALSE(strip.LeftArrow()->isVisible());
    EXPECT_FALSE(strip.RightArrow()->isVisible());
    EXPECT_EQ(strip.MaxOffset(), 0);
}

TEST_F(ScrollStripTest, ArrowsAppearWhereContentIsCutOff)
{
    Fill(20);  // 520 px in a 200 px strip
    EXPECT_FALSE(strip.LeftArrow()->isVisible());
    EXPECT_TRUE(strip.RightArrow()->isVisible());
    EXPECT_TRUE(strip.RightArrow()->autoRepeat());

    strip.RightArrow()->click();
    EXPECT_EQ(strip.Offset(), ScrollStrip::kStep);
    EXPECT_TRUE(strip.LeftArrow()->isVisible());
    EXPECT_TRUE(strip.RightArrow()->isVisible());

    // A step far past the end is held at MaxOffset, and at that end the right arrow hides.
    strip.ScrollBy(10000);
    EXPECT_EQ(strip.Offset(), strip.MaxOffset());
    EXPECT_FALSE(strip.RightArrow()->isVisible());
    strip.LeftArrow()->click();
    EXPECT_EQ(strip.Offset(), strip.MaxOffset() - ScrollStrip::kStep);
}

TEST_F(ScrollStripTest, WideningTheStripScrollsBackToTheStart)
{
    Fill(20);
    strip.ScrollBy(100);
    // At 1000 px the 520 px of content fit, so the earlier offset of 100 falls back to 0 and
    // neither arrow is needed.
    strip.resize(1000, ScrollStrip::kHeight);
    strip.Relayout();
    EXPECT_EQ(strip.Offset(), 0);
    EXPECT_FALSE(strip.LeftArrow()->isVisible());
    EXPECT_FALSE(strip.RightArrow()->isVisible());
}

}  // namespace
}  // namespace orv
