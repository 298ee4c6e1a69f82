#pragma once
// What the reinforcement sheets share: the label of a chain of equal bar spaces, the bound on
// bars drawn one by one, the seven-column bar schedule with its weight totals per diameter and
// its concrete row, and the two-column report table of the design overview. Each design passes
// its own sizes, headings and rounding; the frame only carries them out.
#include "RebTables.h"
#include "SheetNotes.h"
#include "glBlock.h"
#include "glTable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace RebSheet {

// How the remainder of a spacing chain is rounded.
enum class SpacingRest {
    Metres3,     // 100 times the remainder rounded to 3 decimals of a metre
    Centimetres1 // the remainder in centimetres rounded to 1 decimal
};

// The text over m regular spaces s between two cover lines W apart (metres): m+1 "x" s in
// centimetres when the remainder is one more space (within 0.001), else m "x" s "+" remainder.
QString SpacingLabel(double W, double m, double s, SpacingRest rest);

// A run of more bars, dots or stirrups than this is not drawn one by one: a tiny spacing or a
// huge member would keep the drawing busy without showing anything one could tell apart. Real
// members have a few hundred at most; a sheet of several runs this long still draws in a frame.
// A design whose views hold fewer runs may allow longer ones (`most`).
constexpr double kMostDrawnInRun = 500;
inline bool DrawnRun(double count, double most = kMostDrawnInRun) { return count <= most; }

// The number a schedule cell holds: at most 15 significant digits; "" for a value that
// overflowed, so no cell shows a number that is not one.
QString CellNumber(double v);
// A number with exactly `digits` decimals (halves to even); "" for a value that overflowed.
QString CellFixed(double v, int digits);
// The number at the start of a cell's text (0 when there is none).
double CellValue(const glTable& t, int32_t row, int32_t col);

// A bar schedule's frame: seven columns (mark, diameter, length, count, total length, unit
// weight, weight), their headings (a line feed between two lines) and widths, the row heights,
// the text height (none: the table's own), the decimals shown per column (set in this order
// once the table is complete) and the title.
struct ScheduleFrame {
    QStringList headers;
    std::array<double, 7> widths;
    double rowHeight;
    double headerHeight;
    std::optional<double> textHeight;
    std::vector<std::pair<int32_t, int32_t>> digits;
    QString title;
};

// The headings of the weight totals: column 0 ("一个\n系梁合计") and column 4 ("全桥合计\n共1个").
struct TotalsHeadings {
    QString member;
    QString bridge;
};

// The headings of the seven columns: mark, diameter (mm), length of one bar (cm), count, total
// length (m), unit weight (Kg/m), weight (Kg).
QStringList BarHeaders();
// A table of seven columns: the header row and `barRows` empty rows below it.
glTablePtr NewSchedule(const ScheduleFrame& f, int32_t barRows);
// One more row at the bottom; returns its index.
int32_t AppendRow(glTable& t);
// Columns 4 (count x length x 0.01, m) and 6 (unit weight x total length, kg) of the rows
// first..last, each read back from the cells' texts.
void FillTotalsOfRows(glTable& t, int32_t first, int32_t last);
// The weight items of the rows first..last: column 1 and the number of column 6.
std::vector<RebWeightItem> WeightItems(const glTable& t, int32_t first, int32_t last);
// One row per "label:weight" line of `totals` (a line without ":" adds none): the label, the
// weight "0.00" & "Kg" over columns 2-3, `members` times the weight (rounded to 2 decimals) over
// columns 5-6; the first row carries the headings. Returns the number of rows added; `weightSum`,
// when given, receives the sum of the weights as the rows show them (rounded to 2 decimals).
int32_t AddWeightTotals(glTable& t, const QString& totals, const TotalsHeadings& headings, double members,
                        double* weightSum = nullptr);
// The concrete row: the grade text, the volume of one member and of `members` in "0.00" & "m3".
void AddConcreteRow(glTable& t, const QString& grade, double volume, double members);
// Column 0 and column 4 of the first of `totalRows` totals rows joined down to the last row, over
// the `concreteRows` concrete rows that close the table.
void MergeTotalsColumns(glTable& t, int32_t totalRows, int32_t concreteRows = 1);
// Row heights, text height, decimals and title; the table centred on x = 0 with its top at
// y = 0, alone in a new block.
glBlockPtr FinishSchedule(const glTablePtr& t, const ScheduleFrame& f);

// A view built in metres about its origin, scaled by `scale` and moved to (x, y), then added.
void Place(glBlock& sheet, const glBlockPtr& view, double x, double y, double scale);

// The notes of a reinforcement sheet, from its reference point (x, y) upwards: the design's
// second note, the note on units 8 above it, the heading "注:" 16 above.
glBlockPtr Notes(double x, double y, const QString& second);
// The same with the design's own lines (offsets from the reference point) in place of the second
// note, drawn in their order before the note on units and the heading.
glBlockPtr Notes(double x, double y, std::vector<SheetNotes::Line> own);

// The material table of a pile design. `columns`: the headings (a line feed between two lines)
// and widths.
struct TableColumn {
    const char* header;
    double width;
};
// A table of `rows` rows under the header row: the decimals drawn per column, the identification
// (pier, pile and station on three lines) over column 0 from row 1 down, the heading of column 1
// over column 2, and the labels of column 1 running into their values.
glTablePtr NewPileTable(const std::vector<TableColumn>& columns, int32_t rows,
                        const std::vector<std::pair<int32_t, int32_t>>& digits, const QString& identification);
// Levels and sizes from row 1 down, a label in column 1 and its value in column 2; the rows in
// `open` have no line below them, so each reads as one group with the row under it.
void PutSizes(glTable& t, const std::vector<std::pair<QString, QString>>& sizes, const std::vector<int32_t>& open);
// Rows 4.5 high under a header row of 9, text 2.7 high, centred on x = 227.5 from y = 180 down,
// titled; alone in a new block.
glBlockPtr FinishPileTable(const glTablePtr& t, const QString& title);

// The report table of a design overview: one row per line of `info` (lines split at CR LF), the
// text before the first ":" and after it in two columns (ASCII blanks trimmed), centred on
// centreX with its top at topY.
struct ReportFrame {
    double labelWidth, valueWidth;
    double rowHeight;
    double textHeight;
    QString title;
};
glTablePtr ReportTable(const QString& info, const ReportFrame& f, double centreX, double topY);

} // namespace RebSheet
