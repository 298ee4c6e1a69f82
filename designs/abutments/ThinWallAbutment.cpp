/*
 * Builds the thin-wall abutment's parameter grid and the level arithmetic behind it. The
 * constructor binds each grid key to a member field with its reading rule and installs the display
 * lists. It then reads the dimension rows' codes into m_picks for the drawings. AutoAdjust and
 * PileCapBottom walk the same stack of levels, from the pier level down through bearings, cap,
 * wall and pile cap: one solves for the wall height, the other for the pile cap's underside.
 * setPileTopLevel moves the record's pile top and then re-solves the wall, and DrawStructure hands
 * the side view to the general sheet as a callback.
 */
#include "ThinWallAbutment.h"

#include "AbutmentRows.h"
#include "GeneralSheet.h"
#include "PileLevels.h"
#include "SkewBounds.h"

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;
using Unit = ValueTable::Unit;

// The strut beam choice: 否 makes the beam's two rows read-only, 是 editable again.
const QString kStrutChoice = QStringLiteral("设置支撑梁{否;支撑梁高,0;支撑梁宽,0|是;支撑梁高,1;支撑梁宽,1}=设置支撑梁=17");

// The grid's lists: 0 the full one, 4 all but its last line; 1 to 3 shorter lists nothing asks for.
std::map<int32_t, QStringList> ParamLists()
{
    // A line starting with &group& opens a group heading. The number after a line's second = is
    // the row's code; the cap length, key spacing and skew lines carry none.
    const QStringList full = {
        QStringLiteral("&台帽(cm)&台帽长=台帽长"),
        QStringLiteral("台帽高=台帽高=12"),
        QStringLiteral("台帽宽=台帽宽=13"),
        QStringLiteral("挡块宽=挡块宽=11"),
        QStringLiteral("挡块高=挡块高=5"),
        QStringLiteral("挡块间距=挡块间距"),
        QStringLiteral("背墙厚=背墙厚=20"),
        QStringLiteral("背墙高=背墙高=21"),
        QStringLiteral("耳墙长=耳墙长=10"),
        QStringLiteral("支座系统高=支座高=4"),
        QStringLiteral("支撑中心线位置=支撑中心线位置=21"),
        QStringLiteral("&台身(cm)&台身高=台身高=6"),
        QStringLiteral("台身厚=台身厚=7"),
        QStringLiteral("承台高=承台高=9"),
        QStringLiteral("承台宽=承台宽=8"),
        kStrutChoice,
        QStringLiteral("支撑梁高=支撑梁高=14"),
        QStringLiteral("支撑梁宽=支撑梁宽=16"),
        QStringLiteral("&基础(cm)&桩基直径=桩基直径=2"),
        QStringLiteral("桩根数=桩根数=15"),
        QStringLiteral("桩间距=桩间距=1"),
        QStringLiteral("&构造参数&斜交角度=斜交角度"),
    };
    // Of the 22 lines in full, list 4 keeps the first 21 and drops only the skew angle.
    return {
        {0, full},
        {1,
         {QStringLiteral("&桥台立面(cm)&台帽高=台帽高=12"), QStringLiteral("台帽宽=台帽宽=13"),
          QStringLiteral("背墙厚=背墙厚=20"), QStringLiteral("耳墙长=耳墙长=10"), QStringLiteral("支座系统高=支座高=4"),
          QStringLiteral("台身高=台身高=6"), QStringLiteral("台身厚=台身厚=7"), QStringLiteral("承台高=承台高=9"),
          QStringLiteral("承台宽=承台宽=8"), QStringLiteral("桩基直径=桩基直径=2"),
          QStringLiteral("设置支撑梁{否|是}=设置支撑梁=17"),
          QStringLiteral("支撑中心线位置=支撑中心线位置=21")}},
        {2,
         {QStringLiteral("&台帽(cm)&台帽高=台帽高=12"), QStringLiteral("挡块宽=挡块宽=11"),
          QStringLiteral("挡块高=挡块高=5"), QStringLiteral("支座系统高=支座高=4"),
          QStringLiteral("&台身(cm)&台身高=台身高=6"), QStringLiteral("承台高=承台高=9"), kStrutChoice,
          QStringLiteral("支撑梁高=支撑梁高=14"), QStringLiteral("支撑梁宽=支撑梁宽=16"),
          QStringLiteral("&基础(cm)&桩基直径=桩基直径=2"), QStringLiteral("桩根数=桩根数=15"),
          QStringLiteral("桩间距=桩间距=1")}},
        {3, {QStringLiteral("绘图比例=绘图比例=1"), QStringLiteral("支撑中心线位置=支撑中心线位置=21")}},
        {4, full.mid(0, full.size() - 1)},
    };
}

} // namespace

ThinWallAbutment::ThinWallAbutment() : TableDesign({ValueTable::Lookup::UpperText})
{
    // Rows in GetValue's order. Everything is read strictly, so a value that is not a number leaves
    // its parameter as it was; only the back wall height reads leniently (a text reads 0).
    const Convert length = Convert::Length(Read::Strict, Unit::OverHundred);
    // The record values (cap length, key spacing) are scaled with TimesHundredth rather than the
    // OverHundred used for the design's own sizes, and so is backWall below.
    const Convert recordLength = Convert::Length(Read::Strict, Unit::TimesHundredth);
    const Convert backWall = Convert::Length(Read::Leading, Unit::TimesHundredth);
    // The strut choice must be a whole number, and m_设置支撑梁 draws struts only when it is 1.
    Convert whole;
    whole.read = Read::StrictWhole;
    Convert scale;
    scale.read = Read::Strict;

    m_table.Add(ValueTable::Length(QStringLiteral("桩间距"), m_桩间距, length));
    m_table.Add(AbutmentRows::PileCount(m_桩根数, Read::StrictWhole));
    m_table.Add(ValueTable::Length(QStringLiteral("桩基直径"), m_桩基直径, length));
    m_table.Add(ValueTable::Length(QStringLiteral("耳墙长"), m_耳墙长, length));
    m_table.Add(ValueTable::Length(QStringLiteral("背墙厚"), m_背墙厚, length));
    ValueTable::Row wall = ValueTable::Length(QStringLiteral("台身高"), m_台身高, length);
    // A new wall height moves the pile top under it; each step stands on its own, so a refused
    // height still moves the top to where the current sizes put it.
    wall.then = PileLevels::MoveTopOnAdjust(m_info, [this] { return PileCapBottom(); }, true);
    m_table.Add(std::move(wall));
    m_table.Add(ValueTable::Length(QStringLiteral("台身厚"), m_台身厚, length));
    m_table.Add(ValueTable::Length(QStringLiteral("承台高"), m_承台高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("承台宽"), m_承台宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("台帽高"), m_台帽高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("台帽宽"), m_台帽宽, length));
    m_table.Add(AbutmentRows::SupportHeight(m_支座高, m_info, length, backWall));
    m_table.Add(ValueTable::Length(QStringLiteral("挡块高"), m_挡块高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("挡块宽"), m_挡块宽, length));
    m_table.Add(ValueTable::Count(QStringLiteral("设置支撑梁"), m_设置支撑梁, whole));
    m_table.Add(ValueTable::Length(QStringLiteral("支撑梁高"), m_支撑梁高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("支撑梁宽"), m_支撑梁宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("支撑中心线位置"), m_支撑中心线位置, length));
    m_table.Add(ValueTable::Plain(QStringLiteral("绘图比例"), m_绘图比例, scale));
    m_table.Add(AbutmentRows::SkewAngle(m_info, SkewBounds::Angle()));
    m_table.Add(AbutmentRows::CapLength(QStringLiteral("台帽长"), m_info, recordLength, true));
    m_table.Add(AbutmentRows::KeySpacing(m_info, recordLength));
    m_table.Add(AbutmentRows::BackWallHeight(m_info, m_支座高, backWall));
    // The lists go in before the picks below, because PickKey finds each code in the lists' lines.
    m_table.SetParamLists(ParamLists());

    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };
    // Brace initialisation fills Picks by position, so this order must follow the struct's field
    // order.
    m_picks = {pick("桩间距"), pick("桩基直径"), pick("台身高"),   pick("承台高"),   pick("承台宽"),
               pick("台帽高"), pick("台帽宽"),   pick("挡块高"),   pick("台身厚"),   pick("耳墙长"),
               pick("背墙厚"), pick("支撑梁高"), pick("支撑梁宽"), pick("支撑中心线位置")};
}

void ThinWallAbutment::AutoAdjust(int32_t)
{
    // Solves the level stack for the wall. With the pier at 100 m and the pile top at 90 m, the
    // defaults give 100 − 0.12 − 0.6 − 1.5 − 90 = 7.78 m, well above the 1 m floor.
    m_台身高 = PileLevels::HeightFromLevels(
        m_info->ElevaPier - m_支座高 - m_台帽高 - m_承台高 - m_info->ElevaPileTop, 1);
}

// The copy constructor is deleted, so copies go through CloneDesign.
SubStrPtr ThinWallAbutment::Clone() { return CloneDesign(*this); }

glBlockPtr ThinWallAbutment::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    // Built once on the first call and shared by every instance.
    static const SheetLayout layout = SheetLayout::Abutment(
        QStringLiteral("薄壁台一般构造图"), 260, SheetLayout::PlanTitle::AboveUnplacedPlan, 75);
    // The side view is passed as a callback, so it is drawn from the design's sizes at the moment
    // the sheet calls it.
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_绘图比例, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}

double ThinWallAbutment::PileCapBottom() const
{
    // Mirrors AutoAdjust: right after an unclamped adjust it returns the pile top itself, e.g. 100
    // − 0.12 − 0.6 − 1.5 − 7.78 = 90.
    return m_info->ElevaPier - m_支座高 - m_台帽高 - m_承台高 - m_台身高;
}

// The tip hangs PileLength below the top. The setter keeps the top and changes the length, so a
// top at 90 and a tip set to 70 give a 20 m pile.
double ThinWallAbutment::PileTipLevel() const { return m_info->ElevaPileTop - m_info->PileLength; }

void ThinWallAbutment::setPileTipLevel(double level) { m_info->PileLength = m_info->ElevaPileTop - level; }

void ThinWallAbutment::setPileTopLevel(double level)
{
    // The top moves first so that AutoAdjust fits the wall between the bearings and the new top.
    PileLevels::MoveTop(*m_info, level);
    AutoAdjust();
}
