#pragma once
// The section-cut mark of a horizontal cut: its first end at the insertion point, its second end
// `length` to the right of it. The legs across the cut and the arrows point up, or down with
// DirectionDown.
#include "glSectionCut.h"

class glCrossSectionLocal2 final : public glSectionCut {
public:
    double length = 0; // from the first end right to the second
    bool DirectionDown = false;

    std::array<End, 2> Ends() const override;

    // The insertion point moves and length scales with PScale; the mark stays horizontal.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // length follows ScaleX.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // The legs: from the cut one leg length towards the arrows, over the cut's length.
    Scope GetScope() override;
    // Everything but the pick key.
    glEntityPtr Clone() const override;
    const char* ClassName() const override { return "glCrossSectionLocal2"; }
};
