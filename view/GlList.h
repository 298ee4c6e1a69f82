#pragma once
// What the view keeps of a drawing between compiles: the vertices in one buffer object, and the
// steps that draw them (runs of primitives, line width and pattern, matrices, names).
//
// It stands where a display list would, because OpenGL's own lists are slow to build for a large
// drawing and merge the line strips of a list into independent segments, which restarts a dashed
// line's pattern at every segment. Replaying it gives the picture the entities' calls give when
// they are sent to OpenGL one by one.
//
// Every run of primitives knows the box of its vertices in the drawing's frame, so a replay skips
// the runs that lie wholly outside the window it draws into: such a run could not have drawn a
// fragment there.
//
// A list of many runs, or of runs in more than one line state (width, pattern), that holds nothing
// else whose order counts (names, switches besides the line pattern) is replayed in the order of a
// GlPlan: the runs of one primitive and line state together, each under the matrices it was given.
//
// A replay into the view's frame may leave out the filled triangles that cover no pixel centre
// (GlSieve): they set no pixel.
#include "GlPlan.h"
#include "GlSieve.h"
#include "LargePageAllocator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

class GlList {
public:
    struct Vertex {
        float x, y, z;
        float r, g, b;
    };
    using VertexArray = std::vector<Vertex, LargePageAllocator<Vertex>>;
    // A rectangle of the drawing's frame (the frame the block draws in, before the view's zoom
    // and pan).
    struct Box {
        double minX, minY, maxX, maxY;
    };
    using Matrix = std::array<double, 16>; // column by column, as OpenGL keeps it
    static constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    GlList() = default;
    GlList(const GlList&) = delete;
    GlList& operator=(const GlList&) = delete;

    // ---- Building (no context needed) ----
    void Clear();
    // Appends a vertex (in the frame of the matrix steps before it) and returns its number.
    uint32_t AddVertex(const Vertex& v);
    uint32_t VertexCount() const { return static_cast<uint32_t>(m_vertices.size()); }
    VertexArray& Vertices() { return m_vertices; }
    const VertexArray& Vertices() const { return m_vertices; }
    // One primitive of `mode` (an OpenGL primitive) from `count` vertices starting at `first`;
    // `box` holds them in the drawing's frame and the primitive reaches at most `margin` pixels
    // beyond it; their z in that frame lies in `minZ` .. `maxZ`. Primitives of one mode and margin
    // with no step between are drawn by one call.
    void AddPrimitive(uint32_t mode, uint32_t first, uint32_t count, const Box& box, float margin,
                      double minZ = -INFINITY, double maxZ = INFINITY);
    void AddLineWidth(float width);
    void AddLineStipple(int32_t factor, uint16_t pattern);
    void AddEnable(uint32_t cap);
    void AddDisable(uint32_t cap);
    void AddPushMatrix();
    void AddPopMatrix();
    void AddTranslate(float x, float y, float z);
    void AddRotate(float angle, float x, float y, float z);
    void AddScale(float x, float y, float z);
    // The matrix the steps so far leave current, from the drawing's frame: what OpenGL makes of
    // them, in double.
    const Matrix& CurrentMatrix() const { return m_linkMatrices[m_matrix]; }
    void AddInitNames();
    void AddPushName(int32_t name);
    void AddLoadName(int32_t name);
    // A raster position takes the current colour with it.
    void AddRasterPos(double x, double y, double z, float r, float g, float b);

    // ---- OpenGL (a current context needed) ----
    // Copies the vertices into the buffer object.
    void Upload();
    // Issues the steps, skipping the runs that lie wholly outside `visible`, where one pixel is
    // `pixel` units of the drawing's frame. The list starts from line width 1 and no pattern. With
    // `sieve`, the frame's pixel grid, the triangles it finds covering no pixel centre are left out.
    void Replay(const Box& visible, double pixel, const GlSieve* sieve = nullptr) const;
    // Deletes the buffer object; the next upload makes a new one.
    void Release();

    // For checks: the steps as text, one per line ("LINE_STRIP 0:5 5:3", "LineWidth(2)" ...),
    // and the box of each run of primitives.
    std::vector<std::string> Describe() const;
    std::vector<Box> Boxes() const;
    // How often a replay of the whole list at `pixel` changes the line state (width, pattern).
    size_t LineStateChanges(double pixel) const;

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
        uint32_t mode = 0;             // Draw: the primitive; Enable, Disable: the capability
        uint32_t first = 0, count = 0; // Draw: the range of its primitives
        uint32_t vertices = 0;         // Draw: how many vertices it draws
        int32_t value = 0;             // names; the stipple factor
        uint16_t pattern = 0;          // the stipple pattern
        float f[4] = {0, 0, 0, 0};     // width, matrix arguments, the raster position's colour
        double at[3] = {0, 0, 0};      // the raster position
        Box box{0, 0, 0, 0};           // Draw: where its vertices lie in the drawing's frame
        float margin = 0;              // Draw: pixels a primitive reaches beyond its vertices
        uint32_t footprint = 0;        // Draw: its primitives' footprints, from this one on
        uint32_t footprints = 0;       // Draw: how many
        uint32_t lineState = 0;        // Draw: the line state it is drawn in (GlPlan::kAnyState: none)
        uint32_t matrix = 0;           // Draw: the matrices it is drawn under (0: the view's)
    };
    struct LineState {
        float width;
        bool stipple;
        int32_t factor;    // the pattern, while stipple is on
        uint16_t pattern;
        bool operator==(const LineState&) const = default;
    };
    // A matrix as the steps that made it: one step applied to the matrix `parent`.
    struct MatrixLink {
        uint32_t parent, step;
    };

    Step& Add(Kind kind);
    // The number of the line state a draw of `mode` is drawn in now.
    uint32_t LineStateOf(uint32_t mode);
    // Makes the matrix step just added, which multiplies the current matrix by `by`, the current one.
    void AddMatrixStep(const Matrix& by);
    static bool Visible(const Step& s, const Box& visible, double pixel);
    void Issue(const Step& s) const; // as it stands
    void DrawRun(const Step& s) const;
    // Appends the vertices of the triangles of draw `s` (of triangles or fans) that `sieve` keeps,
    // as independent triangles; false when it keeps every one.
    bool Sieve(const Step& s, const GlSieve& sieve, std::vector<uint32_t>& kept) const;
    void DrawTriangles(const std::vector<uint32_t>& kept) const;
    void ReplaySteps(const Box& visible, double pixel, const GlSieve* sieve) const;
    // Whether a replay at `pixel` follows a plan; makes the plan when the last one does not serve.
    bool Planned(double pixel) const;
    void ReplayPlanned(const Box& visible, double pixel, const GlSieve* sieve) const;
    // Issues the steps that make matrix `link` from the view's.
    void ApplyMatrix(uint32_t link) const;

    VertexArray m_vertices;
    std::vector<int32_t> m_firsts, m_counts; // the primitives: first vertex and vertex count
    std::vector<Step> m_steps;
    bool m_open = false; // the last step is a draw that a primitive of its mode may join

    // What a plan needs: every primitive's footprint, the line states and matrices of the draws.
    std::vector<GlPlan::Footprint> m_footprints;
    std::vector<LineState> m_lineStates;   // those the draws of lines are drawn in
    LineState m_lineState{1, false, 0, 0}; // as the steps so far leave it (the pattern set last)
    std::vector<MatrixLink> m_links{{0, 0}}; // the first one is the view's matrix
    std::vector<Matrix> m_linkMatrices{kIdentity}; // what each makes, from the drawing's frame
    std::vector<uint32_t> m_matrixStack;   // the matrices pushed, as links
    uint32_t m_matrix = 0;
    bool m_plannable = true; // the steps hold nothing whose order a plan could upset
    size_t m_drawCount = 0;
    mutable GlPlan m_plan;
    mutable bool m_replayed = false; // since the steps last changed
    mutable std::vector<uint32_t> m_draws; // the draw steps, as the plan numbers them
    mutable std::vector<uint32_t> m_chain; // reused by ApplyMatrix
    mutable std::vector<int32_t> m_runFirsts, m_runCounts; // reused by ReplayPlanned
    mutable std::vector<uint32_t> m_kept, m_stepKept;       // reused by the sieve

    unsigned m_buffer = 0;
    size_t m_capacity = 0; // bytes the buffer object holds
};
