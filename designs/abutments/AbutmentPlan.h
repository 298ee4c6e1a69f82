#pragma once
// What the abutment plans share: points given across the bridge (u) and along it (Y), drawn on
// the sheared plan of a skewed abutment, and the cap or body seen from above with its back wall,
// shear keys, ear walls and, where the design shows it, the approach slab.
#include "SubInfo.h"
#include "SubViews.h"
#include "glBlock.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace AbutmentPlan {

// A block drawn on a sheared plan in one colour.
struct Sheared {
    glBlock& block;
    const SubViews::PlanShear& shear;
    int32_t color;

    void Line(double u1, double Y1, double u2, double Y2) const;
    void Closed(std::initializer_list<std::pair<double, double>> uY, int16_t lineType = 0) const;
    // A dimension between two sheared points, turned with the skew.
    void Dim(double u1, double Y1, double u2, double Y2, double dist, const QString& text) const;
};

// Along the line Y: the cap's left end (-W / 2) to the first of n piles at x1, the last pile to
// the right end R, and the whole length below them.
void PileChain(const Sheared& p, double W, double R, double x1, int32_t n, double spacing, double Y);
// Along the line Y: the cap's ends and the two shear keys, keyWidth wide, whose inner faces lie
// WDL / 2 + 0.05 from the middle (WDL: the clear distance between the keys less 0.1).
void KeyChain(const Sheared& p, double W, double R, double WDL, double keyWidth, double Y);

// The ear walls (0.5 thick) from the back wall's front face back to their far end, their
// thicknesses dimensioned on the sheet, the approach slab between them where it is drawn, then the
// back wall's rear face and the 0.3 ledge behind it, closed at the right end of a single-sided
// bridge (which has no right ear wall). Each design computes the levels by its own formulas.
struct EarWalls {
    double width;             // WidthB: the left wall's outer face at -width / 2
    double right;             // the right end
    double front, back, rear; // the back wall's front face, the walls' far end, the back wall's rear face
    bool rightEarWall;
    bool sheet;               // dimensions
    bool slab;                // the approach slab, when it has a length
    double slabEnd;           // its far end
    double slabLength;        // its length, for its dimension
};
void DrawEarWalls(const Sheared& p, const EarWalls& e);

// The top of a cap (or body) `depth` deep along the bridge, centred on Y = 0, its back wall at the
// back (negative Y), across from -width / 2 to `right`.
struct Top {
    double width;       // WidthB
    double right;       // its right end: width / 2, or further on a single-sided bridge
    bool rightEarWall;  // both ear walls stand (the bridge is not single-sided)
    double keySpacing;  // WidthDL: the shear keys' inner faces stand keySpacing / 2 + 0.05 off the middle
    double keyWidth;
    double depth;
    double backWall;    // thickness
    double earWall;     // length behind the back wall's front face
    double slabLength;  // the approach slab's, from the same face
    bool slab;          // the approach slab is drawn (when it has a length)
    double chainGap;    // the along-bridge chain stands this far left of the ear wall's far corner
};

// Draws `top` in p's colour. On the sheet (`sheet`) with its dimensions: the back wall and the
// 0.3 ledge behind it at u = 0, the ear walls' widths, and the chain front face - middle - back
// wall - ear wall's end.
void DrawTop(const Sheared& p, const Top& top, bool sheet);

// Puts a finished plan where it goes. On the sheet it stays; drawn alone it moves along the bridge
// by `move` (what lies between the bearings' line and the back wall's front face, less the
// abutment's offset), sheared along. A right-hand abutment is mirrored across the bridge, and an
// abutment at the far end, drawn alone, along it.
void Place(glBlock& b, const SubViews::PlanShear& shear, const SubInfo& info, bool sheet, double move);

} // namespace AbutmentPlan
