// Compiling a sheet's worth of primitives: what the view pays each time a design hands it a new
// drawing. The GL sink only counts, so the figures are the model's own cost.
#include "GlApi.h"
#include "glBlock.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

class CountingGl final : public GlApi {
public:
    void Begin(uint32_t) override {}
    void End() override {}
    void Vertex3f(float, float, float) override { ++vertices; }
    void Color3f(float, float, float) override {}
    void Normal3f(float, float, float) override {}
    void LineWidth(float) override {}
    void LineStipple(int32_t, uint16_t) override {}
    void Enable(uint32_t) override {}
    void Disable(uint32_t) override {}
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translatef(float, float, float) override {}
    void Rotatef(float, float, float, float) override {}
    void Scalef(float, float, float) override {}
    void InitNames() override {}
    void PushName(int32_t) override {}
    void LoadName(int32_t) override {}
    void RasterPos3d(double, double, double) override {}
    void Disk(uint32_t, double, double, int32_t slices, int32_t) override { vertices += slices; }
    int64_t vertices = 0;
};

// n primitives in equal parts: bulge polylines, arcs by centre, tangent arcs, circles.
glBlockPtr Mixed(int n)
{
    auto b = std::make_shared<glBlock>();
    for (int i = 0; i < n; ++i) {
        const double x = (i % 100) * 20, y = (i / 100) * 20;
        switch (i % 4) {
        case 0:
            b->AddPLine({x, y, 0.4, x + 8, y, 0, x + 8, y + 6, -1, x, y + 6, 0}, true);
            break;
        case 1:
            b->AddArcGeo(x, y, 5, 5, 1);
            break;
        case 2:
            b->AddArc(x, y, 0.3, 6, 9, 1);
            break;
        default:
            b->AddCircle(x, y, 4);
            break;
        }
    }
    return b;
}

void BM_CompileMixedPrimitives(benchmark::State& state)
{
    auto b = Mixed(static_cast<int>(state.range(0)));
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
    auto b = Mixed(static_cast<int>(state.range(0)));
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
