#pragma once
// Which rows of a design's grid can be edited once its values are loaded, as the option lines'
// dependencies leave them.
#include "ParamModel.h"

#include <QString>
#include <QStringList>

// One letter a row: "E" editable, "-" read-only; for a new design given `entries` (not adjusting).
template <class Design>
QString EditableRows(const QStringList& entries)
{
    Design d;
    d.SetValue(entries, false);
    ParamModel grid;
    grid.SetName(d.GetParam(0));
    if (!grid.SetValue(d.GetValue()))
        return QStringLiteral("(values refused)");
    QString rows;
    for (const ParamRow& r : grid.Rows)
        rows += r.ReadOnly ? u'-' : u'E';
    return rows;
}
