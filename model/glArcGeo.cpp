#include "glArcGeo.h"

#include "ArcStrip.h"
#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// An angle brought into [0, 2pi) with the drawing's 2pi, so that angles stored several turns
// apart compare as the directions they are.
double OneTurn(double a)
{
    double r = std::fmod(a, Geo::TWO_PI);
    if (r < 0)
        r += Geo::TWO_PI;
    return r >= Geo::TWO_PI ? 0 : r;
}

// The counter-clockwise sweep from start to end: a negative difference is brought up by whole
// turns, and a sweep of more than one turn draws the whole circle once, which is all it shows.
// Taken as a remainder, not turn by turn, so that no difference, however large, takes long.
double Sweep(double start, double end)
{
    double g = end - start;
    if (g < 0) {
        g = std::fmod(g, Geo::TWO_PI);
        if (g < 0)
            g += Geo::TWO_PI;
    }
    return std::min(g, Geo::TWO_PI);
}

} // namespace

void glArcGeo::Draw(double modX, double modY, double modZ, int32_t)
{
    if (Radius == kHidden)
        return;
    Geo::SetGLColor(lColor);
    Geo::SetGLLineType(LType);
    GlApi::Current().LineWidth(float(LWidth));
    const double g = Sweep(StartD, EndD);
    if (!std::isfinite(g))
        return;
    const int m = Numbers::RoundToLong(g * 96 / 6.28);
    if (m <= 0)
        return;
    ArcStrip strip;
    for (int i = 0; i <= m; ++i) {
        const double angle = StartD + i * (g / m);
        strip.Add(Radius * std::cos(angle) + cPtX - modX, Radius * std::sin(angle) + cPtY - modY, -modZ);
    }
    strip.Draw();
}

void glArcGeo::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(cPtX, cPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, cPtX, cPtY);
    StartD += Alfer;
    EndD += Alfer;
    Scale(PScale);
}

void glArcGeo::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(cPtX, cPtY, BasePtX, BasePtY, ScaleX, ScaleY, cPtX, cPtY);
    Scale(ScaleX);
}

void glArcGeo::Scale(double factor)
{
    Radius *= std::fabs(factor);
    // A negative factor turns the arc a half turn about its centre: the radius stays positive
    // (the export hands it on) and the angles take the half turn, so the same points are drawn.
    if (factor < 0) {
        StartD += Geo::PI;
        EndD += Geo::PI;
    }
}

void glArcGeo::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(cPtX, cPtY, X1, Y1, X2, Y2);
    // The image of a counter-clockwise arc runs clockwise; read counter-clockwise again it starts
    // at the image of the old end.
    const double start = Geo::MirrorAngle(EndD, X1, Y1, X2, Y2);
    EndD = Geo::MirrorAngle(StartD, X1, Y1, X2, Y2);
    StartD = start;
}

Scope glArcGeo::GetScope()
{
    // A negative radius draws the points of the positive one turned by a half turn; measured that
    // way the extremes below are in order.
    const double r = std::fabs(Radius);
    const double turn = Radius < 0 ? Geo::PI : 0;
    const double p1x = cPtX + Radius * std::cos(StartD), p1y = cPtY + Radius * std::sin(StartD);
    const double p2x = cPtX + Radius * std::cos(EndD), p2y = cPtY + Radius * std::sin(EndD);
    // Both angles are taken within one turn, so the test below holds however often the arc was
    // turned: an axis direction is missed when it lies strictly inside the gap from the end to the
    // start.
    const double s = OneTurn(StartD + turn), e = OneTurn(EndD + turn);
    auto misses = [&](double theta) { return (s > theta && e < theta) || ((s - theta) * (e - theta) > 0 && e > s); };
    const double maxX = misses(0) ? std::max(p1x, p2x) : cPtX + r;
    const double maxY = misses(Geo::HALF_PI) ? std::max(p1y, p2y) : cPtY + r;
    const double minX = misses(Geo::PI) ? std::min(p1x, p2x) : cPtX - r;
    const double minY = misses(Geo::THREE_HALF_PI) ? std::min(p1y, p2y) : cPtY - r;
    return {minX, minY, 0, maxX, maxY, 0};
}

glEntityPtr glArcGeo::Clone() const
{
    auto c = std::make_shared<glArcGeo>();
    c->setLayer(Layer());
    c->lColor = lColor;
    c->LType = LType;
    c->LWidth = LWidth;
    c->EndD = EndD;
    c->StartD = StartD;
    c->Radius = Radius;
    c->cPtX = cPtX;
    c->cPtY = cPtY;
    return c;
}

void glArcGeo::ToDWG()
{
    if (Radius == kHidden)
        return; // the view does not show it either
    using namespace ModToDWG;
    Finish(Create("AddArc", {Point(cPtX, cPtY), Radius, StartD, EndD}), lColor, LType, Layer());
}
