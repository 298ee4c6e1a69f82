#pragma once
// The lines of a code page 936 text file, as templates are read: a line ends at CR LF or CR, and a
// line still holding bare LFs is split at them. One empty line when the file is missing, empty,
// unreadable or longer than 720,896 lines, with the message "文件:<path>不存在!" when showMsg is set.
#include <QByteArray>
#include <QString>
#include <QStringList>

QStringList ReadTextLines(const QString& path, bool showMsg);

// The lines of a file's bytes by the same rules; no line at all when the bytes are empty or hold
// more than 720,896 lines.
QStringList SplitTextLines(const QByteArray& data);

// What the user is told when a file cannot be read: "文件:<path>不存在!".
QString MissingFileMessage(const QString& path);
