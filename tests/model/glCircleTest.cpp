// The circle and the dot.
#include "glCircle.h"
#include "glPointer.h"

#include "GlCapture.h"
#include "RecordedExport.h"
#include "glBlock.h"

#include <gtest/gtest.h>

TEST(glCircle, CircleIsAnOutlineAndTheDotAFilledDisk)
{
    glBlock b;
    // Circle at (1, 2) with radius 3, colour 0xFF, width 2 and line type 1; the dot at (10, 10)
    // has radius 0.5 and colour 0xFF00.
    b.AddCircle(1, 2, 3, 0xFF, 2, 1);
    b.AddPointer(10, 10, 0.5, 0xFF00);
    std::dynamic_pointer_cast<glPointer>(b.Item(2))->LType = 2; // a dot is solid whatever its line type
    GlCapture circle, dot;
    // Draw(1, 1, 1) subtracts the offset from the centre, giving (0, 1), and puts z at -1, as the
    // Translatef shows. Colour 0xFF comes out as red 1.
    circle.Run([&] { b.Item(1)->Draw(1, 1, 1); });
    dot.Run([&] { b.Item(2)->Draw(0, 0, 0); });
    // The circle is a disk with inner and outer radius 3 drawn with stipple and width. The dot's
    // disk starts at radius 0, so it is filled, and it issues no stipple or width calls.
    EXPECT_EQ(circle.rec.Lines(), QStringList({"Color3f(1, 0, 0)", "LineStipple(2, 13311)", "Enable(2852)",
                                               "LineWidth(2)", "PushMatrix()", "Translatef(0, 1, -1)",
                                               "Disk(100011, 3, 3, 128, 1)", "PopMatrix()"}));
    EXPECT_EQ(dot.rec.Lines(), QStringList({"Color3f(0, 1, 0)", "PushMatrix()", "Translatef(10, 10, 0)",
                                            "Disk(100012, 0, 0.5, 128, 1)", "PopMatrix()"}));
    // Each extent is the centre ± the radius.
    EXPECT_EQ(b.Item(1)->GetScope(), (Scope{-2, -1, 0, 4, 5, 0}));
    EXPECT_EQ(b.Item(2)->GetScope(), (Scope{9.5, 9.5, 0, 10.5, 10.5, 0}));
}

TEST(glCircle, TransformsScaleTheRadiusByTheFactorAlongX)
{
    for (bool dot : {false, true}) {
        SCOPED_TRACE(dot);
        glBlock b;
        dot ? b.AddPointer(1, 2, 3) : b.AddCircle(1, 2, 3);
        auto e = std::dynamic_pointer_cast<glRound>(b.Item(1));
        // Zooming by (2, 0.5) about the origin takes the radius from 3 to 6 by the x factor and
        // centre y from 2 to 1. Change with scale 0.5 brings the radius to 3 and y to 0.5, and the
        // mirror in the x axis makes y -0.5.
        e->ChangeZoom(0, 0, 2, 0.5);
        EXPECT_EQ(e->Radius, 6);
        e->Change(0, 0, 0, 0, 0, 0.5);
        EXPECT_EQ(e->Radius, 3);
        e->Mirror(0, 0, 100, 0);
        EXPECT_EQ(e->Radius, 3);
        EXPECT_EQ(e->cPtY, -0.5);
        e->setPitch(5);
        e->LType = 2;
        e->LWidth = 4;
        e->setLayer("L");
        // The clone has the same class, layer, extent and line type, with pitch 0.
        auto c = std::dynamic_pointer_cast<glRound>(e->Clone());
        EXPECT_EQ(c->ClassName(), e->ClassName());
        EXPECT_EQ(c->Pitch(), 0);
        EXPECT_EQ(c->Layer(), "L");
        EXPECT_EQ(c->GetScope(), e->GetScope());
        EXPECT_EQ(c->LType, 2);
        EXPECT_EQ(c->LWidth, dot ? 0 : 4); // the dot has no outline width to copy
    }
}

TEST(glCircle, ExportsACircleAndTheDotAsAWidePolylineOfTwoHalfCircles)
{
    glBlock b;
    // Line type 2 goes out as "DASHED" and colour -1 as 7.
    b.AddCircle(1, 2, 3, -1, 1, 2);
    // The dot becomes a closed polyline through 10 ± 0.25 with bulge 1 on both pieces, a circle of
    // radius 0.25. It is drawn 0.5 wide, so its outer edge reaches the radius 0.5. Its line type 2
    // sends no Linetype.
    b.AddPointer(10, 10, 0.5, 0xFF);
    std::dynamic_pointer_cast<glPointer>(b.Item(2))->LType = 2;
    RecordedExport e;
    EXPECT_EQ(e.Calls([&] { b.ToDWG(); }), QStringList({
                                               "ModelSpace#1.AddCircle((1, 2, 0), 3) -> Circle#1",
                                               "Circle#1.Color = 7s",
                                               "Circle#1.Linetype = \"DASHED\"",
                                               "Circle#1.Layer = \"0\"",
                                               "ModelSpace#1.AddLightWeightPolyline((9.75, 10, 10.25, 10)) -> LWPolyline#1",
                                               "LWPolyline#1.Closed = True",
                                               "LWPolyline#1.SetBulge(0s, 1s)",
                                               "LWPolyline#1.SetBulge(1s, 1s)",
                                               "LWPolyline#1.ConstantWidth = 0.5",
                                               "LWPolyline#1.Color = 1s",
                                               "LWPolyline#1.Layer = \"0\"",
                                           }));
}
