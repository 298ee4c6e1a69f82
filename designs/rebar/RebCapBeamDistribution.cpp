// The cap beam's side distribution bars: one level every spacing over the clear height on both
// side faces, full length where the level clears the soffit slopes and shorter where it meets
// them, each ending in a leg at both cap ends; their rows and shapes.
#include "RebCapBeam.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kGreen = 65280;

void Text(glBlock& b, double x, double y, const QString& text, double angle, int32_t align,
          const QString& prefix = QString())
{
    b.AddDimText(x, y, text, angle, -1, align, 1, -1, prefix);
}

QString Tenth(double cm) { return Numbers::Format(Numbers::Round(cm, 1), "0.0"); }

} // namespace

double RebCapBeam::DistributionMark() const
{
    return 6 + (TopEdgeBars() ? 1 : 0) + (BottomEdgeBars() ? 1 : 0) + (SkewFactor() != 1 ? 1 : 0);
}

double RebCapBeam::DistributionLeg(double k) const { return m_盖梁厚度 * 0.5 / k + 0.25; }

double RebCapBeam::DistributionAllowance() const { return (m_分布钢筋直径 + m_主筋直径) / 1000; }

double RebCapBeam::DistributionStraight(double k) const
{
    return m_盖梁宽度 / k - 2 * m_钢筋保护层厚 + DistributionAllowance();
}

RebCapBeam::DistributionLevels RebCapBeam::ClassifyDistributionLevels(const Layout& g) const
{
    const double c = m_钢筋保护层厚, Hm = m_盖梁中部高, sb = m_分布钢筋间距;
    const double q = Numbers::Int((Hm - 2 * c) / sb - 0.5);
    const double y0 = -c - (Hm - 2 * c - q * sb) * 0.5;
    const double end = m_盖梁宽度 / (2 * g.k) - c;
    DistributionLevels out{};
    double sum = 0;
    // A level beside both slopes' heights cannot meet them: the thousands of levels of a very
    // deep cap are told apart without trimming.
    const glLine &ls = *g.cover.leftSlope, &rs = *g.cover.rightSlope;
    const double low = std::min({ls.sPtY(), ls.ePtY(), rs.sPtY(), rs.ePtY()});
    const double high = std::max({ls.sPtY(), ls.ePtY(), rs.sPtY(), rs.ePtY()});
    const double margin = 1e-9 * (1 + std::fabs(low) + std::fabs(high));
    for (double i = 0; i <= q; ++i) {
        const double y = y0 - i * sb;
        if (!(y >= low - margin && y <= high + margin)) {
            out.full += 1;
            continue;
        }
        glLine level;
        level.setsPtX(-end);
        level.setsPtY(y);
        level.setePtX(end);
        level.setePtY(y);
        const bool left = level.Trim(g.cover.leftSlope, false);
        const bool right = level.Trim(g.cover.rightSlope, true);
        if (left || right) {
            out.shortCount += 1;
            sum += level.GetLength();
        } else {
            out.full += 1;
        }
    }
    if (out.shortCount > 0)
        out.shortMean = DistributionAllowance() + sum / out.shortCount;
    return out;
}

bool RebCapBeam::DistributionBarRows(glTable& table)
{
    const Layout g = Geometry();
    const DistributionLevels levels = ClassifyDistributionLevels(g);
    const double leg = DistributionLeg(g.k);
    const double full = DistributionStraight(g.k);
    const QString mark = Numbers::ToText(DistributionMark());
    const QString diameter = RebTables::DiameterText(m_分布钢筋直径);
    const QString unit = RebSheet::CellNumber(RebTables::GetRebWeight(m_分布钢筋直径));
    // One bar a level on each side face.
    AppendBarRow(table, mark, diameter, (full + 2 * leg) * 100, 2 * levels.full, unit);
    AppendBarRow(table, mark + u'a', diameter,
                 levels.shortCount > 0 ? std::optional<double>((levels.shortMean + 2 * leg) * 100) : std::nullopt,
                 2 * levels.shortCount, unit);
    return true;
}

glBlockPtr RebCapBeam::DrawDistributionShape(double straight, const QString& mark, bool average)
{
    auto b = std::make_shared<glBlock>();
    const double k = SkewFactor(), alpha = (90 - m_斜交角度) * Geo::PI / 180, m = DistributionLeg(k);
    const double sa = std::sin(alpha), xh = straight / 2;
    // Both legs leave the straight part downward, tilted by the skew, parallel to each other.
    for (const double x : {xh, -xh})
        b->AddLine(x, 0, x - sa * m, -k * m, kGreen);
    for (const double x : {xh, -xh})
        Text(*b, x - sa * m / 2, -k * m / 2, Tenth(m * 100), Geo::HALF_PI - alpha, 1);
    b->AddLine(xh, 0, -xh, 0, kGreen);
    Text(*b, -0.8, 0.05, Tenth(straight * 100), 0, 1);
    b->AddDimRebar(0, 0, 0.2, 0.3, 0.8, 0, mark, Pick("分布钢筋直径"));
    Text(*b, 0.6, 0.32, RebTables::DiameterText(m_分布钢筋直径), 0, 1);
    if (average)
        Text(*b, 0.6, 0.28, Numbers::ToText(Numbers::Round((2 * m + straight) * 100, 1)), 0, 7,
             QStringLiteral("平均"));
    else
        Text(*b, 0.6, 0.28, Tenth((m + xh) * 2 * 100), 0, 7);
    return b;
}

glBlockPtr RebCapBeam::DrawDistributionBar()
{
    return DrawDistributionShape(DistributionStraight(SkewFactor()), Numbers::ToText(DistributionMark()), false);
}

glBlockPtr RebCapBeam::DrawShortDistributionBar()
{
    const DistributionLevels levels = ClassifyDistributionLevels(Geometry());
    return DrawDistributionShape(levels.shortMean, Numbers::ToText(DistributionMark()) + u'a', true);
}
