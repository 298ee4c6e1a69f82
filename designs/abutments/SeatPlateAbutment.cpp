#include "SeatPlateAbutment.h"

#include "PileLevels.h"

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;
using Unit = ValueTable::Unit;

// The lowest body height the levels may leave.
constexpr double kLowestBody = 3.0;

// The grid's lists: 0 the full one, 4 all but its last line; 1 to 3 shorter lists nothing asks for.
// The pile spacing is a text row (its label ends in "$"), so the grid lets a spacing list through.
std::map<int32_t, QStringList> ParamLists()
{
    const QStringList full = {
        QStringLiteral("&耳背墙(cm)&耳墙长=耳墙长=10"),
        QStringLiteral("背墙厚=背墙厚=20"),
        QStringLiteral("背墙高=背墙高=21"),
        QStringLiteral("挡块宽=挡块宽=11"),
        QStringLiteral("挡块高=挡块高=5"),
        QStringLiteral("挡块间距=挡块间距"),
        QStringLiteral("支座系统高=支座高=4"),
        QStringLiteral("支撑中心线位置=支撑中心线位置=16"),
        QStringLiteral("&台身(cm)&台身长=台身长"),
        QStringLiteral("台身高=台身高=6"),
        QStringLiteral("台身厚=台身厚=7"),
        QStringLiteral("承台高=承台高=9"),
        QStringLiteral("&基础(cm)&桩基直径=桩基直径=2"),
        QStringLiteral("桩根数=桩根数=15"),
        QStringLiteral("桩间距$=桩间距=1"),
        QStringLiteral("桩纵向间距=桩纵向间距=3"),
        QStringLiteral("&构造参数&斜交角度=斜交角度"),
    };
    return {
        {0, full},
        {1,
         {QStringLiteral("&桥台立面(cm)&耳墙长=耳墙长=10"), QStringLiteral("背墙厚=背墙厚=20"),
          QStringLiteral("支座系统高=支座高=4"), QStringLiteral("台身高=台身高=6"), QStringLiteral("台身厚=台身厚=7"),
          QStringLiteral("承台高=承台高=9"), QStringLiteral("桩基直径=桩基直径=2"),
          QStringLiteral("桩纵向间距=桩纵向间距=3")}},
        {2,
         {QStringLiteral("&耳背墙(cm)&耳墙长=耳墙长=10"), QStringLiteral("背墙厚=背墙厚=20"),
          QStringLiteral("挡块宽=挡块宽=11"), QStringLiteral("挡块高=挡块高=5"), QStringLiteral("支座系统高=支座高=4"),
          QStringLiteral("支撑中心线位置=支撑中心线位置=16"), QStringLiteral("&台身(cm)&台身高=台身高=6"),
          QStringLiteral("台身厚=台身厚=7"), QStringLiteral("承台高=承台高=9"),
          QStringLiteral("&基础(cm)&桩基直径=桩基直径=2"), QStringLiteral("桩根数=桩根数=15"),
          QStringLiteral("桩间距$=桩间距=1"), QStringLiteral("桩纵向间距=桩纵向间距=3")}},
        {3,
         {QStringLiteral("绘图比例=绘图比例=1"),
          QStringLiteral("支撑中心线位置=支撑中心线位置=21=支撑中心线位置")}},
        {4, full.mid(0, full.size() - 1)},
    };
}

} // namespace

SeatPlateAbutment::SeatPlateAbutment() : PiledAbutment(QStringLiteral("座板台一般构造图"), 7.0)
{
    // Rows in GetValue's order. Every value must read whole as a number (only the back wall
    // height takes the number its text begins with); one that does not leaves its field as it
    // was, so a spacing list such as 350+350 keeps the spacing. What follows an entry still
    // happens: the body length clears the overhang, the body height moves the piles.
    const Convert length = Convert::Length(Read::Strict, Unit::OverHundred);
    AddPileAndKeyRows(length);
    ValueTable::Row body = ValueTable::Length(QStringLiteral("台身高"), m_台身高, length);
    body.then = PileLevels::MoveTopOnAdjust(m_info, [this] { return PileCapUnderside(); }, true);
    m_table.Add(std::move(body));
    m_table.Add(ValueTable::Length(QStringLiteral("台身厚"), m_台身厚, length));
    m_table.Add(ValueTable::Length(QStringLiteral("桩纵向间距"), m_桩纵向间距, length));
    m_table.Add(ValueTable::Length(QStringLiteral("承台高"), m_承台高, length));
    AddClosingRows(length, QStringLiteral("台身长"), true);
    m_table.SetParamLists(ParamLists());
}

double SeatPlateAbutment::PileCapUnderside() const
{
    return m_info->ElevaPier - m_支座高 - m_台身高 - m_承台高;
}

void SeatPlateAbutment::AutoAdjust(int32_t)
{
    m_台身高 = PileLevels::HeightFromLevels(m_info->ElevaPier - m_支座高 - m_承台高 - m_info->ElevaPileTop,
                                          kLowestBody);
}

SubStrPtr SeatPlateAbutment::Clone() { return CloneDesign(*this); }
