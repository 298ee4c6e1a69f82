#pragma once
// The diameter of a circle (a pile, a column, a bar section): a dimension line through the centre
// along Angle, an arrow head at each end of the diameter and a value text such as D150. The text
// stands inside the circle when it fits, else outside beyond the arrows. Sizes and colours come
// from the current dimension style.
#include "DimConventions.h"
#include "glEntity.h"

class glDimDiametric final : public glEntity {
public:
    QString Value;     // replaces the measured diameter, shown as typed
    double Angle = 0;  // direction of the dimension line through the centre, degrees
    double cPtY = 0, cPtX = 0;
    double Radius = 0;
    QString Prefix;
    QString Suffix;

    // The lines, arrows and value text under the current style.
    DimConventions::Parts Geometry() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // The centre moves and the radius follows PScale; Angle stays.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // The radius follows ScaleX.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // Only the centre is reflected; Angle stays.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // The square inscribed in the circle.
    Scope GetScope() override;
    // Everything but the layer.
    glEntityPtr Clone() const override;
    // A diametric dimension; an aligned one when it lies along x and its text does not fit.
    void ToDWG() override;
    const char* ClassName() const override { return "glDimDiametric"; }

private:
    // Prefix & (Value, or "D" and the diameter times `lengthScale` to 2 decimals) & Suffix.
    QString ShownText(double lengthScale) const;
    // Whether a text of `length` text heights fits between the arrows inside the circle, with
    // `spare` more character widths.
    bool Fits(double length, double spare) const;
};
