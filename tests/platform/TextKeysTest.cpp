/*
 * Tests KeyHash against fixed key and hash pairs and a long key, then ReadTextLines on files
 * written into a temporary folder with each kind of line end. It also covers a missing file and an
 * empty file, while a notifier scope collects the messages shown.
 */
#include "KeyHash.h"
#include "NotifierScope.h"
#include "ReadTextLines.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(KeyHash, IsTheHashOfTheCodePage936Bytes)
{
    struct Case {
        QString key;
        int32_t hash;
    } cases[] = {
        {"AB", 2081},
        {"", 0},
        {QStringLiteral("盖梁宽度"), 12523208},
        {QStringLiteral("支座高"), 46392250},
        {QStringLiteral("主筋直径"), 408972549},
        {QStringLiteral("桩间距"), 80661697},
        {QStringLiteral("背墙高"), 1078036383},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyHash(c.key), c.hash) << c.key.toStdString();
    // Long keys stay non-negative however many bytes they have.
    EXPECT_GE(KeyHash(QString(500, QChar(0x5BBD))), 0);
}

TEST(ReadTextLines, SplitsEveryKindOfLineEnd)
{
    QTemporaryDir dir;
    // The QFile closes when the lambda returns, so the bytes are on disk before the returned path
    // is read.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    const QByteArray gbk = QByteArray::fromHex("B8C7C1BABFEDB6C8"); // 盖梁宽度
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"crlf", "a\r\n" + gbk + "=1\r\nc\r\n", {"a", QStringLiteral("盖梁宽度=1"), "c"}},
        {"cr", "a\rb\rc", {"a", "b", "c"}},
        {"lf", "a\nb\nc\n", {"a", "b", "c", ""}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTextLines(write(c.name, c.bytes), false), c.lines) << c.name;

    QStringList messages;
    // For as long as this scope lives, each notified text is collected and the second argument is
    // dropped.
    const NotifierScope notify([&](const QString& text, const QString&) { messages << text; });
    // A missing file and an empty file both give one empty line, not an empty list.
    EXPECT_EQ(ReadTextLines(dir.filePath("missing.STU"), true), QStringList{QString()});
    EXPECT_EQ(ReadTextLines(write("empty", QByteArray()), false), QStringList{QString()});
    // Only the missing file with true raises a message; the empty file read with false adds none.
    EXPECT_EQ(messages, QStringList{QStringLiteral("文件:") + dir.filePath("missing.STU") + QStringLiteral("不存在!")});
}
