/*
 * Tests a filled polygon entity: drawing it as one GL polygon in its colour, its extent,
 * mirroring, and export to the CAD program as a solid hatch. Each polygon is added through a
 * block, and RecordedExport captures the export calls in order.
 */
#include "glPolygon.h"

#include "GlCapture.h"
#include "RecordedExport.h"
#include "glBlock.h"

#include <gtest/gtest.h>

namespace {

const std::vector<double> kTriangle{0, 0, 0, 10, 0, 0, 0, 10, 0};

} // namespace

TEST(glPolygon, FillsOnePolygonInItsColour)
{
    glBlock b;
    b.AddPolygon(kTriangle, 0xFF);
    GlCapture cap;
    // Draw subtracts (5, 5, 1) from each vertex. Begin(9) is GL_POLYGON, and the colour 0xFF is
    // drawn as red.
    cap.Run([&] { b.Item(1)->Draw(5, 5, 1); });
    EXPECT_EQ(cap.rec.Lines(), QStringList({"Color3f(1, 0, 0)", "LineWidth(1)", "Begin(9)", "Vertex3f(-5, -5, -1)",
                                            "Vertex3f(5, -5, -1)", "Vertex3f(-5, 5, -1)", "End()"}));
    EXPECT_EQ(b.Item(1)->GetScope(), (Scope{0, 0, 0, 10, 10, 0}));
    // Clone gives no copy for a polygon.
    EXPECT_EQ(b.Item(1)->Clone(), nullptr);
}

TEST(glPolygon, MirrorKeepsTheThirdValues)
{
    glPolygon p;
    p.setPts({0, 0, 0.5, 10, 0, 0.5, 0, 10, 0.5});
    // The third values enter the extent as its z range.
    EXPECT_EQ(p.GetScope(), (Scope{0, 0, 0.5, 10, 10, 0.5}));
    // Reflecting in the x axis negates y only, so (0, 10) goes to (0, -10) and each 0.5 is kept.
    p.Mirror(0, 0, 100, 0);
    EXPECT_EQ(p.Pts(), (std::vector<double>{0, 0, 0.5, 10, 0, 0.5, 0, -10, 0.5}));
    EXPECT_EQ(p.GetScope(), (Scope{0, -10, 0.5, 10, 0, 0.5}));
}

TEST(glPolygon, ExportsASolidHatchBoundedByAClosedPolyline)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("剖面"));
    b.AddPolygon(kTriangle, 0xFF);
    b.AddPolygon({0, 0, 0, 1, 1, 0}); // two vertices bound no area: nothing goes out
    RecordedExport e;
    // The hatch is created first, then its closed boundary polyline, which is appended as the
    // outer loop and evaluated before colour and layer are set. The first layer assignment fails
    // with 0x80200014, so the layer is added and the assignment made again; the polyline then
    // takes the layer at once.
    EXPECT_EQ(e.Calls([&] { b.ToDWG(); }), QStringList({
                                               "ModelSpace#1.AddHatch(0, \"SOLID\", True, 0) -> Hatch#1",
                                               "ModelSpace#1.AddLightWeightPolyline((0, 0, 10, 0, 0, 10)) -> LWPolyline#1",
                                               "LWPolyline#1.Closed = True",
                                               "Hatch#1.AppendOuterLoop([LWPolyline#1])",
                                               "Hatch#1.Evaluate()",
                                               "Hatch#1.Color = 1s",
                                               "LWPolyline#1.Color = 1s",
                                               QStringLiteral("Hatch#1.Layer = \"剖面\" !! 0x80200014"),
                                               QStringLiteral("Layers#1.Add(\"剖面\") -> Layer#2"),
                                               QStringLiteral("Hatch#1.Layer = \"剖面\""),
                                               QStringLiteral("LWPolyline#1.Layer = \"剖面\""),
                                           }));
}
