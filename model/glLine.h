#pragma once
// The straight segment of the drawing model. Besides the entity member set it carries the small
// line geometry the designs build their outlines with: direction, length, parallel offset, the
// distance of a point, the crossing of infinite lines, and trimming an end onto a segment or a
// polyline. No tolerance is used anywhere: comparisons with zero are exact.
#include "glEntity.h"

#include <vector>

class glLine;
using glLinePtr = std::shared_ptr<glLine>;

class glLine final : public glEntity {
public:
    glLine() = default;

    double sPtX() const { return m_sPtX; }
    double sPtY() const { return m_sPtY; }
    double ePtX() const { return m_ePtX; }
    double ePtY() const { return m_ePtY; }
    void setsPtX(double v) { m_sPtX = v; m_stale = true; }
    void setsPtY(double v) { m_sPtY = v; m_stale = true; }
    void setePtX(double v) { m_ePtX = v; m_stale = true; }
    void setePtY(double v) { m_ePtY = v; m_stale = true; }

    int32_t lColor = -1; // RGB with red in the low byte; -1 the default colour
    int32_t LType = 0;   // 0 solid, 1 centre line, 2 dashed
    int32_t LWidth = 1;  // pixels on screen; not exported

    // A parallel copy Dist to the right of the direction start -> end (left when negative), with
    // this line's colour, line type, width and layer; its Pitch is 0.
    glLinePtr Offset(double Dist) const;
    // Direction of start -> end in radians, 0 to under 2 pi; coincident ends give pi/2.
    double GetAngle() const;
    double GetLength() const;
    // Distance of the point from the infinite line; 0 when start and end coincide.
    double GetDistPtToLine(double PtX, double PtY) const;
    // Crossing of the infinite line with the one through (X1, Y1), (X2, Y2): {x, y, 0}, or the
    // single value {0} when the lines are parallel, identical or degenerate (callers test the size).
    std::vector<double> GetCrossPtLL(double X1, double Y1, double X2, double Y2) const;
    std::vector<double> GetCrossPt(const glLinePtr& oneL) const;
    // Moves the end (IsEndPt) or the start onto the crossing with the segment Line; the other
    // segment's extent limits the crossing, this line's does not. False when they do not cross.
    bool Trim(const glLinePtr& Line, bool IsEndPt = false);
    // The same against the first segment of the vertex list (x, y, third value per vertex) that
    // the line crosses; the third value is ignored and the list is not closed.
    void TrimedbyPline(const std::vector<double>& Pts, bool isEndPtChange = false);

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    Scope GetScope() override;
    // Geometry, colour, line type, width and layer; not the pick key.
    std::shared_ptr<glEntity> Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glLine"; }

private:
    // Whether the infinite line meets the closed segment (X1, Y1) - (X2, Y2).
    bool SegmentCrossed(double X1, double Y1, double X2, double Y2) const;
    void SetStart(double x, double y) { m_sPtX = x; m_sPtY = y; m_stale = true; }
    void SetEnd(double x, double y) { m_ePtX = x; m_ePtY = y; m_stale = true; }

    double m_sPtX = 0, m_sPtY = 0, m_ePtX = 0, m_ePtY = 0;
    Scope m_scope{};
    bool m_stale = true;
};
