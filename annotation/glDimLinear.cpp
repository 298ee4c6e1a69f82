/*
 * Builds an aligned linear dimension between two points: the dimension line at Dimdist style units
 * (times GlobalScale) from them, two extension lines, two arrows and the length text. BasePoints
 * and Geometry produce one layout, which Draw renders and ToDWGExploded exports piece by piece;
 * ToDWG instead hands an untwisted dimension to the drawing as an aligned dimension. GetScope
 * keeps its box until a point moves or a style value it used changes. Moving or scaling the points
 * leaves Dimdist alone, so the line's offset follows the style, not the model.
 */
#include "glDimLinear.h"

#include "Geo.h"
#include "ModToDWG.h"
#include "glDimStyle.h"
#include "glLine.h"

#include <algorithm>
#include <cmath>

namespace {

// Returns -1, 0 or 1; a zero distance gives zero offsets and zero extensions.
double Sgn(double v) { return (v > 0) - (v < 0); }

struct Pt {
    double x, y;
};

Pt Polar(Pt p, double angle, double distance)
{
    const Geo::Point3 q = Geo::PolarPoint(p.x, p.y, angle, distance);
    return {q[0], q[1]};
}

// The base points of the extension lines and the distance of the dimension line from them, for
// the offset direction theta: a shrunk dimension moves its base points 8 style units towards the
// dimension line and keeps the line where it was.
struct Base {
    Pt b1, b2;
    double d;
};

// Example with dimdist 20 and gs 1: the base points move 8 towards the line and d is 12, so the
// line stays at 20; with dimdist −20 the shift is −8 and d is −12.
Base BasePoints(Pt s, Pt e, double theta, double dimdist, bool shrink, double gs)
{
    if (!shrink)
        return {s, e, dimdist * gs};
    const double shift = 8 * Sgn(dimdist);
    return {Polar(s, theta, shift * gs), Polar(e, theta, shift * gs), (dimdist - shift) * gs};
}

} // namespace

QString glDimLinear::ShownText() const
{
    return DimConventions::ShownLengthText(Value, Prefix, Suffix, Geo::Distance2D(m_sPtX, m_sPtY, m_ePtX, m_ePtY));
}

DimConventions::Parts glDimLinear::Geometry() const
{
    const auto style = glDimStyle::Current();
    const double gs = style->GlobalScale;
    const double tw = m_TwistAngle * Geo::PI / 180;
    const double alpha = Geo::LineAngle(m_sPtX, m_sPtY, m_ePtX, m_ePtY);
    // A positive Dimdist puts the line to the right of the direction from the start point to the
    // end point, and the twist turns that offset direction further clockwise.
    const double theta = alpha - Geo::PI / 2 - tw;
    const Base b = BasePoints({m_sPtX, m_sPtY}, {m_ePtX, m_ePtY}, theta, m_Dimdist, ShrinkLine, gs);
    const Pt da = Polar(b.b1, theta, b.d), db = Polar(b.b2, theta, b.d);

    // Each extension line starts OffsetDist from its base point and passes the dimension line by
    // OverDist, on the side away from the measured points.
    const double from = Sgn(b.d) * style->OffsetDist * gs - b.d;
    const double to = Sgn(b.d) * style->OverDist * gs;
    const Pt e1a = Polar(da, theta, from), e1b = Polar(da, theta, to);
    const Pt e2a = Polar(db, theta, from), e2b = Polar(db, theta, to);

    DimConventions::Parts parts;
    parts.lines = {{da.x, da.y, db.x, db.y}, {e1a.x, e1a.y, e1b.x, e1b.y}, {e2a.x, e2a.y, e2b.x, e2b.y}};
    // The tips on the extension lines, the bodies towards the inside.
    parts.arrows = {{da.x, da.y, alpha - Geo::PI}, {db.x, db.y, alpha}};
    const DimConventions::TextPlace place = DimConventions::TextAboveLine(da.x, da.y, db.x, db.y, tw);
    parts.label.text = ShownText();
    parts.label.x = place.x;
    parts.label.y = place.y;
    parts.label.angle = place.angle;
    parts.label.fontWH = style->TextWH;
    return parts;
}

void glDimLinear::Draw(double modX, double modY, double modZ, int32_t PickName)
{
    DimConventions::DrawDimension(Geometry(), modX, modY, modZ, Pitch(), PickName);
}

void glDimLinear::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(m_sPtX, m_sPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, m_sPtX, m_sPtY);
    Geo::TransformPoint(m_ePtX, m_ePtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, m_ePtX, m_ePtY);
    m_stale = true;
}

void glDimLinear::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(m_sPtX, m_sPtY, BasePtX, BasePtY, ScaleX, ScaleY, m_sPtX, m_sPtY);
    Geo::ScalePointXY(m_ePtX, m_ePtY, BasePtX, BasePtY, ScaleX, ScaleY, m_ePtX, m_ePtY);
    m_stale = true;
}

void glDimLinear::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(m_sPtX, m_sPtY, X1, Y1, X2, Y2);
    Geo::MirrorPoint(m_ePtX, m_ePtY, X1, Y1, X2, Y2);
    // Negating Dimdist keeps the dimension line on the mirrored side of the points, since a
    // reflection reverses the side the perpendicular turns to.
    m_Dimdist = -m_Dimdist;
    m_stale = true;
}

Scope glDimLinear::GetScope()
{
    const auto style = glDimStyle::Current();
    const double gs = style->GlobalScale;
    ScopeCache& c = m_cache;
    // The box is reused only while no setter or transform has marked it stale and the four style
    // values it was computed from are unchanged.
    if (!m_stale && c.globalScale == gs && c.textHeight == style->TextHeight &&
        c.textOffset == style->TextOffsetDist && c.overDist == style->OverDist)
        return c.scope;

    const double theta = Geo::LineAngle(m_sPtX, m_sPtY, m_ePtX, m_ePtY) - Geo::PI / 2;
    const double d = m_Dimdist * gs;
    const Pt da = Polar({m_sPtX, m_sPtY}, theta, d), db = Polar({m_ePtX, m_ePtY}, theta, d);
    const double over = Sgn(d) * style->OverDist * gs;
    const Pt mid{(m_sPtX + m_ePtX) / 2, (m_sPtY + m_ePtY) / 2};
    const double a = Geo::LineAngle(da.x, da.y, db.x, db.y);
    const double textFar = (style->TextHeight + style->TextOffsetDist) * gs;
    // The thresholds are π/2 and 3π/2 rounded. Example: points (0,0) to (10,0) with d 12 give a
    // line running right, so the edge lies d − textFar along theta from the middle, textFar short
    // of the line towards the points; for a line running left it lies textFar beyond the line.
    const Pt edge = (a >= 1.5708 && a <= 4.7124) ? Polar(mid, a + Geo::PI / 2, -d - textFar)
                                                 : Polar(mid, a - Geo::PI / 2, d - textFar);
    const Pt pts[] = {da, db, Polar(da, theta, over), Polar(db, theta, over), edge};

    // Seeded from da, so the minimum and maximum start from a real point.
    Scope r{pts[0].x, pts[0].y, 0, pts[0].x, pts[0].y, 0};
    for (const Pt& p : pts) {
        r[0] = std::min(r[0], p.x);
        r[1] = std::min(r[1], p.y);
        r[3] = std::max(r[3], p.x);
        r[4] = std::max(r[4], p.y);
    }
    c = {r, gs, style->TextHeight, style->TextOffsetDist, style->OverDist};
    m_stale = false;
    return r;
}

glEntityPtr glDimLinear::Clone() const
{
    auto copy = std::make_shared<glDimLinear>();
    copy->setsPtX(m_sPtX);
    copy->setsPtY(m_sPtY);
    copy->setePtX(m_ePtX);
    copy->setePtY(m_ePtY);
    copy->setDimdist(m_Dimdist);
    copy->Value = Value;
    copy->lColor = lColor;
    copy->setPitch(Pitch());
    copy->setTwistAngle(m_TwistAngle);
    copy->Prefix = Prefix;
    copy->Suffix = Suffix;
    copy->ShrinkLine = ShrinkLine;
    return copy;
}

void glDimLinear::ToDWG()
{
    using namespace ModToDWG;
    // Linear dimensions go to their own layer, and keep it.
    setLayer(QStringLiteral("标注"));
    // A twisted dimension goes out as separate lines, arrows and text, because the aligned
    // dimension below carries no twist.
    if (m_TwistAngle != 0) {
        ToDWGExploded();
        return;
    }
    const auto style = glDimStyle::Current();
    const double gs = style->GlobalScale;
    const double theta = Geo::LineAngle(m_sPtX, m_sPtY, m_ePtX, m_ePtY) - Geo::PI / 2;
    const Base b = BasePoints({m_sPtX, m_sPtY}, {m_ePtX, m_ePtY}, theta, m_Dimdist, ShrinkLine, gs);
    // The third point places the drawing's dimension line b.d from the middle of the base points,
    // where Geometry puts it.
    const Pt t = Polar({(b.b1.x + b.b2.x) / 2, (b.b1.y + b.b2.y) / 2}, theta, b.d); // middle of the line

    const CadObjectPtr dim =
        Create(QStringLiteral("AddDimAligned"), {Point(b.b1.x, b.b1.y), Point(b.b2.x, b.b2.y), Point(t.x, t.y)});
    if (!dim)
        return;
    Step([&] { AcadColor(lColor, dim); });
    Step([&] { dim->Put("TextOverride", ShownText()); });
    Step([&] { dim->Put("ScaleFactor", gs); });
    Step([&] { dim->Put("VerticalTextPosition", int16_t(1)); });
    Step([&] { dim->Put("TextGap", style->TextOffsetDist); });
    Step([&] { dim->Put("TextInside", true); });
    Step([&] { AcadLayer(dim, Layer()); });
}

void glDimLinear::ToDWGExploded()
{
    using namespace ModToDWG;
    const auto style = glDimStyle::Current();
    const DimConventions::Parts parts = Geometry();
    glLine line;
    line.setLayer(Layer());
    line.lColor = style->lColor;
    for (const DimConventions::Segment& s : parts.lines) {
        line.setsPtX(s.x1);
        line.setsPtY(s.y1);
        line.setePtX(s.x2);
        line.setePtY(s.y2);
        line.ToDWG();
    }
    // Each arrow and the text go out on their own: a drawing without the arrow block still gets
    // the measurement.
    const double size = style->ArrowHeadSize * style->GlobalScale;
    for (const DimConventions::Arrow& a : parts.arrows)
        Create(QStringLiteral("InsertBlock"), {Point(a.x, a.y), QStringLiteral("ARR-1"), size, size, size, a.angle});
    DimConventions::ExportLabel(parts.label, Layer());
}
