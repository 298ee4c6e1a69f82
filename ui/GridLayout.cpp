/*
 * Lays out the parameter grid by writing into the model itself. LayoutRows first resets every
 * group's and row's Y and Line, then one of the two style routines gives Y only to lines that fall
 * in the window, and gives display-line numbers to the lines it counts. The hit tests read these Y
 * values and skip negative ones, so they answer only after a layout. ContentHeight and
 * ScrollMaximum give the scroll range, and TopLineToShow and NextRow/PreviousRow move the
 * selection and the scroll position.
 */
#include "GridLayout.h"

#include "Numbers.h"

#include <algorithm>

namespace GridLayout {

namespace {

// A negative marker, so hit tests that require Y >= 0 pass over lines that were not laid out.
constexpr float kNotLaidOut = -1000;

bool IsGroup(const ParamModel& m, int32_t g) { return g >= 0 && g < static_cast<int32_t>(m.Groups.size()); }

bool IsShown(const ParamModel& m, const ParamRow& row, int32_t displayStyle, int32_t curGroup)
{
    if (displayStyle != 0)
        return row.Group == curGroup;
    return IsGroup(m, row.Group) && m.Groups[row.Group].Expanded;
}

// The rows of the current group in the single-group style: from its first row up to the next row
// of another group; the whole list when the group has no row.
std::pair<int32_t, int32_t> CurrentRun(const ParamModel& m, int32_t curGroup)
{
    // Assumes the group's rows are contiguous: once a row of another group follows, later rows of
    // the current group fall outside the run. An empty row list gives {0, -1}.
    const int32_t last = static_cast<int32_t>(m.Rows.size()) - 1;
    int32_t first = 0;
    while (first <= last && m.Rows[first].Group != curGroup)
        ++first;
    if (first > last)
        return {0, last};
    int32_t end = first;
    while (end < last && m.Rows[end + 1].Group == curGroup)
        ++end;
    return {first, end};
}

void LayoutCollapsible(ParamModel& m, const View& v)
{
    const double linesInWindow = v.Height / v.RowHeight;
    int32_t line = 0;
    double y = 0;
    // Only lines inside the window get a place; every line is counted.
    auto place = [&](float& Y, int32_t& Line) {
        if (v.TopLine <= line && line <= v.TopLine + linesInWindow) {
            Y = static_cast<float>(y);
            y += v.RowHeight;
        }
        ++line;
        Line = line;
    };
    for (int32_t g = 0; g < static_cast<int32_t>(m.Groups.size()); ++g) {
        place(m.Groups[g].Y, m.Groups[g].Line);
        // A collapsed group's header is placed and counted, but its rows are neither placed nor
        // counted.
        if (!m.Groups[g].Expanded)
            continue;
        for (ParamRow& row : m.Rows)
            if (row.Group == g)
                place(row.Y, row.Line);
    }
}

void LayoutSingleGroup(ParamModel& m, const View& v, int32_t cur)
{
    const int32_t lastGroup = static_cast<int32_t>(m.Groups.size()) - 1;
    // The headers up to the current group ignore TopLine and always stay at the top.
    for (int32_t g = 0; g <= cur; ++g)
        m.Groups[g].Y = static_cast<float>(g * v.RowHeight);
    double y = (cur + 1.0) * v.RowHeight;
    int32_t k = 0;
    // Rows have no bottom limit here: every row of the current group from TopLine on gets a Y.
    for (ParamRow& row : m.Rows) {
        if (row.Group != cur)
            continue;
        if (k >= v.TopLine) {
            row.Y = static_cast<float>(y);
            y += v.RowHeight;
        }
        ++k;
        row.Line = k;
    }
    // The later groups' headers sit at the bottom and cover rows that run below them.
    const double bottom = Numbers::Round(v.Height - v.RowHeight - 1);
    for (int32_t g = lastGroup; g > cur; --g)
        m.Groups[g].Y = static_cast<float>(bottom - (lastGroup - g) * v.RowHeight);
}

} // namespace

int32_t LayoutRows(ParamModel& model, const View& view)
{
    const int32_t cur = std::clamp(view.CurGroup, 0, static_cast<int32_t>(model.Groups.size()) - 1);
    for (ParamGroup& g : model.Groups) {
        g.Y = kNotLaidOut;
        g.Line = 0;
    }
    for (ParamRow& r : model.Rows) {
        r.Y = kNotLaidOut;
        r.Line = 0;
    }
    // Returns after the reset, so every line keeps the marker and the result is 0.
    if (view.RowHeight <= 0 || model.Groups.empty())
        return 0;
    if (view.DisplayStyle == 0)
        LayoutCollapsible(model, view);
    else
        LayoutSingleGroup(model, view, cur);
    return cur;
}

double ContentHeight(const ParamModel& model, int32_t displayStyle, int32_t curGroup, int32_t rowHeight)
{
    const auto shown = std::count_if(model.Rows.begin(), model.Rows.end(), [&](const ParamRow& r) {
        return IsShown(model, r, displayStyle, curGroup);
    });
    // Every group header is counted, in both styles. Three groups and five shown rows at 17 pixels
    // give 136.
    return static_cast<double>(rowHeight) * static_cast<double>(model.Groups.size() + shown);
}

int32_t ScrollMaximum(int32_t contentHeight, double height, int32_t rowHeight)
{
    if (rowHeight <= 0)
        return 0;
    // Content 340 high in a window 200 high, with rows of 17: 140/17 - 0.1 is about 8.14, which
    // rounds to 8, and the result is 9.
    return Numbers::RoundToLong((contentHeight - height) / rowHeight - 0.1) + 1;
}

int32_t TopLineToShow(int32_t line, const View& view, int32_t groupCount)
{
    // A line above the window becomes its first line.
    if (line - 1 < view.TopLine)
        return line - 1;
    if (view.RowHeight <= 0)
        return view.TopLine;
    const double needed = static_cast<double>(view.RowHeight) * (line - view.TopLine);
    // In the single-group style the headers take their lines out of the window.
    const int32_t headerLines = view.DisplayStyle == 0 ? 0 : groupCount;
    if (view.Height - static_cast<double>(view.RowHeight) * headerLines >= needed)
        return view.TopLine;
    return Numbers::RoundToLong(line - view.Height / view.RowHeight + headerLines + 1);
}

std::optional<int32_t> NextRow(const ParamModel& model, int32_t selected, int32_t displayStyle, int32_t curGroup)
{
    const int32_t last = static_cast<int32_t>(model.Rows.size()) - 1;
    if (displayStyle != 0) {
        const auto [first, end] = CurrentRun(model, curGroup);
        // Wraps to the run's first row from its end, and from a selection outside the run.
        return selected >= end || selected < first ? first : selected + 1;
    }
    if (selected >= last)
        return std::nullopt;
    for (int32_t r = std::max(selected + 1, 0); r <= last; ++r)
        if (IsShown(model, model.Rows[r], 0, curGroup))
            return r;
    // When no later row is shown, the selection stays where it is.
    return selected;
}

std::optional<int32_t> PreviousRow(const ParamModel& model, int32_t selected, int32_t displayStyle,
                                   int32_t curGroup)
{
    const int32_t last = static_cast<int32_t>(model.Rows.size()) - 1;
    if (displayStyle != 0) {
        const auto [first, end] = CurrentRun(model, curGroup);
        return selected <= first || selected > end ? end : selected - 1;
    }
    if (selected < 1)
        return std::nullopt;
    // A selection past the end starts the search from the last row.
    for (int32_t r = std::min(selected, last + 1) - 1; r >= 0; --r)
        if (IsShown(model, model.Rows[r], 0, curGroup))
            return r;
    return selected;
}

namespace {

template <typename Lines, typename Test>
int32_t FirstWhere(const Lines& lines, Test test)
{
    // Searches in list order and skips lines that were not laid out, so the first match wins.
    for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i)
        if (lines[i].Y >= 0 && test(lines[i].Y))
            return i;
    return -1;
}

} // namespace

int32_t RowAt(const ParamModel& model, double y, int32_t rowHeight)
{
    // On the border shared by rows at Y 0 and 17, y = 17 gives the earlier row, while RowInside
    // gives -1.
    return FirstWhere(model.Rows, [&](double Y) { return Y <= y && y <= Y + rowHeight; });
}

int32_t RowInside(const ParamModel& model, double y, int32_t rowHeight)
{
    return FirstWhere(model.Rows, [&](double Y) { return Y < y && y < Y + rowHeight; });
}

int32_t HeaderInside(const ParamModel& model, double y, int32_t rowHeight)
{
    return FirstWhere(model.Groups, [&](double Y) { return Y < y && y < Y + rowHeight; });
}

int32_t HeaderUnder(const ParamModel& model, double y, int32_t rowHeight)
{
    // Searches from the last group, so where headers overlap, the group painted last wins.
    for (int32_t g = static_cast<int32_t>(model.Groups.size()) - 1; g >= 0; --g) {
        const double Y = model.Groups[g].Y;
        if (Y >= 0 && Y <= y && y <= Y + rowHeight)
            return g;
    }
    return -1;
}

} // namespace GridLayout
