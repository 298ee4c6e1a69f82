#include "PileLevels.h"

#include "Numbers.h"

namespace PileLevels {

void MoveTop(SubInfo& info, double top)
{
    info.PileLength = top - info.ElevaPileTop + info.PileLength;
    info.ElevaPileTop = top;
}

double HeightFromLevels(double difference, double lowest)
{
    const double h = Numbers::Round(difference, 3);
    return h < lowest ? lowest : h;
}

std::function<void(const ValueTable::Applied&)> MoveTopOnAdjust(const std::shared_ptr<SubInfo>& info,
                                                                  std::function<double()> top, bool evenIfRefused)
{
    // The row holds the design's record pointer by reference, so it follows the design's record.
    return [&info, top = std::move(top), evenIfRefused](const ValueTable::Applied& a) {
        if (a.adjust && (a.stored || evenIfRefused))
            MoveTop(*info, top());
    };
}

} // namespace PileLevels
