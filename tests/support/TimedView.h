#pragma once
// The view as the benchmarks time it: a frame rendered on demand and finished by OpenGL, and one
// shown view of 1200 x 800 that every benchmark of a run shares.
#include "MyGL.h"

#include <QTest>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

// Renders one frame on demand and waits until OpenGL has finished it.
class TimedView final : public MyGL {
public:
    void Frame()
    {
        makeCurrent();
        paintGL();
        glFinish();
    }
    void Compiled()
    {
        makeCurrent();
        glFinish();
    }
};

// The one view of the run, shown on first use.
inline TimedView* View()
{
    static TimedView* view = [] {
        auto* v = new TimedView;
        v->resize(1200, 800);
        v->show();
        if (!QTest::qWaitForWindowExposed(v))
            qFatal("the view was not shown");
        return v;
    }();
    return view;
}

// Frames of the whole drawing, each panned by about a pixel from the one before.
inline void FramesAfterPan(benchmark::State& state, const glBlockPtr& block)
{
    TimedView* v = View();
    v->setModelSpace(block);
    const Scope s = block->GetScope(false);
    const double step = (s[3] - s[0]) / 1000;
    bool shifted = false;
    for (auto _ : state) {
        shifted = !shifted;
        const double dx = shifted ? step : 0;
        v->ZoomWindows({s[0] + dx, s[1], s[2], s[3] + dx, s[4], s[5]});
        v->Frame();
    }
}

