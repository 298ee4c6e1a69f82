/*
 * Checks glBlock, an ordered list of shared entities with a current layer, a shared dimension
 * style, a highlight key and a cached extent whose centre becomes the drawing origin. TestSegment
 * entities with settable ends, a cloneable flag, a class name and an export hook drive the checks.
 * Items count from 1 and can also be fetched by key. Adding a block copies entity pointers, so a
 * transform through any holder moves the same objects. Drawing is recorded through GlApi::Scope,
 * where coordinates come out relative to the extent's centre and only finite values may reach the
 * view.
 */
#include "glBlock.h"

#include "GlRecorder.h"
#include "TestSegment.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

std::shared_ptr<TestSegment> Seg(double x1, double y1, double x2, double y2)
{
    return std::make_shared<TestSegment>(x1, y1, x2, y2);
}

// A block of two segments spanning (0, 0) .. (10, 4).
glBlockPtr TwoSegments()
{
    auto b = std::make_shared<glBlock>();
    b->Add(Seg(0, 0, 10, 0));
    b->Add(Seg(2, 1, 6, 4));
    return b;
}

// Static cast: only TestSegment entities may be passed.
std::array<double, 4> Ends(const glEntityPtr& e)
{
    auto s = std::static_pointer_cast<TestSegment>(e);
    return {s->x1, s->y1, s->x2, s->y2};
}

} // namespace

TEST(glBlock, NewBlock)
{
    glBlock b;
    // The default layer is "0", and the empty block's extent is all zeros.
    EXPECT_EQ(b.CurLayer(), "0");
    EXPECT_EQ(b.HighLightKey(), 0);
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(b.GetScope(), (Scope{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(b.modX(), 0);
    b.Clear(); // nothing to clear
    // Indices start at 1, so item 1 of an empty block and index 0 of any block are both out of
    // range.
    EXPECT_THROW(b.Item(1), std::out_of_range);
    EXPECT_THROW(b.Remove(0), std::out_of_range);
}

TEST(glBlock, AddAndAddBlockShareEntities)
{
    auto source = std::make_shared<glBlock>();
    source->SetCurLayer("A");
    for (int i = 0; i < 3; ++i)
        source->Add(Seg(i, 0, i + 1, 1));
    EXPECT_EQ(source->Item(2)->Layer(), "A");

    glBlock target;
    target.SetCurLayer(QStringLiteral("图框"));
    // Adds the same three entity pointers, which keep their layer "A"; the null block adds
    // nothing.
    target.AddBlock(source);
    target.AddBlock(nullptr);
    ASSERT_EQ(target.Count(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(target.Item(i), source->Item(i));
    EXPECT_EQ(target.Item(1)->Layer(), "A");
    // A transformation through one block moves the entity in every block that holds it.
    target.Change(0, 0, 100, 0, 0, 1);
    EXPECT_EQ(Ends(source->Item(1))[0], 100);

    // With true, the added entities take the target's current layer, which changes them inside
    // source as well, and are appended again, making six.
    target.AddBlock(source, true);
    EXPECT_EQ(source->Item(1)->Layer(), QStringLiteral("图框")); // the shared object changed
    EXPECT_EQ(target.Count(), 6);

    source->Add(Seg(0, 0, 1, 1), "k");
    // Keys are unique within a block, so a second add under the same key throws.
    EXPECT_THROW(source->Add(Seg(0, 0, 1, 1), "k"), std::invalid_argument);
    EXPECT_EQ(source->Item("k"), source->Item(4));
    source->Remove("k");
    // After removing the keyed item and item 1, two of the four remain.
    source->Remove(1);
    EXPECT_EQ(source->Count(), 2);
    source->AddBlock(source); // a block added to itself doubles once, not forever
    EXPECT_EQ(source->Count(), 4);
}

TEST(glBlock, TransformsAndTheStyleLengthScale)
{
    struct Case {
        const char* what;
        std::function<void(glBlock&)> apply;
        std::array<double, 4> first;
        double lengthScale;
    } cases[] = {
        {"move and double", [](glBlock& b) { b.Change(0, 0, 10, 20, 0, 2); }, {10, 20, 30, 20}, 0.5},
        {"turn", [](glBlock& b) { b.Change(0, 0, 0, 0, Geo::PI / 2, 1); }, {0, 0, 0, 10}, 1},
        {"zoom", [](glBlock& b) { b.ChangeZoom(0, 0, 2, 3); }, {0, 0, 20, 0}, 0.5},
        {"mirror in y", [](glBlock& b) { b.Mirror(); }, {0, 0, -10, 0}, 1},
        {"scale 0 changes nothing", [](glBlock& b) { b.Change(0, 0, 5, 5, 0, 0); }, {0, 0, 10, 0}, 1},
        {"zoom 0 changes nothing", [](glBlock& b) { b.ChangeZoom(0, 0, 0, 2); }, {0, 0, 10, 0}, 1},
        {"non-finite changes nothing", [](glBlock& b) { b.Change(0, 0, NAN, 0, 0, 1); }, {0, 0, 10, 0}, 1},
    };
    // Change(cx, cy, dx, dy, angle, scale) scales and turns about (cx, cy) and puts that point at
    // (dx, dy): (10, 0) doubled is (20, 0), then moved to (30, 20). Scaling by 2, or zooming by 2
    // along x, halves the style's LengthScale. Zero factors and NaN leave everything as it was.
    for (const Case& c : cases) {
        auto b = TwoSegments();
        c.apply(*b);
        const auto e = Ends(b->Item(1));
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(e[k], c.first[k], 1e-12) << c.what;
        EXPECT_DOUBLE_EQ(b->DimStyle()->LengthScale, c.lengthScale) << c.what;
        for (double v : b->GetScope())
            EXPECT_TRUE(std::isfinite(v)) << c.what;
    }
}

TEST(glBlock, MirrorWithDuplicateAppendsMirrorImages)
{
    auto b = TwoSegments();
    auto odd = Seg(1, 1, 2, 2);
    odd->cloneable = false;
    b->Add(odd);
    // Mirroring in the x axis with duplication keeps the originals and appends an image of each
    // cloneable entity. Items 4 and 5 are the images of the two segments, so (2, 1)-(6, 4) becomes
    // (2, -1)-(6, -4).
    b->Mirror(0, 0, 100, 0, true);
    ASSERT_EQ(b->Count(), 5); // the class without a copy gets no image
    EXPECT_EQ(Ends(b->Item(1)), (std::array<double, 4>{0, 0, 10, 0}));
    EXPECT_EQ(Ends(b->Item(5)), (std::array<double, 4>{2, -1, 6, -4}));
}

TEST(glBlock, ScopeAndCentre)
{
    auto b = TwoSegments();
    EXPECT_EQ(b->GetScope(), (Scope{0, 0, 0, 10, 4, 0}));
    // The centre of (0, 0)..(10, 4) is (5, 2), and GetScope(true) gives the extent relative to it.
    EXPECT_EQ(b->modX(), 5);
    EXPECT_EQ(b->modY(), 2);
    const Scope inner = b->GetScope(true);
    EXPECT_EQ(inner, (Scope{-5, -2, 0, 5, 2, 0}));
    b->Clear();
    EXPECT_EQ(b->GetScope(), (Scope{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(b->modX(), 5); // the centre keeps its last value

    // A degenerate entity with a non-finite extent does not reach the block's extent.
    b->Add(Seg(NAN, 0, 1, 1));
    b->Add(Seg(1, 1, 3, 3));
    // The NaN segment is skipped, so only (1, 1)..(3, 3) counts.
    EXPECT_EQ(b->GetScope(), (Scope{1, 1, 0, 3, 3, 0}));
}

TEST(glBlock, CentreOfCoordinatesNearTheLargestDouble)
{
    // The centre was (min + max) / 2, which overflows for coordinates near the largest double.
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Case {
        double lo, hi, centre;
    } cases[] = {
        {-1.7E308, 1.7E308, 0},
        {-kMax, kMax, 0},
        {1.7E308, kMax, 1.7E308 / 2 + kMax / 2},
        {-kMax, -1.7E308, -1.7E308 / 2 - kMax / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lo);
        glBlock b;
        b.Add(Seg(c.lo, c.lo, c.hi, c.hi));
        EXPECT_EQ(b.GetScope(), (Scope{c.lo, c.lo, 0, c.hi, c.hi, 0}));
        // The centre is formed without overflow; in the third case each end is halved first,
        // 1.7E308 / 2 + kMax / 2, which stays finite.
        EXPECT_EQ(b.modX(), c.centre);
        EXPECT_EQ(b.modY(), c.centre);
        const Scope inner = b.GetScope(true);
        for (double v : inner)
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_LE(inner[0], inner[3]);
    }
}

TEST(glBlock, EntitiesLeftOutOfTheExtentDrawNothing)
{
    // An entity whose numbers overflowed, or that lies beyond what 32-bit floats hold about the
    // centre, would reach the view as infinite points.
    glBlock b;
    b.Add(Seg(0, 0, 10, 10));
    b.Add(Seg(NAN, 0, 1, 1));
    b.Add(Seg(0, INFINITY, 1, 1));
    b.Add(Seg(-1E300, 0, 1E300, 0)); // finite, but no 32-bit float holds its ends
    b.AddLine(0, 0, NAN, 0);         // a NaN the extent of a line used to drop
    b.AddPLine({0, 0, 0, NAN, 1, 0}, false);
    b.AddText(0, 0, "AB", 3, NAN);
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        b.Draw();
    }
    // Only the finite segment (0, 0)-(10, 10) is drawn; every other item is left out.
    EXPECT_EQ(rec.Count("Begin"), 1);
    for (const GlRecorder::Call& c : rec.Calls())
        for (double v : c.args)
            EXPECT_TRUE(std::isfinite(v)) << c.name;
    // Items 5 to 7 are the line, polyline and text, and each reports a non-finite minimum x.
    for (int i = 5; i <= 7; ++i)
        EXPECT_FALSE(std::isfinite(b.Item(i)->GetScope()[0])) << b.Item(i)->ClassName();
}

TEST(glBlock, DrawWalksInOrderAndPickListHoldsOnlyParameters)
{
    auto b = TwoSegments();
    auto picked = Seg(4, 4, 8, 8);
    picked->setPitch(5);
    b->Add(picked);
    // The highlight key 5 matches the pitch of the third segment.
    b->setHighLightKey(5);

    GlRecorder rec;
    GlApi::Scope scope(rec);
    // Draw(false) draws all three segments inside one pushed matrix after the normal (0, 0, 1),
    // and hands each entity its pitch as pick name.
    b->Draw(false);
    EXPECT_EQ(rec.Primitives(GlApi::LINES).size(), 3u);
    EXPECT_EQ(rec.Lines().front(), "Normal3f(0, 0, 1)");
    EXPECT_EQ(rec.Lines()[1], "PushMatrix()");
    EXPECT_EQ(rec.Lines().back(), "PopMatrix()");
    // Relative to the centre (5, 4) of the extent (0, 0) .. (10, 8).
    EXPECT_EQ(rec.Primitives(GlApi::LINES)[0], (std::vector<double>{-5, -4, 0, 5, -4, 0}));
    EXPECT_EQ(picked->lastPickName, 5);

    rec.Clear();
    // Draw(true) draws only the segment whose pitch is 5; once that pitch is 0, nothing is drawn.
    b->Draw(true);
    ASSERT_EQ(rec.Primitives(GlApi::LINES).size(), 1u);

    picked->setPitch(0);
    rec.Clear();
    b->Draw(true);
    EXPECT_EQ(rec.Primitives(GlApi::LINES).size(), 0u);
}

TEST(glBlock, RemovePickNameClearsOnlyDimensions)
{
    glBlock b;
    auto dim = Seg(0, 0, 1, 1);
    dim->className = "glDimLinear";
    dim->setPitch(9);
    auto other = Seg(0, 0, 1, 1);
    other->setPitch(9);
    b.Add(dim);
    b.Add(other);
    // Only the entity whose class name is "glDimLinear" gets pitch -1.
    b.RemovePickName();
    EXPECT_EQ(dim->Pitch(), -1);
    EXPECT_EQ(other->Pitch(), 9);
}

TEST(glBlock, CloneSharesListAndStyle)
{
    auto b = TwoSegments();
    b->name = "plan";
    // The clone shares the element list and style with the original. Its Change(0, 0, 1, 0, 0, 2)
    // therefore moves the original's first start from x 0 to 1 and halves the shared LengthScale.
    auto c = b->Clone(0, 0, 1, 0, 0, 2);
    EXPECT_EQ(c->name, "plan");
    EXPECT_EQ(c->ElementS(), b->ElementS());
    EXPECT_EQ(c->DimStyle(), b->DimStyle());
    EXPECT_DOUBLE_EQ(b->DimStyle()->LengthScale, 0.5);
    EXPECT_EQ(Ends(b->Item(1))[0], 1);
}

TEST(glBlock, ExportWalksASnapshot)
{
    auto b = TwoSegments();
    auto first = std::static_pointer_cast<TestSegment>(b->Item(1));
    // The list changes while the export runs: the export still visits what was there.
    first->onExport = [&] {
        b->Clear();
        b->Add(Seg(0, 0, 1, 1));
    };
    // The hook clears the block and adds one segment while the export runs. The first segment is
    // still exported once, and the block ends with just the new segment.
    b->ToDWG();
    EXPECT_EQ(first->exports, 1);
    EXPECT_EQ(b->Count(), 1);
}
