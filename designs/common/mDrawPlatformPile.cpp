#include "mDrawPlatformPile.h"

#include "GeneralSheet.h"
#include "KeyHash.h"
#include "SubViews.h"

namespace mDrawPlatformPile {

namespace {

constexpr int32_t kRed = 255;

using ViewStyle::Cm;
using ViewStyle::CmTenth;

int32_t Pick(const char* key) { return KeyHash(QString::fromUtf8(key)); }

// A pile under a cap: its head 0.15 into the cap above y, its shaft P long, broken halfway.
glBlockPtr DrawBrokenPile(double x, double y, double D, double P)
{
    return GeneralSheet::DrawBlockOutline(x, y, D, P, PileBreak::Raised());
}

// The row of piles below a cap of width W whose underside is yb, seen across the row: the cap
// width (with the edge distances when there are several piles), then each pile broken, its
// diameter, its spacing from the one before and its axis. The elevation and the side view differ
// only in the sizes and the keys they show.
void PileRow(glBlock& b, double x, double yb, double W, double D, int32_t count, double s, double P,
             const char* widthKey, const char* spacingKey)
{
    const double n = count; // counts from templates reach the ends of 32 bits
    if (count <= 1) {
        b.AddDimLinear(x - W / 2, yb, x + W / 2, yb, 6, Cm(W), Pick(widthKey));
    } else {
        const double e = (W - (n - 1) * s) / 2;
        b.AddDimLinear(x - W / 2, yb, x - W / 2 + e, yb, 6, CmTenth(e), -1);
        b.AddDimLinear(x + W / 2, yb, x + W / 2 - e, yb, -6, CmTenth(e), -1);
        b.AddDimLinear(x - W / 2, yb, x + W / 2, yb, 12, Cm(W), Pick(widthKey));
    }
    for (int32_t i = 1; i <= count; ++i) {
        const double xi = x + (1 - n) * s / 2 + (i - 1) * s;
        b.AddBlock(DrawBrokenPile(xi, yb, D, P));
        b.AddDimLinear(xi + D / 2, yb - P, xi - D / 2, yb - P, 6, Cm(D), Pick("桩基直径"), 0, QStringLiteral("D"));
        if (i > 1)
            b.AddDimLinear(xi - s, yb, xi, yb, 6, Cm(s), Pick(spacingKey));
        b.AddLine(xi, yb + 0.3, xi, yb - P - 0.3, kRed, 1, 1);
    }
}

} // namespace

glBlockPtr DrawPlatformPilePlan(double x, double y, double W, double L, double gl, double gr, double D, int32_t nT,
                                int32_t nL, double sT, double sL, bool dims, int32_t col)
{
    auto b = std::make_shared<glBlock>();
    b->AddPLine({x - W / 2, y - gl / 2, 0, x - W / 2, y - L / 2, 0, x + W / 2, y - L / 2, 0, x + W / 2, y - gr / 2, 0},
                false, col);
    b->AddPLine({x - W / 2, y + gl / 2, 0, x - W / 2, y + L / 2, 0, x + W / 2, y + L / 2, 0, x + W / 2, y + gr / 2, 0},
                false, col);
    const double nTd = nT, nLd = nL;
    if (dims) {
        // The plan writes its edge distances unrounded, unlike the elevation and the side view.
        const double yl = y - L / 2, xr = x + W / 2;
        if (nT <= 1) {
            b->AddDimLinear(x - W / 2, yl, xr, yl, 8, Cm(W), Pick("承台横向宽"));
        } else {
            const double e = (W - (nTd - 1) * sT) / 2;
            b->AddDimLinear(x - W / 2, yl, x - W / 2 + e, yl, 8, Cm(e), -1);
            b->AddDimLinear(xr - e, yl, xr, yl, 8, Cm(e), -1);
            double xa = x - W / 2 + e;
            for (int32_t i = 1; i < nT; ++i, xa += sT)
                b->AddDimLinear(xa, yl, xa + sT, yl, 8, Cm(sT), Pick("桩基横向间距"));
            b->AddDimLinear(x - W / 2, yl, xr, yl, 14, Cm(W), Pick("承台横向宽"));
        }
        if (nL <= 1) {
            b->AddDimLinear(xr, yl, xr, y + L / 2, 8, Cm(L), Pick("承台纵向宽"));
        } else {
            const double e = (L - (nLd - 1) * sL) / 2;
            b->AddDimLinear(xr, yl, xr, yl + e, 8, Cm(e), -1);
            b->AddDimLinear(xr, y + L / 2 - e, xr, y + L / 2, 8, Cm(e), -1);
            double ya = yl + e;
            for (int32_t j = 1; j < nL; ++j, ya += sL)
                b->AddDimLinear(xr, ya, xr, ya + sL, 8, Cm(sL), Pick("桩基纵向间距"));
            b->AddDimLinear(xr, yl, xr, y + L / 2, 14, Cm(L), Pick("承台纵向宽"));
        }
    }
    for (int32_t i = 0; i < nT; ++i) {
        for (int32_t j = 0; j < nL; ++j) {
            const double px = x - (nTd - 1) * sT / 2 + i * sT, py = y - (nLd - 1) * sL / 2 + j * sL;
            b->AddCircle(px, py, D / 2, col, 1, 1);
            if (dims)
                b->AddDimDiametric(px, py, D / 2, 45, Cm(D), Pick("桩基直径"), QStringLiteral("D"));
        }
    }
    return b;
}

glBlockPtr DrawPlatformPileSide(double x, double y, double L, double T, int32_t tie, double tw, double th, double D,
                                int32_t nL, double sL, double P, int32_t col)
{
    auto b = std::make_shared<glBlock>();
    b->AddRectang(x - L / 2, y, x + L / 2, y - T, col);
    b->AddDimLinear(x - L / 2, y, x - L / 2, y - T, 8, Cm(T), Pick("承台厚度"));
    if (tie > 0) {
        b->AddLine(x - tw / 2, y, x - tw / 2, y - th, col, 1, 2);
        b->AddLine(x + tw / 2, y, x + tw / 2, y - th, col, 1, 2);
        b->AddLine(x - tw / 2, y - th, x + tw / 2, y - th, col, 1, 2);
        b->AddDimLinear(x - tw / 2, y, x + tw / 2, y, 6, Cm(tw), Pick("桩基系梁宽"));
        b->AddDimLinear(x + tw / 2, y - th, x + tw / 2, y, 6, Cm(th), Pick("桩基系梁高"));
    }
    PileRow(*b, x, y - T, L, D, nL, sL, P, "承台纵向宽", "桩基纵向间距");
    return b;
}

glBlockPtr DrawPlatformPileElevation(double x, double y, double W, double T, double D, int32_t nT, double sT,
                                     double P, int32_t col)
{
    auto b = std::make_shared<glBlock>();
    b->AddRectang(x - W / 2, y, x + W / 2, y - T, col);
    PileRow(*b, x, y - T, W, D, nT, sT, P, "承台横向宽", "桩基横向间距");
    return b;
}

} // namespace mDrawPlatformPile
