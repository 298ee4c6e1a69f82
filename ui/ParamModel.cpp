/*
 * Holds the grid's rows and groups and carries out every change to them: parsing goes to
 * ParamLanguage, SetValue loads stored entries and then applies each drop-down's rules, and the
 * Commit methods turn an editor's result into a stored value plus the event to report. Every
 * public method that takes a row index checks it with IsRow and does nothing on a bad one. The
 * drop-down rules only touch ReadOnly, so SetLocked overrides them all.
 */
#include "ParamModel.h"

#include "Numbers.h"
#include "ParamLanguage.h"

#include <algorithm>

namespace {

// Numbers shown after a load keep five decimals, numbers the user commits six; the point stays
// even on whole numbers, which the designs read back as numbers.
const QString kLoadedNumber = QStringLiteral("0.#####");
const QString kCommittedNumber = QStringLiteral("0.######");

QString WithoutLineBreaks(QString text)
{
    text.remove(u'\n');
    text.remove(u'\r');
    return text;
}

} // namespace

ParamModel::ParamModel()
    : Rows(1)
    , Groups(1)
{
    // The constructor names its group; Clear leaves it unnamed.
    Groups[0].Name = ParamLanguage::kDefaultGroup;
}

void ParamModel::SetName(const QStringList& lines) { ParamLanguage::Parse(lines, Rows, Groups); }

void ParamModel::Clear()
{
    Rows.assign(1, ParamRow{});
    Groups.assign(1, ParamGroup{});
}

// A parsed list whose only row has an empty name also counts as empty.
bool ParamModel::IsEmpty() const { return Rows.size() == 1 && Rows[0].Name.isEmpty(); }

bool ParamModel::SetValue(const QStringList& entries)
{
    for (const QString& entry : entries) {
        // Entries without "=" are skipped, as are keys no row has; a key several rows share loads
        // only the first of them.
        const int eq = entry.indexOf(u'=');
        if (eq < 0)
            continue;
        const int32_t row = FindKey(entry.left(eq).trimmed());
        if (row < 0)
            continue;
        // The whole rest is the value: a text may itself hold "=".
        QString value = entry.mid(eq + 1);
        if (Rows[row].IsNumeric) {
            // A number row keeps a value StrictNumber rejects exactly as given.
            if (const auto number = Numbers::StrictNumber(value))
                value = Numbers::Format(*number, kLoadedNumber);
        }
        Rows[row].Value = value;
    }

    // Every drop-down's current choice sets its targets, in row order and without cascading, so a
    // later drop-down has the last word on a target that two of them address.
    for (const ParamRow& row : Rows) {
        if (row.Kind != DropDown)
            continue;
        const QStringList items = ParamLanguage::Items(row.Options);
        // The choice is the value's leading number, rounded; a value naming no option, or a
        // drop-down with no options, sets nothing.
        const int32_t chosen = Numbers::RoundToLong(Numbers::LeadingNumber(row.Value));
        if (chosen < 0 || chosen >= items.size())
            continue;
        const ParamLanguage::ItemRules rules = ParamLanguage::RulesOf(items[chosen]);
        for (const ParamLanguage::Rule& rule : rules.Rules)
            for (int32_t target : ParamLanguage::TargetRows(rule.Target, Rows, false))
                Rows[target].ReadOnly = rule.ReadOnly;
        // The rules before the malformed one were already applied, and the drop-downs after this
        // one are not visited.
        if (!rules.Complete)
            return false;
    }
    return true;
}

QStringList ParamModel::GetValue() const
{
    if (IsEmpty())
        return {QString()};
    QStringList out;
    out.reserve(static_cast<qsizetype>(Rows.size()));
    for (const ParamRow& row : Rows)
        out.append(row.Key + u'=' + row.Value);
    return out;
}

void ParamModel::ApplyDependencies(int32_t row, bool force)
{
    if (!IsRow(row) || Rows[row].Kind != DropDown || Rows[row].Options.isEmpty())
        return;
    const QStringList items = ParamLanguage::Items(Rows[row].Options);
    // Unlike SetValue, the choice must be a strict whole number; anything else leaves every row as
    // it is.
    const auto chosen = Numbers::StrictWhole(Rows[row].Value);
    if (!chosen || *chosen < 0 || *chosen >= items.size())
        return;
    // A malformed rule ends the list here too, without a report; the rules before it still apply.
    const ParamLanguage::ItemRules rules = ParamLanguage::RulesOf(items[*chosen]);
    for (const ParamLanguage::Rule& rule : rules.Rules) {
        // Downwards, so that a drop-down inside a range is passed on after the rows above it in
        // the range were set, and its own rule is not undone by the range.
        for (int32_t target : ParamLanguage::TargetRows(rule.Target, Rows, true)) {
            ParamRow& t = Rows[target];
            // Without force a row already read-only stays so, and an editable one takes the rule.
            if (force || !t.ReadOnly)
                t.ReadOnly = rule.ReadOnly;
            // The nested call runs without force, so the passing on stops after one level, even
            // when a rule addresses its own drop-down.
            if (force && t.Kind == DropDown && !t.Options.isEmpty())
                ApplyDependencies(target, false);
        }
    }
}

ValueChangeArgs ParamModel::Args(const ParamRow& row, const QString& value, int32_t index)
{
    return {row.Name, row.Key, value, index};
}

std::optional<ValueChangeArgs> ParamModel::CommitText(int32_t row, const QString& text)
{
    if (!IsRow(row))
        return std::nullopt;
    ParamRow& r = Rows[row];
    // An entry that is not a number reports nothing and keeps the old value; both sides are
    // compared as formatted text, so "2" after "2.0" is no change.
    if (r.IsNumeric) {
        const auto number = Numbers::StrictNumber(text);
        if (!number)
            return std::nullopt;
        const QString formatted = Numbers::Format(*number, kCommittedNumber);
        if (formatted == r.Value)
            return std::nullopt;
        r.Value = formatted;
    } else {
        // Text is compared trimmed, and stored trimmed with every line break removed.
        if (text.trimmed() == r.Value)
            return std::nullopt;
        r.Value = WithoutLineBreaks(text).trimmed();
    }
    return Args(r, r.Value);
}

std::optional<ValueChangeArgs> ParamModel::CommitDropDown(int32_t row, int32_t chosen)
{
    if (!IsRow(row) || chosen < 0)
        return std::nullopt;
    ParamRow& r = Rows[row];
    // The value is stored as the decimal index; an index beyond the options is stored too and
    // reported with a blank text.
    const QString index = QString::number(chosen);
    if (index == r.Value)
        return std::nullopt;
    const QStringList texts = ParamLanguage::OptionTexts(r.Options);
    r.Value = index;
    return Args(r, chosen < texts.size() ? texts[chosen] : QString(), chosen);
}

std::optional<ValueChangeArgs> ParamModel::CommitCombo(int32_t row, const QString& text)
{
    if (!IsRow(row))
        return std::nullopt;
    ParamRow& r = Rows[row];
    const QString value = text.trimmed();
    // An empty entry reports nothing, so a combo's value cannot be cleared by a commit.
    if (value.isEmpty() || value == r.Value)
        return std::nullopt;
    r.Value = value;
    return Args(r, r.Value);
}

std::optional<ValueChangeArgs> ParamModel::CommitList(int32_t row, const QStringList& chosenItems)
{
    if (!IsRow(row))
        return std::nullopt;
    Rows[row].Value = chosenItems.join(u',');
    return Args(Rows[row], Rows[row].Value);
}

void ParamModel::SetLocked(bool locked)
{
    for (ParamRow& row : Rows)
        row.ReadOnly = locked;
}

QString ParamModel::DisplayValue(int32_t row) const
{
    if (!IsRow(row))
        return QString();
    const ParamRow& r = Rows[row];
    if (r.Kind != DropDown)
        return r.Value;
    // A drop-down value that is not a number is shown as stored; a number is rounded to pick the
    // option text.
    const auto number = Numbers::StrictNumber(r.Value);
    if (!number)
        return r.Value;
    const QStringList texts = ParamLanguage::OptionTexts(r.Options);
    const int32_t n = Numbers::RoundToLong(*number);
    return n >= 0 && n < texts.size() ? texts[n] : QString();
}

int32_t ParamModel::FindKey(const QString& key) const
{
    // Both lookups return the first matching row, or -1.
    const auto it = std::find_if(Rows.begin(), Rows.end(), [&](const ParamRow& r) { return r.Key == key; });
    return it == Rows.end() ? -1 : static_cast<int32_t>(it - Rows.begin());
}

int32_t ParamModel::FindPickKey(int32_t pickKey) const
{
    const auto it = std::find_if(Rows.begin(), Rows.end(), [&](const ParamRow& r) { return r.PickKey == pickKey; });
    return it == Rows.end() ? -1 : static_cast<int32_t>(it - Rows.begin());
}
