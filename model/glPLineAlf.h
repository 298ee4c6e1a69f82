#pragma once
// A polyline of straight pieces whose vertices carry, besides x and y, the direction in which the
// path runs there (alf, radians). Along the path it finds points and directions, parallel paths
// and pieces between two crossing lines. Its vertex list has the form a tangent arc hands out.
#include "glEntity.h"
#include "glLine.h"

#include <array>
#include <optional>
#include <utility>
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
    // A cross line of length LineLength centred on the path at distance Dist (negative counts as
    // 0), running from the left of the path's direction to its right. EndStart measures Dist from
    // the last vertex backwards. Not extended past either end: there the end vertex is taken.
    // Throws std::out_of_range on a path without vertices.
    glLinePtr getNormal(double Dist, double LineLength = 10, bool EndStart = false) const;
    // Keeps the part of the path between its first crossings with the two lines, in the path's
    // direction (two crossings on one segment run from Line1's to Line2's). Nothing changes when
    // a line crosses no segment, or the path has fewer than two vertices.
    void TrimedbyLine(const glLinePtr& Line1, const glLinePtr& Line2);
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
    // Whether the infinite line through `line` crosses the closed segment (x1, y1) - (x2, y2);
    // never for a segment parallel to it or of length 0.
    static bool LineCrossesSegment(const glLine& line, double x1, double y1, double x2, double y2);
    // Where the infinite lines through `line` and through the segment cross, with the segment's
    // direction as third value; nothing when they are parallel.
    static std::optional<std::array<double, 3>> LineSegmentCross(const glLine& line, double x1, double y1, double x2,
                                                                 double y2);
    // The first segment `line` crosses and the crossing.
    std::optional<std::pair<int, std::array<double, 3>>> FirstCrossing(const glLine& line) const;
    // The point (x, y, alf) at path distance D >= 0 from the first vertex, or from the last one
    // backwards, interpolated along its segment; nothing when the path is not longer than D. A
    // distance that falls on a vertex gives the start of the segment after it.
    std::optional<std::array<double, 3>> Walk(double D, bool fromEnd, double& length) const;

    std::vector<double> m_Pts{0, 0, 0};
    bool m_Lclose = false;
    Scope m_scope{};
    bool m_stale = true;
};
