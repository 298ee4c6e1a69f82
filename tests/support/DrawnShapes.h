#pragma once
// The outlines a drawing holds, as the design tests look for them: a polyline through given
// vertices, a line between two points, the centres of its circles.
#include "glBlock.h"
#include "glCircle.h"
#include "glLine.h"
#include "glPLine.h"

#include <cmath>
#include <utility>
#include <vector>

// A polyline of the block through exactly these (x, y, bulge) vertices, open or closed as asked,
// of the line type asked (any with -1).
inline bool HasPLine(const glBlock& b, const std::vector<double>& pts, bool closed, int32_t lineType = -1,
                     double tolerance = 1e-9)
{
    for (const auto& el : *b.ElementS()) {
        const auto* p = dynamic_cast<const glPLine*>(el.entity.get());
        if (!p || p->Lclose() != closed || p->Pts().size() != pts.size() || (lineType >= 0 && p->LType != lineType))
            continue;
        bool same = true;
        for (size_t i = 0; i < pts.size() && same; ++i)
            same = std::fabs(p->Pts()[i] - pts[i]) <= tolerance;
        if (same)
            return true;
    }
    return false;
}

// A line of the block between the two points, drawn either way.
inline bool HasLine(const glBlock& b, double x1, double y1, double x2, double y2, double tolerance = 1e-9)
{
    auto near = [&](double a, double c) { return std::fabs(a - c) <= tolerance; };
    for (const auto& el : *b.ElementS()) {
        const auto* l = dynamic_cast<const glLine*>(el.entity.get());
        if (!l)
            continue;
        if ((near(l->sPtX(), x1) && near(l->sPtY(), y1) && near(l->ePtX(), x2) && near(l->ePtY(), y2)) ||
            (near(l->sPtX(), x2) && near(l->sPtY(), y2) && near(l->ePtX(), x1) && near(l->ePtY(), y1)))
            return true;
    }
    return false;
}

// The centres of the block's circles, in drawing order.
inline std::vector<std::pair<double, double>> Circles(const glBlock& b)
{
    std::vector<std::pair<double, double>> out;
    for (const auto& el : *b.ElementS())
        if (const auto* c = dynamic_cast<const glCircle*>(el.entity.get()))
            out.push_back({c->cPtX, c->cPtY});
    return out;
}
