// The cap beam reinforcement drawing (1002): the three A3 sheets and where each view stands, every
// view's texts and pick keys at the defaults to the digit, the variants the values choose (one
// skeleton kind, one pier, square columns, a skew, cut bars, another scale), the overview with the
// steel ratio, and the faults mended on the way.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "Geo.h"
#include "Numbers.h"
#include "RebCapBeam.h"
#include "ViewStyle.h"
#include "glCircle.h"
#include "glCrossSectionLocal.h"
#include "glFrameNoName.h"
#include "glLine.h"
#include "glPointer.h"
#include "glTable.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Pick keys of the parameters the views show.
constexpr int32_t kWidth = 12523208, kLeftCantilever = 2043270211, kRightCantilever = 9928038,
                  kEndHeight = 1343745009, kMidHeight = 184120662, kDistributionSpacing = 1723942402,
                  kCover = 1852924274, kColumnDiameter = 803537232, kSpacings = 1200011838,
                  kDenseSpacing = 1143962193, kStandardSpacing = 311417823, kCantileverSpacing = 1144966903,
                  kMainSpacing = 408247036, kThickness = 12378097, kStirrupLayout = 1562491360,
                  kMainDia = 408972549, kBendSpacing = 1076536666;

RebCapBeam& With(RebCapBeam& d, const QStringList& entries)
{
    d.SetValue(entries, true);
    return d;
}

std::vector<DrawnText> Texts(const glBlockPtr& b) { return DrawnTexts(*b); }

// The texts of one kind of entity in drawing order, each with its pick key.
std::vector<std::pair<QString, int32_t>> WithPicks(const std::vector<DrawnText>& texts, const QString& kind)
{
    std::vector<std::pair<QString, int32_t>> out;
    for (const DrawnText& t : texts)
        if (t.kind == kind)
            out.emplace_back(t.text, t.pick);
    return out;
}

size_t CountOf(const std::vector<DrawnText>& texts, const QString& text) { return PicksOf(texts, text).size(); }

// The bar dots of a section at x (within a millimetre): their heights from the top down.
std::vector<double> DotsAt(const glBlock& b, double x)
{
    std::vector<double> ys;
    for (const glPointer* p : EntitiesOf<glPointer>(b))
        if (std::fabs(p->cPtX - x) < 1e-3)
            ys.push_back(p->cPtY);
    return ys;
}

} // namespace

TEST(RebCapBeamSheet, ThreeSheetsTitlesAndWhereEachViewStands)
{
    RebCapBeam d;
    const glBlockPtr sheet = d.Draw();
    EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 201.13Kg/m3"));
    ExpectA3Extent(*sheet, 3);
    const auto frames = EntitiesOf<glFrameA3>(*sheet);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->DrawingName, QStringLiteral("盖梁钢筋图"));
    EXPECT_EQ(frames[0]->DrawingNO, QStringLiteral("S1-2-123"));
    EXPECT_EQ(frames[0]->insPtX, 0);
    std::vector<double> others;
    for (const glFrameNoName* f : EntitiesOf<glFrameNoName>(*sheet))
        others.push_back(f->insPtX);
    EXPECT_EQ(others, (std::vector<double>{420, 840}));

    struct Title {
        const char* text;
        double x, y;
        const char* scale;
    };
    const Title titles[] = {
        {"立面", 220, 275, "1:50"},  {"平面", 220, 155, "1:50"}, {"骨架A", 640, 278, "1:50"},
        {"骨架B", 640, 195, "1:50"}, {"&1&", 930, 260, "1:50"},  {"&2&", 930, 140, "1:50"},
        {"钢筋明细及材料数量表", 1160, 250, ""},
    };
    const auto names = EntitiesOf<glCrossSectionName>(*sheet);
    ASSERT_EQ(names.size(), std::size(titles));
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i]->Text, QString::fromUtf8(titles[i].text));
        ExpectNear({names[i]->insPtX, names[i]->insPtY}, {titles[i].x, titles[i].y});
        EXPECT_EQ(names[i]->ScaleText, QString::fromUtf8(titles[i].scale)) << titles[i].text;
    }

    const auto texts = Texts(sheet);
    // The elevation's left top corner, where its overall length ends.
    const DrawnText* length = FindText(texts, "1495");
    ExpectNear({length->x, length->y, length->x2, length->y2}, {369.5, 245, 70.5, 245});
    // The bar details from N1 (its callout 0.05 m below y 113) down to N2 (1.45 m below y 65).
    std::map<QString, std::pair<double, double>> callouts;
    for (const DrawnText& t : texts)
        if (t.kind == "glDimRebar" && t.pick == kMainDia && !callouts.count(t.text))
            callouts[t.text] = {t.x, t.y};
    ExpectNear({callouts["1"].first, callouts["1"].second}, {640, 112});
    ExpectNear({callouts["4"].first, callouts["4"].second}, {550, 105 - 0.0816 * 20});
    ExpectNear({callouts["3a"].second}, {81 - (0.05 + 2 * 0.0316) * 20});
    ExpectNear({callouts["2"].first, callouts["2"].second}, {640, 36});

    // The notes: heading on top at (1105, 72), the four notes below it indented by 5, all on 附注.
    const auto notes = EntitiesOf<glText>(*sheet);
    std::vector<const glText*> onNotes;
    for (const glText* t : notes)
        if (t->Layer() == QStringLiteral("附注"))
            onNotes.push_back(t);
    ASSERT_EQ(onNotes.size(), 5u);
    EXPECT_EQ(onNotes[0]->Text, QStringLiteral("4、本图与桥墩一般构造图配合使用。"));
    EXPECT_EQ(onNotes[3]->Text, QStringLiteral("1、本图尺寸除钢筋直径以毫米计外,其余均以厘米为单位。"));
    EXPECT_EQ(onNotes[4]->Text, QStringLiteral("注："));
    ExpectNear({onNotes[0]->insPtX, onNotes[0]->insPtY, onNotes[4]->insPtX, onNotes[4]->insPtY}, {1110, 40, 1105, 72});
    EXPECT_DOUBLE_EQ(onNotes[4]->Height(), 5);
    EXPECT_NEAR(onNotes[4]->FontWH(), 0.78, 1e-6);
    // The schedule centred at x 1160 under its title.
    const auto tables = EntitiesOf<glTable>(*sheet);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->insPtY, 240);
}

TEST(RebCapBeamSheet, ElevationChainsAnswerTheirRows)
{
    RebCapBeam d;
    const glBlockPtr b = d.DrawRebarElevation();
    const auto texts = Texts(b);
    // Every dimension in drawing order: outline and bottom chains, heights, distribution bars,
    // each pier's width, zones and spacing, the cantilever stirrups.
    const std::vector<std::pair<QString, int32_t>> dims = {
        {"1495", kWidth},
        {"217.5", kLeftCantilever},
        {"15", -1},
        {"297.5", -1},
        {"80", kEndHeight},
        {"70", -1},
        {"150", kMidHeight},
        {"217.5", kRightCantilever},
        {"15", -1},
        {"297.5", -1},
        {"8x15", kDistributionSpacing},
        {"10", -1},
        {"10", -1},
        {"150", kMidHeight},
        {"5", kCover},
        {"5", kCover},
        {"130", kColumnDiameter},
        {"15x10", kDenseSpacing},
        {"15x10", kDenseSpacing},
        {"130", kColumnDiameter},
        {"900", kSpacings},
        {"15x10", kDenseSpacing},
        {"15x10", kDenseSpacing},
        {"40x15", kStandardSpacing}, // 6 m of span divide evenly: no middle stirrup, no "2x"
        {"9x15", kCantileverSpacing},
        {"5", kCover},
        {"7.5", -1},
        {"9x15", kCantileverSpacing},
        {"5", kCover},
        {"7.5", -1},
    };
    EXPECT_EQ(WithPicks(texts, "glDimLinear"), dims);
    // The bottom bar under the span, the distribution bars' callouts: 8a from the highest short
    // level (the fifth, -0.75) down below the soffit, 8 from the level above it up over the top.
    EXPECT_EQ(TextsOf(texts, "glDimRebar"), (QStringList{"2", "8a", "8"}));
    const DrawnText* shortBars = FindText(texts, "8a");
    ExpectNear({shortBars->x, shortBars->y, shortBars->y2}, {0.0375, -0.9, -1.6});
    const DrawnText* fullBars = FindText(texts, "8");
    ExpectNear({fullBars->y, fullBars->x2, fullBars->y2}, {-0.75, 0.3375, 0.15});
    // The labels of the bars drawn by their own procedures.
    for (const auto& [label, count] : std::vector<std::pair<const char*, size_t>>{
             {"N1", 2}, {"N3a", 4}, {"N3b", 4}, {"N3c", 4}, {"N4", 4}, {"N5", 2}})
        EXPECT_EQ(CountOf(texts, QString::fromUtf8(label)), count) << label;

    // Section marks: 1 on both pier axes (the second looking left), 2 halfway between them.
    std::vector<std::vector<double>> marks;
    for (const glCrossSectionLocal* m : EntitiesOf<glCrossSectionLocal>(*b))
        marks.push_back({m->Text == "1" ? 1.0 : 2.0, m->insPtX, m->insPtY, m->Height, m->DirectionLeft ? 1.0 : 0.0});
    EXPECT_EQ(marks, (std::vector<std::vector<double>>{{1, -4.5, 1.2, 4.3, 0}, {1, 4.5, 1.2, 4.3, 1}, {2, 0, 1.2, 4.3, 0}}));

    // Stirrups, all green verticals from the top cover line: 31 at each pier less none outside
    // the ends, 40 in the span, 9 in each cantilever; those on the slopes stop at the cover line.
    int stirrups = 0, onSlope = 0;
    for (const glLine* l : LinesOf(*b, 65280))
        if (std::fabs(l->sPtX() - l->ePtX()) < 1e-9 && l->sPtY() == -0.05 && std::fabs(l->sPtX()) < 7.39) {
            ++stirrups;
            onSlope += l->ePtY() > -1.45 + 1e-9;
        }
    EXPECT_EQ(stirrups, 31 * 2 + 40 + 9 * 2);
    EXPECT_EQ(onSlope, 8 * 2 + 9 * 2);
    // The distribution bars: nine levels from -0.15 down, the lowest four shortened by both slopes.
    std::vector<double> levels;
    for (const glLine* l : LinesOf(*b, 65280))
        for (int j = 0; j <= 8; ++j)
            if (std::fabs(l->sPtY() - (-0.15 - 0.15 * j)) < 1e-9 && std::fabs(l->ePtY() - l->sPtY()) < 1e-9 &&
                l->GetLength() > 10)
                levels.push_back(Numbers::Round(l->GetLength(), 4));
    ASSERT_EQ(levels.size(), 9u);
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 14.85), 5);
}

TEST(RebCapBeamSheet, PlanZonesBarsAndThickness)
{
    RebCapBeam d;
    const glBlockPtr b = d.DrawRebarPlan();
    const auto texts = Texts(b);
    const std::vector<std::pair<QString, int32_t>> dims = {
        {"1495", kWidth},       {"15x10", kDenseSpacing}, {"15x10", kDenseSpacing},
        {"15x10", kDenseSpacing}, {"15x10", kDenseSpacing}, {"40x15", kStandardSpacing},
        {"9x15", kCantileverSpacing}, {"12.5", -1},       {"9x15", kCantileverSpacing},
        {"12.5", -1},           {"5", kCover},            {"16x10", kMainSpacing},
        {"5", kCover},          {"170", kThickness},
    };
    EXPECT_EQ(WithPicks(texts, "glDimLinear"), dims);
    // The span's stirrups called 6 down past the lower face, the cantilevers' 7 from y05.
    EXPECT_EQ(TextsOf(texts, "glDimRebar"), (QStringList{"6", "7", "7"}));
    const DrawnText* seven = FindText(texts, "7");
    ExpectNear({seven->x, seven->y, seven->y2}, {-6.675, -0.75, -1.05});

    // The outline a rectangle; round columns dashed with their centre lines.
    const auto outline = EntitiesOf<glPLine>(*b);
    ASSERT_EQ(outline.size(), 1u);
    ExpectNear(outline[0]->Pts(), {-7.475, -0.85, 0, -7.475, 0.85, 0, 7.475, 0.85, 0, 7.475, -0.85, 0});
    std::vector<double> columns;
    for (const glCircle* c : EntitiesOf<glCircle>(*b)) {
        columns.insert(columns.end(), {c->cPtX, c->cPtY, c->Radius});
        EXPECT_EQ(c->LType, 2);
    }
    ExpectNear(columns, {-4.5, 0, 0.65, 4.5, 0, 0.65});
    int centreLines = 0, bars = 0, stirrups = 0;
    for (const glLine* l : EntitiesOf<glLine>(*b)) {
        centreLines += l->LType == 1 && l->lColor == 255;
        if (l->lColor == 65280 && std::fabs(l->GetLength() - 14.85) < 1e-9)
            ++bars;
        if (l->lColor == 65280 && std::fabs(l->GetLength() - 1.6) < 1e-9)
            ++stirrups;
    }
    EXPECT_EQ(centreLines, 2);
    EXPECT_EQ(bars, 17);
    // 32 densified lines a pier (the axis drawn from both sides), 40 in the span, 9 a cantilever.
    EXPECT_EQ(stirrups, 32 * 2 + 40 + 9 * 2);
}

TEST(RebCapBeamSheet, SectionsStackTheBarsEachSkeletonHolds)
{
    RebCapBeam d;
    // Position 1 (x -0.8) is an A skeleton, position 2 (x -0.7) a B one.
    const double r = 0.0158;
    struct Case {
        bool midSpan;
        std::vector<double> a, b; // dot heights, top ones first
    };
    const Case cases[] = {
        // 1-1: N1, N3b, N3c on top of A over N2; N1, top-edge bar, N3a on top of B over N2, bottom-edge bar.
        {false, {-0.05, -0.05 - 2 * r, -0.05 - 4 * r, -1.45}, {-0.05, -0.05 - 2 * r, -0.05 - 4 * r, -1.45, -1.45 + 2 * r}},
        // 2-2: N1 alone on top; the through bent-up bars down by N2 (and the bottom-edge bar in B).
        {true, {-0.05, -1.45, -1.45 + 2 * r, -1.45 + 4 * r}, {-0.05, -1.45, -1.45 + 2 * r, -1.45 + 4 * r}},
    };
    for (const Case& c : cases) {
        const glBlockPtr b = d.DrawCapSection(c.midSpan);
        ExpectNear(DotsAt(*b, -0.8), c.a, 1e-12);
        ExpectNear(DotsAt(*b, -0.7), c.b, 1e-12);
    }

    const glBlockPtr section = d.DrawCapSection(false);
    const auto texts = Texts(section);
    EXPECT_EQ(TextsOf(texts, "glText").join(""), QStringLiteral("ABABABABABABABABA"));
    EXPECT_EQ(WithPicks(texts, "glDimLinear"),
              (std::vector<std::pair<QString, int32_t>>{{"5", kCover},
                                                        {"16x10", kMainSpacing},
                                                        {"5", kCover},
                                                        {"170", kThickness},
                                                        {"15", -1},
                                                        {"8x15", kDistributionSpacing},
                                                        {"15", -1},
                                                        {"150", kMidHeight}}));
    EXPECT_EQ(PicksOf(texts, "N6"), (std::vector<int32_t>{kStirrupLayout, kStirrupLayout}));
    // The four lowest of the nine distribution levels are the short ones, 8a; the callout of the
    // full ones starts just above the fifth level from the top.
    EXPECT_EQ(TextsOf(texts, "glDimRebar"), (QStringList{"8a", "8"}));
    const double xd = -0.85 + 0.05 - r - 0.0139 * 0.5 * 1.5;
    const DrawnText* shortBars = FindText(texts, "8a");
    ExpectNear({shortBars->x, shortBars->y, shortBars->y2}, {xd - 0.3, -0.9 - 0.15, -0.9 - 0.15 - 4 * 0.15});
    const DrawnText* fullBars = FindText(texts, "8");
    ExpectNear({fullBars->y, fullBars->y2}, {-0.75 + 0.15, -0.75 + 0.15 + 5 * 0.15});
    // A short order repeats its last letter over the remaining positions; a lower-case one is
    // stored in capitals and reads the same.
    for (const char* order : {"AB", "ab"}) {
        RebCapBeam shortOrder;
        shortOrder.SetValue({QStringLiteral("骨架钢筋排列顺序=") + order}, false);
        const glBlockPtr b = shortOrder.DrawCapSection(false);
        EXPECT_EQ(TextsOf(Texts(b), "glText").join(""), QStringLiteral("AB") + QString(15, u'B')) << order;
        EXPECT_EQ(DotsAt(*b, -0.6).size(), 5u) << order; // a B position: three on top, two below
    }
    // Middle and end equally deep: no short level, no callout, every leader up from its bar.
    RebCapBeam flat;
    With(flat, {"盖梁端部高=150"});
    const glBlockPtr flatSection = flat.DrawCapSection(false);
    EXPECT_TRUE(TextsOf(Texts(flatSection), "glDimRebar").isEmpty());
    for (const glLine* l : LinesOf(*flatSection, 255)) {
        if (l->sPtX() != l->ePtX() && l->sPtY() != l->ePtY()) {
            EXPECT_GT(l->ePtY(), l->sPtY());
        }
    }
    // The outer stirrup and the three groups, each with two legs and a bracket above.
    int legs = 0;
    for (const glLine* l : LinesOf(*section, 65280))
        legs += std::fabs(l->sPtY() + 0.05) < 1e-12 && std::fabs(l->ePtY() + 1.45) < 1e-12;
    EXPECT_EQ(legs, 6);
}

TEST(RebCapBeamSheet, SkeletonRowsFixBendPointsAndBarEnds)
{
    RebCapBeam d;
    // A holds N3b and N3c (positions 1 and 2): 80 to the first bend, 50 to the next, then the
    // ends and the middle; its second row the N1 ends.
    EXPECT_EQ(WithPicks(Texts(d.DrawSkeleton(false)), "glDimLinear"),
              (std::vector<std::pair<QString, int32_t>>{
                  {"213.3", -1}, {"213.3", -1}, {"79.2", -1}, {"79.2", -1}, {"900", kSpacings}, // N2 in view
                  {"80", -1}, {"80", -1}, {"50", kBendSpacing}, {"50", kBendSpacing}, {"159.3", -1}, {"289.3", -1},
                  {"80", -1}, {"80", -1}, {"50", kBendSpacing}, {"50", kBendSpacing}, {"159.3", -1}, {"640", -1},
                  {"289.3", -1}, {"900", -1}}));
    // B holds N3a (position 0, picked by the pier-top distances) and the top-edge bars, whose
    // ends and reach from the piers make the second row.
    constexpr int32_t outer = 367292606, inner = 1539834591;
    EXPECT_EQ(WithPicks(Texts(d.DrawSkeleton(true)), "glDimLinear"),
              (std::vector<std::pair<QString, int32_t>>{
                  {"213.3", -1}, {"213.3", -1}, {"79.2", -1}, {"79.2", -1}, {"900", kSpacings},
                  {"30", outer}, {"30", inner}, {"259.3", -1}, {"1.6", -1}, {"287.8", -1},
                  {"30", inner}, {"30", outer}, {"259.3", -1}, {"840", -1}, {"1.6", -1}, {"287.8", -1},
                  {"390", -1}, {"390", -1}, {"120", -1}}));
    // One pier: both bend offsets the outer distance, both ends, no middle piece.
    RebCapBeam one;
    With(one, {"桥墩间距布置=0"});
    EXPECT_EQ(TextsOf(Texts(one.DrawSkeleton(false)), "glDimLinear").mid(4),
              (QStringList{"80", "80", "50", "50", "609.3", "609.3", "739.3", "739.3"}));
    // An item both lists name is A's alone: B then holds the main bars and nothing else.
    RebCapBeam both;
    With(both, {"A类骨架包含钢筋=弯起筋N3b,弯起筋N3c,上缘加强筋,弯起筋N3a,下缘加强筋"});
    const auto onlyMain = Texts(both.DrawSkeleton(true));
    EXPECT_EQ(TextsOf(onlyMain, "glDimText"), (QStringList{"N1", "N1", "N2"}));
    EXPECT_EQ(TextsOf(onlyMain, "glDimLinear").mid(5), (QStringList{"289.3", "289.3", "289.3", "900", "289.3", "900"}));
    // A naming the top-edge bars draws them but keeps its second row at the N1 ends.
    const auto aWithEdge = Texts(both.DrawSkeleton(false));
    EXPECT_EQ(CountOf(aWithEdge, "N4"), 4u);
    EXPECT_EQ(CountOf(aWithEdge, "1.6"), 0u);
    // N3a and N3c without N3b: a gap of two bend spacings, not picked.
    RebCapBeam gap;
    With(gap, {"A类骨架包含钢筋=弯起筋N3a,弯起筋N3c"});
    EXPECT_EQ(PicksOf(Texts(gap.DrawSkeleton(false)), "100"), (std::vector<int32_t>{-1, -1, -1, -1}));
}

TEST(RebCapBeamSheet, BentUpBarDetailsAndInView)
{
    // N3a through, both piers: top runs, outer and inner legs with their slope triangles, the end
    // pieces on the cantilevers, one bottom run, one callout with the through length.
    RebCapBeam d;
    const auto detail = Texts(d.DrawN3aBar(1));
    EXPECT_EQ(TextsOf(detail), (QStringList{"60", "30", "156.4", "110.6", "110.6", "180.1", "127.4", "127.4", "3a",
                                             "&28", "60", "585.3", "180.1", "127.4", "127.4", "30", "156.4", "110.6",
                                             "110.6", "1438.3"}));
    EXPECT_EQ(PicksOf(detail, "3a"), std::vector<int32_t>{kMainDia});
    const DrawnText* run = FindText(detail, "60");
    ExpectNear({run->x, run->y}, {-4.55, -0.05 - 2 * 0.0316});
    // The end pieces' texts turned along the cantilevers, about 72 and 108 degrees.
    std::vector<double> turns;
    const glBlockPtr kept = d.DrawN3aBar(1);
    for (const glDimText* t : EntitiesOf<glDimText>(*kept))
        if (t->Text == "30")
            turns.push_back(std::fmod(Numbers::Round(t->Angle * 180 / Geo::PI, 0), 360));
    EXPECT_EQ(turns, (std::vector<double>{72, 108}));

    // In an elevation: the white labels on all four legs, five weld marks at both ends of both
    // top runs, at both inner feet and across both cantilever end pieces.
    const glBlockPtr inView = d.DrawN3aBar(0);
    EXPECT_EQ(TextsOf(Texts(inView)), (QStringList{"N3a", "N3a", "N3a", "N3a"}));
    EXPECT_EQ(LinesOf(*inView, 16777215).size(), 5u * (4 + 2 + 2));

    // Cut, three piers 4.5 m apart, the left cantilever shorter: labels by pier 3a, 3a'', 3a',
    // each callout with its own length; in an elevation N3a, N3a'', N3a'.
    RebCapBeam three;
    With(three, {"桥墩间距布置=450+450", "N3a钢筋类型=1", "左悬臂长=150"});
    EXPECT_EQ(TextsOf(Texts(three.DrawN3aBar(1)), "glDimRebar"), (QStringList{"3a", "3a''", "3a'"}));
    QStringList labels = TextsOf(Texts(three.DrawN3aBar(0)));
    labels.removeDuplicates();
    EXPECT_EQ(labels, (QStringList{"N3a", "N3a''", "N3a'"}));
    // Equal cantilevers: the end bars alike, the middle one primed.
    RebCapBeam equal;
    With(equal, {"桥墩间距布置=450+450", "N3a钢筋类型=1"});
    const auto cut = Texts(equal.DrawN3aBar(1));
    EXPECT_EQ(TextsOf(cut, "glDimRebar"), (QStringList{"3a", "3a'", "3a"}));
    EXPECT_EQ(CountOf(cut, "456.5"), 2u);
    EXPECT_EQ(CountOf(cut, "480.2"), 1u);
    EXPECT_EQ(PicksOf(cut, "3a"), (std::vector<int32_t>{-1, -1}));
    // A mark no skeleton in use carries has no drawing.
    RebCapBeam none;
    With(none, {"骨架钢筋排列顺序=AAAA"});
    EXPECT_EQ(none.DrawN3aBar(1), nullptr);
}

TEST(RebCapBeamSheet, StirrupShapesPerGroupAndKind)
{
    RebCapBeam d;
    const glBlockPtr b = d.DrawStirrupDetail();
    const auto texts = Texts(b);
    // Group by group: the full-height shape and the slope shape, letters by width.
    EXPECT_EQ(TextsOf(texts, "glDimRebar"), (QStringList{"6a", "7a", "6b", "7b", "6a", "7a"}));
    EXPECT_EQ(PicksOf(texts, "6b"), std::vector<int32_t>{kStirrupLayout});
    for (const auto& [text, count] : std::vector<std::pair<const char*, size_t>>{
             {"77.8~143.7", 3}, {"均397.8", 2}, {"均477.8", 1}, {"144", 3}, {"458.3", 2}, {"538.3", 1},
             {"63.2", 4}, {"103.2", 2}, {"22", 6}})
        EXPECT_EQ(CountOf(texts, QString::fromUtf8(text)), count) << text;
    // The groups pushed down, up, down by 0.2 from the corner r - c.
    std::vector<double> tops;
    for (const glPLine* p : EntitiesOf<glPLine>(*b))
        if (p->Pts()[1] > -1)
            tops.push_back(Numbers::Round(p->Pts()[1], 4));
    EXPECT_EQ(tops, (std::vector<double>{-0.2342, 0.1658, -0.2342}));

    // Skewed by 30 degrees: three shapes a group, the end-zone ones wider by 1/k.
    RebCapBeam skew;
    With(skew, {"斜交角度=60"});
    const auto skewed = Texts(skew.DrawStirrupDetail());
    EXPECT_EQ(TextsOf(skewed, "glDimRebar"), (QStringList{"6a", "7a", "8a", "6b", "7b", "8b", "6a", "7a", "8a"}));
    const double k = std::cos(30 * Geo::PI / 180);
    EXPECT_EQ(CountOf(skewed, ViewStyle::CmTenth(0.6316 / k)), 4u);
    EXPECT_EQ(CountOf(skewed, "63.2"), 2u);

    // No stirrup on a slope (no cantilevers): the slope shape flat, 0 high, without "均".
    RebCapBeam blunt;
    With(blunt, {"左悬臂长=0", "右悬臂长=0", "盖梁端部高=150"});
    const auto flat = Texts(blunt.DrawStirrupDetail());
    EXPECT_EQ(CountOf(flat, "0"), 3u);
    EXPECT_EQ(CountOf(flat, "170.3"), 2u); // (0 + 0.6316) x 200 + 44
}

TEST(RebCapBeamSheet, WhatTheValuesChooseOnTheSheets)
{
    auto titlesOf = [](const glBlockPtr& sheet) {
        QStringList out;
        for (const glCrossSectionName* n : EntitiesOf<glCrossSectionName>(*sheet))
            out << n->Text + u'@' + n->ScaleText;
        return out;
    };
    auto calloutAt = [](const std::vector<DrawnText>& texts, const QString& mark) -> std::vector<double> {
        for (const DrawnText& t : texts)
            if (t.kind == "glDimRebar" && t.text == mark && t.pick == kMainDia)
                return {t.x, t.y};
        return {};
    };
    {
        // Skeletons of A only: no skeleton B, the details up by 40, the bars B alone held gone.
        RebCapBeam d;
        With(d, {"骨架钢筋排列顺序=AAAAAAAAAAAAAAAAA"});
        const glBlockPtr sheet = d.Draw();
        EXPECT_EQ(titlesOf(sheet), (QStringList{"立面@1:50", "平面@1:50", "骨架A@1:50", "&1&@1:50", "&2&@1:50",
                                                 "钢筋明细及材料数量表@"}));
        const auto texts = Texts(sheet);
        ExpectNear(calloutAt(texts, "1"), {640, 152});
        ExpectNear(calloutAt(texts, "2"), {640, 76});
        for (const char* absent : {"3a", "4", "5"})
            EXPECT_TRUE(calloutAt(texts, QString::fromUtf8(absent)).empty()) << absent;
        ExpectA3Extent(*sheet, 3);
    }
    {
        // A list without a bent-up bar titles its skeleton as none.
        RebCapBeam d;
        With(d, {"A类骨架包含钢筋=上缘加强筋"});
        EXPECT_TRUE(titlesOf(d.Draw()).contains(QStringLiteral("非骨架A@1:50")));
    }
    {
        // 1:100 halves the views; the schedule and the notes keep their size and place.
        RebCapBeam d;
        With(d, {"绘图比例=100"});
        const glBlockPtr sheet = d.Draw();
        EXPECT_TRUE(titlesOf(sheet).contains(QStringLiteral("立面@1:100")));
        const auto texts = Texts(sheet);
        const DrawnText* length = FindText(texts, "1495");
        ExpectNear({length->x, length->x2}, {220 + 74.75, 220 - 74.75});
        EXPECT_EQ(EntitiesOf<glTable>(*sheet)[0]->insPtY, 240);
        const DrawnText* heading = FindText(texts, "注：");
        ExpectNear({heading->x, heading->y}, {1105, 72});
    }
    {
        // One pier: one section mark looking right, no span, spacing, bottom-bar or span callouts.
        RebCapBeam d;
        With(d, {"桥墩间距布置=0"});
        const glBlockPtr b = d.DrawRebarElevation();
        const auto marks = EntitiesOf<glCrossSectionLocal>(*b);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_FALSE(marks[0]->DirectionLeft);
        EXPECT_EQ(marks[0]->insPtX, 0);
        const auto texts = Texts(b);
        EXPECT_TRUE(PicksOf(texts, "900").empty());
        EXPECT_TRUE(TextsOf(texts, "glDimRebar").isEmpty());
        EXPECT_TRUE(TextsOf(Texts(d.DrawRebarPlan()), "glDimRebar").filter(QStringLiteral("6")).isEmpty());
        ExpectA3Extent(*d.Draw(), 3);
    }
    {
        // Square columns: the width along the cap picks the column's width; dashed rectangles in
        // the plan with no centre line.
        RebCapBeam d;
        With(d, {"桥墩类型=1", "桥墩横向宽=150"});
        EXPECT_EQ(PicksOf(Texts(d.DrawRebarElevation()), "150").size(), 4u);
        const glBlockPtr plan = d.DrawRebarPlan();
        int centreLines = 0;
        for (const glLine* l : EntitiesOf<glLine>(*plan))
            centreLines += l->LType == 1;
        EXPECT_EQ(centreLines, 0);
        EXPECT_TRUE(EntitiesOf<glCircle>(*plan).empty());
    }
    {
        // A skew of 60 degrees: lengths along the cap over cos 30, their dimensions saying so; the
        // cantilevers at the densified spacing, unpicked; the distribution bars one mark on.
        RebCapBeam d;
        With(d, {"斜交角度=60"});
        const auto elevation = Texts(d.DrawRebarElevation());
        EXPECT_EQ(PicksOf(elevation, "1495/Cos30"), std::vector<int32_t>{kWidth});
        EXPECT_EQ(PicksOf(elevation, "900/Cos30"), std::vector<int32_t>{kSpacings});
        EXPECT_EQ(PicksOf(elevation, "217.5/Cos30"), (std::vector<int32_t>{kLeftCantilever, kRightCantilever}));
        EXPECT_EQ(TextsOf(elevation, "glDimRebar"), (QStringList{"2", "9a", "9"}));
        const auto plan = Texts(d.DrawRebarPlan());
        EXPECT_EQ(TextsOf(plan, "glDimRebar"), (QStringList{"6", "7", "8", "7", "8"}));
        ExpectA3Extent(*d.Draw(), 3);
    }
}

TEST(RebCapBeamSheet, OverviewInMetresWithTheRatioTable)
{
    RebCapBeam d;
    const glBlockPtr b = d.Draw(true);
    EXPECT_TRUE(EntitiesOf<glFrameA3>(*b).empty());
    EXPECT_TRUE(EntitiesOf<glFrameNoName>(*b).empty());
    EXPECT_DOUBLE_EQ(b->DimStyle()->GlobalScale, 0.05);
    const auto tables = EntitiesOf<glTable>(*b);
    ASSERT_EQ(tables.size(), 1u);
    const glTable& t = *tables[0];
    EXPECT_EQ(t.Title, QStringLiteral("盖梁配筋信息"));
    ASSERT_EQ(t.RowS(), 1);
    EXPECT_EQ(t.Cell(0, 0)->Text, QStringLiteral("体积配筋率　"));
    EXPECT_EQ(t.Cell(0, 1)->Text, QStringLiteral("201.13Kg/m3"));
    EXPECT_DOUBLE_EQ(t.insPtY, -1.5 - 1.7 - 6.5);
    const double x1 = 14.95 + 2.5;
    EXPECT_NEAR(t.insPtX, x1 - 2.75, 1e-12);
    QStringList titles;
    for (const glCrossSectionName* n : EntitiesOf<glCrossSectionName>(*b))
        titles << n->Text;
    EXPECT_EQ(titles, (QStringList{"立面", "骨架A", "骨架B", "&1&", "&2&", "平面", "配筋信息"}));
    // Without concrete there is no ratio and no table.
    RebCapBeam empty;
    With(empty, {"盖梁中部高=0", "盖梁端部高=0"});
    const glBlockPtr none = empty.Draw(true);
    EXPECT_EQ(empty.GetRebInfo(), QString());
    EXPECT_TRUE(EntitiesOf<glTable>(*none).empty());
}

TEST(RebCapBeamSheet, MendedFaults)
{
    {
        // A low end height makes the top distribution level a short one: the full bars' callout
        // starts one spacing above it instead of at a level that does not exist.
        RebCapBeam d;
        With(d, {"盖梁端部高=10"});
        const auto texts = Texts(d.DrawCapSection(false));
        const DrawnText* full = FindText(texts, "8");
        ASSERT_NE(full, nullptr);
        ExpectNear({full->y, full->y2}, {-0.15 + 0.15 + 0.15, -0.15 + 0.15 + 0.15});
    }
    {
        // A skew of 180 degrees is square with the ends' slope held to 1:10: the plan's outline
        // reaches 10 thicknesses beyond the cap's length instead of a thousand kilometres, and
        // the drawing stays within a sheet's width of its frames.
        RebCapBeam d;
        With(d, {"斜交角度=180"});
        const glBlockPtr plan = d.DrawRebarPlan();
        const std::vector<double> corners = EntitiesOf<glPLine>(*plan)[0]->Pts();
        ExpectNear({corners[0], corners[3], corners[6], corners[9]}, {1.025, -15.975, -1.025, 15.975});
        const Scope s = d.Draw()->GetScope(false);
        EXPECT_GT(s[0], -420);
        EXPECT_LT(s[3], 1260 + 420);
    }
    {
        // Less than half a bar spacing inside the covers: one row of bars, its pitch 0.
        RebCapBeam d;
        With(d, {"钢筋保护层厚=83"});
        const auto texts = Texts(d.DrawRebarPlan());
        EXPECT_EQ(PicksOf(texts, "0x0"), std::vector<int32_t>{kMainSpacing});
        // The sections: one position at the cover, the same chain.
        const glBlockPtr section = d.DrawCapSection(false);
        EXPECT_EQ(DotsAt(*section, -0.85 + 0.83).size(), 4u);
        EXPECT_EQ(PicksOf(Texts(section), "0x0"), std::vector<int32_t>{kMainSpacing});
    }
    {
        // Covers overlapping across the thickness: no bar positions in the sections or the plan.
        RebCapBeam d;
        With(d, {"钢筋保护层厚=100"});
        for (const bool mid : {false, true}) {
            const glBlockPtr section = d.DrawCapSection(mid);
            for (const glPointer* p : EntitiesOf<glPointer>(*section))
                EXPECT_NE(p->Radius, 0.0158);
        }
        const glBlockPtr plan = d.DrawRebarPlan();
        for (const glLine* l : LinesOf(*plan, 65280))
            EXPECT_NE(l->sPtY(), l->ePtY());
    }
}

TEST(RebCapBeamSheet, ColumnStubsWholeAndHalf)
{
    // A round column cut 0.2 plus the rise of its break arcs below the soffit: the outline open at
    // the bottom, the break a lens on the left half and one arc on the right; the half form keeps
    // the left side and its lens.
    RebCapBeam d;
    const double yr = -1.5 - 0.2 - 0.25 * 0.433 * 1.3;
    auto polylines = [](const glBlockPtr& b) {
        std::vector<std::vector<double>> out;
        for (const glPLine* p : EntitiesOf<glPLine>(*b))
            out.push_back(p->Pts());
        return out;
    };
    const auto whole = polylines(d.DrawColumnStubs(4.5, -1.5, false));
    ASSERT_EQ(whole.size(), 2u);
    ExpectNear(whole[0], {3.85, yr, 0, 3.85, -1.5, 0, 5.15, -1.5, 0, 5.15, yr, 0});
    ExpectNear(whole[1], {4.5, yr, 0.433, 3.85, yr, 0.433, 4.5, yr, 0.433, 5.15, yr, 0});
    const glBlockPtr half = d.DrawColumnStubs(4.5, -1.5, true);
    ASSERT_EQ(polylines(half).size(), 1u);
    ExpectNear(polylines(half)[0], {4.5, yr, 0.433, 3.85, yr, 0.433});
    ASSERT_EQ(EntitiesOf<glLine>(*half).size(), 1u);
    EXPECT_EQ(EntitiesOf<glLine>(*half)[0]->lColor, 16777215);

    // A square column: straight sides 0.4 deep and a red break line 0.1 beyond each side.
    With(d, {"桥墩类型=1"});
    const auto square = polylines(d.DrawColumnStubs(0, -1.5, false));
    ASSERT_EQ(square.size(), 2u);
    ExpectNear(square[0], {-0.65, -1.9, 0, -0.65, -1.5, 0, 0.65, -1.5, 0, 0.65, -1.9, 0});
    EXPECT_NEAR(square[1][0], -0.75, 1e-12); // the break line's ends, 0.1 outside the sides
    EXPECT_NEAR(square[1][15], 0.75, 1e-12);
    const auto halfSquare = polylines(d.DrawColumnStubs(0, -1.5, true));
    ASSERT_EQ(halfSquare.size(), 1u);
    EXPECT_NEAR(halfSquare[0][0], -0.75, 1e-12);
    EXPECT_NEAR(halfSquare[0][15], 0, 1e-12);
}

TEST(RebCapBeamSheet, RunsTooLongToDrawKeepTheirChains)
{
    // Densified zones of 600 stirrups and 1,000 distribution levels are not drawn line by line;
    // their chains still say how many, and the callouts stand by the full levels.
    RebCapBeam d;
    With(d, {"盖梁中部高=15000", "盖梁宽度=13000", "桥墩间距布置=9000", "柱顶箍筋加密段长=3000", "箍筋加密间距=5"});
    for (const glBlockPtr& view : {d.DrawRebarElevation(), d.DrawRebarPlan()}) {
        const auto texts = Texts(view);
        EXPECT_GE(CountOf(texts, "600x5"), 2u);
        EXPECT_LT(view->Count(), 1500);
    }
    const auto elevation = Texts(d.DrawRebarElevation());
    EXPECT_EQ(PicksOf(elevation, "998x15"), std::vector<int32_t>{kDistributionSpacing});
    EXPECT_EQ(TextsOf(elevation, "glDimRebar"), (QStringList{"2", "8a", "8"}));
    // Below the five full levels from -0.15, as when they are drawn.
    EXPECT_NEAR(FindText(elevation, "8a")->y, -0.9, 1e-9);
}
