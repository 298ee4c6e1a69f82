#include "glDimLinear.h"

#include "Geo.h"
#include "GlRecorder.h"
#include "ModToDWG.h"
#include "RecordedExport.h"
#include "glBlock.h"
#include "glDimStyle.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct LinearDim : ::testing::Test {
    void SetUp() override { glDimStyle::ResetCurrent(); }
    void TearDown() override { glDimStyle::ResetCurrent(); }
};

std::shared_ptr<glDimLinear> Dim(double x1, double y1, double x2, double y2, double dimdist, bool shrink = false,
                                 double twist = 0)
{
    auto d = std::make_shared<glDimLinear>();
    d->setsPtX(x1);
    d->setsPtY(y1);
    d->setePtX(x2);
    d->setePtY(y2);
    d->setDimdist(dimdist);
    d->ShrinkLine = shrink;
    d->setTwistAngle(twist);
    return d;
}

using Seg = DimConventions::Segment;

void ExpectSeg(const Seg& s, const Seg& e, const char* what)
{
    EXPECT_NEAR(s.x1, e.x1, 1e-9) << what;
    EXPECT_NEAR(s.y1, e.y1, 1e-9) << what;
    EXPECT_NEAR(s.x2, e.x2, 1e-9) << what;
    EXPECT_NEAR(s.y2, e.y2, 1e-9) << what;
}

const double k = 1.875;                    // half the text height and the text gap
const double c30 = std::cos(Geo::PI / 6), s30 = std::sin(Geo::PI / 6);

} // namespace

TEST_F(LinearDim, GeometryOnBothSidesShrunkAndTilted)
{
    // The dimension line, the first extension line (from its start to its end beyond the line)
    // and the centre and angle of the text.
    struct Case {
        const char* what;
        double x1, y1, x2, y2, dimdist;
        bool shrink;
        double twist;
        Seg line, ext1;
        double tx, ty, tangle;
        const char* text;
    } cases[] = {
        {"right of the direction", 0, 0, 100, 0, 10, false, 0, {0, -10, 100, -10}, {0, -4.32, 0, -11}, 50, -10 + k, 0,
         "100"},
        {"left of the direction", 0, 0, 100, 0, -10, false, 0, {0, 10, 100, 10}, {0, 4.32, 0, 11}, 50, 10 + k, 0, "100"},
        {"shrunk: line and text stay", 0, 0, 100, 0, 10, true, 0, {0, -10, 100, -10}, {0, -12.32, 0, -11}, 50,
         -10 + k, 0, "100"},
        {"shrunk beyond its distance", 0, 0, 100, 0, 5, true, 0, {0, -5, 100, -5}, {0, -3.68, 0, -4}, 50, -5 + k, 0,
         "100"},
        {"shrunk on the left", 0, 0, 100, 0, -10, true, 0, {0, 10, 100, 10}, {0, 12.32, 0, 11}, 50, 10 + k, 0, "100"},
        {"upwards reads upwards", 0, 0, 0, 100, 10, false, 0, {10, 0, 10, 100}, {4.32, 0, 11, 0}, 10 - k, 50,
         Geo::PI / 2, "100"},
        {"downwards turns to read upwards", 0, 0, 0, -100, 10, false, 0, {-10, 0, -10, -100}, {-4.32, 0, -11, 0},
         -10 - k, -50, 5 * Geo::PI / 2, "100"},
        {"right to left turns", 100, 0, 0, 0, 10, false, 0, {100, 10, 0, 10}, {100, 4.32, 100, 11}, 50, 10 + k,
         2 * Geo::PI, "100"},
        {"zero distance: extension lines are points", 0, 0, 100, 0, 0, false, 0, {0, 0, 100, 0}, {0, 0, 0, 0}, 50, k,
         0, "100"},
        {"coincident points", 5, 5, 5, 5, 10, false, 0, {15, 5, 15, 5}, {9.32, 5, 16, 5}, 15 - k, 5, Geo::PI / 2,
         "0."},
        {"tilted 30 degrees clockwise", 0, 0, 100, 0, 10, false, 30, {-10 * s30, -10 * c30, 100 - 10 * s30, -10 * c30},
         {-4.32 * s30, -4.32 * c30, -11 * s30, -11 * c30}, 50 - 10 * s30 + k * s30, -10 * c30 + k * c30, 0, "100"},
    };
    for (const Case& c : cases) {
        const auto d = Dim(c.x1, c.y1, c.x2, c.y2, c.dimdist, c.shrink, c.twist);
        const DimConventions::Parts p = d->Geometry();
        ASSERT_EQ(p.lines.size(), 3u) << c.what;
        ExpectSeg(p.lines[0], c.line, c.what);
        ExpectSeg(p.lines[1], c.ext1, c.what);
        // The second extension line is the first moved along the measured segment.
        ExpectSeg(p.lines[2],
                  {c.ext1.x1 + c.x2 - c.x1, c.ext1.y1 + c.y2 - c.y1, c.ext1.x2 + c.x2 - c.x1, c.ext1.y2 + c.y2 - c.y1},
                  c.what);
        // Arrow tips at the ends of the dimension line, pointing outwards along the segment.
        ASSERT_EQ(p.arrows.size(), 2u);
        const double alpha = Geo::LineAngle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(p.arrows[0].x, c.line.x1, 1e-9) << c.what;
        EXPECT_NEAR(p.arrows[0].y, c.line.y1, 1e-9) << c.what;
        EXPECT_NEAR(p.arrows[0].angle, alpha - Geo::PI, 1e-12) << c.what;
        EXPECT_NEAR(p.arrows[1].x, c.line.x2, 1e-9) << c.what;
        EXPECT_NEAR(p.arrows[1].angle, alpha, 1e-12) << c.what;
        EXPECT_NEAR(p.label.x, c.tx, 1e-9) << c.what;
        EXPECT_NEAR(p.label.y, c.ty, 1e-9) << c.what;
        EXPECT_NEAR(p.label.angle, c.tangle, 1e-12) << c.what;
        EXPECT_EQ(p.label.align, 4) << c.what;
        EXPECT_EQ(p.label.text, QString::fromUtf8(c.text)) << c.what;
    }
}

TEST_F(LinearDim, SizesFollowTheGlobalScaleAndTheTextTheLengthScale)
{
    glDimStyle::Current()->GlobalScale = 2;
    glDimStyle::Current()->LengthScale = 10;
    const auto d = Dim(0, 0, 100, 0, 10, true);
    d->Prefix = "L=";
    d->Suffix = "cm";
    const DimConventions::Parts p = d->Geometry();
    ExpectSeg(p.lines[0], {0, -20, 100, -20}, "line");
    ExpectSeg(p.lines[1], {0, -24.64, 0, -22}, "extension");
    EXPECT_NEAR(p.label.y, -20 + 2 * k, 1e-9);
    EXPECT_EQ(p.label.text, "L=1000cm");
    d->Value = "4*0.25+1";
    EXPECT_EQ(d->Geometry().label.text, "L=4*2.5+10cm");
}

TEST_F(LinearDim, ExtentAndItsCache)
{
    const auto d = Dim(0, 0, 100, 0, 10);
    const Scope plain{0, -11, 0, 100, -6.75, 0}; // extension ends to the far edge of the text
    auto expectScope = [](const Scope& s, const Scope& e, const char* what) {
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(s[i], e[i], 1e-9) << what << " [" << i << "]";
    };
    expectScope(d->GetScope(), plain, "plain");
    // Tilt and shrink do not enter the extent.
    d->setTwistAngle(30);
    d->ShrinkLine = true;
    expectScope(d->GetScope(), plain, "tilted");
    // A change of the points shows at once, also after an earlier measurement.
    d->setePtX(200);
    expectScope(d->GetScope(), {0, -11, 0, 200, -6.75, 0}, "longer");
    // So does a change of the style's sizes: the extent matches what is drawn.
    glDimStyle::Current()->GlobalScale = 2;
    expectScope(d->GetScope(), {0, -22, 0, 200, -13.5, 0}, "scaled style");
    // A text that reads the other way: the far edge is above the line, left of it when vertical.
    expectScope(Dim(0, 0, 0, -100, 10)->GetScope(), {-26.5, -100, 0, -20, 0, 0}, "downwards");
}

TEST_F(LinearDim, TransformsMoveThePointsAndKeepTheDistance)
{
    auto d = Dim(0, 0, 100, 0, 10, false, 15);
    d->Change(0, 0, 10, 20, Geo::PI / 2, 2);
    EXPECT_NEAR(d->sPtX(), 10, 1e-9);
    EXPECT_NEAR(d->sPtY(), 20, 1e-9);
    EXPECT_NEAR(d->ePtX(), 10, 1e-9);
    EXPECT_NEAR(d->ePtY(), 220, 1e-9);
    EXPECT_EQ(d->Dimdist(), 10);
    EXPECT_EQ(d->TwistAngle(), 15);
    d->setTwistAngle(0);
    ExpectSeg(d->Geometry().lines[0], {20, 20, 20, 220}, "after Change, 10 from the points");

    d = Dim(0, 0, 100, 0, 10);
    d->ChangeZoom(0, 0, 2, 3);
    EXPECT_EQ(d->ePtX(), 200);
    EXPECT_EQ(d->Dimdist(), 10);

    // Mirrored in the y axis the line stays on the mirrored side (below the segment).
    d = Dim(0, 0, 100, 0, 10);
    d->Mirror(0, 0, 0, 100);
    EXPECT_NEAR(d->ePtX(), -100, 1e-9);
    EXPECT_EQ(d->Dimdist(), -10);
    ExpectSeg(d->Geometry().lines[0], {0, -10, -100, -10}, "mirrored");
}

TEST_F(LinearDim, CloneKeepsAllButLayerAndLineType)
{
    auto d = Dim(1, 2, 3, 4, 5, true, 30);
    d->Value = "V";
    d->Prefix = "P";
    d->Suffix = "S";
    d->lColor = 0xFF00;
    d->LType = 2;
    d->setPitch(7);
    d->setLayer("X");
    const auto c = std::dynamic_pointer_cast<glDimLinear>(d->Clone());
    ASSERT_TRUE(c);
    EXPECT_EQ(std::make_tuple(c->sPtX(), c->sPtY(), c->ePtX(), c->ePtY(), c->Dimdist(), c->TwistAngle()),
              std::make_tuple(1.0, 2.0, 3.0, 4.0, 5.0, 30.0));
    EXPECT_EQ(std::make_tuple(c->Value, c->Prefix, c->Suffix, c->lColor, c->Pitch(), c->ShrinkLine),
              std::make_tuple(QString("V"), QString("P"), QString("S"), 0xFF00, 7, true));
    EXPECT_EQ(c->Layer(), "");
    EXPECT_EQ(c->LType, 0);
}

TEST_F(LinearDim, FactorySetsEverythingAndTheCurrentLayer)
{
    glBlock b;
    b.SetCurLayer("L1");
    b.AddDimLinear(0, 0, 100, 0, 10);
    b.AddDimLinear(1, 2, 3, 4, -5, "D2", 42, 30, "(", ")", true);
    const auto d0 = std::dynamic_pointer_cast<glDimLinear>(b.Item(1));
    const auto d1 = std::dynamic_pointer_cast<glDimLinear>(b.Item(2));
    ASSERT_TRUE(d0 && d1);
    EXPECT_EQ(d0->Pitch(), -1);
    EXPECT_EQ(d0->Layer(), "L1");
    EXPECT_EQ(d0->TwistAngle(), 0);
    EXPECT_FALSE(d0->ShrinkLine);
    EXPECT_EQ(std::make_tuple(d1->sPtX(), d1->sPtY(), d1->ePtX(), d1->ePtY(), d1->Dimdist(), d1->TwistAngle()),
              std::make_tuple(1.0, 2.0, 3.0, 4.0, -5.0, 30.0));
    EXPECT_EQ(std::make_tuple(d1->Value, d1->Prefix, d1->Suffix, d1->Pitch(), d1->ShrinkLine),
              std::make_tuple(QString("D2"), QString("("), QString(")"), 42, true));

    // The block can take the pick keys off its dimensions (linear, angular, diameter), not off
    // the texts.
    b.AddDimAng(0, 0, 1, 0, 0, 1, 1, "", 43);
    b.AddDimDiametric(0, 0, 1, 45, "", 44);
    b.AddDimText(0, 0, "t", 0, -1, 0, 1, 45);
    b.RemovePickName();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(b.Item(i)->Pitch(), -1) << b.Item(i)->ClassName();
    EXPECT_EQ(b.Item(5)->Pitch(), 45);
}

namespace {

// The calls between one LoadName(pitch) and the LoadName(-1) after it.
QStringList Section(const QStringList& lines, int pitch)
{
    const int from = lines.indexOf(QStringLiteral("LoadName(%1)").arg(pitch));
    if (from < 0)
        return {};
    const int to = lines.indexOf(QStringLiteral("LoadName(-1)"), from + 1);
    return lines.mid(from, to - from + 1);
}

} // namespace

TEST_F(LinearDim, DrawnWithItsPickNameAndHighlightedWhenSelected)
{
    glBlock b;
    b.AddDimLinear(0, 0, 100, 0, 10, "", 5);
    b.AddDimLinear(0, 0, 100, 0, -10, "", 6);
    b.AddDimLinear(0, 0, 100, 0, 20); // no parameter: pick key -1
    b.setHighLightKey(5);
    GlRecorder rec;
    GlApi::Scope scope(rec);
    b.Draw(false);
    const QStringList all = rec.Lines(3);

    // Every dimension loads its pick key before it draws anything and -1 after it.
    EXPECT_EQ(all.filter("LoadName"), QStringList({"LoadName(5)", "LoadName(-1)", "LoadName(6)", "LoadName(-1)",
                                                   "LoadName(-1)", "LoadName(-1)"}));
    const QStringList five = Section(all, 5), six = Section(all, 6);
    ASSERT_FALSE(five.isEmpty());
    ASSERT_FALSE(six.isEmpty());
    // The selected one: three passes over the same vertices, two units in front, then the arrows
    // in the colour of the last pass, then the text in the style's text colour (white).
    EXPECT_EQ(five.filter("Begin(1)").size(), 3);
    EXPECT_EQ(five.filter("Color3f"),
              QStringList({"Color3f(1, 1, 1)", "Color3f(0, 0, 0)", "Color3f(1, 0, 1)", "Color3f(1, 1, 1)"}));
    EXPECT_EQ(five.filter("LineStipple"), QStringList({"LineStipple(1, 13107)"}));
    EXPECT_EQ(five.filter("LineWidth"),
              QStringList({"LineWidth(1)", "LineWidth(3)", "LineWidth(1)", "LineWidth(1)", "LineWidth(1)"}));
    const QStringList fiveVertices = five.filter("Vertex3f(").filter(QRegularExpression(", 2\\)$"));
    EXPECT_EQ(fiveVertices.size(), 3 * 6);
    const QStringList moves = five.filter("Translatef");
    ASSERT_EQ(moves.size(), 3); // two arrows and the text, all at the same depth
    for (const QString& t : moves)
        EXPECT_TRUE(t.endsWith(", 2)")) << t.toStdString();
    // "100" centred 1.875 above the line at y -10: its box is 3 x 0.7143 x 2.75 x 0.78 wide and
    // 2.75 high; the block's centre is (50, -3.875).
    EXPECT_EQ(moves[2], "Translatef(-2.298, -5.625, 2)");
    EXPECT_EQ(five.filter("Begin(9)").size(), 2);      // filled arrow heads of the default style
    EXPECT_GT(five.filter("Begin(3)").size(), 2);      // the strokes of the digits

    // Any other: once, solid, in the style colour, one unit in front.
    EXPECT_EQ(six.filter("Begin(1)").size(), 1);
    EXPECT_EQ(six.filter("Color3f"), QStringList({"Color3f(1, 0, 0)", "Color3f(1, 1, 1)"}));
    EXPECT_EQ(six.filter(QRegularExpression("^Vertex3f\\(.*, 1\\)$")).size(), 6);
    EXPECT_TRUE(six.filter("LineStipple").isEmpty());

    // The pick list holds only the dimensions that stand for a parameter.
    rec.Clear();
    b.Draw(true);
    EXPECT_EQ(rec.Lines(0).filter("LoadName"),
              QStringList({"LoadName(5)", "LoadName(-1)", "LoadName(6)", "LoadName(-1)"}));
}

TEST_F(LinearDim, ExportsAnAlignedDimensionWithItsOverrides)
{
    RecordedExport rec;
    glDimStyle::Current()->GlobalScale = 2;
    glDimStyle::Current()->LengthScale = 10;
    auto d = Dim(0, 0, 100, 0, 10, true);
    d->Value = "D2.5";
    d->Prefix = "2-";
    d->lColor = 0xFF00;
    d->setLayer("0");
    const QStringList calls = rec.Calls([&] { d->ToDWG(); });
    // Shrunk: the extension lines start at the moved base points, the text sits on the middle of
    // the dimension line (20 below the points at global scale 2).
    EXPECT_EQ(calls, QStringList({
                         "ModelSpace#1.AddDimAligned((0, -16, 0), (100, -16, 0), (50, -20, 0)) -> DimAligned#1",
                         "DimAligned#1.Color = 3s",
                         "DimAligned#1.TextOverride = \"2-D25\"",
                         "DimAligned#1.ScaleFactor = 2",
                         "DimAligned#1.VerticalTextPosition = 1s",
                         "DimAligned#1.TextGap = 0.5",
                         "DimAligned#1.TextInside = True",
                         QStringLiteral("DimAligned#1.Layer = \"标注\" !! 0x80200014"),
                         QStringLiteral("Layers#1.Add(\"标注\") -> Layer#2"),
                         QStringLiteral("DimAligned#1.Layer = \"标注\""),
                     }));
    // The entity keeps the layer; a second one finds it in the drawing.
    EXPECT_EQ(d->Layer(), QStringLiteral("标注"));
    auto plain = Dim(0, 0, 3, 4, -1);
    EXPECT_EQ(rec.Calls([&] { plain->ToDWG(); }).filter("Layer"),
              QStringList({QStringLiteral("DimAligned#2.Layer = \"标注\"")}));
    EXPECT_EQ(ModToDWG::AcadModelSpace()->Items().back()->Property("TextOverride").ToString(), "50");
}

TEST_F(LinearDim, TiltedExportsLinesArrowBlocksAndAText)
{
    RecordedExport rec;
    auto d = Dim(0, 0, 100, 0, 10, false, 30);
    const DimConventions::Parts parts = d->Geometry();
    const QStringList calls = rec.Calls([&] { d->ToDWG(); });
    const QStringList created = calls.filter(QRegularExpression("^ModelSpace#1\\."));
    ASSERT_GE(created.size(), 5);
    EXPECT_TRUE(created[0].contains("AddLine")) << created[0].toStdString();
    EXPECT_TRUE(created[1].contains("AddLine"));
    EXPECT_TRUE(created[2].contains("AddLine"));
    EXPECT_TRUE(created[3].contains(QStringLiteral("InsertBlock(")) && created[3].contains("\"ARR-1\", 1.8, 1.8, 1.8"))
        << created[3].toStdString();
    EXPECT_TRUE(created[4].contains(QStringLiteral("InsertBlock(")));
    EXPECT_TRUE(calls.filter("AddDimAligned").isEmpty());
    // The lines in the style's colour (red, index 1) on the dimension layer; the arrow blocks get
    // neither colour nor layer.
    EXPECT_EQ(calls.filter(QRegularExpression("^Line#\\d+\\.Color")).size(), 3);
    EXPECT_EQ(calls.filter(QRegularExpression("^Line#\\d+\\.Color = 1s$")).size(), 3);
    EXPECT_TRUE(calls.filter(QRegularExpression("^BlockReference#")).isEmpty());
    const auto& items = ModToDWG::AcadModelSpace()->Items();
    ASSERT_GE(items.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        const std::vector<double> s = items[i]->Property("StartPoint").ToDoubles();
        const std::vector<double> e = items[i]->Property("EndPoint").ToDoubles();
        EXPECT_NEAR(s[0], parts.lines[i].x1, 1e-12);
        EXPECT_NEAR(s[1], parts.lines[i].y1, 1e-12);
        EXPECT_NEAR(e[0], parts.lines[i].x2, 1e-12);
        EXPECT_NEAR(e[1], parts.lines[i].y2, 1e-12);
        EXPECT_EQ(items[i]->Property("Layer").ToString(), QStringLiteral("标注"));
    }
    EXPECT_NEAR(items[3]->Property("Rotation").ToDouble(), -Geo::PI, 1e-12);
    EXPECT_NEAR(items[4]->Property("Rotation").ToDouble(), 0, 1e-12);
    EXPECT_NEAR(items[4]->Property("InsertionPoint").ToDoubles()[0], parts.lines[0].x2, 1e-12);
    // The value text, centred where the view centres it, on the dimension layer.
    ASSERT_EQ(items.size(), 6u);
    const CadObjectPtr text = items[5];
    EXPECT_EQ(text->Kind(), "Text");
    EXPECT_EQ(text->Property("TextString").ToString(), "100");
    EXPECT_NEAR(text->Property("Height").ToDouble(), 2.75, 1e-6);
    EXPECT_EQ(text->Property("Alignment").ToLong(), 10);
    EXPECT_NEAR(text->Property("TextAlignmentPoint").ToDoubles()[0], parts.label.x, 1e-12);
    EXPECT_NEAR(text->Property("TextAlignmentPoint").ToDoubles()[1], parts.label.y, 1e-12);
    EXPECT_EQ(text->Property("Layer").ToString(), QStringLiteral("标注"));
}

TEST_F(LinearDim, TiltedExportGoesOnWithoutTheArrowBlock)
{
    RecordedExport rec;
    rec.session->FailOn("InsertBlock", CadError::kKeyNotFound, 2);
    auto d = Dim(0, 0, 100, 0, 10, false, 30);
    const QStringList calls = rec.Calls([&] { d->ToDWG(); });
    EXPECT_EQ(calls.filter("AddLine").size(), 3);
    EXPECT_EQ(calls.filter(QRegularExpression("InsertBlock.*!! 0x80200016")).size(), 2);
    EXPECT_EQ(calls.filter("AddText(\"100\"").size(), 1); // the measurement is not lost
}
