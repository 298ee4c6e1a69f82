#pragma once
// What the two level marks share: a small triangle pointing down at a level and a text beside it
// on a horizontal shelf, both sized by the current dimension style's text height and global scale
// times the mark's own DrawScale. The marks can be picked by their pick key but are never drawn
// highlighted; they draw at the depth of the primitives. They cannot copy themselves.
#include "glEntity.h"

#include <vector>

class glLevelMark : public glEntity {
public:
    double insPtX = 0; // the marked point
    double insPtY = 0;
    QString Text;
    // The side of the shelf and the text: true puts them on the +x side of the point (to the
    // right, whatever the name says), false on the -x side.
    bool DirectionLeft = false;
    double DrawScale = 1; // size factor of this mark, times the style's GlobalScale
    // Colour of both parts; 0 takes the style's colours (text colour for the text, line colour for
    // the triangle and shelf).
    int32_t lColor = 0;

    // What a mark is made of, in drawing coordinates.
    struct Shape {
        double textX, textY;        // the text's insertion point: the left end of its baseline
        std::vector<double> symbol; // the triangle and shelf: x, y, bulge 0 per vertex
    };
    // The shape under the current style.
    Shape Geometry() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // Reflects the point and puts the shelf on the other side, whatever the mirror line.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // The point alone: the symbol and text do not count towards a block's extent.
    Scope GetScope() override;
    glEntityPtr Clone() const override { return nullptr; }
    // A text and a lightweight polyline on the mark's layer.
    void ToDWG() override;

protected:
    glLevelMark() = default;

    // The common quantities of a shape under the current style.
    struct Measure {
        double s;    // GlobalScale x DrawScale
        double h;    // TextHeight
        double n;    // the text's length in text heights
        double d;    // +1 with DirectionLeft, -1 without
        double room; // one text height of characters at the shelf's width factor: 0.78 x h x s
    };
    Measure Measured() const;
    // The shape relative to the point.
    virtual Shape RelativeShape(const Measure& m) const = 0;
    // A relative shape moved onto the point.
    Shape Placed(Shape shape) const;

private:
    struct Parts;
    Parts Build() const;
};
