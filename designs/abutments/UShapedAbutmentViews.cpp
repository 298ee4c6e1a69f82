// The U-shaped abutment's three views, in metres with y = 0 at the top of the bearings. The front
// wall is drawn 6 m high in all three, its real height written as "h1"; the real height only
// shifts the ground line.
#include "UShapedAbutment.h"

#include "ModGraphics.h"
#include "Numbers.h"
#include "SubViews.h"

#include <algorithm>
#include <cmath>

namespace {

// Colours are passed as plain int32 codes, the same two that the cap outline and the axis lines
// use in all three views.
constexpr int32_t kCyan = 0xFFFF00;
constexpr int32_t kRed = 255;
constexpr double kWall = 6; // the drawn front wall height

// A length in centimetres as the dimension texts write it, and rounded to a tenth.
QString Cm(double metres) { return Numbers::ToText(metres * 100); }
// Example: 0.12345 m gives 12.345 cm, written to one decimal (about 12.3). Cm writes the product
// as it stands.
QString CmTenth(double metres) { return Numbers::ToText(Numbers::Round(metres * 100, 1)); }

} // namespace

// Draws the elevation in local metres, with x = 0 at the abutment's middle, and always for a left
// abutment. It is mirrored for LorR > 0 and only then shifted to (hCenterPos, ElevaPier).
// GeneralSheet::Draw makes the reverse shift before scaling.
glBlockPtr UShapedAbutment::DrawHDM(const GroundPoints& PtsDMX, bool, bool DrawStr, double)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    // Each x is divided by the factor e that ForElevation picks for this view. Widths measured
    // along the skew get the suffix sfx.
    const auto skew = SubViews::ForElevation(in, DrawStr);
    const double c = skew.e;
    const QString& s = skew.sfx;
    const double L = in.WidthB * 0.5, R = RightHalf();
    const double hs = m_支座高, Hc = m_台帽高, tw = m_翼墙顶宽, m = m_翼墙上边距, BH = in.BeamHeightL;
    // Levels run downward from the bearings. Example: hs 0.2, Hc 1.2 and a footing 1.5 thick give
    // yt -0.2, yc -1.4, yf -7.4 (always kWall below the cap) and yb -8.9. yr is the top of the
    // back wall and the wings.
    const double yt = -hs, yc = yt - Hc, yf = yc - kWall, yb = yf - m_基础厚度, yr = in.hLayerHeightL + BH;
    const double xl = -L / c, xr = R / c;
    // The footing stands out by the side offset on the left. On the right it does so only for
    // BridgeType != 0. Example: L = R = 6, offset 0.5, c = 1 gives -6.5 to 6.5, or -6.5 to 6 for a
    // one-winged bridge.
    const double xfL = (-L - m_侧襟边宽) / c, xfR = (R + (in.BridgeType == 0 ? 0 : m_侧襟边宽)) / c;
    const double xwL = (tw - L) / c, xwR = (R - tw) / c;
    // d is the horizontal run of the wing's inner face from yr - m down to the footing top, as the
    // dashed polylines below use it.
    const double d = WingBatterRun();
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };

    // The cap is a closed rectangle from yt to yc. The wall outline that follows is left open, so
    // that it joins the cap.
    b->AddPLine({xl, yt, 0, xl, yc, 0, xr, yc, 0, xr, yt, 0}, true, kCyan);
    if (DrawStr) {
        b->AddElevationMark(xr, yt, QStringLiteral("HA1"), true, -1, 0, 1);
        b->AddElevationMark(xl, yt, QStringLiteral("HA2"), false, -1, 0, 1);
        b->AddElevationMark(0, yb, QStringLiteral("HB"), true, -1, 0, 1);
    }
    b->AddBlock(ModGraphics::DrawShearKeys(in, hs, m_挡块高, m_挡块宽, skew.a, DrawStr), true);
    b->AddPLine({xl, yf, 0, xl, yr, 0, xr, yr, 0, xr, yf, 0}, false, kCyan);
    b->AddPLine({xfL, yf, 0, xfL, yb, 0, xfR, yb, 0, xfR, yf, 0}, true, kCyan);
    b->AddDimLinear(xfL, yf, xfL, yb, 8, Cm(m_基础厚度), pick("基础厚度"));
    if (DrawStr) {
        b->AddDimLinear(xr, BH, xl, BH, 14, CmTenth(R + L) + s);
        b->AddDimLinear(xfL, yb, xfR, yb, 8, CmTenth(xfR - xfL));
        b->AddDimLinear(xl, yt, xl, yc, 8, Cm(Hc), pick("台帽高"));
        // The mark's side is set in the unmirrored drawing. For LorR > 0 it is read from hSupRight
        // and the test is inverted, because the whole block is flipped afterwards.
        const bool right = in.LorR > 0 ? in.hSupRight < 0 : in.hSupLeft > 0;
        b->AddDimPo(0, 0.1 - hs, QStringLiteral("i%"), right);
    } else {
        // Without texts only the cap height is dimensioned, 0.5 in from the left edge rather than
        // on it.
        b->AddDimLinear(0.5 - L, yt, 0.5 - L, yc, 8, Cm(Hc), pick("台帽高"));
    }

    // The left wing's inner face, dashed: down m from the top, then along the batter to the
    // footing top at xwL + d.
    b->AddPLine({xwL, yr, 0, xwL, yr - m, 0, xwL + d, yf, 0}, false, kCyan, 1, 2);
    b->AddDimLinear(xl, yr, xl, yr - m, 8, Cm(m), pick("翼墙上边距"));
    if (DrawStr)
        b->AddDimLinear(xwL, BH, xl, BH, 8, Cm(tw) + s, pick("翼墙顶宽"));
    if (in.BridgeType != 0) {
        b->AddPLine({xwR, yr, 0, xwR, yr - m, 0, xwR - d, yf, 0}, false, kCyan, 1, 2);
        b->AddDimLinear(xr, yr, xr, yr - m, 8, Cm(m), pick("翼墙上边距"));
        if (DrawStr)
            b->AddDimLinear(xwR, BH, xr, BH, 8, Cm(tw) + s, pick("翼墙顶宽"));
    }
    b->AddLine(xwL, BH - 0.3, in.BridgeType == 0 ? xr : xwR, BH - 0.3, kCyan, 1, 2);

    // Mirror gets the points (0, 0) and (0, 100), so the left-handed drawing also serves the right
    // abutment. The centre line and the shift come after it and are not flipped.
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    if (DrawStr)
        SubViews::RoadCentreLine(*b, -in.hCenterPos / c, 2 * m_挡块高, yb - 0.5, -Hc - 2);
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // The ground keeps its real place against the footing, which the view draws kWall below the cap.
    SubViews::GroundLine(*b, PtsDMX, m_前墙高度 - kWall);
    return b;
}

// Draws the plan with y measured back from the bearing line y = 0. It uses the same stations as
// the side view's x, and sheared x for the skew.
glBlockPtr UShapedAbutment::DrawPLAN(bool DrawInStructure, bool, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    // sh.X(x, y) shears a square x by its y. cA divides widths along the axis, and a is the angle
    // that skewed dimensions are drawn at.
    const auto sh = SubViews::ForPlan(in, DrawInStructure);
    const double c = sh.cA, a = sh.a;
    const QString& s = sh.sfx;
    const double L = in.WidthB * 0.5, R = RightHalf(), d = WingBatterRun();
    const double tw = m_翼墙顶宽, side = m_侧襟边宽;
    // Example: offset 0, back wall 0.5, cap 1.6, batter 4, front and rear toes 0.5 and footing 5
    // give yW 0, yK -0.5, yC -0.8, yF 0.8, yFW 0.7, yT -2.3, yFF 1.2, yB -3.8 and yE -3.3.
    const double yW = -in.桥台偏距, yK = yW - m_背墙厚, yC = yK - 0.3, yF = yC + m_台帽宽, yFW = yF - 0.1;
    const double yT = yC - kWall / m_前墙背坡度, yFF = yFW + m_前襟边宽, yB = yFF - m_基础长度, yE = yB + m_后襟边宽;
    // The wing walls' inner faces at the footing top (left and right) and at their top.
    const double fL = tw - L + d, fR = R - tw - d, wL = tw - L, wR = R - tw;
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };

    // A polyline through square (x, y) points, sheared to the skew.
    auto skewed = [&](std::initializer_list<std::pair<double, double>> square) {
        std::vector<double> pts;
        for (const auto& [x, y] : square)
            pts.insert(pts.end(), {sh.X(x, y), y, 0});
        return pts;
    };
    auto line = [&](double x1, double y1, double x2, double y2, int16_t lineType) {
        b->AddLine(sh.X(x1, y1), y1, sh.X(x2, y2), y2, lColor, 1, lineType);
    };

    // The red bearing line overruns both skewed edges by 0.5.
    b->AddLine(-L / c - 0.5, 0, R / c + 0.5, 0, kRed, 1, 1);
    const bool twoWings = in.BridgeType != 0;
    const std::vector<double> footing =
        twoWings ? skewed({{fL, yE}, {fL, yB}, {-L - side, yB}, {-L - side, yFF}, {R + side, yFF}, {R + side, yB},
                           {fR, yB}, {fR, yE}})
                 : skewed({{fL, yE}, {fL, yB}, {-L - side, yB}, {-L - side, yFF}, {R, yFF}});
    b->AddPLine(footing, false, lColor);
    if (DrawInStructure) {
        // A single-sided bridge's footing ends at R with no side offset; its chain keeps the eight
        // dimensions of the two-winged one, the last offset measured back from that end.
        const double X2 = footing[6], X3 = footing[9], X4 = footing[12];
        // e and w are the side offset and the wing's top width as x lengths on the skew.
        const double e = side / c, w = tw / c, x0 = std::min(X2, X3);
        b->AddDimLinear(x0, yB, x0, yFF, -8, Cm(m_基础长度), pick("基础长度"));
        b->AddDimLinear(X3, yFF, X3 + e, yFF, -8, Cm(side), pick("侧襟边宽"), a, QString(), s);
        b->AddDimLinear(X3 + e, yFF, X4 - e, yFF, -8, Cm(R + L), -1, a, QString(), s);
        b->AddDimLinear(X4 - e, yFF, X4, yFF, -8, Cm(side), pick("侧襟边宽"), a, QString(), s);
        b->AddDimLinear(X3, yFF, X4, yFF, -14, Cm(R + L + 2 * side), -1, a, QString(), s);
        b->AddDimLinear(X2, yB, X2 + e, yB, 8, Cm(side), pick("侧襟边宽"), a, QString(), s);
        b->AddDimLinear(X2 + e, yB, X2 + e + w, yB, 8, Cm(tw), pick("翼墙顶宽"), a, QString(), s);
        b->AddDimLinear(X2 + e + w, yB, X2 + e + w + d / c, yB, 8, CmTenth(d), -1, a, QString(), s);
    }
    if (twoWings) {
        b->AddPLine(skewed({{fL, yT}, {fL, yE}, {-L, yE}, {-L, yF}, {R, yF}, {R, yE}, {fR, yE}, {fR, yT}}), false,
                    lColor);
        b->AddPLine(skewed({{wL, yE}, {wL, yK}, {wR, yK}, {wR, yE}}), false, lColor);
        // The front wall's batter face, closed between the wings at yT and at yC.
        b->AddPLine(skewed({{fR, yT}, {fL, yT}, {wL, yC}, {wR, yC}}), true, lColor);
        line(-L, yW, R, yW, 0);
        line(-L, yFW, R, yFW, 2);
    } else {
        b->AddPLine(skewed({{fL, yT}, {fL, yE}, {-L, yE}, {-L, yF}, {R, yF}}), false, lColor);
        b->AddPLine(skewed({{wL, yE}, {wL, yK}, {R, yK}}), false, lColor);
        b->AddPLine(skewed({{R, yT}, {fL, yT}, {wL, yC}, {R, yC}}), false, lColor);
        line(-L, yW, R, yW, 0);
        line(-L, yFW, R, yFW, 2);
        // A one-winged plan closes its right end with a single line from the footing front to yT.
        line(R, yFF, R, yT, 0);
    }
    // The shear keys' faces, as DrawShearKeys places them: WidthDL / 2 + 0.05 from the middle, and
    // a key width further out.
    const double k = in.WidthDL / 2 + 0.05;
    for (double x : {k, k + m_挡块宽, -k, -k - m_挡块宽})
        line(x, yF, x, yW, 0);

    // The approach slab shows only outside the structure view. It starts at the back wall's rear
    // face, goes back by its length, and stays 0.5 in from each edge.
    if (in.搭板长 > 0 && !DrawInStructure) {
        const double y0 = -m_台帽宽 / 2 + m_背墙厚, y1 = y0 - in.搭板长, h = in.WidthB / 2 - 0.5;
        const std::vector<double> slab = skewed({{-h, y0}, {-h, y1}, {h, y1}, {h, y0}});
        b->AddPLine(slab, true, lColor, 1, 2);
        // slab[0] and slab[6] are the x of the slab's first and third points (opposite corners),
        // so xm lies midway across the skewed slab.
        const double xm = (slab[0] + slab[6]) / 2;
        b->AddDimLinear(xm, y0, xm, y1, 0, Cm(in.搭板长));
    }
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    // The second mirror flips across the line through (0, 0) and (100, 0), and only in the
    // standalone plan.
    if (!DrawInStructure && in.AbutSE > 0)
        b->Mirror(0, 0, 100, 0, false);
    return b;
}

// Draws the side view. Its x axis runs along the bridge, with the same stations the plan uses for
// y, and it is not mirrored or shifted.
glBlockPtr UShapedAbutment::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double hs = m_支座高, Hc = m_台帽高, kh = m_挡块高, m = m_翼墙上边距, Bc = m_台帽宽, tb = m_背墙厚;
    const double BH = in.BeamHeightL, HL = in.hLayerHeightL, o = in.桥台偏距, run = kWall / m_前墙背坡度;
    const double yt = -hs, yc = yt - Hc, yf = yc - kWall, yb = yf - m_基础厚度, yr = HL + BH;
    const double xW = -o, xK = xW - tb, xC = xK - 0.3, xF = xC + Bc, xFW = xF - 0.1, xT = xC - run;
    const double xFF = xFW + m_前襟边宽, xB = xFF - m_基础长度, xE = xB + m_后襟边宽;
    // xD is the column where the vertical dimensions stand, Bc - tb - 0.3 from the origin.
    const double xS = m_支撑中心线位置 - o, xD = Bc - tb - 0.3;
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };

    b->AddLine(xS, BH, xS, -hs - 0.5, kRed, 1, 1);
    b->AddDimLeader(xS, 0.7 * BH, xS + 0.2, BH, QStringLiteral("支撑中心线"), -1);
    b->AddDimLinear(xW, BH, xS, BH, -8, Cm(m_支撑中心线位置), pick("支撑中心线位置"));
    if (HL > 0)
        b->AddDimLinear(xD, yr, xD, BH, -14, Cm(HL));
    // The back wall, the 0.3 corbel step, the cap and the return to the start make one polyline.
    b->AddPLine({xW, yt, 0, xW, yr, 0, xK, yr, 0, xK, BH - 0.3, 0, xC, BH - 0.3, 0, xC, yc, 0, xF, yc, 0, xF, yt, 0,
                 xW, yt, 0},
                false, kCyan);
    // The corbel step is fixed at 0.3, so it is written "30" with no table link. The same goes for
    // the 0.1 front setback below.
    b->AddDimLinear(xC, BH, xK, BH, -8, QStringLiteral("30"));
    b->AddDimLinear(xK, BH, xW, BH, -8, Cm(tb), pick("背墙厚"));
    b->AddDimLinear(xF - 0.1, yc, xF, yc, 6, QStringLiteral("10"));
    b->AddDimLinear(xC, yc, xF, yc, 12, Cm(Bc), pick("台帽宽"));
    b->AddPLine({xW, yt + kh, 0, xF, yt + kh, 0, xF, yt, 0}, false, kCyan);
    b->AddDimLinear(xD, yt + kh, xD, yt, -8, Cm(kh), pick("挡块高"));
    b->AddDimLinear(xD, yt, xD, yc, -8, Cm(Hc), pick("台帽高"));
    b->AddLine(xFW, yc, xFW, yf, kCyan);
    // The front wall's back batter, dashed, from the cap's back corner to xT, run kWall / batter
    // behind it.
    b->AddLine(xC, yc, xT, yf, kCyan, 1, 2);
    b->AddDimLinear(xD, BH, xD, yt, -14, Cm(BH + hs));
    // The wall is drawn kWall high, so its dimension shows "h1". Ld1 and Lc1 below do the same for
    // the footing parts that depend on it.
    b->AddDimLinear(xD, yc, xD, yf, -8, QStringLiteral("h1"));
    b->AddDimLinear(xD, yf, xD, yb, -8, Cm(m_基础厚度), pick("基础厚度"));
    // The slope text stands halfway down the batter, rotated by atan of the batter ratio.
    b->AddDimText(xC - 0.5 * run - 0.1, yc - 3, Numbers::ToText(m_前墙背坡度) + QStringLiteral(":1"),
                  std::atan(m_前墙背坡度), -1, 1, 1, -1);
    b->AddPLine({xFF, yf, 0, xB, yf, 0, xB, yb, 0, xFF, yb, 0}, true, kCyan);
    b->AddDimLinear(xFF, yb, xB, yb, -8, Cm(m_基础长度), pick("基础长度"));
    b->AddDimLinear(xB, yf, xE, yf, -8, Cm(m_后襟边宽), pick("后襟边宽"));
    b->AddDimLinear(xE, yf, xT, yf, -8, QStringLiteral("Ld1"));
    b->AddDimLinear(xT, yf, xFW, yf, -8, QStringLiteral("Lc1"));
    b->AddDimLinear(xFW, yf, xFF, yf, -8, Cm(m_前襟边宽), pick("前襟边宽"));
    b->AddDimLinear(xB, yf, xB, yb, 8, Cm(m_基础厚度), pick("基础厚度"));
    b->AddPLine({xK, yr, 0, xE, yr, 0, xE, yf, 0}, false, kCyan);
    b->AddLine(xC, yr - m, xE, yr - m, kCyan, 1, 2);
    b->AddDimLinear(xE, yr, xE, yr - m, 8, Cm(m), pick("翼墙上边距"));
    // Measured to the corbel's back face while drawn to the back wall's: 0.3 short of its span.
    b->AddDimLinear(xE, BH, xK, BH, -14, Cm(m_基础长度 - Bc + 0.1 - m_前襟边宽 - m_后襟边宽));
    return b;
}
