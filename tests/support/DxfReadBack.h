#pragma once
// Reads a DXF file back with ezdxf through the system Python (which has it installed) and gives
// what the reader found: audit errors and fixes, header, tables and model-space entities. Also the
// set-up the DXF tests share: exporting into a new drawing, saving it and reading it back.
#include "ModToDWG.h"
#include "RunReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

// Fills `failure` and returns an empty object when the reader does not run or cannot read the file.
inline QJsonObject ReadBackDxf(const QString& path, QString* failure)
{
    return RunReader(QStringLiteral("dxf_readback.py"), path, failure);
}

// Saves the drawing of the open export, reads the file back and removes it. A drawing that cannot
// be saved or read fails the test and gives an empty object.
inline QJsonObject SaveAndReadBackDxf()
{
    const ModToDWG::SavedDrawing saved = ModToDWG::SaveAcadDocument();
    EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
    QString failure;
    const QJsonObject dxf = ReadBackDxf(saved.path, &failure);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    QFile::remove(saved.path);
    return dxf;
}

// Exports as the program's export does (a new drawing with the dimension variables `dim`, `draw`
// writing into it, purge, save), then reads the saved file back and removes it.
template <class Draw>
QJsonObject ExportAndReadBackDxf(Draw&& draw, const ModToDWG::DimVariables& dim = {})
{
    ModToDWG::UseSession(CadSession::Create());
    const std::optional<ModToDWG::SavedDrawing> saved = ModToDWG::ExportDrawing(dim, draw);
    if (!saved) {
        ADD_FAILURE() << "no drawing could be opened";
        return {};
    }
    EXPECT_TRUE(saved->ok()) << saved->error.toStdString();
    QString failure;
    const QJsonObject dxf = ReadBackDxf(saved->path, &failure);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    QFile::remove(saved->path);
    return dxf;
}

// The numbers of a point, a list of numbers or a list of points, in order.
inline std::vector<double> Doubles(const QJsonValue& v)
{
    std::vector<double> out;
    for (const QJsonValue& d : v.toArray()) {
        if (d.isArray())
            for (const QJsonValue& e : d.toArray())
                out.push_back(e.toDouble());
        else
            out.push_back(d.toDouble());
    }
    return out;
}
