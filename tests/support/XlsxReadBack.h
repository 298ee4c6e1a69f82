#pragma once
// Reads an .xlsx file back through openpyxl (tests/support/xlsx_readback.py) and hands the tests
// what it found: per sheet the values, formats, merged ranges and column widths, and the problems
// a strict spreadsheet program would refuse the file for.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>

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
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    const QString script = QString::fromLocal8Bit(source ? source : ".") + "/tests/support/xlsx_readback.py";
    QProcess p;
    // The reader is not ours to check for leaks: it runs without the sanitizer runtime.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_PRELOAD"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/usr/bin/python3"), {script, path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        r.error = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &err);
    r.ok = doc.isObject();
    r.error = err.errorString();
    r.json = doc.object();
    return r;
}
