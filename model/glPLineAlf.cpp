/*
 * Implements the direction-carrying path: each vertex holds x, y and the direction alf, which Draw
 * uses as depth and which the transforms turn or reflect along with the points. Walk is the
 * distance walk shared by getPt and getNormal. FirstCrossing, built on LineCrossesSegment and
 * LineSegmentCross, finds where a line meets the path for TrimedbyLine. Every change raises
 * m_stale, so GetScope recomputes its cached extent.
 */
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

void glPLineAlf::AppendPLine(const glPLineAlf& onePLine)
{
    // The tail is copied before this list is resized, so appending the path to itself still reads
    // intact values; the resize also drops this path's trailing incomplete vertex.
    const std::vector<double> tail(onePLine.m_Pts.begin(), onePLine.m_Pts.begin() + 3 * onePLine.VertexCount());
    m_Pts.resize(3 * VertexCount());
    m_Pts.insert(m_Pts.end(), tail.begin(), tail.end());
    m_stale = true;
}

std::optional<std::array<double, 3>> glPLineAlf::Walk(double D, bool fromEnd, double& length) const
{
    const int n = VertexCount();
    length = 0;
    // Segments are visited in walk order. When nothing is found, length is left as the whole path
    // length.
    for (int s = 0; s + 1 < n; ++s) {
        // Segment s of the walk runs from vertex a to vertex b.
        const int ia = fromEnd ? n - 1 - s : s, ib = fromEnd ? ia - 1 : ia + 1;
        const double* a = m_Pts.data() + 3 * ia;
        const double* b = m_Pts.data() + 3 * ib;
        const double l = Geo::Distance2D(a[0], a[1], b[0], b[1]);
        if (length + l > D) { // never for a segment of length 0
            // Example: vertices (0, 0), (3, 0), (3, 4) and D = 5 forward. The first segment brings
            // length to 3; the second has l = 4 and f = 0.5, giving (3, 2) with alf halfway
            // between the two vertices' directions.
            const double f = (D - length) / l;
            return std::array<double, 3>{a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f,
                                         a[2] + (b[2] - a[2]) * f};
        }
        length += l;
    }
    return std::nullopt;
}

std::array<double, 3> glPLineAlf::getPt(double Dist) const
{
    const int n = VertexCount();
    if (n == 0)
        throw std::out_of_range("glPLineAlf::getPt: the path has no vertex");
    // A negative or NaN Dist fails this comparison and becomes 0.
    const double D = Dist > 0 ? Dist : 0;
    double length = 0;
    if (auto p = Walk(D, false, length))
        return *p;
    const double* last = m_Pts.data() + 3 * (n - 1);
    // Beyond the end, the remaining distance is laid off from the last vertex along its alf; on
    // the example path, Dist = 9 lands 2 past (3, 4). A path with a single vertex always lands
    // here.
    const Geo::Point3 q = Geo::PolarPoint(last[0], last[1], last[2], D - length);
    return {q[0], q[1], last[2]};
}

glLinePtr glPLineAlf::getNormal(double Dist, double LineLength, bool EndStart) const
{
    const int n = VertexCount();
    if (n == 0)
        throw std::out_of_range("glPLineAlf::getNormal: the path has no vertex");
    const double D = Dist > 0 ? Dist : 0;
    double length = 0;
    std::array<double, 3> p;
    if (auto q = Walk(D, EndStart, length)) {
        p = *q;
    } else {
        // Past the end of the walk, the vertex where the walk ends is used, which is the first one
        // when walking from the end.
        const double* v = m_Pts.data() + (EndStart ? 0 : 3 * (n - 1));
        p = {v[0], v[1], v[2]};
    }
    // The cross line runs along alf - pi/2, the right-hand side, so the start at -LineLength / 2
    // lies on the left. Walking from the end does not reverse alf. Example: LineLength 10 puts
    // each end 5 from the path point.
    const double across = p[2] - Geo::HALF_PI;
    const Geo::Point3 s = Geo::PolarPoint(p[0], p[1], across, -LineLength / 2);
    const Geo::Point3 e = Geo::PolarPoint(p[0], p[1], across, LineLength / 2);
    auto line = std::make_shared<glLine>();
    line->setsPtX(s[0]);
    line->setsPtY(s[1]);
    line->setePtX(e[0]);
    line->setePtY(e[1]);
    line->setLayer(Layer());
    line->lColor = lColor;
    line->LType = LType;
    line->LWidth = LWidth;
    return line;
}

bool glPLineAlf::LineCrossesSegment(const glLine& line, double x1, double y1, double x2, double y2)
{
    const double dx = line.ePtX() - line.sPtX(), dy = line.ePtY() - line.sPtY();
    const double ex = x2 - x1, ey = y2 - y1;
    const double de = dx * ey - dy * ex;
    if (de == 0)
        return false;
    // t is the fraction along the segment from (x1, y1), the same test glLine uses for its own
    // trimming.
    const double t = -(dx * (y1 - line.sPtY()) - dy * (x1 - line.sPtX())) / de;
    return t >= 0 && t <= 1;
}

std::optional<std::array<double, 3>> glPLineAlf::LineSegmentCross(const glLine& line, double x1, double y1, double x2,
                                                                   double y2)
{
    const double sx = line.sPtX(), sy = line.sPtY(), ex = line.ePtX(), ey = line.ePtY();
    // Each line is written as a x + b y = c; det is zero for parallel lines.
    const double a1 = ey - sy, b1 = sx - ex, c1 = a1 * sx + b1 * sy;
    const double a2 = y2 - y1, b2 = x1 - x2, c2 = a2 * x1 + b2 * y1;
    const double det = a1 * b2 - a2 * b1;
    if (det == 0)
        return std::nullopt;
    // By Cramer's rule; the segment's direction as the third value lets the crossing stand as a
    // vertex of this path.
    return std::array<double, 3>{(c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det,
                                 Geo::VectorAngle(x1, y1, x2, y2)};
}

std::optional<std::pair<int, std::array<double, 3>>> glPLineAlf::FirstCrossing(const glLine& line) const
{
    // Segments are scanned from the first vertex, so the earliest crossed segment in vertex order
    // wins.
    for (int k = 0; k + 1 < VertexCount(); ++k) {
        const double* a = m_Pts.data() + 3 * k;
        if (!LineCrossesSegment(line, a[0], a[1], a[3], a[4]))
            continue;
        if (auto c = LineSegmentCross(line, a[0], a[1], a[3], a[4]))
            return std::pair{k, *c};
    }
    return std::nullopt;
}

void glPLineAlf::TrimedbyLine(const glLinePtr& Line1, const glLinePtr& Line2)
{
    if (VertexCount() < 2 || !Line1 || !Line2)
        return;
    const auto c1 = FirstCrossing(*Line1);
    const auto c2 = FirstCrossing(*Line2);
    if (!c1 || !c2)
        return;
    // The earlier crossing along the path starts the new list; on one segment Line1's does.
    const bool inOrder = c1->first <= c2->first;
    const auto& [i, first] = inOrder ? *c1 : *c2;
    const auto& [j, last] = inOrder ? *c2 : *c1;
    // Example: Line1 crosses segment 3 and Line2 segment 1, so the new list is Line2's crossing,
    // then vertices 2 and 3, then Line1's crossing. With both crossings on one segment the vertex
    // range is empty and two points remain.
    std::vector<double> pts(first.begin(), first.end());
    pts.insert(pts.end(), m_Pts.begin() + 3 * (i + 1), m_Pts.begin() + 3 * (j + 1));
    pts.insert(pts.end(), last.begin(), last.end());
    m_Pts = std::move(pts);
    m_stale = true;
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
    // The path turns with the drawing, so each stored direction turns by Alfer too, with no wrap
    // into 0 to 2 pi.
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
    // Only x and y are exported; the directions are not sent and no bulges are set, so every
    // segment stays straight.
    CadObjectPtr pl = Create("AddLightWeightPolyline", {VertexList::XY(m_Pts)});
    if (!pl)
        return;
    if (m_Lclose)
        Step([&] { pl->Put("Closed", true); });
    FinishPolyline(pl, lColor, LType, Layer());
}
