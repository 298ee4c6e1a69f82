// The cap beam's stirrup details: every stirrup shape once per group across the thickness and
// per kind along the cap, at its true place across the thickness, with its hooks, callout, cut
// length and inside dimensions; the heights of those on the soffit slopes as the counts find them.
#include "RebCapBeam.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebCapBeamStyle.h"
#include "RebTables.h"
#include "ViewStyle.h"

#include <cmath>

using namespace RebCapBeamStyle;

namespace {

// The running range of the measured heights; the caller's starting values stay when none comes.
struct Range {
    double min = 0, max = 0, sum = 0, count = 0;
    void Take(double h)
    {
        if (count == 0) {
            min = max = h;
        } else {
            min = std::min(min, h);
            max = std::max(max, h);
        }
        sum += h;
        count += 1;
    }
};

RebCapBeam::HeightRange Finish(const Range& r, double allowance)
{
    RebCapBeam::HeightRange out;
    out.min = r.min + allowance;
    out.max = r.max + allowance;
    out.any = r.count > 0;
    out.avg = out.any ? r.sum / r.count + allowance : 0;
    return out;
}

} // namespace

double RebCapBeam::StirrupMark() const { return 4 + (TopEdgeBars() ? 1 : 0) + (BottomEdgeBars() ? 1 : 0); }

RebCapBeam::HeightRange RebCapBeam::StirrupHeightRange() const
{
    // The positions the square count visits that may stand on a slope: outward of the outer
    // piers and in the two cantilevers.
    const size_t P = Geometry().axes.size() - 1;
    Range r;
    CountStirrups([&](const StirrupPosition& s) {
        const bool outward = s.pier < 0 || (s.pier == 0 && s.left) || (size_t(s.pier) == P && !s.left);
        if (outward && s.onSlope)
            r.Take(s.height);
    });
    return Finish(r, (m_主筋直径 + m_箍筋直径) / 1000);
}

RebCapBeam::HeightRange RebCapBeam::StirrupHeightRangeSkewed() const
{
    Range r;
    CountStirrupsSkewed([&](const StirrupPosition& s) {
        if (s.onSlope)
            r.Take(s.height);
    });
    return Finish(r, (m_主筋直径 + m_箍筋直径) / 1000);
}

glBlockPtr RebCapBeam::DrawStirrupShape(double x, double& y, double width, double hmin, double hmax, double h,
                                        const QString& mark, int32_t letterIndex, bool up)
{
    auto b = std::make_shared<glBlock>();
    y += up ? 0.2 : -0.2;
    const double right = x + width, hook = 0.155562;
    b->AddRectang(x, y, right, y - h, kGreen);
    b->AddLine(right - 0.035, y, right - 0.035 - hook, y - hook, kGreen);
    b->AddLine(right, y - 0.035, right - hook, y - 0.035 - hook, kGreen);
    Text(*b, right - hook, y - hook, QStringLiteral("22"), 0, 8);

    const QString value = mark + (letterIndex > 0 ? QString(QChar(char16_t(96 + letterIndex))) : QString());
    const QString diameter = RebTables::DiameterText(m_箍筋直径);
    const QString cut = Numbers::ToText(Numbers::Round((h + width) * 2 * 100 + 44, 1)); // as the schedule's row
    const QString average = hmin != hmax ? QStringLiteral("均") : QString();
    const int32_t layout = Pick("箍筋配筋方式");
    const double mid = x + width / 2;
    if (up) {
        b->AddDimRebar(mid, y, 0.15, 0.25, 0.5, 0, value, layout);
        Text(*b, mid + 0.4, y + 0.25, diameter, 0, 1);
        Text(*b, mid + 0.4, y + 0.25, cut, 0, 7, -1, average);
        Text(*b, mid, y, ViewStyle::CmTenth(width), 0, 7);
    } else {
        b->AddDimRebar(mid, y - h, 0.15, -0.25, 0.5, 0, value, layout);
        Text(*b, mid + 0.4, y - h - 0.25, diameter, 0, 1);
        Text(*b, mid + 0.4, y - h - 0.25, cut, 0, 7, -1, average);
        Text(*b, mid, y - h, ViewStyle::CmTenth(width), 0, 1);
    }
    const QString height = hmin != hmax ? ViewStyle::CmTenth(hmin) + u'~' + ViewStyle::CmTenth(hmax)
                                        : ViewStyle::CmTenth(h);
    Text(*b, x, y - h / 2, height, Geo::HALF_PI, 1);
    return b;
}

glBlockPtr RebCapBeam::DrawStirrupDetail()
{
    auto b = std::make_shared<glBlock>();
    const Layout g = Geometry();
    const std::vector<StirrupGroup> groups = StirrupGroupsOf(g);
    if (groups.empty())
        return b;
    const double k = g.k, c = m_钢筋保护层厚, Hm = m_盖梁中部高, r = OuterDiameterM() * 0.5;
    const double h1 = Hm - 2 * c + (m_主筋直径 + m_箍筋直径) / 1000;
    const double c0 = StirrupMark();
    const bool square = k == 1;
    // The distinct widths in layout order; a shape takes the letter of the first within a millimetre.
    std::vector<double> widths;
    for (const StirrupGroup& s : groups)
        if (s.letter > int32_t(widths.size()))
            widths.push_back(Numbers::Round(s.width, 6));
    auto mark = [&](double offset) { return Numbers::ToText(c0 + offset); };
    const HeightRange slope = square ? StirrupHeightRange() : StirrupHeightRangeSkewed();
    for (size_t j = 0; j < groups.size(); ++j) {
        const StirrupGroup& s = groups[j];
        int32_t letter = 0;
        for (size_t e = 0; widths.size() > 1 && e < widths.size() && letter == 0; ++e)
            if (std::fabs(widths[e] - s.width) < 0.001)
                letter = int32_t(e) + 1;
        const bool up = j % 2 == 1;
        const double x = s.left, w = s.width;
        auto shape = [&](double sx, double sy, double width, double hmin, double hmax, double h, double offset) {
            b->AddBlock(DrawStirrupShape(sx, sy, width, hmin, hmax, h, mark(offset), letter, up), true);
        };
        if (square) {
            shape(x, r - c, w, h1, h1, h1, 0);
            shape(x, r - c - Hm - 4, w, slope.min, slope.max, slope.avg, 1);
        } else {
            shape(x, r - c + 1, w, h1, h1, h1, 0);
            shape(x / k, r - c - Hm - 1, w / k, h1, h1, h1, 1);
            shape(x / k, r - c - 2 * Hm - 3, w / k, slope.min, slope.max, slope.avg, 2);
        }
    }
    return b;
}
