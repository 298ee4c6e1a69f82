#pragma once
// The program's open and save dialogs for a file: the toolkit's file dialog, centred over its
// owner window, with a filter given as label and pattern alternately ("构件模板(*.STU)|*.STU").
// The filter chosen in one dialog is the one the next dialog starts with. The save dialog appends
// the chosen filter's extension to a name that does not end with it, in any letter case. Replacing
// an existing file is the caller's question, not the dialog's.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace FileDialog {

// The full path chosen, or an empty text when the user cancelled. `save` shows the save dialog.
QString Show(QWidget* owner, const QString& title, const QString& filter, bool save);

// The toolkit's name filters for a filter of labels and patterns ("label (pattern)"; a label that
// already ends with its pattern in brackets stays as it is).
QStringList ToolkitFilters(const QString& filter);

// A saved name with the extension of the chosen filter (1-based index into the filter's pairs):
// the part of the pattern after its first "."; appended, as the pattern writes it, unless the name
// already ends with it in any letter case.
QString WithExtension(const QString& name, const QString& filter, int filterIndex);

// The top-left corner that centres a window of `dialog` over `owner` (halves to even).
QPoint CentredOver(const QRect& owner, const QRect& dialog);

} // namespace FileDialog
