#pragma once
// The pile cap reinforcement (Reb承台, type code 1006): a rectangular cap on a grid of bored
// piles, with bottom bars N1 (across) and N3 (along) in one to three layers, loop bars N2, top
// bars N4, U-shaped side bars N5 and vertical ties N6. The drawing holds the plan, two vertical
// sections, the bar details, the bar schedule with the cap and cushion concrete, and the notes,
// on one, two or three A3 sheets by the cap's size. The views and details write the bar counts and
// lengths that the schedule of the same drawing prints.
#include "RebStr.h"
#include "TableDesign.h"

#include <QString>

class RebPileCap final : public TableDesign<RebStr> {
public:
    RebPileCap();
    RebPileCap(const RebPileCap&) = delete;
    RebPileCap& operator=(const RebPileCap&) = delete;

    static constexpr int32_t TypeCode = 1006;

    // ---- RebStr ----
    int32_t ID() override { return TypeCode; }
    // The volume reinforcement ratio: the weight the last schedule left over the cap's volume now;
    // "" when the cap has no volume.
    QString GetRebInfo() override;
    // The sheets; both arguments are ignored.
    glBlockPtr Draw(bool DesignMode = false, const SheetData& vSheetData = std::nullopt) override;
    // Values: keys dispatch by their hash as written, or by their own number when they read as one; pieces
    // after a second "=" are ignored; a value that cannot be read for its field skips the entry.

    // ---- The drawing's parts, each a new block ----
    // In metres about the cap's centre (plan) or the centre of the section (sections).
    glBlockPtr DrawPileCapPlan();          // writes the N1, N3, N4 counts and the tie count
    glBlockPtr DrawTransverseSection();    // I-I / II-II; writes the N5 count
    glBlockPtr DrawLongitudinalSection();  // V-V / VI-VI; writes the N5 count
    glBlockPtr DrawBarDetailN1N2();        // writes the lengths of 1, 1a (with a second layer), 2
    glBlockPtr DrawBarDetailN3N4();        // writes the lengths of 3, 3a (with a second layer), 4
    glBlockPtr DrawBarDetailN5N6();        // writes the lengths of 5 and 6
    // In sheet millimetres: the schedule centred on x = 0 below y = 0, and the notes.
    glBlockPtr DrawRebTable();
    glBlockPtr DrawNotes(double x, double y);

    // ---- What the last drawing left (0 before any) ----
    struct Stored {
        int32_t n1Count, n3Count, n4Count, n5Count, n6Count; // 16-bit counts
        double n1, n1a, n2, n3, n3a, n4, n5, n6;             // one bar, cm
        double totalRebWeight;                               // kg, one cap
        double concreteVolume;                               // m3
    };
    Stored Quantities() const;

    // The number of sheets the drawing takes by the cap's size: 1, 2 or 3.
    int32_t Sheets() const;

private:
    struct Picks {
        int32_t width, length, thickness, pileDia, pileSpacingX, pileSpacingY, cushion, cover, n1Height, n1Dia,
            n1Spacing, n2Dia, n3Dia, n3Spacing, n4Dia, n5Dia, n5Spacing, n6Dia;
    };
    void AddRows();
    // In the detail of 5 and 6, metres right of its origin: the side bar's legs (left and right
    // alike), and the tie's hook ends.
    double SideBarReach() const;
    double TieDetailX() const;
    void AdjustWidthAcross(bool resetSpacing);
    void AdjustWidthAlong(bool resetSpacing);
    // What adjusting a pile-layout value changes, kept to be put back when the widths or spacings
    // it gives are lengths no entry takes.
    struct PileLayout {
        double B, L, sx, sy;
        int32_t nx, ny, n3;
    };
    PileLayout PilesNow() const;
    void SetPiles(const PileLayout& l);

    double m_承台横向宽 = 6.6;
    double m_承台纵向宽 = 2.6;
    double m_承台厚度 = 2.5;
    double m_桩基直径 = 1.6;
    int32_t m_桩基横向排数 = 1;
    int32_t m_桩基纵向排数 = 0;
    double m_桩基横向间距 = 4.0;
    double m_桩基纵向间距 = 2.0;
    int32_t m_承台砼标号 = 1;
    double m_垫层砼厚度 = 0.2;
    int32_t m_垫层砼标号 = 0;
    double m_钢筋保护层厚 = 0.1;
    int32_t m_承台个数 = 1;
    int32_t m_N1钢筋布置层数 = 1;
    double m_N1钢筋离下缘距离 = 0.2;
    double m_N1钢筋直径 = 25;
    double m_N1钢筋间距 = 0.1;
    double m_N2钢筋直径 = 20;
    int32_t m_N3主筋布置层数 = 0;
    double m_N3钢筋直径 = 20;
    double m_N3钢筋间距 = 0.15;
    double m_N4钢筋直径 = 16;
    double m_N5钢筋直径 = 16;
    double m_N5钢筋间距 = 0.15;
    double m_N6钢筋直径 = 12;
    int32_t m_N6钢筋横向间距 = 1;
    int32_t m_N6钢筋纵向间距 = 1;

    double m_TotalRebWeight = 0;
    double m_ConcreteVolume = 0;
    int32_t m_N1BarCount = 0, m_N3BarCount = 0, m_N4BarCount = 0, m_N5BarCount = 0, m_N6TieCount = 0;
    double m_N1BarLength = 0, m_N1aBarLength = 0, m_N2BarLength = 0, m_N3BarLength = 0, m_N3aBarLength = 0,
           m_N4BarLength = 0, m_N5BarLength = 0, m_N6TieLength = 0;

    Picks m_pick{};
};
