// Where lines go, how far the scroll bar reaches, and how the keyboard moves the selection.
#include "GridLayout.h"
#include "ParamModel.h"

#include <gtest/gtest.h>

namespace {

// Three groups of 3, 2 and 4 rows.
ParamModel ThreeGroups()
{
    ParamModel m;
    m.SetName({"&一&a0=a0", "a1=a1", "a2=a2", "&二&b0=b0", "b1=b1", "&三&c0=c0", "c1=c1", "c2=c2", "c3=c3"});
    return m;
}

// "g<line>@<y>" for each group header, "<line>@<y>" for each row; "-" for a line not laid out.
QString Lines(const ParamModel& m)
{
    QString s;
    auto one = [&](const char* prefix, float y, int32_t line) {
        s += QStringLiteral("%1%2@%3 ").arg(QLatin1String(prefix)).arg(line).arg(y < 0 ? QStringLiteral("-") : QString::number(y));
    };
    for (int32_t g = 0; g < static_cast<int32_t>(m.Groups.size()); ++g) {
        one("g", m.Groups[g].Y, m.Groups[g].Line);
        for (const ParamRow& r : m.Rows)
            if (r.Group == g)
                one("", r.Y, r.Line);
    }
    return s;
}

} // namespace

TEST(GridLayout, CollapsibleLinesInsideTheWindow)
{
    ParamModel m = ThreeGroups();
    m.Groups[1].Expanded = false;
    // 55 pixels of 10-pixel lines: lines 2 .. 7.5 of the counted lines are inside.
    GridLayout::View v{0, 2, 0, 55, 10};
    EXPECT_EQ(GridLayout::LayoutRows(m, v), 0);
    EXPECT_EQ(Lines(m), "g1@- 2@- 3@0 4@10 g5@20 0@- 0@- g6@30 7@40 8@50 9@- 10@- ");
    EXPECT_EQ(GridLayout::ContentHeight(m, 0, 0, 10), 100);
}

TEST(GridLayout, SingleGroupStacksHeaders)
{
    ParamModel m = ThreeGroups();
    // The current group is clamped into the groups.
    GridLayout::View v{1, 1, 7, 100, 10};
    EXPECT_EQ(GridLayout::LayoutRows(m, v), 2);
    EXPECT_EQ(Lines(m), "g0@0 0@- 0@- 0@- g0@10 0@- 0@- g0@20 1@- 2@30 3@40 4@50 ");
    v.CurGroup = 0;
    v.TopLine = 0;
    GridLayout::LayoutRows(m, v);
    // Later headers sit at the bottom: the last at round(100 - 10 - 1), each earlier one a line higher.
    EXPECT_EQ(Lines(m), "g0@0 1@10 2@20 3@30 g0@79 0@- 0@- g0@89 0@- 0@- 0@- 0@- ");
    EXPECT_EQ(GridLayout::ContentHeight(m, 1, 0, 10), 60);
    EXPECT_EQ(GridLayout::ContentHeight(m, 1, 2, 10), 70);
}

TEST(GridLayout, ScrollRange)
{
    EXPECT_EQ(GridLayout::ScrollMaximum(340, 300, 17), 3); // round(40 / 17 - 0.1) + 1
    EXPECT_EQ(GridLayout::ScrollMaximum(300, 300, 17), 1);
    EXPECT_EQ(GridLayout::ScrollMaximum(100, 55, 10), 5);
}

TEST(GridLayout, TopLineThatShowsALine)
{
    struct Case {
        int32_t style, line, top;
        double height;
        int32_t expected;
    };
    const Case cases[] = {
        {0, 3, 5, 50, 2},   // above the window: its line becomes the top
        {0, 7, 2, 50, 2},   // inside
        {0, 8, 2, 50, 4},   // below: round(8 - 5 + 1)
        {0, 10, 0, 55, 6},  // round(10 - 5.5 + 1) = round(5.5), halves to even
        {1, 5, 0, 80, 0},   // single-group style: three header lines come off the window
        {1, 6, 0, 80, 2},   // round(6 - 8 + 3 + 1)
        {1, 1, 3, 80, 0},
    };
    for (const Case& c : cases) {
        GridLayout::View v{c.style, c.top, 0, c.height, 10};
        EXPECT_EQ(GridLayout::TopLineToShow(c.line, v, 3), c.expected) << c.style << " " << c.line;
    }
}

TEST(GridLayout, KeyboardSelection)
{
    ParamModel m = ThreeGroups();
    m.Groups[1].Expanded = false;
    constexpr int32_t kStays = -100; // nothing at all happens
    struct Case {
        int32_t style, curGroup, selected;
        int32_t next, previous;
    };
    const Case cases[] = {
        // collapsible: rows of a folded group are skipped, the ends do nothing
        {0, 0, 2, 5, 1},
        {0, 0, 5, 6, 2},
        {0, 0, 0, 1, kStays},
        {0, 0, 8, kStays, 7},
        {0, 0, -1, 0, kStays},
        // single group: wrap within the current group's run
        {1, 1, 3, 4, 4},
        {1, 1, 4, 3, 3},
        {1, 2, 8, 5, 7},
        {1, 2, 5, 6, 8},
        {1, 2, 0, 5, 8}, // a selection outside the run comes into it
        {1, 2, -1, 5, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " group " << c.curGroup << " row " << c.selected);
        const auto next = GridLayout::NextRow(m, c.selected, c.style, c.curGroup);
        const auto previous = GridLayout::PreviousRow(m, c.selected, c.style, c.curGroup);
        EXPECT_EQ(next.value_or(kStays), c.next);
        EXPECT_EQ(previous.value_or(kStays), c.previous);
    }
    // With no later row shown, the selection stays where it is (and is reported again).
    m.Groups[2].Expanded = false;
    EXPECT_EQ(GridLayout::NextRow(m, 2, 0, 0), 2);
}

TEST(GridLayout, HitTests)
{
    ParamModel m = ThreeGroups();
    GridLayout::LayoutRows(m, {0, 0, 0, 200, 10});
    // Group one's header is 0..10, a0 10..20, a1 20..30.
    EXPECT_EQ(GridLayout::HeaderInside(m, 5, 10), 0);
    EXPECT_EQ(GridLayout::HeaderInside(m, 10, 10), -1);
    EXPECT_EQ(GridLayout::HeaderUnder(m, 10, 10), 0);
    EXPECT_EQ(GridLayout::RowAt(m, 10, 10), 0);   // a shared border belongs to the upper row
    EXPECT_EQ(GridLayout::RowAt(m, 20, 10), 0);
    EXPECT_EQ(GridLayout::RowInside(m, 20, 10), -1);
    EXPECT_EQ(GridLayout::RowInside(m, 25, 10), 1);
    EXPECT_EQ(GridLayout::RowAt(m, 500, 10), -1);
    EXPECT_EQ(GridLayout::RowAt(m, -995, 10), -1); // lines not laid out are never hit
}
