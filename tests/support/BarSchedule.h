#pragma once
// A small bar schedule built the way the reinforcement designs build theirs: seven columns, a
// two-line header, bar rows with bar-grade marks, merged totals, column decimals; and the A3
// reinforcement sheet that holds it.
#include "glBlock.h"
#include "glTable.h"

inline glTablePtr BarSchedule()
{
    auto t = std::make_shared<glTable>();
    t->setColS(7);
    t->setRowS(6);
    const char* header[] = {"钢筋\n编号", "直径\n(mm)", "每根长\n(cm)", "根数", "共长\n(m)", "单位重\n(Kg/m)", "共重\n(Kg)"};
    const char* rows[][7] = {
        {"1", "&16", "607.53", "16", "97.2048", "1.58", "153.583584"},
        {"2", "&12", "607.53", "12", "72.9036", "0.888", "64.7383968"},
        {"3", "^10", "337.2", "30", "101.16", "0.617", "62.41572"},
    };
    for (int c = 0; c < 7; ++c) {
        t->Cell(0, c)->Text = QString::fromUtf8(header[c]);
        for (int r = 0; r < 3; ++r)
            t->Cell(r + 1, c)->Text = QString::fromUtf8(rows[r][c]);
    }
    t->Cell(4, 0)->Text = QStringLiteral("一个\n系梁合计");
    t->Cell(4, 1)->Text = "&16";
    t->Cell(4, 2)->Text = "153.58Kg";
    t->Cell(5, 1)->Text = "C30砼";
    t->Cell(5, 2)->Text = "3.94m3";
    t->MergeCell(4, 0, 0, 1);
    t->MergeCell(4, 2, 1, 0);
    t->MergeCell(5, 2, 1, 0);
    const double widths[] = {15, 15, 15, 12, 15, 15, 15};
    for (int c = 0; c < 7; ++c)
        t->SetColWidth(c, widths[c]);
    t->SetRowHeightAll(4.5);
    t->SetRowHeight(0, 9);
    t->setTextHeight(2.7);
    t->SetColNumDigits(2, 1);
    t->SetColNumDigits(4, 2);
    t->SetColNumDigits(6, 1);
    t->Title = QStringLiteral("系梁钢筋");
    return t;
}

// An A3 sheet with its title strip, titled as a tie beam's reinforcement drawing, holding `table`
// with its top-left corner at (270, 135).
inline glBlockPtr ScheduleSheet(const glTablePtr& table)
{
    auto sheet = std::make_shared<glBlock>();
    table->insPtX = 270;
    table->insPtY = 135;
    sheet->Add(table);
    sheet->AddFrameA3(0, 0, QStringLiteral("桩基系梁钢筋图"));
    return sheet;
}
