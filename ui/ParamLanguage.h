#pragma once
// The definition language in which every design writes its parameter list:
//
//   [&group&]head=key[=code[=hint]]
//
// The head is the label, optionally followed by "{options}" and a kind letter ("$" text or
// editable combo, "L" multi-select list, "!" read-only; a bare head is a number). Options are
// separated by "|"; in a drop-down each option may carry rules "target#flag" after ";" that make
// other rows read-only (flag 0) or editable, a target being a row index, a range "4-13" or a key.
#include "ParamModel.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ParamLanguage {

// The label of the default group, opened when a list starts without a group of its own.
inline const QString kDefaultGroup = QStringLiteral("基本参数");

// Rows and groups of a list of definition lines; empty lines make no row. A list without rows
// gives one empty row and one unnamed, collapsed group.
void Parse(const QStringList& lines, std::vector<ParamRow>& rows, std::vector<ParamGroup>& groups);

// The option items of a head's braces, and the text each one shows (the item before its ";").
QStringList Items(const QString& options);
QString ItemText(const QString& item);
QStringList OptionTexts(const QString& options);

struct Rule {
    QString Target;
    bool ReadOnly = false;
};

// The rules of one drop-down option, in order. A rule without a flag is malformed: the rules
// before it are kept and `Complete` is false, because applying stops at it.
struct ItemRules {
    std::vector<Rule> Rules;
    bool Complete = true;
};
ItemRules RulesOf(const QString& item);

// The rows a rule's target addresses, in the order they are set: an index outside the rows
// addresses nothing, a key the first row with that key, a range every row inside it, walked
// upwards or, for `downward`, from its second number down to its first.
std::vector<int32_t> TargetRows(const QString& target, const std::vector<ParamRow>& rows, bool downward);

} // namespace ParamLanguage
