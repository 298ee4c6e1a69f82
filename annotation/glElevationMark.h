#pragma once
// The level mark whose triangle has its tip on the point; the text stands on a shelf raised to
// the triangle's top edge.
#include "glLevelMark.h"

class glElevationMark final : public glLevelMark {
public:
    const char* ClassName() const override { return "glElevationMark"; }

protected:
    Shape RelativeShape(const Measure& m) const override;
};
