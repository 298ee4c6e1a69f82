/*
 * Implements the shared sheet helpers, and most of them talk through cell text. A bar schedule is
 * built in a fixed order. NewSchedule makes the header and bar rows, and the caller fills columns
 * 0-3 and 5. FillTotalsOfRows derives columns 4 and 6 from those texts, and WeightItems reads the
 * weights back. AddWeightTotals and AddConcreteRow then append rows, MergeTotalsColumns joins the
 * heading columns over them, and FinishSchedule sizes and centres the table. A value that
 * overflowed prints as "", which CellValue reads back as 0.
 */
#include "RebSheet.h"

#include "Numbers.h"
#include "SheetNotes.h"

#include <cmath>

namespace RebSheet {

namespace {

// A quantity "0.00" followed by its unit; "" when it overflowed.
QString Quantity(double v, const QString& unit)
{
    // The check comes after rounding, so any result that is not finite yields "" instead of a
    // non-numeric text.
    const double r = Numbers::Round(v, 2);
    return std::isfinite(r) ? Numbers::Format(r, "0.00") + unit : QString();
}

// Only the ASCII blank: the ideographic space that closes a report label stays.
QString TrimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    // Only u' ' is stripped. Because the second loop stops at b, a string of blanks alone becomes
    // "".
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

} // namespace

QString SpacingLabel(double W, double m, double s, SpacingRest rest)
{
    const QString spaces = u'x' + Numbers::ToText(s * 100);
    // For example, W = 1.6, s = 0.1 and m = 15 leave exactly one more space, giving "16x10". W =
    // 1.65 with m = 15 falls through instead, giving "15x10+15".
    if (std::fabs(W - m * s - s) < 0.001)
        return Numbers::ToText(m + 1) + spaces;
    const double r = W - m * s;
    const double cm = rest == SpacingRest::Metres3 ? 100 * Numbers::Round(r, 3) : Numbers::Round(r * 100, 1);
    return Numbers::ToText(m) + spaces + u'+' + Numbers::ToText(cm);
}

QString CellNumber(double v) { return std::isfinite(v) ? Numbers::ToText(v) : QString(); }

QString CellFixed(double v, int digits)
{
    const double r = Numbers::Round(v, digits);
    return std::isfinite(r) ? Numbers::FormatFixedDigits(r, digits) : QString();
}

double CellValue(const glTable& t, int32_t row, int32_t col)
{
    // A missing cell counts as 0, so it adds nothing to a product or sum.
    const glTableCellPtr cell = t.Cell(row, col);
    return cell ? Numbers::LeadingNumber(cell->Text) : 0;
}

QStringList BarHeaders()
{
    return {QStringLiteral("钢筋\n编号"), QStringLiteral("直径\n(mm)"), QStringLiteral("每根长\n(cm)"),
            QStringLiteral("根数"),        QStringLiteral("共长\n(m)"),   QStringLiteral("单位重\n(Kg/m)"),
            QStringLiteral("共重\n(Kg)")};
}

glTablePtr NewSchedule(const ScheduleFrame& f, int32_t barRows)
{
    auto t = std::make_shared<glTable>();
    t->setColS(7);
    t->setRowS(barRows + 1);
    for (int32_t c = 0; c < 7; ++c) {
        // value() gives an empty heading when fewer than seven headers are passed.
        t->Cell(0, c)->Text = f.headers.value(c);
        t->SetColWidth(c, f.widths[size_t(c)]);
    }
    return t;
}

int32_t AppendRow(glTable& t)
{
    t.setRowS(t.RowS() + 1);
    return t.RowS() - 1;
}

void FillTotalsOfRows(glTable& t, int32_t first, int32_t last)
{
    for (int32_t r = first; r <= last; ++r) {
        // The total length is in metres from a length in centimetres: 12 bars of 250 cm give 30.
        // Column 6 then reads that printed 30 back, so the weight matches what the table shows.
        t.Cell(r, 4)->Text = CellNumber(CellValue(t, r, 3) * CellValue(t, r, 2) * 0.01);
        t.Cell(r, 6)->Text = CellNumber(CellValue(t, r, 5) * CellValue(t, r, 4));
    }
}

std::vector<RebWeightItem> WeightItems(const glTable& t, int32_t first, int32_t last)
{
    std::vector<RebWeightItem> items;
    for (int32_t r = first; r <= last; ++r)
        items.push_back({t.Cell(r, 1)->Text, CellValue(t, r, 6)});
    return items;
}

int32_t AddWeightTotals(glTable& t, const QString& totals, const TotalsHeadings& headings, double members,
                        double* weightSum)
{
    int32_t added = 0;
    if (weightSum)
        *weightSum = 0;
    // Each "label:weight" line becomes one row. With members = 2, "A:47.4" prints "47.40Kg" in
    // column 2 and "94.80Kg" in column 5, from the unrounded weight.
    for (const QString& line : totals.split(u'\n')) {
        const QStringList parts = line.split(u':');
        if (parts.size() < 2)
            continue;
        const double w = Numbers::LeadingNumber(parts[1]);
        if (weightSum)
            *weightSum += Numbers::Round(w, 2);
        const int32_t r = AppendRow(t);
        // Only the first totals row gets headings, because MergeTotalsColumns later spans columns
        // 0 and 4 down from that row.
        if (added == 0) {
            t.Cell(r, 0)->Text = headings.member;
            t.Cell(r, 4)->Text = headings.bridge;
        }
        t.Cell(r, 1)->Text = parts[0];
        t.Cell(r, 2)->Text = Quantity(w, QStringLiteral("Kg"));
        t.Cell(r, 5)->Text = Quantity(members * w, QStringLiteral("Kg"));
        // Joins columns 2-3 and 5-6 of the row, as the header describes.
        t.MergeCell(r, 2, 1, 0);
        t.MergeCell(r, 5, 1, 0);
        ++added;
    }
    return added;
}

void AddConcreteRow(glTable& t, const QString& grade, double volume, double members)
{
    const int32_t r = AppendRow(t);
    t.Cell(r, 1)->Text = grade;
    t.Cell(r, 2)->Text = Quantity(volume, QStringLiteral("m3"));
    t.Cell(r, 5)->Text = Quantity(volume * members, QStringLiteral("m3"));
    t.MergeCell(r, 2, 1, 0);
    t.MergeCell(r, 5, 1, 0);
}

void MergeTotalsColumns(glTable& t, int32_t totalRows, int32_t concreteRows)
{
    // The totals and concrete rows must be the last ones appended. With RowS = 6, two totals rows
    // and one concrete row, first = 3 and the merge spans rows 3-5.
    const int32_t first = t.RowS() - totalRows - concreteRows;
    t.MergeCell(first, 0, 0, totalRows + concreteRows - 1);
    t.MergeCell(first, 4, 0, totalRows + concreteRows - 1);
}

glBlockPtr FinishSchedule(const glTablePtr& t, const ScheduleFrame& f)
{
    t->SetRowHeightAll(f.rowHeight);
    t->SetRowHeight(0, f.headerHeight);
    if (f.textHeight)
        t->setTextHeight(*f.textHeight);
    for (const auto& [col, decimals] : f.digits)
        t->SetColNumDigits(col, decimals);
    // Every size is set before the extent is read, so half of GetScope()[3] centres the finished
    // table on x = 0.
    t->insPtX = -t->GetScope()[3] / 2;
    t->Title = f.title;
    auto b = std::make_shared<glBlock>();
    b->Add(t);
    return b;
}

void Place(glBlock& sheet, const glBlockPtr& view, double x, double y, double scale)
{
    // No rotation: the view's origin moves to (x, y) and the view is scaled by `scale`.
    view->Change(0, 0, x, y, 0, scale);
    sheet.AddBlock(view);
}

glBlockPtr Notes(double x, double y, const QString& second) { return Notes(x, y, {{5, 0, second}}); }

glBlockPtr Notes(double x, double y, std::vector<SheetNotes::Line> own)
{
    // These lines go after the caller's own, so the design's notes come first, then the units note
    // at offset 8 and "注:" at 16.
    own.push_back({5, 8, QStringLiteral("1、本图尺寸除钢筋直径以毫米计外,余均以") + QStringLiteral("厘米") +
                             QStringLiteral("为单位。")});
    own.push_back({0, 16, QStringLiteral("注:")});
    return SheetNotes::Draw(x, y, own);
}

glTablePtr NewPileTable(const std::vector<TableColumn>& columns, int32_t rows,
                        const std::vector<std::pair<int32_t, int32_t>>& digits, const QString& identification)
{
    auto t = std::make_shared<glTable>();
    t->setColS(int32_t(columns.size()));
    t->setRowS(rows);
    for (const auto& [col, n] : digits)
        t->SetColNumDigits(col, n);
    // Column 0 is joined ten rows down from row 1 for the identification, and the header of column
    // 1 spans column 2.
    t->MergeCell(1, 0, 0, 10);
    t->MergeCell(0, 1, 1, 0);
    for (int32_t r = 1; r < rows; ++r)
        t->Cell(r, 1)->HideLineRight = true;
    for (int32_t col = 0; col < int32_t(columns.size()); ++col) {
        t->Cell(0, col)->Text = QString::fromUtf8(columns[size_t(col)].header);
        t->SetColWidth(col, columns[size_t(col)].width);
    }
    t->Cell(1, 0)->Text = identification;
    return t;
}

void PutSizes(glTable& t, const std::vector<std::pair<QString, QString>>& sizes, const std::vector<int32_t>& open)
{
    // Sizes start at row 1, so the table must have at least sizes.size() + 1 rows.
    for (int32_t r = 1; r <= int32_t(sizes.size()); ++r) {
        t.Cell(r, 1)->Text = sizes[size_t(r - 1)].first;
        t.Cell(r, 2)->Text = sizes[size_t(r - 1)].second;
    }
    for (const int32_t r : open)
        for (const int32_t col : {1, 2})
            t.Cell(r, col)->HideLineBottom = true;
}

glBlockPtr FinishPileTable(const glTablePtr& t, const QString& title)
{
    t->SetRowHeightAll(4.5);
    t->SetRowHeight(0, 9);
    t->setTextHeight(2.7);
    t->insPtX = 227.5 - t->GetScope()[3] * 0.5;
    t->insPtY = 180;
    t->Title = title;
    auto b = std::make_shared<glBlock>();
    b->Add(t);
    return b;
}

glTablePtr ReportTable(const QString& info, const ReportFrame& f, double centreX, double topY)
{
    // A line without ":" gets an empty value through parts.value(1).
    const QStringList lines = info.split(QStringLiteral("\r\n"));
    auto t = std::make_shared<glTable>();
    t->setColS(2);
    t->setRowS(int32_t(lines.size()));
    for (int32_t i = 0; i < int32_t(lines.size()); ++i) {
        const QStringList parts = lines[i].split(u':');
        t->Cell(i, 0)->Text = TrimBlanks(parts[0]);
        t->Cell(i, 1)->Text = TrimBlanks(parts.value(1));
    }
    t->SetColWidth(0, f.labelWidth);
    t->SetColWidth(1, f.valueWidth);
    t->SetRowHeightAll(f.rowHeight);
    t->setTextHeight(f.textHeight);
    t->Title = f.title;
    t->insPtX = centreX - t->GetScope()[3] / 2;
    t->insPtY = topY;
    return t;
}

} // namespace RebSheet
