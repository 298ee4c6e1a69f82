#pragma once
// What the circle and the dot share: a centre and a radius, moved, scaled and reflected alike.
#include "glEntity.h"

class glRound : public glEntity {
public:
    double cPtX = 0, cPtY = 0;
    double Radius = 0;
    int32_t lColor = -1;
    int32_t LType = 0;  // the dot ignores it
    int32_t LWidth = 0; // outline width on screen; the dot ignores it, the export never sends it

    // A negative PScale is a half turn, which leaves a disk as it is: the radius takes the
    // factor's size and stays positive (the export hands it on).
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // The radius follows the size of ScaleX alone: a circle stays a circle.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    Scope GetScope() override;

protected:
    glRound() = default;
    glRound(const glRound&) = default;
    glRound& operator=(const glRound&) = default;

    // Draws a GLU disk of 128 slices about the centre.
    void DrawDisk(uint32_t style, double inner, double modX, double modY, double modZ) const;
};
