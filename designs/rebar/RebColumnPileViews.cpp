// The pier column with pile's drawing sheet: the schematic elevation of column and pile and every
// detail in its place. The elevation has the same heights whatever the column and the pile: their
// real lengths are only written ("墩高h", "桩长L", "L1", "L2"), so a 40 m pier fits the sheet as
// well as a 5 m one.
#include "RebColumnPile.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebTables.h"

#include <cmath>

namespace {

constexpr int32_t kGreen = 0xFF00;
constexpr int32_t kRed = 0xFF;
constexpr int32_t kCyan = 0xFFFF00;

constexpr double k1to50 = 20, k1to25 = 40; // metres to sheet millimetres

// The spirals' end angles as the drawing writes them, so each helix has its number of steps.
constexpr double kTurns6_5 = 40.84070449666727;  // 13 pi
constexpr double kTurns5 = 31.4159265358979;     // 10 pi
constexpr double kTurns10 = 62.8318530717958;    // 20 pi
constexpr double kTurns4 = 25.13274122871832;    // 8 pi
constexpr double kTurns5_5 = 34.55751918948769;  // 11 pi

// A view built in metres about its own origin, its base point moved onto the sheet.
void Place(glBlock& sheet, const glBlockPtr& view, double baseY, double x, double y, double scale)
{
    view->Change(0, baseY, x, y, 0, scale);
    sheet.AddBlock(view);
}

// What a bend adds to a bar rising or dropping a metre over `across`, in centimetres.
double Bend(double across) { return std::sqrt(across * across + 1) * 100; }

} // namespace

glBlockPtr RebColumnPile::DrawReinforcement(bool WithNotes)
{
    ClampCount();
    const PileCage cage = Cage();
    const int32_t n = m_N1根数;
    const double Dc = m_墩柱直径, Dp = m_桩基直径, w = m_主筋扩口宽度, t = m_主筋收口宽度;
    const double rc = ColumnRadius(), rp = PileRadius();
    const double off = (Dp - m_桩基保护层厚 - Dc + m_墩柱保护层厚) * 0.5;
    // The column decides the pairing, for the pile's sections as well.
    const bool paired = PileCage::Paired(rc, n);
    const bool fullLength = m_主筋配筋方式 == 1;
    auto sheet = std::make_shared<glBlock>();

    Place(*sheet, DrawPileElevation(), 0, 95, 270, k1to50);

    // The bar shapes: N1 from the cap beam down the column, N2 and N3 from the kink down the pile.
    const QString R1 = Numbers::ToText(Numbers::Round(Bend(w) + Bend(off), 1));
    const QString F2 = Numbers::Format(Numbers::Round(Bend(off) + Bend(t) - 200, 1), "0.0");
    const QString F1 = Numbers::Format(Numbers::Round(Bend(off) - 100, 1), "0.0");
    auto text = [this](int32_t mark) { return RebTables::DiameterText(Bar(mark)); };
    Place(*sheet,
          PileCage::DrawBarShape(w, 1, 3.85, off, 1, QStringLiteral("1"), text(1), QStringLiteral("h+") + R1, 0.5,
                                 m_pick.bars[1]),
          1, 153, 270, k1to50);
    const glBlockPtr n2 =
        fullLength ? PileCage::DrawBarShape(-off, 1, 4.65, -t, 1, QStringLiteral("2"), text(2), QStringLiteral("h+") + F2,
                                            0.25, m_pick.bars[2])
                   : PileCage::DrawBarShape(-off, 1, 3.85, 0, 0, QStringLiteral("2"), text(2), QStringLiteral("L1+") + F1,
                                            0.5, m_pick.bars[2]);
    Place(*sheet, n2, 5.85, 145, 270, k1to50);
    Place(*sheet,
          PileCage::DrawBarShape(-off, 1, 4.65, -t, 1, QStringLiteral("3"), text(3), QStringLiteral("h+") + F2, 0.25,
                                 m_pick.bars[3]),
          5.85, 172, 270, k1to50);

    if (m_N5钢筋的方式 == 1)
        Place(*sheet, PileCage::DrawTopSpiral(rc, Dc, w, Bar(5)), 0, 215, 255, k1to50);
    else
        Place(*sheet, cage.DrawRing(rc, Bar(1), Bar(5), w, QStringLiteral("5"), false, m_pick.bars[5]), 0, 215, 245,
              k1to50);
    Place(*sheet, cage.DrawColumnSpiral(), 0, 215, 200, k1to50);
    Place(*sheet, cage.DrawHoopDetail(), 0, 215, 115, k1to50);
    Place(*sheet, cage.DrawRing(rc, Bar(1), Bar(4), std::nullopt, QStringLiteral("4"), false, m_pick.bars[4]), 0, 265,
          140, k1to50);
    Place(*sheet,
          cage.DrawRing(rp, Bar(2), Bar(8), std::nullopt, QStringLiteral("8"), m_是否设桩三角形加强筋 != 0,
                        m_pick.bars[8]),
          0, 320, 140, k1to50);
    Place(*sheet, cage.DrawLocatingBar(0, 0, true, false), 0, 375, 140, k1to25);

    // Below the cut-off of the segmented layout only the N3 bars, half of all, remain.
    struct Section {
        double x, R, cover;
        int32_t bars;
        bool paired;
        int32_t pickDiameter, pickCover;
        const char* title;
    };
    const Section sections[] = {
        {265, Dc / 2, m_墩柱保护层厚, n, paired, m_pick.columnDiameter, m_pick.columnCover, "&1&"},
        {320, Dp / 2, m_桩基保护层厚, n, paired, m_pick.pileDiameter, m_pick.pileCover, "&2&"},
        {375, Dp / 2, m_桩基保护层厚, fullLength ? n : n / 2, fullLength && paired, m_pick.pileDiameter,
         m_pick.pileCover, "&3&"},
    };
    for (const Section& s : sections) {
        const glBlockPtr view = cage.DrawPileSection(s.R, s.bars, s.cover, s.paired, s.pickDiameter, s.pickCover);
        view->AddCrossSectionName(0, (2 * s.R + 1) * 0.5, QString::fromUtf8(s.title), QString());
        Place(*sheet, view, 0, s.x, 230, k1to50);
    }
    if (WithNotes)
        sheet->AddBlock(DrawNotes(255, 40));
    return sheet;
}

glBlockPtr RebColumnPile::DrawPileElevation()
{
    const PileCage cage = Cage();
    const int32_t n = m_N1根数;
    const double Dc = m_墩柱直径, Dp = m_桩基直径, cp = m_桩基保护层厚, w = m_主筋扩口宽度, t = m_主筋收口宽度;
    const double rc = ColumnRadius(), rp = PileRadius();
    const double hc = Dc / 2, hp = Dp / 2;
    const bool paired = PileCage::Paired(rc, n);
    const int32_t nh = n / 2;
    const int32_t nb = paired ? nh : n;
    const QString none;
    auto b = std::make_shared<glBlock>();
    auto bars = [&b](double y0, double r1, double r2, double h, int32_t count, bool first, bool pairs) {
        b->AddBlock(PileCage::DrawBarsOnCircle(0, y0, r1, r2, h, count, QString(), first, pairs, false, 0.5, 0));
    };
    auto helix = [&b](double y0, double r1, double r2, double a0, double a1, double pitch) {
        b->AddBlock(PileCage::DrawHelix(0, y0, r1, r2, a0, a1, pitch));
    };
    auto callout = [&b](double y, double up, double across, const char* mark, int32_t pick) {
        b->AddDimRebar(0.07, y, 0, up, across + 0.33, 0, QString::fromUtf8(mark), pick);
    };
    auto outline = [&b](double x1, double y1, double x2, double y2) { b->AddLine(x1, y1, x2, y2, kCyan); };
    auto ring = [&b](double r, double y) { b->AddLine(-r, y, r, y, kGreen); };
    auto locating = [&](double y) {
        b->AddBlock(cage.DrawLocatingBar(rp, y, false, false));
        b->AddBlock(cage.DrawLocatingBar(rp, y, false, true));
    };

    // The flared bar ends in the cap beam, y 0 to -1.
    b->AddBlock(cage.DrawFlaredTop(rc, Dc, w, nb, paired, m_N5钢筋的方式 == 1, m_pick.bars[5]));

    // The column top, y -1 to -3.5, under the cap beam.
    b->AddBlock(PileCage::DrawBarsOnCircle(0, -1, rc, rc, 2.5, nb, QStringLiteral("1"), true, paired, false, 0.5,
                                           m_pick.bars[1]));
    helix(-1, rc, rc, Geo::PI, kTurns6_5, 0.1);
    callout(-1.57, -0.2, rc, "6", m_pick.bars[6]);
    outline(-hc - 1, -1, -hc, -1);
    outline(hc + 1, -1, hc, -1);
    outline(-hc - 1, 0.1, hc + 1, 0.1);
    b->AddBreakLine(-hc - 1, -1, -hc - 1, 0.1, 0.5, 0.15, kCyan);
    b->AddBreakLine(hc + 1, -1, hc + 1, 0.1, 0.5, 0.15, kCyan);
    b->AddDimText(hc + 0.5, -0.5, QStringLiteral("盖梁"), 0);
    outline(-hc, -1, -hc, -3.5);
    outline(hc, -1, hc, -3.5);
    ring(rc, -3);
    b->AddDimLinear(-hc - w, -1, -hc - w, -3, 8, QStringLiteral("@200"), -1);
    callout(-3, 0.2, rc, "4", m_pick.bars[4]);
    ring(rc, -4);
    callout(-4, -0.2, rc, "4", m_pick.bars[4]);
    b->AddElevationMark2(hc + 0.1, -1, QStringLiteral("墩顶标高"), true, -1, 0, 1);

    // The column foot, y -3.65 to -4.85, after a break.
    bars(-3.65, rc, rc, 1.2, nb, true, paired);
    helix(-4.35, rc, rc, 0, kTurns5, 0.1);
    outline(-hc, -3.65, -hc, -4.85);
    outline(hc, -3.65, hc, -4.85);
    b->AddBreakLine(-hc, -3.5, hc, -3.5, 0.5, 0.15, kRed);
    b->AddBreakLine(-hc, -3.65, hc, -3.65, 0.5, 0.15, kRed);
    b->AddDimLinear(hp, -4.85, hp, -1, 15.2, QStringLiteral("墩高h"), -1);

    // The pile top, y -4.85 to -8.35: the locating bars, the N8 rings, the kink of the main bars
    // from the column's cage to the pile's, the N2 bars and the close-pitched spiral.
    outline(-hc, -4.85, -hp, -4.85);
    outline(-hp, -4.85, -hp, -8.35);
    outline(hc, -4.85, hp, -4.85);
    outline(hp, -4.85, hp, -8.35);
    b->AddDimLinear(-hp, -4.85, -hp, -5.85, 8, QStringLiteral("100"), -1);
    locating(-5.85);
    b->AddDimRebar(rp + 0.08, -5.85, 0, 0, 0.4 - cp, 0, QStringLiteral("9"), m_pick.bars[9]);
    locating(-7.85);
    ring(rp, -9.65);
    locating(-9.65);
    ring(rp, -7.85);
    callout(-7.85, 0.2, rp, "8", m_pick.bars[8]);
    b->AddDimLinear(-hp, -5.85, -hp, -7.85, 8, QStringLiteral("@200"), -1);
    b->AddDimLinear(-hp, -4.85, -hp, -9.7, 20, QStringLiteral("L1"), m_pick.cutOff);
    b->AddDimLinear(-hp, -4.85, -hp, -11.5, 26, QStringLiteral("L2"), -1);
    b->AddDimLinear(-hp, -11.5, -hp, -11.6, 26, QStringLiteral("10"), -1);
    bars(-4.85, rc, rp, 1, nb, true, paired);
    helix(-4.85, rc, rp, 0, kTurns10, 0.1);
    b->AddBlock(PileCage::DrawBarsOnCircle(0, -5.85, rp, rp, 2.5, nh, QStringLiteral("2"), true, paired, true, 0.5,
                                           m_pick.bars[2]));
    if (!paired)
        bars(-5.85, rp, rp, 2.5, nh, false, false);
    helix(-5.85, rp, rp, 0, kTurns10, 0.1);
    b->AddElevationMark2(hp + 0.1, -4.85, QStringLiteral("桩顶标高"), true, -1, 0, 1);

    // The pile foot, y -8.5 to -11.6: below the cut-off at y -9.7 every bar in the full-length
    // layout, the N3 bars alone in the segmented one.
    outline(-hp, -8.5, -hp, -11.6);
    outline(hp, -8.5, hp, -11.6);
    outline(-hp, -11.6, hp, -11.6);
    b->AddDimLinear(-hp, -10.5, -hp, -11.5, 8, QStringLiteral("100"), -1);
    b->AddDimLinear(-hp, -11.6, hp, -11.6, 8, Numbers::ToText(Dp * 100), m_pick.pileDiameter);
    bars(-8.5, rp, rp, 1.2, nb, true, paired);
    helix(-8.6, rp, rp, 0, kTurns4, 0.2);
    callout(-9.35, -0.1, rp, "7", m_pick.bars[7]);
    b->AddBlock(PileCage::DrawBarsOnCircle(0, -9.7, rp, rp, 0.8, nh, QStringLiteral("3"), paired, false, false, 0.8,
                                           m_pick.bars[3]));
    if (m_主筋配筋方式 == 1) {
        b->AddBlock(PileCage::DrawBarsOnCircle(0, -9.7, rp, rp, 0.8, nh, none, true, paired, false, 0.8, 0));
        bars(-10.5, rp, rp - t, 1, nb, true, paired);
    } else {
        bars(-10.5, rp, rp - t, 1, nh, paired, false);
    }
    helix(-10.5, rp, rp - t, Geo::PI, kTurns5_5, 0.2);
    b->AddBreakLine(-hp, -8.35, hp, -8.35, 0.5, 0.15, kRed);
    b->AddBreakLine(-hp, -8.5, hp, -8.5, 0.5, 0.15, kRed);
    b->AddDimLinear(hp, -11.6, hp, -4.85, 15.2, QStringLiteral("桩长L"), -1);
    b->AddElevationMark2(hp + 0.1, -11.6, QStringLiteral("桩底标高"), true, -1, 0, 1);

    // The cuts of sections 1-1 (the column), 2-2 (the pile top) and 3-3 (the pile foot).
    struct Cut {
        double half, leftSymbol, leftFrom, leftTo, y, line;
        const char* symbol;
    };
    for (const Cut& c : {Cut{hc, 0.5, 0.3, 0.1, -3.3, -3.2, "R1"}, Cut{hp, 0.9, 0.7, 0.5, -6.5, -6.4, "R2"},
                         Cut{hp, 0.5, 0.3, 0.1, -10, -9.9, "R3"}}) {
        const QString symbol = QString::fromUtf8(c.symbol);
        b->AddSymbol(-c.half - c.leftSymbol, c.y, 0.2, 0, symbol, -1);
        b->AddLine(-c.half - c.leftFrom, c.line, -c.half - c.leftTo, c.line);
        b->AddSymbol(c.half + 0.33, c.y, 0.2, 0, symbol, -1);
        b->AddLine(c.half + 0.3, c.line, c.half + 0.1, c.line);
    }
    return b;
}
