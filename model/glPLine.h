#pragma once
// The general polyline: vertices joined by straight segments or circular arcs, open or closed.
// An arc is given by the bulge stored with the vertex where it starts: tan(sweep / 4), positive
// counter-clockwise, 1 a half circle. With Is3DLine the third value of a vertex is z instead and
// every segment is straight.
#include "glEntity.h"

#include <vector>

class glPLine final : public glEntity {
public:
    glPLine() = default;

    // Three values per vertex (x, y, bulge or z); a trailing incomplete vertex is ignored.
    const std::vector<double>& Pts() const { return m_Pts; }
    void setPts(std::vector<double> pts);
    bool Lclose() const { return m_Lclose; }
    void setLclose(bool closed);
    int VertexCount() const { return static_cast<int>(m_Pts.size() / 3); }

    bool Is3DLine = false;
    int32_t lColor = -1;
    int32_t LType = 0;
    int32_t LWidth = 0; // pixels on screen; never exported

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // Over the vertices only: an arc bulging beyond them is not included. The z range is the
    // range of the third values (the bulges in plane mode).
    Scope GetScope() override;
    glEntityPtr Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glPLine"; }

private:
    struct Arc {
        double cx = 0, cy = 0, r = 0; // centre and radius; r = 1E20 marks a straight segment
        double a1 = 0, a2 = 0;        // directions from the centre to the two ends
    };
    static constexpr double kStraight = 1E20;
    // Centre, radius and end directions of the arc from (x1, y1) to (x2, y2) with bulge b.
    static Arc BulgeArc(double x1, double y1, double x2, double y2, double b);
    // Emits the arc's points, both ends included, into the current line strip: 128 pieces to a
    // full turn; a sweep too small to show emits the start point alone, a bulge of 0 nothing.
    static void DrawBulgeArc(double x1, double y1, double x2, double y2, double b, double modX, double modY,
                             double modZ);

    std::vector<double> m_Pts{0, 0, 0};
    bool m_Lclose = false;
    Scope m_scope{};
    bool m_stale = true;
};
