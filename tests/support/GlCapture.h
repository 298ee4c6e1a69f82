#pragma once
// Records what a piece of drawing code sends to OpenGL.
#include "GlRecorder.h"

#include <cmath>
#include <vector>

struct Pt2 {
    double x, y;
};

struct GlCapture {
    GlRecorder rec;

    template <class F>
    GlCapture& Run(F&& draw)
    {
        GlApi::Scope scope(rec);
        draw();
        return *this;
    }
    // The vertices of every run of `mode`, as (x, y) points.
    std::vector<std::vector<Pt2>> Runs(uint32_t mode) const
    {
        std::vector<std::vector<Pt2>> out;
        for (const std::vector<double>& flat : rec.Primitives(mode)) {
            out.emplace_back();
            for (size_t i = 0; i + 2 < flat.size(); i += 3)
                out.back().push_back({flat[i], flat[i + 1]});
        }
        return out;
    }
    // The one line strip drawn, or nothing when there was none or more than one.
    std::vector<Pt2> Strip() const
    {
        auto runs = Runs(GlApi::LINE_STRIP);
        return runs.size() == 1 ? runs[0] : std::vector<Pt2>{};
    }
};

inline bool Near(Pt2 a, Pt2 b, double tol = 1e-4) { return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol; }
