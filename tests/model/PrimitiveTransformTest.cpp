// Every primitive through the block's transforms: the extent afterwards, and for the similarity
// transforms the drawing afterwards, which must be the transformed drawing from before.
#include "Geo.h"
#include "GlCapture.h"
#include "glBlock.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Add = std::function<void(glBlock&)>;
using Move = std::function<void(glBlock&)>;
using MovePoint = std::function<Pt2(Pt2)>;

// Pairs a block transform with its effect on one point, so that the vertices drawn before the
// change can be mapped and compared with the ones drawn after it.
struct Transform {
    const char* name;
    Move apply;
    MovePoint point; // for the transforms that keep shapes; empty for ChangeZoom
};

// A quarter turn about (0, 0), scaled by 2 and placed at (10, 20). For example, (10, 0) becomes
// (0, 10), then (0, 20), then (10, 40), which is the top of the polyline's expected extent.
const Transform kChange{"Change", [](glBlock& b) { b.Change(0, 0, 10, 20, Geo::HALF_PI, 2); },
                        [](Pt2 p) {
                            Geo::TransformPoint(p.x, p.y, 0, 0, 10, 20, Geo::HALF_PI, 2, p.x, p.y);
                            return p;
                        }};
// x is scaled by 2 and y by 3, so the shapes are not kept and only the extent is checked. The
// table expects a circle at (1, 2) with radius 3 to become one at (2, 6) with radius 6.
const Transform kZoom{"ChangeZoom", [](glBlock& b) { b.ChangeZoom(0, 0, 2, 3); }, nullptr};
const Transform kMirrorY{"Mirror in the y axis", [](glBlock& b) { b.Mirror(0, 0, 0, 100); },
                         [](Pt2 p) {
                             Geo::MirrorPoint(p.x, p.y, 0, 0, 0, 100);
                             return p;
                         }};
const Transform kMirrorDiagonal{"Mirror in y = x", [](glBlock& b) { b.Mirror(0, 0, 10, 10); },
                                [](Pt2 p) {
                                    Geo::MirrorPoint(p.x, p.y, 0, 0, 10, 10);
                                    return p;
                                }};

// The x, y of every vertex drawn, whatever the primitive.
std::vector<Pt2> DrawnPoints(glBlock& b)
{
    GlCapture cap;
    cap.Run([&] { b.Item(1)->Draw(0, 0, 0); });
    std::vector<Pt2> out;
    // All line-strip runs come before all polygon runs. This order is the same before and after a
    // transform, and SamePath depends on it.
    for (uint32_t mode : {GlApi::LINE_STRIP, GlApi::POLYGON})
        for (const auto& run : cap.Runs(mode))
            out.insert(out.end(), run.begin(), run.end());
    // A disk is drawn about its translated centre (its radius shows in the extent).
    for (const GlRecorder::Call& c : cap.rec.Calls())
        if (c.name == "Translatef")
            out.push_back({c.args[0], c.args[1]});
    return out;
}

// The same points, in order or in reverse (a reflected arc by centre runs from its other end).
bool SamePath(const std::vector<Pt2>& got, const std::vector<Pt2>& want)
{
    // An empty drawing fails, so a primitive that stops drawing cannot pass with nothing to
    // compare.
    if (got.size() != want.size() || got.empty())
        return false;
    bool forward = true, backward = true;
    for (size_t i = 0; i < got.size(); ++i) {
        forward = forward && Near(got[i], want[i], 2e-4);
        backward = backward && Near(got[i], want[want.size() - 1 - i], 2e-4);
    }
    return forward || backward;
}

} // namespace

TEST(Primitives, TransformsOfEveryEntity)
{
    // The arc runs from 5 rad through angle 0 to 1 rad. Its extent therefore comes from its end
    // points, except where it crosses angle 0; for example, x reaches the full radius 20 under
    // ChangeZoom.
    const double s1 = std::sin(1.0), c5 = std::cos(5.0), s5 = std::sin(5.0);
    const Add pline = [](glBlock& b) { b.AddPLine({0, 0, 1, 10, 0, 0}, false); };
    const Add quarter = [](glBlock& b) { b.AddArcGeo(0, 0, 10, 0, Geo::HALF_PI); };
    const Add wrapping = [](glBlock& b) { b.AddArcGeo(0, 0, 10, 5, 1); }; // start above end
    const Add tangent = [](glBlock& b) { b.AddArc(0, 0, 0, 10, 10 * Geo::HALF_PI, 1); };
    const Add circle = [](glBlock& b) { b.AddCircle(1, 2, 3); };
    const Add dot = [](glBlock& b) { b.AddPointer(1, 2, 3); };
    const Add polygon = [](glBlock& b) { b.AddPolygon({0, 0, 0, 10, 0, 0, 0, 10, 0}); };
    const Add path = [](glBlock& b) { b.AddPLineAlf({0, 0, 0, 10, 0, 0, 10, 10, Geo::HALF_PI}, false); };
    // The third value of each vertex lands in the z slots of the extent. Mirroring flips a bulge
    // of 1 to -1, so the range becomes -1 to 0. A quarter turn shifts the angles 0 and H to H and
    // P. Mirroring in the y axis sends an angle a to P - a, which also gives H to P.
    const double P = Geo::PI, H = Geo::HALF_PI;

    struct Case {
        const char* entity;
        Add add;
        const Transform& t;
        Scope want;
    } cases[] = {
        {"bulge polyline", pline, kChange, {10, 20, 0, 10, 40, 1}},
        {"bulge polyline", pline, kZoom, {0, 0, 0, 20, 0, 1}},
        {"bulge polyline", pline, kMirrorY, {-10, 0, -1, 0, 0, 0}},
        {"bulge polyline", pline, kMirrorDiagonal, {0, 0, -1, 0, 10, 0}},
        {"quarter arc", quarter, kChange, {-10, 20, 0, 10, 40, 0}},
        {"quarter arc", quarter, kZoom, {0, 0, 0, 20, 20, 0}},
        {"quarter arc", quarter, kMirrorY, {-10, 0, 0, 0, 10, 0}},
        {"quarter arc", quarter, kMirrorDiagonal, {0, 0, 0, 10, 10, 0}},
        {"arc through 0", wrapping, kChange, {10 - 20 * s1, 20 + 20 * c5, 0, 10 - 20 * s5, 40, 0}},
        {"arc through 0", wrapping, kZoom, {20 * c5, 20 * s5, 0, 20, 20 * s1, 0}},
        {"arc through 0", wrapping, kMirrorY, {-10, 10 * s5, 0, -10 * c5, 10 * s1, 0}},
        {"arc through 0", wrapping, kMirrorDiagonal, {10 * s5, 10 * c5, 0, 10 * s1, 10, 0}},
        {"tangent arc", tangent, kChange, {-10, 20, 0, 10, 40, 0}},
        {"tangent arc", tangent, kZoom, {0, 0, 0, 20, 20, 0}},
        {"tangent arc", tangent, kMirrorY, {-10, 0, 0, 0, 10, 0}},
        {"tangent arc", tangent, kMirrorDiagonal, {0, 0, 0, 10, 10, 0}},
        {"circle", circle, kChange, {0, 16, 0, 12, 28, 0}},
        {"circle", circle, kZoom, {-4, 0, 0, 8, 12, 0}},
        {"circle", circle, kMirrorY, {-4, -1, 0, 2, 5, 0}},
        {"circle", circle, kMirrorDiagonal, {-1, -2, 0, 5, 4, 0}},
        {"dot", dot, kChange, {0, 16, 0, 12, 28, 0}},
        {"dot", dot, kZoom, {-4, 0, 0, 8, 12, 0}},
        {"dot", dot, kMirrorY, {-4, -1, 0, 2, 5, 0}},
        {"dot", dot, kMirrorDiagonal, {-1, -2, 0, 5, 4, 0}},
        {"filled polygon", polygon, kChange, {-10, 20, 0, 10, 40, 0}},
        {"filled polygon", polygon, kZoom, {0, 0, 0, 20, 30, 0}},
        {"filled polygon", polygon, kMirrorY, {-10, 0, 0, 0, 10, 0}},
        {"filled polygon", polygon, kMirrorDiagonal, {0, 0, 0, 10, 10, 0}},
        {"direction polyline", path, kChange, {-10, 20, H, 10, 40, P}},
        {"direction polyline", path, kZoom, {0, 0, 0, 20, 30, H}},
        {"direction polyline", path, kMirrorY, {-10, 0, H, 0, 10, P}},
        {"direction polyline", path, kMirrorDiagonal, {0, 0, 0, 10, 10, H}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entity) + ", " + c.t.name);
        glBlock b;
        c.add(b);
        b.GetScope(); // a cached extent must follow the change
        const std::vector<Pt2> before = DrawnPoints(b);
        c.t.apply(b);
        // The block's extent was computed once before the change, so a stale cached value would
        // show up here.
        const Scope got = b.Item(1)->GetScope();
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(got[k], c.want[k], 1e-9) << "extent index " << k;
        if (!c.t.point)
            continue;
        // Each earlier vertex is mapped through the transform. A reflected arc by centre may draw
        // them in reverse, and SamePath accepts that order.
        std::vector<Pt2> want;
        for (Pt2 p : before)
            want.push_back(c.t.point(p));
        EXPECT_TRUE(SamePath(DrawnPoints(b), want)) << "the drawing does not follow the transform";
    }
}
