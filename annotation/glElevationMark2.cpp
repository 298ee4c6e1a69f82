#include "glElevationMark2.h"

glLevelMark::Shape glElevationMark2::RelativeShape(const Measure& m) const
{
    const double s = m.s, d = m.d, w2 = (m.n + 1) * m.room;
    // The base line from 0.1 s to the triangle's tip at 1.3 s, up the triangle and back down to
    // the tip, then on to the line's end; without DirectionLeft the text starts right there.
    return {d > 0 ? 2.6 * s : -w2,
            0.2 * s,
            {0.1 * s * d, 0, 0, 1.3 * s * d, 0, 0, 0.4058 * s * d, 1.5272 * s, 0, 2.1942 * s * d, 1.5272 * s, 0,
             1.3 * s * d, 0, 0, w2 * d, 0, 0}};
}
