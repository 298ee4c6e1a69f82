// The parameter grid's work on every design switch and every edit: rebuilding the rows from a
// design's definition lines, loading its values (with one repaint), and a full repaint.
#include "MyGrid.h"
#include "ParamModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_grid";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A design-sized list: 60 rows in four groups, with numbers, texts, drop-downs with rules and a
// multi-select list, and the values to go with it.
struct List {
    QStringList lines, values;
};

List SixtyRows()
{
    List l;
    const char* groups[] = {"基本参数", "台帽", "台身", "桩基"};
    for (int i = 0; i < 60; ++i) {
        QString head = i % 15 == 0 ? QStringLiteral("&%1&").arg(QString::fromUtf8(groups[i / 15])) : QString();
        const QString key = QStringLiteral("参数%1").arg(i);
        switch (i % 6) {
        case 0:
            head += QStringLiteral("是否设置%1{否;%2-%3#0|是;%2-%3#1}").arg(key).arg(i + 1).arg(i + 3);
            l.values << key + "=1";
            break;
        case 1:
            head += key + "$";
            l.values << key + "=200+300+200";
            break;
        case 2:
            head += QStringLiteral("钢筋%1{上缘加强筋|弯起筋N3a|弯起筋N3b|下缘加强筋}L").arg(i);
            l.values << key + "=上缘加强筋,下缘加强筋";
            break;
        default:
            head += key + "(cm)";
            l.values << key + QStringLiteral("=%1.25").arg(100 + i);
            break;
        }
        l.lines << QStringLiteral("%1=%2=%3=%4的说明").arg(head, key).arg(i % 5 == 0 ? i : 0).arg(key);
    }
    return l;
}

void BM_ModelSetNameSetValue(benchmark::State& state)
{
    const List list = SixtyRows();
    ParamModel model;
    for (auto _ : state) {
        model.SetName(list.lines);
        model.SetValue(list.values);
        benchmark::DoNotOptimize(model.Rows.data());
    }
}

void BM_GridSetNameSetValue(benchmark::State& state)
{
    App();
    const List list = SixtyRows();
    MyGrid grid;
    grid.resize(340, 1000);
    grid.show();
    QApplication::processEvents();
    for (auto _ : state) {
        grid.SetName(list.lines);
        grid.SetValue(list.values); // repaints the back buffer once
    }
}

void BM_GridFullRepaint(benchmark::State& state)
{
    App();
    const List list = SixtyRows();
    MyGrid grid;
    grid.resize(340, 1000);
    grid.show();
    grid.SetName(list.lines);
    grid.SetValue(list.values);
    grid.GetInputBox(5, true); // a selected row, as while editing
    QApplication::processEvents();
    for (auto _ : state) {
        grid.Refresh(); // lays out and paints every visible line into the back buffer
        grid.repaint(); // and copies it to the screen
    }
}

} // namespace

BENCHMARK(BM_ModelSetNameSetValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridSetNameSetValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridFullRepaint)->Unit(benchmark::kMicrosecond);
