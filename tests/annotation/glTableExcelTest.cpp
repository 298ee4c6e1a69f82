/*
 * Exports glTable objects to a spreadsheet program through a recording SheetSession and checks
 * both the logged automation calls and the workbook file the desktop is asked to open. The fixture
 * installs a session that records every call and saves shown workbooks into a temporary folder. It
 * also captures the paths handed to the desktop and the user messages. Each test builds tagged
 * tables and calls ToExcel. ReadShown then parses the last opened file, so sheet names, cell
 * values, merges and formats can be checked as the file really holds them.
 */
#include "NotifierScope.h"
#include "OpenedFiles.h"
#include "SheetApplication.h"
#include "SheetSession.h"
#include "SheetWorkbook.h"
#include "SheetWorksheet.h"
#include "XlsxReadBack.h"
#include "glTable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A recording spreadsheet program whose shown workbooks land in a folder of the test; the files
// the desktop is asked to open and the messages for the user are kept.
class Spreadsheet : public ::testing::Test {
protected:
    // The session has to be installed with Use before any ToExcel, because the export logs its
    // calls on the installed session and saves into its folder.
    void SetUp() override
    {
        session->SetRecording(true);
        session->SetFolder(dir.path());
        SheetSession::Use(session);
    }
    // Uninstalling keeps the next test from writing through a session whose folder has already
    // been deleted.
    void TearDown() override { SheetSession::Use(nullptr); }
    // Reads the newest opened file, since repeated exports in one test each open a file of their
    // own.
    XlsxReadBack ReadShown() const
    {
        EXPECT_FALSE(opened.paths.isEmpty());
        // With nothing opened, last() on the empty list would be out of range, so an empty
        // read-back is returned and the test fails on its checks.
        return opened.paths.isEmpty() ? XlsxReadBack{} : ReadXlsx(opened.paths.last());
    }

    QTemporaryDir dir;
    std::shared_ptr<SheetSession> session = SheetSession::Create();
    OpenedFiles opened;
    QStringList messages;
    // Each message is stored as "title:text". A message shown without a title therefore starts
    // with ":".
    NotifierScope notify{[this](const QString& text, const QString& title) { messages << title + ":" + text; }};
};

// rows x cols, cell texts "r,c".
glTablePtr Tagged(int rows, int cols, const QString& title = QString())
{
    // Columns are set before rows, so the new rows are made at the final width.
    auto t = std::make_shared<glTable>();
    t->setColS(cols);
    t->setRowS(rows);
    t->Title = title;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t->Cell(r, c)->Text = QStringLiteral("%1,%2").arg(r).arg(c);
    return t;
}

} // namespace

TEST_F(Spreadsheet, TitledTableGetsItsOwnSheetWithAHeading)
{
    glTablePtr t = Tagged(2, 3, QStringLiteral("系梁钢筋"));
    // A cell holding only a blank gets no Value call, so Cells(2, 3) never appears in the log and
    // C3 stays absent from the file.
    t->Cell(1, 2)->Text = " ";
    t->ToExcel();
    const QString s = "Worksheet#2";
    // Cells are written column by column and each value gets "\r" appended. Worksheet#2 is the
    // sheet added for the title, because the new workbook's own sheet is counted first. The
    // formats are set on the table range before EntireRow.Insert. The heading then goes into the
    // freed first row, merged across the table's three columns.
    EXPECT_EQ(session->Log(), QStringList({
                                  "GetActive !! not running",
                                  "Start -> Application#1",
                                  "Application#1.Workbooks.Add() -> Workbook#1",
                                  "Application#1.Visible = True",
                                  "Workbook#1.Worksheets.Add() -> " + s,
                                  s + QStringLiteral(".Name = \"系梁钢筋\""),
                                  s + ".Cells(1, 1).Value = \"0,0\r\"",
                                  s + ".Cells(2, 1).Value = \"1,0\r\"",
                                  s + ".Cells(1, 2).Value = \"0,1\r\"",
                                  s + ".Cells(2, 2).Value = \"1,1\r\"",
                                  s + ".Cells(1, 3).Value = \"0,2\r\"",
                                  s + ".Range(\"A1:C2\").HorizontalAlignment = -4108",
                                  s + ".Range(\"A1:C2\").VerticalAlignment = -4108",
                                  s + ".Range(\"A1:C2\").Borders.Color = 0",
                                  s + ".Cells(1, 1).EntireRow.Insert()",
                                  s + ".Range(\"A1:C1\").MergeCells = True",
                                  s + QStringLiteral(".Cells(1, 1).Value = \"系梁钢筋\""),
                                  s + ".Cells(1, 1).HorizontalAlignment = -4108",
                                  s + ".Cells(1, 1).VerticalAlignment = -4108",
                                  s + ".Cells(1, 1).Font.Size = 16",
                                  s + ".Columns.AutoFit()",
                                  "Application#1.WindowState = -4137",
                                  "Workbook#1.Save(\"" + dir.filePath("Book1.xlsx") + "\")",
                                  "Open " + dir.filePath("Book1.xlsx"),
                              }));
    EXPECT_EQ(opened.paths, QStringList{dir.filePath("Book1.xlsx")});
    EXPECT_TRUE(messages.isEmpty());

    const XlsxReadBack r = ReadShown();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.Problems(), QStringList());
    EXPECT_EQ(r.json["active"].toString(), QStringLiteral("系梁钢筋"));
    const QJsonObject sheet = r.Sheet(QStringLiteral("系梁钢筋"));
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "A1"), QStringLiteral("系梁钢筋"));
    EXPECT_EQ(XlsxReadBack::Merges(sheet), QStringList{"A1:C1"});
    EXPECT_EQ(sheet["formats"]["A1"]["size"].toDouble(), 16);
    // After the inserted row, table row r and column c land at row r+2: cell (1,1) is read back
    // from B3.
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "A2"), "0,0\r");
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "B3"), "1,1\r");
    EXPECT_FALSE(sheet["cells"].toObject().contains("C3"));
    // The range formatted as A1:C2 before the insert is read back as A2:C3, so the formats moved
    // down with the cells.
    for (const char* ref : {"A2", "C2", "A3", "C3"}) {
        EXPECT_EQ(sheet["formats"][ref]["h"].toString(), "center") << ref;
        EXPECT_EQ(sheet["formats"][ref]["v"].toString(), "center") << ref;
        EXPECT_EQ(sheet["formats"][ref]["border"].toString(), "thin:000000") << ref;
    }
    // Row 4 lies below the shifted table, so it carries no format.
    EXPECT_FALSE(sheet["formats"].toObject().contains("A4"));
}

TEST_F(Spreadsheet, ASecondExportRefillsTheSheetOfItsTitle)
{
    glTablePtr t = Tagged(2, 2, "Schedule");
    // The second ToExcel finds the sheet named after the title and rewrites it instead of adding
    // one.
    t->ToExcel();
    t->Cell(0, 0)->Text = "new";
    t->Cell(1, 1)->Text.clear();
    // Cutting the table to one row must also clear the sheet's old second row, not just skip it.
    t->setRowS(1);
    t->ToExcel();
    EXPECT_EQ(opened.paths.size(), 2);
    // The workbook is saved again under a new name, Book1-2.xlsx, so the first file is left as it
    // was.
    EXPECT_EQ(opened.paths[1], dir.filePath("Book1-2.xlsx")) << "the same workbook, shown in a file of its own";

    auto book = session->GetActive()->ActiveWorkbook();
    EXPECT_EQ(book->WorksheetsCount(), 2);
    const XlsxReadBack r = ReadShown();
    EXPECT_EQ(r.Problems(), QStringList());
    EXPECT_EQ(r.SheetNames(), QStringList({"Schedule", "Sheet1"}));
    const QJsonObject sheet = r.Sheet("Schedule");
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "A2"), "new\r");
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "B2"), "0,1\r");
    // The three cells are A1 (the heading), A2 ("new") and B2 ("0,1").
    EXPECT_EQ(sheet["cells"].toObject().size(), 3) << "the old second row is gone";

    // Sheet names do not differ by case in the spreadsheet program: this is the same sheet.
    glTablePtr other = Tagged(1, 1, "schedule");
    other->Cell(0, 0)->Text = "other";
    other->ToExcel();
    EXPECT_EQ(book->WorksheetsCount(), 2);
    EXPECT_EQ(XlsxReadBack::Cell(ReadShown().Sheet("Schedule"), "A2"), "other\r");

    // NewDoc adds a workbook of its own, saved under its own name.
    t->ToExcel(true);
    // With true, ToExcel adds a second workbook, saved as Book2.xlsx.
    EXPECT_EQ(opened.paths.last(), dir.filePath("Book2.xlsx"));
    EXPECT_EQ(session->GetActive()->Workbooks().size(), 2u);
}

TEST_F(Spreadsheet, UntitledTableStartsAtTheTopOfANewSheet)
{
    // A table without a title adds a fresh default-named sheet each time, with no heading row, so
    // its cells start at A1.
    Tagged(1, 2)->ToExcel();
    Tagged(1, 1)->ToExcel();
    const XlsxReadBack r = ReadShown();
    EXPECT_EQ(r.Problems(), QStringList());
    // Each added sheet comes before the older ones in the file's order.
    EXPECT_EQ(r.SheetNames(), QStringList({"Sheet3", "Sheet2", "Sheet1"}));
    EXPECT_EQ(XlsxReadBack::Cell(r.Sheet("Sheet2"), "A1"), "0,0\r");
    EXPECT_EQ(XlsxReadBack::Cell(r.Sheet("Sheet2"), "B1"), "0,1\r");
    EXPECT_TRUE(XlsxReadBack::Merges(r.Sheet("Sheet2")).isEmpty());
}

TEST_F(Spreadsheet, CellTextsAsTheSheetReceivesThem)
{
    struct Case {
        const char* text;
        int decimals;
        const char* value; // nullptr: the cell stays empty
    } cases[] = {
        {"&12", -1, "φ＿12\r"},  {"^8", -1, "φ8\r"},       {"^10", 2, "φ10\r"},   {" 3.1 ", 2, "3.10\r"},
        {"2.5", 0, "2.\r"},    {"0.125", 2, "0.12\r"},   {"12", 0, "12.\r"},    {"3.14159", -1, "3.14159\r"},
        {"钢筋\n编号", 1, "钢筋\n编号\r"}, {"  ", 2, nullptr}, {"a&b^c", -1, "aφ＿bφc\r"},
    };
    auto t = std::make_shared<glTable>();
    t->setRowS(int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        t->Cell(int(i), 0)->Text = QString::fromUtf8(cases[i].text);
        t->Cell(int(i), 0)->NumDigitsAfterDecimal = cases[i].decimals;
    }
    // The sheet name and heading use the title unchanged; the replacements apply only to cell
    // texts.
    t->Title = "&Grades^";
    t->ToExcel();
    const XlsxReadBack r = ReadShown();
    EXPECT_EQ(r.Problems(), QStringList());
    const QJsonObject sheet = r.Sheet("&Grades^");
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "A1"), "&Grades^") << "the heading is the title as it is";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString ref = "A" + QString::number(i + 2);
        if (cases[i].value)
            EXPECT_EQ(XlsxReadBack::Cell(sheet, ref), QString::fromUtf8(cases[i].value)) << cases[i].text;
        else
            EXPECT_FALSE(sheet["cells"].toObject().contains(ref)) << cases[i].text;
    }
    // The replacements and decimals are applied to the written values only, never to the cells.
    EXPECT_EQ(t->Cell(0, 0)->Text, "&12") << "the table is not changed";
}

TEST_F(Spreadsheet, EveryMergedBlockIsOneRectangle)
{
    // 4 x 5: a block three wide, a block two by two, the 2 x 3 block of a heading, a lone
    // downward merge, and a right merge at the last column (nothing to merge with).
    auto t = Tagged(6, 5, "Merges");
    // MergeCell takes row, column, then how many columns right and how many rows down the block
    // reaches.
    t->MergeCell(0, 0, 2, 0); // A..C of row 1
    t->MergeCell(1, 0, 1, 1); // A2:B3
    t->MergeCell(1, 2, 2, 1); // C2:E3
    t->MergeCell(3, 4, 0, 2); // E4:E6
    // Cell (4,4) is in the last column, so its right merge has nothing to join and logs no
    // MergeCells.
    t->Cell(4, 4)->MergeRight = true;
    t->ToExcel();
    QStringList merges;
    for (const QString& line : session->Log())
        if (line.endsWith(".MergeCells = True"))
            merges << line.section('"', 1, 1);
    // The table's merges are logged first, in table coordinates. The heading merge A1:E1 follows
    // after the row insert.
    EXPECT_EQ(merges, QStringList({"A1:C1", "A2:B3", "C2:E3", "E4:E6", "A1:E1"}));

    const XlsxReadBack r = ReadShown();
    EXPECT_EQ(r.Problems(), QStringList());
    const QJsonObject sheet = r.Sheet("Merges");
    // The read-back lists every merge one row lower than logged, plus the heading.
    EXPECT_EQ(XlsxReadBack::Merges(sheet), QStringList({"A1:E1", "A2:C2", "A3:B4", "C3:E4", "E5:E7"}));
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "A2"), "0,0\r");
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "C3"), "1,2\r");
}

TEST_F(Spreadsheet, WideTablesReachPastColumnZZ)
{
    // Columns 1-26 are A-Z and 27-52 are AA-AZ, so 52 ends at AZ. Through ZZ there are 26 + 26×26
    // = 702 columns, so column 703 is AAA.
    for (int cols : {52, 703}) {
        session->ClearLog();
        auto t = Tagged(2, cols, QStringLiteral("W%1").arg(cols));
        t->ToExcel();
        const QString last = cols == 52 ? "AZ" : "AAA";
        // Both tables go into the same workbook, so the second one's sheet is Worksheet#3.
        EXPECT_TRUE(session->Log().contains("Worksheet#" + QString::number(cols == 52 ? 2 : 3) + ".Range(\"A1:" +
                                            last + "2\").Borders.Color = 0"))
            << cols;
        const XlsxReadBack r = ReadShown();
        EXPECT_EQ(r.Problems(), QStringList());
        const QJsonObject sheet = r.Sheet(QStringLiteral("W%1").arg(cols));
        EXPECT_EQ(XlsxReadBack::Merges(sheet), QStringList{"A1:" + last + "1"});
        // The table's second row lies on sheet row 3, below the heading.
        EXPECT_EQ(XlsxReadBack::Cell(sheet, last + "3"), QStringLiteral("1,%1\r").arg(cols - 1));
    }
}

TEST_F(Spreadsheet, TitlesTheProgramWouldRefuseBecomeValidSheetNames)
{
    // The first two titles hold characters the program refuses in sheet names. The third is 40
    // characters long. "History" is a name the program reserves.
    const QString titles[] = {QStringLiteral("钢筋/数量:表*"), QStringLiteral("钢筋?数量[表]"), QString(40, u'桩'),
                              "History"};
    for (const QString& title : titles)
        Tagged(1, 1, title)->ToExcel();
    for (const QString& title : titles)
        Tagged(1, 1, title)->ToExcel(); // found again, not added again
    const XlsxReadBack r = ReadShown();
    EXPECT_EQ(r.Problems(), QStringList());
    // Four sheets for the titles plus the workbook's own sheet make five.
    EXPECT_EQ(r.SheetNames().size(), 5);
    for (const QString& title : titles)
        EXPECT_EQ(XlsxReadBack::Cell(r.Sheet(SheetWorksheet::ValidName(title)), "A1"), title);
}

TEST_F(Spreadsheet, WithoutTheProgramOnlyTheMessageIsShown)
{
    // When the program cannot be started, the user gets a message with an empty title. No file is
    // saved or opened.
    session->FailStart(true);
    Tagged(1, 1, "T")->ToExcel();
    EXPECT_EQ(messages, QStringList{QStringLiteral(":无法启动EXCEL，请检查是否正确安装！确认是否安装完整！")});
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(Spreadsheet, ARunningProgramWithoutAWorkbookGetsANewInstance)
{
    // An already running instance that has no workbook is left alone, and a second instance is
    // started for the export.
    auto idle = session->Start();
    Tagged(1, 1, "T")->ToExcel();
    EXPECT_TRUE(idle->Workbooks().empty());
    EXPECT_EQ(opened.paths.size(), 1);
    EXPECT_TRUE(session->Log().contains("Start -> Application#2"));
}

TEST_F(Spreadsheet, AFailingStepIsSkippedAndTheExportGoesOn)
{
    // Refused steps are skipped. The sheet keeps its default name "Sheet2", one value is lost, and
    // no row is inserted.
    session->FailOn("Name", SheetSession::kRefused);
    session->FailOn("Worksheet#2.Value", SheetSession::kRefused, 2);
    session->FailOn("Insert", SheetSession::kRefused);
    auto t = Tagged(2, 2, "T");
    t->MergeCell(0, 0, 1, 0);
    t->ToExcel();
    const XlsxReadBack r = ReadShown();
    EXPECT_EQ(r.Problems(), QStringList());
    const QJsonObject sheet = r.Sheet("Sheet2");
    // Values go column by column, A1 then A2, so the second value call is the one for A2.
    EXPECT_FALSE(sheet["cells"].toObject().contains("A2")) << "the second failed value";
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "B2"), "1,1\r");
    // Without the inserted row the heading lands on the table's first row, as the program would.
    EXPECT_EQ(XlsxReadBack::Cell(sheet, "A1"), "T");
    // The table's own merge and the heading merge are both A1:B1, and the read-back lists it once.
    EXPECT_EQ(XlsxReadBack::Merges(sheet), QStringList{"A1:B1"});
}
