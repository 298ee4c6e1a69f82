// A sheet of 5,000 linear dimensions, each with its value text in the stroke font: compiling it
// (the show list and the pick list, through the GL interface with no view installed, so this is
// the entities' own work), and exporting it to a DXF file (the entities' export into the CAD model
// and the file with a block per dimension).
#include "DxfBackend.h"
#include "ModToDWG.h"
#include "StrokeFont.h"
#include "glBlock.h"
#include "glDimStyle.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

glBlockPtr Dimensions(int n)
{
    auto b = std::make_shared<glBlock>();
    for (int i = 0; i < n; ++i) {
        const double x = i % 50 * 120, y = i / 50 * 30;
        // Measured, typed and shrunk, on both sides and upright, as the sheets mix them.
        switch (i % 4) {
        case 0:
            b->AddDimLinear(x, y, x + 100 + i % 7, y, 8, "", i + 1);
            break;
        case 1:
            b->AddDimLinear(x, y, x + 100, y, -8, QStringLiteral("5*20"), i + 1, 0, "", "", true);
            break;
        case 2:
            b->AddDimLinear(x, y, x, y + 20, 6, QStringLiteral("120/2"), -1);
            break;
        default:
            b->AddDimLinear(x, y, x + 100, y + 5, 8, "", -1, 0, QStringLiteral("L="), "cm");
            break;
        }
    }
    b->setHighLightKey(1);
    return b;
}

void BM_CompileDimensions(benchmark::State& state)
{
    LoadStrokeFont();
    const glBlockPtr b = Dimensions(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b->Draw(false);
        b->Draw(true);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExportDimensionsToDxf(benchmark::State& state)
{
    LoadStrokeFont();
    const glBlockPtr b = Dimensions(static_cast<int>(state.range(0)));
    b->GetScope();
    for (auto _ : state) {
        const auto saved = ModToDWG::ExportDrawing(glDimStyle::CadVariables(), [&] { b->ToDWG(); });
        QFile::remove(saved ? saved->path : QString());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The file alone, written from the exported drawing.
void BM_SaveDimensionsDxf(benchmark::State& state)
{
    LoadStrokeFont();
    const glBlockPtr b = Dimensions(static_cast<int>(state.range(0)));
    b->GetScope();
    ModToDWG::OpenAcadSession(glDimStyle::CadVariables());
    b->ToDWG();
    const QString path = ModToDWG::TempFolder() + "velmora-bench-dimensions.dxf";
    for (auto _ : state)
        benchmark::DoNotOptimize(DxfBackend::Save(*ModToDWG::AcadDocument(), path));
    state.counters["bytes"] = double(QFile(path).size());
    QFile::remove(path);
    ModToDWG::ReleaseAcadSession();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_CompileDimensions)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportDimensionsToDxf)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDimensionsDxf)->Arg(5000)->Unit(benchmark::kMillisecond);
