// The cap beam's main bars: N1 along the top with its two end legs bent down, N2 along the cover
// outline of the ends and the soffit; their lengths, details and in-view drawings.
#include "RebCapBeam.h"

#include "BarEnds.h"
#include "Geo.h"
#include "Numbers.h"
#include "ViewStyle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kGreen = 65280, kWhite = 16777215, kRed = 255;

// A detail text: the dimension style's height, default colour, no pick key.
void Text(glBlock& b, double x, double y, const QString& text, double angle, int32_t align)
{
    b.AddDimText(x, y, text, angle, -1, align, 1, -1);
}

} // namespace

QString RebCapBeam::MainBarText() const { return u'&' + Numbers::ToText(m_主筋直径); }

int32_t RebCapBeam::Pick(const char* key) const { return m_table.PickKey(QString::fromUtf8(key)); }

double RebCapBeam::GetN1Length() const
{
    const double A = BarEnds::GetHookLength(m_主筋直径, false, false);
    return m_盖梁宽度 / SkewFactor() - 2 * m_钢筋保护层厚 - 2 * OuterDiameterM() + 2 * A;
}

double RebCapBeam::GetN2Length() const
{
    const CoverLines o = CoverOutline();
    return o.leftEnd->GetLength() + o.leftSlope->GetLength() + o.middle->GetLength() + o.rightSlope->GetLength() +
           o.rightEnd->GetLength();
}

glBlockPtr RebCapBeam::DrawN1Bar(int32_t DetailMode)
{
    auto b = std::make_shared<glBlock>();
    const double c = m_钢筋保护层厚, D = OuterDiameterM();
    const double A = BarEnds::GetHookLength(m_主筋直径, false, false);
    const double xL = -m_盖梁宽度 / (2 * SkewFactor()) + c + D, xR = -xL;
    b->AddLine(xL, -c, xR, -c, kGreen);
    b->AddLine(xL, -c, xL, -c - A, kGreen);
    b->AddLine(xR, -c, xR, -c - A, kGreen);
    if (DetailMode != 0) {
        b->AddDimRebar(0, -c, 0.15, 0.25, 0.7, 0, QStringLiteral("1"), Pick("主筋直径"));
        Text(*b, 0.5, -c + 0.27, MainBarText(), 0, 1);
        Text(*b, 0.5, -c + 0.23, ViewStyle::CmTenth(2 * xR + 2 * A), 0, 7);
        Text(*b, -0.2, -c + 0.02, ViewStyle::CmTenth(2 * xR), 0, 2);
        Text(*b, xL, -A, ViewStyle::CmTenth(A), Geo::HALF_PI, 0);
        Text(*b, xR, -A, ViewStyle::CmTenth(A), Geo::HALF_PI, 6);
        return b;
    }
    // The legs are welded to the N2 end legs one outer diameter outside them.
    for (int i = 0; i <= 4; ++i) {
        const double y = -c - 0.0125 - 0.025 * i;
        b->AddLine(xR, y, xR + D, y, kWhite);
        b->AddLine(xL, y, xL - D, y, kWhite);
    }
    Text(*b, xL + 0.4, 0, QStringLiteral("N1"), 0, 1);
    Text(*b, xR - 0.4, 0, QStringLiteral("N1"), 0, 1);
    return b;
}

namespace {

// The slope mark of a soffit slope: a red triangle 0.4 below the slope's middle with its run and
// its rise. `side` is 1 for the left slope (running inward to the right) and -1 for the right one.
void SlopeMark(glBlock& b, const glLine& slope, double side)
{
    const double sx = slope.sPtX(), sy = slope.sPtY(), ex = slope.ePtX(), ey = slope.ePtY();
    const double h = (sy - ey) / (ex - sx);
    // A vertical slope has no run to mark, nor one a few last bits off it.
    if (!std::isfinite(h) || !(std::fabs(ex - sx) > RebCapBeamStyle::kParallel * std::hypot(ex - sx, sy - ey)))
        return;
    const Geo::Point3 P =
        Geo::PolarPoint((sx + ex) / 2, (sy + ey) / 2, slope.GetAngle() - side * Geo::HALF_PI, 0.4);
    // The triangle is the slope's own shape half a metre along, or along the slope's run where that
    // is shorter: a steep slope's mark rises no higher than the slope itself.
    const double along = std::min(0.5, std::fabs(ex - sx));
    const double run = side * along, rise = side * along * h;
    b.AddLine(P[0], P[1], P[0] + run, P[1], kRed);
    b.AddLine(P[0], P[1], P[0], P[1] + rise, kRed);
    b.AddLine(P[0] + run, P[1], P[0], P[1] + rise, kRed);
    Text(b, P[0] + run / 2, P[1], ViewStyle::CmTenth(side * (ex - sx)), 0, 7);
    Text(b, P[0], P[1] + rise / 2, ViewStyle::CmTenth(sy - ey), Geo::HALF_PI, side > 0 ? 1 : 7);
}

} // namespace

glBlockPtr RebCapBeam::DrawN2Bar(int32_t DetailMode)
{
    auto b = std::make_shared<glBlock>();
    const CoverLines o = CoverOutline();
    const double c = m_钢筋保护层厚, Hm = m_盖梁中部高, k = SkewFactor();
    for (const glLinePtr& l : {o.leftEnd, o.leftSlope, o.middle, o.rightSlope, o.rightEnd}) {
        l->lColor = kGreen;
        b->Add(l);
    }
    if (DetailMode != 0) {
        b->AddDimRebar(0, c - Hm, 0.15, 0.25, 0.7, 0, QStringLiteral("2"), Pick("主筋直径"));
        Text(*b, 0.5, c - Hm + 0.27, MainBarText(), 0, 1);
        auto length = [&](const glLinePtr& l, double dx, double angle) {
            Text(*b, (l->sPtX() + l->ePtX()) / 2 + dx, (l->sPtY() + l->ePtY()) / 2, ViewStyle::CmTenth(l->GetLength()),
                 angle, 1);
        };
        length(o.leftEnd, 0, Geo::HALF_PI);
        length(o.leftSlope, 0, o.leftSlope->GetAngle());
        length(o.middle, -1, 0);
        length(o.rightSlope, 0, o.rightSlope->GetAngle() + Geo::PI);
        length(o.rightEnd, 0, Geo::HALF_PI);
        Text(*b, 0.5, c - Hm + 0.23, ViewStyle::CmTenth(GetN2Length()), 0, 7);
        if (m_左悬臂长 > 0)
            SlopeMark(*b, *o.leftSlope, 1);
        if (m_右悬臂长 > 0)
            SlopeMark(*b, *o.rightSlope, -1);
        return b;
    }
    // In an elevation: the soffit chain of slope runs, flat ends and pier spacings.
    auto dim = [&](double x1, double x2, const QString& value, int32_t pick) {
        b->AddDimLinear(x1, -Hm, x2, -Hm, 8, value, pick);
    };
    auto run = [&](double x1, double x2) { dim(x1, x2, ViewStyle::CmTenth(std::fabs(x2 - x1)), -1); };
    const Layout g = Geometry();
    run(o.leftSlope->sPtX(), o.leftSlope->ePtX());
    run(o.rightSlope->ePtX(), o.rightSlope->sPtX());
    const double x0 = (m_左悬臂长 - m_右悬臂长 - g.S) * 0.5 / k;
    run(o.leftSlope->ePtX(), x0);
    run(x0 + g.S / k, o.rightSlope->ePtX());
    for (size_t i = 1; i < g.axes.size(); ++i)
        dim(g.axes[i - 1], g.axes[i], ViewStyle::CmTenth(g.spacings[i] / k), Pick("桥墩间距布置"));
    Text(*b, (-m_盖梁宽度 / 2 + m_左悬臂长) / k + 0.5, c - Hm, QStringLiteral("N2"), 0, 0);
    return b;
}
