#include "DimConventions.h"

#include "Geo.h"
#include "GlApi.h"
#include "Numbers.h"
#include "glDimStyle.h"
#include "glText.h"

#include <cmath>
#include <optional>

namespace DimConventions {

namespace {

// The scaled text of a typed number, or nothing when the product leaves the range of numbers
// (the typed text then stays as it is).
std::optional<QString> Scaled(double n, double lengthScale)
{
    const double v = n * lengthScale;
    if (!std::isfinite(v))
        return std::nullopt;
    return ValueText(v);
}

// The typed number `text` rewritten to the length scale, or `text` itself when it is no number.
QString ScaledOrTyped(const QString& text, double lengthScale)
{
    const auto n = Numbers::StrictNumber(text);
    if (!n)
        return text;
    return Scaled(*n, lengthScale).value_or(text);
}

// Whether the "+" at `i` is the sign of an exponent ("1e+5"), which belongs to its number and
// does not separate two terms.
bool IsExponentSign(const QString& s, qsizetype i)
{
    if (i < 2 || i + 1 >= s.size())
        return false;
    const QChar e = s[i - 1], before = s[i - 2], after = s[i + 1];
    auto digit = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
    return (e == u'e' || e == u'E') && (digit(before) || before == u'.') && digit(after);
}

// Splits at every "+" that is not an exponent's sign; a term may be empty.
QStringList Terms(const QString& s)
{
    QStringList terms;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'+' && !IsExponentSign(s, i)) {
            terms << s.mid(start, i - start);
            start = i + 1;
        }
    }
    terms << s.mid(start);
    return terms;
}

QString RewriteTerm(const QString& term, double lengthScale)
{
    if (Numbers::IsNumber(term))
        return ScaledOrTyped(term, lengthScale);
    // count*spacing: the count stays, the spacing follows the scale.
    const QStringList factors = term.split(u'*');
    if (factors.size() == 2 && Numbers::IsNumber(factors[0]) && Numbers::IsNumber(factors[1]))
        return factors[0] + u'*' + ScaledOrTyped(factors[1], lengthScale);
    return term;
}

} // namespace

QString ValueText(double scaled)
{
    if (scaled >= 1)
        return Numbers::ToText(Numbers::Round(scaled, 3));
    return Numbers::Format(scaled, QStringLiteral("0.###"));
}

QString LengthValueText(double length) { return ValueText(length * glDimStyle::Current()->LengthScale); }

QString FormatDimValue(const QString& s, double lengthScale)
{
    if (s.trimmed().isEmpty())
        return QString();

    if (s.contains(u'+') || s.contains(u'*')) {
        QStringList terms = Terms(s);
        for (QString& term : terms)
            term = RewriteTerm(term, lengthScale);
        return terms.join(u'+');
    }

    // A diameter ("D25") follows the scale; bar grade marks with a diameter ("^22", "&8") do not.
    const QString rest = s.mid(1);
    if (Numbers::IsNumber(rest)) {
        if (s[0] == u'D')
            return QStringLiteral("D") + ScaledOrTyped(rest, lengthScale);
        if (s[0] == u'^' || s[0] == u'&')
            return s;
    }

    static const QString average = QStringLiteral("平均");
    if (s.startsWith(average)) {
        const QString number = s.mid(average.size());
        if (s.size() < 3 || !Numbers::IsNumber(number))
            return s;
        return average + ScaledOrTyped(number, lengthScale);
    }

    if (const auto n = Numbers::StrictNumber(s)) {
        if (lengthScale != 1)
            return Scaled(*n, lengthScale).value_or(s);
        // At scale 1 a number stays as typed ("1.50") unless it has more than three decimals.
        const qsizetype point = s.indexOf(u'.');
        if (point < 0 || s.size() - point - 1 < 4)
            return s;
        return ValueText(*n);
    }

    // Half of a dimension, as in "120/2".
    if (s.size() > 2 && s.endsWith(QStringLiteral("/2"))) {
        const QString number = s.chopped(2);
        if (Numbers::IsNumber(number))
            return ScaledOrTyped(number, lengthScale) + QStringLiteral("/2");
    }
    return s;
}

QString FormatDimValue(const QString& value) { return FormatDimValue(value, glDimStyle::Current()->LengthScale); }

QString ShownLengthText(const QString& value, const QString& prefix, const QString& suffix, double length)
{
    return prefix + (value.isEmpty() ? LengthValueText(length) : FormatDimValue(value)) + suffix;
}

bool IsHighlighted(int32_t pitch, int32_t pickName) { return pitch > 0 && pitch == pickName; }

double Depth(double modZ, bool highlighted) { return (highlighted ? 2 : 1) - modZ; }

void WithPickName(int32_t pitch, const std::function<void()>& draw)
{
    GlApi::Current().LoadName(pitch);
    try {
        draw();
    } catch (...) {
        GlApi::Current().LoadName(-1);
        throw;
    }
    GlApi::Current().LoadName(-1);
}

void DrawPasses(bool highlighted, const std::function<void()>& draw)
{
    GlApi& gl = GlApi::Current();
    const int32_t colour = glDimStyle::Current()->lColor;
    if (!highlighted) {
        gl.LineWidth(1);
        gl.Disable(GlApi::LINE_STIPPLE);
        Geo::SetGLColor(colour);
        draw();
        return;
    }
    // Dotted white over black, then wide in the contrast colour: visible on any background.
    gl.LineWidth(1);
    gl.LineStipple(1, 0x3333);
    gl.Enable(GlApi::LINE_STIPPLE);
    Geo::SetGLColor(0xFFFFFF);
    draw();
    gl.Disable(GlApi::LINE_STIPPLE);
    Geo::SetGLColor(0);
    draw();
    gl.LineWidth(3);
    Geo::SetGLColor(Geo::ContrastColor(colour));
    draw();
}

void DrawLineWork(const std::vector<Segment>& lines, double modX, double modY, double z, bool highlighted)
{
    GlApi& gl = GlApi::Current();
    DrawPasses(highlighted, [&] {
        gl.Begin(GlApi::LINES);
        for (const Segment& s : lines) {
            gl.Vertex3f(float(s.x1 - modX), float(s.y1 - modY), float(z));
            gl.Vertex3f(float(s.x2 - modX), float(s.y2 - modY), float(z));
        }
        gl.End();
    });
}

void DrawArrows(const std::vector<Arrow>& arrows, double modX, double modY, double z)
{
    const auto style = glDimStyle::Current();
    const double size = style->ArrowHeadSize * style->GlobalScale;
    for (const Arrow& a : arrows)
        Geo::DrawArrowHead(a.x - modX, a.y - modY, z, a.angle, size);
}

double TextDistance()
{
    const auto style = glDimStyle::Current();
    return (style->TextHeight / 2 + style->TextOffsetDist) * style->GlobalScale;
}

TextPlace TextAboveLine(double x1, double y1, double x2, double y2, double tilt)
{
    const double a = Geo::LineAngle(x1, y1, x2, y2);
    // Decimal bounds on purpose: a line pointing exactly up (pi/2 = 1.57079...) keeps its angle
    // and one pointing down (3 pi/2) turns, so every vertical text reads upwards.
    const double t = (a >= 1.5708 && a <= 4.7124) ? a + Geo::PI : a;
    const Geo::Point3 c = Geo::PolarPoint((x1 + x2) / 2, (y1 + y2) / 2, t + Geo::PI / 2 - tilt, TextDistance());
    return {c[0], c[1], t};
}

glText LabelText(const Label& label)
{
    const auto style = glDimStyle::Current();
    glText t;
    t.Text = label.text;
    t.setHeight(style->TextHeight * style->GlobalScale);
    t.setFontWH(label.fontWH);
    t.lColor = style->TextColor;
    t.Angle = label.angle;
    t.insPtX = label.x;
    t.insPtY = label.y;
    t.AlignMode = label.align;
    return t;
}

void DrawLabel(const Label& label, double modX, double modY, double z)
{
    // A text draws at -modZ: shifting modZ puts it at the dimension's depth.
    LabelText(label).Draw(modX, modY, -z, 0);
}

void ExportLabel(const Label& label, const QString& layer)
{
    glText t = LabelText(label);
    t.setLayer(layer);
    t.ToDWG();
}

void DrawDimension(const Parts& parts, double modX, double modY, double modZ, int32_t pitch, int32_t pickName)
{
    const bool highlighted = IsHighlighted(pitch, pickName);
    const double z = Depth(modZ, highlighted);
    WithPickName(pitch, [&] {
        DrawLineWork(parts.lines, modX, modY, z, highlighted);
        DrawArrows(parts.arrows, modX, modY, z);
        DrawLabel(parts.label, modX, modY, z);
    });
}

} // namespace DimConventions
