// The plate pier's three views, in metres with y = 0 at the top of the bearings.
#include "PlatePier.h"

#include "Geo.h"
#include "KeyHash.h"
#include "Numbers.h"
#include "PierCommon.h"
#include "SubViews.h"
#include "mDrawCap.h"
#include "mDrawPlatformPile.h"

#include <cmath>

namespace {

// Colours handed to the glBlock calls: kCyan for concrete outlines, kRed for centre lines and
// bearings, kWhite for the lines between body segments and the plan's body outlines.
constexpr int32_t kCyan = 0xFFFF00;
constexpr int32_t kRed = 255;
constexpr int32_t kWhite = 0xFFFFFF;
// Schematic lengths: the body is drawn 6 high (more by AddPierHeight in the elevation), the piles
// 3.5 below the pile cap.
constexpr double kBodyHeight = 6;
// 5 - 1.5 is 3.5; the pile-length dimension in DrawHDM spans a fixed 5 below the pile cap top,
// which is 1.5 plus this length.
constexpr double kPileLength = 5 - 1.5;

using ViewStyle::Cm;
using ViewStyle::CmTenth;

// Hashes a parameter name into the integer id a dimension carries as its last id argument;
// dimensions tied to no parameter pass -1.
int32_t Pick(const char* key) { return KeyHash(QString::fromUtf8(key)); }

// Returns -1, 0 or 1 from two comparisons, e.g. Sign(-2.5) = 0 - 1 = -1; it picks the side of the
// road-centre dimension.
int Sign(double v) { return (v > 0) - (v < 0); }

} // namespace

// Builds the transverse elevation in local coordinates, with x across the bridge and the body
// drawn H long. It mirrors everything about x = 0 for LorR > 0, then adds the road-centre items,
// which are therefore never mirrored. Change then moves the whole block, and the ground line comes
// last.
glBlockPtr PlatePier::DrawHDM(const GroundPoints& PtsDMX, bool DimPileLength, bool DrawStr, double AddPierHeight)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double hb = m_支座高, hm = m_盖梁中部高, he = m_盖梁端部高, kh = m_挡块高;
    const double W = m_盖梁宽度, Lc = m_左悬臂长, Rc = m_右悬臂长;
    const double Wc = m_承台横向宽, Tc = m_承台厚度, D = m_桩基直径, sT = m_桩基横向间距;
    const int32_t nT = m_桩基横向排数;
    const bool cap = HasCap();
    const double H = kBodyHeight + AddPierHeight;
    const auto skew = SubViews::ForElevation(in, DrawStr);
    // Every across-bridge x that depends on the skew is divided by c, as in the road-centre
    // position and the HD mark below.
    const double c = skew.e;
    // The body centre follows the cantilevers only with a cap: Lc = 2 and Rc = 1 put it 0.5 right
    // of the cap centre.
    const double xp = cap ? (Lc - Rc) / 2 : 0;
    // yt is the body top, below the cap's middle depth when there is a cap; yf, H lower, is the
    // pile cap top.
    const double yt = cap ? -hb - hm : -hb;
    const double yf = yt - H;
    const double P = kPileLength;
    // Example: ElevaPier 100, hb 0.15, hm 1.5 and ElevaPileTop 80 give Hr = 18.35.
    const double Hr = in.ElevaPier - hb - hm - in.ElevaPileTop; // hm also without a cap

    if (cap) {
        // A key height of 0 stands for no shear keys when m_设置挡块 is 0.
        const mDrawCap::CapBeam beam{W, m_盖梁厚度, Lc, Rc, he, hm, m_挡块上部宽, m_挡块下部宽, m_设置挡块 == 0 ? 0 : kh};
        b->AddBlock(mDrawCap::DrawCapElevation(0, -hb, beam, in, skew.a, kCyan, DrawStr));
        // The plain view dimensions the cap depths, while the structure sheet labels the body span
        // H at the cap's left end.
        if (!DrawStr) {
            PierCommon::PlainCapDepths(*b, in, hb, he, hm);
        } else {
            b->AddDimLinear(-W / 2, yt, -W / 2, yt - H, 14, QStringLiteral("H"), -1);
        }
    } else {
        // Without a cap the H span starts at the bearing foot, beside the pile cap's left edge.
        b->AddDimLinear(xp - Wc / 2, -hb, xp - Wc / 2, -hb - H, 8, QStringLiteral("H"), -1);
    }
    // These two dimensions span the schematic lengths (H, then 5) but print the real height Hr and
    // in.PileLength.
    if (!DrawStr && DimPileLength) {
        const double x = -in.WidthB / 2 + 0.5;
        b->AddDimLinear(x, yt, x, yf, 8, CmTenth(Hr), -1);
        b->AddDimLinear(x, yf, x, yf - 5, 8, CmTenth(in.PileLength), -1);
    }

    b->AddBlock(DrawBodyElevation(xp, yt, H, kCyan, true));
    // The red centre line runs from 0.3 above the bearing foot to 0.3 below the pile cap top.
    b->AddLine(xp, -hb + 0.3, xp, yf - 0.3, kRed, 1, 1);
    b->AddBlock(mDrawPlatformPile::DrawPlatformPileElevation(xp, yf, Wc, Tc, D, nT, sT, P, kCyan));
    b->AddDimLinear(xp - Wc / 2, yf, xp - Wc / 2, yf - Tc, 8, Cm(Tc), Pick("承台厚度"));
    if (DrawStr) {
        b->AddDimLinear(xp - Wc / 2, yf - Tc, xp - Wc / 2, yf - Tc - P, 8, QStringLiteral("L"), -1);
        b->AddElevationMark(xp, yf, QStringLiteral("HC"), true, -1, 0, 1);
        // Right of the outermost pile at the pile tips: nT = 3, sT = 3, c = 1, xp = 0 and D = 1.5
        // give 3 + 0.75 = 3.75.
        b->AddElevationMark2((double(nT) - 1) * sT * 0.5 / c + xp + D / 2, yf - Tc - P, QStringLiteral("HD"), true, -1,
                             0, 1);
    }
    // Mirrors about the vertical line x = 0; the road-centre items come after it, so Sign(-LorR)
    // chooses their side instead.
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);

    if (DrawStr) {
        // The road centre sits at -hCenterPos / c in local x, the opposite of the shift that
        // Change applies at the end.
        const double xr = -in.hCenterPos / c;
        SubViews::RoadCentreLine(*b, xr, 2 * kh, -hb - hm - H - 5, -hm - H / 2);
        if (cap) {
            // The text is the road offset of the cap's end, not the span the dimension shows.
            const int toRight = Sign(-in.LorR);
            // For BridgeType 0 the end follows toRight; otherwise the left end is always taken.
            const double v = in.BridgeType == 0 ? toRight : -1;
            const double y = -hb + 0.6 * kh;
            // Example: v = 1, hCenterPos = 3 and W = 13 give (3 - 6.5) * 100 = -350, which is
            // printed as 350 with the skew suffix.
            b->AddDimLinear(xr, y, v * (W / 2) / c, y, 8.0 * toRight,
                            Numbers::ToText(std::fabs(Numbers::Round((v * in.hCenterPos - W / 2) * 100, 1))) + skew.sfx,
                            -1);
        }
    }
    // Applied after the mirror and all drawing, so the whole block moves as one.
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // The ground keeps its real distance below the pile cap of the shortened body.
    SubViews::GroundLine(*b, PtsDMX, Hr - H);
    return b;
}

// Draws the body across the bridge from yTop down in three parts. A constant-width part h0 comes
// first, only without a cap. A transition ht from width wt to wb follows, then a straight part hs
// that takes the rest of H.
glBlockPtr PlatePier::DrawBodyElevation(double x, double yTop, double H, int32_t colour, bool marks)
{
    auto b = std::make_shared<glBlock>();
    const bool cap = HasCap();
    const double W = m_盖梁宽度, Wc = m_承台横向宽;
    // With a cap the top width is what the cantilevers leave: W = 13 and Lc = Rc = 2 give wt = 9
    // and g = 4.5.
    const double wt = cap ? W - m_左悬臂长 - m_右悬臂长 : m_墩顶横向宽, g = wt / 2;
    const double wb = m_墩底横向宽, ht = m_桥墩渐变段高;
    const double h0 = cap ? 0 : m_桥墩等宽段高;
    const double hs = H - h0 - ht;
    // The chamfer inset is the line chamfer's width for form 1 and the arc radius otherwise; it is
    // used only when the form is above 0.
    const double cx = m_墩身倒角形式 == 1 ? m_直线倒角横向宽 : m_圆弧倒角半径;
    const double y1 = yTop - h0, y2 = yTop - h0 - ht, yb = y2 - hs;

    if (marks)
        b->AddElevationMark(x, yTop, QStringLiteral("HB"), true, -1, 0, 1);

    // e, the bulge of both transition segments, stays 0 (a straight slope) unless the form is 1
    // and the widths differ; wt 9 and wb 7 give r = 1.
    double e = 0;
    const double r = (wt - wb) / 2;
    if (m_桥墩过渡形式 == 1 && r != 0) {
        e = PierCommon::TransitionBulge(ht, r);
        // The radius text divides by e, which is 0 when the arc is too flat to tell from its chord.
        if (ht > 0 && e != 0) {
            // (mx, my) is the middle of the left transition chord, phi is perpendicular to it and
            // o is half the chord. p1 lies o * e off the chord, where the arc passes, and p2 sits
            // 0.7 beyond it for the leader.
            const double mx = x - (wt + wb) / 4, my = yTop - h0 - ht / 2;
            const double phi = Geo::VectorAngle(g, 0, wb / 2, ht) + Geo::HALF_PI;
            const double o = Geo::Distance2D(g, 0, wb / 2, ht) / 2;
            const Geo::Point3 p1 = Geo::PolarPoint(mx, my, phi, o * e);
            const Geo::Point3 p2 = Geo::PolarPoint(p1[0], p1[1], phi, 0.7);
            // The text is this expression, not the radius o (1 + e^2) / (2 |e|) of the drawn arc.
            b->AddDimLeader(p1[0], p1[1], p2[0], p2[1],
                            Numbers::ToText(Numbers::Round(std::fabs(o * std::sqrt(e * e + 1) / e * 100), 0)), -1,
                            QStringLiteral("R"));
        }
    }

    // An open outline with no foot line; each vertex's third value is the bulge of the segment
    // leaving it, so only the two transition segments curve.
    b->AddPLine({x + wb / 2, yb, 0,
                 x + wb / 2, y2, e,
                 x + g, y1, 0,
                 x + g, yTop, 0,
                 x - g, yTop, 0,
                 x - g, y1, e,
                 x - wb / 2, y2, 0,
                 x - wb / 2, yb, 0},
                false, colour);
    b->AddDimLinear(x - g, yTop, x + g, yTop, cap ? 8 : -8, Cm(wt), Pick("墩顶横向宽"));
    // Heights are dimensioned only where the width changes; with a cap the transition height sits
    // at the cap's left end, -W / 2.
    if (wt != wb) {
        if (ht > 0) {
            if (cap)
                b->AddDimLinear(-W / 2, y1, -W / 2, y2, 8, Cm(ht), Pick("桥墩渐变段高"));
            else
                b->AddDimLinear(x + g, y1, x + g, y2, -6, Cm(ht), Pick("桥墩渐变段高"));
        }
        if (h0 > 0)
            b->AddDimLinear(x + g, y1, x + g, yTop, 6, Cm(h0), Pick("桥墩等宽段高"));
    }
    if (m_墩身倒角形式 > 0) {
        // Both chamfer lines run bottom to top; the left one takes -e because the outline crosses
        // that side top to bottom.
        b->AddPLine({x + wb / 2 - cx, yb, 0, x + wb / 2 - cx, y2, e, x + g - cx, y1, 0, x + g - cx, yTop, 0}, false,
                    colour);
        b->AddPLine({x - wb / 2 + cx, yb, 0, x - wb / 2 + cx, y2, -e, x - g + cx, y1, 0, x - g + cx, yTop, 0}, false,
                    colour);
    }
    if (m_设置盖梁 == 0 && m_设置墩顶扩头 > 0) {
        if (h0 > 0 && ht > 0)
            b->AddLine(x + g, y1, x - g, y1, kWhite);
        b->AddLine(x + wb / 2, yTop, x - wb / 2, yTop, kWhite);
    }
    // The foot width and then the pile cap's overhang on each side: Wc 8 and wb 7 give 0.5.
    b->AddDimLinear(x + wb / 2, yb, x - wb / 2, yb, 6, CmTenth(wb), Pick("墩底横向宽"));
    b->AddDimLinear(x + wb / 2, yb, x + Wc / 2, yb, -6, CmTenth(Wc / 2 - wb / 2), -1);
    b->AddDimLinear(x - wb / 2, yb, x - Wc / 2, yb, 6, CmTenth(Wc / 2 - wb / 2), -1);
    return b;
}

// Draws the plan: the cap and its dimension chain when asked, the body's top and foot outlines,
// and the pile cap with its piles. A centre line follows, and everything is mirrored about x = 0
// for LorR > 0.
glBlockPtr PlatePier::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    // A pier plan is never turned for the far end of a bridge: it is not an abutment's.
    const auto sh = SubViews::ForPlan(in, true);
    // x positions are divided by c, and theta turns the cap dimensions to the skew.
    const double c = sh.cA, theta = sh.a;
    const QString& s = sh.sfx;
    const double W = m_盖梁宽度, B = m_盖梁厚度, Lc = m_左悬臂长, Rc = m_右悬臂长, wl = m_桥墩纵向宽;
    const double xp = (Lc - Rc) * 0.5 / c; // also without a cap, unlike the elevation

    // The cap is drawn only when asked and when m_设置盖梁 is exactly 1.
    if (DrawCap && m_设置盖梁 == 1) {
        // Without keys the key foot width becomes 0, but the key height is passed unchanged,
        // unlike in the elevation.
        const double kb = m_设置挡块 == 0 ? 0 : m_挡块下部宽;
        const mDrawCap::CapBeam beam{W, B, Lc, Rc, m_盖梁端部高, m_盖梁中部高, m_挡块上部宽, kb, m_挡块高};
        b->AddBlock(mDrawCap::DrawCapPlan(sh.Signed(in), beam, lColor));
        if (DrawInStructure) {
            // sh.X maps a distance along the cap onto its upper edge at y = B / 2, so the ends
            // follow the skew; u does the same for any distance.
            const double xl = sh.X(-W / 2, B / 2), xr = sh.X(W / 2, B / 2), y = B / 2;
            const auto u = [&](double d) { return sh.X(d, y); };
            PierCommon::CapPlanDimensions(*b, sh, s, W, B, m_设置挡块 > 0, kb);
            b->AddDimLinear(xl, y, u(-W / 2 + Lc), y, -14, Cm(Lc) + s, Pick("左悬臂长"), theta);
            // The middle span W - Lc - Rc (13 - 2 - 2 = 9) carries the pick key of the body-top
            // width.
            b->AddDimLinear(u(W / 2 - Rc), y, u(-W / 2 + Lc), y, 14, CmTenth(W - Lc - Rc) + s, Pick("墩顶横向宽"),
                            theta);
            b->AddDimLinear(xr, y, u(W / 2 - Rc), y, 14, Cm(Rc) + s, Pick("右悬臂长"), theta);
        }
    }
    const PierCommon::Chamfer chamfer{m_墩身倒角形式, m_直线倒角横向宽, m_直线倒角纵向宽, m_圆弧倒角半径};
    // The top outline takes the flare's width along the bridge when a flare is set.
    b->AddBlock(PierCommon::DrawBodyPlan(xp, 0, m_墩顶横向宽, m_设置墩顶扩头 > 0 ? m_扩头纵向宽 : wl, kWhite,
                                         HasCap() ? 2 : 0, chamfer));
    b->AddBlock(PierCommon::DrawBodyPlan(xp, 0, m_墩底横向宽, wl, kWhite, 2, chamfer));
    b->AddBlock(mDrawPlatformPile::DrawPlatformPilePlan(xp, 0, m_承台横向宽, m_承台纵向宽, 0, 0, m_桩基直径,
                                                        m_桩基横向排数, m_桩基纵向排数, m_桩基横向间距,
                                                        m_桩基纵向间距, DrawInStructure, lColor));
    if (DrawInStructure && HasCap())
        b->AddLine(-(W / 2) / c - 0.2, 0, (W / 2) / c + 0.2, 0, kRed, 1, 1);
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    return b;
}

// Draws the view along the bridge: the cap side when m_设置盖梁 is 1, the body always kBodyHeight
// long, then the pile cap, piles, level marks and ground.
glBlockPtr PlatePier::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double hb = m_支座高, hm = m_盖梁中部高, kh = m_挡块高;
    double y0 = -hb;
    if (m_设置盖梁 == 1) {
        const mDrawCap::CapBeam beam{m_盖梁宽度, m_盖梁厚度, m_左悬臂长, m_右悬臂长, m_盖梁端部高, hm,
                                     m_挡块上部宽, m_挡块下部宽, m_设置挡块 == 0 ? 0 : kh};
        b->AddBlock(mDrawCap::DrawCapSide(0, -hb, in.ElevaPierLR, beam, m_支座布置, hb, m_支座纵向间距, kCyan, true));
        b->AddLine(0, kh - hb + 0.2, 0, -hb - hm - kBodyHeight - 5 - 0.2, kRed, 1, 1); // kh also without keys
        y0 = -hb - hm;
    } else {
        // Without a cap the centre line starts 0.2 above the bearing foot.
        b->AddLine(0, 0.2 - hb, 0, -hb - kBodyHeight - 5 - 0.2, kRed, 1, 1);
    }
    b->AddBlock(DrawBodySide(0, y0, kBodyHeight, kCyan));
    const double yp = y0 - kBodyHeight;
    // Passes 0 for the pile tie beam flag, width and depth.
    b->AddBlock(mDrawPlatformPile::DrawPlatformPileSide(0, yp, m_承台纵向宽, m_承台厚度, 0, 0, 0, m_桩基直径,
                                                        m_桩基纵向排数, m_桩基纵向间距, kPileLength, kCyan));
    PierCommon::SideViewLevelMarks(*b, yp, m_承台纵向宽, m_承台厚度, m_桩基纵向排数, m_桩基纵向间距, m_桩基直径,
                                   kPileLength);
    PierCommon::SideViewGround(*b, yp);
    return b;
}

// Draws the body along the bridge: the top outline from y1 up, bearings when there is no cap, then
// the separate shaft faces below y1.
glBlockPtr PlatePier::DrawBodySide(double x, double yTop, double H, int32_t colour)
{
    auto b = std::make_shared<glBlock>();
    const double wl = m_桥墩纵向宽, hb = m_支座高, sb = m_支座纵向间距;
    const double lt = m_设置墩顶扩头 > 0 ? m_扩头纵向宽 : wl;
    const double cy = m_墩身倒角形式 == 1 ? m_直线倒角纵向宽 : m_圆弧倒角半径;
    // The constant-width part is drawn only without a cap and with m_设置扩头等宽段 set. Without a cap
    // and without that flag its height joins the transition: m_桥墩等宽段高 1 and m_桥墩渐变段高 2 give hh 0
    // and hk 3.
    const double hh = (m_设置盖梁 > 0 || m_设置扩头等宽段 == 0) ? 0 : m_桥墩等宽段高;
    const double hk = m_桥墩渐变段高 + (m_设置盖梁 == 0 && m_设置扩头等宽段 == 0 ? m_桥墩等宽段高 : 0);
    const double hs = H - hh - hk;
    const double y1 = yTop - hh - hk;
    const double r = (lt - wl) / 2;
    const double e = m_扩头过渡形式 == 1 && r != 0 ? PierCommon::TransitionBulge(hk, r) : 0;

    b->AddPLine({x + wl / 2, y1, e,
                 x + lt / 2, yTop - hh, 0,
                 x + lt / 2, yTop, 0,
                 x - lt / 2, yTop, 0,
                 x - lt / 2, yTop - hh, e,
                 x - wl / 2, y1, 0},
                false, colour);
    // Bearings are drawn here only without a cap; the cap's side view draws its own.
    if (m_设置盖梁 == 0) {
        // Two bearings 0.4 wide at ±sb / 2, and the gaps from them to the top edges, both gaps
        // given the same text.
        if (m_支座布置 == 1) {
            b->AddRectang(sb / 2 - 0.2, 0, sb / 2 + 0.2, -hb, kRed);
            b->AddRectang(-sb / 2 - 0.2, 0, -sb / 2 + 0.2, -hb, kRed);
            b->AddLine(sb / 2, 0.1, sb / 2, -hb - 0.1, kRed, 1, 1);
            b->AddLine(-sb / 2, 0.1, -sb / 2, -hb - 0.1, kRed, 1, 1);
            b->AddDimLinear(x + lt / 2, yTop, x - lt / 2, yTop, 12, Cm(lt), Pick("扩头纵向宽"));
            b->AddDimLinear(sb / 2, yTop, -sb / 2, yTop, 6, Cm(sb), Pick("支座纵向间距"));
            b->AddDimLinear(sb / 2, yTop, x + lt / 2, yTop, -6, Cm(x + lt / 2 - sb / 2), -1);
            b->AddDimLinear(-sb / 2, yTop, x - lt / 2, yTop, 6, Cm(x + lt / 2 - sb / 2), -1);
        } else {
            // Otherwise one bearing, 0.15 in from each face of wl.
            b->AddRectang(wl / 2 - 0.15, 0, -wl / 2 + 0.15, -hb, kRed);
            b->AddDimLinear(x + lt / 2, yTop, x - lt / 2, yTop, 8, Cm(lt), Pick("扩头纵向宽"));
            b->AddLine(0, 0.1, 0, -hb - 0.1, kRed, 1, 1);
        }
    }
    if (hh > 0)
        b->AddDimLinear(x + lt / 2, yTop - hh, x + lt / 2, yTop, 6, Cm(hh), Pick("桥墩等宽段高"));
    if (hk > 0)
        b->AddDimLinear(x + lt / 2, y1, x + lt / 2, yTop - hh, 6, Cm(hk), -1);
    if (m_墩身倒角形式 > 0) {
        b->AddPLine({x + wl / 2 - cy, y1, e, x + lt / 2 - cy, yTop - hh, 0, x + lt / 2 - cy, yTop, 0}, false, colour);
        b->AddPLine({x - wl / 2 + cy, y1, -e, x - lt / 2 + cy, yTop - hh, 0, x - lt / 2 + cy, yTop, 0}, false, colour);
    }
    if (m_墩顶横向宽 != m_墩底横向宽) {
        b->AddLine(x + wl / 2, y1, x - wl / 2, y1, kWhite);
        if (hh > 0 && hk > 0)
            b->AddLine(x + lt / 2, yTop - hh, x - lt / 2, yTop - hh, kWhite);
    }
    b->AddLine(x - wl / 2, y1, x - wl / 2, y1 - hs, colour);
    b->AddLine(x + wl / 2, y1, x + wl / 2, y1 - hs, colour);
    if (m_墩身倒角形式 > 0) {
        b->AddLine(x - wl / 2 + cy, y1, x - wl / 2 + cy, y1 - hs, colour);
        b->AddLine(x + wl / 2 - cy, y1, x + wl / 2 - cy, y1 - hs, colour);
    }
    b->AddDimLinear(x + wl / 2, y1 - hs, x - wl / 2, y1 - hs, 8, CmTenth(wl), Pick("桥墩纵向宽"));
    return b;
}
