#pragma once
// The bar tables every reinforcement drawing shares: unit weights by bar diameter, the grid's
// diameter options and their indexes, the per-diameter weight totals that close a bar schedule,
// and the texts of a bar diameter and of a concrete grade. Pure functions, no state.
#include "ValueTable.h"

#include <QString>
#include <cstdint>
#include <vector>

// One schedule row as the weight totals see it: the diameter text the row prints and its weight.
struct RebWeightItem {
    QString Label;
    double Weight = 0; // kg
};

namespace RebTables {

// The unit weight (kg/m) of a bar of nominal diameter d mm; a diameter the table does not hold
// exactly weighs 0. The long table runs from 6 to 50 mm.
double GetRebWeight(double d);
// The short table: 8 to 32 mm, and 2.468 kg/m for 20 mm.
double GetRebWeightShort(double d);

// The diameter (mm) of a grid option index; an index outside the eleven options gives 25.
double GetRebDiameter(int32_t index);
// The grid option index of a diameter: the first option not smaller than it, the last for
// anything above 28; not a number gives 0.
int32_t GetRebIndex(double d);
// The eleven diameters as the option list of a definition line: "{d8|d10|...|d32}".
QString DiameterOptions();
// The value row of a bar diameter held in millimetres and exchanged with the grid as its option
// index: the index read by `convert`, an index outside the options taken as 25 mm.
ValueTable::Row DiameterRow(const QString& key, double& field, const ValueTable::Convert& convert);

// The weights added up by label (exact comparison), in the order the labels first occur.
std::vector<RebWeightItem> TotalsByLabel(const std::vector<RebWeightItem>& items);

// The three ways the designs write their weight totals.
enum class WeightForm {
    Colon,   // "&16:153.58": rounded to 2 decimals, no trailing zeros
    TwoLine, // "&25(Kg):" and "12.2" on the next line: rounded to 1 decimal, always one shown
    Piles,   // "&25(Kg): 36.8": times the number of identical piles, one decimal shown
};

// The weights added up by label (exact comparison), in the order the labels first occur; one
// entry for each total whose label is not empty and whose weight is above 0 and finite, joined
// by line feeds. `piles` multiplies the totals of the pile form only. No items give "".
QString SumRebWeight(const std::vector<RebWeightItem>& items, WeightForm form = WeightForm::Colon,
                     int32_t piles = 1);

// The text a bar of d mm is written with: "^" below 12 mm, "&" from 12 mm on, then d.
QString DiameterText(double d);
// The concrete grade of option index i: "C" and 20 + 5i (C20 to C40 for the grid's options).
QString GradeText(double i);

} // namespace RebTables
