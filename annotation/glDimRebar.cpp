/*
 * Draws and exports the bar mark callout from three points and Value. CircleGeometry places a
 * circle 1.8 style text heights across beyond the leader's end, along the knee-to-end direction.
 * Draw renders the leader and circle as GL primitives inside the pick-name scope, then draws the
 * number. ToDWG writes the same shape as one polyline plus a text. The transforms move the three
 * points only; the circle's size is taken from the style on each call.
 */
#include "glDimRebar.h"

#include "DimConventions.h"
#include "Geo.h"
#include "GlApi.h"
#include "glDimStyle.h"
#include "glPLine.h"
#include "glText.h"

#include <algorithm>

glDimRebar::Circle glDimRebar::CircleGeometry() const
{
    const auto style = glDimStyle::Current();
    const double h = style->TextHeight * style->GlobalScale;
    // This is the direction of the last segment, from knee to end; the far point and the centre
    // both lie along it, so the circle continues the leader.
    const double a = Geo::LineAngle(comPt1X, comPt1Y, comPt2X, comPt2Y);
    const Geo::Point3 far = Geo::PolarPoint(comPt2X, comPt2Y, a, 1.8 * h);
    const Geo::Point3 centre = Geo::PolarPoint(comPt2X, comPt2Y, a, 0.9 * h);
    // The radius is half the end-to-far distance, 0.9 h. Example: with h = 3.5, the end at (0,0)
    // and the knee at (-10,0), the far point is (6.3,0), the centre (3.15,0) and the radius 3.15.
    return {far[0], far[1], centre[0], centre[1], Geo::Distance2D(comPt2X, comPt2Y, far[0], far[1]) / 2};
}

namespace {

// The number: the style's text height and colour, centred in the circle, horizontal, at the
// text's own width factor.
glText NumberText(const QString& value, const glDimRebar::Circle& circle)
{
    return DimConventions::LabelText(
        {.text = value, .x = circle.centreX, .y = circle.centreY, .align = 4, .fontWH = 1});
}

} // namespace

void glDimRebar::Draw(double modX, double modY, double modZ, int32_t PickName)
{
    // The highlight state sets both the depth offset and the passes below; the number is drawn
    // outside those passes.
    const bool highlighted = DimConventions::IsHighlighted(Pitch(), PickName);
    const float z = float(DimConventions::Depth(modZ, highlighted));
    const Circle circle = CircleGeometry();
    DimConventions::WithPickName(Pitch(), [&] {
        GlApi& gl = GlApi::Current();
        DimConventions::DrawPasses(highlighted, [&] {
            gl.Begin(GlApi::LINE_STRIP);
            gl.Vertex3f(float(insPtX - modX), float(insPtY - modY), z);
            gl.Vertex3f(float(comPt1X - modX), float(comPt1Y - modY), z);
            gl.Vertex3f(float(comPt2X - modX), float(comPt2Y - modY), z);
            gl.End();
            gl.PushMatrix();
            // The disk is drawn around the origin, so the matrix is moved to the circle centre
            // here and restored after, keeping later vertices unshifted.
            gl.Translatef(float(circle.centreX - modX), float(circle.centreY - modY), z);
            // Inner and outer radius are equal with one loop, so in line style only the circle's
            // outline, in 32 segments, is drawn.
            gl.Disk(GlApi::GLU_LINE, circle.radius, circle.radius, 32, 1);
            gl.PopMatrix();
        });
        // The number stays at the primitives' depth, never highlighted.
        NumberText(Value, circle).Draw(modX, modY, modZ, 0);
    });
}

void glDimRebar::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
    Geo::TransformPoint(comPt1X, comPt1Y, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, comPt1X, comPt1Y);
    Geo::TransformPoint(comPt2X, comPt2Y, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, comPt2X, comPt2Y);
}

void glDimRebar::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
    Geo::ScalePointXY(comPt1X, comPt1Y, BasePtX, BasePtY, ScaleX, ScaleY, comPt1X, comPt1Y);
    Geo::ScalePointXY(comPt2X, comPt2Y, BasePtX, BasePtY, ScaleX, ScaleY, comPt2X, comPt2Y);
}

void glDimRebar::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2);
    Geo::MirrorPoint(comPt1X, comPt1Y, X1, Y1, X2, Y2);
    Geo::MirrorPoint(comPt2X, comPt2Y, X1, Y1, X2, Y2);
}

Scope glDimRebar::GetScope()
{
    return {std::min(insPtX, comPt2X), std::min(insPtY, comPt2Y), 0,
            std::max(insPtX, comPt2X), std::max(insPtY, comPt2Y), 0};
}

glEntityPtr glDimRebar::Clone() const
{
    auto c = std::make_shared<glDimRebar>();
    c->insPtX = insPtX;
    c->insPtY = insPtY;
    c->comPt1X = comPt1X;
    c->comPt1Y = comPt1Y;
    c->comPt2X = comPt2X;
    c->comPt2Y = comPt2Y;
    c->Value = Value;
    c->setPitch(Pitch());
    return c;
}

void glDimRebar::ToDWG()
{
    const Circle circle = CircleGeometry();
    // Two half circles of bulge 1, from the leader's end to the far point and back, are the circle.
    glPLine leader;
    // Vertices are x, y, bulge. The last vertex repeats the leader's end, so the polyline finishes
    // where the circle meets the leader, and setLclose(false) keeps it from joining back to the
    // start point.
    leader.setPts({insPtX, insPtY, 0, comPt1X, comPt1Y, 0, comPt2X, comPt2Y, 1, circle.farX, circle.farY, 1, comPt2X,
                   comPt2Y, 0});
    // The leader takes the style's line colour; the number gets the text colour through LabelText.
    leader.lColor = glDimStyle::Current()->lColor;
    leader.setLclose(false);
    leader.setLayer(Layer());
    glText number = NumberText(Value, circle);
    number.setLayer(Layer());
    // The leader is written before the number, so the text comes after the circle in the output.
    leader.ToDWG();
    number.ToDWG();
}
