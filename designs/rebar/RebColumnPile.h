#pragma once
// The pier column with pile (Reb柱桩, type code 1003): the reinforcement of a round pier column
// standing on a bored pile of larger diameter under a cap beam. Column main bars N1 flaring into
// the cap beam, pile main bars N2 and N3 (in the segmented layout N2 stops at the cut-off length
// L1), single hoops or a short spiral N5 in the flared top, the column and pile spirals N6 and N7,
// stiffener rings N4 (column) and N8 (pile) every 2 m, locating bars N9 and, if chosen,
// triangular stiffener bars N10. Two A3 sheets: the drawing at 1:50 and the material quantity
// table of column and pile.
#include "PileCage.h"
#include "RebStr.h"
#include "TableDesign.h"

#include <QString>

class RebColumnPile final : public TableDesign<RebStr> {
public:
    RebColumnPile();
    RebColumnPile(const RebColumnPile&) = delete;
    RebColumnPile& operator=(const RebColumnPile&) = delete;

    static constexpr int32_t TypeCode = 1003;

    // ---- RebStr ----
    int32_t ID() override { return TypeCode; }
    // The pile's main-bar ratio, both main-bar spacings and both clear covers; empty for a pile
    // without diameter.
    QString GetRebInfo() override;
    // The drawing and table sheets; with value sets the drawing and a batch of tables, eight to a
    // sheet; DesignMode: the drawing alone with the report as a table.
    glBlockPtr Draw(bool DesignMode = false, const SheetData& vSheetData = std::nullopt) override;
    // Values: keys dispatch by the hash of their text as written, a numeric key by its number; an entry
    // whose value does not read as a number for a numeric parameter is skipped, the others are
    // applied.

    // ---- The sheets' parts, each a new block ----
    // In sheet millimetres: every view of the drawing sheet in place, the notes with WithNotes.
    // Brings the main-bar count to 6..120, even, and keeps it.
    glBlockPtr DrawReinforcement(bool WithNotes);
    // In metres: the schematic elevation, x = 0 on the column's axis, y = -1 at the column top.
    glBlockPtr DrawPileElevation();
    // In sheet millimetres: the material quantity table, centred on x = 227.5 from y = 180 down.
    // Brings the main-bar count to 6..120, even, and keeps it.
    glBlockPtr DrawRebTable();
    // The notes, their lower left text corner at (x + 5, y).
    glBlockPtr DrawNotes(double x, double y);
    // The cage details with this design's values, bars and pick keys.
    PileCage Cage() const;

private:
    // The grid's pick keys of the parameters the drawing shows.
    struct Picks {
        int32_t columnDiameter, columnCover, pileDiameter, pileCover, cutOff, dense;
        int32_t bars[11]; // N1直径 .. N10直径 at 1 .. 10
    };

    void ClampCount() { m_N1根数 = PileCage::ClampCount(m_N1根数); }
    double ColumnRadius() const { return m_墩柱直径 / 2 - m_墩柱保护层厚; }
    double PileRadius() const { return m_桩基直径 / 2 - m_桩基保护层厚; }
    // The bar diameters by mark, N1 .. N10 at 1 .. 10.
    double Bar(int32_t mark) const { return m_diameter[size_t(mark)]; }

    double m_墩柱保护层厚 = 0.05;
    double m_桩基保护层厚 = 0.075;
    double m_主筋扩口宽度 = 0.2;
    double m_主筋收口宽度 = 0.2;
    int32_t m_墩柱砼标号 = 2;
    int32_t m_桩基砼标号 = 1;
    int32_t m_主筋配筋方式 = 0;
    int32_t m_N1根数 = 22;
    double m_主筋截断长度L1 = 16;
    int32_t m_是否设桩三角形加强筋 = 0;
    int32_t m_N5钢筋的方式 = 0;
    double m_N7钢筋加密段长 = 8;
    double m_diameter[11] = {0, 25, 25, 25, 22, 12, 10, 10, 22, 12, 22}; // mm
    QString m_墩号 = QStringLiteral("左幅1#");
    QString m_桩编号 = QStringLiteral("A");
    QString m_里程 = QStringLiteral("K0+100.000");
    double m_墩顶标高 = 10;
    double m_桩顶标高 = 0;
    double m_桩底标高 = -30;
    double m_墩柱直径 = 1.2;
    double m_桩基直径 = 1.3;
    Picks m_pick{};
};
