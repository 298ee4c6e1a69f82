#include "glElevationMark.h"

glLevelMark::Shape glElevationMark::RelativeShape(const Measure& m) const
{
    const double s = m.s, d = m.d, w = m.n * m.room;
    // The triangle from its far corner down to the tip and up to the near corner, then back
    // across its top edge and on along the shelf, 2 s past the point plus the text's room.
    return {d > 0 ? 1.5 * s : -w - 1.5 * s,
            1.8 * s,
            {0.8942 * s * d, 1.5272 * s, 0, 0, 0, 0, -0.8942 * s * d, 1.5272 * s, 0, (2 * s + w) * d, 1.5272 * s, 0}};
}
