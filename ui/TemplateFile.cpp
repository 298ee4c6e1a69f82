#include "TemplateFile.h"

#include "Cp936.h"
#include "Numbers.h"
#include "ReadTextLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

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

bool Save(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!saved && reason)
        *reason = FailureReason(path, file.errorString());
    return saved;
}

QString FailureReason(const QString& path, const QString& systemText)
{
    const QFileInfo file(path);
    if (!file.absoluteDir().exists())
        return QStringLiteral("文件夹不存在");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("文件是只读的");
    // The system's words for the common failures, as it writes them in its own language.
    static const struct {
        int code;
        const char16_t* text;
    } known[] = {
        {ENOENT, u"文件夹不存在"},     {EACCES, u"没有写入权限"}, {EPERM, u"没有写入权限"},
        {ENOSPC, u"磁盘空间已满"},     {EDQUOT, u"磁盘空间已满"}, {EROFS, u"磁盘是只读的"},
    };
    for (const auto& k : known)
        if (systemText.contains(QString::fromLocal8Bit(std::strerror(k.code)), Qt::CaseInsensitive))
            return QString::fromUtf16(k.text);
    return systemText;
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
