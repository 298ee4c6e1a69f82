/*
 * Builds the two ends of a vertical section-cut mark from the insertion point, Height and the
 * sizes of the current style, and keeps that geometry under moves and zooms. Ends gives the top
 * end a leg running down along the cut and the bottom end one running up, with both arrows on the
 * side DirectionLeft picks. Leg, arrow and text sizes come from CurrentSizes at each call, so
 * Change and ChangeZoom scale only Height and never these sizes.
 */
#include "glCrossSectionLocal.h"

#include "Geo.h"

#include <algorithm>

std::array<glSectionCut::End, 2> glCrossSectionLocal::Ends() const
{
    const Sizes z = CurrentSizes();
    const double d = DirectionLeft ? -1 : 1;
    // With insPtX 0, leg 4 and arrow 1.5, a right-pointing mark has its tips at x 4 and its arrow
    // bases at 2.5; with DirectionLeft they lie at -4 and -2.5.
    const double x = insPtX, tipX = x + d * z.leg, baseX = tipX - d * z.arrow;
    const double labelX = d > 0 ? tipX + z.ahead : tipX - z.behind;
    const double rotation = DirectionLeft ? Geo::PI : 0;
    const double top = insPtY, bottom = insPtY - Height;
    // The legs along the cut point towards each other; the barbs lie above the upper arrow and
    // below the lower one.
    return {{{x, top, x, top - z.leg, tipX, top, baseX, top, baseX, top + z.barb, labelX, top - z.textHeight,
              DirectionLeft ? 1.0 : -1.0, rotation},
             {x, bottom, x, bottom + z.leg, tipX, bottom, baseX, bottom, baseX, bottom - z.barb, labelX,
              bottom - z.label / 2, DirectionLeft ? -1.0 : 1.0, rotation}}};
}

void glCrossSectionLocal::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer,
                                 double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
    Height *= PScale;
}

void glCrossSectionLocal::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
    Height *= ScaleY;
}

Scope glCrossSectionLocal::GetScope()
{
    const double leg = CurrentSizes().leg;
    // The box spans x from the cut to one leg length on the arrows' side, and y over Height.
    const double x2 = DirectionLeft ? insPtX - leg : insPtX + leg;
    const double y2 = insPtY - Height;
    return {std::min(insPtX, x2), std::min(insPtY, y2), 0, std::max(insPtX, x2), std::max(insPtY, y2), 0};
}

glEntityPtr glCrossSectionLocal::Clone() const
{
    auto c = std::make_shared<glCrossSectionLocal>();
    c->DirectionLeft = DirectionLeft;
    c->Height = Height;
    c->insPtX = insPtX;
    c->insPtY = insPtY;
    c->setLayer(Layer());
    c->Text = Text;
    return c;
}
