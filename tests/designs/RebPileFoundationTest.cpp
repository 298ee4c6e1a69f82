// The pile foundation (1007): its grid lists, value entries and count rule, the bar schedule and
// report to the digit, the drawing's texts with their pick keys, the sheets, batches of schedules
// and the information view.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "GridRows.h"
#include "Numbers.h"
#include "ParamModel.h"
#include "RebPileFoundation.h"
#include "RebSheet.h"
#include "ScheduleCells.h"
#include "SchedulePager.h"
#include "glFrameNoName.h"
#include "glLine.h"
#include "glPointer.h"
#include "glTable.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The values a freshly built design reports, in GetValue's order; the tests compare against it
// both for the creation state and to show that rejected entries leave every value as it was.
const QStringList kDefaults = {
    "桩基连接结构=0",   "桩基伸入结构距离=10",     "桩基直径=130",   "桩基保护层厚=7.5", "主筋扩口宽度=20",
    "主筋收口宽度=20",  "桩基砼标号=1",            "主筋配筋方式=0", "N1N2根数=22",      "主筋截断长度L1=1600",
    "是否设桩三角形加强筋=0", "N5钢筋的方式=0",     "N3钢筋加密段长=800", "N1N2直径=8",   "N3直径=1",
    "N4直径=7",         "N5直径=2",                "N6直径=2",       "N7直径=7",         "桩顶标高=0",
    "桩底标高=-30",     "墩号=左幅1#",             "桩编号=A",       "里程=K0+100.000",  "桩根数=1",
};

// The grid's pick keys (the hash of the upper-cased key).
constexpr int32_t kDiameter = 533464488, kCover = 999709848, kEmbedment = 1248496684, kCutOff = 1369263694,
                  kDense = 112496653, kN1N2 = 1122734746, kN3 = 206350008, kN4 = 207273529, kN5 = 208197050,
                  kN6 = 209120571, kN7 = 210044092;

} // namespace

TEST(RebPileFoundation, GridListsAndEditableRows)
{
    RebPileFoundation d;
    // Each row reads "label=key"; an "&group&" prefix opens a group, and a {choice;key#flag|...}
    // list names rows that a choice turns on (#1) or off (#0), as the EditableRows cases below
    // bear out.
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 22);
    EXPECT_EQ(full[0], QStringLiteral("&构造参数(cm)&桩基连接结构{盖梁;1#0|台帽;1#0|承台;1#1}=桩基连接结构"));
    EXPECT_EQ(full[8],
              QStringLiteral("&受力钢筋&主筋配筋方式{分段配筋;主筋截断长度L1#1|通长配筋;主筋截断长度L1#0}=主筋配筋方式"));
    EXPECT_EQ(full[11],
              QStringLiteral("N1、N2钢筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N1N2直径"));
    EXPECT_EQ(full[17], QStringLiteral("&其他钢筋&是否设桩三角形加强筋{否;N7直径,0|是;N7直径,1}=是否设桩三角形加强筋"));
    EXPECT_EQ(full[21], QStringLiteral("桩底标高=桩底标高"));
    // 16 rows: the cover row opens the construction group on its own, then rows 4-6 and rows 8-19
    // of the full list follow unchanged (1 + 3 + 12).
    const QStringList reduced = d.GetParam(1);
    ASSERT_EQ(reduced.size(), 16);
    EXPECT_EQ(reduced[0], QStringLiteral("&构造参数(cm)&桩基保护层厚=桩基保护层厚"));
    EXPECT_EQ(reduced.mid(1), full.mid(4, 3) + full.mid(8, 12));
    // Any index other than 0 or 1 yields a list holding one empty string, not an empty list.
    EXPECT_EQ(d.GetParam(2), QStringList{QString()});
    EXPECT_EQ(d.GetParam(-1), QStringList{QString()});

    ParamModel grid;
    grid.SetName(full);
    // The five groups come from the five "&...&" headings; the last one holds the two elevation
    // rows.
    ASSERT_EQ(grid.Rows.size(), 22u);
    ASSERT_EQ(grid.Groups.size(), 5u);
    EXPECT_EQ(grid.Groups[4].Name, QStringLiteral("标高参数(m)"));
    // The drawing gives its dimensions and callouts the grid's pick keys.
    const std::pair<int, int32_t> picks[] = {{1, kEmbedment}, {2, kDiameter}, {3, kCover}, {10, kCutOff},
                                             {11, kN1N2},     {13, kDense},   {14, kN3},   {15, kN4},
                                             {16, kN5},       {18, kN6},      {19, kN7}};
    // These are the same keys DrawingTextsAndPickKeys expects on the drawn dimensions and
    // callouts, so a pick in the drawing can find its grid row.
    for (const auto& [row, key] : picks)
        EXPECT_EQ(grid.Rows[size_t(row)].PickKey, key) << row;

    // Rows 0..21, E editable.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "E-EEEEEEEEEEEEEEEEE-EE"},
        {{"桩基连接结构=2"}, "EEEEEEEEEEEEEEEEEEE-EE"},
        {{"桩基连接结构=1", "主筋配筋方式=1"}, "E-EEEEEEEE-EEEEEEEE-EE"},
        {{"是否设桩三角形加强筋=1"}, "E-EEEEEEEEEEEEEEEEEEEE"},
    };
    // With the defaults, row 1 (embedment) is locked because the connection is a cap beam, and row
    // 19 (N7) is locked because triangle bars are off; each case flips one of those switches.
    for (const auto& [entries, rows] : cases)
        EXPECT_EQ(EditableRows<RebPileFoundation>(entries), rows) << entries.join(",").toStdString();
}

TEST(RebPileFoundation, ValuesAtCreationAndTheirRoundTrip)
{
    RebPileFoundation d;
    // 1007 is the design's ID.
    EXPECT_EQ(d.ID(), 1007);
    EXPECT_EQ(d.GetValue(), kDefaults);
    RebPileFoundation s;
    // With adjust false, every entry is stored as written, including decimals, text fields and a
    // count that the new diameter would otherwise change.
    s.SetValue({"桩基连接结构=2", "桩基伸入结构距离=15.5", "桩基直径=150", "桩基保护层厚=6", "主筋扩口宽度=0",
                "主筋收口宽度=12.5", "桩基砼标号=3", "主筋配筋方式=1", "N1N2根数=31", "主筋截断长度L1=1234.5",
                "是否设桩三角形加强筋=1", "N5钢筋的方式=1", "N3钢筋加密段长=900", "N1N2直径=9", "N3直径=0",
                "N7直径=10", "桩顶标高=12.345", "桩底标高=-40.5", "墩号=右幅3#", "桩编号=B", "里程=K1+234.5",
                "桩根数=4"},
               false);
    const QStringList values = s.GetValue();
    RebPileFoundation fresh;
    // Feeding GetValue's output into a fresh design must reproduce it exactly, so the two agree on
    // key order and number format.
    fresh.SetValue(values, false);
    EXPECT_EQ(fresh.GetValue(), values);
    EXPECT_EQ(ValueOf(fresh, "N1N2根数"), "31") << "not adjusted";
}

TEST(RebPileFoundation, EntriesAndWhatTheyStore)
{
    // Each case starts from a new design, applies the entries with SetValue(entries, adjust),
    // draws if asked, then reads one key. Keys match without regard to case. An entry needs
    // exactly one '='. With adjust, a diameter entry recomputes the bar count: 150 gives 28.8, and
    // 28.8 + 0.5 rounds to 29, which is raised to the even 30. Entries apply in order, so a count
    // written after a diameter wins, and one written before it is overwritten. The concrete index
    // rounds 2.5 to 2 and 3.5 to 4.
    struct Case {
        QStringList entries;
        bool adjust;
        bool draw; // read after a drawing
        const char* key;
        const char* expected;
    } cases[] = {
        {{"桩基直径=150"}, false, false, "桩基直径", "150"},
        {{"n1n2根数=20"}, false, false, "N1N2根数", "20"},
        {{"主筋截断长度l1=1200"}, false, false, "主筋截断长度L1", "1200"},
        {{"533464488=150"}, true, false, "桩基直径", "130"}, // a number names no key here
        {{"桩基直径"}, true, false, "桩基直径", "130"},
        {{"a=b=c"}, true, false, "桩基直径", "130"},
        {{"桩基直径=150=1"}, true, false, "桩基直径", "130"},
        {{"桩基直径=150"}, true, false, "N1N2根数", "30"}, // 28.8 + 0.5: 29, odd
        {{"桩基直径=150"}, false, false, "N1N2根数", "22"},
        {{"N1N2根数=40", "N1N2直径=8"}, true, false, "N1N2根数", "22"},
        {{"N1N2直径=9"}, true, false, "N1N2根数", "18"},
        {{"N1N2直径=9", "N1N2根数=40"}, true, false, "N1N2根数", "40"},
        {{"N5直径=15"}, true, false, "N5直径", "8"}, // outside the list: 25 mm
        {{"N5直径=-1"}, true, false, "N5直径", "8"},
        {{"桩基砼标号=2.5"}, true, false, "桩基砼标号", "2"},
        {{"桩基砼标号=3.5"}, true, false, "桩基砼标号", "4"},
        {{"桩基保护层厚=-5"}, true, false, "桩基保护层厚", "-5"}, // no range check
        {{"桩底标高=-45.25"}, true, false, "桩底标高", "-45.25"},
        {{"墩号=2#"}, true, false, "墩号", "2#"},
        {{"墩号="}, true, false, "墩号", ""},
        // Counts are held to 6..120, even, once drawn.
        {{"N1N2根数=5"}, true, false, "N1N2根数", "5"},
        {{"N1N2根数=5"}, true, true, "N1N2根数", "6"},
        {{"N1N2根数=23"}, true, true, "N1N2根数", "24"},
        {{"N1N2根数=200"}, true, true, "N1N2根数", "120"},
        {{"N1N2根数=-7"}, true, true, "N1N2根数", "6"},
        // Not a number: that entry is skipped, the others are applied, nothing is raised.
        {{"桩基保护层厚=5", "桩基直径=abc", "主筋扩口宽度=30"}, true, false, "桩基保护层厚", "5"},
        {{"桩基保护层厚=5", "桩基直径=abc", "主筋扩口宽度=30"}, true, false, "主筋扩口宽度", "30"},
        {{"桩基直径=abc"}, true, false, "N1N2根数", "22"},
        {{"桩基直径=12abc"}, true, false, "桩基直径", "130"},
        {{"N1N2根数=1.5.2"}, true, false, "N1N2根数", "22"},
        {{"桩基直径=inf"}, true, false, "桩基直径", "130"},
        // Beyond 1e6 in the grid's unit is no number either.
        {{"桩基直径=1e7"}, true, false, "桩基直径", "130"},
        {{"桩顶标高=-1000001"}, true, false, "桩顶标高", "0"},
        {{"桩根数=1e12"}, true, false, "桩根数", "1"},
        {{"桩根数=1000000"}, true, false, "桩根数", "1000000"},
        // A pile far beyond practice: the count is held at the rule's largest, never overflows.
        {{"N1N2直径=0", "桩基直径=2000"}, true, false, "N1N2根数", "32766"},
        {{"N1N2直径=0", "桩基直径=1000000"}, true, false, "N1N2根数", "32766"},
    };
    // Every case builds a new design, so no case sees another's values.
    for (const Case& c : cases) {
        RebPileFoundation d;
        d.SetValue(c.entries, c.adjust);
        // The count is held to an even number in 6..120 only when drawing: 5 becomes 6, 23 becomes
        // 24, 200 becomes 120, and -7 becomes 6, while an undrawn 5 stays 5.
        if (c.draw)
            d.Draw();
        EXPECT_EQ(ValueOf(d, QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << c.entries.join(",").toStdString() << (c.adjust ? " adjusting" : "") << (c.draw ? " drawn" : "");
    }
    RebPileFoundation nothing;
    // An unknown key, an empty key, an empty entry, an empty value and a non-number are each
    // skipped; an empty list changes nothing, so every default survives.
    nothing.SetValue({"XYZ=1", "=5", "", "桩基直径=", "N3直径=x"}, true);
    nothing.SetValue({}, true);
    EXPECT_EQ(nothing.GetValue(), kDefaults);
    // Drawing the schedule alone clamps as well.
    RebPileFoundation schedule;
    schedule.SetValue({"N1N2根数=23"});
    // The schedule path applies the same even 6..120 clamp as a full Draw.
    schedule.DrawRebTable();
    EXPECT_EQ(ValueOf(schedule, "N1N2根数"), "24");
}

TEST(RebPileFoundation, ScheduleAtTheDefaults)
{
    RebPileFoundation d;
    // Eleven columns; one header row plus six bar rows, N1 to N6.
    const glTablePtr t = ScheduleOf(d);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->ColS(), 11);
    ASSERT_EQ(t->RowS(), 7);
    QStringList header;
    for (int32_t c = 0; c < 11; ++c)
        header << t->Cell(0, c)->Text;
    // The header's third cell is empty because cell (0,1) merges right over column 2.
    EXPECT_EQ(header, (QStringList{"墩号/桩编号/里程", "高程及尺寸", "", "钢筋\n编号", "直径\n(mm)", "单根长\n(cm)",
                                   "根数", "共长\n(m)", "单位重\n(Kg/m)", "共重\n(Kg)", "桩基材料数量\n合计(1 根桩)"}));
    // The widths sum to 144, the table width used for centring on the sheets below.
    EXPECT_EQ(t->ColWidths(), (std::vector<double>{20, 15, 13, 8, 10, 13, 8, 10, 12, 11, 24}));
    EXPECT_EQ(t->Cell(1, 0)->Text, QStringLiteral("左幅1#\nA\nK0+100.000"));
    // Pile length is top minus bottom, 0 - (-30) = 30 m; levels show three decimals and lengths in
    // cm one decimal.
    const QStringList labels[] = {{"桩顶(m):", "0.000"},     {"桩底(m):", "-30.000"}, {"桩长L(m):", "30.000"},
                                  {"桩径(cm):", "130"},       {"L1(cm):", "1600.0"},   {"L2(cm):", "2990.0"}};
    for (int32_t r = 1; r <= 6; ++r)
        EXPECT_EQ(ShownRow(*t, r, 1, 2), labels[r - 1]) << r;
    // The bar rows as drawn, each cell holding its full-precision number.
    const QStringList rows[] = {
        {"1", "&25", "3104.0", "11", "341.4", "3.85", "1314.5"},
        {"2", "&25", "1702.0", "11", "187.2", "3.85", "720.8"},
        {"3", "^10", "70239.1", "1", "702.4", "0.62", "433.4"},
        {"4", "&22", "391.0", "16", "62.6", "2.98", "186.5"},
        {"5", "&12", "平均421.5", "7", "28.5", "0.89", "25.3"},
        {"6", "&12", "55.6", "64", "35.6", "0.89", "31.6"},
    };
    // Worked row 1: 3104.0 cm × 11 bars = 34144 cm = 341.44 m, and 341.44 × 3.85 = 1314.5 kg. Row
    // 3 is one spiral of 702.4 m × 0.617 = 433.4 kg.
    for (int32_t r = 1; r <= 6; ++r)
        EXPECT_EQ(ShownRow(*t, r), rows[r - 1]) << r;
    // A cell keeps the full-precision number and is only rounded when shown; LeadingNumber reads
    // the number at the start of the text.
    EXPECT_NEAR(Numbers::LeadingNumber(t->Cell(3, 5)->Text), 70239.08097422945, 1e-9);
    // Pile length 30 plus 2√1.04 ≈ 2.0396, less 1, gives 31.0396 m, stored as 3103.96... cm and
    // shown as 3104.0.
    EXPECT_EQ(t->Cell(1, 5)->Text, Numbers::ToText((30 + 2 * std::sqrt(1.04) - 1) * 100));
    EXPECT_EQ(t->Cell(3, 8)->Text, "0.617");
    // Each diameter's total sums its rows: &25 is 1314.5 + 720.8 = 2035.3, and &12 is 25.3 + 31.6
    // = 56.9. The concrete is π × 0.65² × 30 ≈ 39.8 m3.
    EXPECT_EQ(t->Cell(1, 10)->Text, QStringLiteral("&25(Kg): 2035.3\n^10(Kg): 433.4\n&22(Kg): 186.5\n&12(Kg): 56.9\n"
                                                   "C25砼(m3): 39.8"));
    // Merged: the identification and the totals over every bar row, the header over columns 1-2.
    for (int32_t r = 1; r < 6; ++r)
        EXPECT_TRUE(t->Cell(r, 0)->MergeBottom && t->Cell(r, 10)->MergeBottom) << r;
    // The last bar row ends the merge, so it does not merge down.
    EXPECT_FALSE(t->Cell(6, 0)->MergeBottom);
    EXPECT_TRUE(t->Cell(0, 1)->MergeRight);
    for (int32_t r = 1; r <= 6; ++r) {
        EXPECT_TRUE(t->Cell(r, 1)->HideLineRight) << r;
        const bool hidden = r == 1 || r == 3 || r == 5 || r == 6;
        EXPECT_EQ(t->Cell(r, 1)->HideLineBottom, hidden) << r;
        EXPECT_EQ(t->Cell(r, 2)->HideLineBottom, hidden) << r;
    }
    EXPECT_EQ(t->Title, QStringLiteral("左幅1#A"));
    // The table's top-left sits at (155.5, 180); a scope bottom of 144 makes it 36 high, the row
    // step the batches below rely on.
    EXPECT_EQ(t->insPtX, 155.5);
    EXPECT_EQ(t->insPtY, 180);
    EXPECT_EQ(t->GetScope()[1], 144);
    // Bar rows use text height 2.7.
    EXPECT_EQ(t->Cell(4, 4)->TextHeight, 2.7);
}

TEST(RebPileFoundation, ScheduleVariants)
{
    {   // Triangle bars: a seventh bar row, the merges down to it, 40.5 high.
        RebPileFoundation d;
        d.SetValue({"是否设桩三角形加强筋=1"});
        const glTablePtr t = ScheduleOf(d);
        // The N7 row is added as row 7, so the merges and the totals cell reach one row further.
        ASSERT_EQ(t->RowS(), 8);
        EXPECT_EQ(ShownRow(*t, 7, 3, 6), (QStringList{"7", "&22", "311.0", "16"}));
        // The cell holds 311; ShownRow formats it to one decimal as 311.0.
        EXPECT_EQ(t->Cell(7, 5)->Text, "311");
        EXPECT_TRUE(t->Cell(6, 0)->MergeBottom && t->Cell(6, 10)->MergeBottom);
        // &22 now sums at full precision before rounding: 391 × 16 cm gives 186.43 kg, 311 × 16 cm
        // gives 148.28 kg, and together they make 334.7.
        EXPECT_TRUE(t->Cell(1, 10)->Text.startsWith(QStringLiteral("&25(Kg): 2035.3\n^10(Kg): 433.4\n&22(Kg): 334.7\n")))
            << t->Cell(1, 10)->Text.toStdString();
        // One more bar row makes the table 4.5 taller than the 36 of the default layout.
        EXPECT_EQ(t->GetScope()[4] - t->GetScope()[1], 40.5);
        EXPECT_TRUE(t->Cell(7, 1)->Text.isEmpty());
    }
    {   // Full length: row 2 repeats row 1.
        RebPileFoundation d;
        d.SetValue({"主筋配筋方式=1"});
        const glTablePtr t = ScheduleOf(d);
        // Full-length N2 takes N1's length, count and weights, so the rows match cell for cell.
        EXPECT_EQ(ShownRow(*t, 2), (QStringList{"2", "&25", "3104.0", "11", "341.4", "3.85", "1314.5"}));
        EXPECT_EQ(t->Cell(2, 5)->Text, t->Cell(1, 5)->Text);
        EXPECT_EQ(Shown(*t, 6, 2), "2990.0") << "L2 in both layouts";
    }
    {   // A spiral in the flared top.
        RebPileFoundation d;
        d.SetValue({"N5钢筋的方式=1"});
        const glTablePtr t = ScheduleOf(d);
        // With a spiral, N5 becomes a single bar of 4149.3 cm, so 41.5 m.
        EXPECT_EQ(ShownRow(*t, 5, 3, 7), (QStringList{"5", "&12", "4149.3", "1", "41.5"}));
        EXPECT_NEAR(Numbers::LeadingNumber(t->Cell(5, 5)->Text), 4149.271061544679, 1e-9);
    }
    {   // Three identical piles: the rows of one, the totals and the concrete of three.
        RebPileFoundation d;
        d.SetValue({"桩根数=3"});
        const glTablePtr t = ScheduleOf(d);
        EXPECT_EQ(ShownRow(*t, 1), (QStringList{"1", "&25", "3104.0", "11", "341.4", "3.85", "1314.5"}));
        // Three piles multiply only the totals column: 2035.3 × 3 = 6105.9 kg of &25, and 39.82 ×
        // 3 ≈ 119.5 m3 of concrete.
        EXPECT_EQ(t->Cell(0, 10)->Text, QStringLiteral("桩基材料数量\n合计(3 根桩)"));
        EXPECT_TRUE(t->Cell(1, 10)->Text.endsWith(QStringLiteral("C25砼(m3): 119.5")));
        EXPECT_TRUE(t->Cell(1, 10)->Text.startsWith(QStringLiteral("&25(Kg): 6105.9\n")));
    }
    // A pile shorter than usual: the bottom level, the expected N3 spiral length in m built from
    // PileCage::GetSpiralLength pieces, and the expected counts in rows 4 and 6.
    struct Short {
        const char* bottom;
        double spiral; // m, the N3 row
        const char* rings;
        const char* locating;
    } shorts[] = {
        {"-1.5", PileCage::GetSpiralLength(0.5925, 0.5925, 0.1, 1.5), "1", "4"}, // shorter than Ld
        {"-9.1", PileCage::GetSpiralLength(0.5925, 0.5925, 0.1, 8), "5", "20"},  // L - 0.1 - Ld = 1
        {"-9.2", PileCage::GetSpiralLength(0.5925, 0.5925, 0.1, 8) + PileCage::GetSpiralLength(0.5925, 0.3925, 0.2, 1) +
                     PileCage::GetSpiralLength(0.5925, 0.5925, 0.2, 9.2 - 0.1 - 8 - 1),
         "5", "20"},
    };
    for (const Short& s : shorts) {
        RebPileFoundation d;
        d.SetValue({QStringLiteral("桩底标高=") + s.bottom});
        const glTablePtr t = ScheduleOf(d);
        // The table holds centimetres, so the expected metres are scaled by 100.
        EXPECT_NEAR(Numbers::LeadingNumber(t->Cell(3, 5)->Text), s.spiral * 100, 1e-9) << s.bottom;
        EXPECT_EQ(t->Cell(4, 6)->Text, s.rings) << s.bottom;
        EXPECT_EQ(t->Cell(6, 6)->Text, s.locating) << s.bottom;
    }
    {   // Levels reversed: negative lengths and volume, positive counts; no cell is not a number.
        RebPileFoundation d;
        // Top below bottom, a cover larger than the radius, a negative diameter and an index below
        // the list: the schedule must still give finite numbers.
        d.SetValue({"桩顶标高=-30", "桩底标高=0", "桩基保护层厚=80", "桩基直径=-50", "N1N2直径=-1"});
        const glTablePtr t = ScheduleOf(d);
        EXPECT_EQ(t->Cell(4, 6)->Text, "16");
        for (const auto& cell : *t)
            EXPECT_FALSE(cell->Text.contains("nan", Qt::CaseInsensitive) || cell->Text.contains("inf", Qt::CaseInsensitive))
                << cell->Text.toStdString();
        // The spiral's length comes out as exactly 0 rather than a negative or non-finite value.
        EXPECT_EQ(t->Cell(3, 5)->Text, "0") << "a spiral without radius has no length";
    }
}

TEST(RebPileFoundation, Report)
{
    // The report has three lines joined by CRLF. Worked ratio: 22 bars of 25 mm give 22 × 4.909 =
    // 108.0 cm² over π × 65² = 13273 cm², which is 0.81%. With 120 bars it is 4.44%, and with 6
    // bars 0.22%.
    struct Case {
        QStringList entries;
        bool draw;
        const char* report;
    } cases[] = {
        {{}, true, "桩基截面配筋率　: 0.81%\r\n桩基主筋间距　　: 16.37cm\r\n桩基主筋净保护层: 7.45cm"},
        {{"N1N2根数=120"}, true, "桩基截面配筋率　: 4.44%\r\n桩基主筋间距　　: 6.02cm\r\n桩基主筋净保护层: 7.45cm"},
        {{"N1N2根数=6"}, true, "桩基截面配筋率　: 0.22%\r\n桩基主筋间距　　: 57.50cm\r\n桩基主筋净保护层: 7.45cm"},
        // Never drawn: a count of 0 is taken as six bars.
        {{"N1N2根数=0"}, false, "桩基截面配筋率　: 0.22%\r\n桩基主筋间距　　: 57.50cm\r\n桩基主筋净保护层: 7.45cm"},
        {{"N3直径=3"}, true, "桩基截面配筋率　: 0.81%\r\n桩基主筋间距　　: 16.37cm\r\n桩基主筋净保护层: 7.43cm"},
        {{"桩基直径=0"}, true, ""},
        {{"桩基直径=-10"}, true, ""},
    };
    for (const Case& c : cases) {
        RebPileFoundation d;
        // SetValue is called without the adjust argument here.
        d.SetValue(c.entries);
        if (c.draw)
            d.Draw();
        EXPECT_EQ(d.GetRebInfo(), QString::fromUtf8(c.report)) << c.entries.join(",").toStdString();
    }
}

TEST(RebPileFoundation, DrawingTextsAndPickKeys)
{
    RebPileFoundation d;
    // True adds the notes block; false leaves out every plain glText, as the last check of this
    // test shows.
    const glBlockPtr sheet = d.DrawReinforcement(true);
    const auto texts = DrawnTexts(*sheet);
    // For each text, the pick key of each occurrence in drawing order, with -1 where the text is
    // not pickable; a count mismatch fails as well as a wrong key.
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"h+4.0", {-1}},           {"L1+2.0", {-1}},         {"平均129.4", {-1}},      {"平均421.5", {-1}},
        {"119.7", {-1}},           {"391", {-1}},            {"L1", {kCutOff}},         {"L2", {-1}},
        {"桩长L", {-1}},           {"130", {kDiameter, kDiameter, kDiameter}},          {"7.5", {kCover, kCover, kCover, kCover}},
        {"1", {kN1N2, kN1N2}},     {"2", {kN1N2, kN1N2}},    {"3", {kN3, kN3, kN3}},   {"4", {kN4, kN4, kN4, kN4}},
        {"5", {kN5, kN5}},         {"6", {kN6, kN6}},        {"800", {kDense}},         {"L2-800", {-1}},
        {"115", {-1, -1}},         {"6.5", {-1}},            {"58", {-1}},              {"50", {-1}},
        {"@200", {-1}},            {"6x15", {-1}},           {"盖梁", {-1}},            {"桩顶标高", {-1}},
        {"桩底标高", {-1}},        {"100", {-1, -1, -1, -1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(PicksOf(texts, "@").size(), 0u);
    int at = 0;
    for (const DrawnText& t : texts)
        at += t.kind == "glDimLinear" && (t.text == "@10" || t.text == "@20");
    EXPECT_EQ(at, 4) << "two on the elevation, two on the spiral detail";
    // "承台" appears only for a pile cap and "10x10" only with the N5 spiral, so neither is in the
    // default drawing.
    EXPECT_EQ(FindText(texts, "承台"), nullptr);
    EXPECT_EQ(FindText(texts, "10x10"), nullptr);

    // Placed at 1:50: the elevation's pile top at (95, 250), its diameter below the foot.
    const DrawnText& diameter = *FindText(texts, "桩长L");
    // The dimension text sits 13 left of the pile top's x of 95, and runs from y 250 down to y2 =
    // 38.
    EXPECT_NEAR(diameter.x, 95 - 13, 1e-9);
    EXPECT_NEAR(diameter.y, 250, 1e-9);
    EXPECT_NEAR(diameter.y2, 270 - 232, 1e-9);
    // Section titles at (D + 1) / 2 above each section's centre.
    const std::pair<const char*, double> titles[] = {{"&1&", 320}, {"&2&", 375}};
    for (const auto& [title, x] : titles) {
        const DrawnText* s = FindText(texts, QString::fromUtf8(title));
        ASSERT_NE(s, nullptr) << title;
        EXPECT_EQ(s->kind, "glCrossSectionName");
        EXPECT_NEAR(s->x, x, 1e-9);
        // With D = 1.3 m, (D + 1) / 2 = 1.15, which at 20 drawing units per metre puts each title
        // 23 above y 230.
        EXPECT_NEAR(s->y, 230 + 1.15 * 20, 1e-9);
    }
    // Section 1-1 shows every bar, 2-2 the N2 bars below the cut-off.
    EXPECT_EQ(Within<glPointer>(*sheet, 300, 345).size(), 22u);
    EXPECT_EQ(Within<glPointer>(*sheet, 355, 400).size(), 11u);

    // The notes block on its layer.
    const std::pair<const char*, std::pair<double, double>> notes[] = {
        {"注:", {255, 80}},
        {"1、本图尺寸除桩号、高程以米计,钢筋直径以毫米计外,其余均以厘米为单位。", {260, 72}},
        {"3、桩加劲箍筋N4设在主筋内侧,每隔2米设置一道。", {260, 56}},
        {"5、本图与对应墩柱的“钢筋材料数量表”配合使用。", {260, 40}},
    };
    for (const auto& [text, pos] : notes) {
        const DrawnText* n = FindText(texts, QString::fromUtf8(text));
        ASSERT_NE(n, nullptr) << text;
        EXPECT_EQ(n->layer, QStringLiteral("附注"));
        EXPECT_EQ(n->x, pos.first);
        EXPECT_EQ(n->y, pos.second);
    }
    // Six plain texts in all, every one of them part of the notes block.
    EXPECT_EQ(TextsOf(texts, "glText").size(), 6u);
    EXPECT_TRUE(TextsOf(DrawnTexts(*d.DrawReinforcement(false)), "glText").isEmpty());
}

TEST(RebPileFoundation, DrawingVariants)
{
    {   // A pile cap takes the pile in; its embedment is dimensioned.
        RebPileFoundation d;
        d.SetValue({"桩基连接结构=2", "桩基伸入结构距离=15"});
        const auto texts = DrawnTexts(*d.DrawPileElevation());
        // A set embedment of 15 carries the embedment key; with the default 10 two "10" texts
        // appear, and only the first is keyed.
        EXPECT_EQ(PicksOf(texts, "15"), std::vector<int32_t>{kEmbedment});
        EXPECT_NE(FindText(texts, "承台"), nullptr);
        RebPileFoundation cap;
        cap.SetValue({"桩基连接结构=2"});
        EXPECT_EQ(PicksOf(DrawnTexts(*cap.DrawPileElevation()), "10"), (std::vector<int32_t>{kEmbedment, -1}));
        RebPileFoundation abutment;
        abutment.SetValue({"桩基连接结构=1"});
        EXPECT_NE(FindText(DrawnTexts(*abutment.DrawPileElevation()), "台帽"), nullptr);
        // For an abutment cap the lone "10" carries no key, since embedment is not editable there.
        EXPECT_EQ(PicksOf(DrawnTexts(*abutment.DrawPileElevation()), "10"), std::vector<int32_t>{-1});
    }
    {   // Cyan lines of the structure above: flush for a cap beam, e lower for a pile cap.
        // The first line in colour 0xFFFF00 starts at x -1.05; its y drops by 0.1 for a pile cap,
        // the 10 cm default embedment.
        for (const auto& [entry, under] : {std::pair{"桩基连接结构=0", -1.0}, std::pair{"桩基连接结构=2", -1.1}}) {
            RebPileFoundation d;
            d.SetValue({QString::fromUtf8(entry)});
            const glBlockPtr e = d.DrawPileElevation();
            const glLine* first = nullptr;
            for (const glLine* l : EntitiesOf<glLine>(*e))
                if (l->lColor == 0xFFFF00 && !first)
                    first = l;
            ASSERT_NE(first, nullptr);
            EXPECT_NEAR(first->sPtX(), -1.05, 1e-12);
            EXPECT_NEAR(first->sPtY(), under, 1e-12) << entry;
        }
    }
    {   // Full length: N1 drawn like N2, section 2-2 with every bar.
        RebPileFoundation d;
        d.SetValue({"主筋配筋方式=1"});
        const glBlockPtr sheet = d.DrawReinforcement(true);
        const auto texts = DrawnTexts(*sheet);
        // Full length draws N1 like N2, so "h+4.0" appears twice and N1's "L1+2.0" is not drawn.
        EXPECT_EQ(PicksOf(texts, "h+4.0").size(), 2u);
        EXPECT_EQ(FindText(texts, "L1+2.0"), nullptr);
        EXPECT_EQ(PicksOf(texts, "L1"), std::vector<int32_t>{kCutOff}) << "the chain stays";
        EXPECT_EQ(Within<glPointer>(*sheet, 355, 400).size(), 22u);
    }
    {   // A cage of radius 0.3 with 24 bars: 7.8 cm apart, drawn in pairs.
        RebPileFoundation d;
        // Diameter 75 less 2 × 7.5 cover gives a cage radius of 0.3 m, and 2π × 0.3 / 24 ≈ 0.078
        // m, so 7.8 cm.
        d.SetValue({"桩基直径=75", "N1N2根数=24"});
        const glBlockPtr sheet = d.DrawReinforcement(true);
        EXPECT_EQ(Within<glPointer>(*sheet, 300, 345).size(), 24u) << "12 pairs";
        EXPECT_EQ(Within<glPointer>(*sheet, 355, 400).size(), 12u) << "N2 alone, single";
        RebPileFoundation single;
        single.SetValue({"桩基直径=75", "N1N2根数=22"});
        EXPECT_EQ(Within<glPointer>(*single.DrawReinforcement(true), 300, 345).size(), 22u);
        // Unpaired, the N2 bars of the pile top stand half a step between the N1 bars; paired, every
        // bar is doubled and there is no such set.
        auto pileTop = [](RebPileFoundation& p, double x) {
            int n = 0;
            const glBlockPtr elevation = p.DrawPileElevation();
            for (const glLine* l : EntitiesOf<glLine>(*elevation))
                n += l->lColor == 0xFF00 && l->sPtY() == -1 && l->ePtY() == -6 && std::fabs(l->sPtX() - x) < 1e-12;
            return n;
        };
        // With 22 single bars the step is 2π/22, and an N2 bar stands at half a step, π/11.
        EXPECT_EQ(pileTop(single, -0.3 * std::sin(3.14159265358979 / 11)), 1);
        EXPECT_EQ(pileTop(d, -0.3 * std::sin(3.14159265358979 / 12)), 0);
        // Twelve pairs step by π/6, and the second bar of a pair stands 0.02 beside the first.
        EXPECT_EQ(pileTop(d, -0.3 * std::sin(3.14159265358979 / 6) + 0.02), 1);
    }
    {   // The N5 spiral: the detail higher up, a spiral and "10x10" in the elevation.
        RebPileFoundation d;
        d.SetValue({"N5钢筋的方式=1"});
        const auto texts = DrawnTexts(*d.DrawReinforcement(true));
        EXPECT_EQ(TextsOf(texts).count("10x10"), 2);
        EXPECT_EQ(FindText(texts, "6x15"), nullptr);
        EXPECT_EQ(FindText(texts, "平均421.5"), nullptr);
        const DrawnText* detail = nullptr;
        for (const DrawnText& t : texts)
            if (t.kind == "glDimLinear" && t.text == "115" && t.y > 200)
                detail = &t;
        ASSERT_NE(detail, nullptr);
        // With the spiral, the N5 detail's "115" dimension moves up to y 225.
        EXPECT_NEAR(detail->y, 245 - 20, 1e-9);
    }
    {   // The triangle bars on the N4 ring only.
        RebPileFoundation d;
        d.SetValue({"是否设桩三角形加强筋=1"});
        const auto texts = DrawnTexts(*d.DrawReinforcement(true));
        EXPECT_EQ(PicksOf(texts, "7"), std::vector<int32_t>{kN7});
        // The triangle bars are keyed to N7.
        EXPECT_NE(FindText(texts, "103.7"), nullptr); // sin 60 x 0.5985 x 200
    }
}

TEST(RebPileFoundation, Sheets)
{
    RebPileFoundation d;
    // Sheet one is the titled A3 frame at x 0. Sheet two, 420 to the right, carries the schedule,
    // with its title above the table's centre at 575.5 + 144 / 2 = 647.5.
    const glBlockPtr b = d.Draw();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("图纸名称(XX结构图)")});
    EXPECT_EQ(FindText(texts, "图纸名称(XX结构图)")->x, 0);
    const auto borders = EntitiesOf<glFrameNoName>(*b);
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(borders[0]->insPtX, 420);
    const DrawnText* title = FindText(texts, "钢筋材料数量表");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 647.5);
    EXPECT_EQ(title->y, 220);
    const auto tables = EntitiesOf<glTable>(*b);
    ASSERT_EQ(tables.size(), 1u);
    // The single-design table sits at the schedule offset of 155.5 within the second sheet.
    EXPECT_EQ(tables[0]->insPtX, 575.5);
    EXPECT_EQ(tables[0]->insPtY, 180);
    // With one schedule, no page tags are drawn.
    EXPECT_TRUE(FindText(texts, "第 1 页") == nullptr);
    // ExpectA3Extent is given 2, matching the two sheets this drawing places.
    ExpectA3Extent(*b, 2);
}

TEST(RebPileFoundation, BatchesOfSchedules)
{
    // Each set is "key=value|key=value". A table sheet holds ten tables in two columns of five; a
    // column steps 36 down, and the second column stands 144 + 15 to the right. The block is
    // centred on (640, 140) of its sheet, so ten tables put the first centre at 640 - 79.5 and 140
    // + 72.
    struct Case {
        int sets;
        int sheets;
        std::vector<std::pair<double, double>> centres; // of the first table of each table sheet
    } cases[] = {
        {0, 1, {}},
        {1, 2, {{640, 140}}},
        {10, 2, {{640 - 79.5, 140 + 72}}},
        {11, 3, {{640 - 79.5, 140 + 72}, {1060, 140}}},
    };
    for (const Case& c : cases) {
        RebPileFoundation d;
        d.SetValue({"N1N2根数=5"});
        const QStringList before = d.GetValue();
        QStringList sets;
        for (int i = 0; i < c.sets; ++i)
            sets << QStringLiteral("桩编号=P%1|N1N2根数=%2").arg(i).arg(30 + i);
        const glBlockPtr b = d.Draw(false, sets);
        // Drawing the sets must hand back the design's own values, so a count of 5 stays
        // unclamped.
        EXPECT_EQ(d.GetValue(), before) << c.sets;
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("桩基钢筋图")});
        // The first sheet has the titled frame; each further sheet has one glFrameNoName.
        EXPECT_EQ(int(EntitiesOf<glFrameNoName>(*b).size()), c.sheets - 1);
        for (int p = 1; p <= c.sheets; ++p) {
            const DrawnText* tag = FindText(texts, QStringLiteral("第 %1 页").arg(p));
            ASSERT_NE(tag, nullptr) << c.sets << " page " << p;
            // Page tags stand at 380 within each 420-wide sheet, on y 283.
            EXPECT_EQ(tag->x, 420 * (p - 1) + 380);
            EXPECT_EQ(tag->y, 283);
        }
        EXPECT_EQ(TextsOf(texts).count(QStringLiteral("共 %1 页").arg(c.sheets)), c.sheets);
        const auto tables = EntitiesOf<glTable>(*b);
        ASSERT_EQ(int(tables.size()), c.sets);
        for (size_t s = 0; s < c.centres.size(); ++s) {
            // tables[s * 10] is the first table of sheet s, since each table sheet takes ten.
            const glTable* t = tables[s * 10];
            EXPECT_NEAR(t->insPtX + 72, c.centres[s].first, 1e-9) << c.sets;
            // A table's centre is its insertion point offset by half its width (72) and half its
            // 36 height.
            EXPECT_NEAR(t->insPtY - 18, c.centres[s].second, 1e-9) << c.sets;
            EXPECT_EQ(t->Title, QStringLiteral("左幅1#P%1").arg(s * 10));
        }
        if (c.sets == 10) { // five down, then five 15 mm to the right
            EXPECT_NEAR(tables[4]->insPtY, tables[0]->insPtY - 4 * 36, 1e-9);
            EXPECT_NEAR(tables[5]->insPtX, tables[0]->insPtX + 144 + 15, 1e-9);
            EXPECT_NEAR(tables[5]->insPtY, tables[0]->insPtY, 1e-9);
        }
    }
    // Keys a set leaves out keep the previous set's value; the drawing shows the values before.
    RebPileFoundation d;
    // Set C names only the pile id, so it keeps the 3 piles set by B.
    const glBlockPtr b = d.Draw(false, QStringList{"桩根数=3|桩编号=B", "桩编号=C"});
    const auto tables = EntitiesOf<glTable>(*b);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1]->Title, QStringLiteral("左幅1#C"));
    EXPECT_EQ(tables[1]->Cell(0, 10)->Text, QStringLiteral("桩基材料数量\n合计(3 根桩)"));
    // Once drawn, the design is back to its own count of 1 pile.
    EXPECT_EQ(ValueOf(d, "桩根数"), "1");
}

TEST(RebPileFoundation, TheInformationView)
{
    RebPileFoundation d;
    // True draws the information view: no A3 frame and no notes, only the report as a three-row
    // table under "配筋信息".
    const glBlockPtr b = d.Draw(true);
    const auto texts = DrawnTexts(*b);
    EXPECT_TRUE(TextsOf(texts, "glFrameA3").isEmpty());
    EXPECT_TRUE(TextsOf(texts, "glText").isEmpty()) << "no notes";
    const DrawnText* title = FindText(texts, "配筋信息");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 320);
    EXPECT_EQ(title->y, 80);
    const auto tables = EntitiesOf<glTable>(*b);
    ASSERT_EQ(tables.size(), 1u);
    const glTable* t = tables[0];
    EXPECT_EQ(t->RowS(), 3);
    EXPECT_EQ(t->insPtX, 265);
    EXPECT_EQ(t->insPtY, 70);
    EXPECT_EQ(t->Title, QStringLiteral("桩基配筋信息"));
    EXPECT_EQ(t->Cell(1, 0)->Text, QStringLiteral("桩基主筋间距　　"));
    EXPECT_EQ(t->Cell(1, 1)->Text, QStringLiteral("16.37cm"));
    EXPECT_EQ(t->ColWidths(), (std::vector<double>{60, 50}));
    // A pile without diameter has no report: the drawing alone.
    RebPileFoundation none;
    none.SetValue({"桩基直径=0"});
    // An empty report gives no table at all.
    EXPECT_TRUE(EntitiesOf<glTable>(*none.Draw(true)).empty());
    // A report line without a colon leaves its value cell empty.
    const glTablePtr odd = RebSheet::ReportTable(QStringLiteral("a: 1\r\nno colon"), {60, 50, 10, 7, "x"}, 320, 70);
    EXPECT_EQ(odd->Cell(1, 0)->Text, "no colon");
    EXPECT_EQ(odd->Cell(1, 1)->Text, "");
}

TEST(SchedulePager, ColumnsOfAnyHeightAndValuesPutBack)
{
    // A design of one value whose schedule is a 100 x 40 box; "fail" makes the schedule throw.
    QStringList state = {"v=0"};
    int schedules = 0;
    // The source's callbacks are used to read the values, write them back, draw the design, and
    // draw one schedule; this schedule callback throws on "fail".
    const SchedulePager::Source design = {
        [&] { return state; },
        [&](const QStringList& entries) { state = entries; },
        [] { return std::make_shared<glBlock>(); },
        [&] {
            if (state.contains("fail"))
                throw std::runtime_error("no schedule");
            ++schedules;
            auto b = std::make_shared<glBlock>();
            b->AddRectang(0, 0, 100, 40);
            return b;
        },
    };
    // Four a column: eight fill a sheet, the ninth stands alone on a third, centred.
    QStringList sets;
    for (int i = 1; i <= 9; ++i)
        sets << QStringLiteral("v=%1").arg(i);
    // Four a column and two columns a sheet, so eight fill sheet two and the ninth sits alone on
    // sheet three at its centre (1060, 140).
    const glBlockPtr b = SchedulePager::Draw(sets, {4, QStringLiteral("桩柱钢筋图")}, design);
    // The values are put back once every set has been drawn.
    EXPECT_EQ(state, QStringList{"v=0"});
    // The schedule callback runs once per set.
    EXPECT_EQ(schedules, 9);
    const auto boxes = Polylines(*b);
    ASSERT_EQ(boxes.size(), 9u);
    const auto centre = [](const glPLine* p) {
        const Scope s = const_cast<glPLine*>(p)->GetScope();
        return std::pair{(s[0] + s[3]) / 2, (s[1] + s[4]) / 2};
    };
    EXPECT_EQ(centre(boxes[8]), (std::pair{1060.0, 140.0}));
    // Columns are 100 wide plus a 15 gap, so their centres stand ±57.5 from 640. Boxes stack at
    // their own 40 height, so four span ±60 about y 140.
    EXPECT_EQ(centre(boxes[0]), (std::pair{640.0 - 57.5, 140.0 + 60}));
    EXPECT_EQ(centre(boxes[4]), (std::pair{640.0 + 57.5, 140.0 + 60}));
    EXPECT_EQ(centre(boxes[3]), (std::pair{640.0 - 57.5, 140.0 - 60}));
    EXPECT_EQ(TextsOf(DrawnTexts(*b), "glFrameA3"), QStringList{QStringLiteral("桩柱钢筋图")});
    EXPECT_NE(FindText(DrawnTexts(*b), "共 3 页"), nullptr);

    // A schedule that fails half way: the values are still put back.
    EXPECT_THROW(SchedulePager::Draw({"v=1", "fail"}, {5, QString()}, design), std::runtime_error);
    EXPECT_EQ(state, QStringList{"v=0"});
}
