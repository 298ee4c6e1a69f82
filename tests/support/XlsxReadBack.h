#pragma once
// Reads an .xlsx file back through openpyxl (tests/support/xlsx_readback.py) and hands the tests
// what it found: per sheet the values, formats, merged ranges and column widths, and the problems
// a strict spreadsheet program would refuse the file for.
#include "RunReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

struct XlsxReadBack {
    bool ok = false;
    QString error;
    QJsonObject json;

    QStringList Problems() const
    {
        QStringList out;
        for (const auto& p : json["problems"].toArray())
            out << p.toString();
        return out;
    }
    QJsonObject Sheet(const QString& name) const
    {
        for (const auto& s : json["sheets"].toArray())
            if (s.toObject()["name"].toString() == name)
                return s.toObject();
        return {};
    }
    QStringList SheetNames() const
    {
        QStringList out;
        for (const auto& s : json["sheets"].toArray())
            out << s.toObject()["name"].toString();
        return out;
    }
    static QString Cell(const QJsonObject& sheet, const QString& ref) { return sheet["cells"][ref].toString(); }
    static QStringList Merges(const QJsonObject& sheet)
    {
        QStringList out;
        for (const auto& m : sheet["merges"].toArray())
            out << m.toString();
        return out;
    }
};

inline XlsxReadBack ReadXlsx(const QString& path)
{
    XlsxReadBack r;
    r.json = RunReader(QStringLiteral("xlsx_readback.py"), path, &r.error);
    r.ok = r.error.isEmpty();
    return r;
}
