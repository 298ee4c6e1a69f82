#pragma once
// The lines of a code page 936 text file, as templates are read: a line ends at CR LF or CR, and a
// line still holding bare LFs is split at them. One empty line when the file is missing, empty,
// unreadable or longer than 720,896 lines, with the message "文件:<path>不存在!" when showMsg is set.
#include <QString>
#include <QStringList>

QStringList ReadTextLines(const QString& path, bool showMsg);
