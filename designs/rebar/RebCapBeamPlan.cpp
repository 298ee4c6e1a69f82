// The cap beam's reinforcement plan: the outline seen from above (a parallelogram on a skewed
// bridge), the cantilever roots, the columns below, every stirrup across the cap in its zone with
// the callout lines and marks, the longitudinal bars and the dimension chains.
#include "RebCapBeam.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebCapBeamStyle.h"
#include "RebSheet.h"
#include "ViewStyle.h"

#include <algorithm>
#include <cmath>

using namespace RebCapBeamStyle;

glBlockPtr RebCapBeam::DrawRebarPlan()
{
    auto b = std::make_shared<glBlock>();
    const Layout g = Geometry();
    const double W = m_盖梁宽度, T = m_盖梁厚度, Hm = m_盖梁中部高, He = m_盖梁端部高, Lc = m_左悬臂长, Rc = m_右悬臂长;
    const double c = m_钢筋保护层厚, s1 = m_主筋间距, dg = m_箍筋加密间距, dc = m_悬臂箍筋间距;
    double ang = 90 - m_斜交角度;
    if (ang == 90)
        ang = 0;
    const double k = g.k;
    // The slope of the skewed ends, held to 1:10 either way: a skew of 180 degrees is as square as
    // one of 0, and an unbounded slope would throw the ends a thousand kilometres off.
    const double t = std::clamp(std::tan(ang * Geo::PI / 180), -10.0, 10.0);
    const bool skewed = k != 1;
    const QString SFX = SkewSuffix();
    const double e0 = (W - Lc - Rc - g.S) / 2;
    const double nD = Numbers::Round(m_柱顶箍筋加密段长 / dg, 0);
    auto bend = [&](double L) { return Hm > He && L > 0 ? std::tan(std::atan((Hm - He) / L) / 2) * c : 0; };
    const double bL = bend(Lc), bR = bend(Rc);
    const double M = StirrupMark();
    const double y25 = -T / 2 + c + 2.5 * s1, y15 = -T / 2 + c + 1.5 * s1, y05 = -T / 2 + c + 0.5 * s1;
    const double inner = T / 2 - c, half = W / 2 / k;
    const size_t n = g.axes.size() - 1;
    auto cm = [](double v) { return ViewStyle::Cm(v); };
    auto r = [](double v) { return ViewStyle::CmTenth(v); };
    auto times = [](double count) { return Numbers::ToText(count) + u'x'; };
    LineBudget budget;
    auto dim = [&](double x1, double y1, double x2, double y2, double offset, const QString& text, int32_t pick,
                   const QString& prefix = QString(), const QString& suffix = QString()) {
        b->AddDimLinear(x1, y1, x2, y2, offset, text, pick, 0, prefix, suffix);
    };
    auto top = [&](double x1, double x2, double offset, const QString& text, int32_t pick,
                   const QString& prefix = QString()) { dim(x1, T / 2, x2, T / 2, offset, text, pick, prefix); };
    auto tick = [&](double x, double y) { b->AddLine(x - 0.035, y - 0.035, x + 0.035, y + 0.035, kRed); };
    auto stirrup = [&](double x) { b->AddLine(x, inner, x, -inner, kGreen); };
    auto skewedStirrup = [&](double x) { b->AddLine(x + inner * t, inner, x - inner * t, -inner, kGreen); };
    auto segment = [&](double x1, double x2, double y) { b->AddLine(x1, y, x2, y, kRed); };
    // A stirrup's piece of the callout line along y, one spacing toward dx, with its tick.
    auto calloutStep = [&](double x, double y, double dx) {
        segment(x, x + dx, y);
        tick(x, y);
    };

    // 1-3: outline, overall length, cantilever roots.
    const double P0x = (-W / k - t * T) / 2, P1x = (-W / k + t * T) / 2, P2x = (W / k + t * T) / 2,
                 P3x = (W / k - t * T) / 2;
    b->AddPLine({P0x, -T / 2, 0, P1x, T / 2, 0, P2x, T / 2, 0, P3x, -T / 2, 0}, true, kWhite);
    dim(P2x, T / 2, P1x, T / 2, 14, cm(W), Pick("盖梁宽度"), QString(), SFX);
    for (const double xr : {(-W / 2 + Lc) / k, (W / 2 - Rc) / k})
        b->AddLine(xr - t * T / 2, -T / 2, xr + t * T / 2, T / 2, kWhite, 1, 2);

    // 4: the piers, their densified zones and the standard zones between them.
    for (size_t i = 0; i <= n; ++i) {
        const double x = g.axes[i], span = i > 0 ? g.spacings[i] / k : 0;
        if (m_桥墩类型 != 0) {
            b->AddRectang(x - m_桥墩横向宽 / 2, -m_桥墩纵向宽 / 2, x + m_桥墩横向宽 / 2, m_桥墩纵向宽 / 2, kWhite, 1, 2);
        } else {
            b->AddCircle(x, 0, m_桥墩直径 / 2, kWhite, 1, 2);
            const double a = T / 2 + 0.2;
            b->AddLine(x + a * t, a, x - a * t, -a, kRed, 1, 1);
        }
        // A zone has stirrups when its first one (on the axis) stands: always beside a
        // neighbouring pier, outward of an outer pier only on a square cap inside its end cover.
        const bool leftZone = nD >= 0 && (i > 0 || (!skewed && x > -half + c));
        const bool rightZone = nD >= 0 && (i < n || (!skewed && half - c > x));
        if (RebSheet::DrawnRun(nD + 1) && budget.Take(2 * (nD + 1)))
            for (double j = 0; j <= nD; ++j) {
                const double xl = x - j * dg, xr = x + j * dg;
                if (i > 0) {
                    stirrup(xl);
                    tick(xl, y25);
                } else if (!skewed && xl > -half + c) {
                    stirrup(xl);
                    if (-W / 2 + Lc + bL > xl)
                        calloutStep(xl, y05, -dg); // on the cantilever's side of the bend
                    else
                        calloutStep(xl, y25, dg);
                }
                if (i < n) {
                    stirrup(xr);
                    tick(xr, y25);
                } else if (!skewed && half - c > xr) {
                    stirrup(xr);
                    if (W / 2 - Rc - bR >= xr)
                        calloutStep(xr, y25, -dg);
                    else
                        calloutStep(xr, y05, dg);
                }
            }
        if (leftZone)
            top(x, x - nD * dg, 8, cm(dg), Pick("箍筋加密间距"), times(nD));
        if (rightZone)
            top(x, x + nD * dg, -8, cm(dg), Pick("箍筋加密间距"), times(nD));

        const double V = span - 2 * nD * dg;
        if (i == 0 || !(V > 0))
            continue;
        DrawStandardZone(
            x - span + nD * dg, x - nD * dg, V, x - span / 2,
            [&](double at) {
                stirrup(at);
                tick(at, y25);
            },
            [&](double x1, double x2, double offset, const QString& text, int32_t pick, const QString& prefix) {
                top(x1, x2, offset, text, pick, prefix);
            },
            budget, true);
        segment(x - span, x, y25);
        b->AddDimRebar(x - span / 2, y25, 0, 0, 0, -2.5 * s1 - c - 0.2, Numbers::ToText(M), -1);
    }

    // 5-6: the cantilevers. Skewed: stirrups parallel to the ends from the outer pier outward at
    // the densified spacing, and square ones near the pier; square: the cantilever spacing beyond
    // the densified zone.
    const double x0 = g.axes.front(), xn = g.axes.back();
    auto cantilever = [&](double side) {
        const bool left = side < 0;
        const double Lside = left ? Lc : Rc, xp = left ? x0 : xn;
        if (skewed) {
            const double nk = Numbers::Int((e0 + Lside - c) / k / dg);
            const double root = left ? (-W / 2 + Lc) / k + bL : (W / 2 - Rc) / k - bR;
            auto outside = [&](double x) { return left ? root > x : !(x <= root); };
            bool firstOut = true, firstIn = true;
            if (budget.Take(nk + 1))
                for (double i = 0; i <= nk; ++i) {
                    const double x = xp + side * i * dg;
                    skewedStirrup(x);
                    const double level = outside(x) ? y05 : y15;
                    const double xa = x + level * t;
                    if (outside(x)) {
                        if (!firstOut)
                            segment(xa, xa - side * dg, y05);
                        firstOut = false;
                    } else {
                        if (firstIn)
                            b->AddDimRebar(xa, y15, 0, 0, 0, -c - 0.5 * s1 - 0.3, Numbers::ToText(M + 1), -1);
                        else
                            segment(xa, xa - side * dg, y15);
                        firstIn = false;
                    }
                    tick(xa, level);
                }
            const double foot = xp + side * nk * dg - inner * t; // the last one's foot at the lower face
            const double level = outside(xp + side * nk * dg) ? y05 : y15;
            const double Pc = left ? P0x : P3x, L = side * (Pc - foot);
            dim(Pc, -T / 2 - 0.3, Pc - side * L, -T / 2 - 0.3, -side * 8, r(L), -1);
            dim(xp - inner * t, -T / 2 - 0.3, foot, -T / 2 - 0.3, side * 8, cm(dg), -1, times(nk));
            const double callout = left ? (-W / 2 + Lc / 2) / k : (W / 2 - Rc / 2) / k;
            b->AddDimRebar(callout + level * t, level, 0, 0, 0, -0.5 * s1 - c - 0.2, Numbers::ToText(M + 2), -1);

            const double np = Numbers::Int((e0 / k - std::fabs(inner * t)) / dg);
            if (budget.Take(np + 1))
                for (double i = 0; i <= np; ++i) {
                    const double x = xp + side * i * dg;
                    stirrup(x);
                    tick(x, y25);
                    segment(x, x - side * dg, y25);
                }
            const double Pt = left ? P1x : P2x, far = xp + side * np * dg;
            top(xp, far, -side * 8, cm(dg), Pick("箍筋加密间距"), times(np));
            top(Pt, far, side * 8, r(side * (Pt - far)), -1);
            return;
        }
        const double O = (e0 + Lside) / k - c - nD * dg;
        if (!(O > dc))
            return;
        const double m = Numbers::Int(O / dc);
        const double xs = left ? (-W / 2 + Lc + e0) / k - nD * dg : (W / 2 - Rc - e0) / k + nD * dg;
        const double far = xs + side * m * dc;
        if (budget.Take(m))
            for (double j = 1; j <= m; ++j) {
                stirrup(xs + side * j * dc);
                tick(xs + side * j * dc, y05);
            }
        top(xs, far, -side * 8, cm(dc), Pick("悬臂箍筋间距"), times(m));
        if (left)
            top(far, -W / 2, 8, r(W / 2 + far), -1);
        else
            top(W / 2, far, 8, r(W / 2 - far), -1);
        segment(xs, far, y05);
        b->AddDimRebar(xs + side * m * dc / 2, y05, 0, 0, 0, -0.5 * s1 - c - 0.2, Numbers::ToText(M + 1), -1);
    };
    cantilever(-1);
    cantilever(1);

    // 7-8: the longitudinal bars and the chain across the thickness at the left end. Without a
    // spacing (a cover of nearly half the thickness) the one row of bars has no pitch: 0.
    const double nb = Numbers::Round((T - 2 * c) / s1, 0);
    const double p = nb > 0 ? (T - 2 * c) / nb : 0;
    if (nb >= 0 && budget.Take(nb + 1))
        for (double i = 0; i <= nb; ++i) {
            const double y = inner - i * p;
            b->AddLine((-W / 2 + c) / k + y * t, y, (W / 2 - c) / k + y * t, y, kGreen);
        }
    const double xd = (-W / k - std::fabs(t * T)) / 2;
    dim(xd, T / 2, xd, inner, 8, cm(c), Pick("钢筋保护层厚"));
    dim(xd, inner, xd, -inner, 8, r(p), Pick("主筋间距"), times(nb));
    dim(xd, -inner, xd, -T / 2, 8, cm(c), Pick("钢筋保护层厚"));
    dim(xd, T / 2, xd, -T / 2, 14, cm(T), Pick("盖梁厚度"));
    return b;
}
