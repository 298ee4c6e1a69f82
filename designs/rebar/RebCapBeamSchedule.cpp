// The cap beam's bar schedule with its material quantities and the steel ratio it leaves for the
// main window.
#include "RebCapBeam.h"

#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"
#include "RebarSchedule.h"

#include <cmath>

namespace {

// Built once as a function-local static, so the table that NewTable creates and the one that
// Complete finishes read the same frame. Its seven header texts line up one to one with the seven
// column widths.
const RebSheet::ScheduleFrame& Frame()
{
    static const RebSheet::ScheduleFrame frame = {
        {QStringLiteral("钢筋\n编号"), QStringLiteral("直径\n(mm)"), QStringLiteral("单根长\n(cm)"),
         QStringLiteral("根数"), QStringLiteral("共长\n(m)"), QStringLiteral("单位重\n(Kg/m)"),
         QStringLiteral("共重\n(Kg)")},
        {15, 15, 15, 12, 15, 15, 15},
        5.5,
        9,
        std::nullopt,
        {{2, 1}, {5, 3}, {4, 2}, {6, 1}},
        QStringLiteral("盖梁钢筋"),
    };
    return frame;
}

} // namespace

// Fills only columns 0–3 and 5, leaving the total length and total weight columns blank. An empty
// lengthCm leaves the single-length cell empty.
void RebCapBeam::AppendBarRow(glTable& table, const QString& mark, const QString& diameter,
                              std::optional<double> lengthCm, double count, const QString& unitWeight)
{
    const int32_t r = RebSheet::AppendRow(table);
    table.Cell(r, 0)->Text = mark;
    table.Cell(r, 1)->Text = diameter;
    // Rounded to one decimal, so 1234.56 cm shows as 1234.6.
    table.Cell(r, 2)->Text = lengthCm ? RebSheet::CellNumber(Numbers::Round(*lengthCm, 1)) : QString();
    table.Cell(r, 3)->Text = RebSheet::CellNumber(count);
    table.Cell(r, 5)->Text = unitWeight;
}

glBlockPtr RebCapBeam::DrawRebTable()
{
    const glTablePtr t = RebarSchedule::NewTable(Frame());
    const double positions = Geometry().positions;
    const QString unit = RebSheet::CellNumber(RebTables::GetRebWeight(m_主筋直径));
    // The bar lengths come back in metres and are scaled to centimetres here. Each main bar has
    // one bar per position in a cap.
    AppendBarRow(*t, QStringLiteral("1"), MainBarText(), GetN1Length() * 100, positions, unit);
    // Copies the unit-weight text from row 1, column 5, so the N2 row shows exactly what the N1
    // row shows.
    AppendBarRow(*t, QStringLiteral("2"), MainBarText(), GetN2Length() * 100, positions, t->Cell(1, 5)->Text);
    // The call order of these row builders is the row order of the finished table.
    N3aRows(*t);
    N3bRows(*t);
    N3cRows(*t);
    TopEdgeBarRows(*t);
    BottomEdgeBarRows(*t);
    StirrupRows(*t);
    DistributionBarRows(*t);

    const double W = m_盖梁宽度, Hm = m_盖梁中部高, Lc = m_左悬臂长, Rc = m_右悬臂长;
    // Two trapezoidal cantilevers and the middle part, along the skewed cap.
    const double volume = ((m_盖梁端部高 + Hm) * (Lc + Rc) / 2 + (W - Lc - Rc) * Hm) * m_盖梁厚度 / SkewFactor();
    const double caps = m_盖梁个数;
    const RebarSchedule::Schedule s = RebarSchedule::Complete(
        t, Frame(),
        {QStringLiteral("一片\n盖梁合计"), QStringLiteral("全桥合计\n共") + Numbers::ToText(caps) + QStringLiteral("片")},
        caps, {{RebTables::GradeText(m_盖梁砼标号) + QStringLiteral("砼"), volume}});
    // GetRebInfo reads these two totals, so the table must be built before the ratio is asked for.
    m_TotalRebWeight = s.totalRebWeight;
    m_ConcreteVolume = s.concreteVolume;
    return s.block;
}

QString RebCapBeam::GetRebInfo()
{
    // The negated test also turns away a NaN volume, not only zero or a negative one. The empty
    // string tells Draw to leave out the info table.
    if (!(m_ConcreteVolume > 0))
        return QString();
    // A ratio that overflowed has nothing to show.
    const double ratio = Numbers::Round(m_TotalRebWeight / m_ConcreteVolume, 2);
    return QStringLiteral("体积配筋率　: ") + Numbers::Format(std::isfinite(ratio) ? ratio : 0, "0.00") +
           QStringLiteral("Kg/m3");
}
