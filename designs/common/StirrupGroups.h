#pragma once
// Stirrup groups over a row of bar positions across a member, kept as one text "a-b,c-d": each
// group is one closed stirrup round the positions a to b. The tie beam and the cap beam lay them
// out by the same rule and read a typed layout the same way.
#include <QString>
#include <limits>

namespace StirrupGroups {

// The layout a member of `positions` bar positions starts with: one group up to 5 positions, two
// overlapping ones up to 13, three from 14 on, and four from `fourGroupsFrom` positions on (never
// unless given).
QString Default(double positions, double fourGroupsFrom = std::numeric_limits<double>::infinity());

// A typed layout as the drawings read it: full-width commas taken as commas, empty pieces and
// pieces that are not two different whole numbers (32 bits) dropped, each group ordered low-high,
// dropped when it lies beyond the positions and clamped to 1..positions otherwise; "" when no
// group remains.
QString Normalise(const QString& layout, double positions);

} // namespace StirrupGroups
