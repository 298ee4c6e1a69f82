#pragma once
// The cells of a reinforcement design's bar schedule, as the design tests read them.
#include "Numbers.h"
#include "glTable.h"

#include <QStringList>

// The cells of row r, as the schedule keeps them.
inline QStringList RowTexts(const glTable& t, int32_t r)
{
    QStringList out;
    for (int32_t c = 0; c < t.ColS(); ++c)
        out << t.Cell(r, c)->Text;
    return out;
}

// A cell as the table draws it: a number with its column's decimals, any other text as kept.
inline QString Shown(const glTable& t, int32_t r, int32_t c)
{
    const glTableCellPtr cell = t.Cell(r, c);
    const auto v = Numbers::StrictNumber(cell->Text);
    return v && cell->NumDigitsAfterDecimal >= 0 ? Numbers::FormatFixedDigits(*v, cell->NumDigitsAfterDecimal)
                                                 : cell->Text;
}

// Columns from..to of row r as the table draws them (by default a bar row's mark to its weight).
inline QStringList ShownRow(const glTable& t, int32_t r, int32_t from = 3, int32_t to = 9)
{
    QStringList out;
    for (int32_t c = from; c <= to; ++c)
        out << Shown(t, r, c);
    return out;
}
