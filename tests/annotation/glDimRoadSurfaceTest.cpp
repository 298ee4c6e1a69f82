#include "glDimRoadSurface.h"

#include "MarkTestSupport.h"
#include "glBlock.h"

namespace {

using glDimRoadSurfaceTest = MarkTest;

const QChar kSep(7);
// Two CJK characters on the first shelf, four on the second (each one text height long).
const QString kTwoLines = QStringLiteral("路面") + kSep + QStringLiteral("沥青混凝");
// (4 + 1.5) characters of 2.75 at the width factor 0.78 held as a 32-bit float.
const double kShelf = 5.5 * 2.75 * double(0.78f);

std::shared_ptr<glDimRoadSurface> Callout(const QString& text, bool right, int32_t pick = -1)
{
    glBlock b;
    b.AddDimRoadSurface(0, 0, text, right, pick);
    return std::dynamic_pointer_cast<glDimRoadSurface>(b.Item(1));
}

} // namespace

// Line pitch 1.2 x 2.75 = 3.3; the texts start 0.3 heights into their shelf, 0.05 heights up.
TEST_F(glDimRoadSurfaceTest, LinesSeparatedByCharacter7OnShelvesToEitherSide)
{
    EXPECT_NEAR(kShelf, 11.7975, 1e-6);
    struct Case {
        const char* what;
        QString text;
        bool right;
        std::vector<std::array<double, 4>> segments;
        std::vector<std::pair<QString, Pt2>> texts;
    } cases[] = {
        {"to the right",
         kTwoLines,
         true,
         {{0, 0, 0, 6.6}, {0, 3.3, kShelf, 3.3}, {0, 6.6, kShelf, 6.6}},
         {{QStringLiteral("路面"), {0.825, 3.4375}}, {QStringLiteral("沥青混凝"), {0.825, 6.7375}}}},
        {"to the left",
         kTwoLines,
         false,
         {{0, 0, 0, 6.6}, {0, 3.3, -kShelf, 3.3}, {0, 6.6, -kShelf, 6.6}},
         {{QStringLiteral("路面"), {-kShelf + 0.825, 3.4375}}, {QStringLiteral("沥青混凝"), {-kShelf + 0.825, 6.7375}}}},
        {"a trailing separator gives a last shelf without text",
         QStringLiteral("30cm搭板") + kSep,
         true,
         // "30cm搭板": 0.7143 x 2 + 0.6429 + 1.0714 + 2 = 5.1429 heights.
         {{0, 0, 0, 6.6}, {0, 3.3, 6.6429 * 2.145, 3.3}, {0, 6.6, 6.6429 * 2.145, 6.6}},
         {{QStringLiteral("30cm搭板"), {0.825, 3.4375}}, {"", {0.825, 6.7375}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glDimRoadSurface::Layout layout = Callout(c.text, c.right)->Geometry();
        ASSERT_EQ(layout.segments.size(), c.segments.size());
        for (size_t i = 0; i < c.segments.size(); ++i) {
            const auto& s = layout.segments[i];
            EXPECT_NEAR(s.x1, c.segments[i][0], 1e-4) << i;
            EXPECT_NEAR(s.y1, c.segments[i][1], 1e-9) << i;
            EXPECT_NEAR(s.x2, c.segments[i][2], 1e-4) << i;
            EXPECT_NEAR(s.y2, c.segments[i][3], 1e-9) << i;
        }
        ASSERT_EQ(layout.lines.size(), c.texts.size());
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(layout.lines[i].text, c.texts[i].first);
            EXPECT_NEAR(layout.lines[i].x, c.texts[i].second.x, 1e-4) << i;
            EXPECT_NEAR(layout.lines[i].y, c.texts[i].second.y, 1e-9) << i;
        }
        EXPECT_EQ(layout.textHeight, 2.75);
    }
}

// The pick name is loaded before the first line and cleared after the last text; the callout
// draws through its line and texts at the primitives' depth and is never highlighted.
TEST_F(glDimRoadSurfaceTest, DrawsLinesAndTextsBetweenItsPickNames)
{
    auto callout = Callout(kTwoLines, true, 12);
    auto draw = [&](int32_t pickName) {
        GlRecorder rec;
        GlApi::Scope scope(rec);
        callout->Draw(0, 0, 5, pickName);
        return WithoutTexts(rec);
    };
    const QStringList calls = draw(0);
    EXPECT_EQ(calls, draw(12));
    auto line = [](QString x2, QString y1, QString y2) {
        return QStringList{"Color3f(1, 0, 0)", "Disable(2852)", "LineWidth(1)", "Begin(1)",
                           "Vertex3f(0, " + y1 + ", -5)", "Vertex3f(" + x2 + ", " + y2 + ", -5)", "End()"};
    };
    QStringList expected{"LoadName(12)"};
    expected << line("0", "0", "6.6") << line("11.7975", "3.3", "3.3") << "LineWidth(1)" << "Disable(2852)" << "Text"
             << line("11.7975", "6.6", "6.6") << "LineWidth(1)" << "Disable(2852)" << "Text" << "LoadName(-1)";
    EXPECT_EQ(calls, expected);

    auto empty = Callout("", true, 12);
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        empty->Draw(0, 0, 0, 12);
    }
    EXPECT_TRUE(rec.Calls().empty());
}

// An estimate from the style's callout text height 3: the first line's characters at 0.7 of it,
// one line more than the callout has. It always describes the callout as it is.
TEST_F(glDimRoadSurfaceTest, ExtentFromTheFirstLineAndTheLineCount)
{
    auto callout = Callout(kTwoLines, true);
    EXPECT_EQ(callout->GetScope(), (Scope{0, 0, 0, 2 * 3 * 0.7, 9, 0}));
    callout->Right = false;
    EXPECT_EQ(callout->GetScope(), (Scope{-2 * 3 * 0.7, 0, 0, 0, 9, 0}));
    callout->Text = QStringLiteral("三个字");
    EXPECT_EQ(callout->GetScope(), (Scope{-3 * 3 * 0.7, 0, 0, 0, 6, 0}));
    callout->Text = "";
    callout->insPtX = 4;
    EXPECT_EQ(callout->GetScope(), (Scope{4, 0, 0, 4, 6, 0}));
}

TEST_F(glDimRoadSurfaceTest, TransformsKeepSideAndSize)
{
    auto callout = Callout(kTwoLines, true, 3);
    callout->Mirror(10, 0, 10, 1);
    EXPECT_NEAR(callout->insPtX, 20, 1e-12);
    EXPECT_TRUE(callout->Right);
    callout->Change(0, 0, 0, 0, 0, 2);
    EXPECT_NEAR(callout->insPtX, 40, 1e-12);
    EXPECT_NEAR(callout->Geometry().segments[1].x2 - callout->insPtX, kShelf, 1e-9);
    callout->ChangeZoom(0, 0, 0.5, 1);
    EXPECT_NEAR(callout->insPtX, 20, 1e-12);

    callout->setLayer(QStringLiteral("标注"));
    auto copy = std::dynamic_pointer_cast<glDimRoadSurface>(callout->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Text, kTwoLines);
    EXPECT_TRUE(copy->Right);
    EXPECT_EQ(copy->Pitch(), 3);
    EXPECT_TRUE(copy->Layer().isEmpty());
}

// m + 1 lines and m texts: the vertical line, then each shelf and its text.
TEST_F(glDimRoadSurfaceTest, ExportsTheVerticalLineThenEachShelfAndItsText)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("标注"));
    b.AddDimRoadSurface(0, 0, kTwoLines, true);
    RecordedExport e;
    const QStringList calls = e.Calls([&] { b.ToDWG(); });
    EXPECT_EQ(Created(calls), (QStringList{"AddLine", "AddLine", "AddText", "AddLine", "AddText"}));
    EXPECT_EQ(calls.filter("AddLine").first(), "ModelSpace#1.AddLine((0, 0, 0), (0, 6.6, 0)) -> Line#1");
    EXPECT_EQ(calls.filter("AddText").last(),
              QStringLiteral("ModelSpace#1.AddText(\"沥青混凝\", (0.825, 6.7375, 0), 2.75) -> Text#2"));
    for (const CadObjectPtr& o : e.Created())
        EXPECT_EQ(o->Property("Layer").ToString(), QStringLiteral("标注")) << o->Name().toStdString();
}
