// The thin-wall abutment's three views, in metres with y = 0 at the top of the bearings. The wall
// is always drawn 3.8 m high and the piles 5 m long; the real levels are labelled instead.
#include "ThinWallAbutment.h"

#include "GeneralSheet.h"
#include "ModGraphics.h"
#include "Numbers.h"
#include "AbutmentPlan.h"
#include "SubViews.h"

#include <optional>

namespace {

constexpr int32_t kCyan = 0xFFFF00;
constexpr int32_t kRed = 255;
constexpr double kWallDrawn = 3.8;  // the wall's drawn height
constexpr double kStrutShown = 1.6; // how far the side view shows a strut beam leaving the pile cap

// A length in centimetres as the dimension texts write it, and rounded to a tenth.
QString Cm(double metres) { return Numbers::ToText(metres * 100); }
QString CmTenth(double metres) { return Numbers::ToText(Numbers::Round(metres * 100, 1)); }

// Half the first span of a bridge whose spans read "3*20" or "20"; nothing when no span is given.
std::optional<double> HalfFirstSpan(const QString& spans)
{
    if (spans.isEmpty())
        return std::nullopt;
    const QStringList pieces = spans.split(u'*');
    return Numbers::LeadingNumber(pieces.size() >= 2 ? pieces[1] : pieces[0]) / 2;
}

} // namespace

glBlockPtr ThinWallAbutment::DrawHDM(const GroundPoints& PtsDMX, bool DimPileLength, bool DrawStr, double)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const Picks& pk = m_picks;
    const auto skew = SubViews::ForElevation(in, DrawStr);
    const double c = skew.e;
    const QString& s = skew.sfx;
    const double Lp = DrawStr ? 5 : 7;
    const double W = in.WidthB;
    const double j = in.BridgeType == 0 ? in.WidthS - 0.01 : 0; // a single-sided bridge's cap runs on
    const double xl = -W / 2 / c, xr = (W / 2 + j) / c;
    const double xe = (-W / 2 + 0.5) / c, xf = (W / 2 - 0.5) / c; // inner faces of the 0.5 m ear walls
    const double yt = -m_支座高, yc = yt - m_台帽高, yb = yc - kWallDrawn, yp = yb - m_承台高;
    const double yr = in.hLayerHeightL + in.BeamHeightL;
    const double ye = in.BeamHeightL - m_支座高 + in.hLayerHeightL - 0.75 - 1.6;
    const int32_t n = m_桩根数;
    const double sp = m_桩间距, D = m_桩基直径, bh = m_支撑梁高, bw = m_支撑梁宽;

    b->AddPLine({xl, yt, 0, xl, yb, 0, xr, yb, 0, xr, yt, 0}, true, kCyan);
    b->AddLine(xl, yc, xr, yc, kCyan);
    if (DrawStr) {
        b->AddElevationMark(xr, yt, QStringLiteral("HA1"), true, -1, 0, 1);
        b->AddElevationMark(xl, yt, QStringLiteral("HA2"), false, -1, 0, 1);
        b->AddElevationMark(0, yb, QStringLiteral("HB"), true, -1, 0, 1);
    }
    b->AddBlock(ModGraphics::DrawShearKeys(in, m_支座高, m_挡块高, m_挡块宽, skew.a, DrawStr), true);

    b->AddLine(xe, yr, xe, ye, kCyan, 1, 2);
    b->AddLine(xe, ye, xl, ye, kCyan, 1, 2);
    if (in.BridgeType > 0) {
        b->AddLine(xf, yr, xf, ye, kCyan, 1, 2);
        b->AddLine(xf, ye, W / 2 / c, ye, kCyan, 1, 2);
        b->AddPLine({xl, yt, 0, xl, yr, 0, xe, yr, 0, xe, yr - 0.1, 0, xf, yr - 0.1, 0, xf, yr, 0, W / 2 / c, yr, 0,
                     W / 2 / c, yt, 0},
                    true, kCyan);
    } else {
        const double xg = (W / 2 + in.WidthS - 0.01) / c;
        b->AddPLine({xl, yt, 0, xl, yr, 0, xe, yr, 0, xe, yr - 0.1, 0, xg, yr - 0.1, 0, xg, yt, 0}, true, kCyan);
    }

    if (DrawStr) {
        const double BH = in.BeamHeightL;
        if (in.BridgeType != 0)
            b->AddDimLinear(W / 2 / c, BH, xl, BH, 8, CmTenth(W) + s, -1);
        else
            b->AddDimLinear((W / 2 + in.WidthS - 0.01) / c, BH, xl, BH, 8, CmTenth(in.WidthS + W - 0.01) + s, -1);
        b->AddDimLinear(xl, yr, xl, yr - 0.1, 8, QStringLiteral("10"), -1);
        b->AddDimLinear(xl, yr - 0.1, xl, yt, 8, CmTenth(yr - 0.1 + m_支座高), -1);
        b->AddDimLinear(xl, yt, xl, yc, 8, Cm(m_台帽高), pk.台帽高);
        b->AddDimLinear(xl, yb, xl, yp, 8, Cm(m_承台高), pk.承台高);
        const bool right = in.LorR > 0 ? in.hSupRight < 0 : in.hSupLeft > 0;
        b->AddDimPo(0, 0.1 - m_支座高, QStringLiteral("i%"), right);
    } else {
        // Unscaled and 0.5 inside the left end: these views are not skewed.
        b->AddDimLinear(0.5 - W / 2, yc, 0.5 - W / 2, yb, 8, Cm(m_台身高), pk.台身高);
        b->AddDimLinear(0.5 - W / 2, yb, 0.5 - W / 2, yp, 8, Cm(m_承台高), pk.承台高);
    }

    b->AddPLine({xl, yb, 0, xl, yp, 0, xr, yp, 0, xr, yb, 0}, true, kCyan);
    if (DimPileLength)
        b->AddDimLinear(0.5 - W / 2, yp, 0.5 - W / 2, yp - Lp, 8, CmTenth(in.PileLength), -1);

    const bool struts = m_设置支撑梁 == 1;
    double x = (n - 1) * -sp / 2 / c;
    for (int32_t i = 1; i <= n; ++i, x += sp / c) {
        if (i > 1)
            b->AddDimLinear(x - sp / c, yp, x, yp, 8, Cm(sp) + s, pk.桩间距);
        b->AddBlock(GeneralSheet::DrawBlockOutline(x, yp, D, Lp, PileBreak::Flush()), true);
        if (struts) {
            b->AddSectionLine({x - bw / 2, yp + bh, 0, x - bw / 2, yp, 0, x + bw / 2, yp, 0, x + bw / 2, yp + bh, 0},
                              0.12, kCyan, kRed, 1, 0);
            b->AddDimLinear(x + bw / 2, yp + bh, x - bw / 2, yp + bh, 6, Cm(bw), pk.支撑梁宽);
            b->AddDimLinear(x - bw / 2, yp + bh, x - bw / 2, yp, 6, Cm(bh), pk.支撑梁高);
        }
        b->AddLine(x, yp + 0.3, x, yp - Lp - 0.3, kCyan, 1, 1);
        b->AddDimLinear(x + D / 2, yp - Lp, x - D / 2, yp - Lp, 8, QStringLiteral("D") + Cm(D), pk.桩基直径);
        if (DrawStr)
            b->AddElevationMark2(x + D / 2, yp - Lp, QStringLiteral("HC") + Numbers::ToText(n - i + 1), true, -1, 0, 1);
    }
    // From the cap ends to the outer piles: the left rounded to millimetres before it becomes
    // centimetres, the right (which carries a single-sided bridge's overhang) to a tenth after.
    const double c0 = (W - (n - 1) * sp) / 2;
    b->AddDimLinear(xl, yp, -sp * (n - 1) / 2 / c, yp, 8, Numbers::ToText(100 * Numbers::Round(c0, 3)) + s, -1);
    b->AddDimLinear((n - 1) * sp / 2 / c, yp, xr, yp, 8, Numbers::ToText(Numbers::Round(100 * j + c0 * 100, 1)) + s,
                    -1);

    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    if (DrawStr)
        SubViews::RoadCentreLine(*b, -in.hCenterPos / c, 2 * m_挡块高, yp - Lp, -Lp / 3 - kWallDrawn / 3);
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // The ground keeps its real height against the pile cap of the shortened wall.
    SubViews::GroundLine(*b, PtsDMX, m_台身高 - kWallDrawn);
    return b;
}

glBlockPtr ThinWallAbutment::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    if (m_桩根数 < 1)
        m_桩根数 = 1;
    const SubInfo& in = *m_info;
    const auto sh = SubViews::ForPlan(in, DrawInStructure);
    const AbutmentPlan::Sheared plan{*b, sh, lColor};
    const double c = sh.cA, t = sh.t;
    const double W = in.WidthB, WDL = in.WidthDL;
    const double R = W / 2 + (in.BridgeType == 0 ? in.WidthS - 0.01 : 0);
    const int32_t n = m_桩根数;
    const double sp = m_桩间距, D = m_桩基直径;
    const double Cw = m_台帽宽, Tw = m_台身厚, Bw = m_背墙厚, Pw = m_承台宽, kw = m_挡块宽, bw = m_支撑梁宽;
    const double x1 = -sp * (n - 1) / 2;
    const double g = WDL / 2 + 0.05;      // inner face of a shear key
    const double yk = (Cw - Tw) / 2;      // wall centre line and pile row
    const double Y0 = (Cw - Tw + Pw) / 2; // front edge of the pile cap
    const double yB = -Cw / 2 + Bw;       // front face of the back wall
    const double yd = -Pw / 2 - 0.3;      // line of the pile dimensions

    if (DrawInStructure)
        AbutmentPlan::PileChain(plan, W, R, x1, n, sp, yd);
    // Off the sheet a strut beam runs half the first span; with no span it stops at the pile cap.
    const std::optional<double> strutRun = DrawInStructure ? std::optional<double>(1) : HalfFirstSpan(in.BeamSpanL);
    double u = x1;
    for (int32_t i = 1; i <= n; ++i, u += sp) {
        b->AddCircle(sh.X(u, yk), yk, D / 2, lColor, 1, 2);
        if (DrawInStructure) {
            b->AddDimDiametric(sh.X(u, yk), yk, D / 2, 45, QStringLiteral("D") + Cm(D), -1);
            if (i > 1)
                plan.Dim(u - sp, yd, u, yd, 8, CmTenth(sp) + sh.sfx);
        }
        if (m_设置支撑梁 != 1 || !strutRun)
            continue;
        // The beam keeps its width across the skew: its half width is not stretched.
        const double Y1 = Y0 + *strutRun;
        for (double side : {-bw / 2, bw / 2})
            b->AddLine(u / c + side + Y0 * t, Y0, u / c + side + Y1 * t, Y1, lColor);
        if (DrawInStructure) {
            b->AddBreakLine(u / c - bw / 2 - 0.15 + Y1 * t, Y1, u / c + bw / 2 + 0.15 + Y1 * t, Y1, 0.5, 0.2, kRed);
            b->AddDimLinear(u / c + bw / 2, Y0 - 0.2, u / c - bw / 2, Y0 - 0.2, 6, Cm(bw), -1, 0);
        }
    }

    if (DrawCap) {
        if (DrawInStructure)
            b->AddLine(-W / 2 / c - 0.3, yk, W / 2 / c + 0.3, yk, kRed, 1, 1);
        plan.Closed({{-W / 2, yB}, {R, yB}, {R, Y0}, {-W / 2, Y0}});
        plan.Line(-W / 2, Cw / 2, R, Cw / 2);
        plan.Line(g, Cw / 2, g, yB);
        plan.Line(g + kw, Cw / 2, g + kw, yB);
        if (DrawInStructure) {
            b->AddDimLinear(0, yB, 0, -Cw / 2, 8, Cm(Bw), m_picks.背墙厚, 0);
            b->AddDimLinear(0, -Cw / 2, 0, -Cw / 2 - 0.3, 8, QStringLiteral("30"), -1, 0);
            AbutmentPlan::KeyChain(plan, W, R, WDL, kw, Pw / 2 + 1);
        }
        // Keys spaced wider than the cap leave no room for the left one.
        if (2 * kw + WDL + 0.1 < W) {
            plan.Line(-g, Cw / 2, -g, yB);
            plan.Line(-g - kw, Cw / 2, -g - kw, yB);
        }
        const bool slab = !DrawInStructure && in.搭板长 > 0;
        AbutmentPlan::DrawEarWalls(plan, {W, R, yB, yB - m_耳墙长, -Cw / 2, in.BridgeType != 0, DrawInStructure, slab,
                                          yB - in.搭板长, in.搭板长});
        if (DrawInStructure) {
            const double back = yB - m_耳墙长;
            const double xa = -W / 2 / c + back * t; // the left ear wall's rear outer corner
            b->AddDimLinear(xa, Cw / 2, xa, yB, 8, Cm(Cw - Bw), -1, 0);
            b->AddDimLinear(xa, yB, xa, back, 8, Cm(m_耳墙长), -1, 0);
        }
    }
    AbutmentPlan::Place(*b, sh, in, DrawInStructure, -yB - in.桥台偏距);
    return b;
}

glBlockPtr ThinWallAbutment::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const Picks& pk = m_picks;
    const double Cw = m_台帽宽, Tw = m_台身厚, Pw = m_承台宽, Hc = m_台帽高, kh = m_挡块高, bh = m_支撑梁高;
    const double BH = in.BeamHeightL, hL = in.hLayerHeightL;
    const double xB = -Cw / 2 + m_背墙厚;         // front face of the back wall
    const double xs = xB + m_支撑中心线位置;       // bearing centre line
    const double xk = (Cw - Tw) / 2;               // wall centre line and pile axis
    const double xc0 = (Cw - Tw - Pw) / 2, xc1 = (Cw - Tw + Pw) / 2;
    const double yt = -m_支座高, yc = yt - Hc, yb = yc - kWallDrawn, yp = yb - m_承台高;

    b->AddLine(xs, BH, xs, -m_支座高 - 0.5, kRed, 1, 1);
    b->AddDimLeader(xs, 0.7 * BH, xs + 0.2, BH, QStringLiteral("支撑中心线"), -1);
    b->AddDimLinear(xB, BH, xs, BH, -8, Cm(m_支撑中心线位置), pk.支撑中心线位置);
    // A low back wall would leave the ear wall's foot in the air: it then reaches down to the
    // front of the wall instead of the back of the cap.
    const double toe = hL + BH + m_支座高 + Hc < 2.35 ? Cw / 2 - Tw : 0;
    b->AddBlock(ModGraphics::DrawApproachSlab(Cw, m_耳墙长, m_背墙厚, BH, hL, m_支座高, kCyan, 1.6, toe), true);
    b->AddDimLinear(-Cw / 2 - 0.3, BH, -Cw / 2, BH, -8, QStringLiteral("30"), -1);
    b->AddDimLinear(-Cw / 2, BH, xB, BH, -8, Cm(m_背墙厚), pk.背墙厚);
    b->AddDimLinear(xB - m_耳墙长, BH, xB, BH, -14, Cm(m_耳墙长), pk.耳墙长);
    b->AddDimLinear(Cw / 2, yc, -Cw / 2, yc, -6, Cm(Cw), pk.台帽宽);

    b->AddPLine({xB, yt + kh, 0, Cw / 2, yt + kh, 0, Cw / 2, yt, 0}, false, kCyan);
    // Under a low beam the cap's rear face starts below the back wall's corbel.
    const double ya = BH < 0.3 + 0.6 ? BH - 0.3 - 0.6 : yt;
    b->AddPLine({-Cw / 2, ya, 0, -Cw / 2, yc, 0, Cw / 2 - Tw, yc, 0, Cw / 2 - Tw, yb, 0, Cw / 2, yb, 0, Cw / 2, yt, 0,
                 xB, yt, 0},
                false, kCyan);
    b->AddDimLinear(Cw / 2 - Tw, yb, Cw / 2, yb, -8, Cm(Tw), pk.台身厚);
    b->AddPLine({xc0, yb, 0, xc0, yp, 0, xc1, yp, 0, xc1, yb, 0}, true, kCyan);

    b->AddDimLinear(Tw / 2, yt + kh, Tw / 2, yt, -8, Cm(kh), pk.挡块高);
    if (hL > 0)
        b->AddDimLinear(Tw, hL + BH, Tw, BH, -8, Cm(hL), -1);
    b->AddDimLinear(Tw, BH, Tw, yt, -8, Cm(BH + m_支座高), -1);
    b->AddDimLinear(Tw / 2, yt, Tw / 2, yc, -8, Cm(Hc), pk.台帽高);
    b->AddDimLinear(xc0, yb, xc0, yp, 8, Cm(m_承台高), pk.承台高);
    b->AddDimLinear(xc0, yb, xc1, yb, 8, Cm(Pw), pk.承台宽);

    if (m_设置支撑梁 == 1) {
        b->AddLine(xc1, yp, xc1 + kStrutShown, yp, kCyan);
        b->AddLine(xc1, yp + bh, xc1 + kStrutShown, yp + bh, kCyan);
        b->AddBreakLine(xc1 + kStrutShown, yp + bh + 0.15, xc1 + kStrutShown, yp - 0.15, 0.5, 0.2, kRed);
        b->AddDimLinear(xc1, yp, xc1, yp + bh, 8, Cm(bh), pk.支撑梁高);
    }
    b->AddBlock(GeneralSheet::DrawBlockOutline(xk, yp, m_桩基直径, 5, PileBreak::Flush()), true);
    b->AddLine(xk, yp + 0.3, xk, yp - 5 - 0.3, kRed, 1, 1);
    b->AddDimDiametric(xk, yp - 4, m_桩基直径 / 2, 0, QStringLiteral("D") + Cm(m_桩基直径), pk.桩基直径);
    return b;
}
