#pragma once
// An abutment whose body stands on a pile cap over two rows of bored piles (the rib and the
// seat-plate abutments): the sizes they share, their parameter table and general arrangement
// sheet, and the levels of their piles, which keep their tip when the body grows or shrinks.
#include "SubInfo.h"
#include "SubStr.h"
#include "TableDesign.h"

#include <memory>

class PiledAbutment : public TableDesign<SubStr> {
public:
    PiledAbutment(const PiledAbutment&) = delete;
    PiledAbutment& operator=(const PiledAbutment&) = delete;

    // ---- SubStr ----
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt, const QString& ApplyPileNO = QString()) override;
    // Values: keys compared upper-cased; each design's table says how its values read.

    // The side view (侧面) in metres: a section along the bridge through the body, the pile cap and
    // one pile of each row.
    virtual glBlockPtr DrawSideView() = 0;

    // The bridge record: reading gives the design's own record, writing replaces it.
    const std::shared_ptr<SubInfo>& Info() const { return m_info; }
    void setInfo(std::shared_ptr<SubInfo> info) { m_info = std::move(info); }

    // Further accessors of the design's sizes and levels (metres).
    double EarWallLength() const { return m_耳墙长; }
    void setEarWallLength(double v) { m_耳墙长 = v; }
    double PileTipLevel() const { return m_info->ElevaPileTop - m_info->PileLength; }
    void setPileTipLevel(double level) { m_info->PileLength = m_info->ElevaPileTop - level; }
    // Setting the pile top keeps the tip, then the body fills the levels again (AutoAdjust).
    double PileTopLevel() const { return m_info->ElevaPileTop; }
    void setPileTopLevel(double level);
    double PileDiameter() const { return m_桩基直径; }
    void setPileDiameter(double v) { m_桩基直径 = v; }
    // The distance between the outer piles of a row.
    double OuterPileDistance() const { return (m_桩根数 - 1) * m_桩间距; }

protected:
    // The sheet's title, and the transverse pile spacing a new design starts with.
    PiledAbutment(const QString& sheetTitle, double pileSpacing);

    // The rows both designs open their value list with (桩间距 to 挡块宽), and those they close it
    // with (耳墙长 to 背墙高), the cap's length under `capLengthKey`; lengths read by `length`.
    // Every value must read whole as a number, but for the back wall height.
    void AddPileAndKeyRows(const ValueTable::Convert& length);
    void AddClosingRows(const ValueTable::Convert& length, const QString& capLengthKey, bool clearWhenRefused);

    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    double m_耳墙长 = 2.75;
    double m_桩间距;
    int32_t m_桩根数 = 2;
    double m_桩基直径 = 1.2;
    double m_支座高 = 0.12;
    double m_挡块高 = 0.5;
    double m_挡块宽 = 0.25;
    double m_承台高 = 1.5;
    double m_桩纵向间距 = 3.5;
    double m_背墙厚 = 0.35;
    double m_支撑中心线位置 = 0.45;
    double m_绘图比例 = 100;

private:
    QString m_sheetTitle;
};
