// The marks' cost where the view and the export pay it: compiling a sheet of marks into the two
// display lists, the hatch of an area (computed afresh at every compile and export), and the
// export of a sheet of marks to the drawing model and its DXF file. Without a GL implementation
// installed the calls are dropped, so the compile figures are the model's own cost.
#include "MarkSheet.h"
#include "ModToDWG.h"
#include "StrokeFont.h"
#include "glSectionLine.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// `copies` sheets of marks side by side in one block.
glBlockPtr Sheets(int copies)
{
    auto all = std::make_shared<glBlock>();
    for (int i = 0; i < copies; ++i) {
        glBlockPtr sheet = MakeMarkSheet();
        sheet->Change(0, 0, 420.0 * i, 0, 0, 1);
        all->AddBlock(sheet);
    }
    return all;
}

void BM_CompileMarkSheets(benchmark::State& state)
{
    LoadStrokeFont();
    auto b = Sheets(int(state.range(0)));
    for (auto _ : state) {
        b->Draw(false);
        b->Draw(true);
    }
    state.SetItemsProcessed(state.iterations() * b->Count());
}

// An A3 sheet's inner border hatched: at a spacing of 2 a few hundred lines; at a spacing far
// too small for the area the line cap bounds the work.
void BM_HatchLines(benchmark::State& state)
{
    glSectionLine area;
    area.setPts({10, 10, 0, 10, 287, 0, 410, 287, 0, 410, 10, 0});
    area.SpacingDist = state.range(0) > 0 ? double(state.range(0)) : 1e-9;
    size_t points = 0;
    for (auto _ : state) {
        points = area.HatchLines().size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["lines"] = double(points) / 4;
}

void BM_ExportMarkSheets(benchmark::State& state)
{
    LoadStrokeFont();
    auto b = Sheets(int(state.range(0)));
    b->GetScope();
    for (auto _ : state) {
        ModToDWG::UseSession(CadSession::Create());
        const auto saved = ModToDWG::ExportDrawing({}, [&] { b->ToDWG(); });
        state.PauseTiming();
        QFile::remove(saved ? saved->path : QString());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * b->Count());
}

} // namespace

BENCHMARK(BM_CompileMarkSheets)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HatchLines)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportMarkSheets)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
