#pragma once
// The bar schedule of the cap beam and the pile cap, laid on the shared seven-column frame: the
// designs write their bar rows; this fills the total lengths and weights from the cells, totals the
// weights per diameter (always two decimals), adds the per-diameter rows, one or two concrete
// rows, and keeps the figures the designs report their steel ratio from.
#include "RebSheet.h"
#include "RebTables.h"
#include "glBlock.h"
#include "glTable.h"

#include <QString>
#include <vector>

namespace RebarSchedule {

// The weights added up by label (exact comparison), in the order the labels first occur; line i
// is the i-th label & ":" & its weight with two decimals, for a label that is not empty and whose
// weight is above 0 (and finite). A failing label before a passing one leaves its line empty; none
// is written after the last passing one. The lines are joined by line feeds.
QString SumRebWeight(const std::vector<RebWeightItem>& items);

// A concrete row: its grade text ("C30砼") and the volume of one member (m3).
struct Concrete {
    QString grade;
    double volume;
};

// The finished schedule and what it keeps for the steel ratio: the bar weight of one member as the
// per-diameter rows show it (each rounded to 2 decimals), and the volume of the last concrete row.
struct Schedule {
    glBlockPtr block;
    double totalRebWeight = 0;
    double concreteVolume = 0;
};

// A new table of the frame with its header row only; the design appends its bar rows with
// RebSheet::AppendRow and writes columns 0, 1, 2, 3 and 5 of each.
glTablePtr NewTable(const RebSheet::ScheduleFrame& frame);

// Completes a table whose rows 1 .. last are bar rows: columns 4 and 6, one row per line of the
// weight totals (an empty line adds none), the concrete rows in order, the merges, the frame's
// heights, digits and title, centred on x = 0. `members` is the number of members in the bridge.
Schedule Complete(const glTablePtr& table, const RebSheet::ScheduleFrame& frame,
                  const RebSheet::TotalsHeadings& headings, double members, const std::vector<Concrete>& concrete);

} // namespace RebarSchedule
