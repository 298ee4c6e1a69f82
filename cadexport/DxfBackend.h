#pragma once
// Writes a document of the CAD automation model as a DXF file that CAD programs open: release
// 2000, texts in code page 936. The file holds the document's layers, the line types, text styles,
// arrow block and dimension style that a new drawing starts with, the dimension variables the
// export set, and the objects of the model space. The dimension style writes its texts in the
// program's shape-font style. The extent and the opening view are those of the objects, so the file
// opens on the drawing; the limits are the sheets' frames, so plotting the limits prints them.
#include "CadObject.h"

#include <QByteArray>
#include <QString>

class DxfBackend {
public:
    // The whole file. Objects of a kind the writer does not know, or with a coordinate that is not
    // a finite number, are left out.
    static QByteArray Write(CadObject& document);
    // Writes the file at `path` whole: a failed write leaves no half file behind. False, with the
    // reason in the user's words in `error`, when the file cannot be written.
    static bool Save(CadObject& document, const QString& path, QString* error = nullptr);
};
