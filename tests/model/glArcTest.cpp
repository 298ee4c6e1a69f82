/*
 * Checks glArc, an arc given by start point, start heading, radius, length along the curve and a
 * turning direction, each built through glBlock::AddArc. Drawing is captured as a line strip,
 * export as recorded CAD calls, and GetPLine as x, y, heading triples. The checks cover which side
 * the arc turns to, how the direction is rounded and how many pieces the arc is handed out in.
 * They also check that degenerate radii stay out of drawing, export and extents, and that
 * transforms and clones keep the cached extent current.
 */
#include "glArc.h"

#include "Geo.h"
#include "GlCapture.h"
#include "RecordedExport.h"
#include "glBlock.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The block goes out of scope on return; the returned shared pointer keeps the arc alive.
std::shared_ptr<glArc> Arc(double r, double length, int16_t direction, double x = 0, double y = 0, double ang = 0)
{
    glBlock b;
    b.AddArc(x, y, ang, r, length, direction);
    return std::dynamic_pointer_cast<glArc>(b.Item(1));
}

const double kQuarter = 10 * Geo::HALF_PI; // a quarter of the circle of radius 10

} // namespace

TEST(glArc, TurnsToTheSideItsDirectionNames)
{
    struct Case {
        int16_t direction;
        Pt2 end;
        const char* exported;
    } cases[] = {
        {1, {10, 10}, "ModelSpace#1.AddArc((0, 10, 0), 10, -1.570796, 0) -> Arc#1"},
        {-1, {10, -10}, "ModelSpace#1.AddArc((0, -10, 0), 10, 0, 1.570796) -> Arc#1"},
        {0, {10, -10}, "ModelSpace#1.AddArc((0, -10, 0), 10, 0, 1.570796) -> Arc#1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        // Heading 0 from (0, 0): direction 1 turns left about centre (0, 10) and ends at (10, 10),
        // while -1 and 0 both turn right about (0, -10). The export gives that centre and the
        // angles seen from it, -pi/2 to 0 for the left turn.
        auto a = Arc(10, kQuarter, c.direction);
        GlCapture cap;
        cap.Run([&] { a->Draw(0, 0, 0); });
        const std::vector<Pt2> s = cap.Strip();
        // 129 points make 128 pieces. Point 64 is halfway, a turn of pi/4, so x = 10 sin(pi/4) and
        // |y| = 10 (1 − cos(pi/4)).
        ASSERT_EQ(s.size(), 129u);
        EXPECT_TRUE(Near(s.front(), {0, 0}));
        EXPECT_TRUE(Near(s.back(), c.end));
        EXPECT_TRUE(Near(s[64], {10 * std::sin(Geo::PI / 4), c.end.y * (1 - std::cos(Geo::PI / 4))}));
        RecordedExport e;
        const QStringList calls = e.Calls([&] { a->ToDWG(); });
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls[0], c.exported);
        // Colour -1 goes out as 7 and the layer as the default "0".
        EXPECT_EQ(calls.mid(1), QStringList({"Arc#1.Color = 7s", "Arc#1.Layer = \"0\""}));
    }
}

TEST(glArc, DirectionIsHeldAsAWholeNumber)
{
    glArc a;
    struct Case {
        double written, held;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}};
    for (const Case& c : cases) {
        a.setDirection(c.written);
        EXPECT_EQ(a.Direction(), c.held) << c.written;
    }
}

TEST(glArc, HandsOutOneSegmentPerUnitOfLength)
{
    struct Case {
        double length;
        size_t points;
    } cases[] = {{2.5, 4}, {0.4, 2}, {3, 5}};
    for (const Case& c : cases) {
        const std::vector<double> p = Arc(10, c.length, 1)->GetPLine();
        ASSERT_EQ(p.size(), 3 * c.points) << c.length;
        EXPECT_EQ(p[2], 0);                                   // the start direction
        EXPECT_NEAR(p[p.size() - 1], c.length / 10, 1e-12); // turned left by length / radius
    }
    EXPECT_TRUE(Arc(0, 5, 1)->GetPLine().empty());
    EXPECT_TRUE(Arc(glArc::kHidden, 5, 1)->GetPLine().empty());
}

// An arc without a usable radius is neither drawn nor exported and measures as its start point,
// so it cannot spoil the extent of the block that holds it.
TEST(glArc, ADegenerateArcHasTheExtentOfItsStartPoint)
{
    // -0.0 and the subnormal 1e-320 count as no radius, just like 0.
    for (double r : {0.0, -0.0, 1e-320}) {
        SCOPED_TRACE(r);
        glBlock b;
        b.AddArc(3, 4, 0, r, 5, 1);
        auto a = std::dynamic_pointer_cast<glArc>(b.Item(1));
        EXPECT_EQ(a->GetScope(), (Scope{3, 4, 0, 3, 4, 0}));
        b.AddCircle(0, 0, 1);
        // The unit circle spans (-1, -1)..(1, 1), and the arc adds only its start (3, 4).
        EXPECT_EQ(b.GetScope(), (Scope{-1, -1, 0, 3, 4, 0}));
        GlCapture cap;
        cap.Run([&] { a->Draw(0, 0, 0); });
        EXPECT_TRUE(cap.rec.Calls().empty());
        RecordedExport e;
        EXPECT_TRUE(e.Calls([&] { a->ToDWG(); }).isEmpty());
    }
}

TEST(glArc, TransformsKeepTheShapeAndMeasureIt)
{
    auto a = Arc(10, kQuarter, 1);
    // A quarter turn left from (0, 0) ends at (10, 10), so the largest x is 10.
    EXPECT_EQ(a->GetScope()[3], 10); // cached ...
    // Zooming about the origin by 2 along x doubles radius and length, and the start at x 0 stays
    // put.
    a->ChangeZoom(0, 0, 2, 1);
    EXPECT_EQ(a->Radius(), 20);
    EXPECT_EQ(a->length(), 2 * kQuarter);
    EXPECT_EQ(a->sPtX(), 0);
    EXPECT_NEAR(a->GetScope()[3], 20, 1e-9); // ... and renewed after a change
    a->setSPtX(5);
    EXPECT_NEAR(a->GetScope()[0], 5, 1e-9);

    a->setPitch(9);
    a->setLayer("B");
    // The clone keeps layer, extent and direction but starts with pitch 0.
    auto c = std::dynamic_pointer_cast<glArc>(a->Clone());
    EXPECT_EQ(c->Pitch(), 0);
    EXPECT_EQ(c->Layer(), "B");
    EXPECT_EQ(c->GetScope(), a->GetScope());
    EXPECT_EQ(c->Direction(), 1);
}
