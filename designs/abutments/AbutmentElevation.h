#pragma once
// What the abutment elevations share: the back wall with its ear walls above the cap (or body),
// and the chain along the left end that measures it. Transverse positions are divided by the skew
// factor e of the elevation, y = 0 at the bearings' top.
#include "SubInfo.h"
#include "glBlock.h"

#include <QString>

namespace AbutmentElevation {

// The back wall on the top at -supportHeight, up to 0.1 below the road, with the 0.5 wide ear
// walls reaching the road at the left end and, unless the bridge is single-sided (BridgeType not
// above 0), at the right end, where the back wall otherwise runs on by WidthS - 0.01. The ear
// walls' inner faces are dashed down to innerFaceBottom.
void DrawWalls(glBlock& b, const SubInfo& in, double e, double supportHeight, double innerFaceBottom);

// The width at the beam's underside (with sfx), the ear walls' 0.1 above the back wall and the back
// wall's height down to the top, along the left end.
void DrawWallChain(glBlock& b, const SubInfo& in, double e, const QString& sfx, double supportHeight);

} // namespace AbutmentElevation
