// The pier column with pile (1003): its grid lists, value entries and count rule, the material
// quantity table and report to the digit, the drawing's texts with their pick keys, the sheets,
// batches of tables and the model view.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "GridRows.h"
#include "Numbers.h"
#include "ParamModel.h"
#include "RebColumnPile.h"
#include "ScheduleCells.h"
#include "glFrameNoName.h"
#include "glLine.h"
#include "glPointer.h"
#include "glTable.h"

#include <gtest/gtest.h>
#include <random>

namespace {

const QStringList kDefaults = {
    "墩柱直径=120",      "桩基直径=130",   "墩柱保护层厚=5",   "桩基保护层厚=7.5", "主筋扩口宽度=20",
    "主筋收口宽度=20",   "墩柱砼标号=2",   "桩基砼标号=1",     "主筋配筋方式=0",   "N1根数=22",
    "主筋截断长度L1=1600", "是否设桩三角形加强筋=0", "N5钢筋的方式=0", "N7钢筋加密段长=800", "N1直径=8",
    "N2直径=8",          "N3直径=8",       "N4直径=7",         "N5直径=2",         "N6直径=1",
    "N7直径=1",          "N8直径=7",       "N9直径=2",         "N10直径=7",        "墩顶标高=10",
    "桩顶标高=0",        "桩底标高=-30",   "墩号=左幅1#",      "桩编号=A",         "里程=K0+100.000",
};

// The grid's pick keys: the hash of each key, which the drawing gives its dimensions and callouts.
constexpr int32_t kDc = 1760238741, kDp = 533464488, kCc = 1480996101, kCp = 999709848, kCutOff = 1369263694,
                  kDense = 1556130321;
constexpr int32_t kBar[] = {-1,        204502966, 205426487, 206350008, 207273529, 208197050,
                            209120571, 210044092, 210967613, 211891134, 2026628096};

double Number(const glTable& t, int32_t r, int32_t c) { return Numbers::LeadingNumber(t.Cell(r, c)->Text); }

// Green bar lines of the elevation running from y0 down to y1.
int BarLines(const glBlock& elevation, double y0, double y1)
{
    int n = 0;
    for (const glLine* l : EntitiesOf<glLine>(elevation))
        n += l->lColor == 0xFF00 && l->sPtY() == y0 && l->ePtY() == y1;
    return n;
}

std::vector<int32_t> Keys(std::initializer_list<int32_t> keys) { return keys; }

} // namespace

TEST(RebColumnPile, GridListsEditableRowsAndPickKeys)
{
    RebColumnPile d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 27);
    EXPECT_EQ(full[0], QStringLiteral("&构造参数(cm)&墩柱直径=墩柱直径"));
    EXPECT_EQ(full[6], QStringLiteral("墩柱砼标号{C20|C25|C30|C35|C40}=墩柱砼标号"));
    EXPECT_EQ(full[8], QStringLiteral("&受力钢筋&主筋配筋方式{分段配筋;主筋截断长度L1,1;N2直径,1|通长配筋;"
                                      "主筋截断长度L1,0;N2直径,0}=主筋配筋方式"));
    EXPECT_EQ(full[9], QStringLiteral("主筋截断长度L1(cm)=主筋截断长度L1"));
    EXPECT_EQ(full[11], QStringLiteral("N1直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N1直径"));
    EXPECT_EQ(full[14], QStringLiteral("&箍筋&N5钢筋的方式{单肢箍筋|螺旋箍筋}=N5钢筋的方式"));
    EXPECT_EQ(full[15], QStringLiteral("N7钢筋加密段长=N7钢筋加密段长"));
    EXPECT_EQ(full[21], QStringLiteral("&其他钢筋&是否设桩三角形加强筋{否;N10直径,0|是;N10直径,1}=是否设桩三角形加强筋"));
    EXPECT_EQ(full[22], QStringLiteral("吊装钢筋N9直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N9直径"));
    EXPECT_EQ(full[23], QStringLiteral("加强筋N10直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N10直径"));
    EXPECT_EQ(full[24], QStringLiteral("&标高参数(m)&墩顶标高=墩顶标高"));
    EXPECT_EQ(full[26], QStringLiteral("桩底标高=桩底标高"));
    const QStringList reduced = d.GetParam(1);
    ASSERT_EQ(reduced.size(), 22);
    EXPECT_EQ(reduced[0], QStringLiteral("&构造参数(cm)&墩柱保护层厚=墩柱保护层厚"));
    EXPECT_EQ(reduced.mid(1), full.mid(3, 21));
    for (const int32_t key : {2, -1})
        EXPECT_EQ(d.GetParam(key), QStringList{QString()}) << key;

    ParamModel grid;
    grid.SetName(full);
    ASSERT_EQ(grid.Rows.size(), 27u);
    ASSERT_EQ(grid.Groups.size(), 5u);
    EXPECT_EQ(grid.Groups[3].Name, QStringLiteral("其他钢筋"));
    // The grid's pick key of each row is the dispatch number of its key.
    const std::pair<int, int32_t> picks[] = {
        {0, kDc},       {1, kDp},       {2, kCc},        {3, kCp},        {4, 2015836022}, {5, 2055546712},
        {6, 921340254}, {7, 1563785649}, {8, 508071899}, {9, kCutOff},    {10, 203678871}, {11, kBar[1]},
        {12, kBar[2]},  {13, kBar[3]},  {14, 1421732574}, {15, kDense},   {16, kBar[4]},   {17, kBar[5]},
        {18, kBar[6]},  {19, kBar[7]},  {20, kBar[8]},   {21, 927244586}, {22, kBar[9]},   {23, kBar[10]},
        {24, 765482510}, {25, 311695334}, {26, 329242233},
    };
    for (const auto& [row, key] : picks)
        EXPECT_EQ(grid.Rows[size_t(row)].PickKey, key) << row;

    // Rows 0..26, E editable.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "EEEEEEEEEEEEEEEEEEEEEEE-EEE"},
        {{"主筋配筋方式=1"}, "EEEEEEEEE-EE-EEEEEEEEEE-EEE"},
        {{"是否设桩三角形加强筋=1"}, "EEEEEEEEEEEEEEEEEEEEEEEEEEE"},
    };
    for (const auto& [entries, rows] : cases)
        EXPECT_EQ(EditableRows<RebColumnPile>(entries), rows) << entries.join(",").toStdString();
}

TEST(RebColumnPile, ValuesAtCreationAndTheirRoundTrip)
{
    RebColumnPile d;
    EXPECT_EQ(d.ID(), 1003);
    EXPECT_EQ(d.GetValue(), kDefaults);
    RebColumnPile s;
    s.SetValue({"墩柱直径=140", "桩基直径=160.5", "墩柱保护层厚=6", "桩基保护层厚=8", "主筋扩口宽度=0",
                "主筋收口宽度=12.5", "墩柱砼标号=3", "桩基砼标号=4", "主筋配筋方式=1", "N1根数=31",
                "主筋截断长度L1=1234.5", "是否设桩三角形加强筋=1", "N5钢筋的方式=1", "N7钢筋加密段长=900",
                "N1直径=9", "N2直径=10", "N3直径=0", "N10直径=3", "墩顶标高=12.345", "桩顶标高=2.5",
                "桩底标高=-40.5", "墩号=右幅3#", "桩编号=B", "里程=K1+234.5"},
               false);
    const QStringList values = s.GetValue();
    EXPECT_EQ(ValueOf(s, "N1根数"), "31") << "not adjusted";
    RebColumnPile fresh;
    fresh.SetValue(values, false);
    EXPECT_EQ(fresh.GetValue(), values);
}

TEST(RebColumnPile, EntriesAndWhatTheyStore)
{
    // Edits from the grid, adjusting.
    ExpectEntries<RebColumnPile>({
        {{"墩柱直径=150"}, "墩柱直径", "150"},
        {{"墩柱直径"}, "墩柱直径", "120"},
        {{"墩柱直径=150=1"}, "墩柱直径", "120"},
        {{"=150"}, "墩柱直径", "120"},
        {{"n1直径=9"}, "N1直径", "8"}, // the key is hashed as written
        {{"主筋截断长度l1=1200"}, "主筋截断长度L1", "1600"},
        {{"1760238741=150"}, "墩柱直径", "150"}, // a numeric key dispatches by its number
        {{"1760238741.4=150"}, "墩柱直径", "150"},
        {{"206350008=9"}, "N1根数", "18"},
        {{"N3直径=9"}, "N1根数", "18"}, // 28 mm: 17.74 rounds to 18
        {{"桩基直径=150"}, "N1根数", "30"}, // 28.8 + 0.5: 29, odd
        {{"N1根数=40", "桩基直径=150"}, "N1根数", "30"},
        {{"桩基直径=150", "N1根数=40"}, "N1根数", "40"},
        {{"墩柱直径=150"}, "N1根数", "22"}, // only the pile and N3 set the count
        {{"N1直径=15"}, "N1直径", "8"},     // outside the list: 25 mm
        {{"N4直径=-1"}, "N4直径", "8"},
        {{"N6直径=4"}, "N6直径", "4"},
        {{"墩柱砼标号=2.5"}, "墩柱砼标号", "2"},
        {{"桩基砼标号=3.5"}, "桩基砼标号", "4"},
        {{"N1根数=5"}, "N1根数", "5"}, // the count is clamped by the drawing, not here
        {{"墩柱保护层厚=-5"}, "墩柱保护层厚", "-5"}, // no range check
        {{"墩顶标高=12.75"}, "墩顶标高", "12.75"},
        {{"桩底标高=-45.25"}, "桩底标高", "-45.25"},
        {{"墩号=2#"}, "墩号", "2#"},
        {{"里程="}, "里程", ""},
        // Not a number: that entry is skipped, the others are applied, nothing is raised.
        {{"墩柱保护层厚=6", "桩基直径=abc", "主筋扩口宽度=30"}, "墩柱保护层厚", "6"},
        {{"墩柱保护层厚=6", "桩基直径=abc", "主筋扩口宽度=30"}, "主筋扩口宽度", "30"},
        {{"桩基直径=abc"}, "N1根数", "22"},
        {{"桩基直径=12abc"}, "桩基直径", "130"},
        {{"N1根数=1.5.2"}, "N1根数", "22"},
        {{"墩顶标高=x", "墩号=3#"}, "墩号", "3#"},
        {{"N3直径=inf"}, "N3直径", "8"},
        // Beyond 1e6 in the grid's unit is no number either.
        {{"墩柱直径=1e7"}, "墩柱直径", "120"},
        {{"墩顶标高=1000001"}, "墩顶标高", "10"},
        {{"N1根数=1e12"}, "N1根数", "22"},
        {{"桩基直径=-1000000"}, "桩基直径", "-1000000"},
        // A pile far beyond practice: the count is held at the rule's largest, never overflows.
        {{"N3直径=0", "桩基直径=2000"}, "N1根数", "32766"},
        {{"N3直径=0", "桩基直径=1000000"}, "N1根数", "32766"},
    });
    // A template being opened stores the values only.
    for (const char* entry : {"N3直径=9", "桩基直径=150"}) {
        RebColumnPile d;
        d.SetValue({QString::fromUtf8(entry)}, false);
        EXPECT_EQ(ValueOf(d, "N1根数"), "22") << entry;
        EXPECT_NE(d.GetValue(), kDefaults) << entry;
    }
    RebColumnPile nothing;
    nothing.SetValue({"XYZ=1", "=5", "", "桩基直径=", "N3直径=x", "12345=1"}, true);
    nothing.SetValue({}, true);
    EXPECT_EQ(nothing.GetValue(), kDefaults);
}

TEST(RebColumnPile, TheCountIsClampedByEveryDrawing)
{
    struct Case {
        const char* stored;
        const char* drawn;
    } cases[] = {{"5", "6"}, {"23", "24"}, {"121", "120"}, {"22", "22"}, {"-7", "6"}, {"0", "6"}, {"500", "120"}};
    for (const Case& c : cases) {
        for (int way = 0; way < 3; ++way) {
            RebColumnPile d;
            d.SetValue({QStringLiteral("N1根数=") + c.stored});
            if (way == 0)
                d.Draw();
            else if (way == 1)
                d.DrawReinforcement(false);
            else
                d.DrawRebTable();
            EXPECT_EQ(ValueOf(d, "N1根数"), QString::fromUtf8(c.drawn)) << c.stored << " way " << way;
        }
    }
}

TEST(RebColumnPile, MaterialTableAtTheDefaults)
{
    RebColumnPile d;
    const glTablePtr t = ScheduleOf(d);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->ColS(), 12);
    ASSERT_EQ(t->RowS(), 10);
    QStringList header;
    for (int32_t c = 0; c < 12; ++c)
        header << t->Cell(0, c)->Text;
    EXPECT_EQ(header, (QStringList{"墩号/桩编号/里程", "高程及尺寸", "", "钢筋\n编号", "直径\n(mm)", "单根长\n(cm)",
                                   "根数", "共长\n(m)", "单位重\n(Kg/m)", "共重\n(Kg)", "墩柱材料数量", "桩基材料数量"}));
    EXPECT_EQ(t->ColWidths(), (std::vector<double>{20, 15, 13, 8, 10, 13, 8, 10, 12, 11, 20, 20}));
    EXPECT_EQ(t->Cell(1, 0)->Text, QStringLiteral("左幅1#\nA\nK0+100.000"));
    const QStringList sizes[] = {{"柱顶(m):", "10.000"},  {"桩顶(m):", "0.000"},  {"桩底(m):", "-30.000"},
                                 {"墩高h(m):", "10.000"}, {"桩长L(m):", "30.000"}, {"柱径(cm):", "120"},
                                 {"桩径(cm):", "130"},    {"L1(cm):", "1600.0"},   {"L2(cm):", "2990.0"}};
    for (int32_t r = 1; r <= 9; ++r)
        EXPECT_EQ(ShownRow(*t, r, 1, 2), sizes[r - 1]) << r;

    // The bar rows as drawn: mark, diameter, single length, count, total length, unit weight, weight.
    const QStringList rows[] = {
        {"1", "&25", "1202.1", "22", "264.5", "3.850", "1018.1"},
        {"2", "&25", "1600.1", "11", "176.0", "3.850", "677.6"},
        {"3", "&25", "3002.1", "11", "330.2", "3.850", "1271.4"},
        {"4", "&22", "375.3", "6", "22.5", "2.980", "67.1"},
        {"5", "&12", "平均404.3", "7", "27.3", "0.888", "24.2"},
        {"6", "^10", "35671.1", "1", "356.7", "0.617", "220.1"},
        {"7", "^10", "70158.9", "1", "701.6", "0.617", "432.9"},
        {"8", "&22", "391.0", "15", "58.7", "2.980", "174.8"},
        {"9", "&12", "55.6", "60", "33.4", "0.888", "29.6"},
    };
    for (int32_t r = 1; r <= 9; ++r)
        EXPECT_EQ(ShownRow(*t, r), rows[r - 1]) << r;
    // Every cell holds its number at full precision; later columns are read back from it.
    const double k1 = std::sqrt(1.04), k2 = std::sqrt(0.0375 * 0.0375 + 1);
    const std::tuple<int32_t, int32_t, double> exact[] = {
        {1, 5, (10 + k1 + k2) * 100},
        {1, 7, (10 + k1 + k2) * 100 * 22 / 100},
        {2, 5, (k2 + 16 - 1) * 100},
        {3, 5, (30 + k2 + k1 - 2) * 100},
        {4, 5, 2 * 3.14159265358979 * 0.5735 * 100 + 15},
        {5, 7, 7 * 2 * 3.14159265358979 * 0.619665},
        {6, 5, PileCage::GetSpiralLength(0.5675, 0.5675, 0.1, 10) * 100},
        {7, 5, (PileCage::GetSpiralLength(0.5925, 0.5925, 0.1, 7) + PileCage::GetSpiralLength(0.5675, 0.5925, 0.1, 1) +
                PileCage::GetSpiralLength(0.5925, 0.3925, 0.2, 1) + PileCage::GetSpiralLength(0.5925, 0.5925, 0.2, 20.9)) *
                   100},
        {8, 5, 2 * 3.14159265358979 * 0.5985 * 100 + 15},
        {9, 5, (2 * std::sqrt(0.065 * 0.065 + 0.0064) + 0.35) * 100},
    };
    for (const auto& [r, c, v] : exact)
        EXPECT_NEAR(Number(*t, r, c), v, 1e-9) << r << "," << c;
    EXPECT_EQ(t->Cell(1, 5)->Text.left(7), "1202.05");
    EXPECT_EQ(t->Cell(1, 7)->Text.left(6), "264.45");
    EXPECT_EQ(t->Cell(2, 5)->Text.left(7), "1600.07");
    EXPECT_EQ(t->Cell(3, 5)->Text.left(7), "3002.05");
    EXPECT_EQ(t->Cell(4, 6)->Text, "6"); // one N4 ring every 2 m of the 10 m column
    EXPECT_EQ(t->Cell(9, 8)->Text, "0.888");

    EXPECT_EQ(t->Cell(1, 10)->Text,
              QStringLiteral("&25(Kg):\n1018.1\n&22(Kg):\n67.1\n&12(Kg):\n24.2\n^10(Kg):\n220.1"));
    EXPECT_EQ(t->Cell(1, 11)->Text,
              QStringLiteral("&25(Kg):\n1949.0\n^10(Kg):\n432.9\n&22(Kg):\n174.8\n&12(Kg):\n29.6"));
    EXPECT_EQ(t->Cell(9, 10)->Text, QStringLiteral("C30(m3):11.3"));
    EXPECT_EQ(t->Cell(9, 11)->Text, QStringLiteral("C25(m3):39.8"));

    // Merged: the identification over every bar row, the weights down to the row before the
    // concrete, the header over columns 1-2.
    for (int32_t r = 1; r < 9; ++r)
        EXPECT_TRUE(t->Cell(r, 0)->MergeBottom) << r;
    for (int32_t r = 1; r < 8; ++r)
        EXPECT_TRUE(t->Cell(r, 10)->MergeBottom && t->Cell(r, 11)->MergeBottom) << r;
    EXPECT_FALSE(t->Cell(8, 10)->MergeBottom || t->Cell(8, 11)->MergeBottom);
    EXPECT_TRUE(t->Cell(0, 1)->MergeRight);
    for (int32_t r = 1; r <= 9; ++r) {
        EXPECT_TRUE(t->Cell(r, 1)->HideLineRight) << r;
        const bool hidden = r == 1 || r == 2 || r == 4 || r == 6 || r == 8 || r == 9;
        EXPECT_EQ(t->Cell(r, 1)->HideLineBottom, hidden) << r;
        EXPECT_EQ(t->Cell(r, 2)->HideLineBottom, hidden) << r;
    }
    const std::pair<int32_t, int32_t> digits[] = {{5, 1}, {7, 1}, {8, 3}, {9, 1}, {6, -1}, {4, -1}};
    for (const auto& [c, n] : digits)
        EXPECT_EQ(t->Cell(3, c)->NumDigitsAfterDecimal, n) << c;
    EXPECT_EQ(t->Title, QStringLiteral("左幅1#A"));
    const Scope s = t->GetScope();
    EXPECT_EQ(s[0], 147.5);
    EXPECT_EQ(s[4], 180);
    EXPECT_EQ(s[3], 307.5);
    EXPECT_EQ(s[1], 180 - 49.5);
    EXPECT_EQ(t->Cell(4, 4)->TextHeight, 2.7);
}

TEST(RebColumnPile, MaterialTableVariants)
{
    {   // Triangle bars: row 10 with N10 inscribed in each N8 ring, the pile's weights with them.
        RebColumnPile d;
        d.SetValue({"是否设桩三角形加强筋=1"});
        const glTablePtr t = ScheduleOf(d);
        ASSERT_EQ(t->RowS(), 11);
        EXPECT_EQ(ShownRow(*t, 10), (QStringList{"10", "&22", "311.0", "15", "46.6", "2.980", "139.0"}));
        EXPECT_EQ(t->Cell(10, 5)->Text, "311"); // 600 sin 60 x 0.5985 = 310.99 to one decimal
        EXPECT_EQ(ShownRow(*t, 9, 3, 6), (QStringList{"9", "&12", "55.6", "60"}));
        EXPECT_TRUE(t->Cell(9, 10)->Text.isEmpty() && t->Cell(9, 11)->Text.isEmpty());
        EXPECT_EQ(t->Cell(10, 10)->Text, QStringLiteral("C30(m3):11.3"));
        EXPECT_EQ(t->Cell(10, 11)->Text, QStringLiteral("C25(m3):39.8"));
        EXPECT_TRUE(t->Cell(8, 10)->MergeBottom && t->Cell(8, 11)->MergeBottom);
        EXPECT_FALSE(t->Cell(9, 10)->MergeBottom);
        EXPECT_TRUE(t->Cell(9, 0)->MergeBottom);
        EXPECT_EQ(t->Cell(1, 11)->Text,
                  QStringLiteral("&25(Kg):\n1949.0\n^10(Kg):\n432.9\n&22(Kg):\n313.8\n&12(Kg):\n29.6"));
        EXPECT_EQ(t->Cell(1, 10)->Text,
                  QStringLiteral("&25(Kg):\n1018.1\n&22(Kg):\n67.1\n&12(Kg):\n24.2\n^10(Kg):\n220.1"));
        EXPECT_EQ(t->GetScope()[4] - t->GetScope()[1], 54);
    }
    {   // Full length: N2 as long as N3.
        RebColumnPile d;
        d.SetValue({"主筋配筋方式=1"});
        const glTablePtr t = ScheduleOf(d);
        EXPECT_EQ(t->Cell(2, 5)->Text, t->Cell(3, 5)->Text);
        EXPECT_EQ(ShownRow(*t, 2), (QStringList{"2", "&25", "3002.1", "11", "330.2", "3.850", "1271.4"}));
    }
    {   // A spiral in the flared top: one bar of ten turns.
        RebColumnPile d;
        d.SetValue({"N5钢筋的方式=1"});
        const glTablePtr t = ScheduleOf(d);
        EXPECT_NEAR(Number(*t, 5, 5), PileCage::GetSpiralLength(0.75, 0.55, 0.1, 1) * 100, 1e-9);
        EXPECT_EQ(t->Cell(5, 6)->Text, "1");
        EXPECT_NEAR(Number(*t, 5, 7), Number(*t, 5, 5) / 100, 1e-12);
    }
    // The pile spiral's length by the pile's length: B is left out when the pile below the close
    // pitch is a metre or less; the close pitch never runs beyond the pile.
    const double r7c = 0.5675, r7p = 0.5925;
    auto S = PileCage::GetSpiralLength;
    struct Pile {
        const char* entries;
        double spiral; // m
        const char* rings;
    } piles[] = {
        {"桩底标高=-9.1", S(r7p, r7p, 0.1, 7) + S(r7c, r7p, 0.1, 1), "5"},  // 9 - 0.1 - 8 = 0.9
        {"桩底标高=-9.1|N7钢筋加密段长=790",                                  // 1.01: with B
         S(r7p, r7p, 0.1, 6.9) + S(r7c, r7p, 0.1, 1) + S(r7p, r7p - 0.2, 0.2, 1) + S(r7p, r7p, 0.2, 9.1 - 0.1 - 7.9 - 1),
         "5"},
        {"桩底标高=-5", S(r7p, r7p, 0.1, 5) + S(r7c, r7p, 0.1, 1), "3"},    // L7 - 1 = 7 > Lp = 5
        {"桩底标高=-0.05", S(r7p, r7p, 0.1, 0.05) + S(r7c, r7p, 0.1, 1), "2"}, // Int rounds down,
    };
    for (const Pile& p : piles) {
        RebColumnPile d;
        d.SetValue(QString::fromUtf8(p.entries).split(u'|'));
        const glTablePtr t = ScheduleOf(d);
        EXPECT_NEAR(Number(*t, 7, 5), p.spiral * 100, 1e-9) << p.entries;
        EXPECT_EQ(t->Cell(8, 6)->Text, p.rings) << p.entries;
    }
    {   // Bars below 12 mm show "^", from 12 mm "&".
        RebColumnPile d;
        d.SetValue({"N1直径=1", "N9直径=2", "N4直径=0"});
        const glTablePtr t = ScheduleOf(d);
        EXPECT_EQ(t->Cell(1, 4)->Text, "^10");
        EXPECT_EQ(t->Cell(9, 4)->Text, "&12");
        EXPECT_EQ(t->Cell(4, 4)->Text, "^8");
        EXPECT_TRUE(t->Cell(1, 10)->Text.startsWith(QStringLiteral("^10(Kg):\n"))) << t->Cell(1, 10)->Text.toStdString();
    }
    {   // The column's rings follow the column's height: one every 2 m.
        const std::pair<const char*, const char*> heights[] = {{"墩顶标高=3.9", "2"}, {"墩顶标高=24", "13"},
                                                               {"墩顶标高=-10", "6"}};
        for (const auto& [entry, rings] : heights) {
            RebColumnPile d;
            d.SetValue({QString::fromUtf8(entry)});
            EXPECT_EQ(ScheduleOf(d)->Cell(4, 6)->Text, rings) << entry;
        }
    }
}

TEST(RebColumnPile, TheTableStaysNumericForAnyCage)
{
    // Covers of half a diameter or more, levels reversed, diameters and flare negative or huge: no
    // spiral of no radius has a length, and no cell holds a number that is not one.
    const QStringList sets[] = {
        {"墩柱保护层厚=60", "桩基保护层厚=65"},
        {"墩柱保护层厚=80", "桩基保护层厚=100", "主筋收口宽度=200"},
        {"墩顶标高=-30", "桩顶标高=0", "桩底标高=10", "墩柱直径=-50", "桩基直径=0"},
        {"墩柱直径=1000000", "桩基直径=1000000", "主筋扩口宽度=-1000000", "墩顶标高=1000000", "桩底标高=-1000000"},
        {"N1根数=-5", "N7钢筋加密段长=-100", "主筋截断长度L1=-1"},
    };
    for (const QStringList& set : sets) {
        for (const char* triangles : {"0", "1"}) {
            RebColumnPile d;
            d.SetValue(set);
            d.SetValue({QStringLiteral("是否设桩三角形加强筋=") + triangles, QStringLiteral("N5钢筋的方式=") + triangles});
            const glTablePtr t = ScheduleOf(d);
            for (int32_t r = 0; r < t->RowS(); ++r)
                for (int32_t c = 0; c < t->ColS(); ++c) {
                    const QString text = t->Cell(r, c)->Text;
                    EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                                 text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                        << set.join(",").toStdString() << " (" << r << "," << c << ") " << text.toStdString();
                }
            glBlockPtr b = d.Draw();
            QString reason;
            EXPECT_TRUE(WholeExtents(*b, &reason)) << set.join(",").toStdString() << reason.toStdString();
        }
    }
    {   // A column cage of no radius: its spirals have no length.
        RebColumnPile d;
        d.SetValue({"墩柱保护层厚=60", "N1直径=0", "N6直径=0"}); // rc + (8 + 8) / 2000 = 0.008
        d.SetValue({"墩柱保护层厚=61"});
        const glTablePtr t = ScheduleOf(d);
        EXPECT_EQ(Number(*t, 6, 5), 0);
    }
    {   // The pile cage narrowed to nothing at the foot: the taper's metre has no length.
        RebColumnPile d;
        d.SetValue({"主筋收口宽度=59.25"}); // r7p - s = 0
        const glTablePtr t = ScheduleOf(d);
        const double r7c = 0.5675, r7p = 0.5925;
        EXPECT_NEAR(Number(*t, 7, 5),
                    (PileCage::GetSpiralLength(r7p, r7p, 0.1, 7) + PileCage::GetSpiralLength(r7c, r7p, 0.1, 1) +
                     PileCage::GetSpiralLength(r7p, r7p, 0.2, 20.9)) *
                        100,
                    1e-9);
    }
}

TEST(RebColumnPile, Report)
{
    struct Case {
        QStringList entries;
        bool draw;
        const char* report;
    } cases[] = {
        {{},
         true,
         "桩基截面配筋率　: 0.81%\r\n墩柱主筋间距　　: 15.65cm\r\n桩基主筋间距　　: 16.37cm\r\n"
         "墩柱主筋净保护层: 4.88cm\r\n桩基主筋净保护层: 7.38cm"},
        // The column's bars 5.76 cm apart: both spacings are taken between pairs.
        {{"N1根数=60"},
         true,
         "桩基截面配筋率　: 2.22%\r\n墩柱主筋间距　　: 11.51cm\r\n桩基主筋间距　　: 12.04cm\r\n"
         "墩柱主筋净保护层: 4.88cm\r\n桩基主筋净保护层: 7.38cm"},
        // The column's bars 7.13 cm apart, the pile's 8.2: the column decides for both.
        {{"N1根数=44", "墩柱直径=300", "墩柱保护层厚=100"},
         true,
         "桩基截面配筋率　: 1.63%\r\n墩柱主筋间距　　: 14.27cm\r\n桩基主筋间距　　: 16.41cm\r\n"
         "墩柱主筋净保护层: 99.88cm\r\n桩基主筋净保护层: 7.38cm"},
        // The clear covers take each cage's own bar, by 0.005.
        {{"N1直径=10", "N3直径=6"},
         true,
         "桩基截面配筋率　: 0.52%\r\n墩柱主筋间距　　: 15.65cm\r\n桩基主筋间距　　: 16.37cm\r\n"
         "墩柱主筋净保护层: 4.84cm\r\n桩基主筋净保护层: 7.40cm"},
        // Never drawn: a count of 0 is taken as six bars.
        {{"N1根数=0"},
         false,
         "桩基截面配筋率　: 0.22%\r\n墩柱主筋间距　　: 55.00cm\r\n桩基主筋间距　　: 57.50cm\r\n"
         "墩柱主筋净保护层: 4.88cm\r\n桩基主筋净保护层: 7.38cm"},
        {{"桩基直径=0"}, true, ""},
        {{"桩基直径=-10"}, false, ""},
    };
    for (const Case& c : cases) {
        RebColumnPile d;
        d.SetValue(c.entries);
        if (c.draw)
            d.Draw();
        EXPECT_EQ(d.GetRebInfo(), QString::fromUtf8(c.report)) << c.entries.join(",").toStdString();
    }
}

TEST(RebColumnPile, DrawingTextsAndPickKeys)
{
    RebColumnPile d;
    const glBlockPtr sheet = d.DrawReinforcement(true);
    const auto texts = DrawnTexts(*sheet);
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"h+202.1", {-1}},
        {"h+2.1", {-1}},
        {"L1+0.1", {-1}},
        {"平均123.9", {-1}},
        {"平均404.3", {-1}},
        {"114.7", {-1}},
        {"375.3", {-1}},
        {"119.7", {-1}},
        {"391", {-1}},
        {"110", {-1}},
        {"120", {kDc}},
        {"115", {-1, -1}},
        {"7.5", {kCp, kCp, kCp, kCp}},
        {"130", {kDp, kDp, kDp}},
        {"墩高h", {-1}},
        {"桩长L", {-1}},
        {"L1", {kCutOff}},
        {"L2", {-1}},
        {"@200", {-1, -1}},
        {"6x15", {-1}},
        {"113.5", {-1}},
        {"118.5", {-1}},
        {"800", {kDense}},
        {"L2-800", {-1}},
        {"h", {-1}},
        {"1", {kBar[1], kBar[1]}},
        {"2", {kBar[2], kBar[2]}},
        {"3", {kBar[3], kBar[3]}},
        {"4", {kBar[4], kBar[4], kBar[4]}},
        {"5", {kBar[5], kBar[5], kCc, kCc}},
        {"6", {kBar[6], kBar[6]}},
        {"7", {kBar[7], kBar[7]}},
        {"8", {kBar[8], kBar[8], -1}}, // and the rise of the locating bar
        {"9", {kBar[9], kBar[9]}},
        {"盖梁", {-1}},
        {"墩顶标高", {-1}},
        {"桩顶标高", {-1}},
        {"桩底标高", {-1}},
        {"6.5", {-1}},
        {"58", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(FindText(texts, "10x10"), nullptr);
    EXPECT_EQ(FindText(texts, "&10&"), nullptr);

    // The elevation at 1:50 with its top of the bars at (95, 270): the column height from the
    // column top down to the pile top, on the pile's right side.
    const DrawnText& height = *FindText(texts, "墩高h");
    EXPECT_NEAR(height.x, 95 + 0.65 * 20, 1e-9);
    EXPECT_NEAR(height.y, 270 - 4.85 * 20, 1e-9);
    EXPECT_NEAR(height.y2, 270 - 20, 1e-9);
    const DrawnText& L1 = *FindText(texts, "L1");
    EXPECT_NEAR(L1.x, 95 - 13, 1e-9);
    EXPECT_NEAR(L1.y2, 270 - 9.7 * 20, 1e-9);
    // Section titles at (D + 1) / 2 above each section's centre.
    const std::tuple<const char*, double, double> titles[] = {{"&1&", 265, 1.1}, {"&2&", 320, 1.15}, {"&3&", 375, 1.15}};
    for (const auto& [title, x, up] : titles) {
        const DrawnText* s = FindText(texts, QString::fromUtf8(title));
        ASSERT_NE(s, nullptr) << title;
        EXPECT_EQ(s->kind, "glCrossSectionName");
        EXPECT_NEAR(s->x, x, 1e-9);
        EXPECT_NEAR(s->y, 230 + up * 20, 1e-9);
    }
    // The column section's overall diameter stands at half the pile's diameter below its centre.
    const DrawnText* column = FindText(texts, "120");
    EXPECT_NEAR(column->y, 230 - 0.65 * 20, 1e-9);
    EXPECT_NEAR(column->x, 265 - 0.6 * 20, 1e-9);
    // Sections: every bar in 1-1 and 2-2, N3 alone below the cut-off in 3-3; none in pairs.
    EXPECT_EQ(Within<glPointer>(*sheet, 250, 280).size(), 22u);
    EXPECT_EQ(Within<glPointer>(*sheet, 300, 340).size(), 22u);
    EXPECT_EQ(Within<glPointer>(*sheet, 355, 395).size(), 11u);
    // The hoop ring at (215, 245); the ring details at y 140.
    const std::tuple<const char*, double, double> rings[] = {{"平均123.9", 215, 245}, {"114.7", 265, 140}, {"119.7", 320, 140}};
    for (const auto& [text, x, y] : rings) {
        const DrawnText* r = FindText(texts, QString::fromUtf8(text));
        EXPECT_EQ(r->kind, "glDimDiametric") << text;
        EXPECT_NEAR(r->x, x, 1e-9) << text;
        EXPECT_NEAR(r->y, y, 1e-9) << text;
    }

    // The notes block on its layer, lower left text at (260, 40), added from note 5 up to "注:".
    const QStringList notes = TextsOf(texts, "glText");
    ASSERT_EQ(notes.size(), 6);
    EXPECT_EQ(notes[0], QStringLiteral("5、本图与对应墩柱的“钢筋材料数量表”配合使用。"));
    EXPECT_EQ(notes[1], QStringLiteral("4、9号钢筋为定位钢筋,每隔2米设置一组,每组4根均匀设于加劲箍N8四周。"));
    EXPECT_EQ(notes[2], QStringLiteral("3、柱加劲箍筋N4、桩加劲箍筋N8设在主筋内侧,每隔2米设置一道。"));
    EXPECT_EQ(notes[3], QStringLiteral("2、图中钢筋接头采用双面焊,焊缝长度不小于5d。"));
    EXPECT_EQ(notes[4], QStringLiteral("1、本图尺寸除桩号、高程以米计,钢筋直径以毫米计外,其余均以厘米为单位。"));
    EXPECT_EQ(notes[5], QStringLiteral("注:"));
    const std::pair<const char*, std::pair<double, double>> at[] = {
        {"注:", {255, 80}}, {"5、本图与对应墩柱的“钢筋材料数量表”配合使用。", {260, 40}}};
    for (const auto& [text, pos] : at) {
        const DrawnText* n = FindText(texts, QString::fromUtf8(text));
        EXPECT_EQ(n->layer, QStringLiteral("附注"));
        EXPECT_EQ(n->x, pos.first);
        EXPECT_EQ(n->y, pos.second);
    }
    EXPECT_TRUE(TextsOf(DrawnTexts(*d.DrawReinforcement(false)), "glText").isEmpty());
}

TEST(RebColumnPile, DrawingVariants)
{
    {   // 120 bars: the column's stand 2.88 cm apart and are drawn in pairs, nb = 60 positions.
        RebColumnPile d;
        d.SetValue({"N1根数=120"});
        const glBlockPtr sheet = d.DrawReinforcement(false);
        EXPECT_EQ(Within<glPointer>(*sheet, 250, 280).size(), 120u) << "60 pairs";
        EXPECT_EQ(Within<glPointer>(*sheet, 300, 340).size(), 120u);
        EXPECT_EQ(Within<glPointer>(*sheet, 355, 395).size(), 60u) << "the N3 bars alone, single";
        // Sixteen positions from the axis to the side, each but the last doubled, both sides.
        const glBlockPtr elevation = d.DrawPileElevation();
        EXPECT_EQ(BarLines(*elevation, -3.65, -4.85), 62);
        RebColumnPile single;
        EXPECT_EQ(BarLines(*single.DrawPileElevation(), -3.65, -4.85), 12);
        // Unpaired, the N2 bars (three positions a side) have the bars between them drawn as well;
        // paired, the N2 bars stand in pairs and nothing stands between them.
        EXPECT_EQ(BarLines(*single.DrawPileElevation(), -5.85, -8.35), 6 + 6);
        EXPECT_EQ(BarLines(*elevation, -5.85, -8.35), 62);
    }
    {   // The N5 spiral: its detail at (215, 255) and the spiral in the elevation with "10x10".
        RebColumnPile d;
        d.SetValue({"N5钢筋的方式=1"});
        const auto texts = DrawnTexts(*d.DrawReinforcement(true));
        EXPECT_EQ(FindText(texts, "6x15"), nullptr);
        EXPECT_EQ(FindText(texts, "平均123.9"), nullptr);
        std::vector<const DrawnText*> spiral;
        for (const DrawnText& t : texts)
            if (t.text == "10x10")
                spiral.push_back(&t);
        ASSERT_EQ(spiral.size(), 2u);
        EXPECT_NEAR(spiral[1]->x, 215 - 0.8 * 20, 1e-9);
        EXPECT_NEAR(spiral[1]->y, 255, 1e-9);
        EXPECT_NEAR(spiral[1]->y2, 255 - 20, 1e-9);
        EXPECT_EQ(PicksOf(texts, "5"), Keys({kBar[5], -1, kCc, kCc}));
        const DrawnText* cage = nullptr;
        for (const DrawnText& t : texts)
            if (t.text == "110" && t.kind == "glDimLinear")
                cage = &t;
        ASSERT_NE(cage, nullptr);
        EXPECT_NEAR(cage->y, 255 - 20, 1e-9);
    }
    {   // Full length: N2 with its taper and "h+", every bar in 3-3 below the cut-off.
        RebColumnPile d;
        d.SetValue({"主筋配筋方式=1"});
        const glBlockPtr sheet = d.DrawReinforcement(true);
        const auto texts = DrawnTexts(*sheet);
        EXPECT_EQ(PicksOf(texts, "h+2.1"), Keys({-1, -1}));
        EXPECT_EQ(FindText(texts, "L1+0.1"), nullptr);
        EXPECT_EQ(PicksOf(texts, "L1"), Keys({kCutOff})) << "the chain stays";
        EXPECT_EQ(Within<glPointer>(*sheet, 355, 395).size(), 22u);
        RebColumnPile segmented;
        const glBlockPtr below = d.DrawPileElevation(), half = segmented.DrawPileElevation();
        EXPECT_EQ(BarLines(*below, -10.5, -11.5), 12);
        EXPECT_EQ(BarLines(*half, -10.5, -11.5), 6) << "only the N3 bars taper";
    }
    {   // No flare and no kink: N1 adds a whole 200, the pile bars' additions keep one decimal.
        RebColumnPile d;
        d.SetValue({"主筋扩口宽度=0", "墩柱直径=127.5"}); // Dc - cc = Dp - cp
        const auto texts = DrawnTexts(*d.DrawReinforcement(false));
        EXPECT_NE(FindText(texts, "h+200"), nullptr);
        EXPECT_NE(FindText(texts, "h+2.0"), nullptr);
        EXPECT_NE(FindText(texts, "L1+0.0"), nullptr);
    }
    {   // Triangle bars in the N8 ring only.
        RebColumnPile d;
        d.SetValue({"是否设桩三角形加强筋=1"});
        const auto texts = DrawnTexts(*d.DrawReinforcement(true));
        EXPECT_EQ(PicksOf(texts, "10"), Keys({-1, kBar[10], -1, -1}));
        EXPECT_NE(FindText(texts, "103.7"), nullptr); // sin 60 x 0.5985 x 200
        EXPECT_NE(FindText(texts, "311"), nullptr);
    }
}

TEST(RebColumnPile, Sheets)
{
    RebColumnPile d;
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
    EXPECT_EQ(tables[0]->insPtX, 567.5);
    EXPECT_EQ(tables[0]->insPtY, 180);
    EXPECT_EQ(FindText(texts, "第 1 页"), nullptr);
    ExpectA3Extent(*b, 2);
}

TEST(RebColumnPile, BatchesOfTables)
{
    struct Case {
        int sets;
        int sheets;
    } cases[] = {{0, 1}, {1, 2}, {8, 2}, {9, 3}};
    for (const Case& c : cases) {
        RebColumnPile d;
        d.SetValue({"N1根数=5"});
        QStringList sets;
        for (int i = 0; i < c.sets; ++i)
            sets << QStringLiteral("桩编号=P%1|N1根数=%2").arg(i).arg(30 + i);
        const glBlockPtr b = d.Draw(false, sets);
        EXPECT_EQ(ValueOf(d, "N1根数"), "5") << "put back as it was, unclamped";
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("桩柱钢筋图")});
        EXPECT_EQ(int(EntitiesOf<glFrameNoName>(*b).size()), c.sheets - 1);
        EXPECT_EQ(TextsOf(texts).count(QStringLiteral("钢筋材料数量表")), c.sheets - 1);
        for (int p = 1; p <= c.sheets; ++p) {
            const DrawnText* tag = FindText(texts, QStringLiteral("第 %1 页").arg(p));
            ASSERT_NE(tag, nullptr) << c.sets << " page " << p;
            EXPECT_EQ(tag->x, 420 * (p - 1) + 380);
        }
        EXPECT_EQ(TextsOf(texts).count(QStringLiteral("共 %1 页").arg(c.sheets)), c.sheets);
        // The drawing sheet shows the values before the batch: the count drawn as 6.
        EXPECT_EQ(Within<glPointer>(*b, 250, 280).size(), 6u);
        const auto tables = EntitiesOf<glTable>(*b);
        ASSERT_EQ(int(tables.size()), c.sets);
        for (int i = 0; i < c.sets; ++i)
            EXPECT_EQ(tables[size_t(i)]->Cell(1, 6)->Text, QString::number(30 + i + (30 + i) % 2)) << i;
        if (c.sets == 8) { // four down, then four 15 mm to the right, centred on the sheet
            EXPECT_NEAR(tables[3]->insPtY, tables[0]->insPtY - 3 * 49.5, 1e-9);
            EXPECT_NEAR(tables[4]->insPtX, tables[0]->insPtX + 160 + 15, 1e-9);
            EXPECT_NEAR(tables[4]->insPtY, tables[0]->insPtY, 1e-9);
            EXPECT_NEAR(tables[0]->insPtX + 167.5, 640, 1e-9);
            EXPECT_NEAR(tables[0]->insPtY - 99, 140, 1e-9);
        }
        if (c.sets == 9) { // the ninth alone on the third sheet, centred
            EXPECT_NEAR(tables[8]->insPtX + 80, 1060, 1e-9);
            EXPECT_NEAR(tables[8]->insPtY - 24.75, 140, 1e-9);
        }
    }
    // A set holding only the pier label draws a table that differs from the one before by it.
    RebColumnPile d;
    const glBlockPtr b = d.Draw(false, QStringList{"桩基直径=150|墩号=1#", "墩号=2#"});
    const auto tables = EntitiesOf<glTable>(*b);
    ASSERT_EQ(tables.size(), 2u);
    for (int32_t r = 0; r < tables[0]->RowS(); ++r)
        for (int32_t c = 0; c < 12; ++c)
            EXPECT_EQ(tables[1]->Cell(r, c)->Text,
                      r == 1 && c == 0 ? QStringLiteral("2#\nA\nK0+100.000") : tables[0]->Cell(r, c)->Text)
                << r << "," << c;
    EXPECT_EQ(tables[1]->Cell(7, 2)->Text, "150");
    EXPECT_EQ(d.GetValue(), kDefaults);
}

TEST(RebColumnPile, TheModelView)
{
    RebColumnPile d;
    const glBlockPtr b = d.Draw(true, QStringList{"墩号=2#"});
    const auto texts = DrawnTexts(*b);
    EXPECT_TRUE(TextsOf(texts, "glFrameA3").isEmpty());
    EXPECT_TRUE(TextsOf(texts, "glText").isEmpty()) << "no notes";
    const DrawnText* title = FindText(texts, "配筋信息");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 320);
    EXPECT_EQ(title->y, 100);
    const auto tables = EntitiesOf<glTable>(*b);
    ASSERT_EQ(tables.size(), 1u);
    const glTable* t = tables[0];
    EXPECT_EQ(t->RowS(), 5);
    const Scope s = const_cast<glTable*>(t)->GetScope();
    EXPECT_EQ(s[0], 265);
    EXPECT_EQ(s[3], 375);
    EXPECT_EQ(s[4], 90);
    EXPECT_EQ(s[1], 40);
    EXPECT_EQ(t->Title, QStringLiteral("柱桩配筋信息"));
    EXPECT_EQ(t->Cell(0, 0)->Text, QStringLiteral("桩基截面配筋率　"));
    EXPECT_EQ(t->Cell(0, 1)->Text, QStringLiteral("0.81%"));
    EXPECT_EQ(t->Cell(3, 0)->Text, QStringLiteral("墩柱主筋净保护层"));
    EXPECT_EQ(t->Cell(3, 1)->Text, QStringLiteral("4.88cm"));
    EXPECT_EQ(t->Cell(4, 1)->TextHeight, 7);
    EXPECT_EQ(ValueOf(d, "墩号"), QStringLiteral("左幅1#")) << "value sets are not read here";
    // A pile without diameter has no report: the drawing alone.
    RebColumnPile none;
    none.SetValue({"桩基直径=0"});
    EXPECT_TRUE(EntitiesOf<glTable>(*none.Draw(true)).empty());
}

TEST(RebColumnPile, AnyCageDrawsWholeWithNumericCells)
{
    // Sizes 0, negative and huge, covers of half a diameter and more, counts -5..500, levels in
    // any order, texts holding "|" and "=": every drawing whole, every cell and report line a
    // number or no number at all, and in time.
    std::mt19937 rng(1003);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto size = [&](double usual) {
        switch (pick(6)) {
        case 0: return QStringLiteral("0");
        case 1: return Numbers::ToText(-real(0, 500));
        case 2: return Numbers::ToText(real(0, 1e6));
        default: return Numbers::ToText(usual * real(0.2, 3));
        }
    };
    const char* lengths[] = {"墩柱直径", "桩基直径", "主筋扩口宽度", "主筋收口宽度", "主筋截断长度L1", "N7钢筋加密段长"};
    const char* options[] = {"墩柱砼标号", "桩基砼标号", "主筋配筋方式", "是否设桩三角形加强筋", "N5钢筋的方式"};
    const char* levels[] = {"墩顶标高", "桩顶标高", "桩底标高"};
    const char* texts[] = {"墩号", "桩编号", "里程"};
    double slowest = 0;
    for (int set = 0; set < 400; ++set) {
        QStringList entries;
        for (const char* key : lengths)
            entries << QString::fromUtf8(key) + u'=' + size(100);
        // A cover from a little to more than half the diameter.
        for (const char* key : {"墩柱保护层厚", "桩基保护层厚"})
            entries << QString::fromUtf8(key) + u'=' + (pick(3) ? Numbers::ToText(real(0, 80)) : size(5));
        for (const char* key : options)
            entries << QString::fromUtf8(key) + u'=' + Numbers::ToText(pick(8) - 2);
        for (int mark = 1; mark <= 10; ++mark)
            entries << QStringLiteral("N%1直径=%2").arg(mark).arg(pick(14) - 2);
        for (const char* key : levels)
            entries << QString::fromUtf8(key) + u'=' + Numbers::ToText(pick(4) ? real(-60, 60) : real(-1e6, 1e6));
        for (const char* key : texts)
            entries << QString::fromUtf8(key) + u'=' + QStringList{"1#", "a|b", "x=y", "", "K1+2.5|"}[pick(5)];
        entries << QStringLiteral("N1根数=") + Numbers::ToText(pick(506) - 5);
        RebColumnPile d;
        d.SetValue(entries, set % 2 == 0);
        // Every tenth set the whole drawing (the design sweep draws a thousand more), the table
        // and the report of every set.
        const double start = ThreadMilliseconds();
        const glBlockPtr b = set % 10 == 0 ? d.Draw() : d.DrawRebTable();
        const QString report = d.GetRebInfo();
        slowest = std::max(slowest, ThreadMilliseconds() - start);
        QString why;
        ASSERT_TRUE(WholeExtents(*b, &why)) << why.toStdString() << " with " << entries.join(" ").toStdString();
        const auto tables = EntitiesOf<glTable>(*b);
        ASSERT_EQ(tables.size(), 1u);
        for (const auto& cell : *tables[0]) {
            const QString text = cell->Text;
            ASSERT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                         text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                << text.toStdString() << " with " << entries.join(" ").toStdString();
        }
        ASSERT_FALSE(report.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                     report.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << report.toStdString() << " with " << entries.join(" ").toStdString();
        const int32_t n = ValueOf(d, "N1根数").toInt();
        ASSERT_TRUE(n >= 6 && n <= 120 && n % 2 == 0) << n;
    }
    EXPECT_LT(slowest, 100 * kSlowdown);
}

// Mended: a pile of a few last bits of a metre turned the second bar of each pair past any angle
// and drew its dot nowhere; such a pile draws no section.
TEST(RebColumnPile, SubnormalPileDrawsWhole)
{
    for (const char* entry : {"桩基直径=5.56839281651513E-309", "墩柱直径=2.61009461091607E-309"}) {
        RebColumnPile d;
        d.SetValue({QString::fromUtf8(entry)});
        QString why;
        EXPECT_TRUE(WholeExtents(*d.Draw(), &why)) << why.toStdString() << " with " << entry;
    }
}
