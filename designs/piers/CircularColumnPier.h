#pragma once
// The circular-column pier (Sub圆柱墩, type code 301): a row of round columns across the bridge set
// out by a spacing list, optionally tied together, topped by a cap beam with shear keys or by round
// flared heads, each standing on one bored pile or on a pile cap with piles.
#include "PierCommon.h"
#include "SubInfo.h"
#include "SubStr.h"
#include "TableDesign.h"

#include <QString>
#include <memory>

class CircularColumnPier final : public TableDesign<SubStr> {
public:
    CircularColumnPier();
    CircularColumnPier(const CircularColumnPier&) = delete;
    CircularColumnPier& operator=(const CircularColumnPier&) = delete;

    static constexpr int32_t TypeCode = 301;

    // ---- SubStr ----
    // Recomputes the cantilevers from the columns, the tie beams and the pile caps, whatever the key;
    // the bearing rows stay.
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    // Columns are drawn 6 + AddPierHeight high and piles 5 long whatever their real sizes, which
    // only the labels and texts carry; a ground line keeps its real distance below the pile tops.
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt,
                             const QString& ApplyPileNO = QString()) override;
    // Values: keys are found upper-cased; with AutoAdjust each applied key recomputes what depends on it,
    // also when its value was not a number, and a new spacing list is checked against the cap.
    SubStrPtr Clone() override;

    // The side view (侧面) in metres, along the bridge: one column 6 high.
    glBlockPtr DrawSideView();

    // The design's own bridge record; the design writes only its Angle.
    SubInfo& Info() { return *m_info; }

private:
    // The piles and their cap, which several rows and AutoAdjust size together.
    PierCommon::PileGroup Piles();
    // One column of diameter D, its top centred on (x, yTop), drawn H high and broken at
    // mid-height; when a tie beam meets it (gL or gR above 0) the middle of the shaft is shown
    // between two breaks, a gap gL (gR) high left in its left (right) side.
    glBlockPtr DrawBodyElevation(double x, double yTop, double D, double H, double gL, double gR, int32_t col);
    // One pile of diameter D, its top centred on (x, yTop), drawn L long and broken halfway; its
    // sides start tL and tR below the top where pile tie beams cover them; `dims` adds its diameter.
    glBlockPtr DrawPileShaft(double x, double yTop, double D, double L, double tL, double tR, int32_t col, bool dims);

    bool HasCap() const { return m_设置盖梁 > 0; }

    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    int32_t m_设置盖梁 = 1;
    double m_盖梁宽度 = 13.0;
    double m_盖梁厚度 = 1.4;
    double m_盖梁中部高 = 1.5;
    double m_盖梁端部高 = 0.6;
    double m_左悬臂长 = 1.5;
    double m_右悬臂长 = 1.5;
    int32_t m_设置挡块 = 1;
    double m_挡块高 = 0.3;
    double m_挡块上部宽 = 0.2;
    double m_挡块下部宽 = 0.2;
    double m_支座高 = 0.15;
    int32_t m_支座布置 = 0;
    double m_支座纵向间距 = 1.0;
    QString m_桥墩间距布置 = QStringLiteral("8.5");
    double m_桥墩直径 = 1.2;
    int32_t m_设置桥墩系梁 = 0;
    double m_桥墩系梁位置 = 10.0;
    double m_桥墩系梁宽;
    double m_桥墩系梁高;
    int32_t m_设置墩顶扩头 = 0;
    double m_扩头直径 = 1.7;
    double m_扩头等宽段高 = 0.33;
    double m_扩头渐变段高 = 0.67;
    int32_t m_基础类型 = 0;
    double m_桩基直径 = 1.3;
    int32_t m_设置桩基系梁 = 1;
    double m_桩基系梁宽;
    double m_桩基系梁高;
    double m_承台横向宽 = 2.3;
    double m_承台纵向宽 = 2.3;
    double m_承台厚度 = 2.0;
    int32_t m_桩基横向排数 = 1;
    int32_t m_桩基纵向排数 = 1;
    double m_桩基横向间距 = 3.9;
    double m_桩基纵向间距 = 3.9;
    double m_ScaleStr = 100;
};
