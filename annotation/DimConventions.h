#pragma once
// What the dimensions and marks share: the value text of a measured length and the rescaling of a
// typed value, the pick name, depth and highlight passes they draw with, and the placement of a
// value text above its dimension line. Sizes, colours and scales come from the current dimension
// style at the moment of the call, so the same entity drawn under another style looks different;
// an entity keeps no copy of the style.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class glText;

namespace DimConventions {

// ---- Value texts ----

// A value already multiplied by the length scale, as the drawings print it: from 1 upwards
// rounded to 3 decimals (halves to even) without trailing zeros ("12.346", "2"); below 1 with at
// most 3 decimals and the point always written ("0.5", "0." for 0 and 0.0004, "1." for 0.9996).
QString ValueText(double scaled);
// The value text of a model length under the current style's length scale.
QString LengthValueText(double length);

// Rewrites the numbers of a typed value so that they follow the length scale, as a typed "D2.5",
// "平均12", "120/2" or "5*20+30" is in model units:
// - blanks only give the empty text;
// - "D" and a number: "D" and the number scaled; "^" or "&" and a number (bar grade marks) stay;
// - "平均" and a number: "平均" and the number scaled;
// - a number: scaled; at length scale 1 it stays as typed unless it has more than 3 decimals;
// - a number and "/2": the number scaled and "/2";
// - with "+" or "*": each term that is a number is scaled, and a term "count*spacing" of two
//   numbers keeps its count and scales its spacing; other terms stay as typed;
// - anything else stays as typed.
// A number is the whole text as a plain decimal (Numbers::StrictNumber); nothing throws.
QString FormatDimValue(const QString& value, double lengthScale);
// The same with the current style's length scale.
QString FormatDimValue(const QString& value);

// Prefix & (Value rewritten by FormatDimValue, or the value text of `length` when Value is empty)
// & Suffix: the text a linear dimension shows and exports.
QString ShownLengthText(const QString& value, const QString& prefix, const QString& suffix, double length);

// ---- Picking, depth and highlight ----

// Drawn highlighted when the entity stands for a parameter and that parameter is selected.
bool IsHighlighted(int32_t pitch, int32_t pickName);
// The z of a dimension's drawing: one unit in front of the primitives (which draw at -modZ), a
// highlighted one two units, in front of every other annotation.
double Depth(double modZ, bool highlighted);
// Loads `pitch` as the selection name, runs `draw`, then loads -1, also when `draw` throws, so
// that what follows is never picked as this entity.
void WithPickName(int32_t pitch, const std::function<void()>& draw);

// ---- Line work ----

struct Segment {
    double x1, y1, x2, y2;
};
struct Arrow {
    double x, y;  // the tip
    double angle; // the direction the arrow points
};

// Runs `draw` in the line style of a dimension. Not highlighted: width 1, solid, in the style's
// line colour, once. Highlighted: three times, a dotted white pass, a black one and a 3 pixels
// wide one in the contrast colour of the style's line colour, which what is drawn next keeps.
// `draw` emits the same vertices each time (segments, strips, circles ...).
void DrawPasses(bool highlighted, const std::function<void()>& draw);
// One batch of segments at depth z relative to (modX, modY). Not highlighted: width 1, solid, in
// the style's line colour, once. Highlighted: three passes over the same vertices, a dotted
// white one, a black one and a 3 pixels wide one in the contrast colour of the style's line
// colour, which the arrows drawn next keep.
void DrawLineWork(const std::vector<Segment>& lines, double modX, double modY, double z, bool highlighted);
// Arrow heads of the style's size (ArrowHeadSize x GlobalScale) at depth z, in the current colour.
void DrawArrows(const std::vector<Arrow>& arrows, double modX, double modY, double z);

// ---- Text above a line ----

struct TextPlace {
    double x, y;  // the centre of the text
    double angle; // the direction of its baseline
};

// The half text height and the gap to the line: (TextHeight / 2 + TextOffsetDist) x GlobalScale.
double TextDistance();
// A value text that belongs to the line from (x1, y1) to (x2, y2): turned to read from left to
// right (a line whose direction lies from 1.5708 to 4.7124 radians is read the other way, so a
// vertical text always reads upwards and stands left of its line) and centred TextDistance()
// from the middle of the line on the side that is up for the reader. A tilted dimension moves
// the text along its tilted extension lines: `tilt` (radians, clockwise) is taken off the
// direction in which the text is moved, not off the text's angle.
TextPlace TextAboveLine(double x1, double y1, double x2, double y2, double tilt = 0);

// ---- A whole dimension ----

// The value text of a dimension: what it says, where its centre is and which way it reads.
struct Label {
    QString text;
    double x = 0, y = 0; // the insertion point
    double angle = 0;
    int32_t align = 4;   // the insertion point is the centre of the text box
    double fontWH = 0.78;
};

// Everything a dimension draws, computed once from its definition and the current style, so that
// the view and the export read the same geometry.
struct Parts {
    std::vector<Segment> lines;
    std::vector<Arrow> arrows;
    Label label;
};

// A transient text set up for the label under the current style: height TextHeight x
// GlobalScale, colour TextColor, the label's width factor, place, angle and alignment.
glText LabelText(const Label& label);
// The value text through a transient stroke-font text that is never highlighted: height
// TextHeight x GlobalScale, colour TextColor, drawn at depth z.
void DrawLabel(const Label& label, double modX, double modY, double z);
// The value text as a CAD text on `layer`.
void ExportLabel(const Label& label, const QString& layer);
// What a dimension that can be highlighted draws, in this order: its pick key as the selection
// name, the line work (once, or in the three highlight passes when its pick key is the block's
// highlight key), the arrows, the value text, then -1 as the selection name. All at one depth,
// one unit in front of the primitives, two when highlighted.
void DrawDimension(const Parts& parts, double modX, double modY, double modZ, int32_t pitch, int32_t pickName);

} // namespace DimConventions
