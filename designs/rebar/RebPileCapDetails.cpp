// The pile cap's bar details: the shape of every bar mark with its segment lengths (cm), its
// callout, diameter and the length of one bar, which the design keeps for the schedule. The
// shapes are schematic: legs at fixed heights, the side bar at 0.9 of the true width.
#include "RebPileCap.h"

#include "BarEnds.h"
#include "Numbers.h"
#include "PileCapLayout.h"
#include "RebTables.h"

namespace {

constexpr int32_t kGreen = 65280, kCyan = 16776960, kWhite = 16777215;
constexpr double kUpright = 1.570796326794895;

// Rounds to one decimal; every segment length the details write goes through it, so the schedule
// receives the same value that is printed.
double R1(double x) { return Numbers::Round(x, 1); }

// A length in centimetres rounded up to a multiple of 5 (kept when it already rounds to one),
// then made a 16-bit whole number.
double UpToFive(double x)
{
    // Keeps x when it already rounds to a multiple of 5, otherwise steps to the next one: 2 × 25 =
    // 50 stays 50, and 2 × 22 = 44 gives Int(8.8) + 1 = 9, so 45.
    const double whole = Numbers::Round(x, 0);
    const double up = std::fmod(whole, 5) == 0 ? x : (Numbers::Int(x / 5) + 1) * 5;
    return PileCapLayout::Short(Numbers::Round(up, 0));
}

void Text(glBlock& b, double x, double y, double value, int32_t align, double angle = 0)
{
    b.AddDimText(x, y, Numbers::ToText(value), angle, kWhite, align, 1, -1);
}

// A mark's callout at (x, y) and, beside it, its diameter over the length of one bar.
void Annotate(glBlock& b, double x, double y, const QString& mark, int32_t pick, double diameter, double total,
              double dx = 0.1, double dy = 0.2)
{
    b.AddDimRebar(x, y, dx, dy, 0.5, 0, mark, pick);
    // The diameter and length go below the callout when it points down, as the N3 callout does,
    // and above it otherwise.
    const double ty = dy < 0 ? y - 0.2 : y + 0.2;
    b.AddDimText(x + 0.35, ty, RebTables::DiameterText(diameter), 0, kWhite, 1, 1, -1);
    b.AddDimText(x + 0.35, ty, Numbers::ToText(total), 0, kWhite, 7, 1, -1);
}

void Polyline(glBlock& b, std::initializer_list<double> xy)
{
    // Turns the flat x, y list into x, y, 0 triples; a trailing odd value is dropped.
    std::vector<double> pts;
    const std::vector<double> v(xy);
    for (size_t i = 0; i + 1 < v.size(); i += 2)
        pts.insert(pts.end(), {v[i], v[i + 1], 0});
    b.AddPLine(pts, false, kGreen);
}

} // namespace

glBlockPtr RebPileCap::DrawBarDetailN1N2()
{
    auto blk = std::make_shared<glBlock>();
    glBlock& b = *blk;
    const double B = m_承台横向宽, T = m_承台厚度, c = m_钢筋保护层厚, a1 = m_N1钢筋离下缘距离;
    const double f1 = m_N1钢筋直径, f2 = m_N2钢筋直径, f4 = m_N4钢筋直径;
    // Sets the N1 bars 0.02 inside the cover, so the N2 loop, drawn 0.024 outside it, encloses
    // them.
    const double yb = -T / 2 + a1, xr = B / 2 - c - 0.02, xl = -B / 2 + c + 0.02;
    // Option index 0 is one layer, so any index of 1 or more adds the 1a layer 0.5 above.
    const bool upper = m_N1钢筋布置层数 >= 1;

    Polyline(b, {xr, yb + 0.4, xr, yb, xl, yb, xl, yb + 0.4});
    if (upper)
        b.AddLine(xl, yb + 0.5, xr, yb + 0.5, kGreen);
    Polyline(b, {B / 2 - c + 0.024, yb, B / 2 - c + 0.024, T / 2 - c - 0.4, -B / 2 + c - 0.024, T / 2 - c - 0.4,
                 -B / 2 + c - 0.024, yb});
    // Draws four short ties, 0.05 apart, that join the N1 legs to the N2 legs from yb upward.
    for (int i = 0; i <= 3; ++i) {
        const double y = yb + 0.05 * i;
        b.AddLine(xr, y, B / 2 - c + 0.024, y, kCyan);
        b.AddLine(xl, y, -B / 2 + c - 0.024, y, kCyan);
    }

    const double w1 = UpToFive(2 * f1);
    // Diameters are in millimetres, so /1000 turns them into metres before × 100 gives
    // centimetres. With the defaults: (6.6 − 0.2 + 0.041) × 100 = 644.1, and with two 50 cm legs
    // N1 comes to 744.1.
    const double S1 = R1((B - 2 * c + (f1 + f4) / 1000) * 100);
    Text(b, -0.2 * B, yb + 0.02, S1, 1);
    Text(b, xl, yb + 0.12, w1, 6, kUpright);
    Text(b, xr, yb + 0.12, w1, 0, kUpright);
    // This is the value Quantities returns for the schedule, so the detail must be drawn before
    // the schedule reads it.
    m_N1BarLength = S1 + 2 * w1;
    Annotate(b, 0, yb, QStringLiteral("1"), m_pick.n1Dia, f1, m_N1BarLength);

    if (upper) {
        const double S1a = R1((B - 2 * c + f4 / 1000) * 100);
        Text(b, -0.2 * B, yb + 0.52, S1a, 1);
        m_N1aBarLength = S1a;
        Annotate(b, 0, yb + 0.5, QStringLiteral("1a"), m_pick.n1Dia, f1, S1a);
    }

    const double S2 = R1((B - 2 * c + (2 * f1 + f2 + f4) / 1000) * 100);
    // The leg runs from the N1 level up to the top cover plus 0.1 m; with the defaults (2.5 − 0.1
    // − 0.2 + 0.1) × 100 = 230.
    const double G2 = R1((T - c - a1 + 0.1) * 100);
    Text(b, -0.2 * B, T / 2 - c - 0.38, S2, 1);
    Text(b, -B / 2 + c - 0.044, -0.2, G2, 0, kUpright);
    Text(b, B / 2 - c + 0.044, -0.2, G2, 6, kUpright);
    m_N2BarLength = S2 + 2 * G2;
    Annotate(b, 0, T / 2 - c - 0.4, QStringLiteral("2"), m_pick.n2Dia, f2, m_N2BarLength);
    return blk;
}

glBlockPtr RebPileCap::DrawBarDetailN3N4()
{
    auto blk = std::make_shared<glBlock>();
    glBlock& b = *blk;
    const double L = m_承台纵向宽, T = m_承台厚度, c = m_钢筋保护层厚, a1 = m_N1钢筋离下缘距离;
    const double f1 = m_N1钢筋直径, f3 = m_N3钢筋直径, f4 = m_N4钢筋直径;
    const double yb = -T / 2 + a1, xr = L / 2 - c + 0.012, xl = -L / 2 + c - 0.012;
    const bool upper = m_N3主筋布置层数 >= 1;

    Polyline(b, {xr, yb + 0.3, xr, yb - 0.1, xl, yb - 0.1, xl, yb + 0.3});
    if (upper)
        b.AddLine(xl, yb + 0.4, xr, yb + 0.4, kGreen);
    Polyline(b, {xr, yb + 0.5, xr, T / 2 - c, xl, T / 2 - c, xl, yb + 0.5});

    // The bottom bars along take their end legs from the N1 diameter, as the bars across do.
    const double w1 = UpToFive(2 * f1);
    // With the defaults (2.6 − 0.2 + 0.045) × 100 = 244.5, plus two 50 cm legs gives 344.5.
    const double S3 = R1((L - 2 * c + (f3 + f1) / 1000) * 100);
    Text(b, -0.2 * L, yb - 0.08, S3, 1);
    Text(b, -L / 2 + c + 0.02, yb + 0.03, w1, 6, kUpright);
    Text(b, L / 2 - c - 0.02, yb + 0.03, w1, 0, kUpright);
    m_N3BarLength = S3 + 2 * w1;
    Annotate(b, 0, yb - 0.1, QStringLiteral("3"), m_pick.n3Dia, f3, m_N3BarLength, 0.1, -0.2);

    if (upper) {
        const double S3a = R1((L - 2 * c + f1 / 1000) * 100);
        m_N3aBarLength = S3a;
        Text(b, -0.2 * L, yb + 0.42, S3a, 1);
        Annotate(b, 0, yb + 0.4, QStringLiteral("3a"), m_pick.n3Dia, f3, S3a);
    }

    // Uses the same formula as S3, but the callout gives the N4 diameter.
    const double S4 = R1((L - 2 * c + (f3 + f1) / 1000) * 100);
    const double G4 = R1((T - c - a1 + 0.1) * 100);
    Text(b, -0.2 * L, T / 2 - c + 0.02, S4, 1);
    Text(b, -L / 2 + c - 0.044, 0.1, G4, 0, kUpright);
    Text(b, L / 2 - c + 0.044, 0.1, G4, 6, kUpright);
    m_N4BarLength = S4 + 2 * G4;
    Annotate(b, 0, T / 2 - c, QStringLiteral("4"), m_pick.n4Dia, f4, m_N4BarLength);
    return blk;
}

// The side bar at 0.9 of the cap's width within the cover, the tie half a metre right of it.
double RebPileCap::SideBarReach() const { return 0.9 * (m_承台横向宽 / 2 - m_钢筋保护层厚); }
// With the defaults the side bar reaches 0.9 × (3.3 − 0.1) = 2.88, which puts the tie at 3.38.
double RebPileCap::TieDetailX() const { return SideBarReach() + 0.5; }

glBlockPtr RebPileCap::DrawBarDetailN5N6()
{
    auto blk = std::make_shared<glBlock>();
    glBlock& b = *blk;
    const double B = m_承台横向宽, L = m_承台纵向宽, T = m_承台厚度, c = m_钢筋保护层厚, a1 = m_N1钢筋离下缘距离;
    const double f1 = m_N1钢筋直径, f2 = m_N2钢筋直径, f3 = m_N3钢筋直径, f4 = m_N4钢筋直径, f5 = m_N5钢筋直径,
                 f6 = m_N6钢筋直径;
    const double xs = SideBarReach(), xt = TieDetailX();
    // The hook length is in metres: it is drawn at xt + h and written × 100 as centimetres.
    const double h = BarEnds::GetHookLength(f6, true, false);

    // The drawn legs are schematic. The written leg G5 is computed separately, as half of L − 2c
    // in centimetres plus w5.
    const double e5 = (L - 2 * c) / 2 + 0.0175 * f5 + 0.1;
    Polyline(b, {xs, 0.4 * L - e5, xs, 0.4 * L, -xs, 0.4 * L, -xs, 0.4 * L - e5});
    Polyline(b, {xt, -T / 2 + 0.2, xt + h, -T / 2 + 0.2, xt + h, T / 2 + 0.2, xt, T / 2 + 0.2});

    // With the default 16 mm bar, UpToFive(28) = 30, so w5 = 40 and G5 = 2.4 × 50 + 40 = 160.
    const double w5 = UpToFive(1.75 * f5) + 10;
    const double S5 = R1(((2 * f1 + 2 * f2 + f3 + f5) / 1000 + B - 2 * c) * 100);
    const double G5 = Numbers::Round((L - 2 * c) * 50 + w5, 0);
    Text(b, -0.2 * B, 0.4 * L + 0.02, S5, 1);
    Text(b, -xs - 0.02, 0, G5, 0, kUpright);
    Text(b, xs + 0.02, 0, G5, 6, kUpright);
    // With the defaults S5 = (0.126 + 6.4) × 100 = 652.6, so N5 = 652.6 + 320 = 972.6.
    m_N5BarLength = S5 + 2 * G5;
    Annotate(b, 0, 0.4 * L, QStringLiteral("5"), m_pick.n5Dia, f5, m_N5BarLength);

    const double hook = R1(h * 100);
    const double S6 = R1(((f3 + f4 + f6) / 1000 + T - c - a1) * 100);
    Text(b, xt + 0.05, T / 2 + 0.22, hook, 1);
    Text(b, xt + h - 0.02, 0, S6, 0, kUpright);
    Text(b, xt + 0.05, -T / 2 + 0.18, hook, 7);
    // Adds two hooks from the unrounded h (200 × h), not from the rounded value written beside
    // them.
    m_N6TieLength = S6 + 200 * h;
    Annotate(b, xt + h, 0, QStringLiteral("6"), m_pick.n6Dia, f6, m_N6TieLength);
    return blk;
}
