/*
 * Implements the general polyline: a line strip through the vertices in which each nonzero bulge
 * in plane mode becomes a run of arc points, transforms handed to VertexList, a cached extent,
 * copying, and export as a 3D or lightweight polyline. BulgeArc derives the centre, radius and end
 * directions from a vertex pair and its bulge. DrawBulgeArc samples that arc into the strip Draw
 * has begun, so it belongs between Begin and End. setPts, setLclose and every transform raise
 * m_stale for GetScope.
 */
#include "glPLine.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "VertexList.h"
#include "Numbers.h"

#include <cmath>

void glPLine::setPts(std::vector<double> pts)
{
    m_Pts = std::move(pts);
    m_stale = true;
}

void glPLine::setLclose(bool closed)
{
    m_Lclose = closed;
    m_stale = true;
}

glPLine::Arc glPLine::BulgeArc(double x1, double y1, double x2, double y2, double b)
{
    Arc a;
    if (b == 0) {
        a.r = kStraight;
        return a;
    }
    const double h = Geo::Distance2D(x1, y1, x2, y2) / 2;
    const double R = (b * b + 1) * h / 2 / b; // signed: the side of the chord the centre lies on
    a.r = std::fabs(R);
    const double phi = Geo::LineAngle(x1, y1, x2, y2) + Geo::PI / 2;
    // d is the centre's offset from the chord's middle along phi. Example: chord (0, 0)-(2, 0)
    // with b = 0.5 gives h = 1, R = 1.25, d = 0.75, so the centre is (1, 0.75) and the radius
    // 1.25; b = 1 gives d = 0 and puts the centre on the chord.
    const double d = R - h * b;
    // The chord's middle halved before adding: two coordinates near the largest double overflow.
    a.cx = x1 / 2 + x2 / 2 + d * std::cos(phi);
    a.cy = y1 / 2 + y2 / 2 + d * std::sin(phi);
    a.a1 = Geo::LineAngle(a.cx, a.cy, x1, y1);
    a.a2 = Geo::LineAngle(a.cx, a.cy, x2, y2);
    return a;
}

void glPLine::DrawBulgeArc(double x1, double y1, double x2, double y2, double b, double modX, double modY,
                           double modZ)
{
    const Arc a = BulgeArc(x1, y1, x2, y2, b);
    if (a.r == kStraight)
        return;
    GlApi& gl = GlApi::Current();
    const double s = b > 0 ? 1 : -1;
    // g is the sweep in the arc's turning sense, made non-negative. Example: b = 1 from (0, 0) to
    // (2, 0) gives a1 = pi, a2 = 0 and g = pi, and m rounds to 64 pieces.
    double g = s * (a.a2 - a.a1);
    while (g < 0)
        g += Geo::TWO_PI;
    const int m = Numbers::RoundToLong(g * 128 / 6.28);
    // A sweep that rounds to no piece emits only the start, and the next vertex then closes the
    // gap with a straight piece.
    if (m <= 0) {
        gl.Vertex3f(float(x1 - modX), float(y1 - modY), float(-modZ));
        return;
    }
    // j runs from 0 to m inclusive, so the arc ends on the next vertex, which the strip then
    // receives again.
    for (int j = 0; j <= m; ++j) {
        const double angle = a.a1 + s * j * (g / m);
        gl.Vertex3f(float(a.r * std::cos(angle) + a.cx - modX), float(a.r * std::sin(angle) + a.cy - modY),
                    float(-modZ));
    }
}

void glPLine::Draw(double modX, double modY, double modZ, int32_t)
{
    Geo::SetGLColor(lColor);
    Geo::SetGLLineType(LType);
    GlApi& gl = GlApi::Current();
    gl.LineWidth(float(LWidth));

    const int n = VertexCount();
    const double* p = m_Pts.data();
    auto x = [&](int k) { return p[3 * k]; };
    auto y = [&](int k) { return p[3 * k + 1]; };
    auto t = [&](int k) { return p[3 * k + 2]; };

    gl.Begin(GlApi::LINE_STRIP);
    // In 3D mode the third value is z, and nothing is curved.
    if (Is3DLine) {
        for (int k = 0; k < n; ++k)
            gl.Vertex3f(float(x(k) - modX), float(y(k) - modY), float(t(k) - modZ));
        if (m_Lclose && n > 0)
            gl.Vertex3f(float(x(0) - modX), float(y(0) - modY), float(t(0) - modZ));
    } else {
        auto point = [&](int k) { gl.Vertex3f(float(x(k) - modX), float(y(k) - modY), float(-modZ)); };
        for (int k = 0; k < n; ++k) {
            // The last vertex's bulge is not used here, because an open polyline has no segment
            // after it.
            if (t(k) != 0 && k < n - 1)
                DrawBulgeArc(x(k), y(k), x(k + 1), y(k + 1), t(k), modX, modY, modZ);
            else
                point(k);
        }
        if (m_Lclose && n > 0) {
            // Closing draws the last vertex's bulge as the arc back to vertex 0; without a bulge
            // the strip returns to vertex 0 in a straight piece.
            if (t(n - 1) != 0)
                DrawBulgeArc(x(n - 1), y(n - 1), x(0), y(0), t(n - 1), modX, modY, modZ);
            else
                point(0);
        }
    }
    gl.End();
}

void glPLine::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    // Turning and uniform scaling keep every bulge; a z stays where it is.
    VertexList::Transform(m_Pts, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale);
    m_stale = true;
}

void glPLine::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    VertexList::Scale(m_Pts, BasePtX, BasePtY, ScaleX, ScaleY);
    m_stale = true;
}

void glPLine::Mirror(double X1, double Y1, double X2, double Y2)
{
    VertexList::Mirror(m_Pts, X1, Y1, X2, Y2);
    // A reflected arc turns the other way. A z is a height above the drawing plane, which a
    // reflection in a line of that plane leaves alone.
    if (!Is3DLine)
        for (size_t i = 2; i < m_Pts.size(); i += 3)
            m_Pts[i] = -m_Pts[i];
    m_stale = true;
}

Scope glPLine::GetScope()
{
    if (!m_stale)
        return m_scope;
    m_scope = VertexList::Extent(m_Pts);
    m_stale = false;
    return m_scope;
}

glEntityPtr glPLine::Clone() const
{
    auto c = std::make_shared<glPLine>();
    c->setPts(m_Pts);
    c->setLclose(m_Lclose);
    c->Is3DLine = Is3DLine;
    c->lColor = lColor;
    c->LType = LType;
    c->LWidth = LWidth;
    c->setLayer(Layer());
    return c;
}

void glPLine::ToDWG()
{
    using namespace ModToDWG;
    const int n = VertexCount();
    if (Is3DLine) {
        // Only the 3 * n complete values are passed, which drops a trailing incomplete vertex.
        CadObjectPtr pl = Create("Add3DPoly", {std::vector<double>(m_Pts.begin(), m_Pts.begin() + 3 * n)});
        if (!pl)
            return;
        if (m_Lclose)
            Step([&] { pl->Put("Closed", true); });
        Finish(pl, lColor, LType, Layer());
        return;
    }
    // Plane mode exports x and y only; the bulges are set afterwards by vertex index.
    CadObjectPtr pl = Create("AddLightWeightPolyline", {VertexList::XY(m_Pts)});
    if (!pl)
        return;
    if (m_Lclose)
        Step([&] { pl->Put("Closed", true); });
    // The last vertex's bulge goes too: the CAD program uses it only when the polyline is closed.
    for (int k = 0; k < n; ++k)
        if (const double b = m_Pts[3 * k + 2]; b != 0)
            Step([&] { pl->Call("SetBulge", {int32_t(k), b}); });
    FinishPolyline(pl, lColor, LType, Layer());
}
