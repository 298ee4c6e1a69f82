// The pile foundation's sheets: the bar schedule of one pile with the totals of all identical
// piles, the report, the notes, and the three ways of drawing (the two sheets, a batch of
// schedules, the drawing with the report as a table).
#include "RebPileFoundation.h"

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

// Column 10's header ends with the number of piles.
const std::vector<RebSheet::TableColumn> kColumns = {
    {"墩号/桩编号/里程", 20}, {"高程及尺寸", 15},   {"", 13},          {"钢筋\n编号", 8},
    {"直径\n(mm)", 10},       {"单根长\n(cm)", 13}, {"根数", 8},       {"共长\n(m)", 10},
    {"单位重\n(Kg/m)", 12},   {"共重\n(Kg)", 11},   {"桩基材料数量", 24},
};

} // namespace

glBlockPtr RebPileFoundation::DrawRebTable()
{
    ClampCount();
    const double n = m_N1N2根数;
    const bool withN7 = m_是否设桩三角形加强筋 != 0;
    const double D = m_桩基直径, c = m_桩基保护层厚, wf = m_主筋扩口宽度, wc = m_主筋收口宽度;
    const double L = m_桩顶标高 - m_桩底标高, L1 = m_主筋截断长度L1, Ld = m_N3钢筋加密段长;
    const double s1 = std::sqrt(wf * wf + 1), s2 = std::sqrt(wc * wc + 1);
    const double pi = Geo::PI;

    const glTablePtr t = RebSheet::NewPileTable(kColumns, withN7 ? 8 : 7, {{5, 1}, {7, 1}, {8, 2}, {9, 1}},
                                                m_墩号 + u'\n' + m_桩编号 + u'\n' + m_里程);
    const int32_t last = t->RowS() - 1;
    t->MergeCell(1, 10, 0, withN7 ? 6 : 5);
    t->Cell(0, 10)->Text += QStringLiteral("\n合计(") + Numbers::ToText(m_桩根数) + QStringLiteral(" 根桩)");

    // Levels and sizes in three blocks: the levels, length and diameter, L1 and L2.
    RebSheet::PutSizes(*t, {
        {QStringLiteral("桩顶(m):"), CellFixed(m_桩顶标高, 3)},
        {QStringLiteral("桩底(m):"), CellFixed(m_桩底标高, 3)},
        {QStringLiteral("桩长L(m):"), CellFixed(L, 3)},
        {QStringLiteral("桩径(cm):"), CellNumber(Numbers::Round(D * 100, 1))},
        {QStringLiteral("L1(cm):"), CellFixed(L1 * 100, 1)},
        {QStringLiteral("L2(cm):"), CellFixed(L * 100 - 10, 1)}, // the pile less 10 cm in both layouts
    }, {1, 3, 5, 6});

    // Bar rows: mark, diameter, single length (cm), count, total length (m); the weights follow.
    const double r3 = D * 0.5 - c + (m_N1N2直径 + m_N3直径) * 0.0005;
    const double r4 = D * 0.5 - c + (m_N1N2直径 + m_N4直径) * 0.0005;
    const double r5 = (D * 0.5 - c + (m_N1N2直径 + m_N5直径) * 0.0005) * (wf * 0.9 * 0.5 + 1);
    const double rings = std::fabs(Numbers::Int(L * 0.5)) + 1; // one every 2 m
    auto cell = [&](int32_t r, int32_t col, const QString& text) { t->Cell(r, col)->Text = text; };
    const double diameters[] = {0, m_N1N2直径, m_N1N2直径, m_N3直径, m_N4直径, m_N5直径, m_N6直径, m_N7直径};
    auto bar = [&](int32_t r) {
        cell(r, 3, Numbers::ToText(r));
        cell(r, 4, RebTables::DiameterText(diameters[r]));
    };
    auto lengthAndCount = [&](int32_t r, double single, double count) {
        cell(r, 5, CellNumber(single));
        cell(r, 6, CellNumber(count));
        cell(r, 7, CellNumber(CellValue(*t, r, 5) * CellValue(*t, r, 6) * 0.01));
    };
    auto mainBar = [&](int32_t r, double single) {
        bar(r);
        cell(r, 5, CellNumber(single));
        cell(r, 6, CellNumber(n * 0.5));
        cell(r, 7, CellNumber(CellValue(*t, r, 5) * n * 0.5 * 0.01));
    };
    mainBar(1, (L + s1 + s2 - 1) * 100);
    // The schedule books the cut-off length on bar 2, while the drawing marks the stopping bars 1.
    mainBar(2, m_主筋配筋方式 != 0 ? 100 * (L + s1 + s2 - 1) : 100 * (s1 + L1));

    bar(3);
    double S3 = PileCage::GetSpiralLength(r3, r3, 0.1, L < Ld ? L : Ld);
    if (L - 0.1 - Ld > 1)
        S3 += PileCage::GetSpiralLength(r3, r3 - wc, 0.2, 1) + PileCage::GetSpiralLength(r3, r3, 0.2, L - 0.1 - Ld - 1);
    cell(3, 5, CellNumber(S3 * 100));
    cell(3, 6, QStringLiteral("1"));
    cell(3, 7, CellNumber(CellValue(*t, 3, 5) * 0.01));

    bar(4);
    lengthAndCount(4, r4 * 200 * pi + 15, rings);

    bar(5);
    if (m_N5钢筋的方式 != 0) {
        cell(5, 5, CellNumber(PileCage::GetSpiralLength(D / 2 - c + wf, D / 2 - c, 0.1, 1) * 100));
        cell(5, 6, QStringLiteral("1"));
        cell(5, 7, CellNumber(CellValue(*t, 5, 5) * 0.01));
    } else {
        // An average hoop, so the length cannot be read back: seven circumferences, without laps.
        cell(5, 5, QStringLiteral("平均") + CellFixed(r5 * pi * 200 + 15, 1));
        cell(5, 6, QStringLiteral("7"));
        cell(5, 7, CellNumber(r5 * pi * 2 * 7));
    }

    bar(6);
    lengthAndCount(6, (2 * std::sqrt((c - 0.01) * (c - 0.01) + 0.0064) + 0.2 + 0.15) * 100, rings * 4);

    if (withN7) {
        bar(7); // the triangle inscribed in the N4 ring
        lengthAndCount(7, Numbers::Round(std::sin(pi / 3) * r4 * 600, 1), rings);
    }

    std::vector<RebWeightItem> items(7);
    for (int32_t r = 1; r <= last; ++r) {
        cell(r, 8, CellNumber(RebTables::GetRebWeight(diameters[r])));
        cell(r, 9, CellNumber(CellValue(*t, r, 8) * CellValue(*t, r, 7)));
        items[size_t(r - 1)] = {t->Cell(r, 4)->Text, CellValue(*t, r, 9)};
    }

    // The totals count every identical pile; so does the concrete.
    const double Vc = D * (D * pi) * 0.25 * L * m_桩根数;
    cell(1, 10, RebTables::SumRebWeight(items, RebTables::WeightForm::Piles, m_桩根数) + u'\n' +
                    RebTables::GradeText(m_桩基砼标号) + QStringLiteral("砼(m3): ") + CellFixed(Vc, 1));

    return RebSheet::FinishPileTable(t, m_墩号 + m_桩编号);
}

QString RebPileFoundation::GetRebInfo()
{
    const double D = m_桩基直径, c = m_桩基保护层厚;
    if (!(D > 0))
        return QString();
    // A count never drawn may still be 0; a pile has at least six bars.
    const double n = m_N1N2根数 == 0 ? 6 : m_N1N2根数;
    const double ratio = m_N1N2直径 * m_N1N2直径 * 0.000001 * n / (D * D);
    const double f = (D * 0.5 - c) * std::sin(Geo::PI / n);
    const double spacing = 2 * f >= 0.08 ? 2 * f : 4 * f; // paired bars: the chord between pairs
    return QStringLiteral("桩基截面配筋率　: ") + CellFixed(ratio * 100, 2) + u'%' + QStringLiteral("\r\n") +
           QStringLiteral("桩基主筋间距　　: ") + CellFixed(spacing * 100, 2) + QStringLiteral("cm\r\n") +
           QStringLiteral("桩基主筋净保护层: ") + CellFixed(c * 100 - m_N3直径 * 0.005, 2) + QStringLiteral("cm");
}

glBlockPtr RebPileFoundation::Draw(bool DesignMode, const SheetData& vSheetData)
{
    if (DesignMode) {
        glBlockPtr drawing = DrawReinforcement(false); // first: the report reads the count it clamps
        return SchedulePager::Overview(drawing, GetRebInfo(),
                                       {60, 50, 10, 7, QStringLiteral("桩基配筋信息")}, 70);
    }
    const SchedulePager::Source design = SchedulePager::SourceOf(*this);
    return vSheetData ? SchedulePager::Draw(*vSheetData, {5, QStringLiteral("桩基钢筋图")}, design)
                      : SchedulePager::TwoSheets(design);
}

glBlockPtr RebPileFoundation::DrawNotes(double x, double y)
{
    return SheetNotes::Draw(
        x, y,
        {
            {0, 40, QStringLiteral("注:")},
            {5, 32, QStringLiteral("1、本图尺寸除桩号、高程以米计,钢筋直径以毫米计外,其余均以") + QStringLiteral("厘米") +
                        QStringLiteral("为单位。")},
            {5, 24, QStringLiteral("2、图中钢筋接头采用双面焊,焊缝长度不小于5d。")},
            {5, 16, QStringLiteral("3、桩加劲箍筋N4设在主筋内侧,每隔2米设置一道。")},
            {5, 8, QStringLiteral("4、N6号钢筋为定位钢筋,每隔2米设置一组,每组4根均匀设于加劲箍N4四周。")},
            {5, 0, QStringLiteral("5、本图与对应墩柱的“钢筋材料数量表”配合使用。")},
        });
}
