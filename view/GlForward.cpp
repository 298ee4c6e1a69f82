#include "GlForward.h"

#include <GL/gl.h>
#include <GL/glu.h>

void GlForward::Begin(uint32_t mode) { glBegin(mode); }
void GlForward::End() { glEnd(); }
void GlForward::Vertex3f(float x, float y, float z) { glVertex3f(x, y, z); }
void GlForward::Color3f(float r, float g, float b) { glColor3f(r, g, b); }
void GlForward::Normal3f(float x, float y, float z) { glNormal3f(x, y, z); }
void GlForward::LineWidth(float width) { glLineWidth(width); }
void GlForward::LineStipple(int32_t factor, uint16_t pattern) { glLineStipple(factor, pattern); }
void GlForward::Enable(uint32_t cap) { glEnable(cap); }
void GlForward::Disable(uint32_t cap) { glDisable(cap); }
void GlForward::PushMatrix() { glPushMatrix(); }
void GlForward::PopMatrix() { glPopMatrix(); }
void GlForward::Translatef(float x, float y, float z) { glTranslatef(x, y, z); }
void GlForward::Rotatef(float angle, float x, float y, float z) { glRotatef(angle, x, y, z); }
void GlForward::Scalef(float x, float y, float z) { glScalef(x, y, z); }
void GlForward::InitNames() { glInitNames(); }
// Selection names are unsigned in OpenGL; the view reads them back as signed.
void GlForward::PushName(int32_t name) { glPushName(static_cast<GLuint>(name)); }
void GlForward::LoadName(int32_t name) { glLoadName(static_cast<GLuint>(name)); }
void GlForward::RasterPos3d(double x, double y, double z) { glRasterPos3d(x, y, z); }

void GlForward::Disk(uint32_t style, double inner, double outer, int32_t slices, int32_t loops)
{
    GLUquadric* q = gluNewQuadric();
    if (!q)
        return;
    gluQuadricDrawStyle(q, style);
    gluDisk(q, inner, outer, slices, loops);
    gluDeleteQuadric(q);
}
