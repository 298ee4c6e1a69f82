#pragma once
// One cell of a table. Plain data: the table hands out references to its cells, so writing a
// field of a returned cell changes the table.
#include <QString>
#include <cstdint>
#include <memory>

struct glTableCell {
    QString Text;                       // a line feed starts a new line
    double TextHeight = 0;              // the table sets its own text height into every cell it makes
    bool MergeRight = false;            // merged with the cell to the right
    bool MergeBottom = false;           // merged with the cell below
    int32_t NumDigitsAfterDecimal = -1; // >= 0: a numeric line is shown with exactly this many decimals
    bool HideText = false;              // covered by a merged block; set by the drawing
    bool HideLineRight = false;
    bool HideLineBottom = false;
};

using glTableCellPtr = std::shared_ptr<glTableCell>;
