#pragma once
// Runs one of the independent readers in tests/support (a script reading a written file with
// another program's library: Python for DXF and workbook files, node for the CAD fonts) and hands
// over the JSON object it prints.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>

// Fills `failure` and returns an empty object when the reader does not run, fails on its input or
// prints no object. A ".mjs" script runs under node, any other under the system Python.
inline QJsonObject RunReader(const QString& script, const QStringList& arguments, QString* failure)
{
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    const QString program = QString::fromLocal8Bit(source ? source : ".") + "/tests/support/" + script;
    QProcess p;
    // The reader is not ours to check for leaks: it runs without the sanitizer runtime.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_PRELOAD"));
    p.setProcessEnvironment(env);
    const QString interpreter =
        script.endsWith(QLatin1String(".mjs")) ? QStringLiteral("node") : QStringLiteral("/usr/bin/python3");
    p.start(interpreter, QStringList{program} + arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *failure = script + " could not read " + arguments.join(' ') + ": " + p.errorString() + " " +
                   QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &error);
    if (!doc.isObject()) {
        *failure = "no answer from " + script + ": " + error.errorString();
        return {};
    }
    return doc.object();
}

inline QJsonObject RunReader(const QString& script, const QString& path, QString* failure)
{
    return RunReader(script, QStringList{path}, failure);
}
