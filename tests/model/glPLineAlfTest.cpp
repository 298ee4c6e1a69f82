#include "glPLineAlf.h"

#include "Geo.h"
#include "GlCapture.h"
#include "RecordedExport.h"
#include "glBlock.h"

#include <gtest/gtest.h>

namespace {

// Along +x for 10, then up for 10.
std::shared_ptr<glPLineAlf> Corner()
{
    glBlock b;
    b.AddPLineAlf({0, 0, 0, 10, 0, 0, 10, 10, Geo::HALF_PI}, false);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dist);
        ExpectPoint(p->getPt(c.dist), c.want);
    }
    glPLineAlf single;
    single.setPts({1, 1, 0});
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
    auto right = p->Offset(1);
    EXPECT_EQ(right->VertexCount(), 3);
    ExpectPoint({right->Pts()[0], right->Pts()[1], right->Pts()[2]}, {0, -1, 0});
    ExpectPoint({right->Pts()[6], right->Pts()[7], right->Pts()[8]}, {11, 10, Geo::HALF_PI});
    EXPECT_FALSE(right->Lclose());
    EXPECT_EQ(right->lColor, 0xFF);
    EXPECT_EQ(right->Layer(), "C");
    auto left = p->Offset(-1);
    EXPECT_NEAR(left->Pts()[1], 1, 1e-12);
}

TEST(glPLineAlf, AppendKeepsEveryVertex)
{
    auto p = Corner();
    glPLineAlf tail;
    tail.setPts({10, 10, 0, 20, 10, 0});
    p->AppendPLine(tail);
    EXPECT_EQ(p->VertexCount(), 5);
    EXPECT_EQ(p->GetScope(), (Scope{0, 0, 0, 20, 10, Geo::HALF_PI}));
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
    cap.Run([&] { p->Draw(0, 0, 1); });
    EXPECT_EQ(cap.rec.Lines().mid(3), QStringList({"LineWidth(1)", "Begin(3)", "Vertex3f(0, 0, -1)",
                                                   "Vertex3f(10, 0, -1)", "Vertex3f(10, 10, 0.5708)",
                                                   "Vertex3f(0, 0, -1)", "End()"}));
    RecordedExport e;
    EXPECT_EQ(e.Calls([&] { p->ToDWG(); }), QStringList({
                                                "ModelSpace#1.AddLightWeightPolyline((0, 0, 10, 0, 10, 10)) -> LWPolyline#1",
                                                "LWPolyline#1.Closed = True",
                                                "LWPolyline#1.Color = 7s",
                                                "LWPolyline#1.Linetype = \"CENTER\"",
                                                "LWPolyline#1.LinetypeGeneration = True",
                                                "LWPolyline#1.Layer = \"0\"",
                                            }));
}
