#pragma once
// The shear key (Reb挡块, type code 1001): the stopper block on the end of a cap beam, thicker at
// its foot than at its top, with N1 hairpins whose legs run down both faces into the cap beam and
// straight N2 bars along its width on both faces. One A3 sheet at 1:20 with its bar schedule.
#include "RebStr.h"
#include "TableDesign.h"

#include <QString>
#include <cmath>
#include <optional>
#include <vector>

class RebShearKey final : public TableDesign<RebStr> {
public:
    RebShearKey();
    RebShearKey(const RebShearKey&) = delete;
    RebShearKey& operator=(const RebShearKey&) = delete;

    static constexpr int32_t TypeCode = 1001;

    // ---- RebStr ----
    int32_t ID() override { return TypeCode; }
    // The volume reinforcement ratio of one key, from the steel the last schedule weighed.
    QString GetRebInfo() override;
    // The A3 sheet, or (DesignMode) the two views in metres with the report table; no batches.
    glBlockPtr Draw(bool DesignMode = false, const SheetData& vSheetData = std::nullopt) override;
    // Values: keys dispatch by their hash as written, or by their own number when they read as one. No
    // size depends on another, so AutoAdjust changes nothing.

    // What the last drawings stored: the length of one N1 bar (cm), written by the N1 detail, and
    // the steel of one key (kg), written by the schedule. Both 0 until then.
    double StoredN1Length() const { return m_storedN1Length; }
    double StoredSteelWeight() const { return m_storedSteelWeight; }

    // ---- The sheet's parts, each a new block ----
    // In metres, y = 0 on the cap top: the side view (x = 0 midway along the key) and the
    // elevation (x across the thickness, the key's top centred on x = 0).
    glBlockPtr DrawKeySideView();
    glBlockPtr DrawKeyElevation();
    // In metres: the hairpin N1 (stores its length; nothing, and the length kept, where the
    // hairpin has no points) and the straight N2.
    glBlockPtr DrawN1BarDetail();
    glBlockPtr DrawN2BarDetail();
    // In sheet millimetres: the bar schedule centred on x = 0 below y = 0 (stores the steel
    // weight), and the notes.
    glBlockPtr DrawRebTable();
    glBlockPtr DrawNotes(double x, double y);

private:
    // The points P0..P3 of the hairpin: up the outer leg, across the top, down along the sloping
    // face. None for a key without height, since the slope divides by it, nor for one so low that
    // the slope carries the leg beyond any sheet.
    struct Hairpin {
        double x[4], y[4];
    };
    std::optional<Hairpin> N1Points() const;
    // Where a bar that follows the sloping face can stand: within this many metres of the key.
    // The grid's sizes reach 1e4 m; only a face leaning without bound goes further.
    static constexpr double kReach = 1e6;
    static bool WithinReach(double x) { return std::fabs(x) <= kReach; }
    // The hairpin as a polyline's vertices.
    static std::vector<double> HairpinPts(const Hairpin& p);
    // The slope of the inner face: how far it leans per metre of height.
    double Lean() const { return (m_挡块下部厚 - m_挡块上部厚) / m_挡块高; }
    // Regular spaces s from the first bar of a run over `clear` metres, leaving at least 0.02 for
    // the last space (negative when the run has no room); and the bars such a run holds.
    static double Spaces(double clear, double s);
    static double Bars(double clear, double s);
    double N1Spaces() const { return Spaces(m_挡块宽 - 2 * m_钢筋保护层厚, m_N1钢筋间距); }
    double N2Spaces() const { return Spaces(m_挡块高 - 2 * m_钢筋保护层厚, m_N2钢筋间距); }
    bool PadWanted() const { return m_是否设置抗震橡胶块 == 0; }

    // The grid's pick keys of the parameters the drawing shows.
    struct Picks {
        int32_t width, height, top, cover, pad, n1Dia, n2Dia, n1Spacing, n2Spacing, anchorage;
    };

    double m_挡块宽 = 1.7;
    double m_挡块高 = 0.5;
    double m_挡块上部厚 = 0.25;
    double m_挡块下部厚 = 0.35;
    int32_t m_挡块砼标号 = 2;
    double m_钢筋保护层厚 = 0.05;
    int32_t m_是否设置抗震橡胶块 = 0;
    double m_挡块个数 = 2;
    double m_N1钢筋直径 = 16;
    double m_N2钢筋直径 = 10;
    double m_N1钢筋间距 = 0.1;
    double m_N2钢筋间距 = 0.1;
    double m_N1钢筋锚固长 = 0.5;
    double m_storedN1Length = 0;
    double m_storedSteelWeight = 0;
    Picks m_pick{};
};
