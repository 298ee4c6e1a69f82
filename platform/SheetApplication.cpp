/*
 * Each application member runs through Perform, so the session logs it and can inject a failure.
 * Adding a workbook names it from its session number, gives it one sheet and makes it active.
 * Setting any window state but minimised then shows the active workbook.
 */
#include "SheetApplication.h"

#include "SheetSession.h"
#include "SheetWorkbook.h"
#include "SheetWorksheet.h"

SheetApplication::SheetApplication(std::weak_ptr<SheetSession> session)
    : SheetObject(std::move(session), QStringLiteral("Application"))
{
}

SheetWorkbookPtr SheetApplication::WorkbooksAdd()
{
    return Perform("Add", Id() + ".Workbooks.Add()", [&] {
        // Numbered by the session, so that two workbooks never share a file name.
        auto book = SheetWorkbookPtr(new SheetWorkbook(Session(), QString()));
        // The part of the Id after '#' is the session's number, so an Id ending "#3" names the
        // workbook "Book3".
        book->m_name = "Book" + book->Id().section(u'#', 1);
        SheetWorksheetPtr first = book->NewSheet();
        book->m_sheets.push_back(first);
        book->m_active = first;
        m_workbooks.push_back(book);
        m_active = book;
        return book;
    });
}

void SheetApplication::setVisible(bool visible)
{
    Perform("Visible", Id() + ".Visible = " + CadValue(visible).ToText(), [&] { m_visible = visible; });
}

void SheetApplication::setWindowState(int32_t state)
{
    Perform("WindowState", Id() + ".WindowState = " + QString::number(state), [&] {
        if (state != kMaximized && state != kMinimized && state != kNormal)
            throw CadError(SheetSession::kRefused, QStringLiteral("no window state %1").arg(state));
        m_windowState = state;
    });
    // Runs outside Perform, so a refused state has already thrown and nothing is shown. Every
    // maximise or restore shows again, even when the state is unchanged.
    const SheetWorkbookPtr book = ActiveWorkbook();
    const auto session = Session();
    if (state != kMinimized && book && session)
        session->Show(*book);
}
