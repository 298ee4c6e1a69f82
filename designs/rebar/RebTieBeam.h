#pragma once
// The tie beam (Reb系梁, type code 1004): the beam joining the two columns of a bent, between
// their piles (round columns) or the columns themselves (square columns), with N1 bars in a top
// and a bottom layer, N2 bars on the side faces and N3 stirrups standing in groups, each group
// embracing a run of N1 bars. One A3 sheet at 1:50 with its bar schedule.
#include "RebStr.h"
#include "TableDesign.h"

#include <QString>
#include <vector>

class RebTieBeam final : public TableDesign<RebStr> {
public:
    RebTieBeam();
    RebTieBeam(const RebTieBeam&) = delete;
    RebTieBeam& operator=(const RebTieBeam&) = delete;

    static constexpr int32_t TypeCode = 1004;

    // ---- RebStr ----
    int32_t ID() override { return TypeCode; }
    // The volume reinforcement ratio of one beam.
    QString GetRebInfo() override;
    // The A3 sheet, or (DesignMode) the views in metres with the report table; no batches.
    glBlockPtr Draw(bool DesignMode = false, const SheetData& vSheetData = std::nullopt) override;
    // Values: keys dispatch by their hash as written, or by their own number when they read as one.

    // The stirrup groups "a-b,c-d" as the drawings read them: full-width commas taken as commas,
    // pieces that are not two different whole numbers dropped, each clamped to the N1 bars.
    QString GetHoopGroups() const;
    // The length of beam the views show (metres): the column spacing, at most 7.5.
    double DrawnLength() const { return m_drawnLength; }

    // ---- The sheet's parts, each a new block ----
    // In metres: section 1-1 with the stirrup shapes beside it, origin at the top edge's middle.
    glBlockPtr DrawBeamSection();
    // One stirrup shape, its top-left corner at (BaseX, BaseY); ShapeIndex 0 marks it "3", k
    // marks it "3" and the k-th lower-case letter.
    glBlockPtr DrawHoopShape(double BaseX, double BaseY, double HoopWidth, int32_t ShapeIndex, bool LabelAbove);
    // In metres: the straight bars N1 and N2 with their callouts, along y = 0.
    glBlockPtr DrawBarDetails();
    // In metres: elevation (origin on the top edge midway between the columns) and plan (origin
    // on the beam's axis).
    glBlockPtr DrawBeamElevation();
    glBlockPtr DrawBeamPlan();
    // In sheet millimetres: the bar schedule centred on x = 0 below y = 0, and the notes.
    glBlockPtr DrawRebTable();
    glBlockPtr DrawNotes(double x, double y);

private:
    struct Group {
        int32_t start, end; // N1 bar numbers, start < end
    };
    // The groups of GetHoopGroups.
    std::vector<Group> HoopGroups() const;

    // Regular spaces of a run of bars at spacing s over the length W; none for a spacing of zero
    // or less, which has no run to count.
    static double Spaces(double W, double s);
    double N1Spaces() const;      // m1: the N1 count is m1 + 2
    double N1Count() const { return N1Spaces() + 2; }
    double N2Count() const;       // per side face
    double StirrupSpaces() const; // m3: the stirrup count is m3 + 1
    // From a column's axis to where the beam meets it: the half chord of the pile at the beam's
    // side faces (round columns), half the column (square ones).
    double HalfChord() const;
    double PileHalfChord() const;
    double ClearLength() const;
    // The length (cm, 2 decimals) of one stirrup of a group.
    double HoopLength(const Group& g) const;
    void SetDefaultHoops();
    void SetDrawnLength();
    // Where the elevation and the plan stand along the beam: the left column's axis xa, its half
    // chord e, the beam's end face xf, the bars' left end xs, the stirrup spaces m3, the rest r
    // at either end and the first stirrup x0.
    struct Along {
        double xa, e, xf, xs, m3, r, x0;
    };
    Along AlongBeam() const;
    // The stirrup chain and the clear length along y, as both views show them.
    void DrawStirrupChain(glBlock& blk, const Along& a, double y) const;
    // cover, spaced run, cover from lo to hi along x = at (vertical) or y = at.
    void DrawCoverChain(glBlock& blk, bool vertical, double at, double lo, double hi, double dist,
                        const QString& label, int32_t pick) const;
    // A run of stirrups from x0 at spacing s3, those left of x = -0.1: the views draw each
    // half and mirror it. Nothing for a spacing below 0.01 or a run too long to draw.
    std::vector<double> LeftStirrups(double x0) const;

    // The grid's pick keys of the parameters the drawing shows.
    struct Picks {
        int32_t cover, width, height, n1Spacing, n2Spacing, n3Spacing, n1Dia, n2Dia, groups, spacing, pierDia,
            pileDia, pierAcross, pierAlong;
    };

    int32_t m_桥墩类型 = 0;
    double m_桥墩直径 = 1.2;
    double m_桩基直径 = 1.3;
    double m_桥墩横向宽 = 1.2;
    double m_桥墩纵向宽 = 1.2;
    int32_t m_墩身倒角形式 = 0;
    double m_直线倒角横向宽 = 0.1;
    double m_直线倒角纵向宽 = 0.1;
    double m_圆弧倒角半径 = 0.1;
    double m_桥墩间距 = 5.5;
    double m_系梁宽度 = 0.8;
    double m_系梁高度 = 1.1;
    double m_钢筋保护层厚 = 0.06;
    int32_t m_系梁砼标号 = 2;
    int32_t m_系梁个数 = 1;
    double m_N1钢筋直径 = 16;
    double m_N2钢筋直径 = 12;
    double m_N3钢筋直径 = 12;
    double m_N1钢筋间距 = 0.1;
    double m_N2钢筋间距 = 0.15;
    double m_N3钢筋间距 = 0.15;
    QString m_N3所箍起终点钢筋序号 = QStringLiteral("1-6,3-8");
    double m_drawnLength = 5.5;
    Picks m_pick{};
};
