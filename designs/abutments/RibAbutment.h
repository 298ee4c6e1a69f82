#pragma once
// The rib abutment (Sub肋式台, type code 402): a cap with its back wall, ear walls and shear keys
// on one rib above each pile, the ribs standing on a pile cap over two rows of bored piles.
#include "PiledAbutment.h"

class RibAbutment final : public PiledAbutment {
public:
    RibAbutment();

    static constexpr int32_t TypeCode = 402;

    // ---- SubStr ----
    // The rib height from the levels: what lies between the bearings' top and the pile top less
    // the bearings, cap and pile cap, rounded to millimetres and at least 2 m.
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    SubStrPtr Clone() override;

    // Through the cap, a rib and the pile cap.
    glBlockPtr DrawSideView() override;

private:
    // The underside of the pile cap for the present sizes, where the piles start.
    double PileCapUnderside() const;

    double m_台帽高 = 1.2;
    double m_台帽宽 = 1.6;
    double m_肋板高 = 3.5;
    double m_肋板上部宽 = 1.2;
    double m_肋板下部宽 = 4.1;
    double m_肋板横向宽 = 1.0;
};
