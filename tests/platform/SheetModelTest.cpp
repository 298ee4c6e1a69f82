/*
 * Tests an in-memory spreadsheet model, reached through a session, application, workbook and
 * worksheet, and the xlsx file it saves. Program starts a recording session with one workbook and
 * keeps that workbook's active sheet. Ranges taken from the sheet change values, merges and
 * formats, and each call is logged under the sheet's id, with a failed call followed by !! and its
 * code. FailOn makes chosen members fail before they act. Showing the application window saves and
 * opens the active workbook, and ReadXlsx parses a saved file back to JSON for checking.
 */
#include "NotifierScope.h"
#include "OpenedFiles.h"
#include "SheetApplication.h"
#include "SheetSession.h"
#include "SheetWorkbook.h"
#include "SheetWorksheet.h"
#include "XlsxReadBack.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A started program with one workbook, recording its calls.
struct Program {
    std::shared_ptr<SheetSession> session = SheetSession::Create();
    std::shared_ptr<SheetApplication> app;
    SheetWorkbookPtr book;
    SheetWorksheetPtr sheet;
    Program()
    {
        // Recording is switched on before Start, so the log holds every call the tests inspect.
        session->SetRecording(true);
        app = session->Start();
        book = app->WorkbooksAdd();
        sheet = book->ActiveSheet();
    }
    QString Cell(int r, int c) const { return sheet->Value(r, c).ToString(); }
};

// Writes each merged area as a reference such as A1:B2 and sorts the list, so comparisons do not
// depend on the order the sheet stores merges in.
QStringList MergeTexts(const SheetWorksheet& sheet)
{
    QStringList out;
    for (const SheetRect& m : sheet.Merges())
        out << SheetRange::ColumnName(m.left) + QString::number(m.top) + ":" + SheetRange::ColumnName(m.right) +
                   QString::number(m.bottom);
    out.sort();
    return out;
}

} // namespace

TEST(SheetModel, ColumnLettersRoundTripOverTheWholeSheet)
{
    // Columns are numbered in bijective base 26: 27 is AA, 702 is ZZ and 703 is AAA. 16384, or
    // XFD, is the last column, and 0, negative numbers and 16385 give an empty name.
    const std::pair<int, const char*> cases[] = {{1, "A"},    {26, "Z"},    {27, "AA"},    {52, "AZ"},
                                                 {53, "BA"},  {702, "ZZ"},  {703, "AAA"},  {728, "AAZ"},
                                                 {16384, "XFD"}, {0, ""},   {16385, ""},   {-3, ""}};
    for (const auto& [n, letters] : cases)
        EXPECT_EQ(SheetRange::ColumnName(n), QString(letters)) << n;
    // Every column must survive the trip to a name and back, so the conversion has no gap
    // anywhere.
    for (int n = 1; n <= SheetWorksheet::kMaxColumns; ++n)
        ASSERT_EQ(SheetRange::ColumnNumber(SheetRange::ColumnName(n)), n) << n;
    // Rejects empty text, names past XFD, four letters, a digit and a non-ASCII letter.
    for (const char* bad : {"", "XFE", "AAAA", "A1", "Ä"})
        EXPECT_FALSE(SheetRange::ColumnNumber(QString::fromUtf8(bad))) << bad;
}

TEST(SheetModel, References)
{
    // A SheetRect holds top, left, bottom and right. The parser ignores case and orders the
    // corners, so c2:a5 gives rows 2 to 5 and columns 1 to 3.
    struct Case {
        const char* ref;
        std::optional<SheetRect> rect;
    } cases[] = {
        {"A1", SheetRect{1, 1, 1, 1}},
        {"c2:a5", SheetRect{2, 1, 5, 3}},
        {"ZZ3:AAA1", SheetRect{1, 702, 3, 703}},
        {"XFD1048576", SheetRect{1048576, 16384, 1048576, 16384}},
        {"A0", std::nullopt},
        {"A1048577", std::nullopt},
        {"XFE1", std::nullopt},
        {"1A", std::nullopt},
        {"A1:B2:C3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetRange::ParseReference(c.ref), c.rect) << c.ref;
}

TEST(SheetModel, SheetNamesAreMadeValidAndKeptApart)
{
    // A name of 1 to 31 characters is valid. It is invalid if empty, longer than that, or
    // containing / : [ ] ? or a line feed, if it starts or ends with an apostrophe, or if it is
    // "history".
    const std::pair<const char*, bool> validity[] = {
        {"系梁钢筋", true},  {"Sheet 1", true}, {"", false},      {"a/b", false},  {"a:b", false},
        {"[x]", false},      {"x?", false},     {"'x", false},    {"x'", false},   {"history", false},
        {"line\nfeed", false}, {"1234567890123456789012345678901", true}, {"12345678901234567890123456789012", false},
    };
    for (const auto& [name, valid] : validity)
        EXPECT_EQ(SheetWorksheet::IsValidName(QString::fromUtf8(name)), valid) << name;

    EXPECT_EQ(SheetWorksheet::ValidName(QStringLiteral("系梁钢筋")), QStringLiteral("系梁钢筋"));
    EXPECT_EQ(SheetWorksheet::ValidName(QString()), QString());
    // Each wish must map to a valid name, the same one every time, and differ from all the others.
    // This includes two 41-character wishes that share their first 40 characters.
    const QString wishes[] = {"A/B", "A:B", "'quoted'", "History", QString(40, u'桩') + "1", QString(40, u'桩') + "2"};
    QStringList made;
    for (const QString& w : wishes) {
        const QString n = SheetWorksheet::ValidName(w);
        EXPECT_TRUE(SheetWorksheet::IsValidName(n)) << n.toStdString();
        EXPECT_EQ(SheetWorksheet::ValidName(w), n) << "the same wish always gives the same name";
        EXPECT_FALSE(made.contains(n)) << n.toStdString();
        made << n;
    }
    // A/B becomes a name beginning "A_B~", and A:B must still map to a different name.
    EXPECT_TRUE(made[0].startsWith("A_B~"));
}

TEST(SheetModel, RenamingRefusesInvalidAndTakenNames)
{
    Program p;
    // A new sheet becomes the active one and is placed before the sheet that was active, so it is
    // item 1.
    SheetWorksheetPtr second = p.book->WorksheetsAdd();
    EXPECT_EQ(p.book->ActiveSheet(), second);
    EXPECT_EQ(p.book->WorksheetsItem(1), second) << "a new sheet goes before the active one";
    second->setName("Table");
    // "sheet1" clashes with the first sheet's name Sheet1, so the clash check ignores case. Each
    // refusal leaves the name "Table" in place.
    for (const char* bad : {"sheet1", "a*b", ""}) {
        EXPECT_THROW(second->setName(bad), CadError) << bad;
        EXPECT_EQ(second->Name(), "Table");
    }
    // The refused rename is still logged, with the error code after !!.
    EXPECT_EQ(p.session->Log().last(), second->Id() + ".Name = \"\" !! 0x800a03ec");
    // Only two sheets exist, so item 3 throws.
    EXPECT_THROW(p.book->WorksheetsItem(3), CadError);
}

TEST(SheetModel, OverlappingMergesBecomeOneArea)
{
    // Overlapping areas are replaced by their bounding box, so B1:C3 joins A1:B1 and C3:D4 into
    // A1:D4. Areas that do not overlap stay separate, and a single cell is not kept as a merge.
    struct Case {
        std::vector<const char*> merges;
        QStringList expected;
    } cases[] = {
        {{"A1:B1", "B1:C1"}, {"A1:C1"}},
        {{"A1:B1", "A1:A2", "B1:B2", "A2:B2"}, {"A1:B2"}},
        {{"A1:B1", "C3:D4", "B1:C3"}, {"A1:D4"}},
        {{"A1:B1", "D1:E1"}, {"A1:B1", "D1:E1"}},
        {{"B2"}, {}},
    };
    for (const Case& c : cases) {
        Program p;
        for (const char* ref : c.merges)
            p.sheet->Range(ref).setMergeCells(true);
        EXPECT_EQ(MergeTexts(*p.sheet), c.expected) << c.merges.front();
    }
    // Unmerging any one cell removes the whole area around it: C2 clears A1:C2 and leaves E1:F1
    // alone.
    Program p;
    p.sheet->Range("A1:C2").setMergeCells(true);
    p.sheet->Range("E1:F1").setMergeCells(true);
    p.sheet->Cells(2, 3).setMergeCells(false);
    EXPECT_EQ(MergeTexts(*p.sheet), QStringList{"E1:F1"});
}

TEST(SheetModel, InsertingARowMovesCellsMergesAndFormats)
{
    Program p;
    p.sheet->Cells(1, 1).setValue(QString("a"));
    p.sheet->Cells(3, 2).setValue(2.5);
    p.sheet->Range("A1:B1").setMergeCells(true);
    p.sheet->Range("C1:C3").setMergeCells(true);
    // Cells given border colour 0 read 0, while cells never given a border colour read -1.
    p.sheet->Range("A1:C3").setBordersColor(0);
    // Inserting above row 1 moves values, merges and formats down one row, and the new row starts
    // blank.
    p.sheet->Cells(1, 1).EntireRow().Insert();

    EXPECT_EQ(p.sheet->Value(1, 1).ToString(), "");
    EXPECT_EQ(p.Cell(2, 1), "a");
    EXPECT_EQ(p.sheet->Value(4, 2).ToDouble(), 2.5);
    EXPECT_EQ(MergeTexts(*p.sheet), QStringList({"A2:B2", "C2:C4"}));
    // The new row 1 has the default border -1, and C3's border has moved to C4.
    EXPECT_EQ(p.sheet->FormatAt(1, 1).borderColour, -1);
    EXPECT_EQ(p.sheet->FormatAt(4, 3).borderColour, 0);
    EXPECT_EQ(p.session->Log().last(), p.sheet->Id() + ".Cells(1, 1).EntireRow.Insert()");

    // Rows inserted inside an area make it taller; nothing may fall off the end of the sheet.
    p.sheet->Cells(3, 1).EntireRow().Insert();
    EXPECT_EQ(MergeTexts(*p.sheet), QStringList({"A2:B2", "C2:C5"}));
    // With a value in the last row, an insert would push it off the sheet, so the insert throws
    // and the cells stay where they were.
    p.sheet->Cells(SheetWorksheet::kMaxRows, 1).setValue(QString("last"));
    EXPECT_THROW(p.sheet->Cells(1, 1).EntireRow().Insert(), CadError);
    EXPECT_EQ(p.Cell(2, 1), "a");
    // Only whole rows can be inserted, so a two-cell range throws.
    EXPECT_THROW(p.sheet->Range("A1:B1").Insert(), CadError) << "only whole rows";
}

TEST(SheetModel, ClearingColumnsEmptiesTheSheet)
{
    Program p;
    p.sheet->Cells(2, 2).setValue(QString("x"));
    p.sheet->Range("A1:B2").setMergeCells(true);
    p.sheet->Range("A1:C3").setHorizontalAlignment(SheetRange::kCenter);
    // Clearing all columns removes values, merges and formats alike, leaving no used area.
    p.sheet->Columns().Clear();
    EXPECT_TRUE(p.sheet->Values().empty());
    EXPECT_TRUE(p.sheet->Merges().empty());
    EXPECT_EQ(p.sheet->FormatAt(2, 2), SheetWorksheet::Format{});
    EXPECT_FALSE(p.sheet->UsedArea());
}

TEST(SheetModel, RefusedValuesChangeNothing)
{
    Program p;
    p.sheet->Cells(1, 1).setValue(QString("kept"));
    // Each refused call must throw and leave both the value and the format of A1 as they were.
    auto refused = [&](auto&& call) {
        EXPECT_THROW(call(), CadError);
        EXPECT_EQ(p.Cell(1, 1), "kept");
        EXPECT_EQ(p.sheet->FormatAt(1, 1), SheetWorksheet::Format{});
    };
    // The refused calls, in order: text one character over kMaxTextLength, an array value, an
    // unknown alignment code, a horizontal-only alignment used vertically, a negative colour, font
    // size 0, and a value set on all columns at once.
    refused([&] { p.sheet->Cells(1, 1).setValue(QString(SheetWorksheet::kMaxTextLength + 1, u'x')); });
    refused([&] { p.sheet->Cells(1, 1).setValue(std::vector<double>{1, 2}); });
    refused([&] { p.sheet->Cells(1, 1).setHorizontalAlignment(7); });
    refused([&] { p.sheet->Cells(1, 1).setVerticalAlignment(SheetRange::kLeft); });
    refused([&] { p.sheet->Cells(1, 1).setBordersColor(-5); });
    refused([&] { p.sheet->Cells(1, 1).setFontSize(0); });
    refused([&] { p.sheet->Columns().setValue(QString("everywhere")); });
    EXPECT_THROW(p.sheet->Cells(0, 1), CadError);
    EXPECT_THROW(p.sheet->Range("A1:"), CadError);
    // Setting empty text removes the cell instead of storing an empty string.
    p.sheet->Cells(1, 1).setValue(QString());
    EXPECT_TRUE(p.sheet->Values().empty()) << "an empty text empties the cell";
}

TEST(SheetModel, InjectedFailuresStrikeBeforeTheMember)
{
    Program p;
    // Failures strike before the member acts. A failed setValue leaves no value behind, and a
    // count of 2 fails the merge twice before the third attempt works.
    p.session->FailOn("Value", SheetSession::kRefused);
    p.session->FailOn(p.sheet->Id() + ".MergeCells", 0x1234, 2);
    EXPECT_THROW(p.sheet->Cells(1, 1).setValue(QString("x")), CadError);
    EXPECT_TRUE(p.sheet->Values().empty());
    p.sheet->Cells(1, 1).setValue(QString("x"));
    EXPECT_EQ(p.Cell(1, 1), "x");
    for (int i = 0; i < 2; ++i) {
        try {
            p.sheet->Range("A1:B1").setMergeCells(true);
            ADD_FAILURE() << "the merge should fail";
        } catch (const CadError& e) {
            EXPECT_EQ(e.Code(), 0x1234);
        }
    }
    EXPECT_TRUE(p.sheet->Merges().empty());
    p.sheet->Range("A1:B1").setMergeCells(true);
    EXPECT_EQ(MergeTexts(*p.sheet), QStringList{"A1:B1"});
    const QString s = p.sheet->Id();
    // The last five log lines show each failed attempt with its code, each followed in time by the
    // call that succeeded.
    EXPECT_EQ(p.session->Log().mid(p.session->Log().size() - 5),
              QStringList({s + ".Cells(1, 1).Value = \"x\" !! 0x800a03ec", s + ".Cells(1, 1).Value = \"x\"",
                           s + ".Range(\"A1:B1\").MergeCells = True !! 0x00001234",
                           s + ".Range(\"A1:B1\").MergeCells = True !! 0x00001234",
                           s + ".Range(\"A1:B1\").MergeCells = True"}));
}

TEST(SheetModel, AttachingNeedsARunningProgram)
{
    auto session = SheetSession::Create();
    // GetActive throws until a program has started, and afterwards returns the first one started.
    EXPECT_THROW(session->GetActive(), CadError);
    auto first = session->Start();
    auto second = session->Start();
    EXPECT_EQ(session->GetActive(), first);
    // A started program has no workbook until one is added.
    EXPECT_FALSE(first->ActiveWorkbook());
    EXPECT_NE(second->WorkbooksAdd()->Name(), first->WorkbooksAdd()->Name()) << "file names never clash";
    // With FailStart set, Start throws kCannotCreate.
    session->FailStart(true);
    try {
        session->Start();
        ADD_FAILURE();
    } catch (const CadError& e) {
        EXPECT_EQ(e.Code(), CadError::kCannotCreate);
    }
}

TEST(SheetModel, AutoFitCountsWideCharactersTwiceAndSkipsMergedCells)
{
    EXPECT_EQ(SheetWorksheet::TextWidth("abc"), 3);
    // Width is measured per line, and the widest line counts, with \r ignored. 钢筋 measures 4 and
    // 编号x measures 5, so the result is 5.
    EXPECT_EQ(SheetWorksheet::TextWidth(QStringLiteral("钢筋\n编号x\r")), 5);
    EXPECT_EQ(SheetWorksheet::TextWidth(QStringLiteral("φ＿12")), 5);
    EXPECT_EQ(SheetWorksheet::TextWidth("abcd", 22), 8);

    Program p;
    p.sheet->Cells(1, 1).setValue(QStringLiteral("a very long merged title"));
    p.sheet->Range("A1:C1").setMergeCells(true);
    p.sheet->Cells(2, 1).setValue(QStringLiteral("系梁钢筋"));
    p.sheet->Cells(3, 1).setValue(QStringLiteral("abc"));
    p.sheet->Cells(2, 2).setValue(12.5);
    p.sheet->Columns().AutoFit();
    // Each width is one more than the widest text in the column: 系梁钢筋 measures 8, giving column 1
    // a width of 9, and 12.5 measures 4, giving column 2 a width of 5. The merged title is
    // skipped.
    EXPECT_EQ(p.sheet->ColumnWidths(), (std::map<int, double>{{1, 9}, {2, 5}}));
}

TEST(SheetModel, ShowingSavesTheActiveWorkbookAndOpensIt)
{
    QTemporaryDir dir;
    Program p;
    p.session->SetFolder(dir.path());
    // OpenedFiles records the paths handed to the desktop for opening, and its accepted flag
    // decides whether the desktop agrees.
    OpenedFiles opened;
    QStringList messages;
    // While the scope lives, messages meant for the user are collected in the list.
    const NotifierScope notify([&](const QString& text, const QString&) { messages << text; });

    // Showing the window saves the active workbook in the session folder under its name plus
    // .xlsx, then asks for that file to be opened.
    p.app->setWindowState(SheetApplication::kMaximized);
    const QString path = dir.filePath(p.book->Name() + ".xlsx");
    EXPECT_EQ(opened.paths, QStringList{path});
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(messages.isEmpty());

    // A failed save tells the user, opens nothing and leaves no file.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    p.sheet->Cells(1, 1).setValue(QString("changed"));
    // With Save made to fail, the next show tries a new file with -2 in its name and reports it to
    // the user.
    p.session->FailOn("Save", SheetSession::kSaveFailed);
    p.app->setWindowState(SheetApplication::kMaximized);
    // A folder that does not exist makes the next save fail too, and the message names that
    // folder.
    p.session->SetFolder(dir.filePath("missing"));
    p.app->setWindowState(SheetApplication::kNormal);
    EXPECT_EQ(opened.paths.size(), 1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("无法保存文件:") + dir.filePath(p.book->Name() + "-2.xlsx")))
        << "a file of its own, the earlier one is not overwritten";
    EXPECT_TRUE(messages[1].contains(dir.filePath("missing")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Only the first file is in the folder, so the failed saves left nothing behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{p.book->Name() + ".xlsx"})
        << "no half-written file is left behind";

    // The desktop refusing to open it is told too.
    p.session->SetFolder(dir.path());
    // This time the save succeeds as -2.xlsx, but the desktop's refusal to open it adds a third
    // message.
    opened.accepted = false;
    p.app->setWindowState(SheetApplication::kMaximized);
    EXPECT_EQ(messages.size(), 3);
    EXPECT_TRUE(QFile::exists(dir.filePath(p.book->Name() + "-2.xlsx")));
}

TEST(SheetModel, WrittenWorkbookReadsBack)
{
    QTemporaryDir dir;
    Program p;
    // The new sheet goes before Sheet1 and stays active, so it is both first and active in the
    // file.
    SheetWorksheetPtr table = p.book->WorksheetsAdd();
    table->setName(QStringLiteral("桩基钢筋"));
    table->Cells(1, 1).setValue(QStringLiteral("φ＿12\r"));
    table->Cells(1, 2).setValue(3.25);
    table->Cells(1, 3).setValue(QString("covered"));
    table->Range("B1:C2").setMergeCells(true);
    table->Cells(3, 1).setValue(QStringLiteral("钢筋\n编号"));
    table->Range("A1:C3").setHorizontalAlignment(SheetRange::kCenter);
    table->Range("A1:C3").setVerticalAlignment(SheetRange::kCenter);
    table->Range("A1:C3").setBordersColor(0xFF); // red, stored with red in the low byte
    // Everything moves down one row: data set in row 1 reads back from row 2, B1:C2 becomes B2:C3,
    // and C1's value, covered by the merge, is dropped.
    table->Cells(1, 1).EntireRow().Insert();
    table->Cells(1, 1).setValue(QString("Title"));
    table->Cells(1, 1).setFontSize(16);
    table->Columns().AutoFit();
    const QString path = dir.filePath("book.xlsx");
    p.book->Save(path);

    const XlsxReadBack r = ReadXlsx(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.Problems(), QStringList());
    EXPECT_EQ(r.SheetNames(), QStringList({QStringLiteral("桩基钢筋"), "Sheet1"}));
    EXPECT_EQ(r.json["active"].toString(), QStringLiteral("桩基钢筋"));
    const QJsonObject s = r.Sheet(QStringLiteral("桩基钢筋"));
    EXPECT_EQ(XlsxReadBack::Cell(s, "A1"), "Title");
    EXPECT_EQ(XlsxReadBack::Cell(s, "A2"), QStringLiteral("φ＿12\r"));
    EXPECT_EQ(s["cells"]["B2"].toDouble(), 3.25);
    EXPECT_FALSE(s["cells"].toObject().contains("C2")) << "a merged area keeps only its first value";
    EXPECT_EQ(XlsxReadBack::Cell(s, "A4"), QStringLiteral("钢筋\n编号"));
    EXPECT_EQ(XlsxReadBack::Merges(s), QStringList{"B2:C3"});
    EXPECT_EQ(s["formats"]["A1"]["size"].toDouble(), 16);
    for (const char* ref : {"A2", "B2", "B4", "C4"}) {
        EXPECT_EQ(s["formats"][ref]["h"].toString(), "center") << ref;
        EXPECT_EQ(s["formats"][ref]["v"].toString(), "center") << ref;
        EXPECT_EQ(s["formats"][ref]["border"].toString(), "thin:FF0000") << ref;
    }
    // B1 sits in the inserted row and was never formatted, so it has no format entry.
    EXPECT_FALSE(s["formats"].toObject().contains("B1"));
    EXPECT_GT(s["widths"]["A"].toDouble(), 0);
}
