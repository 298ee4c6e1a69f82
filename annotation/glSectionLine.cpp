#include "glSectionLine.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "Numbers.h"
#include "VertexList.h"

#include <algorithm>
#include <cmath>

void glSectionLine::setPts(std::vector<double> pts)
{
    m_Pts = std::move(pts);
    m_stale = true;
}

std::vector<double> glSectionLine::HatchLines()
{
    std::vector<double> hatch;
    const int vertices = VertexCount();
    double c = SpacingDist;
    if (!(c > 0) || vertices == 0)
        return hatch;

    const Scope e = GetScope();
    const double minX = e[0], minY = e[1], maxX = e[3], maxY = e[4];
    const double s45 = std::sin(Geo::PI / 4);
    const double span = (maxY - minY) * s45 + s45 * (maxX - minX);
    const double wanted = span / c;
    if (!std::isfinite(wanted))
        return hatch;
    // Lines 0 to n are tested against every edge: keep both the lines and the tests bounded.
    const long long limit = std::min<long long>(kMaxHatchLines, kMaxCrossingTests / vertices - 1);
    if (limit < 1)
        return hatch;
    int n;
    if (wanted > double(limit)) {
        c = span / double(limit);
        n = int(limit);
    } else {
        n = Numbers::RoundToLong(wanted);
    }

    const double* p = m_Pts.data();
    struct Crossing {
        double x, y;
    };
    Crossing found[8];
    for (int i = 0; i <= n; ++i) {
        // Line i rises at 45 degrees through (maxX - i c / s45, minY).
        const double shift = i * c / s45;
        const double px = maxX - shift, py = minY;
        int count = 0;
        for (int k = 0; k < vertices && count <= 8; ++k) {
            const int next = k + 1 < vertices ? k + 1 : 0; // the last edge closes the boundary
            const double x1 = p[3 * k], y1 = p[3 * k + 1], x2 = p[3 * next], y2 = p[3 * next + 1];
            const double dx = x2 - x1, dy = y2 - y1;
            const double den = dy - dx;
            if (den == 0)
                continue; // an edge parallel to the hatch is never crossed
            const double t = ((x1 - px) - (y1 - py)) / den;
            if (!(t >= 0 && t <= 1))
                continue;
            // The crossing as the way along the edge, not through products of coordinates: those
            // overflow for a boundary of far-apart points, whose extent is still a number.
            if (count < 8)
                found[count] = {x1 + t * dx, y1 + t * dy};
            ++count;
        }
        // An odd count (a line through a vertex counts it on both edges) or more than eight
        // crossings cannot be paired reliably: that line is left out.
        if (count == 0 || count % 2 != 0 || count > 8)
            continue;
        for (int j = 0; j < count; ++j)
            for (int k = j + 1; k < count; ++k)
                if (found[k].x < found[j].x)
                    std::swap(found[j], found[k]);
        for (int j = 0; j < count; ++j)
            hatch.insert(hatch.end(), {found[j].x, found[j].y});
    }
    return hatch;
}

void glSectionLine::Draw(double modX, double modY, double modZ, int32_t)
{
    GlApi& gl = GlApi::Current();
    Geo::SetGLColor(lColor);
    Geo::SetGLLineType(LType);
    gl.LineWidth(float(LWidth));
    const float z = float(-modZ);
    const int n = VertexCount();
    if (n > 0) {
        gl.Begin(GlApi::LINE_LOOP);
        for (int k = 0; k < n; ++k)
            gl.Vertex3f(float(m_Pts[3 * k] - modX), float(m_Pts[3 * k + 1] - modY), z);
        gl.End();
    }
    Geo::SetGLColor(Scolor);
    const std::vector<double> hatch = HatchLines();
    if (hatch.empty())
        return;
    gl.Begin(GlApi::LINES);
    for (size_t i = 0; i + 1 < hatch.size(); i += 2)
        gl.Vertex3f(float(hatch[i] - modX), float(hatch[i + 1] - modY), z);
    gl.End();
}

void glSectionLine::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    VertexList::Transform(m_Pts, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale);
    SpacingDist *= PScale;
    m_stale = true;
}

void glSectionLine::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    VertexList::Scale(m_Pts, BasePtX, BasePtY, ScaleX, ScaleY);
    m_stale = true;
}

void glSectionLine::Mirror(double X1, double Y1, double X2, double Y2)
{
    VertexList::Mirror(m_Pts, X1, Y1, X2, Y2);
    for (size_t i = 2; i < m_Pts.size(); i += 3)
        m_Pts[i] = -m_Pts[i];
    m_stale = true;
}

Scope glSectionLine::GetScope()
{
    if (m_stale) {
        m_scope = VertexList::Extent(m_Pts);
        m_stale = false;
    }
    return m_scope;
}

glEntityPtr glSectionLine::Clone() const
{
    auto c = std::make_shared<glSectionLine>();
    c->setPts(m_Pts);
    c->SpacingDist = SpacingDist;
    c->lColor = lColor;
    c->Scolor = Scolor;
    c->LType = LType;
    c->LWidth = LWidth;
    c->setLayer(Layer());
    return c;
}

void glSectionLine::ToDWG()
{
    using namespace ModToDWG;
    if (const CadObjectPtr boundary = Create("AddLightWeightPolyline", {VertexList::XY(m_Pts)})) {
        Step([&] { boundary->Put("Closed", true); });
        FinishPolyline(boundary, lColor, LType, Layer());
    }
    const std::vector<double> hatch = HatchLines();
    for (size_t i = 0; i + 3 < hatch.size(); i += 4)
        Finish(Create("AddLine", {Point(hatch[i], hatch[i + 1]), Point(hatch[i + 2], hatch[i + 3])}), Scolor, LType,
               Layer());
}
