/*
 * Records each GlApi call as its name and its arguments widened to double. The log can then be
 * read back as printable lines, as the vertex runs of one primitive mode, or as a count per name.
 */
#include "GlRecorder.h"

#include "Numbers.h"

void GlRecorder::Add(const char* name, std::initializer_list<double> args) { m_calls.push_back({name, args}); }

// Modes and capabilities are kept as their numbers, so Begin(LINES) is stored as Begin with the
// argument 1.
void GlRecorder::Begin(uint32_t mode) { Add("Begin", {double(mode)}); }
void GlRecorder::End() { Add("End", {}); }
// Floats widen exactly, so 0.1f is stored as 0.100000001490116…; Lines rounds that noise away.
void GlRecorder::Vertex3f(float x, float y, float z) { Add("Vertex3f", {x, y, z}); }
void GlRecorder::Color3f(float r, float g, float b) { Add("Color3f", {r, g, b}); }
void GlRecorder::Normal3f(float x, float y, float z) { Add("Normal3f", {x, y, z}); }
void GlRecorder::LineWidth(float width) { Add("LineWidth", {width}); }
void GlRecorder::LineStipple(int32_t factor, uint16_t pattern) { Add("LineStipple", {double(factor), double(pattern)}); }
void GlRecorder::Enable(uint32_t cap) { Add("Enable", {double(cap)}); }
void GlRecorder::Disable(uint32_t cap) { Add("Disable", {double(cap)}); }
void GlRecorder::PushMatrix() { Add("PushMatrix", {}); }
void GlRecorder::PopMatrix() { Add("PopMatrix", {}); }
void GlRecorder::Translatef(float x, float y, float z) { Add("Translatef", {x, y, z}); }
void GlRecorder::Rotatef(float angle, float x, float y, float z) { Add("Rotatef", {angle, x, y, z}); }
void GlRecorder::Scalef(float x, float y, float z) { Add("Scalef", {x, y, z}); }
void GlRecorder::InitNames() { Add("InitNames", {}); }
void GlRecorder::PushName(int32_t name) { Add("PushName", {double(name)}); }
void GlRecorder::LoadName(int32_t name) { Add("LoadName", {double(name)}); }
void GlRecorder::RasterPos3d(double x, double y, double z) { Add("RasterPos3d", {x, y, z}); }
void GlRecorder::Disk(uint32_t style, double inner, double outer, int32_t slices, int32_t loops)
{
    Add("Disk", {double(style), inner, outer, double(slices), double(loops)});
}

QStringList GlRecorder::Lines(int decimals) const
{
    QStringList out;
    out.reserve(static_cast<int>(m_calls.size()));
    for (const Call& c : m_calls) {
        QStringList args;
        for (double a : c.args)
            args << Numbers::ToText(Numbers::Round(a, decimals));
        out << QString::fromStdString(c.name) + "(" + args.join(", ") + ")";
    }
    return out;
}

std::vector<std::vector<double>> GlRecorder::Primitives(uint32_t mode) const
{
    std::vector<std::vector<double>> out;
    bool inside = false;
    for (const Call& c : m_calls) {
        if (c.name == "Begin") {
            // Every Begin either opens a new run or stops collecting, even when no End came first.
            // Vertices outside a matching Begin/End are skipped. For Begin(LINES) v End
            // Begin(POINTS) w End, Primitives(LINES) returns one list holding v's three numbers.
            inside = static_cast<uint32_t>(c.args[0]) == mode;
            if (inside)
                out.emplace_back();
        } else if (c.name == "End") {
            inside = false;
        } else if (inside && c.name == "Vertex3f") {
            // out.back() exists here because inside only becomes true right after emplace_back.
            out.back().insert(out.back().end(), c.args.begin(), c.args.end());
        }
    }
    return out;
}

int GlRecorder::Count(const std::string& name) const
{
    int n = 0;
    // Names must match exactly, letter case included.
    for (const Call& c : m_calls)
        n += c.name == name;
    return n;
}
