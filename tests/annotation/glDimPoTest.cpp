#include "glDimPo.h"

#include "MarkTestSupport.h"
#include "glBlock.h"

namespace {

using glDimPoTest = MarkTest;

// "i%" is 0.2857 + 0.8571 text heights long; the line one character more, of 2.75 x 0.78.
const double kWidth = 2.1428 * 2.145;

std::shared_ptr<glDimPo> Mark(double x, double y, bool right, const QString& text = QStringLiteral("i%"))
{
    glBlock b;
    b.AddDimPo(x, y, text, right);
    return std::dynamic_pointer_cast<glDimPo>(b.Item(1));
}

} // namespace

TEST_F(glDimPoTest, DefaultsOfTheMarkAndItsFactory)
{
    EXPECT_EQ(glDimPo().Text, "i%");
    glBlock b;
    b.AddDimPo(1, 2);
    auto m = std::dynamic_pointer_cast<glDimPo>(b.Item(1));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Text, "i%");
    EXPECT_FALSE(m->Right);
    EXPECT_EQ(m->Pitch(), 0);
    // Never in the pick drawing.
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        b.Draw(true);
    }
    EXPECT_EQ(rec.Count("Vertex3f"), 0);
}

// The barb rises 0.65 h back from the tip and 0.126 h high; the text's baseline centre stands
// 0.3 h away from the arrow end and 0.1 h above the line.
TEST_F(glDimPoTest, BarbAndTextOnEitherEnd)
{
    struct Case {
        bool right;
        std::vector<Pt2> arrow; // barb start, tip, tail
        double textX;
    } cases[] = {
        {true, {{10 + kWidth / 2 - 1.7875, 20.3465}, {10 + kWidth / 2, 20}, {10 - kWidth / 2, 20}}, 10 - 0.825},
        {false, {{10 - kWidth / 2 + 1.7875, 20.3465}, {10 - kWidth / 2, 20}, {10 + kWidth / 2, 20}}, 10 + 0.825},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        GlCapture cap;
        cap.Run([&] { Mark(10, 20, c.right)->Draw(0, 0, 0, 9); });
        const auto strips = cap.Runs(GlApi::LINE_STRIP);
        ASSERT_FALSE(strips.empty());
        ASSERT_EQ(strips.front().size(), 3u); // the arrow comes before the text
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(Near(strips.front()[i], c.arrow[i])) << i;
        // No pick name: the mark stands for no parameter.
        EXPECT_TRUE(LoadedNames(cap.rec).empty());
        const auto texts = Texts(cap.rec);
        ASSERT_EQ(texts.size(), 1u);
        // Baseline centred: the box starts half the text's width (at 0.78) before the centre.
        EXPECT_NEAR(texts[0].x, c.textX - 1.1428 * 2.145 / 2, 1e-5);
        EXPECT_NEAR(texts[0].y, 20.275, 1e-5);
        EXPECT_FLOAT_EQ(texts[0].height, 2.75f);
    }
    // The arrow is drawn one pixel wide in the style's line colour.
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        Mark(0, 0, true)->Draw(0, 0, 0, 0);
    }
    EXPECT_EQ(WithoutTexts(rec).mid(0, 3), (QStringList{"Color3f(1, 0, 0)", "Disable(2852)", "LineWidth(1)"}));
}

TEST_F(glDimPoTest, AnEmptyTextDrawsAndExportsNothing)
{
    auto m = Mark(0, 0, true, "");
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        m->Draw(0, 0, 0, 0);
    }
    EXPECT_TRUE(rec.Calls().empty());
    RecordedExport e;
    EXPECT_TRUE(e.Calls([&] { m->ToDWG(); }).isEmpty());
}

// The extent starts at the point and reaches one line length away from the arrow end; it is
// always that of the mark as it is, also right after Right or Text changed.
TEST_F(glDimPoTest, ExtentAfterAChangeOfRightOrText)
{
    auto m = Mark(10, 20, true);
    const Scope left = m->GetScope();
    EXPECT_NEAR(left[0], 10 - kWidth, 1e-9);
    EXPECT_EQ(left[3], 10);
    EXPECT_EQ(left[1], 20);
    EXPECT_EQ(left[4], 22.75);

    m->Right = false;
    const Scope right = m->GetScope();
    EXPECT_EQ(right[0], 10);
    EXPECT_NEAR(right[3], 10 + kWidth, 1e-9);

    m->Text = QStringLiteral("1:1.5");
    EXPECT_GT(m->GetScope()[3], right[3]);
}

TEST_F(glDimPoTest, TransformsMoveThePointOnly)
{
    auto m = Mark(10, 20, true);
    m->Mirror(0, 0, 0, 1);
    EXPECT_NEAR(m->insPtX, -10, 1e-12);
    EXPECT_TRUE(m->Right); // the arrow stays on its end
    m->Change(0, 0, 1, 1, 0, 3);
    EXPECT_NEAR(m->insPtX, -29, 1e-12);
    EXPECT_NEAR(m->insPtY, 61, 1e-12);
    EXPECT_NEAR(m->Geometry().width, kWidth, 1e-12); // the size follows the style only
    m->ChangeZoom(1, 1, 2, 0.5);
    EXPECT_NEAR(m->insPtX, -59, 1e-12);
    EXPECT_NEAR(m->insPtY, 31, 1e-12);

    m->setPitch(4);
    m->setLayer("x");
    auto copy = std::dynamic_pointer_cast<glDimPo>(m->Clone());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->Right);
    EXPECT_EQ(copy->Pitch(), 4);
    EXPECT_EQ(copy->Text, "i%");
    EXPECT_TRUE(copy->Layer().isEmpty());
}

TEST_F(glDimPoTest, ExportsTheArrowThenTheText)
{
    glBlock b;
    b.AddDimPo(0, 0, QStringLiteral("2%"), true);
    RecordedExport e;
    const QStringList calls = Unnumbered(e.Calls([&] { b.ToDWG(); }));
    // "2%": 0.7143 + 0.8571 heights, the line 2.5714 characters = 5.515653 long.
    ASSERT_EQ(calls.size(), 12);
    EXPECT_EQ(calls[0], "ModelSpace.AddLightWeightPolyline((0.970327, 0.3465, 2.757826, 0, -2.757826, 0)) -> "
                        "LWPolyline");
    EXPECT_EQ(calls[1], "LWPolyline.Color = 1s");
    EXPECT_EQ(calls[4], "ModelSpace.AddText(\"2%\", (-0.825, 0.275, 0), 2.75) -> Text");
    EXPECT_EQ(calls[6], "Text.Alignment = 13");
    EXPECT_EQ(calls[8], "Text.ScaleFactor = 0.78");
}
