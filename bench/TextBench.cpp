// Loading the stroke font at start-up, and compiling a sheet's worth of texts into a display list.
#include "StrokeFont.h"
#include "glBlock.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadStrokeFont(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadStrokeFont());
}

// Texts of ten characters, Chinese and Latin mixed as on the sheets, drawn through the GL
// interface (with no view installed the calls go nowhere, so this is the entities' own work).
void BM_CompileTexts(benchmark::State& state)
{
    LoadStrokeFont();
    glBlock b;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        b.AddText(i % 100 * 50, i / 100 * 10, QStringLiteral("盖梁宽度 1:%1").arg(100 + i % 900), 3.5, 0, 0.78, 0, -1, i % 9);
    for (auto _ : state)
        b.Draw(false);
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_LoadStrokeFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompileTexts)->Arg(5000)->Unit(benchmark::kMillisecond);
