#pragma once
// Colours as the controls keep them: 24 bits with red in the low byte, or, with the top bit set,
// one of the system's colours by number.
#include <QColor>
#include <cstdint>

namespace UiColor {

// The button face of the system, the default background of the panels.
constexpr uint32_t ButtonFace = 0x8000000F;

// The colour a value stands for; system colours come from the application's palette.
QColor FromBgr(uint32_t value);

} // namespace UiColor
