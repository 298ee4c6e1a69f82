#include "glLevelMark.h"

#include "DimConventions.h"
#include "Geo.h"
#include "GlApi.h"
#include "glDimStyle.h"
#include "glPLine.h"
#include "glText.h"

namespace {

// The shelf leaves room for the text at the width factor 0.78 held as a 32-bit float, while the
// text itself is drawn narrower, at 0.7: the room is about 11 % longer than the text.
const double kShelfWidthFactor = double(0.78f);
constexpr double kTextWidthFactor = 0.7;

} // namespace

struct glLevelMark::Parts {
    glText text;
    glPLine symbol;
};

glLevelMark::Measure glLevelMark::Measured() const
{
    const auto style = glDimStyle::Current();
    glText t;
    t.Text = Text;
    const double s = style->GlobalScale * DrawScale;
    const double h = style->TextHeight;
    return {s, h, t.GetTextLength(), DirectionLeft ? 1.0 : -1.0, kShelfWidthFactor * h * s};
}

glLevelMark::Shape glLevelMark::Geometry() const { return Placed(RelativeShape(Measured())); }

glLevelMark::Shape glLevelMark::Placed(Shape shape) const
{
    shape.textX += insPtX;
    shape.textY += insPtY;
    for (size_t i = 0; i + 2 < shape.symbol.size(); i += 3) {
        shape.symbol[i] += insPtX;
        shape.symbol[i + 1] += insPtY;
    }
    return shape;
}

glLevelMark::Parts glLevelMark::Build() const
{
    const auto style = glDimStyle::Current();
    const Measure m = Measured();
    const Shape shape = Placed(RelativeShape(m));
    Parts parts;
    parts.text.Text = Text;
    parts.text.setHeight(m.h * m.s);
    parts.text.TextType = 0;
    parts.text.setFontWH(kTextWidthFactor);
    parts.text.lColor = lColor != 0 ? lColor : style->TextColor;
    parts.text.setLayer(Layer());
    parts.text.insPtX = shape.textX;
    parts.text.insPtY = shape.textY;

    parts.symbol.setPts(shape.symbol);
    parts.symbol.lColor = lColor != 0 ? lColor : style->lColor;
    parts.symbol.LWidth = 1; // the width the mark draws with; a polyline's default 0 is no width
    parts.symbol.setLayer(Layer());
    return parts;
}

void glLevelMark::Draw(double modX, double modY, double modZ, int32_t)
{
    // The pick name is cleared afterwards too, so nothing drawn next is picked as this mark.
    DimConventions::WithPickName(Pitch(), [&] {
        GlApi& gl = GlApi::Current();
        gl.Disable(GlApi::LINE_STIPPLE);
        gl.LineWidth(1);
        Geo::SetGLColor(glDimStyle::Current()->TextColor);
        Parts parts = Build();
        parts.text.Draw(modX, modY, modZ, 0);
        parts.symbol.Draw(modX, modY, modZ, 0);
    });
}

void glLevelMark::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
}

void glLevelMark::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
}

void glLevelMark::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2);
    DirectionLeft = !DirectionLeft;
}

Scope glLevelMark::GetScope() { return {insPtX, insPtY, 0, insPtX, insPtY, 0}; }

void glLevelMark::ToDWG()
{
    Parts parts = Build();
    parts.text.ToDWG();
    parts.symbol.ToDWG();
}
