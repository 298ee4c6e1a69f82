// The pile cap's two vertical sections, each split down the middle: across the cap (half I-I at
// the end face, half II-II through the middle) and along it (half V-V beside the end face, half
// VI-VI through the interior). Both store the number of side bars N5 of one cap.
#include "RebPileCap.h"

#include "Numbers.h"
#include "PileCapLayout.h"

#include <cmath>

namespace {

using namespace PileCapLayout;

constexpr int32_t kGreen = 65280, kRed = 255;
constexpr double kDot = 0.012; // a bar seen end-on

// What both sections share: the width across the drawing, the thickness and cushion, the piles
// of that direction, the cover and the height of the bottom layer.
struct Section {
    double W, T, t0, g0, D, rows, S, c, a1;
    int32_t widthPick, pileSpacingPick;
};

QString Cm(double metres) { return Numbers::ToText(metres * 100); }

// The outline of cap and cushion, the cap's bottom face, the centre line (the marks of the
// transverse section stand between the outline and the centre line: `between`).
void DrawOutline(glBlock& b, const Section& s, const std::function<void()>& between = {})
{
    const double W = s.W, T = s.T, t0 = s.t0;
    b.AddRectang(-W / 2, T / 2, W / 2, -T / 2 - t0);
    b.AddLine(-W / 2, -T / 2, W / 2, -T / 2);
    if (between)
        between();
    b.AddLine(0, -T / 2 - t0 - 0.15, 0, T / 2 + 0.15, kRed, 1, 1);
    if (t0 > 0)
        b.AddSectionLine({-W / 2, -T / 2, 0, -W / 2, -T / 2 - t0, 0, W / 2, -T / 2 - t0, 0, W / 2, -T / 2, 0}, 0.07, kRed,
                         kRed, 1, 0);
}

// The piles of the section's direction, cut below the cushion, with their diameters and spacings.
void DrawPiles(glBlock& b, const Section& s, int32_t diameterPick)
{
    if (!PilesFit(s.W, s.rows, s.S, s.D, true))
        return;
    const double T = s.T, D = s.D, a1 = s.a1, yb = -T / 2 - s.t0;
    const std::vector<double> edges = PileLeftEdges(s.W, s.rows, s.S, D);
    for (size_t i = 0; i < edges.size(); ++i) {
        const double x = edges[i];
        b.AddLine(x, yb - 0.65, x, -T / 2 + 0.15);
        b.AddLine(x, -T / 2 + 0.15, x + D, -T / 2 + 0.15, -1, 1, 2);
        b.AddLine(x + D, -T / 2 + 0.15, x + D, yb - 0.65);
        b.AddLine(x + D / 2, -T / 2 + 0.8 * a1, x + D / 2, yb - 0.85, kRed, 1, 1);
        b.AddPLine({x, yb - 0.65, 0.433, x + D / 2, yb - 0.65, 0.433, x + D, yb - 0.65, 0.433, x + D / 2, yb - 0.65, 0},
                   false, kRed);
        b.AddDimLinear(x, yb, x + D, yb, 6, Cm(D), diameterPick, 0, QStringLiteral("D"));
        if (i > 0)
            b.AddDimLinear(edges[i - 1] + D / 2, yb - 0.8, x + D / 2, yb - 0.8, -8, Cm(s.S), s.pileSpacingPick);
    }
}

// The side bars N5 at their heights: the leg lying in the end-face half from `legStart` to the
// centre, the bar cut in the other half `dotOut` outside the cover line, a tick at `tickX` and a
// leader to the right-hand callout line. Returns the number of spaces m (m + 1 heights).
double DrawSideBars(glBlock& b, const Section& s, double s5, double legStart, double dotOut, double tickX, int digits,
                    int32_t spacingPick)
{
    const double W = s.W, T = s.T, c = s.c, a1 = s.a1;
    const Spacing run = SpacingRun(-T / 2 + a1 + c, T - a1 - 2 * c, s5, 1, digits, digits);
    for (const double y : run.positions) {
        b.AddLine(legStart, y, 0, y, kGreen);
        b.AddPointer(W / 2 - c + dotOut, y, kDot, kGreen);
        b.AddLine(tickX, y, tickX + 0.03, y + 0.04, kRed);
        b.AddLine(W / 2 - c + dotOut, y, W / 2 + 0.1, y - 0.04, kRed);
    }
    b.AddDimLinear(-W / 2, T / 2 - c, -W / 2, -T / 2 + a1 + c, 8, run.text, spacingPick);
    return run.n;
}

// The callouts of N5: the line joining the right-hand leaders with its mark, and the vertical
// leader through the ticks of the end-face half.
void DrawSideBarCallouts(glBlock& b, const Section& s, double s5, double tickX, int32_t pick)
{
    const double W = s.W, T = s.T, c = s.c, a1 = s.a1;
    b.AddLine(W / 2 + 0.1, -T / 2 + a1 + c - 0.04, W / 2 + 0.1, T / 2 - c - s5 - 0.04, kRed);
    b.AddDimRebar(W / 2 + 0.1, 0, 0, 0, 0.1, 0, QStringLiteral("5"), pick);
    b.AddDimRebar(tickX, -T / 2 + a1 + c, 0, 0, 0, T - a1 - c + 0.1, QStringLiteral("5"), pick);
}

// The cushion's label and thickness, the chain up the left face and the one along the top.
void DrawCushionAndFaces(glBlock& b, const Section& s, int32_t cushionPick, int32_t heightPick, int32_t coverPick,
                         int32_t thicknessPick)
{
    const double W = s.W, T = s.T, t0 = s.t0, c = s.c, a1 = s.a1;
    if (t0 > 0) {
        b.AddDimLeader(-W / 2 + 0.25, -T / 2 - t0 / 2, -W / 2 + 0.05, -T / 2 - t0 / 2 - 0.35,
                       u'C' + Numbers::ToText(15 + 5 * s.g0) + QStringLiteral("砼垫层"));
        b.AddDimLinear(-W / 2, -T / 2, -W / 2, -T / 2 - t0, 8, Cm(t0), cushionPick);
    }
    b.AddDimLinear(-W / 2, -T / 2 + a1, -W / 2, -T / 2, 8, Cm(a1), heightPick);
    b.AddDimLinear(-W / 2, -T / 2 + a1 + c, -W / 2, -T / 2 + a1, 8, Cm(c), coverPick);
    b.AddDimLinear(-W / 2, T / 2, -W / 2, T / 2 - c, 8, Cm(c), coverPick);
    b.AddDimLinear(-W / 2, T / 2, -W / 2, -T / 2, 14, Cm(T), thicknessPick);
    b.AddDimLinear(-W / 2, T / 2, -W / 2 + c, T / 2, -8, Cm(c), coverPick);
    b.AddDimLinear(W / 2 - c, T / 2, W / 2, T / 2, -8, Cm(c), coverPick);
    b.AddDimLinear(-W / 2, T / 2, W / 2, T / 2, -14, Cm(W), s.widthPick);
}

// The ties of a section: from x6 towards the centre in steps `step` while x >= 0 (or x > 0 with
// `strict`). Gives the positions (none for a run too long to draw) and the x that ended the run.
struct TieRun {
    std::vector<double> x;
    double end;
};
TieRun RunOfTies(double x6, double step, bool strict)
{
    TieRun run;
    auto goes = [strict](double x) { return strict ? x > 0 : x >= 0; };
    double count = 0;
    if (goes(x6))
        count = strict ? std::ceil(x6 / step) : Numbers::Int(x6 / step) + 1;
    if (!Drawn(count)) {
        run.end = x6 - count * step;
        return run;
    }
    double x = x6;
    while (goes(x)) {
        run.x.push_back(x);
        x -= step;
    }
    run.end = x;
    return run;
}

// The ties of a section by their rule (none without one), each with its tick, and the "6" callout
// from the last tie through all the ticks. Gives the column p of the bar callouts, the odd number
// of tie steps from the start that puts them between two ties (-1 without ties).
double DrawSectionTies(glBlock& b, const Section& s, bool ties, double x6, double step, bool strict, int32_t pick)
{
    const double T = s.T;
    // A step so small against the span that their count is beyond any number (a spacing typed as
    // a few hundred zeros and a digit) runs no ties: every place counted in steps would be infinite.
    ties = ties && std::isfinite(x6 / step);
    if (ties) {
        const TieRun run = RunOfTies(x6, step, strict);
        for (const double x : run.x) {
            b.AddLine(x, T / 2 - s.c + kDot, x, -T / 2 + s.a1 - kDot, kGreen);
            b.AddLine(x, 0.1 * T, x + 0.04, 0.1 * T + 0.03, kRed);
        }
        const double last = run.end + step;
        b.AddDimRebar(last, 0.1 * T, 0, 0, x6 - last + 0.07, 0, QStringLiteral("6"), pick);
    }
    double p = ties ? Numbers::Int(x6 / step) : 0;
    if (std::fmod(p, 2) == 0)
        p -= 1;
    return p;
}

} // namespace

glBlockPtr RebPileCap::DrawTransverseSection()
{
    auto blk = std::make_shared<glBlock>();
    glBlock& b = *blk;
    const double B = m_承台横向宽, T = m_承台厚度, c = m_钢筋保护层厚, a1 = m_N1钢筋离下缘距离;
    const double s3 = m_N3钢筋间距, s5 = m_N5钢筋间距;
    const int32_t l1 = m_N1钢筋布置层数, l3 = m_N3主筋布置层数, k6 = m_N6钢筋横向间距;
    const Section s = {B, T, m_垫层砼厚度, double(m_垫层砼标号), m_桩基直径, double(m_桩基横向排数), m_桩基横向间距, c, a1,
                       m_pick.width, m_pick.pileSpacingX};
    const double yb = -T / 2 + a1;

    DrawOutline(b, s, [&] {
        b.AddCrossSectionLocal2(-B / 2 - 1.2, T / 2, B + 2.15, QStringLiteral("4"), true);
        b.AddCrossSectionLocal2(-B / 2 - 1.2, -T / 2, B + 2.15, QStringLiteral("3"), false);
    });
    DrawPiles(b, s, m_pick.pileDia);

    // N1 with its right end bent up, the straight upper layers N1a, the loop bar N2.
    b.AddPLine({B / 2 - c + 0.012, yb + 0.5, 0, B / 2 - c + 0.012, yb, 0, -B / 2 + c - 0.024, yb, 0}, false, kGreen);
    if (l1 >= 1)
        b.AddLine(-B / 2 + c - 0.024, yb + 0.024, B / 2 - c, yb + 0.024, kGreen);
    if (l1 == 2)
        b.AddLine(-B / 2 + c - 0.024, yb + 0.048, B / 2 - c, yb + 0.048, kGreen);
    b.AddPLine({B / 2 - c + 0.024, yb, 0, B / 2 - c + 0.024, T / 2 - c, 0, -B / 2 + c - 0.024, T / 2 - c, 0,
                -B / 2 + c - 0.024, yb, 0},
               false, kGreen);

    // N3, N3a and N4: the legs of N4 in I-I, the bars cut in II-II.
    const Spacing bars = SpacingRun(-B / 2 + c, B - 2 * c, s3, 2, 10, 0);
    const double yk = T / 2 - c - 3.5 * s5;
    const double low = -T / 2 + 0.4 * a1 - 0.012;
    for (const double x : bars.positions) {
        if (x <= 0.01) {
            b.AddLine(x, yb, x, T / 2 - c, kGreen);
            b.AddLine(x, yk, x - 0.04, yk + 0.03, kRed);
        }
        if (x >= -0.01) {
            b.AddPointer(x, T / 2 - c + kDot, kDot, kGreen);
            b.AddPointer(x, yb - kDot, kDot, kGreen);
            if (l3 >= 1)
                b.AddPointer(x, yb + kDot, kDot, kGreen);
            if (l3 == 2)
                b.AddPointer(x, yb + 0.036, kDot, kGreen);
            b.AddLine(x, T / 2 - c + kDot, x + c + 0.1, T / 2 + 0.112, kRed);
            b.AddLine(x, yb - kDot, x + 0.6 * a1, low, kRed);
            if (l3 >= 1)
                b.AddLine(x, yb + kDot, x + 0.6 * a1 + 0.024, low, kRed);
            if (l3 == 2)
                b.AddLine(x, yb + 0.036, x + 0.6 * a1 + 0.048, low, kRed);
        }
    }
    b.AddDimLinear(-B / 2 + c, T / 2, B / 2 - c, T / 2, -8, bars.text, m_pick.n3Spacing);
    const double x0 = IsOdd(bars.n) ? 0 : (B - 2 * c - bars.n * s3) / 2;
    b.AddDimRebar(x0, yb - kDot, 0.6 * a1, -0.6 * a1, B / 2 - c - x0 + 0.15, 0, QStringLiteral("3"), m_pick.n3Dia);
    b.AddDimRebar(x0, T / 2 - c + kDot, c + 0.1, c + 0.1, B / 2 - c - x0 + 0.15, 0, QStringLiteral("4"), m_pick.n4Dia);
    b.AddDimRebar(-x0, yk, 0, 0, -(B / 2 + 0.1 - x0), 0, QStringLiteral("4"), m_pick.n4Dia);
    if (l3 >= 1)
        b.AddDimRebar(B / 2 - c + 0.55 + 0.6 * a1, -T / 2 + 0.4 * a1 - 0.14, 0, 0, 0, 0, QStringLiteral("3a"),
                      m_pick.n3Dia);

    const double tickX = -B / 2 + c + 1.5 * s3;
    const double m = DrawSideBars(b, s, s5, -B / 2 + c - 0.024, 0.036, tickX, 1, m_pick.n5Spacing);
    m_N5BarCount = Short(2 * (m + 1));

    // N6 in II-II from the tie start towards the centre; an option outside the three, or no
    // positive spacing, has no start and no ties.
    const std::optional<Ties> rule = k6 >= 0 && k6 <= 2 && s3 > 0
                                         ? TieRule(k6 + 2, bars.n, s3, B - 2 * c)
                                         : std::nullopt;
    const double step = (double(k6) + 2) * s3;
    const double x6 = B / 2 - c - (rule ? rule->j : 0) * s3 - 0.012;
    const double p = DrawSectionTies(b, s, rule.has_value(), x6, step, false, m_pick.n6Dia);
    auto u = [&](double h) { return x6 - h * step; };
    b.AddDimRebar(u(p / 2), yb, 0, 0, 0, 0.2, QStringLiteral("1"), m_pick.n1Dia);
    if (l1 >= 1)
        b.AddDimRebar(u(p / 2 + 1), yb + 0.024, 0, 0, 0, 0.2, QStringLiteral("1a"), m_pick.n1Dia);
    if (l1 == 2)
        b.AddDimRebar(u(p / 2 - 1), yb + 0.048, 0, 0, 0, 0.2, QStringLiteral("1a"), m_pick.n1Dia);
    b.AddDimRebar(u(p / 2), T / 2 - c, 0, 0, 0, -0.2, QStringLiteral("2"), m_pick.n2Dia);

    DrawSideBarCallouts(b, s, s5, tickX, m_pick.n5Dia);
    DrawCushionAndFaces(b, s, m_pick.cushion, m_pick.n1Height, m_pick.cover, m_pick.thickness);
    return blk;
}

glBlockPtr RebPileCap::DrawLongitudinalSection()
{
    auto blk = std::make_shared<glBlock>();
    glBlock& b = *blk;
    const double L = m_承台纵向宽, T = m_承台厚度, c = m_钢筋保护层厚, a1 = m_N1钢筋离下缘距离;
    const double s1 = m_N1钢筋间距, s5 = m_N5钢筋间距;
    const int32_t l1 = m_N1钢筋布置层数, l3 = m_N3主筋布置层数, k6 = m_N6钢筋纵向间距;
    const Section s = {L, T, m_垫层砼厚度, double(m_垫层砼标号), m_桩基直径, double(m_桩基纵向排数), m_桩基纵向间距, c, a1,
                       m_pick.length, m_pick.pileSpacingY};
    const double yb = -T / 2 + a1;

    DrawOutline(b, s);
    DrawPiles(b, s, m_pick.pileDia);

    // N3 (the lower edge) and N4 (the upper one) as one closed bar; the straight N3a layers.
    b.AddRectang(-L / 2 + c - 0.012, T / 2 - c + 0.012, L / 2 - c + 0.012, yb - 0.012, kGreen);
    if (l3 != 0)
        b.AddLine(-L / 2 + c - 0.012, yb + 0.012, L / 2 - c + 0.012, yb + 0.012, kGreen);
    if (l3 == 2)
        b.AddLine(-L / 2 + c - 0.012, yb + 0.036, L / 2 - c + 0.012, yb + 0.036, kGreen);

    // N1, N1a and N2: the legs of N2 in V-V, the bars cut in VI-VI.
    const Spacing bars = SpacingRun(-L / 2 + c, L - 2 * c, s1, 2, 10, 0);
    const double yk = T / 2 - c - 3.5 * s5;
    const double low = -T / 2 + 0.4 * a1;
    for (const double x : bars.positions) {
        if (x <= 0.01) {
            b.AddLine(x, yb - 0.012, x, T / 2 - c + 0.012, kGreen);
            b.AddLine(x, yk, x - 0.04, yk + 0.03, kRed);
        }
        if (x >= -0.01) {
            b.AddPointer(x, T / 2 - c, kDot, kGreen);
            b.AddPointer(x, yb, kDot, kGreen);
            if (l1 != 0) {
                b.AddPointer(x, yb + 0.024, kDot, kGreen);
                b.AddLine(x, yb + 0.024, x + 0.6 * a1 + 0.024, low, kRed);
            }
            if (l1 == 2) {
                b.AddPointer(x, yb + 0.048, kDot, kGreen);
                b.AddLine(x, yb + 0.048, x + 0.6 * a1 + 0.048, low, kRed);
            }
            b.AddLine(x, T / 2 - c, x + c + 0.1, T / 2 + 0.1, kRed);
            b.AddLine(x, yb, x + 0.6 * a1, low, kRed);
        }
    }
    b.AddDimLinear(-L / 2 + c, T / 2, L / 2 - c, T / 2, -8, bars.text, m_pick.n1Spacing);
    const double x0 = IsOdd(bars.n) ? 0 : (L - 2 * c - bars.n * s1) / 2;
    b.AddDimRebar(x0, yb, 0.6 * a1, -0.6 * a1, L / 2 - c - x0 + 0.15, 0, QStringLiteral("1"), m_pick.n1Dia);
    b.AddDimRebar(x0, T / 2 - c, c + 0.1, c + 0.1, L / 2 - c - x0 + 0.15, 0, QStringLiteral("2"), m_pick.n2Dia);
    b.AddDimRebar(-x0, yk, 0, 0, -(L / 2 + 0.1 - x0), 0, QStringLiteral("2"), m_pick.n2Dia);
    if (l1 != 0)
        b.AddDimRebar(L / 2 - c + 0.55 + 0.6 * a1, -T / 2 + 0.4 * a1 - 0.12, 0, 0, 0, 0, QStringLiteral("1a"),
                      m_pick.n1Dia);

    const double tickX = -L / 2 + c + 1.5 * s1;
    const double m = DrawSideBars(b, s, s5, -L / 2 + c, 0.024, tickX, 0, m_pick.n5Spacing);
    m_N5BarCount = Short(2 * (m + 1));
    DrawSideBarCallouts(b, s, s5, tickX, m_pick.n5Dia);

    // N6 in VI-VI on the first tie row of the plan, while x stays above the centre.
    const std::optional<Ties> rule = k6 >= 0 && k6 <= 2 && s1 > 0
                                         ? TieRule(k6 + 3, bars.n, s1, L - 2 * c)
                                         : std::nullopt;
    const double step = (double(k6) + 3) * s1;
    const double x6 = L / 2 - c - (rule ? rule->j : 0) * s1;
    const double p = DrawSectionTies(b, s, rule.has_value(), x6, step, true, m_pick.n6Dia);
    // Every fourth bar puts the points between ties on a bar: the callouts step aside.
    const double e = k6 == 1 ? 0.048 : 0;
    auto u = [&](double h) { return x6 - h * step; };
    b.AddDimRebar(u(p / 2) + e, yb - 0.012, 0, 0, 0, 0.2, QStringLiteral("3"), m_pick.n3Dia);
    if (l3 != 0)
        b.AddDimRebar(u(p / 2 + 1) + e, yb + 0.012, 0, 0, 0, 0.2, QStringLiteral("3a"), m_pick.n3Dia);
    if (l3 == 2)
        b.AddDimRebar(u(p / 2 - 1) + e, yb + 0.036, 0, 0, 0, 0.2, QStringLiteral("3a"), m_pick.n3Dia);
    b.AddDimRebar(u(p / 2) + 0.024, T / 2 - c + 0.012, 0, 0, 0, -0.2, QStringLiteral("4"), m_pick.n4Dia);

    DrawCushionAndFaces(b, s, m_pick.cushion, m_pick.n1Height, m_pick.cover, m_pick.thickness);
    return blk;
}
