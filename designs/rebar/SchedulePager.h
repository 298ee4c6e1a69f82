#pragma once
// A batch of bar schedules: the drawing sheet of the design's current values, then one schedule
// for each value set (value entries joined by "|", applied without adjusting, keys left out
// keeping what the set before gave them), in two columns of a fixed number of tables a sheet,
// every sheet tagged with its page. The design's values are put back afterwards, whatever
// happens on the way.
#include "glBlock.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace SchedulePager {

// What the batch asks of the design.
struct Source {
    std::function<QStringList()> values;               // GetValue
    std::function<void(const QStringList&)> apply;     // SetValue without adjusting
    std::function<glBlockPtr()> drawing;               // the drawing sheet's content, notes included
    std::function<glBlockPtr()> schedule;              // one schedule of the values as they stand
};

struct Pages {
    int32_t perColumn;   // tables stacked in each of the two columns of a sheet
    QString drawingName; // the title strip of the drawing sheet
};

glBlockPtr Draw(const QStringList& sets, const Pages& pages, const Source& design);

} // namespace SchedulePager
