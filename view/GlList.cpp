#include "GlList.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

namespace {

// A draw this long is closed and the next one begins, so that a replay can skip the parts of a
// long run of segments that lie outside its window.
constexpr uint32_t kChunk = 1u << 14;

bool StandsAlone(uint32_t mode) { return mode == GL_POINTS || mode == GL_LINES || mode == GL_TRIANGLES; }

const char* ModeName(uint32_t mode)
{
    static const char* const names[] = {"POINTS",         "LINES",        "LINE_LOOP", "LINE_STRIP", "TRIANGLES",
                                        "TRIANGLE_STRIP", "TRIANGLE_FAN", "QUADS",     "QUAD_STRIP", "POLYGON"};
    return mode < std::size(names) ? names[mode] : "?";
}

} // namespace

GlList::~GlList() = default; // the view releases the buffer objects while its context is current

void GlList::Clear()
{
    m_vertices.clear();
    m_indices.clear();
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

void GlList::AddIndices(uint32_t mode, const uint32_t* indices, uint32_t count, const Box& box, float margin)
{
    if (count == 0)
        return;
    Step* s = m_open ? &m_steps.back() : nullptr;
    if (!s || s->mode != mode || !StandsAlone(mode) || s->count >= kChunk || s->margin != margin) {
        s = &Add(Kind::Draw);
        s->mode = mode;
        s->first = static_cast<uint32_t>(m_indices.size());
        s->box = box;
        s->margin = margin;
    } else {
        s->box = {std::min(s->box.minX, box.minX), std::min(s->box.minY, box.minY), std::max(s->box.maxX, box.maxX),
                  std::max(s->box.maxY, box.maxY)};
    }
    m_indices.insert(m_indices.end(), indices, indices + count);
    s->count += count;
    m_open = StandsAlone(mode);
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

namespace {

// Fills a buffer object with `bytes` of `data`, keeping its storage when it is large enough and
// not far too large, so that a new drawing of about the same size costs a copy only.
void Fill(GLenum target, unsigned& buffer, size_t& capacity, const void* data, size_t bytes)
{
    if (!buffer) {
        glGenBuffers(1, &buffer);
        capacity = 0;
    }
    glBindBuffer(target, buffer);
    if (bytes > capacity || bytes < capacity / 4) {
        capacity = bytes + bytes / 4;
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STATIC_DRAW);
    }
    if (bytes)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    glBindBuffer(target, 0);
}

} // namespace

void GlList::Upload()
{
    Fill(GL_ARRAY_BUFFER, m_vertexBuffer, m_vertexCapacity, m_vertices.data(), m_vertices.size() * sizeof(Vertex));
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, m_indexCapacity, m_indices.data(),
         m_indices.size() * sizeof(uint32_t));
}

void GlList::Release()
{
    for (unsigned* b : {&m_vertexBuffer, &m_indexBuffer})
        if (*b) {
            glDeleteBuffers(1, b);
            *b = 0;
        }
    m_vertexCapacity = m_indexCapacity = 0;
}

bool GlList::Visible(const Step& s, const Box& v, double pixel)
{
    // OpenGL places vertices with float arithmetic: far from the origin its rounding is more than
    // the margin's pixels.
    const double far = std::max({std::fabs(v.minX), std::fabs(v.maxX), std::fabs(v.minY), std::fabs(v.maxY)});
    const double m = s.margin * pixel + 1e-6 * far;
    // Written so that a box holding a NaN counts as visible.
    return !(s.box.maxX + m < v.minX || s.box.minX - m > v.maxX || s.box.maxY + m < v.minY || s.box.minY - m > v.maxY);
}

void GlList::Replay(const Box& visible, double pixel) const
{
    if (m_steps.empty() || !m_vertexBuffer || !m_indexBuffer)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glColorPointer(3, GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    for (const Step& s : m_steps) {
        switch (s.kind) {
        case Kind::Draw:
            if (Visible(s, visible, pixel))
                glDrawElements(s.mode, static_cast<GLsizei>(s.count), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(size_t(s.first) * sizeof(uint32_t)));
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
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
            for (uint32_t i = 0; i < s.count; ++i)
                o << ' ' << m_indices[s.first + i];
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
