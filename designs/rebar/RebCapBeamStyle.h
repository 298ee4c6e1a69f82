#pragma once
// What the cap beam's views and bar details draw alike: the colours of bars, concrete and red
// marks, and the detail texts at the dimension style's height.
#include "glBlock.h"

#include <QString>
#include <cstdint>

namespace RebCapBeamStyle {

constexpr int32_t kGreen = 65280;    // bars
constexpr int32_t kWhite = 16777215; // concrete, column outlines, weld marks
constexpr int32_t kRed = 255;        // centre lines, leaders, ticks, slope marks, breaks

// A text at the dimension style's height, not linked to any parameter unless `pick` is given.
inline void Text(glBlock& b, double x, double y, const QString& text, double angle, int32_t align,
                 int32_t color = -1, const QString& prefix = QString(), int32_t pick = -1)
{
    b.AddDimText(x, y, text, angle, color, align, 1, pick, prefix);
}

} // namespace RebCapBeamStyle
