#pragma once
// What the cap beam's views and bar details draw alike: the colours of bars, concrete and red
// marks, and the detail texts at the dimension style's height.
#include "RebSheet.h"
#include "glBlock.h"

#include <QString>
#include <cstdint>

namespace RebCapBeamStyle {

constexpr int32_t kGreen = 65280;    // bars
constexpr int32_t kWhite = 16777215; // concrete, column outlines, weld marks
constexpr int32_t kRed = 255;        // centre lines, leaders, ticks, slope marks, breaks

// Lines whose directions differ by less than this angle (its sine) are parallel. Collinear lines of
// the cover outline (a constant depth, a cantilever of 0 or of a few last bits) come out of the
// offsets a few last bits apart in direction: such lines would cross, and such a slope rise over
// its run, kilometres away.
constexpr double kParallel = 1e-9;

// A text at the dimension style's height, not linked to any parameter unless `pick` is given.
inline void Text(glBlock& b, double x, double y, const QString& text, double angle, int32_t align,
                 int32_t color = -1, const QString& prefix = QString(), int32_t pick = -1)
{
    b.AddDimText(x, y, text, angle, color, align, 1, pick, prefix);
}

// The lines a view draws one by one: each run within RebSheet's bound, all runs together within
// twenty such runs. A cap of a hundred piers or a kilometre at 5 cm spacings still draws its
// chains, which carry the counts, in a frame's time.
class LineBudget {
public:
    // Whether a run of `count` lines is drawn, taking them from what is left when it is.
    bool Take(double count)
    {
        if (!(count >= 0) || !RebSheet::DrawnRun(count) || count > m_left)
            return false;
        m_left -= count;
        return true;
    }

private:
    double m_left = 20 * RebSheet::kMostDrawnInRun;
};

} // namespace RebCapBeamStyle
