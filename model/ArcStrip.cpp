/*
 * Collects the points of an arc as floats and records whether every converted coordinate stayed
 * finite. Draw emits a single GL line strip only in that case.
 */
#include "ArcStrip.h"

#include "GlApi.h"

#include <cmath>

void ArcStrip::Add(double x, double y, double z)
{
    if (m_count >= kMaxPoints)
        return;
    float* p = &m_xyz[3 * size_t(m_count++)];
    p[0] = float(x);
    p[1] = float(y);
    p[2] = float(z);
    // A large double becomes infinite as a float, so the check comes after the cast, and one bad
    // point turns off the whole strip.
    m_fits = m_fits && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

void ArcStrip::Draw() const
{
    if (!m_fits || m_count == 0)
        return;
    GlApi& gl = GlApi::Current();
    gl.Begin(GlApi::LINE_STRIP);
    for (int i = 0; i < m_count; ++i)
        gl.Vertex3f(m_xyz[3 * size_t(i)], m_xyz[3 * size_t(i) + 1], m_xyz[3 * size_t(i) + 2]);
    gl.End();
}
