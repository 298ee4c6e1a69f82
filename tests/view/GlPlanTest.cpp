// The order a list's draws are replayed in: batches of one primitive and line state, and no draw
// moved past another where their order could show in a pixel.
#include "GlForward.h"
#include "GlPlan.h"

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using Footprint = GlPlan::Footprint;

// A draw of one primitive: a line from (x0, y0) to (x1, y1) at depth z, in a colour and a state.
struct Line {
    char name;
    uint32_t state; // 0: solid; 1, 2: two patterns
    double x0, y0, x1, y1;
    float colour = 1;
    double z = 0;
};

// The draws' names in the plan's order, a bar between batches.
std::string Planned(const std::vector<Line>& lines, double pixel)
{
    std::vector<GlPlan::Draw> draws;
    std::vector<Footprint> feet;
    for (const Line& l : lines) {
        draws.push_back({GL_LINES, l.state, uint32_t(feet.size()), 1});
        feet.push_back({std::min(l.x0, l.x1), std::min(l.y0, l.y1), std::max(l.x0, l.x1), std::max(l.y0, l.y1), l.z,
                        l.z, 0.75f, true, l.colour, 0, 0});
    }
    GlPlan plan;
    plan.Make(draws, feet, pixel);
    std::string out;
    size_t k = 0;
    for (const GlPlan::Batch& b : plan.Batches()) {
        if (!out.empty())
            out += '|';
        for (; k < b.end; ++k)
            out += lines[plan.Order()[k]].name;
    }
    return out;
}

TEST(GlPlan, DrawsMoveOnlyWhereTheirOrderCannotShow)
{
    struct Case {
        const char* what;
        std::vector<Line> lines;
        double pixel;
        const char* order;
    } cases[] = {
        {"dashed lines apart join one batch",
         {{'a', 0, 0, 0, 1, 0}, {'B', 1, 10, 0, 11, 0}, {'c', 0, 20, 0, 21, 0}, {'D', 1, 30, 0, 31, 0}}, 0.1,
         "ac|BD"},
        {"a line crossing a dashed one in another colour stays after it",
         {{'a', 0, 0, 0, 1, 0}, {'B', 1, 10, -5, 10, 5, 0.5f}, {'c', 0, 5, 0, 15, 0}, {'D', 1, 30, 0, 31, 0}}, 0.1,
         "a|BD|c"},
        {"the same colour crossing moves",
         {{'a', 0, 0, 0, 1, 0}, {'B', 1, 10, -5, 10, 5}, {'c', 0, 5, 0, 15, 0}}, 0.1, "ac|B"},
        {"another depth crossing moves",
         {{'a', 0, 0, 0, 1, 0}, {'B', 1, 10, -5, 10, 5, 0.5f}, {'c', 0, 5, 0, 15, 0, 1, 1}}, 0.1, "ac|B"},
        {"depths a rounding apart are one depth",
         {{'a', 0, 0, 0, 1, 0}, {'B', 1, 10, -5, 10, 5, 0.5f}, {'c', 0, 5, 0, 15, 0, 1, 0.01}}, 0.1, "a|B|c"},
        {"lines near each other meet when the pixels are large",
         {{'a', 0, 0, 0, 1, 0}, {'B', 1, 3, 0, 4, 0, 0.5f}, {'c', 0, 6, 0, 7, 0}}, 2, "a|B|c"},
        {"and keep apart when they are small",
         {{'a', 0, 0, 0, 1, 0}, {'B', 1, 3, 0, 4, 0, 0.5f}, {'c', 0, 6, 0, 7, 0}}, 0.1, "ac|B"},
        {"a line joins the first batch of its state it may",
         {{'a', 0, 0, 0, 1, 0}, {'B', 1, 10, -5, 10, 5, 0.5f}, {'c', 0, 5, 0, 15, 0}, {'D', 1, 10, 20, 11, 20},
          {'E', 2, 40, 0, 41, 0}, {'F', 1, 40, 5, 41, 5}},
         0.1, "a|BDF|c|E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Planned(c.lines, c.pixel), c.order) << c.what;
}

TEST(GlPlan, ADrawWithNoFiniteBoxKeepsItsPlace)
{
    const Footprint line{0, 0, 1, 0, 0, 0, 0.75f, true, 1, 1, 1};
    Footprint everywhere = line;
    everywhere.minX = -INFINITY;
    everywhere.maxX = INFINITY;
    everywhere.r = 0;
    const std::vector<Footprint> feet{line, everywhere, {50, 50, 51, 50, 0, 0, 0.75f, true, 1, 0, 0}};
    GlPlan plan;
    plan.Make({{GL_LINES, 0, 0, 1}, {GL_LINES, 1, 1, 1}, {GL_LINES, 0, 2, 1}}, feet, 0.1);
    EXPECT_EQ(plan.Order(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(plan.Batches().size(), 3u);
}

TEST(GlPlan, DrawsOfOnePrimitiveShareABatchWhateverTheirLineState)
{
    // Triangles fill as they do under any line state; lines and triangles never share a call.
    const std::vector<Footprint> feet{
        {0, 0, 1, 1, 0, 0, 0.75f, true, 1, 1, 1}, {10, 0, 11, 1, 0, 0, 0.75f, true, 1, 1, 1},
        {20, 0, 21, 1, 0, 0, 0.75f, true, 1, 1, 1}, {30, 0, 31, 1, 0, 0, 0.75f, true, 1, 1, 1}};
    GlPlan plan;
    plan.Make({{GL_TRIANGLES, GlPlan::kAnyState, 0, 1},
               {GL_LINES, 1, 1, 1},
               {GL_TRIANGLES, GlPlan::kAnyState, 2, 1},
               {GL_LINES, 1, 3, 1}},
              feet, 0.1);
    EXPECT_EQ(plan.Order(), (std::vector<uint32_t>{0, 2, 1, 3}));
    ASSERT_EQ(plan.Batches().size(), 2u);
    EXPECT_EQ(plan.Batches()[1].state, 1u);
}

// The list plans a replay only where no order besides the draws' can matter.
TEST(GlPlan, AListChangesLineStateOncePerBatch)
{
    auto compile = [](bool names) {
        auto list = std::make_unique<GlList>();
        GlForward gl;
        gl.StartList(*list, names);
        gl.InitNames();
        for (int i = 0; i < 40; ++i) { // dashed and solid lines, apart, by turns
            gl.LoadName(i);
            gl.Color3f(1, float(i % 2), float(i % 2));
            gl.LineStipple(1, 0x00FF);
            i % 2 ? gl.Enable(GlApi::LINE_STIPPLE) : gl.Disable(GlApi::LINE_STIPPLE);
            gl.PushMatrix();
            gl.Translatef(float(10 * i), 0, 0);
            gl.Begin(GlApi::LINES);
            gl.Vertex3f(0, 0, 0);
            gl.Vertex3f(1, 1, 0);
            gl.End();
            gl.PopMatrix();
        }
        gl.EndList();
        return list;
    };
    EXPECT_EQ(compile(false)->LineStateChanges(0.1), 1u);
    EXPECT_EQ(compile(false)->LineStateChanges(100), 39u); // all of them in a few pixels
    EXPECT_EQ(compile(true)->LineStateChanges(0.1), 39u);  // the pick list keeps its order
}

} // namespace
