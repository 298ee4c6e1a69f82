/*
 * Builds the circular-column pier's parameter table and its whole general arrangement sheet. The
 * constructor binds each grid key to a member, and several rows carry callbacks that recompute
 * what depends on them: tie beam sizes follow the column and pile diameters, and the cantilevers
 * and spacing follow one another. AutoAdjust redoes all those derivations at once. DrawStructure
 * hands the views to the shared sheet layout, with the side view supplied as a callback.
 */
#include "CircularColumnPier.h"

#include "GeneralSheet.h"
#include "Numbers.h"
#include "PierCommon.h"
#include "SpacingList.h"

namespace {

// The grid's lists: 0 the full one (the only one the main window asks for), 1 the elevation's,
// 2 the cap's, body's and foundation's, 3 the sheet's; any other key none.
std::map<int32_t, QStringList> ParamLists()
{
    // Shared by lists 0 and 2 so that both grids show the same spacing row.
    const QString spacing = QStringLiteral("桥墩间距布置$=桥墩间距布置==独墩:输入0； 双墩:输入间距； 多墩:输入200+300");
    return {
        {0,
         {
             QStringLiteral("&支座&支座系统总高=支座高"),
             QStringLiteral("支座布置{纵向单排;2#0|纵向双排;2#1}=支座布置"),
             QStringLiteral("支座纵向间距=支座纵向间距"),
             QStringLiteral("&盖梁&是否设置盖梁{否;4-13#0;19-22#1|是;4-13#1;19-22#0}=设置盖梁"),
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
             QStringLiteral("&墩身&桥墩直径=桥墩直径"),
             spacing,
             QStringLiteral("是否设置桥墩系梁{否;17-19#0|是;17-19#1}=设置桥墩系梁"),
             QStringLiteral("桥墩系梁位置(距盖梁底)=桥墩系梁位置"),
             QStringLiteral("桥墩系梁宽=桥墩系梁宽"),
             QStringLiteral("桥墩系梁高=桥墩系梁高"),
             QStringLiteral("是否设置墩顶扩头{否;21-23#0|是;21-23#1}=设置墩顶扩头"),
             QStringLiteral("扩头直径=扩头直径"),
             QStringLiteral("扩头等宽段高=扩头等宽段高"),
             QStringLiteral("扩头渐变段高=扩头渐变段高"),
             QStringLiteral("&基础&基础类型{单桩基础;29-35#0|承台桩基础;29-35#1}=基础类型"),
             QStringLiteral("桩基直径=桩基直径"),
             QStringLiteral("是否设置桩基系梁{否;27#0;28#0|是;27#1;28#1}=设置桩基系梁"),
             QStringLiteral("桩基系梁宽=桩基系梁宽"),
             QStringLiteral("桩基系梁高=桩基系梁高"),
             QStringLiteral("承台横向宽=承台横向宽"),
             QStringLiteral("承台纵向宽=承台纵向宽"),
             QStringLiteral("承台厚度=承台厚度"),
             QStringLiteral("桩基横向排数{1;34#0|2;34#1|3;34#1}=桩基横向排数"),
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
             QStringLiteral("桥墩直径=桥墩直径"),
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
             QStringLiteral("&墩身、基础&桥墩直径=桥墩直径"),
             spacing,
             QStringLiteral("是否设置桥墩系梁{否;12#0|是;12#1}=设置桥墩系梁"),
             QStringLiteral("桥墩系梁位置(距盖梁底)=桥墩系梁位置"),
             QStringLiteral("基础类型{单桩基础|承台桩基础}=基础类型"),
             QStringLiteral("桩基直径=桩基直径"),
             // Its targets lie beyond this list's last row: here it governs nothing.
             QStringLiteral("是否设置桩基系梁{否;26#0;27#0|是;26#1;27#1}=设置桩基系梁"),
         }},
        {3, {QStringLiteral("&一般构造图&绘图比例=ScaleStr=1")}},
    };
}

} // namespace

// Members are initialised in declaration order, and each diameter is declared before the tie beam
// sizes derived from it, so the defaults are already in place when TieBeamWidth and TieBeamDepth
// read them.
CircularColumnPier::CircularColumnPier()
    : TableDesign(PierCommon::TableOptions()),
      m_桥墩系梁宽(PierCommon::TieBeamWidth(m_桥墩直径)),
      m_桥墩系梁高(PierCommon::TieBeamDepth(m_桥墩直径)),
      m_桩基系梁宽(PierCommon::TieBeamWidth(m_桩基直径)),
      m_桩基系梁高(PierCommon::TieBeamDepth(m_桩基直径))
{
    using namespace PierCommon;
    // The pile cap follows the piles whatever the foundation is; a single spacing follows the cap
    // and the column; the tie beams follow what they join.
    const auto single = [this] { return m_盖梁宽度 - m_左悬臂长 - m_右悬臂长 - 0.3 - m_桥墩直径; };

    m_table.Add(Option(QStringLiteral("设置盖梁"), m_设置盖梁));
    m_table.Add(Length(QStringLiteral("盖梁宽度"), m_盖梁宽度));
    m_table.Add(Length(QStringLiteral("盖梁厚度"), m_盖梁厚度));
    m_table.Add(Length(QStringLiteral("盖梁中部高"), m_盖梁中部高));
    m_table.Add(Length(QStringLiteral("盖梁端部高"), m_盖梁端部高));
    // With the defaults, single gives 13 − 1.5 − 1.5 − 0.3 − 1.2 = 8.5, which equals the default
    // spacing list.
    m_table.Add(SpacingFollows(Length(QStringLiteral("左悬臂长"), m_左悬臂长), m_左悬臂长, m_桥墩间距布置, single));
    m_table.Add(SpacingFollows(Length(QStringLiteral("右悬臂长"), m_右悬臂长), m_右悬臂长, m_桥墩间距布置, single));
    m_table.Add(Option(QStringLiteral("设置挡块"), m_设置挡块));
    m_table.Add(Length(QStringLiteral("挡块高"), m_挡块高));
    m_table.Add(Length(QStringLiteral("挡块上部宽"), m_挡块上部宽));
    m_table.Add(Length(QStringLiteral("挡块下部宽"), m_挡块下部宽));
    m_table.Add(Length(QStringLiteral("支座高"), m_支座高));
    m_table.Add(Option(QStringLiteral("支座布置"), m_支座布置));
    m_table.Add(Length(QStringLiteral("支座纵向间距"), m_支座纵向间距));
    // The list is stored as text; every use of it parses the text again and sums it.
    ValueTable::Row list = SpacingList::Row(QStringLiteral("桥墩间距布置"), m_桥墩间距布置);
    // The check runs only when the value was both stored and auto-adjusted, and only under a cap
    // beam, since without one there is no width to check the sum against.
    list.then = [this](const ValueTable::Applied& a) {
        // A refused list left the one that was checked before.
        if (a.adjust && a.stored && HasCap())
            CheckSpacingAgainstCap(m_盖梁宽度, m_桥墩直径, m_左悬臂长, m_右悬臂长,
                                   SpacingList::SumArray(SpacingList::ParseSpacingList(m_桥墩间距布置)));
    };
    m_table.Add(list);
    // Changing the column diameter also resets both column tie beam sizes, overwriting any values
    // entered for them.
    m_table.Add(SpacingFollows(Length(QStringLiteral("桥墩直径"), m_桥墩直径), m_桥墩直径, m_桥墩间距布置, single, [this] {
        m_桥墩系梁高 = TieBeamDepth(m_桥墩直径);
        m_桥墩系梁宽 = TieBeamWidth(m_桥墩直径);
    }));
    m_table.Add(Option(QStringLiteral("设置桥墩系梁"), m_设置桥墩系梁));
    m_table.Add(Length(QStringLiteral("桥墩系梁位置"), m_桥墩系梁位置));
    m_table.Add(Length(QStringLiteral("桥墩系梁宽"), m_桥墩系梁宽));
    m_table.Add(Length(QStringLiteral("桥墩系梁高"), m_桥墩系梁高));
    m_table.Add(Option(QStringLiteral("设置墩顶扩头"), m_设置墩顶扩头));
    m_table.Add(Length(QStringLiteral("扩头直径"), m_扩头直径));
    m_table.Add(Length(QStringLiteral("扩头等宽段高"), m_扩头等宽段高));
    m_table.Add(Length(QStringLiteral("扩头渐变段高"), m_扩头渐变段高));
    m_table.Add(Option(QStringLiteral("基础类型"), m_基础类型));
    // The pile diameter row does the same for the pile tie beams.
    m_table.Add(PileDiameterRow(Piles(), [this] {
        m_桩基系梁高 = TieBeamDepth(m_桩基直径);
        m_桩基系梁宽 = TieBeamWidth(m_桩基直径);
    }));
    m_table.Add(Option(QStringLiteral("设置桩基系梁"), m_设置桩基系梁));
    m_table.Add(Length(QStringLiteral("桩基系梁宽"), m_桩基系梁宽));
    m_table.Add(Length(QStringLiteral("桩基系梁高"), m_桩基系梁高));
    AddPileCapRows(m_table, Piles(), 1);
    m_table.Add(Scale(m_ScaleStr));
    // The skew row writes into the shared bridge record, not into a member of this class.
    m_table.Add(Skew(*m_info));
    m_table.SetParamLists(ParamLists());
}

// Builds a fresh group from the current members on each call. The fields go in the order diameter,
// counts, spacings, then cap width, cap length and thickness.
PierCommon::PileGroup CircularColumnPier::Piles()
{
    return {m_桩基直径,     m_桩基横向排数, m_桩基纵向排数, m_桩基横向间距,
            m_桩基纵向间距, m_承台横向宽,   m_承台纵向宽,   m_承台厚度};
}

// The key is ignored, so every call recomputes every derived value.
void CircularColumnPier::AutoAdjust(int32_t)
{
    using namespace PierCommon;
    // The total of all spacings, e.g. "8.5" gives 8.5.
    const double S = SpacingList::SumArray(SpacingList::ParseSpacingList(m_桥墩间距布置));
    const double D = m_桩基直径;
    // Both cantilevers get the same length, so any left/right difference is lost. For example, (13
    // − 0.3 − 1.2 − 8.5) × 0.5 = 1.5, rounded to three decimals.
    m_左悬臂长 = m_右悬臂长 = Numbers::Round((m_盖梁宽度 - 0.3 - m_桥墩直径 - S) * 0.5, 3);
    // Derived from the current diameters, replacing whatever tie beam sizes were entered.
    m_桥墩系梁高 = TieBeamDepth(m_桥墩直径);
    m_桥墩系梁宽 = TieBeamWidth(m_桥墩直径);
    m_桩基系梁高 = TieBeamDepth(D);
    m_桩基系梁宽 = TieBeamWidth(D);
    // Sizes the pile cap and spacings from the pile group.
    Piles().Adjust();
}

// The copy constructor is deleted, so cloning goes through CloneDesign.
SubStrPtr CircularColumnPier::Clone() { return CloneDesign(*this); }

glBlockPtr CircularColumnPier::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    // Static, so it is built on the first call and shared by every pier of this type.
    static const SheetLayout layout = SheetLayout::Pier(QStringLiteral("圆柱墩一般构造图"), 250, 95, 60);
    // The side view is passed as a callback, so it is drawn only when the sheet asks for it. The
    // bearing height and bridge record travel with it.
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_ScaleStr, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}
