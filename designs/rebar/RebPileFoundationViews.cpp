// The pile foundation's drawing sheet: the schematic elevation and every detail in its place. The
// elevation has the same heights whatever the pile: the real lengths are only written ("L1",
// "L2", "桩长L"), so a 60 m pile fits the sheet as well as a 10 m one.
#include "RebPileFoundation.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebTables.h"

#include <cmath>

namespace {

constexpr int32_t kGreen = 0xFF00;
constexpr int32_t kRed = 0xFF;
constexpr int32_t kCyan = 0xFFFF00;

constexpr double k1to50 = 20, k1to25 = 40; // metres to sheet millimetres

constexpr double kTurns80 = 251.3274122871832;
constexpr double kTurns39 = 122.5221134900018;
constexpr double kTurns11 = 34.55751918948769;

QString Num(double v) { return Numbers::ToText(v); }

// A view built in metres about its own origin, its base point moved onto the sheet.
void Place(glBlock& sheet, const glBlockPtr& view, double baseY, double x, double y, double scale)
{
    view->Change(0, baseY, x, y, 0, scale);
    sheet.AddBlock(view);
}

} // namespace

glBlockPtr RebPileFoundation::DrawReinforcement(bool WithNotes)
{
    ClampCount();
    const PileCage cage = Cage();
    const int32_t n = m_N1N2根数;
    const double D = m_桩基直径, cp = m_桩基保护层厚, w = m_主筋扩口宽度, t = m_主筋收口宽度;
    const double R = CageRadius();
    const bool paired = PileCage::Paired(R, n);
    const bool fullLength = m_主筋配筋方式 == 1;
    auto sheet = std::make_shared<glBlock>();

    Place(*sheet, DrawPileElevation(), 0, 95, 270, k1to50);

    // What the flare and the taper add to a straight bar, in centimetres.
    const double flare = std::sqrt(w * w + 1), taper = std::sqrt(t * t + 1);
    const QString bothEnds = QStringLiteral("h+") + Numbers::Format(Numbers::Round((flare + taper) * 100 - 200, 1), "0.0");
    const QString topOnly = QStringLiteral("L1+") + Numbers::Format(Numbers::Round(flare * 100 - 100, 1), "0.0");
    const QString bar = RebTables::DiameterText(m_N1N2直径);
    const glBlockPtr n1 = fullLength ? PileCage::DrawBarShape(w, 1, 9.5, -t, 1, QStringLiteral("1"), bar, bothEnds, 0.5, m_pick.n1n2)
                                     : PileCage::DrawBarShape(w, 1, 7.15, 0, 0, QStringLiteral("1"), bar, topOnly, 0.5, m_pick.n1n2);
    Place(*sheet, n1, 1, 155, 270, k1to50);
    Place(*sheet, PileCage::DrawBarShape(w, 1, 9.5, -t, 1, QStringLiteral("2"), bar, bothEnds, 0.5, m_pick.n1n2), 1,
          190, 270, k1to50);

    if (m_N5钢筋的方式 == 1)
        Place(*sheet, PileCage::DrawTopSpiral(R, D, w, m_N5直径), 0, 260, 245, k1to50);
    else
        Place(*sheet, cage.DrawRing(R, m_N1N2直径, m_N5直径, w, QStringLiteral("5"), false, m_pick.n5), 0, 260, 235,
              k1to50);
    Place(*sheet, cage.DrawHoopDetail(), 0, 260, 180, k1to50);
    Place(*sheet,
          cage.DrawRing(R, m_N1N2直径, m_N4直径, std::nullopt, QStringLiteral("4"), m_是否设桩三角形加强筋 != 0, m_pick.n4),
          0, 320, 140, k1to50);
    Place(*sheet, cage.DrawLocatingBar(0, 0, true, false), 0, 375, 140, k1to25);

    // Below the cut-off of the segmented layout only the N2 bars, half of all, remain.
    struct Section {
        double x;
        int32_t bars;
        bool paired;
        const char* title;
    };
    const Section sections[] = {{320, n, paired, "&1&"},
                                {375, fullLength ? n : n / 2, fullLength && paired, "&2&"}};
    for (const Section& s : sections) {
        const glBlockPtr view = cage.DrawPileSection(D / 2, s.bars, cp, s.paired, m_pick.diameter, m_pick.cover);
        view->AddCrossSectionName(0, (D + 1) * 0.5, QString::fromUtf8(s.title), QString());
        Place(*sheet, view, 0, s.x, 230, k1to50);
    }
    if (WithNotes)
        sheet->AddBlock(DrawNotes(255, 40));
    return sheet;
}

glBlockPtr RebPileFoundation::DrawPileElevation()
{
    const PileCage cage = Cage();
    const int32_t n = m_N1N2根数;
    const double D = m_桩基直径, cp = m_桩基保护层厚, w = m_主筋扩口宽度, t = m_主筋收口宽度, e = m_桩基伸入结构距离;
    const double R = CageRadius(), h = D / 2;
    const bool paired = PileCage::Paired(R, n);
    const int32_t nh = n / 2;
    const int32_t nb = paired ? nh : n;
    const QString none;
    auto b = std::make_shared<glBlock>();

    // The flared ends inside the structure above, y 0 to -1.
    b->AddBlock(cage.DrawFlaredTop(R, D, w, nb, paired, m_N5钢筋的方式 == 1, m_pick.n5));

    // The structure above: a pile cap takes the pile in by e, the others sit flush on it.
    const bool pileCap = m_桩基连接结构 == 2;
    const double under = pileCap ? -1 - e : -1;
    b->AddLine(-h - 0.4, under, -h, under, kCyan);
    b->AddLine(h, under, h + 0.4, under, kCyan);
    b->AddLine(-h - 0.4, 0.6, h + 0.4, 0.6, kCyan);
    b->AddBreakLine(-h - 0.4, under, -h - 0.4, 0.6, 0.5, 0.15, kCyan);
    b->AddBreakLine(h + 0.4, under, h + 0.4, 0.6, 0.5, 0.15, kCyan);
    if (pileCap)
        b->AddDimLinear(-h + 0.2, -1, -h + 0.2, -1 - e, 6, Num(e * 100), m_pick.embedment);
    const QString above = pileCap ? QStringLiteral("承台") : m_桩基连接结构 == 0 ? QStringLiteral("盖梁") : QStringLiteral("台帽");
    b->AddDimText(h - 0.1, 0.2, above, 0, -1, 0, 1.3, -1);

    // The pile top.
    b->AddLine(-h, -1, h, -1, kCyan);
    b->AddLine(-h, -1, -h, -6, kCyan);
    b->AddLine(h, -1, h, -6, kCyan);
    b->AddElevationMark2(h + 0.5, -1, QStringLiteral("桩顶标高"), true, -1, 0, 1);

    // Rings N4 with their locating bars N6.
    for (const double y : {-1.5, -3.5, -7.0, -9.0}) {
        b->AddBlock(cage.DrawLocatingBar(R, y, false, false));
        b->AddBlock(cage.DrawLocatingBar(R, y, false, true));
        if (y == -1.5)
            b->AddDimRebar(R + 0.08, -1.5, 0, 0, 0.4 - cp, 0, QStringLiteral("6"), m_pick.n6);
        b->AddLine(-R, y, R, y, kGreen);
        if (y == -1.5) {
            b->AddDimLinear(-h, -1, -h, -1.5, 8, QStringLiteral("50"), -1);
            b->AddDimRebar(0.07, -1.5, 0, -0.3, R + 0.33, 0, QStringLiteral("4"), m_pick.n4);
        } else if (y == -3.5) {
            b->AddDimLinear(-h, -1.5, -h, -3.5, 8, QStringLiteral("@200"), -1);
            b->AddDimRebar(0.07, -3.5, 0, -0.2, R + 0.33, 0, QStringLiteral("4"), m_pick.n4);
        } else if (y == -7) {
            b->AddDimRebar(0.07, -7, 0, -0.2, R + 0.33, 0, QStringLiteral("4"), m_pick.n4);
        }
    }

    // The main bars of the pile top; unpaired, the N2 bars stand between them.
    b->AddBlock(PileCage::DrawBarsOnCircle(0, -1, R, R, 5, nh, QStringLiteral("1"), true, paired, true, 0.9, m_pick.n1n2));
    if (!paired)
        b->AddBlock(PileCage::DrawBarsOnCircle(0, -1, R, R, 5, nh, none, false, false, false, 0.5, 0));
    b->AddBlock(PileCage::DrawHelix(0, -1, R, R, Geo::PI, kTurns80, 0.1));
    b->AddDimRebar(0.07, -2.57, 0, -0.2, R + 0.33, 0, QStringLiteral("3"), m_pick.n3);

    // The break, and the pile below it down to the foot.
    b->AddBreakLine(-h, -6, h, -6, 0.5, 0.15, kRed);
    b->AddBreakLine(-h, -6.15, h, -6.15, 0.5, 0.15, kRed);
    b->AddLine(-h, -6.15, -h, -11.6, kCyan);
    b->AddLine(h, -6.15, h, -11.6, kCyan);
    b->AddLine(-h, -11.6, h, -11.6, kCyan);
    b->AddBlock(PileCage::DrawBarsOnCircle(0, -6.15, R, R, 2, nb, none, true, paired, false, 0.5, 0));
    b->AddBlock(PileCage::DrawHelix(0, -6.6, R, R, 0, kTurns39, 0.2));
    b->AddDimRebar(0.07, -9.35, 0, -0.1, R + 0.33, 0, QStringLiteral("3"), m_pick.n3);

    // Below the cut-off: every bar with the full-length layout, the N2 bars alone otherwise.
    b->AddBlock(PileCage::DrawBarsOnCircle(0, -8.15, R, R, 2.35, nh, QStringLiteral("2"), paired, false, false, 0.8,
                                           m_pick.n1n2));
    if (m_主筋配筋方式 == 1) {
        b->AddBlock(PileCage::DrawBarsOnCircle(0, -8.15, R, R, 2.35, nh, none, true, paired, false, 0.8, 0));
        b->AddBlock(PileCage::DrawBarsOnCircle(0, -10.5, R, R - t, 1, nb, none, true, paired, false, 0.5, 0));
    } else {
        b->AddBlock(PileCage::DrawBarsOnCircle(0, -10.5, R, R - t, 1, nh, none, paired, false, false, 0.5, 0));
    }
    b->AddBlock(PileCage::DrawHelix(0, -10.5, R, R - t, Geo::PI, kTurns11, 0.2));

    struct Chain {
        double x1, y1, x2, y2, dist;
        const char* text;
        const char* prefix;
        int32_t pick;
    };
    const Chain chains[] = {
        {-h, -1, -h, -8.15, 14, "L1", "", m_pick.cutOff},
        {-h, -1, -h, -11.5, 20, "L2", "", -1},
        {-h, -11.5, -h, -11.6, 20, "10", "", -1},
        {-h, -1, -h, -11.6, 26, "桩长L", "", -1},
        {h + 0.5, -1, h + 0.5, -6, -8, "10", "@", -1},
        {h + 0.5, -6, h + 0.5, -11.5, -8, "20", "@", -1},
        {-h, -10.5, -h, -11.5, 8, "100", "", -1},
    };
    for (const Chain& c : chains)
        b->AddDimLinear(c.x1, c.y1, c.x2, c.y2, c.dist, QString::fromUtf8(c.text), c.pick, 0, QString::fromUtf8(c.prefix));
    b->AddDimLinear(-h, -11.6, h, -11.6, 8, Num(D * 100), m_pick.diameter);
    b->AddElevationMark2(h + 0.1, -11.6, QStringLiteral("桩底标高"), true, -1, 0, 1);

    // The cuts of sections 1-1 (all bars) and 2-2 (below the cut-off).
    struct Cut {
        double y, line;
        const char* symbol;
    };
    for (const Cut& c : {Cut{-4.3, -4.2, "R1"}, Cut{-9, -8.9, "R2"}}) {
        const QString symbol = QString::fromUtf8(c.symbol);
        b->AddSymbol(-h - 0.5, c.y, 0.2, 0, symbol, -1);
        b->AddLine(-h - 0.3, c.line, -h - 0.1, c.line);
        b->AddSymbol(h + 0.33, c.y, 0.2, 0, symbol, -1);
        b->AddLine(h + 0.3, c.line, h + 0.1, c.line);
    }
    return b;
}
