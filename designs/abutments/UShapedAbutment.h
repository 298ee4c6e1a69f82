#pragma once
// The U-shaped abutment (SubU型台, type code 406): a cap on a front wall whose two wing walls run
// back along the road, the whole standing on one spread footing. Its front wall is drawn 6 m high
// whatever its real height; the footing's underside counts as the pile top of the bridge record.
#include "SubInfo.h"
#include "SubStr.h"
#include "TableDesign.h"

#include <memory>

class UShapedAbutment final : public TableDesign<SubStr> {
public:
    UShapedAbutment();
    UShapedAbutment(const UShapedAbutment&) = delete;
    UShapedAbutment& operator=(const UShapedAbutment&) = delete;

    static constexpr int32_t TypeCode = 406;

    // ---- SubStr ----
    // The front wall height the levels leave between the bearings and the footing's underside;
    // at least 1 m. Key is not read.
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt, const QString& ApplyPileNO = QString()) override;
    // Values: keys dispatch by their hash as written; a key written as a number finds nothing.
    SubStrPtr Clone() override;

    // The side view (侧面) in metres: the outer face of a wing wall, along the road.
    glBlockPtr DrawSideView();

    // The bridge record: reading gives the design's own record, writing replaces it.
    const std::shared_ptr<SubInfo>& Info() const { return m_info; }
    void setInfo(std::shared_ptr<SubInfo> info) { m_info = std::move(info); }

    // Further accessors of the design's sizes (metres).
    // The wing wall's length from its back end to the back wall's front face. Setting it sets the
    // footing length, taking the value as the length to the footing's back edge (the back offset
    // not counted), so the two are not each other's inverse.
    double WingWallLength() const;
    void setWingWallLength(double v);
    // The footing's underside, where the record's pile starts; setting it keeps the pile tip and
    // gives the front wall the height that fits.
    double PileTopLevel() const { return m_info->ElevaPileTop; }
    void setPileTopLevel(double level);
    // A spread footing has no pile of its own.
    double PileDiameter() const { return 0; }
    void setPileDiameter(double) {}

private:
    // The sizes the three views share.
    double RightHalf() const;     // the cap's right half, with a single-sided bridge's overhang
    double WingBatterRun() const; // how far a wing wall's inner face runs out over its batter
    // The pile top that the current sizes give: the footing's underside.
    double FootingUnderside() const;

    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    double m_台帽高 = 0.6;
    double m_台帽宽 = 1.7;
    double m_背墙厚 = 0.35;
    double m_挡块宽 = 0.25;
    double m_挡块高 = 0.5;
    double m_支座高 = 0.12;
    double m_支撑中心线位置 = 0.35;
    double m_翼墙顶宽 = 0.75;
    double m_翼墙上边距 = 0.4;
    double m_翼墙背坡度 = 3;
    double m_前墙背坡度 = 3;
    double m_前墙高度 = 7;
    double m_前襟边宽 = 0.5;
    double m_后襟边宽 = 0.5;
    double m_侧襟边宽 = 0.5;
    double m_基础长度 = 6.6;
    double m_基础厚度 = 1.0;
    double m_绘图比例 = 100;
};
