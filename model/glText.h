#pragma once
// One line of text, placed by an insertion point, a height, a baseline direction and one of nine
// alignments. The view draws it with the stroke font; the export makes a CAD text in the style
// "Quil_Font", or "Quil_宋体" for text type 3.
#include "glEntity.h"

class glText final : public glEntity {
public:
    // Which point of the text box the insertion point is: 3 x (0 baseline, 1 half height, 2 top)
    // + (0 left, 1 centre, 2 right). Values outside 0..8 are taken as 0.
    int32_t AlignMode = 0;
    double insPtY = 0;
    double insPtX = 0;
    double Angle = 0; // radians, counter-clockwise from +x
    int32_t lColor = -1;
    QString Text;
    int32_t TextType = 0;
    bool LockSize = false; // Change and ChangeZoom keep Height

    // Held as 32-bit floats, as stored drawings and the export expect: 0.78 reads 0.77999997...
    double FontWH() const { return m_FontWH; }
    void setFontWH(double value) { m_FontWH = static_cast<float>(value); }
    double Height() const { return m_Height; }
    void setHeight(double value) { m_Height = static_cast<float>(value); }

    // The length in text heights, without the width factor: a double-byte character counts 1.
    double GetTextLength() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // Moves the insertion point and turns the baseline; Height follows PScale unless LockSize.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // Moves the insertion point; Height follows ScaleY unless LockSize.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // Only the insertion point is reflected, so a mirrored text stays readable.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // The axis-aligned hull of the nominal text box (height H from the baseline).
    Scope GetScope() override;
    // Every property but Pitch.
    glEntityPtr Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glText"; }

private:
    struct Point2 {
        double x, y;
    };
    // The left end of the baseline.
    Point2 TextOrigin() const;

    float m_FontWH = 1.0f;
    float m_Height = 1.0f;
};
