#pragma once
// The seat-plate abutment (sub座板台, type code 403): a body carrying the back wall, ear walls and
// shear keys, standing on a pile cap over two transverse rows of bored piles.
#include "PiledAbutment.h"

class SeatPlateAbutment final : public PiledAbutment {
public:
    SeatPlateAbutment();

    static constexpr int32_t TypeCode = 403;

    // ---- SubStr ----
    // The body height from the levels: what lies between the bearings' top and the pile top less
    // the bearings and the pile cap, rounded to millimetres and at least 3 m.
    void AutoAdjust(int32_t Key = 0) override;
    glBlockPtr DrawPLAN(bool DrawInStructure = true, bool DrawCap = true, int32_t lColor = 0xFFFF00) override;
    glBlockPtr DrawHDM(const GroundPoints& PtsDMX = std::nullopt, bool DimPileLength = false, bool DrawStr = false,
                       double AddPierHeight = 0) override;
    SubStrPtr Clone() override;

    // Through the body and the pile cap; always two piles, one of each row.
    glBlockPtr DrawSideView() override;

private:
    // The underside of the pile cap for the present sizes, where the piles start.
    double PileCapUnderside() const;

    double m_台身高 = 1.5;
    double m_台身厚 = 1.4;
};
