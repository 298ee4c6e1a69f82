/*
 * Keeps the program-wide current style in a function-local static pointer that Current fills
 * lazily with member defaults. A plain construction copies every setting except GlobalScale, and
 * ResetCurrent empties the slot so that Current recreates the defaults.
 */
#include "glDimStyle.h"

std::shared_ptr<glDimStyle>& glDimStyle::Slot()
{
    static std::shared_ptr<glDimStyle> current;
    return current;
}

glDimStyle::glDimStyle()
{
    if (const auto& current = Slot()) {
        *this = *current;
        GlobalScale = 1;
    }
}

std::shared_ptr<glDimStyle> glDimStyle::Current()
{
    auto& slot = Slot();
    if (!slot)
        slot.reset(new glDimStyle(Defaults{}));
    return slot;
}

bool glDimStyle::HasCurrent() { return Slot() != nullptr; }

void glDimStyle::ResetCurrent() { Slot().reset(); }

ModToDWG::DimVariables glDimStyle::CadVariables()
{
    const auto style = Current();
    return {style->ArrowStyle, style->lColor, style->TextColor, style->TextHeight};
}
