#pragma once
// The levels of an abutment's piles: a body (rib, wall, buttress) whose height changes moves the
// pile top to the new underside of the footing and keeps the pile tip where it was; and, the
// other way, the body height that the levels leave. What lies between the bearings and the pile
// top is each design's own sum, which the caller computes.
#include "SubInfo.h"
#include "ValueTable.h"

#include <functional>
#include <memory>

namespace PileLevels {

// The pile top goes to `top` and the pile keeps its tip: PileLength grows by what the top rose.
void MoveTop(SubInfo& info, double top);

// A body height from a level difference: rounded to 3 decimals (halves to even), and `lowest` when
// it is below that.
double HeightFromLevels(double difference, double lowest);

// A follow-up for a body height's row: with adjusting, the pile top moves to what `top` computes
// from the new sizes. A value that was refused moves it too when `evenIfRefused`.
std::function<void(const ValueTable::Applied&)> MoveTopOnAdjust(const std::shared_ptr<SubInfo>& info,
                                                                  std::function<double()> top, bool evenIfRefused);

} // namespace PileLevels
