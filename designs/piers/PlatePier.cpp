/*
 * Defines the plate pier's value table and the rules that make dependent sizes follow an entry,
 * the sizes AutoAdjust derives, and the general sheet's drawing. The constructor adds one row per
 * field, wraps the cap width and both cantilevers so the pier top follows them, and hands the grid
 * lists to the table. Piles binds the pile fields into a fresh PileGroup on each call, and both
 * the pile rows and AutoAdjust size the foundation through it. DrawStructure passes the design,
 * its side view, the scale, the bearing height and the bridge record to GeneralSheet.
 */
#include "PlatePier.h"

#include "GeneralSheet.h"
#include "Numbers.h"
#include "PierCommon.h"

#include <cmath>

namespace {

// The grid's lists: 0 the full one (the only one the main window asks for), 1 the elevation's,
// 2 the cap's, body's and foundation's, 3 the sheet's; any other key none.
std::map<int32_t, QStringList> ParamLists()
{
    // The text after '=' matches a key the constructor gives a row (支座系统总高 appears under the key
    // 支座高), so the lists share the same rows.
    return {
        {0,
         {
             QStringLiteral("&支座&支座系统总高=支座高"),
             QStringLiteral("支座布置{纵向单排;2#0|纵向双排;2#1}=支座布置"),
             QStringLiteral("支座纵向间距=支座纵向间距"),
             QStringLiteral("&盖梁&是否设置盖梁{否;4-13#0;14#1;17#1;24-27#1|是;4-13#1;14#0;17#0;24-27#0}=设置盖梁"),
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
             QStringLiteral("&墩身&墩顶横向宽=墩顶横向宽"),
             QStringLiteral("墩底横向宽=墩底横向宽"),
             QStringLiteral("桥墩过渡形式{直线过渡|圆弧过渡}=桥墩过渡形式"),
             QStringLiteral("桥墩等宽段高=桥墩等宽段高"),
             QStringLiteral("桥墩渐变段高=桥墩渐变段高"),
             QStringLiteral("桥墩纵向宽=桥墩纵向宽"),
             QStringLiteral("墩身倒角形式{无倒角;21-23#0|直线倒角;21-22#1;23#0|圆弧倒角;21-22#0;23#1}=墩身倒角形式"),
             QStringLiteral("直线倒角横向宽=直线倒角横向宽"),
             QStringLiteral("直线倒角纵向宽=直线倒角纵向宽"),
             QStringLiteral("圆弧倒角半径=圆弧倒角半径"),
             QStringLiteral("是否设置墩顶扩头{否;25-27#0|是;25-27#1}=设置墩顶扩头"),
             QStringLiteral("扩头纵向宽=扩头纵向宽"),
             QStringLiteral("是否设置扩头等宽段{否|是}=设置扩头等宽段"),
             QStringLiteral("扩头过渡形式{直线过渡|圆弧过渡}=扩头过渡形式"),
             QStringLiteral("&基础&桩基直径=桩基直径"),
             QStringLiteral("承台横向宽=承台横向宽"),
             QStringLiteral("承台纵向宽=承台纵向宽"),
             QStringLiteral("承台厚度=承台厚度"),
             QStringLiteral("桩基横向排数{2;34#1|3;34#1}=桩基横向排数"),
             QStringLiteral("桩基纵向排数{1;35#0|2;35#1|3;35#1}=桩基纵向排数"),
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
             QStringLiteral("是否设置墩顶扩头{否;7#0|是;7#1}=设置墩顶扩头"),
             QStringLiteral("扩头纵向宽=扩头纵向宽"),
             QStringLiteral("桩基直径=桩基直径"),
         }},
        {2,
         {
             QStringLiteral("&盖梁&是否设置盖梁{否;1-8#0;9#1;12#1|是;1-8#1;9#0;12#0}=设置盖梁"),
             QStringLiteral("盖梁宽度=盖梁宽度"),
             QStringLiteral("盖梁中部高=盖梁中部高"),
             QStringLiteral("盖梁端部高=盖梁端部高"),
             QStringLiteral("左悬臂长=左悬臂长"),
             QStringLiteral("右悬臂长=右悬臂长"),
             QStringLiteral("是否设置挡块{否;7-8#0|是;7-8#1}=设置挡块"),
             QStringLiteral("挡块高=挡块高"),
             QStringLiteral("挡块下部宽=挡块下部宽"),
             QStringLiteral("&墩身、基础&墩顶横向宽=墩顶横向宽"),
             QStringLiteral("墩底横向宽=墩底横向宽"),
             QStringLiteral("桥墩过渡形式{直线过渡|圆弧过渡}=桥墩过渡形式"),
             QStringLiteral("桥墩等宽段高=桥墩等宽段高"),
             QStringLiteral("桥墩渐变段高=桥墩渐变段高"),
             QStringLiteral("墩身倒角形式{无倒角;20-22#0|直线倒角;20-21#1;22#0|圆弧倒角;20-21#0;22#1}=墩身倒角形式"),
             QStringLiteral("桩基直径=桩基直径"),
             QStringLiteral("桩基横向间距=桩基横向间距"),
         }},
        {3, {QStringLiteral("&一般构造图&绘图比例=ScaleStr=1")}},
    };
}

} // namespace

PlatePier::PlatePier() : TableDesign(PierCommon::TableOptions())
{
    using namespace PierCommon;
    // The pier top follows the cap and its cantilevers, the bearing rows the cap's width, and the
    // pile cap the piles. A top no length entry takes refuses the value that gave it.
    const auto top = [this] { return m_盖梁宽度 - m_左悬臂长 - m_右悬臂长; };
    // With no cap, every value is held. With a cap, the top must stay within the 1e6 cm default of
    // Length, so the pier top written from it is a length its own row takes back. Example: 13 -
    // 3.5 - 3.5 = 6, which is 600 cm.
    const auto held = [this, top] { return !HasCap() || std::fabs(top() * 100) <= 1e6; };
    // Without a cap, edits to the cap width or cantilevers leave 墩顶横向宽 as it is.
    const auto pierTop = [this, top, held] {
        if (HasCap() && held())
            m_墩顶横向宽 = top();
    };
    // capSize captures the constructor's locals by reference but is only called within the
    // constructor, and FollowedWhereHeld copies `held` and `pierTop` into each row.
    const auto capSize = [&](const QString& key, double& field) {
        return FollowedWhereHeld(Length(key, field), field, held, pierTop);
    };

    m_table.Add(Length(QStringLiteral("支座高"), m_支座高));
    m_table.Add(Option(QStringLiteral("支座布置"), m_支座布置));
    m_table.Add(Length(QStringLiteral("支座纵向间距"), m_支座纵向间距));
    // Turning the cap on clears 设置墩顶扩头 while adjusting; turning it off leaves that setting alone.
    m_table.Add(Adjusting(Option(QStringLiteral("设置盖梁"), m_设置盖梁), [this] {
        if (HasCap())
            m_设置墩顶扩头 = 0;
    }));
    m_table.Add(capSize(QStringLiteral("盖梁宽度"), m_盖梁宽度));
    // The bearing spacing follows as half the cap thickness: 1.9 gives 0.95.
    m_table.Add(Adjusting(Length(QStringLiteral("盖梁厚度"), m_盖梁厚度), [this] { m_支座纵向间距 = m_盖梁厚度 * 0.5; }));
    m_table.Add(Length(QStringLiteral("盖梁中部高"), m_盖梁中部高));
    m_table.Add(Length(QStringLiteral("盖梁端部高"), m_盖梁端部高));
    m_table.Add(capSize(QStringLiteral("左悬臂长"), m_左悬臂长));
    m_table.Add(capSize(QStringLiteral("右悬臂长"), m_右悬臂长));
    m_table.Add(Option(QStringLiteral("设置挡块"), m_设置挡块));
    m_table.Add(Length(QStringLiteral("挡块高"), m_挡块高));
    m_table.Add(Length(QStringLiteral("挡块上部宽"), m_挡块上部宽));
    m_table.Add(Length(QStringLiteral("挡块下部宽"), m_挡块下部宽));
    // This is a plain row, so a later cap width or cantilever entry made while adjusting
    // overwrites it.
    m_table.Add(Length(QStringLiteral("墩顶横向宽"), m_墩顶横向宽));
    m_table.Add(Length(QStringLiteral("墩底横向宽"), m_墩底横向宽));
    m_table.Add(Option(QStringLiteral("桥墩过渡形式"), m_桥墩过渡形式));
    m_table.Add(Length(QStringLiteral("桥墩等宽段高"), m_桥墩等宽段高));
    m_table.Add(Length(QStringLiteral("桥墩渐变段高"), m_桥墩渐变段高));
    m_table.Add(Length(QStringLiteral("桥墩纵向宽"), m_桥墩纵向宽));
    m_table.Add(Option(QStringLiteral("墩身倒角形式"), m_墩身倒角形式));
    m_table.Add(Length(QStringLiteral("直线倒角横向宽"), m_直线倒角横向宽));
    m_table.Add(Length(QStringLiteral("直线倒角纵向宽"), m_直线倒角纵向宽));
    m_table.Add(Length(QStringLiteral("圆弧倒角半径"), m_圆弧倒角半径));
    m_table.Add(Option(QStringLiteral("设置墩顶扩头"), m_设置墩顶扩头));
    m_table.Add(Length(QStringLiteral("扩头纵向宽"), m_扩头纵向宽));
    m_table.Add(Option(QStringLiteral("设置扩头等宽段"), m_设置扩头等宽段));
    m_table.Add(Option(QStringLiteral("扩头过渡形式"), m_扩头过渡形式));
    // No `first` callback is passed, so an edited diameter recomputes only the pile group.
    m_table.Add(PileDiameterRow(Piles()));
    // With an across offset of 2, the entry 0 means 2 rows and 1 means 3. Along, the offset is 1.
    AddPileCapRows(m_table, Piles(), 2);
    m_table.Add(Scale(m_ScaleStr));
    // The angle is written into the shared bridge record that Info() also returns.
    m_table.Add(Skew(*m_info));
    m_table.SetParamLists(ParamLists());
}

PierCommon::PileGroup PlatePier::Piles()
{
    // Aggregate initialisation, so this order must follow PileGroup's members: D, both row counts,
    // both spacings, then the cap across, along and its thickness.
    return {m_桩基直径,     m_桩基横向排数, m_桩基纵向排数, m_桩基横向间距,
            m_桩基纵向间距, m_承台横向宽,   m_承台纵向宽,   m_承台厚度};
}

// The key is ignored, so every call recomputes the bearing spacing, the cantilevers and the pile
// group.
void PlatePier::AutoAdjust(int32_t)
{
    m_支座纵向间距 = m_盖梁厚度 * 0.5;
    // Example: a cap of 13 and a top of 6 give cantilevers of 3.5 each. Unequal cantilevers become
    // equal, and 墩顶横向宽 is read even when there is no cap.
    m_左悬臂长 = m_右悬臂长 = Numbers::Round((m_盖梁宽度 - m_墩顶横向宽) * 0.5, 3);
    Piles().Adjust();
}

SubStrPtr PlatePier::Clone() { return CloneDesign(*this); }

glBlockPtr PlatePier::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    // Static, so the layout is built on the first call and shared by every plate pier.
    static const SheetLayout layout = SheetLayout::Pier(QStringLiteral("板式墩一般构造图"), 252, 103, 63);
    // The side view is passed as a callable capturing this, not as a drawn block.
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_ScaleStr, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}
