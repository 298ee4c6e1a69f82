/*
 * Builds the two ends of a horizontal section-cut mark from the insertion point, `length` and the
 * sizes of the current style, and keeps that geometry under moves and zooms. Ends gives the left
 * end a leg running right along the cut and the right end one running left, with both arrows on
 * the side DirectionDown picks and the labels turned a quarter turn. Sizes come from CurrentSizes
 * at each call, so Change and ChangeZoom scale only `length`.
 */
#include "glCrossSectionLocal2.h"

#include "Geo.h"

#include <algorithm>

std::array<glSectionCut::End, 2> glCrossSectionLocal2::Ends() const
{
    const Sizes z = CurrentSizes();
    const double e = DirectionDown ? -1 : 1;
    // With insPtY 0, leg 4 and arrow 1.5, an upward mark has its tips at y 4 and its arrow bases
    // at 2.5; with DirectionDown they lie at -4 and -2.5.
    const double y = insPtY, tipY = y + e * z.leg, baseY = tipY - e * z.arrow;
    const double labelY = e > 0 ? tipY + z.ahead : tipY - z.behind;
    const double rotation = DirectionDown ? Geo::THREE_HALF_PI : Geo::HALF_PI;
    const double left = insPtX, right = insPtX + length;
    // The legs along the cut point towards each other; the barbs lie left of the left arrow and
    // right of the right one.
    return {{{left, y, left + z.leg, y, left, tipY, left, baseY, left - z.barb, baseY, left - z.textHeight, labelY,
              DirectionDown ? 1.0 : -1.0, rotation},
             {right, y, right - z.leg, y, right, tipY, right, baseY, right + z.barb, baseY, right - z.label / 2,
              labelY, DirectionDown ? -1.0 : 1.0, rotation}}};
}

void glCrossSectionLocal2::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer,
                                  double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
    length *= PScale;
}

void glCrossSectionLocal2::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
    // Only ScaleX reaches `length`, because the cut runs along x; ScaleY moves the insertion point
    // alone.
    length *= ScaleX;
}

Scope glCrossSectionLocal2::GetScope()
{
    const double leg = CurrentSizes().leg;
    const double x2 = insPtX + length;
    const double y2 = DirectionDown ? insPtY - leg : insPtY + leg;
    return {std::min(insPtX, x2), std::min(insPtY, y2), 0, std::max(insPtX, x2), std::max(insPtY, y2), 0};
}

glEntityPtr glCrossSectionLocal2::Clone() const
{
    auto c = std::make_shared<glCrossSectionLocal2>();
    c->DirectionDown = DirectionDown;
    c->length = length;
    c->insPtX = insPtX;
    c->insPtY = insPtY;
    c->setLayer(Layer());
    c->Text = Text;
    return c;
}
