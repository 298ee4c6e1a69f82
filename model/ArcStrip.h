#pragma once
// The points of an arc drawn as one line strip, held until all are known. A point beyond what
// the view's 32-bit coordinates hold (an absurd radius, say) would send the strip off to infinity;
// such an arc draws nothing instead.
#include <array>

class ArcStrip {
public:
    // The arcs draw at most this many points: 129 for a tangent arc, 97 for an arc by centre.
    static constexpr int kMaxPoints = 129;

    // Adds a point, already relative to the block centre; a point past kMaxPoints is dropped.
    void Add(double x, double y, double z);
    // One line strip through the points, or nothing when one of them does not fit.
    void Draw() const;

private:
    std::array<float, 3 * kMaxPoints> m_xyz{};
    int m_count = 0;
    bool m_fits = true;
};
