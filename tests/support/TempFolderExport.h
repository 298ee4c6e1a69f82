#pragma once
// A drawing of a few hundred lines exported into the temporary folder TMPDIR names, for the tests
// that look at what an export leaves in that folder.
#include "ModToDWG.h"

#include <QByteArray>
#include <QFile>

inline ModToDWG::SavedDrawing ExportSomeLines()
{
    ModToDWG::UseSession(CadSession::Create());
    const auto saved = ModToDWG::ExportDrawing({}, [] {
        for (int i = 0; i < 600; ++i)
            ModToDWG::Finish(ModToDWG::Create("AddLine", {ModToDWG::Point(i, 0), ModToDWG::Point(i, 100 + i)}), -1,
                             0, QStringLiteral("0"));
    });
    return saved ? *saved : ModToDWG::SavedDrawing{{}, QStringLiteral("no drawing opened"), {}};
}

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A DXF file that ends where a whole one does, not cut short.
inline bool WholeDrawing(const QByteArray& bytes) { return bytes.endsWith("\n  0\nEOF\n"); }
