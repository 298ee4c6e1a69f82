#pragma once
// The slope mark of an elevation: a short horizontal line with a one-sided arrow barb at one end
// and the slope text above it. Sizes and colours come from the current dimension style. It is
// neither picked nor highlighted.
#include "glEntity.h"

#include <vector>

class glDimPo final : public glEntity {
public:
    QString Text = QStringLiteral("i%"); // the slope; an empty text makes the mark invisible
    double insPtX = 0, insPtY = 0;        // the middle of the line
    bool Right = false;                   // the arrow at the right end, else at the left end

    // The mark under the current style.
    struct Shape {
        double width;               // the line's length: the text's plus one character
        std::vector<double> arrow;  // barb start, tip, tail: x, y, bulge 0 per vertex
        double textX, textY;        // the middle of the text's baseline
    };
    Shape Geometry() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // The point moves; the size follows the style, the arrow keeps its end.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // From the point one line length away from the arrow end (left with Right, right without),
    // one text height high: always the mark as it is now, Right and Text included.
    Scope GetScope() override;
    // Everything but the layer.
    glEntityPtr Clone() const override;
    // A lightweight polyline of three vertices, then the text.
    void ToDWG() override;
    const char* ClassName() const override { return "glDimPo"; }
};
