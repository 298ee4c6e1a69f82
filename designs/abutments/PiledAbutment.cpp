/*
 * Shared parts of the abutments that stand on two rows of piles. The constructor fixes how keys
 * are looked up, the sheet title and the starting pile spacing. A derived design adds
 * AddPileAndKeyRows first and AddClosingRows last around its own rows, which keeps the row order
 * GetValue expects. setPileTopLevel moves the pile top through PileLevels and then reruns
 * AutoAdjust. DrawStructure builds its layout on every call, because the title belongs to each
 * instance.
 */
#include "PiledAbutment.h"

#include "AbutmentRows.h"
#include "GeneralSheet.h"
#include "PileLevels.h"
#include "SkewBounds.h"

namespace {

// The back wall height reads the number its text begins with, which the support height's
// entry must leave within its bound.
ValueTable::Convert BackWallRead() { return ValueTable::Convert::Length(ValueTable::Read::Leading); }

} // namespace

PiledAbutment::PiledAbutment(const QString& sheetTitle, double pileSpacing)
    : TableDesign({ValueTable::Lookup::UpperText}), m_桩间距(pileSpacing), m_sheetTitle(sheetTitle)
{
}

void PiledAbutment::AddPileAndKeyRows(const ValueTable::Convert& length)
{
    m_table.Add(ValueTable::Length(QStringLiteral("桩间距"), m_桩间距, length));
    // The pile count must read as a whole number, strictly.
    m_table.Add(AbutmentRows::PileCount(m_桩根数, ValueTable::Read::StrictWhole));
    m_table.Add(ValueTable::Length(QStringLiteral("桩基直径"), m_桩基直径, length));
    // The support height takes BackWallRead as its second conversion, the same read the closing
    // back wall height row uses.
    m_table.Add(AbutmentRows::SupportHeight(m_支座高, m_info, length, BackWallRead()));
    m_table.Add(ValueTable::Length(QStringLiteral("挡块高"), m_挡块高, length));
    m_table.Add(ValueTable::Length(QStringLiteral("挡块宽"), m_挡块宽, length));
}

void PiledAbutment::AddClosingRows(const ValueTable::Convert& length, const QString& capLengthKey,
                                   bool clearWhenRefused)
{
    using Convert = ValueTable::Convert;
    using Read = ValueTable::Read;
    // A default conversion with only a strict read set, so the drawing scale gets no length unit.
    Convert plain;
    plain.read = Read::Strict;
    m_table.Add(ValueTable::Length(QStringLiteral("耳墙长"), m_耳墙长, length));
    m_table.Add(ValueTable::Length(QStringLiteral("背墙厚"), m_背墙厚, length));
    m_table.Add(ValueTable::Length(QStringLiteral("支撑中心线位置"), m_支撑中心线位置, length));
    m_table.Add(ValueTable::Plain(QStringLiteral("绘图比例"), m_绘图比例, plain));
    m_table.Add(AbutmentRows::SkewAngle(m_info, SkewBounds::Angle(Read::Strict)));
    m_table.Add(AbutmentRows::CapLength(capLengthKey, m_info, Convert::Length(Read::Strict), clearWhenRefused));
    m_table.Add(AbutmentRows::KeySpacing(m_info, Convert::Length(Read::Strict)));
    // The back wall height row comes last, after the cap length and the key spacing.
    m_table.Add(AbutmentRows::BackWallHeight(m_info, m_支座高, BackWallRead()));
}

void PiledAbutment::setPileTopLevel(double level)
{
    // AutoAdjust has to follow the move, because each derived design refills its body from the new
    // levels; RibAbutment, for one, recomputes its rib height from ElevaPileTop.
    PileLevels::MoveTop(*m_info, level);
    AutoAdjust();
}

glBlockPtr PiledAbutment::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    // The layout is not static, since the title differs from one design to another.
    const SheetLayout layout =
        SheetLayout::Abutment(m_sheetTitle, 260, SheetLayout::PlanTitle::AboveUnplacedPlan, 75);
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_绘图比例, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}
