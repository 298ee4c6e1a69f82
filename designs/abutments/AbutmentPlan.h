#pragma once
// What the abutment plans share: points given across the bridge (u) and along it (Y), drawn on
// the sheared plan of a skewed abutment, and the cap or body seen from above with its back wall,
// shear keys, ear walls and, where the design shows it, the approach slab.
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
// by what lies between the bearings' line and the back wall's front face (`depth` deep, its back
// wall `backWall` thick, less the abutment's offset), sheared along. A right-hand abutment is
// mirrored across the bridge, and an abutment at the far end, drawn alone, along it.
void Place(glBlock& b, const SubViews::PlanShear& shear, const SubInfo& info, bool sheet, double depth,
           double backWall);

} // namespace AbutmentPlan
