/*
 * Converts spacing lists between the stored metre text and the centimetre entry. ParseSpacingList
 * seeds a leading 0 for the first axis and appends positive pieces. Joined skips that seed and
 * scales the rest. FromEntry filters and limits the pieces, and Dropped gives the reason text for
 * what it changed. Row binds a field by reference to these conversions.
 */
#include "SpacingList.h"

#include "Numbers.h"

#include <QStringList>

namespace SpacingList {

namespace {

// The spacings of a list with each one multiplied by `factor`, joined by "+"; "0" for none.
QString Joined(const std::vector<double>& parsed, double factor)
{
    // Only the seed 0 means a single column.
    if (parsed.size() < 2)
        return QStringLiteral("0");
    QStringList texts;
    for (size_t i = 1; i < parsed.size(); ++i)
        texts << Numbers::ToText(parsed[i] * factor);
    return texts.join(u'+');
}

} // namespace

std::vector<double> ParseSpacingList(const QString& list)
{
    std::vector<double> out{0};
    if (list.isEmpty())
        return out;
    for (const QString& piece : list.split(u'+')) {
        const double v = Numbers::LeadingNumber(piece);
        // Non-numbers and non-positive pieces vanish silently, e.g. "3+abc+-2+4" gives (0, 3, 4).
        if (v > 0)
            out.push_back(v);
    }
    return out;
}

double SumArray(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum;
}

QString ToEntry(const QString& stored) { return Joined(ParseSpacingList(stored), 100); }

std::optional<QString> FromEntry(const QString& entry)
{
    std::vector<double> parsed{0};
    // The parsed seed 0 fails v > 0, so only this vector's own seed remains.
    for (double v : ParseSpacingList(entry))
        if (v > 0 && v <= kLargestPieceCm)
            parsed.push_back(v);
    // The seed is not a spacing and is excluded from the count.
    if (static_cast<int>(parsed.size()) - 1 > kMostSpacings)
        return std::nullopt;
    return Joined(parsed, 0.01);
}

QString Dropped(const QString& entry)
{
    const QStringList pieces = entry.split(u'+');
    for (const QString& piece : pieces) {
        const auto v = Numbers::StrictNumber(piece);
        if (!v)
            return QStringLiteral("不是有效数值");
        // A lone "0" is the single-column form and gets no reason.
        const bool oneColumn = pieces.size() == 1 && *v == 0;
        if (!oneColumn && !(*v > 0 && *v <= kLargestPieceCm))
            return QStringLiteral("超出允许范围");
    }
    return QString();
}

ValueTable::Row Row(const QString& key, QString& field)
{
    ValueTable::Row r;
    r.key = key;
    // On refusal the field keeps its old list and the row reports false.
    r.storeText = [&field](const QString& value) {
        const auto list = FromEntry(value);
        if (list)
            field = *list;
        return list.has_value();
    };
    r.textReason = Dropped;
    r.report = [&field] { return ToEntry(field); };
    return r;
}

} // namespace SpacingList
