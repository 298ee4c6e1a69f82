#pragma once
// The A3 frame of the further sheets of a drawing: the outer and inner border, no title strip.
#include "glSheetFrame.h"

class glFrameNoName final : public glSheetFrame {
public:
    // A frame at the same place, turned the same way, on the same layer.
    std::shared_ptr<glEntity> Clone() const override;
    const char* ClassName() const override { return "glFrameNoName"; }
};
