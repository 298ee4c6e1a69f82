// The main window as the user meets it. Cold start: the window built, shown and its first sheet
// on the screen (the font loaded as the splash loads it, timed on its own); the whole program from
// its start to its main window on the display, less the splash's fixed waits; and an edit of the
// column abutment's sheet until the view's next frame is on the screen, through the window's own
// handler and through the grid's editor, and the handler's own share of it; and what the window costs
// while the pointer only rests on it. Needs a display with OpenGL (xvfb-run).
#include "DisplayWindows.h"
#include "DrawStru.h"
#include "FrameWait.h"
#include "IdleCost.h"
#include "MyGL.h"
#include "MyGrid.h"
#include "StrokeFont.h"
#include "TabToolBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

void BM_LoadStrokeFont(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadStrokeFont());
}

void BM_ColdStartToFirstSheet(benchmark::State& state)
{
    LoadStrokeFont();
    for (auto _ : state) {
        auto* window = new DrawStru;
        bool swapped = false;
        QObject::connect(window->MyGL1(), &QOpenGLWidget::frameSwapped, [&] { swapped = true; });
        window->show();
        WaitForFrame(swapped);
        state.PauseTiming();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The program's splash waits 51 steps of 20 ms and then 2 s before it opens the main window.
constexpr double kSplashWaits = 51 * 0.020 + 2.0;

void BM_ProgramToMainWindow(benchmark::State& state)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../ui/Velmora");
    if (!QFile::exists(program)) {
        state.SkipWithError("the program is not built");
        return;
    }
    DisplayWindows display;
    for (auto _ : state) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(program, {});
        xcb_window_t main = XCB_WINDOW_NONE;
        while (main == XCB_WINDOW_NONE && t.elapsed() < 60000) {
            QTest::qWait(5);
            main = display.Find("MerrowV1.0");
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9 - kSplashWaits);
        display.Close(main);
        p.waitForFinished(30000);
    }
}

struct Shown {
    DrawStru window;
    bool swapped = false;
    Shown()
    {
        QObject::connect(window.MyGL1(), &QOpenGLWidget::frameSwapped, [this] { swapped = true; });
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        WaitForFrame(swapped);
    }
    void NextFrame()
    {
        swapped = false;
        WaitForFrame(swapped);
    }
};

// One committed value through the window's handler: the design adjusts, the grid reloads, the
// sheet is drawn, compiled and shown.
void BM_EditToNextFrame(benchmark::State& state)
{
    LoadStrokeFont();
    Shown s;
    int k = 0;
    for (auto _ : state) {
        s.window.Logic().ValueChange(QStringLiteral("台帽高"), QString::number(150 + (++k % 2)) + '.', -1);
        s.NextFrame();
    }
}

// The handler alone: the design adjusts, the grid reloads, the sheet is drawn and compiled; the
// frame follows when the event loop runs next.
void BM_EditHandler(benchmark::State& state)
{
    LoadStrokeFont();
    Shown s;
    int k = 0;
    for (auto _ : state) {
        s.window.Logic().ValueChange(QStringLiteral("台帽高"), QString::number(150 + (++k % 2)) + '.', -1);
        state.PauseTiming();
        s.NextFrame();
        state.ResumeTiming();
    }
}

// The same typed into the grid's editor and committed with Enter, as the user does: the edit, then
// the selection moving on to the next row, which draws the sheet once more with it highlighted.
void BM_TypedEditToNextFrame(benchmark::State& state)
{
    LoadStrokeFont();
    Shown s;
    MyGrid* grid = s.window.MyGrid1();
    int k = 0;
    for (auto _ : state) {
        grid->GetInputBox(6);
        auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QTest::keyClicks(editor, QString::number(150 + (++k % 2)));
        QTest::keyClick(editor, Qt::Key_Return);
        s.NextFrame();
    }
}

// The idle cost: the pointer resting for five seconds on a design button of the ribbon, in the middle
// of the view, or on a row of the grid. The time reported is the process's CPU time over the rest
// (all its threads); "cpu %" is that share of one core.
void BM_PointerResting(benchmark::State& state, int place)
{
    LoadStrokeFont();
    Shown s;
    QWidget* widgets[] = {s.window.MainToolBar(), s.window.MyGL1(), s.window.MyGrid1()};
    const QPoint points[] = {
        TabToolBar::ToPixels(s.window.MainToolBar()->Model().ButtonElements()[2].Mouse).center(),
        QPoint(s.window.MyGL1()->width() / 2, s.window.MyGL1()->height() / 2),
        QPoint(s.window.MyGrid1()->NameWidth() / 2, 3 * s.window.MyGrid1()->RowHeight())};
    IdleCost cost;
    for (auto _ : state) {
        cost = RestPointer(widgets[place], points[place], 5000);
        state.SetIterationTime(cost.cpu);
    }
    state.counters["cpu %"] = 100 * cost.Share();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("StrokeFont/load", BM_LoadStrokeFont)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MainWindow/cold start to first sheet", BM_ColdStartToFirstSheet)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("Program/start to main window, splash waits subtracted", BM_ProgramToMainWindow)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("MainWindow/edit handler (401)", BM_EditHandler)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MainWindow/edit to next frame (401)", BM_EditToNextFrame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MainWindow/typed edit with Enter to next frame (401)", BM_TypedEditToNextFrame)
        ->Unit(benchmark::kMillisecond);
    const char* places[] = {"ribbon", "view", "grid"};
    for (int place = 0; place < 3; ++place)
        benchmark::RegisterBenchmark((std::string("MainWindow/idle 5 s, pointer resting on the ") + places[place]).c_str(),
                                     BM_PointerResting, place)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
