#pragma once
// A sheet's worth of primitives in equal parts: closed polylines with two bulge arcs, arcs by
// centre that run through angle 0, tangent arcs and circles, laid out in rows of `perRow`.
#include "glBlock.h"

inline glBlockPtr MixedPrimitives(int n, int perRow = 100)
{
    auto b = std::make_shared<glBlock>();
    for (int i = 0; i < n; ++i) {
        const double x = (i % perRow) * 20, y = (i / perRow) * 20;
        switch (i % 4) {
        case 0:
            b->AddPLine({x, y, 0.4, x + 8, y, 0, x + 8, y + 6, -1, x, y + 6, 0}, true);
            break;
        case 1:
            b->AddArcGeo(x, y, 5, 5, 1, 0xFF00);
            break;
        case 2:
            b->AddArc(x, y, 0.3, 6, 9, 1, 0xFF);
            break;
        default:
            b->AddCircle(x, y, 4, -1, 1, i % 8 == 3 ? 1 : 0);
            break;
        }
    }
    return b;
}
