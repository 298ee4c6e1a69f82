// The seat-plate abutment (403): its grid lists, value entries, pile levels, three views and sheet, to the digit.
#include "AbutmentChecks.h"
#include "DrawnShapes.h"
#include "ParamLanguage.h"
#include "ParamModel.h"
#include "SeatPlateAbutment.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

const QStringList kDefaults = {
    "桩间距=700",  "桩根数=2",  "桩基直径=120", "支座高=12",         "挡块高=50",    "挡块宽=25",
    "台身高=150",  "台身厚=140", "桩纵向间距=350", "承台高=150",      "耳墙长=275",   "背墙厚=35",
    "支撑中心线位置=45", "绘图比例=100", "斜交角度=90", "台身长=1200", "挡块间距=1010", "背墙高=302",
};

constexpr double kPi = 3.14159265358979; // the designs' degrees to radians

} // namespace

TEST(SeatPlateAbutment, GridListsAndTheirPickKeys)
{
    SeatPlateAbutment d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 17);
    const QStringList four = d.GetParam(4);
    ASSERT_EQ(four.size(), 16);
    EXPECT_EQ(four.last(), QStringLiteral("桩纵向间距=桩纵向间距=3"));
    EXPECT_EQ(four, full.mid(0, 16));
    EXPECT_EQ(d.GetParam(1).size(), 8);
    EXPECT_EQ(d.GetParam(2).size(), 13);
    EXPECT_EQ(d.GetParam(3), (QStringList{"绘图比例=绘图比例=1", "支撑中心线位置=支撑中心线位置=21=支撑中心线位置"}));
    EXPECT_TRUE(d.GetParam(5).isEmpty());
    EXPECT_TRUE(d.GetParam(-1).isEmpty());

    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(full, rows, groups);
    const std::vector<int32_t> picks = {10, 20, 21, 11, 5, 761517425, 4, 16, 1840970225,
                                        6,  7,  9,  2,  15, 1, 3, 2001433019};
    ASSERT_EQ(rows.size(), picks.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].PickKey, picks[i]) << i;
        EXPECT_EQ(rows[i].IsNumeric, i != 14) << i; // the pile spacing is a text row
    }
    EXPECT_EQ(rows[14].Key, QStringLiteral("桩间距"));
    EXPECT_EQ(groups.size(), 4u);
}

TEST(SeatPlateAbutment, ValuesAtCreationAndTheirOwnListBack)
{
    SeatPlateAbutment d;
    EXPECT_EQ(d.GetValue(), kDefaults);
    d.SetValue(d.GetValue(), false);
    EXPECT_EQ(d.GetValue(), kDefaults);
    EXPECT_NEAR(d.Info()->BeamHeightL, 2.8, 1e-12);
}

TEST(SeatPlateAbutment, EntriesAndWhatTheyStore)
{
    ExpectEntries<SeatPlateAbutment>({
        {{"桩根数=2.5"}, "桩根数", "2"},
        {{"桩根数=3.5"}, "桩根数", "4"},
        {{"桩根数=-1"}, "桩根数", "1"}, // held at one, the least the views draw
        {{"桩间距=350"}, "桩间距", "350"},
        {{"桩间距=350+350"}, "桩间距", "700"},           // a spacing list is no number: kept, no message
        {{"台身长=1500"}, "台身长", "1500"},
        {{"台身长="}, "台身长", "1200"},
        {{"挡块间距=1010"}, "挡块间距", "1010"},
        {{"背墙高=400"}, "背墙高", "400"},
        {{"背墙高=400", "支座高=20"}, "背墙高", "408"},
        {{"绘图比例=50"}, "绘图比例", "50"},
        {{"台身高=150."}, "台身高", "150"},
        {{"台身厚=-20"}, "台身厚", "-20"},
        {{"台身厚=abc", "承台高=170"}, "台身厚", "140"},   // one step fails, the next entries apply
        {{"台身厚=abc", "承台高=170"}, "承台高", "170"},
        {{"台身厚", "承台高=170"}, "台身厚", "140"},
        {{" 台身厚=170"}, "台身厚", "140"},                // a blank before the key matches nothing
        // Mended: the bounds every design keeps (counts, lengths, skew).
        {{"桩根数=1000"}, "桩根数", "100"},
        {{"桩间距=2e6"}, "桩间距", "700"},
        {{"斜交角度=0"}, "斜交角度", "90"},
        {{"斜交角度=200"}, "斜交角度", "90"},
        {{"斜交角度=abc"}, "斜交角度", "90"},
        {{"斜交角度=60"}, "斜交角度", "60"},
    });

    SeatPlateAbutment d;
    d.SetValue({"背墙高="}); // no number: 0 cm, the beam height what the pavement and bearings leave
    EXPECT_NEAR(d.Info()->BeamHeightL, -0.22, 1e-12);
    d.SetValue({"台身长="}); // the length is kept, the overhang still goes
    EXPECT_EQ(d.Info()->WidthB, 12);
    EXPECT_EQ(d.Info()->WidthS, 0);

    SeatPlateAbutment e; // a pile count below 1 is held at 1 on the way in, and the drawing keeps it
    e.SetValue({"桩根数=-1"});
    EXPECT_EQ(ValueOf(e, "桩根数"), "1");
    e.DrawStructure();
    EXPECT_EQ(ValueOf(e, "桩根数"), "1");
}

TEST(SeatPlateAbutment, TheBodyHeightAndThePileLevels)
{
    // On a new design: the tip stays at -30.
    ExpectPileMoves<SeatPlateAbutment>({{"台身高=200", true, -3.62, 26.38, "200"},
                                        {"台身高=200", false, 0, 30, "200"},
                                        {"台身高=abc", true, -3.12, 26.88, "150"}, // kept, the pile top still moved
                                        {"承台高=200", true, 0, 30, "150"}},
                                       QStringLiteral("台身高"), 0, 0);

    struct Levels {
        double pier, pileTop;
        const char* body;
    } levels[] = {{10, 6, "300"}, {10, 4, "438"}, {0, 0, "300"}};
    for (const Levels& l : levels) {
        SeatPlateAbutment d;
        d.Info()->ElevaPier = l.pier;
        d.Info()->ElevaPileTop = l.pileTop;
        d.AutoAdjust();
        EXPECT_EQ(ValueOf(d, "台身高"), QString::fromUtf8(l.body)) << l.pileTop;
    }

    SeatPlateAbutment d;
    d.Info()->ElevaPier = 10;
    d.setPileTopLevel(4);
    EXPECT_NEAR(d.PileTipLevel(), -30, 1e-12);
    EXPECT_EQ(ValueOf(d, "台身高"), "438");
    d.setPileTipLevel(-26);
    EXPECT_NEAR(d.Info()->PileLength, 30, 1e-12);
    EXPECT_EQ(d.OuterPileDistance(), 7);
}

TEST(SeatPlateAbutment, ElevationAtTheDefaults)
{
    SeatPlateAbutment d;
    const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA1", "HA2", "HB"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC2", "HC1"}));
    EXPECT_NEAR(FindText(texts, "HC2")->x, -2.9, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC1")->x, 4.1, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC1")->y, -8.62, 1e-12);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"25", "50", "25", "50", "1200", "10", "292", "150", "D120",
                                                          "700", "D120", "250", "250"}));
    EXPECT_EQ(PicksOf(texts, "150"), std::vector<int32_t>{9});
    EXPECT_EQ(PicksOf(texts, "700"), std::vector<int32_t>{1});
    EXPECT_EQ(PicksOf(texts, "D120"), (std::vector<int32_t>{2, 2}));

    // The body 2 m tall from -6 to 6, the pile cap 1.5 under it, the walls up to the road.
    EXPECT_TRUE(HasPLine(*b, {-6, -0.12, 0, -6, -2.12, 0, 6, -2.12, 0, 6, -0.12, 0}, true));
    EXPECT_TRUE(HasPLine(*b, {-6, -2.12, 0, -6, -3.62, 0, 6, -3.62, 0, 6, -2.12, 0}, true));
    EXPECT_TRUE(HasPLine(*b, {-6, -0.12, 0, -6, 2.9, 0, -5.5, 2.9, 0, -5.5, 2.8, 0, 5.5, 2.8, 0, 5.5, 2.9, 0, 6, 2.9, 0,
                              6, -0.12, 0},
                         true));
    EXPECT_TRUE(HasLine(*b, -5.5, 2.9, -5.5, 0.43)); // the ear walls' inner faces and lower ends
    EXPECT_TRUE(HasLine(*b, 5.5, 0.43, 6, 0.43));
    // Piles at -3.5 and 3.5, broken halfway along their 5 m, the pads' and haunches' faces above.
    EXPECT_TRUE(HasPLine(*b, {-4.1, -6.12 - 0.168, 0, -4.1, -8.62, 0, -2.9, -8.62, 0, -2.9, -6.12 - 0.168, 0}, false));
    EXPECT_TRUE(HasLine(*b, 3.5, -3.32, 3.5, -8.92));
    for (double x : {-4.6, -2.4, -1.9, 1.9, 2.4, 4.6})
        EXPECT_TRUE(HasLine(*b, x, -2.12, x, -3.62)) << x;
    // The route centre line from twice the key height down to the piles' ends.
    EXPECT_TRUE(HasLine(*b, 0, 1.0, 0, -8.62));
    EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->y, -5.0 / 3 - 2.0 / 3, 1e-12);
}

TEST(SeatPlateAbutment, ElevationVariants)
{
    {   // Alone: the body height shows its real value though the body is drawn 2 m tall.
        SeatPlateAbutment d;
        d.SetValue({"台身高=800", "斜交角度=60"});
        const glBlockPtr b = d.DrawHDM(std::nullopt, false, false, 0);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(PicksOf(texts, "800"), std::vector<int32_t>{6});
        EXPECT_EQ(FindText(texts, "800")->x, -5.5);
        EXPECT_TRUE(TextsOf(texts, "glElevationMark").isEmpty());
        EXPECT_TRUE(TextsOf(texts, "glDimText").isEmpty());
        EXPECT_TRUE(HasPLine(*b, {-6, -0.12, 0, -6, -2.12, 0, 6, -2.12, 0, 6, -0.12, 0}, true)); // unskewed
        EXPECT_TRUE(HasLine(*b, -3.5, -3.32, -3.5, -3.62 - 7.3));                                  // piles 7 long
        // A ground line keeps its level against the shortened body: 6 m up.
        const glBlockPtr g = d.DrawHDM(std::vector<double>{-10, -2, 0, 10, -3, 0}, false, true, 0);
        EXPECT_TRUE(HasPLine(*g, {-10, 4, 0, 10, 3, 0}, false));
    }
    {   // Skewed 30 degrees: transverse lengths divided by cos 30 and written with "/e".
        SeatPlateAbutment d;
        d.SetValue({"斜交角度=60"});
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        for (const char* t : {"1200/e", "700/e", "250/e", "25/e"})
            EXPECT_NE(FindText(texts, QString::fromUtf8(t)), nullptr) << t;
        EXPECT_NEAR(FindText(texts, "HC1")->x, 3.5 / std::cos(30 * kPi / 180) + 0.6, 1e-12);
    }
    {   // One pile: no spacing and no haunches; three piles: haunches either side of the middle one.
        SeatPlateAbutment one;
        one.SetValue({"桩根数=1"});
        const glBlockPtr b = one.DrawHDM(std::nullopt, false, true, 0);
        EXPECT_EQ(PicksOf(DrawnTexts(*b), "600"), (std::vector<int32_t>{-1, -1}));
        EXPECT_FALSE(HasLine(*b, 1.6, -2.12, 1.6, -3.62));
        SeatPlateAbutment three;
        three.SetValue({"桩根数=3", "桩间距=400"});
        const glBlockPtr c = three.DrawHDM(std::nullopt, false, true, 0);
        for (double x : {-2.4, -1.6, 1.6, 2.4})
            EXPECT_TRUE(HasLine(*c, x, -2.12, x, -3.62)) << x;
        EXPECT_EQ(TextsOf(DrawnTexts(*c), "glElevationMark2"), (QStringList{"HC3", "HC2", "HC1"}));
    }
    {   // A single-sided bridge: body, pile cap and back wall run on by WidthS - 0.01; no right ear wall.
        SeatPlateAbutment d;
        d.Info()->BridgeType = 0;
        const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
        EXPECT_TRUE(HasPLine(*b, {-6, -0.12, 0, -6, 2.9, 0, -5.5, 2.9, 0, -5.5, 2.8, 0, 6.24, 2.8, 0, 6.24, -0.12, 0}, true));
        EXPECT_FALSE(HasLine(*b, 5.5, 0.43, 6, 0.43));
        const auto texts = DrawnTexts(*b);
        EXPECT_NE(FindText(texts, "1224"), nullptr);
        EXPECT_EQ(TextsOf(texts, "glDimLinear").last(), "274");
    }
    {   // A right-hand abutment is mirrored, all but the road centre line and its caption.
        SeatPlateAbutment d;
        d.Info()->LorR = 1;
        d.Info()->hCenterPos = 2;
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_NEAR(FindText(texts, "HC2")->x, 2 + 2.9, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
    }
    {   // The slope mark points right where the near side of a left-hand abutment rises.
        for (const double rise : {0.0, 0.02}) {
            SeatPlateAbutment d;
            d.Info()->hSupLeft = rise;
            const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
            int marks = 0;
            for (const auto& el : *b->ElementS())
                if (const auto* po = dynamic_cast<const glDimPo*>(el.entity.get())) {
                    ++marks;
                    EXPECT_EQ(po->Right, rise > 0);
                    EXPECT_NEAR(po->insPtY, -0.02, 1e-12);
                }
            EXPECT_EQ(marks, 1);
        }
    }
    {   // The pile length when asked for.
        SeatPlateAbutment d;
        EXPECT_EQ(PicksOf(DrawnTexts(*d.DrawHDM(std::nullopt, true, true, 0)), "3000"), std::vector<int32_t>{-1});
    }
}

TEST(SeatPlateAbutment, SideView)
{
    SeatPlateAbutment d;
    const glBlockPtr b = d.DrawSideView();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"45", "75", "160", "75", "30", "35", "275", "140", "50", "10",
                                                          "292", "150", "110", "350", "110", "570"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"45", {16}}, {"35", {20}}, {"275", {10}}, {"140", {7}}, {"50", {5}},
        {"150", {9}}, {"D120", {2, 2}}, {"110", {-1, -1}}, {"292", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, text), keys) << text;
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 0.1, 1e-12);
    EXPECT_NEAR(FindText(texts, "D120")->x, -1.75, 1e-12);
    EXPECT_NEAR(FindText(texts, "D120")->y, -7.62, 1e-12);
    EXPECT_TRUE(HasPLine(*b, {-0.7, -0.12, 0, -0.7, -2.12, 0, -2.85, -2.12, 0, -2.85, -3.62, 0, 2.85, -3.62, 0, 2.85,
                              -2.12, 0, 0.7, -2.12, 0, 0.7, -0.12, 0, -0.35, -0.12, 0},
                         false));
    EXPECT_TRUE(HasLine(*b, -2.35, 2.9, -2.35 + 6.1 * 1.5, -3.32)); // the embankment's slope
    // Always two piles, 5 m long, whatever the count.
    SeatPlateAbutment many;
    many.SetValue({"桩根数=5"});
    const glBlockPtr m = many.DrawSideView();
    EXPECT_EQ(PicksOf(DrawnTexts(*m), "D120").size(), 2u);
    EXPECT_TRUE(HasLine(*m, 1.75, -3.32, 1.75, -8.92));
    EXPECT_EQ(m->Count(), b->Count());
}

TEST(SeatPlateAbutment, PlanAtTheDefaults)
{
    SeatPlateAbutment d;
    const glBlockPtr p = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*p);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"250", "250", "1200", "70", "25", "25", "70", "220", "200",
                                                          "185", "185", "700", "220", "35", "30", "50", "1000", "50",
                                                          "70", "35", "275"}));
    EXPECT_EQ(PicksOf(texts, "35"), (std::vector<int32_t>{20, -1}));
    EXPECT_EQ(TextsOf(texts, "glDimDiametric"), (QStringList{"D120", "D120"}));
    EXPECT_EQ(Circles(*p),
              (std::vector<std::pair<double, double>>{{-3.5, -1.75}, {-3.5, 1.75}, {3.5, -1.75}, {3.5, 1.75}}));
    // The body with its back wall, ledge, ear walls and slab.
    EXPECT_TRUE(HasPLine(*p, {-6, -0.35, 0, 6, -0.35, 0, 6, 0.7, 0, -6, 0.7, 0}, true));
    EXPECT_TRUE(HasLine(*p, -5.5, -0.7, 5.5, -0.7));
    EXPECT_TRUE(HasLine(*p, -5.5, -1.0, 5.5, -1.0));
    EXPECT_TRUE(HasPLine(*p, {-6, -0.35, 0, -6, -3.1, 0, -5.5, -3.1, 0, -5.5, -0.35, 0}, true));
    EXPECT_TRUE(HasPLine(*p, {6, -0.35, 0, 6, -3.1, 0, 5.5, -3.1, 0, 5.5, -0.35, 0}, true));
    EXPECT_TRUE(HasPLine(*p, {-5.5, -0.35, 0, -5.5, -10.35, 0, 5.5, -10.35, 0, 5.5, -0.35, 0}, true, 2));
    for (double x : {5.05, 5.3, -5.05, -5.3})
        EXPECT_TRUE(HasLine(*p, x, 0.7, x, -0.35)) << x;
    // The pads round the piles reach 2.85 either way; the outer sides run straight, the inner
    // ones meet the strip through haunches; the strip's edges at 1 and -1.
    EXPECT_TRUE(HasPLine(*p, {-4.6, -1, 0, -4.6, -1, 0, -4.6, 2.85, 0, -2.4, 2.85, 0, -2.4, 1.5, 0, -1.9, 1, 0}, false));
    EXPECT_TRUE(HasPLine(*p, {-4.6, -1, 0, -4.6, -1, 0, -4.6, -2.85, 0, -2.4, -2.85, 0, -2.4, -1.5, 0, -1.9, -1, 0},
                         false));
    EXPECT_TRUE(HasPLine(*p, {1.9, 1, 0, 2.4, 1.5, 0, 2.4, 2.85, 0, 4.6, 2.85, 0, 4.6, -1, 0, 4.6, -1, 0}, false));
    EXPECT_TRUE(HasLine(*p, -1.9, -1, 1.9, -1));
    EXPECT_TRUE(HasLine(*p, -1.9, 1, 1.9, 1));
    // The strip's dimensions stand at x + S - D/2 - 0.5, the spacing not stretched.
    EXPECT_NEAR(FindText(texts, "200")->x, 2.4, 1e-12);
    EXPECT_NEAR(FindText(texts, "275")->x, -6.6, 1e-12);

    // Without the body only the foundation; alone the slab is moved behind the bearings.
    EXPECT_EQ(TextsOf(DrawnTexts(*d.DrawPLAN(true, false, 0xFFFF00)), "glDimLinear"),
              (QStringList{"250", "250", "1200", "70", "25", "25", "70", "220", "200", "185", "185", "700", "220"}));
    const glBlockPtr alone = d.DrawPLAN(false, true, 0xFFFF00);
    EXPECT_EQ(TextsOf(DrawnTexts(*alone), "glDimLinear"), QStringList{"1000"});
    EXPECT_TRUE(HasPLine(*alone, {-6, -0.02, 0, 6, -0.02, 0, 6, 1.03, 0, -6, 1.03, 0}, true));
}

TEST(SeatPlateAbutment, PlanVariants)
{
    {   // Skewed 30 degrees: "/e" on the transverse texts, the body sheared by tan 30 (taken with
        // the full double's pi), the piles only spread by 1 / cos 30.
        SeatPlateAbutment d;
        d.SetValue({"斜交角度=60"});
        const glBlockPtr p = d.DrawPLAN(true, true, 0xFFFF00);
        const auto texts = DrawnTexts(*p);
        for (const char* t : {"250/e", "1200/e", "70/e", "25/e", "700/e", "50/e"})
            EXPECT_NE(FindText(texts, QString::fromUtf8(t)), nullptr) << t;
        const auto* first = dynamic_cast<const glDimLinear*>(p->Item(2).get());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->TwistAngle(), 30);
        const double e = std::cos(30 * kPi / 180), t = std::tan(30 * std::numbers::pi / 180);
        EXPECT_EQ(first->sPtX(), -6 / e + -1.0 * t);
        EXPECT_NEAR(Circles(*p)[2].first, 3.5 / e, 1e-12);
    }
    {   // A skew angle of 10 is drawn as a deviation of 70 degrees.
        SeatPlateAbutment d;
        d.SetValue({"斜交角度=10"});
        const glBlockPtr p = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_EQ(dynamic_cast<const glDimLinear*>(p->Item(2).get())->TwistAngle(), 70);
    }
    {   // No pile: drawn as one, and one stays. Its pads run straight on both sides; no strip.
        SeatPlateAbutment d;
        d.SetValue({"桩根数=0"});
        const glBlockPtr p = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_EQ(ValueOf(d, "桩根数"), "1");
        EXPECT_TRUE(
            HasPLine(*p, {-1.1, -1, 0, -1.1, -1, 0, -1.1, 2.85, 0, 1.1, 2.85, 0, 1.1, -1, 0, 1.1, -1, 0}, false));
        EXPECT_TRUE(PicksOf(DrawnTexts(*p), "200").empty());
    }
    {   // Three piles: the middle pad meets the strip through haunches on both sides.
        SeatPlateAbutment d;
        d.SetValue({"桩根数=3"});
        const glBlockPtr p = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_TRUE(
            HasPLine(*p, {-1.6, 1, 0, -1.1, 1.5, 0, -1.1, 2.85, 0, 1.1, 2.85, 0, 1.1, 1.5, 0, 1.6, 1, 0}, false));
        EXPECT_TRUE(
            HasPLine(*p, {-1.6, -1, 0, -1.1, -1.5, 0, -1.1, -2.85, 0, 1.1, -2.85, 0, 1.1, -1.5, 0, 1.6, -1, 0}, false));
    }
    {   // A right-hand abutment shears the other way and is mirrored.
        SeatPlateAbutment d;
        d.SetValue({"斜交角度=60"});
        d.Info()->LorR = 1;
        const glBlockPtr p = d.DrawPLAN(true, true, 0xFFFF00);
        const auto* first = dynamic_cast<const glDimLinear*>(p->Item(2).get());
        const double e = std::cos(30 * kPi / 180), t = std::tan(30 * std::numbers::pi / 180);
        EXPECT_NEAR(first->sPtX(), 6 / e - 1.0 * t, 1e-12);
        EXPECT_NEAR(Circles(*p)[0].first, 3.5 / e, 1e-12);
    }
    {   // A single-sided bridge: no right ear wall; the ledge closed by the end line.
        SeatPlateAbutment d;
        d.Info()->BridgeType = 0;
        const glBlockPtr p = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_TRUE(HasLine(*p, 6.24, 0, 6.24, -1.0));
        EXPECT_FALSE(HasPLine(*p, {6, -0.35, 0, 6, -3.1, 0, 5.5, -3.1, 0, 5.5, -0.35, 0}, true));
        EXPECT_EQ(PicksOf(DrawnTexts(*p), "274").size(), 1u);
    }
}

TEST(SeatPlateAbutment, EveryPickKeyOpensItsRow)
{
    SeatPlateAbutment d;
    ParamModel grid;
    grid.SetName(d.GetParam(0));
    const std::vector<int32_t> keys =
        PickKeysIn({d.DrawHDM(std::nullopt, true, true, 0), d.DrawHDM(std::nullopt, true, false, 0),
                    d.DrawPLAN(true, true, 0xFFFF00), d.DrawPLAN(false, true, 0xFFFF00), d.DrawSideView()});
    EXPECT_GT(keys.size(), 10u);
    for (int32_t key : keys)
        EXPECT_GE(grid.FindPickKey(key), 0) << key;
}

TEST(SeatPlateAbutment, TheSheet)
{
    SeatPlateAbutment d;
    const auto texts = CheckedSheet(d, QStringLiteral("座板台一般构造图"));
    // The elevation's reference on (155, 232): the pile cap's mark on the axis, 21.2 below.
    EXPECT_NEAR(FindText(texts, "HB")->x, 155, 1e-9);
    EXPECT_NEAR(FindText(texts, "HB")->y, 210.8, 1e-9);
    // The side view's origin on (330, 232).
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 331, 1e-9);
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->y2, 260, 1e-9);
    // The plan's foot on y = 26: the approach slab's far end.
    EXPECT_NEAR(FindText(texts, "1000")->y2, 26, 1e-9);
}
