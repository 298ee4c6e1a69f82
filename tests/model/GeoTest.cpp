/*
 * Checks Geo's geometry and drawing helpers against worked values. The drawing helpers run under a
 * GlRecorder installed by GlApi::Scope, so the tests compare the text of the recorded calls.
 */
#include "Geo.h"

#include "GlRecorder.h"
#include "glDimStyle.h"

#include <gtest/gtest.h>

using namespace Geo;

TEST(Geo, Angles)
{
    // Each angle is taken from (0, 0). The coincident point is expected to give PI / 2. Results
    // are not folded into one range, as -PI / 4 beside 3 * PI / 2 shows.
    struct Case {
        double x2, y2, expected;
    } cases[] = {
        {-1, -1, PI / 4 + PI}, {1, -1, -PI / 4}, {0, -5, 3 * PI / 2}, {0, 0, PI / 2}, {1, 0, 0}, {-1, 0, PI},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LineAngle(0, 0, c.x2, c.y2), c.expected, 1e-14) << c.x2 << "," << c.y2;
    const Point3 p = PolarPoint(1, 2, PI / 2, 3);
    EXPECT_DOUBLE_EQ(p[0], 1 + 3 * std::cos(PI / 2));
    EXPECT_DOUBLE_EQ(p[1], 5);
    EXPECT_DOUBLE_EQ(p[2], PI / 2);
    EXPECT_DOUBLE_EQ(Distance2D(0, 0, 3, 4), 5);
}

TEST(Geo, PointTransformations)
{
    double x, y;
    // (2, 0) less the origin (1, 0) is (1, 0). A quarter turn makes it (0, 1), scaling by 2 makes
    // it (0, 2), and placing it at (5, 5) gives (5, 7).
    TransformPoint(2, 0, 1, 0, 5, 5, PI / 2, 2, x, y);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 7, 1e-12);
    TransformPoint(2, 3, 1, 1, 4, 6, 0, 1, x, y);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 8);
    // Scaling is per axis about (1, 1): the offset (2, 3) becomes (4, -3), which gives (5, -2).
    ScalePointXY(3, 4, 1, 1, 2, -1, x, y);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, -2);

    struct Case {
        double X1, Y1, X2, Y2, px, py, ex, ey;
    } mirrors[] = {
        {0, 0, 0, 100, 3, 1, -3, 1},
        {0, 0, 10, 10, 3, 1, 1, 3},
        {2, 5, 2, 5, 3, 1, 1, 1},     // two equal points: the vertical through x = 2
        {0, 0, 100, 0, 3, 1, 3, -1},
        {10, 0, 0, 0, 3, 1, 3, -1},   // the same axis walked backwards
        {0, 0, 10, -10, 1, 0, 0, -1}, // a falling axis
    };
    for (const Case& c : mirrors) {
        double mx = c.px, my = c.py;
        MirrorPoint(mx, my, c.X1, c.Y1, c.X2, c.Y2);
        EXPECT_NEAR(mx, c.ex, 1e-12);
        EXPECT_NEAR(my, c.ey, 1e-12);
    }
}

TEST(Geo, ColoursAndLinePatterns)
{
    GlRecorder rec;
    GlApi::Scope scope(rec);
    // The expected lines read the low byte as red and both -1 and -7 as white, and line type 0
    // only disables what types 1 and 2 enabled.
    SetGLColor(0xFF);
    SetGLColor(-1);
    SetGLColor(-7);
    SetGLLineType(1);
    SetGLLineType(2);
    SetGLLineType(0);
    EXPECT_EQ(rec.Lines(), QStringList({"Color3f(1, 0, 0)", "Color3f(1, 1, 1)", "Color3f(1, 1, 1)",
                                        "LineStipple(2, 13311)", "Enable(2852)", "LineStipple(1, 255)",
                                        "Enable(2852)", "Disable(2852)"}));

    struct Case {
        int32_t in, out;
    } contrasts[] = {{0xFF, 0xFF00FF}, {0x123456, 0xCBA9ED}, {0xFFFFFF, 0}, {-1, 0x10000FF}, {0xFF00, 0xFFFF}};
    for (const Case& c : contrasts)
        EXPECT_EQ(ContrastColor(c.in), c.out) << std::hex << c.in;
}

TEST(Geo, ArrowHeadFollowsTheCurrentStyle)
{
    // The current style is shared, so its arrow style is saved and then put back for later tests.
    auto style = glDimStyle::Current();
    const int32_t saved = style->ArrowStyle;
    GlRecorder rec;
    GlApi::Scope scope(rec);
    for (int32_t arrow : {0, 1, 7}) {
        style->ArrowStyle = arrow;
        rec.Clear();
        DrawArrowHead(1, 2, 3, PI / 2, 1.8);
        EXPECT_EQ(rec.Lines().mid(0, 4), QStringList({"LineWidth(1)", "PushMatrix()", "Translatef(1, 2, 3)",
                                                      "Rotatef(90, 0, 0, 1)"}));
        EXPECT_EQ(rec.Count("Vertex3f"), arrow == 7 ? 2 : 3);
        EXPECT_EQ(rec.Lines().back(), "PopMatrix()");
    }
    // The recorder is cleared on each pass, so these calls are the ones for style 7.
    EXPECT_EQ(rec.Calls()[6].args[0], double(0.5f)); // the tick's first vertex
    style->ArrowStyle = saved;
}

