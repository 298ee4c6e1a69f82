#include "glPLineAlf.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "VertexList.h"

#include <cmath>
#include <stdexcept>

void glPLineAlf::setPts(std::vector<double> pts)
{
    m_Pts = std::move(pts);
    m_stale = true;
}

void glPLineAlf::setLclose(bool closed)
{
    m_Lclose = closed;
    m_stale = true;
}

double glPLineAlf::VectorAngle(double x1, double y1, double x2, double y2)
{
    if (x2 != x1) {
        const double a = std::atan((y2 - y1) / (x2 - x1));
        if (x2 < x1)
            return a + Geo::PI;
        return y2 < y1 ? a + Geo::TWO_PI : a;
    }
    return y2 >= y1 ? Geo::HALF_PI : Geo::HALF_PI + Geo::PI;
}

void glPLineAlf::AppendPLine(const glPLineAlf& onePLine)
{
    const std::vector<double> tail(onePLine.m_Pts.begin(), onePLine.m_Pts.begin() + 3 * onePLine.VertexCount());
    m_Pts.resize(3 * VertexCount());
    m_Pts.insert(m_Pts.end(), tail.begin(), tail.end());
    m_stale = true;
}

std::array<double, 3> glPLineAlf::getPt(double Dist) const
{
    const int n = VertexCount();
    if (n == 0)
        throw std::out_of_range("glPLineAlf::getPt: the path has no vertex");
    const double D = Dist > 0 ? Dist : 0;
    const double* p = m_Pts.data();
    double total = 0;
    for (int k = 0; k + 1 < n; ++k) {
        const double* a = p + 3 * k;
        const double* b = a + 3;
        const double l = Geo::Distance2D(a[0], a[1], b[0], b[1]);
        if (total + l > D) {
            const double f = (D - total) / l;
            return {a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f};
        }
        total += l;
    }
    const double* last = p + 3 * (n - 1);
    const Geo::Point3 q = Geo::PolarPoint(last[0], last[1], last[2], D - total);
    return {q[0], q[1], last[2]};
}

std::shared_ptr<glPLineAlf> glPLineAlf::Offset(double Dist) const
{
    auto o = std::make_shared<glPLineAlf>();
    std::vector<double> pts;
    pts.reserve(3 * VertexCount());
    for (int i = 0; i < VertexCount(); ++i) {
        const double alf = m_Pts[3 * i + 2];
        const Geo::Point3 q = Geo::PolarPoint(m_Pts[3 * i], m_Pts[3 * i + 1], alf - Geo::HALF_PI, Dist);
        pts.insert(pts.end(), {q[0], q[1], alf});
    }
    o->setPts(std::move(pts));
    o->lColor = lColor;
    o->LType = LType;
    o->LWidth = LWidth;
    o->setLayer(Layer());
    return o;
}

void glPLineAlf::Draw(double modX, double modY, double modZ, int32_t)
{
    Geo::SetGLColor(lColor);
    Geo::SetGLLineType(LType);
    GlApi& gl = GlApi::Current();
    gl.LineWidth(float(LWidth));
    const int n = VertexCount();
    // The direction of each vertex serves as its depth.
    auto vertex = [&](int k) {
        gl.Vertex3f(float(m_Pts[3 * k] - modX), float(m_Pts[3 * k + 1] - modY), float(m_Pts[3 * k + 2] - modZ));
    };
    gl.Begin(GlApi::LINE_STRIP);
    for (int k = 0; k < n; ++k)
        vertex(k);
    if (m_Lclose && n > 0)
        vertex(0);
    gl.End();
}

void glPLineAlf::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    VertexList::Transform(m_Pts, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale);
    for (size_t i = 2; i < m_Pts.size(); i += 3)
        m_Pts[i] += Alfer;
    m_stale = true;
}

void glPLineAlf::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    VertexList::Scale(m_Pts, BasePtX, BasePtY, ScaleX, ScaleY);
    m_stale = true;
}

void glPLineAlf::Mirror(double X1, double Y1, double X2, double Y2)
{
    VertexList::Mirror(m_Pts, X1, Y1, X2, Y2);
    for (size_t i = 2; i < m_Pts.size(); i += 3)
        m_Pts[i] = Geo::MirrorAngle(m_Pts[i], X1, Y1, X2, Y2);
    m_stale = true;
}

Scope glPLineAlf::GetScope()
{
    if (!m_stale)
        return m_scope;
    m_scope = VertexList::Extent(m_Pts);
    m_stale = false;
    return m_scope;
}

glEntityPtr glPLineAlf::Clone() const
{
    auto c = std::make_shared<glPLineAlf>();
    c->setPts(m_Pts);
    c->setLclose(m_Lclose);
    c->lColor = lColor;
    c->LType = LType;
    c->LWidth = LWidth;
    c->setLayer(Layer());
    return c;
}

void glPLineAlf::ToDWG()
{
    using namespace ModToDWG;
    CadObjectPtr pl = Create("AddLightWeightPolyline", {VertexList::XY(m_Pts)});
    if (!pl)
        return;
    if (m_Lclose)
        Step([&] { pl->Put("Closed", true); });
    Step([&] { AcadColor(lColor, pl); });
    Step([&] { AcadLineType(LType, pl); });
    Step([&] { pl->Put("LinetypeGeneration", true); });
    Step([&] { AcadLayer(pl, Layer()); });
}
