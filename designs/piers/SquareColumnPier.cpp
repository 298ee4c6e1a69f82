/*
 * Sets up the square-column pier's parameter table and its upkeep. The constructor registers each
 * member as a table row, some with an action run when that row is applied, and attaches the grid
 * lists from ParamLists. AutoAdjust, CheckSpacing and the single-spacing rule all work from the
 * same numbers: the cap width, the column width, both cantilevers and the summed spacing list
 * m_桥墩间距布置. AutoAdjust derives the cantilevers from that sum, and CheckSpacing tests the sum
 * against the cap. DrawStructure hands the design and its side view to GeneralSheet.
 */
#include "SquareColumnPier.h"

#include "GeneralSheet.h"
#include "Numbers.h"
#include "PierCommon.h"
#include "SpacingList.h"

namespace {

// The grid's lists: 0 the full one (the only one the main window asks for), 1 the elevation's,
// 2 the cap's, body's and foundation's, 3 the sheet's; any other key none.
std::map<int32_t, QStringList> ParamLists()
{
    // Shared by lists 0 and 2.
    const QString spacing = QStringLiteral("桥墩间距布置$=桥墩间距布置==独墩:输入0； 双墩:输入间距； 多墩:输入200+300");
    // In option rows the ranges after ';' match zero-based positions in the same list; 设置挡块 at 10
    // names 11-13, its three key rows. Adding or removing an entry shifts every range after it.
    return {
        {0,
         {
             QStringLiteral("&支座&支座系统总高=支座高"),
             QStringLiteral("支座布置{纵向单排;2#0|纵向双排;2#1}=支座布置"),
             QStringLiteral("支座纵向间距=支座纵向间距"),
             QStringLiteral("&盖梁&是否设置盖梁{否;4-13#0;24-29#1|是;4-13#1;24-29#0}=设置盖梁"),
             QStringLiteral("盖梁宽度=盖梁宽度"),
             QStringLiteral("盖梁厚度=盖梁厚度"),
             QStringLiteral("盖梁中部高=盖梁中部高"),
             QStringLiteral("盖梁端部高=盖梁端部高"),
             QStringLiteral("左悬臂长=左悬臂长"),
             QStringLiteral("右悬臂长=右悬臂长"),
             QStringLiteral("是否设置挡块{否;11-13#0|是;11-13#1}=设置挡块"),
             QStringLiteral("挡块高=挡块高"),
             QStringLiteral("挡块上部宽=挡块上部宽"),
             QStringLiteral("挡块下部宽=挡块下部宽"),
             QStringLiteral("&墩身&桥墩横向宽=桥墩横向宽"),
             QStringLiteral("桥墩纵向宽=桥墩纵向宽"),
             QStringLiteral("墩身倒角形式{无倒角;17-19#0|直线倒角;17-18#1;19#0|圆弧倒角;17-18#0;19#1}=墩身倒角形式"),
             QStringLiteral("直线倒角横向宽=直线倒角横向宽"),
             QStringLiteral("直线倒角纵向宽=直线倒角纵向宽"),
             QStringLiteral("圆弧倒角半径=圆弧倒角半径"),
             spacing,
             QStringLiteral("是否设置桥墩系梁{否;22-24#0|是;22-24#1}=设置桥墩系梁"),
             QStringLiteral("桥墩系梁位置(距盖梁底)=桥墩系梁位置"),
             QStringLiteral("桥墩系梁宽=桥墩系梁宽"),
             QStringLiteral("桥墩系梁高=桥墩系梁高"),
             QStringLiteral("是否设置墩顶扩头{否;26-30#0|是;26-30#1}=设置墩顶扩头"),
             QStringLiteral("扩头横向宽=扩头横向宽"),
             QStringLiteral("扩头纵向宽=扩头纵向宽"),
             QStringLiteral("扩头过渡形式{直线过渡|圆弧过渡}=扩头过渡形式"),
             QStringLiteral("扩头等宽段高=扩头等宽段高"),
             QStringLiteral("扩头渐变段高=扩头渐变段高"),
             QStringLiteral("&基础&桩基直径=桩基直径"),
             QStringLiteral("是否设置桩基系梁{否;33#0;34#0|是;33#1;34#1}=设置桩基系梁"),
             QStringLiteral("桩基系梁宽=桩基系梁宽"),
             QStringLiteral("桩基系梁高=桩基系梁高"),
             QStringLiteral("承台横向宽=承台横向宽"),
             QStringLiteral("承台纵向宽=承台纵向宽"),
             QStringLiteral("承台厚度=承台厚度"),
             QStringLiteral("桩基横向排数{1;40#0|2;40#1|3;40#1}=桩基横向排数"),
             QStringLiteral("桩基纵向排数{1;41#0|2;41#1|3;41#1}=桩基纵向排数"),
             QStringLiteral("桩基横向间距=桩基横向间距"),
             QStringLiteral("桩基纵向间距=桩基纵向间距"),
             QStringLiteral("斜交角度=斜交角度"),
         }},
        {1,
         {
             QStringLiteral("&立面参数&是否设置盖梁{否;1-2#0|是;1-2#1}=设置盖梁"),
             QStringLiteral("盖梁厚度=盖梁厚度"),
             QStringLiteral("盖梁中部高=盖梁中部高"),
             QStringLiteral("支座系统总高=支座高"),
             QStringLiteral("支座布置{纵向单排|纵向双排}=支座布置"),
             QStringLiteral("桥墩纵向宽=桥墩纵向宽"),
             QStringLiteral("是否设置桥墩系梁{否|是}=设置桥墩系梁"),
             QStringLiteral("桩基直径=桩基直径"),
             QStringLiteral("是否设置桩基系梁{否|是}=设置桩基系梁"),
         }},
        {2,
         {
             QStringLiteral("&盖梁&是否设置盖梁{否;1-8#0|是;1-8#1}=设置盖梁"),
             QStringLiteral("盖梁宽度=盖梁宽度"),
             QStringLiteral("盖梁中部高=盖梁中部高"),
             QStringLiteral("盖梁端部高=盖梁端部高"),
             QStringLiteral("左悬臂长=左悬臂长"),
             QStringLiteral("右悬臂长=右悬臂长"),
             QStringLiteral("是否设置挡块{否;7-8#0|是;7-8#1}=设置挡块"),
             QStringLiteral("挡块高=挡块高"),
             QStringLiteral("挡块下部宽=挡块下部宽"),
             QStringLiteral("&墩身、基础&桥墩横向宽=桥墩横向宽"),
             spacing,
             QStringLiteral("是否设置桥墩系梁{否;12#0|是;12#1}=设置桥墩系梁"),
             QStringLiteral("桥墩系梁位置(距盖梁底)=桥墩系梁位置"),
             QStringLiteral("桩基直径=桩基直径"),
             QStringLiteral("是否设置桩基系梁{否|是}=设置桩基系梁"),
         }},
        {3, {QStringLiteral("&一般构造图&绘图比例=ScaleStr=1")}},
    };
}

} // namespace

// Registers each parameter as a table row in a fixed order, some rows with an action run when
// applied.
SquareColumnPier::SquareColumnPier() : TableDesign(PierCommon::TableOptions())
{
    using namespace PierCommon;
    // A list of one spacing (or none) follows the cantilevers: the columns keep the cap's ends
    // where the engineer put them.
    const auto single = [this] { return m_盖梁宽度 - m_左悬臂长 - m_右悬臂长 - 0.3 - m_桥墩横向宽; };

    m_table.Add(Length(QStringLiteral("支座高"), m_支座高));
    m_table.Add(Option(QStringLiteral("支座布置"), m_支座布置));
    m_table.Add(Length(QStringLiteral("支座纵向间距"), m_支座纵向间距));
    m_table.Add(Option(QStringLiteral("设置盖梁"), m_设置盖梁));
    m_table.Add(Length(QStringLiteral("盖梁宽度"), m_盖梁宽度));
    // A new cap thickness is halved into the bearing spacing: 1.9 gives 0.95, the default.
    m_table.Add(Adjusting(Length(QStringLiteral("盖梁厚度"), m_盖梁厚度), [this] { m_支座纵向间距 = m_盖梁厚度 * 0.5; }));
    m_table.Add(Length(QStringLiteral("盖梁中部高"), m_盖梁中部高));
    m_table.Add(Length(QStringLiteral("盖梁端部高"), m_盖梁端部高));
    m_table.Add(SpacingFollows(Length(QStringLiteral("左悬臂长"), m_左悬臂长), m_左悬臂长, m_桥墩间距布置, single));
    m_table.Add(SpacingFollows(Length(QStringLiteral("右悬臂长"), m_右悬臂长), m_右悬臂长, m_桥墩间距布置, single));
    m_table.Add(Option(QStringLiteral("设置挡块"), m_设置挡块));
    m_table.Add(Length(QStringLiteral("挡块高"), m_挡块高));
    m_table.Add(Length(QStringLiteral("挡块上部宽"), m_挡块上部宽));
    m_table.Add(Length(QStringLiteral("挡块下部宽"), m_挡块下部宽));
    // A refused list (more spacings than any pier has) is checked as it was kept.
    m_table.Add(Adjusting(SpacingList::Row(QStringLiteral("桥墩间距布置"), m_桥墩间距布置), [this] { CheckSpacing(); }));
    m_table.Add(Length(QStringLiteral("桥墩横向宽"), m_桥墩横向宽));
    m_table.Add(Length(QStringLiteral("桥墩纵向宽"), m_桥墩纵向宽));
    m_table.Add(Option(QStringLiteral("墩身倒角形式"), m_墩身倒角形式));
    m_table.Add(Length(QStringLiteral("直线倒角横向宽"), m_直线倒角横向宽));
    m_table.Add(Length(QStringLiteral("直线倒角纵向宽"), m_直线倒角纵向宽));
    m_table.Add(Length(QStringLiteral("圆弧倒角半径"), m_圆弧倒角半径));
    m_table.Add(Option(QStringLiteral("设置桥墩系梁"), m_设置桥墩系梁));
    m_table.Add(Length(QStringLiteral("桥墩系梁位置"), m_桥墩系梁位置));
    m_table.Add(Length(QStringLiteral("桥墩系梁宽"), m_桥墩系梁宽));
    m_table.Add(Length(QStringLiteral("桥墩系梁高"), m_桥墩系梁高));
    m_table.Add(Option(QStringLiteral("设置墩顶扩头"), m_设置墩顶扩头));
    m_table.Add(Length(QStringLiteral("扩头横向宽"), m_扩头横向宽));
    m_table.Add(Length(QStringLiteral("扩头纵向宽"), m_扩头纵向宽));
    m_table.Add(Option(QStringLiteral("扩头过渡形式"), m_扩头过渡形式));
    m_table.Add(Length(QStringLiteral("扩头等宽段高"), m_扩头等宽段高));
    m_table.Add(Length(QStringLiteral("扩头渐变段高"), m_扩头渐变段高));
    // A new pile diameter resizes the pile tie beam's depth and width.
    m_table.Add(PileDiameterRow(Piles(), [this] {
        m_桩基系梁高 = PierCommon::TieBeamDepth(m_桩基直径);
        m_桩基系梁宽 = PierCommon::TieBeamWidth(m_桩基直径);
    }));
    m_table.Add(Option(QStringLiteral("设置桩基系梁"), m_设置桩基系梁));
    m_table.Add(Length(QStringLiteral("桩基系梁宽"), m_桩基系梁宽));
    m_table.Add(Length(QStringLiteral("桩基系梁高"), m_桩基系梁高));
    AddPileCapRows(m_table, Piles(), 1);
    m_table.Add(Scale(m_ScaleStr));
    m_table.Add(Skew(*m_info));
    m_table.SetParamLists(ParamLists());
}

// Passes the summed spacing list with the cap width, column width and both cantilevers; without a
// cap nothing is checked.
void SquareColumnPier::CheckSpacing() const
{
    // Only a cap beam has ends the columns must keep their distance from.
    if (HasCap())
        PierCommon::CheckSpacingAgainstCap(m_盖梁宽度, m_桥墩横向宽, m_左悬臂长, m_右悬臂长,
                                           SpacingList::SumArray(SpacingList::ParseSpacingList(m_桥墩间距布置)));
}

PierCommon::PileGroup SquareColumnPier::Piles()
{
    return {m_桩基直径,     m_桩基横向排数, m_桩基纵向排数, m_桩基横向间距,
            m_桩基纵向间距, m_承台横向宽,   m_承台纵向宽,   m_承台厚度};
}

// The key is ignored: every derived value is recomputed on each call, the pile group last.
void SquareColumnPier::AutoAdjust(int32_t)
{
    const double D = m_桩基直径;
    m_支座纵向间距 = m_盖梁厚度 * 0.5;
    const double S = SpacingList::SumArray(SpacingList::ParseSpacingList(m_桥墩间距布置));
    // Both cantilevers centre the column row; with the defaults (13 - 0.3 - 1.3 - 8.5) * 0.5 =
    // 1.45, rounded to three places.
    m_左悬臂长 = m_右悬臂长 = Numbers::Round((m_盖梁宽度 - 0.3 - m_桥墩横向宽 - S) * 0.5, 3);
    // The column tie beam is sized from the column width, the pile tie beam from the pile
    // diameter.
    m_桥墩系梁高 = PierCommon::TieBeamDepth(m_桥墩横向宽);
    m_桥墩系梁宽 = PierCommon::TieBeamWidth(m_桥墩横向宽);
    m_桩基系梁高 = PierCommon::TieBeamDepth(D);
    m_桩基系梁宽 = PierCommon::TieBeamWidth(D);
    Piles().Adjust();
}

SubStrPtr SquareColumnPier::Clone() { return CloneDesign(*this); }

glBlockPtr SquareColumnPier::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    // Built once on the first call and shared by every instance.
    static const SheetLayout layout = SheetLayout::Pier(QStringLiteral("方柱墩一般构造图"), 245, 95, 60);
    // The side view is passed as a callable, so the sheet draws it through this design.
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_ScaleStr, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}
