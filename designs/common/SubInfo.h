#pragma once
// The bridge around a support: beams, deck widths, skew, levels and piles. Every substructure
// design owns one for its whole life and its drawings read it; the pier designs write only the
// skew, the abutments also the beam height, widths, key spacing and pile levels. Fields that no
// drawing reads are still kept and copied. Lengths in metres, angles in degrees.
#include <QString>
#include <cstdint>
#include <memory>

struct SubInfo {
    double Station = 0;
    int32_t IndexNO = 0;
    int32_t BridgeType = 2;
    int32_t BeamKeyL = 205;
    int32_t BeamKeyR = 205;
    double BeamHeightL = 2.8;
    double BeamHeightR = 2.8;
    QString BeamSpanL;
    QString BeamSpanR;
    double WidthAll = 24.5;
    double WidthB = 12.0;
    double WidthBL = 6.0;
    double WidthBR = 6.0;
    double WidthS = 0.25;
    double WidthEleva = 0;
    int32_t LorR = -1;
    double Angle = 90; // skew angle; 90 is a square crossing
    int32_t AbutSE = -1;
    double hCenterPos = 0;
    double WidthDL = 10.0;
    double WidthDR = 10.0;
    double hSideTanL = 0;
    double hSideTanR = 0;
    QString hBeamLayoutL = QStringLiteral("3+3+3");
    QString hBeamLayoutR = QStringLiteral("3+3+3");
    double hLayerHeightL = 0.1;
    double hLayerHeightR = 0.1;
    double 桥面铺装厚度 = 0.1;
    double hSupLeft = 0;
    double hSupRight = 0;
    double RoadPtX = 0;
    double RoadPtY = 0;
    double RoadPtAlf = 0;
    double PinsPtX = 0;
    double PinsPtY = 0;
    double PinsDist = 0;
    double ElevaPier = 0;
    double ElevaPierLR = 0;
    double 搭板长 = 10.0;  // approach slab length
    double 桥台偏距 = 0.02; // abutment offset
    double ElevaPileTop = 0;
    double PileLength = 30.0;
    double 桩顶力 = 3000.0; // design vertical force on one pile top, kN
    QString 桩基类型;       // pile design type, printed in the notes

    // A new record with every field copied.
    std::shared_ptr<SubInfo> Clone() const { return std::make_shared<SubInfo>(*this); }

    bool operator==(const SubInfo&) const = default;
};
