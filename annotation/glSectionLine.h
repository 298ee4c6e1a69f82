#pragma once
// A hatched section area: a closed boundary filled with parallel lines rising at 45 degrees,
// SpacingDist apart. The hatch is never stored: every draw and export computes it afresh from the
// boundary, so it follows every change, and it always runs at 45 degrees in drawing coordinates,
// also after a rotation or a mirror. It uses nothing of the dimension style and is never picked.
#include "glEntity.h"

#include <vector>

class glSectionLine final : public glEntity {
public:
    // More lines than this are never drawn: a spacing tiny against the area is widened so that
    // this many lines cover it, instead of keeping the program busy for minutes.
    static constexpr int kMaxHatchLines = 10000;
    // Nor more crossing tests (lines times boundary edges) than this, for long boundaries.
    static constexpr long long kMaxCrossingTests = 20'000'000;

    // Three values per vertex (x, y, a third value neither drawn nor exported); the boundary runs
    // back from the last vertex to the first. A trailing incomplete vertex is ignored.
    const std::vector<double>& Pts() const { return m_Pts; }
    void setPts(std::vector<double> pts);
    int VertexCount() const { return static_cast<int>(m_Pts.size() / 3); }

    // Perpendicular distance between neighbouring hatch lines; 0 or less (or not a number) gives
    // the boundary without a hatch.
    double SpacingDist = 0;
    int32_t lColor = -1; // boundary
    int32_t Scolor = 0;  // hatch lines
    int32_t LType = 0;   // boundary and hatch: 0 solid, 1 centre line, 2 dashed
    int32_t LWidth = 0;  // boundary and hatch, pixels on screen; not exported

    // The hatch: x, y per point, each pair of points one segment from its lower-left to its
    // upper-right end, line by line from the one through the extent's bottom-right corner.
    std::vector<double> HatchLines();

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // Scales SpacingDist with the drawing, so that the number of lines stays.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // Keeps SpacingDist: an area made larger gets more lines.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // The third value of every vertex changes sign.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // Over the vertices, the z range being that of the third values.
    Scope GetScope() override;
    // Everything but the pick key.
    glEntityPtr Clone() const override;
    // A closed lightweight polyline for the boundary, then one line per hatch segment.
    void ToDWG() override;
    const char* ClassName() const override { return "glSectionLine"; }

private:
    std::vector<double> m_Pts{0, 0, 0, 0, 0, 0, 0, 0, 0};
    Scope m_scope{};
    bool m_stale = true;
};
