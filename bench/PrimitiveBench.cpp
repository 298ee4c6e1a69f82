// Compiling a sheet's worth of primitives: what the view pays each time a design hands it a new
// drawing. The GL sink only counts, so the figures are the model's own cost.
#include "GlNull.h"
#include "MixedPrimitives.h"

#include <benchmark/benchmark.h>

namespace {

class CountingGl final : public GlNull {
public:
    void Vertex3f(float, float, float) override { ++vertices; }
    void Disk(uint32_t, double, double, int32_t slices, int32_t) override { vertices += slices; }
    int64_t vertices = 0;
};

void BM_CompileMixedPrimitives(benchmark::State& state)
{
    auto b = MixedPrimitives(static_cast<int>(state.range(0)));
    CountingGl gl;
    GlApi::Scope scope(gl);
    for (auto _ : state) {
        b->Draw(false);
        benchmark::DoNotOptimize(gl.vertices);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["vertices/compile"] = double(gl.vertices) / double(state.iterations());
}

void BM_TransformAndMeasureMixedPrimitives(benchmark::State& state)
{
    auto b = MixedPrimitives(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b->Change(0, 0, 10, 20, 0.1, 1.0001);
        b->Mirror();
        benchmark::DoNotOptimize(b->GetScope());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_CompileMixedPrimitives)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformAndMeasureMixedPrimitives)->Arg(20000)->Unit(benchmark::kMillisecond);
