#include "glDimDiametric.h"

#include "Geo.h"
#include "GlRecorder.h"
#include "ModToDWG.h"
#include "RecordedExport.h"
#include "StrokeFont.h"
#include "glBlock.h"
#include "glDimStyle.h"
#include "glText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct DiameterDim : ::testing::Test {
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
    void SetUp() override { glDimStyle::ResetCurrent(); }
    void TearDown() override { glDimStyle::ResetCurrent(); }
};

std::shared_ptr<glDimDiametric> Dia(double x, double y, double r, double angle = 45, const QString& value = {})
{
    auto d = std::make_shared<glDimDiametric>();
    d->cPtX = x;
    d->cPtY = y;
    d->Radius = r;
    d->Angle = angle;
    d->Value = value;
    return d;
}

// The width a text of `text` takes inside the circle with both arrows, under the default style.
double NeededDiameter(const QString& text)
{
    glText t;
    t.Text = text;
    return t.GetTextLength() * 2.75 * 0.78 + 2 * 1.8;
}

} // namespace

TEST_F(DiameterDim, ValueTexts)
{
    struct Case {
        double radius, lengthScale;
        const char* value;
        const char* prefix;
        const char* view;
        const char* exported;
    } cases[] = {
        {0.75, 1, "", "", "D1.5", "D1.5"},
        {1, 1, "", "", "D2.", "D2."},          // a whole diameter keeps its point
        {0.123456, 1, "", "", "D0.25", "D0.25"}, // rounded to 2 decimals
        {1, 2, "", "", "D2.", "D4."},          // the view shows the model, the drawing the print
        {1, 2, "D25", "2-", "2-D25", "2-D25"}, // a typed value is shown as typed by both
    };
    for (const Case& c : cases) {
        glDimStyle::Current()->LengthScale = c.lengthScale;
        auto d = Dia(0, 0, c.radius, 45, QString::fromUtf8(c.value));
        d->Prefix = QString::fromUtf8(c.prefix);
        EXPECT_EQ(d->Geometry().label.text, QString::fromUtf8(c.view)) << c.radius;
        RecordedExport rec;
        d->ToDWG();
        EXPECT_EQ(ModToDWG::AcadModelSpace()->Items().back()->Property("TextOverride").ToString(),
                  QString::fromUtf8(c.exported))
            << c.radius;
    }
}

TEST_F(DiameterDim, TextInsideAndOutside)
{
    const double r = 10, a = Geo::PI / 6;
    const double dx = std::cos(a), dy = std::sin(a);
    auto in = Dia(100, 50, r, 30)->Geometry();
    ASSERT_EQ(in.lines.size(), 1u);
    EXPECT_NEAR(in.lines[0].x1, 100 - r * dx, 1e-9);
    EXPECT_NEAR(in.lines[0].y2, 50 + r * dy, 1e-9);
    ASSERT_EQ(in.arrows.size(), 2u);
    EXPECT_NEAR(in.arrows[0].angle, a + Geo::PI, 1e-12); // pointing out of the circle
    EXPECT_NEAR(in.arrows[1].angle, a, 1e-12);
    EXPECT_NEAR(in.arrows[1].x, 100 + r * dx, 1e-9);
    // Centred 1.875 beside the line towards 120 degrees, along the line, not turned to read.
    EXPECT_NEAR(in.label.x, 100 + 1.875 * std::cos(a + Geo::PI / 2), 1e-9);
    EXPECT_NEAR(in.label.y, 50 + 1.875 * std::sin(a + Geo::PI / 2), 1e-9);
    EXPECT_EQ(in.label.align, 4);
    EXPECT_NEAR(in.label.angle, a, 1e-12);
    EXPECT_EQ(in.label.text, "D20.");

    auto out = Dia(0, 0, 2, 30)->Geometry();
    ASSERT_EQ(out.lines.size(), 2u);
    // From the circle out by two arrow sizes, arrows pointing in at it from outside.
    EXPECT_NEAR(out.lines[0].x1, -2 * dx, 1e-9);
    EXPECT_NEAR(out.lines[0].x2, -5.6 * dx, 1e-9);
    EXPECT_NEAR(out.lines[1].y2, 5.6 * dy, 1e-9);
    EXPECT_NEAR(out.arrows[0].angle, a, 1e-12);
    EXPECT_NEAR(out.arrows[1].angle, a + Geo::PI, 1e-12);
    EXPECT_NEAR(out.label.x, 4.3 * dx, 1e-9); // left end of the baseline beyond the arrow
    EXPECT_EQ(out.label.align, 0);

    // Exactly the width needed is not enough, and a zero radius is drawn outside.
    const double exact = NeededDiameter("D20.") / 2;
    auto tight = Dia(0, 0, exact, 0, "D20.");
    EXPECT_EQ(tight->Geometry().lines.size(), 2u);
    tight->Radius = std::nextafter(exact, 1e9);
    EXPECT_EQ(tight->Geometry().lines.size(), 1u);
    EXPECT_EQ(Dia(0, 0, 0)->Geometry().lines.size(), 2u);
}

TEST_F(DiameterDim, DrawnHighlightedAtItsDepth)
{
    glBlock b;
    b.AddDimDiametric(0, 0, 10, 45, "", 9);
    b.setHighLightKey(9);
    GlRecorder rec;
    GlApi::Scope scope(rec);
    b.Draw(true);
    const QStringList lines = rec.Lines(3);
    EXPECT_EQ(lines.filter("LoadName"), QStringList({"LoadName(9)", "LoadName(-1)"}));
    EXPECT_EQ(lines.filter("Begin(1)").size(), 3);
    EXPECT_EQ(lines.filter(QRegularExpression("^Vertex3f\\(.*, 2\\)$")).size(), 6);
    for (const QString& t : lines.filter("Translatef"))
        EXPECT_TRUE(t.endsWith(", 2)")) << t.toStdString();
}

TEST_F(DiameterDim, ExtentTransformsAndClone)
{
    const Scope s = Dia(0, 0, -2)->GetScope();
    const double h = std::sqrt(2.0);
    for (int i : {0, 1})
        EXPECT_NEAR(s[i], -h, 1e-12);
    for (int i : {3, 4})
        EXPECT_NEAR(s[i], h, 1e-12);

    auto d = Dia(10, 0, 5, 30);
    d->Change(0, 0, 0, 0, Geo::PI / 2, 2);
    EXPECT_NEAR(d->cPtX, 0, 1e-9);
    EXPECT_NEAR(d->cPtY, 20, 1e-9);
    EXPECT_EQ(d->Radius, 10);
    EXPECT_EQ(d->Angle, 30);
    d->ChangeZoom(0, 0, 3, 2);
    EXPECT_EQ(d->Radius, 30);
    d->Mirror(0, 0, 100, 0);
    EXPECT_NEAR(d->cPtY, -40, 1e-9);
    EXPECT_EQ(d->Angle, 30);

    d->setPitch(4);
    d->setLayer("L");
    d->Value = "V";
    d->Prefix = "P";
    d->Suffix = "S";
    const auto c = std::dynamic_pointer_cast<glDimDiametric>(d->Clone());
    ASSERT_TRUE(c);
    EXPECT_EQ(std::make_tuple(c->cPtX, c->cPtY, c->Radius, c->Angle, c->Pitch()),
              std::make_tuple(d->cPtX, d->cPtY, 30.0, 30.0, 4));
    EXPECT_EQ(std::make_tuple(c->Value, c->Prefix, c->Suffix, c->Layer()),
              std::make_tuple(QString("V"), QString("P"), QString("S"), QString()));

    glBlock b;
    b.SetCurLayer("K");
    b.AddDimDiametric(1, 2, 3);
    const auto f = std::dynamic_pointer_cast<glDimDiametric>(b.Item(1));
    ASSERT_TRUE(f);
    EXPECT_EQ(std::make_tuple(f->cPtX, f->cPtY, f->Radius, f->Angle, f->Pitch(), f->Layer()),
              std::make_tuple(1.0, 2.0, 3.0, 45.0, -1, QString("K")));
}

TEST_F(DiameterDim, ExportsADiametricOrAnAlignedDimension)
{
    RecordedExport rec;
    // A fitting text: a diametric dimension, its text towards 135 degrees whatever the angle.
    auto fitting = Dia(0, 0, 10, 30);
    fitting->setLayer("0");
    const QStringList fit = rec.Calls([&] { fitting->ToDWG(); });
    const double c = 1.875 * std::cos(3 * Geo::PI / 4);
    ASSERT_GE(fit.size(), 8);
    EXPECT_TRUE(fit[0].startsWith("ModelSpace#1.AddDimDiametric(")) << fit[0].toStdString();
    EXPECT_TRUE(fit[0].contains(", 1) -> DimDiametric#1"));
    const CadObjectPtr dia = ModToDWG::AcadModelSpace()->Items().back();
    EXPECT_NEAR(dia->Property("ChordPoint").ToDoubles()[0], -10 * std::cos(Geo::PI / 6), 1e-9);
    EXPECT_NEAR(dia->Property("TextPosition").ToDoubles()[0], c, 1e-9);
    EXPECT_NEAR(dia->Property("TextPosition").ToDoubles()[1], -c, 1e-9);
    EXPECT_EQ(fit.mid(1).replaceInStrings(QRegularExpression("\\(.*\\)"), "(...)"),
              QStringList({"DimDiametric#1.TextGap = 1", "DimDiametric#1.TextPosition = (...)",
                           "DimDiametric#1.VerticalTextPosition = 1s", "DimDiametric#1.centertype = 2",
                           "DimDiametric#1.Color = 1s", "DimDiametric#1.TextOverride = \"D20.\"",
                           "DimDiametric#1.ScaleFactor = 1", "DimDiametric#1.Layer = \"0\""}));

    // Along x with a text that does not fit: an aligned dimension over the diameter, the text
    // beyond the circle and raised by half its height.
    const QStringList along = rec.Calls([&] { Dia(0, 0, 2, 0)->ToDWG(); });
    EXPECT_TRUE(along[0].startsWith("ModelSpace#1.AddDimAligned((-2, 0, 0), (2, 0, 0), ")) << along[0].toStdString();
    const CadObjectPtr al = ModToDWG::AcadModelSpace()->Items().back();
    glText t;
    t.Text = "D4.";
    EXPECT_NEAR(al->Property("TextPosition").ToDoubles()[0], 1 + 2 + (t.GetTextLength() + 1) * 2.75 * 0.78 / 2, 1e-9);
    EXPECT_NEAR(al->Property("TextPosition").ToDoubles()[1], 2.75, 1e-9);
    EXPECT_EQ(along.filter(QRegularExpression("TextGap|TextOverride|ScaleFactor")),
              QStringList({"DimAligned#1.TextGap = 0.5", "DimAligned#1.TextOverride = \"D4.\"",
                           "DimAligned#1.ScaleFactor = 1"}));
    // A text that fits, but not with two characters to spare, is still aligned, its text at the
    // fitting place (towards 135 degrees) raised by half its height.
    EXPECT_TRUE(rec.Calls([&] { Dia(0, 0, 4, 0)->ToDWG(); })[0].contains("AddDimAligned"));
    EXPECT_NEAR(ModToDWG::AcadModelSpace()->Items().back()->Property("TextPosition").ToDoubles()[1], -c + 1.375,
                1e-9);
    // The same at another angle stays a diametric dimension.
    EXPECT_TRUE(rec.Calls([&] { Dia(0, 0, 4, 1)->ToDWG(); })[0].contains("AddDimDiametric"));
}
