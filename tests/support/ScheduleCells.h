#pragma once
// The cells of a reinforcement design's bar schedule, as the design tests read them.
#include "glBlock.h"
#include "glTable.h"

#include <QStringList>
#include <gtest/gtest.h>

// The cells of row r, as the schedule keeps them.
inline QStringList RowTexts(const glTable& t, int32_t r)
{
    QStringList out;
    for (int32_t c = 0; c < t.ColS(); ++c)
        out << t.Cell(r, c)->Text;
    return out;
}

// The table of a design's schedule, which its block holds alone.
template <class Design>
glTablePtr ScheduleOf(Design& d)
{
    const glBlockPtr b = d.DrawRebTable();
    EXPECT_EQ(b->Count(), 1);
    return std::dynamic_pointer_cast<glTable>(b->Item(1));
}
