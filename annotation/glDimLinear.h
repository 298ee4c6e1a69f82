#pragma once
// The linear dimension the designs use most: the distance between two model points shown as an
// aligned dimension, with a dimension line parallel to the measured segment at a signed distance,
// two extension lines, two arrow heads and the value text. TwistAngle slants the extension lines
// (the dimension line stays parallel); ShrinkLine starts them farther from the measured points.
// Sizes come from the current dimension style whenever it draws, measures or exports.
#include "DimConventions.h"
#include "glEntity.h"

class glDimLinear final : public glEntity {
public:
    double sPtX() const { return m_sPtX; }
    double sPtY() const { return m_sPtY; }
    double ePtX() const { return m_ePtX; }
    double ePtY() const { return m_ePtY; }
    // Signed distance of the dimension line in style units (times GlobalScale); positive puts it
    // on the right-hand side of the direction from the first to the second point.
    double Dimdist() const { return m_Dimdist; }
    // Tilt of the extension lines in degrees, clockwise; 0 is perpendicular.
    double TwistAngle() const { return m_TwistAngle; }
    void setsPtX(double v) { m_sPtX = v; m_stale = true; }
    void setsPtY(double v) { m_sPtY = v; m_stale = true; }
    void setePtX(double v) { m_ePtX = v; m_stale = true; }
    void setePtY(double v) { m_ePtY = v; m_stale = true; }
    void setDimdist(double v) { m_Dimdist = v; m_stale = true; }
    void setTwistAngle(double v) { m_TwistAngle = v; m_stale = true; }

    // Start the extension lines 8 style units farther from the measured points.
    bool ShrinkLine = false;
    QString Value; // replaces the measurement; its numbers follow the length scale
    QString Prefix;
    QString Suffix;
    int32_t lColor = -1; // the colour of the exported aligned dimension; the view uses the style's
    int32_t LType = 0;   // kept for callers; nothing draws or exports it

    // The lines, arrows and value text under the current style, tilt and shrink included.
    DimConventions::Parts Geometry() const;
    // Prefix & the value text & Suffix.
    QString ShownText() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // The points move; the dimension line keeps its distance in style units.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // The points are reflected and Dimdist changes sign, so the line stays on the mirrored side.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // Dimension line, extension line ends and the far edge of the text, without tilt and shrink.
    Scope GetScope() override;
    // Geometry, texts, colour, pick key, tilt and shrink; not the layer nor the line type.
    glEntityPtr Clone() const override;
    // An aligned dimension on the layer "标注" (which the entity keeps); a tilted one as lines,
    // two "ARR-1" arrow blocks and a text.
    void ToDWG() override;
    const char* ClassName() const override { return "glDimLinear"; }

private:
    void ToDWGExploded();

    double m_sPtX = 0, m_sPtY = 0, m_ePtX = 0, m_ePtY = 0;
    double m_Dimdist = 0, m_TwistAngle = 0;

    // The extent depends on the style's sizes too, so it is kept with the sizes it was made with.
    struct ScopeCache {
        Scope scope{};
        double globalScale = 0, textHeight = 0, textOffset = 0, overDist = 0;
    };
    ScopeCache m_cache;
    bool m_stale = true;
};
