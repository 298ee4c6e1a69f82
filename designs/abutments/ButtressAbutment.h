#pragma once
// The buttress abutment (Sub扶壁台, type code 405): a front wall carried by buttresses behind it,
// standing on a pile cap over two rows of piles, with a cap, back wall, ear walls and shear keys.
#include "SubInfo.h"
#include "SubStr.h"
#include "TableDesign.h"

#include <memory>

class ButtressAbutment final : public TableDesign<SubStr> {
public:
    ButtressAbutment();
    ButtressAbutment(const ButtressAbutment&) = delete;
    ButtressAbutment& operator=(const ButtressAbutment&) = delete;

    static constexpr int32_t TypeCode = 405;

    // ---- SubStr ----
    // The buttress height the levels leave between the footing and the pile top (at least 1).
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt, const QString& ApplyPileNO = QString()) override;
    // Values: keys dispatch by their hash as written (a numeric key names nothing); each value is applied
    // on its own, so one that does not convert leaves the rest of the list and its entry's other
    // statements to run.
    SubStrPtr Clone() override;

    // The side view (侧面) in metres: a section along the road through wall, buttress and piles.
    glBlockPtr DrawSideView();

    const std::shared_ptr<SubInfo>& Info() const { return m_info; }
    void setInfo(std::shared_ptr<SubInfo> info) { m_info = std::move(info); }

    // Further accessors of the design's sizes and levels (metres).
    double EarWallLength() const { return m_耳墙长; }
    void setEarWallLength(double v) { m_耳墙长 = v; }
    double PileTipLevel() const { return m_info->ElevaPileTop - m_info->PileLength; }
    void setPileTipLevel(double level) { m_info->PileLength = m_info->ElevaPileTop - level; }
    double PileTopLevel() const { return m_info->ElevaPileTop; }
    // Moves the pile top keeping its tip, and the buttress height follows.
    void setPileTopLevel(double level);
    double PileDiameter() const { return m_桩基直径; }
    void setPileDiameter(double v) { m_桩基直径 = v; }
    double OuterPileDistance() const { return (m_桩根数 - 1) * m_桩间距; }

private:
    // The elevation draws 2 to 20 buttresses and keeps the count it drew; the plan, which steps
    // by the count less one, takes the same.
    int32_t ClampButtresses();
    // The pile top level under the present sizes: the bearings, cap, 0.5 m of wall, buttresses and
    // pile cap below the bearing level.
    double PileTop() const;
    double LevelsAbovePileTop() const;

    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    double m_耳墙长 = 4.0;
    double m_桩间距 = 4.5;
    int32_t m_桩根数 = 3;
    double m_桩基直径 = 1.2;
    double m_支座高 = 0.12;
    double m_挡块高 = 0.3;
    double m_挡块宽 = 0.25;
    int32_t m_扶壁板数目 = 5;
    double m_扶壁板高 = 5.5;
    double m_扶壁板厚 = 0.6;
    double m_台帽宽 = 1.1;
    double m_台帽高 = 0.6;
    double m_承台高 = 1.5;
    double m_承台宽 = 5.2;
    double m_桩纵向间距 = 3.0;
    double m_支撑中心线位置 = 0.27;
    double m_绘图比例 = 100;
};
