/*
 * Lays out one line of stroke-font text and maps it to a CAD text. GetTextLength measures the
 * string in heights, and TextOrigin combines that length with the height, width factor, angle and
 * alignment to find the baseline's left end. Draw, GetScope and the export all derive their
 * placement from the insertion point this way. The stored height and width factor are floats, so
 * every transform rounds them to float.
 */
#include "glText.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "StrokeFont.h"

#include <cmath>
#include <cstdlib>

namespace {

// The fractions (a of the length, b of the height) by which the insertion point lies beyond the
// left end of the baseline, and the CAD alignment of each mode (0: left, the CAD default).
struct Alignment {
    double a, b;
    int32_t cad;
};
// The row is mode / 3 and the column mode % 3. Mode 5, for example, is a = 1 and b = 0.5: the
// insertion point is the right end, half a height up.
constexpr Alignment kAlignments[9] = {
    {0, 0, 0},    {0.5, 0, 13},   {1, 0, 14},   //
    {0, 0.5, 9},  {0.5, 0.5, 10}, {1, 0.5, 11}, //
    {0, 1, 6},    {0.5, 1, 7},    {1, 1, 8},
};

// Negative modes and modes above 8 fall back to entry 0.
const Alignment& AlignmentOf(int32_t mode) { return kAlignments[mode >= 0 && mode <= 8 ? mode : 0]; }

} // namespace

double glText::GetTextLength() const
{
    const StrokeFont& font = StrokeFont::Current();
    double length = 0;
    for (int16_t code : StrokeFont::TextToCodes(Text)) {
        const int magnitude = std::abs(int(code));
        // Codes of magnitude 300 or more count one height each. Any other code counts its glyph's
        // advance divided by kUnits.
        if (magnitude >= 300)
            length += 1.0;
        else
            length += font.GetGlyph(static_cast<int16_t>(magnitude)).advance / StrokeFont::kUnits;
    }
    return length;
}

glText::Point2 glText::TextOrigin() const
{
    const Alignment& al = AlignmentOf(AlignMode);
    const double h = Height();
    // l is the drawn length: heights times the width factor times the height.
    const double l = FontWH() * GetTextLength() * h;
    const double c = std::cos(Angle), s = std::sin(Angle);
    // The insertion point is stepped back a * l along the baseline and b * h across it. Example:
    // mode 4, angle 0, h = 2, length 3, width factor 1 gives l = 6, so the origin is the insertion
    // point minus (3, 1).
    return {insPtX - al.a * l * c + al.b * h * s, insPtY - al.a * l * s - al.b * h * c};
}

void glText::Draw(double modX, double modY, double modZ, int32_t)
{
    const std::vector<int16_t> codes = StrokeFont::TextToCodes(Text);
    const StrokeFont& font = StrokeFont::Current();
    GlApi& gl = GlApi::Current();
    gl.LineWidth(1);
    gl.Disable(GlApi::LINE_STIPPLE); // texts are always solid
    gl.PushMatrix();
    const Point2 o = TextOrigin();
    // The float member is read directly, matching the rounding of Height().
    const float h = m_Height;
    gl.Translatef(float(o.x - modX), float(o.y - modY), float(-modZ));
    // After this scale, glyph units divided by kUnits are in heights. The width factor is applied
    // only to x, at 305, so strokes are stretched sideways and not upward.
    gl.Scalef(h, h, 0);
    // The rotation is applied after translation and scaling in call order, so each glyph turns
    // about the text origin.
    gl.Rotatef(float(Angle * 180 / Geo::PI), 0, 0, 1);
    Geo::SetGLColor(lColor);

    const float wh = m_FontWH;
    float pen = 0;
    for (int16_t code : codes) {
        const StrokeFont::Glyph g = font.GetGlyph(code);
        // A stroke is begun at its second point, so the lone point that ends every glyph (the
        // next character's origin) costs no GL calls.
        bool open = false;
        float fx = 0, fy = 0;
        for (int j = 0; j < g.count; ++j) {
            const int16_t* p = g.points + 3 * j;
            // Each x is shifted by pen, the sum of the widened advances of the glyphs before it.
            const float x = float(p[1]) / float(StrokeFont::kUnits) * wh + pen;
            const float y = float(p[2]) / float(StrokeFont::kUnits);
            // A point whose first value is 0 lifts the pen, and so does the first point of every
            // glyph. It closes any open strip and only records where the next stroke starts.
            if (p[0] == 0 || j == 0) {
                if (open)
                    gl.End();
                open = false;
                fx = x;
                fy = y;
                continue;
            }
            if (!open) {
                gl.Begin(GlApi::LINE_STRIP);
                gl.Vertex3f(fx, fy, 0);
                open = true;
            }
            gl.Vertex3f(x, y, 0);
        }
        if (open)
            gl.End();
        // Example: an advance of kUnits with a width factor of 0.8 moves the pen 0.8 heights.
        pen += float(g.advance) / float(StrokeFont::kUnits) * wh;
    }
    gl.PopMatrix();
}

void glText::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
    // The turn accumulates without wrapping, so Angle can pass 2π.
    Angle += Alfer;
    // A negative PScale makes the height negative too.
    if (!LockSize)
        setHeight(Height() * PScale);
}

void glText::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
    if (!LockSize)
        setHeight(Height() * ScaleY);
}

void glText::Mirror(double X1, double Y1, double X2, double Y2) { Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2); }

Scope glText::GetScope()
{
    const Point2 o = TextOrigin();
    const double h = Height();
    const double l = FontWH() * GetTextLength() * h;
    const double c = std::cos(Angle), s = std::sin(Angle);
    // The corners are the baseline ends and the top ends, the top being h along the normal (-sin,
    // cos). xs and ys are in the same corner order.
    const double xs[4] = {o.x, o.x + l * c, o.x + l * c - h * s, o.x - h * s};
    const double ys[4] = {o.y, o.y + l * s, o.y + l * s + h * c, o.y + h * c};
    // The extent starts at the first corner and widens over the other three; both z bounds stay 0.
    Scope r{xs[0], ys[0], 0, xs[0], ys[0], 0};
    for (int i = 1; i < 4; ++i) {
        r[0] = ScopeMin(r[0], xs[i]);
        r[1] = ScopeMin(r[1], ys[i]);
        r[3] = ScopeMax(r[3], xs[i]);
        r[4] = ScopeMax(r[4], ys[i]);
    }
    return r;
}

glEntityPtr glText::Clone() const
{
    auto copy = std::make_shared<glText>(*this);
    // The copy keeps every field, then has its pitch reset to 0.
    copy->setPitch(0);
    return copy;
}

void glText::ToDWG()
{
    using namespace ModToDWG;
    const CadValue p = ModToDWG::Point(insPtX, insPtY);
    // The insertion point is sent as given; the CAD alignment, set next, places the text about it.
    const CadObjectPtr text = Create(QStringLiteral("AddText"), {Text, p, Height()});
    if (!text)
        return;
    Step([&] { text->Put("StyleName", TextType == 3 ? QStringLiteral("Quil_宋体") : QStringLiteral("Quil_Font")); });
    // Mode 0 is left as the CAD default. Other modes also set the alignment point to the same
    // point p, so the text keeps its anchor.
    if (AlignMode >= 1 && AlignMode <= 8) {
        Step([&] { text->Put("Alignment", AlignmentOf(AlignMode).cad); });
        Step([&] { text->Put("TextAlignmentPoint", p); });
    }
    Step([&] { text->Put("ScaleFactor", FontWH()); });
    Step([&] { AcadColor(lColor, text); });
    // The rotation comes after the alignment is set and is about p, the anchor.
    Step([&] { text->Call("Rotate", {p, Angle}); });
    Step([&] { AcadLayer(text, Layer()); });
}
