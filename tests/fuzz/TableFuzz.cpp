// The table driven by the input bytes: any sequence of reshaping, merging, sizing, filling, summing,
// transforming, copying and drawing leaves a consistent table with an ordered extent.
#include "FuzzExtent.h"
#include "FuzzInput.h"
#include "GlNull.h"
#include "glTable.h"

#include <algorithm>
#include <memory>

namespace {

// Tables as the designs make them: a schedule has tens of rows and columns, not millions, and a
// design clamps its counts before it shapes a table. Reshaping past this size is skipped.
constexpr int64_t kMaxCells = 4096;

void CheckShape(const glTable& t)
{
    FUZZ_CHECK(t.ColS() >= 1 && t.RowS() >= 0);
    FUZZ_CHECK(t.Count() == int64_t(t.RowS()) * t.ColS());
    FUZZ_CHECK(t.ColWidths().size() == size_t(t.ColS()));
    // Heights stay by position after a row is removed, so the list may be longer; never shorter.
    FUZZ_CHECK(t.RowHeights().size() >= size_t(t.RowS()) && !t.RowHeights().empty());
    for (const glTableCellPtr& cell : t)
        FUZZ_CHECK(cell != nullptr);
}

QString Pattern(FuzzInput& in)
{
    static const char* const kPatterns[] = {"0.0", "", "0.00", "0.###", "0.", "0", "0.0##", "#.#", "0.000000000000"};
    return QString::fromLatin1(kPatterns[in.Int(0, int(std::size(kPatterns)) - 1)]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    GlNull gl;
    GlApi::Scope scope(gl);
    auto t = std::make_shared<glTable>();
    auto index = [&] { return in.Int(-2, 40); };
    for (int step = 0; step < 200 && in.More(); ++step) {
        const int op = in.Byte() % 24;
        // Read before the call: the arguments of one call are evaluated in an order of the
        // compiler's choosing.
        const int i = index(), j = index();
        const auto x = in.Numbers<6>();
        switch (op) {
        case 0: {
            const int n = in.Int(-1, 40);
            if (int64_t(n) * std::max(t->RowS(), 1) <= kMaxCells)
                t->setColS(n);
            break;
        }
        case 1: {
            const int n = in.Int(-1, 60);
            if (int64_t(n) * t->ColS() <= kMaxCells)
                t->setRowS(n);
            break;
        }
        case 2: t->setRowS(t->RowS() + 1); break; // how the designs append a row
        case 3: t->RemoveRow(index()); break;
        case 4: {
            const int fixed = index(), count = index();
            if (int64_t(t->Count()) * 2 <= kMaxCells)
                t->SplitRow(fixed, count);
            break;
        }
        case 5: {
            const int row = index(), col = index(), right = in.Int(-3, 40), bottom = in.Int(-3, 40);
            t->MergeCell(row, col, right, bottom);
            break;
        }
        case 6: t->SetColWidth(i, x[0]); break;
        case 7: t->SetRowHeight(i, x[0]); break;
        case 8: t->SetRowHeightAll(x[0]); break;
        case 9: t->SetColTextHeight(i, x[0]); break;
        case 10: t->SetRowTextHeight(i, x[0]); break;
        case 11: t->SetColNumDigits(i, j % 34 - 3); break;
        case 12:
            if (const glTableCellPtr cell = t->Cell(i, j)) {
                cell->Text = in.Text();
                cell->NumDigitsAfterDecimal = in.Int(-2, 25);
                cell->HideLineRight = in.Byte() & 1;
                cell->HideLineBottom = in.Byte() & 1;
            }
            break;
        case 13: {
            const int from = index(), to = index();
            t->SumCol(i, j, from, to, Pattern(in));
            break;
        }
        case 14: {
            const int from = index(), to = index();
            t->SumRow(i, j, from, to, Pattern(in));
            break;
        }
        case 15: t->setTextHeight(x[0]); break;
        case 16: t->Change(x[0], x[1], x[2], x[3], x[4], x[5]); break;
        case 17: t->ChangeZoom(x[0], x[1], x[2], x[3]); break;
        case 18: t->Mirror(x[0], x[1], x[2], x[3]); break;
        case 19: {
            auto copy = std::static_pointer_cast<glTable>(t->Clone());
            FUZZ_CHECK(copy->RowS() == t->RowS() && copy->ColS() == t->ColS() && copy->Count() == t->Count());
            t = copy;
            break;
        }
        case 20: {
            const glTable::Drawing d = t->Layout();
            // At most one line per cell edge, at most one text per line of a cell.
            FUZZ_CHECK(d.lines.size() <= size_t(2 * t->Count()));
            break;
        }
        case 21: t->Draw(x[0], x[1], x[2]); break;
        case 22: CheckOrdered(t->GetScope()); break;
        case 23:
            if (const glTableCellPtr cell = t->Cell(i, j))
                cell->MergeBottom = cell->MergeRight = true; // flags as a design may set them by hand
            break;
        }
        CheckShape(*t);
    }
    CheckOrdered(t->GetScope());
    return 0;
}
