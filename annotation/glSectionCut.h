#pragma once
// What the two section-cut marks share. A mark shows where a section is cut and from which side
// it is seen, at the two ends of the cut only: at each end a short leg along the cut, a short leg
// across it ending in a filled half arrow that points in the viewing direction, and the section's
// label symbol ("r" and the label, so "1" to "10" give the numerals I to X) just beyond the arrow.
// Every size comes from the current dimension style, read at each use. Never picked.
#include "glEntity.h"

#include <array>

class glPLine;

class glSectionCut : public glEntity {
public:
    double insPtX = 0; // the first end of the cut
    double insPtY = 0;
    QString Text;      // the section label

    // One end of the mark, in drawing coordinates.
    struct End {
        double x, y;             // the end of the cut
        double alongX, alongY;   // the end of the leg along the cut
        double tipX, tipY;       // the arrow tip: the end of the leg across the cut
        double baseX, baseY;     // the arrow's base on the leg
        double barbX, barbY;     // the arrow's barb, on the outer side of the cut
        double labelX, labelY;   // the label symbol's origin
        double arrowYScale;      // +1 or -1: the arrow block's barb side, as the export inserts it
        double arrowRotation;    // radians: the direction the arrow block is turned to
    };
    // The sizes of the current style (G GlobalScale, OD OffsetDist, AHS ArrowHeadSize, TH
    // TextHeight); the half arrow is 15 degrees wide.
    struct Sizes {
        double leg;        // OD x G
        double arrow;      // 1.2 x AHS x G x cos 15 degrees, along the leg
        double barb;       // 1.2 x AHS x G x sin 15 degrees, across it
        double arrowScale; // 1.2 x AHS x G: the scale of the inserted arrow block
        double label;      // 1.3 x TH x G: the label symbol's height
        double ahead;      // 0.6 x AHS x G: label beyond a tip pointing right or up
        double behind;     // 2.5 x AHS x G: label beyond a tip pointing left or down
        double textHeight; // TH x G
    };
    static Sizes CurrentSizes();

    // Both ends, the first one first, under the current style.
    virtual std::array<End, 2> Ends() const = 0;

    // Legs and arrows in the style's line colour, labels in its text colour, solid, one pixel
    // wide, at the depth of the primitives.
    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // Only the insertion point is reflected; the viewing direction stays.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // Per end: a lightweight polyline (arrow tip, end, end of the leg along the cut), the arrow
    // block "ARR-1" inserted at the tip, then the label symbol's polyline.
    void ToDWG() override;

protected:
    glSectionCut() = default;
    glSectionCut(const glSectionCut&) = default;
    // The label symbol of one end, coloured and layered as it is drawn and exported.
    std::shared_ptr<glPLine> Label(const End& end) const;
};
