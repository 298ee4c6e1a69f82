#pragma once
// The title of a view or table: the title text centred on the insertion point, a thick green
// underline with a thin red line below it, an optional scale text ("1:50") after the underline's
// end, and an optional glyph label: a title holding a label between two "&" marks ("&1&") shows
// the label's symbol pair (I - I) in its place. Every size follows the current style's
// GlobalScale (G below); nothing is cached, so a changed style shows at the next draw.
#include "glEntity.h"

class glCrossSectionName final : public glEntity {
public:
    double insPtX = 0; // horizontal centre of the title and the underline
    double insPtY = 0; // centre line of the thick underline
    QString Text;
    QString ScaleText; // empty: none

    // The estimated length of s as a title text 5G high: 3.9G for each double-byte character,
    // 2.7846G (an average) for each other one.
    double GetLengthStr(const QString& s) const;

    // Never picked nor highlighted; draws at the depth of the primitives.
    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // These move the insertion point only; the sizes follow the style.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // The title text's height and the upper half of the underline, as wide as the stored Text
    // measures (label marks included).
    Scope GetScope() override;
    // The title text and the scale text after it as they are drawn: what another title must keep
    // clear of.
    Scope TextScope() const;
    glEntityPtr Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glCrossSectionName"; }

private:
    // The title with its label taken out, the label, and the length of the title before it.
    struct Split {
        QString shown;
        QString label;
        double offset = 0;
    };
    Split SplitGlyphLabel() const;
    // Everything the view and the export draw, computed once from the properties and the style.
    struct Layout;
    Layout Compute() const;
};
