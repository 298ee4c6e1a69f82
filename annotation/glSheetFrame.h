#pragma once
// What the two A3 sheet frames share: the sheet's lower-left corner, whether it is turned by 90
// degrees, the two borders, and the way a frame is placed, moved, measured, drawn and exported.
// A frame keeps only its parameters; whenever it is drawn or exported it builds a fresh block of
// polylines, lines and texts on the layer "图框" from Layout() and lets that block do the work.
#include "glEntity.h"

#include <QString>
#include <vector>

class glBlock;

class glSheetFrame : public glEntity {
public:
    static constexpr double kSheetWidth = 420;
    static constexpr double kSheetHeight = 297;

    double insPtX = 0;
    double insPtY = 0;
    // Turned by 90 degrees counter-clockwise: the sheet spans 297 in x and 420 (plus any extra
    // length) in y, its title strip running upward along the right-hand edge.
    bool Rotation = false;

    // What the frame draws, in the frame of the upright sheet with its corner at the origin,
    // before it is placed.
    struct Border {
        std::vector<double> Pts; // closed; (x, y, 0) per vertex
        int32_t colour;
    };
    struct Line {
        double x1, y1, x2, y2;
        int32_t colour;
    };
    struct Text {
        double x, y; // centre
        QString text;
        double height;
    };
    struct Drawing {
        std::vector<Border> borders;
        std::vector<Line> lines;
        std::vector<Text> texts;
    };
    virtual Drawing Layout() const;

    // The frame's block, placed on the sheet.
    std::shared_ptr<glBlock> BuildFrameBlock() const;

    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // Only the insertion point moves; the sheet keeps its size and orientation.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    Scope GetScope() override;
    void ToDWG() override;

protected:
    glSheetFrame() = default;
    // The extra length of the sheet in x (0 for a frame that has none).
    virtual double Extra() const { return 0; }
};
