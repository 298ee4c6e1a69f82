#pragma once
// A leader note: a straight leader from the pointed point to a knee, then a horizontal shelf
// under a one-line text, running away from the pointed point. Sizes and colours come from the
// current dimension style. It can be picked by its pick key but is never drawn highlighted, and
// draws at the depth of the primitives.
#include "glEntity.h"

class glDimLeader final : public glEntity {
public:
    QString Text; // the note; an empty text makes the note invisible
    double insPtX = 0, insPtY = 0; // the pointed point, where the leader starts
    double SecPtX = 0, SecPtY = 0; // the knee, where the shelf starts
    QString Prefix, Suffix;        // put before and after Text

    // The shelf under the current style.
    struct Shelf {
        double endX;         // the far end of the shelf, at SecPtY
        double textX, textY; // the left end of the text's baseline
    };
    // The shelf sized for `text`: half a character of margin at its start and one at its end.
    Shelf ShelfFor(const QString& text) const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // The knee keeps its offset from the pointed point, scaled but not turned, so the shelf stays
    // horizontal.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // A shelf that ran right runs left once the knee crosses the pointed point's x.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // Both points and the shelf sized for Text alone (without Prefix and Suffix), one text height
    // above the shelf.
    Scope GetScope() override;
    // Everything but the layer.
    glEntityPtr Clone() const override;
    // A text and a lightweight polyline of three vertices.
    void ToDWG() override;
    const char* ClassName() const override { return "glDimLeader"; }

private:
    QString Shown() const { return Prefix + Text + Suffix; }
};
