#pragma once
// The cap beam reinforcement (Reb盖梁, type code 1002): the beam across the bridge on one or more
// pier columns, with top and bottom main bars N1 and N2 at every bar position across its
// thickness, bent-up bars N3a, N3b and N3c and edge reinforcing bars held in welded skeletons of
// two kinds (A and B), closed stirrups round groups of bar positions, and side distribution bars.
// Its parameters and layouts, every bar's length, the bar details and the bar schedule; lengths
// along a skewed cap are the square ones divided by the skew factor.
#include "glLine.h"
#include "glTable.h"
#include "RebCapBeamStyle.h"
#include "RebStr.h"
#include "TableDesign.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class RebCapBeam final : public TableDesign<RebStr> {
public:
    RebCapBeam();
    RebCapBeam(const RebCapBeam&) = delete;
    RebCapBeam& operator=(const RebCapBeam&) = delete;

    static constexpr int32_t TypeCode = 1002;

    // ---- RebStr ----
    int32_t ID() override { return TypeCode; }
    // The volume reinforcement ratio of one cap from the last schedule drawn; "" before any.
    QString GetRebInfo() override;
    // DesignMode false: the three A3 sheets side by side (elevation, plan and distribution bars;
    // skeletons and bar details; sections, stirrup details, schedule and notes). True: the views
    // unframed in metres, with the steel ratio in a table below the plan. No batches.
    glBlockPtr Draw(bool DesignMode = false, const SheetData& vSheetData = std::nullopt) override;
    // Values: keys dispatch by their hash as written, or by their own number when they read as one; an
    // entry with a second "=" is skipped, and so is a value that cannot be read for its field.

    // The figures of the last schedule drawn (0 before any): bar weight (kg, as the per-diameter
    // rows show it) and concrete volume (m3) of one cap.
    double TotalRebWeight() const { return m_TotalRebWeight; }
    double ConcreteVolume() const { return m_ConcreteVolume; }

    // ---- What every bar of the cap is measured in ----
    // The five cover lines of the elevation (origin at the top face's middle, y up, metres): left
    // end (down), left soffit slope, middle soffit (left to right), right soffit slope (from the
    // right end inward), right end (down); each end joined to its neighbour where their lines cross.
    struct CoverLines {
        glLinePtr leftEnd, leftSlope, middle, rightSlope, rightEnd;
    };
    // The layout every bar is drawn and counted in, computed afresh from the values.
    struct Layout {
        double k;                      // skew factor: lengths along the cap are divided by it
        std::vector<double> spacings;  // (0, s1 .. sm) in metres, square to the bridge
        double S;                      // s1 + .. + sm
        std::vector<double> axes;      // pier axes along the cap, x from the cap's middle
        double n;                      // bar spacings across the thickness (may be negative)
        double positions;              // bar positions n + 1; 0 when n is out of range
        double pitch;                  // of the positions; 0 for fewer than two
        CoverLines cover;
    };
    Layout Geometry() const;
    double SkewFactor() const;
    CoverLines CoverOutline() const;

    // The stirrup layout as the drawings read it (the field stays as typed).
    QString ParseStirrupLayout() const;

    // ---- Which skeleton carries which bar ----
    enum class Skeleton { None, A, B };
    // The sheets, the elevation and the edge bars: named in either list whose letter the order holds.
    bool InEitherSkeleton(const QString& item) const;
    // The bent-up bars: type A when A names the mark and the order holds an "A", else type B
    // likewise, else none.
    Skeleton SkeletonOfBentBar(const QString& mark) const;
    // The bars a skeleton of `type` holds: those its list names; for type B only those A does not.
    bool HeldBySkeleton(Skeleton type, const QString& item) const;

    // ---- Main bars N1 (top) and N2 (bottom), metres ----
    double GetN1Length() const;
    double GetN2Length() const;
    // DetailMode non-zero: the dimensioned detail; 0: the bar as it lies in an elevation.
    glBlockPtr DrawN1Bar(int32_t DetailMode);
    glBlockPtr DrawN2Bar(int32_t DetailMode);

    // ---- Bent-up bars N3a, N3b, N3c (index 0, 1, 2) ----
    struct BentBarLevels {
        int32_t top, bottom; // outer diameters below the top cover line / above the bottom one
        int32_t index;
        bool cut;
    };
    // The levels of a mark's bar; nothing when no skeleton in use carries it.
    std::optional<BentBarLevels> BentBarLevelsOf(int32_t index) const;
    struct Segment {
        double x1, y1, x2, y2;
        double Length() const;
    };
    enum class Foot { BottomLine, Cantilever, None };
    struct BentLeg {
        Segment leg; // from the bend point to the foot (1 m long when no foot is found)
        Foot foot;
        std::optional<Segment> piece; // the end piece of length h at the foot, when it stays one
    };
    struct BentPier {
        double axis, dL, dR;
        Segment top;
        BentLeg left, right;
        std::optional<Segment> runBefore; // through bar: the bottom run from the previous pier's right foot
        double length;                    // P_i, the bar of this pier alone
    };
    struct BentBarLayout {
        std::vector<BentPier> piers;
        double through; // L_T
        double first, last, mid;
    };
    BentBarLayout LayBentBar(const BentBarLevels& levels) const;
    // The mark's rows in the schedule; false (and none) when it has no bar or no length.
    // The bar over the whole cap as it lies in an elevation (DetailMode 0: weld marks and labels)
    // or as the sheet's dimensioned detail; nothing when no skeleton in use carries the mark.
    glBlockPtr DrawN3aBar(int32_t DetailMode);
    glBlockPtr DrawN3bBar(int32_t DetailMode);
    glBlockPtr DrawN3cBar(int32_t DetailMode);
    glBlockPtr DrawBentBar(const BentBarLevels& levels, int32_t DetailMode, const QString& mark);
    bool N3aRows(glTable& table);
    bool N3bRows(glTable& table);
    bool N3cRows(glTable& table);
    bool BentBarRows(glTable& table, const BentBarLevels& levels);

    // ---- Edge reinforcing bars: top (mark 4, 4a ..) and bottom (5, or 4 without top bars) ----
    bool TopEdgeBarRows(glTable& table);
    bool BottomEdgeBarRows(glTable& table);
    glBlockPtr DrawTopEdgeBar(int32_t DetailMode);
    glBlockPtr DrawBottomEdgeBar(int32_t DetailMode);

    // ---- Stirrups ----
    // A stirrup position the counts classify: on a pier's side (pier >= 0) or in an end zone
    // (pier -1), on the left or the right, on a soffit slope with its measured height or full.
    struct StirrupPosition {
        double x;
        int32_t pier;
        bool left;
        bool onSlope;
        double height;
    };
    // Called for every position that may stand on a slope; those well clear of both slopes are
    // only counted.
    using StirrupVisitor = std::function<void(const StirrupPosition&)>;
    struct StirrupCounts {
        double q1 = 0, h1 = 0, q2 = 0, h2 = 0, q3 = 0, h3 = 0;
    };
    // Square cap: full-height (q1, h1) and slope stirrups (q2, h2 mean + allowance).
    StirrupCounts CountStirrups(const StirrupVisitor& visit = {}) const;
    // Skewed cap: span stirrups (q1), end-zone stirrups clear of (q2) and on the slopes (q3, h3).
    StirrupCounts CountStirrupsSkewed(const StirrupVisitor& visit = {}) const;
    // The stirrups of a standard zone z long between two densified ones: z over the standard
    // spacing when it is whole, else pairs from both ends and one more for a big enough rest.
    double StandardZoneStirrups(double z) const;
    // The same zone as the views draw it: `count` spacings when whole; else `count` spacings from
    // each end, the rest between them and, when the rest is big enough, one in the middle.
    struct StandardZone {
        bool whole;
        double count, rest;
        bool middle;
    };
    StandardZone StandardZoneOf(double z) const;
    struct StirrupGroup {
        double first, last;   // bar positions
        double left, width;   // across the thickness, from its middle
        int32_t letter;       // 0 for a single distinct width, else 1, 2 .. by distinct width
    };
    std::vector<StirrupGroup> StirrupGroupsOf(const Layout& g) const;
    bool StirrupRows(glTable& table);

    // ---- Side distribution bars (mark g, and g & "a" for the shorter ones) ----
    bool DistributionBarRows(glTable& table);
    glBlockPtr DrawDistributionBar();
    glBlockPtr DrawShortDistributionBar();

    // ---- Views (metres, each about its own origin) ----
    // The elevation of one skeleton kind: its bars, the pier axes, two dimension rows along the top.
    glBlockPtr DrawSkeleton(bool IsSkeletonB);
    // Section 1-1 at a pier axis (false) or 2-2 at mid-span (true), origin at the top's middle.
    glBlockPtr DrawCapSection(bool IsMidSpan);
    // The slope stirrups' smallest, largest and mean height (allowance added; the mean only
    // when one stands on a slope), as the counts find them.
    struct HeightRange {
        double min = 0, max = 0, avg = 0;
        bool any = false;
    };
    HeightRange StirrupHeightRange() const;
    HeightRange StirrupHeightRangeSkewed() const;
    // Every stirrup shape per group and kind; empty without groups.
    glBlockPtr DrawStirrupDetail();
    // One shape with its top-left corner at (x, y) after pushing y by 0.2 (up or down).
    glBlockPtr DrawStirrupShape(double x, double& y, double width, double hmin, double hmax, double h,
                                const QString& mark, int32_t letterIndex, bool up);
    glBlockPtr DrawRebarElevation();
    // A column stub whose top centre is (x, y), cut by its break symbol (the left half alone with
    // HalfOnly).
    glBlockPtr DrawColumnStubs(double x, double y, bool HalfOnly);
    glBlockPtr DrawRebarPlan();
    // The notes with their heading, in sheet millimetres about (x, y).
    glBlockPtr DrawNotes(double x, double y);

    // ---- Schedule ----
    // In sheet millimetres, centred on x = 0 below y = 0; keeps the weight and the volume.
    glBlockPtr DrawRebTable();

private:
    void AddRows();
    glBlockPtr DrawBentBarOf(int32_t index, int32_t DetailMode);
    // The stirrup mark: 4, one more each for top-edge and bottom-edge bars in use.
    double StirrupMark() const;
    // "/Cos" and the skew's complement in degrees on a skewed cap, else "".
    QString SkewSuffix() const;
    // "骨架A" when its list names a bent-up bar, else "非骨架A"; likewise B.
    QString SkeletonTitle(bool IsSkeletonB) const;
    // The standard stirrups from xl to xr (the ends of two densified zones, V apart) of a span whose
    // middle is at `mid`, drawn through `stirrup`, within the budget; their chains along y through
    // `dim`(from, to, offset, text, pick, prefix), a whole zone's chain from xr back to xl with
    // `wholeBackward`.
    using ChainDim = std::function<void(double, double, double, const QString&, int32_t, const QString&)>;
    void DrawStandardZone(double xl, double xr, double V, double mid, const std::function<void(double)>& stirrup,
                          const ChainDim& dim, RebCapBeamStyle::LineBudget& budget, bool wholeBackward) const;
    // Stores the layouts the position count asks for (nothing when it is out of range).
    void RegenSkeletonOrder();
    void RegenStirrupLayout();
    void PadSkeletonOrder();
    double PositionSpacings() const; // n, from the current values
    bool PositionsInRange(double n) const;

    double OuterDiameterM() const; // of the main bars, metres
    bool TopEdgeBars() const { return InEitherSkeleton(QStringLiteral("上缘加强筋")); }
    bool BottomEdgeBars() const { return InEitherSkeleton(QStringLiteral("下缘加强筋")); }
    // Letters `letter` among the first `count` of the order, or in all of it.
    double LettersInOrder(QChar letter, double count) const;
    // Edge bars per position: the A skeletons when A holds the bar and the order has an "A".
    double EdgeBarsPerPosition(const QString& item) const;
    // The half length of a top-edge bar over pier i of P: rounded down to 0.1 m.
    double TopEdgeHalf(const Layout& g, size_t i) const;
    struct TopEdgeBar {
        double from, to, axis;
        QString letter;
    };
    std::vector<TopEdgeBar> TopEdgeBarsOf(const Layout& g) const;
    // The levels clear of the soffit slopes (full) and those meeting one, with the mean straight
    // length of the latter (allowance included; 0 without any).
    struct DistributionLevels {
        double full, shortCount, shortMean;
    };
    DistributionLevels ClassifyDistributionLevels(const Layout& g) const;
    double DistributionMark() const;
    struct SlopeTally {
        double full = 0, slope = 0, sum = 0; // positions clear of a slope, on one, their heights
    };
    void ClassifyStirrup(const Layout& g, double x, int32_t pier, bool left, SlopeTally& tally,
                         const StirrupVisitor& visit) const;
    // The run x + j * step for j = first .. last, stopping before the first position at or beyond
    // `end` when one is given.
    void ClassifyRun(const Layout& g, double x, double step, double first, double last, std::optional<double> end,
                     int32_t pier, bool left, SlopeTally& tally, const StirrupVisitor& visit) const;
    double DistributionLeg(double k) const;
    double DistributionAllowance() const;   // the two bar diameters, metres
    double DistributionStraight(double k) const; // of the full-length bar
    glBlockPtr DrawDistributionShape(double straight, const QString& mark, bool average);
    // A bar row at the bottom of the schedule: mark, diameter text, the length of one bar (cm,
    // written to a tenth; nothing leaves the cell empty), the count and the unit weight text.
    static void AppendBarRow(glTable& table, const QString& mark, const QString& diameter,
                             std::optional<double> lengthCm, double count, const QString& unitWeight);
    // The main-bar diameter as the main-bar-sized bars write it, "&" whatever the size.
    QString MainBarText() const;
    int32_t Pick(const char* key) const;

    double m_盖梁宽度 = 14.95;
    double m_盖梁厚度 = 1.7;
    double m_盖梁中部高 = 1.5;
    double m_盖梁端部高 = 0.8;
    double m_左悬臂长 = 2.175;
    double m_右悬臂长 = 2.175;
    QString m_桥墩间距布置 = QStringLiteral("9");
    int32_t m_桥墩类型 = 0;
    double m_桥墩直径 = 1.3;
    double m_桥墩横向宽 = 1.3;
    double m_桥墩纵向宽 = 1.3;
    int32_t m_盖梁砼标号 = 2;
    double m_钢筋保护层厚 = 0.05;
    double m_斜交角度 = 90;
    int32_t m_绘图比例 = 50;
    double m_主筋直径 = 28;
    double m_主筋间距 = 0.1;
    QString m_A类骨架包含钢筋 = QStringLiteral("弯起筋N3b,弯起筋N3c");
    QString m_B类骨架包含钢筋 = QStringLiteral("上缘加强筋,弯起筋N3a,下缘加强筋");
    QString m_骨架钢筋排列顺序 = QStringLiteral("ABABABABABABABABA");
    std::array<int32_t, 3> m_N3钢筋类型 = {0, 0, 0}; // N3a, N3b, N3c
    double m_墩顶内侧距离 = 0.3;
    double m_墩顶外侧距离 = 0.3;
    double m_弯起钢筋间距 = 0.5;
    double m_弯起钢筋弯钩长 = 0.3;
    double m_箍筋直径 = 12;
    double m_箍筋标准间距 = 0.15;
    double m_箍筋加密间距 = 0.1;
    double m_悬臂箍筋间距 = 0.15;
    double m_柱顶箍筋加密段长 = 1.5;
    QString m_箍筋配筋方式 = QStringLiteral("1-7,4-14,11-17");
    double m_分布钢筋直径 = 12;
    double m_分布钢筋间距 = 0.15;
    int32_t m_盖梁个数 = 1;

    double m_ConcreteVolume = 0;
    double m_TotalRebWeight = 0;
    double m_previousSpacings = 0; // n before the entry being applied
};
