#pragma once
// A road surface callout labelling the layers of a build-up: a vertical line rises from a point
// and one horizontal shelf per text line branches from it to one side, the first line on the
// lowest shelf. It can be picked by its pick key but is never drawn highlighted, and draws at the
// depth of the primitives. Sizes and colours come from the current dimension style.
#include "glEntity.h"

#include <QStringList>

class glDimRoadSurface final : public glEntity {
public:
    // Separates the callout's lines within Text.
    static constexpr char16_t kLineSeparator = 7;

    double insPtX = 0, insPtY = 0; // the foot of the vertical line
    QString Text;                  // the lines, separated by the character 7; empty: invisible
    bool Right = false;            // shelves and texts to the +x side, else to the -x side

    // The callout under the current style; nothing for an empty Text.
    struct Layout {
        struct Segment {
            double x1, y1, x2, y2;
        };
        struct Line {
            QString text;
            double x, y; // the left end of its baseline
        };
        std::vector<Segment> segments; // the vertical line, then the shelves from the lowest up
        std::vector<Line> lines;       // one per shelf, the first line on the lowest
        double textHeight = 0;
    };
    Layout Geometry() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // The point moves; side, upright texts and sizes stay.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    // An estimate from the style's callout text height: as wide as the first line's characters at
    // 0.7 of that height each, as high as one more line than the callout has. Always of the
    // callout as it is now, Text and Right included.
    Scope GetScope() override;
    // Everything but the layer.
    glEntityPtr Clone() const override;
    // Lines and texts: the vertical line, then each shelf and its text.
    void ToDWG() override;
    const char* ClassName() const override { return "glDimRoadSurface"; }

private:
    QStringList Lines() const { return Text.split(QChar(kLineSeparator)); }
};
