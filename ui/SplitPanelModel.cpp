/*
 * Computes the rectangles of the two panes and the bar, in twips, from the panel's size and the
 * chosen value, and updates that value from a drag of the bar. Each direction keeps its own value,
 * ratio and fixed length, at index 0 for a vertical bar and 1 for a horizontal one.
 */
#include "SplitPanelModel.h"

#include <algorithm>

void SplitPanelModel::SetValue(int direction, float v)
{
    // values_ keeps the value as given; a value between 0 and 1 also goes to the ratio, any other
    // to the fixed length, and Arrange reads whichever one the value's range selects.
    values_[direction] = v;
    if (v > 0 && v < 1)
        ratio_[direction] = v;
    else
        size_[direction] = v;
}

SplitPanelModel::Layout SplitPanelModel::Arrange(double width, double height, int visible) const
{
    Layout out;
    out.Panes = std::min(visible, 2);
    if (out.Panes == 0)
        return out;
    if (out.Panes == 1) {
        out.First = {0, 0, width, height};
        return out;
    }
    out.BarVisible = true;
    const int d = horizontal_;
    const float L = float(horizontal_ ? height : width);
    const float value = values_[d];
    // A panel too small for the bar and the least pane would give a pane a negative length: the
    // pane that gives way shrinks to nothing, and the other keeps what is left.
    float first, second;
    // Ratio case, e.g. L 6000 and value 0.3: first = 5920 * 0.3 = 1776 and second = 4144; the
    // least-pane rule does not apply here.
    if (value > 0 && value < 1) {
        first = std::max((L - BarThickness) * ratio_[d], 0.0f);
        second = std::max(L - BarThickness - first, 0.0f);
    } else if (size_[d] > 0) {
        // The second pane is fixed: 2000 in 6000 stays 2000 and the first pane gets 3920; the cap
        // leaves the first pane at least 500.
        second = std::max(std::min(size_[d], L - BarThickness - LeastOtherPane), 0.0f);
        first = std::max(L - BarThickness - second, 0.0f);
    } else {
        // With zero or a negative length the first pane is fixed, at minus the value, with the
        // same cap.
        first = std::max(std::min(-size_[d], L - BarThickness - LeastOtherPane), 0.0f);
        second = std::max(L - BarThickness - first, 0.0f);
    }
    if (horizontal_) {
        out.First = {0, 0, width, first};
        out.Bar = {0, first, width, BarThickness};
        out.Second = {0, first + BarThickness, width, second};
    } else {
        out.First = {0, 0, first, height};
        out.Bar = {first, 0, BarThickness, height};
        out.Second = {first + BarThickness, 0, second, height};
    }
    return out;
}

bool SplitPanelModel::Press(int button, float x, float y)
{
    if (button != 1)
        return false;
    dragStartX_ = x;
    dragStartY_ = y;
    dragging_ = true;
    return true;
}

SplitPanelModel::Move SplitPanelModel::DragMove(bool leftHeld, float barPos, float x, float y, double width,
                                                double height)
{
    Move m;
    m.X = x;
    m.Y = y;
    if (!leftHeld)
        return m;
    const int d = horizontal_;
    const float L = float(horizontal_ ? height : width);
    // No room to share along the drag: nothing moves (a ratio of it would divide by zero).
    if (L <= BarThickness) {
        m.Raise = false;
        return m;
    }
    // The pointer is given relative to the bar, which moves with it, so the bar's place plus the
    // travel since the grab gives its new place.
    float p = horizontal_ ? barPos + y - dragStartY_ : barPos + x - dragStartX_;
    const float room = L - BarThickness;
    // The bar stays between 5% and 95% of the room: 296 to 5624 when the room is 5920.
    p = std::clamp(p, room * 0.05f, room * 0.95f);
    ratio_[d] = p / room;
    // Both forms follow the drag, so whichever one values_ selects sees the new place; a fixed
    // second pane takes the room beyond the bar as its length.
    size_[d] = size_[d] > 0 ? room - p : -p;
    m.BarPos = p;
    (horizontal_ ? m.Y : m.X) = p;
    return m;
}

bool SplitPanelModel::Release(int button)
{
    if (button != 1)
        return false;
    dragging_ = false;
    return true;
}
