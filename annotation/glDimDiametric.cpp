/*
 * Lays out and exports a diameter dimension. Geometry uses Fits to choose the layout: the value
 * text inside the circle between outward-pointing arrows, or outside, beyond short lines whose
 * arrows point inward. Draw hands that layout to DimConventions::DrawDimension. ToDWG measures the
 * text again at the style's length scale and sends the drawing either a diametric dimension or,
 * when the line runs along x with a long text, an aligned one. Sizes are read from
 * glDimStyle::Current on each call, so nothing is kept between calls.
 */
#include "glDimDiametric.h"

#include "Geo.h"
#include "ModToDWG.h"
#include "Numbers.h"
#include "glDimStyle.h"
#include "glText.h"

#include <cmath>

namespace {

// The width factor of diameter texts: fixed, not the style's.
constexpr double kFontWH = 0.78;

} // namespace

QString glDimDiametric::ShownText(double lengthScale) const
{
    if (!Value.isEmpty())
        return Prefix + Value + Suffix;
    // Example: Radius 75 gives D150 at lengthScale 1 and D300 at lengthScale 2; a typed Value
    // skips both the measurement and the D.
    const double diameter = Numbers::Round(2 * Radius * lengthScale, 2);
    return Prefix + QStringLiteral("D") + Numbers::Format(diameter, QStringLiteral("0.####")) + Suffix;
}

bool glDimDiametric::Fits(double length, double spare) const
{
    const auto style = glDimStyle::Current();
    const double gs = style->GlobalScale;
    // Worked example with TextHeight 3, GlobalScale 1 and ArrowHeadSize 2: a length of 4 needs 4 ×
    // 3 × 0.78 + 2 × 2 = 13.36, so any radius above 6.68 fits; the test is strict, so a diameter
    // of exactly 13.36 does not.
    return 2 * Radius > (length + spare) * style->TextHeight * kFontWH * gs + 2 * style->ArrowHeadSize * gs;
}

DimConventions::Parts glDimDiametric::Geometry() const
{
    const auto style = glDimStyle::Current();
    const double gs = style->GlobalScale;
    const double a = Angle * Geo::PI / 180;
    const double dx = std::cos(a), dy = std::sin(a);
    const double r = Radius;

    DimConventions::Parts parts;
    parts.label.text = ShownText(1); // the view shows the model diameter
    parts.label.angle = a;           // never turned for reading
    parts.label.fontWH = kFontWH;
    glText measure;
    measure.Text = parts.label.text;
    // The text is measured with a default glText, and Fits scales that length by the style's
    // character width.
    if (Fits(measure.GetTextLength(), 0)) {
        parts.lines = {{cPtX - r * dx, cPtY - r * dy, cPtX + r * dx, cPtY + r * dy}};
        // Tips on the circle, pointing outwards.
        parts.arrows = {{cPtX - r * dx, cPtY - r * dy, a + Geo::PI}, {cPtX + r * dx, cPtY + r * dy, a}};
        // Inside, the text sits TextDistance from the centre, across the line, not at a distance
        // taken from the radius.
        const Geo::Point3 t = Geo::PolarPoint(cPtX, cPtY, a + Geo::PI / 2, DimConventions::TextDistance());
        parts.label.x = t[0];
        parts.label.y = t[1];
        parts.label.align = 4;
    } else {
        // Outside: short lines beyond the circle with the arrows pointing in at it.
        const double out = r + 2 * style->ArrowHeadSize * gs;
        parts.lines = {{cPtX - r * dx, cPtY - r * dy, cPtX - out * dx, cPtY - out * dy},
                       {cPtX + r * dx, cPtY + r * dy, cPtX + out * dx, cPtY + out * dy}};
        parts.arrows = {{cPtX - r * dx, cPtY - r * dy, a}, {cPtX + r * dx, cPtY + r * dy, a + Geo::PI}};
        // The text starts past the positive end of the diameter by the text gap plus one arrow
        // length.
        const Geo::Point3 t =
            Geo::PolarPoint(cPtX, cPtY, a, r + (style->TextOffsetDist + style->ArrowHeadSize) * gs);
        parts.label.x = t[0];
        parts.label.y = t[1];
        parts.label.align = 0; // starts on its baseline beyond the arrow
    }
    return parts;
}

void glDimDiametric::Draw(double modX, double modY, double modZ, int32_t PickName)
{
    DimConventions::DrawDimension(Geometry(), modX, modY, modZ, Pitch(), PickName);
}

void glDimDiametric::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(cPtX, cPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, cPtX, cPtY);
    Radius *= PScale;
}

void glDimDiametric::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(cPtX, cPtY, BasePtX, BasePtY, ScaleX, ScaleY, cPtX, cPtY);
    Radius *= ScaleX;
}

void glDimDiametric::Mirror(double X1, double Y1, double X2, double Y2) { Geo::MirrorPoint(cPtX, cPtY, X1, Y1, X2, Y2); }

Scope glDimDiametric::GetScope()
{
    // fabs keeps the box the right way round for a negative Radius; for Radius 10 the half side h
    // is about 7.07.
    const double h = std::fabs(std::sin(Geo::PI / 4) * Radius);
    return {cPtX - h, cPtY - h, 0, cPtX + h, cPtY + h, 0};
}

glEntityPtr glDimDiametric::Clone() const
{
    auto copy = std::make_shared<glDimDiametric>();
    copy->cPtX = cPtX;
    copy->cPtY = cPtY;
    copy->Radius = Radius;
    copy->Value = Value;
    copy->Angle = Angle;
    copy->setPitch(Pitch());
    copy->Prefix = Prefix;
    copy->Suffix = Suffix;
    return copy;
}

void glDimDiametric::ToDWG()
{
    using namespace ModToDWG;
    const auto style = glDimStyle::Current();
    const double gs = style->GlobalScale, th = style->TextHeight;
    const double a = Angle * Geo::PI / 180;
    const double dx = std::cos(a), dy = std::sin(a);
    // The drawing carries the printed diameter, at the length scale.
    const QString text = ShownText(style->LengthScale);
    glText measure;
    measure.Text = text;
    const double length = measure.GetTextLength();
    const CadValue p1 = Point(cPtX - Radius * dx, cPtY - Radius * dy);
    const CadValue p2 = Point(cPtX + Radius * dx, cPtY + Radius * dy);

    Geo::Point3 t;
    if (Fits(length, 0)) {
        // When the text fits, its position is taken at the fixed direction 3π/4 from the centre,
        // whatever Angle is.
        t = Geo::PolarPoint(cPtX, cPtY, 3 * Geo::PI / 4, DimConventions::TextDistance());
    } else {
        // Otherwise q lies on the positive side along Angle, past the circle by OverDist plus half
        // the text's length with one extra character, and t then steps half a text height across
        // the line.
        const Geo::Point3 q =
            Geo::PolarPoint(cPtX, cPtY, a, style->OverDist * gs + Radius + (length + 1) * th * kFontWH * gs / 2);
        t = Geo::PolarPoint(q[0], q[1], a + Geo::PI / 2, th * gs / 2);
    }

    CadObjectPtr dim;
    // With two characters of spare, a text that just fits with none still takes the aligned form
    // here, so more texts go aligned than are drawn outside in the view.
    if (!Fits(length, 2) && Angle == 0) {
        // Along x with a long text: an aligned dimension over the diameter, text above it.
        dim = Create(QStringLiteral("AddDimAligned"), {p1, p2, Point(t[0], t[1])});
        if (!dim)
            return;
        Step([&] { dim->Put("TextGap", style->TextOffsetDist); });
        Step([&] { dim->Put("TextPosition", Point(t[0], t[1] + th * gs / 2)); });
    } else {
        dim = Create(QStringLiteral("AddDimDiametric"), {p1, p2, 1.0});
        if (!dim)
            return;
        Step([&] { dim->Put("TextGap", 1.0); });
        Step([&] { dim->Put("TextPosition", Point(t[0], t[1])); });
        Step([&] { dim->Put("VerticalTextPosition", int16_t(1)); });
        Step([&] { dim->Put("centertype", int32_t(2)); });
    }
    Step([&] { AcadColor(style->lColor, dim); });
    // The override always carries the text, so the drawing shows the computed or typed value
    // rather than its own measurement.
    Step([&] { dim->Put("TextOverride", text); });
    Step([&] { dim->Put("ScaleFactor", gs); });
    Step([&] { AcadLayer(dim, Layer()); });
}
