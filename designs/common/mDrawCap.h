#pragma once
// The cap beam (盖梁) of a pier in the three views of its general arrangement sheet: the elevation
// across the bridge with its shear keys, the plan as a parallelogram along the skew, and the side
// view along the bridge with the bearings. Each returns a new block in the caller's model metres
// (y = 0 at the top of the bearings, the cap top passed as -支座高), moves and scales nothing, and
// keeps every entity on layer "0". The three piers merge them into their own views.
#include "SubInfo.h"
#include "glBlock.h"

#include <cstdint>

namespace mDrawCap {

// The cap's sizes in metres as a pier passes them. The views read what they need: the elevation
// W, Lc, Rc, he, hm, ku, kb and kh; the plan W, B, kb, Lc and Rc; the side view B, he, hm and kh.
// The piers pass kh = 0 when the cap has no shear keys, and the plan kb = 0 then too.
struct CapBeam {
    double W;  // length across the bridge (盖梁宽度)
    double B;  // width along the bridge (盖梁厚度)
    double Lc; // left cantilever (左悬臂长)
    double Rc; // right cantilever (右悬臂长)
    double he; // depth at the ends (盖梁端部高)
    double hm; // depth in the middle (盖梁中部高)
    double ku; // shear key width at its top (挡块上部宽)
    double kb; // shear key width at its foot (挡块下部宽)
    double kh; // shear key height (挡块高)
};

// The elevation, the cap centred on x0 with its top at y0: the key line on the lower bearing level,
// a second one on the higher level when the two spans' bearings differ (info.ElevaPierLR), and the
// body. `a` is the skew deviation in degrees (90 - Angle); with `full` (the sheet) every x from x0 is
// divided by cos a, and the dimensions, the level marks "HA1" and "HA2" and the cross-slope mark are
// drawn, skewed lengths written with "/e".
glBlockPtr DrawCapElevation(double x0, double y0, const CapBeam& cap, const SubInfo& info, double a, int32_t col,
                            bool full);

// The plan: a parallelogram whose ends run along the skew, `a` the signed deviation in degrees, with
// the shear keys' inner faces (when kb > 0) and the cantilever roots dashed. No dimensions.
glBlockPtr DrawCapPlan(double a, const CapBeam& cap, int32_t col);

// The side view on the pier axis x, the cap top at y0 on the lower bearing level and stepping by the
// level difference d at the axis: the bearings (one row, or two `sb` apart when `layout` is not 0
// or the levels differ) hb high, the cap, its end-depth line and the shear key; with `dims` the
// bearing axes and the dimensions.
glBlockPtr DrawCapSide(double x, double y0, double d, const CapBeam& cap, int32_t layout, double hb, double sb,
                       int32_t col, bool dims);

} // namespace mDrawCap
