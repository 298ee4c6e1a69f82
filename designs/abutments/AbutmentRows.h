#pragma once
// The four values every abutment keeps in its bridge record instead of its own fields: the back
// wall height (through the beam height), the shear key spacing, the skew angle and the cap (or
// body) length. The designs read them with their own conversions, which they pass in.
#include "SubInfo.h"
#include "ValueTable.h"

#include <memory>

namespace AbutmentRows {

// 背墙高: reported as (pavement + beam height + support height) x 100; an entry sets the beam height
// to the value less the pavement and the support height, whatever the support height is then. While
// the beam height is what the entry made it, the entry's own value is reported (it reads back exactly).
ValueTable::Row BackWallHeight(const std::shared_ptr<SubInfo>& info, const double& supportHeight,
                               ValueTable::Convert convert);
// 支座高: a length in `field`, read by `convert`. The back wall height (`BackWallHeight`, read by
// `backWall`) is reported from it: a support height that would take that report beyond what the
// back wall row takes is refused, so a copy made from the value list reads the same. That is the
// back wall on the record's beam height now, and on the beam height a new design starts with,
// onto which a copy takes the support height before the back wall height.
ValueTable::Row SupportHeight(double& field, const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert,
                              ValueTable::Convert backWall);
// 挡块间距: reported as WidthDL x 100 + 10; an entry sets WidthDL to the value less 0.1 m. While
// WidthDL holds what the entry made it, the entry's own value is reported (it reads back exactly).
ValueTable::Row KeySpacing(const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert);
// 桩根数: a whole number of piles (as `read` reads it) from 1 to 100; more are stored as 100, fewer
// as 1, the least the views draw (the plan raises a smaller count to it).
ValueTable::Row PileCount(int32_t& field, ValueTable::Read read);
// 斜交角度: the record's Angle in degrees.
ValueTable::Row SkewAngle(const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert);
// 台帽长 or 台身长: WidthB x 100; an entry sets WidthB and clears WidthS, also when its value was
// refused if clearWhenRefused.
ValueTable::Row CapLength(const QString& key, const std::shared_ptr<SubInfo>& info, ValueTable::Convert convert,
                          bool clearWhenRefused);

} // namespace AbutmentRows
