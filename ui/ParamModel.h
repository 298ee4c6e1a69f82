#pragma once
// The parameter grid's rows and groups, and everything the grid does to them that needs no screen:
// reading a design's definition lines, loading and reading back value entries, the read-only rules
// of drop-down choices, and deciding whether what the user entered is a change worth reporting.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// One parameter: one non-empty definition line.
struct ParamRow {
    QString Name;           // label in the name column
    QString Value;          // number, free text, option index, or chosen items joined by ","
    int32_t Group = 0;      // index into the grid's groups
    bool IsNumeric = false; // a number row (text box that only takes numbers)
    float Y = -1000;        // top on the grid surface; -1000 while the line is not laid out
    int32_t Line = 0;       // 1-based display line, 0 while not counted
    int32_t Kind = 0;       // 0 text box, 1 drop-down list, 2 editable combo, 3 multi-select list
    QString Options;        // option items separated by "|"
    int32_t PickKey = 0;    // links the parameter to the dimensions that show it
    QString Key;            // name under which the design exchanges the value
    bool ReadOnly = false;
    QString Help;
};

struct ParamGroup {
    bool Expanded = false;
    QString Name;
    float Y = -1000;
    int32_t Line = 0;
};

// What the grid reports to its host after a commit.
struct ValueChangeArgs {
    QString ParamName;
    QString ParamKey;
    QString Value;          // the new value; for a drop-down the chosen option's text
    int32_t ComboIndex = -1; // the chosen option's index for a drop-down, else -1
};

class ParamModel
{
public:
    enum Kind : int32_t { TextBox = 0, DropDown = 1, EditableCombo = 2, MultiSelect = 3 };

    // One empty row and the default group, not expanded: the grid before the first list.
    ParamModel();

    std::vector<ParamRow> Rows;
    std::vector<ParamGroup> Groups;

    // Replaces rows and groups by those the definition lines describe (every group expanded,
    // every value empty).
    void SetName(const QStringList& lines);
    // One empty row and one unnamed collapsed group.
    void Clear();
    // A grid without rows holds one row whose name is empty.
    bool IsEmpty() const;
    bool IsRow(int32_t row) const { return row >= 0 && row < static_cast<int32_t>(Rows.size()); }

    // Loads key=value entries into the rows whose keys they name, then applies the read-only rules
    // of every drop-down's current choice. Returns false when a malformed rule stopped it; what
    // was loaded before that stays.
    bool SetValue(const QStringList& entries);
    // One "key=value" entry per row, in row order; one empty entry for a grid without rows.
    QStringList GetValue() const;

    // The read-only rules of a drop-down's current choice, as a user edit applies them: with
    // `force` every addressed row takes the rule and an addressed drop-down passes its own
    // current choice on once more (without force, which only ever makes rows read-only).
    void ApplyDependencies(int32_t row, bool force);

    // Commits of the four editors. Each returns the event to raise, or nothing when the row keeps
    // its value (not a number, unchanged, nothing chosen).
    std::optional<ValueChangeArgs> CommitText(int32_t row, const QString& text);
    std::optional<ValueChangeArgs> CommitDropDown(int32_t row, int32_t chosen);
    std::optional<ValueChangeArgs> CommitCombo(int32_t row, const QString& text);
    // A multi-select list reports on every close, changed or not.
    std::optional<ValueChangeArgs> CommitList(int32_t row, const QStringList& chosenItems);

    // Every row read-only (or editable), whatever the drop-downs' rules said.
    void SetLocked(bool locked);

    // What the value column shows: a drop-down's option text (blank when the index names no
    // option), every other value as stored.
    QString DisplayValue(int32_t row) const;

    int32_t FindKey(const QString& key) const;
    int32_t FindPickKey(int32_t pickKey) const;

private:
    static ValueChangeArgs Args(const ParamRow& row, const QString& value, int32_t index = -1);
};
