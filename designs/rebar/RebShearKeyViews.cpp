// The shear key's side view, elevation and bar details, in metres with y = 0 on the cap top.
#include "RebShearKey.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"
#include "ViewStyle.h"

#include <cmath>

namespace {

using ViewStyle::Cm;
constexpr int32_t kCyan = ViewStyle::kCyan;
constexpr int32_t kRed = ViewStyle::kRed;
constexpr int32_t kGreen = 0xFF00;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int16_t kCentreLine = 1, kDashed = 2;
constexpr double kDot = 0.01; // an N2 bar's radius, seen end-on

// A key has a few dozen bars a run. More than this many legs, bars or dot levels (a huge key or a
// tiny spacing) are not drawn one by one: they could not be told apart and would keep the view
// busy; the spacing dimensions still say what the run holds.
constexpr double kMostBars = 10000;

// The rubber pad seen from the side: its outline hanging from the key's top about x, its leader,
// the dimension from the left face to its centre and its centre line.
void SidePad(glBlock& blk, double x, double H, double faceX, const QString& fromFace, int32_t padPick)
{
    blk.AddRectang(x - 0.1, H, x + 0.1, H - 0.2, kRed, 1, kDashed);
    blk.AddDimLeader(x, H - 0.1, x + 0.15, H + 0.05, QStringLiteral("橡胶块"), padPick);
    blk.AddDimLinear(faceX, H, x, H, -8, fromFace);
    blk.AddLine(x, H - 0.25, x, H + 0.05, kRed, 1, kCentreLine);
}

} // namespace

std::vector<double> RebShearKey::HairpinPts(const Hairpin& p)
{
    return {p.x[0], p.y[0], 0, p.x[1], p.y[1], 0, p.x[2], p.y[2], 0, p.x[3], p.y[3], 0};
}

glBlockPtr RebShearKey::DrawKeySideView()
{
    auto blk = std::make_shared<glBlock>();
    const double W = m_挡块宽, H = m_挡块高, c = m_钢筋保护层厚, s1 = m_N1钢筋间距, s2 = m_N2钢筋间距,
                 La = m_N1钢筋锚固长;

    // A short key has one pad in the middle, a long one a pad 0.3 from each face.
    if (PadWanted() && W > 0.2) {
        if (W <= 0.8) {
            SidePad(*blk, 0, H, -W / 2, Cm(W / 2), m_pick.pad);
        } else {
            SidePad(*blk, -W / 2 + 0.3, H, -W / 2, QStringLiteral("30"), m_pick.pad);
            blk->Mirror(0, 0, 0, 1, true);
        }
    }

    blk->AddLine(-W / 2, -La - 0.3, -W / 2, H, kCyan);
    blk->AddLine(-W / 2, H, W / 2, H, kCyan);
    blk->AddLine(W / 2, H, W / 2, -La - 0.3, kCyan);
    blk->AddLine(-W / 2, 0, W / 2, 0, kCyan, 1, kDashed);
    blk->AddBreakLine(-W / 2 - 0.1, -La - 0.3, W / 2 + 0.1, -La - 0.3, 0.5, 0.15, 255);

    // N1 legs: a run from the left cover and one more at the right cover.
    const double k1 = N1Spaces();
    auto leg = [&](double x) {
        blk->AddLine(x, H - c, x, -La, kGreen);
        blk->AddLine(x, -La / 2, x + 0.04, -La / 2 + 0.03, kRed);
    };
    if (RebSheet::DrawnRun(k1 + 1, kMostBars))
        for (double i = 0; i <= k1; ++i)
            leg(-W / 2 + c + i * s1);
    leg(W / 2 - c);
    const double y1 = H + 0.1;
    blk->AddDimLinear(-W / 2 + c, y1, W / 2 - c, y1, -8,
                      RebSheet::SpacingLabel(W - 2 * c, k1, s1, RebSheet::SpacingRest::Centimetres1),
                      m_pick.n1Spacing);
    blk->AddDimLinear(-W / 2, y1, -W / 2 + c, y1, -8, Cm(c), m_pick.cover);
    blk->AddDimLinear(W / 2 - c, y1, W / 2, y1, -8, Cm(c), m_pick.cover);
    blk->AddDimLinear(-W / 2, y1, W / 2, y1, -14, Cm(W), m_pick.width);
    blk->AddDimRebar(-W / 2 + c, -La / 2, 0, 0, W - c + 0.1, 0, QStringLiteral("1"), m_pick.n1Dia);

    // N2 bars: a run up from the bottom cover and one more at the top cover.
    const double k2 = N2Spaces();
    const double x2 = -W / 2 + c + 0.4 * s1;
    auto bar = [&](double y) {
        blk->AddLine(-W / 2 + 0.025, y, W / 2 - 0.025, y, kGreen);
        blk->AddLine(x2, y, x2 + 0.03, y - 0.04, kRed);
    };
    if (RebSheet::DrawnRun(k2 + 1, kMostBars))
        for (double j = 0; j <= k2; ++j)
            bar(c + j * s2);
    bar(H - c);
    blk->AddDimLinear(W / 2, H - c, W / 2, c, -8,
                      RebSheet::SpacingLabel(H - 2 * c, k2, s2, RebSheet::SpacingRest::Centimetres1),
                      m_pick.n2Spacing);
    blk->AddDimLinear(W / 2, H, W / 2, H - c, -8, Cm(c), m_pick.cover);
    blk->AddDimLinear(W / 2, c, W / 2, 0, -8, Cm(c), m_pick.cover);
    blk->AddDimRebar(x2, H - c, 0, 0, 0, -(H + La - c + 0.1), QStringLiteral("2"), m_pick.n2Dia);
    return blk;
}

glBlockPtr RebShearKey::DrawKeyElevation()
{
    auto blk = std::make_shared<glBlock>();
    const double W = m_挡块宽, H = m_挡块高, T1 = m_挡块上部厚, T2 = m_挡块下部厚, c = m_钢筋保护层厚,
                 s2 = m_N2钢筋间距, La = m_N1钢筋锚固长;
    const double x0 = T1 / 2 - T2 - 0.3;

    blk->AddPLine({x0, 0, 0, T1 / 2 - T2, 0, 0, -T1 / 2, H, 0, T1 / 2, H, 0, T1 / 2, -La - 0.2, 0, x0, -La - 0.4, 0},
                  false, kCyan);
    blk->AddBreakLine(x0, 0.1, x0, -La - 0.5, 0.5, 0.15, 255);

    blk->AddDimLinear(-T1 / 2, H, -T1 / 2 + c, H, -8, Cm(c), m_pick.cover);
    blk->AddDimLinear(T1 / 2 - c, H, T1 / 2, H, -8, Cm(c), m_pick.cover);
    blk->AddDimLinear(-T1 / 2 + c, H, T1 / 2 - c, H, -8, Cm(T1 - 2 * c));
    blk->AddDimLinear(-T1 / 2, H, T1 / 2, H, -14, Cm(T1), m_pick.top);

    // N2 bars seen end-on, in pairs on the two faces, their leaders meeting at x = -0.02. The
    // inner bars follow the sloping face, which needs a key of some height; the run's two ends
    // are its farthest bars from the key.
    auto level = [&](double y, double inner) {
        for (double x : {T1 / 2 - c, inner}) {
            blk->AddPointer(x, y, kDot, kGreen);
            blk->AddLine(x, y, -0.02, y - 0.04, kRed);
        }
    };
    const double k2 = N2Spaces();
    auto inner = [&](double j) { return -T1 / 2 + c - (T2 - T1) * ((H - 2 * c) - j * s2) / H; };
    if (H > 0 && RebSheet::DrawnRun(k2 + 1, kMostBars) && WithinReach(inner(0)) && WithinReach(inner(k2)))
        for (double j = 0; j <= k2; ++j)
            level(c + j * s2, inner(j));
    level(H - c, -T1 / 2 + c);

    blk->AddDimLinear(T1 / 2, H - c, T1 / 2, c, -8,
                      RebSheet::SpacingLabel(H - 2 * c, k2, s2, RebSheet::SpacingRest::Centimetres1),
                      m_pick.n2Spacing);
    blk->AddDimLinear(T1 / 2, H, T1 / 2, H - c, -8, Cm(c), m_pick.cover);
    blk->AddDimLinear(T1 / 2, c, T1 / 2, 0, -8, Cm(c), m_pick.cover);
    blk->AddDimLinear(T1 / 2, H, T1 / 2, 0, -14, Cm(H), m_pick.height);
    blk->AddDimLinear(T1 / 2, 0, T1 / 2, -La, -14, Cm(La), m_pick.anchorage);

    if (!(H > 0))
        return blk;
    if (const auto p = N1Points()) {
        blk->AddPLine(HairpinPts(*p), false, kGreen);
        // On the inner leg halfway down the anchorage.
        if (const double x = p->x[2] - (T2 - T1) * (La / 2 + (H - c) + 0.01) / H; WithinReach(x))
            blk->AddDimRebar(x, -La / 2, 0, 0, -0.1, 0, QStringLiteral("1"), m_pick.n1Dia);
    }
    blk->AddDimRebar(-0.02, H - c - 0.04, 0, 0, 0, -(La + H - 0.2), QStringLiteral("2"), m_pick.n2Dia);
    blk->AddText(-T2 / 2 - 0.2, -La - 0.2, QStringLiteral("盖梁"), 0.12, 0, 0.78, 0, -1, 0);

    // The pad against the sloping face: drawn upright from the top corner, then turned with it.
    if (PadWanted() && W > 0.2 && H >= 0.2) {
        const double q = Lean();
        auto pad = std::make_shared<glBlock>();
        pad->AddPolygon({-T1 / 2, H, 0, -T1 / 2, H - 0.2, 0, -T1 / 2 - 0.02, H - 0.2, 0, -T1 / 2 - 0.02, H, 0}, kRed);
        pad->Change(-T1 / 2, H, -T1 / 2, H, -std::atan(q), 1);
        blk->AddBlock(pad);
        const double xp = -T1 / 2 - 0.1 * q;
        blk->AddLine(xp, H - 0.1, xp - 0.06, H, kRed);
        blk->AddLine(xp - 0.06, H, xp - 0.56, H, kRed);
        blk->AddDimText(xp - 0.31, H + 0.01, QStringLiteral("橡胶块"), 0, kWhite, 1, 1, -1);
        blk->AddDimText(xp - 0.31, H - 0.01, QStringLiteral("20cmx20cmx2cm"), 0, kWhite, 7, 1, -1);
    }
    return blk;
}

glBlockPtr RebShearKey::DrawN1BarDetail()
{
    auto blk = std::make_shared<glBlock>();
    const double H = m_挡块高, T1 = m_挡块上部厚, T2 = m_挡块下部厚, c = m_钢筋保护层厚, La = m_N1钢筋锚固长;
    const auto hairpin = N1Points();
    if (!hairpin)
        return blk;
    const Hairpin& p = *hairpin;
    blk->AddPLine(HairpinPts(p), false, kGreen);

    const double bars = m_N1钢筋直径 + m_N2钢筋直径; // mm
    const double L1 = Numbers::Round(100 * std::hypot(p.x[3] - p.x[2], p.y[3] - p.y[2]), 1);
    const double L2 = Numbers::Round(100 * ((T1 - 2 * c) + bars * 0.001), 1);
    const double L3 = Numbers::Round(100 * ((H - c) + bars * 0.0005 + La), 1);
    m_storedN1Length = L1 + L2 + L3;

    const double x = p.x[0];
    auto text = [&](double at, double y, double v, double angle, int32_t align) {
        blk->AddDimText(at, y, Numbers::ToText(v), angle, -1, align, 1, -1);
    };
    blk->AddDimRebar(x, 0, 0.05, 0.08, 0.2, 0, QStringLiteral("1"), m_pick.n1Dia);
    blk->AddDimText(x + 0.15, 0.09, RebTables::DiameterText(m_N1钢筋直径), 0, -1, 1, 1, -1);
    text(x + 0.15, 0.07, m_storedN1Length, 0, 7);
    text(T1 / 2 - T2 + 0.03, 0, L1, Geo::PI / 2 - std::atan((T2 - T1) / H), 0);
    text(0, H - 0.02, L2, 0, 1);
    text(T1 / 2 - c, 0, L3, Geo::PI / 2, 0);
    return blk;
}

glBlockPtr RebShearKey::DrawN2BarDetail()
{
    auto blk = std::make_shared<glBlock>();
    const double W = m_挡块宽;
    blk->AddLine(-W / 2 + 0.025, 0, W / 2 - 0.025, 0, kGreen);
    const QString length = Cm(W - 0.05);
    blk->AddDimText(-0.2, 0.02, length, 0, -1, 1, 1, -1);
    blk->AddDimRebar(0, 0, 0.06, 0.1, 0.2, 0, QStringLiteral("2"), m_pick.n2Dia);
    blk->AddDimText(0.16, 0.11, RebTables::DiameterText(m_N2钢筋直径), 0, -1, 1, 1, -1);
    blk->AddDimText(0.16, 0.09, length, 0, -1, 7, 1, -1);
    return blk;
}
