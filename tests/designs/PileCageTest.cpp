// The cage details both pile designs draw with: counts, the section, bars in elevation, spirals,
// hoop lines, rings, bar shapes and the locating bar, with the pile foundation's values and with
// the pier column with pile's (its column cage, marks 6, 7, 9 and 10), to the digit.
#include "DrawnTexts.h"
#include "KeyHash.h"
#include "PileCage.h"
#include "glArc.h"
#include "glArcGeo.h"
#include "glLine.h"
#include "glPointer.h"

#include <gtest/gtest.h>

namespace {

// The pile foundation's defaults.
PileCage::Record Pile()
{
    PileCage::Record r;
    r.spiralMark = "3";
    r.spiralPick = KeyHash("N3直径");
    r.densePick = KeyHash("N3钢筋加密段长");
    r.triangleDiameter = 22;
    r.triangleMark = "7";
    r.trianglePick = KeyHash("N7直径");
    r.locatingDiameter = 12;
    r.locatingMark = "6";
    r.locatingPick = KeyHash("N6直径");
    return r;
}

// The pier column with pile's defaults: the pile spiral starts on the column's cage.
PileCage::Record ColumnPile()
{
    PileCage::Record r;
    r.topDiameter = 1.2;
    r.topCover = 0.05;
    r.spiralMark = "7";
    r.spiralPick = KeyHash("N7直径");
    r.densePick = KeyHash("N7钢筋加密段长");
    r.columnSpiralDiameter = 10;
    r.columnSpiralMark = "6";
    r.columnSpiralPick = KeyHash("N6直径");
    r.triangleMark = "10";
    r.trianglePick = KeyHash("N10直径");
    r.locatingMark = "9";
    r.locatingPick = KeyHash("N9直径");
    return r;
}

const double kPi = 3.14159265358979;

const DrawnText& Found(const std::vector<DrawnText>& texts, const char* text)
{
    const DrawnText* t = FindText(texts, QString::fromUtf8(text));
    EXPECT_NE(t, nullptr) << text;
    static const DrawnText none{};
    return t ? *t : none;
}

} // namespace

TEST(PileCage, CountsClampedAndWorkedOutFromTheDiameters)
{
    const std::pair<int32_t, int32_t> clamped[] = {{0, 6},     {5, 6},     {-5, 6},    {6, 6},     {22, 22},
                                                   {23, 24},   {119, 120}, {121, 120}, {500, 120}, {-2147483647 - 1, 6},
                                                   {2147483647, 120}};
    for (const auto& [n, expected] : clamped)
        EXPECT_EQ(PileCage::ClampCount(n), expected) << n;

    struct Case {
        double D, d;
        int32_t n;
    } cases[] = {
        {1.3, 25, 22},       // 21.632 + 0.5
        {1.5, 25, 30},       // 28.8 + 0.5 = 29.3: 29, odd
        {1.3, 28, 18},       // 17.24 + 0.5
        {0, 25, 0},          // 0.5 goes to the even 0
        {16.5, 8, 32766},    // 34031: beyond 16 bits, held
        {1e4, 8, 32766},
        {-1.3, 25, 22},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PileCage::CountFor(c.D, c.d), c.n) << c.D << " " << c.d;

    EXPECT_FALSE(PileCage::Paired(0.575, 22)); // 0.164 apart
    EXPECT_TRUE(PileCage::Paired(0.3, 24));    // 0.078
    EXPECT_TRUE(PileCage::Paired(0.55, 120));
}

TEST(PileCage, SectionsOfBothDesigns)
{
    {   // The pile foundation's pile: 22 dots on r 0.575, the first at the bottom.
        const glBlockPtr b = PileCage(Pile()).DrawPileSection(0.65, 22, 0.075, false, 533464488, 999709848);
        const auto dots = EntitiesOf<glPointer>(*b);
        ASSERT_EQ(dots.size(), 22u);
        EXPECT_NEAR(dots[0]->cPtX, 0, 1e-15);
        EXPECT_NEAR(dots[0]->cPtY, -0.575, 1e-15);
        for (const glPointer* p : dots) {
            EXPECT_NEAR(p->Radius, 0.025, 1e-15);
            EXPECT_NEAR(std::hypot(p->cPtX, p->cPtY), 0.575, 1e-12);
        }
        const auto circles = EntitiesOf<glCircle>(*b);
        ASSERT_EQ(circles.size(), 3u);
        EXPECT_EQ(circles[0]->lColor, 0xFFFF00);
        EXPECT_NEAR(circles[1]->Radius, 0.6, 1e-15);
        EXPECT_NEAR(circles[2]->Radius, 0.55, 1e-15);
        const auto diameters = EntitiesOf<glDimDiametric>(*b);
        ASSERT_EQ(diameters.size(), 3u);
        for (const glDimDiametric* d : diameters)
            EXPECT_NEAR(d->Angle, 7 * 360.0 / 22 - 90, 1e-12); // 24.5454...
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts), (QStringList{"115", "7.5", "7.5", "130"}));
        EXPECT_EQ(PicksOf(texts, "115"), std::vector<int32_t>{-1});
        EXPECT_EQ(PicksOf(texts, "7.5"), (std::vector<int32_t>{999709848, 999709848}));
        EXPECT_EQ(PicksOf(texts, "130"), std::vector<int32_t>{533464488});
        const DrawnText& overall = Found(texts, "130");
        EXPECT_EQ(overall.y, -0.65);
        EXPECT_EQ(overall.x, -0.65);
        EXPECT_EQ(overall.x2, 0.65);
        // The covers fill the cover zone on the dimension line, on both sides.
        const double phi = (7 * 360.0 / 22 - 90) * kPi / 180;
        EXPECT_NEAR(diameters[1]->cPtX, 0.6125 * std::cos(phi), 1e-12);
        EXPECT_NEAR(diameters[2]->cPtY, -0.6125 * std::sin(phi), 1e-12);
        EXPECT_NEAR(diameters[1]->Radius, 0.0375, 1e-15);
    }
    {   // The pier column's column, dimensioned at the pile's half depth, 0.05 below its outline.
        const glBlockPtr b = PileCage(ColumnPile()).DrawPileSection(0.6, 22, 0.05, false, 1760238741, 1480996101);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts), (QStringList{"110", "5", "5", "120"}));
        EXPECT_EQ(Found(texts, "120").y, -0.65);
        EXPECT_EQ(PicksOf(texts, "5"), (std::vector<int32_t>{1480996101, 1480996101}));
    }
    {   // Paired: 60 positions of two dots, the second 2.2 bar diameters further at the outline.
        const glBlockPtr b = PileCage(Pile()).DrawPileSection(0.65, 120, 0.075, true, 0, 0);
        const auto dots = EntitiesOf<glPointer>(*b);
        ASSERT_EQ(dots.size(), 120u);
        const double a = 6.28318530717958 / 60;
        for (size_t i = 0; i < 60; i += 7) {
            const double first = std::atan2(dots[2 * i]->cPtY, dots[2 * i]->cPtX);
            const double second = std::atan2(dots[2 * i + 1]->cPtY, dots[2 * i + 1]->cPtX);
            EXPECT_NEAR(std::remainder(first - (i * a - 1.570796326794895), 2 * M_PI), 0, 1e-12) << i;
            EXPECT_NEAR(std::remainder(second - first, 2 * M_PI), 0.0846153846153846, 1e-12) << i;
        }
        EXPECT_NEAR(EntitiesOf<glDimDiametric>(*b)[0]->Angle, 30, 1e-12);
    }
    // No outline: nothing, in both designs (a paired dot would divide by the radius).
    for (const double R : {0.0, -0.1, std::nan("")})
        for (const bool paired : {false, true})
            EXPECT_EQ(PileCage(ColumnPile()).DrawPileSection(R, 22, 0.05, paired, 0, 0)->Count(), 0) << R;
}

TEST(PileCage, BarsOnACircleInElevation)
{
    struct Case {
        int32_t n;
        bool first, paired;
        std::vector<double> xs; // the left ends of the green lines at y0, left to right of drawing
    } cases[] = {
        // On the axis twice, then the outermost pair, never doubled.
        {4, true, false, {0, 0, -1, 1}},
        {4, true, true, {0, 0, 0.02, 0.02, -1, 1}},
    };
    for (const Case& c : cases) {
        const glBlockPtr b = PileCage::DrawBarsOnCircle(0, 0, 1, 1, 2, c.n, QString(), c.first, c.paired, false, 0.5, 0);
        std::vector<double> xs;
        for (const glLine* l : LinesOf(*b, 0xFF00))
            xs.push_back(l->sPtX());
        ExpectNear(xs, c.xs, 1e-12);
        EXPECT_TRUE(LinesOf(*b, 0xFF).empty());
        EXPECT_TRUE(EntitiesOf<glDimRebar>(*b).empty());
    }
    // 22 bars half a step from the axis, paired: six positions a side, the last at an angle just
    // past pi/2 within the tolerance, drawn at +-r but not doubled.
    const glBlockPtr b = PileCage::DrawBarsOnCircle(1, 0, 0.5, 0.4, 2, 22, "2", false, true, true, 0.8, 1122734746);
    const auto green = LinesOf(*b, 0xFF00);
    ASSERT_EQ(green.size(), 5u * 4 + 2);
    EXPECT_NEAR(green[20]->sPtX(), 0.5, 1e-12);
    EXPECT_NEAR(green[21]->sPtX(), 1.5, 1e-12);
    EXPECT_NEAR(green[21]->ePtX(), 1.4, 1e-12);
    EXPECT_NEAR(green[2]->sPtX(), green[0]->sPtX() + 0.02, 1e-15);
    // Ticks on the second line of each pair at 0.8 of the height; the callout through them.
    const auto ticks = LinesOf(*b, 0xFF);
    ASSERT_EQ(ticks.size(), 12u);
    EXPECT_NEAR(ticks[0]->sPtX(), 1 - 0.45 * std::sin(kPi / 22) + 0.02, 1e-12);
    EXPECT_NEAR(ticks[0]->sPtY(), -1.6, 1e-12);
    EXPECT_NEAR(ticks[0]->ePtX() - ticks[0]->sPtX(), 0.08, 1e-12);
    const auto callouts = EntitiesOf<glDimRebar>(*b);
    ASSERT_EQ(callouts.size(), 1u);
    EXPECT_EQ(callouts[0]->Value, "2");
    EXPECT_EQ(callouts[0]->Pitch(), 1122734746);
    EXPECT_NEAR(callouts[0]->insPtX, 0.55, 1e-12);
    EXPECT_NEAR(callouts[0]->comPt2X, 0.55 + 1.3, 1e-12);
    // No bar: nothing, and no endless walk round a circle of a negative count.
    EXPECT_EQ(PileCage::DrawBarsOnCircle(0, 0, 1, 1, 1, 0, "1", true, false, false, 0.5, 0)->Count(), 0);
    EXPECT_EQ(PileCage::DrawBarsOnCircle(0, 0, 1, 1, 1, -4, "1", true, false, false, 0.5, 0)->Count(), 0);
}

TEST(PileCage, HelixAndSpiralLength)
{
    const double step = 0.1570796326794895;
    const glBlockPtr oneStep = PileCage::DrawHelix(0, 0, 1, 1, 0.3, 0.3 + step, 0.1);
    const auto one = Polylines(*oneStep);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->VertexCount(), 2);
    EXPECT_EQ(one[0]->lColor, 0xFF00);
    EXPECT_EQ(PileCage::DrawHelix(0, 0, 1, 1, 0.3, 0.3 + step * 0.999999, 0.1)->Count(), 0);
    EXPECT_EQ(PileCage::DrawHelix(0, 0, 1, 1, 0, std::nan(""), 0.1)->Count(), 0);
    // The last vertex at radius r2, one pitch lower for every turn.
    const glBlockPtr turns = PileCage::DrawHelix(2, 1, 0.6, 0.4, 0, 40 * step, 0.2);
    const auto narrowing = Polylines(*turns);
    const std::vector<double>& p = narrowing[0]->Pts();
    ASSERT_EQ(narrowing[0]->VertexCount(), 41);
    EXPECT_NEAR(p[40 * 3], 2 + 0.4 * std::cos(40 * step), 1e-12);
    EXPECT_NEAR(p[40 * 3 + 1], 1 - 0.2, 1e-12);

    struct Case {
        double r1, r2, s, L, length;
    } cases[] = {
        {0.5, 0.5, 0.1, 1.0, 31.431838000806344},
        {0.5, 1.0, 0.1, 1.0, std::sqrt(std::pow(kPi * 4 / 3, 2) + 0.01) * 10}, // the harmonic mean
        {0.775, 0.575, 0.1, 1, 41.49271061544679},                              // the N5 spiral
        {0, 0.5, 0.1, 1, 0},
        {0.5, -0.5, 0.1, 1, 0},
        {0.5, 0.5, 0, 1, 0},
        {0.5, 0.5, -0.1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PileCage::GetSpiralLength(c.r1, c.r2, c.s, c.L), c.length, 1e-12)
            << c.r1 << " " << c.r2 << " " << c.s;
}

TEST(PileCage, SpiralDetailsOfBothDesigns)
{
    {   // The column spiral: 640 steps, 16 turns from (0, 0) to (0, -1.6).
        const glBlockPtr b = PileCage(ColumnPile()).DrawColumnSpiral();
        const auto helix = Polylines(*b);
        ASSERT_EQ(helix.size(), 1u);
        ASSERT_EQ(helix[0]->VertexCount(), 641);
        const std::vector<double>& p = helix[0]->Pts();
        EXPECT_NEAR(p[0], 0, 1e-12);
        EXPECT_NEAR(p[640 * 3], 0, 1e-12);
        EXPECT_NEAR(p[640 * 3 + 1], -1.6, 1e-12);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts), (QStringList{"@10", "h", "6", "^10", "113.5"}));
        EXPECT_EQ(PicksOf(texts, "6"), std::vector<int32_t>{KeyHash("N6直径")});
        EXPECT_NEAR(Found(texts, "113.5").y, -1.6, 1e-12);
    }
    struct Case {
        PileCage::Record record;
        const char* mark;
        int32_t markPick, densePick;
        double rt;
    } cases[] = {
        {ColumnPile(), "7", KeyHash("N7直径"), KeyHash("N7钢筋加密段长"), 0.5675},
        {Pile(), "3", 206350008, 112496653, 0.5925},
    };
    for (const Case& c : cases) {
        const glBlockPtr b = PileCage(c.record).DrawHoopDetail();
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts), (QStringList{"@10", "@20", "800", "L2-800", c.mark, "^10", "118.5"})) << c.mark;
        EXPECT_EQ(PicksOf(texts, c.mark), std::vector<int32_t>{c.markPick});
        EXPECT_EQ(PicksOf(texts, "800"), std::vector<int32_t>{c.densePick});
        EXPECT_EQ(PicksOf(texts, "L2-800"), std::vector<int32_t>{-1});
        const DrawnText& dense = Found(texts, "800");
        EXPECT_NEAR(dense.x, 0.2 - 0.5925, 1e-12);
        EXPECT_EQ(dense.y2, -1.5);
        EXPECT_NEAR(Found(texts, "118.5").y, -3.55, 1e-12);
        // Four helices end to end: 400, 190, 190 and 200 steps; the first widens from rt to rp.
        const auto helices = Polylines(*b);
        ASSERT_EQ(helices.size(), 5u); // and the break line
        EXPECT_EQ(helices[0]->VertexCount(), 401);
        EXPECT_NEAR(helices[0]->Pts()[10 * 3], -(c.rt + 10 * (0.5925 - c.rt) / 400), 1e-12);
        EXPECT_EQ(helices[1]->VertexCount(), 191);
        EXPECT_EQ(helices[3]->VertexCount(), 191);
        EXPECT_EQ(helices[4]->VertexCount(), 201);
        EXPECT_NEAR(helices[0]->Pts()[400 * 3 + 1], -1.0, 1e-12);
        EXPECT_NEAR(helices[1]->Pts()[190 * 3], 0.5925, 1e-12);
        EXPECT_NEAR(helices[1]->Pts()[190 * 3 + 1], -1.475, 1e-12);
        EXPECT_NEAR(helices[3]->Pts()[1], -1.6, 1e-12);
        EXPECT_NEAR(helices[4]->Pts()[200 * 3 + 1], -3.55, 1e-12);
    }
    // The N5 spiral of a flared top: the same for a column or a pile of the cage's radius.
    const auto top = DrawnTexts(*PileCage::DrawTopSpiral(0.575, 1.3, 0.2, 12));
    EXPECT_EQ(TextsOf(top), (QStringList{"5", "&12", "115", "10x10"}));
    EXPECT_NEAR(Found(top, "10x10").x, -0.85, 1e-12);
}

TEST(PileCage, HoopLines)
{
    const PileCage cage(Pile()); // ticks at half the main bars' spacing on the pile: 1.3 pi / 22 / 2
    const double xc = 1.3 * kPi / 22 * 0.5;
    const glBlockPtr b = cage.DrawHoopLines(0, -0.1, 0.755, 0.575, 0.15, 7, "5", 208197050);
    const auto hoops = LinesOf(*b, 0xFF00);
    ASSERT_EQ(hoops.size(), 7u);
    EXPECT_NEAR(hoops[0]->sPtX(), -0.755, 1e-12);
    EXPECT_NEAR(hoops[6]->ePtX(), 0.575, 1e-12);
    EXPECT_NEAR(hoops[6]->sPtY(), -1.0, 1e-12);
    const auto ticks = LinesOf(*b, 0xFF);
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_NEAR(ticks[3]->sPtX(), xc, 1e-12);
    const auto callout = EntitiesOf<glDimRebar>(*b);
    ASSERT_EQ(callout.size(), 1u);
    EXPECT_NEAR(callout[0]->insPtY, -1.0, 1e-12);
    EXPECT_NEAR(callout[0]->comPt2Y, -1.0 + 8 * 0.15, 1e-12);
    EXPECT_EQ(callout[0]->Pitch(), 208197050);
    // No mark: the lines alone. One hoop: a line of half width r1. None: nothing.
    EXPECT_EQ(cage.DrawHoopLines(0, 0, 1, 0.5, 0.1, 7, QString(), 0)->Count(), 7);
    const glBlockPtr one = cage.DrawHoopLines(0, 0, 0.7, 0.5, 0.1, 1, QString(), 0);
    const auto single = LinesOf(*one, 0xFF00);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->sPtX(), -0.7);
    EXPECT_EQ(single[0]->ePtX(), 0.7);
    EXPECT_EQ(cage.DrawHoopLines(0, 0, 0.7, 0.5, 0.1, 0, "5", 0)->Count(), 0);
}

TEST(PileCage, RingsBarShapesAndLocatingBars)
{
    const PileCage pile(Pile());
    // The shelf follows the text below it, 0.3 at least.
    const std::pair<const char*, double> shelves[] = {{"", 0.3}, {"362.9", 0.5}, {"平均362.9", 0.7}};
    for (const auto& [below, shelf] : shelves) {
        const glBlockPtr b = pile.DrawStiffenerRing(0.6, "120", "4", "&22", QString::fromUtf8(below), false, 207273529);
        const auto callout = EntitiesOf<glDimRebar>(*b);
        ASSERT_EQ(callout.size(), 1u);
        EXPECT_NEAR(callout[0]->comPt2X - callout[0]->comPt1X, shelf, 1e-12) << below;
        EXPECT_NEAR(callout[0]->insPtX, 0.3, 1e-12);
        EXPECT_EQ(callout[0]->Pitch(), 207273529);
        EXPECT_TRUE(Polylines(*b).empty()) << "no triangle";
        const auto texts = DrawnTexts(*b);
        EXPECT_NEAR(Found(texts, "&22").x, 0.3 + 0.1 + shelf / 2, 1e-12);
    }
    {   // The ring and its lap: the arc leaves 0.33 rad open, the tangent arc laps 15 cm.
        const glBlockPtr b = pile.DrawStiffenerRing(0.6, "120", "4", "&22", "391", true, 0);
        const auto arc = EntitiesOf<glArcGeo>(*b);
        ASSERT_EQ(arc.size(), 1u);
        EXPECT_EQ(arc[0]->StartD, 2.33);
        EXPECT_EQ(arc[0]->EndD, 2.0);
        const auto lap = EntitiesOf<glArc>(*b);
        ASSERT_EQ(lap.size(), 1u);
        EXPECT_NEAR(lap[0]->sPtAng(), 0.809203673205105, 1e-15);
        EXPECT_NEAR(lap[0]->length(), 0.33 * 0.6 + 0.15, 1e-15);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts), (QStringList{"15", "120", "4", "&22", "391", "103.9", "7", "&22", "311.8"}));
        EXPECT_EQ(PicksOf(texts, "7"), std::vector<int32_t>{KeyHash("N7直径")});
        EXPECT_NEAR(Found(texts, "103.9").y, -0.3, 1e-12);
        ASSERT_EQ(Polylines(*b).size(), 1u);
        EXPECT_TRUE(Polylines(*b)[0]->Lclose());
    }
    EXPECT_EQ(PicksOf(DrawnTexts(*PileCage(ColumnPile()).DrawStiffenerRing(0.6, "", "8", "", "", true, 0)), "10"),
              std::vector<int32_t>{KeyHash("N10直径")});
    {   // The rings as the designs ask for them: the N4 ring and the averaged N5 hoop of the flare.
        const auto n4 = DrawnTexts(*pile.DrawRing(0.575, 25, 22, std::nullopt, "4", false, 0));
        EXPECT_EQ(TextsOf(n4).mid(1, 4), (QStringList{"119.7", "4", "&22", "391"}));
        const auto n5 = DrawnTexts(*pile.DrawRing(0.575, 25, 12, 0.2, "5", false, 0));
        EXPECT_EQ(TextsOf(n5).mid(1, 4), (QStringList{"平均129.4", "5", "&12", "平均421.5"}));
    }

    struct Shape {
        double a, c;
        int triangles;
        QStringList texts;
        double topTriangleX; // the triangle's first vertex
    } shapes[] = {
        {0.2, -0.2, 2, {"1", "&25", "h+4.0", "20", "100", "102", "20", "100", "102"}, 0.35},
        {-0.2, 0, 1, {"1", "&25", "h+4.0", "20", "100", "102"}, -0.35},
        {0, -0.2, 1, {"1", "&25", "h+4.0", "20", "100", "102"}, 0},
    };
    for (const Shape& s : shapes) {
        const glBlockPtr b = PileCage::DrawBarShape(s.a, 1, 9.5, s.c, 1, "1", "&25", "h+4.0", 0.5, 1122734746);
        const auto lines = Polylines(*b);
        ASSERT_EQ(lines.size(), size_t(1 + s.triangles));
        ExpectNear(lines[0]->Pts(), {s.a, 1, 0, 0, 0, 0, 0, -9.5, 0, s.c, -10.5, 0});
        EXPECT_EQ(TextsOf(DrawnTexts(*b)), s.texts) << s.a;
        if (s.a != 0) {
            EXPECT_NEAR(lines[1]->Pts()[0], s.topTriangleX, 1e-12);
            // The vertical leg's label stands on the outer side.
            EXPECT_EQ(EntitiesOf<glDimText>(*b)[3]->AlignMode, s.a > 0 ? 7 : 1);
        }
        EXPECT_NEAR(EntitiesOf<glDimRebar>(*b)[0]->insPtY, -4.75, 1e-12);
    }

    {   // The locating bar: stands off by the cover less 1 cm, its length "58" whatever the cover.
        const auto texts = DrawnTexts(*pile.DrawLocatingBar(0, 0, true, false));
        EXPECT_EQ(TextsOf(texts), (QStringList{"8", "6.5", "10", "15", "10", "6", "&12", "58"}));
        EXPECT_EQ(PicksOf(texts, "6"), std::vector<int32_t>{KeyHash("N6直径")});
        EXPECT_NEAR(Found(texts, "6.5").x2, 0.065, 1e-15);
        PileCage::Record thick = Pile();
        thick.pileCover = 0.1;
        EXPECT_NE(FindText(DrawnTexts(*PileCage(thick).DrawLocatingBar(0, 0, true, false)), "58"), nullptr);
        EXPECT_NE(FindText(DrawnTexts(*PileCage(thick).DrawLocatingBar(0, 0, true, false)), "9"), nullptr);
    }
    const glBlockPtr plain = pile.DrawLocatingBar(0.6, -1.5, false, true);
    const auto outline = Polylines(*plain);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(plain->Count(), 1);
    EXPECT_EQ(outline[0]->lColor, 0xFFFF);
    ExpectNear(outline[0]->Pts(), {-0.6, -1.245, 0, -0.6, -1.345, 0, -0.665, -1.425, 0, -0.665, -1.575, 0, -0.6, -1.655, 0,
                                   -0.6, -1.755, 0},
               1e-12);
}
