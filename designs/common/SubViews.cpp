/*
 * Derives the skew factors of elevations and plans from the bridge record, and draws the centre
 * line and ground line that every support view shares. The factors are returned as small structs
 * that the drawing code reads for each point.
 */
#include "SubViews.h"

#include "Geo.h"
#include "ModGraphics.h"
#include "Numbers.h"

#include <cmath>

namespace SubViews {

namespace {

const QString kSkewSuffix = QStringLiteral("/e");

double Cos(double degrees) { return std::cos(degrees * Geo::PI / 180); }

} // namespace

ElevationSkew ForElevation(const SubInfo& info, bool drawStr)
{
    const double a = 90 - info.Angle;
    double e = Cos(a);
    // Falls back to 1 off the sheet, and when the cosine is exactly 0, which keeps divisions by e
    // finite.
    if (!drawStr || e == 0)
        e = 1;
    return {a, e, drawStr && a != 0 ? kSkewSuffix : QString()};
}

PlanShear ForPlan(const SubInfo& info, bool drawInStructure, double limit, double shearPi)
{
    double a = 90 - info.Angle;
    // Only the upper end is clamped, e.g. Angle 10 gives a = 80, limited to 70; angles above 90
    // give a negative a, which is not limited.
    if (a > limit)
        a = limit;
    double t = std::tan((info.LorR > 0 ? -a : a) * shearPi / 180);
    if (!drawInStructure && info.AbutSE > 0)
        t = -t;
    return {a, Cos(a), t, a != 0 ? kSkewSuffix : QString()};
}

void RoadCentreLine(glBlock& block, double x, double yTop, double yBottom, double captionTop)
{
    block.AddLine(x, yTop, x, yBottom, 0xFF, 1, 1);
    const QString caption = QStringLiteral("路线中心线");
    for (int i = 0; i < caption.size(); ++i)
        block.AddDimText(x + 0.1, captionTop - 0.8 * i, caption.mid(i, 1), 0);
}

void GroundLine(glBlock& block, const GroundPoints& PtsDMX, double yShift)
{
    if (!PtsDMX || PtsDMX->size() < 6)
        return;
    // A trailing incomplete triple is dropped; under 6 values there are not two vertices.
    std::vector<double> pts(PtsDMX->begin(), PtsDMX->begin() + static_cast<std::ptrdiff_t>(PtsDMX->size() / 3 * 3));
    for (size_t i = 1; i < pts.size(); i += 3)
        pts[i] += yShift;
    block.AddPLine(pts, false, 0x808080);

    // The marks follow the first and the last segment; a vertical one has no slope of its own:
    // the first then counts as flat, the last takes the first one's.
    const size_t n = pts.size() / 3;
    auto slope = [&](size_t i, double otherwise) {
        const double dx = pts[3 * i + 3] - pts[3 * i];
        return dx != 0 ? (pts[3 * i + 4] - pts[3 * i + 1]) / dx : otherwise;
    };
    const double first = slope(0, 0);
    // The last segment's slope falls back to the first one's when it is vertical.
    const double last = slope(n - 2, first);
    const double x0 = pts[0], y0 = pts[1], xl = pts[3 * n - 3], yl = pts[3 * n - 2];
    // Each mark sits 0.5 in from its end, raised along that end's slope.
    block.AddBlock(ModGraphics::DrawGroundHatch(x0 + 0.5, y0 + 0.5 * first), true);
    block.AddBlock(ModGraphics::DrawGroundHatch(xl - 0.5, yl - 0.5 * last), true);
}

bool SlopeToTheRight(const SubInfo& info)
{
    // LorR values of 0 and below count as left-hand.
    return (info.LorR > 0 && info.hSupRight < 0) || (!(info.LorR > 0) && info.hSupLeft > 0);
}

} // namespace SubViews
