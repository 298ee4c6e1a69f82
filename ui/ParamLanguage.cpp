/*
 * Turns definition lines into parameter rows and groups, and reads the option items and read-only
 * rules that drop-down choices carry. Parse splits each line on "=", opens groups from "&"
 * prefixes and hands the remaining head to ReadHead for name, kind, options and read-only state.
 * RulesOf and TargetRows then work on one option item at a time: the first gives its rules, the
 * second the row indices one rule's target names.
 */
#include "ParamLanguage.h"

#include "KeyHash.h"
#include "Numbers.h"

#include <algorithm>

namespace ParamLanguage {

namespace {

enum Field { Head = 0, KeyField = 1, Code = 2, Hint = 3 };

// A missing field reads as an empty string, so a line with only a head gets an empty key and code.
QString FieldAt(const QStringList& fields, int index) { return index < fields.size() ? fields[index] : QString(); }

// The help text of a line without a hint: the label as written, without its options.
QString HelpFromHead(const QString& head)
{
    // With no "&" lastIndexOf gives -1 and the whole head is kept; for "Width{a|b}" the help is
    // "Width".
    QString help = head.mid(head.lastIndexOf(u'&') + 1);
    const int brace = help.indexOf(u'{');
    return brace >= 0 ? help.left(brace) : help;
}

// Name, kind, options and read-only state, all decided by the head's braces and last character.
void ReadHead(const QString& head, ParamRow& row)
{
    if (head.contains(u'}')) {
        const QChar kind = head.back().toUpper();
        const bool lettered = kind == u'$' || kind == u'L' || kind == u'!';
        const int open = head.indexOf(u'{');
        row.Name = open >= 0 ? head.left(open) : QString();
        const int from = open + 1;
        // The options end before the closing brace, and before the kind letter when there is one:
        // for "Type{a|b}$" (size 10) open is 4, from 5, to 8, so the options are "a|b".
        const int to = static_cast<int>(head.size()) - (lettered ? 2 : 1);
        row.Options = to > from ? head.mid(from, to - from) : QString();
        // Any other last character, "}" included, makes a drop-down; a "!" keeps the text-box kind
        // and only sets read-only.
        if (kind == u'$')
            row.Kind = ParamModel::EditableCombo;
        else if (kind == u'L')
            row.Kind = ParamModel::MultiSelect;
        else if (kind == u'!')
            row.ReadOnly = true;
        else
            row.Kind = ParamModel::DropDown;
        return;
    }
    // Without braces, a trailing "$" or "!" is cut off and gives a text row, editable or
    // read-only; any other head, an empty one too, is a number row named by the whole head.
    const QChar last = head.isEmpty() ? QChar() : head.back();
    if (last == u'$' || last == u'!') {
        row.Name = head.chopped(1);
        row.ReadOnly = last == u'!';
    } else {
        row.Name = head;
        row.IsNumeric = true;
    }
}

} // namespace

void Parse(const QStringList& lines, std::vector<ParamRow>& rows, std::vector<ParamGroup>& groups)
{
    rows.clear();
    groups.clear();
    int32_t group = -1;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'=');
        QString head = fields[Head];
        // "&Frame&Height" opens the group "Frame" and leaves "Height" as the row's head; with a
        // single "&" the group is unnamed and the head is what follows it.
        if (head.startsWith(u'&')) {
            const int last = head.lastIndexOf(u'&');
            groups.push_back({true, last > 0 ? head.mid(1, last - 1) : QString()});
            ++group;
            head = head.mid(last + 1);
        } else if (group < 0) {
            // Rows that come before any group head belong to the default group.
            groups.push_back({true, kDefaultGroup});
            group = 0;
        }

        ParamRow row;
        // Only the fourth field is the hint; a line with fewer fields takes its help from the
        // head.
        row.Help = fields.size() > Hint ? fields[Hint] : HelpFromHead(head);
        row.Key = FieldAt(fields, KeyField);
        row.PickKey = PickKeyOf(FieldAt(fields, Code), row.Key);
        row.Group = group;
        ReadHead(head, row);
        rows.push_back(std::move(row));
    }
    if (rows.empty()) {
        rows.assign(1, ParamRow{});
        groups.assign(1, ParamGroup{});
    }
}

QStringList Items(const QString& options)
{
    return options.isEmpty() ? QStringList() : options.split(u'|');
}

QString ItemText(const QString& item)
{
    const int semicolon = item.indexOf(u';');
    return semicolon >= 0 ? item.left(semicolon) : item;
}

QStringList OptionTexts(const QString& options)
{
    QStringList texts = Items(options);
    for (QString& t : texts)
        t = ItemText(t);
    return texts;
}

ItemRules RulesOf(const QString& item)
{
    ItemRules out;
    QStringList rules = item.split(u';');
    rules.removeFirst(); // the option's text
    for (QString rule : rules) {
        // Both "#" and "," separate a target from its flag: the item "Round;4-13#0;W,1" gives the
        // rule 4-13 read-only, then W editable.
        const QStringList parts = rule.replace(u'#', u',').split(u',');
        // An empty rule, as after a trailing ";", also has fewer than two parts and marks the list
        // incomplete.
        if (parts.size() < 2) {
            out.Complete = false;
            break;
        }
        out.Rules.push_back({parts[0], Numbers::LeadingNumber(parts[1]) == 0});
    }
    return out;
}

std::vector<int32_t> TargetRows(const QString& target, const std::vector<ParamRow>& rows, bool downward)
{
    const int32_t last = static_cast<int32_t>(rows.size()) - 1;
    std::vector<int32_t> out;
    if (const auto index = Numbers::StrictNumber(target)) {
        const int32_t i = Numbers::RoundToLong(*index);
        if (i >= 0 && i <= last)
            out.push_back(i);
        return out;
    }
    if (target.contains(u'-')) {
        const QStringList ends = target.split(u'-');
        // Rows outside the list are skipped, so the walk need not go past its ends.
        const int32_t first = std::max(Numbers::RoundToLong(Numbers::LeadingNumber(ends[0])), 0);
        const int32_t second = std::min(Numbers::RoundToLong(Numbers::LeadingNumber(ends[1])), last);
        // With ten rows "4-13" gives 4 to 9, or 9 down to 4 for downward; a first end past the
        // second gives no rows.
        for (int32_t i = first; i <= second; ++i)
            out.push_back(i);
        if (downward)
            std::reverse(out.begin(), out.end());
        return out;
    }
    const QString key = target.trimmed();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ParamRow& r) { return r.Key == key; });
    if (it != rows.end())
        out.push_back(static_cast<int32_t>(it - rows.begin()));
    return out;
}

} // namespace ParamLanguage
