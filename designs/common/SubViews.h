#pragma once
// What every pier and abutment view repeats: the skew factors of an elevation and of a sheared
// plan, the road centre line with its upright caption, and the ground line with its two marks.
#include "Geo.h"
#include "SubInfo.h"
#include "SubStr.h"
#include "ViewStyle.h"
#include "glBlock.h"

#include <QString>

namespace SubViews {

// An elevation of a skewed support shows its transverse lengths along the skewed face: divided by
// e = cos a, a = 90 - Angle (degrees), and their texts followed by "/e".
struct ElevationSkew {
    double a;   // the skew deviation in degrees, not limited
    double e;   // 1 when the view is not for the sheet or the cosine is exactly 0
    QString sfx; // "/e" on the sheet when a is not 0
};
ElevationSkew ForElevation(const SubInfo& info, bool drawStr);

// A plan shears instead of rotating: a point (u across, Y along) lies at X = u / cA + Y t.
struct PlanShear {
    double a;    // the deviation, limited to at most `limit` (not below)
    double cA;   // cos a
    double t;    // tan of a, its sign turned for a right-hand support (LorR > 0) and, for a plan
                 // drawn alone, again for the far end (AbutSE > 0)
    QString sfx; // "/e" when a is not 0
    double X(double u, double Y) const { return u / cA + Y * t; }
    // The limited deviation with the sign of t before the far-end turn: -a for a right-hand
    // support. The pier plans hand it to the cap beam, which shears by its own tangent.
    double Signed(const SubInfo& info) const { return info.LorR > 0 ? -a : a; }
};
// The shear's tangent takes its degrees to radians with shearPi (a design may use the full double).
PlanShear ForPlan(const SubInfo& info, bool drawInStructure, double limit = 70, double shearPi = Geo::PI);

// The road centre line, a red centre line at x from yTop down to yBottom, and its name "路线中心线"
// written downwards one character at a time from (x + 0.1, captionTop), 0.8 apart.
void RoadCentreLine(glBlock& block, double x, double yTop, double yBottom, double captionTop);

// The ground line through the vertices of PtsDMX, raised by yShift, in grey, and a ground mark 0.5
// inside each end, on the line (an end segment that is vertical: the first counts as flat, the
// last takes the first one's slope). Fewer than two vertices draw nothing.
void GroundLine(glBlock& block, const GroundPoints& PtsDMX, double yShift = 0);

// Whether the cross-slope mark on a cap or body top points right: the far side of a right-hand
// support falling, or the near side of a left-hand one rising.
bool SlopeToTheRight(const SubInfo& info);

} // namespace SubViews
