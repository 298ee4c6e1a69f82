/*
 * Builds one A3 general arrangement sheet from a design's elevation, plan and side view. It fixes
 * the scale first, then places each view by the layout's rules and adds the titles, the notes
 * block and the frame. DrawNotes and DrawBlockOutline are also called on their own by the designs.
 */
#include "GeneralSheet.h"

#include "Numbers.h"
#include "SheetNotes.h"

#include <cmath>

SheetLayout SheetLayout::Pier(const QString& name, double Ye, double Yt, double Yp)
{
    // The values follow SheetLayout's field order, ending with the plan title's y.
    return {name, QStringLiteral("桥墩"), 275, Base::Fixed, Ye, Plan::AboutY, Yp, PlanTitle::Fixed, Yt};
}

SheetLayout SheetLayout::Abutment(const QString& name, double Yb, PlanTitle title, double titleAbove)
{
    return {name, QStringLiteral("桥台"), 278, Base::BelowBeam, Yb, Plan::LowestOnPlanY, 26, title, titleAbove};
}

namespace GeneralSheet {

glBlockPtr Draw(const SheetLayout& layout, const SheetDesign& d, const GroundPoints& PtsDMX,
                const QString& ApplyPileNO)
{
    auto sheet = std::make_shared<glBlock>();
    // A scale below 1 (or not a number) would blow the views up past any sheet; it counts as
    // missing, like one that is not positive, and the design keeps the 100 it is drawn at.
    if (!(d.scale >= 1))
        d.scale = 100;
    // k is sheet units per model metre. Example: scale 100 gives k 10.
    const double k = 1000 / d.scale;
    const QString scaleText = QStringLiteral("1:") + Numbers::ToText(d.scale);
    const QString planTitle = QStringLiteral("平 面");
    // Example: baseY 200, beam height 1.5 and k 10 put an abutment's views at 185.
    const double baseY = layout.base == SheetLayout::Base::Fixed ? layout.baseY : layout.baseY - d.info.BeamHeightL * k;

    sheet->AddCrossSectionName(155, layout.titleY, QStringLiteral("立 面"), scaleText);
    const glBlockPtr elevation = d.design.DrawHDM(PtsDMX, false, true, 0);
    // This undoes DrawHDM's shift to (hCenterPos, ElevaPier). The view is then scaled by k about
    // the origin and moved to (155, baseY).
    elevation->Change(d.info.hCenterPos, d.info.ElevaPier, 0, 0, 0, 1);
    elevation->Change(0, 0, 155, baseY, 0, k);
    sheet->AddBlock(elevation);

    if (layout.planTitle == SheetLayout::PlanTitle::Fixed)
        sheet->AddCrossSectionName(155, layout.planTitleY, planTitle, scaleText);
    const glBlockPtr plan = d.design.DrawPLAN(true, true, 0xFFFF00);
    Scope box{};
    if (layout.plan == SheetLayout::Plan::AboutY) {
        box = plan->GetScope(false);
        plan->Change(0, (box[1] + box[4]) / k * 0.5, 155, layout.planY, 0, k);
    } else {
        // An abutment plan is scaled first, so that box is in sheet units. Its lowest point box[1]
        // then moves onto planY.
        plan->Change(0, 0, 0, 0, 0, k);
        box = plan->GetScope(false);
        plan->Change(0, box[1], 155, layout.planY, 0, 1);
    }
    sheet->AddBlock(plan);
    if (layout.planTitle == SheetLayout::PlanTitle::AboveUnplacedPlan)
        sheet->AddCrossSectionName(155, box[4] + layout.planTitleY, planTitle, scaleText);
    else if (layout.planTitle == SheetLayout::PlanTitle::AbovePlacedPlan)
        sheet->AddCrossSectionName(155, plan->GetScope(false)[4] + layout.planTitleY, planTitle, scaleText);

    sheet->AddCrossSectionName(330, layout.titleY, QStringLiteral("侧 面"), scaleText);
    const glBlockPtr side = d.sideView();
    side->Change(0, 0, 330, baseY, 0, k);
    sheet->AddBlock(side);

    sheet->AddBlock(DrawNotes(270, 35, layout.member, d.supportHeight, d.info, ApplyPileNO));
    sheet->AddFrameA3(0, 0, layout.drawingName, QStringLiteral("S1-2-123"), false);
    return sheet;
}

glBlockPtr DrawNotes(double x, double y, const QString& member, double supportHeight, const SubInfo& info,
                     const QString& ApplyPileNO)
{
    // Example: Angle 60 gives a 30, written "Cos30". Angle 10 gives 80, capped at 70. Angle 90
    // gives 0, and note 8 is left out.
    double a = 90 - info.Angle;
    if (a > 70)
        a = 70;
    // The y offsets rise from note 8 (-8) to "注:" (64). The second line of note 6, at 8, sits
    // between notes 7 and 6.
    std::vector<SheetNotes::Line> lines;
    if (a != 0)
        lines.push_back({5, -8, QStringLiteral("8、图中 e = Cos") + Numbers::ToText(Numbers::Round(std::fabs(a), 1)) +
                                    QStringLiteral("。")});
    lines.push_back({5, 0, QStringLiteral("7、本图适用于") + ApplyPileNO + member + QStringLiteral("。")});
    lines.push_back({15, 8, QStringLiteral("应相应调整垫石高度。")});
    lines.push_back({5, 16, QStringLiteral("6、") + member + QStringLiteral("处支座系统高度按") +
                                Numbers::ToText(Numbers::Round(supportHeight * 100, 1)) +
                                QStringLiteral("cm设计,当实际支座高度与设计不符时,")});
    lines.push_back({5, 24, QStringLiteral("5、单桩桩顶设计竖直力为") + Numbers::ToText(Numbers::Round(info.桩顶力, 2)) +
                                QStringLiteral("kN,桩基按") + info.桩基类型 + QStringLiteral("设计。")});
    lines.push_back({5, 32, QStringLiteral("4、横坡以沿路线前进方向从左至右升高为正,反之为负。")});
    lines.push_back({5, 40, QStringLiteral("3、施工时如地质情况与设计不相符合,请及时通知设计单位协商解决。")});
    lines.push_back({5, 48, QStringLiteral("2、支座垫石布置另见详图。")});
    lines.push_back({5, 56, QStringLiteral("1、本图除高程及里程桩号以米计外,其余均以") + QStringLiteral("厘米") +
                                QStringLiteral("计。")});
    lines.push_back({0, 64, QStringLiteral("注:")});
    return SheetNotes::Draw(x, y, lines);
}

glBlockPtr DrawBlockOutline(double x, double y, double w, double h, PileBreak rule)
{
    auto b = std::make_shared<glBlock>();
    // c is half the break's gap, 0.14 of the width. Example: w 1.2, h 30 and ColumnAbutment give m
    // = y - 20 and a gap from m - 0.168 to m + 0.168.
    const double c = 0.28 * w / 2;
    const double m = y - rule.breakNum * h / rule.breakDen;
    const double t = y + rule.topRaise;
    const double l = x - w / 2, r = x + w / 2;
    b->AddPLine({l, m + c, 0, l, t, 0, r, t, 0, r, m + c, 0}, false, 0xFFFF00);
    b->AddPLine({l, m - c, 0, l, y - h, 0, r, y - h, 0, r, m - c, 0}, false, 0xFFFF00);
    // Two red polylines mark the break edges across the shaft.
    b->AddPLine({x, m + c, 0.433, l, m + c, 0.433, x, m + c, 0.433, r, m + c, 0}, false, 255);
    b->AddPLine({l, m - c, -0.433, x, m - c, -0.433, r, m - c, -0.433, x, m - c, 0}, false, 255);
    return b;
}

} // namespace GeneralSheet
