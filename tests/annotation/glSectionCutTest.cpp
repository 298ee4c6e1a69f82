#include "glCrossSectionLocal.h"
#include "glCrossSectionLocal2.h"

#include "Geo.h"
#include "MarkTestSupport.h"
#include "glBlock.h"

namespace {

using glSectionCutTest = MarkTest;

// A mark made by its factory: vertical (shape 1) over `distance` down, or horizontal (shape 2)
// over `distance` to the right.
std::shared_ptr<glSectionCut> Mark(int shape, double x, double y, double distance, bool flag,
                                   const QString& text = "1")
{
    glBlock b;
    if (shape == 1)
        b.AddCrossSectionLocal(x, y, distance, text, flag);
    else
        b.AddCrossSectionLocal2(x, y, distance, text, flag);
    return std::dynamic_pointer_cast<glSectionCut>(b.Item(1));
}

} // namespace

// Default style: legs 4.32, arrows 2.0864 long and 0.559049 wide, labels 3.575 high, 1.08
// beyond a tip pointing right or up and 4.5 back from one pointing left or down.
TEST_F(glSectionCutTest, LegsArrowsAndLabelsOfBothEnds)
{
    struct Case {
        const char* what;
        int shape;
        bool flag;
        // Per end: end, along, tip, base, barb, label.
        std::array<std::array<Pt2, 6>, 2> ends;
    } cases[] = {
        {"vertical, looking right", 1, false,
         {{{{{0, 0}, {0, -4.32}, {4.32, 0}, {2.2336, 0}, {2.2336, 0.559049}, {5.40, -2.75}}},
           {{{0, -100}, {0, -95.68}, {4.32, -100}, {2.2336, -100}, {2.2336, -100.559049}, {5.40, -101.7875}}}}}},
        {"vertical, looking left", 1, true,
         {{{{{0, 0}, {0, -4.32}, {-4.32, 0}, {-2.2336, 0}, {-2.2336, 0.559049}, {-8.82, -2.75}}},
           {{{0, -100}, {0, -95.68}, {-4.32, -100}, {-2.2336, -100}, {-2.2336, -100.559049}, {-8.82, -101.7875}}}}}},
        {"horizontal, looking up", 2, false,
         {{{{{0, 0}, {4.32, 0}, {0, 4.32}, {0, 2.2336}, {-0.559049, 2.2336}, {-2.75, 5.40}}},
           {{{100, 0}, {95.68, 0}, {100, 4.32}, {100, 2.2336}, {100.559049, 2.2336}, {98.2125, 5.40}}}}}},
        {"horizontal, looking down", 2, true,
         {{{{{0, 0}, {4.32, 0}, {0, -4.32}, {0, -2.2336}, {-0.559049, -2.2336}, {-2.75, -8.82}}},
           {{{100, 0}, {95.68, 0}, {100, -4.32}, {100, -2.2336}, {100.559049, -2.2336}, {98.2125, -8.82}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mark = Mark(c.shape, 0, 0, 100, c.flag);
        GlCapture cap;
        cap.Run([&] { mark->Draw(0, 0, 0, 5); });
        const auto legs = cap.Runs(GlApi::LINES);
        const auto arrows = cap.Runs(GlApi::TRIANGLES);
        const auto labels = cap.Runs(GlApi::LINE_STRIP);
        ASSERT_EQ(legs.size(), 2u);
        ASSERT_EQ(arrows.size(), 2u);
        ASSERT_EQ(labels.size(), 2u);
        for (int e = 0; e < 2; ++e) {
            SCOPED_TRACE(e);
            const auto& x = c.ends[e];
            const std::array<Pt2, 4> leg = {x[0], x[2], x[0], x[1]};
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(Near(legs[e][i], leg[i])) << i;
            const std::array<Pt2, 3> arrow = {x[2], x[3], x[4]};
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(Near(arrows[e][i], arrow[i])) << i;
            // "R1", 3.575 high: its first vertex is (0.5529, 0) of the unit symbol.
            ASSERT_EQ(labels[e].size(), 6u);
            EXPECT_TRUE(Near(labels[e][0], {x[5].x + 0.5529 * 3.575, x[5].y}));
            EXPECT_TRUE(Near(labels[e][3], {x[5].x + 0.4265 * 3.575, x[5].y + 3.575}));
        }
        EXPECT_TRUE(LoadedNames(cap.rec).empty());
    }
}

// Legs and arrows in the style's line colour, labels in its text colour, one pixel, solid, at the
// primitives' depth.
TEST_F(glSectionCutTest, ColoursWidthAndDepth)
{
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        Mark(1, 0, 0, 10, false)->Draw(0, 0, 2, 0);
    }
    const QStringList calls = rec.Lines();
    EXPECT_EQ(calls.mid(0, 4), (QStringList{"LineWidth(1)", "Disable(2852)", "Color3f(1, 0, 0)", "Begin(1)"}));
    EXPECT_EQ(calls.mid(8, 6), (QStringList{"End()", "Begin(4)", "Vertex3f(4.32, 0, -2)", "Vertex3f(2.2336, 0, -2)",
                                            "Vertex3f(2.2336, 0.559, -2)", "End()"}));
    EXPECT_EQ(calls.mid(14, 3), (QStringList{"Color3f(1, 1, 1)", "Disable(2852)", "LineWidth(1)"}));
    EXPECT_EQ(calls.count("Color3f(1, 0, 0)"), 2);
}

// The arrow block has its tip at its origin, points along +x and has its barb on the -y side; the
// y scale's sign and the rotation put each exported arrow where the view draws it.
TEST_F(glSectionCutTest, ExportedArrowsAreInsertedBlocksWithTheirScalesAndRotations)
{
    const double s = 2.16, r0 = 0, r90 = Geo::HALF_PI, r180 = Geo::PI, r270 = Geo::THREE_HALF_PI;
    struct Case {
        int shape;
        bool flag;
        std::array<std::array<double, 3>, 2> arrows; // y scale, rotation, tip y (vertical) or x
    } cases[] = {
        {1, false, {{{-s, r0, 0}, {s, r0, -50}}}},
        {1, true, {{{s, r180, 0}, {-s, r180, -50}}}},
        {2, false, {{{-s, r90, 0}, {s, r90, 50}}}},
        {2, true, {{{s, r270, 0}, {-s, r270, 50}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.flag);
        auto mark = Mark(c.shape, 0, 0, 50, c.flag);
        RecordedExport e;
        e.Calls([&] { mark->ToDWG(); });
        std::vector<CadObjectPtr> inserts;
        for (const CadObjectPtr& o : e.Created())
            if (o->Kind() == "BlockReference")
                inserts.push_back(o);
        ASSERT_EQ(inserts.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            const CadObjectPtr& in = inserts[k];
            EXPECT_EQ(in->Property("Name").ToString(), "ARR-1");
            EXPECT_DOUBLE_EQ(in->Property("XScaleFactor").ToDouble(), s);
            EXPECT_DOUBLE_EQ(in->Property("YScaleFactor").ToDouble(), c.arrows[k][0]);
            EXPECT_DOUBLE_EQ(in->Property("ZScaleFactor").ToDouble(), s);
            EXPECT_DOUBLE_EQ(in->Property("Rotation").ToDouble(), c.arrows[k][1]);
            const std::vector<double> tip = in->Property("InsertionPoint").ToDoubles();
            EXPECT_NEAR(c.shape == 1 ? tip[1] : tip[0], c.arrows[k][2], 1e-12);
            EXPECT_NEAR(c.shape == 1 ? std::abs(tip[0]) : std::abs(tip[1]), 4.32, 1e-12);
        }
    }
}

// Per end: the legs as one polyline (tip, end, end of the leg along the cut), the arrow, then the
// label's polyline; the first object creates a missing layer, the others find it.
TEST_F(glSectionCutTest, ExportOrder)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("标注"));
    b.AddCrossSectionLocal(0, 0, 100, "1");
    RecordedExport e;
    const QStringList calls = Unnumbered(e.Calls([&] { b.ToDWG(); }));
    EXPECT_EQ(calls.mid(0, 11),
              (QStringList{"ModelSpace.AddLightWeightPolyline((4.32, 0, 0, 0, 0, -4.32)) -> LWPolyline",
                           "LWPolyline.Color = 1s", QStringLiteral("LWPolyline.Layer = \"标注\" !! 0x80200014"),
                           QStringLiteral("Layers.Add(\"标注\") -> Layer"), QStringLiteral("LWPolyline.Layer = \"标注\""),
                           "ModelSpace.InsertBlock((4.32, 0, 0), \"ARR-1\", 2.16, -2.16, 2.16, 0) -> BlockReference",
                           "BlockReference.Color = 1s", QStringLiteral("BlockReference.Layer = \"标注\""),
                           // "R1" 3.575 high at (5.4, -2.75).
                           "ModelSpace.AddLightWeightPolyline((7.376618, -2.75, 6.4725, -2.75, 6.924738, -2.75, "
                           "6.924738, 0.825, 7.376618, 0.825, 6.4725, 0.825)) -> LWPolyline",
                           "LWPolyline.Color = 7s", "LWPolyline.LinetypeGeneration = True"}));
    EXPECT_EQ(Created(calls), (QStringList{"AddLightWeightPolyline", "InsertBlock", "AddLightWeightPolyline",
                                           "AddLightWeightPolyline", "InsertBlock", "AddLightWeightPolyline"}));
}

TEST_F(glSectionCutTest, LabelsAndDegenerateMarks)
{
    // A label other than 1 to 10 names no symbol: legs and arrows, no visible label.
    for (const char* text : {"A", "11", ""}) {
        SCOPED_TRACE(text);
        GlCapture cap;
        cap.Run([&] { Mark(1, 0, 0, 10, false, text)->Draw(0, 0, 0, 0); });
        EXPECT_EQ(cap.Runs(GlApi::TRIANGLES).size(), 2u);
        for (const auto& strip : cap.Runs(GlApi::LINE_STRIP))
            EXPECT_LE(strip.size(), 1u);
    }
    // "10" is the numeral X.
    GlCapture ten;
    ten.Run([&] { Mark(2, 0, 0, 10, false, "10")->Draw(0, 0, 0, 0); });
    EXPECT_EQ(ten.Runs(GlApi::LINE_STRIP).front().size(), 8u);

    // No distance: both ends on the same point, both drawn.
    GlCapture same;
    same.Run([&] { Mark(1, 3, 4, 0, false)->Draw(0, 0, 0, 0); });
    const auto arrows = same.Runs(GlApi::TRIANGLES);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_TRUE(Near(arrows[0][0], arrows[1][0]));
    EXPECT_TRUE(Near(arrows[0][0], {7.32, 4}));
}

TEST_F(glSectionCutTest, ExtentTransformsAndCopies)
{
    struct Case {
        int shape;
        bool flag;
        Scope scope;
    } cases[] = {
        {1, false, {1, -98, 0, 5.32, 2, 0}},
        {1, true, {-3.32, -98, 0, 1, 2, 0}},
        {2, false, {1, 2, 0, 101, 6.32, 0}},
        {2, true, {1, -2.32, 0, 101, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.flag);
        auto mark = Mark(c.shape, 1, 2, 100, c.flag);
        const Scope s = mark->GetScope();
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(s[k], c.scope[k], 1e-12) << k;
        mark->setPitch(9);
        mark->setLayer("x");
        auto copy = std::dynamic_pointer_cast<glSectionCut>(mark->Clone());
        ASSERT_TRUE(copy);
        EXPECT_STREQ(copy->ClassName(), mark->ClassName());
        EXPECT_EQ(copy->Pitch(), 0);
        EXPECT_EQ(copy->Layer(), "x");
        EXPECT_EQ(copy->GetScope(), mark->GetScope());
    }

    glCrossSectionLocal v;
    v.Height = 10;
    v.insPtX = 1;
    v.Change(0, 0, 0, 0, Geo::HALF_PI, 2); // the point turns, the mark stays vertical
    EXPECT_NEAR(v.insPtX, 0, 1e-12);
    EXPECT_NEAR(v.insPtY, 2, 1e-12);
    EXPECT_EQ(v.Height, 20);
    EXPECT_EQ(v.Ends()[1].y, v.insPtY - 20);
    v.ChangeZoom(0, 0, 2, 3);
    EXPECT_EQ(v.Height, 60);
    v.DirectionLeft = true;
    v.Mirror(5, 0, 5, 1);
    EXPECT_NEAR(v.insPtX, 10, 1e-12);
    EXPECT_TRUE(v.DirectionLeft);

    glCrossSectionLocal2 h;
    h.length = 10;
    h.ChangeZoom(0, 0, 2, 3);
    EXPECT_EQ(h.length, 20);

    // Sizes follow the style's global scale, the cut's length does not.
    style->GlobalScale = 2;
    const auto ends = Mark(1, 0, 0, 100, false)->Ends();
    EXPECT_NEAR(ends[0].tipX, 8.64, 1e-12);
    EXPECT_NEAR(ends[0].barbY, 2 * 0.559049, 1e-6);
    EXPECT_NEAR(ends[1].y, -100, 1e-12);
    EXPECT_NEAR(ends[1].labelY, -100 - 3.575, 1e-12);
}
