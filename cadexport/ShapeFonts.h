#pragma once
// The program's own CAD fonts, made from the stroke font's glyphs: a shape font with the
// single-byte glyphs (resource "CUSTOM" 201, the bar-grade signs at "&" and "^") and a big font
// with the double-byte glyphs of code page 936 (resource 202). The text style "Quil_Font" of an
// exported drawing names them, and every export writes them beside the drawing, where a CAD
// program looks for a drawing's fonts; so its texts show the strokes the view draws.
#include <QByteArray>
#include <QString>

class ShapeFonts {
public:
    // The file names the text style gives and the export writes.
    static constexpr const char* kShapeFontFile = "FSDB_E.SHX";
    static constexpr const char* kBigFontFile = "HZTXT.SHX";

    // The bytes of resource 201 or 202; empty for any other number.
    static QByteArray Resource(int id);

    // Writes both fonts into the folder of `drawingPath`, each replacing a file of its name that
    // holds anything else. Empty when both are there afterwards; otherwise, for each font that
    // could not be written, its path and the reason, one a line.
    static QString WriteBeside(const QString& drawingPath);
};
