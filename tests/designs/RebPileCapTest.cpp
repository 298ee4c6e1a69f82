// The pile cap reinforcement (1006): its grid lists and pick keys, value entries and the widths
// that follow the pile rows, the spacing layout and tie rule, the counts and lengths the views
// store, the schedule to the digit, the views' texts and places, the three sheet layouts, and the
// runs that must stay bounded.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "GridRows.h"
#include "Numbers.h"
#include "ParamModel.h"
#include "PileCapLayout.h"
#include "RebPileCap.h"
#include "RebPileCapSheets.h"
#include "ScheduleCells.h"
#include "glCircle.h"
#include "glCrossSectionName.h"
#include "glFrameNoName.h"
#include "glLine.h"
#include "glPointer.h"
#include "glTable.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace {

const QStringList kDefaults = {
    "承台横向宽=660",      "承台纵向宽=260",     "承台厚度=250",       "桩基直径=160",      "桩基横向排数=1",
    "桩基纵向排数=0",      "桩基横向间距=400",   "桩基纵向间距=200",   "承台砼标号=1",      "垫层砼厚度=20",
    "垫层砼标号=0",        "钢筋保护层厚=10",    "承台个数=1",         "N1钢筋布置层数=1",  "N1钢筋离下缘距离=20",
    "N1钢筋直径=8",        "N1钢筋间距=10",      "N2钢筋直径=6",       "N3主筋布置层数=0",  "N3钢筋直径=6",
    "N3钢筋间距=15",       "N4钢筋直径=4",       "N5钢筋直径=4",       "N5钢筋间距=15",     "N6钢筋直径=2",
    "N6钢筋横向间距=1",    "N6钢筋纵向间距=1",
};

// The pick keys: the hash of each key as written.
constexpr int32_t kWidth = 1873065745, kLength = 619242256, kThickness = 1798749346, kPileDia = 533464488,
                  kPileSpacingX = 548663241, kCushion = 800932227, kCover = 1852924274, kN1Height = 1219313470,
                  kN1Dia = 231292453, kN1Spacing = 230566940, kN2Dia = 168668454, kN3Dia = 106044455,
                  kN3Spacing = 105318942, kN4Dia = 43420456, kN5Dia = 2061171241, kN5Spacing = 2060445728,
                  kN6Dia = 1998547242;

// The callouts with `mark`, in drawing order.
std::vector<DrawnText> Callouts(const std::vector<DrawnText>& texts, const QString& mark)
{
    std::vector<DrawnText> out;
    for (const DrawnText& t : texts)
        if (t.kind == "glDimRebar" && t.text == mark)
            out.push_back(t);
    return out;
}

// The bar rows of the schedule as mark, diameter, length, count.
std::vector<QStringList> BarRows(const glTable& t)
{
    std::vector<QStringList> rows;
    for (int32_t r = 1; r < t.RowS() && !t.Cell(r, 2)->Text.endsWith("Kg") && !t.Cell(r, 2)->Text.endsWith("m3"); ++r)
        rows.push_back(RowTexts(t, r).mid(0, 4));
    return rows;
}

// The summary rows: label, one cap, whole bridge.
std::vector<QStringList> SummaryRows(const glTable& t)
{
    std::vector<QStringList> rows;
    for (int32_t r = 1; r < t.RowS(); ++r)
        if (t.Cell(r, 2)->Text.endsWith("Kg") || t.Cell(r, 2)->Text.endsWith("m3"))
            rows.push_back({t.Cell(r, 1)->Text, t.Cell(r, 2)->Text, t.Cell(r, 5)->Text});
    return rows;
}

// The one table of a drawing.
glTablePtr TableOf(const glBlock& b)
{
    for (const auto& el : *b.ElementS())
        if (auto t = std::dynamic_pointer_cast<glTable>(el.entity))
            return t;
    return nullptr;
}

} // namespace

TEST(RebPileCap, GridListsGroupsAndPickKeys)
{
    RebPileCap d;
    EXPECT_EQ(d.ID(), 1006);
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 27);
    EXPECT_EQ(full[0], QStringLiteral("&构造参数(cm)&承台横向宽=承台横向宽"));
    EXPECT_EQ(full[4], QStringLiteral("桩基横向排数{1;6#0|2;6#1|3;6#1|4;6#1|5;6#1|6;6#1}=桩基横向排数"));
    EXPECT_EQ(full[5], QStringLiteral("桩基纵向排数{1;7#0;18#0|2;7#1;18#1|3;7#1;18#1|4;7#1;18#1}=桩基纵向排数"));
    EXPECT_EQ(full[13], QStringLiteral("&受力主筋&N1钢筋布置层数{1|2|3}=N1钢筋布置层数"));
    EXPECT_EQ(full[15], QStringLiteral("N1钢筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N1钢筋直径"));
    EXPECT_EQ(full[18], QStringLiteral("&构造钢筋&N3主筋布置层数{1|2|3}=N3主筋布置层数"));
    EXPECT_EQ(full[25], QStringLiteral("N6钢筋横向间距(mm){2倍N3间距|3倍N3间距|4倍N3间距}=N6钢筋横向间距"));
    EXPECT_EQ(full[26], QStringLiteral("N6钢筋纵向间距(mm){3倍N1间距|4倍N1间距|5倍N1间距}=N6钢筋纵向间距"));
    const QStringList reinforcement = d.GetParam(1);
    ASSERT_EQ(reinforcement.size(), 17);
    EXPECT_EQ(reinforcement.mid(0, 4),
              (QStringList{"&构造参数(cm)&承台砼标号{C20|C25|C30|C35|C40}=承台砼标号", "垫层砼标号{C15|C20|C25}=垫层砼标号",
                           "垫层砼厚度=垫层砼厚度", "钢筋保护层厚=钢筋保护层厚"}));
    EXPECT_EQ(reinforcement.mid(4, 5), full.mid(13, 5));
    EXPECT_EQ(reinforcement[9],
              QStringLiteral("&构造钢筋&N3钢筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N3钢筋直径"));
    EXPECT_EQ(reinforcement.mid(10), full.mid(20));
    for (int32_t key : {2, -1, 7})
        EXPECT_EQ(d.GetParam(key), QStringList{QString()}) << key;

    ParamModel grid;
    grid.SetName(full);
    ASSERT_EQ(grid.Rows.size(), 27u);
    ASSERT_EQ(grid.Groups.size(), 3u);
    EXPECT_EQ(grid.Groups[0].Name, "构造参数(cm)");
    EXPECT_EQ(grid.Groups[1].Name, "受力主筋");
    EXPECT_EQ(grid.Groups[2].Name, "构造钢筋");
    // Every key picks by its own hash.
    const std::pair<const char*, int32_t> picks[] = {
        {"承台横向宽", kWidth},         {"承台纵向宽", kLength},       {"承台厚度", kThickness},
        {"桩基直径", kPileDia},         {"桩基横向排数", 548901970},   {"桩基纵向排数", 161528977},
        {"桩基横向间距", kPileSpacingX}, {"桩基纵向间距", 161290248},  {"承台砼标号", 1226017461},
        {"垫层砼厚度", kCushion},       {"垫层砼标号", 800657502},     {"钢筋保护层厚", kCover},
        {"承台个数", 1798695242},       {"N1钢筋布置层数", 826128429}, {"N1钢筋离下缘距离", kN1Height},
        {"N1钢筋直径", kN1Dia},         {"N1钢筋间距", kN1Spacing},    {"N2钢筋直径", kN2Dia},
        {"N3主筋布置层数", 646983986},  {"N3钢筋直径", kN3Dia},        {"N3钢筋间距", kN3Spacing},
        {"N4钢筋直径", kN4Dia},         {"N5钢筋直径", kN5Dia},        {"N5钢筋间距", kN5Spacing},
        {"N6钢筋直径", kN6Dia},         {"N6钢筋横向间距", 1086702155}, {"N6钢筋纵向间距", 699329162},
    };
    for (const auto& [key, pick] : picks)
        EXPECT_EQ(grid.Rows[size_t(grid.FindKey(QString::fromUtf8(key)))].PickKey, pick) << key;

    // One pile row makes the spacing of that direction read-only, and one row along the N3 layers.
    const std::pair<QStringList, const char*> editable[] = {
        {{}, "E--"}, {{"桩基横向排数=0"}, "---"}, {{"桩基纵向排数=2"}, "EEE"}, {{"桩基横向排数=5", "桩基纵向排数=3"}, "EEE"}};
    for (const auto& [entries, flags] : editable) {
        const QString rows = EditableRows<RebPileCap>(entries);
        ASSERT_EQ(rows.size(), 27) << rows.toStdString();
        EXPECT_EQ(QString(rows[6]) + rows[7] + rows[18], QString::fromUtf8(flags)) << entries.join(",").toStdString();
    }
}

TEST(RebPileCap, ValuesAtCreationAndTheirRoundTrip)
{
    RebPileCap d;
    EXPECT_EQ(d.GetValue(), kDefaults);
    // Nothing drawn yet: no weight over the cap's volume.
    EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 0.00Kg/m3"));

    RebPileCap s;
    s.SetValue({"承台横向宽=812.5", "承台纵向宽=420", "桩基横向排数=2", "桩基纵向排数=1", "桩基横向间距=300",
                "N1钢筋布置层数=2", "N3主筋布置层数=1", "N1钢筋直径=10", "N6钢筋纵向间距=2", "承台个数=3"},
               false);
    const QStringList values = s.GetValue();
    RebPileCap fresh;
    fresh.SetValue(values, false);
    EXPECT_EQ(fresh.GetValue(), values);
}

TEST(RebPileCap, EntriesAndWhatTheyStore)
{
    ExpectEntries<RebPileCap>({
        // The widths follow the pile rows: 2.5 diameters apart, half a metre beyond the outer piles.
        {{"桩基横向排数=3"}, "桩基横向间距", "400"},
        {{"桩基横向排数=3"}, "承台横向宽", "1460"},
        {{"桩基横向排数=0"}, "桩基横向间距", "400"},
        {{"桩基横向排数=0"}, "承台横向宽", "260"},
        {{"N3主筋布置层数=2", "桩基纵向排数=0"}, "N3主筋布置层数", "0"},
        {{"N3主筋布置层数=2", "桩基纵向排数=0"}, "承台纵向宽", "260"},
        {{"桩基纵向排数=2"}, "桩基纵向间距", "400"},
        {{"桩基纵向排数=2"}, "承台纵向宽", "1060"},
        {{"桩基横向间距=300"}, "承台横向宽", "560"},
        {{"桩基纵向间距=300"}, "承台纵向宽", "260"}, // one row along: the spacing is not in it
        {{"桩基直径=200"}, "承台横向宽", "660"},
        {{"桩基直径=200"}, "承台纵向宽", "260"},
        // A refused spacing still sizes the cap from the spacing as it was.
        {{"承台横向宽=1000", "桩基横向间距=abc"}, "承台横向宽", "660"},
        // Diameters travel as option indexes; one outside the eleven is 25 mm.
        {{"N1钢筋直径=9"}, "N1钢筋直径", "9"},
        {{"N1钢筋直径=25"}, "N1钢筋直径", "8"},
        {{"N1钢筋直径=12"}, "N1钢筋直径", "8"},
        {{"N1钢筋直径=-1"}, "N1钢筋直径", "8"},
        {{"N6钢筋直径=0"}, "N6钢筋直径", "0"},
        // A value that cannot be read skips its entry alone.
        {{"承台个数=40000", "承台横向宽=500"}, "承台个数", "1"},
        {{"承台个数=40000", "承台横向宽=500"}, "承台横向宽", "500"},
        {{"承台横向宽=abc", "承台纵向宽=300"}, "承台横向宽", "660"},
        {{"承台横向宽=abc", "承台纵向宽=300"}, "承台纵向宽", "300"},
        {{"承台个数=-32768"}, "承台个数", "-32768"},
        {{"N1钢筋布置层数=32768"}, "N1钢筋布置层数", "1"},
        {{"承台砼标号=2.5"}, "承台砼标号", "2"},
        {{"承台砼标号=3.5"}, "承台砼标号", "4"},
        {{"承台砼标号=1e10"}, "承台砼标号", "1"},
        // Non-finite lengths and lengths beyond a kilometre are refused; nothing else is limited.
        {{"承台横向宽=inf"}, "承台横向宽", "660"},
        {{"承台横向宽=nan"}, "承台横向宽", "660"},
        {{"承台横向宽=100001"}, "承台横向宽", "660"},
        {{"承台横向宽=-100000"}, "承台横向宽", "-100000"},
        {{"N1钢筋间距=0"}, "N1钢筋间距", "0"},
        {{"钢筋保护层厚=-5"}, "钢筋保护层厚", "-5"},
        // Keys: a number dispatches as the hash it spells; case and blanks count; pieces after
        // a second "=" are ignored.
        {{"1873065745=500"}, "承台横向宽", "500"},
        {{"n1钢筋直径=9"}, "N1钢筋直径", "8"},
        {{" 承台横向宽=500"}, "承台横向宽", "660"},
        {{"承台横向宽=500=7"}, "承台横向宽", "500"},
        {{"承台横向宽"}, "承台横向宽", "660"},
        {{"=500"}, "承台横向宽", "660"},
    });

    // Without adjusting the row index alone changes.
    RebPileCap template_;
    template_.SetValue({"桩基横向排数=3", "桩基纵向排数=2", "N3主筋布置层数=2"}, false);
    EXPECT_EQ(ValueOf(template_, "承台横向宽"), "660");
    EXPECT_EQ(ValueOf(template_, "桩基横向间距"), "400");
    EXPECT_EQ(ValueOf(template_, "承台纵向宽"), "260");
    EXPECT_EQ(ValueOf(template_, "N3主筋布置层数"), "2");
}

TEST(RebPileCapLayout, SpacingLayoutTextsAndPositions)
{
    using PileCapLayout::SpacingRun;
    struct Case {
        double p0, W, s, extra;
        int dOdd, dEven;
        const char* text;
        size_t positions;
        double first, last;
    } cases[] = {
        {-3.2, 6.4, 0.15, 2, 10, 0, "21x15+10+21x15", 44, -3.2, 3.2}, // the cap across, one middle gap
        {-1.2, 2.4, 0.1, 2, 0, 0, "24x10", 25, -1.2, 1.2},           // an exact fit
        {-0.95, 2.1, 0.15, 1, 1, 1, "14x15", 14, -0.95, 1.0},         // side bars, no bar at the top
        {-1.2, 2.4, 0.15, 2, 10, 0, "16x15", 17, -1.2, 1.2},
        {-3.2, 6.4, 7, 2, 10, 0, "0x700+640+0x700", 2, -3.2, 3.2},     // a spacing wider than the span
        {-3.2, 6.4, 0, 2, 10, 0, "0x0+640+0x0", 2, -3.2, 3.2},         // no spacing: two bars
        {0, 0.45, 0.1, 2, 10, 0, "2x10+5+2x10", 6, 0, 0.45},           // one middle gap
        {0, 0.55, 0.1, 2, 10, 0, "2x10+2x7.5+2x10", 7, 0, 0.55},       // two middle gaps
        {0, 0.55, 0.1, 2, 0, 0, "2x10+2x8+2x10", 7, 0, 0.55},          // the same rounded to whole cm
    };
    for (const Case& c : cases) {
        const PileCapLayout::Spacing s = SpacingRun(c.p0, c.W, c.s, c.extra, c.dOdd, c.dEven);
        EXPECT_EQ(s.text, QString::fromUtf8(c.text)) << c.text;
        ASSERT_EQ(s.positions.size(), c.positions) << c.text;
        EXPECT_NEAR(s.positions.front(), c.first, 1e-9) << c.text;
        EXPECT_NEAR(s.positions.back(), c.last, 1e-9) << c.text;
    }
    // The odd gap lies in the middle: one between -0.05 and 0.05, or two of 0.025 about the bar
    // standing in the middle.
    const auto across = SpacingRun(-3.2, 6.4, 0.15, 2, 10, 0).positions;
    EXPECT_NEAR(across[21], -0.05, 1e-9);
    EXPECT_NEAR(across[22], 0.05, 1e-9);
    ExpectNear(SpacingRun(0, 0.55, 0.1, 2, 10, 0).positions, {0, 0.1, 0.2, 0.275, 0.35, 0.45, 0.55}, 1e-12);
    // A run too long to draw keeps its text and draws no bar.
    const auto tiny = SpacingRun(0, 10, 1e-4, 2, 0, 0);
    EXPECT_TRUE(tiny.positions.empty());
    EXPECT_TRUE(tiny.text.startsWith("498")) << tiny.text.toStdString();
}

TEST(RebPileCapLayout, TieRuleByStepAndCount)
{
    using PileCapLayout::TieRule;
    struct Case {
        double t, n, s, W;
        double j, count;
        std::vector<double> specials;
        double special;
    } cases[] = {
        {3, 42, 0.15, 6.4, 2, 14, {7}, 0.4},    // across at the defaults
        {4, 23, 0.1, 2.4, 4, 5, {2, 3}, 0.4},   // along at the defaults
        {2, 4, 0.1, 0.5, 1, 2, {1}, 0.3},       // halves to even: round(1.5) = 2
        {2, 6, 0.1, 0.7, 2, 2, {1}, 0.3},       // round(2.5) = 2
        {2, 8, 0.1, 0.9, 1, 4, {2}, 0.3},       // round(3.5) = 4
        {5, 24, 0.1, 2.5, 5, 4, {2}, 0.5},      // q/5 odd
    };
    for (const Case& c : cases) {
        const auto ties = TieRule(c.t, c.n, c.s, c.W);
        ASSERT_TRUE(ties.has_value()) << c.t << " " << c.n;
        EXPECT_EQ(ties->j, c.j) << c.t << " " << c.n;
        EXPECT_EQ(ties->count, c.count) << c.t << " " << c.n;
        EXPECT_EQ(ties->specials, c.specials) << c.t << " " << c.n;
        EXPECT_NEAR(ties->special, c.special, 1e-12) << c.t << " " << c.n;
    }
    EXPECT_FALSE(TieRule(1, 42, 0.15, 6.4).has_value());
    EXPECT_FALSE(TieRule(6, 42, 0.15, 6.4).has_value());
    // A run too short for one space has no ties rather than a negative number of them.
    EXPECT_EQ(TieRule(3, -1, 0.15, 0.01)->count, 0);

    // Whatever the count, ties on exact spans stand on bars, symmetric about the middle.
    for (double t = 2; t <= 5; ++t)
        for (double n = 6; n <= 60; ++n) {
            const double s = 0.1, W = (n + 1) * s;
            const auto ties = TieRule(t, n, s, W);
            ASSERT_TRUE(ties.has_value()) << t << " " << n;
            const std::vector<double> x = PileCapLayout::TiePositions(*ties, W / 2);
            const std::vector<double> bars = PileCapLayout::SpacingRun(-W / 2, W, s, 2, 10, 0).positions;
            if (x.size() < 2)
                continue;
            for (size_t i = 0; i < x.size(); ++i) {
                EXPECT_NEAR(x[i], -x[x.size() - 1 - i], 1e-9) << "t " << t << " n " << n << " tie " << i;
                const bool onBar = std::any_of(bars.begin(), bars.end(), [&](double b) { return std::fabs(b - x[i]) < 1e-9; });
                EXPECT_TRUE(onBar) << "t " << t << " n " << n << " tie " << i;
            }
        }
}

TEST(RebPileCap, WhatTheDrawingStores)
{
    RebPileCap d;
    const RebPileCap::Stored before = d.Quantities();
    EXPECT_EQ(before.n1Count, 0);
    EXPECT_EQ(before.n1, 0);
    d.Draw();
    const RebPileCap::Stored q = d.Quantities();
    EXPECT_EQ((std::vector<int32_t>{q.n1Count, q.n3Count, q.n4Count, q.n5Count, q.n6Count}),
              (std::vector<int32_t>{25, 44, 44, 28, 70}));
    ExpectNear({q.n1, q.n1a, q.n2, q.n3, q.n3a, q.n4, q.n5, q.n6},
               {744.1, 641.6, 1108.6, 344.5, 0, 704.5, 972.6, 244.8}, 1e-9);

    // The end leg of the bottom bars: twenty N1 diameters up to 5 cm; the lap of the side bars.
    const double legs[] = {20, 20, 25, 30, 35, 40, 40, 45, 50, 60, 65};
    const double laps[] = {25, 30, 35, 35, 40, 45, 45, 50, 55, 60, 70};
    for (int i = 0; i <= 10; ++i) {
        RebPileCap e;
        e.SetValue({QStringLiteral("N1钢筋直径=%1").arg(i), QStringLiteral("N5钢筋直径=%1").arg(i)});
        const auto n1 = TextsOf(DrawnTexts(*e.DrawBarDetailN1N2()));
        EXPECT_EQ(n1[1], Numbers::ToText(legs[i])) << i;
        EXPECT_EQ(n1[2], Numbers::ToText(legs[i])) << i;
        const auto n5 = TextsOf(DrawnTexts(*e.DrawBarDetailN5N6()));
        EXPECT_EQ(n5[1], Numbers::ToText(120 + laps[i])) << i; // half the clear length plus the lap
    }

    // The upper-layer lengths are written only when those layers exist: the last one stays.
    RebPileCap layers;
    layers.SetValue({"N3主筋布置层数=1"});
    layers.Draw();
    EXPECT_NEAR(layers.Quantities().n3a, 242.5, 1e-9);
    layers.SetValue({"N3主筋布置层数=0", "承台纵向宽=300", "N1钢筋布置层数=0", "承台横向宽=700"});
    layers.Draw();
    EXPECT_NEAR(layers.Quantities().n3a, 242.5, 1e-9);
    EXPECT_NEAR(layers.Quantities().n1a, 641.6, 1e-9);
}

TEST(RebPileCap, ScheduleAtTheDefaults)
{
    RebPileCap d;
    const glTablePtr t = TableOf(*d.Draw());
    ASSERT_TRUE(t);
    EXPECT_EQ(RowTexts(*t, 0), (QStringList{"钢筋\n编号", "直径\n(mm)", "每根长\n(cm)", "根数", "共长\n(m)",
                                            "单位重\n(Kg/m)", "共重\n(Kg)"}));
    EXPECT_EQ(BarRows(*t), (std::vector<QStringList>{{"1", "&25", "744.1", "25"},
                                                     {"1a", "&25", "641.6", "25"},
                                                     {"2", "&20", "1108.6", "25"},
                                                     {"3", "&20", "344.5", "44"},
                                                     {"4", "&16", "704.5", "44"},
                                                     {"5", "&16", "972.6", "28"},
                                                     {"6", "&12", "244.8", "70"}}));
    EXPECT_EQ(t->Cell(3, 5)->Text, "2.468"); // the short weight table
    EXPECT_EQ(SummaryRows(*t), (std::vector<QStringList>{{"&25", "1333.74Kg", "1333.74Kg"},
                                                         {"&20", "1058.11Kg", "1058.11Kg"},
                                                         {"&16", "920.05Kg", "920.05Kg"},
                                                         {"&12", "152.17Kg", "152.17Kg"},
                                                         {"C25砼", "42.90m3", "42.90m3"},
                                                         {"C15砼", "3.43m3", "3.43m3"}}));
    EXPECT_EQ(t->Cell(8, 0)->Text, "一个\n承台合计");
    EXPECT_EQ(t->Cell(8, 4)->Text, "全桥合计\n共1个");
    EXPECT_EQ(t->RowS(), 14);
    EXPECT_EQ(t->Title, "承台钢筋");
    EXPECT_NEAR(d.Quantities().totalRebWeight, 1333.74 + 1058.11 + 920.05 + 152.17, 1e-9);
    // The schedule leaves the cushion's volume; the ratio takes the cap's.
    EXPECT_NEAR(d.Quantities().concreteVolume, 3.432, 1e-12);
    EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 80.75Kg/m3"));
    EXPECT_NEAR(d.Quantities().concreteVolume, 42.9, 1e-12);
}

TEST(RebPileCap, ScheduleVariants)
{
    struct Case {
        QStringList entries;
        QStringList marks;
        QStringList counts;
        int summaries;
    } cases[] = {
        {{"N1钢筋布置层数=2"}, {"1", "1a", "2", "3", "4", "5", "6"}, {"25", "50", "25", "44", "44", "28", "70"}, 6},
        {{"N1钢筋布置层数=0", "N3主筋布置层数=2"}, {"1", "2", "3", "3a", "4", "5", "6"},
         {"25", "25", "44", "88", "44", "28", "70"}, 6},
        {{"N1钢筋布置层数=2", "N3主筋布置层数=1"}, {"1", "1a", "2", "3", "3a", "4", "5", "6"},
         {"25", "50", "25", "44", "44", "44", "28", "70"}, 6},
        {{"垫层砼厚度=0"}, {"1", "1a", "2", "3", "4", "5", "6"}, {"25", "25", "25", "44", "44", "28", "70"}, 5},
        // Layers beyond the grid's three name no option: the two layers stay.
        {{"N1钢筋布置层数=5"}, {"1", "1a", "2", "3", "4", "5", "6"}, {"25", "25", "25", "44", "44", "28", "70"}, 6},
    };
    for (const Case& c : cases) {
        RebPileCap d;
        d.SetValue(c.entries, false);
        const glTablePtr t = TableOf(*d.Draw());
        QStringList marks, counts;
        for (const QStringList& r : BarRows(*t)) {
            marks << r[0];
            counts << r[3];
        }
        EXPECT_EQ(marks, c.marks) << c.entries.join(",").toStdString();
        EXPECT_EQ(counts, c.counts) << c.entries.join(",").toStdString();
        EXPECT_EQ(int(SummaryRows(*t).size()), c.summaries) << c.entries.join(",").toStdString();
    }

    // Three caps: the bridge's column is three times one cap's, rounded to two decimals.
    RebPileCap three;
    three.SetValue({"承台个数=3", "N1钢筋直径=0", "N6钢筋直径=1"});
    const glTablePtr t = TableOf(*three.Draw());
    const auto rows = SummaryRows(*t);
    EXPECT_EQ(rows.front()[0], "^8");
    EXPECT_EQ(rows[rows.size() - 2], (QStringList{"C25砼", "42.90m3", "128.70m3"}));
    EXPECT_EQ(rows.back(), (QStringList{"C15砼", "3.43m3", "10.30m3"}));
    QStringList diameters;
    for (const QStringList& r : BarRows(*t))
        diameters << r[1];
    EXPECT_EQ(diameters, (QStringList{"^8", "^8", "&20", "&20", "&16", "&16", "^10"}));
    for (int32_t r = 1; r < t->RowS(); ++r)
        if (t->Cell(r, 4)->Text.startsWith("全桥")) {
            EXPECT_EQ(t->Cell(r, 4)->Text, "全桥合计\n共3个");
        }
    for (const QStringList& r : rows)
        if (r[1].endsWith("Kg")) {
            EXPECT_EQ(r[2], Numbers::Format(Numbers::Round(3 * Numbers::LeadingNumber(r[1]), 2), "0.00") + "Kg");
        }

    // A new volume over the last weight: the ratio the main window would not show.
    RebPileCap d;
    d.Draw();
    d.SetValue({"承台厚度=500"});
    EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 40.37Kg/m3"));
    d.SetValue({"承台厚度=0"});
    EXPECT_EQ(d.GetRebInfo(), QString());
}

TEST(RebPileCap, TransverseSection)
{
    RebPileCap d;
    const glBlockPtr b = d.DrawTransverseSection();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(d.Quantities().n5Count, 28);
    // Spacings, piles, cushion and faces with the parameters they show.
    const std::pair<const char*, std::vector<int32_t>> dims[] = {
        {"21x15+10+21x15", {kN3Spacing}}, {"14x15", {kN5Spacing}}, {"400", {kPileSpacingX}},
        {"D160", {kPileDia, kPileDia}},   {"20", {kCushion, kN1Height}}, {"10", {kCover, kCover, kCover, kCover}},
        {"250", {kThickness}},            {"660", {kWidth}},
    };
    for (const auto& [text, picks] : dims)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), picks) << text;
    std::vector<double> edges;
    for (const DrawnText& t : texts)
        if (t.text == "D160")
            edges.push_back(t.x);
    ExpectNear(edges, {-2.8, 1.2}, 1e-12);
    const DrawnText* leader = FindText(texts, "C15砼垫层");
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->pick, -1);

    // Seven ties from 2.888 to 0.188, every third N3 bar; the "6" leader from the last through all.
    std::vector<double> ties;
    for (const glLine* l : LinesOf(*b, 65280))
        if (l->sPtX() == l->ePtX() && l->sPtX() > 0.1 && std::fabs(l->sPtY() - 1.162) < 1e-9)
            ties.push_back(l->sPtX());
    ExpectNear(ties, {2.888, 2.438, 1.988, 1.538, 1.088, 0.638, 0.188}, 1e-9);
    const auto six = Callouts(texts, "6");
    ASSERT_EQ(six.size(), 1u);
    EXPECT_NEAR(six[0].x, 0.188, 1e-9);
    EXPECT_NEAR(six[0].x2 - six[0].x, 2.77, 1e-9);
    EXPECT_EQ(six[0].pick, kN6Dia);
    // The bottom and top bars' callouts stand half-way between two ties.
    EXPECT_NEAR(Callouts(texts, "1").at(0).x, 1.763, 1e-9);
    EXPECT_NEAR(Callouts(texts, "2").at(0).x, 1.763, 1e-9);
    EXPECT_NEAR(Callouts(texts, "1a").at(0).x, 1.313, 1e-9);
    EXPECT_EQ(Callouts(texts, "1a").size(), 1u);
    EXPECT_NEAR(Callouts(texts, "3").at(0).x, 0.05, 1e-9);
    EXPECT_EQ(Callouts(texts, "4").size(), 2u);
    EXPECT_TRUE(Callouts(texts, "3a").empty());
    EXPECT_EQ(Callouts(texts, "5").size(), 2u);
    // 22 N3 positions right of the centre carry the cut bars: two dots each, one per N5 height.
    EXPECT_EQ(EntitiesOf<glPointer>(*b).size(), 22u * 2 + 14);
}

TEST(RebPileCap, LongitudinalSection)
{
    RebPileCap d;
    const glBlockPtr b = d.DrawLongitudinalSection();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(d.Quantities().n5Count, 28);
    EXPECT_EQ(PicksOf(texts, "24x10"), std::vector<int32_t>{kN1Spacing});
    EXPECT_EQ(PicksOf(texts, "14x15"), std::vector<int32_t>{kN5Spacing});
    EXPECT_EQ(PicksOf(texts, "D160"), std::vector<int32_t>{kPileDia});
    EXPECT_NEAR(FindText(texts, "D160")->x, -0.8, 1e-12);
    EXPECT_EQ(PicksOf(texts, "260"), std::vector<int32_t>{kLength});
    EXPECT_NE(FindText(texts, "C15砼垫层"), nullptr);
    // A bar on the centre: both its leg and its dots; 13 positions right of the centre.
    int legs = 0;
    for (const glLine* l : LinesOf(*b, 65280))
        legs += l->sPtX() == l->ePtX() && l->sPtX() <= 0.01;
    EXPECT_EQ(legs, 13);
    EXPECT_EQ(EntitiesOf<glPointer>(*b).size(), 13u * 3 + 14);
    EXPECT_NEAR(Callouts(texts, "1").at(0).x, 0, 1e-12);
    // Two ties, at 0.8 and 0.4; the third would stand on the centre.
    std::vector<double> ties;
    for (const glLine* l : LinesOf(*b, 65280))
        if (l->sPtX() == l->ePtX() && l->sPtX() > 0.01 && std::fabs(l->sPtY() - 1.162) < 1e-9)
            ties.push_back(l->sPtX());
    ExpectNear(ties, {0.8, 0.4}, 1e-9);
    const auto six = Callouts(texts, "6");
    ASSERT_EQ(six.size(), 1u);
    EXPECT_NEAR(six[0].x, 0.4, 1e-9);
    EXPECT_NEAR(six[0].x2 - six[0].x, 0.47, 1e-9);
    EXPECT_NEAR(Callouts(texts, "3").at(0).x, 0.648, 1e-9);
    EXPECT_NEAR(Callouts(texts, "4").at(0).x, 0.624, 1e-9);
    EXPECT_TRUE(Callouts(texts, "3a").empty());
    EXPECT_EQ(Callouts(texts, "1a").size(), 1u);
}

TEST(RebPileCap, Plan)
{
    RebPileCap d;
    const glBlockPtr b = d.DrawPileCapPlan();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(d.Quantities().n1Count, 25);
    EXPECT_EQ(d.Quantities().n3Count, 44);
    EXPECT_EQ(d.Quantities().n6Count, 70);
    EXPECT_EQ(PicksOf(texts, "24x10"), std::vector<int32_t>{kN1Spacing});
    EXPECT_EQ(PicksOf(texts, "21x15+10+21x15"), std::vector<int32_t>{kN3Spacing});
    EXPECT_EQ(PicksOf(texts, "260"), std::vector<int32_t>{kLength});
    EXPECT_EQ(PicksOf(texts, "660"), std::vector<int32_t>{kWidth});

    std::vector<double> along, ties;
    for (const glLine* l : LinesOf(*b, 65280)) {
        if (l->sPtX() == l->ePtX() && l->sPtY() < -1.1)
            along.push_back(l->sPtX());
        else if (std::fabs(l->ePtX() - l->sPtX() - 0.06) < 1e-9)
            ties.push_back(l->sPtX() + 0.03);
    }
    ASSERT_EQ(along.size(), 44u);
    EXPECT_NEAR(along[22], 0.05, 1e-9);
    ASSERT_EQ(ties.size(), 70u);
    // Columns at +-2.9, 2.45, 2.0, 1.55, 1.1, 0.65, 0.2 in every one of five rows.
    const std::vector<double> columns = {2.9, 2.45, 2.0, 1.55, 1.1, 0.65, 0.2, -0.2, -0.65, -1.1, -1.55, -2.0, -2.45, -2.9};
    ExpectNear(std::vector<double>(ties.begin(), ties.begin() + 14), columns, 1e-9);
    std::vector<double> rows;
    for (const glLine* l : LinesOf(*b, 65280))
        if (std::fabs(l->ePtX() - l->sPtX() - 0.06) < 1e-9 && std::fabs(l->sPtX() + 0.03 - 2.9) < 1e-9)
            rows.push_back(l->sPtY() + 0.03);
    ExpectNear(rows, {0.8, 0.4, 0, -0.4, -0.8}, 1e-9);

    const auto circles = EntitiesOf<glCircle>(*b);
    ASSERT_EQ(circles.size(), 2u);
    ExpectNear({circles[0]->cPtX, circles[0]->cPtY, circles[0]->Radius, circles[1]->cPtX, circles[1]->cPtY},
               {-2, 0, 0.8, 2, 0}, 1e-12);

    const DrawnText one = Callouts(texts, "1").at(0);
    ExpectNear({one.x, one.y, one.x2, one.y2}, {-2.975, -1.2, -2.975, 1.4}, 1e-12);
    const DrawnText oneA = Callouts(texts, "1a").at(0);
    ExpectNear({oneA.x, oneA.y}, {-2.675, 1.4}, 1e-12);
    EXPECT_NEAR(Callouts(texts, "2").at(0).x, 2.675, 1e-12);
    const DrawnText three = Callouts(texts, "3").at(0);
    ExpectNear({three.x, three.y, three.x2}, {-0.05, 1.05, -3.4}, 1e-9);
    const DrawnText four = Callouts(texts, "4").at(0);
    ExpectNear({four.x, four.y, four.x2}, {0.05, 0.65, 3.4}, 1e-9);
    EXPECT_EQ(four.pick, kN4Dia);
}

TEST(RebPileCap, BarDetails)
{
    RebPileCap d;
    const auto n1 = DrawnTexts(*d.DrawBarDetailN1N2());
    EXPECT_EQ(TextsOf(n1), (QStringList{"644.1", "50", "50", "1", "&25", "744.1", "641.6", "1a", "&25", "641.6",
                                        "648.6", "230", "230", "2", "&20", "1108.6"}));
    EXPECT_EQ(PicksOf(n1, "1"), std::vector<int32_t>{kN1Dia});
    EXPECT_EQ(PicksOf(n1, "2"), std::vector<int32_t>{kN2Dia});
    EXPECT_EQ(PicksOf(n1, "744.1"), std::vector<int32_t>{-1});
    const auto n3 = DrawnTexts(*d.DrawBarDetailN3N4());
    EXPECT_EQ(TextsOf(n3), (QStringList{"244.5", "50", "50", "3", "&20", "344.5", "244.5", "230", "230", "4", "&16",
                                        "704.5"}));
    // The callout of 3 points down: its diameter and length stand below it.
    ExpectNear({FindText(n3, "344.5")->x, FindText(n3, "344.5")->y}, {0.35, -1.35}, 1e-12);
    const auto n5 = DrawnTexts(*d.DrawBarDetailN5N6());
    EXPECT_EQ(TextsOf(n5), (QStringList{"652.6", "160", "160", "5", "&16", "972.6", "10", "224.8", "10", "6", "&12",
                                        "244.8"}));
    EXPECT_EQ(PicksOf(n5, "6"), std::vector<int32_t>{kN6Dia});
    // Weld marks between the legs of N1 and N2 in cyan.
    EXPECT_EQ(LinesOf(*d.DrawBarDetailN1N2(), 16776960).size(), 8u);
}

TEST(RebPileCap, CompactSheet)
{
    RebPileCap d;
    EXPECT_EQ(d.Sheets(), 1);
    const glBlockPtr b = d.Draw();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{"承台钢筋图"});
    ExpectNear({FindText(texts, "承台钢筋图")->x, FindText(texts, "承台钢筋图")->y}, {0, 0});
    ExpectA3Extent(*b, 1);
    const std::tuple<const char*, double, double> titles[] = {
        {"半Ⅴ-Ⅴ", 277, 275}, {"半Ⅵ-Ⅵ", 303, 275}, {"半Ⅰ-Ⅰ", 107, 275}, {"半Ⅱ-Ⅱ", 173, 275},
        {"半Ⅲ-Ⅲ", 107, 170}, {"半Ⅳ-Ⅳ", 173, 170}, {"钢筋明细及材料数量表", 300, 140},
        {"注:", 275, 56}, {"1、本图尺寸除钢筋直径以毫米计外,余均以厘米为单位。", 280, 48},
    };
    for (const auto& [title, x, y] : titles) {
        const DrawnText* t = FindText(texts, QString::fromUtf8(title));
        ASSERT_NE(t, nullptr) << title;
        ExpectNear({t->x, t->y}, {x, y}, 1e-9);
    }
    EXPECT_EQ(FindText(texts, "注:")->layer, "附注");
    // The notes in their order: note 2 on two lines, note 3, then note 1 and the heading above.
    const auto notes = DrawnTexts(*d.DrawNotes(0, 0));
    EXPECT_EQ(TextsOf(notes), (QStringList{"2、N1、N2钢筋焊接成骨架,N3、N4钢筋成对焊接,钢筋焊接采用双",
                                           "   面焊,焊缝长度不小于5倍钢筋直径。",
                                           "3、浇筑承台时应预埋墩身钢筋,本图结合桥墩一般构造图使用。",
                                           "1、本图尺寸除钢筋直径以毫米计外,余均以厘米为单位。", "注:"}));
    std::vector<double> ys;
    for (const DrawnText& n : notes)
        ys.push_back(n.y);
    ExpectNear(ys, {0, -8, -16, 8, 16});
    // Each view's origin where the sheet puts it, at 1:50: sections at (290, 230) and (140, 230),
    // the plan at (140, 134), the details at (140, 47), (370, 230) and (300, 150).
    const std::tuple<const char*, double, double> anchors[] = {
        {"24x10", 266, 255},          // V-V's chain from (-1.2, 1.25)
        {"21x15+10+21x15", 76, 255},  // I-I's from (-3.2, 1.25)
        {"744.1", 147, 30},           // at (0.35, -0.85)
        {"344.5", 377, 203},          // at (0.35, -1.35)
        {"972.6", 307, 174.8},        // at (0.35, 1.24)
    };
    for (const auto& [text, x, y] : anchors) {
        const DrawnText* t = FindText(texts, QString::fromUtf8(text));
        ASSERT_NE(t, nullptr) << text;
        ExpectNear({t->x, t->y}, {x, y}, 1e-9);
    }
    std::vector<double> plan;
    for (const DrawnText& t : texts)
        if (t.text == "24x10")
            plan = {t.x, t.y};
    ExpectNear(plan, {74, 158}, 1e-9); // the plan's chain from (-3.3, 1.2), drawn last
    const glTablePtr t = TableOf(*b);
    EXPECT_NEAR(t->insPtY, 135, 1e-12);
    const Scope s = t->GetScope();
    EXPECT_NEAR((s[0] + s[3]) / 2, 300, 1e-9);

    // Narrower caps move the details of 5 and 6 to x = 315; the arguments change nothing.
    RebPileCap narrow;
    narrow.SetValue({"承台横向宽=500"});
    EXPECT_NEAR(FindText(DrawnTexts(*narrow.Draw()), "812.6")->x, 322, 1e-9);
    const QStringList all = TextsOf(DrawnTexts(*d.Draw()));
    EXPECT_EQ(TextsOf(DrawnTexts(*d.Draw(true))), all);
    EXPECT_EQ(TextsOf(DrawnTexts(*d.Draw(false, QStringList{"承台横向宽=900"}))), all);
}

TEST(RebPileCap, LayoutsBySize)
{
    struct Case {
        QStringList entries;
        int sheets;
        double planX, planTitleY;
    } cases[] = {
        {{"承台横向宽=700", "承台纵向宽=360"}, 2, 130, 211},
        {{"承台横向宽=700", "承台纵向宽=850"}, 2, 130, 260},
        {{"承台横向宽=701"}, 3, 230, 201},
        {{"承台纵向宽=860"}, 3, 230, 261},
        {{"承台纵向宽=350"}, 1, 140, 170},
    };
    for (const Case& c : cases) {
        RebPileCap d;
        d.SetValue(c.entries, false);
        EXPECT_EQ(d.Sheets(), c.sheets) << c.entries.join(",").toStdString();
        const glBlockPtr b = d.Draw();
        ExpectA3Extent(*b, c.sheets);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{"承台钢筋图"});
        EXPECT_EQ(int(EntitiesOf<glFrameNoName>(*b).size()), c.sheets - 1);
        const DrawnText* title = FindText(texts, "半Ⅳ-Ⅳ");
        EXPECT_NEAR(title->x - FindText(texts, "半Ⅲ-Ⅲ")->x, Numbers::LeadingNumber(ValueOf(d, "承台横向宽")) / 10, 1e-9);
        EXPECT_NEAR((title->x + FindText(texts, "半Ⅲ-Ⅲ")->x) / 2, c.planX, 1e-9) << c.entries.join(",").toStdString();
        EXPECT_NEAR(title->y, c.planTitleY, 1e-9) << c.entries.join(",").toStdString();
    }
}

// Mended: an option index outside its list (pile rows beyond the grid's, a tie spacing of 2^31 - 1,
// a negative row count) is refused as a template or the grid gives it, so the widths that follow
// when adjusting and the tie runs that multiply by it stay those of an option of the list.
TEST(RebPileCap, OptionIndicesStayWithinTheirLists)
{
    struct Case {
        QStringList entries;
        bool adjust;
        const char* key;
        const char* kept;
    } cases[] = {
        {{"N6钢筋纵向间距=2147483647"}, false, "N6钢筋纵向间距", "1"},
        {{"N6钢筋横向间距=2147483647"}, false, "N6钢筋横向间距", "1"},
        {{"N6钢筋横向间距=-2147483648"}, false, "N6钢筋横向间距", "1"},
        {{"桩基横向排数=-2147483648"}, false, "桩基横向排数", "1"},
        {{"桩基横向排数=-2147483648"}, true, "承台横向宽", "660"},
        {{"桩基横向排数=6", "桩基纵向排数=4"}, false, "桩基横向排数", "1"}, // a 7 x 5 layout of a template
        {{"桩基横向排数=6", "桩基纵向排数=4"}, false, "桩基纵向排数", "0"},
        {{"桩基横向排数=5", "桩基纵向排数=3"}, false, "桩基纵向排数", "3"}, // the grid's largest: taken
        {{"桩基纵向排数=254"}, true, "承台纵向宽", "260"},
        {{"桩基纵向排数=-5"}, true, "承台纵向宽", "260"},
        {{"承台砼标号=5"}, false, "承台砼标号", "1"},
        {{"承台砼标号=4"}, false, "承台砼标号", "4"},
        {{"垫层砼标号=3"}, false, "垫层砼标号", "0"},
        {{"N3主筋布置层数=-1"}, false, "N3主筋布置层数", "0"},
        {{"N1钢筋布置层数=3"}, false, "N1钢筋布置层数", "1"},
        // Adjusted widths no length entry takes back: the value that gave them is refused.
        {{"桩基直径=99999", "桩基纵向排数=1"}, true, "桩基纵向排数", "0"},
        {{"桩基横向排数=5", "桩基横向间距=99999"}, true, "桩基横向间距", "400"},
        {{"桩基横向排数=5", "桩基横向间距=99999"}, true, "承台横向宽", "2260"},
    };
    for (const Case& c : cases) {
        RebPileCap d;
        d.SetValue(c.entries, c.adjust);
        EXPECT_EQ(ValueOf(d, c.key), c.kept) << c.entries.join(",").toStdString();
        QString why;
        EXPECT_TRUE(WholeExtents(*d.Draw(), &why)) << why.toStdString() << " with " << c.entries.join(",").toStdString();
        RebPileCap copy;
        copy.SetValue(d.GetValue());
        EXPECT_EQ(copy.GetValue(), d.GetValue()) << c.entries.join(",").toStdString();
    }
}

// An entry of a pile-layout key without a value still recomputes the width when adjusting, from
// the value kept.
TEST(RebPileCap, AnEntryWithoutValueStillAdjusts)
{
    RebPileCap d;
    d.SetValue({"桩基横向间距=300"}, false);
    d.SetValue({"桩基横向间距"}, false);
    EXPECT_EQ(ValueOf(d, "承台横向宽"), "660");
    d.SetValue({"桩基横向间距"}, true);
    EXPECT_EQ(ValueOf(d, "承台横向宽"), "560");
    EXPECT_EQ(ValueOf(d, "桩基横向间距"), "300");
}

// Every pile layout the grid offers (one to six rows across, one to four along), with the cap
// sizes the rows give it, with one and with three layers of bottom bars: the views stay inside
// their frames, off the title strip, the schedule and the notes, and no title runs into another. A
// sheet whose views fit at 1:50 keeps it; one whose views do not shows the scale they are drawn at
// in every title.
TEST(RebPileCap, EveryPileLayoutStaysOnItsSheets)
{
    struct Case {
        int across, along; // rows
        const char* plan;  // the scale of the plan's titles
        const char* sections;
    } cases[] = {
        {1, 1, "1:50", "1:50"}, // one sheet: the narrow detail of 5 and 6 right of the schedule's title
        {2, 1, "1:50", "1:50"},   {1, 2, "1:50", "1:50"},   {2, 2, "1:50", "1:50"},
        {3, 1, "1:50", "1:50"},   {3, 3, "1:50", "1:50"},   {4, 3, "1:50", "1:50"},
        {1, 4, "1:75", "1:50"},   {4, 4, "1:75", "1:50"},   {5, 1, "1:60", "1:60"},
        {5, 4, "1:75", "1:60"},   {6, 1, "1:75", "1:75"},   {6, 4, "1:75", "1:75"},
    };
    std::set<std::pair<int, int>> listed;
    for (const Case& c : cases)
        listed.insert({c.across, c.along});
    for (int across = 1; across <= 6; ++across)
        for (int along = 1; along <= 4; ++along)
            for (const char* layers : {"0", "2"}) {
                RebPileCap d;
                d.SetValue({QStringLiteral("桩基横向排数=%1").arg(across - 1), QStringLiteral("桩基纵向排数=%1").arg(along - 1)},
                           true);
                d.SetValue({QStringLiteral("N1钢筋布置层数=") + layers, QStringLiteral("N3主筋布置层数=") + layers}, true);
                const glBlockPtr b = d.Draw();
                const std::string name = std::to_string(across) + " x " + std::to_string(along) + " layers " + layers;
                EXPECT_EQ(PileCapSheets::Misplaced(*b), QString()) << name;

                // The titles of one sheet show one scale: the plan's, and the sections' (on the plan's
                // sheet too when there are fewer than three).
                std::map<QString, QString> scales;
                for (const glCrossSectionName* t : EntitiesOf<glCrossSectionName>(*b))
                    scales[t->Text] = t->ScaleText;
                EXPECT_EQ(scales["半Ⅲ-Ⅲ"], scales["半Ⅳ-Ⅳ"]) << name;
                for (const char* section : {"半Ⅰ-Ⅰ", "半Ⅱ-Ⅱ", "半Ⅴ-Ⅴ"})
                    EXPECT_EQ(scales[QString::fromUtf8(section)], scales["半Ⅵ-Ⅵ"]) << name;
                if (d.Sheets() < 3) {
                    EXPECT_EQ(scales["半Ⅲ-Ⅲ"], scales["半Ⅵ-Ⅵ"]) << name;
                }
                EXPECT_EQ(scales["钢筋明细及材料数量表"], QString()) << name;
                for (const Case& c : cases)
                    if (c.across == across && c.along == along) {
                        EXPECT_EQ(scales["半Ⅲ-Ⅲ"], c.plan) << name;
                        EXPECT_EQ(scales["半Ⅵ-Ⅵ"], c.sections) << name;
                    }
                if (!listed.count({across, along})) {
                    EXPECT_TRUE(QStringList({"1:50", "1:60", "1:75", "1:100"}).contains(scales["半Ⅲ-Ⅲ"])) << name;
                }
            }
}

// At another scale each view is scaled about its place and its titles keep their distance to it: a
// quarter of the drawn width from its middle, and above a view that grows, the same gap as at 1:50.
TEST(RebPileCap, TitlesFollowTheScaleOfTheirViews)
{
    RebPileCap d;
    d.SetValue({"桩基横向排数=5", "桩基纵向排数=3"}, true);
    ASSERT_EQ(d.Sheets(), 3);
    const double B = 22.6, L = 14.6, H = 2.5, k = 1000.0 / 75;
    const auto texts = DrawnTexts(*d.Draw());
    const std::tuple<const char*, double, double> titles[] = {
        {"半Ⅲ-Ⅲ", 230 - B * k / 4, 175 + L * k / 2}, {"半Ⅳ-Ⅳ", 230 + B * k / 4, 175 + L * k / 2},
        {"半Ⅰ-Ⅰ", 650 - B * k / 4, 235 + H * k / 2}, {"半Ⅱ-Ⅱ", 650 + B * k / 4, 235 + H * k / 2},
        {"半Ⅴ-Ⅴ", 650 - L * k / 4, 115 + H * k / 2}, {"半Ⅵ-Ⅵ", 650 + L * k / 4, 115 + H * k / 2},
    };
    for (const auto& [title, x, y] : titles) {
        const DrawnText* t = FindText(texts, QString::fromUtf8(title));
        ASSERT_NE(t, nullptr) << title;
        ExpectNear({t->x, t->y}, {x, y}, 1e-9);
    }
    // The plan's width dimension spans the cap at 1:75 about the plan's place.
    const DrawnText* width = FindText(texts, "2260");
    ASSERT_NE(width, nullptr);
    EXPECT_NEAR(width->x2 - width->x, B * k, 1e-9);
    EXPECT_NEAR((width->x2 + width->x) / 2, 230, 1e-9);
}

// Where a small scale brings a view's two titles together, they move apart about the view's
// middle until their texts, the scale texts included, stand 2 mm apart: the plan of one row across
// and four along, 2.6 m wide at 1:75.
TEST(RebPileCap, TitlesBroughtTogetherMoveApart)
{
    RebPileCap d;
    d.SetValue({"桩基横向排数=0", "桩基纵向排数=3"}, true);
    ASSERT_EQ(d.Sheets(), 3);
    const glBlockPtr b = d.Draw();
    std::map<QString, const glCrossSectionName*> titles;
    for (const glCrossSectionName* t : EntitiesOf<glCrossSectionName>(*b))
        titles[t->Text] = t;
    const glCrossSectionName *left = titles["半Ⅲ-Ⅲ"], *right = titles["半Ⅳ-Ⅳ"];
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->ScaleText, "1:75");
    EXPECT_NEAR((left->insPtX + right->insPtX) / 2, 230, 1e-9);
    EXPECT_GT(right->insPtX - left->insPtX, 2.6 * 1000 / 75 / 2); // further than a quarter of the width each way
    EXPECT_NEAR(right->TextScope()[0] - left->TextScope()[3], 2, 1e-9);
}

TEST(RebPileCap, TieRunsEndAndCountsStayBounded)
{
    // Tie runs that would never end (no spacing) draw no ties and no "6" callout, in both sections.
    const QStringList endless[] = {
        {"N3钢筋间距=0", "N1钢筋间距=0"},
        {"N3钢筋间距=-15", "N1钢筋间距=-10"},
    };
    for (const QStringList& entries : endless) {
        RebPileCap d;
        d.SetValue(entries);
        for (const glBlockPtr& b : {d.DrawTransverseSection(), d.DrawLongitudinalSection()}) {
            const auto texts = DrawnTexts(*b);
            EXPECT_TRUE(Callouts(texts, "6").empty()) << entries.join(",").toStdString();
            EXPECT_EQ(Callouts(texts, "1").size() + Callouts(texts, "3").size(), 2u) << entries.join(",").toStdString();
            QString why;
            EXPECT_TRUE(WholeExtents(*b, &why)) << why.toStdString();
        }
    }
    // An option outside the three names no tie spacing: refused, the spacing stays.
    RebPileCap outside;
    outside.SetValue({"N6钢筋横向间距=3", "N6钢筋纵向间距=-3"});
    EXPECT_EQ(ValueOf(outside, "N6钢筋横向间距"), "1");
    EXPECT_EQ(ValueOf(outside, "N6钢筋纵向间距"), "1");

    // Spacings of a tenth of a millimetre: counts far beyond 16 bits are kept at 32767, runs of
    // more bars, levels or ties than the sheets draw in a run are not drawn, and the drawing stays within a frame.
    RebPileCap tiny;
    tiny.SetValue({"N1钢筋间距=0.01", "N3钢筋间距=0.01", "N5钢筋间距=0.01", "N1钢筋布置层数=2", "N3主筋布置层数=2"});
    const double start = ThreadMilliseconds();
    const glBlockPtr b = tiny.Draw();
    const double elapsed = ThreadMilliseconds() - start;
    EXPECT_LT(elapsed, 100 * kSlowdown);
    const RebPileCap::Stored q = tiny.Quantities();
    EXPECT_EQ((std::vector<int32_t>{q.n1Count, q.n3Count, q.n4Count, q.n5Count, q.n6Count}),
              (std::vector<int32_t>{23702, 32767, 32767, 32767, 32767}));
    QString why;
    EXPECT_TRUE(WholeExtents(*b, &why)) << why.toStdString();
    const glTablePtr t = TableOf(*b);
    EXPECT_EQ(BarRows(*t)[1], (QStringList{"1a", "&25", "641.6", "32767"}));
    EXPECT_EQ(EntitiesOf<glPointer>(*b).size(), 0u);
    // A run of just under the bound is drawn (two lines a bar in the plan), one just over it not.
    for (const auto& [spacing, count, drawn] : {std::tuple{"201", 499, true}, std::tuple{"199", 504, false}}) {
        RebPileCap wide;
        wide.SetValue({"承台横向宽=100000", QStringLiteral("N3钢筋间距=") + spacing});
        const double again = ThreadMilliseconds();
        const glBlockPtr plan = wide.DrawPileCapPlan();
        wide.Draw();
        EXPECT_LT(ThreadMilliseconds() - again, 100 * kSlowdown);
        EXPECT_EQ(wide.Quantities().n3Count, count);
        size_t along = 0;
        for (const glLine* l : LinesOf(*plan, 65280))
            along += l->sPtX() == l->ePtX();
        EXPECT_EQ(along, drawn ? size_t(count) : 0u) << spacing;
    }
    RecordProperty("tiny_ms", std::to_string(elapsed));
}

TEST(RebPileCap, SweepOfCapsPilesAndBars)
{
    // Lengths from -2 to 5 times their own and 0, spacings down to 0 and below, pile rows 0..6,
    // options -3..12 and up to 40,000 caps, with and without adjusting: every drawing is whole,
    // keeps its views on its sheets, writes no number that is not one, and stays within a frame.
    std::mt19937 rng(1006);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const QStringList defaults = RebPileCap().GetValue();
    double slowest = 0;
    for (int set = 0; set < 400; ++set) {
        QStringList entries;
        for (const QString& entry : defaults) {
            const qsizetype eq = entry.indexOf('=');
            const QString key = entry.left(eq), own = entry.mid(eq + 1);
            QString value;
            if (key.endsWith("排数"))
                value = Numbers::ToText(pick(7));
            else if (key == "承台个数")
                value = Numbers::ToText(pick(40006) - 5);
            else if (key.endsWith("直径") && key.startsWith('N'))
                value = Numbers::ToText(pick(16) - 3);
            else if (key.contains("标号") || key.contains("层数") || key.startsWith("N6钢筋") )
                value = Numbers::ToText(pick(16) - 3);
            else if (key.endsWith("间距") && pick(4) == 0)
                value = Numbers::ToText(-real(0, 20));
            else if (pick(8) == 0)
                value = "0";
            else
                value = Numbers::ToText(own.toDouble() * real(-2, 5));
            entries << key + '=' + value;
        }
        RebPileCap d;
        d.SetValue(entries, set % 2 == 0);
        const double start = ThreadMilliseconds();
        const glBlockPtr b = d.Draw();
        const QString info = d.GetRebInfo();
        slowest = std::max(slowest, ThreadMilliseconds() - start);
        const QString all = entries.join(" ");
        ASSERT_FALSE(info.contains("nan") || info.contains("inf")) << all.toStdString();
        QString why;
        ASSERT_TRUE(WholeExtents(*b, &why)) << why.toStdString() << " with " << all.toStdString();
        ASSERT_EQ(PileCapSheets::Misplaced(*b, false), QString()) << all.toStdString();
        for (const QString& text : TextsOf(DrawnTexts(*b)))
            ASSERT_FALSE(text.contains("nan") || text.contains("inf")) << text.toStdString() << " with " << all.toStdString();
        const glTablePtr t = TableOf(*b);
        for (int32_t r = 0; r < t->RowS(); ++r)
            for (int32_t c = 0; c < t->ColS(); ++c)
                ASSERT_FALSE(t->Cell(r, c)->Text.contains("nan") || t->Cell(r, c)->Text.contains("inf")) << all.toStdString();
    }
    EXPECT_LT(slowest, 100 * kSlowdown);
    RecordProperty("slowest_ms", std::to_string(slowest));
}

TEST(RebPileCap, EdgeCasesOfTheViews)
{
    // An exact fit with an odd count puts a bar on the centre: its leg and its dots, and the
    // callouts start there.
    RebPileCap exact;
    exact.SetValue({"承台横向宽=650"});
    const glBlockPtr section = exact.DrawTransverseSection();
    const auto texts = DrawnTexts(*section);
    EXPECT_NE(FindText(texts, "42x15"), nullptr);
    EXPECT_NEAR(Callouts(texts, "3").at(0).x, 0, 1e-12);
    int centre = 0;
    for (const glLine* l : LinesOf(*section, 65280))
        centre += std::fabs(l->sPtX()) < 1e-9 && l->sPtX() == l->ePtX();
    EXPECT_EQ(centre, 1);
    EXPECT_EQ(EntitiesOf<glPointer>(*section).size(), 22u * 2 + 14);
    const auto plan = DrawnTexts(*exact.DrawPileCapPlan());
    EXPECT_NEAR(Callouts(plan, "4").at(0).x, 0, 1e-12);

    // A spacing wider than the clear width: two bars at the cover lines, the whole span as the gap.
    RebPileCap wide;
    wide.SetValue({"N3钢筋间距=700"});
    const auto widePlan = DrawnTexts(*wide.DrawPileCapPlan());
    EXPECT_NE(FindText(widePlan, "0x700+640+0x700"), nullptr);
    EXPECT_NEAR(Callouts(widePlan, "4").at(0).x, 3.2, 1e-12);
    EXPECT_EQ(wide.Quantities().n3Count, 2);

    // Piles stand only where the grid fits: a spacing not above the diameter suppresses even a
    // single row, in the plan and in the section along.
    struct Piles {
        QStringList entries;
        size_t circles, across, along;
    } piles[] = {
        {{}, 2, 2, 1},
        {{"桩基纵向间距=100"}, 0, 2, 0},
        {{"桩基横向间距=150"}, 0, 0, 1},
        {{"承台横向宽=500"}, 0, 0, 1},  // no margin left across
        {{"桩基直径=-160"}, 0, 0, 0},
        {{"桩基纵向排数=1", "桩基纵向间距=300", "承台纵向宽=600"}, 4, 2, 2},
    };
    for (const Piles& p : piles) {
        RebPileCap d;
        d.SetValue(p.entries, false);
        EXPECT_EQ(EntitiesOf<glCircle>(*d.DrawPileCapPlan()).size(), p.circles) << p.entries.join(",").toStdString();
        EXPECT_EQ(PicksOf(DrawnTexts(*d.DrawTransverseSection()), "D160").size() +
                      PicksOf(DrawnTexts(*d.DrawTransverseSection()), "D-160").size(),
                  p.across)
            << p.entries.join(",").toStdString();
        EXPECT_EQ(PicksOf(DrawnTexts(*d.DrawLongitudinalSection()), "D160").size(), p.along)
            << p.entries.join(",").toStdString();
    }
}
