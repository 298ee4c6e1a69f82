/*
 * Moves, scales and reflects a centre and radius shared by round entities, reports their square
 * extent, and draws a GLU disk about the centre for the subclasses.
 */
#include "glRound.h"

#include "Geo.h"
#include "GlApi.h"

#include <cmath>

void glRound::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(cPtX, cPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, cPtX, cPtY);
    // Rotation moves only the centre; a disk needs no turning.
    Radius *= std::fabs(PScale);
}

void glRound::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(cPtX, cPtY, BasePtX, BasePtY, ScaleX, ScaleY, cPtX, cPtY);
    Radius *= std::fabs(ScaleX);
}

void glRound::Mirror(double X1, double Y1, double X2, double Y2) { Geo::MirrorPoint(cPtX, cPtY, X1, Y1, X2, Y2); }

Scope glRound::GetScope()
{
    // A radius typed negative draws the same disk as its size.
    const double r = std::fabs(Radius);
    // The extent is flat: both z bounds are 0.
    return {cPtX - r, cPtY - r, 0, cPtX + r, cPtY + r, 0};
}

void glRound::DrawDisk(uint32_t style, double inner, double modX, double modY, double modZ) const
{
    GlApi& gl = GlApi::Current();
    gl.PushMatrix();
    // Geometry is drawn relative to the model offset, so the centre is shifted by it before the
    // disk is drawn at the origin.
    gl.Translatef(float(cPtX - modX), float(cPtY - modY), float(-modZ));
    // Radius is the outer radius and inner the inner one; one ring of 128 slices.
    gl.Disk(style, inner, Radius, 128, 1);
    gl.PopMatrix();
}
