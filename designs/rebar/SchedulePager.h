#pragma once
// A batch of bar schedules: the drawing sheet of the design's current values, then one schedule
// for each value set (value entries joined by "|", applied without adjusting, keys left out
// keeping what the set before gave them), in two columns of a fixed number of tables a sheet,
// every sheet tagged with its page. The design's values are put back afterwards, whatever
// happens on the way.
#include "RebSheet.h"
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

// A pile design's own operations as a batch sees them: its values, applied without adjusting,
// its drawing sheet with the notes and its schedule.
template <class Design>
Source SourceOf(Design& d)
{
    return {
        [&d] { return d.GetValue(); },
        [&d](const QStringList& entries) { d.SetValue(entries, false); },
        [&d] { return d.DrawReinforcement(true); },
        [&d] { return d.DrawRebTable(); },
    };
}

// The ordinary drawing: the drawing sheet in its A3 frame at x 0, the schedule with a border and
// the title "钢筋材料数量表" on the sheet beside it.
glBlockPtr TwoSheets(const Source& design);

// The model view: `drawing` (without frame or notes) and, under the title "配筋信息" 10 above it,
// the report as a table centred on x 320 with its top at `top`; the drawing alone for no report.
glBlockPtr Overview(glBlockPtr drawing, const QString& report, const RebSheet::ReportFrame& frame, double top);

} // namespace SchedulePager
