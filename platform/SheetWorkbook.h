#pragma once
// One workbook of the spreadsheet program: its worksheets in order and the active one. A new
// workbook holds one empty sheet, "Sheet1". Saving writes the whole workbook as an .xlsx file.
#include "SheetObject.h"

#include <vector>

class SheetWorksheet;
using SheetWorksheetPtr = std::shared_ptr<SheetWorksheet>;

class SheetWorkbook : public SheetObject, public std::enable_shared_from_this<SheetWorkbook> {
public:
    // "Book1", "Book2" ...: the name the file is saved under.
    const QString& Name() const { return m_name; }

    int WorksheetsCount() const { return static_cast<int>(m_sheets.size()); }
    // The sheet at a 1-based position; refused outside.
    SheetWorksheetPtr WorksheetsItem(int index) const;
    // A new empty sheet "SheetN", placed before the active sheet and made active.
    SheetWorksheetPtr WorksheetsAdd();
    const std::vector<SheetWorksheetPtr>& Worksheets() const { return m_sheets; }
    SheetWorksheetPtr ActiveSheet() const { return m_active.lock(); }

    // Writes the workbook to `path` (an existing file is replaced only once the new one is whole);
    // throws CadError(kSaveFailed) with the reason when it cannot.
    void Save(const QString& path);

private:
    friend class SheetApplication;
    SheetWorkbook(std::weak_ptr<SheetSession> session, const QString& name);
    SheetWorksheetPtr NewSheet();

    QString m_name;
    std::vector<SheetWorksheetPtr> m_sheets;
    std::weak_ptr<SheetWorksheet> m_active;
    int m_sheetNumber = 0;
};
