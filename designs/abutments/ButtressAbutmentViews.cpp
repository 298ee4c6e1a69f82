// The buttress abutment's three views, in metres with y = 0 at the top of the bearings. The wall
// between cap and pile cap is drawn 4.5 m high (0.5 + 4) whatever the buttress height, and the
// piles 3.5 m long; letters stand for the real sizes.
#include "ButtressAbutment.h"

#include "GeneralSheet.h"
#include "KeyHash.h"
#include "ModGraphics.h"
#include "Numbers.h"
#include "SubViews.h"

#include <cmath>

namespace {

constexpr int32_t kCyan = 0xFFFF00;
constexpr int32_t kRed = 255;

// Metres times 100 as text, with no rounding.
QString Cm(double metres) { return Numbers::ToText(metres * 100); }
// Rounded to one decimal, for labels built from sums of metres.
QString Tenth(double value) { return Numbers::ToText(Numbers::Round(value, 1)); }
// A dimension's pick key: the hash of the row key, as the value keys dispatch by hash.
int32_t Pick(const char* key) { return KeyHash(QString::fromUtf8(key)); }

} // namespace

glBlockPtr ButtressAbutment::DrawHDM(const GroundPoints& PtsDMX, bool DimPileLength, bool DrawStr, double)
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const int32_t n = ClampButtresses();
    // Piles are drawn 3.5 long on the sheet and 7 long when drawn alone, whatever their real
    // length.
    const double p = DrawStr ? 3.5 : 7;
    // w extends the right end by WidthS - 0.01, only when BridgeType is 0.
    const double w = in.BridgeType == 0 ? in.WidthS - 0.01 : 0;
    const auto skew = SubViews::ForElevation(in, DrawStr);
    const double c = skew.e;
    const QString& s = skew.sfx;
    // L is half the cap length, and R adds w, so the cap spans L + R.
    const double L = in.WidthB / 2, R = L + w;
    // Levels going down from the bearings' top. With the defaults 0.12, 0.6 and 1.5: yt -0.12, yc
    // -0.72, ym -1.22, yf -5.22 and yb -6.72.
    const double yt = -m_支座高, yc = yt - m_台帽高, ym = yc - 0.5, yf = yc - 0.5 - 4, yb = yf - m_承台高;
    const double yr = in.hLayerHeightL + in.BeamHeightL;
    // Equals yr - 支座高 - 3.75, where the ear walls' dashed inner faces end.
    const double ye = in.BeamHeightL - m_支座高 + in.hLayerHeightL - 0.75 - 3;
    const int32_t m = m_桩根数;
    // The first pile's x, with the piles centred on 0. Every across-bridge x here is divided by c.
    const double xp = -(m - 1) * m_桩间距 / 2 / c;
    // Spaces the buttresses' left faces so the first starts at `left` and the last ends at
    // `right`. A span of 12, t = 0.6 and n = 5 give d = 2.85.
    const double d = ((L + R) / c - m_扶壁板厚) / (n - 1);
    const double left = -L / c, right = R / c, innerL = (0.5 - L) / c;

    b->AddBlock(ModGraphics::DrawShearKeys(in, m_支座高, m_挡块高, m_挡块宽, skew.a, DrawStr), true);
    b->AddPLine({left, yt, 0, left, yc, 0, right, yc, 0, right, yt, 0}, true, kCyan);
    if (DrawStr) {
        b->AddElevationMark(right, yt, QStringLiteral("HA1"), true, -1, 0, 1);
        b->AddElevationMark(left, yt, QStringLiteral("HA2"), false, -1, 0, 1);
        b->AddElevationMark(0, yf, QStringLiteral("HB"), true, -1, 0, 1);
    }
    // The left ear wall's inner face is dashed from the road down to ye, then across to the outer
    // face.
    b->AddLine(innerL, yr, innerL, ye, kCyan, 1, 2);
    b->AddLine(innerL, ye, left, ye, kCyan, 1, 2);
    // Starts at the cap top on the left end, rises to the road, crosses the ear wall's 0.5 to
    // innerL, then drops 0.1 to the back wall top.
    std::vector<double> wall = {left, yt, 0, left, yr, 0, innerL, yr, 0, innerL, yr - 0.1, 0};
    // Without a right ear wall, the back wall top runs on to L + WidthS - 0.01. With one, it rises
    // at innerR to the road, spans to L and drops to the cap.
    if (in.BridgeType <= 0) {
        const double end = (L + in.WidthS - 0.01) / c;
        wall.insert(wall.end(), {end, yr - 0.1, 0, end, yt, 0});
    } else {
        const double innerR = (L - 0.5) / c;
        b->AddLine(innerR, yr, innerR, ye, kCyan, 1, 2);
        b->AddLine(innerR, ye, L / c, ye, kCyan, 1, 2);
        wall.insert(wall.end(), {innerR, yr - 0.1, 0, innerR, yr, 0, L / c, yr, 0, L / c, yt, 0});
    }
    b->AddPLine(wall, true, kCyan);

    const int32_t capHeight = Pick("台帽高"), pileCapHeight = Pick("承台高"), buttressHeight = Pick("扶壁板高");
    if (DrawStr) {
        // The overall length along the beam's underside, in cm to one decimal, with sfx as the
        // last argument.
        b->AddDimLinear(right, in.BeamHeightL, left, in.BeamHeightL, 8, Tenth((L + R) * 100), -1, 0, QString(), s);
        b->AddDimLinear(left, yr, left, yr - 0.1, 8, QStringLiteral("10"));
        // The back wall below the 0.1 runs from yr - 0.1 down to yt, so its height is yr - 0.1 +
        // 支座高.
        b->AddDimLinear(left, yr - 0.1, left, yt, 8, Tenth((yr - 0.1 + m_支座高) * 100));
        b->AddDimLinear(left, yt, left, yc, 8, Cm(m_台帽高), capHeight);
        b->AddDimLinear(left, yf, left, yb, 8, Cm(m_承台高), pileCapHeight);
        // Labelled L, since the drawn length p is not the real one.
        b->AddDimLinear(left, yb, left, yb - p, 8, QStringLiteral("L"));
        // The i% mark points right when, on a right-hand abutment, hSupRight is negative, or
        // otherwise when hSupLeft is positive.
        const bool toRight = in.LorR > 0 ? in.hSupRight < 0 : in.hSupLeft > 0;
        b->AddDimPo(0, yt + 0.1, QStringLiteral("i%"), toRight);
    } else {
        // Drawn alone, the chain stands at x = 0.5 - L. b1 and l are labels, not numbers.
        const double x = 0.5 - L;
        b->AddDimLinear(x, yt, x, yc, 8, Cm(m_台帽高), capHeight);
        b->AddDimLinear(x, yc, x, ym, 8, QStringLiteral("b1"));
        b->AddDimLinear(x, ym, x, yf, 8, QStringLiteral("l"), buttressHeight);
        b->AddDimLinear(x, yf, x, yb, 8, Cm(m_承台高), pileCapHeight);
    }
    b->AddLine(left, yc, left, yf, kCyan);
    b->AddLine(right, yc, right, yf, kCyan);
    // Each buttress has two dashed faces t apart, from the cap bottom to the pile cap top, and a
    // dash at ym where the 0.5 m wall ends.
    for (int32_t i = 0; i < n; ++i) {
        const double x = left + i * d, t = m_扶壁板厚;
        b->AddLine(x, yc, x, yf, kCyan, 1, 2);
        b->AddLine(x + t, yc, x + t, yf, kCyan, 1, 2);
        b->AddLine(x, ym, x + t, ym, kCyan, 1, 2);
        // On the sheet every buttress gets its b (numbered i + 1) and l dimensions. Drawn alone,
        // only the interior ones do.
        if (DrawStr || (i > 0 && i < n - 1)) {
            b->AddDimLinear(x, yc, x, ym, 8, QStringLiteral("b"), -1, 0, QString(), Numbers::ToText(i + 1));
            b->AddDimLinear(x, ym, x, yf, 8, QStringLiteral("l"), buttressHeight);
        }
    }
    b->AddPLine({left, yf, 0, left, yb, 0, right, yb, 0, right, yf, 0}, true, kCyan);
    // Labelled with the real PileLength, though drawn p long.
    if (DimPileLength)
        b->AddDimLinear(0.5 - L / c, yb, 0.5 - L / c, yb - p, 8, Tenth(in.PileLength * 100));

    // At most the 100 piles a value entry keeps; a count set another way draws no further.
    const int32_t piles = std::min(m, 100);
    for (int32_t j = 1; j <= piles; ++j) {
        // From the second pile on, a spacing dimension links each pile to the one before.
        const double x = xp + (j - 1) * m_桩间距 / c;
        if (j > 1)
            b->AddDimLinear(x - m_桩间距 / c, yb, x, yb, 8, Cm(m_桩间距), Pick("桩间距"), 0, QString(), s);
        b->AddBlock(GeneralSheet::DrawBlockOutline(x, yb, m_桩基直径, p, PileBreak::Raised()), true);
        b->AddLine(x, yb + 0.3, x, yb - p - 0.3, kRed, 1, 1);
        b->AddDimLinear(x + m_桩基直径 / 2, yb - p, x - m_桩基直径 / 2, yb - p, 8, Cm(m_桩基直径), Pick("桩基直径"), 0,
                        QStringLiteral("D"));
        if (DrawStr)
            b->AddElevationMark2(x + m_桩基直径 / 2, yb - p, QStringLiteral("HC") + Numbers::ToText(m - j + 1), true, -1,
                                 0, 1);
    }
    // Each end's overhang in cm. WidthB 12 with 3 piles at 4.5 gives 150.
    const double overhang = (in.WidthB - (m - 1) * m_桩间距) * 50;
    b->AddDimLinear(left, yb, xp, yb, 8, Numbers::ToText(overhang), -1, 0, QString(), s);
    // The right end adds w * 100 for its extension.
    b->AddDimLinear(-xp, yb, right, yb, 8, Tenth(overhang + w * 100), -1, 0, QString(), s);

    // The mirror comes before the Change, so it flips about the cap's middle rather than about the
    // placed position.
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    // Drawn before the move, so the Change below carries it with the rest.
    if (DrawStr)
        SubViews::RoadCentreLine(*b, -in.hCenterPos / c, 2 * m_挡块高, -m_支座高 - 4 - m_承台高 - p, -p / 3 - 4.0 / 3);
    // Moves the block across by hCenterPos and up to the bearing level ElevaPier.
    b->Change(0, 0, in.hCenterPos, in.ElevaPier, 0, 1);
    // Passes 扶壁板高 - 4, the difference between the real buttress height and the 4 m drawn.
    SubViews::GroundLine(*b, PtsDMX, m_扶壁板高 - 4);
    return b;
}

glBlockPtr ButtressAbutment::DrawPLAN(bool DrawInStructure, bool DrawCap, int32_t lColor)
{
    auto b = std::make_shared<glBlock>();
    // The count is raised in the member itself, so it stays raised for later calls.
    if (m_桩根数 < 1)
        m_桩根数 = 1;
    const SubInfo& in = *m_info;
    // Capped only for drawing; the member keeps its value.
    const int32_t m = std::min(m_桩根数, 100);
    const int32_t n = ClampButtresses();
    const auto sh = SubViews::ForPlan(in, DrawInStructure);
    const double c = sh.cA, a = sh.a;
    const double w = in.BridgeType == 0 ? in.WidthS - 0.01 : 0;
    const double L = in.WidthB / 2, R = L + w, o = in.桥台偏距;
    // With o = 0, 台帽宽 1.1 and 耳墙长 4: y0 = 0, yk = 0.5, yw = -0.6, yb = -1.6 and ye = -4.
    const double y0 = -o, yk = -o + m_台帽宽 - 0.6, yw = -o - 0.6, yb = -o - 0.6 - 1, ye = -o - m_耳墙长;
    // Y1 = yk + 2. With 承台宽 5.2 and yk 0.5: Y1 = 2.5, Yc = -0.1 and Y0 = -2.7.
    const double Y1 = -o - 0.6 + m_台帽宽 + 2, Yc = Y1 - m_承台宽 * 0.5, Y0 = Yc - m_承台宽 * 0.5;
    // Each pile column's red line reaches 0.1 past the outer pile edges.
    const double h = (m_桩纵向间距 + m_桩基直径) * 0.5 + 0.1;
    // S shears an (across, along) pair. The helpers below take pairs already sheared, and shift
    // moves one across without shear.
    auto S = [&](double x, double y) { return std::pair{sh.X(x, y), y}; };
    auto line = [&](std::pair<double, double> p, std::pair<double, double> q, int32_t colour, int16_t type = 0) {
        b->AddLine(p.first, p.second, q.first, q.second, colour, 1, type);
    };
    auto poly = [&](std::initializer_list<std::pair<double, double>> pts, bool closed, int16_t type = 0) {
        std::vector<double> v;
        for (const auto& [x, y] : pts)
            v.insert(v.end(), {x, y, 0});
        b->AddPLine(v, closed, lColor, 1, type);
    };
    auto shift = [](std::pair<double, double> p, double u) { return std::pair{p.first + u, p.second}; };

    for (int32_t i = 1; i <= m; ++i) {
        // Two rows of m piles, symmetric about u = 0, 桩纵向间距 apart and centred on Yc.
        const double x = -(m - 1) * m_桩间距 / 2 + (i - 1) * m_桩间距;
        const auto back = S(x, Yc - m_桩纵向间距 * 0.5), front = S(x, Yc + m_桩纵向间距 * 0.5);
        b->AddCircle(back.first, back.second, m_桩基直径 * 0.5, lColor, 1, 2);
        b->AddCircle(front.first, front.second, m_桩基直径 * 0.5, lColor, 1, 2);
        if (DrawInStructure) {
            b->AddDimDiametric(front.first, front.second, m_桩基直径 * 0.5, 45, Cm(m_桩基直径), Pick("桩基直径"),
                               QStringLiteral("D"));
            line(S(x, Yc + h), S(x, Yc - h), kRed, 1);
        }
    }
    if (DrawInStructure)
        b->AddLine(-L / c - 0.3, 0, L / c + 0.3, 0, kRed, 1, 1);
    poly({S(R, Y1), S(-L, Y1), S(-L, Y0), S(R, Y0)}, true);
    if (DrawInStructure)
        b->AddDimLinear(S(R, Y1).first, Y1, S(-L, Y1).first, Y1, 8, QStringLiteral("w"), -1, a);

    if (DrawCap) {
        // Across lines at the key front yk, at y0, 0.3 behind y0, and at yw.
        for (double y : {yk, y0, y0 - 0.3, yw})
            line(S(-L, y), S(R, y), lColor);
        const double q = in.WidthDL / 2 + 0.05;
        for (double x : {q, q + m_挡块宽, -q, -q - m_挡块宽})
            line(S(x, yk), S(x, y0), lColor);
        const double t = m_扶壁板厚;
        // The end buttresses follow the sheared ends, open and dashed, with a 0.2 haunch at y0 -
        // 0.2.
        poly({S(-L, yb), shift(S(-L, yb), t), shift(S(-L, y0 - 0.2), t), shift(S(-L, y0), t + 0.2)}, false, 2);
        poly({S(R, yb), shift(S(R, yb), -t), shift(S(R, y0 - 0.2), -t), shift(S(R, y0), -t - 0.2)}, false, 2);

        // The interior buttresses stand square to the reference line, without the shear.
        const double d = (L / c + R / c - t) / (n - 1), f = t * 0.5;
        // Only the n - 2 interior buttresses, stepping d from the left. With d = 2.85 and t = 0.6,
        // the first centre is at -L / c + 3.15.
        for (int32_t i = 1; i <= n - 2; ++i) {
            const double xc = -L / c + i * d + f;
            poly({{xc - f - 0.2, y0}, {xc - f, y0 - 0.2}, {xc - f, yb}, {xc + f, yb}, {xc + f, y0 - 0.2}, {xc + f + 0.2, y0}},
                 false, 2);
            if (DrawInStructure) {
                b->AddDimLinear(xc - f, yb, xc + f, yb, 8, Cm(t), Pick("扶壁板厚"));
                // The haunched width t + 2 * 0.2, in cm.
                b->AddDimLinear(xc - f - 0.2, y0, xc + f + 0.2, y0, -8, Numbers::ToText(t * 100 + 40));
                // The clear gap B is measured from the previous interior buttress's haunch, so
                // there is none before the first.
                if (i > 1)
                    b->AddDimLinear(xc + f + 0.2 - d, y0, xc - f - 0.2, y0, -8, QStringLiteral("B"));
            }
        }

        // A closed outline 0.35 wide at its far end ye, whose inner edge runs from (-L + 0.35, yb)
        // to (-L + 0.7, yw).
        poly({S(-L, yw), S(-L, ye), S(-L + 0.35, ye), S(-L + 0.35, yb), S(-L + 0.7, yw)}, true);
        if (DrawInStructure) {
            for (const auto& [from, to] : {std::pair{-L, -L + 0.35}, {-L + 0.35, -L + 0.7}})
                b->AddDimLinear(S(from, ye).first, ye, S(to, ye).first, ye, 6, QStringLiteral("35"), -1, a);
        }
        // The same test that sets w to 0.
        if (in.BridgeType != 0)
            poly({S(R, yw), S(R, ye), S(R - 0.35, ye), S(R - 0.35, yb), S(R - 0.7, yw)}, true);

        if (DrawInStructure) {
            const double xd = -L / c - sh.t * (m_耳墙长 + 0.6);
            // 2 + (台帽宽 - 0.6) brings the chain from Y1 exactly to y0, where the ear wall piece
            // starts.
            b->AddDimLinear(xd, Y1, xd, Y1 - 2, 12, QStringLiteral("200"));
            b->AddDimLinear(xd, Y1 - 2, xd, Y1 - 2 - (m_台帽宽 - 0.6), 12, Cm(m_台帽宽 - 0.6));
            b->AddDimLinear(xd, y0, xd, y0 - m_耳墙长, 12, Cm(m_耳墙长), Pick("耳墙长"));
            // The fixed 1 m from yw to yb, at the smaller offset 6.
            b->AddDimLinear(xd, yw, xd, yb, 6, QStringLiteral("100"));
        }
    }
    if (in.LorR > 0)
        b->Mirror(0, 0, 0, 100, false);
    // The far-end mirror applies only when the plan is drawn alone.
    if (!DrawInStructure && in.AbutSE > 0)
        b->Mirror(0, 0, 100, 0, false);
    return b;
}

glBlockPtr ButtressAbutment::DrawSideView()
{
    auto b = std::make_shared<glBlock>();
    const SubInfo& in = *m_info;
    const double o = in.桥台偏距, BH = in.BeamHeightL;
    const double yt = -m_支座高, yc = yt - m_台帽高, ym = yc - 0.5, yf = ym - 4, yb = yf - m_承台高;
    const double yr = in.hLayerHeightL + BH;
    // Chosen so the ear wall's foot at ym - q lies 3.75 below the road yr, matching the 75 and 300
    // dimensions below.
    const double q = 3.75 - BH - in.hLayerHeightL - m_支座高 - m_台帽高 - 0.5;
    // The cap spans xw to xk, 台帽宽 wide. xs is the bearing line, measured from -o.
    const double xs = m_支撑中心线位置 - o, xk = m_台帽宽 - 0.6 - o, xw = -o - 0.6;
    // X1 = xk + 2, and the pile cap runs back 承台宽 to X0.
    const double X1 = -o - 0.6 + m_台帽宽 + 2, X0 = X1 - m_承台宽;
    // The two pile rows sit 桩纵向间距 apart, centred on the pile cap.
    const double xp1 = X1 - m_承台宽 * 0.5 - m_桩纵向间距 / 2, xp2 = X1 - m_承台宽 * 0.5 + m_桩纵向间距 / 2;
    const double ear = -o - m_耳墙长;
    auto poly = [&](std::initializer_list<double> pts, bool closed, int16_t type = 0) {
        b->AddPLine(std::vector<double>(pts), closed, kCyan, 1, type);
    };

    b->AddLine(xs, BH, xs, yt - 0.5, kRed, 1, 1);
    b->AddDimLeader(xs, 0.7 * BH, xs + 0.2, BH, QStringLiteral("支撑中心线"), -1);
    b->AddDimLinear(-o, yr, xs, yr, -6, Cm(m_支撑中心线位置), Pick("支撑中心线位置"));

    // The ear wall runs along the road to `ear`, down 0.75, then slopes to its foot 0.4 beyond the
    // wall's sloped back.
    poly({-o, yr, 0, ear, yr, 0, ear, yr - 0.75, 0, xw - q / 4 - 0.4, ym - q, 0, xw - q / 4, ym - q, 0}, false);
    b->AddDimLinear(ear, yr, ear, yr - 0.75, 8, QStringLiteral("75"));
    b->AddDimLinear(ear, yr - 0.75, ear, ym - q, 8, QStringLiteral("300"));
    b->AddDimLinear(-o, yr, ear, yr, 6, Cm(m_耳墙长), Pick("耳墙长"));

    poly({-o, yr, 0, -o, yt, 0, xk, yt, 0, xk, yc, 0, xw, yc, 0}, false);
    b->AddDimLinear(xw, yc, xw + 0.4, yc, 6, QStringLiteral("40"));
    b->AddDimLinear(xw + 0.4, yc, xw + 0.6, yc, 6, QStringLiteral("20"));
    // The 40, the 20 and the remainder add up to 台帽宽.
    b->AddDimLinear(xw + 0.6, yc, xk, yc, 6, Numbers::ToText(m_台帽宽 * 100 - 60));
    b->AddDimLinear(xk, yc, xw, yc, -12, Cm(m_台帽宽), Pick("台帽宽"));

    poly({-o, BH, 0, -o - 0.3, BH, 0, -o - 0.3, BH - 0.26, 0, xw, BH - 0.26, 0, xw, ym, 0, xw - q / 4, ym - q, 0}, false,
         2);
    b->AddDimLinear(-o, BH, -o - 0.3, BH, -8, QStringLiteral("30"));
    // From -o - 0.3 to xw is also 0.3.
    b->AddDimLinear(-o - 0.3, BH, xw, BH, -8, QStringLiteral("30"));
    b->AddDimLinear(-o - 0.3, BH, -o - 0.3, BH - 0.26, 8, QStringLiteral("26"));

    if (in.hLayerHeightL > 0)
        b->AddDimLinear(X1, yr, X1, BH, -8, Cm(in.hLayerHeightL));
    // h is a label for the distance from the beam's underside to the bearings' top.
    b->AddDimLinear(X1, BH, X1, yt, -8, QStringLiteral("h"));
    b->AddDimLinear(X1, yt, X1, yc, -8, Cm(m_台帽高), Pick("台帽高"));
    b->AddDimLinear(X1, yc, X1, ym, -8, QStringLiteral("b"));
    b->AddDimLinear(X1, ym, X1, yf, -8, QStringLiteral("l"), Pick("扶壁板高"));
    b->AddDimLinear(X1, yf, X1, yb, -8, Cm(m_承台高), Pick("承台高"));
    b->AddDimLinear(X1, yb, X1, yb - 3.5, -8, QStringLiteral("L"));

    poly({-o, yt + m_挡块高, 0, xk, yt + m_挡块高, 0, xk, yt, 0}, false);
    b->AddDimLinear(xk, yt + m_挡块高, xk, yt, -8, Cm(m_挡块高), Pick("挡块高"));

    b->AddLine(-o - 0.2, yc, -o - 0.2, yf, kCyan, 1, 2);
    b->AddLine(-o, yc, -o, yf, kCyan);
    b->AddLine(xk, yc, xk, yf, kCyan);
    b->AddLine(xw - q / 4, ym - q, xw - 1, yf, kCyan);
    // The 4:1 text sits near the slope's middle, turned by π / 2 - atan(1 / 4).
    b->AddDimText(xw - q / 8 - 4.0 / 8 - 0.05, ym - q / 2 - 4.0 / 2, QString(), 3.14159265358979 / 2 - std::atan(1.0 / 4),
                  -1, 1, 1, -1, QStringLiteral("4:1"));

    poly({X1, yf, 0, X0, yf, 0, X0, yb, 0, X1, yb, 0}, true);
    b->AddDimLinear(X1, yf, X1 - 2, yf, 8, QStringLiteral("200"));
    // The labels add up to 承台宽 in cm. With 5.2 and 1.1: 200 + 50 + 60 + 210 = 520.
    b->AddDimLinear(X1 - 2, yf, X1 - 2 - (m_台帽宽 - 0.6), yf, 8, Numbers::ToText(m_台帽宽 * 100 - 60));
    b->AddDimLinear(X1 - 2 - (m_台帽宽 - 0.6), yf, X1 - 2 - m_台帽宽 - 1, yf, 8, QStringLiteral("60"), -1, 0, QString(),
                    QStringLiteral("+l/4"));
    b->AddDimLinear(X1 - 2 - m_台帽宽 - 1, yf, X0, yf, 8, Numbers::ToText((m_承台宽 - m_台帽宽 - 2) * 100), -1, 0,
                    QString(), QStringLiteral("-l/4"));
    b->AddElevationMark2(X0, yf, QStringLiteral("HB"), false, -1, 0, 1);

    for (double x : {xp1, xp2}) {
        b->AddBlock(GeneralSheet::DrawBlockOutline(x, yb, m_桩基直径, 3.5, PileBreak::Raised()), true);
        b->AddLine(x, yb + 0.3, x, yb - 3.5 - 0.3, kRed, 1, 1);
        b->AddDimDiametric(x, yb - 2.8, m_桩基直径 * 0.5, 0, Cm(m_桩基直径), Pick("桩基直径"), QStringLiteral("D"));
        // Only the first pile carries the HC mark, at its left edge.
        if (x == xp1)
            b->AddElevationMark2(x - m_桩基直径 * 0.5, yb - 3.5, QStringLiteral("HC"), false, -1, 0, 1);
    }
    // The pile cap's overhang beyond each pile row. 5.2 and 3.0 give 1.1, labelled 110 at both
    // ends.
    const double edge = (m_承台宽 - m_桩纵向间距) * 0.5;
    b->AddDimLinear(X1, yb, X1 - edge, yb, -6, Numbers::ToText((m_承台宽 - m_桩纵向间距) * 50));
    b->AddDimLinear(X1 - edge, yb, X1 - (m_桩纵向间距 + m_承台宽) * 0.5, yb, -6, Cm(m_桩纵向间距), Pick("桩纵向间距"));
    b->AddDimLinear(X1 - (m_桩纵向间距 + m_承台宽) * 0.5, yb, X0, yb, -6, Numbers::ToText((m_承台宽 - m_桩纵向间距) * 50));
    b->AddDimLinear(X1, yb, X0, yb, -12, Cm(m_承台宽), Pick("承台宽"));
    return b;
}
