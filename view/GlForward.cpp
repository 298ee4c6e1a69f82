#include "GlForward.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr GlList::Matrix kIdentity = GlList::kIdentity;

// Strips and fans of up to this many vertices become independent segments and triangles.
constexpr uint32_t kShortStrip = 9;

// How far a primitive reaches beyond its vertices, in pixels: half a wide line and the pixel a
// vertex may round to, with room to spare.
float Margin(uint32_t mode, float width)
{
    const bool line = mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
    return line ? width / 2 + 2 : 2;
}

} // namespace

void GlForward::StartList(GlList& list, bool names)
{
    m_list = &list;
    m_list->Clear();
    m_names = names;
    m_colour = {1, 1, 1};
    m_inside = false;
    m_matrices.assign(1, kIdentity);
    m_identity = true;
    m_width = 1;
    m_stipple.reset();
    m_stippleOn = false;
}

void GlForward::EndList()
{
    if (!m_list)
        return;
    if (m_inside) {
        m_inside = false;
        FinishPrimitive();
    }
    for (; m_matrices.size() > 1; m_matrices.pop_back())
        m_list->AddPopMatrix();
    m_list = nullptr;
}

// ---- Primitives ----

// Calls that OpenGL refuses between Begin and End are dropped there, as OpenGL drops them.

void GlForward::Begin(uint32_t mode)
{
    if (!Recording())
        return;
    m_inside = true;
    m_mode = mode;
    m_first = m_list->VertexCount();
    m_box = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    m_minZ = INFINITY;
    m_maxZ = -INFINITY;
    m_unbounded = false;
}

void GlForward::End()
{
    if (!m_list || !m_inside)
        return;
    m_inside = false;
    FinishPrimitive();
}

void GlForward::Vertex3f(float x, float y, float z)
{
    if (!m_list || !m_inside)
        return;
    m_list->AddVertex({x, y, z, m_colour[0], m_colour[1], m_colour[2]});
    double X = x, Y = y, Z = z;
    if (!m_identity) {
        const Matrix& m = m_matrices.back();
        X = m[0] * x + m[4] * y + m[8] * z + m[12];
        Y = m[1] * x + m[5] * y + m[9] * z + m[13];
        Z = m[2] * x + m[6] * y + m[10] * z + m[14];
    }
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        m_unbounded = true;
        return;
    }
    m_box = {std::min(m_box.minX, X), std::min(m_box.minY, Y), std::max(m_box.maxX, X), std::max(m_box.maxY, Y)};
    m_minZ = std::isfinite(Z) ? std::min(m_minZ, Z) : -INFINITY;
    m_maxZ = std::isfinite(Z) ? std::max(m_maxZ, Z) : INFINITY;
}

void GlForward::FinishPrimitive()
{
    GlList::VertexArray& v = m_list->Vertices();
    const uint32_t f = m_first;
    uint32_t n = static_cast<uint32_t>(v.size()) - f;
    // Rewrites the primitive's vertices as those of independent segments or triangles.
    auto rewrite = [&](auto&& emit) {
        m_scratch.assign(v.begin() + f, v.end());
        v.resize(f);
        emit(m_scratch);
        return static_cast<uint32_t>(v.size()) - f;
    };
    // A vertex left over from the last whole segment or triangle draws nothing.
    auto whole = [&](uint32_t size) {
        v.resize(f + n - n % size);
        return n - n % size;
    };
    switch (m_mode) {
    case GL_LINES:
        Primitive(GL_LINES, whole(2));
        break;
    case GL_LINE_STRIP:
    case GL_LINE_LOOP: {
        if (n < 2) {
            v.resize(f);
            break;
        }
        if (m_mode == GL_LINE_LOOP) { // closed by its first vertex once more
            const GlList::Vertex start = v[f];
            v.push_back(start);
            ++n;
        }
        // A short strip draws fastest as independent segments; a patterned one stays one strip,
        // for its pattern runs on along it.
        if (n == 2 || (!m_stippleOn && n <= kShortStrip))
            Primitive(GL_LINES, rewrite([&](const std::vector<GlList::Vertex>& p) {
                          for (size_t i = 0; i + 1 < p.size(); ++i)
                              v.insert(v.end(), {p[i], p[i + 1]});
                      }));
        else
            Primitive(GL_LINE_STRIP, n);
        break;
    }
    case GL_POLYGON: // OpenGL fills a polygon as the fan about its first vertex
    case GL_TRIANGLE_FAN:
        if (n < 3) {
            v.resize(f);
            break;
        }
        if (n <= kShortStrip)
            Primitive(GL_TRIANGLES, rewrite([&](const std::vector<GlList::Vertex>& p) {
                          for (size_t i = 1; i + 1 < p.size(); ++i)
                              v.insert(v.end(), {p[0], p[i], p[i + 1]});
                      }));
        else
            Primitive(GL_TRIANGLE_FAN, n);
        break;
    case GL_TRIANGLES:
        Primitive(GL_TRIANGLES, whole(3));
        break;
    default: // points, and the modes no entity draws, as they are
        Primitive(m_mode, n);
        break;
    }
}

void GlForward::Primitive(uint32_t mode, uint32_t count)
{
    // A primitive with a vertex at no finite place is never skipped, nor moved.
    const GlList::Box everywhere{-INFINITY, -INFINITY, INFINITY, INFINITY};
    if (m_unbounded)
        m_list->AddPrimitive(mode, m_first, count, everywhere, Margin(mode, m_width));
    else
        m_list->AddPrimitive(mode, m_first, count, m_box, Margin(mode, m_width), m_minZ, m_maxZ);
}

void GlForward::Color3f(float r, float g, float b) { m_colour = {r, g, b}; }

// Lighting is off: a normal never reaches a pixel.
void GlForward::Normal3f(float, float, float) {}

// ---- Line state ----

void GlForward::LineWidth(float width)
{
    if (!Recording() || width == m_width || width <= 0) // OpenGL refuses a width of 0 or less
        return;
    m_width = width;
    m_list->AddLineWidth(width);
}

void GlForward::LineStipple(int32_t factor, uint16_t pattern)
{
    if (!Recording() || m_stipple == std::pair{factor, pattern})
        return;
    m_stipple = std::pair{factor, pattern};
    m_list->AddLineStipple(factor, pattern);
}

void GlForward::Enable(uint32_t cap)
{
    if (!Recording() || (cap == GL_LINE_STIPPLE && m_stippleOn))
        return;
    if (cap == GL_LINE_STIPPLE)
        m_stippleOn = true;
    m_list->AddEnable(cap);
}

void GlForward::Disable(uint32_t cap)
{
    if (!Recording() || (cap == GL_LINE_STIPPLE && !m_stippleOn))
        return;
    if (cap == GL_LINE_STIPPLE)
        m_stippleOn = false;
    m_list->AddDisable(cap);
}

// ---- Matrices ----

void GlForward::MatrixChanged()
{
    m_matrices.back() = m_list->CurrentMatrix();
    m_identity = m_matrices.back() == kIdentity;
}

void GlForward::PushMatrix()
{
    if (!Recording())
        return;
    m_list->AddPushMatrix();
    m_matrices.push_back(m_matrices.back());
}

// A list pops only what it pushed: the matrix below is the view's.
void GlForward::PopMatrix()
{
    if (!Recording() || m_matrices.size() < 2)
        return;
    m_list->AddPopMatrix();
    m_matrices.pop_back();
    m_identity = m_matrices.back() == kIdentity;
}

void GlForward::Translatef(float x, float y, float z)
{
    if (!Recording())
        return;
    m_list->AddTranslate(x, y, z);
    MatrixChanged();
}

void GlForward::Rotatef(float angle, float x, float y, float z)
{
    if (!Recording())
        return;
    m_list->AddRotate(angle, x, y, z);
    MatrixChanged();
}

void GlForward::Scalef(float x, float y, float z)
{
    if (!Recording())
        return;
    m_list->AddScale(x, y, z);
    MatrixChanged();
}

// ---- Names and raster position ----

void GlForward::InitNames()
{
    if (Recording() && m_names)
        m_list->AddInitNames();
}

void GlForward::PushName(int32_t name)
{
    if (Recording() && m_names)
        m_list->AddPushName(name);
}

void GlForward::LoadName(int32_t name)
{
    if (Recording() && m_names)
        m_list->AddLoadName(name);
}

void GlForward::RasterPos3d(double x, double y, double z)
{
    if (Recording())
        m_list->AddRasterPos(x, y, z, m_colour[0], m_colour[1], m_colour[2]);
}

// ---- GLU disk ----

// GLU's own arithmetic, so that the vertices are GLU's to the last bit: angles as floats, sine and
// cosine in double stored as floats, the last angle's values those of the first, radii of loops
// as floats.
const GlForward::Angles& GlForward::AnglesFor(int32_t slices)
{
    Angles& a = m_angles[slices];
    if (!a.sin.empty())
        return a;
    constexpr double pi = 3.14159265358979323846;
    a.sin.resize(size_t(slices) + 1);
    a.cos.resize(size_t(slices) + 1);
    for (int32_t i = 0; i <= slices; ++i) {
        const float angle = 0.0f + ((pi * 360.0) / 180.0) * i / slices;
        a.sin[size_t(i)] = static_cast<float>(std::sin(double(angle)));
        a.cos[size_t(i)] = static_cast<float>(std::cos(double(angle)));
    }
    a.sin[size_t(slices)] = a.sin[0];
    a.cos[size_t(slices)] = a.cos[0];
    return a;
}

void GlForward::Disk(uint32_t style, double inner, double outer, int32_t slices, int32_t loops)
{
    if (!Recording())
        return;
    if (slices < 2 || loops < 1 || outer <= 0.0 || inner < 0.0 || inner > outer)
        return; // GLU refuses these and draws nothing
    slices = std::min(slices, 239); // GLU's limit
    const Angles& a = AnglesFor(slices);
    const size_t n = size_t(slices);
    const float delta = static_cast<float>(outer - inner);
    auto radius = [&](int32_t j) { return static_cast<float>(outer - delta * (float(j) / float(loops))); };
    if (style == GLU_LINE) {
        if (inner == outer) { // one closed strip
            Begin(GL_LINE_STRIP);
            for (size_t i = 0; i <= n; ++i)
                Vertex3f(static_cast<float>(inner * a.sin[i]), static_cast<float>(inner * a.cos[i]), 0);
            End();
            return;
        }
        for (int32_t j = 0; j <= loops; ++j) { // the rings, outside in
            const float r = radius(j);
            Begin(GL_LINE_STRIP);
            for (size_t i = 0; i <= n; ++i)
                Vertex3f(r * a.sin[i], r * a.cos[i], 0);
            End();
        }
        for (size_t i = 0; i < n; ++i) { // the spokes
            Begin(GL_LINE_STRIP);
            for (int32_t j = 0; j <= loops; ++j)
                Vertex3f(radius(j) * a.sin[i], radius(j) * a.cos[i], 0);
            End();
        }
        return;
    }
    if (style != GLU_FILL)
        return;
    int32_t rings = loops;
    if (inner == 0.0) { // a fan in the middle
        rings = loops - 1;
        const float r = radius(loops - 1);
        Begin(GL_TRIANGLE_FAN);
        Vertex3f(0, 0, 0);
        for (size_t i = n + 1; i-- > 0;)
            Vertex3f(r * a.sin[i], r * a.cos[i], 0);
        End();
    }
    for (int32_t j = 0; j < rings; ++j) {
        const float low = radius(j), high = radius(j + 1);
        Begin(GL_QUAD_STRIP);
        for (size_t i = 0; i <= n; ++i) {
            Vertex3f(low * a.sin[i], low * a.cos[i], 0);
            Vertex3f(high * a.sin[i], high * a.cos[i], 0);
        }
        End();
    }
}
