/*
 * Tests a text entity drawn with a stroke font. It covers the text's length in heights, its box
 * for each alignment mode, the drawn transform and glyph strokes, edits by change, zoom and
 * mirror, cloning, and export as CAD text, including a round trip through a DXF file. The fixture
 * loads the stroke font once for the suite, because length and drawing use its glyphs. MakeText
 * builds a bare text with a height and width factor, and Strips collects the line-strip vertices
 * that one Draw records. Height and width factor are kept in single precision, so several
 * expectations use the float value of a decimal.
 */
#include "glText.h"

#include "DxfReadBack.h"
#include "Geo.h"
#include "GlRecorder.h"
#include "ModToDWG.h"
#include "RecordedExport.h"
#include "StrokeFont.h"
#include "glBlock.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class glTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
};

std::shared_ptr<glText> MakeText(const QString& text, double height = 1, double fontWH = 1)
{
    auto t = std::make_shared<glText>();
    t->Text = text;
    t->setHeight(height);
    t->setFontWH(fontWH);
    return t;
}

// The vertices each line strip draws, in text units after the entity's own transform.
std::vector<std::vector<double>> Strips(glText& t)
{
    GlRecorder rec;
    GlApi::Scope scope(rec);
    t.Draw(0, 0, 0);
    return rec.Primitives(GlApi::LINE_STRIP);
}

} // namespace

TEST_F(glTextTest, TextLength)
{
    struct Case {
        QString text;
        double length;
    } cases[] = {
        {"", 0},
        {"AB", 1.3929},
        {"1:100", 0.7143 + 0.3571 + 3 * 0.7143},
        {QStringLiteral("盖梁宽度"), 4},
        {QStringLiteral("盖梁 1:100 &25"), 2 + 0.5039 * 2 + 0.7143 * 6 + 0.3571 + 0.7857},
        {"\n", 0},                    // a line feed neither draws nor advances
        {"\r", 0.6429},               // no glyph: the question mark
        {QStringLiteral("ก"), 0.6429},  // outside code page 936: a question mark
        {QStringLiteral("丂"), 1},    // double-byte without a glyph still counts one height
    };
    // Widths are in text heights at width factor 1. In the mixed case the two Chinese characters
    // count 1 each, the two spaces 0.5039 each, the six digits 0.7143 each, the colon 0.3571 and
    // the ampersand 0.7857.
    for (const Case& c : cases)
        EXPECT_NEAR(MakeText(c.text)->GetTextLength(), c.length, 1e-9) << c.text.toStdString();
}

TEST_F(glTextTest, HeightAndWidthFactorAreSinglePrecision)
{
    glText t;
    EXPECT_EQ(t.Height(), 1.0);
    EXPECT_EQ(t.FontWH(), 1.0);
    t.setHeight(0.1);
    t.setFontWH(0.78);
    // 0.1 and 0.78 are rounded to float and read back as double, so the exact float values are
    // expected.
    EXPECT_EQ(t.Height(), 0.10000000149011612);
    EXPECT_EQ(t.FontWH(), 0.7799999713897705);
    glBlock b;
    // The fourth argument is the height; the width factor is left out and still comes out as the
    // float of 0.78.
    b.AddText(0, 0, "x", 0.78);
    EXPECT_EQ(std::static_pointer_cast<glText>(b.Item(1))->Height(), 0.7799999713897705);
    EXPECT_EQ(std::static_pointer_cast<glText>(b.Item(1))->FontWH(), 0.7799999713897705);
}

// The text box for every alignment, along +x and turned upright: the insertion point is the point
// (a of the length, b of the height) of the box.
TEST_F(glTextTest, TextBoxForAllAlignments)
{
    // L = 0.5 * 1.3929 * 2 = 1.3929, the length of "AB" scaled by the width factor and the height.
    const double H = 2, L = 0.5 * 1.3929 * H; // "AB", height 2, width factor 0.5
    struct Case {
        int mode;
        double a, b;
    } cases[] = {{0, 0, 0},   {1, 0.5, 0},   {2, 1, 0},   {3, 0, 0.5}, {4, 0.5, 0.5},
                 {5, 1, 0.5}, {6, 0, 1},     {7, 0.5, 1}, {8, 1, 1},   {9, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        auto t = MakeText("AB", H, 0.5);
        t->insPtX = 10;
        t->insPtY = 20;
        t->AlignMode = c.mode;
        const Scope flat = t->GetScope();
        // For mode 4 (a = b = 0.5), the flat box runs from x = 10 - 0.696 to 10 + 0.696 and from y
        // = 19 to 21.
        const Scope flatExpected{10 - c.a * L, 20 - c.b * H, 0, 10 - c.a * L + L, 20 - c.b * H + H, 0};
        t->Angle = Geo::HALF_PI; // the baseline runs up, the text's top faces -x
        const Scope up = t->GetScope();
        // Turned by HALF_PI, the length runs along +y and the height along -x, so mode 4 gives x
        // from 9 to 11 and y from 20 - 0.696 to 20 + 0.696. Modes 9 and -1 give the same box as
        // mode 0.
        const Scope upExpected{10 + c.b * H - H, 20 - c.a * L, 0, 10 + c.b * H, 20 - c.a * L + L, 0};
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(flat[k], flatExpected[k], 1e-9) << "mode " << c.mode << " k " << k;
            EXPECT_NEAR(up[k], upExpected[k], 1e-9) << "mode " << c.mode << " k " << k;
        }
    }
    // An empty text has a box of width 0 and full height.
    auto empty = MakeText("", 3);
    EXPECT_EQ(empty->GetScope(), (Scope{0, 0, 0, 0, 3, 0}));
}

TEST_F(glTextTest, DrawPlacesTheGlyphsAlongTheBaseline)
{
    auto t = MakeText("AB", 2, 0.5);
    t->insPtX = 10;
    t->insPtY = 20;
    t->AlignMode = 4;
    t->Angle = Geo::HALF_PI;
    t->lColor = 0xFF;
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        // Draw's offsets (1, 2, 3) are subtracted from the origin, giving 11 - 1 = 10, 19.304 - 2
        // = 17.304 and -3. The scale is the height 2 with z flattened, and the rotation is Angle
        // in degrees. The fourth argument, 77, still leads to no LoadName call.
        t->Draw(1, 2, 3, 77);
    }
    const QStringList lines = rec.Lines(3);
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 7), QStringList({
                                   "LineWidth(1)",
                                   "Disable(2852)",
                                   "PushMatrix()",
                                   // origin (10 + H/2, 20 - L/2) less the block centre
                                   "Translatef(10, 17.304, -3)",
                                   "Scalef(2, 2, 0)",
                                   "Rotatef(90, 0, 0, 1)",
                                   "Color3f(1, 0, 0)",
                               }));
    EXPECT_EQ(lines.back(), "PopMatrix()");
    EXPECT_EQ(rec.Count("Begin"), rec.Count("End"));
    EXPECT_EQ(rec.Count("LoadName"), 0); // texts are never picked

    // The second glyph starts one advance (times the width factor) after the first; a line feed
    // in between changes nothing.
    const auto one = Strips(*MakeText("-", 1, 0.5));
    const auto two = Strips(*MakeText("-\n-", 1, 0.5));
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 2u);
    ASSERT_EQ(two[1].size(), one[0].size());
    for (size_t i = 0; i < one[0].size(); i += 3) {
        // The advance of "-" is 0.9286 heights, times the width factor 0.5.
        EXPECT_FLOAT_EQ(float(two[1][i]), float(one[0][i] + 0.9286 * 0.5));
        EXPECT_FLOAT_EQ(float(two[1][i + 1]), float(one[0][i + 1]));
    }
    // Glyphs stay in the text's cell: every vertex of "盖梁" lies within 2 heights, above the
    // baseline and below the top.
    for (const auto& strip : Strips(*MakeText(QStringLiteral("盖梁"))))
        for (size_t i = 0; i < strip.size(); i += 3) {
            EXPECT_TRUE(strip[i] >= 0 && strip[i] <= 2) << strip[i];
            EXPECT_TRUE(strip[i + 1] >= -0.1 && strip[i + 1] <= 1) << strip[i + 1];
        }
    // A character without a glyph draws the question mark; an empty text draws no stroke.
    EXPECT_EQ(Strips(*MakeText("\r")), Strips(*MakeText("?")));
    EXPECT_TRUE(Strips(*MakeText("")).empty());
}

TEST_F(glTextTest, TransformsMoveTheInsertionPoint)
{
    struct Case {
        const char* what;
        bool lock;
        std::function<void(glText&)> apply;
        double x, y, angle, height;
    } cases[] = {
        {"change", false, [](glText& t) { t.Change(0, 0, 5, 5, Geo::HALF_PI, 2); }, 5 - 4, 5 + 2, 0.3 + Geo::HALF_PI, 3},
        {"change locked", true, [](glText& t) { t.Change(0, 0, 5, 5, 0, 2); }, 5 + 2, 5 + 4, 0.3, 1.5},
        {"zoom", false, [](glText& t) { t.ChangeZoom(0, 0, 1, 2); }, 1, 4, 0.3, 3},
        {"zoom locked", true, [](glText& t) { t.ChangeZoom(1, 0, 3, 2); }, 1, 4, 0.3, 1.5},
        {"mirror", false, [](glText& t) { t.Mirror(0, 0, 0, 100); }, -1, 2, 0.3, 1.5},
    };
    // Change(0, 0, 5, 5, HALF_PI, 2) turns (1, 2) to (-2, 1), doubles it to (-4, 2) and moves it
    // by (5, 5) to (1, 7). It also adds HALF_PI to the angle and doubles the height to 3. When
    // locked, the point is still scaled and moved, to (7, 9), but the height stays 1.5. Both zooms
    // move the point to (1, 4), and only the unlocked one scales the height. Mirroring in the y
    // axis gives (-1, 2) and leaves angle and height as they were.
    for (const Case& c : cases) {
        auto t = MakeText("AB", 1.5, 0.78);
        t->insPtX = 1;
        t->insPtY = 2;
        t->Angle = 0.3;
        t->AlignMode = 5;
        t->LockSize = c.lock;
        c.apply(*t);
        EXPECT_NEAR(t->insPtX, c.x, 1e-9) << c.what;
        EXPECT_NEAR(t->insPtY, c.y, 1e-9) << c.what;
        EXPECT_NEAR(t->Angle, c.angle, 1e-12) << c.what;
        EXPECT_EQ(t->Height(), c.height) << c.what;
        // The width factor and the alignment mode come through every edit unchanged.
        EXPECT_EQ(t->FontWH(), 0.7799999713897705) << c.what;
        EXPECT_EQ(t->AlignMode, 5) << c.what;
    }
}

TEST_F(glTextTest, CloneCopiesAllButThePickKey)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("附注"));
    // The arguments after the text are height 5, angle 0.5, width factor 0.7, type 3, colour
    // 0xFF00, alignment 7 and the size lock, as the tuple below reads them back.
    b.AddText(1, 2, QStringLiteral("立面"), 5, 0.5, 0.7, 3, 0xFF00, 7, true);
    auto t = std::static_pointer_cast<glText>(b.Item(1));
    t->setPitch(42);
    auto c = std::static_pointer_cast<glText>(t->Clone());
    EXPECT_NE(c, t);
    // The pick key is reset to 0 in the copy, while the fields checked below match in both.
    EXPECT_EQ(c->Pitch(), 0);
    for (const auto& x : {t, c}) {
        EXPECT_EQ(x->Layer(), QStringLiteral("附注"));
        EXPECT_EQ(std::tie(x->insPtX, x->insPtY, x->Text, x->Angle, x->TextType, x->lColor, x->AlignMode, x->LockSize),
                  std::make_tuple(1.0, 2.0, QStringLiteral("立面"), 0.5, 3, 0xFF00, 7, true));
        EXPECT_EQ(x->Height(), 5);
        // The width factor 0.7 comes back as its float value.
        EXPECT_EQ(x->FontWH(), 0.699999988079071);
    }
}

TEST_F(glTextTest, ExportCallsInOrder)
{
    struct Case {
        int type, mode;
        QStringList calls;
    } cases[] = {
        {0, 0,
         {"ModelSpace.AddText(\"盖梁 &25\", (1.5, -2, 0), 3.5) -> Text",
          "Text.StyleName = \"Quil_Font\"", "Text.ScaleFactor = 0.78", "Text.Color = 1s",
          "Text.Rotate((1.5, -2, 0), 0.5)", "Text.Layer = \"0\""}},
        {3, 7,
         {"ModelSpace.AddText(\"盖梁 &25\", (1.5, -2, 0), 3.5) -> Text",
          "Text.StyleName = \"Quil_宋体\"", "Text.Alignment = 7", "Text.TextAlignmentPoint = (1.5, -2, 0)",
          "Text.ScaleFactor = 0.78", "Text.Color = 1s", "Text.Rotate((1.5, -2, 0), 0.5)", "Text.Layer = \"0\""}},
    };
    for (const Case& c : cases) {
        RecordedExport e;
        EXPECT_TRUE(e.opened);
        glBlock b;
        // Type 0 uses the style Quil_Font and sets no alignment. The case with type 3 and mode 7
        // uses Quil_宋体 and also sets the alignment, with the insertion point as its alignment
        // point. The angle is applied last, by rotating about the insertion point.
        b.AddText(1.5, -2, QStringLiteral("盖梁 &25"), 3.5, 0.5, 0.78, c.type, 0xFF, c.mode);
        EXPECT_EQ(Unnumbered(e.Calls([&] { b.ToDWG(); })), c.calls) << c.type;
    }
}

TEST_F(glTextTest, ExportGoesOnPastRefusedStepsAndAddsAMissingLayer)
{
    RecordedExport e;
    EXPECT_TRUE(e.opened);
    // Every ScaleFactor assignment is refused with 0x80020009; the refusal is recorded and the
    // export goes on.
    e.session->FailOn("ScaleFactor", int32_t(0x80020009));
    glBlock b;
    b.SetCurLayer(QStringLiteral("附注"));
    b.AddText(0, 0, "x", 1);
    b.AddText(0, 0, "y", 1);
    const QStringList calls = Unnumbered(e.Calls([&] { b.ToDWG(); }));
    EXPECT_TRUE(calls.contains("Text.ScaleFactor = 0.78 !! 0x80020009"));
    // The missing layer is added only once, for both texts.
    EXPECT_EQ(calls.filter("Layers.Add").size(), 1);
    EXPECT_EQ(calls.filter(QStringLiteral("Text.Layer = \"附注\"")).size(), 3); // refused, retried, found
    // Both texts are still rotated after their width factor is refused.
    EXPECT_EQ(e.session->Log().filter("Rotate").size(), 2);
}

// Texts come back from the written file with their styles, alignments and Chinese content.
TEST_F(glTextTest, DxfReadBack)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("标注"));
    // Mode 4 with angle HALF_PI reads back as halign 1 and valign 2, with alignment point (10, 20,
    // 0) and rotation 90 degrees. The colour 0xFF reads back as 1.
    b.AddText(10, 20, QStringLiteral("盖梁宽度 1:100 &25"), 3.5, Geo::HALF_PI, 0.78, 0, 0xFF, 4);
    b.SetCurLayer("0");
    // This text of type 3 has the default mode, so it reads back with its insertion point and
    // alignment 0, 0.
    b.AddText(-5, 7, QStringLiteral("立面"), 5, 0, 0.7, 3);
    const QJsonObject dxf = ExportAndReadBackDxf([&] { b.ToDWG(); });
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty());
    EXPECT_TRUE(dxf["styles"].toObject().contains(QStringLiteral("Quil_宋体")));

    QJsonArray texts;
    // Only TEXT entities are kept, and the checks take the first one as the centred text.
    for (const QJsonValue& e : dxf["entities"].toArray())
        if (e["type"] == "TEXT")
            texts.append(e);
    ASSERT_EQ(texts.size(), 2);
    const QJsonObject centred = texts[0].toObject(), left = texts[1].toObject();
    EXPECT_EQ(centred["text"].toString(), QStringLiteral("盖梁宽度 1:100 &25"));
    EXPECT_EQ(centred["style"].toString(), "Quil_Font");
    EXPECT_EQ(centred["layer"].toString(), QStringLiteral("标注"));
    EXPECT_EQ(centred["color"].toInt(), 1);
    EXPECT_NEAR(centred["rotation"].toDouble(), 90, 1e-9);
    EXPECT_NEAR(centred["height"].toDouble(), 3.5, 1e-9);
    // Width factors are compared at 1e-6, because they were stored in single precision.
    EXPECT_NEAR(centred["width"].toDouble(), 0.78, 1e-6);
    EXPECT_EQ(std::make_pair(centred["halign"].toInt(), centred["valign"].toInt()), std::make_pair(1, 2));
    EXPECT_EQ(centred["align_point"].toArray(), (QJsonArray{10, 20, 0}));

    EXPECT_EQ(left["text"].toString(), QStringLiteral("立面"));
    EXPECT_EQ(left["style"].toString(), QStringLiteral("Quil_宋体"));
    EXPECT_EQ(left["insert"].toArray(), (QJsonArray{-5, 7, 0}));
    EXPECT_EQ(std::make_pair(left["halign"].toInt(), left["valign"].toInt()), std::make_pair(0, 0));
    EXPECT_NEAR(left["rotation"].toDouble(), 0, 1e-12);
    EXPECT_NEAR(left["width"].toDouble(), 0.7, 1e-6);
}
