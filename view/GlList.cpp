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

// Primitives of these modes stand alone, so adjoining ones join into one.
bool Joins(uint32_t mode) { return mode == GL_POINTS || mode == GL_LINES || mode == GL_TRIANGLES; }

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
}

uint32_t GlList::AddVertex(const Vertex& v)
{
    m_vertices.push_back(v);
    return static_cast<uint32_t>(m_vertices.size() - 1);
}

GlList::Step& GlList::Add(Kind kind)
{
    m_open = false;
    m_steps.push_back(Step{kind});
    return m_steps.back();
}

void GlList::AddPrimitive(uint32_t mode, uint32_t first, uint32_t count, const Box& box, float margin)
{
    if (count == 0)
        return;
    Step* s = m_open ? &m_steps.back() : nullptr;
    if (!s || s->mode != mode || s->margin != margin || s->vertices >= kChunk) {
        s = &Add(Kind::Draw);
        s->mode = mode;
        s->first = static_cast<uint32_t>(m_firsts.size());
        s->box = box;
        s->margin = margin;
    } else {
        s->box = {std::min(s->box.minX, box.minX), std::min(s->box.minY, box.minY), std::max(s->box.maxX, box.maxX),
                  std::max(s->box.maxY, box.maxY)};
    }
    m_open = true;
    s->vertices += count;
    if (s->count > 0 && Joins(mode) && uint32_t(m_firsts.back() + m_counts.back()) == first) {
        m_counts.back() += static_cast<int32_t>(count);
        return;
    }
    m_firsts.push_back(static_cast<int32_t>(first));
    m_counts.push_back(static_cast<int32_t>(count));
    ++s->count;
}

void GlList::AddLineWidth(float width) { Add(Kind::LineWidth).f[0] = width; }

void GlList::AddLineStipple(int32_t factor, uint16_t pattern)
{
    Step& s = Add(Kind::LineStipple);
    s.value = factor;
    s.pattern = pattern;
}

void GlList::AddEnable(uint32_t cap) { Add(Kind::Enable).mode = cap; }

void GlList::AddDisable(uint32_t cap) { Add(Kind::Disable).mode = cap; }

void GlList::AddPushMatrix() { Add(Kind::PushMatrix); }

void GlList::AddPopMatrix() { Add(Kind::PopMatrix); }

void GlList::AddTranslate(float x, float y, float z)
{
    Step& s = Add(Kind::Translate);
    s.f[0] = x;
    s.f[1] = y;
    s.f[2] = z;
}

void GlList::AddRotate(float angle, float x, float y, float z)
{
    Step& s = Add(Kind::Rotate);
    s.f[0] = angle;
    s.f[1] = x;
    s.f[2] = y;
    s.f[3] = z;
}

void GlList::AddScale(float x, float y, float z)
{
    Step& s = Add(Kind::Scale);
    s.f[0] = x;
    s.f[1] = y;
    s.f[2] = z;
}

void GlList::AddInitNames() { Add(Kind::InitNames); }

void GlList::AddPushName(int32_t name) { Add(Kind::PushName).value = name; }

void GlList::AddLoadName(int32_t name) { Add(Kind::LoadName).value = name; }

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

void GlList::Replay(const Box& visible, double pixel) const
{
    if (m_steps.empty() || !m_buffer)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glColorPointer(3, GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    for (const Step& s : m_steps) {
        switch (s.kind) {
        case Kind::Draw:
            if (!Visible(s, visible, pixel))
                break;
            if (s.count == 1)
                glDrawArrays(s.mode, m_firsts[s.first], m_counts[s.first]);
            else
                glMultiDrawArrays(s.mode, &m_firsts[s.first], &m_counts[s.first], static_cast<GLsizei>(s.count));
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
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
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
