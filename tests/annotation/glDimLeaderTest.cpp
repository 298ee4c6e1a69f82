#include "glDimLeader.h"

#include "Geo.h"
#include "MarkTestSupport.h"
#include "glBlock.h"

#include <cmath>

namespace {

using glDimLeaderTest = MarkTest;

std::shared_ptr<glDimLeader> Note(double x, double y, double sx, double sy, const QString& text,
                                  const QString& prefix = {}, const QString& suffix = {}, int32_t pick = -1)
{
    glBlock b;
    b.AddDimLeader(x, y, sx, sy, text, pick, prefix, suffix);
    return std::dynamic_pointer_cast<glDimLeader>(b.Item(1));
}

} // namespace

// Under the default style one character is 2.75 x 0.78 = 2.145 wide; the shelf is the text's
// length plus 1.5 characters, the text starting half a character in and 0.2 heights up.
TEST_F(glDimLeaderTest, ShelfSizedFromTheTextLength)
{
    const QString five = QStringLiteral("支撑中心线");
    struct Case {
        const char* what;
        double x, y, sx, sy;
        QString text, prefix;
        double endX, textX;
    } cases[] = {
        {"running right", 0, 0, 10, 5, five, "", 10 + 13.9425, 10 + 1.0725},
        {"knee straight above runs left", 10, 0, 10, 5, five, "", 10 - 13.9425, 10 - 13.9425 + 1.0725},
        {"knee to the left", 0, 0, -4, 5, five, "", -4 - 13.9425, -4 - 13.9425 + 1.0725},
        // "A" is 0.6429 text heights long.
        {"a prefix lengthens the shelf", 0, 0, 10, 5, five, "A", 10 + (6.5 + 0.6429) * 2.145, 10 + 1.0725},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto note = Note(c.x, c.y, c.sx, c.sy, c.text, c.prefix);
        GlRecorder rec;
        {
            GlApi::Scope scope(rec);
            note->Draw(0, 0, 0, 0);
        }
        const auto strips = rec.Primitives(GlApi::LINE_STRIP);
        const std::vector<double> leader = strips.back(); // the text's strokes come first
        ASSERT_EQ(leader.size(), 9u);
        const std::vector<double> expected = {c.x, c.y, 0, c.sx, c.sy, 0, c.endX, c.sy, 0};
        for (size_t i = 0; i < 9; ++i)
            EXPECT_NEAR(leader[i], expected[i], 1e-4) << i;
        const auto texts = Texts(rec);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].x, c.textX, 1e-4);
        EXPECT_NEAR(texts[0].y, c.sy + 0.55, 1e-5);
        EXPECT_FLOAT_EQ(texts[0].height, 2.75f);
    }
}

// The note loads its pick name around its drawing, at the primitives' depth, and looks the same
// whether or not its key is the highlighted one.
TEST_F(glDimLeaderTest, PickNameAroundTheDrawingAndNoHighlight)
{
    auto note = Note(0, 0, 10, 5, QStringLiteral("橡胶块"), {}, {}, 7);
    auto draw = [&](int32_t pickName) {
        GlRecorder rec;
        GlApi::Scope scope(rec);
        note->Draw(1, 2, 3, pickName);
        return WithoutTexts(rec);
    };
    const QStringList plain = draw(0);
    EXPECT_EQ(plain, draw(7));
    EXPECT_EQ(plain, (QStringList{"LoadName(7)", "LineWidth(1)", "Disable(2852)", "Text", "Color3f(1, 0, 0)",
                                  "Begin(3)", "Vertex3f(-1, -2, -3)", "Vertex3f(9, 3, -3)",
                                  "Vertex3f(" + QString::number(10 + 3 * 2.145 + 1.5 * 2.145 - 1, 'g', 6) + ", 3, -3)",
                                  "End()", "LoadName(-1)"}));
}

TEST_F(glDimLeaderTest, AnEmptyTextDrawsAndExportsNothing)
{
    auto note = Note(0, 0, 10, 5, "", "前", "后", 7);
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        note->Draw(0, 0, 0, 7);
    }
    EXPECT_TRUE(rec.Calls().empty());
    RecordedExport e;
    EXPECT_TRUE(e.Calls([&] { note->ToDWG(); }).isEmpty());
}

// The extent covers both points and the shelf sized for the note alone, one text height above the
// shelf; it follows every change of the note.
TEST_F(glDimLeaderTest, ExtentFollowsTheNote)
{
    auto note = Note(0, 0, 10, 5, QStringLiteral("支撑中心线"), "AAAA");
    const Scope s = note->GetScope();
    EXPECT_NEAR(s[3], 23.9425, 1e-9); // without the prefix, which the drawn shelf has
    EXPECT_DOUBLE_EQ(s[4], 7.75);
    EXPECT_EQ((std::array{s[0], s[1], s[2], s[5]}), (std::array{0.0, 0.0, 0.0, 0.0}));

    note->Text = QStringLiteral("支撑");
    EXPECT_NEAR(note->GetScope()[3], 10 + 3.5 * 2.145, 1e-9);
    style->GlobalScale = 2;
    EXPECT_NEAR(note->GetScope()[3], 10 + 3.5 * 4.29, 1e-9);
    EXPECT_DOUBLE_EQ(note->GetScope()[4], 10.5);
}

TEST_F(glDimLeaderTest, Transforms)
{
    // Turned a quarter and doubled about the pointed point: the knee's offset doubles and keeps
    // its direction, so the shelf stays horizontal.
    auto note = Note(3, 4, 13, 9, "x");
    note->Change(3, 4, 3, 4, Geo::HALF_PI, 2);
    EXPECT_DOUBLE_EQ(note->insPtX, 3);
    EXPECT_DOUBLE_EQ(note->insPtY, 4);
    EXPECT_DOUBLE_EQ(note->SecPtX, 23);
    EXPECT_DOUBLE_EQ(note->SecPtY, 14);

    note->ChangeZoom(0, 0, 2, 3);
    EXPECT_DOUBLE_EQ(note->SecPtX, 46);
    EXPECT_DOUBLE_EQ(note->SecPtY, 42);

    // Mirrored in the y axis, the knee lies left of the pointed point: the shelf runs left.
    note->Mirror(0, 0, 0, 100);
    EXPECT_NEAR(note->insPtX, -6, 1e-12);
    EXPECT_NEAR(note->SecPtX, -46, 1e-12);
    EXPECT_LT(note->ShelfFor("x").endX, -46);

    note->setPitch(5);
    note->setLayer(QStringLiteral("附注"));
    note->Prefix = "p";
    auto copy = std::dynamic_pointer_cast<glDimLeader>(note->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Pitch(), 5);
    EXPECT_EQ(copy->Prefix, "p");
    EXPECT_EQ(copy->SecPtY, note->SecPtY);
    EXPECT_TRUE(copy->Layer().isEmpty());
}

// The text first, then the leader and shelf as one polyline, both on the note's layer.
TEST_F(glDimLeaderTest, ExportsTheTextThenThePolyline)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("附注"));
    b.AddDimLeader(0, 0, 10, 5, QStringLiteral("支座"), 3, "", "A");
    RecordedExport e;
    const QStringList calls = Unnumbered(e.Calls([&] { b.ToDWG(); }));
    // "支座A": 2.6429 text heights; the shelf 4.1429 characters of 2.145 (the log rounds to 6
    // decimals).
    EXPECT_EQ(calls, (QStringList{
                         QStringLiteral("ModelSpace.AddText(\"支座A\", (11.0725, 5.55, 0), 2.75) -> Text"),
                         QStringLiteral("Text.StyleName = \"Quil_Font\""),
                         "Text.ScaleFactor = 0.78",
                         "Text.Color = 7s",
                         "Text.Rotate((11.0725, 5.55, 0), 0)",
                         QStringLiteral("Text.Layer = \"附注\" !! 0x80200014"),
                         QStringLiteral("Layers.Add(\"附注\") -> Layer"),
                         QStringLiteral("Text.Layer = \"附注\""),
                         "ModelSpace.AddLightWeightPolyline((0, 0, 10, 5, 18.88652, 5)) -> LWPolyline",
                         "LWPolyline.Color = 1s",
                         "LWPolyline.LinetypeGeneration = True",
                         QStringLiteral("LWPolyline.Layer = \"附注\""),
                     }));
}
