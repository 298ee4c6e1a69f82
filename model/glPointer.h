#pragma once
// A filled dot: a reinforcing bar seen end-on. Drawn and exported solid whatever its line type.
#include "glRound.h"

class glPointer final : public glRound {
public:
    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    glEntityPtr Clone() const override;
    // A closed polyline of two half circles of radius Radius / 2 whose constant width Radius
    // covers the whole disc.
    void ToDWG() override;
    const char* ClassName() const override { return "glPointer"; }
};
