// The thin-wall abutment (404): its grid lists and their codes, value entries, three views and
// sheet, to the digit.
#include "DrawnTexts.h"
#include "DxfReadBack.h"
#include "ParamLanguage.h"
#include "ParamModel.h"
#include "StrokeFont.h"
#include "ThinWallAbutment.h"
#include "glDimStyle.h"
#include "glLine.h"
#include "glPLine.h"
#include "glSectionLine.h"

#include <QJsonArray>
#include <QSet>
#include <cmath>
#include <set>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979;

const QStringList kDefaults = {
    QStringLiteral("桩间距=500"),   QStringLiteral("桩根数=2"),         QStringLiteral("桩基直径=120"),
    QStringLiteral("耳墙长=275"),   QStringLiteral("背墙厚=35"),        QStringLiteral("台身高=500"),
    QStringLiteral("台身厚=80"),    QStringLiteral("承台高=150"),       QStringLiteral("承台宽=150"),
    QStringLiteral("台帽高=60"),    QStringLiteral("台帽宽=100"),       QStringLiteral("支座高=12"),
    QStringLiteral("挡块高=50"),    QStringLiteral("挡块宽=25"),        QStringLiteral("设置支撑梁=1"),
    QStringLiteral("支撑梁高=80"),  QStringLiteral("支撑梁宽=60"),      QStringLiteral("支撑中心线位置=24"),
    QStringLiteral("绘图比例=100"), QStringLiteral("斜交角度=90"),      QStringLiteral("台帽长=1200"),
    QStringLiteral("挡块间距=1010"), QStringLiteral("背墙高=302"),
};

// The entities of one class in drawing order.
template <class T>
std::vector<const T*> All(const glBlockPtr& b)
{
    std::vector<const T*> out;
    for (const auto& el : *b->ElementS())
        if (auto e = dynamic_cast<const T*>(el.entity.get()))
            out.push_back(e);
    return out;
}

QStringList Dims(const glBlockPtr& b) { return TextsOf(DrawnTexts(*b), "glDimLinear"); }

glBlockPtr Elevation(ThinWallAbutment& d, bool drawStr = true) { return d.DrawHDM(std::nullopt, false, drawStr, 0); }

// A design with these entries applied (with adjusting, as the grid applies them).
struct Made {
    std::unique_ptr<ThinWallAbutment> d = std::make_unique<ThinWallAbutment>();
    explicit Made(const QStringList& entries) { d->SetValue(entries, true); }
    ThinWallAbutment* operator->() { return d.get(); }
    ThinWallAbutment& operator*() { return *d; }
};

} // namespace

TEST(ThinWallAbutment, GridListsAndTheirCodes)
{
    ThinWallAbutment d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 22);
    EXPECT_EQ(full[15], QStringLiteral("设置支撑梁{否;支撑梁高,0;支撑梁宽,0|是;支撑梁高,1;支撑梁宽,1}=设置支撑梁=17"));
    EXPECT_EQ(d.GetParam(4), full.mid(0, 21));
    EXPECT_EQ(d.GetParam(1).size(), 12);
    EXPECT_EQ(d.GetParam(1)[10], QStringLiteral("设置支撑梁{否|是}=设置支撑梁=17"));
    EXPECT_EQ(d.GetParam(2).size(), 12);
    EXPECT_EQ(d.GetParam(2)[6], full[15]);
    EXPECT_EQ(d.GetParam(3), (QStringList{QStringLiteral("绘图比例=绘图比例=1"),
                                          QStringLiteral("支撑中心线位置=支撑中心线位置=21")}));
    for (int32_t none : {5, -1, 100})
        EXPECT_TRUE(d.GetParam(none).isEmpty()) << none;

    // The grid's pick keys are the lines' codes; 背墙高 and 支撑中心线位置 share 21.
    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(full, rows, groups);
    const std::vector<int32_t> picks = {1840733819, 12, 13, 11, 5, 761517425, 20, 21, 10, 4, 21,
                                        6,          7,  9,  8,  17, 14, 16, 2, 15, 1, 2001433019};
    ASSERT_EQ(rows.size(), picks.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].PickKey, picks[i]) << i;
        EXPECT_EQ(rows[i].IsNumeric, i != 15) << i;
    }
    EXPECT_EQ(rows[15].Kind, ParamModel::DropDown);
    EXPECT_EQ(rows[9].Key, QStringLiteral("支座高"));
    EXPECT_EQ(groups.size(), 4u);
}

TEST(ThinWallAbutment, TheGridMakesTheStrutRowsReadOnlyWithoutStrutBeams)
{
    ThinWallAbutment d;
    ParamModel grid;
    grid.SetName(d.GetParam(0));
    ASSERT_TRUE(grid.SetValue(d.GetValue()));
    EXPECT_FALSE(grid.Rows[16].ReadOnly);
    EXPECT_FALSE(grid.Rows[17].ReadOnly);

    d.SetValue({QStringLiteral("设置支撑梁=0")}, true);
    ASSERT_TRUE(grid.SetValue(d.GetValue()));
    EXPECT_EQ(grid.Rows[15].Value, "0");
    EXPECT_TRUE(grid.Rows[16].ReadOnly);
    EXPECT_TRUE(grid.Rows[17].ReadOnly);
    EXPECT_FALSE(grid.Rows[18].ReadOnly);

    // A double-click on the bearing-line dimension (21) opens the first row with that code.
    EXPECT_EQ(grid.FindPickKey(21), 7);
    EXPECT_EQ(grid.Rows[7].Key, QStringLiteral("背墙高"));
}

TEST(ThinWallAbutment, ValuesAtCreation) { EXPECT_EQ(ThinWallAbutment().GetValue(), kDefaults); }

TEST(ThinWallAbutment, EntriesAndWhatTheyStore)
{
    struct Case {
        QStringList entries;
        const char* key; // the value entry to look at afterwards
        const char* expected;
    } cases[] = {
        {{"台帽高=abc"}, "台帽高", "60"}, // strict: a text leaves the value
        {{"台帽高=150."}, "台帽高", "150"}, // the grid's trailing point
        {{"设置支撑梁=0"}, "设置支撑梁", "0"},
        {{"设置支撑梁=2"}, "设置支撑梁", "2"},
        {{"设置支撑梁=-1"}, "设置支撑梁", "-1"},
        {{"设置支撑梁=abc"}, "设置支撑梁", "1"},
        {{"桩根数=2.5"}, "桩根数", "2"},
        {{"桩根数=3.5"}, "桩根数", "4"},
        {{"桩根数=abc"}, "桩根数", "2"},
        {{"桩根数=0"}, "桩根数", "1"}, // held at one, the least the views draw
        {{"桩根数=-3"}, "桩根数", "1"},
        {{"桩根数=1e6"}, "桩根数", "100"}, // the count is bounded
        {{"桩根数=1e12"}, "桩根数", "2"},  // beyond a whole 32-bit number: refused
        {{"桩间距=-300"}, "桩间距", "-300"}, // no clamps on lengths
        {{"桩间距=2e6"}, "桩间距", "500"},   // but nothing beyond 1e6 cm
        {{"台帽长=1500"}, "台帽长", "1500"},
        {{"台帽长=1e300"}, "台帽长", "1200"},
        {{"挡块间距=800"}, "挡块间距", "800"},
        {{"背墙高=350"}, "背墙高", "350"},
        {{"支座高=20", "背墙高=400"}, "背墙高", "400"},
        {{"背墙高=400", "支座高=20"}, "背墙高", "408"}, // the beam height stays; the support moves the wall
        {{"绘图比例=50"}, "绘图比例", "50"},
        {{"绘图比例=abc"}, "绘图比例", "100"},
        {{"斜交角度=60"}, "斜交角度", "60"},
        {{"斜交角度=0"}, "斜交角度", "90"},
        {{"斜交角度=180"}, "斜交角度", "90"},
        {{"斜交角度=-30"}, "斜交角度", "90"},
        {{"斜交角度=179.5"}, "斜交角度", "179.5"},
        {{"斜交角度=abc", "耳墙长=300"}, "耳墙长", "300"}, // a refused entry leaves the rest applied
        {{"支撑中心线位置=30=7"}, "支撑中心线位置", "30"}, // pieces after a second "=" are ignored
        {{"台帽长"}, "台帽长", "1200"},                     // a known key without "=": nothing
    };
    for (const Case& c : cases) {
        Made d(c.entries);
        const QString want = QString::fromUtf8(c.key) + "=" + QString::fromUtf8(c.expected);
        EXPECT_TRUE(d->GetValue().contains(want)) << c.entries.join(",").toStdString() << " -> " << want.toStdString();
    }

    // What lives in the bridge record.
    struct RecordCase {
        const char* entry;
        double SubInfo::*field;
        double expected;
    } record[] = {
        {"背墙高=abc", &SubInfo::BeamHeightL, -0.22}, // only this one reads leniently: 0 - 0.1 - 0.12
        {"背墙高=350", &SubInfo::BeamHeightL, 3.28},
        {"台帽长=1500", &SubInfo::WidthB, 15},
        {"台帽长=1500", &SubInfo::WidthS, 0},
        {"台帽长=abc", &SubInfo::WidthB, 12},
        {"台帽长=abc", &SubInfo::WidthS, 0}, // the overhang goes even when the length is refused
        {"挡块间距=800", &SubInfo::WidthDL, 7.9},
        {"斜交角度=45", &SubInfo::Angle, 45},
    };
    for (const RecordCase& c : record) {
        Made d({QString::fromUtf8(c.entry)});
        EXPECT_NEAR((*d->Info()).*c.field, c.expected, 1e-12) << c.entry;
    }

    // Keys that name nothing: a code, an empty key, a longer name, a key's hash.
    for (const char* nothing : {"7=5", "=5", "台帽高高=5", "1840733819=80", "17=0", ""}) {
        Made d({QString::fromUtf8(nothing)});
        EXPECT_EQ(d->GetValue(), kDefaults) << nothing;
        EXPECT_TRUE(*d->Info() == SubInfo()) << nothing;
    }
}

TEST(ThinWallAbutment, AWallHeightMovesThePileTopAndKeepsTheTip)
{
    {
        Made d({"台身高=600"});
        EXPECT_NEAR(d->Info()->ElevaPileTop, -8.22, 1e-12);
        EXPECT_NEAR(d->Info()->PileLength, 21.78, 1e-12);
        EXPECT_NEAR(d->PileTipLevel(), -30, 1e-12);
        d->SetValue({"台身高=100"}, false); // without adjusting only the height changes
        d->AutoAdjust();
        EXPECT_TRUE(d->GetValue().contains(QStringLiteral("台身高=600")));
    }
    {   // Each step stands alone: a refused height still puts the top under the current sizes.
        Made d({"台身高=abc"});
        EXPECT_TRUE(d->GetValue().contains(QStringLiteral("台身高=500")));
        EXPECT_NEAR(d->Info()->ElevaPileTop, -7.22, 1e-12);
        EXPECT_NEAR(d->Info()->PileLength, 22.78, 1e-12);
    }
    {   // The levels leave less than a metre: the wall keeps 1 m.
        ThinWallAbutment d;
        d.Info()->ElevaPileTop = -2;
        d.AutoAdjust();
        EXPECT_TRUE(d.GetValue().contains(QStringLiteral("台身高=100")));
        d.setPileTopLevel(-10.5);
        EXPECT_TRUE(d.GetValue().contains(QStringLiteral("台身高=828")));
        EXPECT_NEAR(d.PileTipLevel(), -32, 1e-12);
    }
}

TEST(ThinWallAbutment, ValuesSurviveTheirOwnListAndTheCopy)
{
    Made d({"桩间距=333.3", "桩根数=3", "桩基直径=150", "支座高=15.5", "背墙高=412.25", "斜交角度=63.5",
            "台帽长=1385", "挡块间距=977", "绘图比例=80", "耳墙长=0.125", "设置支撑梁=0", "支撑梁宽=55.5"});
    ThinWallAbutment fresh;
    fresh.SetValue(d->GetValue(), false);
    EXPECT_EQ(fresh.GetValue(), d->GetValue());
    auto copy = std::dynamic_pointer_cast<ThinWallAbutment>(d->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetValue(), d->GetValue());
    EXPECT_NE(copy->Info(), d->Info());
}

TEST(ThinWallAbutment, ElevationAtTheDefaults)
{
    ThinWallAbutment d;
    const glBlockPtr b = Elevation(d);
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"25", "50", "25", "50", "1200", "10", "292", "60", "150",
                                                          "60", "80", "D120", "500", "60", "80", "D120", "350", "350"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"1200", {-1}}, {"10", {-1}}, {"292", {-1}},           {"60", {12, 16, 16}}, {"150", {9}},
        {"500", {1}},   {"80", {14, 14}}, {"D120", {2, 2}},    {"350", {-1, -1}},    {"25", {-1, -1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, text), keys) << text;
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA1", "HA2", "HB"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC2", "HC1"}));
    EXPECT_EQ(TextsOf(texts, "glDimPo"), QStringList{"i%"});
    EXPECT_EQ(TextsOf(texts, "glDimText"), (QStringList{"路", "线", "中", "心", "线"}));

    // Cap and wall, the wall drawn 3.8 high whatever 台身高 is.
    ExpectNear(All<glPLine>(b)[0]->Pts(), {-6, -0.12, 0, -6, -4.52, 0, 6, -4.52, 0, 6, -0.12, 0});
    // A strut beam cut at each pile, hatched red.
    const auto struts = All<glSectionLine>(b);
    ASSERT_EQ(struts.size(), 2u);
    ExpectNear(struts[0]->Pts(), {-2.8, -5.22, 0, -2.8, -6.02, 0, -2.2, -6.02, 0, -2.2, -5.22, 0});
    EXPECT_EQ(struts[1]->Pts()[0], 2.2);
    EXPECT_EQ(struts[0]->SpacingDist, 0.12);
    EXPECT_EQ(struts[0]->Scolor, 255);
    // The piles at -2.5 and 2.5: shafts from the pile cap's underside 5 m down, broken halfway.
    std::vector<std::vector<double>> shafts;
    for (const glPLine* p : All<glPLine>(b))
        if (p->lColor == 0xFFFF00 && !p->Lclose() && p->VertexCount() == 4 && p->Pts()[1] < -5)
            shafts.push_back(p->Pts());
    ASSERT_EQ(shafts.size(), 4u);
    ExpectNear(shafts[0], {-3.1, -8.352, 0, -3.1, -6.02, 0, -1.9, -6.02, 0, -1.9, -8.352, 0});
    ExpectNear(shafts[1], {-3.1, -8.688, 0, -3.1, -11.02, 0, -1.9, -11.02, 0, -1.9, -8.688, 0});
    EXPECT_NEAR(shafts[2][0], 1.9, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC1")->x, 3.1, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC1")->y, -11.02, 1e-12);
}

TEST(ThinWallAbutment, ElevationVariants)
{
    {   // Three piles 5 m apart under the 12 m cap.
        Made d({"桩根数=3", "桩间距=500"});
        const auto texts = DrawnTexts(*Elevation(*d));
        EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC3", "HC2", "HC1"}));
        std::vector<double> piles;
        for (const DrawnText& t : texts)
            if (t.kind == "glElevationMark2")
                piles.push_back(t.x - 0.6);
        ExpectNear(piles, {-5, 0, 5}, 1e-12);
        EXPECT_EQ(PicksOf(texts, "100"), (std::vector<int32_t>{-1, -1}));
        EXPECT_EQ(PicksOf(texts, "500"), (std::vector<int32_t>{1, 1}));
    }
    {   // No pile: held at one on the way in, so the first elevation already draws that one.
        Made d({"桩根数=0"});
        EXPECT_TRUE(d->GetValue().contains(QStringLiteral("桩根数=1")));
        EXPECT_EQ(TextsOf(DrawnTexts(*Elevation(*d)), "glElevationMark2"), QStringList{"HC1"});
    }
    for (const char* none : {"设置支撑梁=0", "设置支撑梁=2", "设置支撑梁=-1"}) {
        Made d({QString::fromUtf8(none)});
        const glBlockPtr b = Elevation(*d);
        const auto texts = DrawnTexts(*b);
        EXPECT_TRUE(All<glSectionLine>(b).empty()) << none;
        EXPECT_EQ(PicksOf(texts, "60"), std::vector<int32_t>{12}) << none; // the cap height stays
        EXPECT_TRUE(PicksOf(texts, "80").empty()) << none;
    }
    for (double angle : {60.0, 10.0, 170.0}) {
        // Skewed: transverse lengths divided by cos a (not limited here), their texts with "/e".
        Made d({"斜交角度=" + QString::number(angle)});
        const auto texts = DrawnTexts(*Elevation(*d));
        for (const char* t : {"1200/e", "500/e", "350/e", "25/e"})
            EXPECT_NE(FindText(texts, QString::fromUtf8(t)), nullptr) << t << " at " << angle;
        for (const char* t : {"60", "80", "D120", "150"})
            EXPECT_NE(FindText(texts, QString::fromUtf8(t)), nullptr) << t << " at " << angle;
        EXPECT_NEAR(FindText(texts, "HC1")->x, 2.5 / std::cos((90 - angle) * kPi / 180) + 0.6, 1e-9) << angle;
    }
    {   // Not for the sheet: unskewed, piles 7 m, no marks, the wall and pile cap heights 0.5 inside.
        Made d({"斜交角度=60", "台身高=600"});
        const glBlockPtr b = Elevation(*d, false);
        const auto texts = DrawnTexts(*b);
        EXPECT_TRUE(TextsOf(texts, "glElevationMark").isEmpty());
        EXPECT_TRUE(TextsOf(texts, "glElevationMark2").isEmpty());
        EXPECT_TRUE(TextsOf(texts, "glDimText").isEmpty());
        EXPECT_TRUE(TextsOf(texts, "glDimPo").isEmpty());
        EXPECT_EQ(PicksOf(texts, "600"), std::vector<int32_t>{6});
        EXPECT_EQ(FindText(texts, "600")->x, -5.5);
        EXPECT_EQ(FindText(texts, "150")->x, -5.5);
        EXPECT_EQ(PicksOf(texts, "500"), std::vector<int32_t>{1});
        double foot = 0;
        for (const glPLine* p : All<glPLine>(b))
            for (int v = 0; v < p->VertexCount(); ++v)
                foot = std::min(foot, p->Pts()[3 * v + 1]);
        EXPECT_NEAR(foot, -6.02 - 7, 1e-12);
        // Asked for, the pile length stands beside them.
        const auto withLength = DrawnTexts(*d->DrawHDM(std::nullopt, true, false, 0));
        EXPECT_EQ(FindText(withLength, "2178")->x, -5.5); // the tip kept while the top moved down 8.22 m
    }
    {   // A single-sided bridge: cap, wall and pile cap reach WidthS - 0.01 further right.
        ThinWallAbutment d;
        d.Info()->BridgeType = 0;
        const auto texts = DrawnTexts(*Elevation(d));
        EXPECT_EQ(PicksOf(texts, "1224"), std::vector<int32_t>{-1});
        EXPECT_EQ(PicksOf(texts, "374"), std::vector<int32_t>{-1});
        EXPECT_EQ(PicksOf(texts, "350"), std::vector<int32_t>{-1});
    }
    {   // A right-hand abutment: mirrored, all but the road centre line.
        ThinWallAbutment d;
        d.Info()->LorR = 1;
        d.Info()->hCenterPos = 3;
        const auto texts = DrawnTexts(*Elevation(d));
        EXPECT_NEAR(FindText(texts, "HA1")->x, 3 - 6, 1e-12);
        EXPECT_NEAR(FindText(texts, "HC1")->x, 3 - 3.1, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
    }
    {   // The ground keeps its height against the pile cap: raised by 台身高 - 3.8; the end mark of
        // a line ending upright takes the first segment's slope.
        Made d({"台身高=600"});
        const std::vector<double> ground = {-10, -2, 0, -4, -5, 0, 10, -3, 0, 10, 0, 0};
        const glBlockPtr b = d->DrawHDM(ground, false, true, 0);
        const glPLine* line = All<glPLine>(b).back();
        for (const glPLine* p : All<glPLine>(b))
            if (p->lColor == 0x808080)
                line = p;
        ExpectNear(line->Pts(), {-10, 0.2, 0, -4, -2.8, 0, 10, -0.8, 0, 10, 2.2, 0});
        const std::vector<const glLine*> lines = All<glLine>(b);
        const glLine* endMark = lines[lines.size() - 4];
        EXPECT_NEAR(endMark->sPtX(), 9.5, 1e-12);
        EXPECT_NEAR(endMark->sPtY(), 2.2 - 0.5 * -0.5, 1e-12);
        EXPECT_EQ(d->DrawHDM(std::vector<double>{1, 2, 0}, false, true, 0)->Count(), Elevation(*d)->Count());
    }
}

TEST(ThinWallAbutment, PlanAtTheDefaults)
{
    ThinWallAbutment d;
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*plan);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"350", "350", "1200", "60", "500", "60", "35", "30", "70",
                                                          "25", "1010", "25", "70", "50", "50", "65", "275"}));
    EXPECT_EQ(TextsOf(texts, "glDimDiametric"), (QStringList{"D120", "D120"}));
    // The only pick key of the plan is the back wall's.
    for (const DrawnText& t : texts)
        EXPECT_EQ(t.pick, t.text == "35" ? 20 : -1) << t.text.toStdString();

    std::vector<double> circles;
    for (const glCircle* c : All<glCircle>(plan)) {
        circles.insert(circles.end(), {c->cPtX, c->cPtY});
        EXPECT_EQ(c->Radius, 0.6);
        EXPECT_EQ(c->LType, 2);
    }
    ExpectNear(circles, {-2.5, 0.1, 2.5, 0.1}, 1e-12); // on the wall's centre line
    // The strut beams leave the pile cap's front edge (0.85) for 1 m, at full width.
    std::vector<double> struts;
    for (const glLine* l : All<glLine>(plan))
        if (std::fabs(l->sPtY() - 0.85) < 1e-12 && std::fabs(l->ePtY() - 1.85) < 1e-12 && l->sPtX() == l->ePtX())
            struts.push_back(l->sPtX());
    ExpectNear(struts, {-2.8, -2.2, 2.2, 2.8}, 1e-12);
    // Both shear keys: their four faces across the cap top.
    int keyFaces = 0;
    for (const glLine* l : All<glLine>(plan))
        keyFaces += l->sPtY() == 0.5 && std::fabs(l->ePtY() + 0.15) < 1e-12;
    EXPECT_EQ(keyFaces, 4);
}

TEST(ThinWallAbutment, PlanVariants)
{
    struct Case {
        double angle, twist;
    } skews[] = {{60, 30}, {10, 70}, {170, -80}}; // the deviation is capped at 70 above only
    for (const Case& c : skews) {
        Made d({"斜交角度=" + QString::number(c.angle)});
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        const auto* first = dynamic_cast<const glDimLinear*>(b->Item(1).get());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->ShownText(), "350/e");
        EXPECT_EQ(first->TwistAngle(), c.twist);
        const double a = c.twist * kPi / 180;
        EXPECT_NEAR(first->sPtX(), -6 / std::cos(a) + (-0.75 - 0.3) * std::tan(a), 1e-9);
        // A pile circle stretched and sheared; the beam's half width is not stretched.
        const glCircle* pile = All<glCircle>(b)[0];
        EXPECT_NEAR(pile->cPtX, -2.5 / std::cos(a) + 0.1 * std::tan(a), 1e-9);
        EXPECT_NE(FindText(DrawnTexts(*b), "60"), nullptr);
    }
    {   // A right-hand abutment: sheared the other way, then mirrored.
        ThinWallAbutment d;
        d.SetValue({"斜交角度=60"});
        d.Info()->LorR = 1;
        const glBlockPtr b = d.DrawPLAN(true, true, 0xFFFF00);
        const glCircle* pile = All<glCircle>(b)[0];
        EXPECT_NEAR(pile->cPtX, -(-2.5 / std::cos(30 * kPi / 180) - 0.1 * std::tan(30 * kPi / 180)), 1e-9);
    }
    {   // Keys spaced so wide that the left one would stand off the cap: only the right one.
        Made d({"挡块间距=1160"});
        int keyFaces = 0;
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        for (const glLine* l : All<glLine>(b))
            keyFaces += l->sPtY() == 0.5 && std::fabs(l->ePtY() + 0.15) < 1e-12;
        EXPECT_EQ(keyFaces, 2);
    }
    {   // Without strut beams: no beam edges, break lines or beam widths.
        Made d({"设置支撑梁=0"});
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        EXPECT_TRUE(PicksOf(DrawnTexts(*b), "60").empty());
        for (const glLine* l : All<glLine>(b))
            EXPECT_LT(l->ePtY(), 0.86);
        EXPECT_EQ(All<glPLine>(b).size(), 3u); // cap top, two ear walls: no break line
    }
    {   // A single-sided bridge: no right ear wall, the rear face runs to the end with its closing line.
        ThinWallAbutment d;
        d.Info()->BridgeType = 0;
        const auto texts = DrawnTexts(*d.DrawPLAN(true, true, 0xFFFF00));
        EXPECT_EQ(PicksOf(texts, "50"), std::vector<int32_t>{-1});
        EXPECT_NE(FindText(texts, "1224"), nullptr);
    }
    // The cap off: the chain behind, the piles and their beams.
    ThinWallAbutment d;
    EXPECT_EQ(Dims(d.DrawPLAN(true, false, 0xFFFF00)), (QStringList{"350", "350", "1200", "60", "500", "60"}));
    // Drawn for a plan of the whole bridge: the approach slab, beams half the first span long.
    struct Span {
        const char* spans;
        std::vector<double> ends; // where the beam edges end along the road before the move
    } spans[] = {{"3*20", {10.85}}, {"20", {10.85}}, {"", {}}}; // no span: the beams stop at the pile cap
    for (const Span& s : spans) {
        ThinWallAbutment bridge;
        bridge.Info()->BeamSpanL = QString::fromUtf8(s.spans);
        const glBlockPtr b = bridge.DrawPLAN(false, true, 0xFFFF00);
        EXPECT_EQ(Dims(b), QStringList{"1000"}) << s.spans;
        const double shift = 0.5 - 0.35 - 0.02; // the back wall's front face onto the end line
        std::set<double> ends;
        for (const glLine* l : All<glLine>(b))
            if (std::fabs(l->sPtY() - (0.85 + shift)) < 1e-12 && l->ePtY() > l->sPtY())
                ends.insert(std::round((l->ePtY() - shift) * 1e9) / 1e9);
        EXPECT_EQ(ends, std::set<double>(s.ends.begin(), s.ends.end())) << s.spans;
    }
}

TEST(ThinWallAbutment, SideViewAtTheDefaults)
{
    ThinWallAbutment d;
    const glBlockPtr b = d.DrawSideView();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"24", "75", "160", "75", "30", "35", "275", "100", "80",
                                                          "50", "10", "292", "60", "150", "150", "80"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"24", {21}},   {"30", {-1}},      {"35", {20}}, {"275", {10}}, {"100", {13}},    {"80", {7, 14}},
        {"50", {5}},    {"10", {-1}},      {"292", {-1}}, {"60", {12}},  {"150", {9, 8}}, {"D120", {2}},
        {"75", {-1, -1}}, {"160", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, text), keys) << text;
    const DrawnText* caption = FindText(texts, QStringLiteral("支撑中心线"));
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(caption->x, 0.09, 1e-12);
    EXPECT_EQ(TextsOf(texts, "glDimRoadSurface"), QStringList{QStringLiteral("30cm搭板") + QChar(7) + "10cm路面层"});
    EXPECT_NEAR(FindText(texts, "D120")->x, 0.1, 1e-12); // on the wall's centre line

    // The strut beam leaves the pile cap's front end 1.6 m towards the span, cut by a break line.
    int beamEdges = 0;
    for (const glLine* l : All<glLine>(b))
        if (std::fabs(l->sPtX() - 0.85) < 1e-12 && std::fabs(l->ePtX() - 2.45) < 1e-12)
            ++beamEdges;
    EXPECT_EQ(beamEdges, 2);
    EXPECT_EQ(PicksOf(texts, "80").back(), 14);
}

TEST(ThinWallAbutment, SideViewUnderLowBeams)
{
    struct Case {
        double beam;
        double rearFaceTop; // where the cap's rear face starts
        double toe;         // where the ear wall's underside ends
    } cases[] = {
        {2.8, -0.12, -0.5},
        {1.0, -0.12, -0.3}, // the road sits low: the ear wall reaches down to the wall's front
        {0.9, -0.12, -0.3},
        {0.8, 0.8 - 0.3 - 0.6, -0.3},
    };
    for (const Case& c : cases) {
        ThinWallAbutment d;
        d.Info()->BeamHeightL = c.beam;
        const glBlockPtr b = d.DrawSideView();
        const auto plines = All<glPLine>(b);
        const auto& wing = plines[0]->Pts();
        EXPECT_NEAR(wing[9], c.toe, 1e-12) << c.beam;
        EXPECT_NEAR(wing[10], c.beam + 0.1 - 0.75 - 1.6, 1e-12) << c.beam;
        const auto cap = std::find_if(plines.begin(), plines.end(), [](const glPLine* p) { return p->VertexCount() == 7; });
        ASSERT_NE(cap, plines.end()) << c.beam;
        EXPECT_NEAR((*cap)->Pts()[1], c.rearFaceTop, 1e-12) << c.beam;
    }
    {   // No pavement: no pavement dimension. No strut beam: no beam, break line or its height.
        Made d({"设置支撑梁=0"});
        d->Info()->hLayerHeightL = 0;
        const glBlockPtr b = d->DrawSideView();
        EXPECT_EQ(Dims(b),
                  (QStringList{"24", "75", "160", "75", "30", "35", "275", "100", "80", "50", "292", "60", "150", "150"}));
        auto breaks = [](const glBlockPtr& view) {
            const auto plines = All<glPLine>(view);
            return std::count_if(plines.begin(), plines.end(),
                                 [](const glPLine* p) { return p->lColor == 255 && p->VertexCount() == 6; });
        };
        EXPECT_EQ(breaks(b), 1); // the approach slab's only
        EXPECT_EQ(breaks(ThinWallAbutment().DrawSideView()), 2);
    }
}

TEST(ThinWallAbutment, TheSheet)
{
    ThinWallAbutment d;
    const glBlockPtr sheet = d.DrawStructure();
    const Scope s = sheet->GetScope();
    EXPECT_NEAR(s[0], 0, 1e-9);
    EXPECT_NEAR(s[1], 0, 1e-9);
    EXPECT_NEAR(s[3], 420, 1e-9);
    EXPECT_NEAR(s[4], 297, 1e-9);
    const auto texts = DrawnTexts(*sheet);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("薄壁台一般构造图")});
    // The elevation's reference on (155, 232): the wall's foot 44.0 + 1.2 below it.
    EXPECT_NEAR(FindText(texts, "HB")->x, 155, 1e-9);
    EXPECT_NEAR(FindText(texts, "HB")->y, 232 - 45.2, 1e-9);
    // The side view's origin on (330, 232).
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 330.9, 1e-9);
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->y, 232 + 19.6, 1e-9);
    // The plan's foot on y = 26; its title 75 above the scaled plan's top before it was placed.
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    plan->Change(0, 0, 0, 0, 0, 10);
    const Scope p = plan->GetScope();
    EXPECT_NEAR(FindText(texts, QStringLiteral("平 面"))->y, p[4] + 75, 1e-9);
    const auto pile = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.kind == "glDimDiametric"; });
    ASSERT_NE(pile, texts.end());
    EXPECT_NEAR(pile->y, 26 + (0.1 * 10 - p[1]), 1e-9); // the first pile of the plan
    EXPECT_NEAR(FindText(texts, QStringLiteral("立 面"))->y, 278, 1e-9);
    EXPECT_NEAR(FindText(texts, QStringLiteral("侧 面"))->x, 330, 1e-9);
    EXPECT_NE(FindText(texts, QStringLiteral("7、本图适用于桥台。")), nullptr);
    EXPECT_NE(FindText(texts, QStringLiteral("6、桥台处支座系统高度按12cm设计,当实际支座高度与设计不符时,")), nullptr);
    EXPECT_EQ(TextsOf(texts, "glText").size(), 9);

    d.SetValue({"绘图比例=0", "斜交角度=45"});
    const auto zero = DrawnTexts(*d.DrawStructure());
    EXPECT_NE(FindText(zero, QStringLiteral("8、图中 e = Cos45。")), nullptr);
    EXPECT_TRUE(d.GetValue().contains(QStringLiteral("绘图比例=100")));
}

TEST(ThinWallAbutment, TheSheetReadsBackFromDxf)
{
    ASSERT_TRUE(LoadStrokeFont());
    ThinWallAbutment d;
    const glBlockPtr sheet = d.DrawStructure();
    sheet->GetScope();
    const QJsonObject dxf = ExportAndReadBackDxf([&] { sheet->ToDWG(); }, glDimStyle::CadVariables());
    EXPECT_EQ(dxf["errors"].toArray().size(), 0);
    QSet<QString> texts;
    for (const QJsonValue& v : dxf["entities"].toArray())
        texts << v.toObject()["text"].toString();
    for (const char* t : {"薄壁台一般构造图", "30cm搭板", "10cm路面层", "支撑中心线", "7、本图适用于桥台。", "注:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}
