// The buttress abutment (405): its grid lists, value entries, three views and sheet, to the digit.
#include "ButtressAbutment.h"
#include "DrawnTexts.h"
#include "KeyHash.h"
#include "ParamLanguage.h"
#include "glPLine.h"

#include <gtest/gtest.h>

namespace {

const QStringList kDefaults = {
    QStringLiteral("桩间距=450"),   QStringLiteral("桩根数=3"),       QStringLiteral("桩基直径=120"),
    QStringLiteral("支座高=12"),    QStringLiteral("挡块高=30"),      QStringLiteral("挡块宽=25"),
    QStringLiteral("扶壁板数目=5"), QStringLiteral("扶壁板高=550"),   QStringLiteral("扶壁板厚=60"),
    QStringLiteral("台帽宽=110"),   QStringLiteral("台帽高=60"),      QStringLiteral("桩纵向间距=300"),
    QStringLiteral("承台高=150"),   QStringLiteral("承台宽=520"),     QStringLiteral("耳墙长=400"),
    QStringLiteral("支撑中心线位置=27"), QStringLiteral("绘图比例=100"), QStringLiteral("斜交角度=90"),
    QStringLiteral("台帽长=1200"),  QStringLiteral("挡块间距=1010"), QStringLiteral("背墙高=302"),
};

int32_t Hash(const char* key) { return KeyHash(QString::fromUtf8(key)); }

bool Reports(SubStr& d, const QString& entry) { return d.GetValue().contains(entry); }

std::vector<int32_t> Repeat(int32_t key, int n) { return std::vector<int32_t>(static_cast<size_t>(n), key); }

} // namespace

TEST(ButtressAbutment, GridLists)
{
    ButtressAbutment d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 20);
    EXPECT_EQ(d.GetParam(4), full.mid(0, 19));
    EXPECT_EQ(d.GetParam(1).size(), 9);
    EXPECT_EQ(d.GetParam(3).size(), 2);
    EXPECT_TRUE(d.GetParam(5).isEmpty());
    EXPECT_TRUE(d.GetParam(-1).isEmpty());

    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(full, rows, groups);
    ASSERT_EQ(rows.size(), 20u);
    for (const ParamRow& r : rows) {
        EXPECT_EQ(r.PickKey, KeyHash(r.Key)) << r.Key.toStdString(); // no codes: every key is its hash
        EXPECT_EQ(r.IsNumeric, r.Key != QStringLiteral("桩间距")) << r.Key.toStdString();
    }
    EXPECT_EQ(groups.size(), 4u);
    // In list 2 the pile spacing is a number.
    ParamLanguage::Parse(d.GetParam(2), rows, groups);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_TRUE(rows.back().IsNumeric);
    EXPECT_EQ(rows.back().Key, QStringLiteral("桩间距"));
}

TEST(ButtressAbutment, ValuesAtCreation) { EXPECT_EQ(ButtressAbutment().GetValue(), kDefaults); }

TEST(ButtressAbutment, EntriesAndWhatTheyStore)
{
    struct Case {
        QStringList entries;
        const char* expected; // an entry GetValue then reports
    } cases[] = {
        {{"桩根数=2.5"}, "桩根数=2"},
        {{"桩根数=3.5"}, "桩根数=4"},
        {{"桩间距=400+450"}, "桩间距=400"}, // a text row read by its leading number
        {{"斜交角度=abc"}, "斜交角度=90"},
        {{"斜交角度=60"}, "斜交角度=60"},
        {{"台帽高=150."}, "台帽高=150"},
        {{"1840734033=80"}, "台帽高=60"}, // a numeric key names nothing here
        {{"台帽高"}, "台帽高=60"},
        {{"扶壁板数目=7.5"}, "扶壁板数目=8"},
        // Mends: counts that would keep the views busy for minutes, numbers beyond 32 bits,
        // lengths that overflow the drawing and skews that fold it.
        {{"桩根数=1e6"}, "桩根数=100"},
        {{"桩根数=1e12"}, "桩根数=3"},
        {{"扶壁板数目=1e12"}, "扶壁板数目=5"},
        {{"承台宽=2e6"}, "承台宽=520"},
        {{"斜交角度=0"}, "斜交角度=90"},
        {{"斜交角度=180"}, "斜交角度=90"},
        {{"斜交角度=250"}, "斜交角度=90"},
        {{"斜交角度=abc", "耳墙长=300"}, "耳墙长=300"},
    };
    for (const Case& c : cases) {
        ButtressAbutment d;
        d.SetValue(c.entries, true);
        EXPECT_TRUE(Reports(d, QString::fromUtf8(c.expected))) << c.entries.join(",").toStdString();
    }

    ButtressAbutment d;
    d.SetValue({"台帽长=abc"}); // the length stays, the joint allowance is cleared all the same
    EXPECT_EQ(d.Info()->WidthB, 12);
    EXPECT_EQ(d.Info()->WidthS, 0);
    d.SetValue({"挡块间距=800", "背墙高=400"});
    EXPECT_NEAR(d.Info()->WidthDL, 7.9, 1e-12);
    EXPECT_NEAR(d.Info()->BeamHeightL, 3.78, 1e-12);
}

TEST(ButtressAbutment, TheButtressHeightMovesThePileTopAndKeepsTheTip)
{
    ButtressAbutment d;
    d.SetValue({"扶壁板高=600"}, true);
    EXPECT_NEAR(d.Info()->ElevaPileTop, -8.72, 1e-12);
    EXPECT_NEAR(d.Info()->PileLength, 21.28, 1e-12);
    EXPECT_NEAR(d.PileTipLevel(), -30, 1e-12);
    d.SetValue({"扶壁板高=700"}, false); // without adjusting only the height changes
    EXPECT_NEAR(d.Info()->ElevaPileTop, -8.72, 1e-12);
    d.AutoAdjust();
    EXPECT_TRUE(Reports(d, QStringLiteral("扶壁板高=600")));
    d.setPileTopLevel(-3);
    EXPECT_NEAR(d.PileTipLevel(), -30, 1e-12);
    EXPECT_TRUE(Reports(d, QStringLiteral("扶壁板高=100"))); // 0.28 from the levels, raised to 1
}

TEST(ButtressAbutment, DrawingsKeepTheCountsTheyDrew)
{
    struct Case {
        QStringList entries;
        QString after;
        bool held; // already on the way in
    } cases[] = {
        {{"扶壁板数目=1"}, QStringLiteral("扶壁板数目=2"), false},
        {{"扶壁板数目=25"}, QStringLiteral("扶壁板数目=20"), false},
        {{"桩根数=0"}, QStringLiteral("桩根数=1"), true},
        {{"桩根数=-4"}, QStringLiteral("桩根数=1"), true},
    };
    for (const Case& c : cases) {
        ButtressAbutment d;
        d.SetValue(c.entries);
        EXPECT_EQ(Reports(d, c.after), c.held) << c.after.toStdString();
        d.DrawStructure();
        EXPECT_TRUE(Reports(d, c.after)) << c.after.toStdString();
    }
    // A plan drawn alone clamps the buttresses too instead of dividing by zero.
    ButtressAbutment alone;
    alone.SetValue({"扶壁板数目=1"});
    alone.DrawPLAN(false, true, 0xFFFF00);
    EXPECT_TRUE(Reports(alone, QStringLiteral("扶壁板数目=2")));
}

TEST(ButtressAbutment, ElevationAtTheDefaults)
{
    ButtressAbutment d;
    const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
    const auto texts = DrawnTexts(*b);
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"1200", {-1}},
        {"10", {-1}},
        {"292", {-1}},
        {"60", {Hash("台帽高")}},
        {"150", {Hash("承台高"), -1, -1}}, // and the two overhangs
        {"L", {-1}},
        {"l", Repeat(Hash("扶壁板高"), 5)},
        {"450", Repeat(Hash("桩间距"), 2)},
        {"D120", Repeat(Hash("桩基直径"), 3)},
        {"25", {-1, -1}},
        {"30", {-1, -1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    QStringList bs;
    for (const DrawnText& t : texts)
        if (t.text.startsWith('b'))
            bs << t.text;
    EXPECT_EQ(bs, (QStringList{"b1", "b2", "b3", "b4", "b5"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA1", "HA2", "HB"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC3", "HC2", "HC1"}));
    EXPECT_NEAR(FindText(texts, "HC3")->x, -4.5 + 0.6, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC1")->x, 4.5 + 0.6, 1e-12);

    // The buttresses' left faces, the last flush with the wall's right end; the shafts from 0.15
    // above the pile cap's bottom to 3.5 below it, broken halfway.
    std::vector<double> faces;
    std::vector<std::vector<double>> shafts;
    for (const auto& el : *b->ElementS()) {
        if (auto l = dynamic_cast<const glLine*>(el.entity.get()); l && l->LType == 2 && l->sPtY() != l->ePtY() &&
                                                                   std::abs(l->sPtY() + 0.72) < 1e-9)
            faces.push_back(l->sPtX());
        if (auto p = dynamic_cast<const glPLine*>(el.entity.get()); p && p->lColor == 0xFFFF00 && p->VertexCount() == 4 &&
                                                                    !p->Lclose())
            shafts.push_back(p->Pts());
    }
    std::vector<double> left;
    for (size_t i = 0; i < faces.size(); i += 2)
        left.push_back(faces[i]);
    ExpectNear(left, {-6, -3.15, -0.3, 2.55, 5.4});
    ASSERT_GE(shafts.size(), 6u);
    EXPECT_NEAR(shafts[2][4], -6.57, 1e-9);   // first pile, upper piece: top
    EXPECT_NEAR(shafts[2][1], -8.302, 1e-9);  // its break
    EXPECT_NEAR(shafts[3][1], -8.638, 1e-9);  // the lower piece's break
    EXPECT_NEAR(shafts[3][4], -10.22, 1e-9);  // the foot
    EXPECT_NEAR(shafts[2][0], -4.5 - 0.6, 1e-9);
}

TEST(ButtressAbutment, ElevationVariants)
{
    {   // One pile: no spacing; both overhangs the half width.
        ButtressAbutment d;
        d.SetValue({"桩根数=1"});
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_EQ(PicksOf(texts, "600"), (std::vector<int32_t>{-1, -1}));
        EXPECT_TRUE(PicksOf(texts, "450").empty());
    }
    {   // Skewed: the widths across the road, the spacings and overhangs with "/e"; heights without.
        ButtressAbutment d;
        d.SetValue({"斜交角度=10"});
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        for (const char* t : {"1200/e", "450/e", "150/e"})
            EXPECT_FALSE(PicksOf(texts, QString::fromUtf8(t)).empty()) << t;
        EXPECT_EQ(PicksOf(texts, "60"), std::vector<int32_t>{Hash("台帽高")});
        EXPECT_NEAR(FindText(texts, "HC1")->x, 4.5 / std::cos(80 * 3.14159265358979 / 180) + 0.6, 1e-9);
    }
    {   // Not for the sheet: no marks, the interior buttresses alone dimensioned, the chain inside.
        ButtressAbutment d;
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, false, 0));
        EXPECT_TRUE(TextsOf(texts, "glElevationMark").isEmpty());
        EXPECT_TRUE(TextsOf(texts, "glElevationMark2").isEmpty());
        EXPECT_EQ(PicksOf(texts, "l").size(), 1u + 3u);
        EXPECT_EQ(FindText(texts, "b1")->x, -5.5);
        EXPECT_TRUE(PicksOf(texts, "1200").empty());
    }
    {   // A single-sided bridge: no right ear wall; the right overhang grows by the joint allowance.
        ButtressAbutment d;
        d.Info()->BridgeType = 0;
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_FALSE(PicksOf(texts, "174").empty());
        EXPECT_FALSE(PicksOf(texts, "1224").empty());
    }
    {   // A right-hand abutment is mirrored but for the road centre line.
        ButtressAbutment d;
        d.Info()->LorR = 1;
        const auto texts = DrawnTexts(*d.DrawHDM(std::nullopt, false, true, 0));
        EXPECT_NEAR(FindText(texts, "HC3")->x, 4.5 - 0.6, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
    }
    {   // The ground line keeps its place against the pile cap: raised by the height less 4.
        ButtressAbutment d;
        const glBlockPtr b = d.DrawHDM(std::vector<double>{-10, -2, 0, 10, -2, 0}, false, true, 0);
        bool found = false;
        for (const auto& el : *b->ElementS())
            if (auto p = dynamic_cast<const glPLine*>(el.entity.get()); p && p->lColor == 0x808080)
                found = std::abs(p->Pts()[1] - (-2 + 1.5)) < 1e-12;
        EXPECT_TRUE(found);
    }
}

TEST(ButtressAbutment, PlanAtTheDefaultsAndSkewed)
{
    ButtressAbutment d;
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*plan);
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"D120", Repeat(Hash("桩基直径"), 3)},
        {"w", {-1}},
        {"60", Repeat(Hash("扶壁板厚"), 3)},
        {"100", {-1, -1, -1, -1}},
        {"B", {-1, -1}},
        {"35", {-1, -1}},
        {"200", {-1}},
        {"50", {-1}},
        {"400", {Hash("耳墙长")}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    int circles = 0;
    for (const auto& el : *plan->ElementS())
        if (auto c = dynamic_cast<const glCircle*>(el.entity.get()); c && c->LType == 2)
            ++circles;
    EXPECT_EQ(circles, 6);
    // The interior buttresses' thickness dimensions: centred on -2.85, 0 and 2.85.
    std::vector<double> centres;
    for (const DrawnText& t : texts)
        if (t.text == "60")
            centres.push_back((t.x + t.x2) / 2);
    ExpectNear(centres, {-2.85, 0, 2.85});

    for (const auto& [count, bees] : {std::pair{2, 0}, {3, 0}, {4, 1}}) {
        ButtressAbutment s;
        s.SetValue({"扶壁板数目=" + QString::number(count)});
        EXPECT_EQ(PicksOf(DrawnTexts(*s.DrawPLAN(true, true, 0xFFFF00)), "B").size(), size_t(bees)) << count;
    }
    {   // Skewed 80 degrees: the plan stops at 70; the interior buttresses stay unsheared.
        ButtressAbutment s;
        s.SetValue({"斜交角度=10"});
        const auto skewed = DrawnTexts(*s.DrawPLAN(true, true, 0xFFFF00));
        std::vector<double> mid;
        for (const DrawnText& t : skewed)
            if (t.text == "60")
                mid.push_back((t.x + t.x2) / 2);
        const double step = (12 / std::cos(70 * 3.14159265358979 / 180) - 0.6) / 4;
        ExpectNear(mid, {-6 / std::cos(70 * 3.14159265358979 / 180) + step + 0.3,
                         -6 / std::cos(70 * 3.14159265358979 / 180) + 2 * step + 0.3,
                         -6 / std::cos(70 * 3.14159265358979 / 180) + 3 * step + 0.3});
        const glBlockPtr b = s.DrawPLAN(true, true, 0xFFFF00);
        for (const auto& el : *b->ElementS()) {
            if (auto dim = dynamic_cast<const glDimLinear*>(el.entity.get()); dim && dim->Value == "w") {
                EXPECT_EQ(dim->TwistAngle(), 70);
            }
        }
    }
    // Cap off: piles, pile cap and its width only.
    EXPECT_EQ(TextsOf(DrawnTexts(*d.DrawPLAN(true, false, 0xFFFF00)), "glDimLinear"), QStringList{"w"});
}

TEST(ButtressAbutment, SideViewAtTheDefaults)
{
    ButtressAbutment d;
    const auto texts = DrawnTexts(*d.DrawSideView());
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"27", {Hash("支撑中心线位置")}},
        {"75", {-1}},
        {"300", {-1, Hash("桩纵向间距")}},
        {"400", {Hash("耳墙长")}},
        {"40", {-1}},
        {"20", {-1}},
        {"50", {-1, -1}},                    // the cap's and the pile cap's
        {"110", {Hash("台帽宽"), -1, -1}},    // and the pile cap's two edges
        {"30", {-1, -1, Hash("挡块高")}},
        {"26", {-1}},
        {"10", {-1}},
        {"h", {-1}},
        {"60", {Hash("台帽高")}},
        {"b", {-1}},
        {"l", {Hash("扶壁板高")}},
        {"150", {Hash("承台高")}},
        {"L", {-1}},
        {"4:1", {-1}},
        {"200", {-1}},
        {"60+l/4", {-1}},
        {"210-l/4", {-1}},
        {"D120", Repeat(Hash("桩基直径"), 2)},
        {"520", {Hash("承台宽")}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HB", "HC"}));
    EXPECT_NE(FindText(texts, QStringLiteral("支撑中心线")), nullptr);

    d.Info()->hLayerHeightL = 0;
    EXPECT_TRUE(PicksOf(DrawnTexts(*d.DrawSideView()), "10").empty());
}

TEST(ButtressAbutment, TheSheet)
{
    ButtressAbutment d;
    const glBlockPtr sheet = d.DrawStructure();
    const Scope s = sheet->GetScope();
    ExpectNear({s[0], s[1], s[3], s[4]}, {0, 0, 420, 297});
    const auto texts = DrawnTexts(*sheet);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("扶壁台一般构造图")});
    // The elevation's reference on (155, 232): the HB mark at the pile cap top, 52.2 below it.
    EXPECT_NEAR(FindText(texts, "HB")->x, 155, 1e-9);
    EXPECT_NEAR(FindText(texts, "HB")->y, 232 - 52.2, 1e-9);
    // The side view's origin on (330, 232): its bearing centre line 2.5 mm after the reference.
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 330 + 2.5, 1e-9);
    // The plan's foot on y = 26, its title 80 above its top before it was placed.
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    plan->Change(0, 0, 0, 0, 0, 10);
    const Scope p = plan->GetScope();
    EXPECT_NEAR(FindText(texts, QStringLiteral("平 面"))->y, p[4] + 80, 1e-9);
    double lowest = 1e9;
    for (const DrawnText& t : texts)
        if (t.kind == "glDimDiametric")
            lowest = std::min(lowest, t.y);
    EXPECT_GT(lowest, 26);
    EXPECT_EQ(TextsOf(texts, "glText").size(), 9);
}
