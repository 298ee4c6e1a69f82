#include "XlsxBackend.h"

#include "SheetWorkbook.h"
#include "SheetWorksheet.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <map>
#include <tuple>
#include <xlsxwriter.h>

namespace {

struct WorkbookCloser {
    void operator()(lxw_workbook* wb) const
    {
        if (wb)
            workbook_close(wb); // only reached when writing was abandoned; the result is moot
    }
};
using WorkbookHandle = std::unique_ptr<lxw_workbook, WorkbookCloser>;

uint8_t HorizontalOf(int32_t a)
{
    switch (a) {
    case SheetRange::kCenter: return LXW_ALIGN_CENTER;
    case SheetRange::kLeft: return LXW_ALIGN_LEFT;
    case SheetRange::kRight: return LXW_ALIGN_RIGHT;
    default: return LXW_ALIGN_NONE;
    }
}

uint8_t VerticalOf(int32_t a)
{
    switch (a) {
    case SheetRange::kCenter: return LXW_ALIGN_VERTICAL_CENTER;
    case SheetRange::kTop: return LXW_ALIGN_VERTICAL_TOP;
    default: return LXW_ALIGN_VERTICAL_BOTTOM;
    }
}

// One format object per distinct cell format, as the file wants them shared.
class FormatCache {
public:
    explicit FormatCache(lxw_workbook* wb) : m_wb(wb) {}

    lxw_format* Get(const SheetWorksheet::Format& f)
    {
        if (f == SheetWorksheet::Format{})
            return nullptr;
        const auto key = std::make_tuple(f.horizontal, f.vertical, f.borderColour, f.fontSize);
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return it->second;
        lxw_format* fmt = workbook_add_format(m_wb);
        if (uint8_t h = HorizontalOf(f.horizontal); h != LXW_ALIGN_NONE)
            format_set_align(fmt, h);
        if (f.vertical != SheetRange::kBottom)
            format_set_align(fmt, VerticalOf(f.vertical));
        if (f.borderColour >= 0) {
            format_set_border(fmt, LXW_BORDER_THIN);
            // The model keeps colours with red in the low byte; the file wants 0xRRGGBB.
            const uint32_t c = uint32_t(f.borderColour);
            const uint32_t rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
            // The library reads 0 as "no colour" and has a value of its own for black.
            format_set_border_color(fmt, rgb == 0 ? uint32_t(LXW_COLOR_BLACK) : rgb);
        }
        if (f.fontSize != SheetWorksheet::kDefaultFontSize)
            format_set_font_size(fmt, f.fontSize);
        m_formats[key] = fmt;
        return fmt;
    }

private:
    lxw_workbook* m_wb;
    std::map<std::tuple<int32_t, int32_t, int32_t, double>, lxw_format*> m_formats;
};

lxw_error WriteValue(lxw_worksheet* ws, int row, int col, const CadValue& v, lxw_format* fmt)
{
    if (std::holds_alternative<QString>(v.Raw()))
        return worksheet_write_string(ws, row, col, v.ToString().toUtf8().constData(), fmt);
    if (std::holds_alternative<bool>(v.Raw()))
        return worksheet_write_boolean(ws, row, col, v.ToBool(), fmt);
    return worksheet_write_number(ws, row, col, v.ToDouble(), fmt);
}

QString Reason(lxw_error e) { return QString::fromUtf8(lxw_strerror(e)); }

// Fills one file sheet from one model sheet; the first failure's reason, or nothing.
QString WriteSheet(const SheetWorksheet& sheet, lxw_worksheet* ws, FormatCache& formats)
{
    const auto area = sheet.UsedArea();
    if (area) {
        // Merged areas first: the library writes blank formatted cells over them, then the
        // value of each area goes into its top-left cell.
        for (const SheetRect& m : sheet.Merges()) {
            lxw_format* fmt = formats.Get(sheet.FormatAt(m.top, m.left));
            lxw_error e = worksheet_merge_range(ws, m.top - 1, m.left - 1, m.bottom - 1, m.right - 1, "", fmt);
            if (e != LXW_NO_ERROR)
                return Reason(e);
            // Every covered cell keeps its own borders and alignment.
            for (int r = m.top; r <= m.bottom; ++r)
                for (int c = m.left; c <= m.right; ++c)
                    if (r != m.top || c != m.left)
                        worksheet_write_blank(ws, r - 1, c - 1, formats.Get(sheet.FormatAt(r, c)));
        }
        std::map<int, double> largestFont;
        for (int r = area->top; r <= area->bottom; ++r) {
            for (int c = area->left; c <= area->right; ++c) {
                const SheetWorksheet::Format f = sheet.FormatAt(r, c);
                largestFont[r] = std::max(largestFont[r], f.fontSize);
                const auto merge = sheet.MergeAt(r, c);
                if (merge && (merge->top != r || merge->left != c))
                    continue; // hidden under a merged area: the program keeps only its first value
                const CadValue v = sheet.Value(r, c);
                lxw_format* fmt = formats.Get(f);
                lxw_error e = LXW_NO_ERROR;
                if (!v.IsEmpty())
                    e = WriteValue(ws, r - 1, c - 1, v, fmt);
                else if (fmt && !merge)
                    e = worksheet_write_blank(ws, r - 1, c - 1, fmt);
                if (e != LXW_NO_ERROR)
                    return Reason(e);
            }
        }
        // A row holding larger type is made tall enough for it, as the program does on screen.
        for (const auto& [r, size] : largestFont)
            if (size > SheetWorksheet::kDefaultFontSize)
                worksheet_set_row(ws, r - 1, 15.0 * size / SheetWorksheet::kDefaultFontSize, nullptr);
    }
    for (const auto& [c, width] : sheet.ColumnWidths())
        worksheet_set_column(ws, c - 1, c - 1, width, nullptr);
    return QString();
}

} // namespace

namespace XlsxBackend {

bool Write(const SheetWorkbook& workbook, const QString& path, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo target(path);
    // A name of our own beside the target, so the final step is a rename within one folder.
    QTemporaryFile part(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
    if (!part.open())
        return fail(part.errorString());
    const QString partPath = part.fileName();
    part.close();

    WorkbookHandle wb(workbook_new(QFile::encodeName(partPath).constData()));
    if (!wb)
        return fail(QStringLiteral("cannot create the workbook"));
    FormatCache formats(wb.get());
    for (const SheetWorksheetPtr& sheet : workbook.Worksheets()) {
        lxw_worksheet* ws = workbook_add_worksheet(wb.get(), sheet->Name().toUtf8().constData());
        if (!ws)
            return fail("cannot add the sheet " + sheet->Name());
        const QString why = WriteSheet(*sheet, ws, formats);
        if (!why.isEmpty())
            return fail(why);
        if (sheet == workbook.ActiveSheet())
            worksheet_activate(ws);
    }
    const lxw_error closed = workbook_close(wb.release());
    if (closed != LXW_NO_ERROR)
        return fail(Reason(closed));
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QStringLiteral("cannot replace ") + path);
    part.setAutoRemove(false);
    return true;
}

} // namespace XlsxBackend
