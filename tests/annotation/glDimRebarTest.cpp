#include "glDimRebar.h"

#include "Geo.h"
#include "MarkTestSupport.h"
#include "glBlock.h"

namespace {

using glDimRebarTest = MarkTest;

std::shared_ptr<glDimRebar> Callout(double x, double y, double k1x, double k1y, double k2x, double k2y,
                                    const QString& value = "12", int32_t pick = 7)
{
    glBlock b;
    b.AddDimRebar(x, y, k1x, k1y, k2x, k2y, value, pick);
    return std::dynamic_pointer_cast<glDimRebar>(b.Item(1));
}

// The leader and circle of one line style pass, at depth z: TextHeight 2.75 gives a circle of
// radius 2.475.
QStringList LeaderAndCircle(double z)
{
    const QString d = QString::number(z);
    return {"Begin(3)",        "Vertex3f(1, 1, " + d + ")",      "Vertex3f(1, 1.25, " + d + ")",
            "Vertex3f(1.35, 1.25, " + d + ")", "End()", "PushMatrix()", "Translatef(3.825, 1.25, " + d + ")",
            "Disk(100011, 2.475, 2.475, 32, 1)", "PopMatrix()"};
}

} // namespace

TEST_F(glDimRebarTest, TheFactoryTakesOffsetsAndTheCircleContinuesTheLastSegment)
{
    struct Case {
        const char* what;
        double k2x, k2y;
        double p2x, p2y, centreX, centreY;
    } cases[] = {
        {"to the right", 0.35, 0, 1.35, 1.25, 1.35 + 2.475, 1.25},
        {"down and left", -3, -4, -2, -2.75, -2 - 0.6 * 2.475, -2.75 - 0.8 * 2.475},
        // Equal points have the direction pi/2: the circle stands straight above the end.
        {"no last segment", 0, 0, 1, 1.25, 1, 1.25 + 2.475},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Callout(1, 1, 0, 0.25, c.k2x, c.k2y);
        EXPECT_DOUBLE_EQ(r->comPt1X, 1);
        EXPECT_DOUBLE_EQ(r->comPt1Y, 1.25);
        EXPECT_DOUBLE_EQ(r->comPt2X, c.p2x);
        EXPECT_DOUBLE_EQ(r->comPt2Y, c.p2y);
        const glDimRebar::Circle circle = r->CircleGeometry();
        EXPECT_NEAR(circle.centreX, c.centreX, 1e-12);
        EXPECT_NEAR(circle.centreY, c.centreY, 1e-12);
        EXPECT_NEAR(circle.radius, 2.475, 1e-12);
        EXPECT_NEAR(circle.farX, 2 * c.centreX - c.p2x, 1e-12);
        EXPECT_NEAR(circle.farY, 2 * c.centreY - c.p2y, 1e-12);
    }
}

// Not highlighted: once, in the style's red, one unit in front of the primitives. Highlighted:
// the three passes two units in front; the number is drawn once, at the primitives' depth and in
// the text colour, whatever the highlight.
TEST_F(glDimRebarTest, DrawnOnceOrInThreeHighlightPasses)
{
    auto r = Callout(1, 1, 0, 0.25, 0.35, 0);
    auto draw = [&](int32_t pickName, std::vector<DrawnText>* texts) {
        GlRecorder rec;
        {
            GlApi::Scope scope(rec);
            r->Draw(0, 0, 0, pickName);
        }
        *texts = Texts(rec);
        return WithoutTexts(rec);
    };
    std::vector<DrawnText> texts;
    QStringList plain = {"LoadName(7)", "LineWidth(1)", "Disable(2852)", "Color3f(1, 0, 0)"};
    plain << LeaderAndCircle(1) << "LineWidth(1)" << "Disable(2852)" << "Text" << "LoadName(-1)";
    EXPECT_EQ(draw(0, &texts), plain);
    ASSERT_EQ(texts.size(), 1u);
    // "12" at the width factor 1: 1.4286 heights long, centred on the circle's centre.
    EXPECT_NEAR(texts[0].x, 3.825 - 1.4286 * 2.75 / 2, 1e-5);
    EXPECT_NEAR(texts[0].y, 1.25 - 1.375, 1e-5);
    EXPECT_EQ(texts[0].z, 0);
    EXPECT_EQ(std::vector<double>({texts[0].r, texts[0].g, texts[0].b}), std::vector<double>({1, 1, 1}));

    QStringList lit = {"LoadName(7)", "LineWidth(1)", "LineStipple(1, 13107)", "Enable(2852)", "Color3f(1, 1, 1)"};
    lit << LeaderAndCircle(2) << "Disable(2852)" << "Color3f(0, 0, 0)" << LeaderAndCircle(2) << "LineWidth(3)"
        << "Color3f(1, 0, 1)" << LeaderAndCircle(2) << "LineWidth(1)" << "Disable(2852)" << "Text" << "LoadName(-1)";
    EXPECT_EQ(draw(7, &texts), lit);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].z, 0);

    // A key of 0 or -1 stands for no parameter: never highlighted, whatever the block's key.
    for (int32_t key : {0, -1}) {
        r->setPitch(key);
        std::vector<DrawnText> unused;
        const QStringList calls = draw(key, &unused);
        EXPECT_EQ(calls.count("Disk(100011, 2.475, 2.475, 32, 1)"), 1) << key;
        EXPECT_EQ(calls.front(), QString("LoadName(%1)").arg(key));
    }
}

TEST_F(glDimRebarTest, ExtentOfTheStartAndEndOnly)
{
    auto r = Callout(1, 1, 0, 0.25, 0.35, 0);
    EXPECT_EQ(r->GetScope(), (Scope{1, 1, 0, 1.35, 1.25, 0})); // the circle reaches x = 6.3
    r->comPt2Y = -4;
    EXPECT_EQ(r->GetScope(), (Scope{1, -4, 0, 1.35, 1, 0}));
    EXPECT_EQ(glDimRebar().GetScope(), (Scope{0, 0, 0, 0, 0, 0}));
}

TEST_F(glDimRebarTest, Transforms)
{
    auto r = Callout(1, 1, 0, 0.25, 0.35, 0);
    r->Change(0, 0, 10, 0, Geo::HALF_PI, 2);
    EXPECT_NEAR(r->insPtX, 8, 1e-12);
    EXPECT_NEAR(r->insPtY, 2, 1e-12);
    EXPECT_NEAR(r->comPt2X, 7.5, 1e-12);
    EXPECT_NEAR(r->comPt2Y, 2.7, 1e-12);
    // The circle follows the turned leader, at the style's size.
    EXPECT_NEAR(r->CircleGeometry().centreY, 2.7 + 2.475, 1e-12);
    EXPECT_NEAR(r->CircleGeometry().radius, 2.475, 1e-12);

    r->ChangeZoom(0, 0, 2, -1);
    EXPECT_NEAR(r->comPt1X, 15, 1e-12);
    EXPECT_NEAR(r->comPt1Y, -2, 1e-12);
    r->Mirror(0, 0, 0, 1);
    EXPECT_NEAR(r->comPt1X, -15, 1e-12);

    r->setLayer("x");
    auto copy = std::dynamic_pointer_cast<glDimRebar>(r->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Value, "12");
    EXPECT_EQ(copy->Pitch(), 7);
    EXPECT_EQ(copy->comPt2Y, r->comPt2Y);
    EXPECT_TRUE(copy->Layer().isEmpty());
}

// The leader and two half circles as one polyline, then the number centred in the circle.
TEST_F(glDimRebarTest, ExportsThePolylineThenTheNumber)
{
    auto r = Callout(1, 1, 0, 0.25, 0.35, 0);
    r->setLayer("0");
    RecordedExport e;
    EXPECT_EQ(Unnumbered(e.Calls([&] { r->ToDWG(); })),
              (QStringList{
                  "ModelSpace.AddLightWeightPolyline((1, 1, 1, 1.25, 1.35, 1.25, 6.3, 1.25, 1.35, 1.25)) -> LWPolyline",
                  "LWPolyline.SetBulge(2, 1)",
                  "LWPolyline.SetBulge(3, 1)",
                  "LWPolyline.Color = 1s",
                  "LWPolyline.LinetypeGeneration = True",
                  "LWPolyline.Layer = \"0\"",
                  "ModelSpace.AddText(\"12\", (3.825, 1.25, 0), 2.75) -> Text",
                  "Text.StyleName = \"Quil_Font\"",
                  "Text.Alignment = 10",
                  "Text.TextAlignmentPoint = (3.825, 1.25, 0)",
                  "Text.ScaleFactor = 1",
                  "Text.Color = 7s",
                  "Text.Rotate((3.825, 1.25, 0), 0)",
                  "Text.Layer = \"0\"",
              }));
}
