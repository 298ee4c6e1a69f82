#pragma once
// A free text whose height follows the current dimension style (TextHeight x GlobalScale x
// ScaleValue), so labels and notes grow and shrink with the dimensions around them. It carries a
// pick key like the dimensions, so it can be picked in the view, but it is never highlighted.
#include "glEntity.h"

class glText;

class glDimText final : public glEntity {
public:
    QString Text;
    double insPtY = 0, insPtX = 0;
    int32_t lColor = 0;    // its own colour in the view and the drawing (the factory passes -1)
    int32_t AlignMode = 0; // as a text's: which point of the text box the insertion point is
    double Angle = 0;      // radians
    double ScaleValue = 1; // factor on the style's text height
    QString Prefix;
    QString Suffix;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // The insertion point moves and the text turns; its size stays the style's.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // Only the insertion point is reflected, so the text stays readable.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // The box of Prefix & Text & Suffix under the current style.
    Scope GetScope() override;
    // The length of Text alone in text heights, without width factor.
    double GetTextLength() const;
    glEntityPtr Clone() const override;
    // A CAD text in the style "Quil_Font".
    void ToDWG() override;
    const char* ClassName() const override { return "glDimText"; }

private:
    // The text as it is drawn and exported: Prefix & Text & Suffix at the style's size.
    glText Prepared() const;
};
