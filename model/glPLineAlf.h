#pragma once
// A polyline of straight pieces whose vertices carry, besides x and y, the direction in which the
// path runs there (alf, radians). Along the path it finds points and directions, parallel paths
// and pieces between two crossing lines. Its vertex list has the form a tangent arc hands out.
#include "glEntity.h"

#include <vector>

class glPLineAlf final : public glEntity {
public:
    // Three values per vertex (x, y, alf); a trailing incomplete vertex is ignored.
    const std::vector<double>& Pts() const { return m_Pts; }
    void setPts(std::vector<double> pts);
    bool Lclose() const { return m_Lclose; }
    void setLclose(bool closed);
    int VertexCount() const { return static_cast<int>(m_Pts.size() / 3); }

    int32_t lColor = -1;
    int32_t LType = 0;
    int32_t LWidth = 0; // pixels on screen; never exported

    // Appends all of onePLine's vertices, a first one repeating this path's last included.
    void AppendPLine(const glPLineAlf& onePLine);
    // (x, y, alf) at path distance Dist from the first vertex (negative counts as 0), x, y and alf
    // interpolated along the segment; beyond the end the path runs on straight along the last
    // vertex's direction. Throws std::out_of_range on a path without vertices.
    std::array<double, 3> getPt(double Dist) const;
    // A copy moved by Dist to the right of each vertex's own direction (left for a negative Dist);
    // it is open and keeps colour, line type, width and layer.
    std::shared_ptr<glPLineAlf> Offset(double Dist) const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // Directions stay as they are, also for unequal or negative scales.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // Reflects the vertices and their directions.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // Over the vertices, the z range being that of the directions; six zeros without vertices.
    Scope GetScope() override;
    glEntityPtr Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glPLineAlf"; }

private:
    // Direction of (x1, y1) -> (x2, y2) in [0, 2pi): the rule of a line's angle.
    static double VectorAngle(double x1, double y1, double x2, double y2);

    std::vector<double> m_Pts{0, 0, 0};
    bool m_Lclose = false;
    Scope m_scope{};
    bool m_stale = true;
};
