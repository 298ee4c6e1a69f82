// The view with a drawing of 50,000 lines: compiling the lists when the drawing is assigned, a
// frame that moves nothing (what a pointer move costs: the drawing is copied from the last frame)
// and a frame after a pan (what every pan and zoom costs: the drawing is drawn again). The second
// argument puts a dashed line at every n-th place (0: none): each change of line pattern costs the
// replay a batch of its own. Needs a display with OpenGL (run under xvfb-run).
#include "BarSchedule.h"
#include "MarkSheet.h"
#include "MixedPrimitives.h"
#include "TimedView.h"
#include "StrokeFont.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Lines in rows, one in seven red, one in `dashedEvery` dashed.
glBlockPtr Lines(int n, int dashedEvery)
{
    auto b = std::make_shared<glBlock>();
    for (int i = 0; i < n; ++i) {
        const int16_t type = dashedEvery > 0 && i % dashedEvery == 0 ? 2 : 0;
        b->AddLine(i % 500, i / 500.0, i % 500 + 0.5, i / 500.0 + 0.25, i % 7 ? -1 : 0xFF, 1, type);
    }
    return b;
}

void BM_CompileLines(benchmark::State& state)
{
    const glBlockPtr block = Lines(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TimedView* v = View();
    for (auto _ : state) {
        v->setModelSpace(block);
        v->Compiled();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameAfterCompile(benchmark::State& state)
{
    TimedView* v = View();
    v->setModelSpace(Lines(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    v->ZoomAll();
    for (auto _ : state)
        v->Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameAfterPan(benchmark::State& state)
{
    FramesAfterPan(state, Lines(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same for 20,000 mixed primitives: arcs and circles are many short pieces each.
void BM_CompileMixedPrimitives(benchmark::State& state)
{
    const glBlockPtr block = MixedPrimitives(static_cast<int>(state.range(0)));
    TimedView* v = View();
    for (auto _ : state) {
        v->setModelSpace(block);
        v->Compiled();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameMixedPrimitives(benchmark::State& state)
{
    TimedView* v = View();
    v->setModelSpace(MixedPrimitives(static_cast<int>(state.range(0))));
    v->ZoomAll();
    for (auto _ : state)
        v->Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FramePanMixedPrimitives(benchmark::State& state)
{
    FramesAfterPan(state, MixedPrimitives(static_cast<int>(state.range(0))));
}

// Sheets as the designs make them, side by side: `copies` sheets of marks (leader notes, bar
// mark callouts, level marks, hatched sections ...) and as many A3 sheets holding a bar schedule.
glBlockPtr Sheets(int copies)
{
    LoadStrokeFont();
    auto all = std::make_shared<glBlock>();
    for (int i = 0; i < copies; ++i) {
        const glBlockPtr sheets[] = {MakeMarkSheet(), ScheduleSheet(BarSchedule())};
        for (int k = 0; k < 2; ++k) {
            sheets[k]->Change(0, 0, 420.0 * (2 * i + k), 0, 0, 1);
            all->AddBlock(sheets[k]);
        }
    }
    return all;
}

// What an edit in the grid costs the view: the new drawing compiled and its first frame.
void BM_EditSheets(benchmark::State& state)
{
    const glBlockPtr block = Sheets(static_cast<int>(state.range(0)));
    TimedView* v = View();
    v->setModelSpace(block);
    v->ZoomAll();
    for (auto _ : state) {
        v->setModelSpace(block);
        v->Frame();
    }
}

// What a pointer move over the drawing costs the view besides its frame: the pick under it.
void BM_PickOnSheets(benchmark::State& state)
{
    TimedView* v = View();
    v->setModelSpace(Sheets(static_cast<int>(state.range(0))));
    v->ZoomAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(v->PickAt(QPointF(600, 400)));
}

} // namespace

BENCHMARK(BM_EditSheets)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickOnSheets)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileMixedPrimitives)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMixedPrimitives)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePanMixedPrimitives)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileLines)->Args({50000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAfterCompile)->Args({0, 0})->Args({50000, 0})->Args({50000, 500})->Args({50000, 50})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAfterPan)->Args({50000, 0})->Args({50000, 500})->Args({50000, 50})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
