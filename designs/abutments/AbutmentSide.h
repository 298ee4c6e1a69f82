#pragma once
// What the abutment side views share, x along the bridge with 0 at the middle of the cap (or
// body), negative towards the embankment, y = 0 at the bearings' top: the bearing centre line, the
// back wall with the approach slab behind it, the road levels and the embankment's slope.
#include "glBlock.h"

#include <cstdint>

namespace AbutmentSide {

// The pick keys of the bearing centre line's, the back wall's and the ear wall's dimensions.
struct Picks {
    int32_t bearing, backWall, earWall;
};

// The bearing centre line `bearing` in front of the back wall, labelled, with its distance; the
// back wall, ear wall and approach slab (wingFootDepth as ModGraphics::DrawApproachSlab takes it);
// the ledge, back wall and ear wall measured along the beam's underside. The cap (or body) is
// `width` along the bridge.
void DrawBearingAndBackWall(glBlock& b, double width, double backWall, double earWall, double bearing,
                            double beamHeight, double pavement, double supportHeight, double wingFootDepth,
                            Picks picks);

// At x: the pavement's thickness (when there is one) and the beam height with the bearings.
void DrawRoadLevels(glBlock& b, double x, double beamHeight, double pavement, double supportHeight);

// The embankment in front of the ear walls: from the road level `road` at x0 its face and marks,
// and the slope 1:1.5 to 1.2 below the drawn underside, `depth` below the bearings' top plate.
void DrawEmbankment(glBlock& b, double x0, double road, double depth, double supportHeight);

} // namespace AbutmentSide
