// Exporting a drawing of 50,000 lines: the entities' export into the CAD model, and the DXF file
// written from it; and the program's CAD fonts that each export writes beside the drawing.
#include "DxfBackend.h"
#include "ModToDWG.h"
#include "ShapeFonts.h"
#include "glBlock.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

glBlockPtr Lines(int n)
{
    auto b = std::make_shared<glBlock>();
    for (int i = 0; i < n; ++i) {
        b->SetCurLayer(i % 3 ? QStringLiteral("0") : QStringLiteral("图框"));
        b->AddLine(i * 0.1, i / 3.0, i + 0.5, i * 0.25, i % 5 ? -1 : 0x123456, 1, int16_t(i % 3));
    }
    return b;
}

// The drawing after the block's export, ready to be written.
CadObjectPtr Exported(const glBlockPtr& block)
{
    ModToDWG::OpenAcadSession({});
    block->ToDWG();
    return ModToDWG::AcadDocument();
}

// The entities' export into the CAD model alone.
void BM_ExportEntities(benchmark::State& state)
{
    const glBlockPtr block = Lines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Exported(block);
        ModToDWG::ReleaseAcadSession();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The DXF text of the exported drawing, kept in memory.
void BM_WriteDxf(benchmark::State& state)
{
    const CadObjectPtr doc = Exported(Lines(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(DxfBackend::Write(*doc));
    ModToDWG::ReleaseAcadSession();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Writing the DXF file from the exported drawing.
void BM_SaveDxf(benchmark::State& state)
{
    const CadObjectPtr doc = Exported(Lines(static_cast<int>(state.range(0))));
    const QString path = ModToDWG::TempFolder() + "velmora-bench.dxf";
    for (auto _ : state)
        benchmark::DoNotOptimize(DxfBackend::Save(*doc, path));
    QFile::remove(path);
    ModToDWG::ReleaseAcadSession();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole export as the view runs it: the new drawing, every entity's export, the file.
void BM_ExportBlockToDxf(benchmark::State& state)
{
    const glBlockPtr block = Lines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto saved = ModToDWG::ExportDrawing({}, [&] { block->ToDWG(); });
        QFile::remove(saved ? saved->path : QString());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The two font files written into a folder that does not hold them yet (the first export into
// it), and into one that does (every later export).
void BM_WriteFonts(benchmark::State& state)
{
    const bool present = state.range(0) != 0;
    QTemporaryDir dir;
    const QString drawing = dir.filePath("drawing.dxf");
    ShapeFonts::WriteBeside(drawing);
    for (auto _ : state) {
        if (!present) {
            state.PauseTiming();
            QFile::remove(dir.filePath(ShapeFonts::kShapeFontFile));
            QFile::remove(dir.filePath(ShapeFonts::kBigFontFile));
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(ShapeFonts::WriteBeside(drawing));
    }
}

BENCHMARK(BM_ExportEntities)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDxf)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDxf)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBlockToDxf)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFonts)->ArgName("present")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
