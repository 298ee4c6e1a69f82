#include "glSectionLine.h"

#include "Geo.h"
#include "MarkTestSupport.h"
#include "glBlock.h"

#include <chrono>
#include <cmath>
#include <set>

namespace {

using glSectionLineTest = MarkTest;

const std::vector<double> kSquare = {0, 0, 0, 0, 10, 0, 10, 10, 0, 10, 0, 0};

std::shared_ptr<glSectionLine> Area(const std::vector<double>& pts, double spacing, int32_t scolor = -1)
{
    glBlock b;
    b.AddSectionLine(pts, spacing, -1, scolor);
    return std::dynamic_pointer_cast<glSectionLine>(b.Item(1));
}

using Segment = std::array<double, 4>;

std::vector<Segment> Segments(const std::vector<double>& hatch)
{
    std::vector<Segment> out;
    for (size_t i = 0; i + 3 < hatch.size(); i += 4)
        out.push_back({hatch[i], hatch[i + 1], hatch[i + 2], hatch[i + 3]});
    return out;
}

void ExpectSegments(const std::vector<double>& hatch, const std::vector<Segment>& expected)
{
    const std::vector<Segment> got = Segments(hatch);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[i][k], expected[i][k], 1e-4) << "segment " << i << ", value " << k;
}

} // namespace

// Line 0 runs through the extent's bottom-right corner, each next one the spacing further to the
// top left; a line touching a corner gives a segment of no length, one missing the area nothing.
TEST_F(glSectionLineTest, HatchOfASquare)
{
    struct Case {
        const char* what;
        std::vector<double> pts;
        double spacing;
        std::vector<Segment> segments;
    } cases[] = {
        {"spacing 2: 7 lines after line 0", kSquare, 2,
         {{10, 0, 10, 0},
          {7.1716, 0, 10, 2.8284},
          {4.3431, 0, 10, 5.6569},
          {1.5147, 0, 10, 8.4853},
          {0, 1.3137, 8.6863, 10},
          {0, 4.1421, 5.8579, 10},
          {0, 6.9706, 3.0294, 10},
          {0, 9.7990, 0.2010, 10}}},
        {"spacing 3: the last line misses", kSquare, 3,
         {{10, 0, 10, 0}, {5.7574, 0, 10, 4.2426}, {1.5147, 0, 10, 8.4853}, {0, 2.7279, 7.2721, 10},
          {0, 6.9706, 3.0294, 10}}},
        // The diagonal edge lies along the hatch and is never crossed; the lines above it find
        // nothing.
        {"an edge at 45 degrees", {0, 0, 0, 10, 10, 0, 10, 0, 0}, 2,
         {{10, 0, 10, 0}, {7.1716, 0, 10, 2.8284}, {4.3431, 0, 10, 5.6569}, {1.5147, 0, 10, 8.4853}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSegments(Area(c.pts, c.spacing)->HatchLines(), c.segments);
    }
}

// The boundary as a closed loop in lColor, then the hatch as separate segments in Scolor, both in
// the line type and width; no pick name.
TEST_F(glSectionLineTest, DrawsTheBoundaryThenTheHatch)
{
    glBlock b;
    b.AddSectionLine({0, 0, 0, 0, 4, 0, 4, 4, 0}, 3, 0xFF00, 0xFF, 2, 2);
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        b.Item(1)->Draw(1, 0, 0, 0);
    }
    // Extent 4 x 4 at spacing 3: lines 0 to 2 (1.89 rounded); line 0 passes below the triangle,
    // line 1 crosses it, line 2 passes above it.
    EXPECT_EQ(rec.Lines(4), (QStringList{"Color3f(0, 1, 0)", "LineStipple(1, 255)", "Enable(2852)", "LineWidth(2)",
                                         "Begin(2)", "Vertex3f(-1, 0, 0)", "Vertex3f(-1, 4, 0)", "Vertex3f(3, 4, 0)",
                                         "End()", "Color3f(1, 0, 0)", "Begin(1)", "Vertex3f(-1, 0.2426, 0)",
                                         "Vertex3f(2.7574, 4, 0)", "End()"}));
}

// Mended: a spacing that is not positive gives the boundary without a hatch, and a spacing tiny
// against the area (or a boundary of very many edges) is widened so that the hatch stays within a
// bounded number of lines and crossing tests, instead of hanging the program.
TEST_F(glSectionLineTest, NoHatchWithoutAPositiveSpacingAndABoundedOneOtherwise)
{
    for (double spacing : {0.0, -2.0, double(NAN), -double(INFINITY)}) {
        SCOPED_TRACE(spacing);
        auto area = Area(kSquare, spacing);
        EXPECT_TRUE(area->HatchLines().empty());
        GlCapture cap;
        cap.Run([&] { area->Draw(0, 0, 0, 0); });
        EXPECT_EQ(cap.Runs(GlApi::LINE_LOOP).size(), 1u);
        EXPECT_TRUE(cap.Runs(GlApi::LINES).empty());
        RecordedExport e;
        EXPECT_EQ(Created(e.Calls([&] { area->ToDWG(); })), QStringList{"AddLightWeightPolyline"});
    }
    EXPECT_TRUE(Area({0, 0, 0, double(INFINITY), 1, 0, 1, 0, 0}, 1)->HatchLines().empty());

    const auto start = std::chrono::steady_clock::now();
    const std::vector<Segment> fine = Segments(Area(kSquare, 1e-300)->HatchLines());
    // Lines 0 to the cap, evenly over the whole square: line 0 touches (10, 0), the last one
    // (0, 10), where rounding may let it pass just outside. (The line through two corners counts
    // each twice and gives two points of no length, as every line through a vertex does.)
    std::set<long long> offsets; // y - x of each line, in 1e-9
    for (const Segment& seg : fine)
        offsets.insert(std::llround((seg[1] - seg[0]) * 1e9));
    ASSERT_GE(offsets.size(), size_t(glSectionLine::kMaxHatchLines));
    ASSERT_LE(offsets.size(), size_t(glSectionLine::kMaxHatchLines) + 1);
    EXPECT_NEAR(fine.front()[0], 10, 1e-9);
    EXPECT_NEAR(fine.back()[1], 10, 1e-9);
    EXPECT_NEAR(fine[1][0] - fine[2][0], 20.0 / glSectionLine::kMaxHatchLines, 1e-9);

    // A circle of 100,000 edges: no more lines than the crossing tests allow.
    std::vector<double> circle;
    const int n = 100000;
    for (int k = 0; k < n; ++k)
        circle.insert(circle.end(), {10 * std::cos(k * Geo::TWO_PI / n), 10 * std::sin(k * Geo::TWO_PI / n), 0});
    const size_t lines = Segments(Area(circle, 1e-6)->HatchLines()).size();
    EXPECT_GT(lines, 100u);
    EXPECT_LE(lines * n, size_t(glSectionLine::kMaxCrossingTests));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// Mended: points far apart (an area moved, zoomed or mirrored by large factors) still give a hatch
// of finite points inside the boundary's extent, or none when the extent itself is no number.
TEST_F(glSectionLineTest, FarApartPointsGiveAFiniteHatch)
{
    const double far = 1e200, farther = 1e307;
    struct Case {
        const char* what;
        std::vector<double> pts;
        double spacing;
    } cases[] = {
        {"a square of 1e200", {0, 0, 0, 0, far, 0, far, far, 0, far, 0, 0}, far / 7},
        {"a triangle off the origin", {-far, -far, 0, far, -far, 0, far, far, 0}, 1},
        {"a square zoomed by 1e307", {0, 0, 0, 0, farther, 0, farther, farther, 0, farther, 0, 0}, farther / 3},
        {"a thin sliver", {-far, 1, 0, far, 2, 0, far, 3, 0}, 1e190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto area = Area(c.pts, c.spacing);
        const Scope e = area->GetScope();
        const std::vector<double> hatch = area->HatchLines();
        EXPECT_FALSE(hatch.empty());
        for (size_t i = 0; i + 1 < hatch.size(); i += 2) {
            ASSERT_TRUE(std::isfinite(hatch[i]) && std::isfinite(hatch[i + 1])) << i;
            EXPECT_TRUE(hatch[i] >= e[0] * (1 + 1e-12) - 1e-9 && hatch[i] <= e[3] * (1 + 1e-12) + 1e-9) << i;
        }
    }
    // Zoomed past what a number holds, the area's extent is no number: no hatch.
    auto zoomed = Area(kSquare, 2);
    zoomed->ChangeZoom(0, 0, 1e308, 1e308);
    EXPECT_TRUE(zoomed->HatchLines().empty());
}

// The hatch always runs at 45 degrees in drawing coordinates; scaling the area scales the spacing
// with it, so the number of lines stays, while a zoom keeps the spacing.
TEST_F(glSectionLineTest, TransformsKeepTheHatchAt45Degrees)
{
    auto area = Area(kSquare, 2);
    area->Change(0, 0, 0, 0, Geo::PI / 6, 1);
    const std::vector<Segment> turned = Segments(area->HatchLines());
    ASSERT_FALSE(turned.empty());
    for (const Segment& s : turned)
        EXPECT_NEAR(s[3] - s[1], s[2] - s[0], 1e-9);

    auto scaled = Area(kSquare, 2);
    scaled->Change(0, 0, 5, 5, 0, 2);
    EXPECT_EQ(scaled->SpacingDist, 4);
    EXPECT_EQ(Segments(scaled->HatchLines()).size(), 8u);

    auto zoomed = Area(kSquare, 2);
    zoomed->ChangeZoom(0, 0, 2, 2);
    EXPECT_EQ(zoomed->SpacingDist, 2);
    // n = 14.14 rounds to 14: lines 0 to 14, the last one missing the square.
    EXPECT_EQ(Segments(zoomed->HatchLines()).size(), 15u);
    EXPECT_EQ(zoomed->GetScope(), (Scope{0, 0, 0, 20, 20, 0}));

    auto mirrored = Area({0, 0, 1, 0, 10, 0, 10, 10, -2}, 2);
    mirrored->Mirror(0, 0, 0, 1);
    EXPECT_NEAR(mirrored->Pts()[6], -10, 1e-12);
    EXPECT_EQ(mirrored->Pts()[2], -1);
    EXPECT_EQ(mirrored->Pts()[8], 2);
    EXPECT_EQ(mirrored->GetScope()[2], -1);
    EXPECT_EQ(mirrored->GetScope()[5], 2);

    area->Scolor = 255;
    area->setLayer("x");
    auto copy = std::dynamic_pointer_cast<glSectionLine>(area->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Pts(), area->Pts());
    EXPECT_EQ(copy->Scolor, 255);
    EXPECT_EQ(copy->Layer(), "x");
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        copy->Draw(0, 0, 0, 0);
    }
    const QStringList lines = rec.Lines();
    EXPECT_EQ(lines[lines.indexOf("Begin(1)") - 1], "Color3f(1, 0, 0)"); // the hatch in 255
}

// One closed lightweight polyline of four vertices, then one line per segment, the first of no
// length.
TEST_F(glSectionLineTest, ExportsTheClosedBoundaryThenOneLinePerSegment)
{
    glBlock b;
    b.AddSectionLine(kSquare, 2, 0xFF, 0xFF00, 1, 1);
    RecordedExport e;
    const QStringList calls = Unnumbered(e.Calls([&] { b.ToDWG(); }));
    EXPECT_EQ(calls.mid(0, 11),
              (QStringList{"ModelSpace.AddLightWeightPolyline((0, 0, 0, 10, 10, 10, 10, 0)) -> LWPolyline",
                           "LWPolyline.Closed = True", "LWPolyline.Color = 1s", "LWPolyline.Linetype = \"CENTER\"",
                           "LWPolyline.LinetypeGeneration = True", "LWPolyline.Layer = \"0\"",
                           "ModelSpace.AddLine((10, 0, 0), (10, 0, 0)) -> Line", "Line.Color = 3s",
                           "Line.Linetype = \"CENTER\"", "Line.Layer = \"0\"",
                           "ModelSpace.AddLine((7.171573, 0, 0), (10, 2.828427, 0)) -> Line"}));
    EXPECT_EQ(Created(calls).count("AddLine"), 8);
}
