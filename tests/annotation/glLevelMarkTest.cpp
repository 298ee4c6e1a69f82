#include "glElevationMark.h"
#include "glElevationMark2.h"

#include "MarkTestSupport.h"
#include "glBlock.h"

namespace {

using glLevelMarkTest = MarkTest;

// The room a text height of characters takes on the shelf: 0.78 held as a 32-bit float.
const double k78 = double(0.78f);

std::shared_ptr<glLevelMark> Mark(int shape, double x, double y, bool left, int32_t pick = -1, int32_t colour = 0,
                                  double scale = 1, const QString& text = QStringLiteral("设计标高"))
{
    glBlock b;
    if (shape == 1)
        b.AddElevationMark(x, y, text, left, pick, colour, scale);
    else
        b.AddElevationMark2(x, y, text, left, pick, colour, scale);
    return std::dynamic_pointer_cast<glLevelMark>(b.Item(1));
}

} // namespace

// Default style (text height 2.75), the text "设计标高" four text heights long.
TEST_F(glLevelMarkTest, BothShapesOnEitherSide)
{
    const double w = 4 * (k78 * 2.75 * 1);      // 8.58, the first shape's room for the text
    const double w2 = 5 * (k78 * 2.75 * 1);     // 10.725, the second shape's line
    const double w2x2 = 5 * (k78 * 2.75 * 2);   // the same at DrawScale 2
    struct Case {
        const char* what;
        int shape;
        bool left;
        double scale;
        std::vector<double> symbol; // x, y per vertex, relative to the point (5, 5)
        double textX, textY, height;
    } cases[] = {
        {"tip on the point, text on the left", 1, false, 1,
         {-0.8942, 1.5272, 0, 0, 0.8942, 1.5272, -(2 + w), 1.5272}, -w - 1.5, 1.8, 2.75},
        {"tip on the point, text on the right", 1, true, 1,
         {0.8942, 1.5272, 0, 0, -0.8942, 1.5272, 2 + w, 1.5272}, 1.5, 1.8, 2.75},
        {"twice the size", 1, false, 2,
         {-1.7884, 3.0544, 0, 0, 1.7884, 3.0544, -(4 + 2 * w), 3.0544}, -2 * w - 3, 3.6, 5.5},
        {"base line, text on the right", 2, true, 1,
         {0.1, 0, 1.3, 0, 0.4058, 1.5272, 2.1942, 1.5272, 1.3, 0, w2, 0}, 2.6, 0.2, 2.75},
        {"base line, text on the left from the line's end", 2, false, 1,
         {-0.1, 0, -1.3, 0, -0.4058, 1.5272, -2.1942, 1.5272, -1.3, 0, -w2, 0}, -w2, 0.2, 2.75},
        {"base line, twice the size", 2, true, 2,
         {0.2, 0, 2.6, 0, 0.8116, 3.0544, 4.3884, 3.0544, 2.6, 0, w2x2, 0}, 5.2, 0.4, 5.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mark = Mark(c.shape, 5, 5, c.left, -1, 0, c.scale);
        const glLevelMark::Shape shape = mark->Geometry();
        ASSERT_EQ(shape.symbol.size(), c.symbol.size() / 2 * 3);
        for (size_t k = 0; k < c.symbol.size() / 2; ++k) {
            EXPECT_NEAR(shape.symbol[3 * k] - 5, c.symbol[2 * k], 1e-12) << k;
            EXPECT_NEAR(shape.symbol[3 * k + 1] - 5, c.symbol[2 * k + 1], 1e-12) << k;
            EXPECT_EQ(shape.symbol[3 * k + 2], 0);
        }
        EXPECT_NEAR(shape.textX - 5, c.textX, 1e-12);
        EXPECT_NEAR(shape.textY - 5, c.textY, 1e-12);

        // The view gets the same: the text (drawn at the width factor 0.7), then the polyline.
        GlCapture cap;
        cap.Run([&] { mark->Draw(0, 0, 0, 0); });
        const auto texts = Texts(cap.rec);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].x, shape.textX, 1e-5);
        EXPECT_NEAR(texts[0].y, shape.textY, 1e-5);
        EXPECT_FLOAT_EQ(texts[0].height, float(c.height));
        const std::vector<Pt2> strip = cap.Runs(GlApi::LINE_STRIP).back();
        ASSERT_EQ(strip.size(), c.symbol.size() / 2);
        EXPECT_TRUE(Near(strip.back(), {shape.symbol[shape.symbol.size() - 3], shape.symbol[shape.symbol.size() - 2]}));
    }
    // The shelf's room is reckoned with the 32-bit 0.78, which the tolerance above tells from the
    // decimal 0.78 (3e-7 apart here).
    EXPECT_GT(std::abs(w - 4 * 0.78 * 2.75), 1e-7);
}

// Colour 0 takes the style's colours (the text white, the triangle red); any other colours both.
// The pick name goes first and is cleared at the end; the highlight key changes nothing.
TEST_F(glLevelMarkTest, ColoursPickNameAndNoHighlight)
{
    for (int shape : {1, 2}) {
        SCOPED_TRACE(shape);
        auto draw = [&](int32_t colour, int32_t pickName) {
            auto mark = Mark(shape, 0, 0, false, 7, colour);
            GlRecorder rec;
            GlApi::Scope scope(rec);
            mark->Draw(0, 0, 0, pickName);
            return rec;
        };
        const GlRecorder own = draw(0, 0);
        const QStringList calls = WithoutTexts(own);
        EXPECT_EQ(calls.mid(0, 4), (QStringList{"LoadName(7)", "Disable(2852)", "LineWidth(1)", "Color3f(1, 1, 1)"}));
        EXPECT_EQ(calls.mid(7, 3), (QStringList{"Color3f(1, 0, 0)", "Disable(2852)", "LineWidth(1)"}));
        EXPECT_EQ(calls.back(), "LoadName(-1)");
        EXPECT_EQ(LoadedNames(own), (std::vector<int>{7, -1}));
        ASSERT_EQ(Texts(own).size(), 1u);
        EXPECT_EQ(Texts(own)[0].r, 1);

        const GlRecorder green = draw(0xFF00, 0);
        EXPECT_EQ(WithoutTexts(green)[7], "Color3f(0, 1, 0)");
        EXPECT_EQ(Texts(green)[0].r, 0);
        EXPECT_EQ(Texts(green)[0].g, 1);

        EXPECT_EQ(draw(0, 7).Lines(), own.Lines());
    }
}

// Only marks standing for a parameter are in the pick drawing.
TEST_F(glLevelMarkTest, PickDrawingHoldsOnlyMarksWithAKey)
{
    glBlock b;
    b.AddElevationMark(0, 0);
    b.AddElevationMark2(10, 0, QStringLiteral("HC1"), false, 0);
    b.AddElevationMark2(20, 0, QStringLiteral("HC2"), true, 7);
    b.setHighLightKey(7);
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        b.Draw(true);
    }
    EXPECT_EQ(LoadedNames(rec), (std::vector<int>{7, -1}));
    EXPECT_EQ(Texts(rec).size(), 1u);
}

TEST_F(glLevelMarkTest, TransformsMoveThePointAndAMirrorSwapsTheSide)
{
    for (int shape : {1, 2}) {
        SCOPED_TRACE(shape);
        auto mark = Mark(shape, 3, 4, false, -1, 0, 1.5);
        EXPECT_EQ(mark->GetScope(), (Scope{3, 4, 0, 3, 4, 0}));
        mark->Mirror(0, 1, 10, 1); // a horizontal line
        EXPECT_NEAR(mark->insPtY, -2, 1e-12);
        EXPECT_TRUE(mark->DirectionLeft);
        // Still pointing down: the triangle's top stays above the point.
        EXPECT_GT(mark->Geometry().symbol[3 * 2 + 1], mark->insPtY);
        mark->Change(0, 0, 1, 0, 0, 2);
        EXPECT_NEAR(mark->insPtX, 7, 1e-12);
        EXPECT_EQ(mark->DrawScale, 1.5); // the symbol keeps its size
        mark->ChangeZoom(0, 0, 1, 0.5);
        EXPECT_NEAR(mark->insPtY, -2, 1e-12);
        EXPECT_EQ(mark->GetScope(), (Scope{mark->insPtX, mark->insPtY, 0, mark->insPtX, mark->insPtY, 0}));
        EXPECT_EQ(mark->Clone(), nullptr);
    }
}

// One text, then one lightweight polyline of four (or six) vertices, both on the mark's layer.
TEST_F(glLevelMarkTest, ExportsTheTextThenThePolyline)
{
    glBlock b;
    b.AddElevationMark(0, 0);
    b.AddElevationMark2(0, 0, QStringLiteral("HC1"), true, -1, 0xFF);
    RecordedExport e;
    const QStringList calls = e.Calls([&] { b.ToDWG(); });
    EXPECT_EQ(Created(calls), (QStringList{"AddText", "AddLightWeightPolyline", "AddText", "AddLightWeightPolyline"}));
    const auto& made = e.Created();
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[0]->Property("TextString").ToString(), QStringLiteral("设计标高"));
    EXPECT_EQ(made[0]->Property("Color").ToLong(), 7);
    EXPECT_EQ(made[1]->Property("Coordinates").ToDoubles().size(), 8u);
    EXPECT_EQ(made[1]->Property("Color").ToLong(), 1);
    EXPECT_EQ(made[2]->Property("Color").ToLong(), 1); // lColor 255 colours the text too
    EXPECT_EQ(made[3]->Property("Coordinates").ToDoubles().size(), 12u);
    EXPECT_EQ(Unnumbered(calls.mid(0, 6)),
              (QStringList{QStringLiteral("ModelSpace.AddText(\"设计标高\", (-10.08, 1.8, 0), 2.75) -> Text"),
                           "Text.StyleName = \"Quil_Font\"", "Text.ScaleFactor = 0.7", "Text.Color = 7s",
                           "Text.Rotate((-10.08, 1.8, 0), 0)", "Text.Layer = \"0\""}));
}
