#pragma once
// A range of one worksheet: a rectangle of cells reached by reference ("A1:C3"), by row and
// column, as whole columns or as whole rows. Like the automation object it stands for, a range is
// a view: setting one of its properties changes the cells of the sheet. Rows and columns count
// from 1.
#include "CadValue.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class SheetWorksheet;

struct SheetRect {
    int top = 1, left = 1, bottom = 1, right = 1;

    bool Contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    bool Intersects(const SheetRect& o) const
    {
        return top <= o.bottom && o.top <= bottom && left <= o.right && o.left <= right;
    }
    bool IsSingleCell() const { return top == bottom && left == right; }
    double CellCount() const { return double(bottom - top + 1) * double(right - left + 1); }
    bool operator==(const SheetRect&) const = default;
};

class SheetRange {
public:
    // The alignment constants the program takes.
    static constexpr int32_t kGeneral = 1;
    static constexpr int32_t kCenter = -4108;
    static constexpr int32_t kLeft = -4131;
    static constexpr int32_t kRight = -4152;
    static constexpr int32_t kTop = -4160;
    static constexpr int32_t kBottom = -4107;

    // Column letters of a 1-based column number: 1 A, 26 Z, 27 AA, 702 ZZ, 703 AAA; "" outside
    // the sheet.
    static QString ColumnName(int column);
    // The 1-based number of column letters (either case); nothing for anything else or a column
    // beyond the sheet.
    static std::optional<int> ColumnNumber(const QString& letters);
    // "B3" or "A1:C2" (corners in any order) as a rectangle; nothing when it is not a reference
    // inside the sheet.
    static std::optional<SheetRect> ParseReference(const QString& reference);

    const SheetRect& Rect() const { return m_rect; }
    // "A1:C2", or "B3" for one cell.
    QString Address() const;

    // True merges the rectangle into one cell (a merge it overlaps is taken into it, so merged
    // areas never overlap); False undoes every merge the rectangle touches.
    void setMergeCells(bool merge);
    // Sets every cell; an empty value or empty text empties them.
    void setValue(const CadValue& value);
    void setHorizontalAlignment(int32_t alignment);
    void setVerticalAlignment(int32_t alignment);
    // Borders.Color: every edge of every cell gets a thin line of that colour (RGB, red low).
    void setBordersColor(int32_t colour);
    // Font.Size in points.
    void setFontSize(double points);
    // The whole rows of this range.
    SheetRange EntireRow() const;
    // Inserts as many rows as the range has, above its first row; only for whole rows.
    void Insert();
    // Empties the cells, their formats and the merges they touch.
    void Clear();
    // Fits the width of every column of the range to the texts in it.
    void AutoFit();

private:
    friend class SheetWorksheet;
    SheetRange(std::shared_ptr<SheetWorksheet> sheet, const SheetRect& rect, QString how);

    std::shared_ptr<SheetWorksheet> m_sheet;
    SheetRect m_rect;
    QString m_how; // how the range was reached, as the log shows it: Range("A1"), Cells(1, 1) ...
};
