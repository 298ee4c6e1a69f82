// Saving and opening a template of the registered design whose template is largest. The file and
// the design alone: written, saved, read back, the entries applied and the drawing made again.
// And through the main window, as the user's open and save buttons run it with the dialogs
// answered: the save, then the open with the grid reloaded and the sheet drawn, compiled and on
// the screen. Needs a display with OpenGL (xvfb-run).
#include "DesignRegistry.h"
#include "DrawStru.h"
#include "FrameWait.h"
#include "MyGL.h"
#include "Notify.h"
#include "StrokeFont.h"
#include "TabToolBar.h"
#include "TemplateFile.h"
#include "WholeFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

bool HasDesign(int32_t code)
{
    const DesignRegistry::Entry* e = DesignRegistry::Program().Find(code);
    return e && e->Built();
}

QStringList DefaultValues(const DesignRegistry::Entry& e)
{
    return e.makeSub ? e.makeSub()->GetValue() : e.makeReb()->GetValue();
}

// The registered design whose saved default template has the most bytes.
const DesignRegistry::Entry& Largest()
{
    const DesignRegistry::Entry* best = nullptr;
    qsizetype most = -1;
    for (const DesignRegistry::Entry& e : DesignRegistry::Program().Entries()) {
        if (!e.Built())
            continue;
        const qsizetype size = TemplateFile::Write(e.code, DefaultValues(e)).size();
        if (size > most) {
            most = size;
            best = &e;
        }
    }
    return *best;
}

void BM_SaveAndOpenFile(benchmark::State& state)
{
    const DesignRegistry::Entry& e = Largest();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.STU"));
    const SubStrPtr sub = e.makeSub ? e.makeSub() : nullptr;
    const RebStrPtr reb = e.makeReb ? e.makeReb() : nullptr;
    for (auto _ : state) {
        const QStringList values = sub ? sub->GetValue() : reb->GetValue();
        QString reason;
        if (!WholeFile::Save(path, TemplateFile::Write(e.code, values), &reason))
            qFatal("the template was not saved: %s", qUtf8Printable(reason));
        const TemplateFile::Result r = TemplateFile::Open(path, HasDesign);
        if (sub) {
            sub->SetValue(r.entries, false);
            benchmark::DoNotOptimize(sub->DrawStructure(std::nullopt, QString()));
        } else {
            reb->SetValue(r.entries, false);
            benchmark::DoNotOptimize(reb->Draw(false, std::nullopt));
            benchmark::DoNotOptimize(reb->GetRebInfo());
        }
    }
    state.SetLabel(QStringLiteral("%1, %2 entries").arg(e.code).arg(DefaultValues(e).size()).toStdString());
}

struct Answers : MainWindowLogic::Dialogs {
    QString path;
    QString FileDialog(const QString&, const QString&, bool) override { return path; }
    bool AskYesNo(const QString&) override { return true; }
};

void BM_SaveAndOpenInTheWindow(benchmark::State& state)
{
    LoadStrokeFont();
    const DesignRegistry::Entry& e = Largest();
    QTemporaryDir dir;
    Answers answers;
    answers.path = dir.filePath(QStringLiteral("largest.STU"));
    DrawStru window;
    window.SetDialogs(&answers);
    bool swapped = false;
    QObject::connect(window.MyGL1(), &QOpenGLWidget::frameSwapped, [&] { swapped = true; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    window.MainToolBar()->setCurButtonID(QString::number(e.code));
    WaitForFrame(swapped);
    for (auto _ : state) {
        swapped = false;
        window.SaveTemplate();
        window.OpenTemplate();
        WaitForFrame(swapped);
    }
    state.SetLabel(QStringLiteral("%1").arg(e.code).toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Notify::Install([](const QString& text, const QString&) { qWarning("%s", qUtf8Printable(text)); });
    benchmark::RegisterBenchmark("Template/save and open, file and design (largest)", BM_SaveAndOpenFile)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Template/save and open in the window to the next frame (largest)",
                                 BM_SaveAndOpenInTheWindow)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
