/*
 * Carries out a design's parameter rules. The static builders make rows whose closures write to
 * and read from the design's own fields, and Add keeps them beside a parallel vector of key
 * hashes. SetValue splits each "key=value" entry, finds its row and hands it to Apply. Apply
 * converts the value through Conversion (or the row's custom or text hook), runs the row's
 * follow-up, then compares what the row reports with what was typed to tell the refusal sink why a
 * value was refused or changed. GetValue reads the same rows back, while the parameter lists and
 * PickKey sit beside the rows.
 */
#include "ValueTable.h"

#include "KeyHash.h"
#include "Notify.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>

// Only the magnitude is bounded: above and below stay infinite, so a negative length passes.
ValueTable::Convert ValueTable::Convert::Length(Read read, Unit unit)
{
    Convert c;
    c.read = read;
    c.unit = unit;
    c.maxMagnitude = 1e6;
    return c;
}

ValueTable::Convert ValueTable::Convert::Angle(Read read)
{
    Convert c;
    c.read = read;
    c.above = 0;
    c.below = 180;
    return c;
}

ValueTable::Convert ValueTable::Convert::Count(double most, Read read)
{
    Convert c;
    c.read = read;
    c.atMost = most;
    return c;
}

// The bounds are exclusive, so whole numbers from -32768 to 32767 pass; with a Strict read a
// fraction such as 3.5 passes too, since nothing makes it whole.
ValueTable::Convert ValueTable::Convert::Short(Read read)
{
    Convert c;
    c.read = read;
    c.above = -32769;
    c.below = 32768;
    return c;
}

ValueTable::ValueTable() : ValueTable(Options{}) {}

ValueTable::ValueTable(Options options) : m_options(options) {}

// m_hashes stays index-aligned with m_rows and is computed here with the table's options, which
// are fixed at construction. A key added twice keeps both rows, but Find returns the first.
void ValueTable::Add(Row row)
{
    m_hashes.push_back(HashOf(row.key));
    m_rows.push_back(std::move(row));
}

ValueTable::Row ValueTable::Length(const QString& key, double& field)
{
    return Length(key, field, Convert::Length());
}

// The closures hold a reference to field, so the field must outlive every use of the row. The
// field holds metres and is reported times 100, matching the default Length conversion, which
// scales typed centimetres by 0.01.
ValueTable::Row ValueTable::Length(const QString& key, double& field, Convert convert)
{
    Row r;
    r.key = key;
    r.convert = convert;
    r.store = [&field](double v) { field = v; };
    r.report = [&field] { return Numbers::ToText(field * 100); };
    return r;
}

ValueTable::Row ValueTable::Plain(const QString& key, double& field) { return Plain(key, field, Convert{}); }

ValueTable::Row ValueTable::Plain(const QString& key, double& field, Convert convert)
{
    Row r;
    r.key = key;
    r.convert = convert;
    r.store = [&field](double v) { field = v; };
    r.report = [&field] { return Numbers::ToText(field); };
    return r;
}

ValueTable::Row ValueTable::Count(const QString& key, int32_t& field, Convert convert)
{
    Row r;
    r.key = key;
    r.convert = convert;
    // The cast truncates toward zero, so rounding halves to even is left to a whole read in the
    // Convert.
    r.store = [&field](double v) { field = static_cast<int32_t>(v); };
    r.report = [&field] { return Numbers::ToText(field); };
    return r;
}

ValueTable::Row ValueTable::Text(const QString& key, QString& field)
{
    Row r;
    r.key = key;
    r.storeText = [&field](const QString& v) {
        field = v;
        return true;
    };
    r.report = [&field] { return field; };
    return r;
}

namespace {

// A number made whole with halves to even, or nothing when the result does not fit 32 bits.
std::optional<double> Whole(double v)
{
    // The negated range test also rejects NaN, and infinities fall outside it. Example: 2.5
    // becomes 2, 3.5 becomes 4, and 3e9 gives nothing.
    const double w = Numbers::Round(v, 0);
    if (!(w >= -2147483648.0 && w <= 2147483647.0))
        return std::nullopt;
    return w;
}

} // namespace

std::optional<ValueTable::Converted> ValueTable::Conversion(const Convert& c, const QString& text)
{
    const bool leading = c.read == Read::Leading || c.read == Read::LeadingWhole;
    const std::optional<double> read = leading ? Numbers::LeadingNumber(text) : Numbers::StrictNumber(text);
    if (!read)
        return std::nullopt;
    std::optional<double> v = read;
    if (c.read == Read::LeadingWhole || c.read == Read::StrictWhole)
        v = Whole(*read);
    // Order matters: the number is made whole before the range checks, so the bounds see the whole
    // number. The clamps come after, so a number beyond atMost or atLeast is held, while one
    // beyond above, below or maxMagnitude is refused.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > c.maxMagnitude || !(*v > c.above && *v < c.below))
        return std::nullopt;
    // whole keeps the number before clamping so ChangeOf can tell a clamp from rounding. Example:
    // Count(10) reading "12.5" gives read 12.5, whole 12 and kept 10, so AtMost.
    const double whole = *v;
    if (c.atMost && *v > *c.atMost)
        v = *c.atMost;
    if (c.atLeast && *v < *c.atLeast)
        v = *c.atLeast;
    const Change change = ChangeOf(*read, whole, *v);
    // The unit step comes after the bounds and the change are found, so both work on numbers in
    // the grid's unit.
    switch (c.unit) {
    case Unit::Same:
        break;
    case Unit::TimesHundredth:
        *v *= 0.01;
        break;
    case Unit::OverHundred:
        *v /= 100;
        break;
    }
    return Converted{*v, change};
}

std::optional<double> ValueTable::Number(const Convert& c, const QString& text)
{
    const auto converted = Conversion(c, text);
    return converted ? std::optional<double>(converted->number) : std::nullopt;
}

// The tests make a clamp win over rounding: read 2.5, whole 2, kept 2 gives MadeWhole, while 12.5,
// 12, 10 gives AtMost.
ValueTable::Change ValueTable::ChangeOf(double read, double whole, double kept)
{
    if (kept < whole)
        return Change::AtMost;
    if (kept > whole)
        return Change::AtLeast;
    return whole != read ? Change::MadeWhole : Change::None;
}

int32_t ValueTable::HashOf(const QString& key) const
{
    const bool upper = m_options.lookup == Lookup::UpperKeyHash || m_options.lookup == Lookup::UpperText;
    return KeyHash(upper ? key.toUpper() : key);
}

const ValueTable::Row* ValueTable::Find(const QString& key) const
{
    // With numericKeys, a key such as "7" or "7.4" matches the number 7 against the row hashes in
    // every lookup mode, Text included.
    std::optional<int32_t> number;
    if (m_options.numericKeys) {
        if (const auto n = Numbers::StrictNumber(key)) {
            const auto whole = Whole(*n);
            if (!whole)
                return nullptr; // a key number beyond 32 bits names no parameter
            number = static_cast<int32_t>(*whole);
        }
    }
    // The two hash modes hash any other key. In the text modes number stays empty and the loop
    // compares texts.
    if (!number && (m_options.lookup == Lookup::KeyHash || m_options.lookup == Lookup::UpperKeyHash))
        number = HashOf(key);
    // Linear scan where the first match wins, so an earlier row shadows a later one with an equal
    // key or hash.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const bool found = number ? m_hashes[i] == *number
                                  : m_options.lookup == Lookup::Text ? m_rows[i].key == key
                                                                     : m_rows[i].key.toUpper() == key.toUpper();
        if (found)
            return &m_rows[i];
    }
    return nullptr;
}

void ValueTable::SetValue(const QStringList& vData, bool adjust) const
{
    for (const QString& entry : vData) {
        // split always yields at least one piece, so pieces[0] exists: "a=1=2" gives three pieces
        // and "=5" an empty key.
        const QStringList pieces = entry.split(u'=');
        if (pieces[0].isEmpty())
            continue;
        if (pieces.size() < 2) {
            // No value: the parameter keeps its own, and nothing was typed to report.
            const Row* row = m_options.adjustWithoutValue && adjust ? Find(pieces[0]) : nullptr;
            if (row && row->then)
                row->then({adjust, false});
            continue;
        }
        // Without refuseExtraPieces, the pieces after the second are dropped and only pieces[1] is
        // applied.
        if (pieces.size() > 2 && m_options.refuseExtraPieces)
            continue;
        if (const Row* row = Find(pieces[0]))
            Apply(*row, pieces[0], pieces[1], adjust);
    }
}

namespace {

// Two numbers that a value's way through units and back to text leaves equal.
bool SameNumber(double a, double b)
{
    // The absolute 1e-12 covers values near zero and the relative 1e-9 large ones: 1000 and
    // 1000.0000005 differ by 5e-7, under 1e-6, so they count as equal.
    const double d = std::fabs(a - b);
    return d <= 1e-12 || d <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Why a number the row holds differs from the one typed when its conversion does not say: a
// fraction made whole, else a bound.
QString WhyChanged(double typed, double kept)
{
    // Example: typed 2.5 held as 2 rounds to the held number, giving the whole-number reason.
    // Typed 12.5 held as 10 does not, and 10 < 12.5 gives the AtMost reason.
    if (typed != std::trunc(typed) && SameNumber(Numbers::Round(typed, 0), kept))
        return QStringLiteral("须为整数");
    return kept < typed ? QStringLiteral("超过最大值") : QStringLiteral("小于最小值");
}

// What a conversion's change means to the user.
QString ReasonOf(ValueTable::Change change)
{
    switch (change) {
    case ValueTable::Change::MadeWhole:
        return QStringLiteral("须为整数");
    case ValueTable::Change::AtMost:
        return QStringLiteral("超过最大值");
    case ValueTable::Change::AtLeast:
        return QStringLiteral("小于最小值");
    case ValueTable::Change::None:
        break;
    }
    return QString();
}

} // namespace

void ValueTable::Apply(const Row& row, const QString& key, const QString& value, bool adjust) const
{
    // The report taken before any change is what tells a value the follow-up put back from one it
    // kept.
    const QString before = row.report ? row.report() : QString();
    bool stored = false;
    Change change = Change::None;
    if (row.storeText) {
        stored = row.storeText(value);
    } else if (const auto v = row.custom ? row.custom(value) : Conversion(row.convert, value)) {
        if (row.store)
            row.store(v->number);
        stored = true;
        change = v->change;
    }
    // What the row holds before its follow-up, which may change it again.
    const QString taken = row.report && stored ? row.report() : QString();
    // then runs for taken and refused values alike, and before the report check, so rows without a
    // report still get their follow-up.
    if (row.then)
        row.then({adjust, stored});
    if (!row.report)
        return;

    const QString kept = row.report();
    // typed is read strictly whatever the row's Read, so "12cm" counts as no valid number in the
    // reason even when a Leading read took 12.
    const auto typed = Numbers::StrictNumber(value);
    if (!stored) {
        const QString reason = row.storeText ? QStringLiteral("不是允许的值")
                               : typed       ? QStringLiteral("超出允许范围")
                                             : QStringLiteral("不是有效数值");
        Notify::Refused({key, value, kept, reason, false});
        return;
    }
    // The row's own conversion says why it took the value other than typed, as long as nothing
    // after it changed the value again. Otherwise a follow-up that put the old value back refused
    // the new one.
    const QString textReason = row.storeText && row.textReason ? row.textReason(value) : QString();
    // Example: Count(10) taking "12.5" stores 10 with AtMost. If then leaves 10, kept equals taken
    // and the AtMost reason is used. If then restores the old value, kept differs from taken and,
    // equal to before, marks the value refused.
    const bool explained = (change != Change::None || !textReason.isEmpty()) && kept == taken;
    const bool refused = !explained && kept == before;
    if (row.storeText) {
        if (!textReason.isEmpty())
            Notify::Refused({key, value, kept, textReason, !refused});
        return; // otherwise the text is taken as typed
    }
    const auto held = Numbers::StrictNumber(kept);
    // A held text that is not a number, or one the typed number matches within SameNumber, needs
    // no notice; this forgives the round trip through the 0.01 scaling and the times-100 report.
    if (!held || (typed && SameNumber(*typed, *held)))
        return;
    const QString reason = !typed      ? QStringLiteral("不是有效数值")
                           : explained ? ReasonOf(change)
                           : refused   ? QStringLiteral("超出允许范围")
                                       : WhyChanged(*typed, *held);
    Notify::Refused({key, value, kept, reason, !refused});
}

// Entries come out in Add order; rows without a report are left out.
QStringList ValueTable::GetValue() const
{
    QStringList out;
    for (const Row& r : m_rows)
        if (r.report)
            out << r.key + u'=' + r.report();
    return out;
}

void ValueTable::SetParamLists(std::map<int32_t, QStringList> lists, QStringList otherwise)
{
    m_lists = std::move(lists);
    m_otherwise = std::move(otherwise);
}

QStringList ValueTable::GetParam(int32_t key) const
{
    const auto it = m_lists.find(key);
    // Returns a copy, and an absent key falls back to m_otherwise, which is empty unless
    // SetParamLists gave one.
    return it == m_lists.end() ? m_otherwise : it->second;
}

int32_t ValueTable::PickKey(const QString& key) const
{
    // Each line of list 0 is split on '=' and its second field is compared with key exactly, so
    // the first matching line decides. A line with no third field passes an empty text to
    // PickKeyOf.
    for (const QString& line : GetParam(0)) {
        const QStringList fields = line.split(u'=');
        if (fields.size() > 1 && fields[1] == key)
            return PickKeyOf(fields.size() > 2 ? fields[2] : QString(), key);
    }
    return -1;
}
