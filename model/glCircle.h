#pragma once
// The outline of a circle: the sections of round columns and piles.
#include "glRound.h"

class glCircle final : public glRound {
public:
    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    glEntityPtr Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glCircle"; }
};
