#pragma once
// The GlApi that the view installs while it compiles a drawing: the entities' calls go into a
// GlList, in a form that replays fast and draws the same pixels as the calls would, sent to
// OpenGL one by one.
//
// A replay is fast when it has few primitives and few changes of state, so:
// - a colour is a vertex colour, never a change of state;
// - a line width, stipple pattern or stipple switch the list has already set is not set again;
// - primitives of one kind with no change of state between are drawn by one call. A short line
//   strip or loop without a pattern becomes independent segments and a small polygon or fan the
//   triangles OpenGL fills it with, so that they join the runs of segments and triangles; a
//   patterned strip stays a strip, for its pattern runs on along it;
// - a GLU disk is computed here, to GLU's own vertices and primitives, its angles once for each
//   number of slices.
// Matrices stay matrices of OpenGL, so that every vertex reaches the same pixel. Each primitive's
// box and depth in the drawing's frame go with it, for the replay to skip it or move it.
#include "GlApi.h"
#include "GlList.h"

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class GlForward final : public GlApi {
public:
    void Begin(uint32_t mode) override;
    void End() override;
    void Vertex3f(float x, float y, float z) override;
    void Color3f(float r, float g, float b) override;
    void Normal3f(float x, float y, float z) override;
    void LineWidth(float width) override;
    void LineStipple(int32_t factor, uint16_t pattern) override;
    void Enable(uint32_t cap) override;
    void Disable(uint32_t cap) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translatef(float x, float y, float z) override;
    void Rotatef(float angle, float x, float y, float z) override;
    void Scalef(float x, float y, float z) override;
    void InitNames() override;
    void PushName(int32_t name) override;
    void LoadName(int32_t name) override;
    void RasterPos3d(double x, double y, double z) override;
    void Disk(uint32_t style, double inner, double outer, int32_t slices, int32_t loops) override;

    // The calls from now on go into `list`, emptied first. The list will be replayed with line
    // width 1, no line pattern and the view's matrix current. Selection names are kept only when
    // `names` is set: outside picking they do nothing.
    void StartList(GlList& list, bool names);
    // Closes what a failed drawing left open: the primitive is drawn as far as it got, and the
    // matrices it pushed are popped, so that a replay leaves the matrix stack as it found it.
    void EndList();

private:
    using Matrix = GlList::Matrix;
    struct Angles {
        std::vector<float> sin, cos;
    };

    // Hands the vertices since Begin to the list as primitives.
    void FinishPrimitive();
    void Primitive(uint32_t mode, uint32_t count);
    // Takes the current matrix from the list, after a matrix step.
    void MatrixChanged();
    // GLU's sines and cosines of a disk's slice angles.
    const Angles& AnglesFor(int32_t slices);
    bool Recording() const { return m_list && !m_inside; }

    GlList* m_list = nullptr;
    bool m_names = false;
    std::array<float, 3> m_colour{1, 1, 1}; // OpenGL's first colour; the entities set their own

    // The primitive between Begin and End.
    bool m_inside = false;
    uint32_t m_mode = 0;
    uint32_t m_first = 0;
    GlList::Box m_box{0, 0, 0, 0}; // its vertices in the drawing's frame
    double m_minZ = 0, m_maxZ = 0; // and their z there
    bool m_unbounded = false;      // a vertex lies at no finite place

    // The matrices pushed by the list so far, the current one last, for the boxes.
    std::vector<Matrix> m_matrices;
    bool m_identity = true; // the current matrix changes nothing

    // Line state as the list leaves it so far.
    float m_width = 1;
    std::optional<std::pair<int32_t, uint16_t>> m_stipple;
    bool m_stippleOn = false;

    std::vector<GlList::Vertex> m_scratch; // reused for every primitive rewritten
    std::map<int32_t, Angles> m_angles;
};
