// The cap beam reinforcement drawing (1002): the three A3 sheets and where each view stands, every
// view's texts and pick keys at the defaults to the digit, the variants the values choose (one
// skeleton kind, one pier, square columns, a skew, cut bars, another scale), the overview with the
// steel ratio, and the faults mended on the way.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "Numbers.h"
#include "RebCapBeam.h"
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

// Lines of a colour, from left to right as drawn.
std::vector<const glLine*> LinesOf(const glBlock& b, int32_t color)
{
    std::vector<const glLine*> out;
    for (const glLine* l : EntitiesOf<glLine>(b))
        if (l->lColor == color)
            out.push_back(l);
    return out;
}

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
