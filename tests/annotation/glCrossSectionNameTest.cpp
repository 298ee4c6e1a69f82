#include "glCrossSectionName.h"

#include "DxfReadBack.h"
#include "GlRecorder.h"
#include "Numbers.h"
#include "RecordedExport.h"
#include "StrokeFont.h"
#include "glBlock.h"
#include "glDimStyle.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr double kNarrow = 2.784599845790865; // a space, per unit of the global scale
constexpr double kWide = 3.8999998569488525;  // a double-byte character

// Every test runs with the global scale G = 2, so that a size not scaled by it shows.
class glCrossSectionNameTest : public ::testing::Test {
protected:
    static constexpr double G = 2;
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
    void SetUp() override
    {
        glDimStyle::ResetCurrent();
        glDimStyle::Current()->GlobalScale = G;
    }
    void TearDown() override { glDimStyle::ResetCurrent(); }

    static std::shared_ptr<glCrossSectionName> Title(const QString& text, const QString& scale = QString())
    {
        glBlock b;
        b.SetCurLayer("T");
        b.AddCrossSectionName(100, 50, text, scale);
        return std::static_pointer_cast<glCrossSectionName>(b.Item(1));
    }
};

// The numbers in a recorded call, in order.
std::vector<double> NumbersIn(const QString& line)
{
    std::vector<double> out;
    static const QRegularExpression number("-?\\d+(\\.\\d+)?(e-?\\d+)?");
    const QString args = line.section(" -> ", 0, 0).section("(", 1);
    for (auto it = number.globalMatch(args); it.hasNext();)
        out.push_back(it.next().captured().toDouble());
    return out;
}

} // namespace

TEST_F(glCrossSectionNameTest, FactoryAndMembers)
{
    auto t = Title(QStringLiteral("立 面"), "1:50");
    EXPECT_EQ(t->Layer(), "T");
    EXPECT_EQ(t->Pitch(), 0);
    EXPECT_EQ(std::tie(t->insPtX, t->insPtY, t->Text, t->ScaleText),
              std::make_tuple(100.0, 50.0, QStringLiteral("立 面"), QStringLiteral("1:50")));
    EXPECT_DOUBLE_EQ(t->GetLengthStr(QStringLiteral("立 面")), (2 * kWide + kNarrow) * G);
    EXPECT_EQ(t->GetLengthStr(""), 0);

    // The scope covers the stored text as measured, label marks included: "&1&" is three narrow
    // characters wide, though four spaces are drawn.
    auto label = Title("&1&");
    const double Wt = 3 * kNarrow * G;
    const Scope s = label->GetScope();
    const Scope expected{100 - Wt / 2, 50, 0, 100 + Wt / 2, 50 + 6 * G, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(s[k], expected[k]) << k;

    // Transformations move the insertion point only; a clone has no pick key.
    label->setPitch(9);
    label->Change(0, 0, 10, 0, 0, 2);
    EXPECT_EQ(std::tie(label->insPtX, label->insPtY), std::make_tuple(210.0, 100.0));
    label->ChangeZoom(0, 0, 0.5, 2);
    EXPECT_EQ(std::tie(label->insPtX, label->insPtY), std::make_tuple(105.0, 200.0));
    label->Mirror(0, 0, 0, 100);
    EXPECT_NEAR(label->insPtX, -105, 1e-12);
    EXPECT_NEAR(label->insPtY, 200, 1e-12);
    EXPECT_NEAR(label->GetScope()[3] - label->GetScope()[0], Wt, 1e-12);
    auto c = std::static_pointer_cast<glCrossSectionName>(label->Clone());
    EXPECT_EQ(c->Pitch(), 0);
    EXPECT_EQ(std::tie(c->insPtX, c->insPtY, c->Text, c->ScaleText), std::tie(label->insPtX, label->insPtY, label->Text, label->ScaleText));
    EXPECT_EQ(c->Layer(), "T");
}

// How the title splits around its "&" marks, seen in what the export creates: the title text at
// x - W/2, the dash between the two symbols at x0 + 1.5 s, x0 = x - W/2 + the length in front of
// the first mark.
TEST_F(glCrossSectionNameTest, GlyphLabels)
{
    struct Case {
        QString text;
        QString shown;  // empty: no title text
        double W;       // per unit of G
        double offset;  // per unit of G; < 0: no label
        int symbolPolylines;
    } cases[] = {
        {QStringLiteral("立 面"), QStringLiteral("立 面"), 2 * kWide + kNarrow, -1, 0},
        {"A&B", "A&B", 3 * kNarrow, -1, 0},
        {"&1&", "    ", 4 * kNarrow, 0, 2},
        {QStringLiteral("立面&2&"), QStringLiteral("立面    "), 2 * kWide + 4 * kNarrow, 2 * kWide, 2},
        {"&&", "    ", 4 * kNarrow, -1, 0},
        {"&1&x&", "    x&", 6 * kNarrow, 0, 2},
        {"&10&", "    ", 4 * kNarrow, 0, 2},
        {"&1a&", "    ", 4 * kNarrow, 0, 2},
        {"&12&", "    ", 4 * kNarrow, 0, 0}, // no such symbol: the room and the dash remain
        {"&a&", "    ", 4 * kNarrow, 0, 0},
        {"", "", 0, -1, 0},
    };
    for (const Case& c : cases) {
        RecordedExport e;
        const QStringList log = e.Calls([&] { Title(c.text)->ToDWG(); });
        const QString what = c.text;
        const QStringList texts = log.filter(".AddText(");
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(texts.isEmpty()) << what.toStdString();
        } else {
            ASSERT_EQ(texts.size(), 1) << what.toStdString();
            EXPECT_TRUE(texts[0].contains("AddText(\"" + c.shown + "\"")) << texts[0].toStdString();
            const std::vector<double> n = NumbersIn(texts[0].section("\"", 2));
            EXPECT_NEAR(n[0], 100 - c.W * G / 2, 1e-6) << what.toStdString();
            EXPECT_NEAR(n[1], 50 + G, 1e-6);
            EXPECT_NEAR(n[3], 5 * G, 1e-6);
        }
        // The underlines: as long as the shown text, whatever it is.
        // (A symbol the label does not name is a single point, which the CAD program refuses.)
        const QStringList polylines = log.filter(QRegularExpression("AddLightWeightPolyline\\(.* -> "));
        ASSERT_EQ(polylines.size(), c.symbolPolylines + 2) << what.toStdString();
        const std::vector<double> under = NumbersIn(polylines[c.symbolPolylines]);
        const std::vector<double> expected = {100 - c.W * G / 2, 50, 100 + c.W * G / 2, 50};
        ASSERT_EQ(under.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(under[i], expected[i], 1e-6) << what.toStdString();
        const QStringList dash = log.filter(".AddLine(");
        if (c.offset < 0) {
            EXPECT_TRUE(dash.isEmpty()) << what.toStdString();
            continue;
        }
        ASSERT_EQ(dash.size(), 1) << what.toStdString();
        const double s = kNarrow * G, x0 = 100 - c.W * G / 2 + c.offset * G, y0 = 50 + 1.5 * G;
        const std::vector<double> d = NumbersIn(dash[0]);
        ASSERT_EQ(d.size(), 6u);
        EXPECT_NEAR(d[0], x0 + 1.5 * s, 1e-6) << what.toStdString();
        EXPECT_NEAR(d[1], y0 + 5 * G / 3, 1e-6);
        EXPECT_NEAR(d[3], x0 + 2.5 * s, 1e-6);
    }
}

TEST_F(glCrossSectionNameTest, ExportOfALabelledTitle)
{
    RecordedExport e;
    auto t = Title("&1&", "1:50");
    QStringList log;
    for (const QString& line : e.Calls([&] { t->ToDWG(); }))
        log << QString(line).remove(QRegularExpression("#\\d+"));
    const double W = 4 * kNarrow * G, x0 = 100 - W / 2, y0 = 50 + 1.5 * G, size = 4 * G, step = 2.5 * kNarrow * G;
    auto r1 = [&](double dx) {
        QStringList xy;
        for (auto [x, y] : std::vector<std::pair<double, double>>{
                 {0.5529, 0}, {0.3, 0}, {0.4265, 0}, {0.4265, 1}, {0.5529, 1}, {0.3, 1}})
            xy << Numbers::ToText(Numbers::Round(x0 + dx + size * x, 6)) << Numbers::ToText(Numbers::Round(y0 + size * y, 6));
        return "ModelSpace.AddLightWeightPolyline((" + xy.join(", ") + ")) -> LWPolyline";
    };
    auto n = [](double v) { return Numbers::ToText(Numbers::Round(v, 6)); };
    const QStringList expected = {
        "ModelSpace.AddText(\"    \", (" + n(x0) + ", " + n(50 + G) + ", 0), 10) -> Text",
        "Text.StyleName = \"Quil_Font\"",
        "Text.ScaleFactor = 0.78",
        "Text.Color = 7s",
        "Text.Rotate((" + n(x0) + ", " + n(50 + G) + ", 0), 0)",
        "Text.Layer = \"T\" !! 0x80200014",
        "Layers.Add(\"T\") -> Layer",
        "Text.Layer = \"T\"",
        r1(0),
        "LWPolyline.Color = 7s",
        "LWPolyline.LinetypeGeneration = True",
        "LWPolyline.Layer = \"T\"",
        r1(step),
        "LWPolyline.Color = 7s",
        "LWPolyline.LinetypeGeneration = True",
        "LWPolyline.Layer = \"T\"",
        "ModelSpace.AddLine((" + n(x0 + 1.5 * kNarrow * G) + ", " + n(y0 + 5 * G / 3) + ", 0), (" +
            n(x0 + 2.5 * kNarrow * G) + ", " + n(y0 + 5 * G / 3) + ", 0)) -> Line",
        "Line.Color = 7s",
        "Line.Layer = \"T\"",
        "ModelSpace.AddLightWeightPolyline((" + n(100 - W / 2) + ", 50, " + n(100 + W / 2) + ", 50)) -> LWPolyline",
        "LWPolyline.ConstantWidth = 1",
        "LWPolyline.Layer = \"T\"",
        "LWPolyline.Color = 3s",
        "ModelSpace.AddLightWeightPolyline((" + n(100 - W / 2) + ", 48, " + n(100 + W / 2) + ", 48)) -> LWPolyline",
        "LWPolyline.Layer = \"T\"",
        "LWPolyline.Color = 1s",
        "ModelSpace.AddText(\"1:50\", (" + n(100 + W / 2 + 2.5 * G) + ", 52, 0), 7) -> Text",
        "Text.StyleName = \"Quil_Font\"",
        "Text.ScaleFactor = 0.78",
        "Text.Color = 7s",
        "Text.Rotate((" + n(100 + W / 2 + 2.5 * G) + ", 52, 0), 0)",
        "Text.Layer = \"T\"",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(glCrossSectionNameTest, DrawsTextsSymbolsAndUnderlinesAtThePrimitivesDepth)
{
    auto t = Title(QStringLiteral("立面&2&"), "1:100");
    glDimStyle::Current()->TextColor = 0xFF0000;
    GlRecorder rec;
    {
        GlApi::Scope scope(rec);
        t->Draw(100, 50, 7, 99);
    }
    EXPECT_EQ(rec.Count("LoadName"), 0);
    const double W = (2 * kWide + 4 * kNarrow) * G;
    // The thick underline is a green quad, the thin line a red segment, both at z = -modZ.
    const auto quads = rec.Primitives(GlApi::POLYGON);
    ASSERT_EQ(quads.size(), 1u);
    const std::vector<double> quad = {-W / 2, 0.25 * G, -7, W / 2, 0.25 * G, -7, W / 2, -0.25 * G, -7, -W / 2, -0.25 * G, -7};
    for (size_t i = 0; i < quad.size(); ++i)
        EXPECT_NEAR(quads[0][i], quad[i], 1e-5) << i;
    const auto segments = rec.Primitives(GlApi::LINES);
    ASSERT_EQ(segments.size(), 2u); // the dash, then the thin line
    const std::vector<double> thin = {-W / 2, -G, -7, W / 2, -G, -7};
    for (size_t i = 0; i < thin.size(); ++i)
        EXPECT_NEAR(segments[1][i], thin[i], 1e-5) << i;

    const QStringList lines = rec.Lines(4);
    const int green = int(lines.indexOf("Color3f(0, 1, 0)"));
    const int red = int(lines.indexOf("Color3f(1, 0, 0)"));
    const int polygon = int(lines.indexOf("Begin(9)"));
    ASSERT_TRUE(green >= 0 && red > green && polygon > green && polygon < red);
    // Texts and symbols take the style's text colour (blue here); the scale text is 3.5G high
    // after the underline's end, drawn last.
    EXPECT_EQ(lines.filter("Color3f(0, 0, 1)").size(), 4); // title, symbol twice, scale text
    const QStringList scales = lines.filter("Scalef(");
    ASSERT_EQ(scales.size(), 2);
    EXPECT_EQ(scales[0], "Scalef(10, 10, 0)");
    EXPECT_EQ(scales[1], "Scalef(7, 7, 0)");
    const QStringList moves = lines.filter("Translatef(");
    EXPECT_EQ(moves.last(), "Translatef(" + Numbers::ToText(Numbers::Round(W / 2 + 2.5 * G, 4)) + ", 2, -7)");
    EXPECT_GT(rec.Primitives(GlApi::LINE_STRIP).size(), 10u); // the glyphs and the two numerals
}

// The title as a CAD program reads it back: its texts, the numerals, the dash and the underlines.
TEST_F(glCrossSectionNameTest, DxfReadBack)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("附注"));
    b.AddCrossSectionName(100, 50, QStringLiteral("立面&2&"), "1:50");
    const QJsonObject dxf = ExportAndReadBackDxf([&] { b.ToDWG(); });
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty());

    QStringList kinds, texts;
    std::vector<QJsonObject> polylines;
    for (const QJsonValue& v : dxf["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        kinds << e["type"].toString();
        EXPECT_EQ(e["layer"].toString(), QStringLiteral("附注"));
        if (e["type"] == "TEXT")
            texts << e["text"].toString() + "|" + e["style"].toString();
        if (e["type"] == "LWPOLYLINE")
            polylines.push_back(e);
    }
    EXPECT_EQ(kinds, QStringList({"TEXT", "LWPOLYLINE", "LWPOLYLINE", "LINE", "LWPOLYLINE", "LWPOLYLINE", "TEXT"}));
    EXPECT_EQ(texts, QStringList({QStringLiteral("立面    |Quil_Font"), "1:50|Quil_Font"}));
    ASSERT_EQ(polylines.size(), 4u);
    EXPECT_EQ(polylines[0]["points"].toArray().size(), 8); // II
    const QJsonObject thick = polylines[2], thin = polylines[3];
    EXPECT_EQ(thick["color"].toInt(), 3);
    EXPECT_DOUBLE_EQ(thick["const_width"].toDouble(), 0.5 * G);
    EXPECT_EQ(thin["color"].toInt(), 1);
    EXPECT_DOUBLE_EQ(thin["const_width"].toDouble(), 0);
    const double W = (2 * kWide + 4 * kNarrow) * G;
    EXPECT_NEAR(thin["points"].toArray()[0].toArray()[0].toDouble(), 100 - W / 2, 1e-9);
    EXPECT_NEAR(thin["points"].toArray()[1].toArray()[0].toDouble(), 100 + W / 2, 1e-9);
    EXPECT_NEAR(thin["points"].toArray()[1].toArray()[1].toDouble(), 50 - G, 1e-9);
}
