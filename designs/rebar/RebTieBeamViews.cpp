// The tie beam's elevation and plan, in metres: the left column and the left half of the beam
// are drawn, then mirrored about x = 0; the chains over the whole beam and the breaks at x = +-0.1
// come after. A column spacing above 7.5 is drawn 7.5 long; the texts show the real values.
#include "RebTieBeam.h"

#include "Numbers.h"
#include "RebSheet.h"

#include <cmath>

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kGreen = 0xFF00;
constexpr int32_t kRed = 0xFF;
constexpr double kQuarterCircle = 0.414213562373; // the bulge of a quarter circle

QString Cm(double metres) { return Numbers::ToText(metres * 100); }
QString Num(double v) { return Numbers::ToText(v); }

// A bulge that a zero chord leaves without a value draws straight.
double Bulge(double v) { return std::isfinite(v) ? v : 0; }

// The two breaks in the middle of the beam, between y = top and y = bottom.
void MiddleBreaks(glBlock& blk, double top, double bottom)
{
    // Beam lines stop at -0.1 and mirror to +0.1; the breaks mark that gap and reach 0.1 beyond
    // the top and bottom.
    blk.AddBreakLine(-0.1, top + 0.1, -0.1, bottom - 0.1, 0.5, 0.15, 255);
    blk.AddBreakLine(0.1, top + 0.1, 0.1, bottom - 0.1, 0.5, 0.15, 255);
}

} // namespace

RebTieBeam::Along RebTieBeam::AlongBeam() const
{
    Along a;
    a.xa = -m_drawnLength / 2;
    a.e = HalfChord();
    a.xf = a.xa + a.e;
    a.xs = a.xf - 0.8;
    const double clear = m_桥墩间距 - 2 * a.e;
    a.m3 = Spaces(clear - 0.06, m_N3钢筋间距);
    // The remainder is split equally so that the stirrup run is centred between the faces.
    a.r = (clear - a.m3 * m_N3钢筋间距) / 2;
    a.x0 = a.xf + a.r;
    return a;
}

// Yields the first Int((-0.1 - x0)/s3) + 1 positions, each kept only if left of -0.1; the right
// half comes from the mirror. With x0 = -2.175 and s3 = 0.15 there are 14, the last at -0.225.
std::vector<double> RebTieBeam::LeftStirrups(double x0) const
{
    std::vector<double> xs;
    const double s3 = m_N3钢筋间距;
    // The negated comparisons also reject NaN.
    if (!(s3 >= 0.01) || !(x0 < -0.1))
        return xs;
    const double most = Numbers::Int((-0.1 - x0) / s3) + 1;
    if (!RebSheet::DrawnRun(most))
        return xs;
    for (double k = 0; k < most; ++k)
        if (const double x = x0 + k * s3; x < -0.1)
            xs.push_back(x);
    return xs;
}

// Called after the mirror, so the chain spans face to face: rest, m3 x spacing, rest at -8, and
// the real clear length further out at -14.
void RebTieBeam::DrawStirrupChain(glBlock& blk, const Along& a, double y) const
{
    const QString rest = Num(100 * Numbers::Round(a.r, 3));
    blk.AddDimLinear(a.xf, y, a.x0, y, -8, rest);
    blk.AddDimLinear(a.x0, y, -a.x0, y, -8, Num(a.m3) + u'x' + Cm(m_N3钢筋间距), m_pick.n3Spacing);
    blk.AddDimLinear(-a.x0, y, -a.xf, y, -8, rest);
    blk.AddDimLinear(a.xf, y, -a.xf, y, -14, Num(100 * Numbers::Round(m_桥墩间距 - 2 * a.e, 3)));
}

// The stops are lo, lo + c, hi - c and hi. Only the middle span carries the label and the given
// pick; both ends show the cover with the cover's pick.
void RebTieBeam::DrawCoverChain(glBlock& blk, bool vertical, double at, double lo, double hi, double dist,
                                const QString& label, int32_t pick) const
{
    const double c = m_钢筋保护层厚;
    const double v[] = {lo, lo + c, hi - c, hi};
    for (int i = 0; i < 3; ++i) {
        const bool run = i == 1;
        const QString text = run ? label : Cm(c);
        const int32_t key = run ? pick : m_pick.cover;
        if (vertical)
            blk.AddDimLinear(at, v[i], at, v[i + 1], dist, text, key);
        else
            blk.AddDimLinear(v[i], at, v[i + 1], at, dist, text, key);
    }
}

// The origin is on the beam's top edge. The column rises to 1.5 above it and the pile reaches down
// to h + 1.5 below it.
glBlockPtr RebTieBeam::DrawBeamElevation()
{
    auto blk = std::make_shared<glBlock>();
    const double h = m_系梁高度, c = m_钢筋保护层厚, s2 = m_N2钢筋间距, s3 = m_N3钢筋间距;
    const double Dp = m_桥墩直径, D = m_桩基直径, B = m_桥墩横向宽;
    const double Ld = m_drawnLength;
    const Along a = AlongBeam();
    const double xa = a.xa, xf = a.xf, xs = a.xs;
    const double m2 = N2Count();
    auto centreLine = [&] { blk->AddLine(xa, 1.7, xa, -h - 1.7, kRed, 1, 1); };
    // The beam's edges from where it leaves the column, and its end face behind the column.
    auto beam = [&](double from) {
        blk->AddLine(from, 0, -0.1, 0, kWhite);
        blk->AddLine(from, -h, -0.1, -h, kWhite);
        blk->AddPLine({from, 0, 0, xf, 0, 0, xf, -h, 0, from, -h, 0}, false, kWhite, 1, 2);
    };

    if (m_桥墩类型 == 0) {
        blk->AddLine(xa - Dp / 2, 1.5, xa - Dp / 2, 0, kWhite);
        blk->AddLine(xa + Dp / 2, 1.5, xa + Dp / 2, 0, kWhite);
        blk->AddLine(xa + D / 2, -h, xa + D / 2, -h - 1.5, kWhite);
        blk->AddLine(xa - D / 2, 0, xa - D / 2, -h - 1.5, kWhite);
        centreLine();
        blk->AddPLine({xa - Dp / 2, 1.5, -0.433, xa, 1.5, -0.433, xa + Dp / 2, 1.5, -0.433, xa, 1.5, 0}, false, kRed);
        blk->AddPLine({xa, -h - 1.5, 0.433, xa - D / 2, -h - 1.5, 0.433, xa, -h - 1.5, 0.433, xa + D / 2, -h - 1.5, 0},
                      false, kRed);
        blk->AddDimDiametric(xa, 1.0, Dp / 2, 0, Cm(Dp), m_pick.pierDia);
        // The pile's top line and its own diameter appear only when the pile differs from the
        // column by more than 1 mm; otherwise the column's diameter serves both.
        if (std::fabs(Dp - D) > 0.001) {
            blk->AddLine(xa - D / 2, 0, xa + D / 2, 0, kWhite);
            blk->AddDimDiametric(xa, -h - 1.0, D / 2, 0, Cm(D), m_pick.pileDia);
        }
        beam(xa + D / 2);
    } else {
        blk->AddLine(xa + B / 2, 1.5, xa + B / 2, 0, kWhite);
        blk->AddLine(xa + B / 2, -h, xa + B / 2, -h - 1.5, kWhite);
        blk->AddLine(xa - B / 2, 1.5, xa - B / 2, -h - 1.5, kWhite);
        blk->AddDimDiametric(xa, 1.0, B / 2, 0, Cm(B), m_pick.pierAcross);
        // Chamfer form 1 takes the straight chamfer width and form 2 the arc radius; any other
        // form gives NaN and draws no chamfer lines.
        const double w = m_墩身倒角形式 == 1 ? m_直线倒角横向宽 : m_墩身倒角形式 == 2 ? m_圆弧倒角半径 : NAN;
        if (!std::isnan(w)) {
            blk->AddLine(xa + B / 2 - w, 1.5, xa + B / 2 - w, -h - 1.5, kWhite, 1, 2);
            blk->AddLine(xa - B / 2 + w, 1.5, xa - B / 2 + w, -h - 1.5, kWhite);
        }
        centreLine();
        blk->AddBreakLine(xa - B / 2 - 0.1, 1.5, xa + B / 2 + 0.1, 1.5, 0.5, 0.2, 255);
        blk->AddBreakLine(xa - B / 2 - 0.1, -h - 1.5, xa + B / 2 + 0.1, -h - 1.5, 0.5, 0.2, 255);
        beam(xa + B / 2);
    }

    if (RebSheet::DrawnRun(m2 + 1))
        for (double i = 0; i <= m2; ++i)
            blk->AddLine(xs, -h + c + i * s2, -0.1, -h + c + i * s2, kGreen);
    blk->AddLine(xs, -c, -0.1, -c, kGreen);
    blk->AddDimLinear(xs, -h, xs + 0.8, -h, 8, QStringLiteral("80"));
    for (double x : LeftStirrups(a.x0))
        blk->AddLine(x, -h + c, x, -c, kGreen);
    // Everything drawn up to here is the left half and is mirrored about x = 0; what follows spans
    // the whole beam.
    blk->Mirror(0, 0, 0, 100, true);

    blk->AddCrossSectionLocal(0.3, 1.2, h + 1.7, QStringLiteral("1"), false);
    // The span uses the drawn length but shows the real column spacing.
    blk->AddDimLinear(-Ld / 2, -h - 1.5, Ld / 2, -h - 1.5, 8, Cm(m_桥墩间距), m_pick.spacing);

    // Callouts stand 3.5 and 6.5 spacings right of the first stirrup, so they fall between
    // stirrups.
    const double xq = a.x0 + 3.5 * s3, xr = a.x0 + 6.5 * s3;
    blk->AddDimRebar(xq, -c, 0, 0.25, 0.35, 0, QStringLiteral("1"), m_pick.n1Dia);
    blk->AddDimRebar(xq, -h + c, 0, 0, 0, -0.25, QStringLiteral("1"), m_pick.n1Dia);
    blk->AddDimRebar(xr, -h + c + m2 * s2, 0, 0, 0, -h, QStringLiteral("2"), m_pick.n2Dia);
    if (RebSheet::DrawnRun(m2))
        for (double i = 1; i <= m2; ++i) {
            const double y = -h + c + i * s2;
            blk->AddLine(xr, y, xr + 0.03, y - 0.04, kRed);
        }

    DrawCoverChain(*blk, true, xs + 0.2, -h, 0, -6,
                   RebSheet::SpacingLabel(h - 2 * c, m2, s2, RebSheet::SpacingRest::Metres3), m_pick.n2Spacing);
    DrawStirrupChain(*blk, a, 0);
    MiddleBreaks(*blk, 0, -h);
    return blk;
}

glBlockPtr RebTieBeam::DrawBeamPlan()
{
    auto blk = std::make_shared<glBlock>();
    const double b = m_系梁宽度, c = m_钢筋保护层厚, s1 = m_N1钢筋间距;
    const double D = m_桩基直径, B = m_桥墩横向宽, T = m_桥墩纵向宽;
    const double Ld = m_drawnLength;
    const Along a = AlongBeam();
    const double xa = a.xa, xf = a.xf, xs = a.xs, e = a.e;
    const double m1 = N1Spaces();

    // At the face xf the chord is b. The outer arc's sagitta is D/2 + e, giving a bulge of (D +
    // 2e)/b; the inner arc's is D/2 - e. Defaults give 2.906 and 0.344.
    if (m_桥墩类型 == 0) {
        // The beam's edges and the visible major arc of the pile; under the beam its chord and
        // the minor arc, dashed.
        blk->AddPLine({-0.1, b / 2, 0, xf, b / 2, Bulge((D + 2 * e) / b), xf, -b / 2, 0, -0.1, -b / 2, 0}, false,
                      kWhite);
        blk->AddPLine({xf, b / 2, 0, xf, -b / 2, Bulge((D - 2 * e) / b)}, true, kWhite, 1, 2);
    } else {
        // For square columns e = B/2, so the beam's end face xf coincides with the column face r.
        // Chamfered corners use a quarter-circle bulge for form 2 and straight cuts for form 1.
        const double r = xa + B / 2, l = xa - B / 2;
        const int32_t chamfer = m_墩身倒角形式;
        if (chamfer == 0) {
            blk->AddPLine({r, b / 2, 0, r, T / 2, 0, l, T / 2, 0, l, -T / 2, 0, r, -T / 2, 0, r, -b / 2, 0}, false,
                          kWhite);
        } else if (chamfer == 1 || chamfer == 2) {
            const double cx = chamfer == 1 ? m_直线倒角横向宽 : m_圆弧倒角半径;
            const double cy = chamfer == 1 ? m_直线倒角纵向宽 : m_圆弧倒角半径;
            const double q = chamfer == 2 ? kQuarterCircle : 0;
            blk->AddPLine({r, b / 2, 0,           r, T / 2 - cy, q,  r - cx, T / 2, 0,  l + cx, T / 2, q,
                           l, T / 2 - cy, 0,      l, -T / 2 + cy, q, l + cx, -T / 2, 0, r - cx, -T / 2, q,
                           r, -T / 2 + cy, 0,     r, -b / 2, 0},
                          false, kWhite);
        }
        blk->AddDimLinear(l, T / 2, l, -T / 2, 8, Cm(T), m_pick.pierAlong);
        blk->AddLine(r, b / 2, r, -b / 2, kWhite, 1, 2);
        blk->AddLine(r, b / 2, -0.1, b / 2, kWhite);
        blk->AddLine(r, -b / 2, -0.1, -b / 2, kWhite);
    }

    if (RebSheet::DrawnRun(m1 + 1))
        for (double i = 0; i <= m1; ++i)
            blk->AddLine(xs, -b / 2 + c + i * s1, -0.1, -b / 2 + c + i * s1, kGreen);
    blk->AddLine(xs, b / 2 - c, -0.1, b / 2 - c, kGreen);
    for (double x : LeftStirrups(a.x0))
        blk->AddLine(x, b / 2 - c, x, -b / 2 + c, kGreen);
    blk->Mirror(0, 0, 0, 100, true);

    DrawCoverChain(*blk, true, xs + 0.2, -b / 2, b / 2, -6,
                   RebSheet::SpacingLabel(b - 2 * c, m1, s1, RebSheet::SpacingRest::Metres3), m_pick.n1Spacing);
    DrawStirrupChain(*blk, a, b / 2);
    MiddleBreaks(*blk, b / 2, -b / 2);
    // The axis runs over the whole drawn length, plus half a pile and 0.5 beyond each end.
    blk->AddLine(-Ld / 2 - D / 2 - 0.5, 0, Ld / 2 + D / 2 + 0.5, 0, kRed, 1, 1);
    return blk;
}
