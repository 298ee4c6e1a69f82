#include "SheetFit.h"

#include "Numbers.h"
#include "glCrossSectionName.h"
#include "glDimStyle.h"
#include "glLine.h"
#include "glPLine.h"

#include <algorithm>
#include <cmath>

namespace SheetFit {

namespace {

// Measuring passes a block's scales into the current style; the drawing's readers must find it as
// they left it.
class KeepCurrentStyle {
public:
    KeepCurrentStyle()
        : m_style(glDimStyle::Current()), m_global(m_style->GlobalScale), m_length(m_style->LengthScale),
          m_arrow(m_style->ArrowStyle)
    {
    }
    ~KeepCurrentStyle()
    {
        m_style->GlobalScale = m_global;
        m_style->LengthScale = m_length;
        m_style->ArrowStyle = m_arrow;
    }
    KeepCurrentStyle(const KeepCurrentStyle&) = delete;
    KeepCurrentStyle& operator=(const KeepCurrentStyle&) = delete;

private:
    std::shared_ptr<glDimStyle> m_style;
    double m_global, m_length;
    int32_t m_arrow;
};

bool Finite(const Scope& s)
{
    return std::all_of(s.begin(), s.end(), [](double v) { return std::isfinite(v); });
}

bool Overlaps(const Scope& s, const Box& b) { return s[0] < b.x1 && s[3] > b.x0 && s[1] < b.y1 && s[4] > b.y0; }

// Whether the straight line from (x1, y1) to (x2, y2) passes through the inside of the box: its
// extent overlaps the box and the box's corners do not all lie on one side of it.
bool Crosses(double x1, double y1, double x2, double y2, const Box& b)
{
    if (!Overlaps({std::min(x1, x2), std::min(y1, y2), 0, std::max(x1, x2), std::max(y1, y2), 0}, b))
        return false;
    const double dx = x2 - x1, dy = y2 - y1;
    int left = 0, right = 0;
    for (const auto& [x, y] : {std::pair{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}}) {
        const double side = dx * (y - y1) - dy * (x - x1);
        left += side > 0;
        right += side < 0;
    }
    return left < 4 && right < 4;
}

// Whether an entity's ink meets the box. Lines and straight polylines are followed segment by
// segment, so that a bar bent round a title does not count as covering it; anything else by its
// extent.
bool Meets(glEntity& e, const Box& b)
{
    if (!Overlaps(e.GetScope(), b))
        return false;
    if (const auto* l = dynamic_cast<const glLine*>(&e))
        return Crosses(l->sPtX(), l->sPtY(), l->ePtX(), l->ePtY(), b);
    const auto* p = dynamic_cast<const glPLine*>(&e);
    if (!p || p->Is3DLine)
        return true;
    const std::vector<double>& v = p->Pts();
    const int n = p->VertexCount();
    for (int i = 0; i < n; ++i)
        if (v[3 * i + 2] != 0)
            return true; // an arc: its extent
    const int segments = p->Lclose() ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % n;
        if (Crosses(v[3 * i], v[3 * i + 1], v[3 * j], v[3 * j + 1], b))
            return true;
    }
    return n == 1;
}

// Moves each two neighbouring titles apart, each by half, where their texts (the scale text
// included) come nearer than 2 millimetres at the sheet's size.
void KeepApart(const glBlock& titles)
{
    const double gap = 2 * glDimStyle::Current()->GlobalScale;
    const glBlock::ElementList& list = *titles.ElementS();
    for (size_t i = 1; i < list.size(); ++i) {
        auto* left = static_cast<glCrossSectionName*>(list[i - 1].entity.get());
        auto* right = static_cast<glCrossSectionName*>(list[i].entity.get());
        const Scope a = left->TextScope(), b = right->TextScope();
        const double overlap = a[3] + gap - b[0];
        if (overlap > 0 && a[1] < b[4] && b[1] < a[4]) {
            left->insPtX -= overlap / 2;
            right->insPtX += overlap / 2;
        }
    }
}

void AddTitles(glBlock& sheet, const View& view, double denominator)
{
    const double k = 1000 / denominator;
    const QString scale = ScaleText(denominator);
    auto titles = std::make_shared<glBlock>();
    for (const Title& t : view.titles)
        titles->AddCrossSectionName(t.at.X(k), t.at.Y(k), t.text, scale);
    KeepApart(*titles);
    sheet.AddBlock(titles, true);
}

// The view with its titles in a block of their own, which measures under the style a new sheet has.
glBlockPtr Probe(const View& view, double denominator)
{
    auto probe = std::make_shared<glBlock>();
    AddTitles(*probe, view, denominator);
    probe->AddBlock(view.block);
    return probe;
}

struct Measure {
    bool fits;
    double width = 0, height = 0; // of the view with its titles
};

// Whether the view, placed at `denominator`, lies in the sheet's area and no part of it on what
// the sheet keeps clear; a view the extent of which is not a number counts as fitting.
Measure Measured(const View& view, double denominator, const Sheet& sheet)
{
    const glBlockPtr probe = Probe(view, denominator);
    if (probe->Count() == 0)
        return {true};
    const Scope s = probe->GetScope(false);
    if (!Finite(s))
        return {true};
    const Measure outside{false, s[3] - s[0], s[4] - s[1]};
    const Box& a = sheet.area;
    constexpr double kTolerance = 1e-9;
    if (s[0] < a.x0 - kTolerance || s[3] > a.x1 + kTolerance || s[1] < a.y0 - kTolerance || s[4] > a.y1 + kTolerance)
        return outside;
    // The extent is coarse: a bar detail round a schedule's title holds it without touching it.
    for (const Box& b : sheet.keepOff) {
        if (!Overlaps(s, b))
            continue;
        for (const auto& el : *probe->ElementS())
            if (Meets(*el.entity, b))
                return outside;
    }
    return {true, outside.width, outside.height};
}

// The denominator rounded up to two significant digits, so a worked-out scale reads as one.
double TwoDigits(double denominator)
{
    const double unit = std::pow(10.0, std::floor(std::log10(denominator)) - 1);
    return std::ceil(denominator / unit) * unit;
}

} // namespace

const std::vector<double>& StandardScales()
{
    static const std::vector<double> scales = {50, 60, 75, 100, 125, 150, 200};
    return scales;
}

double Place(std::vector<View*> views, const Sheet& sheet)
{
    const KeepCurrentStyle keep;
    double placed = 0; // the denominator the views are at; none yet
    auto moveTo = [&](double denominator) {
        const double k = 1000 / denominator;
        for (View* v : views) {
            if (placed == 0) {
                v->block->Change(0, 0, v->at.X(k), v->at.Y(k), 0, k);
            } else {
                const double was = 1000 / placed;
                v->block->Change(v->at.X(was), v->at.Y(was), v->at.X(k), v->at.Y(k), 0, placed / denominator);
            }
        }
        placed = denominator;
    };
    double size = 0; // of the views at the last scale tried
    double overrun = 1; // how many times larger than the area the largest view was
    // Whether every view fits at the denominator; `whole` measures them all, for the size and the
    // overrun, else the first that does not fit ends the test.
    auto fits = [&](double denominator, bool whole) {
        moveTo(denominator);
        bool all = true;
        size = 0;
        overrun = 1;
        for (const View* v : views) {
            const Measure m = Measured(*v, denominator, sheet);
            all = all && m.fits;
            if (!all && !whole)
                return false;
            size += m.width + m.height;
            overrun = std::max({overrun, m.width / (sheet.area.x1 - sheet.area.x0),
                                m.height / (sheet.area.y1 - sheet.area.y0)});
        }
        return all;
    };
    const std::vector<double>& standard = StandardScales();
    for (double denominator : standard)
        if (fits(denominator, denominator == standard.back()))
            return denominator;

    // Past the standard scales: first the scale at which the largest view would be no larger than
    // the area, then ever smaller ones, until the views fit or what still shrinks with the scale
    // comes to less than a millimetre (texts and symbols keep their size whatever the scale).
    double denominator = TwoDigits(std::max(placed * 1.25, placed * overrun));
    for (int step = 0; step < 60 && std::isfinite(denominator); ++step) {
        const double before = size, kBefore = 1000 / placed;
        if (fits(denominator, true))
            return denominator;
        const double k = 1000 / denominator;
        const double perUnit = (before - size) / (kBefore - k); // millimetres of extent per unit of k
        if (!(perUnit * k > 1))
            return denominator;
        denominator = TwoDigits(denominator * 1.25);
    }
    return placed;
}

QString ScaleText(double denominator) { return QStringLiteral("1:") + Numbers::ToText(denominator); }

void AddTitled(glBlock& sheet, const View& view, double denominator)
{
    AddTitles(sheet, view, denominator);
    sheet.AddBlock(view.block);
}

Box ExtentOf(const glBlockPtr& block)
{
    const KeepCurrentStyle keep;
    auto probe = std::make_shared<glBlock>();
    probe->AddBlock(block);
    const Scope s = probe->GetScope(false);
    return {s[0], s[1], s[3], s[4]};
}

} // namespace SheetFit
