#pragma once
// The seat-plate abutment (sub座板台, type code 403): a body carrying the back wall, ear walls and
// shear keys, standing on a pile cap over two transverse rows of bored piles.
#include "SubInfo.h"
#include "SubStr.h"
#include "ValueTable.h"

#include <memory>

class SeatPlateAbutment final : public SubStr {
public:
    SeatPlateAbutment();
    SeatPlateAbutment(const SeatPlateAbutment&) = delete;
    SeatPlateAbutment& operator=(const SeatPlateAbutment&) = delete;

    static constexpr int32_t TypeCode = 403;

    // ---- SubStr ----
    // The body height from the levels: what lies between the bearings' top and the pile top less
    // the bearings and the pile cap, rounded to millimetres and at least 3 m.
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt, const QString& ApplyPileNO = QString()) override;
    QStringList GetParam(int32_t Key = 0) override;
    QStringList GetValue() override;
    // Keys compared upper-cased. With adjusting, an entry of the body height moves the pile top
    // and keeps the tip, even when its value was not a number.
    void SetValue(const QStringList& vData, bool AutoAdjust = false) override;
    SubStrPtr Clone() override;

    // The side view (侧面) in metres: a section along the bridge through body, pile cap and both
    // pile rows.
    glBlockPtr DrawSideView();

    // The bridge record: reading gives the design's own record, writing replaces it.
    const std::shared_ptr<SubInfo>& Info() const { return m_info; }
    void setInfo(std::shared_ptr<SubInfo> info) { m_info = std::move(info); }

    // Further accessors of the design's sizes and levels (metres).
    double EarWallLength() const { return m_耳墙长; }
    void setEarWallLength(double v) { m_耳墙长 = v; }
    double PileTipLevel() const { return m_info->ElevaPileTop - m_info->PileLength; }
    void setPileTipLevel(double level) { m_info->PileLength = m_info->ElevaPileTop - level; }
    // Setting the pile top keeps the tip and makes the body fill the levels again.
    double PileTopLevel() const { return m_info->ElevaPileTop; }
    void setPileTopLevel(double level);
    double PileDiameter() const { return m_桩基直径; }
    void setPileDiameter(double v) { m_桩基直径 = v; }
    // The distance between the outer piles of a row.
    double OuterPileDistance() const { return (m_桩根数 - 1) * m_桩间距; }

private:
    // The underside of the pile cap for the present sizes, where the piles start.
    double PileCapUnderside() const;

    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    double m_耳墙长 = 2.75;
    double m_桩间距 = 7.0;
    int32_t m_桩根数 = 2;
    double m_桩基直径 = 1.2;
    double m_支座高 = 0.12;
    double m_挡块高 = 0.5;
    double m_挡块宽 = 0.25;
    double m_台身高 = 1.5;
    double m_台身厚 = 1.4;
    double m_承台高 = 1.5;
    double m_桩纵向间距 = 3.5;
    double m_背墙厚 = 0.35;
    double m_支撑中心线位置 = 0.45;
    double m_绘图比例 = 100;
    ValueTable m_table;
};
