/*
 * Clones the borders-only frame by copying its corner, layer and quarter-turn flag.
 */
#include "glFrameNoName.h"

std::shared_ptr<glEntity> glFrameNoName::Clone() const
{
    auto copy = std::make_shared<glFrameNoName>();
    copy->insPtX = insPtX;
    copy->insPtY = insPtY;
    copy->setLayer(Layer());
    copy->Rotation = Rotation;
    return copy;
}
