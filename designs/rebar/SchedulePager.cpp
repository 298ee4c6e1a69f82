/*
 * Lays out bar schedules on A3 sheets. Draw applies each value set to the design and stacks its
 * schedule into a two-column group. Each full group goes on its own sheet, 420 wide, to the right
 * of the drawing sheet at x 0. A Restore guard reapplies the values saved before the first set,
 * whether Draw returns or throws. TwoSheets and Overview compose the ordinary drawing and the
 * model view from the same design calls.
 */
#include "SchedulePager.h"

namespace SchedulePager {

namespace {

constexpr double kSheet = 420; // A3 sheets side by side

// Puts the design's values back when the batch ends, also when a schedule fails half way.
class Restore {
public:
    // The values are read here, before any set is applied, so the destructor puts back the state
    // the batch started from.
    explicit Restore(const Source& design) : m_design(design), m_saved(design.values()) {}
    ~Restore() { m_design.apply(m_saved); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    const Source& m_design;
    QStringList m_saved;
};

// The tables of one sheet, centred on the sheet's middle, with its border and title.
void PlaceSheet(glBlock& result, const glBlockPtr& group, int32_t sheet)
{
    const Scope e = group->GetScope();
    const double x = kSheet * sheet;
    // Moves the centre of the group's extent to (x + 220, 140) at scale 1.
    group->Change((e[0] + e[3]) / 2, (e[1] + e[4]) / 2, x + 220, 140, 0, 1);
    result.AddBlock(group);
    result.AddFrameNoName(x, 0);
    result.AddCrossSectionName(x + 220, 270, QStringLiteral("钢筋材料数量表"), QString());
}

} // namespace

glBlockPtr Draw(const QStringList& sets, const Pages& pages, const Source& design)
{
    const Restore restore(design);
    glBlockPtr result = design.drawing();
    result->AddFrameA3(0, 0, pages.drawingName, QStringLiteral("S1-2-123"));

    const int32_t perSheet = 2 * pages.perColumn;
    auto group = std::make_shared<glBlock>();
    int32_t sheet = 1, onSheet = 0;
    double w = 0, h = 0; // every table takes the place of the first
    for (qsizetype i = 0; i < sets.size(); ++i) {
        design.apply(sets[i].split(u'|'));
        const glBlockPtr table = design.schedule();
        // Only the first schedule is measured; every later table is placed on a grid with that
        // width and height as its pitch.
        if (i == 0) {
            const Scope e = table->GetScope();
            w = e[3] - e[0];
            h = e[4] - e[1];
        }
        const int32_t j = onSheet++;
        const bool first = j < pages.perColumn;
        // With perColumn 3, j 0..2 go in the left column at y 0, -h and -2h, and j 3..5 go in the
        // right column at x w + 15, with their rows starting again at 0.
        table->Change(0, 0, first ? 0 : w + 15, -(first ? j : j - pages.perColumn) * h, 0, 1);
        group->AddBlock(table);
        if (onSheet == perSheet) {
            PlaceSheet(*result, group, sheet++);
            group = std::make_shared<glBlock>();
            onSheet = 0;
        }
    }
    // A partly filled last group still gets a sheet of its own.
    if (onSheet > 0)
        PlaceSheet(*result, group, sheet++);
    // sheet ends one past the last sheet number placed, so sheet 0 (the drawing) is tagged too;
    // for example 3 schedules with perColumn 1 give sheets 1 and 2 and tags 1/3, 2/3 and 3/3.
    for (int32_t s = 0; s < sheet; ++s)
        result->AddFrameTag(kSheet * s + 410, 287, s + 1, sheet, 0, 0);
    return result;
}

glBlockPtr TwoSheets(const Source& design)
{
    glBlockPtr b = design.schedule();
    b->AddFrameNoName(0, 0);
    b->AddCrossSectionName(227.5, 220, QStringLiteral("钢筋材料数量表"), QString());
    // The bordered schedule is moved one sheet width to the right before the drawing is added, so
    // the drawing stays at the origin.
    b->Change(0, 0, kSheet, 0, 0, 1);
    b->AddBlock(design.drawing());
    b->AddFrameA3(0, 0, QStringLiteral("图纸名称(XX结构图)"), QStringLiteral("S1-2-123"));
    return b;
}

glBlockPtr Overview(glBlockPtr drawing, const QString& report, const RebSheet::ReportFrame& frame, double top)
{
    if (report.isEmpty())
        return drawing;
    const glTablePtr table = RebSheet::ReportTable(report, frame, 320, top);
    drawing->AddCrossSectionName(320, top + 10, QStringLiteral("配筋信息"), QString());
    drawing->Add(table);
    return drawing;
}

} // namespace SchedulePager
