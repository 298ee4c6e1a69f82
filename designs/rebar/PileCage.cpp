// The cage details: counts, the section, the bars in elevation, spirals, hoops, rings, bar shapes
// and the locating bar. The angles are the drawings' own decimals of pi, and the end angles of the
// spirals are written as the drawings write them, so a helix has the same number of steps here as
// on every sheet drawn before.
#include "PileCage.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t kGreen = 0xFF00;  // bars
constexpr int32_t kRed = 0xFF;      // ticks, slope triangles, breaks
constexpr int32_t kCyan = 0xFFFF00; // concrete
constexpr int32_t kYellow = 0xFFFF; // the plain locating bar

constexpr double kStep = 0.1570796326794895; // a helix step, pi/20
constexpr double kTurns20_5 = 64.4026493985907;
constexpr double kTurns10 = 31.4159265358979;
constexpr double kTurns10_5 = 32.986722862692794;
constexpr double kTurns32_5 = 102.10176124166817;
constexpr double kTurns21 = 65.97344572538559;

QString Num(double v) { return Numbers::ToText(v); }
QString Tenth(double v) { return Numbers::ToText(Numbers::Round(v, 1)); }

// A text at the style's height, in the default colour and without pick key.
void Label(glBlock& b, double x, double y, const QString& text, double angle, int32_t align)
{
    b.AddDimText(x, y, text, angle, -1, align, 1, -1);
}

} // namespace

// The bounds are applied before the parity step, so 5 gives 6, 7 gives 8, 119 gives 120 and 121
// gives 120, and the result is never odd.
int32_t PileCage::ClampCount(int32_t n)
{
    if (n < 6)
        n = 6;
    if (n > 120)
        n = 120;
    return n % 2 != 0 ? n + 1 : n;
}

int32_t PileCage::CountFor(double D, double d)
{
    // With the default 1.3 m pile and 25 mm bars: 0.8 × 1.69 / (625 × 0.0001) + 0.5 = 22.132,
    // rounded to 22, which is already even.
    double n = Numbers::Round(0.8 * (D * D) / ((d * d) * 0.0001) + 0.5, 0);
    // NaN also fails this comparison, so a pile and a bar that are both of zero size are held at
    // the cap too.
    if (!(n < 32766)) // also what a bar of no diameter would give
        n = 32766;
    const auto whole = int32_t(n);
    return whole % 2 != 0 ? whole + 1 : whole;
}

bool PileCage::Paired(double R, int32_t n) { return 2 * R * std::sin(Geo::PI / n) < 0.08; }

glBlockPtr PileCage::DrawPileSection(double R, int32_t n, double c, bool Paired, int32_t PickDiameter,
                                     int32_t PickCover) const
{
    auto b = std::make_shared<glBlock>();
    // No outline, no section; the second dot of a pair turns by the bar over the radius, which a
    // radius of a few last bits of a metre turns past any angle: no section either.
    const double count = Paired ? Numbers::Round(n * 0.5, 0) : n;
    // This is the twin's turn in radians. At radius R it puts the twin about dm × 0.0022 m along
    // the arc, which is 0.055 m for a 25 mm bar.
    const double pairTurn = m_r.mainDiameter * 0.0022 / R;
    // Negated comparisons also send a NaN radius or count to the empty block. RebSheet::DrawnRun
    // decides whether the count is drawn at all.
    if (!(R > 0) || !(count >= 1) || !RebSheet::DrawnRun(count) || (Paired && !std::isfinite(pairTurn)))
        return b;
    const double a = Geo::TWO_PI / count;
    const double dm = m_r.mainDiameter;
    const double rb = R - c; // the bars' circle
    b->AddCircle(0, 0, R, kCyan, 1, 0);
    // The bar band is offset from the bar circle by the bar diameter in metres on each side, and
    // each dot takes that value as its radius.
    b->AddCircle(0, 0, rb + dm * 0.001, kGreen);
    b->AddCircle(0, 0, rb - dm * 0.001, kGreen);
    for (int32_t i = 0; i < int32_t(count); ++i) {
        // Bar 0 sits straight below the centre, and the rest follow counterclockwise one step of a
        // apart.
        const double t = i * a - Geo::HALF_PI;
        b->AddPointer(rb * std::cos(t), rb * std::sin(t), dm * 0.001, kGreen);
        if (Paired) {
            const double t2 = t + pairTurn;
            b->AddPointer(rb * std::cos(t2), rb * std::sin(t2), dm * 0.001, kGreen);
        }
    }
    // This is the angle of bar number Numbers::Int(count / 3), converted to degrees, so the
    // diameter line passes through a bar. For 22 bars: 7 × 360 / 22 − 90 ≈ 24.5°.
    const double phi = Numbers::Int(count / 3) * a * 180 / Geo::PI - 90; // degrees
    const double along = phi * Geo::PI / 180;
    // The text is the bar circle's diameter in centimetres, for example rb = 0.575 gives 115.
    b->AddDimDiametric(0, 0, rb, phi, Num(rb * 200), -1);
    const double mid = R - c / 2;
    // Each cover dimension is centred halfway through the cover with radius c/2, so it spans the
    // whole cover. One is drawn at each end of the diameter line.
    b->AddDimDiametric(mid * std::cos(along), mid * std::sin(along), c / 2, phi, Num(c * 100), PickCover);
    b->AddDimDiametric(-mid * std::cos(along), -mid * std::sin(along), c / 2, phi, Num(c * 100), PickCover);
    // The overall dimension sits at the record's pile radius below the centre, not at −R.
    const double y = -m_r.pileDiameter / 2;
    b->AddDimLinear(-R, y, R, y, 8, Num(R * 200), PickDiameter, 0, QString(), QString(), false);
    return b;
}

glBlockPtr PileCage::DrawBarsOnCircle(double x0, double y0, double r1, double r2, double h, int32_t n,
                                      const QString& Mark, bool FirstAtZero, bool Paired, bool ShiftTicks, double k,
                                      int32_t PickKey)
{
    auto b = std::make_shared<glBlock>();
    if (n < 1 || !RebSheet::DrawnRun(n))
        return b;
    const double a = Geo::TWO_PI / n;
    // With ShiftTicks the ticks move onto the twin lines, which lie 0.02 to the right.
    const double dx = Paired && ShiftTicks ? 0.02 : 0;
    const double rk = (r1 + r2) / 2, yk = y0 - k * h;
    // Only a quarter turn is walked. Each angle gives a line on both sides at ±r·sin t, which is a
    // bar's offset seen from the side. The 0.0001 tolerance lets an accumulated t that lands on
    // π/2 still count. For example, 8 bars with FirstAtZero give t = 0, π/4 and π/2.
    for (double t = FirstAtZero ? 0 : a / 2; t - Geo::HALF_PI <= 0.0001; t += a) {
        const double s = std::sin(t);
        for (const double side : {-1.0, 1.0})
            b->AddLine(x0 + side * r1 * s, y0, x0 + side * r2 * s, y0 - h, kGreen);
        // The bar at the quarter turn's end gets no twin line.
        if (Paired && t < Geo::HALF_PI)
            for (const double side : {-1.0, 1.0})
                b->AddLine(x0 + side * r1 * s + 0.02, y0, x0 + side * r2 * s + 0.02, y0 - h, kGreen);
        if (!Mark.isEmpty())
            for (const double side : {-1.0, 1.0}) {
                const double x = x0 + side * rk * s + dx;
                b->AddLine(x, yk, x + 0.08, yk + 0.04, kRed);
            }
    }
    if (!Mark.isEmpty())
        b->AddDimRebar(x0 - (r1 + r2) / 2, yk, 0, 0, r1 + r2 + 0.4, 0, Mark, PickKey);
    return b;
}

glBlockPtr PileCage::DrawHelix(double x0, double y0, double r1, double r2, double a0, double a1, double pitch)
{
    auto b = std::make_shared<glBlock>();
    if (!(a1 - a0 >= kStep))
        return b;
    // k is the number of whole steps of kStep, taken by Numbers::Int. The polyline has k + 1
    // points, and the helix ends on the last whole step, not exactly at a1.
    const double k = Numbers::Int((a1 - a0) / kStep);
    std::vector<double> pts;
    pts.reserve(size_t(k + 1) * 3);
    for (double i = 0; i <= k; ++i) {
        const double t = i * kStep + a0;
        // The radius changes linearly with the step index, reaching r2 at i = k.
        const double r = r1 + i * (r2 - r1) / k;
        // Only x = r·cos t is kept, which is the side view. Each step falls pitch × kStep / 2π,
        // which is pitch / 40. With a pitch of 0.1 that is 0.0025 per step and 0.1 per 2π. Points
        // are stored as flat x, y, z triples.
        pts.insert(pts.end(), {x0 + r * std::cos(t), y0 - i * pitch * kStep * 0.5 / Geo::PI, 0});
    }
    b->AddPLine(pts, false, kGreen, 1, 0);
    return b;
}

double PileCage::GetSpiralLength(double r1, double r2, double s, double L)
{
    if (!(r1 > 0) || !(r2 > 0) || !(s > 0))
        return 0;
    // This is twice the harmonic mean of the radii, that is, a diameter. Equal radii of 0.6 give
    // 1.2.
    const double Dmean = 2 / (0.5 / r1 + 0.5 / r2);
    const double turn = Geo::PI * Dmean;
    // One turn's length is the hypotenuse of the circumference and the pitch, and L / s is the
    // number of turns. For D = 1.2, s = 0.1 and L = 10: √(3.770² + 0.01) × 100 ≈ 377.1 m.
    const double length = std::sqrt(turn * turn + s * s) * L / s;
    return std::isfinite(length) ? length : 0;
}

glBlockPtr PileCage::DrawHoopDetail() const
{
    // Half of each bar's diameter in metres: for 25 mm and 10 mm bars, (25 + 10) × 0.0005 =
    // 0.0175.
    const double bars = (m_r.mainDiameter + m_r.spiralDiameter) * 0.0005;
    // The spiral's centre line lies outside the main bars' centres. With the defaults: 0.65 −
    // 0.075 + 0.0175 = 0.5925.
    const double rp = m_r.pileDiameter / 2 - m_r.pileCover + bars;
    const double rt = m_r.topDiameter / 2 - m_r.topCover + bars;
    const double xd = 0.2 - rp;
    // The close zone's length is given in centimetres, so 8 m reads 800.
    const QString dense = Num(m_r.denseLength * 100);
    auto b = std::make_shared<glBlock>();
    // Drawn schematically: a metre of the close pitch and 2.55 of the rest; the texts say how long.
    b->AddBlock(DrawHelix(0, 0, rt, rp, Geo::HALF_PI, kTurns20_5, 0.1));
    b->AddDimLinear(xd, -0.725, xd, -0.825, 8, QStringLiteral("@10"), -1);
    b->AddDimLinear(xd, -2.2, xd, -2.4, 8, QStringLiteral("@20"), -1);
    b->AddDimLinear(xd, 0, xd, -1.5, 14, dense, m_r.densePick);
    b->AddDimLinear(xd, -1.5, xd, -3.55, 14, QStringLiteral("L2-") + dense, -1);
    b->AddDimRebar(0, 0, 0.1, 0.2, 0.4, 0, m_r.spiralMark, m_r.spiralPick);
    Label(*b, 0.3, 0.22, RebTables::DiameterText(m_r.spiralDiameter), 0, 1);
    b->AddBlock(DrawHelix(0, -1.0, rp, rp, Geo::HALF_PI, kTurns10, 0.1));
    b->AddBreakLine(rp, -1.475, -rp, -1.6, 0.5, 0.1, 255);
    b->AddBlock(DrawHelix(0, -1.6, rp, rp, Geo::PI, kTurns10_5, 0.2));
    // The toe helix narrows by taper over its height.
    b->AddBlock(DrawHelix(0, -2.55, rp, rp - m_r.taper, Geo::HALF_PI, Geo::HALF_PI + kTurns10, 0.2));
    // The block's scope value at index 1 is taken as the lowest y drawn so far, and the overall
    // diameter is placed there below all the helices.
    const double ymin = b->GetScope()[1];
    b->AddDimLinear(-rp, ymin, rp, ymin, 8, Num(rp * 200), -1);
    return b;
}

glBlockPtr PileCage::DrawColumnSpiral() const
{
    // The radius comes from the column's top size and cover, with the main bar and the column
    // spiral each adding half of its diameter.
    const double r = m_r.topDiameter / 2 - m_r.topCover + (m_r.mainDiameter + m_r.columnSpiralDiameter) * 0.0005;
    auto b = std::make_shared<glBlock>();
    b->AddBlock(DrawHelix(0, 0, r, r, Geo::HALF_PI, kTurns32_5, 0.1));
    b->AddDimLinear(0.2 - r, -0.125, 0.2 - r, -0.225, 8, QStringLiteral("@10"), -1);
    b->AddDimLinear(0.2 - r, 0, 0.2 - r, -1.6, 14, QStringLiteral("h"), -1);
    b->AddDimRebar(0, 0, 0.1, 0.2, 0.4, 0, m_r.columnSpiralMark, m_r.columnSpiralPick);
    Label(*b, 0.3, 0.22, RebTables::DiameterText(m_r.columnSpiralDiameter), 0, 1);
    const double ymin = b->GetScope()[1];
    b->AddDimLinear(-r, ymin, r, ymin, 8, Num(r * 200), -1);
    return b;
}

glBlockPtr PileCage::DrawHoopLines(double x0, double y0, double r1, double r2, double s, int32_t n,
                                   const QString& Mark, int32_t PickKey) const
{
    auto b = std::make_shared<glBlock>();
    if (n < 1 || !RebSheet::DrawnRun(n))
        return b;
    // The ticks stand on half the main bars' spacing along the pile's outline.
    const int32_t m = m_r.mainCount;
    // This is half the main bars' spacing along the pile's outline. For the defaults: 1.3π / 22 /
    // 2 ≈ 0.093. Without bars the ticks stand at x = 0.
    const double xc = m != 0 ? m_r.pileDiameter * Geo::PI / m * 0.5 : 0;
    const double w = n > 1 ? (r2 - r1) / (n - 1) : 0; // one hoop has nothing to widen to
    for (int32_t i = 0; i < n; ++i) {
        const double y = y0 - i * s;
        // Hoop i has half width r1 + i·w, so the last hoop reaches r2.
        b->AddLine(x0 - r1 - i * w, y, x0 + r1 + i * w, y, kGreen);
        if (!Mark.isEmpty())
            b->AddLine(xc, y, xc + 0.04, y + 0.08, kRed);
    }
    if (!Mark.isEmpty())
        b->AddDimRebar(xc, y0 - (n - 1) * s, 0, 0, 0, (n + 1) * s, Mark, PickKey);
    return b;
}

glBlockPtr PileCage::DrawTopSpiral(double R, double D, double w, double dN5)
{
    auto b = std::make_shared<glBlock>();
    b->AddBlock(DrawHelix(0, 0, R + w, R, Geo::PI, kTurns21, 0.1));
    b->AddDimRebar(0, -0.03, 0.1, 0.3, 0.4, 0, QStringLiteral("5"), -1);
    Label(*b, 0.3, 0.27, RebTables::DiameterText(dN5), 0, 1);
    // The cage diameter is given in centimetres, rounded to a tenth.
    b->AddDimLinear(-R, -1, R, -1, 8, Tenth(R * 200), -1);
    b->AddDimLinear(-D / 2 - w, 0, -D / 2 - w, -1, 8, QStringLiteral("10x10"), -1);
    return b;
}

glBlockPtr PileCage::DrawFlaredTop(double R, double D, double w, int32_t nb, bool paired, bool spiral,
                                   int32_t PickN5) const
{
    auto b = std::make_shared<glBlock>();
    // The main bars run from R + w at the top to R one unit lower. They get no mark of their own.
    b->AddBlock(DrawBarsOnCircle(0, 0, R + w, R, 1, nb, QString(), true, paired, false, 0.5, 0));
    const double x = -D / 2 - w;
    if (spiral) {
        b->AddBlock(DrawHelix(0, 0, R + w, R, Geo::PI, kTurns21, 0.1));
        b->AddDimRebar(0.07, -0.03, 0, 0.3, 0, 0, QStringLiteral("5"), PickN5);
        b->AddDimLinear(x, 0, x, -1, 8, QStringLiteral("10x10"), -1);
    } else {
        // Seven hoops spaced 0.15 apart start at −0.1 and end at −1.0, which the "6x15" text
        // counts as six gaps.
        b->AddBlock(DrawHoopLines(0, -0.1, R + 0.9 * w, R, 0.15, 7, QStringLiteral("5"), PickN5));
        b->AddDimLinear(x, -0.1, x, -1, 8, QStringLiteral("6x15"), -1);
    }
    return b;
}

void PileCage::Callout(glBlock& b, double px, double py, const QString& Mark, const QString& TextAbove,
                       const QString& TextBelow, int32_t PickKey)
{
    // The shelf is 0.1 per character of the lower text, but never shorter than 0.3. Five
    // characters give 0.5.
    const double L = std::max(0.1 * TextBelow.size(), 0.3);
    b.AddDimRebar(px, py, 0.1, 0.2, L, 0, Mark, PickKey);
    if (!TextAbove.isEmpty())
        Label(b, px + (0.1 + L / 2), py + (0.2 + 0.02), TextAbove, 0, 1);
    if (!TextBelow.isEmpty())
        Label(b, px + (0.1 + L / 2), py + (0.2 - 0.02), TextBelow, 0, 7);
}

glBlockPtr PileCage::DrawStiffenerRing(double R, const QString& DiameterText, const QString& Mark,
                                       const QString& TextAbove, const QString& TextBelow, bool Triangle,
                                       int32_t PickKey) const
{
    auto b = std::make_shared<glBlock>();
    // The ring leaves a gap of 0.33 rad that a tangent arc bridges just outside, lapping 15 cm.
    b->AddArcGeo(0, 0, R, 2.33, 2.0, kGreen);
    // The bridging arc starts at the gap's end at 2.33 rad. Its length is the gap along the ring
    // (0.33·R) plus the 15 cm lap.
    b->AddArc(R * std::cos(2.33), R * std::sin(2.33), 2.33 - Geo::HALF_PI + 0.05, R, 0.33 * R + 0.15, -1, kGreen);
    // A is the lap's start on the ring and B is 0.15 further along. Both are moved by −0.2 along
    // the 1.9 rad direction, and the "15" dimension is placed between the moved points.
    const Geo::Point3 A = Geo::PolarPoint(0, 0, 2.0, R);
    const Geo::Point3 B = Geo::PolarPoint(A[0], A[1], 2.0 - Geo::HALF_PI - 0.1, 0.15);
    const Geo::Point3 A2 = Geo::PolarPoint(A[0], A[1], 1.9, -0.2);
    const Geo::Point3 B2 = Geo::PolarPoint(B[0], B[1], 1.9, -0.2);
    b->AddDimLinear(A2[0], A2[1], B2[0], B2[1], -6, QStringLiteral("15"), -1);
    b->AddDimDiametric(0, 0, R, 45, DiameterText, -1);
    // The callout hangs from the ring at 60°.
    Callout(*b, R * std::cos(Geo::PI / 3), R * std::sin(Geo::PI / 3), Mark, TextAbove, TextBelow, PickKey);
    if (Triangle) {
        const double a7 = 21.99114857512853 / 6, a11 = 34.55751918948769 / 6;
        // The closed triangle starts at the ring's top point. Its other two corners are both at
        // height yb, so the base is horizontal.
        b->AddPLine({0, R, 0, R * std::cos(a7), R * std::sin(a7), 0, R * std::cos(a11), R * std::sin(a11), 0}, true,
                    kGreen);
        const double yb = R * std::sin(a11);
        const double sin60 = std::sin(Geo::PI / 3);
        // 2R·sin60° is one side of the triangle, given in centimetres. The label under the bars
        // shows three sides. For R = 0.6 these read 103.9 and 311.8.
        Label(*b, 0, yb, Tenth(sin60 * R * 200), 0, 7);
        const double x = 0.8 * R * sin60;
        b->AddDimRebar(x, yb, 0.1, -0.2, 0.3, 0, m_r.triangleMark, m_r.trianglePick);
        Label(*b, x + 0.25, yb - 0.2 + 0.02, RebTables::DiameterText(m_r.triangleDiameter), 0, 1);
        Label(*b, x + 0.25, yb - 0.2 - 0.02, Tenth(sin60 * R * 600), 0, 7);
    }
    return b;
}

glBlockPtr PileCage::DrawRing(double R, double dMain, double d, std::optional<double> flare, const QString& Mark,
                              bool Triangle, int32_t PickKey) const
{
    // The ring's centre line lies outside the cage by half of the main bar and half of the ring
    // bar.
    double r = R + (dMain + d) * 0.0005;
    QString averaged;
    if (flare) {
        // A flare of 0.2 widens the radius by a factor of 1.09.
        r *= 1 + 0.45 * *flare;
        averaged = QStringLiteral("平均");
    }
    // The developed length is the circumference in centimetres plus the 15 cm lap. For r = 0.6:
    // 120π + 15 ≈ 392.0.
    return DrawStiffenerRing(r, averaged + Tenth(r * 200), Mark, RebTables::DiameterText(d),
                             averaged + Tenth(r * 200 * Geo::PI + 15), Triangle, PickKey);
}

glBlockPtr PileCage::DrawBarShape(double a, double b, double p, double c, double q, const QString& Mark,
                                  const QString& TextAbove, const QString& TextBelow, double k, int32_t PickKey)
{
    auto blk = std::make_shared<glBlock>();
    // The path runs from the top end (a, b) down through the origin, straight to (0, −p), then to
    // the toe at (c, −p − q).
    blk->AddPLine({a, b, 0, 0, 0, 0, 0, -p, 0, c, -p - q, 0}, false, kGreen);
    // The callout stands at the fraction k of the way down the straight part.
    Callout(*blk, 0, -p * k, Mark, TextAbove, TextBelow, PickKey);
    // The vertical legs read "100" whatever their length: every bend rises or drops a metre.
    const QString metre = QStringLiteral("100");
    // A slope triangle is drawn only when the bend has both a horizontal and a vertical run.
    if (a * b != 0) {
        const double s = a > 0 ? 1 : -1;
        // The triangle is offset 0.15 outward on the side the bend leans to.
        blk->AddPLine({0.15 * s + a, b, 0, 0.15 * s, 0, 0, 0.15 * s + a, 0, 0}, true, kRed);
        Label(*blk, 0.15 * s + a / 2, 0, Num(std::fabs(Numbers::Round(a * 100, 1))), 0, 7);
        Label(*blk, 0.15 * s + a, b / 2, metre, Geo::HALF_PI, s > 0 ? 7 : 1);
        // The sloped leg's true length is given in centimetres, written along the leg's own angle.
        // For a = 0.2 and b = 1 it reads 102.0.
        Label(*blk, a / 2, b / 2, Tenth(std::sqrt(a * a + b * b) * 100), std::atan(b / a), 1);
    }
    if (c * q != 0) {
        const double s = c > 0 ? 1 : -1;
        blk->AddPLine({0.15 * s + c, -p - q, 0, 0.15 * s, -p, 0, 0.15 * s + c, -p, 0}, true, kRed);
        Label(*blk, 0.15 * s + c / 2, -p, Num(std::fabs(Numbers::Round(c * 100, 1))), 0, 1);
        Label(*blk, 0.15 * s + c, -p - q / 2, metre, Geo::HALF_PI, s > 0 ? 7 : 1);
        // The angle is measured from the other side because the toe runs downward.
        Label(*blk, c / 2, -p - q / 2, Tenth(std::sqrt(c * c + q * q) * 100), Geo::PI - std::atan(q / c), 1);
    }
    return blk;
}

glBlockPtr PileCage::DrawLocatingBar(double x, double y, bool Detail, bool Mirrored) const
{
    auto b = std::make_shared<glBlock>();
    // With the default cover of 0.075 the bar stands 0.065 out, which reads 6.5.
    const double w = m_r.pileCover - 0.01; // stands off the main bar by the cover less 1 cm
    // The end legs are 0.1 long, the ramps rise 0.08, and the middle is 0.15 long. The fixed
    // labels below match these lengths.
    const std::vector<double> bar = {x,     y + 0.255, 0, x,     y + 0.155, 0, x + w, y + 0.075, 0,
                                     x + w, y - 0.075, 0, x,     y - 0.155, 0, x,     y - 0.255, 0};
    if (Detail) {
        b->AddPLine(bar, false, kGreen);
        b->AddDimLinear(x + w, y + 0.155, x + w, y + 0.075, 8, QStringLiteral("8"), -1);
        b->AddDimLinear(x, y + 0.155, x + w, y + 0.155, 8, Tenth(w * 100), -1);
        const double down = -Geo::HALF_PI;
        Label(*b, x + 0.01, y + 0.205, QStringLiteral("10"), down, 1);
        Label(*b, x + w + 0.01, y, QStringLiteral("15"), down, 1);
        Label(*b, x + 0.01, y - 0.205, QStringLiteral("10"), down, 1);
        b->AddDimRebar(x + w, y + 0.075, 0.05, 0.09, 0.2, 0, m_r.locatingMark, m_r.locatingPick);
        Label(*b, x + w + 0.15, y + 0.175, RebTables::DiameterText(m_r.locatingDiameter), 0, 1);
        Label(*b, x + w + 0.15, y + 0.155, QStringLiteral("58"), 0, 7); // the length as drawn, whatever the cover
    } else {
        b->AddPLine(bar, false, kYellow);
    }
    // The mirror is applied after everything is drawn, so the dimensions and texts are mirrored
    // with the bar.
    if (Mirrored)
        b->Mirror(0, 0, 0, 100, false);
    return b;
}
