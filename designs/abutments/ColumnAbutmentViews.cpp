// The column abutment's three views, in metres with y = 0 at the top of the bearings.
#include "ColumnAbutment.h"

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
    const double extra = in.BridgeType == 0 ? WS - 0.01 : 0; // a single-sided bridge's cap runs on
    const double R = W / 2 + extra;
    const double T = in.BeamHeightL + in.hLayerHeightL;
    const double P = -hs - Hc;
    const double x1 = -s * (n - 1) / 2 / e;
    const double left = -W / 2 / e;

    b->AddPLine({left, -hs, 0, left, P, 0, R / e, P, 0, R / e, -hs, 0}, true, kCyan);
    if (DrawStr) {
        b->AddElevationMark(R / e, -hs, QStringLiteral("HA1"), true, -1, 0, 1);
        b->AddElevationMark(left, -hs, QStringLiteral("HA2"), false, -1, 0, 1);
    }
    b->AddBlock(ModGraphics::DrawShearKeys(in, hs, m_挡块高, m_挡块宽, skew.a, DrawStr), true);

    const double innerL = (-W / 2 + 0.5) / e, innerR = (W / 2 - 0.5) / e;
    b->AddLine(innerL, T, innerL, P, kCyan, 1, 2);
    if (in.BridgeType >= 1) {
        b->AddLine(innerR, T, innerR, P, kCyan, 1, 2);
        b->AddPLine({left, -hs, 0, left, T, 0, innerL, T, 0, innerL, T - 0.1, 0, innerR, T - 0.1, 0, innerR, T, 0,
                     W / 2 / e, T, 0, W / 2 / e, -hs, 0},
                    true, kCyan);
    } else {
        const double end = (W / 2 + WS - 0.01) / e;
        b->AddPLine({left, -hs, 0, left, T, 0, innerL, T, 0, innerL, T - 0.1, 0, end, T - 0.1, 0, end, -hs, 0}, true,
                    kCyan);
    }

    if (DrawStr) {
        if (in.BridgeType == 0)
            b->AddDimLinear((W / 2 + WS - 0.01) / e, in.BeamHeightL, left, in.BeamHeightL, 8,
                            CmTenth(W + WS - 0.01) + sfx);
        else
            b->AddDimLinear(W / 2 / e, in.BeamHeightL, left, in.BeamHeightL, 8, CmTenth(W) + sfx);
        b->AddDimLinear(left, T, left, T - 0.1, 8, QStringLiteral("10"));
        b->AddDimLinear(left, T - 0.1, left, -hs, 8, CmTenth(T - 0.1 + hs));
        b->AddDimLinear(left, -hs, left, P, 8, Cm(Hc), 6);
        b->AddDimPo(0, -hs + 0.1, QStringLiteral("i%"), SubViews::SlopeToTheRight(in));
    } else {
        b->AddDimLinear(-W / 2 + 0.5, -hs, -W / 2 + 0.5, P, 8, Cm(Hc), 6);
    }
    if (DimPileLength)
        b->AddDimLinear(-W / 2 + 0.5, P, -W / 2 + 0.5, P - 9, 8, CmTenth(in.PileLength));

    double x = x1;
    for (int32_t i = 1; i <= n; ++i, x += s / e) {
        const QString k = Numbers::ToText(n + 1 - i);
        if (i > 1)
            b->AddDimLinear(x - s / e, P, x, P, 8, Cm(s) + sfx, 1);
        b->AddBlock(GeneralSheet::DrawBlockOutline(x, P, D, 9, PileBreak::ColumnAbutment()), true);
        b->AddLine(x, P + 0.3, x, P - 9 - 0.3, kRed, 1, 1);
        b->AddDimLinear(x + D / 2, -Hc - 9, x - D / 2, -Hc - 9, 8, QStringLiteral("D") + Cm(D), 2);
        if (DrawStr) {
            b->AddElevationMark(x, P, QStringLiteral("HB") + k, true, -1, 0, 1);
            b->AddElevationMark2(x + D / 2, P - 9, QStringLiteral("HC") + k, true, -1, 0, 1);
            b->AddDimLinear(x - D / 2, P, x - D / 2, P - 9, 8, QStringLiteral("L") + k);
        }
    }
    const double edge = (W - (n - 1) * s) / 2;
    b->AddDimLinear(left, P, x1, P, 8, Cm(edge) + sfx);
    b->AddDimLinear(-x1, P, R / e, P, 8, Cm(edge + extra) + sfx);

    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    if (DrawStr)
        SubViews::RoadCentreLine(*b, -in.hCenterPos / e, 2 * m_挡块高, P - 9, -Hc - 3);
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    SubViews::GroundLine(*b, PtsDMX);
    return b;
}

glBlockPtr ColumnAbutment::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    if (m_桩根数 < 1)
        m_桩根数 = 1;
    const SubInfo& in = *m_info;
    const double Bc = m_台帽宽, tb = m_背墙厚, le = m_耳墙长, s = m_桩间距, D = m_桩基直径, kw = m_挡块宽;
    const int32_t n = m_桩根数;
    const double W = in.WidthB, WS = in.WidthS, WDL = in.WidthDL;
    const auto sh = SubViews::ForPlan(in, DrawInStructure);
    const double a = sh.a;
    const QString& sfx = sh.sfx;
    const double R = W / 2 + (in.BridgeType == 0 ? WS - 0.01 : 0);
    const double x1 = -s * (n - 1) / 2;
    const double Yf = Bc / 2, Yb = -Bc / 2 + tb, yB = -Bc / 2, Ye = -Bc / 2 - le + tb, yd = -Bc / 2 - 0.3;
    const double Ys = -Bc / 2 - in.搭板长 + tb;
    // A dimension between two (u, Y) points of the sheared plan.
    auto dim = [&](double u1, double Y1, double u2, double Y2, double dist, const QString& text, double twist) {
        b->AddDimLinear(sh.X(u1, Y1), Y1, sh.X(u2, Y2), Y2, dist, text, -1, twist);
    };
    auto closed = [&](std::initializer_list<std::pair<double, double>> uv, int16_t lineType = 0) {
        std::vector<double> pts;
        for (const auto& [u, Y] : uv)
            pts.insert(pts.end(), {sh.X(u, Y), Y, 0});
        b->AddPLine(pts, true, lColor, 1, lineType);
    };
    auto line = [&](double u1, double Y1, double u2, double Y2) {
        b->AddLine(sh.X(u1, Y1), Y1, sh.X(u2, Y2), Y2, lColor);
    };

    const double q = WDL / 2 + 0.05;
    if (DrawInStructure) {
        dim(-W / 2, yd, x1, yd, 8, CmTenth(W / 2 + x1) + sfx, a);
        dim(-x1, yd, R, yd, 8, CmTenth(R - x1 - (n - 1) * s) + sfx, a);
        dim(-W / 2, yd, R, yd, 14, Cm(W / 2 + R) + sfx, a);
        dim(-W / 2, Yf, -q - kw, Yf, -8, CmTenth((W - WDL) / 2 - kw - 0.05) + sfx, a);
        dim(-q - kw, Yf, -q, Yf, -8, Cm(kw) + sfx, a);
        dim(-q, Yf, q, Yf, -8, CmTenth(WDL + 0.1) + sfx, a);
        dim(q, Yf, q + kw, Yf, -8, Cm(kw) + sfx, a);
        dim(q + kw, Yf, R, Yf, -8, CmTenth(R - q - kw) + sfx, a);
    }
    double u = x1;
    for (int32_t i = 1; i <= n; ++i, u += s) {
        b->AddCircle(u / sh.cA, 0, D / 2, lColor, 1, 2);
        if (DrawInStructure) {
            b->AddDimDiametric(u / sh.cA, 0, D / 2, 45, QStringLiteral("D") + Cm(D), -1);
            if (i > 1)
                dim(u - s, yd, u, yd, 8, CmTenth(s) + sfx, a);
        }
    }
    if (DrawInStructure)
        b->AddLine(-W / 2 / sh.cA - 0.3, 0, W / 2 / sh.cA + 0.3, 0, kRed, 1, 1);

    if (DrawCap) {
        closed({{-W / 2, Yb}, {R, Yb}, {R, Yf}, {-W / 2, Yf}});
        if (DrawInStructure) {
            b->AddDimLinear(0, Yb, 0, yB, 8, Cm(tb), 20);
            b->AddDimLinear(0, yB, 0, yd, 8, QStringLiteral("30"));
        }
        for (double u : {q, q + kw, -q, -q - kw})
            line(u, Yf, u, Yb);
        closed({{-W / 2, Yb}, {-W / 2, Ye}, {-W / 2 + 0.5, Ye}, {-W / 2 + 0.5, Yb}});
        if (DrawInStructure) {
            dim(-W / 2, Ye, -W / 2 + 0.5, Ye, 6, QStringLiteral("50") + sfx, a);
        } else if (in.搭板长 > 0) {
            closed({{-W / 2 + 0.5, Yb}, {-W / 2 + 0.5, Ys}, {W / 2 - 0.5, Ys}, {W / 2 - 0.5, Yb}}, 2);
            const double Xm = (sh.X(-W / 2 + 0.5, Yb) + sh.X(W / 2 - 0.5, Ys)) / 2;
            b->AddDimLinear(Xm, Yb, Xm, Ys, 0, Cm(in.搭板长));
        }
        if (in.BridgeType != 0) {
            closed({{W / 2, Yb}, {W / 2, Ye}, {W / 2 - 0.5, Ye}, {W / 2 - 0.5, Yb}});
            if (DrawInStructure)
                dim(R - 0.5, Ye, R, Ye, 8, QStringLiteral("50") + sfx, a);
            line(-W / 2 + 0.5, yB, W / 2 - 0.5, yB);
            line(-W / 2 + 0.5, yd, W / 2 - 0.5, yd);
        } else {
            line(-W / 2 + 0.5, yB, R, yB);
            line(-W / 2 + 0.5, yd, R, yd);
            line(R, 0, R, yd);
        }
        if (DrawInStructure) {
            const double X = -W / 2 / sh.cA + Ye * sh.t;
            b->AddDimLinear(X, Yf, X, 0, 8, Cm(Bc / 2));
            b->AddDimLinear(X, 0, X, Yb, 8, Cm(Bc / 2 - tb));
            b->AddDimLinear(X, Yb, X, Ye, 8, Cm(le));
        }
    }
    if (!DrawInStructure) {
        const double d = Bc * 0.5 - tb - in.桥台偏距;
        b->Change(0, 0, d * sh.t, d, 0, 1);
    }
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    if (!DrawInStructure && in.AbutSE > 0)
        b->Mirror(0, 0, 100, 0, false);
    return b;
}

glBlockPtr ColumnAbutment::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double Bc = m_台帽宽, Hc = m_台帽高, hs = m_支座高, tb = m_背墙厚, le = m_耳墙长, cl = m_支撑中心线位置;
    const double kh = m_挡块高, D = m_桩基直径, BH = in.BeamHeightL, HL = in.hLayerHeightL;
    const double P = -hs - Hc, xw = -Bc / 2 + tb, xs = xw + cl, T = HL + BH, xe = xw - le + 0.75, G = P - 1.2;

    b->AddLine(0, P + 0.3, 0, P - 9 - 0.5, kRed, 1, 1);
    b->AddLine(xs, BH, xs, -hs - 0.5, kRed, 1, 1);
    b->AddDimLeader(xs, 0.7 * BH, xs + 0.2, BH, QStringLiteral("支撑中心线"), -1);
    b->AddDimLinear(xw, BH, xs, BH, -8, Cm(cl), 16);
    b->AddBlock(ModGraphics::DrawApproachSlab(Bc, le, tb, BH, HL, hs, kCyan, 0, 0), true);
    b->AddDimLinear(-Bc / 2 - 0.3, BH, -Bc / 2, BH, -8, QStringLiteral("30"));
    b->AddDimLinear(-Bc / 2, BH, xw, BH, -8, Cm(tb), 20);
    b->AddDimLinear(xw - le, BH, xw, BH, -14, Cm(le), 9);
    b->AddDimLinear(-Bc / 2, P, Bc / 2, P, 8, Cm(Bc), 7);
    b->AddPLine({-Bc / 2, -hs, 0, -Bc / 2, P, 0, Bc / 2, P, 0, Bc / 2, -hs, 0, xw, -hs, 0}, false, kCyan);
    b->AddPLine({xw, -hs + kh, 0, Bc / 2, -hs + kh, 0, Bc / 2, -hs, 0}, false, kCyan);
    b->AddDimLinear(Bc / 2, -hs + kh, Bc / 2, -hs, -8, Cm(kh), 5);
    b->AddDimLinear(Bc / 2, -hs, Bc / 2, P, -8, Cm(Hc), 6);
    if (HL > 0)
        b->AddDimLinear(Bc, T, Bc, BH, -8, Cm(HL));
    b->AddDimLinear(Bc, BH, Bc, -hs, -8, Cm(BH + hs));
    b->AddBlock(GeneralSheet::DrawBlockOutline(0, P, D, 9, PileBreak::ColumnAbutment()), true);
    b->AddDimDiametric(0, P - 4.5, D / 2, 0, QStringLiteral("D") + Cm(D), 2);
    for (const auto& [dx, dy] : {std::pair{0.0, -2.5}, {0.5, -1.8}, {0.7, -1.3}, {1.6, -1.8}})
        b->AddLine(xe, T, xe + dx, T + dy, kGrey);
    b->AddLine(xe, T, xe + (T + Hc + 1.2) * 1.5, G, kGrey);
    b->AddDimText(xe + (T + Hc) * 1.5, P + 0.1, QStringLiteral("1:1.5"), 1017.876019763092 / 180, -1, 0, 1, -1);
    b->AddPLine({-6, G, 0, 6, G, 0}, false, kGrey);
    b->AddBlock(ModGraphics::DrawGroundHatch(-5.5, G), true);
    b->AddBlock(ModGraphics::DrawGroundHatch(5.5, G), true);
    return b;
}
