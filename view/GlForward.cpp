#include "GlForward.h"

#include <GL/gl.h>
#include <GL/glu.h>

void GlForward::StartList()
{
    m_width.reset();
    m_stipple.reset();
    m_stippleOn.reset();
    m_colour.reset();
    m_inside = false;
    m_linesOpen = false;
}

void GlForward::EndList()
{
    if (m_inside) { // a drawing that failed half way through a primitive
        m_inside = false;
        m_linesOpen = true;
    }
    CloseLines();
    SetWaitingColour();
}

void GlForward::CloseLines()
{
    if (!m_linesOpen)
        return;
    m_linesOpen = false;
    glEnd();
}

void GlForward::SetWaitingColour()
{
    if (!m_colour)
        return;
    glColor3fv(m_colour->data());
    m_colour.reset();
}

void GlForward::Begin(uint32_t mode)
{
    // Independent segments need no boundary between them: each is a line of its own, for the
    // stipple too.
    if (!(m_linesOpen && mode == GL_LINES)) {
        CloseLines();
        glBegin(mode);
    }
    m_linesOpen = false;
    m_mode = mode;
    m_inside = true;
    if (m_colour) {
        glColor3fv(m_colour->data());
        m_colour.reset();
    }
}

void GlForward::End()
{
    m_inside = false;
    if (m_mode == GL_LINES)
        m_linesOpen = true; // closed by whatever comes next that is not another segment
    else
        glEnd();
}

void GlForward::Vertex3f(float x, float y, float z) { glVertex3f(x, y, z); }

void GlForward::Color3f(float r, float g, float b)
{
    if (m_inside)
        glColor3f(r, g, b);
    else
        m_colour = std::array<float, 3>{r, g, b};
}

void GlForward::Normal3f(float x, float y, float z)
{
    CloseLines();
    glNormal3f(x, y, z);
}

void GlForward::LineWidth(float width)
{
    if (m_width == width)
        return;
    CloseLines();
    m_width = width;
    glLineWidth(width);
}

void GlForward::LineStipple(int32_t factor, uint16_t pattern)
{
    if (m_stipple == std::pair{factor, pattern})
        return;
    CloseLines();
    m_stipple = std::pair{factor, pattern};
    glLineStipple(factor, pattern);
}

void GlForward::Enable(uint32_t cap)
{
    if (cap == GL_LINE_STIPPLE) {
        if (m_stippleOn == true)
            return;
        m_stippleOn = true;
    }
    CloseLines();
    glEnable(cap);
}

void GlForward::Disable(uint32_t cap)
{
    if (cap == GL_LINE_STIPPLE) {
        if (m_stippleOn == false)
            return;
        m_stippleOn = false;
    }
    CloseLines();
    glDisable(cap);
}

void GlForward::PushMatrix()
{
    CloseLines();
    glPushMatrix();
}

void GlForward::PopMatrix()
{
    CloseLines();
    glPopMatrix();
}

void GlForward::Translatef(float x, float y, float z)
{
    CloseLines();
    glTranslatef(x, y, z);
}

void GlForward::Rotatef(float angle, float x, float y, float z)
{
    CloseLines();
    glRotatef(angle, x, y, z);
}

void GlForward::Scalef(float x, float y, float z)
{
    CloseLines();
    glScalef(x, y, z);
}

void GlForward::InitNames()
{
    CloseLines();
    glInitNames();
}

// Selection names are unsigned in OpenGL; the view reads them back as signed.
void GlForward::PushName(int32_t name)
{
    CloseLines();
    glPushName(static_cast<GLuint>(name));
}

void GlForward::LoadName(int32_t name)
{
    CloseLines();
    glLoadName(static_cast<GLuint>(name));
}

// The raster position and a disk take the current colour.
void GlForward::RasterPos3d(double x, double y, double z)
{
    CloseLines();
    SetWaitingColour();
    glRasterPos3d(x, y, z);
}

void GlForward::Disk(uint32_t style, double inner, double outer, int32_t slices, int32_t loops)
{
    CloseLines();
    SetWaitingColour();
    GLUquadric* q = gluNewQuadric();
    if (!q)
        return;
    gluQuadricDrawStyle(q, style);
    gluDisk(q, inner, outer, slices, loops);
    gluDeleteQuadric(q);
}
