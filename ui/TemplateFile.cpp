#include "TemplateFile.h"

#include "Cp936.h"
#include "Numbers.h"
#include "ReadTextLines.h"

#include <QFile>

namespace TemplateFile {

namespace {

const QByteArray kLineEnd("\r\n");

// Blanks around the magic line do not matter; other white space does, as it always has.
QString TrimBlanks(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == QLatin1Char(' '))
        ++from;
    while (to > from && s[to - 1] == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

// A file whose entries go nowhere.
Result Refused(Result::Outcome outcome, int32_t code = 0) { return {outcome, code, {}}; }

} // namespace

QString DialogFilter() { return QStringLiteral("构件模板(*.STU)|*.STU"); }

QByteArray Write(int32_t code, const QStringList& entries)
{
    QByteArray bytes = Cp936::FromUnicode(QString::fromUtf16(kMagic)) + kLineEnd;
    bytes += ' ' + QByteArray::number(code) + ' ' + kLineEnd;
    for (const QString& entry : entries)
        bytes += Cp936::FromUnicode(entry) + kLineEnd;
    return bytes;
}

Result Read(const QByteArray& bytes, const HasDesign& hasDesign)
{
    using O = Result::Outcome;
    const QStringList lines = SplitTextLines(bytes);
    if (lines.isEmpty())
        return Refused(O::NotFound);
    if (lines.size() < 3 || TrimBlanks(lines[0]) != QString::fromUtf16(kMagic))
        return Refused(O::Ignored);
    const double number = Numbers::LeadingNumber(lines[1]);
    if (!(number > 300 && number < 1100))
        return Refused(O::Ignored);
    // The code as its button knows it: a stored "401.4" is the column abutment's file.
    const int32_t code = Numbers::RoundToLong(number);
    if (!hasDesign || !hasDesign(code))
        return Refused(O::WrongFormat, code);
    return {O::Opened, code, lines.mid(2)};
}

Result Open(const QString& path, const HasDesign& hasDesign)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(Result::Outcome::NotFound);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Refused(Result::Outcome::NotFound);
    return Read(bytes, hasDesign);
}

} // namespace TemplateFile
