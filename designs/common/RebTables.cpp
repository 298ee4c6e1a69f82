/*
 * Gives bar unit weights and grid diameter options, and writes weight totals as text. Both weight
 * lookups scan one fixed table by exact diameter. The grid option index and the diameter in
 * millimetres convert both ways through kDiameters. DiameterRow binds a caller's field by
 * reference into a ValueTable row. SumRebWeight merges items through TotalsByLabel and writes each
 * total through TotalText.
 */
#include "RebTables.h"

#include "Numbers.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

namespace RebTables {

namespace {

struct UnitWeight {
    double d, full, shortTable; // mm, kg/m; 0: not in that table
};

constexpr std::array<UnitWeight, 15> kWeights = {{
    {6, 0.222, 0},     {8, 0.395, 0.395}, {10, 0.617, 0.617}, {12, 0.888, 0.888}, {14, 1.21, 1.21},
    {16, 1.58, 1.58},  {18, 2.0, 2.0},    {20, 2.47, 2.468},  {22, 2.98, 2.98},   {25, 3.85, 3.85},
    {28, 4.83, 4.83},  {32, 6.31, 6.31},  {36, 7.99, 0},      {40, 9.87, 0},      {50, 15.42, 0},
}};

// The grid's options, index 0 to 10.
constexpr std::array<double, 11> kDiameters = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};

// Linear scan with exact double equality: 20 finds its entry, 20.5 gets nullptr, which both weight
// getters turn into 0.
const UnitWeight* Find(double d)
{
    for (const UnitWeight& w : kWeights)
        if (w.d == d)
            return &w;
    return nullptr;
}

// The text of one total; nothing when the weight to write overflowed.
std::optional<QString> TotalText(const RebWeightItem& t, WeightForm form, int32_t piles)
{
    // Only the pile form multiplies; a product that reaches infinity, or a NaN weight, is left out
    // instead of printed.
    const double w = form == WeightForm::Piles ? t.Weight * piles : t.Weight;
    if (!std::isfinite(w))
        return std::nullopt;
    switch (form) {
    case WeightForm::Colon:
        // Rounds before writing, e.g. 153.584 gives "&16:153.58".
        return t.Label + u':' + Numbers::ToText(Numbers::Round(w, 2));
    case WeightForm::TwoLine:
        return t.Label + QStringLiteral("(Kg):\n") + Numbers::Format(Numbers::Round(w, 1), "0.0");
    case WeightForm::Piles:
        return t.Label + QStringLiteral("(Kg): ") + Numbers::Format(Numbers::Round(w, 1), "0.0");
    }
    // Reached only for a WeightForm value outside the three enumerators.
    return std::nullopt;
}

} // namespace

double GetRebWeight(double d)
{
    const UnitWeight* w = Find(d);
    return w ? w->full : 0;
}

double GetRebWeightShort(double d)
{
    const UnitWeight* w = Find(d);
    return w ? w->shortTable : 0;
}

double GetRebDiameter(int32_t index)
{
    // Out-of-range indexes fall back to 25 mm, e.g. -1 or 11 both give 25.
    return index >= 0 && index < int32_t(kDiameters.size()) ? kDiameters[size_t(index)] : 25;
}

int32_t GetRebIndex(double d)
{
    if (std::isnan(d))
        return 0;
    // Stops one short of the end so anything above 28, e.g. 40, lands on the last index 10; 15
    // gives index 4 (16 mm).
    for (size_t i = 0; i + 1 < kDiameters.size(); ++i)
        if (d <= kDiameters[i])
            return int32_t(i);
    return int32_t(kDiameters.size()) - 1;
}

QString DiameterOptions()
{
    QStringList options;
    for (double d : kDiameters)
        options << u'd' + Numbers::ToText(d);
    return u'{' + options.join(u'|') + u'}';
}

ValueTable::Row DiameterRow(const QString& key, double& field, const ValueTable::Convert& convert)
{
    ValueTable::Row r;
    r.key = key;
    r.convert = convert;
    // The grid sends the index as a double and the cast truncates it, e.g. 2.7 becomes 2 (12 mm);
    // the field is captured by reference, so the row must not outlive it.
    r.store = [&field](double index) { field = GetRebDiameter(int32_t(index)); };
    // A diameter that is not an option reports the next option up, e.g. 15 reports 4, which stores
    // back as 16.
    r.report = [&field] { return Numbers::ToText(GetRebIndex(field)); };
    return r;
}

std::vector<RebWeightItem> TotalsByLabel(const std::vector<RebWeightItem>& items)
{
    std::vector<RebWeightItem> totals;
    for (const RebWeightItem& item : items) {
        bool found = false;
        // Linear search keeps the labels in first-seen order at quadratic cost; labels compare
        // exactly, so "&16" and "&16 " stay separate.
        for (RebWeightItem& t : totals)
            if (t.Label == item.Label) {
                t.Weight += item.Weight;
                found = true;
                break;
            }
        if (!found)
            totals.push_back(item);
    }
    return totals;
}

QString SumRebWeight(const std::vector<RebWeightItem>& items, WeightForm form, int32_t piles)
{
    QStringList lines;
    for (const RebWeightItem& t : TotalsByLabel(items))
        if (!t.Label.isEmpty() && t.Weight > 0)
            if (const auto text = TotalText(t, form, piles))
                lines << *text;
    return lines.join(u'\n');
}

// e.g. 10 gives "^10", 12 gives "&12".
QString DiameterText(double d) { return (d < 12 ? QStringLiteral("^") : QStringLiteral("&")) + Numbers::ToText(d); }

// e.g. index 4 gives "C40".
QString GradeText(double i) { return u'C' + Numbers::ToText(i * 5 + 20); }

} // namespace RebTables
