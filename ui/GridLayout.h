#pragma once
// Where the parameter grid's lines go, and how selection and scrolling move through them. All in
// display lines and pixels, with no widget: the grid control feeds in its size and row height.
//
// Two display styles: 0 shows every group with a collapsible header; any other value shows one
// group at a time, its header and those before it stacked at the top, the later ones at the bottom.
#include "ParamModel.h"

#include <cstdint>
#include <optional>

namespace GridLayout {

struct View {
    int32_t DisplayStyle = 0;
    int32_t TopLine = 0;  // display lines scrolled off the top
    int32_t CurGroup = 0; // the open group of the single-group style
    double Height = 0;    // inner height of the grid in pixels
    int32_t RowHeight = 17;
};

// Sets Y and Line of every group and row (Y -1000 for lines outside the window) and returns the
// current group clamped into the groups.
int32_t LayoutRows(ParamModel& model, const View& view);

// Height in pixels of all headers and of the rows shown: those of expanded groups, or in the
// single-group style those of the current group.
double ContentHeight(const ParamModel& model, int32_t displayStyle, int32_t curGroup, int32_t rowHeight);

// Largest scroll position for content `contentHeight` high in a window `height` high.
int32_t ScrollMaximum(int32_t contentHeight, double height, int32_t rowHeight);

// The scroll position that brings display line `line` of the selected row into the window; the
// caller keeps it within the scroll range.
int32_t TopLineToShow(int32_t line, const View& view, int32_t groupCount);

// The row the keyboard selects next or before `selected`; nothing when the selection is not to
// move at all (already at the end of the list in the collapsible style).
std::optional<int32_t> NextRow(const ParamModel& model, int32_t selected, int32_t displayStyle, int32_t curGroup);
std::optional<int32_t> PreviousRow(const ParamModel& model, int32_t selected, int32_t displayStyle,
                                   int32_t curGroup);

// Hit tests at height y on the laid-out surface; -1 for none.
// The row whose line holds y, borders included (a click or a hover).
int32_t RowAt(const ParamModel& model, double y, int32_t rowHeight);
// The row whose line holds y strictly inside (a double-click).
int32_t RowInside(const ParamModel& model, double y, int32_t rowHeight);
// The first group whose header holds y strictly inside (a click or a double-click).
int32_t HeaderInside(const ParamModel& model, double y, int32_t rowHeight);
// The last laid-out group whose header holds y, borders included (a hover).
int32_t HeaderUnder(const ParamModel& model, double y, int32_t rowHeight);

} // namespace GridLayout
