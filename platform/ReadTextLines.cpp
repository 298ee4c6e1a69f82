/*
 * Turns a file's bytes into code page 936 lines. The bytes are split first at CR or CR LF, then at
 * bare LFs inside each piece. ReadTextLines adds opening and reading the file to this split. On
 * any failure it falls back to a single empty line and tells the user only when asked.
 */
#include "ReadTextLines.h"

#include "Cp936.h"
#include "Notify.h"

#include <QFile>

QString MissingFileMessage(const QString& path)
{
    return QStringLiteral("文件:") + path + QStringLiteral("不存在!");
}

QStringList SplitTextLines(const QByteArray& data)
{
    constexpr int kMaxLines = 0xB0000; // 720,896

    // A line ends at CR or CR LF; what is left holding bare LFs is split at each of them.
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    // Splits one CR-delimited piece at each LF, so a piece without LF stays one line.
    auto addPieces = [&](qsizetype from, qsizetype to) {
        const QList<QByteArray> pieces = data.mid(from, to - from).split('\n');
        for (const QByteArray& piece : pieces)
            lines << Cp936::ToUnicode(piece);
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] != '\r')
            continue;
        addPieces(start, i);
        if (i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
        // Checked as lines accumulate, so an oversized input is abandoned early.
        if (lines.size() > kMaxLines)
            return {};
    }
    // Only bytes after the last CR; a file ending in CR or CR LF adds no trailing empty line
    // ("abc\r\n" gives just "abc").
    if (start < n)
        addPieces(start, n);
    if (lines.size() > kMaxLines)
        return {};
    return lines;
}

QStringList ReadTextLines(const QString& path, bool showMsg)
{
    auto fail = [&]() {
        if (showMsg)
            Notify::Message(MissingFileMessage(path));
        return QStringList{QString()};
    };
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return fail();
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail();
    const QStringList lines = SplitTextLines(data);
    // Empty bytes yield no lines, so an empty file also takes the failure path.
    return lines.isEmpty() ? fail() : lines;
}
