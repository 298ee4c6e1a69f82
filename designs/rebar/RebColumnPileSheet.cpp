// The pier column with pile's sheets: the material quantity table of one column with its pile, the
// report, the notes, and the three ways of drawing (the two sheets, a batch of tables, the drawing
// with the report as a table).
#include "RebColumnPile.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"
#include "SchedulePager.h"
#include "SheetNotes.h"
#include "glTable.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using RebSheet::CellFixed;
using RebSheet::CellNumber;
using RebSheet::CellValue;

const std::vector<RebSheet::TableColumn> kColumns = {
    {"墩号/桩编号/里程", 20}, {"高程及尺寸", 15},   {"", 13},     {"钢筋\n编号", 8},
    {"直径\n(mm)", 10},       {"单根长\n(cm)", 13}, {"根数", 8},  {"共长\n(m)", 10},
    {"单位重\n(Kg/m)", 12},   {"共重\n(Kg)", 11},   {"墩柱材料数量", 20}, {"桩基材料数量", 20},
};

// The concrete of a member: its grade and its volume in m3 with one decimal.
QString Concrete(double grade, double volume)
{
    return RebTables::GradeText(grade) + QStringLiteral("(m3):") + CellFixed(volume, 1);
}

} // namespace

glBlockPtr RebColumnPile::DrawRebTable()
{
    ClampCount();
    const double n = m_N1根数;
    const bool withN10 = m_是否设桩三角形加强筋 != 0;
    const double Dc = m_墩柱直径, Dp = m_桩基直径, cc = m_墩柱保护层厚, cp = m_桩基保护层厚;
    const double e = m_主筋扩口宽度, s = m_主筋收口宽度, L1 = m_主筋截断长度L1, L7 = m_N7钢筋加密段长;
    const double H = m_墩顶标高 - m_桩顶标高, Lp = m_桩顶标高 - m_桩底标高;
    const double rc = ColumnRadius(), rp = PileRadius();
    // A metre of main bar where it flares, where it moves from the column's cage to the pile's,
    // and where it narrows at the foot.
    const double k1 = std::sqrt(e * e + 1);
    const double kink = (Dp - cp - Dc + cc) * 0.5;
    const double k2 = std::sqrt(kink * kink + 1);
    const double k3 = std::sqrt(s * s + 1);
    const double pi = Geo::PI;

    const glTablePtr t = RebSheet::NewPileTable(kColumns, withN10 ? 11 : 10, {{5, 1}, {7, 1}, {8, 3}, {9, 1}},
                                                m_墩号 + u'\n' + m_桩编号 + u'\n' + m_里程);
    const int32_t last = t->RowS() - 1;
    t->MergeCell(1, 10, 0, withN10 ? 8 : 7);
    t->MergeCell(1, 11, 0, withN10 ? 8 : 7);

    // Levels and sizes in four blocks: the levels, the heights, the diameters, L1 and L2.
    RebSheet::PutSizes(*t, {
        {QStringLiteral("柱顶(m):"), CellFixed(m_墩顶标高, 3)},
        {QStringLiteral("桩顶(m):"), CellFixed(m_桩顶标高, 3)},
        {QStringLiteral("桩底(m):"), CellFixed(m_桩底标高, 3)},
        {QStringLiteral("墩高h(m):"), CellFixed(H, 3)},
        {QStringLiteral("桩长L(m):"), CellFixed(Lp, 3)},
        {QStringLiteral("柱径(cm):"), CellNumber(Numbers::Round(Dc * 100, 1))},
        {QStringLiteral("桩径(cm):"), CellNumber(Numbers::Round(Dp * 100, 1))},
        {QStringLiteral("L1(cm):"), CellFixed(L1 * 100, 1)},
        {QStringLiteral("L2(cm):"), CellFixed(Lp * 100 - 10, 1)},
    }, {1, 2, 4, 6, 8, 9});

    // Bar rows: row r holds bar Nr; single lengths in centimetres, totals in metres, each later
    // column computed from the numbers the cells before it hold.
    auto cell = [&](int32_t r, int32_t col, const QString& text) { t->Cell(r, col)->Text = text; };
    for (int32_t r = 1; r <= last; ++r) {
        cell(r, 3, Numbers::ToText(r));
        cell(r, 4, RebTables::DiameterText(Bar(r)));
    }
    auto mainBar = [&](int32_t r, double single, double count) {
        cell(r, 5, CellNumber(single));
        cell(r, 6, CellNumber(count));
        cell(r, 7, CellNumber(single * count / 100));
    };
    auto counted = [&](int32_t r, double single, const QString& count) {
        cell(r, 5, CellNumber(single));
        cell(r, 6, count);
        cell(r, 7, CellNumber(CellValue(*t, r, 5) * CellValue(*t, r, 6) / 100));
    };
    const double fullPile = (Lp + k2 + k3 - 2) * 100;
    mainBar(1, (H + k1 + k2) * 100, n);
    mainBar(2, m_主筋配筋方式 == 1 ? fullPile : (k2 + L1 - 1) * 100, n * 0.5);
    mainBar(3, fullPile, n * 0.5);

    // The column's stiffener rings stand one every 2 m of the column, as the notes say.
    const double r4 = rc + (Bar(1) + Bar(4)) / 2000;
    counted(4, 2 * pi * r4 * 100 + 15, CellNumber(std::fabs(Numbers::Int(H * 0.5)) + 1));

    if (m_N5钢筋的方式 != 0) {
        counted(5, PileCage::GetSpiralLength(rc + e, rc, 0.1, 1.0) * 100, QStringLiteral("1"));
    } else {
        // An average hoop, so the cell cannot be read back: seven circumferences, without laps.
        const double r5 = (rc + (Bar(5) + Bar(1)) / 2000) * (1 + 0.45 * e);
        cell(5, 5, QStringLiteral("平均") + CellFixed(2 * pi * r5 * 100 + 15, 1));
        cell(5, 6, QStringLiteral("7"));
        cell(5, 7, CellNumber(7 * 2 * pi * r5));
    }

    const double r6 = rc + (Bar(1) + Bar(6)) / 2000;
    counted(6, PileCage::GetSpiralLength(r6, r6, 0.1, H) * 100, QStringLiteral("1"));

    // The pile spiral: the close pitch at the pile top and the metre from the column's radius to
    // the pile's; then, when the pile is long enough, the metre narrowing at the foot and the rest.
    const double r7c = rc + (Bar(1) + Bar(7)) / 2000, r7p = rp + (Bar(1) + Bar(7)) / 2000;
    const double A = PileCage::GetSpiralLength(r7p, r7p, 0.1, std::min(L7 - 1, Lp)) +
                     PileCage::GetSpiralLength(r7c, r7p, 0.1, 1.0);
    const double B = Lp - 0.1 - L7 > 1 ? PileCage::GetSpiralLength(r7p, r7p - s, 0.2, 1.0) +
                                             PileCage::GetSpiralLength(r7p, r7p, 0.2, Lp - 0.1 - L7 - 1)
                                       : 0;
    counted(7, (A + B) * 100, QStringLiteral("1"));

    const double r8 = rp + (Bar(8) + Bar(2)) / 2000;
    counted(8, 2 * pi * r8 * 100 + 15, CellNumber(std::fabs(Numbers::Int((Lp - 0.1) * 0.5)) + 1));
    const double rings = CellValue(*t, 8, 6);
    counted(9, (2 * std::sqrt((cp - 0.01) * (cp - 0.01) + 0.0064) + 0.2 + 0.15) * 100, CellNumber(4 * rings));
    if (withN10) // the triangle inscribed in each N8 ring
        counted(10, Numbers::Round(600 * std::sin(pi / 3) * r8, 1), CellNumber(rings));

    for (int32_t r = 1; r <= last; ++r) {
        cell(r, 8, CellNumber(RebTables::GetRebWeight(Bar(r))));
        cell(r, 9, CellNumber(CellValue(*t, r, 8) * CellValue(*t, r, 7)));
    }
    auto weights = [&](std::initializer_list<int32_t> rows) {
        std::vector<RebWeightItem> items;
        for (const int32_t r : rows)
            if (r <= last)
                items.push_back({t->Cell(r, 4)->Text, CellValue(*t, r, 9)});
        return RebTables::SumRebWeight(items, RebTables::WeightForm::TwoLine);
    };
    cell(1, 10, weights({1, 4, 5, 6}));
    cell(1, 11, weights({2, 3, 7, 8, 9, 10}));
    cell(last, 10, Concrete(m_墩柱砼标号, pi * Dc * Dc * H / 4));
    cell(last, 11, Concrete(m_桩基砼标号, pi * Dp * Dp * Lp / 4));

    return RebSheet::FinishPileTable(t, m_墩号 + m_桩编号);
}

QString RebColumnPile::GetRebInfo()
{
    const double Dp = m_桩基直径;
    if (!(Dp > 0))
        return QString();
    // A count never drawn may still be 0; a cage has at least six bars.
    const double n = m_N1根数 == 0 ? 6 : m_N1根数;
    const double ratio = Bar(3) * Bar(3) * 1e-6 * n / (Dp * Dp);
    // Paired column bars: the chord between pairs, for the pile as well.
    const double step = std::sin(Geo::PI / n);
    const double f = 2 * ColumnRadius() * step < 0.08 ? 4 : 2;
    const double sc = f * ColumnRadius() * step, sp = f * PileRadius() * step;
    const QString lines[] = {
        QStringLiteral("桩基截面配筋率　: ") + CellFixed(ratio * 100, 2) + u'%',
        QStringLiteral("墩柱主筋间距　　: ") + CellFixed(sc * 100, 2) + QStringLiteral("cm"),
        QStringLiteral("桩基主筋间距　　: ") + CellFixed(sp * 100, 2) + QStringLiteral("cm"),
        QStringLiteral("墩柱主筋净保护层: ") + CellFixed(m_墩柱保护层厚 * 100 - Bar(1) * 0.005, 2) + QStringLiteral("cm"),
        QStringLiteral("桩基主筋净保护层: ") + CellFixed(m_桩基保护层厚 * 100 - Bar(3) * 0.005, 2) + QStringLiteral("cm"),
    };
    return QStringList(std::begin(lines), std::end(lines)).join(QStringLiteral("\r\n"));
}

glBlockPtr RebColumnPile::Draw(bool DesignMode, const SheetData& vSheetData)
{
    if (DesignMode) {
        glBlockPtr drawing = DrawReinforcement(false); // first: the report reads the count it clamps
        return SchedulePager::Overview(drawing, GetRebInfo(),
                                       {60, 50, 10, 7, QStringLiteral("柱桩配筋信息")}, 90);
    }
    const SchedulePager::Source design = SchedulePager::SourceOf(*this);
    return vSheetData ? SchedulePager::Draw(*vSheetData, {4, QStringLiteral("桩柱钢筋图")}, design)
                      : SchedulePager::TwoSheets(design);
}

glBlockPtr RebColumnPile::DrawNotes(double x, double y)
{
    return SheetNotes::Draw(
        x, y,
        {
            {5, 0, QStringLiteral("5、本图与对应墩柱的“钢筋材料数量表”配合使用。")},
            {5, 8, QStringLiteral("4、9号钢筋为定位钢筋,每隔2米设置一组,每组4根均匀设于加劲箍N8四周。")},
            {5, 16, QStringLiteral("3、柱加劲箍筋N4、桩加劲箍筋N8设在主筋内侧,每隔2米设置一道。")},
            {5, 24, QStringLiteral("2、图中钢筋接头采用双面焊,焊缝长度不小于5d。")},
            {5, 32, QStringLiteral("1、本图尺寸除桩号、高程以米计,钢筋直径以毫米计外,其余均以") + QStringLiteral("厘米") +
                        QStringLiteral("为单位。")},
            {0, 40, QStringLiteral("注:")},
        });
}
