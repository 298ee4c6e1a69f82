#pragma once
// The skew angles a pier or an abutment takes: from 0.5 to 179.5 degrees, both included, so at
// most 89.5 degrees from square. The elevations divide lengths along the support by the cosine of
// the angle from square, which nearer 0 or 180 degrees blows a view up past any sheet (0.001
// degrees already makes a sheet kilometres long); a real bridge stays tens of degrees from that.
#include "ValueTable.h"

#include <cmath>

namespace SkewBounds {

inline constexpr double kLeast = 0.5;
inline constexpr double kMost = 179.5;

// The skew's conversion as the design reads numbers; an angle beyond the bounds is refused.
inline ValueTable::Convert Angle(ValueTable::Read read = ValueTable::Read::Strict)
{
    ValueTable::Convert c = ValueTable::Convert::Angle(read);
    c.above = std::nextafter(kLeast, 0.0);
    c.below = std::nextafter(kMost, 180.0);
    return c;
}

} // namespace SkewBounds
