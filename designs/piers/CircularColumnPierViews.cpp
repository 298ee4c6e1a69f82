// The circular-column pier's three views, in metres with y = 0 at the top of the bearings.
#include "CircularColumnPier.h"

#include "KeyHash.h"
#include "Numbers.h"
#include "PierCommon.h"
#include "SpacingList.h"
#include "SubViews.h"
#include "mDrawCap.h"
#include "mDrawPlatformPile.h"

#include <cmath>

namespace {

using ViewStyle::Cm;
using ViewStyle::CmTenth;
using ViewStyle::kCyan;
using ViewStyle::kRed;
constexpr int32_t kWhite = 0xFFFFFF;

// Schematic lengths: a column is drawn 6 high (more by AddPierHeight in the elevation), a single
// pile 5 long, the piles under a pile cap 1.5 shorter.
constexpr double kColumnHeight = 6;
constexpr double kPileLength = 5;
constexpr double kCapPileLength = kPileLength - 1.5;
// The side view shows the shaft between two breaks where a tie beam is cut: a gap too small to
// see switches the column to that form.
constexpr double kTieCut = 0.00001;
// The plan's shear takes its tangent with the full double pi, its cosine with the designs' pi.
constexpr double kPlanShearPi = 3.141592653589793;

int32_t Pick(const char* key) { return KeyHash(QString::fromUtf8(key)); }

int Sign(double v) { return (v > 0) - (v < 0); }

QString Numbered(const char* label, int n) { return QString::fromLatin1(label) + QString::number(n); }

// The two red break curves across a shaft of radius r on the axis x: the upper one at yUpper bulging
// down, the lower one at yLower bulging up.
void BreakCurves(glBlock& b, double x, double r, double yUpper, double yLower)
{
    b.AddPLine({x, yUpper, 0.433, x - r, yUpper, 0.433, x, yUpper, 0.433, x + r, yUpper, 0}, false, kRed);
    b.AddPLine({x - r, yLower, -0.433, x, yLower, -0.433, x + r, yLower, -0.433, x, yLower, 0}, false, kRed);
}

// The flared head below the bearings at yTop: Df across for h1, then narrowing to the column's D
// over h2; a closed outline in the default colour.
void FlaredHead(glBlock& b, double x, double yTop, double Df, double D, double h1, double h2)
{
    b.AddPLine({x - Df / 2, yTop, 0,
                x - Df / 2, yTop - h1, 0,
                x - D / 2, yTop - h1 - h2, 0,
                x + D / 2, yTop - h1 - h2, 0,
                x + Df / 2, yTop - h1, 0,
                x + Df / 2, yTop, 0},
               true);
}

// The flared head's dimensions: its diameter on top, its two heights at the pile's radius left of
// the axis x (not at the flare's edge, as these sheets have always had them).
void FlaredHeadDims(glBlock& b, double x, double yTop, double Df, double pileD, double h1, double h2)
{
    b.AddDimLinear(x - Df / 2, yTop, x + Df / 2, yTop, 6, Cm(Df), Pick("扩头直径"));
    const double xs = x - pileD / 2;
    if (h1 > 0)
        b.AddDimLinear(xs, yTop, xs, yTop - h1, 8, Cm(h1), Pick("扩头等宽段高"));
    if (h2 > 0)
        b.AddDimLinear(xs, yTop - h1, xs, yTop - h1 - h2, 8, Cm(h2), Pick("扩头渐变段高"));
}

// Half the chord where a tie beam of width w meets a round column or pile of diameter d; a beam
// wider than the column takes the magnitude.
double HalfChord(double d, double w) { return std::sqrt(std::fabs(d * d / 4 - w * w / 4)); }

} // namespace

glBlockPtr CircularColumnPier::DrawHDM(const GroundPoints& PtsDMX, bool DimPileLength, bool DrawStr,
                                       double AddPierHeight)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double hb = m_支座高, hm = m_盖梁中部高, he = m_盖梁端部高, kh = m_挡块高;
    const double W = m_盖梁宽度, Lc = m_左悬臂长, Rc = m_右悬臂长;
    const double d = m_桥墩直径, Dp = m_桩基直径, th = m_桩基系梁高, bh = m_桥墩系梁高;
    const double Wc = m_承台横向宽, Tc = m_承台厚度, sT = m_桩基横向间距;
    const int32_t nT = m_桩基横向排数;
    const bool cap = HasCap();
    const bool flared = m_设置盖梁 == 0 && m_设置墩顶扩头 > 0;
    const double H6 = kColumnHeight + AddPierHeight;
    const auto skew = SubViews::ForElevation(in, DrawStr);
    const double e = skew.e;
    const QString& sfx = skew.sfx;
    const std::vector<double> arr = SpacingList::ParseSpacingList(m_桥墩间距布置);
    const size_t k = arr.size() - 1;
    const int n = static_cast<int>(arr.size());
    const double S = SpacingList::SumArray(arr);
    const double dd = DrawStr ? 14 : 8;
    const double x0 = -S / 2 + (cap ? (Lc - Rc) * 0.5 : 0);

    if (cap) {
        const mDrawCap::CapBeam beam{W, m_盖梁厚度, Lc, Rc, he, hm, m_挡块上部宽, m_挡块下部宽, m_设置挡块 == 0 ? 0 : kh};
        b->AddBlock(mDrawCap::DrawCapElevation(0, -hb, beam, in, skew.a, kCyan, DrawStr));
        if (!DrawStr)
            PierCommon::PlainCapDepths(*b, in, hb, he, hm);
        const double yc = -hb - hm;
        b->AddDimLinear(-W / 2 / e, yc, x0 / e, yc, dd, Cm(W / 2 + x0) + sfx, -1);
        b->AddDimLinear((x0 + S) / e, yc, W / 2 / e, yc, dd, Cm(W / 2 - x0 - S) + sfx, -1);
    }
    const double yT = cap ? -hb - hm : m_设置墩顶扩头 > 0 ? -hb - m_扩头等宽段高 - m_扩头渐变段高 : -hb;
    const double yP = yT - H6;
    const double Hc = in.ElevaPier - hb - hm - in.ElevaPileTop; // hm also without a cap
    const double wc = HalfChord(d, m_桥墩系梁宽), wp = HalfChord(Dp, m_桩基系梁宽);
    if (!DrawStr && DimPileLength) {
        const double xl = -in.WidthB / 2 + 0.5;
        b->AddDimLinear(xl, yT, xl, yP, 8, CmTenth(Hc), -1);
        b->AddDimLinear(xl, yP, xl, yP - kPileLength, 8, CmTenth(in.PileLength), -1);
    }

    double x = x0;
    for (size_t i = 0; i <= k; ++i) {
        const int m = n - static_cast<int>(i);
        x += arr[i];
        const double xc = x / e;
        const double xPrev = xc - arr[i] / e; // the column before, on the left
        if (flared) {
            FlaredHead(*b, xc, -hb, m_扩头直径, d, m_扩头等宽段高, m_扩头渐变段高);
            FlaredHeadDims(*b, xc, -hb, m_扩头直径, Dp, m_扩头等宽段高, m_扩头渐变段高);
            if (DrawStr)
                b->AddElevationMark(xc, -hb, Numbered("HB", m), true, -1, 0, 1);
        } else if (DrawStr) {
            b->AddElevationMark(xc, yT, Numbered("HB", m), true, -1, 0, 1);
        }
        const bool tied = m_设置桥墩系梁 > 0;
        b->AddBlock(DrawBodyElevation(xc, yT, d, H6, tied && i > 0 ? bh : 0, tied && i < k ? bh : 0, kCyan));

        if (m_基础类型 == 0) {
            b->AddBlock(DrawPileShaft(xc, yP, Dp, kPileLength, i == 0 ? 0 : th, i == k ? 0 : th, kCyan, true), true);
            if (i > 0 && m_设置桩基系梁 > 0) {
                b->AddRectang(xPrev + wp, yP, xc - wp, yP - th, kCyan);
                const double xm = xc - arr[i] * 0.5 / e;
                b->AddDimLinear(xm, yP, xm, yP - th, 4, Cm(th), Pick("桩基系梁高"));
            }
            if (DrawStr) {
                const double xs = xc - Dp / 2;
                b->AddDimLinear(xs, yT, xs, yP, 8, Numbered("H", m), -1);
                b->AddDimLinear(xs, yP, xs, yP - kPileLength, 8, Numbered("L", m), -1);
            }
            b->AddLine(xc, yT + 0.3, xc, yP - kPileLength - 0.3, kRed, 1, 1);
        } else {
            b->AddBlock(
                mDrawPlatformPile::DrawPlatformPileElevation(xc, yP, Wc, Tc, Dp, nT, sT, kCapPileLength, kCyan));
            // Any choice but 否 ties the pile caps, a value no grid option gives included.
            if (i > 0 && m_设置桩基系梁 != 0) {
                const double xl = xPrev + Wc / 2;
                b->AddLine(xl, yP, xc - Wc / 2, yP, kCyan);
                b->AddLine(xl, yP - th, xc - Wc / 2, yP - th, kCyan);
                b->AddDimLinear(xl, yP, xl, yP - th, -6, Cm(th), Pick("桩基系梁高"));
            }
            if (i == 0)
                b->AddDimLinear(xc - Wc / 2, yP, xc - Wc / 2, yP - Tc, 8, Cm(Tc), Pick("承台厚度"));
            if (DrawStr) {
                b->AddDimLinear(xc - Dp / 2, yT, xc - Dp / 2, yP, 8, Numbered("H", m), -1);
                b->AddDimLinear(xc - Wc / 2, yP - Tc, xc - Wc / 2, yP - Tc - kCapPileLength, 8, Numbered("L", m), -1);
            }
            b->AddLine(xc, yT + 0.3, xc, yP - 0.3, kRed, 1, 1);
        }
        if (DrawStr) {
            b->AddElevationMark(xc, yP, Numbered("HC", m), true, -1, 0, 1);
            if (m_基础类型 == 0)
                b->AddElevationMark2(xc + Dp * 0.5 / e, yP - kPileLength, Numbered("HD", m), true, -1, 0, 1);
            else
                b->AddElevationMark2(xc + (double(nT) - 1) * sT * 0.5 / e + Dp * 0.5, yP - Tc - kCapPileLength,
                                     Numbered("HD", m), true, -1, 0, 1);
        }
        if (i > 0)
            b->AddDimLinear(xPrev, yT, xc, yT, dd, Cm(arr[i]) + sfx, Pick("桥墩间距布置"));
        if (i > 0 && tied) {
            // At the drawn column's mid-height, where the columns leave their gaps.
            const double yu = yT - (H6 - bh) / 2, yl = yT - (H6 + bh) / 2;
            b->AddRectang(xPrev + wc, yu, xc - wc, yl, kCyan);
            const double xm = xc - arr[i] * 0.5 / e;
            b->AddDimLinear(xm, yu, xm, yl, 4, Cm(bh), Pick("桥墩系梁高"));
            if (i == 1)
                b->AddDimLinear(xPrev + wc, yu, xPrev + wc, yT, 8, Cm(m_桥墩系梁位置), Pick("桥墩系梁位置"));
        }
    }
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);

    if (DrawStr) {
        const double hc = in.hCenterPos, xr = -hc / e;
        SubViews::RoadCentreLine(*b, xr, 2 * kh, -hb - hm - H6 - kPileLength, -hm - H6 / 2);
        const int toRight = Sign(-in.LorR);
        if (cap) {
            // The text is the road offset of the cap's end, not the span the dimension shows.
            const double s = in.BridgeType == 0 ? toRight : -1;
            const double y = -hb + 0.6 * kh;
            b->AddDimLinear(xr, y, s * W / 2 / e, y, 8.0 * toRight,
                            Numbers::ToText(Numbers::Round(std::fabs(100 * (W / 2 - s * hc)), 1)) + sfx, -1);
        } else {
            b->AddDimLinear(toRight * S / 2 / e, -hb, xr, -hb, 14.0 * toRight,
                            Numbers::ToText(std::fabs((std::fabs(hc) - S / 2) / e * 100)) + sfx, -1);
        }
    }
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // The ground keeps its real distance below the pile tops of the shortened columns.
    SubViews::GroundLine(*b, PtsDMX, Hc - H6);
    return b;
}

glBlockPtr CircularColumnPier::DrawBodyElevation(double x, double yTop, double D, double H, double gL, double gR,
                                                 int32_t col)
{
    auto b = std::make_shared<glBlock>();
    const double r = D / 2, c = 0.26 * D;
    if (gL <= 0 && gR <= 0) {
        const double ya = yTop - H / 2, yb = ya - c;
        b->AddPLine({x - r, ya, 0, x - r, yTop, 0, x + r, yTop, 0, x + r, ya, 0}, false, col);
        b->AddPLine({x - r, yb, 0, x - r, yTop - H, 0, x + r, yTop - H, 0, x + r, yb, 0}, false, col);
        BreakCurves(*b, x, r, ya, yb);
    } else {
        const double y1 = yTop - 0.33 * H, y2 = yTop - 0.67 * H;
        b->AddPLine({x - r, y1 + c, 0, x - r, yTop, 0, x + r, yTop, 0, x + r, y1 + c, 0}, false, col);
        b->AddPLine({x - r, y2 - c, 0, x - r, yTop - H, 0, x + r, yTop - H, 0, x + r, y2 - c, 0}, false, col);
        // The middle piece's side, with the tie beam's gap centred between the breaks.
        const auto side = [&](double xs, double gap) {
            if (gap > 0) {
                const double g = (y1 - y2 - gap) / 2;
                b->AddLine(xs, y1, xs, y1 - g, col);
                b->AddLine(xs, g + y2, xs, y2, col);
            } else {
                b->AddLine(xs, y1, xs, y2, col);
            }
        };
        side(x - r, gL);
        side(x + r, gR);
        BreakCurves(*b, x, r, y1 + c, y1);
        BreakCurves(*b, x, r, y2, y2 - c);
    }
    b->AddDimLinear(x + r, yTop - H, x - r, yTop - H, 8, QStringLiteral("D") + CmTenth(D), Pick("桥墩直径"));
    return b;
}

glBlockPtr CircularColumnPier::DrawPileShaft(double x, double yTop, double D, double L, double tL, double tR,
                                             int32_t col, bool dims)
{
    auto b = std::make_shared<glBlock>();
    const double r = D / 2, ym = yTop - L / 2, c = 0.13 * D;
    // The pile tie beam covers the pile's head in the elevation; its height is passed either way.
    const bool tied = m_设置桩基系梁 != 0;
    const double gl = tied ? tL : 0, gr = tied ? tR : 0;
    b->AddLine(x - r, yTop, x + r, yTop, col);
    b->AddLine(x - r, yTop - gl, x - r, ym + c, col);
    b->AddLine(x + r, yTop - gr, x + r, ym + c, col);
    b->AddPLine({x - r, ym - c, 0, x - r, yTop - L, 0, x + r, yTop - L, 0, x + r, ym - c, 0}, false, col);
    BreakCurves(*b, x, r, ym + c, ym - c);
    if (dims)
        b->AddDimLinear(x + r, yTop - L, x - r, yTop - L, 8, QStringLiteral("D") + CmTenth(D), Pick("桩基直径"));
    return b;
}

glBlockPtr CircularColumnPier::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    // A pier plan is never turned for the far end of a bridge: it is not an abutment's.
    const auto sh = SubViews::ForPlan(in, true, 70, kPlanShearPi);
    const double c = sh.cA, t = sh.t, a = sh.a;
    const double W = m_盖梁宽度, B = m_盖梁厚度, Lc = m_左悬臂长, Rc = m_右悬臂长;
    const double d = m_桥墩直径, Dp = m_桩基直径, bw = m_桥墩系梁宽, tw = m_桩基系梁宽;
    const double Wc = m_承台横向宽;
    const std::vector<double> arr = SpacingList::ParseSpacingList(m_桥墩间距布置);
    const size_t k = arr.size() - 1;
    const double S = SpacingList::SumArray(arr);
    const double x0 = (Lc - Rc) * 0.5 - S / 2; // the cantilevers count also without a cap
    const double wc = HalfChord(d, bw), wp = HalfChord(Dp, tw);
    // Every dimension stands on the cap's upper long edge, where a point u along the cap lies.
    const double y = B / 2;
    const auto u = [&](double along) { return along / c + t * B / 2; };
    QString sfx;

    if (DrawCap && m_设置盖梁 != 0) {
        const double kb = m_设置挡块 == 0 ? 0 : m_挡块下部宽;
        const mDrawCap::CapBeam beam{W, B, Lc, Rc, m_盖梁端部高, m_盖梁中部高, m_挡块上部宽, kb, m_挡块高};
        b->AddBlock(mDrawCap::DrawCapPlan(sh.Signed(in), beam, lColor));
        if (DrawInStructure) {
            sfx = sh.sfx;
            if (m_设置挡块 > 0) {
                b->AddDimLinear(u(-W / 2), y, u(-W / 2 + kb), y, -8, Cm(kb) + sfx, Pick("挡块下部宽"), a);
                b->AddDimLinear(u(W / 2), y, u(W / 2 - kb), y, 8, Cm(kb) + sfx, Pick("挡块下部宽"), a);
            }
            b->AddDimLinear(u(-W / 2), y, u(W / 2), y, -20, Cm(W) + sfx, Pick("盖梁宽度"), a);
            b->AddDimLinear(u(-W / 2), y, -W / (2 * c) - t * B / 2, -y, 8, Cm(B) + sfx, Pick("盖梁厚度"), -a);
            b->AddDimLinear(u(-W / 2), y, u(x0), y, -14, CmTenth(W / 2 + x0) + sfx, -1, a);
            b->AddDimLinear(u(x0 + S), y, u(W / 2), y, -14, Cm(W / 2 - x0 - S) + sfx, -1, a);
        }
    }

    double x = x0;
    for (size_t i = 0; i <= k; ++i) {
        x += arr[i];
        const double xc = x / c;
        const double xPrev = xc - arr[i] / c;
        if (m_设置盖梁 == 0 && m_设置墩顶扩头 > 0)
            b->AddCircle(xc, 0, m_扩头直径 / 2, kWhite, 1, 2);
        b->AddCircle(xc, 0, d / 2, lColor, 1, 2);
        if (DrawInStructure && i > 0)
            b->AddDimLinear(xPrev + t * B / 2, y, xc + t * B / 2, y, -14, CmTenth(arr[i]) + sfx,
                            Pick("桥墩间距布置"), a);
        if (i > 0 && m_设置桥墩系梁 > 0) {
            b->AddLine(xPrev + wc, bw / 2, xc - wc, bw / 2, lColor, 1, 2);
            b->AddLine(xPrev + wc, -bw / 2, xc - wc, -bw / 2, lColor, 1, 2);
        }
        const auto columnDiameter = [&] {
            b->AddDimDiametric(xc, 0, d / 2, 45, Cm(d), Pick("桥墩直径"), QStringLiteral("D"));
        };
        if (m_基础类型 == 0) {
            b->AddCircle(xc, 0, Dp / 2, lColor, 1, 2);
            if (DrawInStructure) {
                b->AddLine(xc, -B / 2, xc, B / 2, kRed, 1, 1);
                if (i == 0)
                    columnDiameter();
                if (i == k && k > 0)
                    b->AddDimDiametric(xc, 0, Dp / 2, 45, Cm(Dp), Pick("桩基直径"), QStringLiteral("D"));
            }
            if (i > 0 && m_设置桩基系梁 > 0) {
                b->AddLine(xPrev + wp, tw / 2, xc - wp, tw / 2, lColor, 1, 2);
                b->AddLine(xPrev + wp, -tw / 2, xc - wp, -tw / 2, lColor, 1, 2);
            }
        } else {
            if (DrawInStructure)
                columnDiameter();
            const bool tiedCaps = m_设置桩基系梁 != 0;
            const double gl = i == 0 || !tiedCaps ? 0 : tw, gr = i == k || !tiedCaps ? 0 : tw;
            b->AddBlock(mDrawPlatformPile::DrawPlatformPilePlan(xc, 0, Wc, m_承台纵向宽, gl, gr, Dp, m_桩基横向排数,
                                                                m_桩基纵向排数, m_桩基横向间距, m_桩基纵向间距,
                                                                DrawInStructure, lColor));
            if (i > 0 && m_设置桩基系梁 > 0) {
                b->AddLine(xc - Wc / 2, tw / 2, xPrev + Wc / 2, tw / 2, lColor);
                b->AddLine(xc - Wc / 2, -tw / 2, xPrev + Wc / 2, -tw / 2, lColor);
            }
        }
    }
    if (DrawInStructure) {
        const double L = HasCap() ? W / 2 : S / 2 + Dp;
        b->AddLine(-L / c - 0.2, 0, L / c + 0.2, 0, kRed, 1, 1);
    }
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    return b;
}

glBlockPtr CircularColumnPier::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double hb = m_支座高, d = m_桥墩直径, Dp = m_桩基直径;
    const double h1 = m_扩头等宽段高, h2 = m_扩头渐变段高;
    const size_t k = SpacingList::ParseSpacingList(m_桥墩间距布置).size() - 1;

    double yT = -hb;
    if (m_设置盖梁 == 1) {
        const double kh = m_设置挡块 == 0 ? 0 : m_挡块高;
        const mDrawCap::CapBeam beam{m_盖梁宽度, m_盖梁厚度, m_左悬臂长, m_右悬臂长, m_盖梁端部高, m_盖梁中部高,
                                     m_挡块上部宽, m_挡块下部宽, kh};
        b->AddBlock(mDrawCap::DrawCapSide(0, -hb, in.ElevaPierLR, beam, m_支座布置, hb, m_支座纵向间距, kCyan, true));
        yT = -hb - m_盖梁中部高;
    } else if (m_设置墩顶扩头 > 0) {
        FlaredHead(*b, 0, -hb, m_扩头直径, d, h1, h2);
        FlaredHeadDims(*b, 0, -hb, m_扩头直径, Dp, h1, h2);
        yT = -hb - h1 - h2;
    }
    if (m_设置盖梁 == 0) {
        // The bearings on the bare column; under a cap its side view draws them.
        const double s = m_支座纵向间距;
        if (m_支座布置 == 1) {
            b->AddRectang(s / 2 - 0.2, 0, s / 2 + 0.2, -hb, kRed);
            b->AddRectang(-s / 2 - 0.2, 0, -s / 2 + 0.2, -hb, kRed);
            b->AddLine(s / 2, 0.1, s / 2, -hb - 0.1, kRed, 1, 1);
            b->AddLine(-s / 2, 0.1, -s / 2, -hb - 0.1, kRed, 1, 1);
            b->AddDimLinear(s / 2, 0, -s / 2, 0, 6, Cm(s), Pick("支座纵向间距"));
        } else {
            b->AddRectang(d / 2 - 0.15, 0, -d / 2 + 0.15, -hb, kRed);
            b->AddLine(0, 0.1, 0, -hb - 0.1, kRed, 1, 1);
        }
    }
    const bool tied = m_设置桥墩系梁 > 0;
    b->AddBlock(DrawBodyElevation(0, yT, d, kColumnHeight, tied ? kTieCut : 0, 0, kCyan));
    if (tied) {
        // The tie beam cut across, at the middle of the drawn column.
        const double w = m_桥墩系梁宽, h = m_桥墩系梁高, ym = yT - kColumnHeight / 2;
        b->AddPLine({-w / 2, ym + h / 2, 0, -w / 2, ym - h / 2, 0, w / 2, ym - h / 2, 0, w / 2, ym + h / 2, 0}, true,
                    kCyan, 1, 2);
        b->AddDimLinear(-w / 2, ym + h / 2, w / 2, ym + h / 2, 6, Cm(w), Pick("桥墩系梁宽"));
        b->AddDimLinear(w / 2, ym - h / 2, w / 2, ym + h / 2, 6, Cm(h), Pick("桥墩系梁高"));
    }

    const double yP = yT - kColumnHeight;
    const double tw = m_桩基系梁宽, th = m_桩基系梁高;
    if (m_基础类型 == 0) {
        b->AddBlock(DrawPileShaft(0, yP, Dp, kPileLength, 0, 0, kCyan, true));
        // "HC" on the pile's edge, "HD" at its drawn tip: a cap as wide as the pile and no thickness.
        PierCommon::SideViewLevelMarks(*b, yP, Dp, 0, 1, 0, Dp, kPileLength);
        if (k > 0 && m_设置桩基系梁 > 0) {
            b->AddRectang(tw / 2, yP, -tw / 2, yP - th, kCyan, 1, 2);
            b->AddDimLinear(tw / 2, yP, -tw / 2, yP, -6, Cm(tw), Pick("桩基系梁宽"));
            b->AddDimLinear(tw / 2, yP - th, tw / 2, yP, 6, Cm(th), Pick("桩基系梁高"));
        }
        b->AddLine(0, m_挡块高, 0, yP - kPileLength - 0.3, kRed, 1, 1);
    } else {
        // No centre line over a pile cap.
        b->AddBlock(mDrawPlatformPile::DrawPlatformPileSide(0, yP, m_承台纵向宽, m_承台厚度, m_设置桩基系梁, tw, th, Dp,
                                                            m_桩基纵向排数, m_桩基纵向间距, kCapPileLength, kCyan));
        PierCommon::SideViewLevelMarks(*b, yP, m_承台纵向宽, m_承台厚度, m_桩基纵向排数, m_桩基纵向间距, Dp,
                                       kCapPileLength);
    }
    PierCommon::SideViewGround(*b, yP);
    return b;
}
