// The cap beam's reinforcement elevation: the concrete outline with the column stubs, the bottom
// main bar along the cover outline, the side distribution bars, the stirrups zone by zone, the
// section marks, the callouts and every dimension chain; the other bars from their own drawings.
#include "RebCapBeam.h"

#include "Numbers.h"
#include "RebCapBeamStyle.h"
#include "SpacingList.h"
#include "ViewStyle.h"

#include <cmath>

using namespace RebCapBeamStyle;

QString RebCapBeam::SkewSuffix() const
{
    if (SkewFactor() == 1)
        return QString();
    return QStringLiteral("/Cos") + Numbers::ToText(std::fabs(Numbers::Round(90 - m_斜交角度, 1)));
}

void RebCapBeam::DrawStandardZone(double xl, double xr, double V, double mid, const std::function<void(double)>& stirrup,
                                  const ChainDim& dim, LineBudget& budget, bool wholeBackward) const
{
    const double ds = m_箍筋标准间距;
    const StandardZone z = StandardZoneOf(V);
    const QString spacing = ViewStyle::Cm(ds), times = Numbers::ToText(z.count) + u'x';
    const int32_t pick = Pick("箍筋标准间距");
    if (z.whole) {
        // The last one stands where the next densified zone starts.
        if (budget.Take(z.count))
            for (double j = 1; j <= z.count; ++j)
                stirrup(xl + j * ds);
        if (wholeBackward)
            dim(xl + z.count * ds, xl, 8, spacing, pick, times);
        else
            dim(xl, xl + z.count * ds, -8, spacing, pick, times);
        return;
    }
    if (budget.Take(2 * z.count))
        for (double j = 1; j <= z.count; ++j) {
            stirrup(xl + j * ds);
            stirrup(xr - j * ds);
        }
    dim(xl, xl + z.count * ds, -8, spacing, pick, times);
    dim(xr, xr - z.count * ds, 8, spacing, pick, times);
    if (z.middle) {
        stirrup(mid);
        dim(xl + z.count * ds, xr - z.count * ds, -8, Numbers::ToText(Numbers::Round(z.rest * 50, 1)), -1,
            QStringLiteral("2x"));
    } else {
        dim(xl + z.count * ds, xr - z.count * ds, -8, ViewStyle::CmTenth(z.rest), -1, QString());
    }
}

glBlockPtr RebCapBeam::DrawColumnStubs(double x, double y, bool HalfOnly)
{
    auto b = std::make_shared<glBlock>();
    if (m_桥墩类型 == 0) {
        const double D = m_桥墩直径, yr = y - 0.2 - 0.25 * 0.433 * D;
        if (!HalfOnly) {
            b->AddPLine({x - D / 2, yr, 0, x - D / 2, y, 0, x + D / 2, y, 0, x + D / 2, yr, 0}, false, kWhite);
            b->AddPLine({x, yr, 0.433, x - D / 2, yr, 0.433, x, yr, 0.433, x + D / 2, yr, 0}, false, kRed);
        } else {
            b->AddLine(x - D / 2, y, x - D / 2, yr, kWhite);
            b->AddPLine({x, yr, 0.433, x - D / 2, yr, 0.433}, true, kRed);
        }
        return b;
    }
    const double Bx = m_桥墩横向宽;
    if (!HalfOnly) {
        b->AddPLine({x - Bx / 2, y - 0.4, 0, x - Bx / 2, y, 0, x + Bx / 2, y, 0, x + Bx / 2, y - 0.4, 0}, false, kWhite);
        b->AddBreakLine(x - Bx / 2 - 0.1, y - 0.4, x + Bx / 2 + 0.1, y - 0.4, 0.5, 0.15, kRed);
    } else {
        b->AddLine(x - Bx / 2, y, x - Bx / 2, y - 0.4, kWhite);
        b->AddBreakLine(x - Bx / 2 - 0.1, y - 0.4, x, y - 0.4, 0.5, 0.15, kRed);
    }
    return b;
}

glBlockPtr RebCapBeam::DrawRebarElevation()
{
    auto b = std::make_shared<glBlock>();
    const Layout g = Geometry();
    const double k = g.k, W = m_盖梁宽度, Hm = m_盖梁中部高, He = m_盖梁端部高, Lc = m_左悬臂长, Rc = m_右悬臂长;
    const double c = m_钢筋保护层厚, sd = m_分布钢筋间距, ds = m_箍筋标准间距, dg = m_箍筋加密间距;
    const bool skewed = k != 1;
    const double dc = skewed ? dg : m_悬臂箍筋间距;
    const QString SFX = SkewSuffix();
    const double half = W / 2 / k, e0 = (W - Lc - Rc - g.S) / 2;
    const double Dp = m_桥墩类型 == 0 ? m_桥墩直径 : m_桥墩横向宽;
    const int32_t KD = m_桥墩类型 == 0 ? Pick("桥墩直径") : Pick("桥墩横向宽");
    const double nD = Numbers::Round(m_柱顶箍筋加密段长 / dg, 0);
    const double nd = Numbers::Int((Hm - 2 * c) / sd - 0.5);
    const double y0 = -c - (Hm - 2 * c - nd * sd) / 2;
    const double N = DistributionMark();
    const size_t n = g.axes.size() - 1;
    auto cm = [](double v) { return ViewStyle::Cm(v); };
    auto r = [](double v) { return ViewStyle::CmTenth(v); };
    auto dim = [&](double x1, double y1, double x2, double y2, double offset, const QString& text, int32_t pick,
                   const QString& prefix = QString(), const QString& suffix = QString(), bool shrink = false) {
        b->AddDimLinear(x1, y1, x2, y2, offset, text, pick, 0, prefix, suffix, shrink);
    };
    auto times = [](double count) { return Numbers::ToText(count) + u'x'; };
    LineBudget budget;

    // 1-4: the outline, the length and the bottom chains, the heights at the left end.
    const double P0x = half, P1x = -half, P3x = (-W / 2 + Lc) / k, P4x = (W / 2 - Rc) / k, yb = -Hm - 0.4;
    b->AddPLine({P0x, 0, 0, P1x, 0, 0, P1x, -He, 0, P3x, -Hm, 0, P4x, -Hm, 0, P0x, -He, 0}, true, kWhite);
    dim(P0x, 0, P1x, 0, 14, cm(W), Pick("盖梁宽度"), QString(), SFX);
    dim(P1x, yb, P3x, yb, 8, cm(Lc), Pick("左悬臂长"), QString(), SFX);
    dim(P3x, yb, P3x + e0 / k - Dp / 2, yb, 8, r(e0 / k - Dp / 2), -1);
    dim(P1x, yb, P1x + (e0 + Lc) / k, yb, 14, r((e0 + Lc) / k), -1, QString(), QString(), true);
    dim(P1x, 0, P1x, -He, 8, cm(He), Pick("盖梁端部高"));
    dim(P1x, -He, P1x, -Hm, 8, cm(Hm - He), -1);
    dim(P1x, 0, P1x, -Hm, 14, cm(Hm), Pick("盖梁中部高"));
    dim(P4x, yb, P0x, yb, 8, cm(Rc), Pick("右悬臂长"), QString(), SFX);
    dim(P4x - e0 / k + Dp / 2, yb, P4x, yb, 8, r(e0 / k - Dp / 2), -1);
    dim(P0x - (e0 + Rc) / k, yb, P0x, yb, 14, r((e0 + Rc) / k), -1, QString(), QString(), true);

    // 5: the bottom main bar along the cover outline; its soffit lines trim what meets them.
    const CoverLines o = g.cover;
    for (const glLinePtr& l : {o.leftEnd, o.leftSlope, o.middle, o.rightSlope, o.rightEnd}) {
        l->lColor = kGreen;
        b->Add(l);
    }

    // 6: the side distribution bars, shortened where they meet a soffit slope.
    double last = 0; // one more than the lowest level running from end to end
    if (nd >= 0 && budget.Take(nd + 1)) {
        for (double j = 0; j <= nd; ++j) {
            const glLinePtr l = b->AddLine(-half + c, y0 - j * sd, half - c, y0 - j * sd, kGreen);
            const bool left = l->Trim(o.leftSlope, false);
            const bool right = l->Trim(o.rightSlope, true);
            if (!left && !right)
                last = j + 1;
        }
    } else if (nd >= 0) {
        last = ClassifyDistributionLevels(g).full; // the full levels stand above the short ones
    }
    dim(half, y0 - nd * sd, half, y0, 8, cm(sd), Pick("分布钢筋间距"), times(nd));
    dim(half, y0, half, -c, 8, r(-c - y0), -1);
    dim(half, y0 - nd * sd, half, -Hm + c, -8, r(-c - y0), -1);
    dim(half, -Hm, half, 0, 14, cm(Hm), Pick("盖梁中部高"));
    dim(half, 0, half, -c, -8, cm(c), Pick("钢筋保护层厚"));
    dim(half, -Hm, half, -Hm + c, 8, cm(c), Pick("钢筋保护层厚"));

    // 7: the piers with their stirrup zones.
    auto stirrup = [&](double x, const glLinePtr& trim) {
        const glLinePtr l = b->AddLine(x, -c, x, -Hm + c, kGreen);
        if (trim)
            l->Trim(trim, true);
    };
    for (size_t i = 0; i <= n; ++i) {
        const double x = g.axes[i], span = i > 0 ? g.spacings[i] / k : 0;
        b->AddCrossSectionLocal(x, 1.2, Hm + 2.8, QStringLiteral("1"), i != 0);
        if (i > 0)
            b->AddCrossSectionLocal(x - span / 2, 1.2, Hm + 2.8, QStringLiteral("2"), false);
        b->AddBlock(DrawColumnStubs(x, -Hm, false), false);
        dim(x - Dp / 2, yb, x + Dp / 2, yb, 8, cm(Dp), KD);
        b->AddLine(x, 0.2, x, -Hm - 0.5, kRed, 1, 1);
        if (i > 0) {
            dim(x - span, yb, x, yb, 14, cm(g.spacings[i]), Pick("桥墩间距布置"), QString(), SFX, true);
            b->AddDimRebar(x - span / 2 - 0.6, -Hm + c, 0, 0, 0, -0.2, QStringLiteral("2"), -1);
        }

        // Densified stirrups left of the axis (the first pier's only inside the cap's end).
        if (budget.Take(nD + 1))
            for (double j = 0; j <= nD; ++j) {
                const double at = x - j * dg;
                if (i != 0 || at > -half + c)
                    stirrup(at, o.leftSlope);
            }
        if (-half + c >= x - nD * dg) {
            const double nL = Numbers::Round((e0 + Lc) / k / dg, 0);
            dim(x, 0, x - (nL - 1) * dg, 0, 8, cm(dg), Pick("箍筋加密间距"), times(nL - 1));
        } else {
            dim(x, 0, x - nD * dg, 0, 8, cm(dg), Pick("箍筋加密间距"), times(nD));
        }
        // And right of it (the last pier's only inside the cap's end).
        if (budget.Take(nD))
            for (double j = 1; j <= nD; ++j) {
                const double at = x + j * dg;
                if (i != n || half - c > at)
                    stirrup(at, o.rightSlope);
            }
        if (half - c > x + nD * dg) {
            dim(x + nD * dg, 0, x, 0, 8, cm(dg), Pick("箍筋加密间距"), times(nD));
        } else {
            const double nR = Numbers::Round((e0 + Rc) / k / dg, 0);
            dim(x + (nR - 1) * dg, 0, x, 0, 8, cm(dg), Pick("箍筋加密间距"), times(nR - 1));
        }

        // Standard stirrups between the densified zones of this pier and the previous one.
        const double V = span - 2 * nD * dg;
        if (i == 0 || !(V > 0))
            continue;
        DrawStandardZone(x - span + nD * dg, x - nD * dg, V, x - span / 2, [&](double at) { stirrup(at, nullptr); },
                         [&](double x1, double x2, double offset, const QString& text, int32_t pick,
                             const QString& prefix) { dim(x1, 0, x2, 0, offset, text, pick, prefix); },
                         budget, false);
        // The distribution bars of the span: ticks, the short ones' callout and the full ones'.
        const double xt = x - span / 2 + ds / 4;
        if (nd >= 0 && budget.Take(nd + 1))
            for (double j = 0; j <= nd; ++j)
                b->AddLine(xt - 0.05, y0 - j * sd - 0.05, xt + 0.05, y0 - j * sd + 0.05, kRed);
        const double ya = y0 - last * sd, yf = y0 - (last - 1) * sd;
        b->AddDimRebar(xt, ya, 0, 0, 0, -Hm - ya - 0.1, Numbers::ToText(N) + u'a', -1);
        b->AddDimRebar(xt, yf, 0, (last - 1) * sd - y0 + 0.15, 0.3, 0, Numbers::ToText(N), -1);
    }

    // 8: the cantilever stirrups beyond the outer piers' densified zones.
    const int32_t cantileverPick = skewed ? -1 : Pick("悬臂箍筋间距");
    const double OL = (e0 + Lc) / k - c - nD * dg;
    if (OL > dc) {
        const double m = Numbers::Int(OL / dc), xs = (-W / 2 + Lc + e0) / k - nD * dg;
        if (budget.Take(m))
            for (double j = 1; j <= m; ++j)
                stirrup(xs - j * dc, o.leftSlope);
        dim(xs, 0, xs - m * dc, 0, 8, cm(dc), cantileverPick, times(m));
        dim(P1x, 0, P1x + c, 0, -8, cm(c), Pick("钢筋保护层厚"));
        dim(xs - m * dc, 0, P1x + c, 0, 8, r(xs - m * dc + half - c), -1);
    }
    const double OR = (e0 + Rc) / k - c - nD * dg;
    if (OR > dc) {
        const double m = Numbers::Int(OR / dc), xs = (W / 2 - Rc - e0) / k + nD * dg;
        if (budget.Take(m))
            for (double j = 1; j <= m; ++j)
                stirrup(xs + j * dc, o.rightSlope);
        dim(xs, 0, xs + m * dc, 0, -8, cm(dc), cantileverPick, times(m));
        dim(P0x, 0, P0x - c, 0, 8, cm(c), Pick("钢筋保护层厚"));
        dim(xs + m * dc, 0, P0x - c, 0, -8, r(half - c - xs - m * dc), -1);
    }

    // 9: the bars drawn by their own procedures, as they lie here; which the lists name, whatever
    // the order's letters (a bent-up bar no skeleton in use carries draws nothing).
    auto named = [&](const char* item) {
        const QString s = QString::fromUtf8(item);
        return m_A类骨架包含钢筋.contains(s) || m_B类骨架包含钢筋.contains(s);
    };
    b->AddBlock(DrawN1Bar(0), false);
    const char* const bent[] = {"N3a", "N3b", "N3c"};
    for (int32_t j = 0; j < 3; ++j)
        if (named(bent[j]))
            b->AddBlock(DrawBentBarOf(j, 0), false);
    if (named("上缘加强筋"))
        b->AddBlock(DrawTopEdgeBar(0), false);
    if (named("下缘加强筋"))
        b->AddBlock(DrawBottomEdgeBar(0), false);
    return b;
}
