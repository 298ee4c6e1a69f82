// The shear key's parameters: the grid's lists, the value entries and the bar runs they give.
#include "RebShearKey.h"

#include "Numbers.h"
#include "RebSheet.h"

#include <cmath>

namespace {

using Convert = ValueTable::Convert;
using Read = ValueTable::Read;
using Unit = ValueTable::Unit;

// Builds two lists, keyed 0 and 1, from the same entries. The reduced one leaves out the width,
// height, both thicknesses and the count of keys.
std::map<int32_t, QStringList> ParamLists()
{
    const QString grade = QStringLiteral("挡块砼标号{C20|C25|C30|C35|C40}=挡块砼标号");
    const QStringList bars = {
        QStringLiteral("钢筋保护层厚=钢筋保护层厚"),
        QStringLiteral("是否设置抗震橡胶块{是|否}=是否设置抗震橡胶块"),
        QStringLiteral("&钢筋参数&N1钢筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N1钢筋直径"),
        QStringLiteral("N2钢筋直径(mm)") + RebTables::DiameterOptions() + QStringLiteral("=N2钢筋直径"),
        QStringLiteral("N1钢筋间距=N1钢筋间距"),
        QStringLiteral("N2钢筋间距=N2钢筋间距"),
        QStringLiteral("N1钢筋锚固长=N1钢筋锚固长"),
    };
    // The full list has 13 entries: the four sizes, the grade, the cover, the rubber-block option
    // and the count, followed by the five bar entries from bars[2] onward.
    const QStringList full = QStringList{
                                 QStringLiteral("&构造参数(cm)&挡块宽=挡块宽"),
                                 QStringLiteral("挡块高=挡块高"),
                                 QStringLiteral("挡块上部厚=挡块上部厚"),
                                 QStringLiteral("挡块下部厚=挡块下部厚"),
                                 grade,
                                 bars[0],
                                 bars[1],
                                 QStringLiteral("挡块个数=挡块个数"),
                             } +
                             bars.mid(2);
    // The grade string carries no section header, so the reduced list adds one in front of it,
    // followed by all seven bar entries.
    const QStringList reduced = QStringList{QStringLiteral("&构造参数(cm)&") + grade} + bars;
    return {{0, full}, {1, reduced}};
}

// Every number is read whole or not at all, and one that is not finite or lies beyond 1e6 in the
// grid's unit is no number: it would overflow the drawing or keep the views busy for minutes.
Convert Strict() { return Convert::Length(Read::Strict); }
// Reads a strict number with no unit conversion and without requiring a whole number.
Convert AsIs() { return Convert::Length(Read::Strict, Unit::Same); }
Convert Whole() { return Convert::Length(Read::StrictWhole, Unit::Same); }

} // namespace

// Unlike the pile foundation, keys are hashed as written, not upper-cased.
RebShearKey::RebShearKey() : TableDesign({ValueTable::Lookup::KeyHash, true, true})
{
    auto length = [this](const QString& key, double& field) { m_table.Add(ValueTable::Length(key, field, Strict())); };
    auto option = [this](const QString& key, int32_t& field) { m_table.Add(ValueTable::Count(key, field, Whole())); };
    // A spacing below 2 cm is taken as 2 cm; also when the value was refused, so a template
    // cannot leave one below it.
    auto spacing = [this](const QString& key, double& field) {
        ValueTable::Row r = ValueTable::Length(key, field, Strict());
        // The lambda holds a reference to the member the row fills, so the clamp acts on that
        // member. For example, 0.015 becomes 0.02.
        r.then = [&field](const ValueTable::Applied&) {
            if (field < 0.02)
                field = 0.02;
        };
        m_table.Add(std::move(r));
    };

    length(QStringLiteral("挡块宽"), m_挡块宽);
    length(QStringLiteral("挡块高"), m_挡块高);
    length(QStringLiteral("挡块上部厚"), m_挡块上部厚);
    length(QStringLiteral("挡块下部厚"), m_挡块下部厚);
    option(QStringLiteral("挡块砼标号"), m_挡块砼标号);
    length(QStringLiteral("钢筋保护层厚"), m_钢筋保护层厚);
    m_table.Add(ValueTable::Plain(QStringLiteral("挡块个数"), m_挡块个数, AsIs())); // neither rounded nor clamped
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N1钢筋直径"), m_N1钢筋直径, Whole()));
    m_table.Add(RebTables::DiameterRow(QStringLiteral("N2钢筋直径"), m_N2钢筋直径, Whole()));
    spacing(QStringLiteral("N1钢筋间距"), m_N1钢筋间距);
    spacing(QStringLiteral("N2钢筋间距"), m_N2钢筋间距);
    option(QStringLiteral("是否设置抗震橡胶块"), m_是否设置抗震橡胶块);
    length(QStringLiteral("N1钢筋锚固长"), m_N1钢筋锚固长);
    m_table.SetParamLists(ParamLists(), {QString()});

    // The values are assigned to Picks by position, so this order must follow the struct's fields.
    auto pick = [this](const char* key) { return m_table.PickKey(QString::fromUtf8(key)); };
    m_pick = {pick("挡块宽"),     pick("挡块高"),     pick("挡块上部厚"), pick("钢筋保护层厚"),
              pick("是否设置抗震橡胶块"), pick("N1钢筋直径"), pick("N2钢筋直径"), pick("N1钢筋间距"),
              pick("N2钢筋间距"), pick("N1钢筋锚固长")};
}

// Counts the whole spacings s that fit in the clear length after 2 cm is taken off. For example,
// clear 1.0 and s 0.15 give 0.98 / 0.15 = 6.53, so 6.
double RebShearKey::Spaces(double clear, double s) { return Numbers::Int((clear - 0.02) / s); }

double RebShearKey::Bars(double clear, double s)
{
    const double k = Spaces(clear, s);
    // Gives k + 1 bars when the remainder clear − k·s is under 1 mm, otherwise k + 2. For example,
    // clear 1.0 and s 0.15 give k = 6 and a remainder of 0.1, so 8 bars.
    return std::fabs(clear - k * s) >= 0.001 ? k + 2 : k + 1;
}

std::optional<RebShearKey::Hairpin> RebShearKey::N1Points() const
{
    const double H = m_挡块高, T1 = m_挡块上部厚, T2 = m_挡块下部厚, c = m_钢筋保护层厚, La = m_N1钢筋锚固长;
    // Rejects a zero, negative or NaN height before H is used as a divisor below.
    if (!(H > 0))
        return std::nullopt;
    Hairpin p{};
    // Points 0 and 1 lie on the outer leg, 1 cm beyond the cover line. Points 0 and 3 are anchored
    // La below the base, and points 1 and 2 are 1 cm above the top cover line.
    p.x[0] = p.x[1] = T1 / 2 - c + 0.01;
    p.y[0] = p.y[3] = -La;
    p.y[1] = p.y[2] = H - c + 0.01;
    p.x[2] = -T1 / 2 + c - 0.01 + 0.01 * (T2 - T1) / H;
    // The inner leg follows the face's slope (T2 − T1) / H. For example, H 1, T1 0.4, T2 0.6, c
    // 0.05 and La 0.5 give x[0] = 0.16, x[2] = −0.158 and x[3] = −0.158 − 0.2 × 1.46 = −0.45.
    p.x[3] = p.x[2] - (T2 - T1) * (H - c + 0.01 + La) / H;
    // If either inner-leg point fails WithinReach, there is no hairpin and the result is empty.
    if (!WithinReach(p.x[2]) || !WithinReach(p.x[3]))
        return std::nullopt;
    return p;
}
