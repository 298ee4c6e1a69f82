#include "PiledAbutment.h"

#include "GeneralSheet.h"
#include "PileLevels.h"

PiledAbutment::PiledAbutment(const QString& sheetTitle, double pileSpacing)
    : m_桩间距(pileSpacing), m_table({ValueTable::Lookup::UpperText}), m_sheetTitle(sheetTitle)
{
}

void PiledAbutment::setPileTopLevel(double level)
{
    PileLevels::MoveTop(*m_info, level);
    AutoAdjust();
}

QStringList PiledAbutment::GetParam(int32_t Key) { return m_table.GetParam(Key); }

QStringList PiledAbutment::GetValue() { return m_table.GetValue(); }

void PiledAbutment::SetValue(const QStringList& vData, bool AutoAdjust) { m_table.SetValue(vData, AutoAdjust); }

glBlockPtr PiledAbutment::DrawStructure(const GroundPoints& PtsDMX, const QString& ApplyPileNO)
{
    const SheetLayout layout =
        SheetLayout::Abutment(m_sheetTitle, 260, SheetLayout::PlanTitle::AboveUnplacedPlan, 75);
    return GeneralSheet::Draw(layout, {*this, [this] { return DrawSideView(); }, m_绘图比例, m_支座高, *m_info},
                              PtsDMX, ApplyPileNO);
}
