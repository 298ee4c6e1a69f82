// The pile cap's plan, split down the middle: half of the horizontal section III-III through the
// bottom mat (left) and half of IV-IV through the top mat (right), with the piles, the marks of
// the vertical sections and the grid of ties. It stores the bar counts of N1, N3 and N4 per layer
// and the ties of one cap.
#include "RebPileCap.h"

#include "Numbers.h"
#include "PileCapLayout.h"

namespace {

using namespace PileCapLayout;

constexpr int32_t kGreen = 65280, kRed = 255;

QString Cm(double metres) { return Numbers::ToText(metres * 100); }

// The ties of one direction by the rule of every t-th bar; none for an option outside the three.
Ties TiesOf(int32_t option, double firstStep, double n, double s, double W)
{
    if (option < 0 || option > 2)
        return {};
    return TieRule(option + firstStep, n, s, W).value_or(Ties{});
}

} // namespace

glBlockPtr RebPileCap::DrawPileCapPlan()
{
    auto blk = std::make_shared<glBlock>();
    glBlock& b = *blk;
    const double B = m_承台横向宽, L = m_承台纵向宽, D = m_桩基直径, c = m_钢筋保护层厚;
    const double Sx = m_桩基横向间距, Sy = m_桩基纵向间距, s1 = m_N1钢筋间距, s3 = m_N3钢筋间距;
    const double rx = m_桩基横向排数, ry = m_桩基纵向排数;

    b.AddRectang(-B / 2, L / 2, B / 2, -L / 2);
    b.AddLine(0, -L / 2 - 0.15, 0, L / 2 + 0.15, kRed, 1, 1);
    b.AddCrossSectionLocal2(-B / 2 - 1.2, -L / 2, B + 2, QStringLiteral("1"), false);
    b.AddCrossSectionLocal2(-B / 2 - 1.2, 0, B + 2, QStringLiteral("2"), false);

    // The piles, when the grid fits both ways; a pile of negative diameter has no circle.
    if (D >= 0 && PilesFit(B, rx, Sx, D, false) && PilesFit(L, ry, Sy, D, false) && Drawn((rx + 1) * (ry + 1)))
        for (const double x : PileLeftEdges(B, rx, Sx, D))
            for (const double y : PileLeftEdges(L, ry, Sy, D))
                b.AddCircle(x + D / 2, y + D / 2, D / 2, -1, 1, 2);

    b.AddCrossSectionLocal(-B / 2 - 0.8, L / 2 + 0.5, L + 1, QStringLiteral("5"), false);
    b.AddCrossSectionLocal(-0.3 * B, L / 2 + 0.3, L + 1.4, QStringLiteral("6"), false);

    // N1 (left) and N2 (right) across the cap, with the ticks their callouts cross.
    const Spacing across = SpacingRun(-L / 2 + c, L - 2 * c, s1, 2, 0, 0);
    m_N1BarCount = Short(across.n + 2);
    const double x1 = -B / 2 + c + 1.5 * s3, x2 = B / 2 - c - 3.5 * s3;
    for (const double y : across.positions) {
        b.AddLine(-B / 2 + c, y, B / 2 - c, y, kGreen);
        b.AddLine(x1, y, x1 + 0.03, y + 0.04, kRed);
        b.AddLine(x2, y, x2 + 0.03, y + 0.04, kRed);
    }
    b.AddDimLinear(-B / 2, L / 2 - c, -B / 2, -L / 2 + c, 8, across.text, m_pick.n1Spacing);
    b.AddDimRebar(x1, -L / 2 + c, 0, 0, 0, L - c + 0.1, QStringLiteral("1"), m_pick.n1Dia);
    if (m_N1钢筋布置层数 != 0)
        b.AddDimRebar(x1 + 0.3, L / 2 + 0.1, 0, 0, 0, 0, QStringLiteral("1a"), m_pick.n1Dia);
    b.AddDimRebar(x2, -L / 2 + c, 0, 0, 0, L - c + 0.1, QStringLiteral("2"), m_pick.n2Dia);

    // N3 (left) and N4 (right) along the cap.
    const Spacing along = SpacingRun(-B / 2 + c, B - 2 * c, s3, 2, 0, 0);
    m_N3BarCount = Short(along.n + 2);
    m_N4BarCount = m_N3BarCount;
    const double y3 = L / 2 - c - 1.5 * s1, y4 = L / 2 - c - 5.5 * s1;
    for (const double x : along.positions) {
        b.AddLine(x, -L / 2 + c, x, L / 2 - c, kGreen);
        if (x <= 0.01)
            b.AddLine(x, y3, x - 0.04, y3 + 0.03, kRed);
        if (x >= -0.01)
            b.AddLine(x, y4, x + 0.04, y4 + 0.03, kRed);
    }
    b.AddDimLinear(-B / 2 + c, -L / 2, B / 2 - c, -L / 2, 8, along.text, m_pick.n3Spacing);
    const double x0 = IsOdd(along.n) ? 0 : (B - 2 * c - along.n * s3) / 2;
    b.AddDimRebar(-x0, y3, 0, 0, -(B / 2 + 0.1 - x0), 0, QStringLiteral("3"), m_pick.n3Dia);
    b.AddDimRebar(x0, y4, 0, 0, B / 2 + 0.1 - x0, 0, QStringLiteral("4"), m_pick.n4Dia);
    if (m_N3主筋布置层数 != 0)
        b.AddDimRebar(-B / 2 - 0.23, y3 - 0.4, 0, 0, 0, 0, QStringLiteral("3a"), m_pick.n3Dia);

    // The ties: columns every (option + 2)-th N3 bar, rows every (option + 3)-th N1 bar.
    const Ties columns = TiesOf(m_N6钢筋横向间距, 2, along.n, s3, B - 2 * c);
    const Ties rows = TiesOf(m_N6钢筋纵向间距, 3, across.n, s1, L - 2 * c);
    if (TiesDrawn(columns.count * rows.count)) {
        const std::vector<double> xs = TiePositions(columns, B / 2 - c);
        for (const double y : TiePositions(rows, L / 2 - c))
            for (const double x : xs)
                b.AddLine(x - 0.03, y - 0.03, x + 0.03, y + 0.03, kGreen);
    }
    m_N6TieCount = Short(columns.count * rows.count);

    b.AddDimLinear(-B / 2, -L / 2 + c, -B / 2, -L / 2, 8, Cm(c), m_pick.cover);
    b.AddDimLinear(-B / 2, L / 2, -B / 2, L / 2 - c, 8, Cm(c), m_pick.cover);
    b.AddDimLinear(-B / 2, L / 2, -B / 2, -L / 2, 14, Cm(L), m_pick.length);
    b.AddDimLinear(-B / 2, -L / 2, -B / 2 + c, -L / 2, 8, Cm(c), m_pick.cover);
    b.AddDimLinear(B / 2 - c, -L / 2, B / 2, -L / 2, 8, Cm(c), m_pick.cover);
    b.AddDimLinear(-B / 2, -L / 2, B / 2, -L / 2, 14, Cm(B), m_pick.width);
    return blk;
}
