#pragma once
// Syntax rules for parameters that engineers type as small expressions: span combinations, pile
// spacings, station numbers and the crossing angle. The row's label chooses the rule.
#include <QString>

namespace InputRules {

struct Verdict {
    bool Accepted = true;
    QString Message; // shown to the user (title kTitle) before the commit is given up; may be empty
    QString Text;    // the text to commit: the typed one, or the crossing angle brought into range
};

inline const QString kTitle = QStringLiteral("提示");

// Checks `text` typed into the row labelled `label`. A label that names no rule accepts anything.
Verdict Check(const QString& label, const QString& text);

} // namespace InputRules
