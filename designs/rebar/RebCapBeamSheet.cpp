// The cap beam's drawing: three A3 sheets side by side (elevation, plan and distribution bars;
// the skeletons and the bar details; the sections, stirrup details, schedule and notes), or the
// unframed overview in metres with the steel ratio in a table.
#include "RebCapBeam.h"

#include "Numbers.h"
#include "RebSheet.h"
#include "SheetNotes.h"

using RebSheet::Place;

// Any occurrence of "N3" in the kind's list gives the plain name. A list without bent-up bars gets
// the 非 prefix, so such a list yields "非骨架A".
QString RebCapBeam::SkeletonTitle(bool IsSkeletonB) const
{
    const QString& list = IsSkeletonB ? m_B类骨架包含钢筋 : m_A类骨架包含钢筋;
    const QString name = IsSkeletonB ? QStringLiteral("骨架B") : QStringLiteral("骨架A");
    return list.contains(QStringLiteral("N3")) ? name : u'非' + name;
}

// Sheet mode lays out three frames at x 0, 420 and 840, with the model views scaled by s. Design
// mode places everything unframed at scale 1 around the elevation at the origin. The SheetData
// argument is not read.
glBlockPtr RebCapBeam::Draw(bool DesignMode, const SheetData&)
{
    auto sheet = std::make_shared<glBlock>();
    // A skeleton is drawn, in either mode, only if its letter appears in the arrangement order.
    const bool hasA = m_骨架钢筋排列顺序.contains(u'A'), hasB = m_骨架钢筋排列顺序.contains(u'B');
    if (!DesignMode) {
        // At 1:100, s is 10.
        const double s = 1000.0 / m_绘图比例;
        const QString scale = QStringLiteral("1:") + Numbers::ToText(m_绘图比例);
        sheet->AddFrameA3(0, 0, QStringLiteral("盖梁钢筋图"), QStringLiteral("S1-2-123"));
        sheet->AddCrossSectionName(220, 275, QStringLiteral("立面"), scale);
        Place(*sheet, DrawRebarElevation(), 220, 245, s);
        sheet->AddCrossSectionName(220, 155, QStringLiteral("平面"), scale);
        Place(*sheet, DrawRebarPlan(), 220, 110, s);
        Place(*sheet, DrawDistributionBar(), 220, 65, s);
        Place(*sheet, DrawShortDistributionBar(), 220, 55, s);

        sheet->AddFrameNoName(420, 0);
        if (hasA) {
            sheet->AddCrossSectionName(640, 278, SkeletonTitle(false), scale);
            Place(*sheet, DrawSkeleton(false), 640, 258, s);
        }
        if (hasB) {
            sheet->AddCrossSectionName(640, 195, SkeletonTitle(true), scale);
            Place(*sheet, DrawSkeleton(true), 640, 175, s);
        }
        // Without skeleton B the details move up into its place.
        const double base = hasB ? 0 : 40;
        Place(*sheet, DrawN1Bar(1), 640, base + 113, s);
        if (InEitherSkeleton(QStringLiteral("上缘加强筋")))
            Place(*sheet, DrawTopEdgeBar(1), 640, base + 105, s);
        if (InEitherSkeleton(QStringLiteral("N3c")))
            Place(*sheet, DrawN3cBar(1), 640, base + 97, s);
        if (InEitherSkeleton(QStringLiteral("N3b")))
            Place(*sheet, DrawN3bBar(1), 640, base + 89, s);
        if (InEitherSkeleton(QStringLiteral("N3a")))
            Place(*sheet, DrawN3aBar(1), 640, base + 81, s);
        if (InEitherSkeleton(QStringLiteral("下缘加强筋")))
            Place(*sheet, DrawBottomEdgeBar(1), 640, base + 73, s);
        Place(*sheet, DrawN2Bar(1), 640, base + 65, s);

        sheet->AddFrameNoName(840, 0);
        sheet->AddCrossSectionName(930, 260, QStringLiteral("&1&"), scale);
        Place(*sheet, DrawCapSection(false), 930, 230, s);
        sheet->AddCrossSectionName(930, 140, QStringLiteral("&2&"), scale);
        Place(*sheet, DrawCapSection(true), 930, 110, s);
        Place(*sheet, DrawStirrupDetail(), 1020, 230, s);
        sheet->AddCrossSectionName(1160, 250, QStringLiteral("钢筋明细及材料数量表"), QString());
        // Unlike the model views, the schedule is placed at scale 1.
        Place(*sheet, DrawRebTable(), 1160, 240, 1);
        sheet->AddBlock(DrawNotes(1105, 40), false);
        return sheet;
    }

    const double Hm = m_盖梁中部高, T = m_盖梁厚度;
    // Puts the right-hand column 2.5 beyond the cap's length on the elevation. A width of 10 with
    // a skew factor of 1 gives 12.5.
    const double x1 = m_盖梁宽度 / SkewFactor() + 2.5;
    sheet->AddCrossSectionName(0, 1.5, QStringLiteral("立面"), QString());
    sheet->AddBlock(DrawRebarElevation(), false);
    // y stacks the skeletons downward. A sits at -Hm-3.5, and B a further Hm+2.5 below it, or at
    // -Hm-2.5 when there is no A.
    double y = 0;
    if (hasA) {
        y = -Hm - 3.5;
        sheet->AddCrossSectionName(0, y + 1.2, SkeletonTitle(false), QString());
        Place(*sheet, DrawSkeleton(false), 0, y, 1);
    }
    if (hasB) {
        y = y - Hm - 2.5;
        sheet->AddCrossSectionName(0, y + 1.2, SkeletonTitle(true), QString());
        Place(*sheet, DrawSkeleton(true), 0, y, 1);
    }
    // Sections 1-1 and 2-2 sit either side of x1, their centres T+2.4 apart.
    sheet->AddCrossSectionName(x1 - T / 2 - 1.2, 1.5, QStringLiteral("&1&"), QString());
    Place(*sheet, DrawCapSection(false), x1 - T / 2 - 1.2, 0, 1);
    sheet->AddCrossSectionName(x1 + T / 2 + 1.2, 1.5, QStringLiteral("&2&"), QString());
    Place(*sheet, DrawCapSection(true), x1 + T / 2 + 1.2, 0, 1);
    sheet->AddCrossSectionName(x1, -Hm - 2.5, QStringLiteral("平面"), QString());
    Place(*sheet, DrawRebarPlan(), x1, -Hm - 5, 1);
    DrawRebTable(); // for the totals the ratio is taken from
    // With no positive concrete volume, neither the table nor its title is added.
    if (const QString info = GetRebInfo(); !info.isEmpty()) {
        const glTablePtr table =
            RebSheet::ReportTable(info, {2.5, 3, 0.6, 0.45, QStringLiteral("盖梁配筋信息")}, x1, -Hm - T - 6.5);
        sheet->AddCrossSectionName(x1, -Hm - T - 6, QStringLiteral("配筋信息"), QString());
        sheet->Add(table);
    }
    // The dimension scale is set only for the design-mode overview. The framed sheets return
    // before reaching this.
    sheet->setDimStyleGlobalScale(0.05);
    return sheet;
}

// The numbered notes carry 5 as their first value where the heading carries 0. The second values
// step by 8.
glBlockPtr RebCapBeam::DrawNotes(double x, double y)
{
    // Inserted from the last note up, the heading last, as the drawing has always been written.
    return SheetNotes::Draw(x, y,
                            {
                                {5, 0, QStringLiteral("4、本图与桥墩一般构造图配合使用。")},
                                {5, 8, QStringLiteral("3、施工时注意预埋挡块及支座垫石钢筋。")},
                                {5, 16, QStringLiteral("2、钢筋焊接采用双面焊,焊缝长度不得小于5d。")},
                                {5, 24, QStringLiteral("1、本图尺寸除钢筋直径以毫米计外,其余均以") +
                                            QStringLiteral("厘米") + QStringLiteral("为单位。")},
                                {0, 32, QStringLiteral("注：")},
                            });
}
