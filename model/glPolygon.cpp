/*
 * Fills a polygon on screen and exports it as a hatch bounded by a closed polyline. The points and
 * a cached extent go together: every call that changes the points sets m_stale, and GetScope
 * recomputes the extent only when it is set.
 */
#include "glPolygon.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "VertexList.h"

void glPolygon::setPts(std::vector<double> pts)
{
    m_Pts = std::move(pts);
    // A new point list invalidates the cached extent, so the next GetScope recomputes it.
    m_stale = true;
}

void glPolygon::Draw(double modX, double modY, double modZ, int32_t)
{
    Geo::SetGLColor(lColor);
    GlApi& gl = GlApi::Current();
    gl.LineWidth(1);
    gl.Begin(GlApi::POLYGON);
    // Only whole vertices are drawn. The third value is dropped, and every vertex gets the depth
    // -modZ.
    for (int k = 0; k < VertexCount(); ++k)
        gl.Vertex3f(float(m_Pts[3 * k] - modX), float(m_Pts[3 * k + 1] - modY), float(-modZ));
    gl.End();
}

void glPolygon::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    VertexList::Transform(m_Pts, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale);
    m_stale = true;
}

void glPolygon::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    VertexList::Scale(m_Pts, BasePtX, BasePtY, ScaleX, ScaleY);
    m_stale = true;
}

void glPolygon::Mirror(double X1, double Y1, double X2, double Y2)
{
    VertexList::Mirror(m_Pts, X1, Y1, X2, Y2);
    m_stale = true;
}

Scope glPolygon::GetScope()
{
    if (!m_stale)
        return m_scope;
    // The extent is cached until the next change to the points.
    m_scope = VertexList::Extent(m_Pts);
    m_stale = false;
    return m_scope;
}

void glPolygon::ToDWG()
{
    using namespace ModToDWG;
    if (VertexCount() < 3)
        return;
    CadObjectPtr hatch = Create("AddHatch", {int32_t(0), QStringLiteral("SOLID"), true, int32_t(0)});
    // The boundary takes only x and y from each vertex.
    CadObjectPtr boundary = Create("AddLightWeightPolyline", {VertexList::XY(m_Pts)});
    // Each object is completed only if it was created. A refused boundary leaves the hatch without
    // a loop, but the hatch still gets its colour and layer.
    if (boundary)
        Step([&] { boundary->Put("Closed", true); });
    // The loop is appended and evaluated only when both objects exist.
    if (hatch && boundary) {
        Step([&] { hatch->Call("AppendOuterLoop", {std::vector<CadObjectPtr>{boundary}}); });
        Step([&] { hatch->Call("Evaluate"); });
    }
    if (hatch)
        Step([&] { AcadColor(lColor, hatch); });
    if (boundary)
        Step([&] { AcadColor(lColor, boundary); });
    // The hatch goes first: a layer the drawing lacks is added then, and the boundary finds it.
    Step([&] { AcadLayer(hatch, Layer()); });
    Step([&] { AcadLayer(boundary, Layer()); });
}
