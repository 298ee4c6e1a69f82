// A long bar schedule: laying out its grid and texts, drawing it (the block of lines and texts
// built for every compile of the view), exporting it to a drawing, and writing it to a workbook.
#include "Desktop.h"
#include "ModToDWG.h"
#include "SheetSession.h"
#include "glTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

glTablePtr Schedule(int rows)
{
    auto t = std::make_shared<glTable>();
    t->setColS(7);
    t->setRowS(rows);
    for (int r = 0; r < rows; ++r) {
        t->Cell(r, 0)->Text = QString::number(r + 1);
        t->Cell(r, 1)->Text = "&" + QString::number(12 + 2 * (r % 10));
        t->Cell(r, 2)->Text = QString::number(607.53 + r);
        t->Cell(r, 3)->Text = QString::number(16 + r % 5);
        t->Cell(r, 4)->Text = QString::number(97.2048 + r);
        t->Cell(r, 5)->Text = "0.888";
        t->Cell(r, 6)->Text = QString::number(153.5816 + r);
    }
    t->Cell(0, 0)->Text = QStringLiteral("钢筋\n编号");
    t->MergeCell(rows - 4, 0, 0, 3);
    t->MergeCell(rows - 4, 2, 1, 0);
    t->SetColNumDigits(2, 1);
    t->SetColNumDigits(4, 2);
    t->SetColNumDigits(6, 1);
    t->Title = QStringLiteral("系梁钢筋");
    return t;
}

void BM_TableLayout(benchmark::State& state)
{
    auto t = Schedule(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(t->Layout());
    state.SetItemsProcessed(state.iterations() * state.range(0) * 7);
}

void BM_TableDraw(benchmark::State& state)
{
    auto t = Schedule(int(state.range(0)));
    for (auto _ : state)
        t->Draw(0, 0, 0); // no GL installed: the calls are dropped, the work before them is not
    state.SetItemsProcessed(state.iterations() * state.range(0) * 7);
}

void BM_TableToDWG(benchmark::State& state)
{
    auto t = Schedule(int(state.range(0)));
    for (auto _ : state) {
        ModToDWG::UseSession(CadSession::Create());
        ModToDWG::OpenAcadSession({});
        t->ToDWG();
        ModToDWG::ReleaseAcadSession();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 7);
}

void BM_TableToExcel(benchmark::State& state)
{
    QTemporaryDir dir;
    auto old = Desktop::Install([](const QString&) { return true; });
    auto t = Schedule(int(state.range(0)));
    for (auto _ : state) {
        auto session = SheetSession::Create();
        session->SetFolder(dir.path());
        SheetSession::Use(session);
        t->ToExcel();
        state.PauseTiming();
        QFile::remove(dir.filePath("Book1.xlsx")); // the next run writes the same file name
        state.ResumeTiming();
    }
    SheetSession::Use(nullptr);
    Desktop::Install(old);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 7);
}

} // namespace

BENCHMARK(BM_TableLayout)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableDraw)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableToDWG)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableToExcel)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
