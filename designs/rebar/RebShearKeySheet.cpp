// The shear key's sheet, bar schedule, report and notes.
#include "RebShearKey.h"

#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"

#include <cmath>

namespace {

constexpr double kScale = 50; // 1:20, metres to sheet millimetres

const RebSheet::ScheduleFrame& Frame()
{
    static const RebSheet::ScheduleFrame frame = {
        RebSheet::BarHeaders(),
        {13, 13, 13, 10, 13, 13, 13},
        5,
        10,
        2.75,
        {{2, 1}, {5, 3}, {4, 2}, {6, 2}},
        QStringLiteral("挡块钢筋"),
    };
    return frame;
}

} // namespace

glBlockPtr RebShearKey::Draw(bool DesignMode, const SheetData&)
{
    auto sheet = std::make_shared<glBlock>();
    if (!DesignMode) {
        // The N1 detail stores the length that the schedule prints: it comes first.
        const QString scale = QStringLiteral("1:20");
        sheet->AddCrossSectionName(110, 250, QStringLiteral("挡块侧面"), scale);
        RebSheet::Place(*sheet, DrawKeySideView(), 110, 180, kScale);
        RebSheet::Place(*sheet, DrawN2BarDetail(), 110, 80, kScale);
        sheet->AddCrossSectionName(235, 250, QStringLiteral("挡块立面"), scale);
        RebSheet::Place(*sheet, DrawKeyElevation(), 235, 180, kScale);
        RebSheet::Place(*sheet, DrawN1BarDetail(), 235, 80, kScale);
        sheet->AddCrossSectionName(335, 220, QStringLiteral("挡块材料数量表"), QString());
        RebSheet::Place(*sheet, DrawRebTable(), 335, 200, 1);
        sheet->AddBlock(DrawNotes(285, 80));
        sheet->AddFrameA3(0, 0, QStringLiteral("挡块钢筋图"), QStringLiteral("S1-2-123"));
        return sheet;
    }

    // The overview has no N1 detail: its schedule weighs the N1 length of the last sheet.
    const double W = m_挡块宽, H = m_挡块高;
    sheet->AddCrossSectionName(0, H + 0.6, QStringLiteral("挡块侧面"), QString());
    sheet->AddBlock(DrawKeySideView());
    sheet->AddCrossSectionName(W / 2 + 1.5, H + 0.6, QStringLiteral("挡块立面"), QString());
    RebSheet::Place(*sheet, DrawKeyElevation(), W / 2 + 1.5, 0, 1);
    DrawRebTable();
    if (const QString info = GetRebInfo(); !info.isEmpty()) {
        const glTablePtr table =
            RebSheet::ReportTable(info, {0.6, 0.7, 0.2, 0.1, QStringLiteral("挡块配筋信息")}, W / 2 + 3, 0);
        sheet->AddCrossSectionName(W / 2 + 3, 0.3, QStringLiteral("配筋信息"), QString());
        sheet->Add(table);
    }
    sheet->setDimStyleGlobalScale(0.02);
    return sheet;
}

glBlockPtr RebShearKey::DrawRebTable()
{
    using namespace RebSheet;
    const double W = m_挡块宽, H = m_挡块高, c = m_钢筋保护层厚, N = m_挡块个数;
    const ScheduleFrame& f = Frame();
    const glTablePtr t = NewSchedule(f, 2);
    auto barRow = [&](int32_t r, const QString& mark, double d, double length, double count) {
        t->Cell(r, 0)->Text = mark;
        t->Cell(r, 1)->Text = RebTables::DiameterText(d);
        t->Cell(r, 2)->Text = CellNumber(length);
        t->Cell(r, 3)->Text = CellNumber(count);
        t->Cell(r, 5)->Text = CellNumber(RebTables::GetRebWeightShort(d));
    };
    // One hairpin a leg pair along the width; an N2 bar on each face at every level.
    barRow(1, QStringLiteral("1"), m_N1钢筋直径, m_storedN1Length, Bars(W - 2 * c, m_N1钢筋间距));
    barRow(2, QStringLiteral("2"), m_N2钢筋直径, (W - 0.05) * 100, 2 * Bars(H - 2 * c, m_N2钢筋间距));
    FillTotalsOfRows(*t, 1, 2);

    const std::vector<RebWeightItem> items = WeightItems(*t, 1, 2);
    m_storedSteelWeight = items[0].Weight + items[1].Weight; // one key
    const int32_t lines = AddWeightTotals(
        *t, RebTables::SumRebWeight(items, RebTables::WeightForm::Colon),
        {QStringLiteral("一个\n挡块合计"), QStringLiteral("全桥合计\n共") + Numbers::ToText(N) + QStringLiteral("个")}, N);
    AddConcreteRow(*t, RebTables::GradeText(m_挡块砼标号) + QStringLiteral("砼"),
                   (m_挡块上部厚 + m_挡块下部厚) / 2 * H * W, N);
    MergeTotalsColumns(*t, lines);
    return FinishSchedule(t, f);
}

QString RebShearKey::GetRebInfo()
{
    // A key without volume has no ratio; nor has one so thin that the ratio overflows.
    const double V = (m_挡块下部厚 + m_挡块上部厚) * 0.5 * m_挡块高 * m_挡块宽;
    const double ratio = V > 0 ? Numbers::Round(m_storedSteelWeight / V, 2) : NAN;
    if (!std::isfinite(ratio))
        return QString();
    return QStringLiteral("体积配筋率　: ") + Numbers::Format(ratio, "0.00") + QStringLiteral("Kg/m3");
}

glBlockPtr RebShearKey::DrawNotes(double x, double y)
{
    return RebSheet::Notes(x, y, QStringLiteral("2、盖梁施工时注意预埋N1号钢筋。"));
}
