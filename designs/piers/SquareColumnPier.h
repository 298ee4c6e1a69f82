#pragma once
// The square-column pier (Sub方柱墩, type code 302): a row of rectangular columns across the bridge,
// placed by a spacing list, optionally joined by a tie beam and topped by a cap beam with shear
// keys or by flared heads; each column stands on its own pile cap with bored piles, the pile caps
// optionally joined by pile tie beams.
#include "PierCommon.h"
#include "SubInfo.h"
#include "SubStr.h"
#include "TableDesign.h"

#include <QString>
#include <memory>

class SquareColumnPier final : public TableDesign<SubStr> {
public:
    SquareColumnPier();
    SquareColumnPier(const SquareColumnPier&) = delete;
    SquareColumnPier& operator=(const SquareColumnPier&) = delete;

    static constexpr int32_t TypeCode = 302;

    // ---- SubStr ----
    // Recomputes the bearing rows, both cantilevers (centring the column row on the cap), the tie
    // beams and the pile caps, whatever the key.
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    // Every column is drawn 6 + AddPierHeight long whatever the real height; the real pier height
    // is kept (PierHeight) and a ground line keeps its real distance below the pile caps.
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    glBlockPtr DrawStructure(const GroundPoints& PtsDMX = std::nullopt,
                             const QString& ApplyPileNO = QString()) override;
    // Values: keys are found upper-cased; with AutoAdjust each applied key recomputes what depends on it,
    // also when its value was not a number, and a spacing list that does not fit the cap beam is
    // reported (the list stays as entered).
    SubStrPtr Clone() override;

    // The side view (侧面) in metres, along the bridge: one column, always 6 long.
    glBlockPtr DrawSideView();

    // The design's own bridge record; the design writes only its Angle.
    SubInfo& Info() { return *m_info; }
    // The real pier height the last elevation computed: bearing level less bearings, cap middle
    // depth and pile top level.
    double PierHeight() const { return m_pierHeight; }

private:
    // The piles and their cap, which several rows and AutoAdjust size together.
    PierCommon::PileGroup Piles();
    // One column whose top is centred on (x, y), its shaft `length` long below the flared head;
    // `transverse` takes the sizes across the bridge (the elevation), else along it (the side view).
    glBlockPtr DrawBodyElevation(double x, double y, double length, bool transverse, int32_t colour) const;

    bool HasCap() const { return m_设置盖梁 > 0; }
    // Flared heads stand only on columns without a cap beam.
    bool HasFlare() const { return m_设置盖梁 == 0 && m_设置墩顶扩头 > 0; }
    // The shaft's top below the column top: the flare's two segments when there is one.
    double FlareHeight() const { return HasFlare() ? m_扩头等宽段高 + m_扩头渐变段高 : 0; }
    void CheckSpacing() const;

    std::shared_ptr<SubInfo> m_info = std::make_shared<SubInfo>();
    double m_支座高 = 0.15;
    int32_t m_支座布置 = 0;
    double m_支座纵向间距 = 0.95;
    int32_t m_设置盖梁 = 1;
    double m_盖梁宽度 = 13.0;
    double m_盖梁厚度 = 1.9;
    double m_盖梁中部高 = 1.5;
    double m_盖梁端部高 = 0.6;
    double m_左悬臂长 = 1.5;
    double m_右悬臂长 = 1.5;
    int32_t m_设置挡块 = 1;
    double m_挡块高 = 0.3;
    double m_挡块上部宽 = 0.2;
    double m_挡块下部宽 = 0.2;
    QString m_桥墩间距布置 = QStringLiteral("8.5");
    double m_桥墩横向宽 = 1.3;
    double m_桥墩纵向宽 = 1.3;
    int32_t m_墩身倒角形式 = 2;
    double m_直线倒角横向宽 = 0.1;
    double m_直线倒角纵向宽 = 0.1;
    double m_圆弧倒角半径 = 0.1;
    int32_t m_设置桥墩系梁 = 0;
    double m_桥墩系梁位置 = 10.0;
    double m_桥墩系梁宽 = 0.8;
    double m_桥墩系梁高 = 1.1;
    int32_t m_设置墩顶扩头 = 0;
    double m_扩头横向宽 = 1.5;
    double m_扩头纵向宽 = 1.5;
    int32_t m_扩头过渡形式 = 1;
    double m_扩头等宽段高 = 0.33;
    double m_扩头渐变段高 = 0.67;
    double m_桩基直径 = 1.5;
    int32_t m_设置桩基系梁 = 1;
    double m_桩基系梁宽 = 1.0;
    double m_桩基系梁高 = 1.3;
    double m_承台横向宽 = 2.3;
    double m_承台纵向宽 = 2.3;
    double m_承台厚度 = 2.0;
    int32_t m_桩基横向排数 = 1;
    int32_t m_桩基纵向排数 = 1;
    double m_桩基横向间距 = 3.9;
    double m_桩基纵向间距 = 3.9;
    double m_ScaleStr = 100;
    double m_pierHeight = 0;
};
