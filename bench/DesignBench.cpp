// The designs as an engineer drives them: each registered design's drawing at its defaults, and
// the edit path of the main window (one entry applied with adjusting, the drawing regenerated,
// compiled by the view and its first frame drawn); and the cost of a frame per line it draws.
// Needs a display with OpenGL (xvfb-run).
#include "DesignRegistry.h"
#include "GlForward.h"
#include "RebCapBeam.h"
#include "StrokeFont.h"
#include "TimedView.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sstream>

namespace {

struct Design {
    SubStrPtr sub;
    RebStrPtr reb;
    glBlockPtr Drawing()
    {
        if (sub)
            return sub->DrawStructure(std::nullopt, QString());
        glBlockPtr b = reb->Draw(false, std::nullopt);
        reb->GetRebInfo();
        return b;
    }
    void Set(const QStringList& entries) { sub ? sub->SetValue(entries, true) : reb->SetValue(entries, true); }
};

Design Make(int32_t code)
{
    const auto* e = DesignRegistry::Program().Find(code);
    return e->kind == DesignRegistry::Kind::Substructure ? Design{e->makeSub(), nullptr} : Design{nullptr, e->makeReb()};
}

// An edit a design is benchmarked with: a value set (applied once) and the entry applied each time;
// for a reinforcement drawing, optionally a batch of that many schedules of its values.
struct Case {
    int32_t code;
    const char* name;
    QStringList setUp;
    QString edit;
    int batchSets = 0;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {401, "column abutment", {}, QStringLiteral("台帽高=150")},
        {401, "column abutment, skewed, 10 piles", {"斜交角度=60", "桩根数=10", "桩间距=120"}, QStringLiteral("台帽高=150")},
        {404, "thin-wall abutment", {}, QStringLiteral("台身高=600")},
        {404, "thin-wall abutment, skewed, 10 piles with strut beams", {"斜交角度=60", "桩根数=10", "桩间距=120"}, QStringLiteral("台身高=600")},
        {404, "thin-wall abutment, 100 piles", {"桩根数=100", "桩间距=120"}, QStringLiteral("台身高=600")},
        {405, "buttress abutment", {}, QStringLiteral("扶壁板高=600")},
        {405, "buttress abutment, 20 buttresses, 10 piles, skewed", {"扶壁板数目=20", "桩根数=10", "桩间距=120", "斜交角度=60"}, QStringLiteral("扶壁板高=600")},
        {405, "buttress abutment, 100 piles", {"桩根数=100", "桩间距=12"}, QStringLiteral("扶壁板高=600")},
        {406, "U-shaped abutment", {}, QStringLiteral("前墙高度=800")},
        {406, "U-shaped abutment, skewed", {"斜交角度=60"}, QStringLiteral("前墙高度=800")},
        {303, "plate pier", {}, QStringLiteral("盖梁宽度=1400")},
        {303, "plate pier, skewed, 3 x 3 piles", {"斜交角度=60", "支座布置=1", "桩基横向排数=1", "桩基纵向排数=2"}, QStringLiteral("盖梁宽度=1400")},
        {1004, "tie beam", {}, QStringLiteral("系梁高度=120")},
        {1001, "shear key", {}, QStringLiteral("挡块高=60")},
        {402, "rib abutment", {}, QStringLiteral("肋板高=400")},
        {402, "rib abutment, skewed, 10 piles", {"斜交角度=60", "桩根数=10", "桩间距=120"}, QStringLiteral("肋板高=400")},
        {403, "seat-plate abutment", {}, QStringLiteral("台身高=200")},
        {403, "seat-plate abutment, skewed, 10 piles", {"斜交角度=60", "桩根数=10", "桩间距=120"}, QStringLiteral("台身高=200")},
        {402, "rib abutment, 100 piles", {"桩根数=100", "桩间距=12"}, QStringLiteral("肋板高=400")},
        {403, "seat-plate abutment, 100 piles", {"桩根数=100", "桩间距=12"}, QStringLiteral("台身高=200")},
        {1007, "pile foundation", {}, QStringLiteral("桩基直径=150")},
        {1007, "pile foundation, 120 bars in pairs", {"N1N2根数=120"}, QStringLiteral("主筋扩口宽度=25")},
        {1007, "pile foundation, batch of 20 schedules", {}, QStringLiteral("桩基直径=150"), 20},
        {302, "square-column pier", {}, QStringLiteral("盖梁中部高=160")},
        {302, "square-column pier, six columns, every option, 3 x 3 piles", {"盖梁宽度=5960", "桥墩间距布置=1100+1100+1100+1100+1100", "支座布置=1", "设置桥墩系梁=1", "设置墩顶扩头=1", "桩基横向排数=2", "桩基纵向排数=2", "斜交角度=60"}, QStringLiteral("盖梁中部高=160")},
        {301, "circular-column pier", {}, QStringLiteral("桥墩直径=130")},
        {301, "circular-column pier, 6 columns on 3 x 3-pile caps, every option", {"盖梁宽度=5950", "桥墩间距布置=1100+1100+1100+1100+1100", "基础类型=1", "桩基横向排数=2", "桩基纵向排数=2", "设置桥墩系梁=1", "设置桩基系梁=1", "设置墩顶扩头=1", "支座布置=1", "斜交角度=60"}, QStringLiteral("桥墩直径=130")},
        {1003, "pier column with pile", {}, QStringLiteral("桩基直径=150")},
        {1003, "pier column with pile, 120 bars in pairs, spiral, triangles", {"N1根数=120", "N5钢筋的方式=1", "是否设桩三角形加强筋=1"}, QStringLiteral("主筋扩口宽度=25")},
        {1003, "pier column with pile, batch of 16 tables", {}, QStringLiteral("桩基直径=150"), 16},
        {1006, "pile cap", {}, QStringLiteral("承台厚度=300")},
        {1006, "pile cap, 6 x 4 piles, three layers each", {"桩基横向排数=5", "桩基纵向排数=3", "N1钢筋布置层数=2", "N3主筋布置层数=2"}, QStringLiteral("承台厚度=300")},
        {1002, "cap beam", {}, QStringLiteral("盖梁中部高=150")},
        {1002, "cap beam, 10 piers, skewed", {"盖梁宽度=5000", "桥墩间距布置=500+500+500+500+500+500+500+500+500", "斜交角度=60"}, QStringLiteral("盖梁中部高=150")},
    };
    return cases;
}

void BM_Draw(benchmark::State& state, const Case* c)
{
    LoadStrokeFont();
    Design d = Make(c->code);
    d.Set(c->setUp);
    SheetData batch;
    if (c->batchSets > 0) // each set holds every value, as a set read from a template would
        batch = QStringList(c->batchSets, d.reb->GetValue().join(u'|'));
    for (auto _ : state)
        benchmark::DoNotOptimize(batch ? d.reb->Draw(false, batch) : d.Drawing());
}

void BM_EditPath(benchmark::State& state, const Case* c)
{
    LoadStrokeFont();
    Design d = Make(c->code);
    d.Set(c->setUp);
    TimedView* v = View();
    v->setModelSpace(d.Drawing());
    v->ZoomAll();
    for (auto _ : state) {
        d.Set({c->edit});
        v->setModelSpace(d.Drawing());
        v->Frame();
    }
}

// The edit path's two shares in the view: compiling the drawing, and drawing a frame of it (after
// a pan: a frame that moves nothing only copies the last one).
void BM_Compile(benchmark::State& state, const Case* c)
{
    LoadStrokeFont();
    Design d = Make(c->code);
    d.Set(c->setUp);
    TimedView* v = View();
    const glBlockPtr drawing = d.Drawing();
    for (auto _ : state) {
        v->setModelSpace(drawing);
        v->Compiled();
    }
}

void BM_Frame(benchmark::State& state, const Case* c)
{
    LoadStrokeFont();
    Design d = Make(c->code);
    d.Set(c->setUp);
    FramesAfterPan(state, d.Drawing());
}

// The line segments a drawing's frame draws, as the view compiles it.
double DrawnLines(const glBlockPtr& drawing)
{
    GlForward forward;
    GlList list;
    {
        GlApi::Scope scope(forward);
        forward.StartList(list, false);
        MyGL::EmitList(*drawing, false);
        forward.EndList();
    }
    double lines = 0;
    for (const std::string& step : list.Describe()) {
        const bool strips = step.rfind("LINE_STRIP ", 0) == 0;
        if (!strips && step.rfind("LINES ", 0) != 0)
            continue;
        std::istringstream runs(step.substr(step.find(' ')));
        int64_t first = 0, count = 0;
        for (char colon = 0; runs >> first >> colon >> count;)
            lines += strips ? double(count - 1) : double(count / 2);
    }
    return lines;
}

// A frame after a pan as its cost per line drawn: a drawing of many piles should cost each line no
// more than its default sheet does.
void BM_FramePerLine(benchmark::State& state, const Case* c)
{
    LoadStrokeFont();
    Design d = Make(c->code);
    d.Set(c->setUp);
    const glBlockPtr drawing = d.Drawing();
    FramesAfterPan(state, drawing);
    state.counters["lines"] = DrawnLines(drawing);
    state.counters["per_line"] = benchmark::Counter(
        state.counters["lines"], benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The cap beam's share of its drawing that counts: an edit applied with adjusting and the bar
// schedule rebuilt, every bar's length and count with it.
void BM_CapBeamSchedule(benchmark::State& state, QStringList setUp)
{
    RebCapBeam d;
    d.SetValue(setUp, true);
    for (auto _ : state) {
        d.SetValue({QStringLiteral("盖梁中部高=150")}, true);
        benchmark::DoNotOptimize(d.DrawRebTable());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (const Case& c : Cases()) {
        const std::string name = std::to_string(c.code) + " " + c.name;
        benchmark::RegisterBenchmark(("Draw/" + name).c_str(), BM_Draw, &c)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("EditPath/" + name).c_str(), BM_EditPath, &c)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Compile/" + name).c_str(), BM_Compile, &c)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Frame/" + name).c_str(), BM_Frame, &c)->Unit(benchmark::kMillisecond);
    }
    // Each drawing of 100 piles beside its design's default sheet.
    for (const Case& many : Cases()) {
        if (!QString(many.name).endsWith(QStringLiteral(", 100 piles")))
            continue;
        for (const Case& c : Cases())
            if (&c == &many || (c.code == many.code && c.setUp.isEmpty() && c.batchSets == 0))
                benchmark::RegisterBenchmark(("FramePerLine/" + std::to_string(c.code) + " " + c.name).c_str(),
                                             BM_FramePerLine, &c)
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Schedule/1002 cap beam", BM_CapBeamSchedule, QStringList())->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Schedule/1002 cap beam, 10 piers, skewed", BM_CapBeamSchedule, QStringList{"盖梁宽度=5000", "桥墩间距布置=500+500+500+500+500+500+500+500+500", "斜交角度=60"})->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
