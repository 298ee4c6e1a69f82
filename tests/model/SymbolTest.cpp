// Unit symbols, break lines and page tags: drawing aids made of polylines, lines and texts.
#include "Geo.h"
#include "glBlock.h"
#include "glLine.h"
#include "glPLine.h"
#include "glText.h"

#include <gtest/gtest.h>

namespace {

// Compares a flat list of x, y, third-value triples with the expected vertices to within 1e-9. The
// ASSERT on the vertex count returns from this helper only, so the calling test goes on after a
// count mismatch.
void ExpectVertices(const std::vector<double>& pts, const std::vector<std::array<double, 3>>& expected,
                    const char* what)
{
    ASSERT_EQ(pts.size() / 3, expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(pts[3 * i + k], expected[i][k], 1e-9) << what << " vertex " << i << " value " << k;
}

// Fetches the block's i-th item (items count from 1) as type T. When the cast fails it records a
// failure naming the item's real class and returns an empty pointer.
template <class T>
std::shared_ptr<T> ItemAs(const glBlock& b, int i)
{
    auto e = std::dynamic_pointer_cast<T>(b.Item(i));
    EXPECT_TRUE(e) << "item " << i << " is a " << b.Item(i)->ClassName();
    return e;
}

} // namespace

TEST(Symbols, MakeSymbolScalesTurnsAndPlaces)
{
    // III, 5 high, origin at (10, 20); the name in any case.
    const std::vector<std::pair<double, double>> r3 = {{0.2, 0},    {0.7059, 0}, {0.5959, 0}, {0.5959, 1},
                                                       {0.7059, 1}, {0.2, 1},    {0.321, 1},  {0.321, 0},
                                                       {0.4529, 0}, {0.4529, 1}};
    // Each unit vertex is scaled by the height 5 and shifted to the insertion point (10, 20): the
    // first, (0.2, 0), becomes (11, 20), and every third value stays 0.
    std::vector<std::array<double, 3>> expected;
    for (auto [x, y] : r3)
        expected.push_back({10 + 5 * x, 20 + 5 * y, 0});
    // MakeSymbol takes the insertion point, height, turn angle and name, and returns a polyline
    // whose Pts() are checked.
    ExpectVertices(Geo::MakeSymbol(10, 20, 5, 0, "r3")->Pts(), expected, "r3");

    // Turned a quarter: the numeral's top points to -x. The mark's circle is two half circles.
    ExpectVertices(Geo::MakeSymbol(0, 0, 2, Geo::HALF_PI, "GJ1")->Pts(),
                   {{-2, 0.6662, 0}, {-0.4576, 0.6662, 1}, {-1.626, 0.6662, 1}, {-0.4576, 0.6662, 0}, {0, 0.6662, 0}},
                   "GJ1");
    // Lower- and upper-case names give the same vertices, so the name lookup ignores case.
    EXPECT_EQ(Geo::MakeSymbol(1, 2, 3, 0, "gj2")->Pts(), Geo::MakeSymbol(1, 2, 3, 0, "GJ2")->Pts());
    EXPECT_EQ(Geo::MakeSymbol(0, 0, 1, 0, "R8")->VertexCount(), 18);

    // A name it does not know: one vertex at the insertion point, so nothing is drawn.
    for (const char* unknown : {"R11", "", "r12", "rA"}) {
        auto p = Geo::MakeSymbol(7, 8, 5, 1, unknown);
        EXPECT_EQ(p->VertexCount(), 1) << unknown;
        EXPECT_NEAR(p->Pts()[0], 7, 1e-12) << unknown;
        EXPECT_NEAR(p->Pts()[1], 8, 1e-12) << unknown;
    }
}

TEST(Symbols, AddSymbolUsesTheCurrentLayerAndColour)
{
    glBlock b;
    b.SetCurLayer("S");
    // The first call passes neither name nor colour; the test checks its vertices as R1 with
    // colour -1 on the current layer "S". The second call passes name R2 and colour 0xFF.
    b.AddSymbol(0, 0, 5, 0);
    b.AddSymbol(1, 1, 2, 0, "R2", 0xFF);
    auto first = ItemAs<glPLine>(b, 1);
    // R1 at height 5 from (0, 0) has its vertices only on y 0 and y 5, the bottom and top of the
    // numeral.
    ExpectVertices(first->Pts(), {{2.7645, 0, 0}, {1.5, 0, 0}, {2.1325, 0, 0}, {2.1325, 5, 0}, {2.7645, 5, 0}, {1.5, 5, 0}},
                   "R1");
    EXPECT_EQ(first->lColor, -1);
    EXPECT_EQ(first->Layer(), "S");
    EXPECT_EQ(ItemAs<glPLine>(b, 2)->lColor, 0xFF);
    EXPECT_FALSE(first->Lclose());
}

TEST(Symbols, BreakLineRunsBetweenTheEndsWithTheZigzagInTheMiddle)
{
    // One break line per case. Vertices are checked only when listed, so the last case checks just
    // the colour.
    struct Case {
        const char* what;
        double s[2], e[2], size, colour;
        std::vector<std::array<double, 3>> vertices;
        int32_t lColor;
    } cases[] = {
        {"along +x", {0, 0}, {100, 0}, 6, 255,
         {{0, 0, 0}, {47, 0, 0}, {45.8, 3, 0}, {54.2, -3, 0}, {53, 0, 0}, {100, 0, 0}}, 255},
        // Reversed segments give the same drawing: only the line through the ends counts.
        {"along -x", {100, 0}, {0, 0}, 6, 255,
         {{0, 0, 0}, {47, 0, 0}, {45.8, 3, 0}, {54.2, -3, 0}, {53, 0, 0}, {100, 0, 0}}, 255},
        {"downwards", {0, 100}, {0, 0}, 6, double(0xFFFF00),
         {{0, 100, 0}, {0, 53, 0}, {3, 54.2, 0}, {-3, 45.8, 0}, {0, 47, 0}, {0, 0, 0}}, 0xFFFF00},
        {"colour rounded half to even", {0, 0}, {10, 10}, 2, 254.5, {}, 254},
    };
    // For the horizontal pair the vertices run from x 0 to 100 whichever end comes first, while
    // the downward case keeps its order from y 100 to 0. The colour is stored as a whole number,
    // and 254.5 rounds to 254.
    for (const Case& c : cases) {
        glBlock b;
        b.SetCurLayer("B");
        // The fifth argument is 0.5 throughout. With size 6 along +x the line breaks at 50 ∓ 3 and
        // the zigzag tips sit at (50 ∓ 4.2, ±3), so half the size sets both the gap and the tip
        // height.
        b.AddBreakLine(c.s[0], c.s[1], c.e[0], c.e[1], 0.5, c.size, c.colour);
        auto p = ItemAs<glPLine>(b, 1);
        if (!c.vertices.empty())
            ExpectVertices(p->Pts(), c.vertices, c.what);
        EXPECT_EQ(p->lColor, c.lColor) << c.what;
        EXPECT_EQ(p->Layer(), "B");
        EXPECT_FALSE(p->Lclose());
    }
    glBlock b;
    b.AddBreakLine(0, 0, 100, 0); // defaults: size 6, red
    EXPECT_EQ(ItemAs<glPLine>(b, 1)->lColor, 255);
    // Index 6 of Pts() is the x of the third vertex, the first tip at 50 − 4.2 = 45.8, which shows
    // the default size is 6.
    EXPECT_NEAR(ItemAs<glPLine>(b, 1)->Pts()[6], 45.8, 1e-9);
}

TEST(Symbols, PageTag)
{
    struct Texts {
        double x, y;
        QString text;
    };
    // Expected items per scale pair: lines in the order added, then texts. An empty text marks a
    // slot that is counted but not checked.
    struct Case {
        double scaleX, scaleY;
        std::vector<std::array<double, 4>> lines;
        std::vector<Texts> texts;
    } cases[] = {
        {0, 0,
         {{370, 287, 370, 279}, {390, 287, 390, 279}, {410, 279, 370, 279}},
         {{380, 283, QStringLiteral("第 1 页")}, {400, 283, QStringLiteral("共 3 页")}}},
        {50, 10,
         {{370, 287, 370, 263}, {370, 279, 410, 279}, {370, 271, 410, 271}, {370, 263, 410, 263}, {390, 287, 390, 279},
          {390, 271, 390, 263}},
         {{380, 283, QStringLiteral("第 1 页")},
          {400, 283, QStringLiteral("共 3 页")},
          {390, 275, QStringLiteral("比例尺")},
          {380, 267, QStringLiteral("水平1:50")},
          {400, 267, QStringLiteral("垂直1:10")}}},
        {0.5, 0, {}, {{}, {}, {}, {380, 267, QStringLiteral("水平1:0.5")}, {400, 267, QStringLiteral("垂直1:0")}}},
    };
    for (const Case& c : cases) {
        glBlock b;
        b.SetCurLayer(QStringLiteral("图框"));
        // The tag for corner (410, 287), page 1 of 3, spans x 370..410. Its first row runs from y
        // 287 down to 279, split at x 390, with one text centred in each half at y 283. Any
        // non-zero scale adds two more 8-high bands down to 263 for the scale texts.
        b.AddFrameTag(410, 287, 1, 3, c.scaleX, c.scaleY);
        // The page row alone has three lines, and it has six once either scale is non-zero. The
        // third case, 0.5 and 0, still gets six, and both of its scales are written as given.
        const int nLines = c.scaleX == 0 && c.scaleY == 0 ? 3 : 6;
        ASSERT_EQ(b.Count(), nLines + int(c.texts.size()));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            auto l = ItemAs<glLine>(b, int(i) + 1);
            EXPECT_EQ((std::array<double, 4>{l->sPtX(), l->sPtY(), l->ePtX(), l->ePtY()}), c.lines[i]) << i;
            // Every tag line is 0xFF00, width 1 and type 0, yet takes the block's current layer.
            EXPECT_EQ(std::tie(l->lColor, l->LWidth, l->LType), std::make_tuple(0xFF00, 1, 0));
            EXPECT_EQ(l->Layer(), QStringLiteral("图框"));
        }
        for (size_t i = 0; i < c.texts.size(); ++i) {
            if (c.texts[i].text.isEmpty())
                continue;
            auto t = ItemAs<glText>(b, nLines + int(i) + 1);
            EXPECT_EQ(std::tie(t->insPtX, t->insPtY, t->Text), std::tie(c.texts[i].x, c.texts[i].y, c.texts[i].text));
            // Tag texts use colour -1, alignment 4 and angle 0, and they are checked for height 4
            // and width ratio 0.78 below.
            EXPECT_EQ(std::tie(t->AlignMode, t->Angle, t->TextType, t->lColor, t->LockSize),
                      std::make_tuple(4, 0.0, 0, -1, false));
            EXPECT_EQ(t->Height(), 4);
            EXPECT_EQ(t->FontWH(), float(0.78));
            EXPECT_EQ(t->Layer(), QStringLiteral("图框"));
        }
    }
}
