#pragma once
// The bar-end tables the cap beam and the pile cap share: the outer (rib) diameter of a deformed
// bar by its nominal diameter, and the length of a bar's bent end leg. Pure functions, no state.

namespace BarEnds {

// The outer diameter (mm) of a bar of nominal diameter d mm, by exact match from 6 to 50 mm; any
// other diameter gives 0.
double OuterDiameter(double d);

// The length (m) of the bent end leg of a bar of d mm. The two flags choose one of four tables;
// within a table the first threshold d does not exceed gives the value, and a d beyond the last
// threshold (or not a number) takes the last value.
double GetHookLength(double d, bool first, bool second);

} // namespace BarEnds
