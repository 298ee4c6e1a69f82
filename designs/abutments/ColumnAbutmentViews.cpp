// The column abutment's three views, in metres with y = 0 at the top of the bearings.
#include "ColumnAbutment.h"

#include "AbutmentElevation.h"
#include "AbutmentPlan.h"
#include "AbutmentSide.h"
#include "GeneralSheet.h"
#include "ModGraphics.h"
#include "Numbers.h"
#include "SubViews.h"
#include "ViewStyle.h"

namespace {

using ViewStyle::Cm;
using ViewStyle::CmTenth;
using ViewStyle::kCyan;
using ViewStyle::kGrey;
using ViewStyle::kRed;

} // namespace

glBlockPtr ColumnAbutment::DrawHDM(const GroundPoints& PtsDMX, bool DimPileLength, bool DrawStr, double)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double hs = m_支座高, Hc = m_台帽高, s = m_桩间距, D = m_桩基直径;
    const int32_t n = m_桩根数;
    const double W = in.WidthB, WS = in.WidthS;
    const auto skew = SubViews::ForElevation(in, DrawStr);
    const double e = skew.e;
    const QString& sfx = skew.sfx;
    // For BridgeType 0 the cap runs on to the right: with W 12 and WS 3, R = 6 + 2.99 = 8.99.
    const double extra = in.BridgeType == 0 ? WS - 0.01 : 0; // a single-sided bridge's cap runs on
    const double R = W / 2 + extra;
    const double P = -hs - Hc;
    // This centres the pile row on x = 0, with transverse distances divided by the skew factor e.
    // With n 2 and s 5, x1 = -2.5/e.
    const double x1 = -s * (n - 1) / 2 / e;
    const double left = -W / 2 / e;

    // The closed cap outline runs from the top of the bearings (-hs) down to the cap underside P.
    b->AddPLine({left, -hs, 0, left, P, 0, R / e, P, 0, R / e, -hs, 0}, true, kCyan);
    if (DrawStr) {
        b->AddElevationMark(R / e, -hs, QStringLiteral("HA1"), true, -1, 0, 1);
        b->AddElevationMark(left, -hs, QStringLiteral("HA2"), false, -1, 0, 1);
    }
    b->AddBlock(ModGraphics::DrawShearKeys(in, hs, m_挡块高, m_挡块宽, skew.a, DrawStr), true);

    AbutmentElevation::DrawWalls(*b, in, e, hs, P);

    if (DrawStr) {
        AbutmentElevation::DrawWallChain(*b, in, e, sfx, hs);
        b->AddDimLinear(left, -hs, left, P, 8, Cm(Hc), 6);
        b->AddDimPo(0, -hs + 0.1, QStringLiteral("i%"), SubViews::SlopeToTheRight(in));
    } else {
        b->AddDimLinear(-W / 2 + 0.5, -hs, -W / 2 + 0.5, P, 8, Cm(Hc), 6);
    }
    if (DimPileLength)
        b->AddDimLinear(-W / 2 + 0.5, P, -W / 2 + 0.5, P - 9, 8, CmTenth(in.PileLength));

    double x = x1;
    // Each step moves by s/e. The label k counts down, so the piles are numbered n to 1 from left
    // to right before any mirror.
    for (int32_t i = 1; i <= n; ++i, x += s / e) {
        const QString k = Numbers::ToText(n + 1 - i);
        // The spacing is dimensioned from the second pile on, between each pile and the one before
        // it.
        if (i > 1)
            b->AddDimLinear(x - s / e, P, x, P, 8, Cm(s) + sfx, 1);
        b->AddBlock(GeneralSheet::DrawBlockOutline(x, P, D, 9, PileBreak::ColumnAbutment()), true);
        // The red pile axis reaches 0.3 past both ends of the 9-long pile outline.
        b->AddLine(x, P + 0.3, x, P - 9 - 0.3, kRed, 1, 1);
        b->AddDimLinear(x + D / 2, -Hc - 9, x - D / 2, -Hc - 9, 8, QStringLiteral("D") + Cm(D), 2);
        if (DrawStr) {
            b->AddElevationMark(x, P, QStringLiteral("HB") + k, true, -1, 0, 1);
            b->AddElevationMark2(x + D / 2, P - 9, QStringLiteral("HC") + k, true, -1, 0, 1);
            b->AddDimLinear(x - D / 2, P, x - D / 2, P - 9, 8, QStringLiteral("L") + k);
        }
    }
    // With W 12, n 2 and s 5, each edge distance is 3.5; the right-hand one adds extra for
    // single-sided bridges.
    const double edge = (W - (n - 1) * s) / 2;
    b->AddDimLinear(left, P, x1, P, 8, Cm(edge) + sfx);
    b->AddDimLinear(-x1, P, R / e, P, 8, Cm(edge + extra) + sfx);

    // The mirror is about the vertical line x = 0, after every part is drawn and before the view
    // is moved.
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    if (DrawStr)
        SubViews::RoadCentreLine(*b, -in.hCenterPos / e, 2 * m_挡块高, P - 9, -Hc - 3);
    // The view is moved to the record's centre position and pier elevation only after the mirror,
    // so the mirror works on the local axis.
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // The ground line is added after the move, so its points are not shifted.
    SubViews::GroundLine(*b, PtsDMX);
    return b;
}

glBlockPtr ColumnAbutment::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    // The clamp is written back to the member, so OuterPileDistance and later drawings also see at
    // least one pile.
    if (m_桩根数 < 1)
        m_桩根数 = 1;
    const SubInfo& in = *m_info;
    const double Bc = m_台帽宽, tb = m_背墙厚, s = m_桩间距, D = m_桩基直径, kw = m_挡块宽;
    const int32_t n = m_桩根数;
    const double W = in.WidthB, WS = in.WidthS, WDL = in.WidthDL;
    const auto sh = SubViews::ForPlan(in, DrawInStructure);
    const QString& sfx = sh.sfx;
    const AbutmentPlan::Sheared p{*b, sh, lColor};
    // This is the elevation's cap end without the skew division; here the shear is applied by
    // dividing x by sh.cA.
    const double R = W / 2 + (in.BridgeType == 0 ? WS - 0.01 : 0);
    const double x1 = -s * (n - 1) / 2;
    // With Bc 1.4, the front face is at y 0.7 and the pile spacing dimension row is at -1.0, 0.3
    // beyond the back face.
    const double Yf = Bc / 2, yd = -Bc / 2 - 0.3;

    if (DrawInStructure) {
        AbutmentPlan::PileChain(p, W, R, x1, n, s, yd);
        AbutmentPlan::KeyChain(p, W, R, WDL, kw, Yf);
    }
    double u = x1;
    for (int32_t i = 1; i <= n; ++i, u += s) {
        // The pile centres lie on y = 0, with x divided by sh.cA to follow the shear.
        b->AddCircle(u / sh.cA, 0, D / 2, lColor, 1, 2);
        if (DrawInStructure) {
            b->AddDimDiametric(u / sh.cA, 0, D / 2, 45, QStringLiteral("D") + Cm(D), -1);
            if (i > 1)
                p.Dim(u - s, yd, u, yd, 8, CmTenth(s) + sfx);
        }
    }
    if (DrawInStructure)
        b->AddLine(-W / 2 / sh.cA - 0.3, 0, W / 2 / sh.cA + 0.3, 0, kRed, 1, 1);

    // The cap seen from above; the approach slab only when the plan is drawn alone.
    if (DrawCap)
        AbutmentPlan::DrawTop(p, {W, R, in.BridgeType != 0, WDL, kw, Bc, tb, m_耳墙长, in.搭板长, !DrawInStructure, 0},
                              DrawInStructure);
    // With Bc 1.4 and tb 0.35, the offset is 0.35 less the record's 桥台偏距.
    AbutmentPlan::Place(*b, sh, in, DrawInStructure, Bc * 0.5 - tb - in.桥台偏距);
    return b;
}

glBlockPtr ColumnAbutment::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double Bc = m_台帽宽, Hc = m_台帽高, hs = m_支座高, tb = m_背墙厚, le = m_耳墙长, cl = m_支撑中心线位置;
    const double kh = m_挡块高, D = m_桩基直径, BH = in.BeamHeightL, HL = in.hLayerHeightL;
    // P is the cap underside, xw is the inner face of the back wall (-0.35 with the defaults), xe
    // = -0.35 - 2.75 + 0.75 = -2.35, and G is the ground, 1.2 below the cap.
    const double P = -hs - Hc, xw = -Bc / 2 + tb, T = HL + BH, xe = xw - le + 0.75, G = P - 1.2;

    // The pile axis is at x = 0 and reaches 0.5 below the 9-long pile.
    b->AddLine(0, P + 0.3, 0, P - 9 - 0.5, kRed, 1, 1);
    AbutmentSide::DrawBearingAndBackWall(*b, Bc, tb, le, cl, BH, HL, hs, 0, {16, 20, 9});
    b->AddDimLinear(-Bc / 2, P, Bc / 2, P, 8, Cm(Bc), 7);
    // The cap outline is open and ends at xw at the top of the cap.
    b->AddPLine({-Bc / 2, -hs, 0, -Bc / 2, P, 0, Bc / 2, P, 0, Bc / 2, -hs, 0, xw, -hs, 0}, false, kCyan);
    // The shear key outline runs from xw to the front face, kh above the cap top.
    b->AddPLine({xw, -hs + kh, 0, Bc / 2, -hs + kh, 0, Bc / 2, -hs, 0}, false, kCyan);
    b->AddDimLinear(Bc / 2, -hs + kh, Bc / 2, -hs, -8, Cm(kh), 5);
    b->AddDimLinear(Bc / 2, -hs, Bc / 2, P, -8, Cm(Hc), 6);
    AbutmentSide::DrawRoadLevels(*b, Bc, BH, HL, hs);
    b->AddBlock(GeneralSheet::DrawBlockOutline(0, P, D, 9, PileBreak::ColumnAbutment()), true);
    b->AddDimDiametric(0, P - 4.5, D / 2, 0, QStringLiteral("D") + Cm(D), 2);
    AbutmentSide::DrawEmbankment(*b, xe, T, Hc, hs);
    // The ground line spans x = -6 to 6, with hatches at ±5.5.
    b->AddPLine({-6, G, 0, 6, G, 0}, false, kGrey);
    b->AddBlock(ModGraphics::DrawGroundHatch(-5.5, G), true);
    b->AddBlock(ModGraphics::DrawGroundHatch(5.5, G), true);
    return b;
}
