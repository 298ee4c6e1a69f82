#include "glDimAng.h"

#include "Geo.h"
#include "GlRecorder.h"
#include "ModToDWG.h"
#include "RecordedExport.h"
#include "StrokeFont.h"
#include "glBlock.h"
#include "glDimStyle.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct AngularDim : ::testing::Test {
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
    void SetUp() override { glDimStyle::ResetCurrent(); }
    void TearDown() override { glDimStyle::ResetCurrent(); }
};

std::shared_ptr<glDimAng> Ang(double sx, double sy, double ex, double ey, double r = 5)
{
    auto d = std::make_shared<glDimAng>();
    d->setsPtX(sx);
    d->setsPtY(sy);
    d->setePtX(ex);
    d->setePtY(ey);
    d->setDimdist(r);
    return d;
}

struct Drawn {
    std::vector<std::vector<double>> arcs, lines;
    QStringList calls;
};

Drawn DrawOf(glDimAng& d, int32_t pickName = 0)
{
    GlRecorder rec;
    GlApi::Scope scope(rec);
    d.Draw(0, 0, 0, pickName);
    Drawn out;
    out.calls = rec.Lines(4);
    out.lines = rec.Primitives(GlApi::LINES);
    // The arc is the first strip; the text's strokes follow.
    out.arcs = rec.Primitives(GlApi::LINE_STRIP);
    return out;
}

} // namespace

TEST_F(AngularDim, ArcExtensionLinesAndText)
{
    // The right angle at the origin, radius 5: the arc from 0 to 90 degrees, both legs from their
    // points inwards to 1 inside the arc, the text "90." outside its middle along the tangent.
    auto d = Ang(10, 0, 0, 10);
    EXPECT_EQ(d->ShownText(), "90.");
    const Drawn w = DrawOf(*d);
    ASSERT_FALSE(w.arcs.empty());
    const std::vector<double>& arc = w.arcs[0];
    ASSERT_EQ(arc.size(), 25u * 3); // 24 segments for a quarter turn
    EXPECT_NEAR(arc[0], 5, 1e-6);
    EXPECT_NEAR(arc[1], 0, 1e-6);
    EXPECT_NEAR(arc[arc.size() - 3], 0, 1e-6);
    EXPECT_NEAR(arc[arc.size() - 2], 5, 1e-6);
    ASSERT_EQ(w.lines.size(), 2u);
    EXPECT_EQ(w.lines[0], (std::vector<double>{10, 0, 0, 4, 0, 0}));
    EXPECT_NEAR(w.lines[1][0], 0, 1e-6);
    EXPECT_EQ(w.lines[1][1], 10);
    EXPECT_NEAR(w.lines[1][4], 4, 1e-6);
    // The text: centred 5 + 1.875 out along 45 degrees, turned to the tangent.
    const QStringList rot = w.calls.filter("Rotatef");
    ASSERT_EQ(rot.size(), 1);
    EXPECT_EQ(rot[0], "Rotatef(-45, 0, 0, 1)");
    // Drawn at the depth of the primitives, white text, lines in the style's red, 1 wide.
    for (const QString& t : w.calls.filter("Translatef"))
        EXPECT_TRUE(t.endsWith(", 0)")) << t.toStdString();
    EXPECT_EQ(w.calls.filter("LineWidth").first(), "LineWidth(1)");

    // A point inside the arc: its leg runs outwards, past the arc by the same amount.
    const Drawn inside = DrawOf(*Ang(2, 0, 0, 2));
    EXPECT_EQ(inside.lines[0], (std::vector<double>{2, 0, 0, 6, 0, 0}));
    EXPECT_NEAR(inside.lines[1][4], 6, 1e-6);

    // Legs in the other order: the angle is negative, as measured.
    EXPECT_EQ(Ang(0, 10, 10, 0)->ShownText(), "-90.");
    auto typed = Ang(10, 0, 0, 10);
    typed->Value = QStringLiteral("45°");
    EXPECT_EQ(typed->ShownText(), QStringLiteral("45°"));
}

TEST_F(AngularDim, PickedButNeverHighlighted)
{
    glBlock b;
    b.AddDimAng(0, 0, 10, 0, 0, 10, 5, "", 8);
    b.setHighLightKey(8);
    GlRecorder rec;
    GlApi::Scope scope(rec);
    b.Draw(true);
    const QStringList selected = rec.Lines(4);
    rec.Clear();
    b.setHighLightKey(0);
    b.Draw(true);
    EXPECT_EQ(rec.Lines(4), selected);
    EXPECT_EQ(selected.filter("LoadName"), QStringList({"LoadName(8)", "LoadName(-1)"}));
    EXPECT_TRUE(selected.filter("LineStipple").isEmpty());

    const auto d = std::dynamic_pointer_cast<glDimAng>(b.Item(1));
    ASSERT_TRUE(d);
    EXPECT_EQ(std::make_tuple(d->insPtX(), d->sPtX(), d->ePtY(), d->Dimdist(), d->Pitch(), d->Layer()),
              std::make_tuple(0.0, 10.0, 10.0, 5.0, 8, QString("0")));
}

TEST_F(AngularDim, TransformsExtentAndClone)
{
    auto d = Ang(10, 0, 0, 10);
    d->setinsPtX(1);
    EXPECT_EQ(d->GetScope(), (Scope{0, 0, 0, 10, 10, 0}));
    d->Change(0, 0, 0, 0, 0, 2);
    EXPECT_EQ(d->Dimdist(), 10);
    EXPECT_EQ(d->GetScope(), (Scope{0, 0, 0, 20, 20, 0}));
    d->ChangeZoom(0, 0, 2, 3);
    EXPECT_EQ(d->Dimdist(), 20);
    EXPECT_EQ(d->GetScope(), (Scope{0, 0, 0, 40, 60, 0}));

    // Mirrored, the image measures the same right angle on the mirrored side.
    auto m = Ang(10, 0, 0, 10);
    m->Mirror(0, 0, 0, 100);
    EXPECT_EQ(m->ShownText(), "90.");
    EXPECT_EQ(m->Dimdist(), 5);
    const Drawn w = DrawOf(*m);
    EXPECT_NEAR(w.arcs[0][0], 0, 1e-6); // from straight up ...
    EXPECT_NEAR(w.arcs[0][1], 5, 1e-6);
    EXPECT_NEAR(w.arcs[0][w.arcs[0].size() - 3], -5, 1e-6); // ... to the left
    EXPECT_EQ(w.arcs[0].size(), 25u * 3);

    // A block of one can be mirrored with duplication.
    glBlock b;
    b.AddDimAng(0, 0, 10, 0, 0, 10, 5, "V", 3, "(", ")");
    b.Mirror(0, 0, 0, 100, true);
    ASSERT_EQ(b.Count(), 2);
    const auto copy = std::dynamic_pointer_cast<glDimAng>(b.Item(2));
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::make_tuple(copy->Value, copy->Prefix, copy->Suffix, copy->Pitch(), copy->Layer()),
              std::make_tuple(QString("V"), QString("("), QString(")"), 3, QString()));
    EXPECT_NEAR(copy->ePtX(), -10, 1e-9);
}

TEST_F(AngularDim, ExportsAThreePointAngularDimension)
{
    RecordedExport e;
    ASSERT_TRUE(e.opened);
    glDimStyle::Current()->GlobalScale = 2;
    auto d = Ang(10, 0, 0, 10);
    d->setLayer("0");
    const QStringList plain = e.Calls([&] { d->ToDWG(); });
    ASSERT_EQ(plain.size(), 6);
    EXPECT_TRUE(plain[0].startsWith("ModelSpace#1.AddDim3PointAngular((0, 0, 0), (10, 0, 0), (0, 10, 0), ("));
    const std::vector<double> a = ModToDWG::AcadModelSpace()->Items().back()->Property("TextPoint").ToDoubles();
    EXPECT_NEAR(a[0], 5 * std::cos(Geo::PI / 4), 1e-12);
    EXPECT_NEAR(a[1], 5 * std::sin(Geo::PI / 4), 1e-12);
    // No text override without a typed value: the drawing shows its own measurement.
    EXPECT_EQ(plain.mid(1), QStringList({"DimAngular#1.Color = 1s", "DimAngular#1.ScaleFactor = 2",
                                         "DimAngular#1.VerticalTextPosition = 1s", "DimAngular#1.TextGap = 1s",
                                         "DimAngular#1.Layer = \"0\""}));
    d->Value = QStringLiteral("45°");
    d->Prefix = "<";
    EXPECT_EQ(e.Calls([&] { d->ToDWG(); }).filter("TextOverride"),
              QStringList({QStringLiteral("DimAngular#2.TextOverride = \"<45°\"")}));
}
