// The seat-plate abutment's three views, in metres with y = 0 at the top of the bearings. The
// body is always drawn 2 m tall and the piles shortened with a break; the dimensions carry the
// real values.
#include "SeatPlateAbutment.h"

#include "AbutmentElevation.h"
#include "AbutmentPlan.h"
#include "AbutmentSide.h"
#include "GeneralSheet.h"
#include "ModGraphics.h"
#include "Numbers.h"
#include "SubViews.h"
#include "ViewStyle.h"

#include <numbers>

namespace {

using ViewStyle::Cm;
using ViewStyle::CmTenth;
using ViewStyle::kCyan;
using ViewStyle::kRed;

// The drawn body height, and the drawn pile length of the side view and the sheet's elevation.
constexpr double kBody = 2.0;
constexpr double kPile = 5.0;
// The pile cap's strip between the pads runs 1 m either side of the body's centre.
constexpr double kStrip = 1.0;

} // namespace

glBlockPtr SeatPlateAbutment::DrawHDM(const GroundPoints& PtsDMX, bool DimPileLength, bool DrawStr, double)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double s = m_支座高, H = m_承台高, S = m_桩间距, D = m_桩基直径;
    const int32_t n = m_桩根数;
    const double B = in.WidthB, WS = in.WidthS, BH = in.BeamHeightL, hL = in.hLayerHeightL;
    const double Lp = DrawStr ? kPile : 7;
    const auto skew = SubViews::ForElevation(in, DrawStr);
    const double e = skew.e;
    const QString& sfx = skew.sfx;
    const double extra = in.BridgeType == 0 ? WS - 0.01 : 0; // a single-sided bridge's body runs on
    const double xL = -B / 2 / e, xR = (B / 2 + extra) / e;
    const double yT = hL + BH, yC = -s - kBody, yb = yC - H; // road, pile cap top and underside
    // The inner face of the left ear wall, and the ear walls' lower end.
    const double xW = (-B / 2 + 0.5) / e, yE = BH - s + hL - 0.75 - 1.6;

    b->AddPLine({xL, -s, 0, xL, yC, 0, xR, yC, 0, xR, -s, 0}, true, kCyan);
    if (DrawStr) {
        b->AddElevationMark(xR, -s, QStringLiteral("HA1"), true, -1, 0, 1);
        b->AddElevationMark(xL, -s, QStringLiteral("HA2"), false, -1, 0, 1);
        b->AddElevationMark(0, yC, QStringLiteral("HB"), true, -1, 0, 1);
    }
    b->AddBlock(ModGraphics::DrawShearKeys(in, s, m_挡块高, m_挡块宽, skew.a, DrawStr), true);

    b->AddLine(xW, yT, xW, yE, kCyan, 1, 2);
    b->AddLine(xW, yE, xL, yE, kCyan, 1, 2);
    if (in.BridgeType > 0) {
        const double xV = (B / 2 - 0.5) / e;
        b->AddLine(xV, yT, xV, yE, kCyan, 1, 2);
        b->AddLine(xV, yE, B / 2 / e, yE, kCyan, 1, 2);
        b->AddPLine({xL, -s, 0, xL, yT, 0, xW, yT, 0, xW, yT - 0.1, 0, xV, yT - 0.1, 0, xV, yT, 0, B / 2 / e, yT, 0,
                     B / 2 / e, -s, 0},
                    true, kCyan);
    } else {
        const double end = (B / 2 + WS - 0.01) / e;
        b->AddPLine({xL, -s, 0, xL, yT, 0, xW, yT, 0, xW, yT - 0.1, 0, end, yT - 0.1, 0, end, -s, 0}, true, kCyan);
    }

    const int32_t pickPileCap = m_table.PickKey(QStringLiteral("承台高"));
    if (DrawStr) {
        AbutmentElevation::DrawWallChain(*b, in, e, sfx, s);
        b->AddDimLinear(xL, yC, xL, yb, 8, Cm(H), pickPileCap);
        b->AddDimPo(0, -s + 0.1, QStringLiteral("i%"), SubViews::SlopeToTheRight(in));
    } else {
        const double x = -B / 2 + 0.5;
        b->AddDimLinear(x, -s, x, yC, 8, Cm(m_台身高), m_table.PickKey(QStringLiteral("台身高")));
        b->AddDimLinear(x, yC, x, yb, 8, Cm(H), pickPileCap);
    }
    b->AddPLine({xL, yC, 0, xL, yb, 0, xR, yb, 0, xR, yC, 0}, true, kCyan);
    if (DimPileLength)
        b->AddDimLinear(-B / 2 + 0.5, yb, -B / 2 + 0.5, yb - Lp, 8, CmTenth(in.PileLength));

    const int32_t pickSpacing = m_table.PickKey(QStringLiteral("桩间距"));
    const int32_t pickDiameter = m_table.PickKey(QStringLiteral("桩基直径"));
    const double half = (n - 1) * S / 2; // the outer piles' offset, unstretched
    for (int32_t i = 1; i <= n; ++i) {
        const double x = -half / e + (i - 1) * S / e;
        if (i > 1)
            b->AddDimLinear(x - S / e, yb, x, yb, 8, Cm(S) + sfx, pickSpacing);
        b->AddBlock(GeneralSheet::DrawBlockOutline(x, yb, D, Lp, PileBreak::Raised()), true);
        // The pad round the pile, and the haunches that join it to the strip between the piles.
        std::vector<double> faces = {x - D / 2 - 0.5, x + D / 2 + 0.5};
        if (i > 1)
            faces.push_back(x - D / 2 - 1);
        if (i < n)
            faces.push_back(x + D / 2 + 1);
        for (double f : faces)
            b->AddLine(f, yC, f, yb, kCyan);
        b->AddLine(x, yb + 0.3, x, yb - Lp - 0.3, kCyan, 1, 1);
        b->AddDimLinear(x + D / 2, yb - Lp, x - D / 2, yb - Lp, 8, QStringLiteral("D") + Cm(D), pickDiameter);
        if (DrawStr) // numbered from the right
            b->AddElevationMark2(x + D / 2, yb - Lp, QStringLiteral("HC") + Numbers::ToText(n - i + 1), true, -1, 0, 1);
    }
    const double edge = (B - (n - 1) * S) / 2;
    b->AddDimLinear(xL, yb, -half / e, yb, 8, Cm(edge) + sfx);
    b->AddDimLinear(half / e, yb, xR, yb, 8, Numbers::ToText(extra * 100 + edge * 100) + sfx);

    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    if (DrawStr)
        SubViews::RoadCentreLine(*b, -in.hCenterPos / e, 2 * m_挡块高, yb - Lp, -Lp / 3 - kBody / 3);
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // The ground keeps its level against the body drawn 2 m tall.
    SubViews::GroundLine(*b, PtsDMX, m_台身高 - kBody);
    return b;
}

glBlockPtr SeatPlateAbutment::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double s = m_支座高, T = m_台身厚, H = m_承台高, bw = m_背墙厚, Le = m_耳墙长, sc = m_支撑中心线位置;
    const double kh = m_挡块高, D = m_桩基直径, Ls = m_桩纵向间距;
    const double BH = in.BeamHeightL, hL = in.hLayerHeightL, yR = hL + BH;
    const double yC = -s - kBody, yb = yC - H;
    const double xp = -Ls / 2 - D / 2 - 0.5;  // the pile cap's back end
    const double xf = xp + Ls + D + 1;        // and its front end
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };

    // The ear wall reaches 1.6 below the road's foot here.
    AbutmentSide::DrawBearingAndBackWall(*b, T, bw, Le, sc, BH, hL, s, 1.6,
                                         {pick("支撑中心线位置"), pick("背墙厚"), pick("耳墙长")});
    b->AddDimLinear(T / 2, yC, -T / 2, yC, 6, Cm(T), pick("台身厚"));
    b->AddPLine({-T / 2 + bw, kh - s, 0, T / 2, kh - s, 0, T / 2, -s, 0}, false, kCyan);
    b->AddPLine({-T / 2, -s, 0, -T / 2, yC, 0, xp, yC, 0, xp, yb, 0, xf, yb, 0, xf, yC, 0, T / 2, yC, 0, T / 2, -s, 0,
                 -T / 2 + bw, -s, 0},
                false, kCyan);
    b->AddDimLinear(T / 2, kh - s, T / 2, -s, -8, Cm(kh), pick("挡块高"));
    AbutmentSide::DrawRoadLevels(*b, T, BH, hL, s); // at the body's full thickness, not its half
    b->AddDimLinear(xp, yC, xp, yb, 8, Cm(H), pick("承台高"));
    b->AddDimLinear(xp, yb, -Ls / 2, yb, 8, Cm(D / 2 + 0.5));
    b->AddDimLinear(-Ls / 2, yb, Ls / 2, yb, 8, Cm(Ls));
    b->AddDimLinear(Ls / 2, yb, Ls / 2 + D / 2 + 0.5, yb, 8, Cm(D / 2 + 0.5));
    b->AddDimLinear(xp, yb, Ls / 2 + D / 2 + 0.5, yb, 14, Cm(Ls + D + 1));

    // Two piles whatever the count: this is a section through one pile of each row.
    for (double x : {-Ls / 2, Ls / 2})
        b->AddBlock(GeneralSheet::DrawBlockOutline(x, yb, D, kPile, PileBreak::Raised()), true);
    for (double x : {-Ls / 2, Ls / 2})
        b->AddLine(x, yb + 0.3, x, yb - kPile - 0.3, kRed, 1, 1);
    for (double x : {-Ls / 2, Ls / 2})
        b->AddDimDiametric(x, yb - 4, D / 2, 0, QStringLiteral("D") + Cm(D), pick("桩基直径"));

    // The embankment falls from the road 0.75 in front of the ear walls' far end, below the body as drawn.
    AbutmentSide::DrawEmbankment(*b, -T / 2 + bw - Le + 0.75, yR, kBody, s);
    return b;
}

glBlockPtr SeatPlateAbutment::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    if (m_桩根数 < 1)
        m_桩根数 = 1;
    const SubInfo& in = *m_info;
    const double T = m_台身厚, bw = m_背墙厚, kw = m_挡块宽, D = m_桩基直径, S = m_桩间距, Ls = m_桩纵向间距;
    const int32_t n = m_桩根数;
    const double B = in.WidthB, WDL = in.WidthDL;
    // The shear of this plan turns its degrees with the full double's pi.
    const auto sh = SubViews::ForPlan(in, DrawInStructure, 70, std::numbers::pi);
    const double e = sh.cA;
    const QString& sfx = sh.sfx;
    const AbutmentPlan::Sheared p{*b, sh, lColor};
    const double xR = B / 2 + (in.BridgeType == 0 ? in.WidthS - 0.01 : 0);
    const double half = (n - 1) * S / 2;      // the outer piles' offset, unstretched
    const double yF = -T / 2 - 0.3;           // the chain behind the ledge
    const double Yb = D / 2 + Ls / 2 + 0.5;   // the pads' outer edges

    if (DrawInStructure) {
        b->AddLine(-half / e - D / 2 - 0.8, Ls / 2, half / e + D / 2 + 0.8, Ls / 2, kRed, 1, 1);
        p.Dim(-B / 2, yF, -half, yF, 8, CmTenth(B / 2 - half) + sfx);
        p.Dim(half, yF, xR, yF, 8, CmTenth(xR - half) + sfx);
        p.Dim(-B / 2, yF, xR, yF, 14, Cm(B / 2 + xR) + sfx);
        const double q = WDL / 2 + 0.05;
        p.Dim(-B / 2, T / 2, -q - kw, T / 2, -8, CmTenth((B - WDL) / 2 - kw - 0.05) + sfx);
        p.Dim(-q - kw, T / 2, -q, T / 2, -8, Cm(kw) + sfx);
        p.Dim(q, T / 2, q + kw, T / 2, -8, Cm(kw) + sfx);
        p.Dim(q + kw, T / 2, xR, T / 2, -8, CmTenth(xR - WDL / 2 - 0.05 - kw) + sfx);
    }

    for (int32_t i = 1; i <= n; ++i) {
        const double u = -half + (i - 1) * S, x = u / e;
        const double xl = x - D / 2 - 0.5, xr = x + D / 2 + 0.5;
        b->AddCircle(x, -Ls / 2, D / 2, lColor, 1, 2);
        b->AddCircle(x, Ls / 2, D / 2, lColor, 1, 2);
        if (DrawInStructure) {
            b->AddDimDiametric(x, Ls / 2, D / 2, 45, QStringLiteral("D") + Cm(D));
            if (i > 1)
                p.Dim(u - S, yF, u, yF, 8, CmTenth(S) + sfx);
            b->AddLine(x, Yb + 0.3, x, -Yb - 0.3, kRed, 1, 1);
        }
        // A pad round each pile of the two rows; an outer pad's outer side runs straight across
        // the strip, an inner one meets the strip through a 0.5 by 0.5 haunch.
        const double p0 = i == 1 ? 0 : 0.5, r0 = i == n ? 0 : 0.5;
        const double q0 = i == 1 ? -kStrip : kStrip, q1 = i == 1 ? -kStrip : kStrip + 0.5;
        const double r1 = i == n ? -kStrip : kStrip + 0.5, r2 = i == n ? -kStrip : kStrip;
        b->AddPLine({xl - p0, q0, 0, xl, q1, 0, xl, Yb, 0, xr, Yb, 0, xr, r1, 0, xr + r0, r2, 0}, false, lColor);
        if (DrawInStructure)
            b->AddDimLinear(xr, Yb, xl, Yb, 8, Cm(D + 1));
        b->AddPLine({xl - p0, -kStrip, 0, xl, -kStrip - p0, 0, xl, -Yb, 0, xr, -Yb, 0, xr, -kStrip - r0, 0, xr + r0,
                     -kStrip, 0},
                    false, lColor);
        if (i < n) {
            b->AddLine(x + D / 2 + 1, -kStrip, x - D / 2 - 1 + S / e, -kStrip, lColor);
            b->AddLine(x + D / 2 + 1, kStrip, x - D / 2 - 1 + S / e, kStrip, lColor);
            if (DrawInStructure) {
                const double X = x + S - D / 2 - 0.5; // the spacing taken unstretched here
                b->AddDimLinear(X, kStrip, X, -kStrip, 8, QStringLiteral("200"));
                b->AddDimLinear(X, kStrip, X, Yb, -8, Cm(Yb - 1));
                b->AddDimLinear(X, -kStrip, X, -Yb, 8, Cm(Yb - 1));
            }
        }
    }
    if (DrawInStructure)
        b->AddLine(-B / 2 / e - 0.3, 0, B / 2 / e + 0.3, 0, kRed, 1, 1);

    if (DrawCap)
        AbutmentPlan::DrawTop(
            p, {B, xR, in.BridgeType != 0, WDL, kw, T, bw, m_耳墙长, in.搭板长, true, 0.6}, DrawInStructure);
    AbutmentPlan::Place(*b, sh, in, DrawInStructure, T * 0.5 - bw - in.桥台偏距);
    return b;
}
