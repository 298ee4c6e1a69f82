#include "glDimAng.h"

#include "DimConventions.h"
#include "Geo.h"
#include "ModToDWG.h"
#include "Numbers.h"
#include "glArcGeo.h"
#include "glDimStyle.h"
#include "glLine.h"
#include "glText.h"

#include <algorithm>

QString glDimAng::ShownText() const
{
    if (!Value.isEmpty())
        return Prefix + Value + Suffix;
    // Not brought into one turn: a second leg of a smaller direction gives a negative angle.
    const double s = Geo::LineAngle(m_insPtX, m_insPtY, m_sPtX, m_sPtY);
    const double e = Geo::LineAngle(m_insPtX, m_insPtY, m_ePtX, m_ePtY);
    const double degrees = Numbers::Round((e - s) * 180 / Geo::PI, 2);
    return Prefix + Numbers::Format(degrees, QStringLiteral("0.####")) + Suffix;
}

void glDimAng::Draw(double modX, double modY, double modZ, int32_t)
{
    const auto style = glDimStyle::Current();
    const double gs = style->GlobalScale;
    const double s = Geo::LineAngle(m_insPtX, m_insPtY, m_sPtX, m_sPtY);
    const double e = Geo::LineAngle(m_insPtX, m_insPtY, m_ePtX, m_ePtY);

    glArcGeo arc;
    arc.cPtX = m_insPtX;
    arc.cPtY = m_insPtY;
    arc.Radius = m_Dimdist;
    arc.StartD = s;
    arc.EndD = e;
    arc.lColor = style->lColor;
    // A fresh arc has width 0, which OpenGL refuses, leaving whatever width the entity drawn
    // before set (3 after a highlighted dimension): the arc is drawn 1 wide like the lines.
    arc.LWidth = 1;

    // Each extension line runs from its point towards the arc and a little past it, inwards from
    // a point outside the arc, outwards from one inside.
    glLine leg;
    leg.lColor = style->lColor;
    auto legTo = [&](double px, double py, double angle) {
        const double over = style->OverDist * gs;
        const double r =
            Geo::Distance2D(m_insPtX, m_insPtY, px, py) >= m_Dimdist ? m_Dimdist - over : m_Dimdist + over;
        const Geo::Point3 end = Geo::PolarPoint(m_insPtX, m_insPtY, angle, r);
        leg.setsPtX(px);
        leg.setsPtY(py);
        leg.setePtX(end[0]);
        leg.setePtY(end[1]);
    };

    // The text outside the middle of the arc, along its tangent.
    const Geo::Point3 p1 = Geo::PolarPoint(m_insPtX, m_insPtY, s, m_Dimdist);
    const Geo::Point3 p2 = Geo::PolarPoint(m_insPtX, m_insPtY, e, m_Dimdist);
    const double b = Geo::LineAngle(m_insPtX, m_insPtY, (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2);
    const Geo::Point3 at = Geo::PolarPoint(m_insPtX, m_insPtY, b, m_Dimdist + DimConventions::TextDistance());
    glText text = DimConventions::LabelText(
        {.text = ShownText(), .x = at[0], .y = at[1], .angle = b - Geo::PI / 2, .align = 4, .fontWH = 1});

    DimConventions::WithPickName(Pitch(), [&] {
        arc.Draw(modX, modY, modZ, 0);
        legTo(m_sPtX, m_sPtY, s);
        leg.Draw(modX, modY, modZ, 0);
        text.Draw(modX, modY, modZ, 0);
        legTo(m_ePtX, m_ePtY, e);
        leg.Draw(modX, modY, modZ, 0);
    });
}

void glDimAng::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(m_insPtX, m_insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, m_insPtX, m_insPtY);
    Geo::TransformPoint(m_sPtX, m_sPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, m_sPtX, m_sPtY);
    Geo::TransformPoint(m_ePtX, m_ePtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, m_ePtX, m_ePtY);
    m_Dimdist *= PScale;
    m_stale = true;
}

void glDimAng::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(m_insPtX, m_insPtY, BasePtX, BasePtY, ScaleX, ScaleY, m_insPtX, m_insPtY);
    Geo::ScalePointXY(m_sPtX, m_sPtY, BasePtX, BasePtY, ScaleX, ScaleY, m_sPtX, m_sPtY);
    Geo::ScalePointXY(m_ePtX, m_ePtY, BasePtX, BasePtY, ScaleX, ScaleY, m_ePtX, m_ePtY);
    m_Dimdist *= ScaleX;
    m_stale = true;
}

void glDimAng::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(m_insPtX, m_insPtY, X1, Y1, X2, Y2);
    Geo::MirrorPoint(m_sPtX, m_sPtY, X1, Y1, X2, Y2);
    Geo::MirrorPoint(m_ePtX, m_ePtY, X1, Y1, X2, Y2);
    // A reflection turns counter-clockwise into clockwise: without the exchange the image would
    // measure the other side of the vertex (270 degrees for a right angle).
    std::swap(m_sPtX, m_ePtX);
    std::swap(m_sPtY, m_ePtY);
    m_stale = true;
}

Scope glDimAng::GetScope()
{
    if (m_stale) {
        m_scope = {std::min({m_insPtX, m_sPtX, m_ePtX}), std::min({m_insPtY, m_sPtY, m_ePtY}), 0,
                   std::max({m_insPtX, m_sPtX, m_ePtX}), std::max({m_insPtY, m_sPtY, m_ePtY}), 0};
        m_stale = false;
    }
    return m_scope;
}

glEntityPtr glDimAng::Clone() const
{
    auto copy = std::make_shared<glDimAng>();
    copy->setinsPtX(m_insPtX);
    copy->setinsPtY(m_insPtY);
    copy->setsPtX(m_sPtX);
    copy->setsPtY(m_sPtY);
    copy->setePtX(m_ePtX);
    copy->setePtY(m_ePtY);
    copy->setDimdist(m_Dimdist);
    copy->Value = Value;
    copy->setPitch(Pitch());
    copy->Prefix = Prefix;
    copy->Suffix = Suffix;
    return copy;
}

void glDimAng::ToDWG()
{
    using namespace ModToDWG;
    const auto style = glDimStyle::Current();
    const double s = Geo::LineAngle(m_insPtX, m_insPtY, m_sPtX, m_sPtY);
    const double e = Geo::LineAngle(m_insPtX, m_insPtY, m_ePtX, m_ePtY);
    const Geo::Point3 arc = Geo::PolarPoint(m_insPtX, m_insPtY, (s + e) / 2, m_Dimdist);
    const CadObjectPtr dim = Create(QStringLiteral("AddDim3PointAngular"),
                                    {Point(m_insPtX, m_insPtY), Point(m_sPtX, m_sPtY), Point(m_ePtX, m_ePtY),
                                     Point(arc[0], arc[1])});
    if (!dim)
        return;
    Step([&] { AcadColor(style->lColor, dim); });
    // Without a typed value the drawing shows its own measurement.
    if (!Value.isEmpty())
        Step([&] { dim->Put("TextOverride", Prefix + Value + Suffix); });
    Step([&] { dim->Put("ScaleFactor", style->GlobalScale); });
    Step([&] { dim->Put("VerticalTextPosition", int16_t(1)); });
    Step([&] { dim->Put("TextGap", int16_t(1)); });
    Step([&] { AcadLayer(dim, Layer()); });
}
