/*
 * Draws parts of an abutment's elevation into a glBlock: the wall outline with its dashed inner
 * faces, and the chain of dimensions along its left edge. Horizontal positions are divided by `e`,
 * while heights are used unscaled.
 */
#include "AbutmentElevation.h"

#include "ViewStyle.h"

namespace AbutmentElevation {

using ViewStyle::CmTenth;
using ViewStyle::kCyan;

void DrawWalls(glBlock& b, const SubInfo& in, double e, double supportHeight, double innerFaceBottom)
{
    const double W = in.WidthB, hs = supportHeight, T = in.hLayerHeightL + in.BeamHeightL;
    // The inner faces lie 0.5 inside each edge: with W = 10 and e = 1, left is -5, innerL -4.5 and
    // innerR 4.5.
    const double left = -W / 2 / e, innerL = (-W / 2 + 0.5) / e, innerR = (W / 2 - 0.5) / e;
    b.AddLine(innerL, T, innerL, innerFaceBottom, kCyan, 1, 2);
    // When BridgeType > 0, the outline is symmetric, with a 0.1-deep step between the inner faces;
    // otherwise it runs on to W/2 + WidthS - 0.01 on the right.
    if (in.BridgeType > 0) {
        b.AddLine(innerR, T, innerR, innerFaceBottom, kCyan, 1, 2);
        b.AddPLine({left, -hs, 0, left, T, 0, innerL, T, 0, innerL, T - 0.1, 0, innerR, T - 0.1, 0, innerR, T, 0,
                    W / 2 / e, T, 0, W / 2 / e, -hs, 0},
                   true, kCyan);
    } else {
        const double end = (W / 2 + in.WidthS - 0.01) / e;
        b.AddPLine({left, -hs, 0, left, T, 0, innerL, T, 0, innerL, T - 0.1, 0, end, T - 0.1, 0, end, -hs, 0}, true,
                   kCyan);
    }
}

void DrawWallChain(glBlock& b, const SubInfo& in, double e, const QString& sfx, double supportHeight)
{
    const double W = in.WidthB, WS = in.WidthS, BH = in.BeamHeightL, T = in.hLayerHeightL + BH;
    const double left = -W / 2 / e;
    // This tests != 0 while DrawWalls tests > 0, so a negative BridgeType dimensions the width W
    // here but draws the longer outline there.
    if (in.BridgeType != 0)
        b.AddDimLinear(W / 2 / e, BH, left, BH, 8, CmTenth(W) + sfx);
    else
        b.AddDimLinear((W / 2 + WS - 0.01) / e, BH, left, BH, 8, CmTenth(W + WS - 0.01) + sfx);
    // The label "10" belongs to the 0.1 step just below T; the next dimension measures from the
    // bottom of that step down to -supportHeight.
    b.AddDimLinear(left, T, left, T - 0.1, 8, QStringLiteral("10"));
    b.AddDimLinear(left, T - 0.1, left, -supportHeight, 8, CmTenth(T - 0.1 + supportHeight));
}

} // namespace AbutmentElevation
