#pragma once
// The section-cut mark of a vertical cut: its first end at the insertion point, its second end
// Height below it. The legs across the cut and the arrows point right, or left with DirectionLeft.
#include "glSectionCut.h"

class glCrossSectionLocal final : public glSectionCut {
public:
    double Height = 0; // from the first end down to the second
    bool DirectionLeft = false;

    std::array<End, 2> Ends() const override;

    // The insertion point moves and Height scales with PScale; the mark stays vertical.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // Height follows ScaleY.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // The legs: from the cut one leg length towards the arrows, over the cut's height.
    Scope GetScope() override;
    // Everything but the pick key.
    glEntityPtr Clone() const override;
    const char* ClassName() const override { return "glCrossSectionLocal"; }
};
