/*
 * Tests a polyline whose vertices are (x, y, direction) triples. It covers lookup of points and
 * cross lines by distance along the path, offsetting, appending, mirroring, drawing, export and
 * trimming between two lines. Most cases start from Corner, a three-vertex open path built through
 * a block, and compare results within a tolerance through ExpectPoint. Distances before the start
 * clamp to the first vertex, and an empty path makes each lookup throw std::out_of_range.
 */
#include "glPLineAlf.h"

#include "Geo.h"
#include "GlCapture.h"
#include "RecordedExport.h"
#include "VertexList.h"
#include "glBlock.h"

#include <gtest/gtest.h>

namespace {

// Along +x for 10, then up for 10.
std::shared_ptr<glPLineAlf> Corner()
{
    glBlock b;
    b.AddPLineAlf({0, 0, 0, 10, 0, 0, 10, 10, Geo::HALF_PI}, false);
    // The block counts its items from 1, so Item(1) is the one polyline just added; the cast
    // yields null if that item is of another type.
    return std::dynamic_pointer_cast<glPLineAlf>(b.Item(1));
}

void ExpectPoint(const std::array<double, 3>& got, const std::array<double, 3>& want)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], want[k], 1e-9) << "index " << k;
}

} // namespace

TEST(glPLineAlf, PointsAlongThePath)
{
    auto p = Corner();
    struct Case {
        double dist;
        std::array<double, 3> want;
    } cases[] = {
        {5, {5, 0, 0}},
        {10, {10, 0, 0}},               // an inner vertex, found as the start of the next segment
        {15, {10, 5, Geo::PI / 4}},     // the direction is interpolated too
        {25, {10, 15, Geo::HALF_PI}},   // beyond the end straight on along the last direction
        {-3, {0, 0, 0}},
    };
    // At 15 the point lies 5 into the second segment, halfway along it, so its direction is
    // halfway between 0 and HALF_PI. At 25 it is 5 past the end of the 20-long path and carries on
    // upward from (10, 10).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dist);
        ExpectPoint(p->getPt(c.dist), c.want);
    }
    glPLineAlf single;
    single.setPts({1, 1, 0});
    // A single vertex has no segment, so the point moves from (1, 1) along the vertex's own
    // direction 0 by the distance 2.
    ExpectPoint(single.getPt(2), {3, 1, 0});
    single.setPts({});
    EXPECT_THROW(single.getPt(0), std::out_of_range);
}

TEST(glPLineAlf, OffsetMovesEachVertexAcrossItsOwnDirection)
{
    auto p = Corner();
    p->setLclose(true);
    p->lColor = 0xFF;
    p->setLayer("C");
    // A positive distance goes to the right of each vertex's direction. So (0, 0) heading 0 moves
    // to (0, -1), and (10, 10) heading HALF_PI moves to (11, 10).
    auto right = p->Offset(1);
    EXPECT_EQ(right->VertexCount(), 3);
    ExpectPoint({right->Pts()[0], right->Pts()[1], right->Pts()[2]}, {0, -1, 0});
    ExpectPoint({right->Pts()[6], right->Pts()[7], right->Pts()[8]}, {11, 10, Geo::HALF_PI});
    // The offset path comes back open though the source was closed, while colour and layer carry
    // over.
    EXPECT_FALSE(right->Lclose());
    EXPECT_EQ(right->lColor, 0xFF);
    EXPECT_EQ(right->Layer(), "C");
    auto left = p->Offset(-1);
    // A negative distance goes to the left, so the first vertex ends at y = 1.
    EXPECT_NEAR(left->Pts()[1], 1, 1e-12);
}

TEST(glPLineAlf, AppendKeepsEveryVertex)
{
    auto p = Corner();
    glPLineAlf tail;
    tail.setPts({10, 10, 0, 20, 10, 0});
    p->AppendPLine(tail);
    // The tail's first vertex repeats the corner's last, (10, 10), and is kept, giving 3 + 2
    // vertices.
    EXPECT_EQ(p->VertexCount(), 5);
    // The scope's third components span the directions, 0 to HALF_PI.
    EXPECT_EQ(p->GetScope(), (Scope{0, 0, 0, 20, 10, Geo::HALF_PI}));
    // Appending the path to itself doubles it to 10 vertices.
    p->AppendPLine(*p);
    EXPECT_EQ(p->VertexCount(), 10);
}

// Reflected, each direction is reflected with the path: the image of a path running along +x in
// the y axis runs along -x.
TEST(glPLineAlf, MirrorReflectsTheDirections)
{
    struct Case {
        double x2, y2;
        double want;
    } cases[] = {
        {100, 0, -Geo::PI / 4},
        {-100, 0, -Geo::PI / 4},
        {0, 100, Geo::PI - Geo::PI / 4},
        {10, 10, Geo::PI / 4},
    };
    for (const Case& c : cases) {
        glPLineAlf p;
        p.setPts({1, 1, Geo::PI / 4});
        // A direction d reflected in a line at angle m becomes 2m - d. So m = 0 gives -PI/4 and m
        // = HALF_PI gives PI - PI/4, while the line at PI/4 leaves PI/4 as it is. Whether the line
        // runs along +x or -x makes no difference.
        p.Mirror(0, 0, c.x2, c.y2);
        EXPECT_NEAR(p.Pts()[2], c.want, 1e-12) << c.x2 << ", " << c.y2;
    }
}

TEST(glPLineAlf, DrawsTheDirectionAsDepthAndExportsThePlainPath)
{
    auto p = Corner();
    p->setLclose(true);
    p->LType = 1;
    GlCapture cap;
    // Draw's third argument is subtracted from each direction to give the depth: 0 - 1 = -1 and
    // HALF_PI - 1 = 0.5708. The first three recorded calls are skipped, and the closed path
    // repeats its first vertex.
    cap.Run([&] { p->Draw(0, 0, 1); });
    EXPECT_EQ(cap.rec.Lines().mid(3), QStringList({"LineWidth(1)", "Begin(3)", "Vertex3f(0, 0, -1)",
                                                   "Vertex3f(10, 0, -1)", "Vertex3f(10, 10, 0.5708)",
                                                   "Vertex3f(0, 0, -1)", "End()"}));
    RecordedExport e;
    // The export drops the directions and sends only x and y, and LType 1 comes out as the CENTER
    // line type.
    EXPECT_EQ(e.Calls([&] { p->ToDWG(); }), QStringList({
                                                "ModelSpace#1.AddLightWeightPolyline((0, 0, 10, 0, 10, 10)) -> LWPolyline#1",
                                                "LWPolyline#1.Closed = True",
                                                "LWPolyline#1.Color = 7s",
                                                "LWPolyline#1.Linetype = \"CENTER\"",
                                                "LWPolyline#1.LinetypeGeneration = True",
                                                "LWPolyline#1.Layer = \"0\"",
                                            }));
}

TEST(glPLineAlf, CrossLinesAlongThePath)
{
    auto p = Corner();
    p->lColor = 0xFF;
    p->setLayer("N");
    struct Case {
        double dist, length;
        bool fromEnd;
        Pt2 start, end;
    } cases[] = {
        {5, 10, false, {5, 5}, {5, -5}},
        {25, 10, false, {5, 10}, {15, 10}}, // not extended: the last vertex
        {5, 4, true, {10 - std::sqrt(2.0), 5 + std::sqrt(2.0)}, {10 + std::sqrt(2.0), 5 - std::sqrt(2.0)}},
        {-2, 2, false, {0, 1}, {0, -1}},
        {30, 2, true, {0, 1}, {0, -1}}, // from the end past the start: the first vertex
    };
    // With fromEnd, the distance 5 is measured back from (10, 10), giving (10, 5) with direction
    // PI/4; half the length, 2, then splits into sqrt(2) along each axis. Distances below 0, or
    // past the start when measured from the end, clamp to the first vertex.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dist);
        // The cross line has the given length and is centred on the path point, with its start on
        // the left of the direction and its end on the right.
        glLinePtr n = p->getNormal(c.dist, c.length, c.fromEnd);
        EXPECT_TRUE(Near({n->sPtX(), n->sPtY()}, c.start, 1e-9));
        EXPECT_TRUE(Near({n->ePtX(), n->ePtY()}, c.end, 1e-9));
        EXPECT_EQ(n->lColor, 0xFF);
        EXPECT_EQ(n->Layer(), "N");
    }
    glPLineAlf empty;
    empty.setPts({});
    // Called with only a distance, getNormal also throws on an empty path.
    EXPECT_THROW(empty.getNormal(1), std::out_of_range);
}

TEST(glPLineAlf, TrimmedBetweenTwoLines)
{
    auto vertical = [](double x) {
        auto l = std::make_shared<glLine>();
        l->setsPtX(x);
        l->setePtX(x);
        l->setsPtY(-1);
        l->setePtY(1);
        return l;
    };
    auto horizontal = [](double y) {
        auto l = std::make_shared<glLine>();
        l->setsPtY(y);
        l->setePtY(y);
        l->setePtX(1);
        return l;
    };
    struct Case {
        const char* what;
        std::vector<double> path;
        glLinePtr line1, line2;
        std::vector<double> want;
    } cases[] = {
        {"one segment", {0, 0, 0, 10, 0, 0}, vertical(2), vertical(8), {2, 0, 0, 8, 0, 0}},
        {"one segment, lines swapped", {0, 0, 0, 10, 0, 0}, vertical(8), vertical(2), {8, 0, 0, 2, 0, 0}},
        {"across the corner", {0, 0, 0, 10, 0, 0, 10, 10, 1}, vertical(4), horizontal(6),
         {4, 0, 0, 10, 0, 0, 10, 6, Geo::HALF_PI}},
        {"across the corner, lines swapped", {0, 0, 0, 10, 0, 0, 10, 10, 1}, horizontal(6), vertical(4),
         {4, 0, 0, 10, 0, 0, 10, 6, Geo::HALF_PI}},
        {"a crossing on the shared vertex belongs to the earlier segment", {0, 0, 0, 10, 0, 0, 10, 10, 1},
         vertical(10), horizontal(5), {10, 0, 0, 10, 0, 0, 10, 5, Geo::HALF_PI}},
        {"a line parallel to every segment", {0, 0, 0, 10, 0, 0}, vertical(2), horizontal(3), {0, 0, 0, 10, 0, 0}},
        {"a line that misses", {0, 0, 0, 10, 0, 0}, vertical(2), vertical(12), {0, 0, 0, 10, 0, 0}},
        {"a single vertex", {0, 0, 0}, vertical(0), vertical(0), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glPLineAlf p;
        p.setPts(c.path);
        // The extent is asked for before trimming, and the check at the end shows that afterwards
        // it matches the trimmed vertices.
        p.GetScope();
        // The kept part runs from the crossing with line1 to the crossing with line2. On one
        // segment, swapping the lines reverses the result, but across the corner the path's own
        // order is kept. Each cut vertex takes the direction of its segment, so (10, 6) gets
        // HALF_PI instead of the vertex's 1. If one line misses or runs parallel, the path stays
        // as it was.
        p.TrimedbyLine(c.line1, c.line2);
        ASSERT_EQ(p.Pts().size(), c.want.size());
        for (size_t i = 0; i < c.want.size(); ++i)
            EXPECT_NEAR(p.Pts()[i], c.want[i], 1e-12) << i;
        EXPECT_EQ(p.GetScope(), VertexList::Extent(p.Pts()));
    }
}
