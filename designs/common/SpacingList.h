#pragma once
// A row of column axes kept as one text: the distances between neighbouring axes joined by "+", or
// "0" for a single column. The column piers and the cap beam reinforcement keep their columns so;
// the design stores the list in metres and exchanges it in centimetres.
#include "ValueTable.h"

#include <QString>
#include <optional>
#include <vector>

namespace SpacingList {

// An entry holding more spacings than this is refused: every spacing is a column with its pile
// cap, and a template line of thousands of them would keep the drawing busy for minutes.
inline constexpr int kMostSpacings = 100;
// A spacing piece beyond this many centimetres counts as no number: sums of such pieces reach
// infinity and no bridge has them.
inline constexpr double kLargestPieceCm = 1e6;

// (0, s1, ..., sk): 0, then every piece of the text cut at "+" whose leading number is positive, in
// order; k + 1 columns. An empty text gives (0).
std::vector<double> ParseSpacingList(const QString& list);

// The sum of every element: from the first column axis to the last for a parsed list.
double SumArray(const std::vector<double>& values);

// A stored list in metres as its value entry: each spacing x 100 joined by "+", "0" for none.
QString ToEntry(const QString& stored);

// A value entry's list in centimetres as stored: each spacing x 0.01 joined by "+", "0" for none.
// A piece beyond kLargestPieceCm contributes nothing, like a text; nothing at all (the entry is
// refused) when more than kMostSpacings spacings remain.
std::optional<QString> FromEntry(const QString& entry);

// Why FromEntry keeps a value entry's list other than written, for the first piece it drops or
// reads as another number: "不是有效数值" for a piece that is no number, "超出允许范围" for one not
// positive or beyond kLargestPieceCm. Empty when it keeps every piece as written, and for a single
// 0 (one column).
QString Dropped(const QString& entry);

// The row of a spacing list kept as text in `field`: ToEntry for GetValue, FromEntry for SetValue,
// Dropped for what it says of an entry it changed (a refused entry keeps the list and still
// reaches the row's follow-up).
ValueTable::Row Row(const QString& key, QString& field);

} // namespace SpacingList
