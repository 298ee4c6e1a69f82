#pragma once
// The OpenGL 1.x and GLU calls that drawing entities issue while a display list compiles.
// Entities draw through GlApi::Current(): the view installs an implementation that forwards to
// real OpenGL, tests install a recorder. With nothing installed every call is dropped, so code
// that draws without a context never reaches OpenGL.
#include <cstdint>

class GlApi {
public:
    // The values are OpenGL's own, so a forwarding implementation passes them through.
    enum Mode : uint32_t {
        POINTS = 0x0000,
        LINES = 0x0001,
        LINE_LOOP = 0x0002,
        LINE_STRIP = 0x0003,
        TRIANGLES = 0x0004,
        TRIANGLE_STRIP = 0x0005,
        TRIANGLE_FAN = 0x0006,
        QUADS = 0x0007,
        POLYGON = 0x0009,
    };
    enum Capability : uint32_t {
        LINE_STIPPLE = 0x0B24,
        DEPTH_TEST = 0x0B71,
    };
    enum QuadricStyle : uint32_t {
        GLU_LINE = 100011,
        GLU_FILL = 100012,
    };

    virtual ~GlApi() = default;

    virtual void Begin(uint32_t mode) = 0;
    virtual void End() = 0;
    virtual void Vertex3f(float x, float y, float z) = 0;
    virtual void Color3f(float r, float g, float b) = 0;
    virtual void Normal3f(float x, float y, float z) = 0;
    virtual void LineWidth(float width) = 0;
    virtual void LineStipple(int32_t factor, uint16_t pattern) = 0;
    virtual void Enable(uint32_t cap) = 0;
    virtual void Disable(uint32_t cap) = 0;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translatef(float x, float y, float z) = 0;
    virtual void Rotatef(float angle, float x, float y, float z) = 0;
    virtual void Scalef(float x, float y, float z) = 0;
    // Selection names are 32-bit; the view reads them back as signed, so -1 means "no entity".
    virtual void InitNames() = 0;
    virtual void PushName(int32_t name) = 0;
    virtual void LoadName(int32_t name) = 0;
    virtual void RasterPos3d(double x, double y, double z) = 0;
    // gluNewQuadric, gluQuadricDrawStyle(style), gluDisk(...), gluDeleteQuadric in one call.
    virtual void Disk(uint32_t style, double inner, double outer, int32_t slices, int32_t loops) = 0;

    // The implementation entities draw into now.
    static GlApi& Current();

    // Makes `target` current for its lifetime and restores the previous one afterwards.
    class Scope {
    public:
        explicit Scope(GlApi& target);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        GlApi* m_previous;
    };

private:
    static GlApi*& CurrentSlot();
};
