#pragma once
// What the view keeps of a drawing between compiles: the vertices in one buffer object, and the
// steps that draw them (primitives by index range, line width and pattern, matrices, names).
//
// It stands where a display list would, because OpenGL's own lists are slow to build for a large
// drawing and merge the line strips of a list into independent segments, which restarts a dashed
// line's pattern at every segment. Replaying it gives the picture the entities' calls give when
// they are sent to OpenGL one by one.
//
// Every draw step knows the box of its vertices in the drawing's frame, so a replay skips the
// steps that lie wholly outside the window it draws into; such a step could not have drawn a
// fragment there.
#include <cstdint>
#include <string>
#include <vector>

class GlList {
public:
    struct Vertex {
        float x, y, z;
        float r, g, b;
    };
    // A rectangle of the drawing's frame (the frame the block draws in, before the view's zoom
    // and pan).
    struct Box {
        double minX, minY, maxX, maxY;
    };

    GlList() = default;
    GlList(const GlList&) = delete;
    GlList& operator=(const GlList&) = delete;
    ~GlList();

    // ---- Building (no context needed) ----
    void Clear();
    // Appends a vertex (in the frame of the matrix steps before it) and returns its number.
    uint32_t AddVertex(const Vertex& v);
    uint32_t VertexCount() const { return static_cast<uint32_t>(m_vertices.size()); }
    // Indices to draw with `mode` (an OpenGL primitive); `box` holds their vertices in the
    // drawing's frame and the primitives reach at most `margin` pixels beyond it. Consecutive
    // calls with a mode whose primitives stand alone (points, lines, triangles) and no step
    // between are drawn together; any other mode is one primitive per call.
    void AddIndices(uint32_t mode, const uint32_t* indices, uint32_t count, const Box& box, float margin);
    void AddLineWidth(float width);
    void AddLineStipple(int32_t factor, uint16_t pattern);
    void AddEnable(uint32_t cap);
    void AddDisable(uint32_t cap);
    void AddPushMatrix();
    void AddPopMatrix();
    void AddTranslate(float x, float y, float z);
    void AddRotate(float angle, float x, float y, float z);
    void AddScale(float x, float y, float z);
    void AddInitNames();
    void AddPushName(int32_t name);
    void AddLoadName(int32_t name);
    // A raster position takes the current colour with it.
    void AddRasterPos(double x, double y, double z, float r, float g, float b);

    // ---- OpenGL (a current context needed) ----
    // Copies the vertices and indices into the buffer objects.
    void Upload();
    // Issues the steps, skipping the draws that lie wholly outside `visible`, where one pixel is
    // `pixel` units of the drawing's frame.
    void Replay(const Box& visible, double pixel) const;
    // Deletes the buffer objects; the next upload makes new ones.
    void Release();

    // For checks: the steps as text, one per line ("LINES 0 6", "LineWidth 2" ...).
    std::vector<std::string> Describe() const;

private:
    enum class Kind : uint8_t {
        Draw,
        LineWidth,
        LineStipple,
        Enable,
        Disable,
        PushMatrix,
        PopMatrix,
        Translate,
        Rotate,
        Scale,
        InitNames,
        PushName,
        LoadName,
        RasterPos,
    };
    struct Step {
        Kind kind;
        uint32_t mode = 0;               // Draw: the primitive; Enable, Disable: the capability
        uint32_t first = 0, count = 0;   // Draw: the range of indices
        int32_t value = 0;               // names; the stipple factor
        uint16_t pattern = 0;            // the stipple pattern
        float f[4] = {0, 0, 0, 0};       // width, matrix arguments, the raster position's colour
        double at[3] = {0, 0, 0};        // the raster position
        Box box{0, 0, 0, 0};             // Draw: where its vertices lie in the drawing's frame
        float margin = 0;                // Draw: pixels a primitive reaches beyond its vertices
    };
    Step& Add(Kind kind);
    static bool Visible(const Step& s, const Box& visible, double pixel);

    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Step> m_steps;
    bool m_open = false; // the last step is a draw that the next indices of its mode may extend

    unsigned m_vertexBuffer = 0, m_indexBuffer = 0;
    size_t m_vertexCapacity = 0, m_indexCapacity = 0; // bytes the buffer objects hold
};
