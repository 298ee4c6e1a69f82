// The shear key (1001): its grid lists and value entries, the N1 detail, the bar schedule and
// report to the digit, the views' texts with their pick keys, the pads, and the sheet.
#include "DrawnTexts.h"
#include "Numbers.h"
#include "ParamModel.h"
#include "RebShearKey.h"
#include "RebarChecks.h"
#include "glLine.h"
#include "glPLine.h"
#include "glPointer.h"
#include "glPolygon.h"
#include "glTable.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const QStringList kDefaults = {
    QStringLiteral("挡块宽=170"),       QStringLiteral("挡块高=50"),       QStringLiteral("挡块上部厚=25"),
    QStringLiteral("挡块下部厚=35"),    QStringLiteral("挡块砼标号=2"),    QStringLiteral("钢筋保护层厚=5"),
    QStringLiteral("挡块个数=2"),       QStringLiteral("N1钢筋直径=4"),    QStringLiteral("N2钢筋直径=1"),
    QStringLiteral("N1钢筋间距=10"),    QStringLiteral("N2钢筋间距=10"),   QStringLiteral("是否设置抗震橡胶块=0"),
    QStringLiteral("N1钢筋锚固长=50"),
};

// The pick keys of the parameters the drawing shows: the grid's, and the dispatch numbers too.
constexpr int32_t kWidth = 1191433653, kHeight = 1191433422, kTop = 1959098065, kFoot = 38492414,
                  kCover = 1852924274, kCount = 761415960, kGrade = 900148995, kPad = 1439541312,
                  kN1Dia = 231292453, kN2Dia = 168668454, kN1Spacing = 230566940, kN2Spacing = 167942941,
                  kAnchorage = 1201779613;

constexpr int32_t kGreen = 0xFF00, kRed = 0xFF, kCyan = 0xFFFF00;

// The one table of a block (none when it holds none or several).
glTablePtr TableIn(const glBlock& b)
{
    glTablePtr found;
    for (const auto& el : *b.ElementS())
        if (auto t = std::dynamic_pointer_cast<glTable>(el.entity)) {
            if (found)
                return nullptr;
            found = t;
        }
    return found;
}

QStringList Shown(glTable& t)
{
    QStringList out;
    for (const glTable::Text& x : t.Layout().texts)
        out << x.text;
    return out;
}

// The pad's marks in a view: dashed red rectangles (side view) and filled red polygons
// (elevation).
int SidePads(const glBlock& b)
{
    int n = 0;
    for (const glPLine* p : Polylines(b))
        n += p->lColor == kRed && p->LType == 2;
    return n;
}
int ElevationPads(const glBlock& b) { return int(EntitiesOf<glPolygon>(b).size()); }

RebShearKey& With(RebShearKey& d, const QStringList& entries)
{
    d.SetValue(entries, true);
    return d;
}

} // namespace

TEST(RebShearKey, GridListsAndPickKeys)
{
    RebShearKey d;
    const QStringList full = d.GetParam(0);
    const QStringList expected = {
        "&构造参数(cm)&挡块宽=挡块宽",
        "挡块高=挡块高",
        "挡块上部厚=挡块上部厚",
        "挡块下部厚=挡块下部厚",
        "挡块砼标号{C20|C25|C30|C35|C40}=挡块砼标号",
        "钢筋保护层厚=钢筋保护层厚",
        "是否设置抗震橡胶块{是|否}=是否设置抗震橡胶块",
        "挡块个数=挡块个数",
        "&钢筋参数&N1钢筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N1钢筋直径",
        "N2钢筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N2钢筋直径",
        "N1钢筋间距=N1钢筋间距",
        "N2钢筋间距=N2钢筋间距",
        "N1钢筋锚固长=N1钢筋锚固长",
    };
    EXPECT_EQ(full, expected);
    const QStringList reduced = d.GetParam(1);
    ASSERT_EQ(reduced.size(), 8);
    EXPECT_EQ(reduced[0], QStringLiteral("&构造参数(cm)&挡块砼标号{C20|C25|C30|C35|C40}=挡块砼标号"));
    EXPECT_EQ(reduced.mid(1, 2), full.mid(5, 2));
    EXPECT_EQ(reduced.mid(3), full.mid(8));
    EXPECT_EQ(d.GetParam(5), QStringList{QString()});
    EXPECT_EQ(d.GetParam(-1), QStringList{QString()});

    ParamModel grid;
    grid.SetName(full);
    ASSERT_EQ(grid.Rows.size(), 13u);
    ASSERT_EQ(grid.Groups.size(), 2u);
    EXPECT_EQ(grid.Groups[0].Name, QStringLiteral("构造参数(cm)"));
    EXPECT_EQ(grid.Groups[1].Name, QStringLiteral("钢筋参数"));
    const int32_t picks[] = {kWidth, kHeight, kTop,   kFoot,      kGrade,     kCover,    kPad,
                             kCount, kN1Dia,  kN2Dia, kN1Spacing, kN2Spacing, kAnchorage};
    for (size_t row = 0; row < 13; ++row)
        EXPECT_EQ(grid.Rows[row].PickKey, picks[row]) << row;
    EXPECT_EQ(grid.Rows[4].Kind, ParamModel::DropDown);
    EXPECT_EQ(grid.Rows[6].Kind, ParamModel::DropDown);
    EXPECT_TRUE(grid.SetValue(d.GetValue()));
    EXPECT_EQ(grid.Rows[8].Value, QStringLiteral("4"));
}

TEST(RebShearKey, ValuesAtCreationAndTheirRoundTrip)
{
    RebShearKey d;
    EXPECT_EQ(d.ID(), 1001);
    EXPECT_EQ(d.GetValue(), kDefaults);
    EXPECT_EQ(d.StoredN1Length(), 0);
    EXPECT_EQ(d.StoredSteelWeight(), 0);

    RebShearKey s;
    s.SetValue({"挡块宽=212.5", "挡块高=61", "挡块上部厚=30", "挡块下部厚=42", "挡块砼标号=4", "钢筋保护层厚=4.5",
                "挡块个数=2.5", "N1钢筋直径=7", "N2钢筋直径=0", "N1钢筋间距=12.5", "N2钢筋间距=1",
                "是否设置抗震橡胶块=1", "N1钢筋锚固长=65"},
               false);
    const QStringList values = s.GetValue();
    EXPECT_EQ(values[10], QStringLiteral("N2钢筋间距=2"));
    RebShearKey fresh;
    fresh.SetValue(values, false);
    EXPECT_EQ(fresh.GetValue(), values);
}

TEST(RebShearKey, EntriesAndWhatTheyStore)
{
    struct Case {
        QStringList entries;
        const char* key;
        const char* expected;
    } cases[] = {
        {{"N1钢筋间距=1"}, "N1钢筋间距", "2"}, // 0.02 at the least
        {{"N2钢筋间距=-10"}, "N2钢筋间距", "2"},
        {{"N1钢筋间距=2.5"}, "N1钢筋间距", "2.5"},
        {{"N2钢筋间距=abc"}, "N2钢筋间距", "10"},
        {{"N2钢筋间距=1", "N2钢筋间距=abc"}, "N2钢筋间距", "2"},
        {{"挡块个数=2.5"}, "挡块个数", "2.5"},         // neither rounded nor clamped
        {{"挡块个数=-3"}, "挡块个数", "-3"},
        {{"N2钢筋直径=12"}, "N2钢筋直径", "8"},         // 25 mm
        {{"N2钢筋直径=-1"}, "N2钢筋直径", "8"},
        {{"N1钢筋直径=2.5"}, "N1钢筋直径", "2"},        // 12 mm
        {{"N1钢筋直径=abc"}, "N1钢筋直径", "4"},
        {{"挡块砼标号=2.5"}, "挡块砼标号", "2"},
        {{"挡块砼标号=3.5"}, "挡块砼标号", "4"},
        {{"挡块砼标号=5"}, "挡块砼标号", "5"},
        {{"是否设置抗震橡胶块=0.5"}, "是否设置抗震橡胶块", "0"},
        {{"是否设置抗震橡胶块=1.5"}, "是否设置抗震橡胶块", "2"},
        {{"1191433653=200"}, "挡块宽", "200"},           // a key that reads as a number
        {{"1191433653.4=200"}, "挡块宽", "200"},
        {{" 挡块宽=200"}, "挡块宽", "170"},              // a blank before the key
        {{"挡块宽=200=1"}, "挡块宽", "170"},             // two "="
        {{"挡块宽"}, "挡块宽", "170"},
        {{"挡块宽=12abc"}, "挡块宽", "170"},
        {{"挡块宽= 180 "}, "挡块宽", "180"},
        {{"挡块高=-30"}, "挡块高", "-30"},               // no range check on sizes
        {{"钢筋保护层厚=0"}, "钢筋保护层厚", "0"},
        // Not finite, or beyond 1e6 in the grid's unit: no number.
        {{"挡块宽=1e7"}, "挡块宽", "170"},
        {{"挡块宽=-1000001"}, "挡块宽", "170"},
        {{"挡块宽=1000000"}, "挡块宽", "1000000"},
        {{"挡块宽=inf"}, "挡块宽", "170"},
        {{"挡块宽=nan"}, "挡块宽", "170"},
        {{"挡块个数=1e12"}, "挡块个数", "2"},
        {{"挡块砼标号=1e10"}, "挡块砼标号", "2"},
        {{"N1钢筋直径=1e300"}, "N1钢筋直径", "4"},
        {{"N1钢筋间距=1e-300"}, "N1钢筋间距", "2"},
        {{"N1钢筋间距=1e7"}, "N1钢筋间距", "10"},
    };
    for (const Case& c : cases)
        for (bool adjust : {true, false}) {
            RebShearKey d;
            d.SetValue(c.entries, adjust);
            EXPECT_EQ(ValueOf(d, QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
                << c.entries.join(",").toStdString() << (adjust ? " adjusting" : "");
        }
    RebShearKey nothing;
    nothing.SetValue({"XYZ=1", "=5", "", "99=1"}, true);
    nothing.SetValue({}, true);
    EXPECT_EQ(nothing.GetValue(), kDefaults);
}

TEST(RebShearKey, TheN1DetailAtTheDefaults)
{
    RebShearKey d;
    const glBlockPtr b = d.DrawN1BarDetail();
    const auto bars = Polylines(*b);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->lColor, kGreen);
    EXPECT_FALSE(bars[0]->Lclose());
    ExpectNear(bars[0]->Pts(), {0.085, -0.5, 0, 0.085, 0.46, 0, -0.083, 0.46, 0, -0.275, -0.5, 0}, 1e-12);
    EXPECT_NEAR(d.StoredN1Length(), 211.8, 1e-9);

    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimText"), (QStringList{"&16", "211.8", "97.9", "17.6", "96.3"}));
    EXPECT_EQ(PicksOf(texts, "1"), std::vector<int32_t>{kN1Dia});
    const DrawnText* L1 = FindText(texts, "97.9");
    EXPECT_NEAR(L1->x, -0.195, 1e-12);
    const auto dims = EntitiesOf<glDimText>(*b);
    EXPECT_NEAR(dims[2]->Angle, 1.570796326794895 - std::atan(0.2), 1e-15);
    EXPECT_EQ(dims[4]->Angle, 1.570796326794895);
    EXPECT_EQ(dims[1]->AlignMode, 7);
    const DrawnText* callout = FindText(texts, "1");
    EXPECT_NEAR(callout->x, 0.085, 1e-12);
    EXPECT_NEAR(callout->x2, 0.085 + 0.25, 1e-12);
    EXPECT_NEAR(callout->y2, 0.08, 1e-12);

    // No height, or so little that the sloping leg would reach beyond any sheet: nothing drawn,
    // here or in the elevation, and the length of the last detail stays.
    const QStringList flat[] = {{"挡块高=0"}, {"挡块高=-20"}, {"挡块高=1e-300", "挡块下部厚=1000000"}};
    for (const QStringList& entries : flat) {
        const std::string name = entries.join(",").toStdString();
        RebShearKey k;
        k.DrawN1BarDetail();
        With(k, entries);
        EXPECT_EQ(k.DrawN1BarDetail()->Count(), 0) << name;
        EXPECT_NEAR(k.StoredN1Length(), 211.8, 1e-9) << name;
        const glBlockPtr e = k.DrawKeyElevation();
        EXPECT_EQ(Polylines(*e).size(), 2u) << name << ": the outline and its break only";
        EXPECT_EQ(PicksOf(DrawnTexts(*e), "1").size(), 0u) << name;
    }
    // Thicker bars lengthen the top and the outer leg.
    RebShearKey thick;
    With(thick, {"N1钢筋直径=5"});
    thick.DrawN1BarDetail();
    EXPECT_NEAR(thick.StoredN1Length(), 97.9 + 17.8 + 96.4, 1e-9);
}

TEST(RebShearKey, ScheduleAndReportAfterTheFirstSheet)
{
    RebShearKey d;
    EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 0.00Kg/m3")) << "before any drawing";
    const glBlockPtr sheet = d.Draw();
    EXPECT_NEAR(d.StoredSteelWeight(), 67.06998, 1e-9);
    EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 263.02Kg/m3"));

    const auto tables = EntitiesOf<glTable>(*sheet);
    ASSERT_EQ(tables.size(), 1u);
    glTable& t = *const_cast<glTable*>(tables[0]);
    ASSERT_EQ(t.RowS(), 6);
    EXPECT_EQ(RowTexts(t, 0), (QStringList{"钢筋\n编号", "直径\n(mm)", "每根长\n(cm)", "根数", "共长\n(m)",
                                           "单位重\n(Kg/m)", "共重\n(Kg)"}));
    EXPECT_EQ(RowTexts(t, 1), (QStringList{"1", "&16", "211.8", "17", "36.006", "1.58", "56.88948"}));
    EXPECT_EQ(RowTexts(t, 2), (QStringList{"2", "^10", "165", "10", "16.5", "0.617", "10.1805"}));
    EXPECT_EQ(RowTexts(t, 3), (QStringList{"一个\n挡块合计", "&16", "56.89Kg", "", "全桥合计\n共2个", "113.78Kg", ""}));
    EXPECT_EQ(RowTexts(t, 4), (QStringList{"", "^10", "10.18Kg", "", "", "20.36Kg", ""}));
    EXPECT_EQ(RowTexts(t, 5), (QStringList{"", "C30砼", "0.26m3", "", "", "0.51m3", ""}));
    const QStringList shown = Shown(t);
    for (const char* s : {"211.8", "36.01", "1.580", "56.89", "165.0", "16.50", "0.617", "10.18"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(s))) << s;
    for (int r = 3; r <= 4; ++r)
        EXPECT_TRUE(t.Cell(r, 0)->MergeBottom && t.Cell(r, 4)->MergeBottom) << r;
    EXPECT_FALSE(t.Cell(5, 0)->MergeBottom);
    for (int r = 3; r <= 5; ++r)
        EXPECT_TRUE(t.Cell(r, 2)->MergeRight && t.Cell(r, 5)->MergeRight && !t.Cell(r, 3)->MergeRight) << r;
    const std::vector<double> widths = {13, 13, 13, 10, 13, 13, 13};
    EXPECT_EQ(t.ColWidths(), widths);
    EXPECT_EQ(t.RowHeights()[0], 10);
    EXPECT_EQ(t.RowHeights()[5], 5);
    EXPECT_EQ(t.Cell(5, 5)->TextHeight, 2.75);
    EXPECT_EQ(t.Title, QStringLiteral("挡块钢筋"));
    EXPECT_EQ(t.insPtX, 335 - 44);
    EXPECT_EQ(t.insPtY, 200);
}

TEST(RebShearKey, ScheduleVariants)
{
    struct Case {
        QStringList entries;
        std::vector<QStringList> totals; // columns 1, 2, 4 and 5 of the rows after the bar rows
        const char* row2;                // the N2 row's count
    } cases[] = {
        {{"N2钢筋直径=4"}, // one diameter: one total of both rows, then the concrete
         {{"&16", "82.96Kg", "全桥合计\n共2个", "165.92Kg"}, {"C30砼", "0.26m3", "", "0.51m3"}},
         "10"},
        {{"挡块个数=2.5"},
         {{"&16", "56.89Kg", "全桥合计\n共2.5个", "142.22Kg"},
          {"^10", "10.18Kg", "", "25.45Kg"},
          {"C30砼", "0.26m3", "", "0.64m3"}},
         "10"},
        {{"挡块高=10"}, // k2 = -1: one level, two bars
         {{"&16", "56.89Kg", "全桥合计\n共2个", "113.78Kg"},
          {"^10", "2.04Kg", "", "4.08Kg"},
          {"C30砼", "0.05m3", "", "0.10m3"}},
         "2"},
        {{"挡块砼标号=4"},
         {{"&16", "56.89Kg", "全桥合计\n共2个", "113.78Kg"}, {"^10", "10.18Kg", "", "20.36Kg"}, {"C40砼", "0.26m3", "", "0.51m3"}},
         "10"},
        {{"挡块砼标号=5"},
         {{"&16", "56.89Kg", "全桥合计\n共2个", "113.78Kg"}, {"^10", "10.18Kg", "", "20.36Kg"}, {"C45砼", "0.26m3", "", "0.51m3"}},
         "10"},
    };
    for (const Case& c : cases) {
        RebShearKey d;
        d.DrawN1BarDetail(); // the default N1 length, as the first sheet stores it
        With(d, c.entries);
        const glTablePtr t = ScheduleOf(d);
        const std::string name = c.entries.join(",").toStdString();
        ASSERT_EQ(t->RowS(), 3 + int32_t(c.totals.size())) << name;
        EXPECT_EQ(t->Cell(2, 3)->Text, QString::fromUtf8(c.row2)) << name;
        for (size_t i = 0; i < c.totals.size(); ++i) {
            const QStringList r = RowTexts(*t, 3 + int32_t(i));
            EXPECT_EQ((QStringList{r[1], r[2], r[4], r[5]}), c.totals[i]) << name << " row " << i;
        }
    }
    // The report of one key whatever the count; empty for a key without volume.
    RebShearKey many;
    With(many, {"挡块个数=7"}).Draw();
    EXPECT_EQ(many.GetRebInfo(), QStringLiteral("体积配筋率　: 263.02Kg/m3"));
    // Also for one so thin that its ratio would overflow.
    const QStringList flats[] = {{"挡块宽=0"}, {"挡块高=-10"}, {"挡块宽=1e-300", "挡块高=1e-5", "钢筋保护层厚=-10"}};
    for (const QStringList& entries : flats) {
        RebShearKey flat;
        With(flat, entries).Draw();
        EXPECT_EQ(flat.GetRebInfo(), QString()) << entries.join(",").toStdString();
        EXPECT_TRUE(EntitiesOf<glTable>(*flat.Draw(true)).empty());
    }
}

TEST(RebShearKey, StoredResultsFollowTheLastDrawing)
{
    // A sheet without height, and the overview, print the N1 length of the last sheet that drew
    // it: 0 before any.
    RebShearKey d;
    d.Draw(true);
    EXPECT_EQ(d.StoredN1Length(), 0);
    EXPECT_NEAR(d.StoredSteelWeight(), 10.1805, 1e-9) << "the N2 bars only";
    d.Draw();
    With(d, {"挡块高=0", "钢筋保护层厚=-5"});
    const glTablePtr t = TableIn(*d.Draw());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Cell(1, 2)->Text, QStringLiteral("211.8"));
    EXPECT_EQ(t->Cell(2, 3)->Text, QStringLiteral("4")); // (0 + 0.1 - 0.02) / 0.1: k2 = 0, two levels
}

TEST(RebShearKey, SideViewTextsPicksAndBars)
{
    RebShearKey d;
    const glBlockPtr side = d.DrawKeySideView();
    const auto texts = DrawnTexts(*side);
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"16x10", {kN1Spacing}},
        {"5", {kCover, kCover, kCover, kCover}},
        {"170", {kWidth}},
        {"4x10", {kN2Spacing}},
        {"1", {kN1Dia}},
        {"2", {kN2Dia}},
        {"30", {-1, -1}},
        {"橡胶块", {kPad, kPad}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(CountLines(*side, kGreen, kAlongY), 17) << "N1 legs";
    EXPECT_EQ(CountLines(*side, kGreen, kAlongX), 5) << "N2 bars";
    EXPECT_EQ(SidePads(*side), 2);
    // The pads 0.3 from the faces, the right one the mirror image of the left.
    std::vector<double> pads;
    for (const DrawnText& t : texts)
        if (t.text == "30")
            pads.insert(pads.end(), {t.x, t.x2});
    ExpectNear(pads, {-0.85, -0.55, 0.85, 0.55}, 1e-12);
    // The N1 callout along the ticks to 0.1 beyond the right face; the N2 callout down past the
    // cap's break.
    const DrawnText* n1 = FindText(texts, "1");
    EXPECT_NEAR(n1->x, -0.8, 1e-12);
    EXPECT_NEAR(n1->x2, 0.95, 1e-12);
    EXPECT_NEAR(n1->y2, -0.25, 1e-12);
    const DrawnText* n2 = FindText(texts, "2");
    EXPECT_NEAR(n2->x, -0.76, 1e-12);
    EXPECT_NEAR(n2->y2, 0.45 - (0.5 + 0.5 - 0.05 + 0.1), 1e-12);

    struct Case {
        QStringList entries;
        int legs;
        const char* n1Label;
        int pads;        // side view
        const char* pad; // the pad dimension's text
    } cases[] = {
        {{"挡块宽=175"}, 18, "16x10+5", 2, "30"},
        {{"挡块宽=60"}, 6, "5x10", 1, "30"},
        {{"挡块宽=80"}, 8, "7x10", 1, "40"},
        {{"挡块宽=81"}, 8, "6x10+11", 2, "30"},
        {{"挡块宽=20"}, 2, "1x10", 0, nullptr},
        {{"是否设置抗震橡胶块=1"}, 17, "16x10", 0, nullptr},
        {{"是否设置抗震橡胶块=2"}, 17, "16x10", 0, nullptr},
        {{"挡块高=15"}, 17, "16x10", 2, "30"},
        {{"挡块宽=6"}, 1, "-1x10+6", 0, nullptr}, // narrower than its covers: the end bar only
    };
    for (const Case& c : cases) {
        RebShearKey k;
        With(k, c.entries);
        const glBlockPtr b = k.DrawKeySideView();
        const auto t = DrawnTexts(*b);
        const std::string name = c.entries.join(",").toStdString();
        EXPECT_EQ(CountLines(*b, kGreen, kAlongY), c.legs) << name;
        EXPECT_EQ(PicksOf(t, QString::fromUtf8(c.n1Label)), std::vector<int32_t>{kN1Spacing}) << name;
        EXPECT_EQ(SidePads(*b), c.pads) << name;
        EXPECT_EQ(PicksOf(t, QStringLiteral("橡胶块")).size(), size_t(c.pads)) << name;
        if (c.pad) {
            EXPECT_EQ(PicksOf(t, QString::fromUtf8(c.pad)).size(), size_t(c.pads)) << name;
        }
    }
    // One pad in the middle: its dimension from the left face to x = 0, its centre line there.
    RebShearKey narrow;
    With(narrow, {"挡块宽=60"});
    const glBlockPtr b = narrow.DrawKeySideView();
    const auto narrowTexts = DrawnTexts(*b);
    const DrawnText* dim = FindText(narrowTexts, "30");
    EXPECT_NEAR(dim->x, -0.3, 1e-12);
    EXPECT_EQ(dim->x2, 0);
    int centre = 0;
    for (const glLine* l : EntitiesOf<glLine>(*b))
        centre += l->lColor == kRed && l->LType == 1 && l->sPtX() == 0 && l->ePtX() == 0;
    EXPECT_EQ(centre, 1);
}

TEST(RebShearKey, ElevationTextsPicksDotsAndPad)
{
    RebShearKey d;
    const glBlockPtr e = d.DrawKeyElevation();
    const auto texts = DrawnTexts(*e);
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"5", {kCover, kCover, kCover, kCover}},
        {"15", {-1}},
        {"25", {kTop}},
        {"4x10", {kN2Spacing}},
        {"50", {kHeight, kAnchorage}},
        {"1", {kN1Dia}},
        {"2", {kN2Dia}},
        {"盖梁", {0}}, // a plain text
        {"橡胶块", {-1}},
        {"20cmx20cmx2cm", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(FindText(texts, "盖梁")->kind, "glText");
    for (const char* pad : {"橡胶块", "20cmx20cmx2cm"}) {
        for (const glDimText* t : EntitiesOf<glDimText>(*e))
            if (t->Text == QString::fromUtf8(pad)) {
                EXPECT_EQ(t->lColor, 0xFFFFFF) << pad;
            }
    }

    // Five levels of N2 dots, the inner ones on a line parallel to the sloping face; every
    // leader meets at x = -0.02.
    const auto dots = EntitiesOf<glPointer>(*e);
    ASSERT_EQ(dots.size(), 10u);
    for (size_t i = 0; i < dots.size(); i += 2) {
        EXPECT_NEAR(dots[i]->cPtX, 0.075, 1e-12);
        const double y = dots[i]->cPtY;
        EXPECT_NEAR(dots[i + 1]->cPtX, -0.075 - 0.2 * (0.45 - y), 1e-12) << y;
        EXPECT_EQ(dots[i]->Radius, 0.01);
    }
    EXPECT_NEAR(dots.back()->cPtY, 0.45, 1e-12);
    EXPECT_NEAR(dots.back()->cPtX, -0.075, 1e-12);

    // The N1 bar as in its detail; its callout on the inner leg at y = -La/2.
    const auto plines = Polylines(*e); // outline, break line, N1
    ASSERT_EQ(plines.size(), 3u);
    EXPECT_EQ(plines[0]->lColor, kCyan);
    ExpectNear(plines[0]->Pts(), {-0.525, 0, 0, -0.225, 0, 0, -0.125, 0.5, 0, 0.125, 0.5, 0, 0.125, -0.7, 0, -0.525, -0.9, 0});
    const glBlockPtr detail = d.DrawN1BarDetail();
    ExpectNear(plines[2]->Pts(), Polylines(*detail)[0]->Pts(), 1e-15);
    const DrawnText* n1 = FindText(texts, "1");
    EXPECT_NEAR(n1->x, -0.083 - 0.2 * (0.25 + 0.46), 1e-12);
    EXPECT_NEAR(n1->y, -0.25, 1e-12);

    // The pad lies against the sloping face: turned by -atan((T2 - T1) / H) about its top corner.
    const auto pads = EntitiesOf<glPolygon>(*e);
    ASSERT_EQ(pads.size(), 1u);
    EXPECT_EQ(pads[0]->lColor, kRed);
    const double a = -std::atan(0.2);
    auto turned = [&](double dx, double dy) {
        return std::vector<double>{-0.125 + dx * std::cos(a) - dy * std::sin(a), 0.5 + dx * std::sin(a) + dy * std::cos(a)};
    };
    std::vector<double> expected;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {0.0, -0.2}, {-0.02, -0.2}, {-0.02, 0.0}}) {
        const auto p = turned(dx, dy);
        expected.insert(expected.end(), {p[0], p[1], 0});
    }
    ExpectNear(pads[0]->Pts(), expected, 1e-12);
    // Its second corner on the face from (-0.125, 0.5) to (-0.225, 0).
    EXPECT_NEAR(pads[0]->Pts()[3], -0.125 - 0.2 * (0.5 - pads[0]->Pts()[4]), 1e-12);

    struct Case {
        QStringList entries;
        int pads;
        size_t dots;
    } cases[] = {
        {{"挡块高=15"}, 0, 2 * 2},                   // too low for a pad
        {{"挡块高=20"}, 1, 2 * 2},
        {{"挡块宽=20"}, 0, 10},
        {{"是否设置抗震橡胶块=1"}, 0, 10},
        {{"挡块高=0", "钢筋保护层厚=-5"}, 0, 2},     // the levels would divide by the height
        {{"挡块高=-10", "钢筋保护层厚=-10"}, 0, 2},
    };
    for (const Case& c : cases) {
        RebShearKey k;
        With(k, c.entries);
        const glBlockPtr b = k.DrawKeyElevation();
        const std::string name = c.entries.join(",").toStdString();
        EXPECT_EQ(ElevationPads(*b), c.pads) << name;
        EXPECT_EQ(EntitiesOf<glPointer>(*b).size(), c.dots) << name;
        QString why;
        for (const auto& el : *b->ElementS())
            for (double v : el.entity->GetScope())
                EXPECT_TRUE(std::isfinite(v)) << name << " " << el.entity->ClassName();
    }
    // Without height: no N1 bar, callouts or cap name.
    RebShearKey flat;
    With(flat, {"挡块高=0"});
    const auto t = DrawnTexts(*flat.DrawKeyElevation());
    EXPECT_EQ(FindText(t, "盖梁"), nullptr);
    EXPECT_EQ(FindText(t, "1"), nullptr);
    EXPECT_EQ(Polylines(*flat.DrawKeyElevation()).size(), 2u);
}

TEST(RebShearKey, TheN2Detail)
{
    RebShearKey d;
    const glBlockPtr b = d.DrawN2BarDetail();
    const auto lines = EntitiesOf<glLine>(*b);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->sPtX(), -0.825, 1e-12);
    EXPECT_NEAR(lines[0]->ePtX(), 0.825, 1e-12);
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts), (QStringList{"165", "2", "^10", "165"}));
    EXPECT_EQ(PicksOf(texts, "2"), std::vector<int32_t>{kN2Dia});
    EXPECT_NEAR(FindText(texts, "2")->x2, 0.26, 1e-12);
}

TEST(RebShearKey, TheSheet)
{
    RebShearKey d;
    const glBlockPtr sheet = d.Draw();
    ExpectA3Extent(*sheet);
    EXPECT_EQ(sheet->DimStyle()->GlobalScale, 1);
    const auto texts = DrawnTexts(*sheet);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("挡块钢筋图")});
    ExpectPlaced(texts, {{"挡块侧面", 110, 250}, {"挡块立面", 235, 250}, {"挡块材料数量表", 335, 220}},
                 "glCrossSectionName");
    // Both cap tops at y = 180: the side view's dashed line between the faces, the elevation's
    // outline from its break; the key's top at 205.
    bool capTop = false, keyTop = false;
    for (const glLine* l : EntitiesOf<glLine>(*sheet)) {
        const bool across = std::fabs(l->sPtX() - 67.5) < 1e-9 && std::fabs(l->ePtX() - 152.5) < 1e-9;
        capTop = capTop || (across && l->LType == 2 && std::fabs(l->sPtY() - 180) < 1e-9);
        keyTop = keyTop || (across && l->lColor == kCyan && std::fabs(l->sPtY() - 205) < 1e-9);
    }
    EXPECT_TRUE(capTop);
    EXPECT_TRUE(keyTop);
    const glPLine* outline = nullptr;
    for (const glPLine* p : Polylines(*sheet))
        if (p->lColor == kCyan)
            outline = p;
    ASSERT_NE(outline, nullptr);
    EXPECT_NEAR(outline->Pts()[0], 235 - 0.525 * 50, 1e-9);
    EXPECT_NEAR(outline->Pts()[1], 180, 1e-9);
    // The bar details on y = 80: the N2 bar under the side view, the N1 callout under the
    // elevation.
    const DrawnText* n1 = nullptr;
    for (const DrawnText& t : texts)
        if (t.kind == "glDimRebar" && t.text == "1" && std::fabs(t.y - 80) < 1e-9)
            n1 = &t;
    ASSERT_NE(n1, nullptr);
    EXPECT_NEAR(n1->x, 235 + 0.085 * 50, 1e-9);
    bool n2 = false;
    for (const glLine* l : EntitiesOf<glLine>(*sheet))
        n2 = n2 || (l->lColor == kGreen && std::fabs(l->sPtY() - 80) < 1e-9 && std::fabs(l->ePtY() - 80) < 1e-9 &&
                    std::fabs(l->sPtX() - (110 - 0.825 * 50)) < 1e-9);
    EXPECT_TRUE(n2);
    // The schedule centred on x = 335 from y = 200 down.
    const glTablePtr table = TableIn(*sheet);
    ASSERT_TRUE(table);
    EXPECT_NEAR(table->insPtX + 44, 335, 1e-9);
    EXPECT_EQ(table->insPtY, 200);
    // The notes.
    ExpectSheetNotes(texts, 285, 80, "2、盖梁施工时注意预埋N1号钢筋。");
    EXPECT_EQ(d.DrawNotes(0, 0)->Count(), 3);
}

TEST(RebShearKey, TheOverview)
{
    RebShearKey d;
    d.Draw();
    const glBlockPtr b = d.Draw(true);
    EXPECT_EQ(b->DimStyle()->GlobalScale, 0.02);
    const auto texts = DrawnTexts(*b);
    EXPECT_TRUE(TextsOf(texts, "glFrameA3").isEmpty());
    ExpectPlaced(texts, {{"挡块侧面", 0, 1.1}, {"挡块立面", 2.35, 1.1}, {"配筋信息", 3.85, 0.3}});
    const glTablePtr table = TableIn(*b);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->RowS(), 1);
    EXPECT_EQ(table->Cell(0, 0)->Text, QStringLiteral("体积配筋率　"));
    EXPECT_EQ(table->Cell(0, 1)->Text, QStringLiteral("263.02Kg/m3"));
    EXPECT_EQ(table->Title, QStringLiteral("挡块配筋信息"));
    EXPECT_EQ(table->ColWidths(), (std::vector<double>{0.6, 0.7}));
    EXPECT_NEAR(table->insPtX, 3.85 - 0.65, 1e-12);
    EXPECT_EQ(table->insPtY, 0);
    // The elevation beside the side view, unscaled; no bar details, schedule or notes.
    EXPECT_NE(FindText(texts, "25"), nullptr);
    EXPECT_NEAR(FindText(texts, "盖梁")->x, 2.35 - 0.175 - 0.2, 1e-12);
    EXPECT_EQ(FindText(texts, "211.8"), nullptr);
    // A key without volume has no report to show.
    With(d, {"挡块宽=0"});
    EXPECT_TRUE(EntitiesOf<glTable>(*d.Draw(true)).empty());
}

TEST(RebShearKey, HugeKeysAndLongRunsDrawInTime)
{
    const QStringList cases[] = {
        {"挡块宽=1000000", "挡块高=1000000", "N1钢筋间距=0", "N2钢筋间距=0"},
        {"挡块宽=-1000000", "挡块高=-1000000", "钢筋保护层厚=-1000000"},
        {"挡块高=0", "钢筋保护层厚=-1000000", "N2钢筋间距=0"},
        {"挡块宽=0", "挡块高=0", "挡块上部厚=0", "挡块下部厚=0", "钢筋保护层厚=0", "N1钢筋锚固长=0"},
        {"挡块上部厚=1000000", "挡块下部厚=-1000000", "挡块高=0.001"},
        {"挡块个数=1000000", "挡块砼标号=-1000000", "N1钢筋直径=1000000"},
        // A key of next to no height leans its inner face without bound.
        {"挡块高=1e-300", "挡块上部厚=1000000", "挡块下部厚=-1000000", "N1钢筋锚固长=1000000"},
        {"挡块高=1e-300", "挡块上部厚=-1000000", "挡块下部厚=1000000", "钢筋保护层厚=-1000000"},
        {"挡块高=1e-300", "挡块上部厚=-1000000", "挡块下部厚=1000000", "钢筋保护层厚=-10000"},
    };
    for (const QStringList& entries : cases) {
        RebShearKey d;
        With(d, entries);
        const std::string name = entries.join(",").toStdString();
        const QString info = ExpectWholeAtLimits(d, name);
        EXPECT_TRUE(info.isEmpty() || info.endsWith("Kg/m3")) << name;
        EXPECT_FALSE(info.contains("nan", Qt::CaseInsensitive)) << name;
        QString why;
        EXPECT_TRUE(WholeExtents(*d.Draw(true), &why)) << name << ": " << why.toStdString();
    }
    // A run of 10,000 legs is drawn, one more is not; the schedule still counts every bar, past
    // what 32 bits would hold if counts were whole numbers of that size.
    struct Run {
        const char* width;
        int legs;
    } runs[] = {{"挡块宽=100005", 10001}, {"挡块宽=100015", 1}};
    for (const Run& r : runs) {
        RebShearKey d;
        With(d, {QString::fromUtf8(r.width)});
        EXPECT_EQ(CountLines(*d.DrawKeySideView(), kGreen, kAlongY), r.legs) << r.width;
    }
    RebShearKey tall;
    With(tall, {"挡块高=100015"});
    EXPECT_EQ(CountLines(*tall.DrawKeySideView(), kGreen, kAlongX), 1);
    EXPECT_EQ(EntitiesOf<glPointer>(*tall.DrawKeyElevation()).size(), 2u);
    With(tall, {"挡块高=100005"});
    EXPECT_EQ(CountLines(*tall.DrawKeySideView(), kGreen, kAlongX), 10001);
    EXPECT_EQ(EntitiesOf<glPointer>(*tall.DrawKeyElevation()).size(), 2u * 10001);
    RebShearKey wide;
    With(wide, {"挡块宽=1000000", "N1钢筋间距=2"});
    EXPECT_NEAR(Numbers::LeadingNumber(ScheduleOf(wide)->Cell(1, 3)->Text), 1e4 / 0.02, 10);
}
