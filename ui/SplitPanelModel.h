#pragma once
// The split panel without a screen: how two panes and the bar between them share the panel, and
// how a drag of the bar changes that. Lengths in twips; SplitPanel converts at its edge.
#include "RibbonRecords.h"

#include <array>
#include <optional>

class SplitPanelModel {
public:
    static constexpr float BarThickness = 80;
    // A fixed pane never leaves the other pane less than this.
    static constexpr float LeastOtherPane = 500;

    struct Layout {
        int Panes = 0; // visible children placed: 0, 1 or 2
        bool BarVisible = false;
        TwipRect First, Second, Bar;
    };

    // What a pointer move over the bar did: the bar's new place along the drag, when it moved.
    struct Move {
        bool Raise = true; // whether the panel reports the move
        std::optional<float> BarPos;
        float X = 0, Y = 0; // the coordinates to report, the one along the drag replaced by BarPos
    };

    bool HorizontalSplit() const { return horizontal_; }
    void setHorizontalSplit(bool on) { horizontal_ = on; }
    // Between 0 and 1 (both excluded) a ratio; any other value a fixed length (see PaneSize).
    float HorizontalValue() const { return values_[1]; }
    void setHorizontalValue(float v) { SetValue(1, v); }
    float VerticalValue() const { return values_[0]; }
    void setVerticalValue(float v) { SetValue(0, v); }
    // The first pane's share of the room left by the bar, per direction.
    float PaneRatio(bool horizontal) const { return ratio_[horizontal]; }
    // Fixed length: positive the second pane's, zero or negative minus the first pane's.
    float PaneSize(bool horizontal) const { return size_[horizontal]; }

    // Places `visible` children (only the first two count) in a panel of `width` by `height`.
    Layout Arrange(double width, double height, int visible) const;

    // A drag of the bar: press, moves while the left button is held, release.
    // Positions are the pointer's on the bar; `barPos` is the bar's current top or left.
    bool Press(int button, float x, float y);
    Move DragMove(bool leftHeld, float barPos, float x, float y, double width, double height);
    bool Release(int button);
    bool Dragging() const { return dragging_; }

private:
    void SetValue(int direction, float v);

    bool horizontal_ = false;
    std::array<float, 2> values_{0.3f, 0.3f}; // [0] vertical bar, [1] horizontal bar
    std::array<float, 2> ratio_{0.3f, 0.3f};
    std::array<float, 2> size_{0, 0};
    float dragStartX_ = 0, dragStartY_ = 0;
    bool dragging_ = false;
};
