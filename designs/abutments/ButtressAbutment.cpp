/*
 * Builds the buttress abutment's value table in the constructor and answers the level queries and
 * drawing calls. Each row is bound to a member field or, through AbutmentRows, to the shared
 * SubInfo record. The buttress height 扶壁板高 is the level not set freely: LevelsAbovePileTop takes
 * the fixed sizes off the bearing level. AutoAdjust, setPileTopLevel and the 扶壁板高 row's then-hook
 * link that height to the record's pile top through PileLevels. DrawStructure hands the views to
 * GeneralSheet with one fixed sheet layout.
 */
#include "ButtressAbutment.h"

#include "AbutmentRows.h"
#include "GeneralSheet.h"
#include "PileLevels.h"
#include "SkewBounds.h"

#include <algorithm>

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;
using Unit = ValueTable::Unit;

// The grid's lists: 0 the full one (the pile spacing a text row), 4 all but its last line, 1 to 3
// shorter lists nothing asks for.
std::map<int32_t, QStringList> ParamLists()
{
    const QStringList full = {
        QStringLiteral("&台帽(cm)&台帽长=台帽长"),
        QStringLiteral("台帽宽=台帽宽"),
        QStringLiteral("台帽高=台帽高"),
        QStringLiteral("挡块宽=挡块宽"),
        QStringLiteral("挡块高=挡块高"),
        QStringLiteral("挡块间距=挡块间距"),
        QStringLiteral("耳墙长=耳墙长"),
        QStringLiteral("背墙高=背墙高"),
        QStringLiteral("支座系统高=支座高"),
        QStringLiteral("支撑中心线位置=支撑中心线位置"),
        QStringLiteral("&台身(cm)&扶壁板高=扶壁板高"),
        QStringLiteral("扶壁板厚=扶壁板厚"),
        QStringLiteral("扶壁板数目=扶壁板数目"),
        QStringLiteral("承台高=承台高"),
        QStringLiteral("承台宽=承台宽"),
        QStringLiteral("&基础(cm)&桩根数=桩根数"),
        QStringLiteral("桩间距$=桩间距"),
        QStringLiteral("桩基直径=桩基直径"),
        QStringLiteral("桩纵向间距=桩纵向间距"),
        QStringLiteral("&构造参数&斜交角度=斜交角度"),
    };
    // List 4 is the full list without its last entry, 斜交角度.
    return {
        {0, full},
        {1,
         {QStringLiteral("&桥台立面(cm)&台帽宽=台帽宽"), QStringLiteral("台帽高=台帽高"), QStringLiteral("耳墙长=耳墙长"),
          QStringLiteral("支座系统高=支座高"), QStringLiteral("扶壁板高=扶壁板高"), QStringLiteral("承台高=承台高"),
          QStringLiteral("承台宽=承台宽"), QStringLiteral("桩基直径=桩基直径"), QStringLiteral("桩纵向间距=桩纵向间距")}},
        {2,
         {QStringLiteral("&台帽(cm)&台帽高=台帽高"), QStringLiteral("挡块宽=挡块宽"), QStringLiteral("挡块高=挡块高"),
          QStringLiteral("耳墙长=耳墙长"), QStringLiteral("支座系统高=支座高"), QStringLiteral("&台身(cm)&扶壁板高=扶壁板高"),
          QStringLiteral("扶壁板厚=扶壁板厚"), QStringLiteral("扶壁板数目=扶壁板数目"), QStringLiteral("承台高=承台高"),
          QStringLiteral("&基础(cm)&桩基直径=桩基直径"), QStringLiteral("桩根数=桩根数"), QStringLiteral("桩间距=桩间距")}},
        {3, {QStringLiteral("绘图比例=绘图比例"), QStringLiteral("支撑中心线位置=支撑中心线位置")}},
        {4, full.mid(0, full.size() - 1)},
    };
}

} // namespace

ButtressAbutment::ButtressAbutment()
{
    // Lengths are read leniently and divided by 100; the record's cap length, key spacing and
    // skew strictly. A count beyond 32 bits fails its statement, and at most 100 piles are kept
    // (a million would keep the views busy for minutes).
    const Convert length = Convert::Length(Read::Leading, Unit::OverHundred);
    const Convert strictLength = Convert::Length(Read::Strict);
    // Default conversion. SupportHeight checks support heights against it, and BackWallHeight
    // reads with it.
    const Convert backWall = Convert::Length();
    // len captures `length` by reference, so it is used only inside this constructor.
    auto len = [&](const char* key, double& field) {
        m_table.Add(ValueTable::Length(QString::fromUtf8(key), field, length));
    };
    len("桩间距", m_桩间距);
    m_table.Add(AbutmentRows::PileCount(m_桩根数, Read::LeadingWhole));
    len("桩基直径", m_桩基直径);
    // m_info itself is passed, not its pointee, so the rows follow a later setInfo.
    m_table.Add(AbutmentRows::SupportHeight(m_支座高, m_info, length, backWall));
    len("挡块高", m_挡块高);
    len("挡块宽", m_挡块宽);
    Convert buttresses;
    buttresses.read = Read::LeadingWhole;
    m_table.Add(ValueTable::Count(QStringLiteral("扶壁板数目"), m_扶壁板数目, buttresses));
    ValueTable::Row height = ValueTable::Length(QStringLiteral("扶壁板高"), m_扶壁板高, length);
    // PileTop is handed over as a callback, so it reads 扶壁板高 as it stands when the hook runs.
    height.then = PileLevels::MoveTopOnAdjust(m_info, [this] { return PileTop(); }, true);
    m_table.Add(height);
    len("扶壁板厚", m_扶壁板厚);
    len("台帽宽", m_台帽宽);
    len("台帽高", m_台帽高);
    len("桩纵向间距", m_桩纵向间距);
    len("承台高", m_承台高);
    len("承台宽", m_承台宽);
    len("耳墙长", m_耳墙长);
    len("支撑中心线位置", m_支撑中心线位置);
    m_table.Add(ValueTable::Plain(QStringLiteral("绘图比例"), m_绘图比例));
    m_table.Add(AbutmentRows::SkewAngle(m_info, SkewBounds::Angle()));
    // true: WidthS is cleared even when the entered cap length is refused.
    m_table.Add(AbutmentRows::CapLength(QStringLiteral("台帽长"), m_info, strictLength, true));
    m_table.Add(AbutmentRows::KeySpacing(m_info, strictLength));
    // m_支座高 is bound by reference, so report and store use the support height current at that
    // moment.
    m_table.Add(AbutmentRows::BackWallHeight(m_info, m_支座高, backWall));
    m_table.SetParamLists(ParamLists());
}

double ButtressAbutment::LevelsAbovePileTop() const
{
    // Takes the bearing level and subtracts the support, cap, the fixed 0.5 m of wall and the pile
    // cap. ElevaPier 10 with the defaults 0.12, 0.6 and 1.5 gives 7.28.
    return m_info->ElevaPier - m_支座高 - m_台帽高 - 0.5 - m_承台高;
}

// With the default 扶壁板高 of 5.5, the example above gives a pile top of 1.78.
double ButtressAbutment::PileTop() const { return LevelsAbovePileTop() - m_扶壁板高; }

void ButtressAbutment::AutoAdjust(int32_t)
{
    // The key argument is not used.
    m_扶壁板高 = PileLevels::HeightFromLevels(LevelsAbovePileTop() - m_info->ElevaPileTop, 1);
}

void ButtressAbutment::setPileTopLevel(double level)
{
    // The record is moved first. The height is then worked from the passed level, not read back.
    PileLevels::MoveTop(*m_info, level);
    m_扶壁板高 = PileLevels::HeightFromLevels(LevelsAbovePileTop() - level, 1);
}

int32_t ButtressAbutment::ClampButtresses()
{
    // The clamped count is written back, so DrawHDM and DrawPLAN use the same n. It also keeps n -
    // 1, their divisor, at least 1. For example, 1 becomes 2 and 25 becomes 20.
    m_扶壁板数目 = std::clamp(m_扶壁板数目, 2, 20);
    return m_扶壁板数目;
}

SubStrPtr ButtressAbutment::Clone() { return CloneDesign(*this); }

glBlockPtr ButtressAbutment::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    // Built on the first call and shared by every instance.
    static const SheetLayout layout = SheetLayout::Abutment(
        QStringLiteral("扶壁台一般构造图"), 260, SheetLayout::PlanTitle::AboveUnplacedPlan, 80);
    // The side view goes in as a callback rather than being drawn here.
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_绘图比例, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}
