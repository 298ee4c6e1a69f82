#pragma once
// Conversion between the program's Unicode text and code page 936 (GBK) bytes, the encoding of
// template files, key hashes, the stroke font's character index and the exported drawing.
#include <QByteArray>
#include <QString>

namespace Cp936 {

// One byte for ASCII, two for each GBK character; a character outside the code page becomes "?".
QByteArray FromUnicode(const QString& text);

// Bytes that are not valid code page 936 become U+FFFD.
QString ToUnicode(const QByteArray& bytes);

} // namespace Cp936
