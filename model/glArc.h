#pragma once
// A circular arc given the way a path is drawn: a start point, the direction of travel there, a
// radius, an arc length and the side it turns to (Direction > 0 left, counter-clockwise; 0 or
// less right). It can hand out its points with their directions as a direction polyline's
// vertex list.
#include "glEntity.h"

#include <vector>

class glArc final : public glEntity {
public:
    // A radius of exactly this value marks an arc that is neither drawn nor exported; so does 0.
    static constexpr double kHidden = 1E20;

    double sPtX() const { return m_sPtX; }
    void setSPtX(double v);
    double sPtY() const { return m_sPtY; }
    void setSPtY(double v);
    double sPtAng() const { return m_sPtAng; }
    void setSPtAng(double v);
    double Radius() const { return m_Radius; }
    void setRadius(double v);
    double length() const { return m_length; }
    void setLength(double v);
    // Held as a whole number: writing rounds with halves to even (0.5 is 0 and turns right).
    double Direction() const { return m_Direction; }
    void setDirection(double v);

    int32_t lColor = -1;
    int32_t LType = 0;
    int32_t LWidth = 0; // pixels on screen; never exported

    // (x, y, direction of travel) at one segment per drawing unit of length, at least one
    // segment and at most kMaxSegments; empty for an arc that is not drawn.
    static constexpr int kMaxSegments = 1000000;
    std::vector<double> GetPLine() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // Radius and length follow ScaleX alone; the start point is scaled in x and y. A negative
    // factor, here or in Change, is a half turn: sizes keep their signs, the direction turns by pi.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // Reflects the whole arc: its start point, its start direction, and the side it turns to.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // Over the start point and eight points along the arc; an arc without a usable radius has
    // the extent of its start point.
    Scope GetScope() override;
    glEntityPtr Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glArc"; }

private:
    // Whether the arc has a shape to draw, export or sample: a radius that is neither 0 nor the
    // hidden marker, and a length that gives a finite sweep.
    bool Drawable() const;
    // The point and direction of travel at arc length s from the start.
    void PointAt(double s, double& x, double& y, double& dir) const;
    int Turn() const { return m_Direction > 0 ? 1 : -1; }
    // Multiplies radius and length by the size of a factor; a negative one is a half turn.
    void Scale(double factor);

    double m_sPtAng = 0, m_sPtX = 0, m_sPtY = 0;
    double m_length = 0;
    int32_t m_Direction = 0;
    double m_Radius = 0;
    Scope m_scope{};
    bool m_stale = true;
};
