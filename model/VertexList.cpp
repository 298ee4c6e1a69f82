/*
 * Applies the Geo point routines to each vertex of a flat triple list in place, and derives
 * extents and the bare x, y list from it.
 */
#include "VertexList.h"

#include "Geo.h"

namespace VertexList {

Scope Extent(const std::vector<double>& pts)
{
    const int n = Count(pts);
    if (n == 0)
        return {0, 0, 0, 0, 0, 0};
    // Seeding from the first vertex lets min and max start at real values.
    Scope r{pts[0], pts[1], pts[2], pts[0], pts[1], pts[2]};
    for (int k = 1; k < n; ++k)
        for (int a = 0; a < 3; ++a) {
            const double v = pts[3 * k + a];
            r[a] = ScopeMin(r[a], v);
            r[a + 3] = ScopeMax(r[a + 3], v);
        }
    return r;
}

void Transform(std::vector<double>& pts, double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer,
               double PScale)
{
    // With seven values, i takes 0 and 3 only; the seventh value is left untouched.
    for (size_t i = 0; i + 2 < pts.size(); i += 3)
        Geo::TransformPoint(pts[i], pts[i + 1], BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, pts[i], pts[i + 1]);
}

void Scale(std::vector<double>& pts, double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    for (size_t i = 0; i + 2 < pts.size(); i += 3)
        Geo::ScalePointXY(pts[i], pts[i + 1], BasePtX, BasePtY, ScaleX, ScaleY, pts[i], pts[i + 1]);
}

void Mirror(std::vector<double>& pts, double X1, double Y1, double X2, double Y2)
{
    for (size_t i = 0; i + 2 < pts.size(); i += 3)
        Geo::MirrorPoint(pts[i], pts[i + 1], X1, Y1, X2, Y2);
}

std::vector<double> XY(const std::vector<double>& pts)
{
    const int n = Count(pts);
    std::vector<double> xy;
    xy.reserve(2 * n);
    for (int k = 0; k < n; ++k) {
        xy.push_back(pts[3 * k]);
        xy.push_back(pts[3 * k + 1]);
    }
    return xy;
}

} // namespace VertexList
