/*
 * Builds the column abutment's parameter table, its general arrangement sheet and its pile levels.
 * The constructor binds one table row to each size member or to the shared bridge record, in the
 * order GetValue reads them, and then gives the grid its parameter lists. DrawStructure hands the
 * design, a drawer for its side view, the drawing scale, the support height and the record to
 * GeneralSheet::Draw under a fixed layout. The pile levels are worked out from the record's pier
 * elevation less the support and cap heights, so setting the tip level changes only the pile
 * length.
 */
#include "ColumnAbutment.h"

#include "AbutmentRows.h"
#include "GeneralSheet.h"
#include "SkewBounds.h"

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;

// The grid's lists: 0 the full one, 4 all but its last line; 1 to 3 shorter lists nothing asks for.
std::map<int32_t, QStringList> ParamLists()
{
    // An entry that begins with a pair of & marks opens a new group in the grid. The last field is
    // the code that makes entries light up together; entries without one carry none.
    const QStringList full = {
        QStringLiteral("&台帽(cm)&台帽长=台帽长"),
        QStringLiteral("台帽高=台帽高=6"),
        QStringLiteral("台帽宽=台帽宽=7"),
        QStringLiteral("耳墙长=耳墙长=9"),
        QStringLiteral("背墙厚=背墙厚=20"),
        QStringLiteral("背墙高=背墙高=21"),
        QStringLiteral("挡块宽=挡块宽=10"),
        QStringLiteral("挡块高=挡块高=5"),
        QStringLiteral("挡块间距=挡块间距"),
        QStringLiteral("支座系统高=支座高=4"),
        QStringLiteral("支撑中心线位置=支撑中心线位置=16"),
        QStringLiteral("&基础(cm)&桩基直径=桩基直径=2"),
        QStringLiteral("桩根数=桩根数=15"),
        QStringLiteral("桩间距=桩间距=1"),
        QStringLiteral("&构造参数&斜交角度=斜交角度"),
    };
    // List 4 is cut from the 15-line full list, so it ends at 桩间距 and has no skew angle line.
    return {
        {0, full},
        {1,
         {QStringLiteral("&桥台立面(cm)&台帽高=台帽高=6"), QStringLiteral("台帽宽=台帽宽=7"),
          QStringLiteral("耳墙长=耳墙长=9"), QStringLiteral("背墙厚=背墙厚=20"), QStringLiteral("支座系统高=支座高=4"),
          QStringLiteral("桩基直径=桩基直径=2"), QStringLiteral("支撑中心线位置=支撑中心线位置=16")}},
        {2,
         {QStringLiteral("&台帽(cm)&台帽高=台帽高=6"), QStringLiteral("挡块宽=挡块宽=10"),
          QStringLiteral("挡块高=挡块高=5"), QStringLiteral("支座系统高=支座高=4"),
          QStringLiteral("&基础(cm)&桩基直径=桩基直径=2"), QStringLiteral("桩根数=桩根数=15"),
          QStringLiteral("桩间距=桩间距=1")}},
        {3, {QStringLiteral("绘图比例=绘图比例=1"), QStringLiteral("支撑中心线位置=支撑中心线位置=21")}},
        {4, full.mid(0, full.size() - 1)},
    };
}

} // namespace

ColumnAbutment::ColumnAbutment() : TableDesign({ValueTable::Lookup::KeyHash, true})
{
    // Rows in GetValue's order. Lengths are read leniently; the three record values a template
    // can break (key spacing, cap length, skew) strictly, and such an entry is skipped whole.
    const Convert length = Convert::Length();
    const Convert strictLength = Convert::Length(Read::Strict);
    m_table.Add(ValueTable::Length(QStringLiteral("桩间距"), m_桩间距, length));
    // The pile count reads with LeadingWhole, where PiledAbutment uses StrictWhole.
    m_table.Add(AbutmentRows::PileCount(m_桩根数, Read::LeadingWhole));
    m_table.Add(ValueTable::Length(QStringLiteral("桩基直径"), m_桩基直径, length));
    // Both converts are the lenient length here, where PiledAbutment passes the back wall height's
    // read as the second.
    m_table.Add(AbutmentRows::SupportHeight(m_支座高, m_info, length, length));
    m_table.Add(ValueTable::Length(QStringLiteral("挡块高"), m_挡块高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("挡块宽"), m_挡块宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("台帽高"), m_台帽高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("台帽宽"), m_台帽宽, length));
    m_table.Add(ValueTable::Length(QStringLiteral("耳墙长"), m_耳墙长, length));
    m_table.Add(ValueTable::Length(QStringLiteral("背墙厚"), m_背墙厚, length));
    m_table.Add(AbutmentRows::BackWallHeight(m_info, m_支座高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("支撑中心线位置"), m_支撑中心线位置, length));
    // The scale uses Plain's default conversion, with no length unit applied.
    m_table.Add(ValueTable::Plain(QStringLiteral("绘图比例"), m_绘图比例));
    m_table.Add(AbutmentRows::SkewAngle(m_info, SkewBounds::Angle()));
    // The false is the same clearWhenRefused flag that RibAbutment passes through AddClosingRows.
    m_table.Add(AbutmentRows::CapLength(QStringLiteral("台帽长"), m_info, strictLength, false));
    m_table.Add(AbutmentRows::KeySpacing(m_info, strictLength));
    // The lists are set only after all rows are in the table.
    m_table.SetParamLists(ParamLists());
}

// No size is derived from another, so a change to one value leaves the others as they are, unlike
// RibAbutment, which recomputes its rib height.
void ColumnAbutment::AutoAdjust(int32_t) {}

// Copying goes through CloneDesign, since the copy constructor and copy assignment are deleted.
SubStrPtr ColumnAbutment::Clone() { return CloneDesign(*this); }

glBlockPtr ColumnAbutment::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    // The layout is built once, on the first call, because this design's title never changes.
    static const SheetLayout layout = SheetLayout::Abutment(
        QStringLiteral("柱式台一般构造图"), 260, SheetLayout::PlanTitle::AboveUnplacedPlan, 75);
    // The lambda captures this, so the sheet draws this design's side view.
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_绘图比例, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}

// With ElevaPier 100, a support height of 0.12 and a cap height of 1.2, the top is 98.68; a
// PileLength of 20 puts the tip at 78.68.
double ColumnAbutment::PileTipLevel() const { return PileTopLevel() - m_info->PileLength; }

// Setting the tip to 80 gives a PileLength of 18.68. The top stays where it is, because it depends
// only on the pier and the cap.
void ColumnAbutment::setPileTipLevel(double level) { m_info->PileLength = PileTopLevel() - level; }

double ColumnAbutment::PileTopLevel() const { return m_info->ElevaPier - m_支座高 - m_台帽高; }
