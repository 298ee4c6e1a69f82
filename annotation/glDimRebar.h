#pragma once
// A bar mark callout: a leader of two segments from a point on a bar to a knee and on to an end,
// where a circle holding the bar number continues the last segment. Picked and drawn highlighted
// by its pick key, one unit in front of the primitives (two while highlighted); the number itself
// is never highlighted. Sizes and colours come from the current dimension style.
#include "glEntity.h"

class glDimRebar final : public glEntity {
public:
    QString Value;                   // the bar number written in the circle
    double insPtX = 0, insPtY = 0;   // start of the leader, on the bar
    double comPt1X = 0, comPt1Y = 0; // the knee
    double comPt2X = 0, comPt2Y = 0; // end of the leader, where the circle touches it

    // The circle under the current style: diameter 1.8 text heights, along the leader's last
    // segment (straight up when the end and the knee coincide).
    struct Circle {
        double farX, farY;       // the point of the circle opposite the leader's end
        double centreX, centreY; // halfway between the leader's end and the far point
        double radius;
    };
    Circle CircleGeometry() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // The three points move; the circle keeps the style's size.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // The box of the start and the end only: neither the knee nor the circle widens it.
    Scope GetScope() override;
    // Everything but the layer.
    glEntityPtr Clone() const override;
    // A lightweight polyline whose last two segments are half circles, then the number.
    void ToDWG() override;
    const char* ClassName() const override { return "glDimRebar"; }
};
