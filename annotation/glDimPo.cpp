/*
 * Builds the slope mark from the insertion point, Text and Right under the current dimension
 * style. Geometry computes the line length, the three-vertex barb polyline and the text position.
 * Draw and ToDWG both turn that one Shape into a polyline and a label, so the view and the export
 * match, and both skip an empty Text. The transforms move only the insertion point, and every size
 * is read from the style again on each call.
 */
#include "glDimPo.h"

#include "DimConventions.h"
#include "Geo.h"
#include "glDimStyle.h"
#include "glPLine.h"
#include "glText.h"

namespace {

// The mark's own width factor, whatever the style's.
constexpr double kWidthFactor = 0.78;

} // namespace

// Example: with TextHeight 3.5, GlobalScale 1 and a text length of 2, h = 3.5 and w = 3 × 3.5 ×
// 0.78 = 8.19. With Right, the tip lies 4.095 right of the point, and the barb starts 2.275 left
// of the tip and 0.441 above it.
glDimPo::Shape glDimPo::Geometry() const
{
    const auto style = glDimStyle::Current();
    const double h = style->TextHeight * style->GlobalScale;
    glText measure;
    measure.Text = Text;
    // Half a character of margin at each end of the text.
    const double w = (measure.GetTextLength() + 1) * style->TextHeight * style->GlobalScale * kWidthFactor;
    const double x = insPtX, y = insPtY;
    // The barb rises from the tip back over the line, 0.65 h long and 0.126 h high.
    const double d = Right ? 1 : -1;
    const double tipX = x + d * w / 2;
    // The text sits 0.3 h from the middle toward the tail, away from the barb, and 0.1 h above the
    // line.
    return {w,
            {tipX - d * 0.65 * h, y + 0.126 * h, 0, tipX, y, 0, x - d * w / 2, y, 0},
            x - d * 0.3 * h,
            y + 0.1 * h};
}

namespace {

glText SlopeText(const QString& text, const glDimPo::Shape& shape)
{
    return DimConventions::LabelText(
        {.text = text, .x = shape.textX, .y = shape.textY, .align = 1, .fontWH = kWidthFactor});
}

glPLine Arrow(const glDimPo::Shape& shape, const QString& layer)
{
    glPLine p;
    p.setPts(shape.arrow);
    p.setLayer(layer);
    // The colour is read from the style on each call, so a style change recolours existing marks
    // on their next draw or export.
    p.lColor = glDimStyle::Current()->lColor;
    p.LWidth = 1; // one pixel, as the text and the other marks
    return p;
}

} // namespace

void glDimPo::Draw(double modX, double modY, double modZ, int32_t)
{
    if (Text.isEmpty())
        return;
    const Shape shape = Geometry();
    Arrow(shape, Layer()).Draw(modX, modY, modZ, 0);
    SlopeText(Text, shape).Draw(modX, modY, modZ, 0);
}

void glDimPo::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
}

void glDimPo::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
}

void glDimPo::Mirror(double X1, double Y1, double X2, double Y2) { Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2); }

// The width comes from Geometry, so the box follows the current style and Text; the barb's height
// is not added.
Scope glDimPo::GetScope()
{
    const auto style = glDimStyle::Current();
    const double w = Geometry().width;
    const double top = insPtY + style->TextHeight * style->GlobalScale;
    if (Right)
        return {insPtX - w, insPtY, 0, insPtX, top, 0};
    return {insPtX, insPtY, 0, insPtX + w, top, 0};
}

glEntityPtr glDimPo::Clone() const
{
    auto c = std::make_shared<glDimPo>();
    c->insPtX = insPtX;
    c->insPtY = insPtY;
    c->Text = Text;
    c->Right = Right;
    // The pick key is copied, so the clone is picked under the same key.
    c->setPitch(Pitch());
    return c;
}

void glDimPo::ToDWG()
{
    if (Text.isEmpty())
        return;
    const Shape shape = Geometry();
    Arrow(shape, Layer()).ToDWG();
    glText text = SlopeText(Text, shape);
    // The text needs its layer set here; Arrow already set the polyline's.
    text.setLayer(Layer());
    text.ToDWG();
}
