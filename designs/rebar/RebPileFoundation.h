#pragma once
// The pile foundation (Reb桩基, type code 1007): the reinforcement cage of one bored pile under a
// cap beam, an abutment cap or a pile cap. Main bars N1 and N2 (half the count each; in the
// segmented layout half of them stop at the cut-off length L1), the spiral N3 with its
// close-pitched top, stiffener rings N4 every 2 m, single hoops or a short spiral N5 in the flared
// top, locating bars N6 and, if chosen, triangular stiffener bars N7. Two A3 sheets: the drawing at
// 1:50 and the bar schedule with the totals of all identical piles.
#include "PileCage.h"
#include "RebStr.h"
#include "TableDesign.h"

#include <QString>

class RebPileFoundation final : public TableDesign<RebStr> {
public:
    RebPileFoundation();
    RebPileFoundation(const RebPileFoundation&) = delete;
    RebPileFoundation& operator=(const RebPileFoundation&) = delete;

    static constexpr int32_t TypeCode = 1007;

    // ---- RebStr ----
    int32_t ID() override { return TypeCode; }
    // Main-bar ratio, main-bar spacing and clear cover; empty for a pile without diameter.
    QString GetRebInfo() override;
    // The drawing and schedule sheets; with value sets the drawing and a batch of schedules;
    // DesignMode: the drawing alone with the report as a table.
    glBlockPtr Draw(bool DesignMode = false, const SheetData& vSheetData = std::nullopt) override;
    // Values: keys dispatch by the hash of their upper-cased text; an entry whose value does not read as
    // a number for a numeric parameter is skipped, the others are applied.

    // ---- The sheets' parts, each a new block ----
    // In sheet millimetres: every view of the drawing sheet in place, the notes with WithNotes.
    // Brings the main-bar count to 6..120, even, and keeps it.
    glBlockPtr DrawReinforcement(bool WithNotes);
    // In metres: the schematic elevation, x = 0 on the pile's axis, y = -1 at the pile top.
    glBlockPtr DrawPileElevation();
    // In sheet millimetres: the schedule, centred on x = 227.5 from y = 180 down. Brings the
    // main-bar count to 6..120, even, and keeps it.
    glBlockPtr DrawRebTable();
    // The notes, their lower left text corner at (x + 5, y).
    glBlockPtr DrawNotes(double x, double y);
    // The cage details with this design's values, bars and pick keys.
    PileCage Cage() const;

private:
    // The grid's pick keys of the parameters the drawing shows.
    struct Picks {
        int32_t diameter, cover, embedment, cutOff, dense, n1n2, n3, n4, n5, n6, n7;
    };

    void ClampCount() { m_N1N2根数 = PileCage::ClampCount(m_N1N2根数); }
    double CageRadius() const { return m_桩基直径 / 2 - m_桩基保护层厚; }

    int32_t m_桩基连接结构 = 0;
    double m_桩基伸入结构距离 = 0.1;
    double m_桩基直径 = 1.3;
    double m_桩基保护层厚 = 0.075;
    double m_主筋扩口宽度 = 0.2;
    double m_主筋收口宽度 = 0.2;
    int32_t m_桩基砼标号 = 1;
    int32_t m_主筋配筋方式 = 0;
    int32_t m_N1N2根数 = 22;
    double m_主筋截断长度L1 = 16;
    int32_t m_是否设桩三角形加强筋 = 0;
    int32_t m_N5钢筋的方式 = 0;
    double m_N3钢筋加密段长 = 8;
    double m_N1N2直径 = 25;
    double m_N3直径 = 10;
    double m_N4直径 = 22;
    double m_N5直径 = 12;
    double m_N6直径 = 12;
    double m_N7直径 = 22;
    double m_桩顶标高 = 0;
    double m_桩底标高 = -30;
    QString m_墩号 = QStringLiteral("左幅1#");
    QString m_桩编号 = QStringLiteral("A");
    QString m_里程 = QStringLiteral("K0+100.000");
    int32_t m_桩根数 = 1;
    Picks m_pick{};
};
