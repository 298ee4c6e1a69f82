#pragma once
// Colours as the controls keep them: 24 bits with red in the low byte, or, with the top bit set,
// one of the system's colours by number.
#include <QColor>
#include <cstdint>

namespace UiColor {

// The button face of the system, the default background of the panels.
constexpr uint32_t ButtonFace = 0x8000000F;
// The selection colour of the system, and the grey of an application's empty workspace.
constexpr uint32_t Highlight = 0x8000000D;
constexpr uint32_t AppWorkspace = 0x8000000C;

// The colour a value stands for; system colours come from the application's palette.
QColor FromBgr(uint32_t value);

} // namespace UiColor
