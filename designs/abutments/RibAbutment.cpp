#include "RibAbutment.h"

#include "PileLevels.h"

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;
using Unit = ValueTable::Unit;

// The lowest rib height the levels may leave.
constexpr double kLowestRib = 2.0;

// The grid's lists: 0 the full one, 4 all but its last line; 1 to 3 shorter lists nothing asks for.
// The back wall height and the bearing centre line share the code 21, so they light up together.
std::map<int32_t, QStringList> ParamLists()
{
    const QStringList full = {
        QStringLiteral("&台帽(cm)&台帽长=台帽长"),
        QStringLiteral("台帽高=台帽高=6"),
        QStringLiteral("台帽宽=台帽宽=7"),
        QStringLiteral("背墙厚=背墙厚=20"),
        QStringLiteral("背墙高=背墙高=21"),
        QStringLiteral("挡块高=挡块高=5"),
        QStringLiteral("挡块宽=挡块宽=16"),
        QStringLiteral("挡块间距=挡块间距"),
        QStringLiteral("耳墙长=耳墙长=9"),
        QStringLiteral("支座系统高=支座高=4"),
        QStringLiteral("支撑中心线位置=支撑中心线位置=21"),
        QStringLiteral("&台身(cm)&肋板高=肋板高=10"),
        QStringLiteral("肋板上部宽=肋板上部宽=11"),
        QStringLiteral("肋板下部宽=肋板下部宽=12"),
        QStringLiteral("肋板横向宽=肋板横向宽=14"),
        QStringLiteral("承台高=承台高=15"),
        QStringLiteral("&基础(cm)&桩基直径=桩基直径=2"),
        QStringLiteral("桩根数=桩根数"),
        QStringLiteral("桩间距=桩间距=1"),
        QStringLiteral("桩纵向间距=桩纵向间距=3"),
        QStringLiteral("&构造参数&斜交角度=斜交角度"),
    };
    QStringList body = {
        QStringLiteral("&台帽(cm)&台帽高=台帽高=6"),
        QStringLiteral("挡块高=挡块高=5"),
        QStringLiteral("挡块宽=挡块宽=16"),
        QStringLiteral("支座系统高=支座高=4"),
        QStringLiteral("支撑中心线位置=支撑中心线位置=21"),
        QStringLiteral("&台身、基础(cm)&肋板高=肋板高=10"),
        QStringLiteral("肋板横向宽=肋板横向宽=14"),
        QStringLiteral("承台高=承台高=15"),
        QStringLiteral("桩基直径=桩基直径=2"),
        QStringLiteral("桩根数=桩根数"),
        QStringLiteral("桩间距=桩间距=1"),
    };
    for (int i = 0; i < 6; ++i)
        body << QString(); // the list has room for six more lines; the grid makes no row of them
    return {
        {0, full},
        {1,
         {QStringLiteral("&桥台立面(cm)&台帽高=台帽高=6"), QStringLiteral("台帽宽=台帽宽=7"),
          QStringLiteral("背墙厚=背墙厚=20"), QStringLiteral("耳墙长=耳墙长=9"), QStringLiteral("支座系统高=支座高=4"),
          QStringLiteral("肋板高=肋板高=10"), QStringLiteral("肋板上部宽=肋板上部宽=11"),
          QStringLiteral("肋板下部宽=肋板下部宽=12"), QStringLiteral("承台高=承台高=15"),
          QStringLiteral("桩基直径=桩基直径=2"), QStringLiteral("桩纵向间距=桩纵向间距=3")}},
        {2, body},
        {3,
         {QStringLiteral("绘图比例=绘图比例=1"),
          QStringLiteral("支撑中心线位置=支撑中心线位置=21=支撑中心线位置")}},
        {4, full.mid(0, full.size() - 1)},
    };
}

} // namespace

RibAbutment::RibAbutment() : PiledAbutment(QStringLiteral("肋式台一般构造图"), 5.0)
{
    // Rows in GetValue's order. Every value must read whole as a number (only the back wall
    // height takes the number its text begins with): a template entry that does not is skipped
    // and the rest of the list still applies. Lengths are divided by 100, the record's by x 0.01.
    const Convert length = Convert::Length(Read::Strict, Unit::OverHundred);
    AddPileAndKeyRows(length);
    m_table.Add(ValueTable::Length(QStringLiteral("台帽高"), m_台帽高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("台帽宽"), m_台帽宽, length));
    ValueTable::Row rib = ValueTable::Length(QStringLiteral("肋板高"), m_肋板高, length);
    rib.then = PileLevels::MoveTopOnAdjust(m_info, [this] { return PileCapUnderside(); }, false);
    m_table.Add(std::move(rib));
    m_table.Add(ValueTable::Length(QStringLiteral("肋板上部宽"), m_肋板上部宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("肋板下部宽"), m_肋板下部宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("肋板横向宽"), m_肋板横向宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("承台高"), m_承台高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("桩纵向间距"), m_桩纵向间距, length));
    AddClosingRows(length, QStringLiteral("台帽长"), false);
    m_table.SetParamLists(ParamLists());
}

double RibAbutment::PileCapUnderside() const
{
    return m_info->ElevaPier - m_支座高 - m_台帽高 - m_肋板高 - m_承台高;
}

void RibAbutment::AutoAdjust(int32_t)
{
    m_肋板高 = PileLevels::HeightFromLevels(
        m_info->ElevaPier - m_支座高 - m_台帽高 - m_承台高 - m_info->ElevaPileTop, kLowestRib);
}

SubStrPtr RibAbutment::Clone() { return CloneDesign(*this); }
