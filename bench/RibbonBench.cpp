// The ribbon's work on every tab click and mouse move, and the split panel's on every resize.
#include "RibbonFixture.h"
#include "SplitPanelModel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RibbonTabSwitch(benchmark::State& state)
{
    ProgramRibbon r;
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        r.ClickTab(tab);
        r.events.clear();
    }
}

void BM_RibbonHoverSweep(benchmark::State& state)
{
    // The cursor crossing the whole button row, one pixel at a time.
    ProgramRibbon r;
    const double right = r.model.Width();
    for (auto _ : state)
        for (double x = 0; x < right; x += 15)
            r.model.PointerMove(x, 1200, 0);
    state.SetItemsProcessed(state.iterations() * int64_t(right / 15));
}

void BM_RibbonResize(benchmark::State& state)
{
    ProgramRibbon r;
    double w = 18000;
    for (auto _ : state) {
        w = w == 18000 ? 18015 : 18000;
        benchmark::DoNotOptimize(r.model.Resize(w, 12000));
    }
}

void BM_SplitArrange(benchmark::State& state)
{
    SplitPanelModel m;
    m.setVerticalValue(4500);
    double w = 20000;
    for (auto _ : state) {
        w = w == 20000 ? 20015 : 20000;
        benchmark::DoNotOptimize(m.Arrange(w, 12000, 2));
    }
}

} // namespace

BENCHMARK(BM_RibbonTabSwitch);
BENCHMARK(BM_RibbonHoverSweep);
BENCHMARK(BM_RibbonResize);
BENCHMARK(BM_SplitArrange);
