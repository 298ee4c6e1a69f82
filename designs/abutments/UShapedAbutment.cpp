/*
 * Builds the U-shaped abutment's parameter grid and its level and length arithmetic. Rows are
 * found by the hash of their key, and no list line carries a code, so no pick table is kept.
 * AutoAdjust solves the front wall height from the bearing level and the record's pile top, which
 * counts as the footing's underside. FootingUnderside reads the same stack back, and
 * setPileTopLevel moves the top before re-solving. RightHalf, WingBatterRun and the wing wall
 * accessors derive the sizes the views share from the stored fields.
 */
#include "UShapedAbutment.h"

#include "AbutmentRows.h"
#include "GeneralSheet.h"
#include "PileLevels.h"
#include "SkewBounds.h"

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;

// The grid's lists: 0 the full one, 4 all but its last line; 1 to 3 shorter lists nothing asks for.
// No line carries a code, so every row's pick key is the hash of its key.
std::map<int32_t, QStringList> ParamLists()
{
    const QStringList full = {
        QStringLiteral("&台帽(cm)&台帽长=台帽长"),
        QStringLiteral("台帽高=台帽高"),
        QStringLiteral("台帽宽=台帽宽"),
        QStringLiteral("背墙厚=背墙厚"),
        QStringLiteral("背墙高=背墙高"),
        QStringLiteral("挡块宽=挡块宽"),
        QStringLiteral("挡块高=挡块高"),
        QStringLiteral("挡块间距=挡块间距"),
        QStringLiteral("支座系统高=支座高"),
        QStringLiteral("支撑中心线位置=支撑中心线位置"),
        QStringLiteral("&台身(cm)&翼墙顶宽=翼墙顶宽"),
        QStringLiteral("翼墙上边距=翼墙上边距"),
        QStringLiteral("翼墙背坡度1:=翼墙背坡度"),
        QStringLiteral("前墙背坡度1:=前墙背坡度"),
        QStringLiteral("前墙高度=前墙高度"),
        QStringLiteral("&基础(cm)&前襟边宽=前襟边宽"),
        QStringLiteral("后襟边宽=后襟边宽"),
        QStringLiteral("侧襟边宽=侧襟边宽"),
        QStringLiteral("基础长度=基础长度"),
        QStringLiteral("基础厚度=基础厚度"),
        QStringLiteral("&构造参数&斜交角度=斜交角度"),
    };
    // List 4 is the 21 lines of full that come before the skew angle.
    return {
        {0, full},
        {1,
         {QStringLiteral("&桥台立面(cm)&台帽高=台帽高"), QStringLiteral("台帽宽=台帽宽"), QString(),
          QStringLiteral("背墙厚=背墙厚"), QStringLiteral("支座系统高=支座高"),
          QStringLiteral("前墙背坡度1:=前墙背坡度"), QStringLiteral("前墙高度=前墙高度"),
          QStringLiteral("前襟边宽=前襟边宽"), QStringLiteral("后襟边宽=后襟边宽"), QStringLiteral("基础长度=基础长度"),
          QStringLiteral("基础厚度=基础厚度"), QStringLiteral("支撑中心线位置=支撑中心线位置")}},
        {2,
         {QStringLiteral("&台帽(cm)&台帽高=台帽高"), QStringLiteral("挡块宽=挡块宽"), QStringLiteral("挡块高=挡块高"),
          QStringLiteral("支座系统高=支座高"), QStringLiteral("&台身(cm)&翼墙顶宽=翼墙顶宽"),
          QStringLiteral("翼墙上边距=翼墙上边距"), QStringLiteral("翼墙背坡度1:=翼墙背坡度"),
          QStringLiteral("前墙背坡度1:=前墙背坡度"), QStringLiteral("前墙高度=前墙高度"),
          QStringLiteral("&基础(cm)&前襟边宽=前襟边宽"), QStringLiteral("侧襟边宽=侧襟边宽"),
          QStringLiteral("基础厚度=基础厚度")}},
        {3, {QStringLiteral("绘图比例=绘图比例"), QStringLiteral("支撑中心线位置=支撑中心线位置")}},
        {4, full.mid(0, full.size() - 1)},
    };
}

// A batter 1:n read leniently; anything flatter than 1:1 is taken as 1:1, which also keeps the
// divisions by n in the views away from zero.
ValueTable::Row Batter(const QString& key, double& field)
{
    Convert c;
    // An entry of 0.5 is therefore stored as 1, while 1.5 stays 1.5.
    c.atLeast = 1;
    return ValueTable::Plain(key, field, c);
}

} // namespace

UShapedAbutment::UShapedAbutment() : TableDesign({ValueTable::Lookup::KeyHash, false})
{
    // Rows in GetValue's order. Lengths are read leniently; the three record values a template
    // can break (cap length, key spacing, skew) strictly, and such an entry is skipped whole.
    const Convert length = Convert::Length();
    const Convert strictLength = Convert::Length(Read::Strict);
    m_table.Add(ValueTable::Length(QStringLiteral("台帽高"), m_台帽高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("台帽宽"), m_台帽宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("背墙厚"), m_背墙厚, length));
    m_table.Add(ValueTable::Length(QStringLiteral("挡块宽"), m_挡块宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("挡块高"), m_挡块高, length));
    // Both of SupportHeight's conversions are the lenient length here.
    m_table.Add(AbutmentRows::SupportHeight(m_支座高, m_info, length, length));
    m_table.Add(ValueTable::Length(QStringLiteral("支撑中心线位置"), m_支撑中心线位置, length));
    m_table.Add(ValueTable::Length(QStringLiteral("翼墙顶宽"), m_翼墙顶宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("翼墙上边距"), m_翼墙上边距, length));
    m_table.Add(Batter(QStringLiteral("翼墙背坡度"), m_翼墙背坡度));
    m_table.Add(Batter(QStringLiteral("前墙背坡度"), m_前墙背坡度));
    // A new wall height moves the footing and with it the pile top; the pile tip stays.
    ValueTable::Row wall = ValueTable::Length(QStringLiteral("前墙高度"), m_前墙高度, length);
    // The lambda reads the sizes when it runs, so the footing level it gives reflects whatever
    // height the row ended with.
    wall.then = PileLevels::MoveTopOnAdjust(m_info, [this] { return FootingUnderside(); }, false);
    m_table.Add(std::move(wall));
    m_table.Add(ValueTable::Length(QStringLiteral("前襟边宽"), m_前襟边宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("后襟边宽"), m_后襟边宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("侧襟边宽"), m_侧襟边宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("基础长度"), m_基础长度, length));
    m_table.Add(ValueTable::Length(QStringLiteral("基础厚度"), m_基础厚度, length));
    m_table.Add(ValueTable::Plain(QStringLiteral("绘图比例"), m_绘图比例));
    m_table.Add(AbutmentRows::SkewAngle(m_info, SkewBounds::Angle()));
    m_table.Add(AbutmentRows::CapLength(QStringLiteral("台帽长"), m_info, strictLength, false));
    m_table.Add(AbutmentRows::KeySpacing(m_info, strictLength));
    m_table.Add(AbutmentRows::BackWallHeight(m_info, m_支座高, length));
    m_table.SetParamLists(ParamLists());
}

void UShapedAbutment::AutoAdjust(int32_t)
{
    // With the pier at 100 m and the pile top at 92 m, the defaults give 100 − 0.12 − 0.6 − 1.0 −
    // 92 = 6.28 m.
    m_前墙高度 = PileLevels::HeightFromLevels(
        m_info->ElevaPier - m_支座高 - m_台帽高 - m_基础厚度 - m_info->ElevaPileTop, 1);
}

// The copy constructor is deleted, so copies go through CloneDesign.
SubStrPtr UShapedAbutment::Clone() { return CloneDesign(*this); }

glBlockPtr UShapedAbutment::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    // Built once on the first call and shared by every instance.
    static const SheetLayout layout =
        SheetLayout::Abutment(QStringLiteral("U型台一般构造图"), 255, SheetLayout::PlanTitle::AbovePlacedPlan, 5);
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_绘图比例, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}

double UShapedAbutment::WingWallLength() const
{
    // Takes the footing length less the front offset plus 0.1, less cap width minus back wall
    // minus 0.3, less the back offset. The defaults give (6.6 − 0.5 + 0.1) − (1.7 − 0.35 − 0.3) −
    // 0.5 = 4.65.
    return (m_基础长度 - m_前襟边宽 + 0.1) - (m_台帽宽 - m_背墙厚 - 0.3) - m_后襟边宽;
}

// Feeding 4.65 back gives 1.05 + (4.65 + 0.5 − 0.1) = 6.1, not the 6.6 it came from, because the
// 0.5 back offset is not added.
void UShapedAbutment::setWingWallLength(double v) { m_基础长度 = (m_台帽宽 - m_背墙厚 - 0.3) + (v + m_前襟边宽 - 0.1); }

void UShapedAbutment::setPileTopLevel(double level)
{
    // The top moves first so that AutoAdjust fits the front wall between the bearings and the new
    // footing level.
    PileLevels::MoveTop(*m_info, level);
    AutoAdjust();
}

double UShapedAbutment::RightHalf() const
{
    // With a 12 m WidthB and a 3 m WidthS on bridge type 0 this is 6 + 2.99 = 8.99; any other type
    // gives 6.
    return m_info->WidthB * 0.5 + (m_info->BridgeType == 0 ? m_info->WidthS - 0.01 : 0);
}

double UShapedAbutment::WingBatterRun() const
{
    // Takes the drop from hLayerHeightL + BeamHeightL down through bearings, cap and the 6 m drawn
    // wall, less the top margin, divided by the batter. A 0.1 m layer and 1.5 m beam with the
    // defaults give (0.1 + 1.5 + 0.12 + 0.6 + 6 − 0.4) / 3 = 2.64.
    return (m_info->hLayerHeightL + m_info->BeamHeightL + m_支座高 + m_台帽高 + 6 - m_翼墙上边距) / m_翼墙背坡度;
}

double UShapedAbutment::FootingUnderside() const
{
    // Mirrors AutoAdjust: right after an unclamped adjust it equals the pile top, 100 − 0.12 − 0.6
    // − 1.0 − 6.28 = 92.
    return m_info->ElevaPier - m_支座高 - m_台帽高 - m_基础厚度 - m_前墙高度;
}
