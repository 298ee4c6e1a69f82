/*
 * Checks glLine, a segment from a start to an end point with colour, width, line type, layer and
 * pitch, built through setters or glBlock::AddLine. It covers measuring, offsetting, crossing with
 * infinite lines and trimming one end onto a segment or a polyline. It also covers transforms,
 * after each of which the cached extent must be renewed. Drawing is recorded through GlApi::Scope
 * relative to a given origin. Export runs against a recording CadSession opened through ModToDWG,
 * whose log lists each CAD call.
 */
#include "glLine.h"

#include "Geo.h"
#include "GlRecorder.h"
#include "ModToDWG.h"
#include "glBlock.h"

#include <gtest/gtest.h>

namespace {

glLinePtr Line(double x1, double y1, double x2, double y2)
{
    auto l = std::make_shared<glLine>();
    l->setsPtX(x1);
    l->setsPtY(y1);
    l->setePtX(x2);
    l->setePtY(y2);
    return l;
}

std::array<double, 4> Ends(const glLine& l) { return {l.sPtX(), l.sPtY(), l.ePtX(), l.ePtY()}; }

} // namespace

TEST(glLine, FactorySetsWhatItIsGivenAndReturnsTheLine)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("附注"));
    glLinePtr l = b.AddLine(1, 2, 3, 4, 0xFF, 3, 2);
    ASSERT_EQ(b.Count(), 1);
    EXPECT_EQ(b.Item(1), l);
    EXPECT_EQ(Ends(*l), (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(l->lColor, 0xFF);
    EXPECT_EQ(l->LWidth, 3);
    EXPECT_EQ(l->LType, 2);
    EXPECT_EQ(l->Layer(), QStringLiteral("附注"));
    // Without look arguments a line gets colour -1, width 1, type 0 and pitch 0.
    glLinePtr d = b.AddLine(0, 0, 1, 1);
    EXPECT_EQ(d->lColor, -1);
    EXPECT_EQ(d->LWidth, 1);
    EXPECT_EQ(d->LType, 0);
    EXPECT_EQ(d->Pitch(), 0);
}

TEST(glLine, AngleLengthAndDistance)
{
    struct Case {
        double x2, y2, angle;
    } cases[] = {
        {1, 0, 0},
        {0, 1, 1.570796326794895},
        {-1, 0, 3.14159265358979},
        {0, -1, 4.712388980384685},
        {1, -1, -Geo::PI / 4 + 6.28318530717958},
        {0, 0, 1.570796326794895},
    };
    // GetAngle gives the heading from start to end within one turn from 0: straight down is 3pi/2,
    // and (1, -1) is a turn less pi/4. A line of zero length reports pi/2.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Line(0, 0, c.x2, c.y2)->GetAngle(), c.angle) << c.x2 << "," << c.y2;

    // A 3-4-5 triangle: (1, 1) to (4, 5) is 5 long.
    EXPECT_DOUBLE_EQ(Line(1, 1, 4, 5)->GetLength(), 5);
    EXPECT_DOUBLE_EQ(Line(0, 0, 10, 0)->GetDistPtToLine(5, 3), 3);
    EXPECT_DOUBLE_EQ(Line(0, 0, 1, 0)->GetDistPtToLine(5, 3), 3); // the infinite line counts
    // A line of one point gives distance 0 rather than the distance to that point.
    EXPECT_DOUBLE_EQ(Line(2, 2, 2, 2)->GetDistPtToLine(5, 3), 0);
}

TEST(glLine, OffsetGoesRightOfTheDirectionAndKeepsTheLook)
{
    auto l = Line(0, 0, 10, 0);
    l->lColor = 0xFF00;
    l->LType = 1;
    l->LWidth = 2;
    l->setLayer("A");
    l->setPitch(7);
    // Offset(1) goes right of the heading: along +x the copy lies at y -1, and up along +y at x
    // +1. It keeps colour, type, width and layer but has pitch 0.
    glLinePtr o = l->Offset(1);
    const auto e = Ends(*o);
    EXPECT_NEAR(e[0], 0, 1e-12);
    EXPECT_NEAR(e[1], -1, 1e-12);
    EXPECT_NEAR(e[2], 10, 1e-12);
    EXPECT_NEAR(e[3], -1, 1e-12);
    EXPECT_EQ(o->lColor, 0xFF00);
    EXPECT_EQ(o->LType, 1);
    EXPECT_EQ(o->LWidth, 2);
    EXPECT_EQ(o->Layer(), "A");
    EXPECT_EQ(o->Pitch(), 0);

    const auto v = Ends(*Line(0, 0, 0, 10)->Offset(1));
    EXPECT_NEAR(v[0], 1, 1e-12);
    EXPECT_NEAR(v[1], 0, 1e-12);
    EXPECT_NEAR(v[2], 1, 1e-12);
    EXPECT_NEAR(v[3], 10, 1e-12);
}

TEST(glLine, CrossingOfInfiniteLines)
{
    auto l = Line(0, 0, 1, 0);
    // A crossing comes back as {x, y, 0}. Parallel or degenerate lines and a null line give {0}.
    EXPECT_EQ(l->GetCrossPtLL(0.5, -1, 0.5, 1), (std::vector<double>{0.5, 0, 0}));
    EXPECT_EQ(l->GetCrossPtLL(0, 1, 5, 1), std::vector<double>{0});       // parallel
    EXPECT_EQ(Line(1, 1, 1, 1)->GetCrossPtLL(0, 0, 5, 1), std::vector<double>{0}); // degenerate
    EXPECT_EQ(l->GetCrossPt(Line(3, -1, 3, 1)), (std::vector<double>{3, 0, 0}));
    EXPECT_EQ(l->GetCrossPt(nullptr), std::vector<double>{0});
}

TEST(glLine, TrimMovesOneEndOntoTheOtherSegment)
{
    struct Case {
        const char* what;
        std::array<double, 4> other;
        bool endPoint;
        bool result;
        std::array<double, 4> after;
    } cases[] = {
        {"extends the end", {3, -1, 3, 1}, true, true, {0, 0, 3, 0}},
        {"segment short of the line", {3, 1, 3, 2}, true, false, {0, 0, 1, 0}},
        {"crossing at the segment's end", {3, 0, 3, 2}, true, true, {0, 0, 3, 0}},
        {"start by default", {0.5, -1, 0.5, 1}, false, true, {0.5, 0, 1, 0}},
        {"parallel", {0, 1, 5, 1}, true, false, {0, 0, 1, 0}},
    };
    // Trim moves the end when endPoint is true, otherwise the start, onto the crossing of the
    // infinite lines. It does so only when that crossing lies on the other segment, its ends
    // included; otherwise it returns false and leaves the line as it was.
    for (const Case& c : cases) {
        auto l = Line(0, 0, 1, 0);
        l->GetScope(); // a cached extent must not survive the trim
        const auto& o = c.other;
        EXPECT_EQ(l->Trim(Line(o[0], o[1], o[2], o[3]), c.endPoint), c.result) << c.what;
        EXPECT_EQ(Ends(*l), c.after) << c.what;
        const Scope s = l->GetScope();
        EXPECT_EQ(s[3], std::max(c.after[0], c.after[2])) << c.what;
        EXPECT_EQ(s[0], std::min(c.after[0], c.after[2])) << c.what;
    }
    auto l = Line(0, 0, 1, 0);
    EXPECT_FALSE(l->Trim(nullptr));
}

TEST(glLine, TrimByPolylineStopsAtTheFirstCrossedSegment)
{
    auto l = Line(0, 0, 1, 0);
    l->GetScope();
    // The polyline's first piece (5, -1)-(5, 1) crosses y 0 at x 5, and the start moves there,
    // past the line's own ends. The later piece, crossing at 6.5, is not used.
    l->TrimedbyPline({5, -1, 0, 5, 1, 0, 8, -1, 0});
    EXPECT_EQ(Ends(*l), (std::array<double, 4>{5, 0, 1, 0}));
    EXPECT_EQ(l->GetScope(), (Scope{1, 0, 0, 5, 0, 0}));

    l->TrimedbyPline({2, -1, 99, 2, 1, -5}, true); // a vertex's third value (a bulge) is ignored
    EXPECT_EQ(Ends(*l), (std::array<double, 4>{5, 0, 2, 0}));
    l->TrimedbyPline({1, 5, 0, 1, 3, 0, 7, 3, 0, 1, 5, 0}, true); // never crossed; not closed
    EXPECT_EQ(Ends(*l), (std::array<double, 4>{5, 0, 2, 0}));

    auto single = Line(0, 0, 1, 0);
    // One vertex or none forms no piece and leaves the line unchanged.
    single->TrimedbyPline({5, -1, 0});
    single->TrimedbyPline({});
    EXPECT_EQ(Ends(*single), (std::array<double, 4>{0, 0, 1, 0}));
}

TEST(glLine, TransformsKeepTheExtentCurrent)
{
    auto l = Line(2, 0, 4, 1);
    l->GetScope();
    // Change(1, 0, 5, 5, pi/2, 2) turns and scales about (1, 0) and puts that point at (5, 5). The
    // start (2, 0) lies (1, 0) from the base; doubled it is (2, 0), turned (0, 2), placed (5, 7).
    // The end (4, 1) becomes (3, 11).
    l->Change(1, 0, 5, 5, Geo::PI / 2, 2);
    EXPECT_NEAR(l->sPtX(), 5, 1e-12);
    EXPECT_NEAR(l->sPtY(), 7, 1e-12);
    Scope s = l->GetScope();
    EXPECT_NEAR(s[0], 3, 1e-12);
    EXPECT_NEAR(s[4], 11, 1e-12);
    // Zooming by 2 and -1 turns (5, 7) and (3, 11) into (10, -7) and (6, -11), so min x is 6 and
    // min y is -11.
    l->ChangeZoom(0, 0, 2, -1);
    s = l->GetScope();
    EXPECT_NEAR(s[0], 6, 1e-12);
    EXPECT_NEAR(s[1], -11, 1e-12);
    // In the y axis the ends go to (-10, -7) and (-6, -11), so max x is -6; a setter below renews
    // the extent too.
    l->Mirror(0, 0, 0, 100);
    EXPECT_NEAR(l->GetScope()[3], -6, 1e-12);
    l->setePtX(100);
    EXPECT_EQ(l->GetScope()[3], 100);
}

TEST(glLine, CloneCopiesTheLookButNotThePickKey)
{
    auto l = Line(1, 2, 3, 4);
    l->lColor = 0x123456;
    l->LType = 2;
    l->LWidth = 3;
    l->setLayer(QStringLiteral("图框"));
    l->setPitch(7);
    // The clone is a separate object, so moving it leaves the original alone, and its pitch is 0.
    auto c = std::static_pointer_cast<glLine>(l->Clone());
    ASSERT_NE(c, l);
    EXPECT_EQ(Ends(*c), Ends(*l));
    EXPECT_EQ(c->lColor, 0x123456);
    EXPECT_EQ(c->LType, 2);
    EXPECT_EQ(c->LWidth, 3);
    EXPECT_EQ(c->Layer(), QStringLiteral("图框"));
    EXPECT_EQ(c->Pitch(), 0);
    c->setsPtX(50);
    EXPECT_EQ(l->sPtX(), 1);
}

TEST(glLine, DrawsColourPatternWidthAndOneSegmentButNoPickName)
{
    struct Case {
        int32_t colour, type;
        QStringList head;
    } cases[] = {
        {-1, 0, {"Color3f(1, 1, 1)", "Disable(2852)"}},
        {0xFF, 1, {"Color3f(1, 0, 0)", "LineStipple(2, 13311)", "Enable(2852)"}},
        {0xFF0000, 2, {"Color3f(0, 0, 1)", "LineStipple(1, 255)", "Enable(2852)"}},
    };
    for (const Case& c : cases) {
        auto l = Line(10.25, 20, 30, 40.5);
        l->lColor = c.colour;
        l->LType = c.type;
        l->LWidth = 2;
        l->setPitch(7);
        GlRecorder rec;
        GlApi::Scope scope(rec);
        // Draw(10, 20, 1, 7) subtracts (10, 20) from each point and puts z at -1; the 7 produces
        // no pick-name call. Colour -1 draws white, 0xFF red and 0xFF0000 blue. Type 0 switches
        // the pattern off instead of setting one.
        l->Draw(10, 20, 1, 7);
        EXPECT_EQ(rec.Lines(), c.head + QStringList({"LineWidth(2)", "Begin(1)", "Vertex3f(0.25, 0, -1)",
                                                     "Vertex3f(20, 20.5, -1)", "End()"}));
    }
}

TEST(glLine, ExportsAsALineWithColourLineTypeThenLayer)
{
    // A recording session is handed to ModToDWG and opened before the export; only the log entries
    // from `from` on are compared.
    auto session = CadSession::Create();
    session->SetRecording(true);
    ModToDWG::UseSession(session);
    ASSERT_TRUE(ModToDWG::OpenAcadSession({}));
    glBlock b;
    b.SetCurLayer(QStringLiteral("图框"));
    b.AddLine(1, 2, 3, 4, 0x123456, 5, 1);
    b.AddLine(0, 0, -1, 0, -1, 1, 0);
    const int from = session->Log().size();
    b.ToDWG();
    ModToDWG::ReleaseAcadSession();
    // 0x123456 goes out as RGB 86, 52, 18, its bytes 0x56, 0x34, 0x12 from low to high, and type 1
    // as "CENTER". The first layer assignment fails while the layer is missing; the layer is then
    // added and assigned again, and the second line finds it present.
    EXPECT_EQ(session->Log().mid(from),
              QStringList({"ModelSpace#1.AddLine((1, 2, 0), (3, 4, 0)) -> Line#1", "Color#1.SetRGB(86, 52, 18)",
                           "Line#1.TrueColor = Color#1", "Line#1.Linetype = \"CENTER\"",
                           QStringLiteral("Line#1.Layer = \"图框\" !! 0x80200014"),
                           QStringLiteral("Layers#1.Add(\"图框\") -> Layer#2"), QStringLiteral("Line#1.Layer = \"图框\""),
                           "ModelSpace#1.AddLine((0, 0, 0), (-1, 0, 0)) -> Line#2", "Line#2.Color = 7s",
                           QStringLiteral("Line#2.Layer = \"图框\"")}));

    // Without an open drawing the export does nothing and does not fail.
    b.ToDWG();
}
