#pragma once
// What the three piers share and the abutments do not: how their value entries are read (the
// rows of their value tables), the pile cap sizes that follow from the piles, the outline of a
// pier body or column in plan, and the foot of the side view (its two level marks and its short
// ground line).
#include "SubInfo.h"
#include "SubViews.h"
#include "ValueTable.h"
#include "glBlock.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace PierCommon {

// ---- Value entries ----
// A pier finds an entry's row by its key upper-cased ("scalestr" is ScaleStr), reads numbers
// strictly (a value that is not a number leaves the parameter as it was), and ignores what stands
// after a second "=". An entry without a value still runs its key's recomputations when adjusting.
ValueTable::Options TableOptions();

// A length: centimetres x 0.01 (not / 100: the Int rules of the recomputations depend on the last
// bit); refused beyond `most` cm.
ValueTable::Row Length(const QString& key, double& field, double most = 1e6);
// The pile diameter and spacings are refused beyond these, so that the sizes adjusting derives
// from them (spacings of 3 D, a pile cap of nine spacings and a diameter) stay lengths a copy
// takes back.
inline constexpr double kLargestPileCm = 3e4;
inline constexpr double kLargestPileSpacingCm = 1e5;
// An option index: made whole, halves to even.
ValueTable::Row Option(const QString& key, int32_t& field);
// A pile row count kept as the number of rows while its entry is the number less `offset` (the
// grid's first option): the entry plus offset, made whole with halves to even, then held between
// kLeastPileRows and kMostPileRows (a cap on fewer rows than one has no piles to stand on).
ValueTable::Row PileRows(const QString& key, int32_t& field, int32_t offset);
inline constexpr int32_t kLeastPileRows = 1;
inline constexpr int32_t kMostPileRows = 10;
// The drawing scale denominator, key ScaleStr, as read.
ValueTable::Row Scale(double& field);
// The skew angle in degrees, key 斜交角度, kept in the bridge record: within SkewBounds.
ValueTable::Row Skew(SubInfo& info);

// `row`, which stores `field`, followed when adjusting by `follow`. A value after which `held` is
// false (what follows it would be a value no entry takes back, so a copy would differ) is refused:
// `field` keeps its value, from which `follow` runs, as it runs for any value refused.
ValueTable::Row FollowedWhereHeld(ValueTable::Row row, double& field, std::function<bool()> held,
                                  std::function<void()> follow);
// `row`, which stores `field`, followed when adjusting by `first` and then by a list of one spacing
// (or none): `single` (the cap less the cantilevers, the column and 0.3) rounded to the millimetre.
// A longer list is the engineer's own and stays. A value that would leave a spacing no list holds
// (negative, or beyond the largest piece) is refused; a refused value still runs the follow-ups
// from the value kept.
ValueTable::Row SpacingFollows(ValueTable::Row row, double& field, QString& spacings, std::function<double()> single,
                               std::function<void()> first = {});
// `row` with `recompute` run after every entry that reaches it while adjusting, whether its value
// was taken or refused.
ValueTable::Row Adjusting(ValueTable::Row row, std::function<void()> recompute);

// ---- The column spacing against the cap beam ----
// The spacing sum a cap beam leaves for its columns: the cap less one column, both cantilevers and
// 0.3. When the new list's sum lies more than 0.001 from it, the engineer is told (title
// "柱式墩设计") the sum in centimetres the cap needs; the list stays as entered.
void CheckSpacingAgainstCap(double capWidth, double column, double leftCantilever, double rightCantilever,
                            double spacingSum);

// ---- Pile cap sizes ----
// Across or along: the outer piles' distance, one pile and half a metre beyond each.
double PileCapWidth(int32_t rows, double spacing, double D);
// 1.5 D cut down to a tenth of a metre, and 0.1 more.
double PileCapThickness(double D);
// The piles of a pier and the pile cap on them, as the design's own fields.
struct PileGroup {
    double& D;
    int32_t& rowsAcross;
    int32_t& rowsAlong;
    double& spacingAcross;
    double& spacingAlong;
    double& capAcross;
    double& capAlong;
    double& capThickness;

    // The cap across or along after an edit of the piles' rows or spacing there.
    void FollowAcross() const;
    void FollowAlong() const;
    // What AutoAdjust sets from the diameter D: both spacings 3 D, the pile cap
    // D + (rows - 1) x 3 D + 1 each way (in that order of sums) and its thickness.
    void Adjust() const;
};

// The row of 桩基直径: an edited diameter first runs `first` (the tie beams that follow it), then
// spaces the piles 3 D apart, sizes the cap to them and sets its thickness.
ValueTable::Row PileDiameterRow(const PileGroup& piles, std::function<void()> first = {});
// The rows from 承台横向宽 to 桩基纵向间距: the cap's three sizes, then the rows and spacings each
// way, which the cap follows. The grid's first option of rows is `acrossOffset` across, 1 along.
void AddPileCapRows(ValueTable& table, const PileGroup& piles, int32_t acrossOffset);

// ---- Tie beams ----
// A tie beam between columns or piles of diameter d: 0.8 d deep and 0.6 d wide, each cut down to a
// tenth of a metre, and 0.1 more.
double TieBeamDepth(double d);
double TieBeamWidth(double d);

// ---- Views ----
// The cap beam's depths in an elevation not drawn for the sheet, at the deck's left edge (and the
// two spans' level difference at its right edge when there is one): the end depth with the pick
// key 8, as this plain elevation always has, and the rise to the middle. The cap top at -hb.
void PlainCapDepths(glBlock& b, const SubInfo& info, double hb, double he, double hm);

// The bulge of the arc that leaves a vertical face tangentially and rises `rise` while it moves
// `r` across: rise / r - sqrt(rise^2 / r^2 + 1). Where the ratio overflows (r vanishing next to
// the rise) it is no number, and the arc is drawn straight: 0.
double TransitionBulge(double rise, double r);

// The dimensions of a cap beam in plan along its upper edge y = B / 2, its ends following the
// sheared plan `sh`: each shear key's foot kb (when `keys`), the cap's length W and, down its left
// end, its width B; their texts followed by `sfx`. The cantilevers are each pier's own.
void CapPlanDimensions(glBlock& b, const SubViews::PlanShear& sh, const QString& sfx, double W, double B, bool keys,
                       double kb);

// The corners of a pier body or column in plan (墩身倒角形式 and its sizes).
struct Chamfer {
    int32_t kind; // 1 straight (cx across, cy along), 2 an arc of radius r, any other value none
    double cx, cy, r;
};

// The outline of a body `width` across and `length` along centred on (x, y), a closed polyline.
glBlockPtr DrawBodyPlan(double x, double y, double width, double length, int32_t colour, int16_t lineType,
                        const Chamfer& chamfer);

// The foot of a side view whose pile cap top is yp: "HC" on the cap's edge (capLength along the
// bridge) and "HD" at the tip of the outer pile (rows along, spacing, diameter D, drawn pileLength
// below the cap's underside).
void SideViewLevelMarks(glBlock& b, double yp, double capLength, double capThickness, int32_t rows, double spacing,
                        double D, double pileLength);
// The short ground line 0.3 above the pile cap top, 3 m to each side of the axis, with its marks.
void SideViewGround(glBlock& b, double yp);

} // namespace PierCommon
