#pragma once
// A circular arc given by its centre and radius, running counter-clockwise from StartD to EndD
// (radians). The angles are kept as given: EndD may be smaller than StartD, and the arc then runs
// through angle 0.
#include "glEntity.h"

class glArcGeo final : public glEntity {
public:
    // A radius of exactly this value marks an arc that is neither drawn nor exported.
    static constexpr double kHidden = 1E20;

    double cPtX = 0, cPtY = 0;
    double Radius = 0;
    double StartD = 0, EndD = 0;
    int32_t lColor = -1;
    int32_t LType = 0;
    int32_t LWidth = 0; // pixels on screen; never exported

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // A negative PScale is a half turn: the radius stays positive and the angles turn by pi.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // The radius follows ScaleX alone: the arc stays circular; a negative ScaleX turns it a half
    // turn about its centre, as for Change.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // Reflects the whole arc: centre, angles, and the sense, so that its ends swap.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    Scope GetScope() override;
    glEntityPtr Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glArcGeo"; }

private:
    // Multiplies the radius by the size of a factor; a negative one is a half turn.
    void Scale(double factor);
};
