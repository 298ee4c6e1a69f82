// How the split panel shares its room, and how a drag of the bar changes the share.
#include "SplitPanelModel.h"

#include <gtest/gtest.h>

namespace {

struct PaneCase {
    const char* name;
    bool horizontal;
    float value;
    double length; // of the panel along the split; the other side is 3000
    double first, second;
};

class PaneSizes : public testing::TestWithParam<PaneCase> {};

TEST_P(PaneSizes, FirstBarSecond)
{
    const PaneCase& c = GetParam();
    SplitPanelModel m;
    m.setHorizontalSplit(c.horizontal);
    if (c.horizontal)
        m.setHorizontalValue(c.value);
    else
        m.setVerticalValue(c.value);
    const double W = c.horizontal ? 3000 : c.length, H = c.horizontal ? c.length : 3000;
    const SplitPanelModel::Layout l = m.Arrange(W, H, 2);
    ASSERT_TRUE(l.BarVisible);
    if (c.horizontal) {
        EXPECT_EQ(l.First, (TwipRect{0, 0, W, c.first}));
        EXPECT_EQ(l.Bar, (TwipRect{0, c.first, W, 80}));
        EXPECT_EQ(l.Second, (TwipRect{0, c.first + 80, W, c.second}));
    } else {
        EXPECT_EQ(l.First, (TwipRect{0, 0, c.first, H}));
        EXPECT_EQ(l.Bar, (TwipRect{c.first, 0, 80, H}));
        EXPECT_EQ(l.Second, (TwipRect{c.first + 80, 0, c.second, H}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaneSizes,
    testing::Values(
        PaneCase{"FixedSecondStacked", true, 1500, 6000, 4420, 1500},
        PaneCase{"FixedSecondLeavesTheFirst500", true, 1500, 1800, 500, 1220},
        PaneCase{"FixedFirstSideBySide", false, -2000, 9000, 2000, 6920},
        PaneCase{"FixedFirstLeavesTheSecond500", false, -2000, 2000, 1420, 500},
        PaneCase{"RatioSideBySide", false, 0.3f, 10080, 3000, 7000},
        PaneCase{"RatioStacked", true, 0.25f, 4080, 1000, 3000},
        PaneCase{"OneIsAFixedSecondPane", false, 1, 5000, 4919, 1},
        PaneCase{"ZeroIsAFixedEmptyFirstPane", false, 0, 5000, 0, 4920},
        // Smaller than the bar and the least pane: the fixed pane would be negative; it is 0.
        PaneCase{"TooSmallForAFixedSecond", true, 1500, 300, 220, 0},
        PaneCase{"TooSmallForAFixedFirst", false, -1500, 300, 0, 220},
        PaneCase{"SmallerThanTheBar", false, 0.3f, 50, 0, 0}),
    [](const testing::TestParamInfo<PaneCase>& info) { return std::string(info.param.name); });

TEST(PaneSizes, OneVisibleChildFillsThePanelAndNoneMovesNothing)
{
    SplitPanelModel m;
    const auto one = m.Arrange(5000, 4000, 1);
    EXPECT_FALSE(one.BarVisible);
    EXPECT_EQ(one.First, (TwipRect{0, 0, 5000, 4000}));
    EXPECT_EQ(m.Arrange(5000, 4000, 0).Panes, 0);
    EXPECT_EQ(m.Arrange(5000, 4000, 3).Panes, 2) << "only the first two visible children count";
}

TEST(PaneSizes, EachDirectionKeepsItsOwnRule)
{
    SplitPanelModel m;
    m.setVerticalValue(-2000);
    m.setHorizontalValue(0.5f);
    EXPECT_EQ(m.Arrange(9000, 4080, 2).First.Width, 2000);
    m.setHorizontalSplit(true);
    EXPECT_EQ(m.Arrange(9000, 4080, 2).First.Height, 2000);
    m.setHorizontalSplit(false);
    EXPECT_EQ(m.Arrange(9000, 4080, 2).First.Width, 2000);
}

struct DragCase {
    const char* name;
    bool horizontal;
    float value;
    double length;
    float barAt, pressAt, moveTo; // along the drag: the bar's place, the press and the move on the bar
    float bar;                     // the bar's new place
    float ratio, paneSize;
    double firstAfter; // first pane's length once the panel is laid out again at `length`
};

class BarDrag : public testing::TestWithParam<DragCase> {};

TEST_P(BarDrag, MovesTheBarWithinItsLimits)
{
    const DragCase& c = GetParam();
    SplitPanelModel m;
    m.setHorizontalSplit(c.horizontal);
    c.horizontal ? m.setHorizontalValue(c.value) : m.setVerticalValue(c.value);
    const double W = c.horizontal ? 3000 : c.length, H = c.horizontal ? c.length : 3000;
    ASSERT_TRUE(m.Press(1, c.horizontal ? 40 : c.pressAt, c.horizontal ? c.pressAt : 40));
    const auto mv = m.DragMove(true, c.barAt, c.horizontal ? 40 : c.moveTo, c.horizontal ? c.moveTo : 40, W, H);
    ASSERT_TRUE(mv.BarPos.has_value());
    EXPECT_FLOAT_EQ(*mv.BarPos, c.bar);
    EXPECT_FLOAT_EQ(c.horizontal ? mv.Y : mv.X, c.bar) << "the move reports the bar's new place";
    EXPECT_FLOAT_EQ(c.horizontal ? mv.X : mv.Y, 40);
    EXPECT_FLOAT_EQ(m.PaneRatio(c.horizontal), c.ratio);
    EXPECT_FLOAT_EQ(m.PaneSize(c.horizontal), c.paneSize);
    EXPECT_TRUE(m.Release(1));
    const auto l = m.Arrange(W, H, 2);
    EXPECT_NEAR(c.horizontal ? l.First.Height : l.First.Width, c.firstAfter, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BarDrag,
    testing::Values(
        DragCase{"RatioFollowsThePointer", false, 0.3f, 10080, 3000, 40, 1040, 4000, 0.4f, -4000, 4000},
        DragCase{"StopsAt95Percent", false, 0.3f, 10080, 3000, 40, 6940, 9500, 0.95f, -9500, 9500},
        DragCase{"StopsAt5Percent", true, 0.3f, 10080, 3000, 40, -5000, 500, 0.05f, -500, 500},
        // A fixed second pane stays the fixed one: its new length is what the bar left it.
        DragCase{"FixedSecondStaysFixed", true, 1500, 6000, 4420, 40, -960, 3420, 3420 / 5920.f, 2500, 3420},
        DragCase{"FixedFirstStaysFixed", false, -2000, 9000, 2000, 40, 1040, 3000, 3000 / 8920.f, -3000, 3000}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST(BarDrag, FixedSecondPaneKeepsItsLengthWhenThePanelGrows)
{
    SplitPanelModel m;
    m.setHorizontalSplit(true);
    m.setHorizontalValue(1500);
    m.Press(1, 40, 40);
    m.DragMove(true, 4420, 40, -960, 3000, 6000); // the second pane becomes 2500
    m.Release(1);
    const auto l = m.Arrange(3000, 9000, 2);
    EXPECT_EQ(l.Second.Height, 2500);
    EXPECT_EQ(l.First.Height, 9000 - 80 - 2500);
}

TEST(BarDrag, OnlyTheLeftButtonDrags)
{
    SplitPanelModel m;
    EXPECT_FALSE(m.Press(2, 10, 10));
    EXPECT_FALSE(m.Dragging());
    const auto mv = m.DragMove(false, 3000, 500, 700, 10080, 3000);
    EXPECT_FALSE(mv.BarPos.has_value());
    EXPECT_TRUE(mv.Raise) << "a move without the left button is reported unchanged";
    EXPECT_EQ(mv.X, 500);
    EXPECT_FLOAT_EQ(m.PaneRatio(false), 0.3f);
    EXPECT_FALSE(m.Release(2));
}

TEST(BarDrag, NoRoomAlongTheDragMovesNothing)
{
    // A side-by-side panel narrower than the bar, however tall, has nothing to share: a drag would
    // divide by zero and store a ratio that is not a number.
    SplitPanelModel m;
    m.Press(1, 10, 10);
    const auto mv = m.DragMove(true, 0, 30, 10, 80, 5000);
    EXPECT_FALSE(mv.BarPos.has_value());
    EXPECT_FALSE(mv.Raise);
    EXPECT_FLOAT_EQ(m.PaneRatio(false), 0.3f);
    // A wide but flat panel still drags sideways.
    EXPECT_TRUE(m.DragMove(true, 3000, 1010, 10, 10080, 60).BarPos.has_value());
}

} // namespace
