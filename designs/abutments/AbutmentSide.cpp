/*
 * Draws the side-view pieces the abutment designs share onto the block passed in, in metres, with
 * x along the bridge. DrawBearingAndBackWall places the bearing line `bearing` beyond the back
 * wall's front face xw and adds ModGraphics' approach slab block. It then measures the ledge, back
 * wall and ear wall at y = beamHeight. DrawRoadLevels stacks the road-level heights at one x, and
 * DrawEmbankment draws the face marks and the 1:1.5 slope.
 */
#include "AbutmentSide.h"

#include "ModGraphics.h"
#include "ViewStyle.h"

#include <utility>

namespace AbutmentSide {

using ViewStyle::Cm;
using ViewStyle::kCyan;
using ViewStyle::kGrey;
using ViewStyle::kRed;

void DrawBearingAndBackWall(glBlock& b, double width, double backWall, double earWall, double bearing,
                            double beamHeight, double pavement, double supportHeight, double wingFootDepth,
                            Picks picks)
{
    // x0 is the cap's end toward the embankment, xw the back wall's front face, and xc the bearing
    // line.
    const double BH = beamHeight, x0 = -width / 2, xw = x0 + backWall, xc = xw + bearing;
    b.AddLine(xc, BH, xc, -supportHeight - 0.5, kRed, 1, 1);
    b.AddDimLeader(xc, 0.7 * BH, xc + 0.2, BH, QStringLiteral("支撑中心线"), -1);
    b.AddDimLinear(xw, BH, xc, BH, -8, Cm(bearing), picks.bearing);
    b.AddBlock(ModGraphics::DrawApproachSlab(width, earWall, backWall, BH, pavement, supportHeight, kCyan,
                                             wingFootDepth, 0),
               true);
    // The fixed 0.3 ledge lies left of x0, outside the cap.
    b.AddDimLinear(x0 - 0.3, BH, x0, BH, -8, QStringLiteral("30"));
    b.AddDimLinear(x0, BH, xw, BH, -8, Cm(backWall), picks.backWall);
    // The ear wall is measured back from xw, so it overlaps the ledge and back wall pieces. Offset
    // -14 keeps it outside that -8 chain.
    b.AddDimLinear(xw - earWall, BH, xw, BH, -14, Cm(earWall), picks.earWall);
}

void DrawRoadLevels(glBlock& b, double x, double beamHeight, double pavement, double supportHeight)
{
    if (pavement > 0)
        b.AddDimLinear(x, pavement + beamHeight, x, beamHeight, -8, Cm(pavement));
    // Together with the pavement piece, the chain reaches from the road down to the support's
    // underside at -supportHeight.
    b.AddDimLinear(x, beamHeight, x, -supportHeight, -8, Cm(beamHeight + supportHeight));
}

void DrawEmbankment(glBlock& b, double x0, double road, double depth, double supportHeight)
{
    // Four short grey strokes run down from the road point at x0.
    for (const auto& [dx, dy] : {std::pair{0.0, -2.5}, {0.5, -1.8}, {0.7, -1.3}, {1.6, -1.8}})
        b.AddLine(x0, road, x0 + dx, road + dy, kGrey);
    b.AddLine(x0, road, x0 + (road + depth + 1.2) * 1.5, -supportHeight - depth - 1.2, kGrey);
    // 324 degrees, the slope's direction down towards the span.
    b.AddDimText(x0 + (road + depth) * 1.5, -supportHeight - depth + 0.1, QStringLiteral("1:1.5"),
                 1017.876019763092 / 180, -1, 0, 1, -1);
}

} // namespace AbutmentSide
