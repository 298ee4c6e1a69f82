#include "GlSieve.h"

#include <algorithm>
#include <cmath>

namespace {

// OpenGL snaps vertices to a grid of 1/256 pixel and carries positions in float; a pixel centre
// this close to a triangle counts as inside it, besides what the magnitudes add.
constexpr double kSnap = 1.0 / 32;
// The error of float arithmetic relative to the magnitudes it works on, with room to spare.
constexpr double kFloat = 1e-6;
// A triangle over more pixel centres' rows or columns than this is kept without looking closer:
// the sieve is after specks, and keeping a triangle is always right.
constexpr int kFewCentres = 2;
// Window coordinates beyond this many pixels are not looked into: such a triangle is kept.
constexpr double kFar = 1e8;

// The pixel centres (at i + 0.5) within lo .. hi: their first index and how many.
int Centres(double lo, double hi, int& first)
{
    first = static_cast<int>(std::ceil(lo - 0.5));
    const double last = std::floor(hi - 0.5);
    return last < first ? 0 : static_cast<int>(std::min(last - first + 1, double(kFewCentres + 1)));
}

} // namespace

GlSieve::GlSieve(double left, double bottom, double pixel)
    : m_left(left), m_bottom(bottom), m_pixel(pixel), m_far(std::max(std::fabs(left), std::fabs(bottom)))
{
}

double GlSieve::Slack(double far) const { return kSnap + kFloat * (far + m_far) / m_pixel; }

bool GlSieve::MayCover(const double (&x)[3], const double (&y)[3], double slack)
{
    for (int k = 0; k < 3; ++k)
        if (!(std::fabs(x[k]) < kFar && std::fabs(y[k]) < kFar))
            return true;
    if (!(slack < 1))
        return true;
    int x0, y0;
    const int nx = Centres(std::min({x[0], x[1], x[2]}) - slack, std::max({x[0], x[1], x[2]}) + slack, x0);
    const int ny = Centres(std::min({y[0], y[1], y[2]}) - slack, std::max({y[0], y[1], y[2]}) + slack, y0);
    if (nx == 0 || ny == 0)
        return false;
    if (nx > kFewCentres || ny > kFewCentres)
        return true;
    // The edges as functions positive inside, whichever way the vertices turn.
    const double area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (!std::isfinite(area) || area == 0)
        return true;
    const double turn = area > 0 ? 1 : -1;
    // Outside wherever the edge's ends lie within the slack of theirs: moving them by d at most
    // moves the side by 2d|p - a| + d|b - a| + 2d² at most.
    const double d = slack * std::sqrt(2.0);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double px = x0 + i + 0.5, py = y0 + j + 0.5;
            bool outside = false;
            for (int e = 0; e < 3 && !outside; ++e) {
                const int f = (e + 1) % 3;
                const double ex = x[f] - x[e], ey = y[f] - y[e];
                const double side = turn * (ex * (py - y[e]) - ey * (px - x[e]));
                outside = side < -(2 * d * std::hypot(px - x[e], py - y[e]) + d * std::hypot(ex, ey) + 2 * d * d);
            }
            if (!outside)
                return true;
        }
    return false;
}
