#pragma once
// The grid table of the drawings (bar schedules, material quantities). A table is shaped (ColS,
// RowS), sized, merged and filled by a design, then added to a block like any entity. It keeps
// only its definition: whenever it is drawn or exported it builds a fresh block of lines, one
// closed polyline and texts from Layout() and lets that block do the work. It can also write its
// contents to a worksheet of the spreadsheet program (ToExcel).
//
// The insertion point is the top-left corner; columns run to the right, rows downward. Cells are
// kept row-major: the cell of row r and column c (0-based) is at position r * ColS + c + 1.
#include "glEntity.h"
#include "glTableCell.h"

#include <QString>
#include <vector>

class glBlock;

class glTable final : public glEntity {
public:
    glTable();

    // ---- Shape ----
    int32_t ColS() const { return m_ColS; }
    // Below 1 changes nothing. New columns are empty and as wide as the old last one; every
    // existing cell keeps its row and column.
    void setColS(int32_t Num);
    int32_t RowS() const { return m_RowS; }
    // Below 1 changes nothing. New rows are empty and as high as the old last one.
    void setRowS(int32_t Num);
    // Removes one row; a merged block it starts carries its text into the row below. Heights stay
    // by position. Removing the only row leaves a table of no rows, which writing RowS fills again.
    void RemoveRow(int32_t rowIndex);
    // Folds the lower half of the body rows into a copy of the columns to the right; FixedRows
    // heading rows are repeated. The table is always split into two (SplitNum is not used).
    void SplitRow(int32_t FixedRows = 1, int32_t SplitNum = 2);
    // Merges the block of BottomMergeNum + 1 rows by RightMergeNum + 1 columns at (rowIndex,
    // colIndex), clipped at the table's edge; a negative count merges nothing. Only sets flags.
    void MergeCell(int32_t rowIndex, int32_t colIndex, int32_t RightMergeNum, int32_t BottomMergeNum);

    // ---- Cells ----
    // The cell at (Row, Col), 0-based; nothing outside the table.
    glTableCellPtr Cell(int32_t Row, int32_t Col) const;
    // The cell at a 1-based collection position; throws std::out_of_range outside.
    glTableCellPtr Item(int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(m_cells.size()); }
    // Removes the cell at a 1-based position (throws std::out_of_range outside). The table uses it
    // when it shrinks; a caller that removes a cell breaks the row-major shape.
    void Remove(int32_t index);
    auto begin() const { return m_cells.cbegin(); }
    auto end() const { return m_cells.cend(); }

    // ---- Sizes, text heights and decimals; an index outside the table changes nothing ----
    void SetColTextHeight(int32_t Col, double TextHeight);
    void SetColNumDigits(int32_t Col, int32_t NumDigitsAfterDecimal);
    void SetRowTextHeight(int32_t Row, double TextHeight);
    void SetColWidth(int32_t Col, double Width);
    void SetRowHeight(int32_t Row, double Height);
    void SetRowHeightAll(double Height);
    const std::vector<double>& ColWidths() const { return m_widths; }
    // May be longer than RowS after RemoveRow; only the first RowS entries are read.
    const std::vector<double>& RowHeights() const { return m_heights; }
    double TextHeight() const { return m_TextHeight; }
    // Stores the height and gives it to every existing cell.
    void setTextHeight(double height);

    // ---- Sums; nothing happens when the target cell or summed column/row lies outside ----
    // The sum of the numeric cells of column Col, rows startRow..endRow, into cell (Row, Col),
    // written with numFormat (empty: plain number text). A sum of 0 leaves the cell alone.
    void SumCol(int32_t Row, int32_t Col, int32_t startRow, int32_t endRow, const QString& numFormat = "0.0");
    // The same along row Row; when a summed text has no decimal point the sum is written plain.
    void SumRow(int32_t Row, int32_t Col, int32_t startCol, int32_t endCol, const QString& numFormat = "0.0");

    // ---- Stored properties ----
    int32_t ColorBorder = 0xFF00; // outer border (green)
    int32_t ColorInner = 0xFF;    // inner grid lines (red)
    int32_t ColorText = 0xFFFFFF; // cell texts (white)
    QString Title;                // not drawn; the worksheet's name and heading
    double insPtX = 0;
    double insPtY = 0;

    // What the table draws, in its own frame (origin at the top-left corner, y upward, so the
    // table lies at y <= 0). Computing it marks every cell covered by a merged block HideText.
    struct Line {
        double x1, y1, x2, y2;
    };
    struct Text {
        double x, y; // centre
        QString text;
        double height;
    };
    struct Drawing {
        double width = 0, height = 0; // the outer border
        std::vector<Line> lines;      // inner grid lines, horizontal ones first
        std::vector<Text> texts;
    };
    Drawing Layout();

    // ---- Entity members ----
    void Draw(double modX, double modY, double modZ, int32_t PickName = 0) override;
    // Moves the insertion point and scales widths, heights and the table's text height (not the
    // cells'); the table stays axis-parallel.
    void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) override;
    // Widths scale by ScaleX, heights by ScaleY; text heights stay.
    void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) override;
    // Only the insertion point is reflected.
    void Mirror(double X1, double Y1, double X2, double Y2) override;
    Scope GetScope() override;
    std::shared_ptr<glEntity> Clone() const override;
    void ToDWG() override;
    const char* ClassName() const override { return "glTable"; }

    // Writes the table into a worksheet: into the active workbook of the running spreadsheet
    // program, or a new workbook when NewDoc is set or nothing is open. The sheet named after
    // Title is reused (cleared first), else a new one is added. Changes nothing in the table.
    void ToExcel(bool NewDoc = false) const;

private:
    glTableCellPtr NewCell() const;
    glTableCellPtr At(int32_t row, int32_t col) const { return m_cells[size_t(row) * size_t(m_ColS) + size_t(col)]; }
    std::shared_ptr<glBlock> BuildTableBlock();
    double TotalWidth() const;
    double TotalHeight() const;

    std::vector<glTableCellPtr> m_cells;
    int32_t m_RowS = 1;
    int32_t m_ColS = 1;
    std::vector<double> m_widths{16};
    std::vector<double> m_heights{6.5};
    double m_TextHeight = 3;
};

using glTablePtr = std::shared_ptr<glTable>;
