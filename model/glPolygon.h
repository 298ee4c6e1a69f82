#pragma once
// A solid-filled area bounded by straight edges; it closes itself. The view fills it as one GL
// polygon (correct for convex outlines); the export makes a closed boundary polyline and a solid
// hatch bounded by it. It cannot copy itself.
#include "glEntity.h"

#include <vector>

class glPolygon final : public glEntity {
public:
    // Three values per vertex (x, y, a third value carried along but neither drawn nor exported);
    // a trailing incomplete vertex is ignored.
    const std::vector<double>& Pts() const { return m_Pts; }
    void setPts(std::vector<double> pts);
    int VertexCount() const { return static_cast<int>(m_Pts.size() / 3); }

    int32_t lColor = -1; // fill colour

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // The third values stay as they are.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // Over the vertices, the z range being that of the third values; six zeros without vertices.
    Scope GetScope() override;
    glEntityPtr Clone() const override { return nullptr; }
    // Nothing without at least three vertices: there is no area to fill.
    void ToDWG() override;
    const char* ClassName() const override { return "glPolygon"; }

private:
    std::vector<double> m_Pts;
    Scope m_scope{};
    bool m_stale = true;
};
