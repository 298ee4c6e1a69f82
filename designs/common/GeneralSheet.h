#pragma once
// The general arrangement sheet (一般构造图) of every pier and abutment: the elevation, plan and
// side view that the design draws in metres, each scaled onto one A3 sheet under its title, the
// notes and the frame. The designs differ only in where the views and the plan title go, which
// their layout says; everything else is this one assembly.
#include "SubInfo.h"
#include "SubStr.h"
#include "glBlock.h"

#include <QString>
#include <functional>

struct SheetLayout {
    // Where the elevation's reference point and the side view's origin land.
    enum class Base {
        Fixed,     // at (155 or 330, baseY): the piers
        BelowBeam, // baseY less the beam height at the sheet's scale: the abutments
    };
    // Where the plan goes.
    enum class Plan {
        AboutY,       // its y extent's middle (taken unscaled) on planY: the piers
        LowestOnPlanY // its lowest point on planY: the abutments
    };
    // Where the plan's title stands.
    enum class PlanTitle {
        Fixed,              // at planTitle, added before the plan
        AboveUnplacedPlan,  // planTitle above the scaled plan's top before it is placed
        AbovePlacedPlan,    // planTitle above the placed plan's top
    };

    QString drawingName; // the frame's title
    QString member;      // "桥墩" or "桥台", in the notes
    double titleY;       // of the elevation and side view titles
    Base base;
    double baseY;
    Plan plan;
    double planY;
    PlanTitle planTitle;
    double planTitleY;

    // A pier sheet: elevation and side view at Ye, the plan about Yp, its title at Yt.
    static SheetLayout Pier(const QString& name, double Ye, double Yt, double Yp);
    // An abutment sheet: views Yb less the beam height, the plan's foot on y = 26, its title
    // `titleAbove` over the plan's top (placed or not).
    static SheetLayout Abutment(const QString& name, double Yb, PlanTitle title, double titleAbove);
};

// What the assembly asks of its design.
struct SheetDesign {
    SubStr& design;                     // DrawHDM and DrawPLAN
    std::function<glBlockPtr()> sideView; // the design's own side view
    double& scale;                       // the drawing scale denominator; set to 100 when below 1
    double supportHeight;                // metres, for note 6
    const SubInfo& info;
};

// A pile shaft of width w, its top on level y and its foot at y - h, broken across: the break at
// y - h x breakNum / breakDen, the shaft reaching topRaise above y. The designs differ in both.
struct PileBreak {
    double breakNum, breakDen, topRaise;
    static PileBreak ColumnAbutment() { return {2, 3, 0}; } // break two thirds down, top at y
    static PileBreak Raised() { return {1, 2, 0.15}; }       // halfway, top 0.15 above y
    static PileBreak Flush() { return {1, 2, 0}; }           // halfway, top at y
};

namespace GeneralSheet {

glBlockPtr Draw(const SheetLayout& layout, const SheetDesign& d, const GroundPoints& PtsDMX,
                const QString& ApplyPileNO);

// The notes block at (x, y): notes 1 to 7, note 8 on a skew, "注:" above.
glBlockPtr DrawNotes(double x, double y, const QString& member, double supportHeight, const SubInfo& info,
                     const QString& ApplyPileNO);

glBlockPtr DrawBlockOutline(double x, double y, double w, double h, PileBreak rule);

} // namespace GeneralSheet
