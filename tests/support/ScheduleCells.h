#pragma once
// The cells of a reinforcement design's bar schedule, as the design tests read them.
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
