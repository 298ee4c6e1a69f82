// The tie beam's sheet, bar schedule, report and notes.
#include "RebTieBeam.h"

#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"

#include <cmath>

namespace {

constexpr double kScale = 20; // 1:50, metres to sheet millimetres

// Built once and shared by every schedule; both NewSchedule and FinishSchedule read it.
const RebSheet::ScheduleFrame& Frame()
{
    static const RebSheet::ScheduleFrame frame = {
        RebSheet::BarHeaders(),
        {15, 15, 15, 12, 15, 15, 15},
        4.5,
        9,
        2.7,
        {{2, 1}, {4, 2}, {5, 3}, {6, 1}},
        QStringLiteral("系梁钢筋"),
    };
    return frame;
}

} // namespace

using RebSheet::Place;

// Views are built in metres and placed in sheet millimetres through kScale; the schedule is
// already in millimetres and is placed at 1.
glBlockPtr RebTieBeam::Draw(bool DesignMode, const SheetData&)
{
    auto sheet = std::make_shared<glBlock>();
    if (!DesignMode) {
        const QString scale = QStringLiteral("1:50");
        sheet->AddCrossSectionName(150, 270, QStringLiteral("立面"), scale);
        Place(*sheet, DrawBeamElevation(), 150, 230, kScale);
        sheet->AddCrossSectionName(150, 135, QStringLiteral("平面"), scale);
        Place(*sheet, DrawBeamPlan(), 150, 90, kScale);
        Place(*sheet, DrawBarDetails(), 150, 40, kScale);
        sheet->AddCrossSectionName(305, 260, QStringLiteral("&1&"), scale);
        Place(*sheet, DrawBeamSection(), 305, 230, kScale);
        sheet->AddCrossSectionName(325, 145, QStringLiteral("系梁材料数量表"), QString());
        Place(*sheet, DrawRebTable(), 325, 135, 1);
        sheet->AddBlock(DrawNotes(275, 45));
        sheet->AddFrameA3(0, 0, QStringLiteral("桩基系梁钢筋图"), QStringLiteral("S1-2-123"));
        return sheet;
    }

    // In design mode the views stay in metres: the plan sits h + b/2 + 4.5 below the elevation's
    // top edge, and the section and report sit right of half the drawn length.
    const double h = m_系梁高度, b = m_系梁宽度;
    sheet->AddCrossSectionName(0, 2, QStringLiteral("立面"), QString());
    sheet->AddBlock(DrawBeamElevation());
    sheet->AddCrossSectionName(0, -h - b / 2 - 2.5, QStringLiteral("平面"), QString());
    Place(*sheet, DrawBeamPlan(), 0, -h - b / 2 - 4.5, 1);
    // Refreshes m_drawnLength from the spacing before the section's offset is taken; the elevation
    // and plan above have already read it as it stood.
    SetDrawnLength();
    const double D = m_drawnLength;
    sheet->AddCrossSectionName(D / 2 + 3.5, 1.5, QStringLiteral("&1&"), QString());
    Place(*sheet, DrawBeamSection(), D / 2 + 3.5, 0, 1);
    if (const QString info = GetRebInfo(); !info.isEmpty()) {
        const glTablePtr table = RebSheet::ReportTable(info, {2, 2.5, 0.5, 0.35, QStringLiteral("系梁配筋信息")},
                                                       D / 2 + 4.5, -h - b / 2 - 3);
        sheet->AddCrossSectionName(D / 2 + 4.5, -h - b / 2 - 2.5, QStringLiteral("配筋信息"), QString());
        sheet->Add(table);
    }
    // 0.05 is the reciprocal of kScale.
    sheet->setDimStyleGlobalScale(0.05);
    return sheet;
}

// Row 1 counts N1 bars twice, for the top and bottom layers; row 2 counts N2 bars twice, for the
// two side faces. Both rows take the clear length in cm plus 160.
glBlockPtr RebTieBeam::DrawRebTable()
{
    using namespace RebSheet;
    const ScheduleFrame& f = Frame();
    const glTablePtr t = NewSchedule(f, 2);
    const double bar = ClearLength() * 100 + 160;
    auto barRow = [&](int32_t r, const QString& mark, double d, double count) {
        t->Cell(r, 0)->Text = mark;
        t->Cell(r, 1)->Text = RebTables::DiameterText(d);
        t->Cell(r, 2)->Text = CellNumber(bar);
        t->Cell(r, 3)->Text = CellNumber(count);
        t->Cell(r, 5)->Text = CellNumber(RebTables::GetRebWeight(d));
    };
    barRow(1, QStringLiteral("1"), m_N1钢筋直径, 2 * N1Count());
    barRow(2, QStringLiteral("2"), m_N2钢筋直径, 2 * N2Count());

    // Stirrups of one length share a row; rows are lettered in the order they are made.
    const std::vector<Group> groups = HoopGroups();
    const double stirrups = StirrupSpaces() + 1;
    int32_t made = 0;
    for (const Group& g : groups) {
        const double length = HoopLength(g);
        bool shared = false;
        // Only rows from 3 on are searched; these are the stirrup rows appended so far. A match
        // adds this group's stirrups to that row's count.
        for (int32_t r = 3; r < t->RowS() && !shared; ++r)
            if (CellValue(*t, r, 2) == length) {
                t->Cell(r, 3)->Text = CellNumber(CellValue(*t, r, 3) + stirrups);
                shared = true;
            }
        if (shared)
            continue;
        const int32_t r = AppendRow(*t);
        t->Cell(r, 0)->Text = groups.size() == 1 ? QStringLiteral("3") : QStringLiteral("3") + QChar(char16_t(u'a' + made));
        t->Cell(r, 1)->Text = RebTables::DiameterText(m_N3钢筋直径);
        t->Cell(r, 2)->Text = CellNumber(length);
        t->Cell(r, 3)->Text = CellNumber(stirrups);
        t->Cell(r, 5)->Text = CellNumber(RebTables::GetRebWeight(m_N3钢筋直径));
        ++made;
    }
    // Several groups merged into one row still drew a letter 'a'; a single stirrup row is
    // relabelled plain "3".
    if (made == 1)
        t->Cell(3, 0)->Text = QStringLiteral("3");

    const int32_t last = t->RowS() - 1;
    FillTotalsOfRows(*t, 1, last);
    std::vector<RebWeightItem> items = WeightItems(*t, 1, last);
    items.push_back({});
    // The totals carry one beam and the whole bridge, multiplied by the beam count. The concrete
    // row uses the clear volume ClearLength * h * b per beam.
    const double beams = m_系梁个数;
    const int32_t lines = AddWeightTotals(
        *t, RebTables::SumRebWeight(items, RebTables::WeightForm::Colon),
        {QStringLiteral("一个\n系梁合计"), QStringLiteral("全桥合计\n共") + Numbers::ToText(beams) + QStringLiteral("个")},
        beams);
    AddConcreteRow(*t, RebTables::GradeText(m_系梁砼标号) + QStringLiteral("砼"),
                   ClearLength() * m_系梁高度 * m_系梁宽度, beams);
    MergeTotalsColumns(*t, lines);
    return FinishSchedule(t, f);
}

// Bar lengths here are in cm (clear length*100 + 160, HoopLength), so the weights are summed,
// scaled by 0.01 and divided by the clear volume. Defaults give a volume of 4.4753 * 1.1 * 0.8 =
// 3.938.
QString RebTieBeam::GetRebInfo()
{
    const double L = ClearLength();
    const double bar = L * 100 + 160;
    double steel = bar * 2 * N1Count() * RebTables::GetRebWeight(m_N1钢筋直径) +
                   bar * 2 * N2Count() * RebTables::GetRebWeight(m_N2钢筋直径);
    const double stirrups = StirrupSpaces() + 1;
    for (const Group& g : HoopGroups())
        steel += stirrups * HoopLength(g) * RebTables::GetRebWeight(m_N3钢筋直径);
    steel *= 0.01;
    // A beam without volume (or one whose figures overflowed) has no ratio to show.
    const double ratio = Numbers::Round(steel / (L * m_系梁高度 * m_系梁宽度), 2);
    return QStringLiteral("体积配筋率　: ") + Numbers::Format(std::isfinite(ratio) ? ratio : 0, "0.00") +
           QStringLiteral("Kg/m3");
}

glBlockPtr RebTieBeam::DrawNotes(double x, double y)
{
    return RebSheet::Notes(x, y, QStringLiteral("2、当系梁钢筋与桩基钢筋冲突时,可适当挪动系梁钢筋。"));
}
