#pragma once
// Which filled triangles a frame may skip: those that cover no pixel centre. OpenGL sets a pixel for
// a triangle only where the pixel's centre lies inside it, so a triangle holding no centre writes
// neither colour nor depth, and leaving it out changes no pixel. A drawing seen from far off turns
// its filled disks into fans of many triangles far smaller than a pixel; most of them hold none.
//
// Lines and points are never skipped: they set pixels whose centres they do not cover. Nor is
// anything skipped in a multisampled frame, where a triangle colours a pixel when it covers any of
// its samples, centre or not (a driver setting may force multisampling on).
//
// A triangle is skipped only when every pixel centre near it lies outside one of its edges by a
// slack that covers what OpenGL's float arithmetic and its snapping of vertices to the sub-pixel
// grid may move them.
#include <cstdint>

class GlSieve {
public:
    // A frame whose lower left corner lies at (`left`, `bottom`) of the drawing's frame, where one
    // pixel is `pixel` units.
    GlSieve(double left, double bottom, double pixel);

    // Whether a frame buffer with `sampleBuffers` sample buffers (GL_SAMPLE_BUFFERS) may be sieved:
    // only one without, that is one sample a pixel, at its centre.
    static bool Applies(int sampleBuffers) { return sampleBuffers == 0; }

    // Where a point of the drawing's frame falls in the window, in pixels from its lower left corner.
    double WindowX(double x) const { return (x - m_left) / m_pixel; }
    double WindowY(double y) const { return (y - m_bottom) / m_pixel; }
    // How far (pixels) a point of the drawing's frame that lies `far` units from its origin may
    // land from where WindowX and WindowY put it.
    double Slack(double far) const;

    // Whether the triangle (window coordinates) may cover a pixel centre, each vertex being off by
    // up to `slack` pixels. One far outside the window, or with more slack than a pixel, is kept.
    static bool MayCover(const double (&x)[3], const double (&y)[3], double slack);

private:
    double m_left, m_bottom, m_pixel;
    double m_far; // how far the window lies from the origin of the drawing's frame
};
