/*
 * Exercises glTable as a model on its own: shape changes, cell indexing, merge flags, the Layout
 * drawing, number formatting, sums, row splitting and removal, transforms, cloning, GL drawing and
 * CAD export. Helpers in the anonymous namespace print a table's texts, merge flags, hidden texts
 * and layout items as compact strings, so each case compares one line. Defaults seen throughout
 * are a 16-wide column, a 6.5-high row and a text height of 3. Layout coordinates run from the
 * insertion corner, with y going negative downward.
 */
#include "Geo.h"
#include "GlCapture.h"
#include "RecordedExport.h"
#include "glTable.h"

#include <gtest/gtest.h>

namespace {

// A table of rows x cols whose cells say where they were made: "r,c".
glTablePtr Tagged(int rows, int cols)
{
    // Columns are set before rows, so the added rows already have every column.
    auto t = std::make_shared<glTable>();
    t->setColS(cols);
    t->setRowS(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t->Cell(r, c)->Text = QStringLiteral("%1,%2").arg(r).arg(c);
    return t;
}

// The cell texts row by row: "0,0 0,1/1,0 1,1"; an empty cell shows as "-".
QString Texts(const glTable& t)
{
    // Rows are joined with "/" and cells with a space, so a 2 x 2 table prints as "0,0 0,1/1,0
    // 1,1".
    QStringList rows;
    for (int r = 0; r < t.RowS(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.ColS(); ++c)
            cells << (t.Cell(r, c)->Text.isEmpty() ? QStringLiteral("-") : t.Cell(r, c)->Text);
        rows << cells.join(' ');
    }
    return rows.join('/');
}

// The merge flags row by row: R right, B bottom, + both, . none.
QString Flags(const glTable& t)
{
    QStringList rows;
    for (int r = 0; r < t.RowS(); ++r) {
        QString row;
        for (int c = 0; c < t.ColS(); ++c) {
            const auto& cell = *t.Cell(r, c);
            // A cell flagged both ways is inside a block on both axes. The last column and last
            // row of a block carry no flag that points out of it.
            row += cell.MergeRight ? (cell.MergeBottom ? u'+' : u'R') : (cell.MergeBottom ? u'B' : u'.');
        }
        rows << row;
    }
    return rows.join('/');
}

// HideText is set by Layout on the cells a merged block covers, so this helper reads meaningfully
// only after Layout.
QString Hidden(const glTable& t)
{
    QStringList rows;
    for (int r = 0; r < t.RowS(); ++r) {
        QString row;
        for (int c = 0; c < t.ColS(); ++c)
            row += t.Cell(r, c)->HideText ? u'h' : u'.';
        rows << row;
    }
    return rows.join('/');
}

QString LineText(const glTable::Line& l)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
}

QStringList Lines(const glTable::Drawing& d)
{
    QStringList out;
    for (const auto& l : d.lines)
        out << LineText(l);
    return out;
}

QStringList TextsAt(const glTable::Drawing& d)
{
    QStringList out;
    for (const auto& t : d.texts)
        out << QStringLiteral("%1@%2,%3").arg(t.text).arg(t.x).arg(t.y);
    return out;
}

} // namespace

TEST(glTable, NewTableIsOneEmptyCell)
{
    glTable t;
    t.insPtX = 10;
    t.insPtY = 20;
    EXPECT_EQ(t.RowS(), 1);
    EXPECT_EQ(t.ColS(), 1);
    EXPECT_EQ(t.Count(), 1);
    // The scope runs from x 10 to 26 (one 16-wide column) and from y 13.5 to 20, which is 6.5
    // below the insertion point.
    EXPECT_EQ(t.GetScope(), (Scope{10, 13.5, 0, 26, 20, 0}));
    EXPECT_EQ(t.Cell(0, 0)->TextHeight, 3);
    EXPECT_EQ(t.Cell(0, 0)->NumDigitsAfterDecimal, -1);
    const glTable::Drawing d = t.Layout();
    EXPECT_EQ(d.width, 16);
    EXPECT_EQ(d.height, 6.5);
    // Layout's lines hold only the inner boundaries, and a single cell has none. An empty cell
    // gives no text.
    EXPECT_TRUE(d.lines.empty());
    EXPECT_TRUE(d.texts.empty());
}

TEST(glTable, ReshapingKeepsEveryCellInItsRowAndColumn)
{
    struct Case {
        int rows, cols;     // the tagged table
        // Zero means the setter is not called. Negative counts leave the shape as it was.
        int newCols, newRows; // written in this order; 0 leaves it
        const char* texts;
    } cases[] = {
        {3, 1, 2, 0, "0,0 -/1,0 -/2,0 -"},
        {2, 3, 2, 0, "0,0 0,1/1,0 1,1"},
        {2, 2, 0, 3, "0,0 0,1/1,0 1,1/- -"},
        {3, 2, 0, 1, "0,0 0,1"},
        {2, 2, 3, 1, "0,0 0,1 -"},
        {2, 2, -1, 0, "0,0 0,1/1,0 1,1"},
        {2, 2, 0, -4, "0,0 0,1/1,0 1,1"},
    };
    for (const Case& c : cases) {
        glTablePtr t = Tagged(c.rows, c.cols);
        if (c.newCols)
            t->setColS(c.newCols);
        if (c.newRows)
            t->setRowS(c.newRows);
        EXPECT_EQ(Texts(*t), c.texts) << c.rows << "x" << c.cols << " -> " << c.newCols << "," << c.newRows;
        // Count must stay rows × columns and ColWidths must keep one entry per column after every
        // reshape.
        EXPECT_EQ(t->Count(), t->RowS() * t->ColS());
        EXPECT_EQ(int(t->ColWidths().size()), t->ColS());
    }
}

TEST(glTable, CellPositionsAndSizesOfNewRowsAndColumns)
{
    glTable t;
    t.setTextHeight(2.7);
    t.SetColWidth(0, 15);
    t.SetRowHeight(0, 9);
    // The added columns and rows copy the existing size: six columns of 15 and two rows of 9.
    t.setColS(7);
    t.setRowS(3);
    EXPECT_EQ(t.Count(), 21);
    // Item is 1-based and row-major: (r, c) is r × 7 + c + 1. Cell(1,0) is Item(8) and Cell(2,6)
    // is Item(21).
    EXPECT_EQ(t.Cell(1, 0), t.Item(8));
    EXPECT_EQ(t.Cell(2, 6), t.Item(21));
    EXPECT_EQ(t.ColWidths(), std::vector<double>(7, 15));
    EXPECT_EQ(t.RowHeights(), std::vector<double>(3, 9));
    EXPECT_EQ(t.Cell(2, 6)->TextHeight, 2.7);

    // Cell returns null outside the table, while Item throws out_of_range.
    for (auto [r, c] : {std::pair{3, 0}, {0, 7}, {-1, 0}, {1, -1}, {-1, -1}})
        EXPECT_EQ(t.Cell(r, c), nullptr) << r << "," << c;
    EXPECT_THROW(t.Item(0), std::out_of_range);
    EXPECT_THROW(t.Item(22), std::out_of_range);

    // Setters outside the table change nothing.
    t.SetColWidth(7, 1);
    t.SetColWidth(-1, 1);
    t.SetRowHeight(3, 1);
    t.SetColNumDigits(-1, 2);
    t.SetColNumDigits(7, 2);
    t.SetColTextHeight(7, 9);
    t.SetRowTextHeight(-1, 9);
    EXPECT_EQ(t.ColWidths(), std::vector<double>(7, 15));
    EXPECT_EQ(t.RowHeights(), std::vector<double>(3, 9));
    // Iterating the table yields its cells, so every one can be checked.
    for (const auto& cell : t) {
        EXPECT_EQ(cell->NumDigitsAfterDecimal, -1);
        EXPECT_EQ(cell->TextHeight, 2.7);
    }
    t.SetColNumDigits(6, 2);
    t.SetRowTextHeight(1, 4);
    EXPECT_EQ(t.Cell(2, 6)->NumDigitsAfterDecimal, 2);
    EXPECT_EQ(t.Cell(1, 3)->TextHeight, 4);
    // SetRowHeightAll sets every row, so all three heights become 4.5.
    t.SetRowHeightAll(4.5);
    EXPECT_EQ(t.RowHeights(), std::vector<double>(3, 4.5));
}

TEST(glTable, MergeCellSetsFlagsClippedAtTheEdge)
{
    struct Case {
        int row, col, right, bottom;
        const char* flags; // on a 3 x 4 table
    } cases[] = {
        {0, 0, 2, 1, "++B./RR../...."},
        {0, 0, 1, 0, "R.../..../...."},
        {1, 2, 5, 9, "..../..+B/..R."},
        {2, 3, 1, 1, "..../..../...."},
        {0, 1, -1, 1, "..../..../...."},
        {0, 1, 1, -1, "..../..../...."},
        {3, 0, 1, 1, "..../..../...."},
        {0, 4, 1, 1, "..../..../...."},
        {-1, 0, 1, 1, "..../..../...."},
    };
    for (const Case& c : cases) {
        glTablePtr t = Tagged(3, 4);
        t->MergeCell(c.row, c.col, c.right, c.bottom);
        EXPECT_EQ(Flags(*t), c.flags) << c.row << "," << c.col << " " << c.right << "x" << c.bottom;
    }
}

TEST(glTable, DrawingOmitsLinesInsideMergedBlocksAndHiddenEdges)
{
    glTablePtr t = Tagged(3, 4);
    // The block covers columns 0-2 of rows 0-1 on a 4 x 3 grid, so the width is 64 and the height
    // is 19.5.
    t->MergeCell(0, 0, 2, 1);
    glTable::Drawing d = t->Layout();
    EXPECT_EQ(d.width, 64);
    EXPECT_EQ(d.height, 19.5);
    // The -6.5 boundary survives only under column 3 (48 to 64). The boundaries at x 16 and 32
    // survive only in row 2, and x 48 runs the full height.
    EXPECT_EQ(Lines(d), QStringList({"(48,-6.5)-(64,-6.5)", "(0,-13)-(64,-13)", "(16,-13)-(16,-19.5)",
                                     "(32,-13)-(32,-19.5)", "(48,0)-(48,-19.5)"}));
    EXPECT_EQ(Hidden(*t), ".hh./hhh./....");
    // The block spans 48 × 13, so its centre is at (24, -6.5).
    EXPECT_TRUE(TextsAt(d).contains("0,0@24,-6.5")) << "the block's text sits at its centre";
    EXPECT_FALSE(TextsAt(d).contains("1,1@24,-9.75"));

    // Hidden lines break a boundary into runs.
    glTablePtr h = Tagged(2, 3);
    h->Cell(0, 1)->HideLineBottom = true;
    h->Cell(0, 2)->HideLineBottom = true;
    h->Cell(1, 0)->HideLineRight = true;
    h->Cell(0, 1)->HideLineRight = true;
    EXPECT_EQ(Lines(h->Layout()),
              QStringList({"(0,-6.5)-(16,-6.5)", "(16,0)-(16,-6.5)", "(32,-6.5)-(32,-13)"}));
    EXPECT_EQ(h->Layout().texts.size(), 6u) << "hidden lines hide no text";
}

TEST(glTable, CellTextPlacementAndDecimals)
{
    struct Case {
        const char* text;
        int decimals;
        QStringList expected; // text@x,y for a 16 x 6.5 cell at the origin, height 3
    } cases[] = {
        {"a\nb\nc", -1, {"a@8,1.25", "b@8,-3.25", "c@8,-7.75"}},
        {"a\n \nc", -1, {"a@8,1.25", "c@8,-7.75"}},
        {"  \n ", -1, {}},
        {" 3.14159 ", 2, {"3.14@8,-3.25"}},
        {"2.5", 2, {"2.50@8,-3.25"}},
        {"0.125", 2, {"0.12@8,-3.25"}},
        {"0.375", 2, {"0.38@8,-3.25"}},
        {"12", 0, {"12.@8,-3.25"}},
        {"&16", 2, {"&16@8,-3.25"}},
        {"3.14159", -1, {"3.14159@8,-3.25"}},
        {"钢筋\n1.5", 1, {"钢筋@8,-1"}, },
    };
    // The last case has two lines: the number is formatted on its own line.
    cases[10].expected << "1.5@8,-5.5";
    for (const Case& c : cases) {
        glTable t;
        t.Cell(0, 0)->Text = QString::fromUtf8(c.text);
        t.SetColNumDigits(0, c.decimals);
        EXPECT_EQ(TextsAt(t.Layout()), c.expected) << c.text;
        EXPECT_EQ(t.Cell(0, 0)->Text, QString::fromUtf8(c.text)) << "decimals apply only when shown";
    }
}

TEST(glTable, Sums)
{
    struct Case {
        bool byRow;
        std::vector<const char*> terms; // cells 0..n-1 of row 0 or column 0
        int from, to;
        const char* format;
        const char* expected; // the target cell, which holds "old" before
    } cases[] = {
        {false, {"1.5", "word", "2"}, 0, 2, "0.0", "3.5"},
        {false, {"1.5", "word", "2"}, 2, 0, "0.0", "3.5"},
        {false, {"1.5", "-1.5"}, 0, 1, "0.0", "old"},
        {false, {"a", "b"}, 0, 1, "0.0", "old"},
        {false, {"0.25", "0.5"}, -5, 99, "", "0.75"},
        {false, {"1", "2"}, 0, 1, "0.00", "3.00"},
        {true, {"1", "2"}, 0, 1, "0.0", "3"},
        {true, {"1.25", "2.5"}, 0, 1, "0.0", "3.8"},
        {true, {"1.25", "2"}, 0, 1, "0.0", "3.25"},
        {true, {"x", "1.5", "2.5"}, 0, 2, "0.00", "4.00"},
    };
    for (const Case& c : cases) {
        const int n = int(c.terms.size());
        glTable t;
        t.setColS(c.byRow ? n + 1 : 1);
        t.setRowS(c.byRow ? 1 : n + 1);
        for (int i = 0; i < n; ++i)
            (c.byRow ? t.Cell(0, i) : t.Cell(i, 0))->Text = c.terms[size_t(i)];
        const auto target = c.byRow ? t.Cell(0, n) : t.Cell(n, 0);
        target->Text = "old";
        if (c.byRow)
            t.SumRow(0, n, c.from, c.to, c.format);
        else
            t.SumCol(n, 0, c.from, c.to, c.format);
        EXPECT_EQ(target->Text, c.expected) << c.terms.front() << (c.byRow ? " by row" : " by column");
    }

    // A target or summed line outside the table changes nothing and does not fail.
    glTablePtr t = Tagged(2, 2);
    t->Cell(0, 0)->Text = "1";
    t->Cell(1, 0)->Text = "2";
    const QString before = Texts(*t);
    // Each call names a target or summed line outside the 2 x 2 table.
    t->SumCol(5, 0, 0, 1);
    t->SumCol(0, 2, 0, 1);
    t->SumCol(-1, 0, 0, 1);
    t->SumRow(0, 7, 0, 1);
    t->SumRow(2, 0, 0, 1);
    t->SumRow(0, -1, 0, 1);
    EXPECT_EQ(Texts(*t), before);
}

TEST(glTable, SplitRowFoldsTheLowerBodyRowsToTheRight)
{
    glTablePtr t = Tagged(6, 2);
    t->SetColWidth(0, 10);
    t->SetColWidth(1, 20);
    t->MergeCell(0, 0, 1, 0);
    // One heading row leaves five body rows. The top three stay and the last two move into two new
    // columns on the right. The heading, with its merge flag, is copied over them. The unfilled
    // cells of the last row stay empty.
    t->SplitRow(1);
    EXPECT_EQ(t->RowS(), 4);
    EXPECT_EQ(t->ColS(), 4);
    EXPECT_EQ(Texts(*t), "0,0 0,1 0,0 0,1/1,0 1,1 4,0 4,1/2,0 2,1 5,0 5,1/3,0 3,1 - -");
    EXPECT_EQ(Flags(*t), "R.R./..../..../....");
    EXPECT_EQ(t->ColWidths(), (std::vector<double>{10, 20, 10, 20}));

    // Nothing is split with one body row, with no body rows (all three fixed), or with a negative
    // count.
    for (auto [rows, fixed] : {std::pair{1, 0}, {3, 3}, {3, -1}}) {
        glTablePtr u = Tagged(rows, 2);
        const QString before = Texts(*u);
        u->SplitRow(fixed);
        EXPECT_EQ(Texts(*u), before) << rows << " rows, " << fixed << " fixed";
    }
    // No heading rows: the new columns keep the width of the old last column.
    glTablePtr v = Tagged(4, 2);
    v->SetColWidth(0, 10);
    // Four body rows split two and two.
    v->SplitRow(0);
    EXPECT_EQ(Texts(*v), "0,0 0,1 2,0 2,1/1,0 1,1 3,0 3,1");
    EXPECT_EQ(v->ColWidths(), (std::vector<double>{10, 16, 16, 16}));
}

TEST(glTable, RemoveRowKeepsMergedBlocksWhole)
{
    glTablePtr t = Tagged(4, 2);
    t->SetRowHeight(0, 9);
    t->MergeCell(1, 0, 0, 2); // column 0, rows 1..3
    t->MergeCell(0, 1, 0, 1); // column 1, rows 0..1
    // Removing row 1 removes the top of column 0's block. The block's text moves to the new row 1,
    // and the block now spans rows 1-2. Column 1's block loses its second row and becomes a single
    // cell.
    t->RemoveRow(1);
    EXPECT_EQ(Texts(*t), "0,0 0,1/1,0 2,1/3,0 3,1");
    EXPECT_EQ(Flags(*t), "../B./..") << "the block below keeps its text; the one above loses its tail";
    EXPECT_EQ(t->RowHeights(), (std::vector<double>{9, 6.5, 6.5, 6.5})) << "heights stay by position";
    // Only the first three heights count toward the scope: 9 + 6.5 + 6.5 = 22.
    EXPECT_EQ(t->GetScope()[1], -22);
    for (int bad : {-1, 3})
        t->RemoveRow(bad);
    EXPECT_EQ(t->RowS(), 3);
    t->setRowS(4);
    // Growing back to four rows reuses the height kept at the fourth position.
    EXPECT_EQ(t->RowHeights(), (std::vector<double>{9, 6.5, 6.5, 6.5}));
}

TEST(glTable, RemovingTheOnlyRowLeavesATableThatGrowsAgain)
{
    // Rows added after the only row was removed once read the heights before their start.
    struct Case {
        const char* what;
        void (*grow)(glTable&);
        int rows;
    } cases[] = {
        {"RowS written", [](glTable& t) { t.setRowS(2); }, 2},
        {"a row appended", [](glTable& t) { t.setRowS(t.RowS() + 1); }, 1},
        {"columns first", [](glTable& t) { t.setColS(3); t.setRowS(2); }, 2},
        {"split and merged while empty", [](glTable& t) { t.SplitRow(); t.MergeCell(0, 0, 1, 1); t.setRowS(1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glTable t;
        t.SetRowHeight(0, 9);
        t.RemoveRow(0);
        EXPECT_EQ(t.RowS(), 0);
        EXPECT_EQ(t.Count(), 0);
        // An empty table still reports one 16-wide column at the origin with zero height.
        EXPECT_EQ(t.GetScope(), (Scope{0, 0, 0, 16, 0, 0}));
        c.grow(t);
        EXPECT_EQ(t.RowS(), c.rows);
        EXPECT_EQ(t.Count(), c.rows * t.ColS());
        EXPECT_EQ(int(t.ColWidths().size()), t.ColS());
        EXPECT_EQ(t.RowHeights(), std::vector<double>(size_t(c.rows), 9)) << "the first row's height, kept by position";
        // The last cell must exist and Layout must run without failing on the regrown table.
        ASSERT_TRUE(t.Cell(c.rows - 1, t.ColS() - 1));
        t.Layout();
    }
}

TEST(glTable, TransformsMoveTheCornerAndScaleSizesButNotCellTexts)
{
    glTablePtr t = Tagged(2, 2);
    t->insPtX = 10;
    t->insPtY = 5;
    // (10,5) turned by π about the origin is (-10,-5). Scaled by 2 it is (-20,-10), and moved by
    // (1,1) it is (-19,-9). Sizes and the table's text height double, but a cell's own TextHeight
    // stays 3.
    t->Change(0, 0, 1, 1, Geo::PI, 2);
    EXPECT_NEAR(t->insPtX, -19, 1e-9);
    EXPECT_NEAR(t->insPtY, -9, 1e-9);
    EXPECT_EQ(t->ColWidths(), (std::vector<double>{32, 32}));
    EXPECT_EQ(t->RowHeights(), (std::vector<double>{13, 13}));
    EXPECT_EQ(t->TextHeight(), 6);
    EXPECT_EQ(t->Cell(1, 1)->TextHeight, 3);

    // The x scale of 0.5 halves the widths and the y scale of 2 doubles the heights. The text
    // height stays 6.
    t->ChangeZoom(0, 0, 0.5, 2);
    EXPECT_EQ(t->ColWidths(), (std::vector<double>{16, 16}));
    EXPECT_EQ(t->RowHeights(), (std::vector<double>{26, 26}));
    EXPECT_EQ(t->TextHeight(), 6);

    // Mirroring across x = 0 moves the corner to 9.5, but the table still extends right and down.
    // X runs 9.5 to 41.5, and y runs from -18 down by 2 × 26 to -70.
    t->Mirror(0, 0, 0, 100);
    EXPECT_NEAR(t->insPtX, 9.5, 1e-9);
    EXPECT_EQ(t->ColWidths(), (std::vector<double>{16, 16}));
    const Scope s = t->GetScope();
    EXPECT_NEAR(s[0], 9.5, 1e-9);
    EXPECT_NEAR(s[3], 41.5, 1e-9);
    EXPECT_NEAR(s[1], -70, 1e-9);
    EXPECT_NEAR(s[4], -18, 1e-9);
}

TEST(glTable, CloneIsIndependent)
{
    glTablePtr t = Tagged(2, 3);
    t->Title = "T";
    t->setLayer("L");
    t->setPitch(7);
    t->ColorText = 0x123;
    t->MergeCell(0, 0, 1, 0);
    t->SetColNumDigits(2, 1);
    t->Cell(1, 1)->HideLineRight = true;
    auto copy = std::static_pointer_cast<glTable>(t->Clone());
    EXPECT_EQ(Texts(*copy), Texts(*t));
    EXPECT_EQ(Flags(*copy), Flags(*t));
    EXPECT_EQ(copy->Title, "T");
    EXPECT_EQ(copy->Layer(), "L");
    // The copy's Pitch reads 0 even though the source's was set to 7.
    EXPECT_EQ(copy->Pitch(), 0);
    EXPECT_EQ(copy->ColorText, 0x123);
    EXPECT_EQ(copy->Cell(0, 2)->NumDigitsAfterDecimal, 1);
    EXPECT_TRUE(copy->Cell(1, 1)->HideLineRight);
    copy->Cell(0, 0)->Text = "changed";
    copy->SetColWidth(0, 1);
    EXPECT_EQ(t->Cell(0, 0)->Text, "0,0");
    EXPECT_EQ(t->ColWidths()[0], 16);
}

TEST(glTable, DrawsAndExportsItsBorderGridAndTextsAtTheCorner)
{
    glTable t;
    t.setColS(2);
    t.setRowS(2);
    t.insPtX = 100;
    t.insPtY = 50;
    t.Cell(0, 0)->Text = QStringLiteral("钢筋\n编号");
    t.Cell(1, 1)->Text = "3.14159";
    t.SetColNumDigits(1, 2);
    t.setLayer("L");

    GlCapture gl;
    // The captured border and grid are measured from the corner (100, 50), and the border closes
    // back on its start.
    gl.Run([&] { t.Draw(100, 50, 0); });
    const auto border = gl.Runs(GlApi::LINE_STRIP).front();
    const std::vector<Pt2> corners = {{0, 0}, {0, -13}, {32, -13}, {32, 0}, {0, 0}};
    ASSERT_EQ(border.size(), corners.size());
    for (size_t i = 0; i < corners.size(); ++i)
        EXPECT_TRUE(Near(border[i], corners[i])) << i;
    const auto grid = gl.Runs(GlApi::LINES);
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_TRUE(Near(grid[0][0], {0, -6.5}) && Near(grid[0][1], {32, -6.5}));
    EXPECT_TRUE(Near(grid[1][0], {16, 0}) && Near(grid[1][1], {16, -13}));

    RecordedExport e;
    t.ToDWG();
    const auto& made = e.Created();
    ASSERT_EQ(made.size(), 6u);
    QStringList kinds;
    for (const auto& o : made) {
        kinds << o->Kind();
        EXPECT_EQ(o->Property("Layer").ToString(), "0") << "a table draws on the layer 0, whatever its own";
    }
    EXPECT_EQ(kinds, QStringList({"LWPolyline", "Line", "Line", "Text", "Text", "Text"}));
    // The exported polyline uses absolute corners: 100 to 132 across and 50 down to 37.
    EXPECT_EQ(made[0]->Property("Coordinates").ToDoubles(), (std::vector<double>{100, 50, 100, 37, 132, 37, 132, 50}));
    EXPECT_TRUE(made[0]->Property("Closed").ToBool());
    EXPECT_EQ(made[0]->Property("Color").ToLong(), 3);
    EXPECT_EQ(made[1]->Property("Color").ToLong(), 1);
    EXPECT_EQ(made[1]->Property("StartPoint").ToDoubles(), (std::vector<double>{100, 43.5, 0}));
    struct Expected {
        const char* text;
        double x, y;
    } texts[] = {{"钢筋", 108, 49}, {"编号", 108, 44.5}, {"3.14", 124, 40.25}};
    for (size_t i = 0; i < std::size(texts); ++i) {
        const CadObjectPtr& o = made[3 + i];
        EXPECT_EQ(o->Property("TextString").ToString(), QString::fromUtf8(texts[i].text));
        EXPECT_EQ(o->Property("TextAlignmentPoint").ToDoubles(), (std::vector<double>{texts[i].x, texts[i].y, 0}));
        EXPECT_EQ(o->Property("Height").ToDouble(), 3);
        EXPECT_EQ(o->Property("ScaleFactor").ToDouble(), 0.75);
        EXPECT_EQ(o->Property("Alignment").ToLong(), 10) << "centred on the point";
        EXPECT_EQ(o->Property("Color").ToLong(), 7);
    }
}
