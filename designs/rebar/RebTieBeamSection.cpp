// The tie beam's section 1-1 with its stirrup shapes, and the detail of the straight bars; in
// metres.
#include "RebTieBeam.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kGreen = 0xFF00;
constexpr int32_t kRed = 0xFF;
constexpr double kDot = 0.012; // a bar's radius in section

QString Cm(double metres) { return Numbers::ToText(metres * 100); }
QString Num(double v) { return Numbers::ToText(v); }

} // namespace

// Draws with the origin at the middle of the top edge and y negative downward. Top and bottom N1
// bars stand at -b/2 + c + i*s1 for i = 0..m1, plus one more at b/2 - c, which makes the m1 + 2 of
// N1Count. With b = 0.8, c = 0.06 and s1 = 0.1, m1 = Int(0.65 / 0.1) = 6: seven spaced bars from
// -0.34 to 0.26, then 0.34, eight in all.
glBlockPtr RebTieBeam::DrawBeamSection()
{
    auto blk = std::make_shared<glBlock>();
    const double b = m_系梁宽度, h = m_系梁高度, c = m_钢筋保护层厚, s1 = m_N1钢筋间距, s2 = m_N2钢筋间距;
    const double m1 = N1Spaces(), m2 = N2Count();
    auto topAndBottom = [&](double x, bool leader) {
        blk->AddPointer(x, -c, kDot, kGreen);
        blk->AddPointer(x, c - h, kDot, kGreen);
        if (leader)
            blk->AddLine(x, -c, x + 0.15, -c + 0.2, kRed);
    };

    blk->AddRectang(-b / 2, -h, b / 2, 0, kWhite);
    // When DrawnRun refuses the count, no spaced bars are drawn; the bar at the far cover and its
    // callout are still drawn.
    if (RebSheet::DrawnRun(m1 + 1))
        for (double i = 0; i <= m1; ++i)
            topAndBottom(-b / 2 + c + i * s1, i >= 1);
    // The far bar sits at the cover, not on the s1 grid, so the last gap is the remainder that
    // SpacingLabel's rest accounts for.
    topAndBottom(b / 2 - c, true);
    blk->AddDimRebar(-b / 2 + c, -c, 0.15, 0.2, b, 0, QStringLiteral("1"), m_pick.n1Dia);

    // Along the bottom face: cover, spaced run, cover at distance 6, then the overall width
    // further out at 11.
    DrawCoverChain(*blk, false, -h, -b / 2, b / 2, 6,
                   RebSheet::SpacingLabel(b - 2 * c, m1, s1, RebSheet::SpacingRest::Metres3), m_pick.n1Spacing);
    blk->AddDimLinear(-b / 2, -h, b / 2, -h, 11, Cm(b), m_pick.width);

    auto n2Callout = [&](double y) {
        blk->AddDimRebar(b / 2 - c, y, 0.25, -0.15, 0, s2 - h, QStringLiteral("2"), m_pick.n2Dia);
    };
    // Side-face bars stand at -h + c + i*s2 for i = 0..m2 on both faces. The row at the top cover
    // is added after the loop. The callout is drawn from the highest spaced bar whether or not the
    // run is drawn.
    if (RebSheet::DrawnRun(m2 + 1)) {
        for (double i = 0; i <= m2; ++i) {
            const double y = -h + c + i * s2;
            blk->AddPointer(-b / 2 + c, y, kDot, kGreen);
            blk->AddPointer(b / 2 - c, y, kDot, kGreen);
            if (i >= 1)
                blk->AddLine(b / 2 - c, y, b / 2 - c + 0.25, y - 0.15, kRed);
            if (i == m2)
                n2Callout(y);
        }
    } else {
        n2Callout(-h + c + m2 * s2);
    }
    blk->AddPointer(-b / 2 + c, -c, kDot, kGreen);
    blk->AddPointer(b / 2 - c, -c, kDot, kGreen);

    DrawCoverChain(*blk, true, -b / 2, -h, 0, -6,
                   RebSheet::SpacingLabel(h - 2 * c, m2, s2, RebSheet::SpacingRest::Metres3), m_pick.n2Spacing);
    blk->AddDimLinear(-b / 2, 0, -b / 2, -h, 11, Cm(h), m_pick.height);

    // The stirrup outline is grown by the dot radius so that it wraps the bar dots rather than
    // passing through their centres.
    blk->AddRectang(-b / 2 + c - kDot, -h + c - kDot, b / 2 - c + kDot, -c + kDot, kGreen);
    blk->AddDimText(-b / 2 + c + kDot, -h / 2, QString(), Geo::PI / 2, -1, 7, 1, m_pick.groups, QStringLiteral("N3"));
    blk->AddDimText(b / 2 - c - kDot, -h / 2, QString(), Geo::PI / 2, -1, 1, 1, m_pick.groups, QStringLiteral("N3"));

    // Each group: its two legs, a bracket over the bars it embraces, and its shape beside the
    // section, shifted as far as the group; shapes of one width share a mark.
    const double n = m1 + 2;
    struct Placed {
        double x1, x2;
    };
    std::vector<Placed> placed;
    std::vector<double> widths;
    for (const Group& g : HoopGroups()) {
        const double x1 = -b / 2 + c + (g.start - 1) * s1 - kDot;
        const double x2 = g.end == n ? b / 2 - c + kDot : -b / 2 + c + (g.end - 1) * s1 + kDot;
        placed.push_back({x1, x2});
        const double w = x2 - x1;
        // Widths within 0.001 of one another count as one width and share a mark.
        if (std::none_of(widths.begin(), widths.end(), [&](double k) { return std::fabs(w - k) < 0.001; }))
            widths.push_back(w);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        const double x1 = placed[i].x1, x2 = placed[i].x2, w = x2 - x1;
        blk->AddLine(x1, -c, x1, c - h, kGreen);
        blk->AddLine(x2, -c, x2, c - h, kGreen);
        int32_t k = 0;
        // With a single distinct width, k stays 0 and every shape is marked plain "3".
        if (widths.size() > 1)
            k = int32_t(std::find_if(widths.begin(), widths.end(), [&](double v) { return std::fabs(w - v) < 0.001; }) -
                        widths.begin()) +
                1;
        // Groups alternate: odd ones take the higher bracket, the shape at the top and the label
        // above; even ones take the lower bracket, a shape 0.4 lower and the label below.
        const bool odd = i % 2 == 1;
        const double Y = odd ? 0.35 : 0.3;
        blk->AddLine(x1, Y, x2, Y, kGreen);
        blk->AddLine(x1, Y, x1, 0.22, kGreen);
        blk->AddLine(x2, Y, x2, 0.22, kGreen);
        const double top = -c + kDot - (odd ? 0 : 0.4);
        // The shape stands b + 1.2 to the right of its group's own left leg, so shapes line up
        // under their brackets.
        blk->AddBlock(DrawHoopShape(x1 + b + 1.2, top, w, k, odd), true);
    }
    return blk;
}

// Draws a rectangle W wide and H high from the top-left corner, with two 45-degree hook lines at
// the top-right corner. The total T = 2(Lh + Lv)*100 + 30 cm matches HoopLength. For group 1-6
// with bars = 0.028: Lh = 0.528 and Lv = 1.008, so T = 337.2.
glBlockPtr RebTieBeam::DrawHoopShape(double BaseX, double BaseY, double HoopWidth, int32_t ShapeIndex, bool LabelAbove)
{
    auto blk = std::make_shared<glBlock>();
    const double X = BaseX, Y = BaseY, W = HoopWidth, h = m_系梁高度, c = m_钢筋保护层厚;
    const double H = h - 2 * c + 2 * kDot;
    constexpr double kHook = 0.106065; // 0.15 at 45 degrees

    blk->AddRectang(X, Y, X + W, Y - H, kGreen);
    blk->AddLine(X + W - 0.035, Y, X + W - 0.035 - kHook, Y - kHook, kGreen);
    blk->AddLine(X + W, Y - 0.035, X + W - kHook, Y - 0.035 - kHook, kGreen);
    blk->AddDimText(X + W - kHook, Y - kHook, Num(15), 0, -1, 8, 1, -1);

    const double bars = m_N1钢筋直径 / 1000 + m_N3钢筋直径 / 1000;
    // W includes two dot radii, which are taken off again so that Lh is measured on the bar axes.
    const double Lh = (W - 2 * kDot) + bars, Lv = (h - 2 * c) + bars;
    const double T = 2 * (Lh + Lv) * 100 + 30;
    QString mark = QStringLiteral("3");
    if (ShapeIndex > 0)
        mark += QChar(char16_t(96 + ShapeIndex));
    const QString diameter = RebTables::DiameterText(m_N3钢筋直径);

    const double Yb = Y - H;
    const double along = LabelAbove ? Y : Yb;     // the side the callout leaves from
    const double rise = LabelAbove ? 0.25 : -0.25; // and its direction
    const double Qx = X + W / 2 + 0.35, Qy = along + rise;
    blk->AddDimRebar(X + W / 2, along, 0.15, rise, 0.4, 0, mark, m_pick.groups);
    blk->AddDimText(Qx, Qy, diameter, 0, -1, 1, 1, -1);
    blk->AddDimText(Qx, Qy, Num(Numbers::Round(T, 1)), 0, -1, 7, 1, -1);
    blk->AddDimText(X + W / 2, Yb, Num(Numbers::Round(Lh * 100, 1)), 0, -1, 1, 1, -1);
    blk->AddDimText(X, LabelAbove ? Y - 0.2 : Yb + 0.2, Num(Numbers::Round(Lv * 100, 1)), Geo::PI / 2, -1, 1, 1, -1);
    return blk;
}

// The line runs between the two pile faces drawn at m_drawnLength, extended by 0.8 at each end.
// The text gives the real clear length plus 160 cm for the two 80 cm ends. Defaults: e = 0.5123,
// so the text reads 447.5+160.
glBlockPtr RebTieBeam::DrawBarDetails()
{
    auto blk = std::make_shared<glBlock>();
    // The bars run from pile face to pile face, whatever the columns, with 0.8 of anchorage.
    const double e = PileHalfChord();
    const double x0 = -m_drawnLength / 2 + e - 0.8;
    const QString t = Num(100 * Numbers::Round(m_桥墩间距 - 2 * e, 3)) + QStringLiteral("+160");

    blk->AddLine(x0, 0, -x0, 0, kGreen);
    blk->AddDimText(x0 / 2, 0.05, t, 0, kWhite, 1, 1, -1);
    const struct {
        double x;
        const char* mark;
        double diameter;
        int32_t pick;
    } bars[] = {{0, "1", m_N1钢筋直径, m_pick.n1Dia}, {1.5, "2", m_N2钢筋直径, m_pick.n2Dia}};
    for (const auto& bar : bars) {
        blk->AddDimRebar(bar.x, 0, 0.25, 0.25, 0.8, 0, QString::fromLatin1(bar.mark), bar.pick);
        blk->AddDimText(bar.x + 0.65, 0.28, QStringLiteral("&") + Num(bar.diameter), 0, kWhite, 1, 1, bar.pick);
        blk->AddDimText(bar.x + 0.65, 0.22, t, 0, kWhite, 7, 1, -1);
    }
    return blk;
}
