#include "glSectionCut.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "glDimStyle.h"
#include "glPLine.h"

#include <cmath>

glSectionCut::Sizes glSectionCut::CurrentSizes()
{
    const auto style = glDimStyle::Current();
    const double g = style->GlobalScale, ahs = style->ArrowHeadSize * g, th = style->TextHeight * g;
    const double barb = Geo::PI / 12; // the half arrow is 15 degrees wide
    return {style->OffsetDist * g,
            1.2 * ahs * std::cos(barb),
            1.2 * ahs * std::sin(barb),
            1.2 * ahs,
            1.3 * th,
            0.6 * ahs,
            2.5 * ahs,
            th};
}

std::shared_ptr<glPLine> glSectionCut::Label(const End& end) const
{
    std::shared_ptr<glPLine> symbol =
        Geo::MakeSymbol(end.labelX, end.labelY, CurrentSizes().label, 0, QStringLiteral("r") + Text);
    symbol->lColor = glDimStyle::Current()->TextColor;
    symbol->LWidth = 1; // the mark's own width; a polyline's default of 0 is no width at all
    symbol->setLayer(Layer());
    return symbol;
}

void glSectionCut::Draw(double modX, double modY, double modZ, int32_t)
{
    GlApi& gl = GlApi::Current();
    gl.LineWidth(1);
    gl.Disable(GlApi::LINE_STIPPLE);
    const float z = float(-modZ);
    auto vertex = [&](double x, double y) { gl.Vertex3f(float(x - modX), float(y - modY), z); };
    for (const End& e : Ends()) {
        Geo::SetGLColor(glDimStyle::Current()->lColor);
        gl.Begin(GlApi::LINES);
        vertex(e.x, e.y);
        vertex(e.tipX, e.tipY);
        vertex(e.x, e.y);
        vertex(e.alongX, e.alongY);
        gl.End();
        gl.Begin(GlApi::TRIANGLES);
        vertex(e.tipX, e.tipY);
        vertex(e.baseX, e.baseY);
        vertex(e.barbX, e.barbY);
        gl.End();
        Label(e)->Draw(modX, modY, modZ, 0);
    }
}

void glSectionCut::Mirror(double X1, double Y1, double X2, double Y2) { Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2); }

void glSectionCut::ToDWG()
{
    using namespace ModToDWG;
    const double s = CurrentSizes().arrowScale;
    for (const End& e : Ends()) {
        const int32_t colour = glDimStyle::Current()->lColor;
        Finish(Create("AddLightWeightPolyline", {std::vector<double>{e.tipX, e.tipY, e.x, e.y, e.alongX, e.alongY}}),
               colour, -1, Layer());
        // The arrow block has its tip at its origin, points along +x and has its barb on the -y
        // side: the y scale's sign puts the barb on the outer side of the cut.
        Finish(Create("InsertBlock", {Point(e.tipX, e.tipY), QStringLiteral("ARR-1"), s, s * e.arrowYScale, s,
                                      e.arrowRotation}),
               colour, -1, Layer());
        Step([&] { Label(e)->ToDWG(); });
    }
}
