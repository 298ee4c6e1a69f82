// The rib abutment (402): its grid lists, value entries, pile levels, three views and sheet, to the digit.
#include "AbutmentChecks.h"
#include "DrawnShapes.h"
#include "ParamLanguage.h"
#include "ParamModel.h"
#include "RibAbutment.h"

#include <gtest/gtest.h>

namespace {

const QStringList kDefaults = {
    "桩间距=500",     "桩根数=2",       "桩基直径=120",  "支座高=12",        "挡块高=50",      "挡块宽=25",
    "台帽高=120",     "台帽宽=160",     "肋板高=350",    "肋板上部宽=120",   "肋板下部宽=410", "肋板横向宽=100",
    "承台高=150",     "桩纵向间距=350", "耳墙长=275",    "背墙厚=35",        "支撑中心线位置=45", "绘图比例=100",
    "斜交角度=90",    "台帽长=1200",    "挡块间距=1010", "背墙高=302",
};

} // namespace

TEST(RibAbutment, GridListsAndTheirPickKeys)
{
    RibAbutment d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 21);
    EXPECT_EQ(full.last(), QStringLiteral("&构造参数&斜交角度=斜交角度"));
    EXPECT_EQ(d.GetParam(1).size(), 11);
    const QStringList two = d.GetParam(2);
    ASSERT_EQ(two.size(), 17);
    EXPECT_EQ(two[10], QStringLiteral("桩间距=桩间距=1"));
    for (int i = 11; i < 17; ++i)
        EXPECT_TRUE(two[i].isEmpty()) << i;
    EXPECT_EQ(d.GetParam(3), (QStringList{"绘图比例=绘图比例=1", "支撑中心线位置=支撑中心线位置=21=支撑中心线位置"}));
    EXPECT_EQ(d.GetParam(4), full.mid(0, 20));
    EXPECT_TRUE(d.GetParam(5).isEmpty());
    EXPECT_TRUE(d.GetParam(-1).isEmpty());

    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(full, rows, groups);
    const std::vector<int32_t> picks = {1840733819, 6,  7,  20, 21, 5, 16, 761517425, 9, 4, 21,
                                        10,         11, 12, 14, 15, 2, 80563115,  1, 3, 2001433019};
    ASSERT_EQ(rows.size(), picks.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].PickKey, picks[i]) << i;
        EXPECT_TRUE(rows[i].IsNumeric) << i;
    }
    EXPECT_EQ(groups.size(), 4u);
    // The empty lines of list 2 make no rows.
    ParamLanguage::Parse(two, rows, groups);
    EXPECT_EQ(rows.size(), 11u);
}

TEST(RibAbutment, ValuesAtCreationAndTheirOwnListBack)
{
    RibAbutment d;
    EXPECT_EQ(d.GetValue(), kDefaults);
    // Fed back unadjusted, only the overhang of a single-sided bridge goes (the cap length clears it).
    d.SetValue(d.GetValue(), false);
    EXPECT_EQ(d.GetValue(), kDefaults);
    SubInfo expected;
    expected.WidthS = 0;
    EXPECT_TRUE(*d.Info() == expected);
    // A copy carries the values in a record of its own.
    d.SetValue({"肋板高=420", "斜交角度=75"});
    const auto copy = std::dynamic_pointer_cast<RibAbutment>(d.Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetValue(), d.GetValue());
    EXPECT_NE(copy->Info(), d.Info());
}

TEST(RibAbutment, EntriesAndWhatTheyStore)
{
    ExpectEntries<RibAbutment>({
        {{"桩根数=2.5"}, "桩根数", "2"},
        {{"桩根数=3.5"}, "桩根数", "4"},
        {{"桩根数=0"}, "桩根数", "1"},                  // held at one, the least the views draw
        {{"桩根数=-3"}, "桩根数", "1"},
        {{"背墙高=400"}, "背墙高", "400"},
        {{"支座高=20", "背墙高=400"}, "背墙高", "400"}, // the support height current at that moment
        {{"背墙高=400", "支座高=20"}, "背墙高", "408"},
        {{"背墙高=400abc"}, "背墙高", "400"},           // the back wall height reads its leading number
        {{"挡块间距=1010"}, "挡块间距", "1010"},
        {{"台帽长=1500"}, "台帽长", "1500"},
        {{"绘图比例=50"}, "绘图比例", "50"},            // no grid row, but a template sets it
        {{"台帽高=150."}, "台帽高", "150"},             // the grid's trailing point
        {{"台帽高=150=9"}, "台帽高", "150"},            // further pieces ignored
        {{"肋板下部宽=-20"}, "肋板下部宽", "-20"},      // no clamps on lengths
        {{"斜交角度=60"}, "斜交角度", "60"},
        // Mended: a value that is not a number, and a known key without "=", skip their entry
        // and the rest of the list still applies.
        {{"台帽高=abc", "台帽宽=170"}, "台帽高", "120"},
        {{"台帽高=abc", "台帽宽=170"}, "台帽宽", "170"},
        {{"桩根数=two"}, "桩根数", "2"},
        {{"台帽长=abc", "耳墙长=300"}, "耳墙长", "300"},
        {{"台帽高", "台帽宽=170"}, "台帽高", "120"},
        {{"台帽高", "台帽宽=170"}, "台帽宽", "170"},
        {{" 台帽高=150"}, "台帽高", "120"},             // a blank before the key matches nothing
        // Mended: the bounds every design keeps (counts, lengths, skew).
        {{"桩根数=1000"}, "桩根数", "100"},
        {{"桩根数=1e12"}, "桩根数", "2"},
        {{"桩间距=2e6"}, "桩间距", "500"},
        {{"台帽长=1e300"}, "台帽长", "1200"},
        {{"斜交角度=0"}, "斜交角度", "90"},
        {{"斜交角度=180"}, "斜交角度", "90"},
        {{"斜交角度=179.5"}, "斜交角度", "179.5"},
    });

    RibAbutment d;
    d.SetValue({"背墙高=400"});
    EXPECT_NEAR(d.Info()->BeamHeightL, 3.78, 1e-12);
    d.SetValue({"背墙高=abc"}); // no leading number: 0 cm
    EXPECT_NEAR(d.Info()->BeamHeightL, -0.22, 1e-12);
    d.SetValue({"台帽长=1500", "挡块间距=1010"});
    EXPECT_EQ(d.Info()->WidthB, 15);
    EXPECT_EQ(d.Info()->WidthS, 0);
    EXPECT_NEAR(d.Info()->WidthDL, 10, 1e-12);
    RibAbutment e;
    e.SetValue({"台帽长=abc"}); // skipped whole: the overhang stays
    EXPECT_EQ(e.Info()->WidthS, 0.25);

    for (const QStringList& nothing : {QStringList{"XYZ=1"}, QStringList{"=5"}, QStringList{""}, QStringList{}}) {
        RibAbutment f;
        f.SetValue(nothing, true);
        EXPECT_EQ(f.GetValue(), kDefaults);
        EXPECT_TRUE(*f.Info() == SubInfo());
    }
}

TEST(RibAbutment, TheRibHeightAndThePileLevels)
{
    // The pile top moves to the pile cap's new underside, the tip stays at -26.32.
    ExpectPileMoves<RibAbutment>({{"肋板高=500", true, 2.18, 28.5, "500"},
                                  {"肋板高=500", false, 3.68, 30, "500"},
                                  {"肋板高=abc", true, 3.68, 30, "350"}, // skipped whole
                                  {"台帽高=150", true, 3.68, 30, "350"}}, // no other key moves the piles
                                 QStringLiteral("肋板高"), 10, 3.68);

    RibAbutment d; // levels 0: 0 - 0.12 - 1.2 - 1.5 - 0 is below the lowest rib
    d.AutoAdjust();
    EXPECT_EQ(ValueOf(d, "肋板高"), "200");
    d.Info()->ElevaPier = 10;
    d.setPileTopLevel(3); // the tip stays at -30; the ribs fill 10 - 0.12 - 1.2 - 1.5 - 3
    EXPECT_EQ(d.PileTopLevel(), 3);
    EXPECT_NEAR(d.PileTipLevel(), -30, 1e-12);
    EXPECT_EQ(ValueOf(d, "肋板高"), "418");
    d.setPileTipLevel(-20);
    EXPECT_NEAR(d.Info()->PileLength, 23, 1e-12);
    EXPECT_EQ(d.OuterPileDistance(), 5);
}

TEST(RibAbutment, ElevationAtTheDefaults)
{
    RibAbutment d;
    const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA1", "HA2", "HC", "HB2", "HB1"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HD2", "HD1"}));
    EXPECT_EQ(FindText(texts, "HB2")->x, -2.5);
    EXPECT_EQ(FindText(texts, "HB1")->x, 2.5);
    EXPECT_NEAR(FindText(texts, "HC")->y, -4.82, 1e-12);
    // The overhangs on the cap's underside, the spacing, the pile cap and the rib widths.
    EXPECT_EQ(PicksOf(texts, "350"), (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(FindText(texts, "350")->x, -6);
    EXPECT_EQ(PicksOf(texts, "500"), std::vector<int32_t>{1});
    EXPECT_EQ(PicksOf(texts, "120"), std::vector<int32_t>{6});
    EXPECT_EQ(PicksOf(texts, "150"), std::vector<int32_t>{15});
    EXPECT_EQ(PicksOf(texts, "100"), (std::vector<int32_t>{14, 14}));
    EXPECT_EQ(PicksOf(texts, "D120"), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(PicksOf(texts, "50").size(), 2u + 4u); // the keys' heights and the pile cap's margins
    EXPECT_EQ(PicksOf(texts, "1200"), std::vector<int32_t>{-1});
    EXPECT_EQ(PicksOf(texts, "292"), std::vector<int32_t>{-1});
    EXPECT_EQ(TextsOf(texts, "glDimText"), (QStringList{"路", "线", "中", "心", "线"}));
    EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->y, -1.2 - 3.5 / 3 - 3.5 / 3, 1e-12);

    // The pile cap spans -3.6 to 3.6 under the ribs and is cut at -1.4 and 1.4.
    const double Y1 = -4.82, Y2 = -6.32;
    EXPECT_TRUE(HasPLine(*b, {-3.6, Y1, 0, -3.6, Y2, 0, 3.6, Y2, 0, 3.6, Y1, 0}, true));
    EXPECT_TRUE(HasLine(*b, -1.4, Y1, -1.4, Y2));
    EXPECT_TRUE(HasLine(*b, 1.4, Y1, 1.4, Y2));
    // The ribs stand 3.5 high under the cap, whatever their height.
    for (const char* height : {"350", "500"}) {
        RibAbutment r;
        r.SetValue({QStringLiteral("肋板高=") + height});
        const glBlockPtr e = r.DrawHDM(std::nullopt, false, true, 0);
        for (double x : {-3.0, -2.0, 2.0, 3.0})
            EXPECT_TRUE(HasLine(*e, x, -1.32, x, Y1)) << height << " " << x;
        EXPECT_EQ(e->Count(), b->Count());
    }
    // The piles are drawn 3.5 long, broken halfway, their tops 0.15 into the pile cap.
    EXPECT_TRUE(HasLine(*b, 2.5, -1.02, 2.5, Y2 - 3.5 - 0.3));
    EXPECT_TRUE(HasPLine(*b, {1.9, Y2 - 1.75 + 0.168, 0, 1.9, Y2 + 0.15, 0, 3.1, Y2 + 0.15, 0, 3.1, Y2 - 1.75 + 0.168, 0},
                         false));
}

TEST(RibAbutment, ElevationVariants)
{
    {   // Alone: unskewed, no marks or chain; the cap, ribs and pile cap measured inside the ear wall.
        RibAbutment d;
        d.SetValue({"斜交角度=60", "肋板高=500"});
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, false, 0));
        EXPECT_TRUE(TextsOf(texts, "glElevationMark").isEmpty());
        EXPECT_TRUE(TextsOf(texts, "glDimText").isEmpty());
        EXPECT_EQ(PicksOf(texts, "500"), (std::vector<int32_t>{10, 1}));
        EXPECT_EQ(FindText(texts, "500")->x, -5.5);
        EXPECT_EQ(FindText(texts, "120")->x, -5.5);
        EXPECT_EQ(PicksOf(texts, "350"), (std::vector<int32_t>{-1, -1}));
    }
    {   // Skewed 30 degrees: transverse lengths divided by cos 30 and written with "/e".
        RibAbutment d;
        d.SetValue({"斜交角度=60"});
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        for (const char* t : {"1200/e", "500/e", "350/e", "25/e"})
            EXPECT_NE(FindText(texts, QString::fromUtf8(t)), nullptr) << t;
        EXPECT_NEAR(FindText(texts, "HB1")->x, 2.5 / std::cos(30 * 3.14159265358979 / 180), 1e-12);
        EXPECT_NE(FindText(texts, "100"), nullptr); // the rib width is not transverse to the skew
    }
    {   // The plan's limit of 70 degrees does not hold here: a skew angle of 10 stretches by 1 / cos 80.
        RibAbutment d;
        d.SetValue({"斜交角度=10"});
        EXPECT_NEAR(FindText(DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0)), "HB1")->x,
                    2.5 / std::cos(80 * 3.14159265358979 / 180), 1e-9);
    }
    {   // One pile: no spacing and no cuts; both overhangs half the width.
        RibAbutment d;
        d.SetValue({"桩根数=1"});
        const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(PicksOf(texts, "600"), (std::vector<int32_t>{-1, -1}));
        EXPECT_TRUE(PicksOf(texts, "500").empty());
        EXPECT_TRUE(HasPLine(*b, {-1.1, -4.82, 0, -1.1, -6.32, 0, 1.1, -6.32, 0, 1.1, -4.82, 0}, true));
        EXPECT_FALSE(HasLine(*b, 1.1, -4.82, 1.1, -6.32));
    }
    {   // Three piles: two cuts a side of the middle one.
        RibAbutment d;
        d.SetValue({"桩根数=3", "桩间距=400"});
        const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
        EXPECT_EQ(TextsOf(DrawnTexts(*b), "glElevationMark2"), (QStringList{"HD3", "HD2", "HD1"}));
        for (double x : {-2.9, -1.1, 1.1, 2.9})
            EXPECT_TRUE(HasLine(*b, x, -4.82, x, -6.32)) << x;
        EXPECT_EQ(PicksOf(DrawnTexts(*b), "200"), (std::vector<int32_t>{-1, -1}));
    }
    {   // A right-hand abutment is mirrored, all but the road centre line and its caption.
        RibAbutment d;
        d.Info()->LorR = 1;
        d.Info()->hCenterPos = 3;
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_NEAR(FindText(texts, "HB2")->x, 3 + 2.5, 1e-12);
        EXPECT_NEAR(FindText(texts, "HA1")->x, 3 - 6, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
    }
    {   // A single-sided bridge: the cap and its right overhang grow by WidthS - 0.01.
        RibAbutment d;
        d.Info()->BridgeType = 0;
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_NE(FindText(texts, "1224"), nullptr);
        EXPECT_EQ(PicksOf(texts, "374"), std::vector<int32_t>{-1});
    }
    {   // A ground line is raised by what the drawn ribs lack, with its two marks.
        RibAbutment d;
        d.SetValue({"肋板高=500"});
        const glBlockPtr b = d.DrawHDM(std::vector<double>{-10, -2, 0, 10, -3, 0}, false, true, 0);
        EXPECT_TRUE(HasPLine(*b, {-10, -0.5, 0, 10, -1.5, 0}, false));
        EXPECT_EQ(b->Count(), d.DrawHDM(std::nullopt, false, true, 0)->Count() + 9);
    }
    {   // A pile length dimension when asked for.
        RibAbutment d;
        EXPECT_EQ(PicksOf(DrawnTexts(*d.DrawHDM(std::nullopt, true, true, 0)), "3000"), std::vector<int32_t>{-1});
    }
}

TEST(RibAbutment, PlanAtTheDefaults)
{
    RibAbutment d;
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*plan);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"),
              (QStringList{"350", "350", "1200", "25", "70", "175", "235", "570/2", "100", "220", "130", "500", "100",
                           "220", "35", "30", "50", "50", "80", "45", "275"}));
    EXPECT_EQ(PicksOf(texts, "100"), (std::vector<int32_t>{14, 14}));
    EXPECT_EQ(PicksOf(texts, "35"), std::vector<int32_t>{20});
    EXPECT_EQ(TextsOf(texts, "glDimDiametric"), (QStringList{"D120", "D120"}));
    EXPECT_EQ(Circles(*plan), (std::vector<std::pair<double, double>>{{-2.5, 0}, {-2.5, 3.5}, {2.5, 0}, {2.5, 3.5}}));
    // The two pile cap pieces and the slab between them.
    EXPECT_TRUE(HasPLine(*plan, {-3.6, 1.1, 0, -3.6, 4.6, 0, -1.4, 4.6, 0, -1.4, 2.4, 0}, false));
    EXPECT_TRUE(HasPLine(*plan, {1.4, 2.4, 0, 1.4, 4.6, 0, 3.6, 4.6, 0, 3.6, 1.1, 0}, false));
    EXPECT_TRUE(HasLine(*plan, -1.4, 2.4, 1.4, 2.4));
    EXPECT_TRUE(HasLine(*plan, -1.4, 1.1, 1.4, 1.1));
    // The ribs' feet, the cap and the ear walls.
    EXPECT_TRUE(HasPLine(*plan, {-3, 3.5, 0, -3, -0.6, 0, -2, -0.6, 0, -2, 3.5, 0}, true));
    EXPECT_TRUE(HasPLine(*plan, {-6, -0.45, 0, 6, -0.45, 0, 6, 0.8, 0, -6, 0.8, 0}, true));
    EXPECT_TRUE(HasPLine(*plan, {-6, -0.45, 0, -6, -3.2, 0, -5.5, -3.2, 0, -5.5, -0.45, 0}, true));
    // The chain along the bridge stands 0.6 left of the ear wall.
    EXPECT_EQ(FindText(texts, "275")->x, -6.6);
    EXPECT_EQ(FindText(texts, "175")->x, -6);

    // Without the cap the pile cap's pieces around the first row are drawn solid.
    const glBlockPtr bare = d.DrawPLAN(true, false, 0xFFFF00);
    EXPECT_TRUE(HasPLine(*bare, {-3.6, 1.1, 0, -3.6, -1.1, 0, -1.4, -1.1, 0, -1.4, 1.1, 0}, false, 0));
    EXPECT_TRUE(HasPLine(*plan, {-3.6, 1.1, 0, -3.6, -1.1, 0, -1.4, -1.1, 0, -1.4, 1.1, 0}, false, 2));
    // Alone: the approach slab, no dimensions but its length, and the move behind the bearings.
    const glBlockPtr alone = d.DrawPLAN(false, true, 0xFFFF00);
    EXPECT_EQ(TextsOf(DrawnTexts(*alone), "glDimLinear"), QStringList{"1000"});
    const double f = 0.8 - 0.35 - 0.02;
    EXPECT_TRUE(HasPLine(*alone, {-5.5, -0.45 + f, 0, -5.5, -10.45 + f, 0, 5.5, -10.45 + f, 0, 5.5, -0.45 + f, 0}, true, 2));
}

TEST(RibAbutment, PlanVariants)
{
    {   // No pile is drawn as one and stays one.
        RibAbutment d;
        d.SetValue({"桩根数=0"});
        const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_EQ(Circles(*plan), (std::vector<std::pair<double, double>>{{0, 0}, {0, 3.5}}));
        EXPECT_TRUE(HasPLine(*plan, {-1.1, 1.1, 0, -1.1, 4.6, 0, 1.1, 4.6, 0, 1.1, 1.1, 0}, false));
        EXPECT_EQ(ValueOf(d, "桩根数"), "1");
    }
    {   // A skew angle of 10: the plan limits the deviation to 70 degrees, the elevation does not.
        RibAbutment d;
        d.SetValue({"斜交角度=10"});
        const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
        const auto* first = dynamic_cast<const glDimLinear*>(plan->Item(2).get());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->ShownText(), "350/e");
        EXPECT_EQ(first->TwistAngle(), 70);
        const double a = 70 * 3.14159265358979 / 180;
        EXPECT_NEAR(first->sPtX(), -6 / std::cos(a) + (-0.8 - 0.3) * std::tan(a), 1e-12);
        EXPECT_NEAR(Circles(*plan)[2].first, 2.5 / std::cos(a), 1e-12); // piles stretched, not sheared
    }
    {   // A right-hand abutment shears the other way and is mirrored.
        RibAbutment d;
        d.SetValue({"斜交角度=60"});
        d.Info()->LorR = 1;
        const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
        const auto* first = dynamic_cast<const glDimLinear*>(plan->Item(2).get());
        EXPECT_EQ(first->ShownText(), "350/e");
        EXPECT_EQ(first->TwistAngle(), 30);
        const double a = 30 * 3.14159265358979 / 180;
        EXPECT_NEAR(first->sPtX(), 6 / std::cos(a) + (-0.8 - 0.3) * std::tan(a), 1e-12);
        EXPECT_NEAR(Circles(*plan)[0].first, 2.5 / std::cos(a), 1e-12);
    }
    {   // A single-sided bridge: no right ear wall; the cap runs on to 6.24 and closes there.
        RibAbutment d;
        d.Info()->BridgeType = 0;
        const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_TRUE(HasLine(*plan, 6.24, 0, 6.24, -1.1));
        EXPECT_FALSE(HasPLine(*plan, {6, -0.45, 0, 6, -3.2, 0, 5.5, -3.2, 0, 5.5, -0.45, 0}, true));
        const auto texts = DrawnTexts(*plan);
        EXPECT_EQ(PicksOf(texts, "374").size(), 1u);
        EXPECT_EQ(PicksOf(texts, "1224").size(), 1u);
    }
    {   // Three piles: the middle piece's sides start and end at lp - m.
        RibAbutment d;
        d.SetValue({"桩根数=3", "桩间距=400"});
        const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_TRUE(HasPLine(*plan, {-1.1, 2.4, 0, -1.1, 4.6, 0, 1.1, 4.6, 0, 1.1, 2.4, 0}, false));
    }
}

TEST(RibAbutment, SideViewAtTheDefaults)
{
    RibAbutment d;
    const glBlockPtr b = d.DrawSideView();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"),
              (QStringList{"45", "75", "75", "30", "35", "275", "160", "50", "120", "10", "292", "120", "50", "410",
                           "110", "150", "110", "350", "110", "570"}));
    // The pile cap's back margin beyond the rib's top carries 13, a key no row has.
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"45", {21}},      {"30", {-1}},  {"35", {20}},           {"275", {9}},  {"160", {7}},
        {"50", {5, 13}},   {"120", {6, 11}}, {"410", {12}},       {"150", {15}}, {"10", {-1}},
        {"292", {-1}},     {"D120", {2, 2}}, {"110", {-1, -1, -1}}, {"350", {-1}}, {"570", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, text), keys) << text;
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 0, 1e-12); // over the first pile row
    EXPECT_NEAR(FindText(texts, "D120")->y, -6.32 - 0.8 * 3.5, 1e-12);
    EXPECT_NE(FindText(texts, "1:1.5"), nullptr);
    // The rib: a vertical back, a foot 4.1 long, a 0.5 step, a sloped front, 0.3 under the cap.
    EXPECT_TRUE(HasPLine(*b, {-0.6, -1.32, 0, -0.6, -4.82, 0, 3.5, -4.82, 0, 3.5, -4.32, 0, 0.6, -1.62, 0, 0.6, -1.32, 0},
                         true));
    // Changing the rib height changes nothing; the row spacing moves the second pile.
    RibAbutment taller;
    taller.SetValue({"肋板高=600"});
    const glBlockPtr t = taller.DrawSideView();
    EXPECT_EQ(TextsOf(DrawnTexts(*t)), TextsOf(texts));
    EXPECT_EQ(t->GetScope(), b->GetScope());
    RibAbutment longer;
    longer.SetValue({"桩纵向间距=500"});
    EXPECT_NEAR(FindText(DrawnTexts(*longer.DrawSideView()), "D120")->x, 0, 1e-12);
    EXPECT_TRUE(HasLine(*longer.DrawSideView(), 5, -6.02, 5, -10.12));
}

TEST(RibAbutment, EveryPickKeyOpensItsRow)
{
    RibAbutment d;
    ParamModel grid;
    grid.SetName(d.GetParam(0));
    const std::vector<int32_t> keys =
        PickKeysIn({d.DrawHDM(std::nullopt, true, true, 0), d.DrawHDM(std::nullopt, true, false, 0),
                    d.DrawPLAN(true, true, 0xFFFF00), d.DrawPLAN(false, true, 0xFFFF00)});
    EXPECT_GT(keys.size(), 10u);
    for (int32_t key : keys)
        EXPECT_GE(grid.FindPickKey(key), 0) << key;
    // The side view's one key that names no row.
    for (int32_t key : PickKeysIn({d.DrawSideView()}))
        EXPECT_EQ(grid.FindPickKey(key) >= 0, key != 13) << key;
    // 21 is shared: it opens the back wall height, the first row that has it.
    EXPECT_EQ(grid.Rows[grid.FindPickKey(21)].Key, QStringLiteral("背墙高"));
}

TEST(RibAbutment, TheSheet)
{
    RibAbutment d;
    const auto texts = CheckedSheet(d, QStringLiteral("肋式台一般构造图"));
    // The elevation's reference on (155, 232): the first pile's mark 25 mm left of it, 13.2 below.
    EXPECT_NEAR(FindText(texts, "HB2")->x, 130, 1e-9);
    EXPECT_NEAR(FindText(texts, "HB2")->y, 218.8, 1e-9);
    // The side view's origin on (330, 232).
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 330, 1e-9);
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->y2, 232 + 28, 1e-9);
    EXPECT_NE(FindText(texts, QStringLiteral("6、桥台处支座系统高度按12cm设计,当实际支座高度与设计不符时,")), nullptr);

    RibAbutment skewed;
    skewed.SetValue({"斜交角度=60", "绘图比例=0"});
    const auto t = DrawnTexts(*skewed.DrawStructure());
    EXPECT_NE(FindText(t, QStringLiteral("8、图中 e = Cos30。")), nullptr);
    EXPECT_EQ(ValueOf(skewed, "绘图比例"), "100");
}
