// A negative factor in Change or ChangeZoom is a half turn (or, for ChangeZoom, a reflection):
// circles, dots and arcs keep positive radii, draw the points the factor puts them at, and report
// ordered extents.
#include "Geo.h"
#include "GlCapture.h"
#include "glArc.h"
#include "glArcGeo.h"
#include "glBlock.h"
#include "glCircle.h"
#include "glPointer.h"

#include <gtest/gtest.h>

namespace {

struct Transform {
    const char* what;
    bool zoom;     // ChangeZoom(0, 0, factor, 1), else Change(0, 0, 3, 4, 0, factor)
    double factor;
};

const Transform kTransforms[] = {
    {"Change by -1", false, -1},
    {"Change by -2", false, -2},
    {"ChangeZoom by -1", true, -1},
    {"ChangeZoom by -2", true, -2},
};

void Apply(glEntity& e, const Transform& t)
{
    if (t.zoom)
        e.ChangeZoom(0, 0, t.factor, 1);
    else
        e.Change(0, 0, 3, 4, 0, t.factor);
}

// Where the transform puts a point of an entity whose reference point (centre or start) goes
// from `from` to `to`: the entity is scaled by the factor about that point.
Pt2 Moved(Pt2 p, Pt2 from, Pt2 to, double factor)
{
    return {to.x + factor * (p.x - from.x), to.y + factor * (p.y - from.y)};
}

void ExpectOrderedAround(const Scope& s, const std::vector<Pt2>& pts)
{
    EXPECT_LE(s[0], s[3]);
    EXPECT_LE(s[1], s[4]);
    for (const Pt2& p : pts) {
        EXPECT_GE(p.x, s[0] - 1e-6);
        EXPECT_LE(p.x, s[3] + 1e-6);
        EXPECT_GE(p.y, s[1] - 1e-6);
        EXPECT_LE(p.y, s[4] + 1e-6);
    }
}

} // namespace

TEST(NegativeFactor, CirclesAndDotsKeepAPositiveRadius)
{
    for (const Transform& t : kTransforms)
        for (bool dot : {false, true}) {
            SCOPED_TRACE(t.what + std::string(dot ? " on a dot" : " on a circle"));
            glBlock b;
            dot ? b.AddPointer(1, 2, 3) : b.AddCircle(1, 2, 3);
            auto e = std::dynamic_pointer_cast<glRound>(b.Item(1));
            Apply(*e, t);
            const double r = 3 * std::fabs(t.factor);
            EXPECT_EQ(e->Radius, r);
            const Pt2 c = t.zoom ? Pt2{t.factor, 2} : Moved({1, 2}, {0, 0}, {3, 4}, t.factor);
            EXPECT_EQ(e->GetScope(), (Scope{c.x - r, c.y - r, 0, c.x + r, c.y + r, 0}));
            GlCapture cap;
            cap.Run([&] { e->Draw(0, 0, 0); });
            EXPECT_EQ(cap.rec.Lines().filter("Disk").front(),
                      QString("Disk(%1, %2, %3, 128, 1)").arg(dot ? 100012 : 100011).arg(dot ? 0 : r).arg(r));
        }
    // A radius typed negative measures as its size.
    glBlock b;
    b.AddCircle(0, 0, -2);
    EXPECT_EQ(b.Item(1)->GetScope(), (Scope{-2, -2, 0, 2, 2, 0}));
}

TEST(NegativeFactor, ArcsDrawTheSamePointsWithAPositiveRadius)
{
    for (const Transform& t : kTransforms)
        for (bool tangent : {false, true}) {
            SCOPED_TRACE(t.what + std::string(tangent ? " on a tangent arc" : " on an arc by centre"));
            glBlock b;
            // A quarter circle about (1, 2), either way round.
            if (tangent)
                b.AddArc(11, 2, Geo::HALF_PI, 10, 10 * Geo::HALF_PI, 1);
            else
                b.AddArcGeo(1, 2, 10, 0, Geo::HALF_PI);
            const glEntityPtr e = b.Item(1);
            GlCapture before;
            before.Run([&] { e->Draw(0, 0, 0); });
            Apply(*e, t);
            GlCapture after;
            after.Run([&] { e->Draw(0, 0, 0); });

            // The reference point of the arc (its start or its centre) and where it went.
            const Pt2 from = tangent ? Pt2{11, 2} : Pt2{1, 2};
            const Pt2 to = t.zoom ? Pt2{from.x * t.factor, from.y} : Moved(from, {0, 0}, {3, 4}, t.factor);
            const std::vector<Pt2> was = before.Strip(), is = after.Strip();
            ASSERT_EQ(is.size(), was.size());
            for (size_t i = 0; i < is.size(); ++i) {
                const Pt2 want = Moved(was[i], from, to, t.factor);
                EXPECT_NEAR(is[i].x, want.x, 1e-4) << i;
                EXPECT_NEAR(is[i].y, want.y, 1e-4) << i;
            }
            const double radius = tangent ? std::dynamic_pointer_cast<glArc>(e)->Radius()
                                          : std::dynamic_pointer_cast<glArcGeo>(e)->Radius;
            EXPECT_EQ(radius, 10 * std::fabs(t.factor));
            ExpectOrderedAround(e->GetScope(), is);
        }
}
