// What the view's compiler makes of the entities' calls, without a context: the steps of the list
// and the vertices they draw.
#include "GlForward.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// One compiled list as the tests read it: the steps from Describe, the vertices every run draws
// from, and one box per run, in the list's order.
struct Compiled {
    std::vector<std::string> steps;
    GlList::VertexArray vertices;
    std::vector<GlList::Box> boxes;
    // The vertices as "x,y" separated by spaces.
    std::string Points() const
    {
        // Vertices (0,0) and (1,1) give "0,0 1,1": no space before the first pair and none after
        // the last.
        std::ostringstream o;
        for (size_t i = 0; i < vertices.size(); ++i)
            o << (i ? " " : "") << vertices[i].x << ',' << vertices[i].y;
        return o.str();
    }
};

// EndList runs after `draw` even if the drawing left a primitive or matrices open; the
// half-finished drawing below relies on that to see the open strip closed and both pushes popped.
Compiled Compile(const std::function<void(GlApi&)>& draw, bool names = false)
{
    GlForward forward;
    GlList list;
    forward.StartList(list, names);
    draw(forward);
    forward.EndList();
    return {list.Describe(), list.Vertices(), list.Boxes()};
}

// A primitive of `mode` through the points (i, i * i) for i = 0 .. n - 1.
void Primitive(GlApi& gl, uint32_t mode, int n)
{
    // n = 4 gives the points (0,0), (1,1), (2,4) and (3,9), so the expected "points" strings in
    // the cases can be read straight off i and i * i.
    gl.Begin(mode);
    for (int i = 0; i < n; ++i)
        gl.Vertex3f(float(i), float(i * i), 0);
    gl.End();
}

void Dashed(GlApi& gl)
{
    // The pattern is set before stippling is switched on, and the steps keep that order:
    // "LineStipple(1, 255)" and then "Enable(2852)".
    gl.LineStipple(1, 0x00FF);
    gl.Enable(GlApi::LINE_STIPPLE);
}

using Steps = std::vector<std::string>;

TEST(GlForward, PrimitivesBecomeRunsThatDrawTheSame)
{
    struct Case {
        const char* what;
        std::function<void(GlApi&)> draw;
        Steps steps;
        // Where the runs are long, the cases check only the steps.
        const char* points; // nullptr: not checked
    } cases[] = {
        {"a short strip becomes segments", [](GlApi& gl) { Primitive(gl, GlApi::LINE_STRIP, 4); },
         {"LINES 0:6"}, "0,0 1,1 1,1 2,4 2,4 3,9"},
        {"a long strip stays a strip", [](GlApi& gl) { Primitive(gl, GlApi::LINE_STRIP, 12); }, {"LINE_STRIP 0:12"},
         nullptr},
        {"a short dashed strip stays a strip",
         [](GlApi& gl) {
             Dashed(gl);
             Primitive(gl, GlApi::LINE_STRIP, 3);
         },
         {"LineStipple(1, 255)", "Enable(2852)", "LINE_STRIP 0:3"}, "0,0 1,1 2,4"},
        {"a dashed strip of one segment is a segment",
         [](GlApi& gl) {
             Dashed(gl);
             Primitive(gl, GlApi::LINE_STRIP, 2);
         },
         {"LineStipple(1, 255)", "Enable(2852)", "LINES 0:2"}, "0,0 1,1"},
        {"a loop closes at its first point", [](GlApi& gl) { Primitive(gl, GlApi::LINE_LOOP, 3); }, {"LINES 0:6"},
         "0,0 1,1 1,1 2,4 2,4 0,0"},
        {"a dashed loop is a closed strip",
         [](GlApi& gl) {
             // The dashed loop repeats its first point at the end: 3 points become a strip of 4,
             // 0,0 1,1 2,4 0,0.
             Dashed(gl);
             Primitive(gl, GlApi::LINE_LOOP, 3);
         },
         {"LineStipple(1, 255)", "Enable(2852)", "LINE_STRIP 0:4"}, "0,0 1,1 2,4 0,0"},
        {"a small polygon is the fan of triangles", [](GlApi& gl) { Primitive(gl, GlApi::POLYGON, 4); },
         {"TRIANGLES 0:6"}, "0,0 1,1 2,4 0,0 2,4 3,9"},
        {"a large polygon stays a fan", [](GlApi& gl) { Primitive(gl, GlApi::POLYGON, 12); }, {"TRIANGLE_FAN 0:12"},
         nullptr},
        {"segments and triangles join their runs",
         [](GlApi& gl) {
             Primitive(gl, GlApi::LINES, 2);
             Primitive(gl, GlApi::LINE_STRIP, 3);
             Primitive(gl, GlApi::TRIANGLES, 3);
             Primitive(gl, GlApi::POLYGON, 3);
         },
         {"LINES 0:6", "TRIANGLES 6:6"}, nullptr},
        {"strips join one run of strips",
         [](GlApi& gl) {
             // Both strips are long enough to stay strips. They share one run whose pieces keep
             // their own start and count: 0:12, then 12:10.
             Primitive(gl, GlApi::LINE_STRIP, 12);
             Primitive(gl, GlApi::LINE_STRIP, 10);
         },
         {"LINE_STRIP 0:12 12:10"}, nullptr},
        {"what draws nothing is dropped",
         [](GlApi& gl) {
             // The single-point strip, the single-point loop and the two-point polygon leave no
             // vertices. LINES of 3 keeps only its one whole pair.
             Primitive(gl, GlApi::LINE_STRIP, 1);
             Primitive(gl, GlApi::LINE_LOOP, 1);
             Primitive(gl, GlApi::POLYGON, 2);
             Primitive(gl, GlApi::LINES, 3);
         },
         {"LINES 0:2"}, "0,0 1,1"},
        {"a change of state ends a run",
         [](GlApi& gl) {
             Primitive(gl, GlApi::LINES, 2);
             gl.LineWidth(2);
             Primitive(gl, GlApi::LINES, 2);
         },
         {"LINES 0:2", "LineWidth(2)", "LINES 2:2"}, nullptr},
    };
    for (const Case& c : cases) {
        // The names flag is left false here, so no name calls reach the steps.
        const Compiled out = Compile(c.draw);
        EXPECT_EQ(out.steps, c.steps) << c.what;
        if (c.points) {
            EXPECT_EQ(out.Points(), c.points) << c.what;
        }
    }
}

TEST(GlForward, LineStateIsSetOnlyWhenItChanges)
{
    const Compiled out = Compile([](GlApi& gl) {
        gl.Disable(GlApi::LINE_STIPPLE); // a list starts without a pattern and with width 1
        gl.LineWidth(1);
        Primitive(gl, GlApi::LINES, 2);
        gl.LineWidth(0); // refused by OpenGL: the width stays
        gl.LineWidth(3);
        gl.LineWidth(3);
        // Setting the same pattern and switch a second time adds no step. The pattern 0x33FF shows
        // in the steps as 13311.
        gl.LineStipple(2, 0x33FF);
        gl.Enable(GlApi::LINE_STIPPLE);
        gl.LineStipple(2, 0x33FF);
        gl.Enable(GlApi::LINE_STIPPLE);
        Primitive(gl, GlApi::LINES, 2);
        // Only the first Disable is a change; the second finds stippling already off.
        gl.Disable(GlApi::LINE_STIPPLE);
        gl.Disable(GlApi::LINE_STIPPLE);
        gl.Enable(GlApi::DEPTH_TEST); // other switches always go through
        gl.Enable(GlApi::DEPTH_TEST);
    });
    EXPECT_EQ(out.steps, Steps({"LINES 0:2", "LineWidth(3)", "LineStipple(2, 13311)", "Enable(2852)", "LINES 2:2",
                                "Disable(2852)", "Enable(2929)", "Enable(2929)"}));
}

TEST(GlForward, EachVertexKeepsTheColourSetBeforeIt)
{
    const Compiled out = Compile([](GlApi& gl) {
        gl.Begin(GlApi::LINES);
        gl.Vertex3f(0, 0, 0); // before any colour: OpenGL's white
        gl.Color3f(1, 0, 0);
        gl.Vertex3f(1, 0, 0);
        gl.End();
        gl.Color3f(0, 0.5f, 1);
        Primitive(gl, GlApi::LINES, 2);
    });
    // Two vertices come from the explicit primitive and two from Primitive, all in one run.
    ASSERT_EQ(out.vertices.size(), 4u);
    const float want[4][3] = {{1, 1, 1}, {1, 0, 0}, {0, 0.5f, 1}, {0, 0.5f, 1}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::vector<float>({out.vertices[i].r, out.vertices[i].g, out.vertices[i].b}),
                  std::vector<float>(std::begin(want[i]), std::end(want[i])))
            << i;
    EXPECT_EQ(out.steps, Steps({"LINES 0:4"})); // a colour is no change of state
}

TEST(GlForward, NamesAreKeptForPickingOnly)
{
    auto draw = [](GlApi& gl) {
        gl.InitNames();
        gl.PushName(-1);
        gl.LoadName(7);
        Primitive(gl, GlApi::LINES, 2);
        gl.LoadName(-1);
    };
    // The same calls are compiled both ways. Without names every name call is dropped; with names
    // each one stays, in order, around the run.
    EXPECT_EQ(Compile(draw, false).steps, Steps({"LINES 0:2"}));
    EXPECT_EQ(Compile(draw, true).steps, Steps({"InitNames()", "PushName(-1)", "LoadName(7)", "LINES 0:2", "LoadName(-1)"}));
}

TEST(GlForward, MatricesStayMatricesAndAListLeavesTheStackAsItFoundIt)
{
    const Compiled balanced = Compile([](GlApi& gl) {
        gl.PopMatrix(); // not the list's to pop
        gl.PushMatrix();
        gl.Translatef(1, 2, 3);
        gl.Rotatef(90, 0, 0, 1);
        gl.Scalef(2, 2, 0);
        Primitive(gl, GlApi::LINES, 2);
        gl.PopMatrix();
    });
    // The PopMatrix issued before any push leaves no step, so the steps start at the list's own
    // PushMatrix.
    EXPECT_EQ(balanced.steps, Steps({"PushMatrix()", "Translate(1, 2, 3)", "Rotate(90, 0, 0, 1)", "Scale(2, 2, 0)",
                                     "LINES 0:2", "PopMatrix()"}));
    EXPECT_EQ(balanced.Points(), "0,0 1,1"); // the vertices as given; OpenGL applies the matrix

    // A drawing that failed half way: its primitive is drawn as far as it got, its matrices popped.
    const Compiled failed = Compile([](GlApi& gl) {
        gl.PushMatrix();
        gl.PushMatrix();
        gl.Begin(GlApi::LINE_STRIP);
        gl.Vertex3f(0, 0, 0);
        gl.Vertex3f(1, 0, 0);
        gl.Vertex3f(1, 1, 0);
    });
    EXPECT_EQ(failed.steps, Steps({"PushMatrix()", "PushMatrix()", "LINES 0:4", "PopMatrix()", "PopMatrix()"}));
}

// A replay skips a run by its box: the box must hold its vertices where the matrices put them.
TEST(GlForward, ARunsBoxHoldsItsVerticesWhereTheMatricesPutThem)
{
    auto segment = [](GlApi& gl, float x1, float y1, float x2, float y2) {
        gl.Begin(GlApi::LINES);
        gl.Vertex3f(x1, y1, 0);
        gl.Vertex3f(x2, y2, 0);
        gl.End();
    };
    const Compiled out = Compile([&](GlApi& gl) {
        segment(gl, -1, 2, 3, -4); // as given
        segment(gl, 5, 6, 7, 8);   // joins the first run
        gl.PushMatrix();
        gl.Translatef(100, 200, 0);
        gl.Rotatef(90, 0, 0, 1);
        gl.Scalef(2, 3, 0);
        segment(gl, 0, 0, 1, 1); // to (100, 200) and (100 - 3, 200 + 2)
        gl.PopMatrix();
        segment(gl, 0, 0, INFINITY, 0); // nowhere in particular: never skipped
    });
    // There are three boxes: one for the two joined segments, one for the segment under the
    // matrices, and one for the segment with an infinite end.
    ASSERT_EQ(out.boxes.size(), 3u);
    auto near = [](const GlList::Box& b, std::array<double, 4> want) {
        return std::fabs(b.minX - want[0]) < 1e-9 && std::fabs(b.minY - want[1]) < 1e-9 &&
               std::fabs(b.maxX - want[2]) < 1e-9 && std::fabs(b.maxY - want[3]) < 1e-9;
    };
    // The joined run's points (-1,2), (3,-4), (5,6) and (7,8) give minX -1, minY -4, maxX 7 and
    // maxY 8.
    EXPECT_TRUE(near(out.boxes[0], {-1, -4, 7, 8}));
    // The vertex is scaled first, then rotated, then translated. (1,1) becomes (2,3), then (-3,2),
    // then (97,202); (0,0) becomes (100,200). That gives x from 97 to 100 and y from 200 to 202.
    EXPECT_TRUE(near(out.boxes[1], {97, 200, 100, 202}));
    // One infinite coordinate opens the box on more than its own side: minX is negative infinity
    // and maxY is infinite too.
    EXPECT_TRUE(std::isinf(out.boxes[2].minX) && std::isinf(out.boxes[2].maxY) && out.boxes[2].minX < 0);
}

TEST(GlForward, CallsOpenGLRefusesInsideAPrimitiveAreDropped)
{
    const Compiled out = Compile(
        [](GlApi& gl) {
            // Names are on for this compile, yet the width, matrix and name calls made between
            // Begin and End leave no step. The vertex inside the second Begin still joins the
            // first primitive.
            gl.Begin(GlApi::LINES);
            gl.Vertex3f(0, 0, 0);
            gl.LineWidth(5);
            gl.PushMatrix();
            gl.Translatef(9, 9, 9);
            gl.LoadName(3);
            gl.Begin(GlApi::POLYGON); // a second Begin does not start another primitive
            gl.Vertex3f(1, 0, 0);
            gl.End();
            gl.End();
            gl.Vertex3f(5, 5, 5); // outside any primitive
        },
        true);
    EXPECT_EQ(out.steps, Steps({"LINES 0:2"}));
    EXPECT_EQ(out.Points(), "0,0 1,0");
}

TEST(GlForward, DisksHaveGluShape)
{
    struct Case {
        const char* what;
        uint32_t style;
        double inner, outer;
        int32_t slices, loops;
        Steps steps;
    } cases[] = {
        {"an outline: one closed strip", GlApi::GLU_LINE, 2, 2, 16, 1, {"LINE_STRIP 0:17"}},
        {"a dot: a fan about the centre", GlApi::GLU_FILL, 0, 2, 8, 1, {"TRIANGLE_FAN 0:10"}},
        {"a ring outline: rings, then spokes", GlApi::GLU_LINE, 1, 2, 12, 2,
         {"LINE_STRIP 0:13 13:13 26:13", "LINES 39:48"}},
        {"a filled ring: quad strips", GlApi::GLU_FILL, 1, 2, 4, 1, {"QUAD_STRIP 0:10"}},
        {"no radius", GlApi::GLU_LINE, 0, 0, 128, 1, {}},
        {"inner beyond outer", GlApi::GLU_FILL, 3, 2, 128, 1, {}},
        {"one slice", GlApi::GLU_LINE, 2, 2, 1, 1, {}},
        {"no loop", GlApi::GLU_FILL, 0, 2, 128, 0, {}},
    };
    // Each case compiles a single Disk call. A shape that cannot be drawn leaves no steps at all.
    for (const Case& c : cases)
        EXPECT_EQ(Compile([&](GlApi& gl) { gl.Disk(c.style, c.inner, c.outer, c.slices, c.loops); }).steps, c.steps)
            << c.what;

    // The outline starts at the top, runs clockwise and ends where it started.
    const Compiled outline = Compile([](GlApi& gl) { gl.Disk(GlApi::GLU_LINE, 2, 2, 16, 1); });
    ASSERT_EQ(outline.vertices.size(), 17u);
    EXPECT_EQ(outline.vertices[0].x, 0);
    EXPECT_EQ(outline.vertices[0].y, 2);
    // Vertex 4 is a quarter of the 16 slices from the top, at (2, 0). Reaching +x there means the
    // outline turns clockwise.
    EXPECT_EQ(outline.vertices[4].x, 2);
    EXPECT_NEAR(outline.vertices[4].y, 0, 1e-6);
    // The closing vertex equals the first exactly, not merely within rounding.
    EXPECT_EQ(outline.vertices[16].x, outline.vertices[0].x);
    EXPECT_EQ(outline.vertices[16].y, outline.vertices[0].y);
}

} // namespace
