#include "glPLine.h"

#include "Geo.h"
#include "GlCapture.h"
#include "RecordedExport.h"
#include "glBlock.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<glPLine> Only(glBlock& b) { return std::dynamic_pointer_cast<glPLine>(b.Item(b.Count())); }

std::shared_ptr<glPLine> PLine(std::vector<double> pts, bool closed = false)
{
    glBlock b;
    b.AddPLine(pts, closed);
    return Only(b);
}

std::vector<Pt2> Drawn(glPLine& p)
{
    GlCapture cap;
    cap.Run([&] { p.Draw(0, 0, 0); });
    return cap.Strip();
}

} // namespace

// One open segment from (0, 0) to (10, 0) with a bulge: the arc is drawn with 128 pieces to a
// full turn, then the end vertex once more. The arc's centre and radius follow from the sagitta
// b * 5 on the right of the chord.
TEST(glPLine, BulgeArcsAreDrawnOnTheirCircleWithASweepProportionalCount)
{
    struct Case {
        double bulge;
        int segments; // 0: the start point alone, then straight on to the end
    } cases[] = {
        {1, 64},                      // half circle
        {-1, 64},                     // the same on the other side
        {std::tan(Geo::PI / 8), 32},  // quarter circle
        {std::tan(0.33 / 4), 7},      // 6.73 pieces round up, not down
        {std::tan(0.30 / 4), 6},      // 6.11 round down
        {2, 90},                      // more than a half circle: the centre lies beyond the chord
        {0.005, 0},                   // a sweep of 0.02 rad is too small to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bulge);
        auto p = PLine({0, 0, c.bulge, 10, 0, 0});
        const std::vector<Pt2> s = Drawn(*p);
        if (c.segments == 0) {
            ASSERT_EQ(s.size(), 2u);
            EXPECT_TRUE(Near(s[0], {0, 0}) && Near(s[1], {10, 0}));
            continue;
        }
        ASSERT_EQ(s.size(), size_t(c.segments + 2));
        const double h = 5, r = h * (1 + c.bulge * c.bulge) / (2 * std::fabs(c.bulge));
        const Pt2 centre{5, (c.bulge > 0 ? r : -r) - c.bulge * h};
        for (const Pt2& q : s)
            EXPECT_NEAR(std::hypot(q.x - centre.x, q.y - centre.y), r, 1e-4);
        EXPECT_TRUE(Near(s.front(), {0, 0}));
        EXPECT_TRUE(Near(s[c.segments], {10, 0}));
        EXPECT_TRUE(Near(s.back(), {10, 0}));
        // The arc bulges to the right of the chord for a positive bulge.
        for (size_t i = 1; i < size_t(c.segments); ++i)
            EXPECT_LT(c.bulge > 0 ? s[i].y : -s[i].y, 0);
    }
    auto half = Drawn(*PLine({0, 0, 1, 10, 0, 0}));
    EXPECT_TRUE(Near(half[32], {5, -5}));
    auto other = Drawn(*PLine({0, 0, -1, 10, 0, 0}));
    EXPECT_TRUE(Near(other[32], {5, 5}));
}

TEST(glPLine, ClosingSegmentsAndTheLastBulge)
{
    glBlock b;
    b.AddRectang(0, 0, 10, 5);
    auto rect = Only(b);
    EXPECT_EQ(rect->Pts(), (std::vector<double>{0, 0, 0, 0, 5, 0, 10, 5, 0, 10, 0, 0}));
    EXPECT_TRUE(rect->Lclose());
    const std::vector<Pt2> r = Drawn(*rect);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_TRUE(Near(r[1], {0, 5}) && Near(r[4], {0, 0}));

    // Closed, the last vertex's bulge shapes the closing segment: a half circle above the chord.
    const std::vector<Pt2> c = Drawn(*PLine({0, 0, 0, 10, 0, 1}, true));
    ASSERT_EQ(c.size(), 2u + 65u);
    EXPECT_TRUE(Near(c[1], {10, 0}) && Near(c[2], {10, 0}));
    EXPECT_TRUE(Near(c[2 + 32], {5, 5}));
    EXPECT_TRUE(Near(c.back(), {0, 0}));

    // Open, it changes nothing on screen.
    const std::vector<Pt2> o = Drawn(*PLine({0, 0, 0, 10, 0, 0, 10, 5, 0.5}));
    ASSERT_EQ(o.size(), 3u);
    EXPECT_TRUE(Near(o[2], {10, 5}));
}

TEST(glPLine, DrawsWithItsColourPatternAndWidth)
{
    glBlock b;
    b.AddPLine({0, 0, 0, 10, 0, 0}, false, 0xFF, 3, 2);
    GlCapture cap;
    cap.Run([&] { Only(b)->Draw(1, 2, 3); });
    EXPECT_EQ(cap.rec.Lines(), QStringList({"Color3f(1, 0, 0)", "LineStipple(1, 255)", "Enable(2852)", "LineWidth(3)",
                                            "Begin(3)", "Vertex3f(-1, -2, -3)", "Vertex3f(9, -2, -3)", "End()"}));
}

TEST(glPLine, ExtentCoversTheVerticesAndTheBulgeRange)
{
    auto p = PLine({0, 0, 1, 10, 0, 0});
    EXPECT_EQ(p->GetScope(), (Scope{0, 0, 0, 10, 0, 1})); // the arc's low point is not included
    p->setPts({2, 3, 0, -4, 8, 0, 6, -1, 0});
    EXPECT_EQ(p->GetScope(), (Scope{-4, -1, 0, 6, 8, 0}));
    p->setPts({});
    EXPECT_EQ(p->GetScope(), (Scope{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Drawn(*p).empty());
}

TEST(glPLine, KeepsItsOwnCopyOfThePoints)
{
    std::vector<double> pts{0, 0, 0, 10, 0, 0};
    glBlock b;
    b.AddPLine(pts, false);
    pts[3] = 99;
    auto p = Only(b);
    EXPECT_EQ(p->Pts()[3], 10);

    p->setPitch(3);
    p->setLayer("A");
    auto c = std::dynamic_pointer_cast<glPLine>(p->Clone());
    EXPECT_EQ(c->Pitch(), 0);
    EXPECT_EQ(c->Layer(), "A");
    c->Change(0, 0, 5, 5, 0, 1);
    EXPECT_EQ(p->Pts(), (std::vector<double>{0, 0, 0, 10, 0, 0}));
    // A trailing incomplete vertex is ignored everywhere.
    p->setPts({0, 0, 0, 10, 0, 0, 99, 99});
    EXPECT_EQ(p->GetScope(), (Scope{0, 0, 0, 10, 0, 0}));
    EXPECT_EQ(Drawn(*p).size(), 2u);
}

TEST(glPLine, ThreeDimensionalModeReadsTheThirdValueAsHeight)
{
    auto p = PLine({0, 0, 5, 1, 0, 6}, true);
    p->Is3DLine = true;
    GlCapture cap;
    cap.Run([&] { p->Draw(0, 0, 1); });
    EXPECT_EQ(cap.rec.Primitives(GlApi::LINE_STRIP).at(0), (std::vector<double>{0, 0, 4, 1, 0, 5, 0, 0, 4}));
    // Reflected in a line of the drawing plane, a height stays a height.
    p->Mirror(0, 0, 100, 0);
    EXPECT_EQ(p->Pts(), (std::vector<double>{0, 0, 5, 1, 0, 6}));

    RecordedExport e;
    EXPECT_EQ(e.Calls([&] { p->ToDWG(); }),
              QStringList({"ModelSpace#1.Add3DPoly((0, 0, 5, 1, 0, 6)) -> Polyline3D#1", "Polyline3D#1.Closed = True",
                           "Polyline3D#1.Color = 7s", "Polyline3D#1.Layer = \"0\""}));
}

TEST(glPLine, ExportsALightweightPolylineWithBulgesThenColourLineTypeAndLayer)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("标注"));
    b.AddPLine({0, 0, 1, 10, 0, 0, 10, 5, -0.5}, true, 0xFF, 1, 2);
    b.AddRectang(0, 0, 10, 5);
    RecordedExport e;
    EXPECT_EQ(e.Calls([&] { b.ToDWG(); }),
              QStringList({
                  "ModelSpace#1.AddLightWeightPolyline((0, 0, 10, 0, 10, 5)) -> LWPolyline#1",
                  "LWPolyline#1.Closed = True",
                  "LWPolyline#1.SetBulge(0, 1)",
                  "LWPolyline#1.SetBulge(2, -0.5)",
                  "LWPolyline#1.Color = 1s",
                  "LWPolyline#1.Linetype = \"DASHED\"",
                  "LWPolyline#1.LinetypeGeneration = True",
                  QStringLiteral("LWPolyline#1.Layer = \"标注\" !! 0x80200014"),
                  QStringLiteral("Layers#1.Add(\"标注\") -> Layer#2"),
                  QStringLiteral("LWPolyline#1.Layer = \"标注\""),
                  "ModelSpace#1.AddLightWeightPolyline((0, 0, 0, 5, 10, 5, 10, 0)) -> LWPolyline#2",
                  "LWPolyline#2.Closed = True",
                  "LWPolyline#2.Color = 7s",
                  "LWPolyline#2.LinetypeGeneration = True",
                  QStringLiteral("LWPolyline#2.Layer = \"标注\""),
              }));
}

TEST(glPLine, APolylineTheCadProgramRefusesIsSkipped)
{
    auto p = PLine({3, 4, 0});
    RecordedExport e;
    EXPECT_EQ(e.Calls([&] { p->ToDWG(); }).size(), 1); // the refused creating call, nothing after it
    EXPECT_TRUE(e.Created().empty());
}
