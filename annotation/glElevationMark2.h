#pragma once
// The level mark whose base line runs from the point along the level; the triangle stands with
// its tip on that line and the text sits on the line.
#include "glLevelMark.h"

class glElevationMark2 final : public glLevelMark {
public:
    const char* ClassName() const override { return "glElevationMark2"; }

protected:
    Shape RelativeShape(const Measure& m) const override;
};
