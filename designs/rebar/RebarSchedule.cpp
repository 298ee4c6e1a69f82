/*
 * Builds a bar schedule table. NewTable gives a table holding only the header row, and the design
 * appends its bar rows to it. Complete then fills the row totals, adds one row per weight-total
 * line, adds the concrete rows and merges the totals columns. Finally it finishes the block and
 * returns it with the figures kept for the steel ratio.
 */
#include "RebarSchedule.h"

#include "Numbers.h"

#include <QStringList>
#include <cmath>

namespace RebarSchedule {

QString SumRebWeight(const std::vector<RebWeightItem>& items)
{
    QStringList lines;
    qsizetype written = 0; // lines up to the last passing label
    for (const RebWeightItem& t : RebTables::TotalsByLabel(items)) {
        if (!t.Label.isEmpty() && t.Weight > 0 && std::isfinite(t.Weight)) {
            lines << t.Label + u':' + Numbers::Format(Numbers::Round(t.Weight, 2), "0.00");
            written = lines.size();
        } else {
            // The empty line keeps every later label on its own line. Empty lines after the last
            // passing label are cut by mid; for example A 3.456, B 0, C 1 gives
            // "A:3.46\n\nC:1.00".
            lines << QString();
        }
    }
    return lines.mid(0, written).join(u'\n');
}

glTablePtr NewTable(const RebSheet::ScheduleFrame& frame) { return RebSheet::NewSchedule(frame, 0); }

Schedule Complete(const glTablePtr& table, const RebSheet::ScheduleFrame& frame,
                  const RebSheet::TotalsHeadings& headings, double members, const std::vector<Concrete>& concrete)
{
    glTable& t = *table;
    const int32_t last = t.RowS() - 1;
    // Row 0 is the header, so the totals are filled over rows 1 .. last before the weight items
    // are read from those same rows.
    RebSheet::FillTotalsOfRows(t, 1, last);
    Schedule out;
    const int32_t lines = RebSheet::AddWeightTotals(t, SumRebWeight(RebSheet::WeightItems(t, 1, last)), headings,
                                                    members, &out.totalRebWeight);
    for (const Concrete& c : concrete) {
        RebSheet::AddConcreteRow(t, c.grade, c.volume, members);
        // Each row overwrites the volume, so the last concrete row's volume is kept, and no
        // concrete rows leave it at 0.
        out.concreteVolume = c.volume;
    }
    RebSheet::MergeTotalsColumns(t, lines, int32_t(concrete.size()));
    out.block = RebSheet::FinishSchedule(table, frame);
    return out;
}

} // namespace RebarSchedule
