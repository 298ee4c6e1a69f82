#include "GlList.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

namespace {

// A run of this many vertices is closed and the next one begins: a replay can skip the parts of a
// long run that lie outside its window, and OpenGL draws runs of up to this size fastest.
constexpr uint32_t kChunk = 1u << 14;

// Of a primitive's margin, the pixels beyond half a line's width and half a pixel: what a vertex
// may round to, and room to spare.
constexpr float kSpare = 1.25f;

// Draws of one line state that a replay issues one by one, call for call, without a plan.
constexpr size_t kFewDraws = 16;

// Primitives of these modes stand alone, so adjoining ones join into one.
bool Joins(uint32_t mode) { return mode == GL_POINTS || mode == GL_LINES || mode == GL_TRIANGLES; }

// The primitives whose triangles a sieve may leave out.
bool Fills(uint32_t mode) { return mode == GL_TRIANGLES || mode == GL_TRIANGLE_FAN; }

const char* ModeName(uint32_t mode)
{
    static const char* const names[] = {"POINTS",         "LINES",        "LINE_LOOP", "LINE_STRIP", "TRIANGLES",
                                        "TRIANGLE_STRIP", "TRIANGLE_FAN", "QUADS",     "QUAD_STRIP", "POLYGON"};
    return mode < std::size(names) ? names[mode] : "?";
}

} // namespace

void GlList::Clear()
{
    m_vertices.clear();
    m_firsts.clear();
    m_counts.clear();
    m_steps.clear();
    m_open = false;
    m_footprints.clear();
    m_lineStates.clear();
    m_lineState = {1, false, 0, 0};
    m_links.assign(1, MatrixLink{0, 0});
    m_linkMatrices.assign(1, kIdentity);
    m_matrixStack.clear();
    m_matrix = 0;
    m_plannable = true;
    m_drawCount = 0;
    m_plan.Reset();
    m_replayed = false;
}

uint32_t GlList::AddVertex(const Vertex& v)
{
    m_vertices.push_back(v);
    return static_cast<uint32_t>(m_vertices.size() - 1);
}

GlList::Step& GlList::Add(Kind kind)
{
    m_open = false;
    m_plan.Reset();
    m_replayed = false;
    m_steps.push_back(Step{kind});
    return m_steps.back();
}

uint32_t GlList::LineStateOf(uint32_t mode)
{
    if (mode != GL_LINES && mode != GL_LINE_STRIP && mode != GL_LINE_LOOP)
        return GlPlan::kAnyState;
    LineState state = m_lineState;
    if (!state.stipple)
        state.factor = state.pattern = 0; // a pattern set but not switched on draws nothing different
    const auto known = std::find(m_lineStates.begin(), m_lineStates.end(), state);
    if (known != m_lineStates.end())
        return static_cast<uint32_t>(known - m_lineStates.begin());
    m_lineStates.push_back(state);
    return static_cast<uint32_t>(m_lineStates.size() - 1);
}

void GlList::AddPrimitive(uint32_t mode, uint32_t first, uint32_t count, const Box& box, float margin, double minZ,
                          double maxZ)
{
    if (count == 0)
        return;
    m_plan.Reset();
    m_replayed = false;
    const Vertex& v0 = m_vertices[first];
    const bool oneColour = std::all_of(m_vertices.begin() + first, m_vertices.begin() + first + count,
                                       [&](const Vertex& v) { return v.r == v0.r && v.g == v0.g && v.b == v0.b; });
    // A pixel a primitive sets has its centre within half the line's width and half a pixel of
    // the vertices' box; the margin holds that and more than a pixel to spare.
    m_footprints.push_back({box.minX, box.minY, box.maxX, box.maxY, minZ, maxZ, margin - kSpare, oneColour, v0.r,
                            v0.g, v0.b});
    Step* s = m_open ? &m_steps.back() : nullptr;
    if (!s || s->mode != mode || s->margin != margin || s->vertices >= kChunk) {
        s = &Add(Kind::Draw);
        s->mode = mode;
        s->first = static_cast<uint32_t>(m_firsts.size());
        s->box = box;
        s->margin = margin;
        s->footprint = static_cast<uint32_t>(m_footprints.size() - 1);
        s->lineState = LineStateOf(mode);
        s->matrix = m_matrix;
        ++m_drawCount;
    } else {
        s->box = {std::min(s->box.minX, box.minX), std::min(s->box.minY, box.minY), std::max(s->box.maxX, box.maxX),
                  std::max(s->box.maxY, box.maxY)};
    }
    m_open = true;
    ++s->footprints;
    s->vertices += count;
    if (s->count > 0 && Joins(mode) && uint32_t(m_firsts.back() + m_counts.back()) == first) {
        m_counts.back() += static_cast<int32_t>(count);
        return;
    }
    m_firsts.push_back(static_cast<int32_t>(first));
    m_counts.push_back(static_cast<int32_t>(count));
    ++s->count;
}

void GlList::AddLineWidth(float width)
{
    Add(Kind::LineWidth).f[0] = width;
    m_lineState.width = width;
}

void GlList::AddLineStipple(int32_t factor, uint16_t pattern)
{
    Step& s = Add(Kind::LineStipple);
    s.value = factor;
    s.pattern = pattern;
    m_lineState.factor = factor;
    m_lineState.pattern = pattern;
}

// A plan keeps to the line pattern's switch; any other switch could change what the draws after
// it give, so a list with one is replayed as it stands.
void GlList::AddEnable(uint32_t cap)
{
    Add(Kind::Enable).mode = cap;
    if (cap == GL_LINE_STIPPLE)
        m_lineState.stipple = true;
    else
        m_plannable = false;
}

void GlList::AddDisable(uint32_t cap)
{
    Add(Kind::Disable).mode = cap;
    if (cap == GL_LINE_STIPPLE)
        m_lineState.stipple = false;
    else
        m_plannable = false;
}

void GlList::AddPushMatrix()
{
    Add(Kind::PushMatrix);
    m_matrixStack.push_back(m_matrix);
}

void GlList::AddPopMatrix()
{
    Add(Kind::PopMatrix);
    if (m_matrixStack.empty()) { // it pops the view's own matrix
        m_plannable = false;
        return;
    }
    m_matrix = m_matrixStack.back();
    m_matrixStack.pop_back();
}

void GlList::AddMatrixStep(const Matrix& b)
{
    m_links.push_back({m_matrix, static_cast<uint32_t>(m_steps.size() - 1)});
    const Matrix& a = m_linkMatrices[m_matrix];
    Matrix m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            m[c * 4 + r] = a[r] * b[c * 4] + a[4 + r] * b[c * 4 + 1] + a[8 + r] * b[c * 4 + 2] + a[12 + r] * b[c * 4 + 3];
    m_linkMatrices.push_back(m);
    m_matrix = static_cast<uint32_t>(m_links.size() - 1);
}

void GlList::AddTranslate(float x, float y, float z)
{
    Step& s = Add(Kind::Translate);
    s.f[0] = x;
    s.f[1] = y;
    s.f[2] = z;
    AddMatrixStep({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1});
}

void GlList::AddRotate(float angle, float x, float y, float z)
{
    Step& s = Add(Kind::Rotate);
    s.f[0] = angle;
    s.f[1] = x;
    s.f[2] = y;
    s.f[3] = z;
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (!(len > 1e-4)) { // OpenGL leaves the matrix as it is for an axis of no length
        AddMatrixStep(kIdentity);
        return;
    }
    const double a = angle * M_PI / 180, sn = std::sin(a), c = std::cos(a), t = 1 - c;
    const double u = x / len, v = y / len, w = z / len;
    AddMatrixStep({t * u * u + c, t * u * v + sn * w, t * u * w - sn * v, 0, t * u * v - sn * w, t * v * v + c,
                   t * v * w + sn * u, 0, t * u * w + sn * v, t * v * w - sn * u, t * w * w + c, 0, 0, 0, 0, 1});
}

void GlList::AddScale(float x, float y, float z)
{
    Step& s = Add(Kind::Scale);
    s.f[0] = x;
    s.f[1] = y;
    s.f[2] = z;
    AddMatrixStep({x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1});
}

// Names are read back in the order the draws hit: a list with names is replayed as it stands.
void GlList::AddInitNames()
{
    Add(Kind::InitNames);
    m_plannable = false;
}

void GlList::AddPushName(int32_t name)
{
    Add(Kind::PushName).value = name;
    m_plannable = false;
}

void GlList::AddLoadName(int32_t name)
{
    Add(Kind::LoadName).value = name;
    m_plannable = false;
}

void GlList::AddRasterPos(double x, double y, double z, float r, float g, float b)
{
    Step& s = Add(Kind::RasterPos);
    s.at[0] = x;
    s.at[1] = y;
    s.at[2] = z;
    s.f[0] = r;
    s.f[1] = g;
    s.f[2] = b;
}

// ---- OpenGL ----

// Fills the buffer object, keeping its storage when it is large enough and not far too large, so
// that a new drawing of about the same size costs a copy only.
void GlList::Upload()
{
    const size_t bytes = m_vertices.size() * sizeof(Vertex);
    if (!m_buffer) {
        glGenBuffers(1, &m_buffer);
        m_capacity = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    if (bytes > m_capacity || bytes < m_capacity / 4) {
        m_capacity = bytes + bytes / 4;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STATIC_DRAW);
    }
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_vertices.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlList::Release()
{
    if (m_buffer)
        glDeleteBuffers(1, &m_buffer);
    m_buffer = 0;
    m_capacity = 0;
}

bool GlList::Visible(const Step& s, const Box& v, double pixel)
{
    // OpenGL places vertices with float arithmetic: far from the origin its rounding is more than
    // the margin's pixels.
    const double far = std::max({std::fabs(v.minX), std::fabs(v.maxX), std::fabs(v.minY), std::fabs(v.maxY)});
    const double m = s.margin * pixel + 1e-6 * far;
    return !(s.box.maxX + m < v.minX || s.box.minX - m > v.maxX || s.box.maxY + m < v.minY || s.box.minY - m > v.maxY);
}

void GlList::DrawRun(const Step& s) const
{
    if (s.count == 1)
        glDrawArrays(s.mode, m_firsts[s.first], m_counts[s.first]);
    else
        glMultiDrawArrays(s.mode, &m_firsts[s.first], &m_counts[s.first], static_cast<GLsizei>(s.count));
}

void GlList::Issue(const Step& s) const
{
    switch (s.kind) {
    case Kind::Draw:
        DrawRun(s);
        break;
    case Kind::LineWidth:
        glLineWidth(s.f[0]);
        break;
    case Kind::LineStipple:
        glLineStipple(s.value, s.pattern);
        break;
    case Kind::Enable:
        glEnable(s.mode);
        break;
    case Kind::Disable:
        glDisable(s.mode);
        break;
    case Kind::PushMatrix:
        glPushMatrix();
        break;
    case Kind::PopMatrix:
        glPopMatrix();
        break;
    case Kind::Translate:
        glTranslatef(s.f[0], s.f[1], s.f[2]);
        break;
    case Kind::Rotate:
        glRotatef(s.f[0], s.f[1], s.f[2], s.f[3]);
        break;
    case Kind::Scale:
        glScalef(s.f[0], s.f[1], s.f[2]);
        break;
    // Selection names are unsigned in OpenGL; the view reads them back as signed.
    case Kind::InitNames:
        glInitNames();
        break;
    case Kind::PushName:
        glPushName(static_cast<GLuint>(s.value));
        break;
    case Kind::LoadName:
        glLoadName(static_cast<GLuint>(s.value));
        break;
    case Kind::RasterPos:
        glColor3f(s.f[0], s.f[1], s.f[2]);
        glRasterPos3d(s.at[0], s.at[1], s.at[2]);
        break;
    }
}

void GlList::Replay(const Box& visible, double pixel, const GlSieve* sieve) const
{
    if (m_steps.empty() || !m_buffer)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0); // the sieve's triangles come from client memory
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glColorPointer(3, GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    // A new drawing's first frame, the one an edit waits for, draws its steps as they stand: the
    // plan is made by the next frame, a pan or zoom, and serves those after it.
    if (m_replayed && Planned(pixel))
        ReplayPlanned(visible, pixel, sieve);
    else
        ReplaySteps(visible, pixel, sieve);
    m_replayed = true;
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlList::ReplaySteps(const Box& visible, double pixel, const GlSieve* sieve) const
{
    for (const Step& s : m_steps) {
        if (s.kind != Kind::Draw) {
            Issue(s);
            continue;
        }
        if (!Visible(s, visible, pixel))
            continue;
        m_kept.clear();
        if (sieve && Fills(s.mode) && Sieve(s, *sieve, m_kept))
            DrawTriangles(m_kept);
        else
            DrawRun(s);
    }
}

// A fan's triangles are those OpenGL fills it with: the first vertex and each two neighbours after.
bool GlList::Sieve(const Step& s, const GlSieve& sieve, std::vector<uint32_t>& kept) const
{
    const Matrix& m = m_linkMatrices[s.matrix];
    const double slack = sieve.Slack(
        std::max({std::fabs(s.box.minX), std::fabs(s.box.minY), std::fabs(s.box.maxX), std::fabs(s.box.maxY)}));
    const size_t before = kept.size();
    size_t triangles = 0;
    double x[3], y[3];
    auto place = [&](uint32_t i, int k) {
        const Vertex& v = m_vertices[i];
        x[k] = sieve.WindowX(m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12]);
        y[k] = sieve.WindowY(m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13]);
    };
    for (uint32_t p = s.first; p < s.first + s.count; ++p) {
        const auto first = static_cast<uint32_t>(m_firsts[p]), count = static_cast<uint32_t>(m_counts[p]);
        if (s.mode == GL_TRIANGLES) {
            for (uint32_t i = first; i + 3 <= first + count; i += 3) {
                ++triangles;
                place(i, 0);
                place(i + 1, 1);
                place(i + 2, 2);
                if (GlSieve::MayCover(x, y, slack))
                    kept.insert(kept.end(), {i, i + 1, i + 2});
            }
            continue;
        }
        if (count < 3)
            continue;
        place(first, 0);
        place(first + 1, 2);
        for (uint32_t i = first + 1; i + 1 < first + count; ++i) {
            ++triangles;
            x[1] = x[2];
            y[1] = y[2];
            place(i + 1, 2);
            if (GlSieve::MayCover(x, y, slack))
                kept.insert(kept.end(), {first, i, i + 1});
        }
    }
    return kept.size() - before < 3 * triangles;
}

void GlList::DrawTriangles(const std::vector<uint32_t>& kept) const
{
    if (!kept.empty())
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(kept.size()), GL_UNSIGNED_INT, kept.data());
}

bool GlList::Planned(double pixel) const
{
    // A few draws in one line state gain nothing from a plan.
    if (!m_plannable || (m_lineStates.size() < 2 && m_drawCount <= kFewDraws))
        return false;
    if (m_plan.Serves(pixel))
        return true;
    m_draws.clear();
    std::vector<GlPlan::Draw> draws;
    for (uint32_t i = 0; i < m_steps.size(); ++i) {
        const Step& s = m_steps[i];
        if (s.kind != Kind::Draw)
            continue;
        m_draws.push_back(i);
        draws.push_back({s.mode, s.lineState, s.footprint, s.footprints});
    }
    // Made for a pixel a rounding larger, the plan still serves when the zoom moves by one.
    m_plan.Make(draws, m_footprints, pixel * (1 + 1e-9));
    return true;
}

// The raster positions are left out: they place nothing a list draws. The visible draws of a batch
// under one matrix go to OpenGL in one call.
void GlList::ReplayPlanned(const Box& visible, double pixel, const GlSieve* sieve) const
{
    LineState gl{1, false, 0, 0}; // as the view hands the list over
    bool patternSet = false;
    uint32_t matrix = 0;
    // What the sieve thins goes as independent triangles, with an index each, which OpenGL copies
    // and scans: the draws it leaves whole stay runs. One of the two waits at a time, so that the
    // order holds.
    auto drawRuns = [&](uint32_t mode) {
        if (!m_runFirsts.empty())
            glMultiDrawArrays(mode, m_runFirsts.data(), m_runCounts.data(), static_cast<GLsizei>(m_runFirsts.size()));
        m_runFirsts.clear();
        m_runCounts.clear();
    };
    auto flush = [&](uint32_t mode) {
        drawRuns(mode);
        DrawTriangles(m_kept);
        m_kept.clear();
    };
    m_kept.clear();
    const std::vector<uint32_t>& order = m_plan.Order();
    size_t k = 0;
    for (const GlPlan::Batch& batch : m_plan.Batches()) {
        bool stateSet = batch.state == GlPlan::kAnyState;
        for (; k < batch.end; ++k) {
            const Step& s = m_steps[m_draws[order[k]]];
            if (!Visible(s, visible, pixel))
                continue;
            if (!stateSet) {
                const LineState& want = m_lineStates[batch.state];
                if (want.width != gl.width)
                    glLineWidth(want.width);
                if (want.stipple != gl.stipple)
                    want.stipple ? glEnable(GL_LINE_STIPPLE) : glDisable(GL_LINE_STIPPLE);
                if (want.stipple && (!patternSet || want.factor != gl.factor || want.pattern != gl.pattern)) {
                    glLineStipple(want.factor, want.pattern);
                    patternSet = true;
                }
                gl = want;
                stateSet = true;
            }
            if (s.matrix != matrix) {
                flush(batch.kind);
                if (matrix)
                    glPopMatrix();
                if (s.matrix) {
                    glPushMatrix();
                    ApplyMatrix(s.matrix);
                }
                matrix = s.matrix;
            }
            m_stepKept.clear();
            if (sieve && Fills(batch.kind) && Sieve(s, *sieve, m_stepKept)) {
                drawRuns(batch.kind);
                m_kept.insert(m_kept.end(), m_stepKept.begin(), m_stepKept.end());
                continue;
            }
            DrawTriangles(m_kept);
            m_kept.clear();
            m_runFirsts.insert(m_runFirsts.end(), m_firsts.begin() + s.first, m_firsts.begin() + s.first + s.count);
            m_runCounts.insert(m_runCounts.end(), m_counts.begin() + s.first, m_counts.begin() + s.first + s.count);
        }
        flush(batch.kind);
    }
    if (matrix)
        glPopMatrix();
}

// The steps again, in the order they were given: OpenGL multiplies them into the same matrix.
void GlList::ApplyMatrix(uint32_t link) const
{
    m_chain.clear();
    for (uint32_t l = link; l; l = m_links[l].parent)
        m_chain.push_back(m_links[l].step);
    for (size_t i = m_chain.size(); i-- > 0;)
        Issue(m_steps[m_chain[i]]);
}

size_t GlList::LineStateChanges(double pixel) const
{
    size_t changes = 0;
    LineState now{1, false, 0, 0};
    auto drawIn = [&](uint32_t state) {
        if (state == GlPlan::kAnyState || m_lineStates[state] == now)
            return;
        now = m_lineStates[state];
        ++changes;
    };
    if (Planned(pixel)) {
        for (const GlPlan::Batch& b : m_plan.Batches())
            drawIn(b.state);
    } else {
        for (const Step& s : m_steps)
            if (s.kind == Kind::Draw)
                drawIn(s.lineState);
    }
    return changes;
}

std::vector<std::string> GlList::Describe() const
{
    std::vector<std::string> out;
    for (const Step& s : m_steps) {
        std::ostringstream o;
        switch (s.kind) {
        case Kind::Draw:
            o << ModeName(s.mode);
            for (uint32_t i = s.first; i < s.first + s.count; ++i)
                o << ' ' << m_firsts[i] << ':' << m_counts[i];
            break;
        case Kind::LineWidth:
            o << "LineWidth(" << s.f[0] << ")";
            break;
        case Kind::LineStipple:
            o << "LineStipple(" << s.value << ", " << s.pattern << ")";
            break;
        case Kind::Enable:
            o << "Enable(" << s.mode << ")";
            break;
        case Kind::Disable:
            o << "Disable(" << s.mode << ")";
            break;
        case Kind::PushMatrix:
            o << "PushMatrix()";
            break;
        case Kind::PopMatrix:
            o << "PopMatrix()";
            break;
        case Kind::Translate:
            o << "Translate(" << s.f[0] << ", " << s.f[1] << ", " << s.f[2] << ")";
            break;
        case Kind::Rotate:
            o << "Rotate(" << s.f[0] << ", " << s.f[1] << ", " << s.f[2] << ", " << s.f[3] << ")";
            break;
        case Kind::Scale:
            o << "Scale(" << s.f[0] << ", " << s.f[1] << ", " << s.f[2] << ")";
            break;
        case Kind::InitNames:
            o << "InitNames()";
            break;
        case Kind::PushName:
            o << "PushName(" << s.value << ")";
            break;
        case Kind::LoadName:
            o << "LoadName(" << s.value << ")";
            break;
        case Kind::RasterPos:
            o << "RasterPos(" << s.at[0] << ", " << s.at[1] << ", " << s.at[2] << ")";
            break;
        }
        out.push_back(o.str());
    }
    return out;
}

std::vector<GlList::Box> GlList::Boxes() const
{
    std::vector<Box> out;
    for (const Step& s : m_steps)
        if (s.kind == Kind::Draw)
            out.push_back(s.box);
    return out;
}
