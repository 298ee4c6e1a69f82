#pragma once
// The thin-wall abutment (Sub薄壁台, type code 404): a thin wall under the cap over the cap's whole
// length, standing on a pile cap with one row of piles; strut beams may tie the pile caps of the
// two abutments together. Its grid rows carry codes of their own, which its drawings use as the
// pick keys of their dimensions.
#include "SubInfo.h"
#include "SubStr.h"
#include "TableDesign.h"

#include <memory>

class ThinWallAbutment final : public TableDesign<SubStr> {
public:
    ThinWallAbutment();
    ThinWallAbutment(const ThinWallAbutment&) = delete;
    ThinWallAbutment& operator=(const ThinWallAbutment&) = delete;

    static constexpr int32_t TypeCode = 404;

    // ---- SubStr ----
    // The wall height that the bearing and pile-top levels leave (at least 1 m).
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt, const QString& ApplyPileNO = QString()) override;
    // Values: keys are compared upper-cased with the parameter names; a number names nothing.
    SubStrPtr Clone() override;

    // The side view (侧面) in metres: a section along the bridge through cap, wall, pile cap and pile.
    glBlockPtr DrawSideView();

    // The bridge record: reading gives the design's own record, writing replaces it.
    const std::shared_ptr<SubInfo>& Info() const { return m_info; }
    void setInfo(std::shared_ptr<SubInfo> info) { m_info = std::move(info); }

    // Further accessors of the design's sizes and levels (metres).
    double EarWallLength() const { return m_耳墙长; }
    void setEarWallLength(double v) { m_耳墙长 = v; }
    // The pile-tip level; setting it sets the pile length below the pile top.
    double PileTipLevel() const;
    void setPileTipLevel(double level);
    // The pile-top level; setting it keeps the tip and gives the wall the height left between.
    double PileTopLevel() const { return m_info->ElevaPileTop; }
    void setPileTopLevel(double level);
    double PileDiameter() const { return m_桩基直径; }
    void setPileDiameter(double v) { m_桩基直径 = v; }
    // The distance between the outer piles.
    double OuterPileDistance() const { return (m_桩根数 - 1) * m_桩间距; }

private:
    // The level of the pile cap's underside under the current sizes.
    double PileCapBottom() const;

    // The grid codes the drawings link their dimensions to, read once from the grid's list.
    struct Picks {
        int32_t 桩间距, 桩基直径, 台身高, 承台高, 承台宽, 台帽高, 台帽宽, 挡块高, 台身厚, 耳墙长, 背墙厚, 支撑梁高,
            支撑梁宽, 支撑中心线位置;
    };

    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    double m_桩间距 = 5.0;
    int32_t m_桩根数 = 2;
    double m_桩基直径 = 1.2;
    double m_耳墙长 = 2.75;
    double m_背墙厚 = 0.35;
    double m_台身高 = 5.0;
    double m_台身厚 = 0.8;
    double m_承台高 = 1.5;
    double m_承台宽 = 1.5;
    double m_台帽高 = 0.6;
    double m_台帽宽 = 1.0;
    double m_支座高 = 0.12;
    double m_挡块高 = 0.5;
    double m_挡块宽 = 0.25;
    int32_t m_设置支撑梁 = 1; // 1 draws strut beams; any other value none
    double m_支撑梁高 = 0.8;
    double m_支撑梁宽 = 0.6;
    double m_支撑中心线位置 = 0.24;
    double m_绘图比例 = 100;
    Picks m_picks{};
};
