#include "glArcGeo.h"

#include "Geo.h"
#include "Numbers.h"
#include "GlCapture.h"
#include "RecordedExport.h"
#include "glBlock.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<glArcGeo> Arc(double r, double start, double end)
{
    glBlock b;
    b.AddArcGeo(0, 0, r, start, end);
    return std::dynamic_pointer_cast<glArcGeo>(b.Item(1));
}

void ExpectScope(const Scope& got, const Scope& want)
{
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(got[k], want[k], 1e-9) << "index " << k;
}

} // namespace

TEST(glArcGeo, DrawsCounterClockwiseWithNinetySixPiecesToATurn)
{
    struct Case {
        double start, end;
        int segments; // 0: nothing drawn
    } cases[] = {
        {0, Geo::HALF_PI, 24},
        {5, 1, 35},          // through angle 0: the sweep is 2pi - 4
        {-1, 1, 31},
        {2, 2, 0},           // equal angles
        {0, 0.016, 0},       // a sweep too small to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        GlCapture cap;
        cap.Run([&] { Arc(10, c.start, c.end)->Draw(0, 0, 0); });
        if (c.segments == 0) {
            EXPECT_EQ(cap.rec.Count("Begin"), 0);
            continue;
        }
        const std::vector<Pt2> s = cap.Strip();
        ASSERT_EQ(s.size(), size_t(c.segments + 1));
        EXPECT_TRUE(Near(s.front(), {10 * std::cos(c.start), 10 * std::sin(c.start)}));
        EXPECT_TRUE(Near(s.back(), {10 * std::cos(c.end), 10 * std::sin(c.end)}));
        // Counter-clockwise: every step turns left about the centre.
        for (size_t i = 1; i < s.size(); ++i)
            EXPECT_GT(s[i - 1].x * s[i].y - s[i - 1].y * s[i].x, 0);
    }
    GlCapture hidden;
    hidden.Run([&] { Arc(glArcGeo::kHidden, 0, 1)->Draw(0, 0, 0); });
    EXPECT_TRUE(hidden.rec.Calls().empty());
}

TEST(glArcGeo, AnySweepDrawsAtOnceWithinOneTurn)
{
    // A sweep of many turns once took a turn at a time (forever for -1E16) or drew millions of
    // points; it is brought within one turn first.
    struct Case {
        double end;
        int segments; // of the strip from angle 0
    } cases[] = {
        {1E7, 96},   // more than a turn: the whole circle once
        {1E16, 96},
        {-1E7, Numbers::RoundToLong((std::fmod(-1E7, Geo::TWO_PI) + Geo::TWO_PI) * 96 / 6.28)},
        {-1E16, Numbers::RoundToLong((std::fmod(-1E16, Geo::TWO_PI) + Geo::TWO_PI) * 96 / 6.28)},
        {Geo::TWO_PI, 96},  // a full circle stays one
        {-Geo::TWO_PI, 0},  // a whole turn backwards is no sweep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        GlCapture cap;
        cap.Run([&] { Arc(10, 0, c.end)->Draw(0, 0, 0); });
        const std::vector<Pt2> s = cap.Strip();
        ASSERT_EQ(s.size(), c.segments ? size_t(c.segments + 1) : 0);
        for (const Pt2& p : s)
            EXPECT_NEAR(std::hypot(p.x, p.y), 10, 1e-4);
    }
    // An arc whose points the view's 32-bit coordinates cannot hold draws nothing.
    GlCapture huge;
    huge.Run([&] { Arc(1E300, 0, 1)->Draw(0, 0, 0); });
    EXPECT_EQ(huge.rec.Count("Vertex3f"), 0);
}

TEST(glArcGeo, ExtentReachesEveryAxisDirectionTheArcPasses)
{
    const double c5 = 10 * std::cos(5), s5 = 10 * std::sin(5), s1 = 10 * std::sin(1), c1 = 10 * std::cos(1);
    struct Case {
        double start, end;
        Scope want;
    } cases[] = {
        {0, Geo::HALF_PI, {10 * std::cos(Geo::HALF_PI), 0, 0, 10, 10, 0}},
        {5, 1, {c5, s5, 0, 10, s1, 0}},           // start above end: through angle 0
        {-1, 1, {c1, -s1, 0, 10, s1, 0}},
        {-5, 1, {-10, -10, 0, 10, 10, 0}},        // angles more than a turn apart still pass pi/2
        {1 + Geo::TWO_PI, 5 + Geo::TWO_PI, {-10, -10, 0, c1, 10, 0}}, // a turn later: the same arc
        {2, 2, {-10, -10, 0, 10, 10, 0}},         // equal angles measure as the whole circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ExpectScope(Arc(10, c.start, c.end)->GetScope(), c.want);
    }
}

TEST(glArcGeo, TransformsMoveTheCentreAndTurnTheAngles)
{
    auto a = Arc(10, 0, Geo::HALF_PI);
    a->Change(0, 0, 0, 0, Geo::HALF_PI, 1);
    EXPECT_DOUBLE_EQ(a->StartD, Geo::HALF_PI);
    EXPECT_DOUBLE_EQ(a->EndD, Geo::PI);
    a->ChangeZoom(0, 0, 2, 3);
    EXPECT_EQ(a->Radius, 20);
    // Reflected in the y axis the second quadrant arc comes back to the first, its ends swapped.
    a->Mirror(0, 0, 0, 100);
    EXPECT_NEAR(a->StartD, 0, 1e-12);
    EXPECT_NEAR(a->EndD, Geo::HALF_PI, 1e-12);
    a->setPitch(4);
    auto c = std::dynamic_pointer_cast<glArcGeo>(a->Clone());
    EXPECT_EQ(c->Pitch(), 0);
    EXPECT_EQ(c->Radius, 20);
    EXPECT_EQ(c->LWidth, 1);
}

TEST(glArcGeo, ExportsAnArcWithRadianAngles)
{
    glBlock b;
    b.SetCurLayer("A");
    b.AddArcGeo(1, 2, 10, 5, 1, 0xFF00, 1, 1);
    b.AddArcGeo(0, 0, 3, 2, 2);                // equal angles still go out
    b.AddArcGeo(0, 0, glArcGeo::kHidden, 0, 1); // as hidden from the CAD drawing as from the view
    RecordedExport e;
    EXPECT_EQ(e.Calls([&] { b.ToDWG(); }), QStringList({
                                               "ModelSpace#1.AddArc((1, 2, 0), 10, 5, 1) -> Arc#1",
                                               "Arc#1.Color = 3s",
                                               "Arc#1.Linetype = \"CENTER\"",
                                               "Arc#1.Layer = \"A\" !! 0x80200014",
                                               "Layers#1.Add(\"A\") -> Layer#2",
                                               "Arc#1.Layer = \"A\"",
                                               "ModelSpace#1.AddArc((0, 0, 0), 3, 2, 2) -> Arc#2",
                                               "Arc#2.Color = 7s",
                                               "Arc#2.Layer = \"A\"",
                                           }));
}
