/*
 * Draws and exports a section title: a text centred on the insertion point with a thick green
 * underline and a thin red line below it, an optional smaller scale text to its right, and an
 * optional pair of symbols joined by a dash inside the title. Compute builds every part from Text,
 * ScaleText and the current style into a Layout that Draw, TextScope and ToDWG all read, so the
 * view and the export match. A label between two '&' in Text becomes the symbols; GetLengthStr
 * measures widths per stroke-font code.
 */
#include "glCrossSectionName.h"

#include "Geo.h"
#include "GlApi.h"
#include "ModToDWG.h"
#include "StrokeFont.h"
#include "glDimStyle.h"
#include "glPLine.h"
#include "glText.h"

#include <cstdlib>
#include <optional>

namespace {

// Widths of a title character 5G high with width factor 0.78, per unit of G: a double-byte glyph
// exactly, any other character an average (the stored constants of stored drawings).
constexpr double kWideWidth = 3.8999998569488525;
constexpr double kNarrowWidth = 2.784599845790865;
constexpr int kUnderlineGreen = 0xFF00;
constexpr int kThinLineRed = 0xFF;

// The label's symbol: I to X from a label that begins with 1 to 10.
QString SymbolName(const QString& label)
{
    // A label "10" gives "r10" and "3b" gives "r3"; the first character is taken whatever it is.
    const bool twoDigits = label.size() >= 2 && label[1] >= QLatin1Char('0') && label[1] <= QLatin1Char('9');
    return QStringLiteral("r") + label.left(twoDigits ? 2 : 1);
}

} // namespace

// The parts of the title, in model coordinates, for the view and the export alike.
struct glCrossSectionName::Layout {
    double G = 1, W = 0;
    std::shared_ptr<glText> title; // none when the shown text is empty
    std::shared_ptr<glText> scale; // none when there is no scale text
    std::shared_ptr<glPLine> symbol; // the label's first symbol; none without a label
    double step = 0;                 // how far the second symbol lies right of the first
    double dash[4] = {};             // x1, y1, x2, y2 of the dash between the symbols
    int32_t textColor = -1;
};

// A code whose absolute value is above 256 counts as wide; at GlobalScale 2, two narrow codes and
// one wide one measure (2 × 2.7846 + 3.9) × 2 ≈ 18.94.
double glCrossSectionName::GetLengthStr(const QString& s) const
{
    const double G = glDimStyle::Current()->GlobalScale;
    double length = 0;
    for (int16_t code : StrokeFont::TextToCodes(s))
        length += (std::abs(int(code)) > 256 ? kWideWidth : kNarrowWidth) * G;
    return length;
}

// Text "A&1&B" gives shown "A    B", label "1" and the width of "A" as the offset; with fewer than
// two '&' the whole Text is shown and no label is set.
glCrossSectionName::Split glCrossSectionName::SplitGlyphLabel() const
{
    Split split{Text, QString(), 0};
    const qsizetype a = Text.indexOf(QLatin1Char('&'));
    if (a < 0)
        return split;
    const qsizetype b = Text.indexOf(QLatin1Char('&'), a + 1);
    if (b < 0)
        return split;
    // Four spaces keep the room of the symbol pair in the title.
    split.shown = Text.left(a) + QStringLiteral("    ") + Text.mid(b + 1);
    split.label = Text.mid(a + 1, b - a - 1);
    split.offset = GetLengthStr(Text.left(a));
    return split;
}

// The title's left end lies at insPtX - W/2 and its baseline one G above insPtY, so W, the width
// of the shown text, centres it on the insertion point.
glCrossSectionName::Layout glCrossSectionName::Compute() const
{
    const auto style = glDimStyle::Current();
    Layout l;
    l.G = style->GlobalScale;
    l.textColor = style->TextColor;
    const Split split = SplitGlyphLabel();
    l.W = GetLengthStr(split.shown);
    const double G = l.G, W = l.W, x = insPtX, y = insPtY;

    auto text = [&](const QString& s, double tx, double height) {
        auto t = std::make_shared<glText>();
        t->Text = s;
        t->insPtX = tx;
        t->insPtY = y + G;
        t->setHeight(height);
        t->setFontWH(0.78);
        t->lColor = l.textColor;
        t->setLayer(Layer());
        return t;
    };
    if (!split.shown.isEmpty())
        l.title = text(split.shown, x - W / 2, 5 * G);
    // The scale text starts 2.5G right of the title's end at 3.5G high, 70 per cent of the title's
    // 5G.
    if (!ScaleText.isEmpty())
        l.scale = text(ScaleText, x + W / 2 + 2.5 * G, 5 * G * 3.5 / 5);
    // The first symbol sits where the label stood in Text, 1.5G above the underline and 4G high;
    // the second lies 2.5 space widths to its right, and the dash runs from 1.5 to 2.5 space
    // widths at 5G/3 above the symbol's base.
    if (!split.label.isEmpty()) {
        const double s = GetLengthStr(QStringLiteral(" "));
        const double x0 = x - W / 2 + split.offset, y0 = y + 1.5 * G;
        l.symbol = Geo::MakeSymbol(x0, y0, 5 * G * 0.8, 0, SymbolName(split.label));
        l.symbol->setLayer(Layer());
        l.symbol->lColor = l.textColor;
        l.step = 2.5 * s;
        const double dy = y0 + 5 * G / 3;
        l.dash[0] = x0 + 1.5 * s;
        l.dash[1] = dy;
        l.dash[2] = x0 + 2.5 * s;
        l.dash[3] = dy;
    }
    return l;
}

void glCrossSectionName::Draw(double modX, double modY, double modZ, int32_t)
{
    const Layout l = Compute();
    const double G = l.G, W = l.W, x = insPtX, y = insPtY;
    GlApi& gl = GlApi::Current();
    auto vertex = [&](double vx, double vy) { gl.Vertex3f(float(vx - modX), float(vy - modY), float(-modZ)); };
    gl.LineWidth(1);
    Geo::SetGLLineType(0);
    if (l.title)
        l.title->Draw(modX, modY, modZ, 0);
    if (l.symbol) {
        l.symbol->Draw(modX, modY, modZ, 0);
        // The move changes the Layout's own symbol, so it must come after the first draw; Compute
        // builds a new symbol on each call, so the entity itself is not shifted.
        l.symbol->Change(0, 0, l.step, 0, 0, 1);
        l.symbol->Draw(modX, modY, modZ, 0);
        // The dash keeps the colour and width the symbols left.
        gl.Begin(GlApi::LINES);
        vertex(l.dash[0], l.dash[1]);
        vertex(l.dash[2], l.dash[3]);
        gl.End();
    }
    // The underline is a filled band 0.5G high centred on insPtY; the thin line lies one G lower,
    // with width 1 set again after the symbols.
    Geo::SetGLColor(kUnderlineGreen);
    gl.Begin(GlApi::POLYGON);
    vertex(x - W / 2, y + 0.25 * G);
    vertex(x + W / 2, y + 0.25 * G);
    vertex(x + W / 2, y - 0.25 * G);
    vertex(x - W / 2, y - 0.25 * G);
    gl.End();
    Geo::SetGLColor(kThinLineRed);
    gl.LineWidth(1);
    gl.Begin(GlApi::LINES);
    vertex(x - W / 2, y - G);
    vertex(x + W / 2, y - G);
    gl.End();
    if (l.scale)
        l.scale->Draw(modX, modY, modZ, 0);
}

void glCrossSectionName::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
}

void glCrossSectionName::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
}

void glCrossSectionName::Mirror(double X1, double Y1, double X2, double Y2)
{
    Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2);
}

// The box is measured on the raw Text, the '&' and the label included, and runs 6G upwards from
// the underline.
Scope glCrossSectionName::GetScope()
{
    const double G = glDimStyle::Current()->GlobalScale;
    const double Wt = GetLengthStr(Text);
    return {insPtX - Wt / 2, insPtY, 0, insPtX + Wt / 2, insPtY + 6 * G, 0};
}

// The title and scale texts are joined through ScopeMin on entries 0 and 1 and ScopeMax on entries
// 3 and 4; with neither text the box shrinks to the insertion point.
Scope glCrossSectionName::TextScope() const
{
    const Layout l = Compute();
    std::optional<Scope> r;
    for (const std::shared_ptr<glText>& t : {l.title, l.scale}) {
        if (!t)
            continue;
        const Scope s = t->GetScope();
        if (!r)
            r = s;
        for (int i : {0, 1})
            (*r)[i] = ScopeMin((*r)[i], s[i]);
        for (int i : {3, 4})
            (*r)[i] = ScopeMax((*r)[i], s[i]);
    }
    return r.value_or(Scope{insPtX, insPtY, 0, insPtX, insPtY, 0});
}

// The copy takes every field from the copy constructor, then a pitch of 0.
glEntityPtr glCrossSectionName::Clone() const
{
    auto copy = std::make_shared<glCrossSectionName>(*this);
    copy->setPitch(0);
    return copy;
}

void glCrossSectionName::ToDWG()
{
    using namespace ModToDWG;
    const Layout l = Compute();
    const double G = l.G, W = l.W, x = insPtX, y = insPtY;
    if (l.title)
        Step([&] { l.title->ToDWG(); });
    if (l.symbol) {
        Step([&] { l.symbol->ToDWG(); });
        // As in Draw, the second symbol is the first one moved by step after its export.
        l.symbol->Change(0, 0, l.step, 0, 0, 1);
        Step([&] { l.symbol->ToDWG(); });
        const CadObjectPtr dash = Create(QStringLiteral("AddLine"), {Point(l.dash[0], l.dash[1]), Point(l.dash[2], l.dash[3])});
        Finish(dash, l.textColor, -1, Layer());
    }
    // The underlines take their layer before their colour.
    if (const CadObjectPtr thick = Create(QStringLiteral("AddLightWeightPolyline"),
                                          {std::vector<double>{x - W / 2, y, x + W / 2, y}})) {
        // A constant width of 0.5G matches the band Draw fills from 0.25G below to 0.25G above
        // insPtY.
        Step([&] { thick->Put("ConstantWidth", 0.5 * G); });
        Step([&] { AcadLayer(thick, Layer()); });
        Step([&] { AcadColor(kUnderlineGreen, thick); });
    }
    if (const CadObjectPtr thin = Create(QStringLiteral("AddLightWeightPolyline"),
                                         {std::vector<double>{x - W / 2, y - G, x + W / 2, y - G}})) {
        Step([&] { AcadLayer(thin, Layer()); });
        Step([&] { AcadColor(kThinLineRed, thin); });
    }
    if (l.scale)
        Step([&] { l.scale->ToDWG(); });
}
