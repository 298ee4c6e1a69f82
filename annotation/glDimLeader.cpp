/*
 * Places a leader note's shelf and text, draws them and exports them. ShelfFor turns the shown
 * text and the two points into the shelf's far end and the text's start, and Draw, GetScope and
 * ToDWG all take their positions from it, so the view and the exported drawing line up. The shelf
 * runs right when the knee lies right of the pointed point, else left.
 */
#include "glDimLeader.h"

#include "DimConventions.h"
#include "Geo.h"
#include "GlApi.h"
#include "glDimStyle.h"
#include "glPLine.h"
#include "glText.h"

#include <algorithm>

namespace {

// The note's own width factor, whatever the style's.
constexpr double kWidthFactor = 0.78;

} // namespace

glDimLeader::Shelf glDimLeader::ShelfFor(const QString& text) const
{
    const auto style = glDimStyle::Current();
    glText measure;
    measure.Text = text;
    const double character = style->TextHeight * style->GlobalScale * kWidthFactor;
    // Example with TextHeight 3, GlobalScale 1 and a length of 4: one character is 2.34 and w is
    // 12.87, so a knee at x 100 running right ends at 112.87 with the text starting at 101.17.
    const double w = (measure.GetTextLength() + 1.5) * character;
    Shelf shelf;
    if (SecPtX > insPtX) {
        shelf.endX = SecPtX + w;
        shelf.textX = SecPtX + 0.5 * character;
    } else {
        shelf.endX = SecPtX - w;
        shelf.textX = shelf.endX + 0.5 * character;
    }
    shelf.textY = SecPtY + 0.2 * style->TextHeight * style->GlobalScale;
    return shelf;
}

namespace {

glText NoteText(const QString& text, const glDimLeader::Shelf& shelf)
{
    return DimConventions::LabelText(
        {.text = text, .x = shelf.textX, .y = shelf.textY, .align = 0, .fontWH = kWidthFactor});
}

} // namespace

void glDimLeader::Draw(double modX, double modY, double modZ, int32_t)
{
    // Only Text is tested: a Prefix or Suffix alone draws nothing.
    if (Text.isEmpty())
        return;
    const QString shown = Shown();
    const Shelf shelf = ShelfFor(shown);
    DimConventions::WithPickName(Pitch(), [&] {
        NoteText(shown, shelf).Draw(modX, modY, modZ, 0);
        // Solid and one pixel wide: the state the text leaves.
        Geo::SetGLColor(glDimStyle::Current()->lColor);
        GlApi& gl = GlApi::Current();
        const float z = float(-modZ);
        gl.Begin(GlApi::LINE_STRIP);
        gl.Vertex3f(float(insPtX - modX), float(insPtY - modY), z);
        gl.Vertex3f(float(SecPtX - modX), float(SecPtY - modY), z);
        // The third vertex keeps the knee's y, so the shelf is horizontal; every vertex is shifted
        // by the model offset.
        gl.Vertex3f(float(shelf.endX - modX), float(SecPtY - modY), z);
        gl.End();
    });
}

void glDimLeader::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    // The offset is read before insPt moves; read afterwards, it would mix the old knee with the
    // new pointed point.
    const double dx = SecPtX - insPtX, dy = SecPtY - insPtY;
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
    SecPtX = insPtX + dx * PScale;
    SecPtY = insPtY + dy * PScale;
}

void glDimLeader::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
    Geo::ScalePointXY(SecPtX, SecPtY, BasePtX, BasePtY, ScaleX, ScaleY, SecPtX, SecPtY);
}

void glDimLeader::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2);
    Geo::MirrorPoint(SecPtX, SecPtY, X1, Y1, X2, Y2);
}

Scope glDimLeader::GetScope()
{
    const auto style = glDimStyle::Current();
    const double endX = ShelfFor(Text).endX;
    const double top = SecPtY + style->TextHeight * style->GlobalScale;
    return {std::min({insPtX, SecPtX, endX}), std::min({insPtY, SecPtY, top}), 0,
            std::max({insPtX, SecPtX, endX}), std::max({insPtY, SecPtY, top}), 0};
}

glEntityPtr glDimLeader::Clone() const
{
    auto c = std::make_shared<glDimLeader>();
    c->insPtX = insPtX;
    c->insPtY = insPtY;
    c->SecPtX = SecPtX;
    c->SecPtY = SecPtY;
    c->Text = Text;
    c->setPitch(Pitch());
    c->Prefix = Prefix;
    c->Suffix = Suffix;
    return c;
}

void glDimLeader::ToDWG()
{
    // An empty Text exports nothing, just as it draws nothing.
    if (Text.isEmpty())
        return;
    const QString shown = Shown();
    const Shelf shelf = ShelfFor(shown);
    glText text = NoteText(shown, shelf);
    // The text and the polyline both go to the entity's own layer.
    text.setLayer(Layer());
    text.ToDWG();
    glPLine leader;
    leader.setPts({insPtX, insPtY, 0, SecPtX, SecPtY, 0, shelf.endX, SecPtY, 0});
    leader.lColor = glDimStyle::Current()->lColor;
    leader.setLayer(Layer());
    leader.ToDWG();
}
