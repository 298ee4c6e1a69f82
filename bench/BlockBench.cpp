// Building, transforming and measuring a large block: the work a design does for every edit.
#include "GlRecorder.h"
#include "glBlock.h"

#include <benchmark/benchmark.h>

namespace {

// Line i runs from (i, 0) to (i + 0.5, i * 0.25), so every line differs; for i = 4 that is (4, 0)
// to (4.5, 1).
glBlockPtr Build(int n)
{
    auto b = std::make_shared<glBlock>();
    for (int i = 0; i < n; ++i)
        b->AddLine(i, 0, i + 0.5, i * 0.25);
    return b;
}

void BM_BuildBlock(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Build(static_cast<int>(state.range(0))));
    // Items per iteration equal the line count, so the reported rate is lines per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TransformAndMeasure(benchmark::State& state)
{
    // The block is built once; each pass transforms the same block again, so its coordinates carry
    // over between iterations.
    auto b = Build(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b->Change(0, 0, 10, 20, 0.1, 1.0001);
        b->Mirror();
        benchmark::DoNotOptimize(b->GetScope());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AddBlock(benchmark::State& state)
{
    auto source = Build(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A fresh target each pass makes every iteration add n lines into an empty block.
        glBlock target;
        target.AddBlock(source);
        benchmark::DoNotOptimize(target.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Arg sets state.range(0), the line count.
BENCHMARK(BM_BuildBlock)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformAndMeasure)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddBlock)->Arg(100000)->Unit(benchmark::kMillisecond);
