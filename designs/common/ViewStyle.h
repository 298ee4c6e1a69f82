#pragma once
// What the pier and abutment views write alike: the colours of outlines, centre lines and ground,
// and lengths in metres shown as the dimension texts show them, in centimetres.
#include "Numbers.h"

#include <QString>
#include <cstdint>

namespace ViewStyle {

constexpr int32_t kCyan = 0xFFFF00; // structure outlines
constexpr int32_t kRed = 255;       // centre lines
constexpr int32_t kGrey = 0x808080; // ground and embankment

inline QString Cm(double metres) { return Numbers::ToText(metres * 100); }
// Rounded to a tenth of a centimetre (halves to even), where a sum or a quotient may leave digits.
inline QString CmTenth(double metres) { return Numbers::ToText(Numbers::Round(metres * 100, 1)); }

} // namespace ViewStyle
