#pragma once
// Reads a DXF file back with ezdxf through the system Python (which has it installed) and gives
// what the reader found: audit errors and fixes, header, tables and model-space entities.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// Fills `failure` and returns an empty object when the reader does not run or cannot read the file.
inline QJsonObject ReadBackDxf(const QString& path, QString* failure)
{
    const QString script = QString::fromLocal8Bit(qgetenv("VELMORA_SOURCE_DIR")) + "/tests/support/dxf_readback.py";
    QProcess p;
    // The reader is not ours to check for leaks: it runs without the sanitizer runtime.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_PRELOAD"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/usr/bin/python3"), {script, path});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *failure = "ezdxf could not read " + path + ": " + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &error);
    if (!doc.isObject()) {
        *failure = "no answer from the reader: " + error.errorString();
        return {};
    }
    return doc.object();
}
