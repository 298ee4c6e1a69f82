#include "glArc.h"

#include "ArcStrip.h"
#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>

void glArc::setSPtX(double v)
{
    m_sPtX = v;
    m_stale = true;
}

void glArc::setSPtY(double v)
{
    m_sPtY = v;
    m_stale = true;
}

void glArc::setSPtAng(double v)
{
    m_sPtAng = v;
    m_stale = true;
}

void glArc::setRadius(double v)
{
    m_Radius = v;
    m_stale = true;
}

void glArc::setLength(double v)
{
    m_length = v;
    m_stale = true;
}

void glArc::setDirection(double v)
{
    m_Direction = Numbers::RoundToLong(v);
    m_stale = true;
}

bool glArc::Drawable() const
{
    return m_Radius != 0 && m_Radius != kHidden && std::isfinite(m_length / m_Radius);
}

void glArc::PointAt(double s, double& x, double& y, double& dir) const
{
    const double A = m_sPtAng, R = m_Radius;
    const int k = Turn();
    const double theta = s / R;
    const double along = R * std::sin(theta), across = k * R * (1 - std::cos(theta));
    x = m_sPtX + along * std::cos(A) - across * std::sin(A);
    y = m_sPtY + along * std::sin(A) + across * std::cos(A);
    dir = A + k * theta;
}

std::vector<double> glArc::GetPLine() const
{
    if (!Drawable())
        return {};
    const double segments = Numbers::Int(m_length) + 1;
    if (segments < 1)
        return {}; // a negative length has no points to hand out
    // One segment per drawing unit, up to a length no sheet holds: the list stays of a size that
    // can be made.
    const int m = static_cast<int>(std::min(segments, double(kMaxSegments)));
    std::vector<double> pts;
    pts.reserve(3 * (m + 1));
    for (int i = 0; i <= m; ++i) {
        double x, y, dir;
        PointAt(i * m_length / m, x, y, dir);
        pts.insert(pts.end(), {x, y, dir});
    }
    return pts;
}

void glArc::Draw(double modX, double modY, double modZ, int32_t)
{
    if (!Drawable())
        return;
    Geo::SetGLColor(lColor);
    Geo::SetGLLineType(LType);
    GlApi::Current().LineWidth(float(LWidth));
    ArcStrip strip;
    for (int i = 0; i <= 128; ++i) {
        double x, y, dir;
        PointAt(i * m_length / 128, x, y, dir);
        strip.Add(x - modX, y - modY, -modZ);
    }
    strip.Draw();
}

void glArc::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(m_sPtX, m_sPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, m_sPtX, m_sPtY);
    m_sPtAng += Alfer;
    Scale(PScale);
}

void glArc::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(m_sPtX, m_sPtY, BasePtX, BasePtY, ScaleX, ScaleY, m_sPtX, m_sPtY);
    Scale(ScaleX);
}

void glArc::Scale(double factor)
{
    m_Radius *= std::fabs(factor);
    m_length *= std::fabs(factor);
    // A negative factor turns the arc a half turn about its start point. Radius and length keep
    // their signs (the export hands the radius on) and the start direction takes the half turn:
    // every point of the arc lands where the negative factor put it.
    if (factor < 0)
        m_sPtAng += Geo::PI;
    m_stale = true;
}

void glArc::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(m_sPtX, m_sPtY, X1, Y1, X2, Y2);
    m_sPtAng = Geo::MirrorAngle(m_sPtAng, X1, Y1, X2, Y2);
    // The image of a left turn is a right turn; 0 means right, so it becomes a left turn of 1.
    m_Direction = m_Direction == 0 ? 1 : -m_Direction;
    m_stale = true;
}

Scope glArc::GetScope()
{
    if (!m_stale)
        return m_scope;
    Scope r{m_sPtX, m_sPtY, 0, m_sPtX, m_sPtY, 0};
    if (Drawable()) {
        for (int i = 1; i <= 8; ++i) {
            double x, y, dir;
            PointAt(i * m_length / 8, x, y, dir);
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            r[0] = std::min(r[0], x);
            r[1] = std::min(r[1], y);
            r[3] = std::max(r[3], x);
            r[4] = std::max(r[4], y);
        }
    }
    m_scope = r;
    m_stale = false;
    return m_scope;
}

glEntityPtr glArc::Clone() const
{
    auto c = std::make_shared<glArc>();
    c->lColor = lColor;
    c->LType = LType;
    c->LWidth = LWidth;
    c->setLayer(Layer());
    c->m_sPtX = m_sPtX;
    c->m_sPtY = m_sPtY;
    c->m_sPtAng = m_sPtAng;
    c->m_Radius = m_Radius;
    c->m_Direction = m_Direction;
    c->m_length = m_length;
    return c;
}

void glArc::ToDWG()
{
    if (!Drawable())
        return;
    using namespace ModToDWG;
    const double A = m_sPtAng, R = m_Radius, L = m_length;
    const int k = Turn();
    const double cx = m_sPtX + R * std::cos(A + k * Geo::HALF_PI);
    const double cy = m_sPtY + R * std::sin(A + k * Geo::HALF_PI);
    // The CAD program's arcs run counter-clockwise, so a right turn is sent from its end.
    const double start = k > 0 ? A - Geo::HALF_PI : A + Geo::HALF_PI - L / R;
    const double end = k > 0 ? A - Geo::HALF_PI + L / R : A + Geo::HALF_PI;
    Finish(Create("AddArc", {Point(cx, cy), R, start, end}), lColor, LType, Layer());
}
