/*
 * Implements the straight segment: drawing, the entity transforms applied to both ends, a cached
 * extent, copying, export, and the helper geometry used to build and trim outlines. Every end
 * setter and transform raises m_stale, and GetScope recomputes only then, so any code that moves
 * an end must do the same. Trim and TrimedbyPline first test with SegmentCrossed and only then ask
 * GetCrossPtLL for the point.
 */
#include "glLine.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"

#include <algorithm>
#include <cmath>

glLinePtr glLine::Offset(double Dist) const
{
    // A quarter turn clockwise from start -> end points to the right; both ends move alike, so the
    // copy stays parallel and equally long.
    const double a = Geo::VectorAngle(m_sPtX, m_sPtY, m_ePtX, m_ePtY) - Geo::HALF_PI;
    const Geo::Point3 s = Geo::PolarPoint(m_sPtX, m_sPtY, a, Dist);
    const Geo::Point3 e = Geo::PolarPoint(m_ePtX, m_ePtY, a, Dist);
    auto line = std::make_shared<glLine>();
    line->SetStart(s[0], s[1]);
    line->SetEnd(e[0], e[1]);
    line->lColor = lColor;
    line->LType = LType;
    line->LWidth = LWidth;
    line->setLayer(Layer());
    return line;
}

double glLine::GetAngle() const { return Geo::VectorAngle(m_sPtX, m_sPtY, m_ePtX, m_ePtY); }

double glLine::GetLength() const
{
    const double dx = m_ePtX - m_sPtX, dy = m_ePtY - m_sPtY;
    return std::sqrt(dx * dx + dy * dy);
}

double glLine::GetDistPtToLine(double PtX, double PtY) const
{
    const double dx = m_ePtX - m_sPtX, dy = m_ePtY - m_sPtY;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0)
        return 0;
    // The cross product of the direction with start -> point, over the length. Example: line (0,
    // 0)-(2, 0) and point (1, 3) give |2 * 3| / 2 = 3.
    return std::fabs(dx * (PtY - m_sPtY) - dy * (PtX - m_sPtX)) / std::sqrt(len2);
}

std::vector<double> glLine::GetCrossPtLL(double X1, double Y1, double X2, double Y2) const
{
    const double dx = m_ePtX - m_sPtX, dy = m_ePtY - m_sPtY;
    const double ex = X2 - X1, ey = Y2 - Y1;
    const double det = dx * ey - dy * ex;
    if (det == 0)
        return {0};
    const double C1 = m_ePtX * m_sPtY - m_sPtX * m_ePtY;
    const double C2 = X2 * Y1 - X1 * Y2;
    // Cramer's rule on the two line equations; det is the cross product of the directions.
    // Example: (0, 0)-(2, 0) against (1, -1)-(1, 1) gives det = 4, C1 = 0, C2 = -2, so the result
    // is (1, 0, 0).
    return {(ex * C1 - dx * C2) / det, (ey * C1 - dy * C2) / det, 0};
}

std::vector<double> glLine::GetCrossPt(const glLinePtr& oneL) const
{
    if (!oneL)
        return {0};
    return GetCrossPtLL(oneL->m_sPtX, oneL->m_sPtY, oneL->m_ePtX, oneL->m_ePtY);
}

bool glLine::SegmentCrossed(double X1, double Y1, double X2, double Y2) const
{
    const double dx = m_ePtX - m_sPtX, dy = m_ePtY - m_sPtY;
    const double d = dx * (Y2 - Y1) - (X2 - X1) * dy;
    if (d == 0)
        return false;
    // t is the fraction along the other segment from (X1, Y1) where this infinite line meets it.
    // Example: this line (0, 0)-(2, 0) and segment (1, -1)-(1, 1) give d = 4 and t = 0.5.
    const double t = ((X1 - m_sPtX) * dy - (Y1 - m_sPtY) * dx) / d;
    return t >= 0 && t <= 1;
}

bool glLine::Trim(const glLinePtr& Line, bool IsEndPt)
{
    if (!Line)
        return false;
    const double x1 = Line->m_sPtX, y1 = Line->m_sPtY, x2 = Line->m_ePtX, y2 = Line->m_ePtY;
    if (!SegmentCrossed(x1, y1, x2, y2))
        return false;
    const std::vector<double> p = GetCrossPtLL(x1, y1, x2, y2);
    if (p.size() < 2)
        return false;
    // Only the chosen end moves, so a crossing beyond the other end reverses the line's direction.
    if (IsEndPt)
        SetEnd(p[0], p[1]);
    else
        SetStart(p[0], p[1]);
    return true;
}

void glLine::TrimedbyPline(const std::vector<double>& Pts, bool isEndPtChange)
{
    if (Pts.size() < 6)
        return;
    // i steps one vertex at a time, and i + 5 < size keeps both vertices complete, so a trailing
    // incomplete vertex is never read.
    for (size_t i = 0; i + 5 < Pts.size(); i += 3) {
        const double x1 = Pts[i], y1 = Pts[i + 1], x2 = Pts[i + 3], y2 = Pts[i + 4];
        if (!SegmentCrossed(x1, y1, x2, y2))
            continue;
        const std::vector<double> p = GetCrossPtLL(x1, y1, x2, y2);
        if (p.size() < 2)
            continue;
        if (isEndPtChange)
            SetEnd(p[0], p[1]);
        else
            SetStart(p[0], p[1]);
        // Only the first crossed segment in list order trims the line.
        return;
    }
}

void glLine::Draw(double modX, double modY, double modZ, int32_t)
{
    // A line is never picked nor highlighted, whatever its Pitch: it loads no selection name.
    GlApi& gl = GlApi::Current();
    Geo::SetGLColor(lColor);
    Geo::SetGLLineType(LType);
    gl.LineWidth(static_cast<float>(LWidth));
    gl.Begin(GlApi::LINES);
    gl.Vertex3f(static_cast<float>(m_sPtX - modX), static_cast<float>(m_sPtY - modY), static_cast<float>(-modZ));
    gl.Vertex3f(static_cast<float>(m_ePtX - modX), static_cast<float>(m_ePtY - modY), static_cast<float>(-modZ));
    gl.End();
}

void glLine::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(m_sPtX, m_sPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, m_sPtX, m_sPtY);
    Geo::TransformPoint(m_ePtX, m_ePtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, m_ePtX, m_ePtY);
    m_stale = true;
}

void glLine::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(m_sPtX, m_sPtY, BasePtX, BasePtY, ScaleX, ScaleY, m_sPtX, m_sPtY);
    Geo::ScalePointXY(m_ePtX, m_ePtY, BasePtX, BasePtY, ScaleX, ScaleY, m_ePtX, m_ePtY);
    m_stale = true;
}

void glLine::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(m_sPtX, m_sPtY, X1, Y1, X2, Y2);
    Geo::MirrorPoint(m_ePtX, m_ePtY, X1, Y1, X2, Y2);
    m_stale = true;
}

Scope glLine::GetScope()
{
    // Rebuilt only after a change; a line's z range is always 0.
    if (m_stale) {
        m_scope = {ScopeMin(m_sPtX, m_ePtX), ScopeMin(m_sPtY, m_ePtY), 0,
                   ScopeMax(m_sPtX, m_ePtX), ScopeMax(m_sPtY, m_ePtY), 0};
        m_stale = false;
    }
    return m_scope;
}

std::shared_ptr<glEntity> glLine::Clone() const
{
    auto line = std::make_shared<glLine>();
    line->SetStart(m_sPtX, m_sPtY);
    line->SetEnd(m_ePtX, m_ePtY);
    line->lColor = lColor;
    line->LType = LType;
    line->LWidth = LWidth;
    // Pitch is not copied and stays 0.
    line->setLayer(Layer());
    return line;
}

void glLine::ToDWG()
{
    // LWidth is not sent; Finish receives the colour, line type and layer.
    const CadObjectPtr line =
        ModToDWG::Create("AddLine", {ModToDWG::Point(m_sPtX, m_sPtY), ModToDWG::Point(m_ePtX, m_ePtY)});
    ModToDWG::Finish(line, lColor, LType, Layer());
}
