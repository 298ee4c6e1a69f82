// The column abutment (401): its grid lists, value entries, three views and sheet, to the digit.
#include "ColumnAbutment.h"
#include "ColumnAbutmentDefaults.h"
#include "DrawnTexts.h"
#include "ParamLanguage.h"
#include "glElevationMark2.h"
#include "glElevationMark.h"
#include "glPLine.h"

#include <gtest/gtest.h>

namespace {

QStringList DimTexts(const glBlockPtr& b) { return TextsOf(DrawnTexts(*b), "glDimLinear"); }

const QStringList& kDefaults = kColumnAbutmentDefaults;

} // namespace

TEST(ColumnAbutment, GridListsAndTheirPickKeys)
{
    ColumnAbutment d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 15);
    EXPECT_EQ(full.last(), QStringLiteral("&构造参数&斜交角度=斜交角度"));
    EXPECT_EQ(d.GetParam(4), full.mid(0, 14));
    EXPECT_TRUE(d.GetParam(5).isEmpty());
    EXPECT_EQ(d.GetParam(3), (QStringList{QStringLiteral("绘图比例=绘图比例=1"),
                                          QStringLiteral("支撑中心线位置=支撑中心线位置=21")}));

    // The grid reads the same pick keys from the lines as the views give their dimensions.
    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(full, rows, groups);
    const std::vector<int32_t> picks = {1840733819, 6, 7, 9, 20, 21, 10, 5, 761517425, 4, 16, 2, 15, 1, 2001433019};
    ASSERT_EQ(rows.size(), picks.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].PickKey, picks[i]) << i;
        EXPECT_TRUE(rows[i].IsNumeric) << i;
    }
    EXPECT_EQ(groups.size(), 3u);
}

TEST(ColumnAbutment, ValuesAtCreation) { EXPECT_EQ(ColumnAbutment().GetValue(), kDefaults); }

TEST(ColumnAbutment, EntriesAndWhatTheyStore)
{
    struct Case {
        QStringList entries;
        const char* key; // the value entry to look at afterwards
        const char* expected;
    } cases[] = {
        {{"桩根数=2.5"}, "桩根数", "2"},
        {{"桩根数=3.5"}, "桩根数", "4"},
        {{"台帽长=1500"}, "台帽长", "1500"},
        {{"背墙高=302"}, "背墙高", "302"},
        {{"80661697=300"}, "桩间距", "300"}, // a numeric key dispatches by its number
        {{"80661697.4=300"}, "桩间距", "300"},
        {{"支座高=20", "背墙高=400"}, "背墙高", "400"},
        {{"背墙高=400", "支座高=20"}, "背墙高", "408"}, // the beam height stays; the support moves the wall
        {{"绘图比例=50"}, "绘图比例", "50"},
        {{"台帽高=150."}, "台帽高", "150"},            // the grid's trailing point
        {{"台帽高=abc"}, "台帽高", "0"},               // lenient: a text reads 0
        {{"桩间距=-300"}, "桩间距", "-300"},           // no clamps on lengths
        {{"桩根数=0"}, "桩根数", "1"},               // held at one, the least the views draw
        // The faults that left a list half applied, overflowed or drew for minutes: the entry is
        // skipped and the rest of the list still applies.
        {{"台帽长=abc", "台帽高=130"}, "台帽高", "130"},
        {{"挡块间距=abc", "挡块宽=30"}, "挡块宽", "30"},
        {{"斜交角度=abc", "耳墙长=300"}, "耳墙长", "300"},
        {{"斜交角度=abc"}, "斜交角度", "90"},
        {{"台帽长"}, "台帽长", "1200"}, // a known key without "=": nothing
        {{"桩根数=1000"}, "桩根数", "100"},
        {{"桩根数=1e12"}, "桩根数", "2"},
        {{"桩间距=2e6"}, "桩间距", "500"},
        {{"台帽长=1e300"}, "台帽长", "1200"},
        {{"斜交角度=0"}, "斜交角度", "90"},
        {{"斜交角度=180"}, "斜交角度", "90"},
        {{"斜交角度=-30"}, "斜交角度", "90"},
        {{"斜交角度=179.5"}, "斜交角度", "179.5"},
    };
    for (const Case& c : cases) {
        ColumnAbutment d;
        d.SetValue(c.entries, true);
        const QString want = QString::fromUtf8(c.key) + "=" + QString::fromUtf8(c.expected);
        EXPECT_TRUE(d.GetValue().contains(want)) << c.entries.join(",").toStdString() << " -> " << want.toStdString();
    }

    ColumnAbutment d;
    d.SetValue({"台帽长=1500"});
    EXPECT_EQ(d.Info()->WidthB, 15);
    EXPECT_EQ(d.Info()->WidthS, 0);
    d.SetValue({"挡块间距=1010"});
    EXPECT_NEAR(d.Info()->WidthDL, 10, 1e-12);
    d.SetValue({"背墙高=302"});
    EXPECT_NEAR(d.Info()->BeamHeightL, 2.8, 1e-12);
    d.SetValue({"台帽长=abc"}); // skipped whole: the overhang of a single-sided bridge stays
    ColumnAbutment e;
    e.SetValue({"台帽长=abc"});
    EXPECT_EQ(e.Info()->WidthS, 0.25);

    for (const QStringList& nothing : {QStringList{"XYZ=1"}, QStringList{"=5"}, QStringList{""}}) {
        ColumnAbutment f;
        f.SetValue(nothing, true);
        EXPECT_EQ(f.GetValue(), kDefaults);
        EXPECT_TRUE(*f.Info() == SubInfo());
    }
}

TEST(ColumnAbutment, ValuesSurviveTheirOwnListAndTheCopy)
{
    ColumnAbutment d;
    d.SetValue({"桩间距=333.3", "桩根数=3", "桩基直径=150", "支座高=15.5", "背墙高=412.25", "斜交角度=63.5",
                "台帽长=1385", "挡块间距=977", "绘图比例=80", "耳墙长=0.125"});
    ColumnAbutment fresh;
    fresh.SetValue(d.GetValue(), false);
    EXPECT_EQ(fresh.GetValue(), d.GetValue());
    EXPECT_EQ(d.Clone()->GetValue(), d.GetValue());
    // The copy has its own record.
    auto copy = std::dynamic_pointer_cast<ColumnAbutment>(d.Clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->Info(), d.Info());
}

TEST(ColumnAbutment, ElevationAtTheDefaults)
{
    ColumnAbutment d;
    const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(PicksOf(texts, "350"), (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(PicksOf(texts, "500"), std::vector<int32_t>{1});
    EXPECT_EQ(PicksOf(texts, "120"), std::vector<int32_t>{6});
    EXPECT_EQ(PicksOf(texts, "D120"), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(PicksOf(texts, "1200"), std::vector<int32_t>{-1});
    EXPECT_EQ(PicksOf(texts, "292"), std::vector<int32_t>{-1});
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA1", "HA2", "HB2", "HB1"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC2", "HC1"}));
    QStringList lengths;
    for (const DrawnText& t : texts)
        if (t.text.startsWith('L'))
            lengths << t.text;
    EXPECT_EQ(lengths, (QStringList{"L2", "L1"}));
    EXPECT_EQ(FindText(texts, "HB2")->x, -2.5);
    EXPECT_EQ(FindText(texts, "HB1")->x, 2.5);
    EXPECT_NEAR(FindText(texts, "HB1")->y, -1.32, 1e-12);
    EXPECT_EQ(TextsOf(texts, "glDimText"), (QStringList{"路", "线", "中", "心", "线"}));

    const Scope s = b->GetScope();
    const auto cap = dynamic_cast<const glPLine*>(b->Item(1).get());
    ASSERT_TRUE(cap);
    ExpectNear(cap->Pts(), {-6, -0.12, 0, -6, -1.32, 0, 6, -1.32, 0, 6, -0.12, 0});
    EXPECT_LT(s[1], -10.3); // the piles' 9 m below the cap

    // Alone (not for the sheet): no marks, the cap height at the wall's inner face, piles kept.
    const auto alone = DrawnTexts(*d.DrawHDM(std::nullopt, false, false, 0));
    EXPECT_TRUE(TextsOf(alone, "glElevationMark").isEmpty());
    EXPECT_EQ(FindText(alone, "120")->x, -5.5);
    EXPECT_EQ(PicksOf(alone, "500"), std::vector<int32_t>{1});
    EXPECT_TRUE(TextsOf(alone, "glDimText").isEmpty());
}

TEST(ColumnAbutment, ElevationVariants)
{
    {   // Skewed 30 degrees: transverse lengths divided by cos 30 and written with "/e".
        ColumnAbutment d;
        d.SetValue({"斜交角度=60"});
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        for (const char* t : {"1200/e", "500/e", "350/e", "25/e"})
            EXPECT_NE(FindText(texts, QString::fromUtf8(t)), nullptr) << t;
        EXPECT_NEAR(FindText(texts, "HB1")->x, 2.5 / std::cos(30 * 3.14159265358979 / 180), 1e-12);
        EXPECT_NE(FindText(texts, "D120"), nullptr);
    }
    {   // One pile: no spacing, both edges half the width.
        ColumnAbutment d;
        d.SetValue({"桩根数=1"});
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_EQ(PicksOf(texts, "600"), (std::vector<int32_t>{-1, -1}));
        EXPECT_TRUE(PicksOf(texts, "500").empty());
    }
    {   // No pile: held at one on the way in, so the elevation draws that one as for a count of 1.
        ColumnAbutment d, one;
        d.SetValue({"桩根数=0"});
        one.SetValue({"桩根数=1"});
        EXPECT_TRUE(d.GetValue().contains(QStringLiteral("桩根数=1")));
        EXPECT_EQ(TextsOf(DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0))),
                  TextsOf(DrawnTexts(*one.DrawHDM(std::nullopt, false, true, 0))));
    }
    {   // A right-hand abutment is mirrored, all but the road centre line and its caption.
        ColumnAbutment d;
        d.Info()->LorR = 1;
        d.Info()->hCenterPos = 3;
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_NEAR(FindText(texts, "HB2")->x, 3 + 2.5, 1e-12);
        EXPECT_NEAR(FindText(texts, "HA1")->x, 3 - 6, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
    }
    {   // A single-sided bridge: the cap and its right edge grow by WidthS - 0.01.
        ColumnAbutment d;
        d.Info()->BridgeType = 0;
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_NE(FindText(texts, "1224"), nullptr);
        EXPECT_EQ(PicksOf(texts, "374"), std::vector<int32_t>{-1});
    }
    {   // A ground line is drawn in absolute coordinates with its two marks.
        ColumnAbutment d;
        const glBlockPtr b = d.DrawHDM(std::vector<double>{-10, -2, 0, 10, -3, 0}, false, true, 0);
        const glBlockPtr without = d.DrawHDM(std::nullopt, false, true, 0);
        EXPECT_EQ(b->Count(), without->Count() + 9);
    }
}

TEST(ColumnAbutment, PlanAtTheDefaultsAndSkewed)
{
    ColumnAbutment d;
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*plan);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"350", "350", "1200", "70", "25", "1010", "25", "70", "500",
                                                          "35", "30", "50", "50", "70", "35", "275"}));
    EXPECT_EQ(PicksOf(texts, "35"), (std::vector<int32_t>{20, -1}));
    EXPECT_EQ(TextsOf(texts, "glDimDiametric"), (QStringList{"D120", "D120"}));
    std::vector<std::pair<double, double>> circles;
    for (const auto& el : *plan->ElementS())
        if (auto c = dynamic_cast<const glCircle*>(el.entity.get())) {
            circles.push_back({c->cPtX, c->cPtY});
            EXPECT_EQ(c->Radius, 0.6);
        }
    EXPECT_EQ(circles, (std::vector<std::pair<double, double>>{{-2.5, 0}, {2.5, 0}}));

    struct Case {
        double angle, twist;
    } cases[] = {{60, 30}, {10, 70}, {120, -30}};
    for (const Case& c : cases) {
        ColumnAbutment s;
        s.SetValue({"斜交角度=" + QString::number(c.angle)});
        const glBlockPtr b = s.DrawPLAN(true, true, 0xFFFF00);
        const auto* first = dynamic_cast<const glDimLinear*>(b->Item(1).get());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->ShownText(), "350/e");
        EXPECT_EQ(first->TwistAngle(), c.twist);
        // The pile row stretched by 1 / cos a, the cap sheared by tan a.
        const double a = c.twist * 3.14159265358979 / 180;
        EXPECT_NEAR(first->sPtX(), -6 / std::cos(a) + (-0.7 - 0.3) * std::tan(a), 1e-12);
    }
    // Cap off: only the chain behind, the piles and the axis.
    EXPECT_EQ(DimTexts(d.DrawPLAN(true, false, 0xFFFF00)), (QStringList{"350", "350", "1200", "70", "25", "1010", "25",
                                                                         "70", "500"}));
    // Drawn alone: the approach slab with its length, no chains.
    EXPECT_EQ(DimTexts(d.DrawPLAN(false, true, 0xFFFF00)), QStringList{"1000"});
}

TEST(ColumnAbutment, SideViewAtTheDefaults)
{
    ColumnAbutment d;
    const auto texts = DrawnTexts(*d.DrawSideView());
    EXPECT_EQ(TextsOf(texts, "glDimLinear"),
              (QStringList{"35", "75", "75", "30", "35", "275", "140", "50", "120", "10", "292"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"35", {16, 20}}, {"30", {-1}}, {"275", {9}}, {"140", {7}}, {"50", {5}},
        {"120", {6}},     {"10", {-1}}, {"292", {-1}}, {"D120", {2}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, text), keys) << text;
    EXPECT_EQ(FindText(texts, QStringLiteral("支撑中心线"))->x, 0); // over the pile axis
    EXPECT_NE(FindText(texts, "1:1.5"), nullptr);

    d.Info()->hLayerHeightL = 0; // no pavement: no pavement dimension
    EXPECT_EQ(TextsOf(DrawnTexts(*d.DrawSideView()), "glDimLinear"),
              (QStringList{"35", "75", "75", "30", "35", "275", "140", "50", "120", "292"}));
}

TEST(ColumnAbutment, TheSheet)
{
    ColumnAbutment d;
    const glBlockPtr sheet = d.DrawStructure();
    const Scope s = sheet->GetScope();
    EXPECT_NEAR(s[0], 0, 1e-9);
    EXPECT_NEAR(s[1], 0, 1e-9);
    EXPECT_NEAR(s[3], 420, 1e-9);
    EXPECT_NEAR(s[4], 297, 1e-9);
    const auto texts = DrawnTexts(*sheet);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("柱式台一般构造图")});
    // The elevation's reference on (155, 232): the first pile's mark 25 mm left of it, 13.2 below.
    EXPECT_NEAR(FindText(texts, "HB2")->x, 130, 1e-9);
    EXPECT_NEAR(FindText(texts, "HB2")->y, 218.8, 1e-9);
    // The side view's origin on (330, 232): the support centre line over the pile axis.
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 330, 1e-9);
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->y2, 232 + 28, 1e-9);
    for (const DrawnText& t : texts) {
        if (t.kind == "glCrossSectionName") {
            EXPECT_EQ(t.text == QStringLiteral("平 面") || t.y == 278, true);
        }
    }
    EXPECT_NE(FindText(texts, QStringLiteral("7、本图适用于桥台。")), nullptr);
    EXPECT_EQ(TextsOf(texts, "glText").size(), 9);

    d.SetValue({"绘图比例=0"});
    const auto zero = DrawnTexts(*d.DrawStructure());
    EXPECT_EQ(FindText(zero, QStringLiteral("立 面")) != nullptr, true);
    EXPECT_TRUE(d.GetValue().contains(QStringLiteral("绘图比例=100")));
}
