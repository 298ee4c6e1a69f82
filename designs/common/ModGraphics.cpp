/*
 * Draws shared detail blocks in the caller's model metres, each returned as a new block for the
 * caller to merge. The shear keys stretch their x by the skew only when dimensioned. The approach
 * slab builds the back wall, the wing and the slab around a cap centred on x = 0. The ground hatch
 * is a fixed four-line mark.
 */
#include "ModGraphics.h"

#include "Geo.h"
#include "Numbers.h"

#include <cmath>

namespace ModGraphics {

namespace {

constexpr int32_t kStructure = 0xFFFF00;
constexpr int32_t kRed = 0xFF;
constexpr int32_t kGrey = 0x808080;

QString Cm(double metres) { return Numbers::ToText(metres * 100); }

} // namespace

glBlockPtr DrawShearKeys(const SubInfo& Info, double SupportHeight, double KeyHeight, double KeyWidth,
                         double SkewAngle, bool WithDimensions)
{
    auto b = std::make_shared<glBlock>();
    const double S = SupportHeight, H = KeyHeight, B = KeyWidth;
    double f = 1;
    if (WithDimensions) {
        // The angle is in degrees. f divides every x, and a zero cosine leaves f at 1.
        const double c = std::cos(SkewAngle * Geo::PI / 180);
        if (c != 0)
            f = c;
    }
    const QString sfx = SkewAngle != 0 ? QStringLiteral("/e") : QString();
    // h is the inner face of the right key.
    const double h = (Info.WidthDL / 2 + 0.05) / f;
    // The inner face leans outward over the key's height by hSideTanL per unit of height.
    const double lean = Info.hSideTanL * H / f;

    // Each key is left open along its base on the support level.
    b->AddPLine({h, -S, 0, h + lean, H - S, 0, h + B / f, H - S, 0, h + B / f, -S, 0}, false, kStructure);
    if (WithDimensions) {
        b->AddDimLinear(h + B / f, H - S, h, H - S, 6, Cm(B) + sfx);
        b->AddDimLinear(h, H - S, h, -S, 6, Cm(H));
    }
    // Both keys are drawn except when BeamKeyL is 203 and BridgeType is 0 together.
    if (!(Info.BeamKeyL == 203 && Info.BridgeType == 0)) {
        b->AddPLine({-h, -S, 0, -h - lean, H - S, 0, -h - B / f, H - S, 0, -h - B / f, -S, 0}, false, kStructure);
        if (WithDimensions) {
            b->AddDimLinear(-h, H - S, -h - B / f, H - S, 6, Cm(B) + sfx);
            b->AddDimLinear(-h, -S, -h, H - S, 6, Cm(H));
        }
    }
    return b;
}

glBlockPtr DrawApproachSlab(double CapWidth, double WingWallLength, double BackWallThickness, double BeamHeight,
                            double PavementThickness, double SupportHeight, int32_t Color, double WingFootDepth,
                            double WingFootX)
{
    auto b = std::make_shared<glBlock>();
    // X0 is the cap's left edge and Xf the back wall's front face. Xe lies WingWallLength behind
    // the wall.
    const double X0 = -CapWidth / 2, Xf = X0 + BackWallThickness, Xe = Xf - WingWallLength;
    const double T = BeamHeight + PavementThickness, Bs = BeamHeight, S = SupportHeight;

    if (WingWallLength > 0) {
        const double Xw = WingFootX != 0 ? WingFootX : X0;
        // The default wing foot is 1.2 below the support level at X0.
        const double Yw = WingFootDepth != 0 ? T - 0.75 - WingFootDepth : -S - 1.2;
        b->AddPLine({Xf, T, 0, Xe, T, 0, Xe, T - 0.75, 0, Xw, Yw, 0}, false, Color);
    }
    // The back wall, with a 0.3 corbel stepping out between Bs - 0.3 and Bs - 0.9. It then goes
    // down to the lower of that level and -S.
    b->AddPLine({Xf, -S, 0, Xf, T, 0, X0, T, 0, X0, Bs - 0.3, 0, X0 - 0.3, Bs - 0.3, 0, X0 - 0.3, Bs - 0.6, 0, X0,
                 Bs - 0.9, 0, X0, std::min(Bs - 0.9, -S), 0},
                false, Color);
    b->AddLine(Xe, Bs, Xf, Bs, Color, 1, 2);
    b->AddLine(Xe, Bs - 0.3, X0, Bs - 0.3, Color, 1, 2);
    // The road and slab lines run 3 beyond Xe, where the red break mark cuts them.
    b->AddLine(Xe, Bs, Xe - 3, Bs, Color);
    b->AddLine(Xe, Bs - 0.3, Xe - 3, Bs - 0.3, Color);
    b->AddLine(Xe, T, Xe - 3, T, Color);
    b->AddPLine({Xe - 3, Bs + 0.5, 0, Xe - 3, Bs - 0.05, 0, Xe - 3.12, Bs - 0.1, 0, Xe - 2.88, Bs - 0.2, 0, Xe - 3,
                 Bs - 0.25, 0, Xe - 3, Bs - 0.8, 0},
                false, kRed);
    b->AddDimLinear(Xe, T, Xe, T - 0.75, 8, QStringLiteral("75"));
    if (WingFootDepth > 0)
        b->AddDimLinear(Xe, T - 0.75, Xe, T - 0.75 - WingFootDepth, 8, Cm(WingFootDepth));
    b->AddDimLinear(Xe, T - 0.75, Xe + 0.75, T - 0.75, 8, QStringLiteral("75"));
    QString callout = QStringLiteral("30cm搭板");
    // The layer part follows a QChar(7) separator. Example: 0.08 m of pavement is written "8cm".
    if (PavementThickness > 0)
        callout += QChar(7) + Numbers::ToText(Numbers::Round(PavementThickness * 100, 0)) + QStringLiteral("cm路面层");
    b->AddDimRoadSurface(Xe - 2.5, Bs, callout, true);
    return b;
}

glBlockPtr DrawGroundHatch(double X, double Y)
{
    auto b = std::make_shared<glBlock>();
    // The lines span about -0.19 to 0.40 in x and hang 0.225 below Y.
    b->AddLine(X, Y, X + 0.225, Y - 0.225, kGrey);
    b->AddLine(X + 0.2121, Y - 0.0494, X + 0.4006, Y - 0.225, kGrey);
    b->AddLine(X + 0.0096, Y - 0.0494, X - 0.1852, Y - 0.225, kGrey);
    b->AddLine(X + 0.1076, Y - 0.1443, X + 0.0269, Y - 0.225, kGrey);
    return b;
}

} // namespace ModGraphics
