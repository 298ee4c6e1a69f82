#pragma once
// Views drawn in metres, placed on a sheet at the largest drawing scale at which they fit: inside
// the sheet's free area (within its frame, clear of its title strip) and clear of what the sheet
// holds at a fixed size (a bar schedule, notes). A sheet's views share one scale: 1:50 first, then
// the standard scales down to 1:200, and past that the scale that fits.
#include "glBlock.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <vector>

namespace SheetFit {

// A rectangle of the sheet, in sheet millimetres.
struct Box {
    double x0, y0, x1, y1;
};

// A point that follows the scale: (x0 + xk k, y0 + yk k) at k sheet millimetres to the metre, so
// that a title keeps its distance to the edge of a view drawn smaller; and no further left than
// leastX0 + leastXk k, so that a part of a view stays right of what the sheet holds at a fixed size.
struct At {
    double x0, xk, y0, yk;
    double leastX0 = -std::numeric_limits<double>::infinity(), leastXk = 0;
    double X(double k) const { return std::max(x0 + xk * k, leastX0 + leastXk * k); }
    double Y(double k) const { return y0 + yk * k; }
};

// A view title: its text and where it stands; it shows the scale the view is drawn at. The titles
// of one view stand left to right; where a small scale brings them together, they move apart
// about their middle until their texts keep a gap.
struct Title {
    QString text;
    At at;
};

struct View {
    glBlockPtr block; // drawn in metres about its origin; placed by Place
    At at;            // where its origin goes
    std::vector<Title> titles;
};

struct Sheet {
    Box area;                 // where the views and their titles may lie
    std::vector<Box> keepOff; // what no part of a view may overlap
};

// The denominators tried before the scale is worked out: 1:50, 1:60 ... 1:200.
const std::vector<double>& StandardScales();

// Moves and scales the views of one sheet to the largest scale at which every view with its
// titles fits, and returns that scale's denominator. Where nothing fits (a view's texts and
// symbols, which keep their size, reach what it must keep off at any scale), the scale at which
// what still shrinks with the scale comes to less than a millimetre. A view whose extent is not a
// number stays at the first scale.
double Place(std::vector<View*> views, const Sheet& sheet);

// The scale text of a view title: "1:50".
QString ScaleText(double denominator);

// Adds the titles of a view placed at `denominator`, then the view.
void AddTitled(glBlock& sheet, const View& view, double denominator);

// The extent of what a block draws, as the sheet draws it.
Box ExtentOf(const glBlockPtr& block);

} // namespace SheetFit
