// The rib abutment's three views, in metres with y = 0 at the top of the bearings. They are
// schematic: the ribs are drawn 3.5 m high and the piles 3.5 m long whatever their sizes, and the
// dimensions carry the real values.
#include "RibAbutment.h"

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
using ViewStyle::kRed;

// The drawn rib height, and the drawn pile length in the side view and on the sheet.
constexpr double kRib = 3.5;

} // namespace

glBlockPtr RibAbutment::DrawHDM(const GroundPoints& PtsDMX, bool DimPileLength, bool DrawStr, double)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double W = in.WidthB, WS = in.WidthS;
    const double hb = m_支座高, hc = m_台帽高, hk = m_承台高, s = m_桩间距, D = m_桩基直径, tw = m_肋板横向宽;
    const int32_t n = m_桩根数;
    const double K = DrawStr ? kRib : 4.5; // the drawn pile length
    const double Y0 = -hb - hc, Y1 = Y0 - kRib, Y2 = Y1 - hk; // cap underside, pile cap top and underside
    const auto skew = SubViews::ForElevation(in, DrawStr);
    const double e = skew.e;
    const QString& sfx = skew.sfx;
    const double j = in.BridgeType == 0 ? WS - 0.01 : 0; // a single-sided bridge's cap runs on
    const double left = -W / 2 / e, xr = (W / 2 + j) / e;
    const double x1 = -s * (n - 1) / 2 / e, xn = x1 + (n - 1) * s / e;

    b->AddPLine({left, -hb, 0, left, Y0, 0, xr, Y0, 0, xr, -hb, 0}, true, kCyan);
    if (DrawStr) {
        b->AddElevationMark(xr, -hb, QStringLiteral("HA1"), true, -1, 0, 1);
        b->AddElevationMark(left, -hb, QStringLiteral("HA2"), false, -1, 0, 1);
        b->AddElevationMark(0, Y1, QStringLiteral("HC"), true, -1, 0, 1);
    }
    b->AddBlock(ModGraphics::DrawShearKeys(in, hb, m_挡块高, m_挡块宽, skew.a, DrawStr), true);

    AbutmentElevation::DrawWalls(*b, in, e, hb, Y0);

    if (DrawStr) {
        AbutmentElevation::DrawWallChain(*b, in, e, sfx, hb);
        b->AddDimLinear(left, -hb, left, Y0, 8, Cm(hc), m_table.PickKey(QStringLiteral("台帽高")));
        b->AddDimLinear(left, Y1, left, Y2, 8, Cm(hk), m_table.PickKey(QStringLiteral("承台高")));
        b->AddDimPo(0, 0.1 - hb, QStringLiteral("i%"), SubViews::SlopeToTheRight(in));
    } else {
        const double x = -W / 2 + 0.5;
        b->AddDimLinear(x, -hb, x, Y0, 8, Cm(hc), m_table.PickKey(QStringLiteral("台帽高")));
        b->AddDimLinear(x, Y0, x, Y1, 8, Cm(m_肋板高), m_table.PickKey(QStringLiteral("肋板高")));
        b->AddDimLinear(x, Y1, x, Y2, 8, Cm(hk), m_table.PickKey(QStringLiteral("承台高")));
    }

    // The pile cap reaches 0.5 beyond the outer piles' faces and is cut into one piece a pile.
    const double capL = x1 - D / 2 - 0.5, capR = xn + D / 2 + 0.5;
    b->AddPLine({capL, Y1, 0, capL, Y2, 0, capR, Y2, 0, capR, Y1, 0}, true, kCyan);
    if (DimPileLength)
        b->AddDimLinear(-W / 2 + 0.5, Y2, -W / 2 + 0.5, Y2 - K, 8, CmTenth(in.PileLength));

    const int32_t pickSpacing = m_table.PickKey(QStringLiteral("桩间距"));
    const int32_t pickRib = m_table.PickKey(QStringLiteral("肋板横向宽"));
    const int32_t pickDiameter = m_table.PickKey(QStringLiteral("桩基直径"));
    double X = x1;
    for (int32_t i = 1; i <= n; ++i, X += s / e) {
        if (i > 1)
            b->AddDimLinear(X - s / e, Y0, X, Y0, 8, Cm(s) + sfx, pickSpacing);
        b->AddBlock(GeneralSheet::DrawBlockOutline(X, Y2, D, K, PileBreak::Raised()), true);
        b->AddLine(X - tw / 2, Y0, X - tw / 2, Y1, kCyan);
        b->AddLine(X + tw / 2, Y0, X + tw / 2, Y1, kCyan);
        b->AddLine(X, Y0 + 0.3, X, Y2 - K - 0.3, kRed, 1, 1);
        b->AddDimLinear(X - tw / 2, Y0 - 1.75, X + tw / 2, Y0 - 1.75, 6, Cm(tw), pickRib);
        b->AddDimLinear(X + D / 2, Y2, X - D / 2, Y2, -8, QStringLiteral("D") + Cm(D), pickDiameter);
        if (i > 1)
            b->AddLine(X - D / 2 - 0.5, Y1, X - D / 2 - 0.5, Y2, kCyan);
        if (i < n)
            b->AddLine(X + D / 2 + 0.5, Y1, X + D / 2 + 0.5, Y2, kCyan);
        if (DrawStr) {
            const QString k = Numbers::ToText(n - i + 1); // numbered from the right
            b->AddDimLinear(X - D / 2 - 0.5, Y2, X - D / 2, Y2, 8, QStringLiteral("50"));
            b->AddDimLinear(X + D / 2, Y2, X + D / 2 + 0.5, Y2, 8, QStringLiteral("50"));
            b->AddElevationMark(X, Y0, QStringLiteral("HB") + k, true, -1, 0, 1);
            b->AddElevationMark2(X + D / 2, Y2 - K, QStringLiteral("HD") + k, true, -1, 0, 1);
        }
    }
    const double overhang = (W - (n - 1) * s) / 2;
    b->AddDimLinear(left, Y0, x1, Y0, 8, Cm(overhang) + sfx);
    b->AddDimLinear(-x1, Y0, xr, Y0, 8, Numbers::ToText(overhang * 100 + 100 * j) + sfx);

    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    if (DrawStr)
        SubViews::RoadCentreLine(*b, -in.hCenterPos / e, 2 * m_挡块高, Y2 - K, -hc - K / 3 - kRib / 3);
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // The ground meets the shortened ribs as it would meet the real ones.
    SubViews::GroundLine(*b, PtsDMX, m_肋板高 - kRib);
    return b;
}

glBlockPtr RibAbutment::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    if (m_桩根数 < 1)
        m_桩根数 = 1;
    const SubInfo& in = *m_info;
    const double W = in.WidthB, DL = in.WidthDL, hw = m_台帽宽, bt = m_背墙厚, kw = m_挡块宽;
    const double rt = m_肋板上部宽, rb = m_肋板下部宽, tw = m_肋板横向宽;
    const double s = m_桩间距, D = m_桩基直径, lp = m_桩纵向间距;
    const int32_t n = m_桩根数;
    const double xr0 = in.BridgeType == 0 ? W / 2 + in.WidthS - 0.01 : W / 2;
    const auto sh = SubViews::ForPlan(in, DrawInStructure);
    const double cA = sh.cA;
    const QString& sfx = sh.sfx;
    const AbutmentPlan::Sheared p{*b, sh, lColor};
    const double x1 = -s * (n - 1) / 2, xn = x1 + (n - 1) * s; // the outer piles across, unstretched
    const double yd = -hw / 2 - 0.3;                            // the chain behind the back wall
    const double m = D / 2 + 0.5;                               // the pile cap's margin round a pile

    if (DrawInStructure) {
        b->AddLine(x1 / cA - D / 2 - 0.8, lp / 2, xn / cA + D / 2 + 0.8, lp / 2, kRed, 1, 1);
        p.Dim(-W / 2, yd, x1, yd, 8, CmTenth(W / 2 + x1) + sfx);
        p.Dim(xn, yd, xr0, yd, 8, CmTenth(xr0 - xn) + sfx);
        p.Dim(-W / 2, yd, xr0, yd, 14, Cm(W / 2 + xr0) + sfx);
        const double q = DL / 2 + 0.05;
        p.Dim(q, hw / 2, q + kw, hw / 2, -8, Cm(kw) + sfx);
        p.Dim(q + kw, hw / 2, xr0, hw / 2, -8, CmTenth(xr0 - DL / 2 - 0.05 - kw) + sfx);
        const double x = -W / 2 / cA;
        b->AddDimLinear(x, rb - rt / 2, x, lp / 2, 8, Cm(rb - rt / 2 - lp / 2));
        b->AddDimLinear(x, lp / 2, x, -rt / 2, 8, Cm(rt / 2 + lp / 2));
        b->AddDimLinear(x, D / 2 + lp + 0.5, x, lp / 2, 14, Cm(D + lp + 1) + QStringLiteral("/2"));
    }

    const int32_t pickRib = m_table.PickKey(QStringLiteral("肋板横向宽"));
    double u = x1;
    for (int32_t i = 1; i <= n; ++i, u += s) {
        const double X = u / cA;
        b->AddCircle(X, 0, D / 2, lColor, 1, 2);
        b->AddCircle(X, lp, D / 2, lColor, 1, 2);
        if (DrawInStructure) {
            b->AddDimDiametric(X, 0, D / 2, 45, QStringLiteral("D") + Cm(D));
            if (i > 1)
                p.Dim(u - s, yd, u, yd, 8, CmTenth(s) + sfx);
            b->AddLine(X, lp + m, X, -m, kRed, 1, 1);
        }
        // The rib's foot, from the cap's axis back over the second pile row.
        b->AddPLine({X - tw / 2, rb - rt / 2, 0, X - tw / 2, -rt / 2, 0, X + tw / 2, -rt / 2, 0, X + tw / 2,
                     rb - rt / 2, 0},
                    true, lColor);
        if (DrawInStructure)
            b->AddDimLinear(X - tw / 2, rb - rt / 2, X + tw / 2, rb - rt / 2, 8, Cm(tw), pickRib);
        // The pile cap round the pile pair; between two piles a slab joins the pieces.
        const double ya = i == 1 ? m : lp - m, yb = i == n ? m : lp - m;
        b->AddPLine({X - m, ya, 0, X - m, lp + m, 0, X + m, lp + m, 0, X + m, yb, 0}, false, lColor);
        if (DrawInStructure)
            b->AddDimLinear(X + m, lp + m, X - m, lp + m, 8, Cm(D + 1));
        b->AddPLine({X - m, m, 0, X - m, -m, 0, X + m, -m, 0, X + m, m, 0}, false, lColor, 1, DrawCap ? 2 : 0);
        if (i < n) {
            b->AddLine(X + m, lp - m, X - m + s / cA, lp - m, lColor);
            b->AddLine(X + m, m, X - m + s / cA, m, lColor);
            if (DrawInStructure)
                b->AddDimLinear(X + s / 2, lp - m, X + s / 2, m, -8, Cm(lp - D - 1));
        }
    }
    if (DrawInStructure)
        b->AddLine(-W / 2 / cA - 0.3, 0, W / 2 / cA + 0.3, 0, kRed, 1, 1);

    if (DrawCap)
        AbutmentPlan::DrawTop(p,
                              {W, xr0, in.BridgeType != 0, DL, kw, hw, bt, m_耳墙长, in.搭板长, !DrawInStructure, 0.6},
                              DrawInStructure);
    AbutmentPlan::Place(*b, sh, in, DrawInStructure, hw * 0.5 - bt - in.桥台偏距);
    return b;
}

glBlockPtr RibAbutment::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double hw = m_台帽宽, hc = m_台帽高, hb = m_支座高, hk = m_承台高, bt = m_背墙厚, el = m_耳墙长;
    const double rt = m_肋板上部宽, rb = m_肋板下部宽, D = m_桩基直径, lp = m_桩纵向间距, kh = m_挡块高;
    const double BH = in.BeamHeightL, HL = in.hLayerHeightL, T = HL + BH;
    const double Y0 = -hb - hc, Yr = Y0 - kRib, Y2 = Yr - hk; // cap underside, rib foot, pile top
    const double m = D / 2 + 0.5;
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };

    AbutmentSide::DrawBearingAndBackWall(*b, hw, bt, el, m_支撑中心线位置, BH, HL, hb, 0,
                                         {pick("支撑中心线位置"), pick("背墙厚"), pick("耳墙长")});
    b->AddDimLinear(-hw / 2, Y0, hw / 2, Y0, 14, Cm(hw), pick("台帽宽"));

    b->AddPLine({-hw / 2, -hb, 0, -hw / 2, Y0, 0, hw / 2, Y0, 0, hw / 2, -hb, 0, -hw / 2 + bt, -hb, 0}, false, kCyan);
    b->AddPLine({-hw / 2 + bt, kh - hb, 0, hw / 2, kh - hb, 0, hw / 2, -hb, 0}, false, kCyan);
    b->AddDimLinear(hw / 2, kh - hb, hw / 2, -hb, -8, Cm(kh), pick("挡块高"));
    b->AddDimLinear(hw / 2, -hb, hw / 2, Y0, -8, Cm(hc), pick("台帽高"));
    AbutmentSide::DrawRoadLevels(*b, hw, BH, HL, hb); // at the cap's full width, not its half

    // The rib: upright at the back, its foot rb long, sloping up to the cap's front.
    b->AddPLine({-rt / 2, Y0, 0, -rt / 2, Yr, 0, -rt / 2 + rb, Yr, 0, -rt / 2 + rb, Yr + 0.5, 0, rt / 2, Y0 - 0.3, 0,
                 rt / 2, Y0, 0},
                true, kCyan);
    b->AddDimLinear(-rt / 2, Y0, rt / 2, Y0, 8, Cm(rt), pick("肋板上部宽"));

    b->AddPLine({-m, Yr, 0, -m, Y2, 0, lp + m, Y2, 0, lp + m, Yr, 0}, true, kCyan);
    // The key 13 names no parameter: a double-click on this dimension opens nothing.
    b->AddDimLinear(-m, Yr, -rt / 2, Yr, -8, Cm(m - rt / 2), 13);
    b->AddDimLinear(-rt / 2, Yr, -rt / 2 + rb, Yr, -8, Cm(rb), pick("肋板下部宽"));
    b->AddDimLinear(-rt / 2 + rb, Yr, lp + m, Yr, -8, Cm(lp + m + rt / 2 - rb));
    b->AddDimLinear(-m, Yr, -m, Y2, 8, Cm(hk), pick("承台高"));
    b->AddDimLinear(-m, Y2, 0, Y2, 8, Cm(m));
    b->AddDimLinear(0, Y2, lp, Y2, 8, Cm(lp));
    b->AddDimLinear(lp, Y2, lp + m, Y2, 8, Cm(m));
    b->AddDimLinear(-m, Y2, lp + m, Y2, 14, Cm(lp + D + 1));

    for (double x : {0.0, lp})
        b->AddBlock(GeneralSheet::DrawBlockOutline(x, Y2, D, kRib, PileBreak::Raised()), true);
    for (double x : {0.0, lp})
        b->AddLine(x, Y2 + 0.3, x, Y2 - kRib - 0.3, kRed, 1, 1);
    for (double x : {0.0, lp})
        b->AddDimDiametric(x, Y2 - 0.8 * kRib, D / 2, 0, QStringLiteral("D") + Cm(D), pick("桩基直径"));

    // The embankment falls from the road 0.75 in front of the ear walls' far end.
    AbutmentSide::DrawEmbankment(*b, -hw / 2 + bt - el + 0.75, T, hc, hb);
    return b;
}
