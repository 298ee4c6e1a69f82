/*
 * Tests the two sheet frames: glFrameNoName lays out only an inner and an outer border, while
 * glFrameA3 adds a title strip of divider lines, cell texts and five fixed labels. Layout()
 * returns a glSheetFrame::Drawing, which TextsOf and LinesOf flatten into strings so that a whole
 * layout can be compared as one list. The tests cover how Widen shifts the strip, how cell texts
 * are fitted and split, the extent under Rotation, what Clone keeps, the export of a turned sheet
 * through RecordedExport, and the GL drawing seen through GlCapture.
 */
#include "Geo.h"
#include "GlCapture.h"
#include "RecordedExport.h"
#include "glBlock.h"
#include "glFrameA3.h"
#include "glFrameNoName.h"

#include <gtest/gtest.h>

namespace {

QStringList TextsOf(const glSheetFrame::Drawing& d)
{
    QStringList out;
    for (const auto& t : d.texts)
        out << QStringLiteral("%1@%2,%3h%4").arg(t.text).arg(t.x).arg(t.y).arg(t.height);
    return out;
}

// Each line becomes "(x1,y1)-(x2,y2)#colour", with the colour as a decimal integer: 0xFFFFFF shows
// as 16777215.
QStringList LinesOf(const glSheetFrame::Drawing& d)
{
    QStringList out;
    for (const auto& l : d.lines)
        out << QStringLiteral("(%1,%2)-(%3,%4)#%5").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2).arg(l.colour);
    return out;
}

// The labels sit 33 apart on y 16 at height 6.5. Every TitleCellTexts case expects them after the
// cell texts.
const QStringList kLabels = {QStringLiteral("设计@241.5,16h6.5"), QStringLiteral("复核@274.5,16h6.5"),
                             QStringLiteral("审核@307.5,16h6.5"), QStringLiteral("审查@340.5,16h6.5"),
                             QStringLiteral("图号@373.5,16h6.5")};

} // namespace

TEST(glFrame, BordersAndTitleStrip)
{
    glFrameNoName plain;
    const auto p = plain.Layout();
    ASSERT_EQ(p.borders.size(), 2u);
    // Corners run as x, y, z triples: the inner border spans (30,10) to (410,287) and the outer
    // one (0,0) to (420,297).
    EXPECT_EQ(p.borders[0].Pts, (std::vector<double>{30, 10, 0, 30, 287, 0, 410, 287, 0, 410, 10, 0}));
    EXPECT_EQ(p.borders[0].colour, 0xFF7F00);
    EXPECT_EQ(p.borders[1].Pts, (std::vector<double>{0, 0, 0, 0, 297, 0, 420, 297, 0, 420, 0, 0}));
    EXPECT_EQ(p.borders[1].colour, -1);
    EXPECT_TRUE(p.lines.empty());
    EXPECT_TRUE(p.texts.empty());

    // A negative Widen counts as zero, so W is max(widen, 0), and -10 must lay out like 0.
    for (double widen : {0.0, -10.0, 50.0}) {
        glFrameA3 f;
        f.Widen = widen;
        const auto d = f.Layout();
        const double W = widen > 0 ? widen : 0;
        EXPECT_EQ(d.borders[0].Pts[6], 410 + W) << widen;
        EXPECT_EQ(d.borders[1].Pts[6], 420 + W) << widen;
        QStringList lines;
        // Only a widened frame gets the extra white divider at x 80.
        if (W > 0)
            lines << "(80,22)-(80,10)#16777215";
        // Each divider moves right by W. With W = 50, the first one lands at x 145.
        for (double x : {95, 160, 235, 248, 268, 281, 301, 314, 334, 347, 367, 380})
            lines << QStringLiteral("(%1,22)-(%1,10)#-1").arg(W + x);
        lines << QStringLiteral("(%1,22)-(%2,22)#16777215").arg(30 + W).arg(410 + W);
        EXPECT_EQ(LinesOf(d), lines) << widen;
        EXPECT_EQ(TextsOf(d).size(), 5) << "no cell texts, only the labels";
    }
}

TEST(glFrame, TitleCellTexts)
{
    struct Case {
        const char* company;
        const char* project;
        const char* drawing;
        QStringList texts; // before the labels
    } cases[] = {
        {"", "XX高速公路XX桥", "图纸名称(XX结构图)",
         {QStringLiteral("XX高速公路XX桥@127.5,16h6.5"), QStringLiteral("图纸名称(XX结构图)@197.5,16h6.5")}},
        {"1234567890123", "  ", "123456789012345", {"1234567890123@62.5,16h5.8", "123456789012345@197.5,16h5.8"}},
        {"123456789012345", "", "12345678901234", {"123456789012345@62.5,16h5", "12345678901234@197.5,16h6.5"}},
        {"", "A/B", "", {"A@127.5,19h5", "B@127.5,13h5"}},
        {"", "A/B/C", "D/E/F", {}},
        {"A/B/C", "", "", {"A@62.5,19h5", "B@62.5,13h5"}},
        {"/B", "", "", {"B@62.5,13h5"}},
    };
    for (const Case& c : cases) {
        glFrameA3 f;
        f.CompanyName = QString::fromUtf8(c.company);
        f.ProjectName = QString::fromUtf8(c.project);
        f.DrawingName = QString::fromUtf8(c.drawing);
        f.DrawingNO = "S1-2-123";
        // The expected list is each case's cell texts followed by kLabels.
        EXPECT_EQ(TextsOf(f.Layout()), c.texts + kLabels) << c.company << "|" << c.project << "|" << c.drawing;
    }
    glFrameA3 wide;
    wide.Widen = 50;
    wide.DrawingName = "X";
    // Widen 50 moves the drawing cell's centre from 197.5 to 247.5.
    EXPECT_TRUE(TextsOf(wide.Layout()).contains("X@247.5,16h6.5"));
    EXPECT_TRUE(TextsOf(wide.Layout()).contains(QStringLiteral("图号@423.5,16h6.5")));
}

TEST(glFrame, ExtentFollowsTheCornerOnly)
{
    glFrameA3 f;
    // The extent is the far corner alone. Rotation swaps its width and height, and a negative
    // Widen is clamped to zero.
    EXPECT_EQ(f.GetScope(), (Scope{0, 0, 0, 420, 297, 0}));
    f.Widen = 50;
    EXPECT_EQ(f.GetScope(), (Scope{0, 0, 0, 470, 297, 0}));
    f.Rotation = true;
    EXPECT_EQ(f.GetScope(), (Scope{0, 0, 0, 297, 470, 0}));
    f.Widen = -10;
    EXPECT_EQ(f.GetScope(), (Scope{0, 0, 0, 297, 420, 0}));

    glFrameNoName n;
    n.insPtX = 10;
    n.insPtY = 20;
    // (10,20) is turned by pi to (-10,-20), scaled by 2 to (-20,-40) and moved by (5,5) to
    // (-15,-35).
    n.Change(0, 0, 5, 5, Geo::PI, 2);
    EXPECT_NEAR(n.insPtX, -15, 1e-9);
    EXPECT_NEAR(n.insPtY, -35, 1e-9);
    Scope s = n.GetScope();
    EXPECT_NEAR(s[3] - s[0], 420, 1e-9) << "the sheet keeps its size and stays upright";
    EXPECT_NEAR(s[4] - s[1], 297, 1e-9);
    // Only the point is zoomed: its y of -35 times 3 gives -105.
    n.ChangeZoom(0, 0, 2, 3);
    EXPECT_NEAR(n.insPtY, -105, 1e-9);
    // After the zoom insPtX is -30, and mirroring about the line x = 0 gives 30.
    n.Mirror(0, 0, 0, 100);
    EXPECT_NEAR(n.insPtX, 30, 1e-9);
    s = n.GetScope();
    EXPECT_NEAR(s[3] - s[0], 420, 1e-9);
}

TEST(glFrame, Clones)
{
    glFrameA3 f;
    f.insPtX = 420;
    f.CompanyName = "C";
    f.ProjectName = "P";
    f.DrawingName = "D";
    f.DrawingNO = "N";
    f.Widen = 5;
    f.Rotation = true;
    f.setLayer("L");
    f.setPitch(3);
    // The copy keeps the position, drawing name, number, Widen, layer and Rotation, but not the
    // company or project names or the pitch.
    auto c = std::dynamic_pointer_cast<glFrameA3>(f.Clone());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->insPtX, 420);
    EXPECT_EQ(c->DrawingName, "D");
    EXPECT_EQ(c->DrawingNO, "N");
    EXPECT_EQ(c->Widen, 5);
    EXPECT_EQ(c->Layer(), "L");
    EXPECT_TRUE(c->CompanyName.isEmpty());
    EXPECT_TRUE(c->ProjectName.isEmpty());
    EXPECT_EQ(c->Pitch(), 0);
    EXPECT_EQ(c->GetScope(), f.GetScope()) << "a copy covers the same sheet, turned the same way";

    glFrameNoName n;
    n.Rotation = true;
    n.insPtY = 7;
    auto m = n.Clone();
    // A copy made through the base pointer still reports the frame's own class name.
    EXPECT_STREQ(m->ClassName(), "glFrameNoName");
    EXPECT_EQ(m->GetScope(), n.GetScope());
}

TEST(glFrame, TurnedSheetTurnsEverythingAboutItsCorner)
{
    glBlock sheet;
    sheet.SetCurLayer("L");
    sheet.AddFrameA3(0, 0, QStringLiteral("图纸名称(XX结构图)"), "S1-2-123", true);
    sheet.AddFrameNoName(297, 0, true);
    EXPECT_EQ(sheet.Item(1)->Layer(), "") << "the titled frame keeps no layer of its own";
    EXPECT_EQ(sheet.Item(2)->Layer(), "L");
    // Two turned sheets, each 297 wide, sit side by side: 594 across and 420 high.
    EXPECT_EQ(sheet.GetScope(), (Scope{0, 0, 0, 594, 420, 0}));

    RecordedExport e;
    sheet.ToDWG();
    const auto& made = e.Created();
    // Every exported object goes to one fixed layer, whatever the block's current layer is.
    for (const auto& o : made)
        EXPECT_EQ(o->Property("Layer").ToString(), QStringLiteral("图框"));
    // The inner border's corner (30, 10) lands at (287, 30).
    const std::vector<double> inner = made[0]->Property("Coordinates").ToDoubles();
    ASSERT_EQ(inner.size(), 8u);
    // The turned sheet maps (x, y) to (297 - y, x), so (30,10) becomes (287,30).
    EXPECT_NEAR(inner[0], 287, 1e-9);
    EXPECT_NEAR(inner[1], 30, 1e-9);
    EXPECT_EQ(made[0]->Property("Color").ToLong(), 150);
    // The texts read upward: the project name, centred at (127.5, 16) on the upright sheet.
    CadObjectPtr project;
    for (const auto& o : made)
        if (o->Property("TextString").ToString() == QStringLiteral("XX高速公路XX桥"))
            project = o;
    ASSERT_TRUE(project);
    const std::vector<double> at = project->Property("TextAlignmentPoint").ToDoubles();
    // The same map takes the alignment point (127.5,16) to (281,127.5).
    EXPECT_NEAR(at[0], 281, 1e-9);
    EXPECT_NEAR(at[1], 127.5, 1e-9);
    // The single method call is the rotation, whose angle argument is a quarter turn.
    ASSERT_EQ(project->MethodCalls().size(), 1u);
    EXPECT_NEAR(project->MethodCalls()[0].args[1].ToDouble(), Geo::HALF_PI, 1e-12);
    EXPECT_EQ(project->Property("Height").ToDouble(), 6.5);
    EXPECT_NEAR(project->Property("ScaleFactor").ToDouble(), 0.78, 1e-6);

    // The second sheet: two borders, the outer one from (297, 0) up to (0, 420) moved right.
    const std::vector<double> outer = made[made.size() - 1]->Property("Coordinates").ToDoubles();
    const std::vector<double> expected = {594, 0, 297, 0, 297, 420, 594, 420};
    ASSERT_EQ(outer.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(outer[i], expected[i], 1e-9) << i;
}

TEST(glFrame, DrawnBordersFollowTheSheet)
{
    glFrameA3 f;
    f.insPtX = 420;
    f.Widen = 50;
    GlCapture gl;
    gl.Run([&] { f.Draw(420, 0, 0); });
    const auto strips = gl.Runs(GlApi::LINE_STRIP);
    ASSERT_GE(strips.size(), 2u);
    // Third vertex of the inner border: x = 410 + 50 on the widened sheet.
    EXPECT_TRUE(Near(strips[0][2], {460, 287})) << "inner border, widened";
    EXPECT_TRUE(Near(strips[1][2], {470, 297})) << "outer border";
    const auto lines = gl.Runs(GlApi::LINES);
    // Fourteen lines: the twelve dividers, the white divider at x 80 added by the widening, and
    // the strip's top line.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_TRUE(Near(lines[0][0], {80, 22}) && Near(lines[0][1], {80, 10})) << "the strip's left end";
}
