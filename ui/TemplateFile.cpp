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
#include <unistd.h>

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

namespace {

// Every byte onto the disk before the file may replace the old one. Unbuffered, each write goes to
// the file system at once, so a full disk or the file size limit fails here, where it is seen: a
// buffered write only fills memory, and the commit's own flush fails without stopping the rename.
// A write the file system takes in part is followed by one for the rest, which then fails with
// the system's reason. The empty text when all of them are there.
QString WriteToDisk(QSaveFile& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    // A file system that keeps the bytes back (a network or a quota) says so only here.
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

} // namespace

bool Save(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failure = file.errorString();
    else if (failure = WriteToDisk(file, bytes); !failure.isEmpty())
        file.cancelWriting(); // never committed: the temporary file goes with `file`, the old one stays
    else if (!file.commit())
        failure = file.errorString();
    if (failure.isEmpty())
        return true;
    if (reason)
        *reason = FailureReason(path, failure);
    return false;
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
        {EFBIG, u"文件超出大小限制"}, {EIO, u"磁盘读写出错"},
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
