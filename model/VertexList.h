#pragma once
// Flat vertex lists of three values per vertex (x, y and a third value whose meaning is the
// entity's: bulge, z or direction), as the polylines and the filled polygon keep them. A trailing
// incomplete vertex is ignored throughout.
#include "glEntity.h"

#include <vector>

namespace VertexList {

inline int Count(const std::vector<double>& pts) { return static_cast<int>(pts.size() / 3); }

// Minimum and maximum of x, y and the third value over the vertices (NaN where a vertex has a
// NaN); six zeros without vertices.
Scope Extent(const std::vector<double>& pts);

// Each vertex's (x, y) through the entity transformations; the third values stay.
void Transform(std::vector<double>& pts, double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer,
               double PScale);
void Scale(std::vector<double>& pts, double BasePtX, double BasePtY, double ScaleX, double ScaleY);
void Mirror(std::vector<double>& pts, double X1, double Y1, double X2, double Y2);

// x0, y0, x1, y1, ...: the point list of a lightweight polyline.
std::vector<double> XY(const std::vector<double>& pts);

} // namespace VertexList
