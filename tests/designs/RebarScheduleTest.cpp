// The schedule of the cap beam and the pile cap on the shared frame: weight totals always with two
// decimals and an empty line for a label that carries nothing before one that does; the totals
// rows, one or two concrete rows with their merges, and the figures kept for the steel ratio.
#include "RebarSchedule.h"
#include "ScheduleCells.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const RebSheet::ScheduleFrame& Frame()
{
    static const RebSheet::ScheduleFrame frame = {
        {"钢筋\n编号", "直径\n(mm)", "每根长\n(cm)", "根数", "共长\n(m)", "单位重\n(Kg/m)", "共重\n(Kg)"},
        {15, 15, 15, 12, 15, 15, 15},
        4.5,
        9,
        2.7,
        {{2, 1}, {5, 3}, {4, 2}, {6, 1}},
        "承台钢筋",
    };
    return frame;
}

// A table of the frame with bar rows of mark, diameter, length (cm), count and unit weight.
glTablePtr WithRows(const std::vector<QStringList>& rows)
{
    const glTablePtr t = RebarSchedule::NewTable(Frame());
    for (const QStringList& r : rows) {
        const int32_t i = RebSheet::AppendRow(*t);
        for (int c : {0, 1, 2, 3})
            t->Cell(i, c)->Text = r[c];
        t->Cell(i, 5)->Text = r[4];
    }
    return t;
}

} // namespace

TEST(RebarSchedule, WeightTotalsByLabel)
{
    struct Case {
        std::vector<RebWeightItem> items;
        const char* totals;
    } cases[] = {
        {{{"&28", 5394.4}, {"&12", 1752.75}, {"&28", 0.02}}, "&28:5394.42\n&12:1752.75"},
        {{{"&25", 12.5}}, "&25:12.50"},             // always two decimals
        {{{"&25", 0.125}}, "&25:0.12"},             // halves to even
        {{{"&20", 0}, {"&12", 3}}, "\n&12:3.00"},   // a failing label before a passing one
        {{{"&12", 3}, {"&20", 0}, {"", 5}}, "&12:3.00"}, // nothing after the last passing one
        {{{"&12", 3}, {"&20", -1}, {"^10", 2}}, "&12:3.00\n\n^10:2.00"},
        {{{"&12", 3}, {"&12 ", 2}}, "&12:3.00\n&12 :2.00"}, // labels compared exactly
        {{{"&12", INFINITY}, {"^8", 1}}, "\n^8:1.00"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RebarSchedule::SumRebWeight(c.items), QString::fromUtf8(c.totals)) << c.totals;
}

TEST(RebarSchedule, TotalsAndTwoConcreteRows)
{
    // The pile cap's form: two concrete rows, the headings and merges running over both.
    const glTablePtr t = WithRows({{"1", "&25", "744.1", "25", "3.85"}, {"6", "&12", "244.8", "70", "0.888"},
                                   {"1a", "&25", "100", "10", "3.85"}});
    const RebarSchedule::Schedule s = RebarSchedule::Complete(
        t, Frame(), {"一个\n承台合计", "全桥合计\n共3个"}, 3, {{"C25砼", 42.9}, {"C15砼", 3.432}});
    ASSERT_EQ(t->RowS(), 8);
    EXPECT_EQ(RowTexts(*t, 1), (QStringList{"1", "&25", "744.1", "25", "186.025", "3.85", "716.19625"}));
    EXPECT_EQ(RowTexts(*t, 4), (QStringList{"一个\n承台合计", "&25", "754.70Kg", "", "全桥合计\n共3个", "2264.10Kg", ""}));
    EXPECT_EQ(RowTexts(*t, 5), (QStringList{"", "&12", "152.17Kg", "", "", "456.51Kg", ""}));
    EXPECT_EQ(RowTexts(*t, 6), (QStringList{"", "C25砼", "42.90m3", "", "", "128.70m3", ""}));
    EXPECT_EQ(RowTexts(*t, 7), (QStringList{"", "C15砼", "3.43m3", "", "", "10.30m3", ""}));
    for (int r = 4; r <= 6; ++r)
        EXPECT_TRUE(t->Cell(r, 0)->MergeBottom && t->Cell(r, 4)->MergeBottom) << r;
    EXPECT_FALSE(t->Cell(7, 0)->MergeBottom);
    EXPECT_FALSE(t->Cell(3, 0)->MergeBottom);
    for (int r = 4; r <= 7; ++r)
        EXPECT_TRUE(t->Cell(r, 2)->MergeRight && t->Cell(r, 5)->MergeRight) << r;
    // The weight of one member as the rows show it; the volume of the last concrete row.
    EXPECT_NEAR(s.totalRebWeight, 754.70 + 152.17, 1e-9);
    EXPECT_EQ(s.concreteVolume, 3.432);
    EXPECT_EQ(t->Title, "承台钢筋");
    EXPECT_EQ(t->RowHeights()[0], 9);
    EXPECT_EQ(t->RowHeights()[7], 4.5);
    EXPECT_EQ(t->Cell(7, 1)->TextHeight, 2.7);
    ASSERT_EQ(s.block->Count(), 1);
    EXPECT_EQ(s.block->Item(1), t);
}

TEST(RebarSchedule, AnEmptyTotalsLineAddsNoRow)
{
    // The first diameter weighs nothing: its totals line is empty. The headings stand on the first
    // row that is written and the merges start there.
    const glTablePtr t = WithRows({{"1", "&28", "1548.7", "0", "4.83"}, {"8", "^10", "1000", "4", "0.617"}});
    const RebarSchedule::Schedule s =
        RebarSchedule::Complete(t, Frame(), {"一片\n盖梁合计", "全桥合计\n共1片"}, 1, {{"C30砼", 10}});
    ASSERT_EQ(t->RowS(), 5);
    EXPECT_EQ(RowTexts(*t, 3), (QStringList{"一片\n盖梁合计", "^10", "24.68Kg", "", "全桥合计\n共1片", "24.68Kg", ""}));
    EXPECT_EQ(RowTexts(*t, 4), (QStringList{"", "C30砼", "10.00m3", "", "", "10.00m3", ""}));
    EXPECT_TRUE(t->Cell(3, 0)->MergeBottom);
    EXPECT_FALSE(t->Cell(2, 0)->MergeBottom);
    EXPECT_NEAR(s.totalRebWeight, 24.68, 1e-12);

    // No weight at all: only the concrete row.
    const glTablePtr none = WithRows({{"1", "&28", "0", "17", "4.83"}});
    RebarSchedule::Complete(none, Frame(), {"一片\n盖梁合计", "全桥合计\n共1片"}, 1, {{"C30砼", 10}});
    ASSERT_EQ(none->RowS(), 3);
    EXPECT_EQ(none->Cell(2, 1)->Text, "C30砼");
}
