#include "glTable.h"

#include "Geo.h"
#include "Notify.h"
#include "Numbers.h"
#include "SheetApplication.h"
#include "SheetSession.h"
#include "SheetWorkbook.h"
#include "SheetWorksheet.h"
#include "glBlock.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// More decimals than a double carries mean nothing; the cap keeps an absurd count from building
// an absurd text.
constexpr int32_t kMaxDecimals = 20;

// Exactly n decimals (n < 0 counts as 0), halves to even, the decimal point always written:
// 12 with 0 decimals is "12.".
QString FormatFixedDigits(double v, int32_t n)
{
    n = std::clamp(n, 0, kMaxDecimals);
    return Numbers::Format(v, "0." + QString(n, u'0'));
}

// The spreadsheet's column letters of a 0-based column.
QString ExcelColumnName(int32_t n) { return SheetRange::ColumnName(n + 1); }

// A line of a cell shown with its decimals: a number when the count is 0 or more.
QString ShownText(const QString& s, int32_t decimals)
{
    if (decimals >= 0)
        if (const auto v = Numbers::StrictNumber(s))
            return FormatFixedDigits(*v, decimals);
    return s;
}

// Runs one step of the worksheet export; a step that fails is skipped and the next one runs.
void Step(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

glTable::glTable() { m_cells.push_back(NewCell()); }

glTableCellPtr glTable::NewCell() const
{
    auto cell = std::make_shared<glTableCell>();
    cell->TextHeight = m_TextHeight;
    return cell;
}

void glTable::setColS(int32_t Num)
{
    if (Num < 1 || Num == m_ColS)
        return;
    m_widths.resize(size_t(Num), m_widths.back());
    std::vector<glTableCellPtr> cells;
    cells.reserve(size_t(m_RowS) * size_t(Num));
    for (int32_t r = 0; r < m_RowS; ++r)
        for (int32_t c = 0; c < Num; ++c)
            cells.push_back(c < m_ColS ? At(r, c) : NewCell());
    m_cells = std::move(cells);
    m_ColS = Num;
}

void glTable::setRowS(int32_t Num)
{
    if (Num < 1 || Num == m_RowS)
        return;
    // A table whose only row was removed has no last row; its heights stay by position, so
    // the first entry is the one the first row had.
    const double last = m_heights[m_RowS > 0 ? size_t(m_RowS) - 1 : 0];
    m_heights.resize(size_t(Num));
    for (int32_t r = m_RowS; r < Num; ++r)
        m_heights[size_t(r)] = last;
    const size_t count = size_t(Num) * size_t(m_ColS);
    if (count < m_cells.size())
        m_cells.resize(count);
    while (m_cells.size() < count)
        m_cells.push_back(NewCell());
    m_RowS = Num;
}

void glTable::RemoveRow(int32_t rowIndex)
{
    if (rowIndex < 0 || rowIndex > m_RowS - 1)
        return;
    for (int32_t c = 0; c < m_ColS; ++c) {
        const glTableCellPtr& cell = At(rowIndex, c);
        if (cell->MergeBottom) {
            if (!cell->Text.isEmpty() && rowIndex < m_RowS - 1)
                At(rowIndex + 1, c)->Text = cell->Text; // the cell below continues the block
        } else if (rowIndex > 0) {
            At(rowIndex - 1, c)->MergeBottom = false;
        }
    }
    const auto first = m_cells.begin() + ptrdiff_t(rowIndex) * m_ColS;
    m_cells.erase(first, first + m_ColS);
    --m_RowS;
}

void glTable::SplitRow(int32_t FixedRows, int32_t /*SplitNum*/)
{
    if (m_ColS < 1 || m_RowS < 2 || FixedRows < 0 || FixedRows >= m_RowS)
        return;
    const int32_t C = m_ColS;
    setColS(2 * C);
    auto copy = [](const glTableCell& from, glTableCell& to) {
        to.MergeBottom = from.MergeBottom;
        to.MergeRight = from.MergeRight;
        to.Text = from.Text;
        to.TextHeight = from.TextHeight;
    };
    for (int32_t i = C; i < 2 * C; ++i)
        for (int32_t j = 0; j < FixedRows; ++j) {
            copy(*At(j, i - C), *At(j, i));
            m_widths[size_t(i)] = m_widths[size_t(i - C)];
        }
    const int32_t d = (m_RowS - FixedRows) / 2;
    for (int32_t i = C; i < 2 * C; ++i)
        for (int32_t j = 0; j < d; ++j)
            copy(*At(m_RowS - d + j, i - C), *At(FixedRows + j, i));
    setRowS(m_RowS - d);
}

void glTable::MergeCell(int32_t rowIndex, int32_t colIndex, int32_t RightMergeNum, int32_t BottomMergeNum)
{
    if (rowIndex < 0 || rowIndex > m_RowS - 1 || colIndex < 0 || colIndex > m_ColS - 1)
        return;
    const int64_t b = std::min<int64_t>(BottomMergeNum, m_RowS - 1 - rowIndex);
    const int64_t r = std::min<int64_t>(RightMergeNum, m_ColS - 1 - colIndex);
    for (int64_t i = rowIndex; i <= rowIndex + b - 1; ++i)
        for (int64_t j = colIndex; j <= colIndex + r; ++j)
            At(int32_t(i), int32_t(j))->MergeBottom = true;
    for (int64_t i = rowIndex; i <= rowIndex + b; ++i)
        for (int64_t j = colIndex; j <= colIndex + r - 1; ++j)
            At(int32_t(i), int32_t(j))->MergeRight = true;
}

glTableCellPtr glTable::Cell(int32_t Row, int32_t Col) const
{
    if (Row < 0 || Row > m_RowS - 1 || Col < 0 || Col > m_ColS - 1)
        return nullptr;
    return At(Row, Col);
}

glTableCellPtr glTable::Item(int32_t index) const
{
    if (index < 1 || index > Count())
        throw std::out_of_range("glTable::Item: position outside the table");
    return m_cells[size_t(index) - 1];
}

void glTable::Remove(int32_t index)
{
    if (index < 1 || index > Count())
        throw std::out_of_range("glTable::Remove: position outside the table");
    m_cells.erase(m_cells.begin() + (index - 1));
}

void glTable::SetColTextHeight(int32_t Col, double TextHeight)
{
    if (Col < 0 || Col > m_ColS - 1)
        return;
    for (int32_t r = 0; r < m_RowS; ++r)
        At(r, Col)->TextHeight = TextHeight;
}

void glTable::SetColNumDigits(int32_t Col, int32_t NumDigitsAfterDecimal)
{
    if (Col < 0 || Col > m_ColS - 1)
        return;
    for (int32_t r = 0; r < m_RowS; ++r)
        At(r, Col)->NumDigitsAfterDecimal = NumDigitsAfterDecimal;
}

void glTable::SetRowTextHeight(int32_t Row, double TextHeight)
{
    if (Row < 0 || Row > m_RowS - 1)
        return;
    for (int32_t c = 0; c < m_ColS; ++c)
        At(Row, c)->TextHeight = TextHeight;
}

void glTable::SetColWidth(int32_t Col, double Width)
{
    if (Col >= 0 && size_t(Col) < m_widths.size())
        m_widths[size_t(Col)] = Width;
}

void glTable::SetRowHeight(int32_t Row, double Height)
{
    if (Row >= 0 && size_t(Row) < m_heights.size())
        m_heights[size_t(Row)] = Height;
}

void glTable::SetRowHeightAll(double Height) { std::fill(m_heights.begin(), m_heights.end(), Height); }

void glTable::setTextHeight(double height)
{
    m_TextHeight = height;
    for (const glTableCellPtr& cell : m_cells)
        cell->TextHeight = height;
}

void glTable::SumCol(int32_t Row, int32_t Col, int32_t startRow, int32_t endRow, const QString& numFormat)
{
    const glTableCellPtr target = Cell(Row, Col);
    if (!target)
        return;
    if (endRow < startRow)
        std::swap(startRow, endRow);
    double sum = 0;
    for (int32_t i = std::max(startRow, 0); i <= std::min(endRow, m_RowS - 1); ++i)
        if (const auto v = Numbers::StrictNumber(At(i, Col)->Text))
            sum += *v;
    if (sum == 0)
        return;
    target->Text = numFormat.isEmpty() ? Numbers::ToText(sum) : Numbers::Format(sum, numFormat);
}

void glTable::SumRow(int32_t Row, int32_t Col, int32_t startCol, int32_t endCol, const QString& numFormat)
{
    const glTableCellPtr target = Cell(Row, Col);
    if (!target)
        return;
    if (endCol < startCol)
        std::swap(startCol, endCol);
    double sum = 0;
    bool wholeTerm = false;
    for (int32_t j = std::max(startCol, 0); j <= std::min(endCol, m_ColS - 1); ++j) {
        const QString& text = At(Row, j)->Text;
        if (const auto v = Numbers::StrictNumber(text)) {
            sum += *v;
            wholeTerm = wholeTerm || !text.contains(u'.');
        }
    }
    if (sum == 0)
        return;
    // Counts summed along a row stay counts: a term written without a point gives a plain sum.
    target->Text = numFormat.isEmpty() || wholeTerm ? Numbers::ToText(sum) : Numbers::Format(sum, numFormat);
}

double glTable::TotalWidth() const
{
    double w = 0;
    for (double x : m_widths)
        w += x;
    return w;
}

double glTable::TotalHeight() const
{
    double h = 0;
    for (int32_t r = 0; r < m_RowS; ++r)
        h += m_heights[size_t(r)];
    return h;
}

glTable::Drawing glTable::Layout()
{
    Drawing d;
    std::vector<double> X(size_t(m_ColS) + 1, 0), Y(size_t(m_RowS) + 1, 0);
    for (int32_t c = 0; c < m_ColS; ++c)
        X[size_t(c) + 1] = X[size_t(c)] + m_widths[size_t(c)];
    for (int32_t r = 0; r < m_RowS; ++r)
        Y[size_t(r) + 1] = Y[size_t(r)] + m_heights[size_t(r)];
    d.width = X.back();
    d.height = Y.back();

    // Each inner boundary is drawn in runs, broken where a cell merges across it or hides it.
    for (int32_t k = 1; k < m_RowS; ++k) {
        const double y = -Y[size_t(k)];
        double xs = 0, x = 0;
        bool drew = false;
        for (int32_t c = 0; c < m_ColS; ++c) {
            const glTableCell& cell = *At(k - 1, c);
            drew = !cell.MergeBottom && !cell.HideLineBottom;
            if (!drew) {
                if (xs != x)
                    d.lines.push_back({xs, y, x, y});
                xs = x + m_widths[size_t(c)];
            }
            x += m_widths[size_t(c)];
        }
        if (drew && xs != x)
            d.lines.push_back({xs, y, x, y});
    }
    for (int32_t k = 1; k < m_ColS; ++k) {
        const double x = X[size_t(k)];
        double ys = 0, y = 0;
        bool drew = false;
        for (int32_t r = 0; r < m_RowS; ++r) {
            const glTableCell& cell = *At(r, k - 1);
            drew = !cell.MergeRight && !cell.HideLineRight;
            if (!drew) {
                if (ys != y)
                    d.lines.push_back({x, -ys, x, -y});
                ys = y + m_heights[size_t(r)];
            }
            y += m_heights[size_t(r)];
        }
        if (drew && ys != y)
            d.lines.push_back({x, -ys, x, -y});
    }

    // A merged block's text sits at the block's centre; the cells it covers are hidden.
    for (int32_t r = 0; r < m_RowS; ++r) {
        for (int32_t c = 0; c < m_ColS; ++c) {
            double cx = X[size_t(c)] + m_widths[size_t(c)] / 2;
            double cy = -Y[size_t(r)] - m_heights[size_t(r)] / 2;
            for (int32_t k = c; k <= m_ColS - 2 && At(r, k)->MergeRight; ++k) {
                cx += m_widths[size_t(k) + 1] / 2;
                At(r, k + 1)->HideText = true;
            }
            for (int32_t k = r; k <= m_RowS - 2 && At(k, c)->MergeBottom; ++k) {
                cy -= m_heights[size_t(k) + 1] / 2;
                At(k + 1, c)->HideText = true;
            }
            const glTableCell& cell = *At(r, c);
            if (cell.Text.isEmpty() || cell.HideText || cell.Text.trimmed().isEmpty())
                continue;
            // The lines are centred on the cell with a pitch of 1.5 text heights; an empty line
            // keeps its place.
            const QStringList lines = cell.Text.split(u'\n');
            const double h = cell.TextHeight;
            const double y0 = cy + (lines.size() - 1) * h * 1.5 / 2;
            for (int i = 0; i < lines.size(); ++i) {
                const QString s = lines[i].trimmed();
                if (!s.isEmpty())
                    d.texts.push_back({cx, y0 - i * 1.5 * h, ShownText(s, cell.NumDigitsAfterDecimal), h});
            }
        }
    }
    return d;
}

std::shared_ptr<glBlock> glTable::BuildTableBlock()
{
    // Built in the table's own frame, on the block's default layer "0", then moved into place.
    auto block = std::make_shared<glBlock>();
    const Drawing d = Layout();
    block->AddPLine({0, 0, 0, 0, -d.height, 0, d.width, -d.height, 0, d.width, 0, 0}, true, ColorBorder, 1, 0);
    for (const Line& l : d.lines)
        block->AddLine(l.x1, l.y1, l.x2, l.y2, ColorInner, 1, 0);
    for (const Text& t : d.texts)
        Step([&] { block->AddText(t.x, t.y, t.text, t.height, 0, 0.75, 0, ColorText, 4, false); });
    block->Change(0, 0, insPtX, insPtY, 0, 1);
    return block;
}

void glTable::Draw(double modX, double modY, double modZ, int32_t)
{
    const auto block = BuildTableBlock();
    for (const auto& e : *block->ElementS())
        e.entity->Draw(modX, modY, modZ);
}

void glTable::ToDWG() { BuildTableBlock()->ToDWG(); }

void glTable::Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale)
{
    Geo::TransformPoint(insPtX, insPtY, BasePtX, BasePtY, ToPtX, ToPtY, Alfer, PScale, insPtX, insPtY);
    m_TextHeight *= PScale;
    for (double& w : m_widths)
        w *= PScale;
    for (double& h : m_heights)
        h *= PScale;
}

void glTable::ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY)
{
    Geo::ScalePointXY(insPtX, insPtY, BasePtX, BasePtY, ScaleX, ScaleY, insPtX, insPtY);
    for (double& w : m_widths)
        w *= ScaleX;
    for (double& h : m_heights)
        h *= ScaleY;
}

void glTable::Mirror(double X1, double Y1, double X2, double Y2) { Geo::MirrorPoint(insPtX, insPtY, X1, Y1, X2, Y2); }

Scope glTable::GetScope()
{
    // Ordered, so a table scaled by a negative factor still reports a proper extent; NaN when a
    // size is, so that the block leaves the table out.
    const double x2 = insPtX + TotalWidth();
    const double y2 = insPtY - TotalHeight();
    return {ScopeMin(insPtX, x2), ScopeMin(insPtY, y2), 0, ScopeMax(insPtX, x2), ScopeMax(insPtY, y2), 0};
}

std::shared_ptr<glEntity> glTable::Clone() const
{
    auto copy = std::make_shared<glTable>();
    copy->ColorBorder = ColorBorder;
    copy->ColorInner = ColorInner;
    copy->ColorText = ColorText;
    copy->insPtX = insPtX;
    copy->insPtY = insPtY;
    copy->m_RowS = m_RowS;
    copy->m_ColS = m_ColS;
    copy->m_TextHeight = m_TextHeight;
    copy->Title = Title;
    copy->m_widths = m_widths;
    copy->m_heights = m_heights;
    copy->setLayer(Layer());
    copy->m_cells.clear();
    for (const glTableCellPtr& cell : m_cells)
        copy->m_cells.push_back(std::make_shared<glTableCell>(*cell));
    return copy;
}

void glTable::ToExcel(bool NewDoc) const
{
    const auto program = SheetSession::Current();
    std::shared_ptr<SheetApplication> app;
    SheetWorkbookPtr book;
    try {
        app = program->GetActive();
        book = NewDoc ? app->WorkbooksAdd() : app->ActiveWorkbook();
    } catch (const CadError&) {
        book.reset();
    }
    if (!book) {
        try {
            app = program->Start();
            book = app->WorkbooksAdd();
        } catch (const CadError&) {
            book.reset();
        }
        if (!book) {
            Notify::Message(QStringLiteral("无法启动EXCEL，请检查是否正确安装！确认是否安装完整！"));
            return;
        }
    }
    Step([&] { app->setVisible(true); });

    // The sheet of this title is found again by a later export; sheet names compare without
    // regard to case in the spreadsheet program, and a title it would refuse is made valid.
    const QString name = SheetWorksheet::ValidName(Title);
    SheetWorksheetPtr sheet;
    if (!name.isEmpty())
        Step([&] {
            for (int i = 1; i <= book->WorksheetsCount() && !sheet; ++i)
                if (SheetWorksheetPtr s = book->WorksheetsItem(i); s->Name().compare(name, Qt::CaseInsensitive) == 0)
                    sheet = s;
        });
    if (sheet) {
        Step([&] { sheet->Columns().Clear(); });
    } else {
        Step([&] { sheet = book->WorksheetsAdd(); });
        if (sheet && !name.isEmpty())
            Step([&] { sheet->setName(name); });
    }

    if (sheet) {
        // Every merged block is sent once, as one rectangle: pieces of a block sent one by one
        // would overlap, and overlapping merges make a file the spreadsheet programs refuse. A
        // block runs right along its first row and down its first column, and stops at a cell
        // an earlier block holds, so blocks never overlap.
        std::vector<int> owner(m_cells.size(), -1);
        std::vector<SheetRect> blocks;
        auto index = [&](int32_t r, int32_t c) { return size_t(r) * size_t(m_ColS) + size_t(c); };
        for (int32_t r = 0; r < m_RowS; ++r)
            for (int32_t c = 0; c < m_ColS; ++c) {
                if (owner[index(r, c)] >= 0)
                    continue;
                int32_t right = c, bottom = r;
                while (right + 1 < m_ColS && At(r, right)->MergeRight && owner[index(r, right + 1)] < 0)
                    ++right;
                while (bottom + 1 < m_RowS && At(bottom, c)->MergeBottom && owner[index(bottom + 1, c)] < 0)
                    ++bottom;
                if (right == c && bottom == r)
                    continue;
                for (int32_t i = r; i <= bottom; ++i)
                    for (int32_t j = c; j <= right; ++j)
                        owner[index(i, j)] = int(blocks.size());
                blocks.push_back({r, c, bottom, right});
            }

        for (int32_t c = 0; c < m_ColS; ++c)
            for (int32_t r = 0; r < m_RowS; ++r) {
                const int b = owner[index(r, c)];
                if (b >= 0 && blocks[size_t(b)].top == r && blocks[size_t(b)].left == c) {
                    const SheetRect& k = blocks[size_t(b)];
                    const QString ref = ExcelColumnName(k.left) + QString::number(k.top + 1) + ":" +
                                        ExcelColumnName(k.right) + QString::number(k.bottom + 1);
                    Step([&] { sheet->Range(ref).setMergeCells(true); });
                }
                const glTableCell& cell = *At(r, c);
                QString t = cell.Text.trimmed();
                if (t.isEmpty())
                    continue;
                t = ShownText(t, cell.NumDigitsAfterDecimal);
                // The bar-grade marks of the schedules, which the stroke font draws as glyphs.
                t.replace(u'&', QStringLiteral("φ＿")).replace(u'^', QStringLiteral("φ"));
                // The carriage return keeps the text a text: the program would otherwise turn
                // "3.10" into the number 3.1 and "1-2" into a date.
                Step([&] { sheet->Cells(r + 1, c + 1).setValue(t + "\r"); });
            }

        const QString whole = "A1:" + ExcelColumnName(m_ColS - 1) + QString::number(m_RowS);
        Step([&] { sheet->Range(whole).setHorizontalAlignment(SheetRange::kCenter); });
        Step([&] { sheet->Range(whole).setVerticalAlignment(SheetRange::kCenter); });
        Step([&] { sheet->Range(whole).setBordersColor(0); });

        if (!Title.isEmpty()) {
            Step([&] { sheet->Cells(1, 1).EntireRow().Insert(); });
            Step([&] { sheet->Range("A1:" + ExcelColumnName(m_ColS - 1) + "1").setMergeCells(true); });
            Step([&] { sheet->Cells(1, 1).setValue(Title); });
            Step([&] { sheet->Cells(1, 1).setHorizontalAlignment(SheetRange::kCenter); });
            Step([&] { sheet->Cells(1, 1).setVerticalAlignment(SheetRange::kCenter); });
            Step([&] { sheet->Cells(1, 1).setFontSize(16); });
        }
        Step([&] { sheet->Columns().AutoFit(); });
    }
    Step([&] { app->setWindowState(SheetApplication::kMaximized); });
}
