// What the three piers share: the column spacing list, the cap beam and pile cap views, the pier
// value rows, the body outline in plan and the foot of the side view.
#include "DrawnTexts.h"
#include "KeyHash.h"
#include "NotifierScope.h"
#include "PierCommon.h"
#include "SpacingList.h"
#include "SubViews.h"
#include "glLine.h"
#include "glPLine.h"
#include "mDrawCap.h"
#include "mDrawPlatformPile.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

int32_t Hash(const char* key) { return KeyHash(QString::fromUtf8(key)); }

QStringList DimTexts(const glBlock& b) { return TextsOf(DrawnTexts(b), "glDimLinear"); }

// The plate pier's default cap.
const mDrawCap::CapBeam kCap{13, 1.9, 3.5, 3.5, 0.8, 1.6, 0.4, 0.4, 0.5};

double CosDeg(double a) { return std::cos(a * 3.14159265358979 / 180); }

} // namespace

// ---- Column spacing list ----

TEST(SpacingList, ParsedAndSummed)
{
    struct Case {
        const char* text;
        std::vector<double> parsed;
        double sum;
    } cases[] = {
        {"0", {0}, 0},
        {"5+5", {0, 5, 5}, 10},
        {"5+abc+-3+4", {0, 5, 4}, 9},
        {"", {0}, 0},
        {"5 + 4.5", {0, 5, 4.5}, 9.5}, // blanks before a number are skipped
        {"+8.5+", {0, 8.5}, 8.5},
    };
    for (const Case& c : cases) {
        const std::vector<double> parsed = SpacingList::ParseSpacingList(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed, c.parsed) << c.text;
        EXPECT_EQ(SpacingList::SumArray(parsed), c.sum) << c.text;
    }
    EXPECT_EQ(SpacingList::SumArray({}), 0);
}

TEST(SpacingList, EntriesInCentimetresStoredInMetres)
{
    auto repeat = [](const QString& piece, int n) { return QStringList(n, piece).join('+'); };
    struct Case {
        QString entry;
        std::optional<QString> stored;
    } cases[] = {
        {"200+300", "2+3"},
        {"200+abc+-50+300", "2+3"},
        {"0", "0"},
        {"abc", "0"},
        {"", "0"},
        {"450+450", "4.5+4.5"},
        {"850", "8.5"},
        // A piece beyond 1e6 cm counts as no number; such sums would reach infinity.
        {"1e300+200", "2"},
        {"1e9", "0"},
        {"1000000", "10000"},
        {"1000000.5", "0"},
        // More than 100 spacings are refused; pieces that are no spacing do not count.
        {repeat("200", 100), repeat("2", 100)},
        {repeat("200", 101), std::nullopt},
        {repeat("abc", 500) + "+200", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpacingList::FromEntry(c.entry), c.stored) << c.entry.left(40).toStdString();

    const std::pair<const char*, const char*> back[] = {
        {"2+3", "200+300"}, {"0", "0"}, {"4.5+4.5", "450+450"}, {"", "0"}, {"8.5", "850"}};
    for (const auto& [stored, entry] : back)
        EXPECT_EQ(SpacingList::ToEntry(QString::fromUtf8(stored)), QString::fromUtf8(entry)) << stored;
}

TEST(SpacingList, RowKeepsTheListWhenAnEntryIsRefused)
{
    QString list = QStringLiteral("8.5");
    int followUps = 0, refused = 0;
    ValueTable t(PierCommon::TableOptions());
    ValueTable::Row row = SpacingList::Row(QStringLiteral("桥墩间距布置"), list);
    row.then = [&](const ValueTable::Applied& a) {
        ++followUps;
        refused += !a.stored;
    };
    t.Add(row);
    EXPECT_EQ(t.GetValue(), QStringList{"桥墩间距布置=850"});
    t.SetValue({"桥墩间距布置=200+abc+300"}, true);
    EXPECT_EQ(list, "2+3");
    t.SetValue({"桥墩间距布置=" + QStringList(101, "200").join('+')}, true);
    EXPECT_EQ(list, "2+3");
    EXPECT_EQ(refused, 1);
    t.SetValue({"桥墩间距布置"}, true); // no value at all: the list stays, followed as a refused one
    EXPECT_EQ(list, "2+3");
    EXPECT_EQ(followUps, 3);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(t.GetValue(), QStringList{"桥墩间距布置=200+300"});
}

// ---- Cap beam ----

TEST(CapBeam, ElevationWithKeysFlushAtTheEnds)
{
    SubInfo info;
    const glBlockPtr b = mDrawCap::DrawCapElevation(0, -0.15, kCap, info, 0, 0xFFFF00, true);
    const auto lines = EntitiesOf<glPLine>(*b);
    ASSERT_EQ(lines.size(), 2u); // one key line, the body
    ExpectNear(lines[0]->Pts(), {-6.5, -0.15, 0, -6.5, -0.15, 0, -6.5, -0.15, 0, -6.5, 0.35, 0, -6.1, 0.35, 0,
                                 -6.1, -0.15, 0, 6.1, -0.15, 0, 6.1, 0.35, 0, 6.5, 0.35, 0, 6.5, -0.15, 0,
                                 6.5, -0.15, 0, 6.5, -0.15, 0});
    ExpectNear(lines[1]->Pts(), {-6.5, -0.15, 0, -6.5, -0.95, 0, -3, -1.75, 0, 3, -1.75, 0, 6.5, -0.95, 0,
                                 6.5, -0.15, 0});
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"80", "80", "160", "50", "40", "40", "1300", "350", "350"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"80", {Hash("盖梁端部高"), -1}}, {"160", {Hash("盖梁中部高")}}, {"50", {Hash("挡块高")}},
        {"40", {Hash("挡块下部宽"), Hash("挡块下部宽")}}, {"1300", {Hash("盖梁宽度")}},
        {"350", {Hash("左悬臂长"), Hash("右悬臂长")}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_NEAR(FindText(texts, "40")->y, -0.15 + 0.6 * 0.5, 1e-12); // the key widths at 0.6 kh
    EXPECT_EQ(TextsOf(texts), (QStringList{"80", "80", "160", "50", "40", "40", "1300", "HA2", "HA1", "350", "350",
                                           "i%"}));
    EXPECT_EQ(FindText(texts, "HA2")->x, -6.5);
    EXPECT_EQ(FindText(texts, "i%")->y, 0.2);
}

TEST(CapBeam, ElevationVariants)
{
    {   // Bearing levels that differ, the right span's beams without keys: a second key line with
        // keys 0 high on the higher level, and no key dimensions.
        SubInfo info;
        info.ElevaPierLR = 0.3;
        info.BeamKeyL = 206;
        const glBlockPtr b = mDrawCap::DrawCapElevation(0, -0.15, kCap, info, 0, 0xFFFF00, true);
        const auto lines = EntitiesOf<glPLine>(*b);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NEAR(lines[1]->Pts()[10], 0.15, 1e-12); // the raised level
        EXPECT_NEAR(lines[1]->Pts()[13], 0.15, 1e-12); // a key of no height
        EXPECT_NEAR(lines[1]->Pts()[12], -6.1, 1e-12); // the top as wide as the foot
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"80", "80", "160", "1300", "350", "350"}));
        EXPECT_NEAR(FindText(texts, "1300")->y, 0.15, 1e-12); // |d| + y0
    }
    {   // The right span's keys narrowed at the top by their batter; the left level is the lower.
        SubInfo info;
        info.ElevaPierLR = -0.2;
        info.hSideTanR = 0.5;
        const glBlockPtr b = mDrawCap::DrawCapElevation(0, -0.15, kCap, info, 0, 0xFFFF00, true);
        const auto lines = EntitiesOf<glPLine>(*b);
        EXPECT_NEAR(lines[0]->Pts()[4], 0.05, 1e-12); // the left span's line raised by -d
        EXPECT_NEAR(lines[1]->Pts()[4], -0.15, 1e-12);
        EXPECT_NEAR(lines[1]->Pts()[12], -6.5 + 0.15, 1e-12); // Int((0.4 - 0.25) x 100) x 0.01
    }
    {   // Not for the sheet: no dimensions, marks or slope mark, and no skew stretch.
        SubInfo info;
        const glBlockPtr b = mDrawCap::DrawCapElevation(0, -0.15, kCap, info, 30, 0xFFFF00, false);
        EXPECT_TRUE(DrawnTexts(*b).empty());
        EXPECT_EQ(EntitiesOf<glPLine>(*b)[1]->Pts()[0], -6.5);
    }
    {   // Skewed 30 degrees on the sheet: stretched by 1 / cos 30 and written with "/e".
        SubInfo info;
        const glBlockPtr b = mDrawCap::DrawCapElevation(1, -0.15, kCap, info, 30, 0xFFFF00, true);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glDimLinear"),
                  (QStringList{"80", "80", "160", "50", "40/e", "40/e", "1300/e", "350/e", "350/e"}));
        EXPECT_NEAR(FindText(texts, "HA1")->x, 1 + 6.5 / CosDeg(30), 1e-12);
    }
    {   // Keys set in from the ends on the narrower deck's level when the spans differ.
        SubInfo info;
        info.BeamKeyR = 204;
        info.WidthDL = 8;
        const glBlockPtr inset = mDrawCap::DrawCapElevation(0, -0.15, kCap, info, 0, 0xFFFF00, true);
        EXPECT_NEAR(EntitiesOf<glPLine>(*inset)[0]->Pts()[6], -(6.5 - 2.05), 1e-12); // (13 - 8 - 0.8 - 0.1) / 2
        info.WidthDL = 12.2; // no room left: flush again
        const glBlockPtr flush = mDrawCap::DrawCapElevation(0, -0.15, kCap, info, 0, 0xFFFF00, true);
        EXPECT_NEAR(EntitiesOf<glPLine>(*flush)[0]->Pts()[6], -6.5, 1e-12);
    }
}

TEST(CapBeam, PlanIsAParallelogramAlongTheSkew)
{
    const glBlockPtr b = mDrawCap::DrawCapPlan(30, kCap, 0xFFFF00);
    const double c = CosDeg(30), t = std::tan(30 * 3.14159265358979 / 180);
    ExpectNear(EntitiesOf<glPLine>(*b)[0]->Pts(),
               {(-13 / c - t * 1.9) / 2, -0.95, 0, (-13 / c + t * 1.9) / 2, 0.95, 0, (13 / c + t * 1.9) / 2, 0.95, 0,
                (13 / c - t * 1.9) / 2, -0.95, 0});
    const auto lines = EntitiesOf<glLine>(*b);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->LType, 0);
    EXPECT_NEAR(lines[0]->ePtX(), -6.1 / c + 0.95 * t, 1e-12);
    EXPECT_EQ(lines[2]->LType, 2);
    EXPECT_NEAR(lines[2]->ePtX(), -3 / c + 0.95 * t, 1e-12);
    EXPECT_TRUE(DrawnTexts(*b).empty());

    mDrawCap::CapBeam keyless = kCap;
    keyless.kb = 0;
    const glBlockPtr plain = mDrawCap::DrawCapPlan(0, keyless, 0xFFFF00);
    const auto dashed = EntitiesOf<glLine>(*plain);
    ASSERT_EQ(dashed.size(), 2u);
    EXPECT_EQ(dashed[0]->LType, 2);
    EXPECT_EQ(dashed[1]->sPtX(), 3);
}

TEST(CapBeam, SideViewBearingsAndDimensions)
{
    {   // One bearing row, level bearings.
        const glBlockPtr b = mDrawCap::DrawCapSide(0, -0.15, 0, kCap, 0, 0.15, 0.95, 0xFFFF00, true);
        const auto lines = EntitiesOf<glPLine>(*b);
        ExpectNear(lines[0]->Pts(), {-0.225, 0, 0, -0.225, -0.15, 0, 0.225, -0.15, 0, 0.225, 0, 0});
        ExpectNear(lines[1]->Pts(), {-0.95, -0.15, 0, -0.95, -1.75, 0, 0.95, -1.75, 0, 0.95, -0.15, 0, 0, -0.15, 0,
                                     0, -0.15, 0});
        ExpectNear(lines[2]->Pts(), {0.95, -0.95, 0, 0.95, 0.35, 0, -0.95, 0.35, 0, -0.95, -0.95, 0}); // the key
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"190", "50", "80", "80", "160"}));
        EXPECT_EQ(PicksOf(texts, "190"), std::vector<int32_t>{Hash("盖梁厚度")});
        EXPECT_EQ(EntitiesOf<glDimLinear>(*b)[0]->Dimdist(), 8);
        EXPECT_NEAR(FindText(texts, "190")->y, 0.35, 1e-12);
    }
    {   // One row asked for, but the levels differ: two rows, each on its own level; no key.
        mDrawCap::CapBeam keyless = kCap;
        keyless.kh = 0;
        const glBlockPtr b = mDrawCap::DrawCapSide(0, -0.15, 0.2, keyless, 0, 0.15, 0.95, 0xFFFF00, true);
        const auto lines = EntitiesOf<glPLine>(*b);
        ExpectNear(lines[0]->Pts(), {-0.7, 0, 0, -0.7, -0.15, 0, -0.25, -0.15, 0, -0.25, 0, 0});
        ExpectNear(lines[1]->Pts(), {0.7, 0.2, 0, 0.7, 0.05, 0, 0.25, 0.05, 0, 0.25, 0.2, 0});
        EXPECT_NEAR(lines[2]->Pts()[10], 0.05, 1e-12); // the cap top steps up at the axis
        EXPECT_EQ(lines.size(), 3u);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"190", "95", "47.5", "47.5", "80", "80", "160"}));
        EXPECT_EQ(PicksOf(texts, "95"), std::vector<int32_t>{Hash("支座纵向间距")});
        EXPECT_EQ(EntitiesOf<glDimLinear>(*b)[0]->Dimdist(), 12);
        EXPECT_NEAR(FindText(texts, "190")->y, 0.05, 1e-12); // on the higher cap top
    }
    {   // Without dimensions: no axes either.
        const glBlockPtr b = mDrawCap::DrawCapSide(0, -0.15, 0, kCap, 1, 0.15, 0.95, 0xFFFF00, false);
        EXPECT_TRUE(DrawnTexts(*b).empty());
        EXPECT_TRUE(EntitiesOf<glLine>(*b).size() == 1u); // the end-depth line alone
    }
}

// ---- Pile cap and piles ----

TEST(PileCap, ElevationAndSideView)
{
    {   // One row: the cap width alone, at 6, one pile on the axis.
        const glBlockPtr b = mDrawPlatformPile::DrawPlatformPileElevation(1, -7, 6.4, 2, 1.5, 1, 3.9, 3.5, 0xFFFF00);
        EXPECT_EQ(DimTexts(*b), (QStringList{"640", "D150"}));
        EXPECT_EQ(EntitiesOf<glDimLinear>(*b)[0]->Dimdist(), 6);
        const auto axes = EntitiesOf<glLine>(*b);
        ASSERT_EQ(axes.size(), 1u);
        EXPECT_EQ(axes[0]->sPtX(), 1);
    }
    {   // Two rows: each edge 125, the width at 12, the spacing between the piles.
        const glBlockPtr b = mDrawPlatformPile::DrawPlatformPileElevation(0, -7, 6.4, 2, 1.5, 2, 3.9, 3.5, 0xFFFF00);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"125", "125", "640", "D150", "D150", "390"}));
        EXPECT_EQ(PicksOf(texts, "640"), std::vector<int32_t>{Hash("承台横向宽")});
        EXPECT_EQ(PicksOf(texts, "390"), std::vector<int32_t>{Hash("桩基横向间距")});
        EXPECT_EQ(PicksOf(texts, "D150"), (std::vector<int32_t>{Hash("桩基直径"), Hash("桩基直径")}));
        EXPECT_EQ(EntitiesOf<glDimLinear>(*b)[2]->Dimdist(), 12);
        // The break: the shafts 0.28 D apart halfway down, the head 0.15 into the cap.
        const auto shafts = EntitiesOf<glPLine>(*b);
        EXPECT_NEAR(shafts[1]->Pts()[1] - shafts[2]->Pts()[1], 0.42, 1e-12);
        EXPECT_NEAR(shafts[1]->Pts()[4], -9 + 0.15, 1e-12);
        EXPECT_NEAR(shafts[2]->Pts()[4], -9 - 3.5, 1e-12);
    }
    {   // An edge of a third of a metre is written to a tenth here, unrounded in the plan.
        const glBlockPtr b = mDrawPlatformPile::DrawPlatformPileSide(0, 0, 1 + 2.0 / 3, 2, 0, 0, 0, 0.5, 2, 1, 3.5,
                                                                     0xFFFF00);
        EXPECT_EQ(DimTexts(*b).mid(0, 3), (QStringList{"200", "33.3", "33.3"}));
        const glBlockPtr plan = mDrawPlatformPile::DrawPlatformPilePlan(0, 0, 1 + 2.0 / 3, 1 + 2.0 / 3, 0, 0, 0.5, 2,
                                                                        2, 1, 1, true, 0xFFFF00);
        EXPECT_EQ(DimTexts(*plan).mid(0, 2), (QStringList{"33.3333333333333", "33.3333333333333"}));
    }
    {   // The side view: the thickness, a tie beam dashed in the cap when there is one.
        const glBlockPtr none = mDrawPlatformPile::DrawPlatformPileSide(0, -7, 2.3, 2, 0, 1, 1.3, 1.5, 1, 3.9, 3.5,
                                                                        0xFFFF00);
        EXPECT_EQ(DimTexts(*none), (QStringList{"200", "230", "D150"}));
        EXPECT_EQ(EntitiesOf<glLine>(*none).size(), 1u);
        const glBlockPtr tied = mDrawPlatformPile::DrawPlatformPileSide(0, -7, 2.3, 2, 1, 1, 1.3, 1.5, 1, 3.9, 3.5,
                                                                        0xFFFF00);
        const auto texts = DrawnTexts(*tied);
        EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"200", "100", "130", "230", "D150"}));
        EXPECT_EQ(PicksOf(texts, "100"), std::vector<int32_t>{Hash("桩基系梁宽")});
        EXPECT_EQ(PicksOf(texts, "130"), std::vector<int32_t>{Hash("桩基系梁高")});
        EXPECT_EQ(PicksOf(texts, "230"), std::vector<int32_t>{Hash("承台纵向宽")});
        const auto lines = EntitiesOf<glLine>(*tied);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0]->LType, 2);
    }
    {   // A count below 1 draws no pile.
        for (int32_t n : {0, -3}) {
            using namespace mDrawPlatformPile;
            const glBlockPtr b = DrawPlatformPileElevation(0, -7, 6.4, 2, 1.5, n, 3.9, 3.5, 0xFFFF00);
            EXPECT_EQ(DimTexts(*b), QStringList{"640"}) << n;
            EXPECT_EQ(EntitiesOf<glPLine>(*b).size(), 1u) << n;
            const glBlockPtr plan = DrawPlatformPilePlan(0, 0, 6.4, 2.3, 0, 0, 1.5, n, 2, 3.9, 3.9, true, 0);
            EXPECT_TRUE(EntitiesOf<glCircle>(*plan).empty()) << n;
        }
    }
}

TEST(PileCap, Plan)
{
    {   // Outline and piles only.
        const glBlockPtr b = mDrawPlatformPile::DrawPlatformPilePlan(0, 0, 6.4, 2.3, 0, 0, 1.5, 2, 1, 3.9, 3.9, false,
                                                                     0xFFFF00);
        EXPECT_TRUE(DrawnTexts(*b).empty());
        EXPECT_EQ(EntitiesOf<glPLine>(*b).size(), 2u);
        EXPECT_EQ(EntitiesOf<glCircle>(*b).size(), 2u);
    }
    {   // Two by three piles with their chains along the lower and the right edge.
        const glBlockPtr b = mDrawPlatformPile::DrawPlatformPilePlan(1, 0, 6.4, 10.3, 0, 0, 1.5, 2, 3, 3.9, 3.9, true,
                                                                     0xFFFF00);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glDimLinear"),
                  (QStringList{"125", "125", "390", "640", "125", "125", "390", "390", "1030"}));
        EXPECT_EQ(PicksOf(texts, "390"),
                  (std::vector<int32_t>{Hash("桩基横向间距"), Hash("桩基纵向间距"), Hash("桩基纵向间距")}));
        EXPECT_EQ(PicksOf(texts, "1030"), std::vector<int32_t>{Hash("承台纵向宽")});
        const auto circles = EntitiesOf<glCircle>(*b);
        ASSERT_EQ(circles.size(), 6u);
        EXPECT_NEAR(circles[0]->cPtX, 1 - 1.95, 1e-12);
        EXPECT_NEAR(circles[0]->cPtY, -3.9, 1e-12);
        EXPECT_NEAR(circles[5]->cPtY, 3.9, 1e-12);
        EXPECT_EQ(circles[0]->LType, 1);
        EXPECT_EQ(TextsOf(texts, "glDimDiametric"), QStringList(6, "D150"));
    }
    {   // Gaps in the left and right edges where tie beams join.
        const glBlockPtr b =
            mDrawPlatformPile::DrawPlatformPilePlan(0, 0, 2.3, 2.3, 1, 0.8, 1.5, 1, 1, 3.9, 3.9, true, 0xFFFF00);
        const auto edges = EntitiesOf<glPLine>(*b);
        ExpectNear(edges[0]->Pts(), {-1.15, -0.5, 0, -1.15, -1.15, 0, 1.15, -1.15, 0, 1.15, -0.4, 0});
        ExpectNear(edges[1]->Pts(), {-1.15, 0.5, 0, -1.15, 1.15, 0, 1.15, 1.15, 0, 1.15, 0.4, 0});
    }
}

// ---- Pier rows, body plan, side view foot ----

TEST(PierCommon, RowsReadEntriesAsThePiersDo)
{
    struct Fields {
        double length = 1, scale = 100;
        int32_t option = 1, across = 2, along = 1;
        SubInfo info;
        int recomputed = 0;
    } f;
    ValueTable t(PierCommon::TableOptions());
    t.Add(PierCommon::Adjusting(PierCommon::Length(QStringLiteral("长度"), f.length), [&f] { ++f.recomputed; }));
    t.Add(PierCommon::Option(QStringLiteral("形式"), f.option));
    t.Add(PierCommon::PileRows(QStringLiteral("横向排数"), f.across, 2));
    t.Add(PierCommon::PileRows(QStringLiteral("纵向排数"), f.along, 1));
    t.Add(PierCommon::Scale(f.scale));
    t.Add(PierCommon::Skew(f.info));

    struct Case {
        const char* entry;
        const char* reported; // the entry GetValue gives afterwards
    } cases[] = {
        {"长度=150", "长度=150"},        {"长度=150.", "长度=150"},       {"长度=abc", "长度=100"},
        {"长度=", "长度=100"},           {"长度=2e6", "长度=100"},        {"长度=-1e6", "长度=-1000000"},
        {"形式=1.5", "形式=2"},          {"形式=2.5", "形式=2"},          {"形式=1e12", "形式=1"},
        {"横向排数=1", "横向排数=1"},    {"横向排数=9", "横向排数=8"},    {"横向排数=1e12", "横向排数=8"},
        {"横向排数=-1e12", "横向排数=-1"}, {"横向排数=-5", "横向排数=-1"}, {"横向排数=x", "横向排数=0"},
        {"纵向排数=2.5", "纵向排数=3"},  {"纵向排数=0", "纵向排数=0"},    {"scalestr=200", "ScaleStr=200"},
        {"SCALESTR=x", "ScaleStr=100"},  {"斜交角度=75", "斜交角度=75"},  {"斜交角度=0", "斜交角度=90"},
        {"斜交角度=180", "斜交角度=90"}, {"斜交角度=nan", "斜交角度=90"},
    };
    for (const Case& c : cases) {
        f = Fields();
        t.SetValue({QString::fromUtf8(c.entry)}, false);
        EXPECT_TRUE(t.GetValue().contains(QString::fromUtf8(c.reported))) << c.entry;
    }
    f = Fields();
    t.SetValue({"纵向排数=2.5"}, false);
    EXPECT_EQ(f.along, 4); // 3.5 rows to the even 4
    t.SetValue({"横向排数=1e12"}, false);
    EXPECT_EQ(f.across, 10);

    // The recomputation follows the key while adjusting, also after a value that was no number.
    t.SetValue({"长度=abc", "长度=200"}, true);
    EXPECT_EQ(f.recomputed, 2);
    t.SetValue({"长度=300"}, false);
    EXPECT_EQ(f.recomputed, 2);

    EXPECT_NEAR(PierCommon::PileCapWidth(2, 3.9, 1.5), 6.4, 1e-12);
    EXPECT_NEAR(PierCommon::PileCapWidth(1, 3.9, 1.5), 2.5, 1e-12);
    EXPECT_NEAR(PierCommon::PileCapThickness(1.6), 2.5, 1e-12);
    EXPECT_NEAR(PierCommon::PileCapThickness(1.4), 2.1, 1e-12);               // 1.4 x 1.5 x 10 cuts to 20
    EXPECT_NEAR(PierCommon::PileCapThickness(140 * 0.01), 2.2, 1e-12);       // but 1.4000000000000001 to 21
}

TEST(PierCommon, BodyOutlineInPlan)
{
    struct Case {
        PierCommon::Chamfer chamfer;
        std::vector<double> points;
    } cases[] = {
        {{1, 0.1, 0.2, 0.3},
         {-1, -0.3, 0, -0.9, -0.5, 0, 0.9, -0.5, 0, 1, -0.3, 0, 1, 0.3, 0, 0.9, 0.5, 0, -0.9, 0.5, 0, -1, 0.3, 0}},
        {{2, 0.1, 0.2, 0.3},
         {-1, -0.2, 0.414213562373, -0.7, -0.5, 0, 0.7, -0.5, 0.414213562373, 1, -0.2, 0, 1, 0.2, 0.414213562373,
          0.7, 0.5, 0, -0.7, 0.5, 0.414213562373, -1, 0.2, 0}},
        {{0, 0.1, 0.2, 0.3}, {-1, -0.5, 0, 1, -0.5, 0, 1, 0.5, 0, -1, 0.5, 0}},
        {{7, 0.1, 0.2, 0.3}, {-1, -0.5, 0, 1, -0.5, 0, 1, 0.5, 0, -1, 0.5, 0}},
    };
    for (const Case& c : cases) {
        const glBlockPtr b = PierCommon::DrawBodyPlan(0, 0, 2, 1, 0xFFFFFF, 2, c.chamfer);
        const auto p = EntitiesOf<glPLine>(*b);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(p[0]->Lclose());
        EXPECT_EQ(p[0]->LType, 2);
        EXPECT_EQ(p[0]->lColor, 0xFFFFFF);
        ExpectNear(p[0]->Pts(), c.points);
    }
}

TEST(PierCommon, TransitionBulge)
{
    EXPECT_DOUBLE_EQ(PierCommon::TransitionBulge(3, 1.5), 2 - std::sqrt(5.0));
    EXPECT_EQ(PierCommon::TransitionBulge(0, 1.5), -1); // over no height: a half circle
    // A top 600.00000001 cm over a bottom of 600: too flat to tell from its chord.
    EXPECT_EQ(PierCommon::TransitionBulge(3, (600.00000001 * 0.01 - 600 * 0.01) / 2), 0);
    EXPECT_EQ(PierCommon::TransitionBulge(1e4, 5e-305), 0); // the ratio overflows: straight
    EXPECT_EQ(PierCommon::TransitionBulge(3, 5e-324), 0);
}

TEST(PierCommon, SideViewFoot)
{
    glBlock b;
    PierCommon::SideViewLevelMarks(b, -7.75, 2.3, 2, 3, 3.9, 1.5, 3.5);
    PierCommon::SideViewGround(b, -7.75);
    const auto texts = DrawnTexts(b);
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC", "HD"}));
    EXPECT_NEAR(FindText(texts, "HC")->x, 1.15, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD")->x, (2 * 3.9 + 1.5) / 2, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD")->y, -7.75 - 2 - 3.5, 1e-12);
    const auto ground = EntitiesOf<glPLine>(b);
    ASSERT_EQ(ground.size(), 1u);
    ExpectNear(ground[0]->Pts(), {-3, -7.45, 0, 3, -7.45, 0});
    const auto marks = EntitiesOf<glLine>(b);
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_NEAR(marks[0]->sPtX(), -2.5, 1e-12);
    EXPECT_NEAR(marks[4]->sPtX(), 2.5, 1e-12);
}

// ---- What the piers added to the views' common parts ----

TEST(SubViews, SignedPlanSkewAndCentimetreTexts)
{
    SubInfo info;
    info.Angle = 10;
    EXPECT_EQ(SubViews::ForPlan(info, true).Signed(info), 70);
    info.LorR = 1;
    EXPECT_EQ(SubViews::ForPlan(info, true).Signed(info), -70);
    EXPECT_EQ(ViewStyle::Cm(0.95), "95");
    EXPECT_EQ(ViewStyle::CmTenth(0.12345), "12.3");
}

TEST(PierCommon, ASpacingListThatDoesNotFitTheCapIsReported)
{
    struct Case {
        double column, sum;
        QStringList messages;
    } cases[] = {
        {1.3, 8.4, {}},                                                      // 13 - 1.3 - 1.5 - 1.5 - 0.3
        {1.3, 8.4005, {}},                                                   // within 0.001
        {1.3, 8.5, {QStringLiteral("独柱墩时输入0，其他情况间距和为：840")}},
        {1.3, 0, {QStringLiteral("独柱墩时输入0，其他情况间距和为：840")}},  // one column with a cap
        {1.2, 8.0, {QStringLiteral("独柱墩时输入0，其他情况间距和为：850")}},
    };
    for (const Case& c : cases) {
        QStringList messages, titles;
        const NotifierScope notify([&](const QString& text, const QString& title) {
            messages << text;
            titles << title;
        });
        PierCommon::CheckSpacingAgainstCap(13, c.column, 1.5, 1.5, c.sum);
        EXPECT_EQ(messages, c.messages) << c.sum;
        for (const QString& t : titles)
            EXPECT_EQ(t, QStringLiteral("柱式墩设计"));
    }
}
