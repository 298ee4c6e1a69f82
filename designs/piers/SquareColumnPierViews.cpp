// The square-column pier's three views, in metres with y = 0 at the top of the bearings.
#include "SquareColumnPier.h"

#include "KeyHash.h"
#include "Numbers.h"
#include "PierCommon.h"
#include "SpacingList.h"
#include "SubViews.h"
#include "ViewStyle.h"
#include "mDrawCap.h"
#include "mDrawPlatformPile.h"

#include <cmath>

namespace {

using ViewStyle::Cm;
using ViewStyle::CmTenth;
using ViewStyle::kCyan;
using ViewStyle::kRed;

constexpr int32_t kWhite = 0xFFFFFF;
// Schematic lengths: every column is drawn 6 long (more by AddPierHeight in the elevation), the
// piles 3.5 below their pile cap.
constexpr double kColumnLength = 6;
constexpr double kPileLength = 5 - 1.5;
// The gap of a break in a column face, and the break symbol's size.
constexpr double kBreakGap = 0.2;
constexpr double kBreakSize = 0.26;

int32_t Pick(const char* key) { return KeyHash(QString::fromUtf8(key)); }

int Sign(double v) { return (v > 0) - (v < 0); }

QString Numbered(const char* label, size_t number) { return QString::fromLatin1(label) + QString::number(number); }

} // namespace

glBlockPtr SquareColumnPier::DrawHDM(const GroundPoints& PtsDMX, bool DimPileLength, bool DrawStr,
                                     double AddPierHeight)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const auto skew = SubViews::ForElevation(in, DrawStr);
    const double c = skew.e;
    const QString& sfx = skew.sfx;
    const double hb = m_支座高, hm = m_盖梁中部高, kh = m_挡块高, W = m_盖梁宽度;
    const double Wp = m_承台横向宽, Tp = m_承台厚度, D = m_桩基直径, sT = m_桩基横向间距;
    const int32_t nT = m_桩基横向排数;
    const double Ld = kColumnLength + AddPierHeight;
    const double dimDist = DrawStr ? 8 + 6 : 8;
    const double hw = m_桥墩横向宽 / 2, th = m_桥墩系梁高;
    const bool cap = HasCap();

    const std::vector<double> sp = SpacingList::ParseSpacingList(m_桥墩间距布置);
    const size_t n = sp.size();
    const double total = SpacingList::SumArray(sp);
    double x = -total / 2;

    const double yT = cap ? -hb - hm : -hb;
    const double yT2 = yT - FlareHeight();
    const double yPC = yT2 - Ld;
    // The real height takes off the cap's middle depth also without a cap.
    m_pierHeight = in.ElevaPier - hb - hm - in.ElevaPileTop;

    if (cap) {
        // The outer columns keep the two cantilever lengths from the cap's ends.
        x += (m_左悬臂长 - m_右悬臂长) / 2;
        const mDrawCap::CapBeam beam{W, m_盖梁厚度, m_左悬臂长, m_右悬臂长, m_盖梁端部高, hm, m_挡块上部宽, m_挡块下部宽,
                                     m_设置挡块 != 0 ? kh : 0};
        b->AddBlock(mDrawCap::DrawCapElevation(0, -hb, beam, in, skew.a, kCyan, DrawStr));
        if (!DrawStr) {
            const double xw = in.WidthB / 2;
            if (in.ElevaPierLR != 0) {
                const double d = std::fabs(in.ElevaPierLR);
                b->AddDimLinear(xw - 0.7, -hb + d, xw - 0.7, -hb, -6, Cm(Numbers::Round(d, 2)), -1);
            }
            // The end depth carries the pick key 8, as this plain elevation always has.
            b->AddDimLinear(-xw + 0.5, -hb, -xw + 0.5, -hb - m_盖梁端部高, 8, Cm(m_盖梁端部高), 8);
            b->AddDimLinear(-xw + 0.5, -hb - m_盖梁端部高, -xw + 0.5, -hb - hm, 8, Cm(hm - m_盖梁端部高), -1);
        }
        b->AddDimLinear(-(W / 2) / c, yT, x / c, yT, dimDist, Cm(W / 2 + x) + sfx, -1);
        b->AddDimLinear((x + total) / c, yT, (W / 2) / c, yT, dimDist, Cm(W / 2 - x - total) + sfx, -1);
    }
    if (!DrawStr && DimPileLength) {
        const double xd = -in.WidthB / 2 + 0.5;
        b->AddDimLinear(xd, yT, xd, yT - Ld, 8, CmTenth(m_pierHeight), -1);
        b->AddDimLinear(xd, yT - Ld, xd, yT - Ld - 5, 8, CmTenth(in.PileLength), -1);
    }

    // The tie beams sit at mid-height of the drawn shafts, wherever the real one is.
    const double tieTop = yT2 - (Ld - th) / 2, tieFoot = yT2 - (Ld + th) / 2;
    for (size_t i = 0; i < n; ++i) {
        const size_t label = n - i; // the leftmost column carries the highest number
        x += sp[i];
        const double xc = x / c, xp = xc - sp[i] / c, xl = xc - Wp / 2;
        if (DrawStr) {
            b->AddElevationMark(xc, yT, Numbered("HB", label), true, -1, 0, 1);
            b->AddDimLinear(xl, yT, xl, yPC, 8, Numbered("H", label), -1);
        }
        b->AddBlock(DrawBodyElevation(xc, yT, Ld, true, kCyan));
        b->AddLine(xc, -hb + 0.3, xc, yT - Ld - 0.3, kRed, 1, 1);
        if (i > 0) {
            b->AddDimLinear(xp, yT, xc, yT, dimDist, Cm(sp[i]) + sfx, Pick("桥墩间距布置"));
            if (m_设置桥墩系梁 > 0) {
                b->AddRectang(xp + hw, tieTop, xc - hw, tieFoot, kCyan, 1, 0);
                const double xm = xc - sp[i] * 0.5 / c;
                b->AddDimLinear(xm, tieTop, xm, tieFoot, 8.0 / 2, Cm(th), Pick("桥墩系梁高"));
                if (i == 1) {
                    // Measured from the flare's edge where the column has one, else from its face.
                    if (HasFlare())
                        b->AddDimLinear(xp + m_扩头横向宽 / 2, tieTop, xp + m_扩头横向宽 / 2, yT, 6 + 6,
                                        Cm(m_桥墩系梁位置), Pick("桥墩系梁位置"));
                    else
                        b->AddDimLinear(xp + hw, tieTop, xp + hw, yT, 8, Cm(m_桥墩系梁位置), Pick("桥墩系梁位置"));
                }
            }
        }
        b->AddBlock(mDrawPlatformPile::DrawPlatformPileElevation(xc, yPC, Wp, Tp, D, nT, sT, kPileLength, kCyan));
        if (i > 0 && m_设置桩基系梁 != 0) {
            const double pth = m_桩基系梁高;
            b->AddLine(xp + Wp / 2, yPC, xc - Wp / 2, yPC, kCyan, 1, 0);
            b->AddLine(xp + Wp / 2, yPC - pth, xc - Wp / 2, yPC - pth, kCyan, 1, 0);
            b->AddDimLinear(xp + Wp / 2, yPC, xp + Wp / 2, yPC - pth, -6, Cm(pth), Pick("桩基系梁高"));
        }
        b->AddDimLinear(xl, yPC, xl, yPC - Tp, 8, Cm(Tp), Pick("承台厚度"));
        if (DrawStr) {
            b->AddDimLinear(xl, yPC - Tp, xl, yPC - Tp - kPileLength, 8, Numbered("L", label), -1);
            b->AddElevationMark(xc, yPC, Numbered("HC", label), true, -1, 0, 1);
            // At the pile tips, right of the outermost pile.
            b->AddElevationMark2(xc + (double(nT) - 1) * sT * 0.5 / c + D * 0.5, yPC - Tp - kPileLength,
                                 Numbered("HD", label), true, -1, 0, 1);
        }
    }
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);

    if (DrawStr) {
        const double hC = in.hCenterPos, xr = -hC / c;
        const int toRight = Sign(-in.LorR);
        SubViews::RoadCentreLine(*b, xr, 2 * kh, -hb - hm - Ld - 5, -hm - Ld / 2);
        if (cap) {
            // The text is the road offset of the cap's end, not the span the dimension shows.
            const double s = in.BridgeType == 0 ? toRight : -1;
            const double y = -hb + 0.6 * kh;
            b->AddDimLinear(xr, y, s * (W / 2) / c, y, 8.0 * toRight,
                            Numbers::ToText(Numbers::Round(std::fabs(s * hC - W / 2) * 100, 1)) + sfx, -1);
        } else {
            // From the outer column to the road centre; its text, unlike the others, divided by e.
            b->AddDimLinear(toRight * total / 2 / c, -hb, xr, -hb, dimDist * toRight,
                            Cm(std::fabs((std::fabs(hC) - total / 2) / c)) + sfx, -1);
        }
    }
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // The ground keeps its real distance below the pile caps of the shortened columns.
    SubViews::GroundLine(*b, PtsDMX, m_pierHeight - Ld);
    return b;
}

glBlockPtr SquareColumnPier::DrawBodyElevation(double x, double y, double length, bool transverse,
                                               int32_t colour) const
{
    auto b = std::make_shared<glBlock>();
    const double Wc = transverse ? m_桥墩横向宽 : m_桥墩纵向宽;
    const double F = transverse ? m_扩头横向宽 : m_扩头纵向宽;
    const double ch = m_墩身倒角形式 == 1 ? (transverse ? m_直线倒角横向宽 : m_直线倒角纵向宽) : m_圆弧倒角半径;
    const bool chamfered = m_墩身倒角形式 > 0;
    const double A = m_扩头等宽段高, G = m_扩头渐变段高;

    double yShaft = y;
    if (HasFlare()) {
        const double m = (F - Wc) / 2;
        const double e = m_扩头过渡形式 == 1 && m != 0 ? PierCommon::TransitionBulge(G, m) : 0;
        const double yf = y - A - G;
        b->AddPLine({x + Wc / 2, yf, e,
                     x + F / 2, y - A, 0,
                     x + F / 2, y, 0,
                     x - F / 2, y, 0,
                     x - F / 2, y - A, e,
                     x - Wc / 2, yf, 0},
                    false, colour);
        b->AddDimLinear(x + F / 2, y, x - F / 2, y, 8, Cm(F), transverse ? Pick("扩头横向宽") : Pick("扩头纵向宽"));
        if (A > 0)
            b->AddDimLinear(x + F / 2, y - A, x + F / 2, y, 6, Cm(A), Pick("扩头等宽段高"));
        if (G > 0)
            b->AddDimLinear(x + F / 2, yf, x + F / 2, y - A, 6, Cm(G), Pick("扩头渐变段高"));
        if (chamfered) {
            b->AddPLine({x + Wc / 2 - ch, yf, e, x + F / 2 - ch, y - A, 0, x + F / 2 - ch, y, 0}, false, colour);
            b->AddPLine({x - Wc / 2 + ch, yf, -e, x - F / 2 + ch, y - A, 0, x - F / 2 + ch, y, 0}, false, colour);
        }
        yShaft = yf;
        if (F != Wc) {
            b->AddLine(x + Wc / 2, yShaft, x - Wc / 2, yShaft, kWhite);
            if (A > 0 && G > 0)
                b->AddLine(x + F / 2, y - A, x - F / 2, y - A, kWhite);
        }
    } else {
        b->AddLine(x + Wc / 2, y, x - Wc / 2, y, colour);
    }

    // The faces, broken once; with a tie beam twice, its middle piece carrying the beam.
    std::vector<std::pair<double, double>> pieces; // from, to
    std::vector<double> breaks;
    const double foot = yShaft - length;
    if (m_设置桥墩系梁 > 0) {
        const double t1 = yShaft - 0.33 * length, t2 = yShaft - 0.67 * length;
        pieces = {{yShaft, t1 + kBreakGap}, {t2 - kBreakGap, foot}, {t1, t2}};
        breaks = {t1, t1 + kBreakGap, t2, t2 - kBreakGap};
    } else {
        const double mid = yShaft - length / 2;
        pieces = {{yShaft, mid}, {mid - kBreakGap, foot}};
        breaks = {mid, mid - kBreakGap};
    }
    std::vector<double> faces{x - Wc / 2, x + Wc / 2};
    if (chamfered) {
        faces.push_back(x - Wc / 2 + ch);
        faces.push_back(x + Wc / 2 - ch);
    }
    for (double xf : faces)
        for (const auto& [from, to] : pieces)
            b->AddLine(xf, from, xf, to, colour);
    for (double t : breaks)
        b->AddBreakLine(x - 1.3 * Wc / 2, t, x + 1.3 * Wc / 2, t, 0.5, kBreakSize, kRed);
    // The foot has no line of its own: the pile cap below closes it.
    b->AddDimLinear(x + Wc / 2, foot, x - Wc / 2, foot, 8, CmTenth(Wc),
                    transverse ? Pick("桥墩横向宽") : Pick("桥墩纵向宽"));
    return b;
}

glBlockPtr SquareColumnPier::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    // A pier plan is never turned for the far end of a bridge: it is not an abutment's.
    const auto sh = SubViews::ForPlan(in, true);
    const double cA = sh.cA, t = sh.t, a = sh.a;
    const double W = m_盖梁宽度, T = m_盖梁厚度;
    const double Wp = m_承台横向宽, hw = m_桥墩横向宽 / 2;
    const bool capDrawn = DrawCap && HasCap();
    // A plan without its cap writes no "/e", also on a skewed pier.
    const QString sfx = capDrawn ? sh.sfx : QString();

    const std::vector<double> sp = SpacingList::ParseSpacingList(m_桥墩间距布置);
    const double total = SpacingList::SumArray(sp);
    // The cantilevers shift the columns also without a cap, unlike the elevation.
    double x0 = -total / 2 + (m_左悬臂长 - m_右悬臂长) / 2;

    if (capDrawn) {
        const double kb = m_设置挡块 != 0 ? m_挡块下部宽 : 0;
        const mDrawCap::CapBeam beam{W, T, m_左悬臂长, m_右悬臂长, m_盖梁端部高, m_盖梁中部高, m_挡块上部宽, kb, m_挡块高};
        b->AddBlock(mDrawCap::DrawCapPlan(sh.Signed(in), beam, lColor));
        if (DrawInStructure) {
            // Along the cap's upper edge, the ends following the skew.
            const double y = T / 2;
            PierCommon::CapPlanDimensions(*b, sh, sfx, W, T, m_设置挡块 > 0, kb);
            b->AddDimLinear(sh.X(-W / 2, y), y, sh.X(x0, y), y, -14, CmTenth(W / 2 + x0) + sfx, -1, a);
            b->AddDimLinear(sh.X(x0 + total, y), y, sh.X(W / 2, y), y, -14, Cm(W / 2 - x0 - total) + sfx, -1, a);
        }
    }

    const PierCommon::Chamfer chamfer{m_墩身倒角形式, m_直线倒角横向宽, m_直线倒角纵向宽, m_圆弧倒角半径};
    const bool pileTie = m_设置桩基系梁 != 0;
    for (size_t i = 0; i < sp.size(); ++i) {
        x0 += sp[i];
        const double xs = x0 / cA, xp = xs - sp[i] / cA;
        if (HasFlare())
            b->AddBlock(PierCommon::DrawBodyPlan(xs, 0, m_扩头横向宽, m_扩头纵向宽, kWhite, 0, chamfer));
        b->AddBlock(PierCommon::DrawBodyPlan(xs, 0, m_桥墩横向宽, m_桥墩纵向宽, lColor, 2, chamfer));
        if (DrawInStructure && i > 0)
            b->AddDimLinear(xp + t * T / 2, T / 2, xs + t * T / 2, T / 2, -14, CmTenth(sp[i]) + sfx,
                            Pick("桥墩间距布置"), a);
        if (i > 0 && m_设置桥墩系梁 > 0)
            for (double yb : {m_桥墩系梁宽 / 2, -m_桥墩系梁宽 / 2})
                b->AddLine(xp + hw, yb, xs - hw, yb, lColor, 1, 2);
        // The pile tie beams enter the pile caps through gaps in their facing edges.
        const double gl = pileTie && i > 0 ? m_桩基系梁宽 : 0;
        const double gr = pileTie && i + 1 < sp.size() ? m_桩基系梁宽 : 0;
        b->AddBlock(mDrawPlatformPile::DrawPlatformPilePlan(xs, 0, Wp, m_承台纵向宽, gl, gr, m_桩基直径,
                                                            m_桩基横向排数, m_桩基纵向排数, m_桩基横向间距,
                                                            m_桩基纵向间距, DrawInStructure, lColor));
        if (i > 0 && m_设置桩基系梁 > 0)
            for (double yb : {m_桩基系梁宽 / 2, -m_桩基系梁宽 / 2})
                b->AddLine(xs - Wp / 2, yb, xp + Wp / 2, yb, lColor, 1, 0);
    }
    if (DrawInStructure) {
        const double half = HasCap() ? W / 2 : total / 2 + m_桩基直径;
        b->AddLine(-half / cA - 0.2, 0, half / cA + 0.2, 0, kRed, 1, 1);
    }
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    return b;
}

glBlockPtr SquareColumnPier::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double hb = m_支座高;
    double yT = -hb;
    if (m_设置盖梁 == 1) {
        const mDrawCap::CapBeam beam{m_盖梁宽度, m_盖梁厚度, m_左悬臂长, m_右悬臂长, m_盖梁端部高, m_盖梁中部高,
                                     m_挡块上部宽, m_挡块下部宽, m_设置挡块 != 0 ? m_挡块高 : 0};
        b->AddBlock(mDrawCap::DrawCapSide(0, -hb, in.ElevaPierLR, beam, m_支座布置, hb, m_支座纵向间距, kCyan, true));
        yT = -hb - m_盖梁中部高;
    } else if (m_支座布置 == 1) {
        const double S = m_支座纵向间距;
        for (double xb : {S / 2, -S / 2})
            b->AddRectang(xb - 0.2, 0, xb + 0.2, -hb, kRed, 1, 0);
        for (double xb : {S / 2, -S / 2})
            b->AddLine(xb, 0.1, xb, -hb - 0.1, kRed, 1, 1);
        b->AddDimLinear(S / 2, 0, -S / 2, 0, 6, Cm(S), Pick("支座纵向间距"));
    } else {
        // One bearing, 0.15 in from each column face.
        b->AddRectang(m_桥墩纵向宽 / 2 - 0.15, 0, -m_桥墩纵向宽 / 2 + 0.15, -hb, kRed, 1, 0);
        b->AddLine(0, 0.1, 0, -hb - 0.1, kRed, 1, 1);
    }
    b->AddBlock(DrawBodyElevation(0, yT, kColumnLength, false, kCyan));
    const double yT2 = yT - FlareHeight();

    if (m_设置桥墩系梁 > 0) {
        // The tie beam's section halfway down the drawn shaft, wherever the real one is.
        const double w = m_桥墩系梁宽, h = m_桥墩系梁高, yM = yT2 - kColumnLength / 2;
        b->AddPLine({-w / 2, yM + h / 2, 0, -w / 2, yM - h / 2, 0, w / 2, yM - h / 2, 0, w / 2, yM + h / 2, 0}, true,
                    kCyan, 1, 2);
        b->AddDimLinear(-w / 2, yM + h / 2, w / 2, yM + h / 2, 6, Cm(w), Pick("桥墩系梁宽"));
        b->AddDimLinear(w / 2, yM - h / 2, w / 2, yM + h / 2, 6, Cm(h), Pick("桥墩系梁高"));
    }

    const double yPC = yT2 - kColumnLength;
    b->AddBlock(mDrawPlatformPile::DrawPlatformPileSide(0, yPC, m_承台纵向宽, m_承台厚度, m_设置桩基系梁, m_桩基系梁宽,
                                                        m_桩基系梁高, m_桩基直径, m_桩基纵向排数, m_桩基纵向间距,
                                                        kPileLength, kCyan));
    // "HC" and "HD" without a column number: the side view shows one column for all.
    PierCommon::SideViewLevelMarks(*b, yPC, m_承台纵向宽, m_承台厚度, m_桩基纵向排数, m_桩基纵向间距, m_桩基直径,
                                   kPileLength);
    PierCommon::SideViewGround(*b, yPC);
    return b;
}
