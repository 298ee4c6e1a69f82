#pragma once
// The angle at a vertex between the directions to two points: an arc of radius Dimdist (model
// units) about the vertex, an extension line from each point to a little past the arc, and the
// angle in degrees written outside the arc. It is picked like the dimensions but never
// highlighted, and draws at the depth of the primitives.
#include "glEntity.h"

class glDimAng final : public glEntity {
public:
    double insPtX() const { return m_insPtX; }
    double insPtY() const { return m_insPtY; }
    double sPtX() const { return m_sPtX; }
    double sPtY() const { return m_sPtY; }
    double ePtX() const { return m_ePtX; }
    double ePtY() const { return m_ePtY; }
    double Dimdist() const { return m_Dimdist; }
    void setinsPtX(double v) { m_insPtX = v; m_stale = true; }
    void setinsPtY(double v) { m_insPtY = v; m_stale = true; }
    void setsPtX(double v) { m_sPtX = v; m_stale = true; }
    void setsPtY(double v) { m_sPtY = v; m_stale = true; }
    void setePtX(double v) { m_ePtX = v; m_stale = true; }
    void setePtY(double v) { m_ePtY = v; m_stale = true; }
    void setDimdist(double v) { m_Dimdist = v; m_stale = true; }

    QString Value; // replaces the measured angle, shown as typed
    QString Prefix;
    QString Suffix;

    // Prefix & (Value, or the angle from the first leg to the second in degrees) & Suffix.
    QString ShownText() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // The points move; the radius follows PScale.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // The radius follows ScaleX.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // The points are reflected and the two legs exchanged, so that the image measures the same
    // angle, counter-clockwise from its first leg to its second, as the original.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // The vertex and the two points; the arc and the text do not enter it.
    Scope GetScope() override;
    // Everything but the layer.
    glEntityPtr Clone() const override;
    // A three-point angular dimension on the entity's own layer.
    void ToDWG() override;
    const char* ClassName() const override { return "glDimAng"; }

private:
    double m_insPtX = 0, m_insPtY = 0, m_sPtX = 0, m_sPtY = 0, m_ePtX = 0, m_ePtY = 0;
    double m_Dimdist = 0;
    Scope m_scope{};
    bool m_stale = true;
};
