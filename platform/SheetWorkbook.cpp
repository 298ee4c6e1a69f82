/*
 * Keeps a workbook's sheets in order in a vector, with the active sheet held weakly. New sheets
 * take the next free "SheetN" name, are inserted before the active sheet and become active.
 * Lookups are 1-based, and saving hands the whole workbook to the xlsx backend, turning its
 * failure into a CadError.
 */
#include "SheetWorkbook.h"

#include "SheetSession.h"
#include "SheetWorksheet.h"
#include "XlsxBackend.h"

#include <algorithm>

SheetWorkbook::SheetWorkbook(std::weak_ptr<SheetSession> session, const QString& name)
    : SheetObject(std::move(session), QStringLiteral("Workbook")), m_name(name)
{
}

SheetWorksheetPtr SheetWorkbook::NewSheet()
{
    // Sheet names are numbered on; a number whose name the user took is passed over.
    QString name;
    // The counter only grows. If any sheet already carries the candidate name in any case, for
    // example "sheet2", that number is skipped and the next one is tried.
    bool taken = true;
    while (taken) {
        name = QStringLiteral("Sheet%1").arg(++m_sheetNumber);
        taken = false;
        for (const auto& s : m_sheets)
            taken = taken || s->Name().compare(name, Qt::CaseInsensitive) == 0;
    }
    return SheetWorksheetPtr(new SheetWorksheet(Session(), weak_from_this(), name));
}

SheetWorksheetPtr SheetWorkbook::WorksheetsItem(int index) const
{
    // Positions are 1-based, so index 0 is refused, and so is any index past the count.
    if (index < 1 || index > WorksheetsCount())
        throw CadError(SheetSession::kRefused, QStringLiteral("no sheet %1").arg(index));
    return m_sheets[index - 1];
}

SheetWorksheetPtr SheetWorkbook::WorksheetsAdd()
{
    return Perform("Add", Id() + ".Worksheets.Add()", [&] {
        SheetWorksheetPtr sheet = NewSheet();
        // When no active sheet is alive, find yields end and the new sheet is appended.
        auto at = std::find(m_sheets.begin(), m_sheets.end(), m_active.lock());
        m_sheets.insert(at, sheet);
        m_active = sheet;
        return sheet;
    });
}

void SheetWorkbook::Save(const QString& path)
{
    Perform("Save", Id() + ".Save(" + CadValue(path).ToText() + ")", [&] {
        QString error;
        if (!XlsxBackend::Write(*this, path, &error))
            throw CadError(SheetSession::kSaveFailed, error);
    });
}
