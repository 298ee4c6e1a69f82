/*
 * Lays out and emits the road surface callout. Geometry splits Text into lines, sizes one shelf
 * length from the widest line, and returns a vertical line, one shelf per line and the text
 * positions. Draw and ToDWG feed that Layout through one reusable line and one reusable text via
 * Walk, in the same order. An empty Text yields an empty Layout, so nothing is drawn or exported.
 * The transforms move only the foot point, and GetScope estimates the box apart from Geometry,
 * using the style's DimTextHeight.
 */
#include "glDimRoadSurface.h"

#include "DimConventions.h"
#include "Geo.h"
#include "glDimStyle.h"
#include "glLine.h"
#include "glText.h"

#include <algorithm>

namespace {

// The callout's own width factor, held as a 32-bit float like a text's.
const double kWidthFactor = double(0.78f);

} // namespace

glDimRoadSurface::Layout glDimRoadSurface::Geometry() const
{
    Layout layout;
    if (Text.isEmpty())
        return layout;
    const auto style = glDimStyle::Current();
    const double gs = style->GlobalScale, th = style->TextHeight;
    const double pitch = gs * th * 1.2;
    const QStringList lines = Lines();
    glText measure;
    measure.setFontWH(kWidthFactor);
    double widest = 0;
    for (const QString& line : lines) {
        measure.Text = line;
        widest = std::max(widest, measure.GetTextLength());
    }
    // Every shelf gets the widest line's length plus 1.5 characters, so shorter lines leave room
    // at their end.
    const double shelf = (widest + 1.5) * th * gs * kWidthFactor;
    const int m = int(lines.size());
    layout.textHeight = gs * th;
    // The vertical line is always segments[0]; Walk relies on that position.
    layout.segments.push_back({insPtX, insPtY, insPtX, insPtY + m * pitch});
    for (int k = 1; k <= m; ++k) {
        const double y = insPtY + k * pitch;
        layout.segments.push_back({insPtX, y, Right ? insPtX + shelf : insPtX - shelf, y});
        // Text starts 0.3 text heights in from the shelf's left end. With Right that is next to
        // the vertical line; without it, that is the shelf's outer end.
        const double x = Right ? insPtX + 0.3 * gs * th : insPtX - shelf + 0.3 * gs * th;
        // Line k-1 goes on shelf k, so the first line sits on the lowest shelf, 0.05 text heights
        // above it.
        layout.lines.push_back({lines[k - 1], x, y + 0.05 * gs * th});
    }
    return layout;
}

namespace {

// The one line and the one text every segment and line of a callout goes through.
struct Parts {
    glLine line;
    glText text;

    // Shared properties are set once here. Segment and Line overwrite only coordinates and text,
    // then return the same object changed in place, so each result must be used before the next
    // call.
    Parts(const glDimRoadSurface::Layout& layout, const QString& layer)
    {
        const auto style = glDimStyle::Current();
        line.lColor = style->lColor;
        line.setLayer(layer);
        text.setFontWH(kWidthFactor);
        text.setHeight(layout.textHeight);
        text.lColor = style->TextColor;
        text.TextType = 0;
        text.AlignMode = 0;
        text.setLayer(layer);
    }
    glLine& Segment(const glDimRoadSurface::Layout::Segment& s)
    {
        line.setsPtX(s.x1);
        line.setsPtY(s.y1);
        line.setePtX(s.x2);
        line.setePtY(s.y2);
        return line;
    }
    glText& Line(const glDimRoadSurface::Layout::Line& l)
    {
        text.Text = l.text;
        text.insPtX = l.x;
        text.insPtY = l.y;
        return text;
    }
};

// The vertical line, then each shelf followed by its text.
template <class F, class G>
void Walk(const glDimRoadSurface::Layout& layout, Parts& parts, F&& onLine, G&& onText)
{
    // segments[k + 1] is used for line k, which relies on Geometry producing exactly one shelf per
    // line after the vertical.
    onLine(parts.Segment(layout.segments[0]));
    for (size_t k = 0; k < layout.lines.size(); ++k) {
        onLine(parts.Segment(layout.segments[k + 1]));
        onText(parts.Line(layout.lines[k]));
    }
}

} // namespace

void glDimRoadSurface::Draw(double modX, double modY, double modZ, int32_t)
{
    const Layout layout = Geometry();
    // Only an empty Text leaves segments empty; any other Text yields at least the vertical line.
    if (layout.segments.empty())
        return;
    Parts parts(layout, Layer());
    // The PickName argument is ignored: the callout is named for picking but has no highlighted
    // pass.
    DimConventions::WithPickName(Pitch(), [&] {
        Walk(
            layout, parts, [&](glLine& l) { l.Draw(modX, modY, modZ, 0); },
            [&](glText& t) { t.Draw(modX, modY, modZ, 0); });
    });
}

void glDimRoadSurface::ToDWG()
{
    const Layout layout = Geometry();
    if (layout.segments.empty())
        return;
    Parts parts(layout, Layer());
    // The export uses no pick scope, but it follows the same order as Draw.
    Walk(layout, parts, [](glLine& l) { l.ToDWG(); }, [](glText& t) { t.ToDWG(); });
}

void glDimRoadSurface::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer,
                              double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
}

void glDimRoadSurface::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
}

void glDimRoadSurface::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2);
}

Scope glDimRoadSurface::GetScope()
{
    const auto style = glDimStyle::Current();
    const double d = style->DimTextHeight, gs = style->GlobalScale;
    const QStringList lines = Lines(); // an empty text is one empty line
    // Example: a first line of 10 characters, with DimTextHeight 3 and GlobalScale 1, gives a
    // width of 21; with two lines, the top is 9 above the foot.
    const double width = lines[0].size() * d * gs * 0.7;
    const double top = insPtY + (lines.size() + 1) * gs * d;
    if (Right)
        return {insPtX, insPtY, 0, insPtX + width, top, 0};
    return {insPtX - width, insPtY, 0, insPtX, top, 0};
}

glEntityPtr glDimRoadSurface::Clone() const
{
    auto c = std::make_shared<glDimRoadSurface>();
    c->insPtX = insPtX;
    c->insPtY = insPtY;
    c->Right = Right;
    c->Text = Text;
    // The pick key is copied, so the clone is picked under the same key.
    c->setPitch(Pitch());
    return c;
}
