// The plate pier (303): its grid lists, value entries, three views and sheet, to the digit.
#include "DrawnTexts.h"
#include "KeyHash.h"
#include "PierChecks.h"
#include "PlatePier.h"
#include "glLine.h"
#include "glPLine.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

const QStringList kDefaults = {
    "支座高=15",         "支座布置=0",       "支座纵向间距=95",   "设置盖梁=1",       "盖梁宽度=1300",
    "盖梁厚度=190",      "盖梁中部高=160",   "盖梁端部高=80",     "左悬臂长=350",     "右悬臂长=350",
    "设置挡块=1",        "挡块高=50",        "挡块上部宽=40",     "挡块下部宽=40",    "墩顶横向宽=600",
    "墩底横向宽=300",    "桥墩过渡形式=1",   "桥墩等宽段高=100",  "桥墩渐变段高=300", "桥墩纵向宽=130",
    "墩身倒角形式=2",    "直线倒角横向宽=10", "直线倒角纵向宽=10", "圆弧倒角半径=10",  "设置墩顶扩头=0",
    "扩头纵向宽=150",    "设置扩头等宽段=0", "扩头过渡形式=1",    "桩基直径=150",     "承台横向宽=640",
    "承台纵向宽=230",    "承台厚度=200",     "桩基横向排数=0",    "桩基纵向排数=0",   "桩基横向间距=390",
    "桩基纵向间距=390",  "ScaleStr=100",     "斜交角度=90",
};

int32_t Hash(const char* key) { return KeyHash(QString::fromUtf8(key)); }

QStringList DimTexts(const glBlockPtr& b) { return TextsOf(DrawnTexts(*b), "glDimLinear"); }

// The bulge of every vertex of a polyline.
std::vector<double> Bulges(const glPLine& p)
{
    std::vector<double> out;
    for (size_t i = 2; i < p.Pts().size(); i += 3)
        out.push_back(p.Pts()[i]);
    return out;
}

std::unique_ptr<PlatePier> With(const QStringList& entries, bool adjust = false)
{
    auto d = std::make_unique<PlatePier>();
    d->SetValue(entries, adjust);
    return d;
}

} // namespace

TEST(PlatePier, GridListsAndTheirPickKeys)
{
    PlatePier d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 37);
    EXPECT_EQ(d.GetParam(1).size(), 9);
    EXPECT_EQ(d.GetParam(2).size(), 17);
    EXPECT_EQ(d.GetParam(3), QStringList{QStringLiteral("&一般构造图&绘图比例=ScaleStr=1")});
    EXPECT_TRUE(d.GetParam(7).isEmpty());
    EXPECT_TRUE(d.GetParam(4).isEmpty());
    EXPECT_EQ(full[3], QStringLiteral("&盖梁&是否设置盖梁{否;4-13#0;14#1;17#1;24-27#1|是;4-13#1;14#0;17#0;24-27#0}=设置盖梁"));
    EXPECT_EQ(d.GetParam(2)[14],
              QStringLiteral("墩身倒角形式{无倒角;20-22#0|直线倒角;20-21#1;22#0|圆弧倒角;20-21#0;22#1}=墩身倒角形式"));

    // The pick key each grid row carries; 0 stands for the hash of the row's own key.
    const std::vector<int32_t> picks = {
        46392250,  0,         464711366, 0,          12523208,  12378097,  184120662,  1343745009,
        2043270211, 9928038,  0,         1191433422, 0,         38492565,  1506453638, 1726025305,
        0,         161358013, 1556791703, 450069428, 1107839842, 1335600145, 81776656, 154269605,
        0,         2006277674, 0,        0,          533464488, 1873065745, 619242256, 1798749346,
        548901970, 161528977, 548663241, 161290248,  2001433019,
    };
    CheckedPickKeys(d, picks, 4);
    EXPECT_EQ(d.GetValue().size(), 38);

    // Loaded into the grid, the defaults' choices leave exactly these rows read-only.
    EXPECT_EQ(ReadOnlyRows(d), (std::vector<int>{2, 14, 17, 21, 22, 24, 25, 26, 27, 35}));
}

TEST(PlatePier, ValuesAtCreationSurviveTheirListAndTheCopy)
{
    PlatePier d;
    EXPECT_EQ(d.GetValue(), kDefaults); // the pile cap is not recomputed from the piles
    PlatePier fresh;
    fresh.SetValue(d.GetValue(), false);
    EXPECT_EQ(fresh.GetValue(), kDefaults);

    d.SetValue({"支座高=15.5", "支座布置=1", "盖梁宽度=1385.25", "桩基横向排数=1", "桩基纵向排数=2", "斜交角度=63.5",
                "ScaleStr=80", "桩基直径=133.3", "设置盖梁=0", "设置墩顶扩头=1", "墩身倒角形式=1"},
               true);
    PlatePier again;
    again.SetValue(d.GetValue(), false);
    EXPECT_EQ(again.GetValue(), d.GetValue());
    const SubStrPtr copy = d.Clone();
    EXPECT_EQ(copy->GetValue(), d.GetValue());
    auto* plate = dynamic_cast<PlatePier*>(copy.get());
    ASSERT_NE(plate, nullptr);
    EXPECT_NE(&plate->Info(), &d.Info()); // its own record
    EXPECT_EQ(plate->Info().Angle, 63.5);
}

TEST(PlatePier, EntriesAndWhatTheyStore)
{
    struct Case {
        QStringList setUp; // applied first, without adjusting
        QStringList entries;
        bool adjust;
        QStringList expected; // entries GetValue reports afterwards
    } cases[] = {
        // Row counts: the entry plus the first option, halves to even, at most 10; the pile cap
        // that follows shows the count kept.
        {{}, {"桩基横向排数=1"}, true, {"桩基横向排数=1", "承台横向宽=1030"}},
        {{}, {"桩基横向排数=9"}, true, {"桩基横向排数=8", "承台横向宽=3760"}},
        {{}, {"桩基纵向排数=0"}, true, {"桩基纵向排数=0", "承台纵向宽=250"}},
        {{}, {"桩基纵向排数=2.5"}, true, {"桩基纵向排数=3", "承台纵向宽=1420"}},
        {{}, {"桩基横向排数=-5"}, false, {"桩基横向排数=-1"}}, // held at one row
        // The pile diameter moves the spacings and the pile cap; without adjusting only itself.
        {{},
         {"桩基直径=160"},
         true,
         {"桩基直径=160", "桩基横向间距=480", "桩基纵向间距=480", "承台横向宽=740", "承台纵向宽=260", "承台厚度=250"}},
        {{},
         {"桩基直径=160"},
         false,
         {"桩基直径=160", "桩基横向间距=390", "桩基纵向间距=390", "承台横向宽=640", "承台纵向宽=230", "承台厚度=200"}},
        // x 0.01, not / 100: 1.4000000000000001 x 1.5 x 10 is 21 and cuts to 2.1, plus 0.1.
        {{}, {"桩基直径=140"}, true, {"承台厚度=220"}},
        {{}, {"桩基直径=155"}, true, {"承台厚度=240", "承台横向宽=720"}},
        // The pier top follows the cap only when there is one.
        {{}, {"盖梁宽度=1400"}, true, {"墩顶横向宽=700"}},
        {{}, {"左悬臂长=300"}, true, {"墩顶横向宽=650"}},
        {{"设置盖梁=0"}, {"盖梁宽度=1400"}, true, {"墩顶横向宽=600", "盖梁宽度=1400"}},
        {{}, {"盖梁宽度=1400"}, false, {"墩顶横向宽=600"}},
        {{"设置墩顶扩头=1"}, {"设置盖梁=1"}, true, {"设置墩顶扩头=0"}},
        {{"设置墩顶扩头=1"}, {"设置盖梁=0"}, true, {"设置墩顶扩头=1"}},
        {{}, {"盖梁厚度=200"}, true, {"支座纵向间距=100"}},
        // Keys match whatever their case; values are read strictly.
        {{}, {"scalestr=200"}, false, {"ScaleStr=200"}},
        {{}, {"斜交角度=75"}, false, {"斜交角度=75"}},
        {{}, {"支座高=abc"}, true, {"支座高=15"}},
        {{}, {"支座高"}, true, {"支座高=15"}},
        {{}, {"支座高=150."}, false, {"支座高=150"}},
        {{}, {"支座布置=1.5"}, false, {"支座布置=2"}},
        {{}, {"支座布置=2.5"}, false, {"支座布置=2"}},
        {{}, {"设置盖梁=abc"}, false, {"设置盖梁=1"}},
        {{}, {"ScaleStr=abc"}, false, {"ScaleStr=100"}},
        {{}, {"支座高=20=30"}, false, {"支座高=20"}}, // what follows a second "=" is not read
        // A value that is not a number keeps the parameter, yet what depends on the key follows.
        {{"支座纵向间距=50"}, {"盖梁厚度=abc"}, true, {"盖梁厚度=190", "支座纵向间距=95"}},
        {{"桩基横向间距=400"}, {"桩基横向排数=abc"}, true, {"桩基横向排数=0", "承台横向宽=650"}},
        // The guards: a skew outside [0.5, 179.5] and a length beyond 1e6 cm are refused; a count
        // is held between one row and ten before it is kept.
        {{}, {"斜交角度=0"}, false, {"斜交角度=90"}},
        {{}, {"斜交角度=180"}, false, {"斜交角度=90"}},
        {{}, {"斜交角度=1e6"}, false, {"斜交角度=90"}},
        {{}, {"斜交角度=-30"}, false, {"斜交角度=90"}},
        {{}, {"斜交角度=179.5"}, false, {"斜交角度=179.5"}},
        {{}, {"支座高=2e6"}, false, {"支座高=15"}},
        {{}, {"支座高=1e300"}, false, {"支座高=15"}},
        {{}, {"支座高=-1e6"}, false, {"支座高=-1000000"}},
        {{}, {"桩基横向排数=1e12"}, false, {"桩基横向排数=8"}},
        {{}, {"桩基纵向排数=1e12"}, false, {"桩基纵向排数=9"}},
        {{"桩基横向间距=400"}, {"桩基横向排数=-1e12"}, true, {"桩基横向排数=-1", "承台横向宽=250"}},
        {{}, {"桩基横向排数=-2147483650"}, false, {"桩基横向排数=-1"}},
    };
    for (const Case& c : cases) {
        PlatePier d;
        d.SetValue(c.setUp, false);
        d.SetValue(c.entries, c.adjust);
        const QStringList values = d.GetValue();
        for (const QString& want : c.expected)
            EXPECT_TRUE(values.contains(want)) << c.entries.join(",").toStdString() << (c.adjust ? " adjusting" : "")
                                               << " -> " << want.toStdString();
    }
    PlatePier skewed;
    skewed.SetValue({"斜交角度=75"});
    EXPECT_EQ(skewed.Info().Angle, 75);
    for (const QStringList& nothing : {QStringList{"XYZ=1"}, QStringList{"=5"}, QStringList{""}}) {
        PlatePier d;
        d.SetValue(nothing, true);
        EXPECT_EQ(d.GetValue(), kDefaults);
        EXPECT_TRUE(d.Info() == SubInfo());
    }
}

TEST(PlatePier, AutoAdjustRecomputesEveryDependentSize)
{
    PlatePier d;
    d.SetValue({"设置盖梁=0", "墩顶横向宽=650", "桩基纵向排数=1"});
    d.AutoAdjust(12345); // the key is not read, nor is the cap's presence
    const QStringList v = d.GetValue();
    for (const char* want : {"支座纵向间距=95", "左悬臂长=325", "右悬臂长=325", "桩基横向间距=450", "桩基纵向间距=450",
                             "承台横向宽=700", "承台纵向宽=700", "承台厚度=230"})
        EXPECT_TRUE(v.contains(QString::fromUtf8(want))) << want;
}

TEST(PlatePier, ElevationAtTheDefaults)
{
    PlatePier d;
    const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
    const auto texts = DrawnTexts(*b);
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"80", {Hash("盖梁端部高"), -1}},
        {"160", {Hash("盖梁中部高")}},
        {"50", {Hash("挡块高")}},
        {"40", {Hash("挡块下部宽"), Hash("挡块下部宽")}},
        {"1300", {12523208}},
        {"350", {2043270211, 9928038}},
        {"H", {-1}},
        {"600", {1506453638}},
        {"300", {1556791703, 1726025305}},
        {"170", {-1, -1}},
        {"125", {-1, -1}},
        {"640", {1873065745}},
        {"D150", {533464488, 533464488}},
        {"390", {548663241}},
        {"200", {1798749346}},
        {"L", {-1}},
        {"650", {-1}},
        {"R730", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA2", "HA1", "HB", "HC"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), QStringList{"HD"});
    EXPECT_EQ(TextsOf(texts, "glDimText"), (QStringList{"路", "线", "中", "心", "线"}));
    EXPECT_EQ(TextsOf(texts, "glDimPo"), QStringList{"i%"});

    // The cap ends 6.5 from the axis, its top 0.15 under the bearings; the body 6 high below the
    // cap's middle; the pile cap 2 thick; two piles 1.95 from the axis, 3.5 long.
    EXPECT_EQ(FindText(texts, "HA2")->x, -6.5);
    EXPECT_EQ(FindText(texts, "HA1")->x, 6.5);
    EXPECT_EQ(FindText(texts, "HA1")->y, -0.15);
    EXPECT_NEAR(FindText(texts, "HB")->y, -1.75, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC")->y, -7.75, 1e-12);
    const DrawnText* hd = FindText(texts, "HD");
    EXPECT_NEAR(hd->x, 1.95 + 0.75, 1e-12);
    EXPECT_NEAR(hd->y, -13.25, 1e-12);
    std::vector<double> axes;
    for (const glLine* l : EntitiesOf<glLine>(*b))
        if (l->lColor == 255 && l->LType == 1 && l->sPtX() == l->ePtX())
            axes.push_back(l->sPtX());
    EXPECT_EQ(axes, (std::vector<double>{0, -1.95, 1.95, 0})); // pier, two piles, road centre
    // The radius leader starts on the left transition, between its top and foot corners.
    const DrawnText* r = FindText(texts, "R730");
    EXPECT_GT(r->x, -3);
    EXPECT_LT(r->x, -1.5);
    EXPECT_GT(r->y, -1.75 - 3);
    EXPECT_LT(r->y, -1.75);
}

TEST(PlatePier, ElevationVariants)
{
    {   // No cap: the body top at -hb on the axis, the height at the pile cap's edge, sheet or not.
        for (bool sheet : {true, false}) {
            auto d = With({"设置盖梁=0", "左悬臂长=300"});
            const auto texts = DrawnTexts(*d->DrawHDM(std::nullopt, false, sheet, 0));
            const DrawnText* h = FindText(texts, "H");
            ASSERT_NE(h, nullptr) << sheet;
            EXPECT_EQ(h->x, -3.2);
            EXPECT_EQ(h->y, -0.15);
            EXPECT_NEAR(h->y2, -6.15, 1e-12);
            EXPECT_EQ(FindText(texts, "HB")->x, 0);
            EXPECT_EQ(FindText(texts, "HB")->y, -0.15);
            EXPECT_EQ(FindText(texts, "HA1"), nullptr);
            EXPECT_EQ(FindText(texts, "650"), nullptr); // no road offset without a cap
            EXPECT_NE(FindText(texts, "100"), nullptr); // the constant-width top segment
        }
    }
    {   // Not for the sheet: no skew, marks or road line; the cap's depths at the deck's left edge,
        // the end depth with pick key 8; the real height and the pile length on request.
        auto d = With({"斜交角度=60"});
        d->Info().ElevaPier = 20;
        d->Info().ElevaPileTop = 10;
        const auto texts = DrawnTexts(*d->DrawHDM(std::nullopt, true, false, 0));
        EXPECT_EQ(TextsOf(texts, "glElevationMark2"), QStringList());
        EXPECT_EQ(TextsOf(texts, "glElevationMark"), QStringList{"HB"});
        EXPECT_EQ(TextsOf(texts, "glDimText"), QStringList());
        EXPECT_EQ(PicksOf(texts, "80"), (std::vector<int32_t>{8, -1}));
        EXPECT_EQ(FindText(texts, "80")->x, -5.5);
        EXPECT_NE(FindText(texts, "825"), nullptr);  // 20 - 0.15 - 1.6 - 10
        EXPECT_NE(FindText(texts, "3000"), nullptr); // the pile length
        EXPECT_EQ(FindText(texts, "H"), nullptr);
        EXPECT_EQ(FindText(texts, "L"), nullptr);
        EXPECT_EQ(FindText(texts, "1300"), nullptr);
        d->Info().ElevaPierLR = -0.123;
        EXPECT_NE(FindText(DrawnTexts(*d->DrawHDM(std::nullopt, false, false, 0)), "12"), nullptr);
    }
    {   // Skewed 30 degrees on the sheet: lengths across divided by cos 30 with "/e".
        auto d = With({"斜交角度=60"});
        const auto texts = DrawnTexts(*d->DrawHDM(std::nullopt, false, true, 0));
        for (const char* t : {"1300/e", "350/e", "40/e", "650/e"})
            EXPECT_NE(FindText(texts, QString::fromUtf8(t)), nullptr) << t;
        EXPECT_NEAR(FindText(texts, "HA1")->x, 6.5 / std::cos(30 * 3.14159265358979 / 180), 1e-12);
        EXPECT_NEAR(FindText(texts, "HD")->x, 1.95 / std::cos(30 * 3.14159265358979 / 180) + 0.75, 1e-12);
        EXPECT_NE(FindText(texts, "640"), nullptr); // the pile cap is not stretched
    }
    {   // Without a cap the real height still takes off the cap's middle depth.
        auto d = With({"设置盖梁=0"});
        d->Info().ElevaPier = 20;
        d->Info().ElevaPileTop = 10;
        EXPECT_NE(FindText(DrawnTexts(*d->DrawHDM(std::nullopt, true, false, 0)), "825"), nullptr);
    }
    {   // The elevation's skew is not limited: cos 80 at an angle of 10 (the plan stops at 70).
        auto d = With({"斜交角度=10"});
        const auto texts = DrawnTexts(*d->DrawHDM(std::nullopt, false, true, 0));
        EXPECT_NEAR(FindText(texts, "HA1")->x, 6.5 / std::cos(80 * 3.14159265358979 / 180), 1e-9);
    }
    {   // A ground line of fewer than two points is no line: nothing drawn, nothing read beyond it.
        PlatePier d;
        const int without = d.DrawHDM(std::nullopt, false, true, 0)->Count();
        for (const std::vector<double>& few : {std::vector<double>{}, std::vector<double>{1, 2, 0},
                                               std::vector<double>{1, 2, 0, 3, 4}})
            EXPECT_EQ(d.DrawHDM(few, false, true, 0)->Count(), without) << few.size();
    }
    {   // Eight high: the pile cap 2 lower, and a ground line moved by the real height less 8.
        PlatePier d;
        const std::vector<double> ground{-10, -2, 0, 10, -3, 0};
        const glBlockPtr b = d.DrawHDM(ground, false, true, 2);
        EXPECT_NEAR(FindText(DrawnTexts(*b), "HC")->y, -9.75, 1e-12);
        const auto lines = EntitiesOf<glPLine>(*b);
        const glPLine* g = lines.back();
        EXPECT_EQ(g->lColor, 0x808080);
        ExpectNear(g->Pts(), {-10, -2 - 1.75 - 8, 0, 10, -3 - 1.75 - 8, 0});
        EXPECT_EQ(b->Count(), d.DrawHDM(std::nullopt, false, true, 2)->Count() + 9);
    }
    {   // A right-hand pier is mirrored, all but the road centre line with its caption.
        auto d = With({"左悬臂长=300"});
        d->Info().LorR = 1;
        d->Info().hCenterPos = 3;
        const auto texts = DrawnTexts(*d->DrawHDM(std::nullopt, false, true, 0));
        EXPECT_NEAR(FindText(texts, "HB")->x, 3 + 0.25, 1e-12);
        EXPECT_NEAR(FindText(texts, "HA1")->x, 3 - 6.5, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
        EXPECT_NE(FindText(texts, "950"), nullptr); // |-1 x 3 - 6.5|, the side the pier lies on
    }
    {   // An arc over no height is a half circle each side, with no radius to write.
        auto d = With({"桥墩渐变段高=0"});
        const glBlockPtr b = d->DrawHDM(std::nullopt, false, true, 0);
        EXPECT_TRUE(TextsOf(DrawnTexts(*b), "glDimLeader").isEmpty());
        const std::vector<double> bulges = EntitiesOf<glPLine>(*b)[2]->Pts(); // the body's outline
        EXPECT_EQ(bulges[5], -1);
        EXPECT_EQ(bulges[17], -1);
    }
    {   // Equal widths: no transition, no top-segment dimension; the widths remain.
        auto d = With({"设置盖梁=0", "墩顶横向宽=300"});
        const auto texts = DrawnTexts(*d->DrawHDM(std::nullopt, false, true, 0));
        EXPECT_EQ(PicksOf(texts, "300"), (std::vector<int32_t>{1506453638, 1726025305}));
        EXPECT_EQ(FindText(texts, "100"), nullptr);
    }
}

TEST(PlatePier, TransitionsTooFlatOrTooSteepToMeasure)
{
    // Without a cap, a top 600.00000001 cm wide over a bottom of 600: the arc cannot be told from
    // its chord (bulge 0), so there is no radius to write, which would divide by it.
    auto flat = With({"设置盖梁=0", "墩顶横向宽=600.00000001", "墩底横向宽=600"});
    const glBlockPtr b = flat->DrawHDM(std::nullopt, false, true, 0);
    EXPECT_TRUE(TextsOf(DrawnTexts(*b), "glDimLeader").isEmpty());
    for (double bulge : Bulges(*EntitiesOf<glPLine>(*b)[0]))
        EXPECT_EQ(bulge, 0);

    // A width difference so small next to the height that their ratio overflows: the bulge is no
    // number and the arc is drawn straight, in the elevation and in the side view's flare.
    auto tiny = With({"设置盖梁=0", "墩顶横向宽=1e-302", "墩底横向宽=0", "桥墩渐变段高=1e6", "设置墩顶扩头=1",
                      "扩头纵向宽=1e-302", "桥墩纵向宽=0"});
    for (const glBlockPtr& view : {tiny->DrawHDM(std::nullopt, false, true, 0), tiny->DrawSideView()}) {
        EXPECT_TRUE(TextsOf(DrawnTexts(*view), "glDimLeader").isEmpty());
        const glPLine* body = EntitiesOf<glPLine>(*view)[0];
        for (double bulge : Bulges(*body))
            EXPECT_EQ(bulge, 0);
    }
}

TEST(PlatePier, PlanAtTheDefaultsAndSkewed)
{
    PlatePier d;
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*plan);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"),
              (QStringList{"40", "40", "1300", "190", "350", "600", "350", "125", "125", "390", "640", "230"}));
    EXPECT_EQ(PicksOf(texts, "600"), std::vector<int32_t>{1506453638});
    EXPECT_EQ(PicksOf(texts, "230"), std::vector<int32_t>{619242256});
    EXPECT_EQ(PicksOf(texts, "D150"), (std::vector<int32_t>{533464488, 533464488}));
    for (const auto* dim : EntitiesOf<glDimLinear>(*plan))
        EXPECT_EQ(dim->TwistAngle(), 0);
    // Body top and foot dashed under the cap; the cap's axis in red.
    const auto outlines = EntitiesOf<glPLine>(*plan);
    int dashedWhite = 0;
    for (const glPLine* p : outlines)
        dashedWhite += p->lColor == 0xFFFFFF && p->LType == 2;
    EXPECT_EQ(dashedWhite, 2);
    const glLine* axis = EntitiesOf<glLine>(*plan).back();
    EXPECT_EQ(axis->lColor, 255);
    EXPECT_NEAR(axis->sPtX(), -6.7, 1e-12);

    ExpectSkewedCapPlans<PlatePier>("40", 13, 1.9);
}

TEST(PlatePier, PlanVariants)
{
    {   // The cap not drawn: no outline or dimensions of it, the body still dashed, the axis drawn.
        PlatePier d;
        const glBlockPtr b = d.DrawPLAN(true, false, 0xFFFF00);
        EXPECT_EQ(DimTexts(b), (QStringList{"125", "125", "390", "640", "230"}));
        EXPECT_EQ(EntitiesOf<glLine>(*b).back()->lColor, 255);
        int dashedWhite = 0;
        for (const glPLine* p : EntitiesOf<glPLine>(*b))
            dashedWhite += p->lColor == 0xFFFFFF && p->LType == 2;
        EXPECT_EQ(dashedWhite, 2);
    }
    {   // No cap, unequal cantilevers: body and pile cap still shifted by (Lc - Rc) / 2 / c, the body
        // top solid; no axis.
        auto d = With({"设置盖梁=0", "左悬臂长=300", "斜交角度=60"});
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        const double c = std::cos(30 * 3.14159265358979 / 180);
        const auto circles = EntitiesOf<glCircle>(*b);
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_NEAR(circles[0]->cPtX, -0.25 / c - 1.95, 1e-12);
        EXPECT_TRUE(EntitiesOf<glLine>(*b).empty());
        EXPECT_EQ(EntitiesOf<glPLine>(*b)[0]->LType, 0);
    }
    {   // Outlines only; a count below 1 is held at one row: one pile.
        auto d = With({"桩基横向排数=-5"});
        const glBlockPtr b = d->DrawPLAN(false, true, 0xFFFF00);
        EXPECT_TRUE(DimTexts(b).isEmpty());
        EXPECT_EQ(EntitiesOf<glCircle>(*b).size(), 1u);
    }
    {   // Three by three piles.
        auto d = With({"桩基横向排数=1", "桩基纵向排数=2"}, true);
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        EXPECT_EQ(EntitiesOf<glCircle>(*b).size(), 9u);
        EXPECT_EQ(PicksOf(DrawnTexts(*b), "390").size(), 4u);
    }
}

TEST(PlatePier, SideViewAtTheDefaultsAndWithoutCap)
{
    PlatePier d;
    const glBlockPtr b = d.DrawSideView();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"),
              (QStringList{"190", "50", "80", "80", "160", "300", "130", "200", "230", "D150"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"190", {12378097}}, {"50", {1191433422}}, {"80", {1343745009, -1}}, {"160", {184120662}},
        {"300", {-1}},       {"130", {450069428}}, {"200", {1798749346}},   {"230", {619242256}},
        {"D150", {533464488}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC", "HD"}));
    EXPECT_NEAR(FindText(texts, "HC")->x, 1.15, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD")->y, -1.75 - 6 - 2 - 3.5, 1e-12);
    EXPECT_EQ(FindText(texts, "190")->x, 0.95);
    EXPECT_EQ(FindText(texts, "190")->x2, -0.95);
    // One bearing 0.45 long under the cap, and the ground 3 m each side.
    const auto shapes = EntitiesOf<glPLine>(*b);
    ExpectNear(shapes[0]->Pts(), {-0.225, 0, 0, -0.225, -0.15, 0, 0.225, -0.15, 0, 0.225, 0, 0});
    const auto* ground = shapes.back();
    EXPECT_EQ(ground->lColor, 0x808080);
    ExpectNear(ground->Pts(), {-3, -7.75 + 0.3, 0, 3, -7.75 + 0.3, 0});

    // No cap, two bearing rows: the bearings 0.4 long, drawn with the body, and their spacing.
    auto bare = With({"设置盖梁=0", "支座布置=1"});
    const glBlockPtr s = bare->DrawSideView();
    const auto bareTexts = DrawnTexts(*s);
    EXPECT_EQ(TextsOf(bareTexts, "glDimLinear"),
              (QStringList{"130", "95", "17.5", "17.5", "400", "130", "200", "230", "D150"}));
    EXPECT_EQ(PicksOf(bareTexts, "130"), (std::vector<int32_t>{2006277674, 450069428}));
    const auto rects = EntitiesOf<glPLine>(*s);
    ExpectNear(rects[1]->Pts(), {0.275, 0, 0, 0.275, -0.15, 0, 0.675, -0.15, 0, 0.675, 0, 0});
    // One row without a cap: one strip 0.3 shorter than the body.
    auto one = With({"设置盖梁=0"});
    ExpectNear(EntitiesOf<glPLine>(*one->DrawSideView())[1]->Pts(),
               {0.5, 0, 0, 0.5, -0.15, 0, -0.5, -0.15, 0, -0.5, 0, 0});
    // A flared head with its constant part.
    auto flared = With({"设置盖梁=0", "设置墩顶扩头=1", "设置扩头等宽段=1"});
    const auto flaredTexts = DrawnTexts(*flared->DrawSideView());
    EXPECT_EQ(PicksOf(flaredTexts, "100"), std::vector<int32_t>{161358013});
    EXPECT_EQ(PicksOf(flaredTexts, "150"), std::vector<int32_t>{2006277674});
}

TEST(PlatePier, TheSheet)
{
    PlatePier d;
    const auto texts = CheckedPierSheet(d, QStringLiteral("板式墩一般构造图"));

    // Each shown text with the pick keys it carries anywhere on the sheet.
    ExpectPickSets(texts, {
        {"1300", {12523208}},
        {"350", {2043270211, 9928038}},
        {"80", {1343745009, -1}},
        {"160", {184120662}},
        {"50", {1191433422}},
        {"40", {38492565}},
        {"600", {1506453638}},
        {"300", {1556791703, 1726025305, -1}},
        {"640", {1873065745}},
        {"D150", {533464488}},
        {"390", {548663241}},
        {"200", {1798749346}},
        {"190", {12378097}},
        {"230", {619242256}},
        {"170", {-1}},
        {"R730", {-1}},
        {"125", {-1}},
        {"650", {-1}},
        {"H", {-1}},
        {"L", {-1}},
    });
    for (const char* mark : {"HA1", "HA2", "HB", "HC", "HD"})
        EXPECT_NE(FindText(texts, mark), nullptr) << mark;

    // Elevation: the cap ends 155 +- 65 with their top at 250.5, the piles 19.5 from the axis,
    // their tips at 119.5.
    EXPECT_NEAR(FindText(texts, "HA2")->x, 90, 1e-9);
    EXPECT_NEAR(FindText(texts, "HA1")->x, 220, 1e-9);
    EXPECT_NEAR(FindText(texts, "HA1")->y, 250.5, 1e-9);
    std::vector<std::pair<double, double>> tips;
    for (const DrawnText& t : texts)
        if (t.kind == "glDimLinear" && t.text == "D150")
            tips.push_back({(t.x + t.x2) / 2, t.y});
    ASSERT_EQ(tips.size(), 3u); // two in the elevation, one in the side view
    EXPECT_NEAR(tips[0].first, 155 - 19.5, 1e-9);
    EXPECT_NEAR(tips[1].first, 155 + 19.5, 1e-9);
    EXPECT_NEAR(tips[0].second, 119.5, 1e-9);
    // Side view about (330, 252): the cap 330 +- 9.5, its pile on x 330.
    EXPECT_NEAR(tips[2].first, 330, 1e-9);
    const DrawnText* capWidth = nullptr; // the plan shows 190 too, before the side view
    for (const DrawnText& t : texts)
        if (t.text == "190")
            capWidth = &t;
    EXPECT_NEAR(capWidth->x, 339.5, 1e-9);
    EXPECT_NEAR(capWidth->x2, 320.5, 1e-9);
    EXPECT_NEAR(FindText(texts, "HC")->y, 252 - 77.5, 1e-9);
}

TEST(PlatePier, SheetReferenceScaleNotesAndPlan)
{
    {   // The elevation's reference point lands on (155, 252) wherever the pier stands.
        PlatePier d;
        d.Info().hCenterPos = 1.5;
        d.Info().ElevaPier = -7;
        const auto texts = DrawnTexts(*d.DrawStructure());
        EXPECT_NEAR(FindText(texts, "HA1")->x, 220, 1e-9);
        EXPECT_NEAR(FindText(texts, "HA1")->y, 250.5, 1e-9);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 155 - 15 + 1, 1e-9);
    }
    struct ScaleCase {
        const char* entry;
        const char* text;
        double k;
        const char* stored;
    } scales[] = {{"ScaleStr=0", "1:100", 10, "ScaleStr=100"},
                  {"ScaleStr=-50", "1:100", 10, "ScaleStr=100"},
                  {"ScaleStr=0.5", "1:100", 10, "ScaleStr=100"},
                  {"ScaleStr=50", "1:50", 20, "ScaleStr=50"}};
    for (const ScaleCase& c : scales) {
        auto d = With({c.entry});
        const auto texts = DrawnTexts(*d->DrawStructure());
        EXPECT_NEAR(FindText(texts, "HA1")->x, 155 + 6.5 * c.k, 1e-9) << c.entry;
        EXPECT_TRUE(d->GetValue().contains(QString::fromUtf8(c.stored))) << c.entry;
        // Three titles with the same scale text.
        const auto sheet = d->DrawStructure();
        int scaled = 0;
        for (const auto* n : EntitiesOf<glCrossSectionName>(*sheet))
            scaled += n->ScaleText == QString::fromUtf8(c.text);
        EXPECT_EQ(scaled, 3) << c.entry;
    }
    struct NoteCase {
        const char* angle;
        const char* note8; // "" when there is none
    } notes[] = {{"90", ""},
                 {"60", "8、图中 e = Cos30。"},
                 {"10", "8、图中 e = Cos70。"},
                 {"120", "8、图中 e = Cos30。"},
                 {"170", "8、图中 e = Cos80。"}};
    for (const NoteCase& c : notes) {
        auto d = With({QStringLiteral("斜交角度=") + c.angle, "支座高=20"});
        QStringList noteTexts;
        for (const DrawnText& t : DrawnTexts(*d->DrawStructure()))
            if (t.layer == QStringLiteral("附注"))
                noteTexts << t.text;
        const bool skewed = *c.note8 != 0;
        ASSERT_EQ(noteTexts.size(), skewed ? 10 : 9) << c.angle;
        if (skewed) {
            EXPECT_EQ(noteTexts[0], QString::fromUtf8(c.note8));
        }
        EXPECT_EQ(noteTexts[skewed ? 3 : 2],
                  QStringLiteral("6、桥墩处支座系统高度按20cm设计,当实际支座高度与设计不符时,"));
    }
    {   // The plan about y = 63 by its own extent: a model point at 63 + k y - (low + high) / 2.
        auto d = With({"桩基纵向排数=1", "左悬臂长=300"}, true);
        const Scope box = d->DrawPLAN(true, true, 0xFFFF00)->GetScope(false);
        const glBlockPtr plan = d->DrawPLAN(true, true, 0xFFFF00);
        const auto* pile = EntitiesOf<glCircle>(*plan)[0];
        const auto texts = DrawnTexts(*d->DrawStructure());
        std::vector<const DrawnText*> diameters;
        for (const DrawnText& t : texts)
            if (t.kind == "glDimDiametric")
                diameters.push_back(&t);
        ASSERT_EQ(diameters.size(), 4u);
        EXPECT_NEAR(diameters[0]->x, 155 + 10 * pile->cPtX, 1e-9);
        EXPECT_NEAR(diameters[0]->y, 63 + 10 * pile->cPtY - (box[1] + box[4]) / 2, 1e-9);
    }
}
