/*
 * Draws a pier's cap beam in elevation, plan and side view as new blocks of polylines, lines,
 * rectangles and dimensions in model metres. The elevation builds its top from one or two key
 * lines, placed by KeyInset and raised by the bearing level difference, then adds the body and, on
 * the full sheet, dimensions with every x divided by the skew cosine. The plan and side view use
 * only the CapBeam sizes and their own arguments. Dimension pick keys are the KeyHash of the
 * parameter's name.
 */
#include "mDrawCap.h"

#include "Geo.h"
#include "KeyHash.h"
#include "Numbers.h"
#include "SubViews.h"

#include <cmath>

namespace mDrawCap {

namespace {

constexpr int32_t kRed = 255;
// Each bearing is drawn this wide, half of it on either side of its axis.
constexpr double kBearingLength = 0.45; // along the bridge, centred on its axis

using ViewStyle::Cm;

int32_t Pick(const char* key) { return KeyHash(QString::fromUtf8(key)); }

// The inset of the keys on one bearing level from the cap ends: they stand in from the ends when
// the deck on that level is the narrower one and the cap has room for it.
double KeyInset(const SubInfo& in, const CapBeam& cap, double widthHere, double widthOther)
{
    // Keys move in only when the two spans differ in key type or bearing level; otherwise both
    // levels keep them at the ends.
    const bool uneven = in.BeamKeyL != in.BeamKeyR || in.ElevaPierLR != 0;
    // The room test and the inset each keep 0.1 clear between key and deck. Example: W 12, kb 0.3,
    // this deck 10, the other 11: 11.9 > 10.7, so the inset is (12 - 10 - 0.6 - 0.1) / 2 = 0.65.
    if (uneven && widthHere < widthOther && cap.W - 0.1 > 2 * cap.kb + widthHere + 0.1)
        return Numbers::Round((cap.W - widthHere - 2 * cap.kb - 0.1) / 2, 3);
    return 0;
}

// The cap top on the level raised by r with a shear key at each end, g in from the ends, ku wide
// at the top and kh high; the key's outer face vertical, its inner one running to the foot width.
void KeyLine(glBlock& b, double x0, double y0, double c, const CapBeam& cap, double r, double g, double ku,
             double kh, int32_t col)
{
    const double W = cap.W, kb = cap.kb;
    const double xl = x0 - (W / 2) / c, xr = x0 + (W / 2) / c;
    // Points run left to right: up the end face to the raised level r, in by g, up kh to the key
    // top, across ku, down to the foot kb from the outer face, across the cap, then the mirror
    // image on the right. Every offset from x0 is divided by c, and the line stays open.
    b.AddPLine({xl, y0, 0,
                xl, y0 + r, 0,
                x0 - (W / 2 - g) / c, y0 + r, 0,
                x0 - (W / 2 - g) / c, y0 + kh + r, 0,
                x0 - (W / 2 - g - ku) / c, y0 + kh + r, 0,
                x0 - (W / 2 - g - kb) / c, y0 + r, 0,
                x0 + (W / 2 - g - kb) / c, y0 + r, 0,
                x0 + (W / 2 - g - ku) / c, y0 + kh + r, 0,
                x0 + (W / 2 - g) / c, y0 + kh + r, 0,
                x0 + (W / 2 - g) / c, y0 + r, 0,
                xr, y0 + r, 0,
                xr, y0, 0},
               false, col);
}

} // namespace

glBlockPtr DrawCapElevation(double x0, double y0, const CapBeam& cap, const SubInfo& info, double a, int32_t col,
                            bool full)
{
    auto b = std::make_shared<glBlock>();
    double c = std::cos(a * Geo::PI / 180);
    // Without full no x is skewed, and c == 0 at a 90-degree deviation would divide by zero.
    if (!full || c == 0)
        c = 1;
    const QString s = a != 0 ? QStringLiteral("/e") : QString();
    const double W = cap.W, Lc = cap.Lc, Rc = cap.Rc, he = cap.he, hm = cap.hm, kb = cap.kb;
    const double xl = x0 - (W / 2) / c, xr = x0 + (W / 2) / c;
    const double d = info.ElevaPierLR;
    double kh = cap.kh;

    // Exactly one of the two key lines sits at y0: the first is raised by -d only when d < 0, the
    // second by d only when d > 0; with d == 0 only this line is drawn.
    KeyLine(*b, x0, y0, c, cap, d < 0 ? -d : 0, KeyInset(info, cap, info.WidthDL, info.WidthDR), cap.ku, kh, col);
    if (d != 0) {
        // The right span's keys: none over a beam type that needs none, their top narrowed by the
        // batter of that span's keys.
        if (info.BeamKeyL == 206)
            kh = 0;
        // The second line's top width is kb less the key's batter over kh, cut to centimetres; for
        // example kb 0.4, kh 0.5 and hSideTanR 0.05 give 37.5 before Numbers::Int. A kh set to 0
        // above stays 0 for yk and for the key dimensions below.
        const double ku = Numbers::Int((kb - kh * info.hSideTanR) * 100) * 0.01;
        KeyLine(*b, x0, y0, c, cap, d > 0 ? d : 0, KeyInset(info, cap, info.WidthDR, info.WidthDL), ku, kh, col);
    }
    // The body runs down the end depth he, slopes over the cantilevers Lc and Rc to the middle
    // depth hm, crosses and climbs back; its top stays open, since the key lines draw it.
    b->AddPLine({xl, y0, 0,
                 xl, y0 - he, 0,
                 x0 + (-W / 2 + Lc) / c, y0 - hm, 0,
                 x0 + (W / 2 - Rc) / c, y0 - hm, 0,
                 xr, y0 - he, 0,
                 xr, y0, 0},
                false, col);
    if (!full)
        return b;

    // Puts the horizontal dimensions above the higher key line, 0.6 of a key height over it.
    const double yk = std::fabs(d) + 0.6 * kh + y0;
    b->AddDimLinear(xl, y0, xl, y0 - he, 8, Cm(he), Pick("盖梁端部高"));
    b->AddDimLinear(xl, y0 - he, xl, y0 - hm, 8, Cm(hm - he), -1);
    b->AddDimLinear(xl, y0, xl, y0 - hm, 14, Cm(hm), Pick("盖梁中部高"));
    if (kh > 0 && kb > 0) {
        b->AddDimLinear(xl, y0 + kh, xl, y0, 8, Cm(kh), Pick("挡块高"));
        b->AddDimLinear(x0 + (-W / 2 + kb) / c, yk, xl, yk, 6, Cm(kb) + s, Pick("挡块下部宽"));
        b->AddDimLinear(xr, yk, x0 + (W / 2 - kb) / c, yk, 6, Cm(kb) + s, Pick("挡块下部宽"));
    }
    b->AddDimLinear(xr, yk, xl, yk, 12, Cm(W) + s, Pick("盖梁宽度"));
    b->AddElevationMark(xl, y0, QStringLiteral("HA2"), true, -1, 0, 1);
    b->AddElevationMark(xr, y0, QStringLiteral("HA1"), true, -1, 0, 1);
    if (Lc > 0)
        b->AddDimLinear(xl, y0 - hm, x0 + (-W / 2 + Lc) / c, y0 - hm, 8, Cm(Lc) + s, Pick("左悬臂长"));
    if (Rc > 0)
        b->AddDimLinear(x0 + (W / 2 - Rc) / c, y0 - hm, xr, y0 - hm, 8, Cm(Rc) + s, Pick("右悬臂长"));
    // The cross-slope mark sits at model y 0.2 whatever y0 is.
    b->AddDimPo(x0, 0.2, QStringLiteral("i%"), false);
    return b;
}

glBlockPtr DrawCapPlan(double a, const CapBeam& cap, int32_t col)
{
    auto b = std::make_shared<glBlock>();
    // A signed a flips the sign of t, so the ends lean either way; each end's corners lie t·B/2
    // either side of W/(2c).
    const double c = std::cos(a * Geo::PI / 180), t = std::tan(a * Geo::PI / 180);
    const double W = cap.W, B = cap.B, kb = cap.kb;
    b->AddPLine({(-W / c - t * B) / 2, -B / 2, 0,
                 (-W / c + t * B) / 2, B / 2, 0,
                 (W / c + t * B) / 2, B / 2, 0,
                 (W / c - t * B) / 2, -B / 2, 0},
                true, col);
    // A line along the skew through the point u from the cap centre.
    auto across = [&](double u, int16_t lineType) {
        // Line type 0 draws the key faces and 2 the cantilever roots; a zero Lc or Rc puts its
        // line on the cap end.
        b->AddLine(u / c - (B / 2) * t, -B / 2, u / c + (B / 2) * t, B / 2, col, 1, lineType);
    };
    if (kb > 0) {
        across(-W / 2 + kb, 0);
        across(W / 2 - kb, 0);
    }
    across(-W / 2 + cap.Lc, 2);
    across(W / 2 - cap.Rc, 2);
    return b;
}

glBlockPtr DrawCapSide(double x, double y0, double d, const CapBeam& cap, int32_t layout, double hb, double sb,
                       int32_t col, bool dims)
{
    auto b = std::make_shared<glBlock>();
    const double B = cap.B, he = cap.he, hm = cap.hm, kh = cap.kh;
    // r1 lifts the left half and left bearing, r2 the right; at most one of them is non-zero.
    const double r1 = d < 0 ? -d : 0, r2 = d > 0 ? d : 0;
    const double yt = std::fabs(d) + y0 + kh;
    const double half = kBearingLength / 2;

    // A single centred bearing only with layout 0 and level bearings; a level difference forces
    // two, each on its own level.
    if (layout == 0 && d == 0) {
        b->AddRectang(x - half, r1, x + half, r1 - hb, kRed);
        if (dims) {
            b->AddLine(x, -hb - 0.2, x, 0.2, kRed, 1, 1);
            b->AddDimLinear(x + B / 2, yt, x - B / 2, yt, 8, Cm(B), Pick("盖梁厚度"));
        }
    } else {
        b->AddRectang(x - sb / 2 - half, r1, x - sb / 2 + half, r1 - hb, kRed);
        b->AddRectang(x + sb / 2 + half, r2, x + sb / 2 - half, r2 - hb, kRed);
        if (dims) {
            b->AddLine(x - sb / 2, -hb - 0.2, x - sb / 2, 0.3, kRed, 1, 1);
            b->AddLine(x + sb / 2, -hb - 0.2, x + sb / 2, 0.3, kRed, 1, 1);
            b->AddDimLinear(x + B / 2, yt, x - B / 2, yt, 12, Cm(B), Pick("盖梁厚度"));
            b->AddDimLinear(x + sb / 2, yt, x - sb / 2, yt, 6, Cm(sb), Pick("支座纵向间距"));
            b->AddDimLinear(x + B / 2, yt, x + sb / 2, yt, 6, Cm((B - sb) / 2), -1);
            b->AddDimLinear(x - sb / 2, yt, x - B / 2, yt, 6, Cm((B - sb) / 2), -1);
        }
    }
    // The closed outline steps at the axis x between the two levels, matching the bearings drawn
    // on r1 and r2.
    b->AddPLine({x - B / 2, y0 + r1, 0,
                 x - B / 2, y0 - hm, 0,
                 x + B / 2, y0 - hm, 0,
                 x + B / 2, y0 + r2, 0,
                 x, y0 + r2, 0,
                 x, y0 + r1, 0},
                true, col);
    b->AddLine(x - B / 2, y0 - he, x + B / 2, y0 - he, col);
    if (kh > 0) {
        // The key rectangle spans the full width B from the end-depth line up to the key top over
        // the higher level.
        b->AddRectang(x + B / 2, y0 - he, x - B / 2, std::fabs(d) + kh + y0, col);
        if (dims)
            b->AddDimLinear(x - B / 2, std::fabs(d) + kh + y0, x - B / 2, std::fabs(d) + y0, 8, Cm(kh), Pick("挡块高"));
    }
    if (dims) {
        b->AddDimLinear(x - B / 2, y0, x - B / 2, y0 - he, 8, Cm(he), Pick("盖梁端部高"));
        b->AddDimLinear(x - B / 2, y0 - he, x - B / 2, y0 - hm, 8, Cm(hm - he), -1);
        b->AddDimLinear(x - B / 2, y0, x - B / 2, y0 - hm, 14, Cm(hm), Pick("盖梁中部高"));
    }
    return b;
}

} // namespace mDrawCap
