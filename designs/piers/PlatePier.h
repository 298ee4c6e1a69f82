#pragma once
// The plate pier (Sub板式墩, type code 303): a wall-shaped body, topped by a cap beam with shear keys
// or by a flared head, on a pile cap with bored piles, carrying the bearings.
#include "PierCommon.h"
#include "SubInfo.h"
#include "SubStr.h"
#include "TableDesign.h"

#include <memory>

class PlatePier final : public TableDesign<SubStr> {
public:
    PlatePier();
    PlatePier(const PlatePier&) = delete;
    PlatePier& operator=(const PlatePier&) = delete;

    static constexpr int32_t TypeCode = 303;

    // ---- SubStr ----
    // Recomputes every dependent size from the cap, the pier top and the piles, whatever the key.
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    // The body is drawn 6 + AddPierHeight high whatever the real height; a ground line keeps its
    // real distance below the pile cap.
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt,
                             const QString& ApplyPileNO = QString()) override;
    // Values: keys are found upper-cased; with AutoAdjust each applied key recomputes what depends on it,
    // also when its value was not a number.
    SubStrPtr Clone() override;

    // The side view (侧面) in metres, along the bridge, the body always 6 high.
    glBlockPtr DrawSideView();

    // The design's own bridge record; the design writes only its Angle.
    SubInfo& Info() { return *m_info; }

private:
    // The piles and their cap, which several rows and AutoAdjust size together.
    PierCommon::PileGroup Piles();
    // The pier body in elevation, its top centred on (x, yTop), H high; `marks` adds the level mark
    // "HB" at its top.
    glBlockPtr DrawBodyElevation(double x, double yTop, double H, int32_t colour, bool marks);
    // The pier body in the side view, its top centred on (x, yTop), H high, with the bearings when
    // there is no cap beam.
    glBlockPtr DrawBodySide(double x, double yTop, double H, int32_t colour);

    bool HasCap() const { return m_设置盖梁 > 0; }

    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    double m_支座高 = 0.15;
    int32_t m_支座布置 = 0;
    double m_支座纵向间距 = 0.95;
    int32_t m_设置盖梁 = 1;
    double m_盖梁宽度 = 13.0;
    double m_盖梁厚度 = 1.9;
    double m_盖梁中部高 = 1.6;
    double m_盖梁端部高 = 0.8;
    double m_左悬臂长 = 3.5;
    double m_右悬臂长 = 3.5;
    int32_t m_设置挡块 = 1;
    double m_挡块高 = 0.5;
    double m_挡块上部宽 = 0.4;
    double m_挡块下部宽 = 0.4;
    double m_墩顶横向宽 = 6.0;
    double m_墩底横向宽 = 3.0;
    int32_t m_桥墩过渡形式 = 1;
    double m_桥墩等宽段高 = 1.0;
    double m_桥墩渐变段高 = 3.0;
    double m_桥墩纵向宽 = 1.3;
    int32_t m_墩身倒角形式 = 2;
    double m_直线倒角横向宽 = 0.1;
    double m_直线倒角纵向宽 = 0.1;
    double m_圆弧倒角半径 = 0.1;
    int32_t m_设置墩顶扩头 = 0;
    double m_扩头纵向宽 = 1.5;
    int32_t m_设置扩头等宽段 = 0;
    int32_t m_扩头过渡形式 = 1;
    double m_桩基直径 = 1.5;
    double m_承台横向宽 = 6.4;
    double m_承台纵向宽 = 2.3;
    double m_承台厚度 = 2.0;
    int32_t m_桩基横向排数 = 2;
    int32_t m_桩基纵向排数 = 1;
    double m_桩基横向间距 = 3.9;
    double m_桩基纵向间距 = 3.9;
    double m_ScaleStr = 100;
};
