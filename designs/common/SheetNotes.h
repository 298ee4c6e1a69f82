#pragma once
// The notes block (附注) of every sheet: texts on the layer "附注", 5 high at width factor 0.78,
// each at its offset from the block's reference point, added in the order given.
#include "glBlock.h"

#include <QString>
#include <vector>

namespace SheetNotes {

struct Line {
    double dx, dy; // from the reference point, sheet millimetres
    QString text;
};

glBlockPtr Draw(double x, double y, const std::vector<Line>& lines, double height = 5);

} // namespace SheetNotes
