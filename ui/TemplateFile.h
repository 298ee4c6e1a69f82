#pragma once
// A template file (*.STU): the parameter values of one design, kept so that an engineer can open
// the design again later. The file is code page 936 text, each line ended by CR LF: the magic line
// "Quil:Structure", the type code between two blanks (" 401 "), then the design's value entries as
// its GetValue gave them. Reading takes the line ends of ReadTextLines (CR LF, CR, LF) and decides
// what the main window does with the file; it knows no widget and no design, only whether a code
// has one.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace TemplateFile {

inline constexpr char16_t kMagic[] = u"Quil:Structure";

// The filter of the file dialogs: label and pattern.
QString DialogFilter();

// The bytes of a template of `code` holding `entries`.
QByteArray Write(int32_t code, const QStringList& entries);

struct Result {
    enum class Outcome {
        Ignored,     // too short, a wrong magic line, or a code outside (300, 1100): not a word
        NotFound,    // missing, empty or unreadable: "文件:<path>不存在!"
        WrongFormat, // a code in range that no design answers: "此文件格式不正确!"
        Opened,      // the entries go to the design of `code`
    };
    Outcome outcome = Outcome::Ignored;
    int32_t code = 0;
    QStringList entries;
};

using HasDesign = std::function<bool(int32_t code)>;

// What a template's bytes hold; `hasDesign` answers whether a code has a design to take them.
Result Read(const QByteArray& bytes, const HasDesign& hasDesign);

// The same for a file; one that cannot be read is not found.
Result Open(const QString& path, const HasDesign& hasDesign);

} // namespace TemplateFile
