#pragma once
// Writes a workbook of the spreadsheet model as an .xlsx file. This is the only code that knows
// the file format's library.
#include <QString>

class SheetWorkbook;

namespace XlsxBackend {

// Writes the whole workbook to `path`. The file is first written beside its final place and then
// put there in one step, so a failed save leaves an earlier file whole. False, with the reason in
// `error`, when it cannot.
bool Write(const SheetWorkbook& workbook, const QString& path, QString* error);

} // namespace XlsxBackend
