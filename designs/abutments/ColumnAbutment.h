#pragma once
// The column abutment (sub柱式台, type code 401): a cap resting directly on a row of bored piles,
// with a back wall, two ear walls and two shear keys on the cap. The program's first sheet.
#include "SubInfo.h"
#include "SubStr.h"
#include "TableDesign.h"

#include <memory>

class ColumnAbutment final : public TableDesign<SubStr> {
public:
    ColumnAbutment();
    ColumnAbutment(const ColumnAbutment&) = delete;
    ColumnAbutment& operator=(const ColumnAbutment&) = delete;

    static constexpr int32_t TypeCode = 401;

    // ---- SubStr ----
    // Nothing depends on anything else here.
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt, const QString& ApplyPileNO = QString()) override;
    // Values: keys dispatch by their hash as written, or by their own number when they read as one.
    SubStrPtr Clone() override;

    // The side view (侧面) in metres: a section along the bridge through cap, back wall and one pile.
    glBlockPtr DrawSideView();

    // The bridge record: reading gives the design's own record, writing replaces it.
    const std::shared_ptr<SubInfo>& Info() const { return m_info; }
    void setInfo(std::shared_ptr<SubInfo> info) { m_info = std::move(info); }

    // Further accessors of the design's sizes (metres).
    double EarWallLength() const { return m_耳墙长; }
    void setEarWallLength(double v) { m_耳墙长 = v; }
    // The pile-tip level; setting it sets the pile length below the cap.
    double PileTipLevel() const;
    void setPileTipLevel(double level);
    // The level of the cap's underside, where the piles start; it cannot be set.
    double PileTopLevel() const;
    void setPileTopLevel(double) {}
    double PileDiameter() const { return m_桩基直径; }
    void setPileDiameter(double v) { m_桩基直径 = v; }
    // The distance between the outer piles.
    double OuterPileDistance() const { return (m_桩根数 - 1) * m_桩间距; }

private:
    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    double m_桩间距 = 5.0;
    int32_t m_桩根数 = 2;
    double m_桩基直径 = 1.2;
    double m_耳墙长 = 2.75;
    double m_台帽高 = 1.2;
    double m_台帽宽 = 1.4;
    double m_支座高 = 0.12;
    double m_挡块高 = 0.5;
    double m_挡块宽 = 0.25;
    double m_背墙厚 = 0.35;
    double m_支撑中心线位置 = 0.35;
    double m_绘图比例 = 100;
};
