#pragma once
// Drawing into the plan of a skewed abutment, which shears instead of rotating: points are given
// as (u across the road, Y along it) and drawn at (u / cos a + Y tan a, Y). Besides lines, outlines
// and dimensions through the shear, it draws what the abutments whose cap lies on a pile row share:
// the dimension chains of the piles and of the shear keys, the ear walls with what lies behind the
// back wall, and the plan's placing in a plan of the whole bridge.
#include "SubInfo.h"
#include "SubViews.h"
#include "glBlock.h"

#include <QString>
#include <initializer_list>
#include <utility>

class ShearedPlan {
public:
    // Outlines go into `block` in `color`.
    ShearedPlan(glBlock& block, const SubViews::PlanShear& shear, int32_t color);

    void Line(double u1, double Y1, double u2, double Y2) const;
    void Outline(std::initializer_list<std::pair<double, double>> uY, int16_t lineType = 0) const;
    // A dimension whose extension lines slant with the skew; it shows no parameter.
    void Dim(double u1, double Y1, double u2, double Y2, double dist, const QString& text) const;

    // Along the line Y: the cap's left end (-W / 2) to the first of n piles at x1, the last pile
    // to the right end R, and the whole length below them.
    void PileChain(double W, double R, double x1, int32_t n, double spacing, double Y) const;
    // Along the line Y: the cap's ends and the two shear keys, keyWidth wide, whose inner faces lie
    // WDL / 2 + 0.05 from the middle (WDL: the clear distance between the keys less 0.1).
    void KeyChain(double W, double R, double WDL, double keyWidth, double Y) const;
    // The ear walls (0.5 thick) from the back wall's front face `front` back by `length`, with their
    // thicknesses on the sheet, or drawn alone the approach slab between them; then the back wall's
    // rear face `rear` and the 0.3 ledge behind it, closed at the right end R of a single-sided
    // bridge, which has no right ear wall.
    void EarWalls(const SubInfo& in, double W, double R, double front, double length, double rear,
                  bool drawInStructure) const;
    // Drawn alone for a plan of the whole bridge, the plan moves its back wall's front face onto the
    // bridge's end line; a right-hand support is mirrored across the road and, drawn alone, the far
    // end along it.
    void Place(const SubInfo& in, double front, bool drawInStructure) const;

private:
    glBlock& m_block;
    const SubViews::PlanShear& m_shear;
    int32_t m_color;
};
