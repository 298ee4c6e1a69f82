/*
 * Checks conversion between Unicode text and code page 936 bytes: Chinese takes two bytes per
 * character and ASCII one, characters outside the page become '?', and bad bytes do not halt
 * decoding.
 */
#include "Cp936.h"

#include <gtest/gtest.h>

TEST(Cp936, RoundTripsChineseAndAscii)
{
    const QString text = QStringLiteral("盖梁宽度 1:100 &25");
    const QByteArray bytes = Cp936::FromUnicode(text);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("B8C7C1BABFEDB6C8"));
    // Four Chinese characters at two bytes each, then ten ASCII characters at one byte each: 8 +
    // 10.
    EXPECT_EQ(bytes.size(), 8 + 10);
    EXPECT_EQ(Cp936::ToUnicode(bytes), text);
}

TEST(Cp936, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // An emoji (outside the BMP) and a Hangul syllable are not in code page 936.
    const QString text = QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("한b宽");
    // The emoji, a surrogate pair, yields a single '?', and so does the Hangul syllable.
    EXPECT_EQ(Cp936::FromUnicode(text), QByteArray("a??b") + QByteArray::fromHex("BFED"));
}

TEST(Cp936, InvalidBytesDoNotStopTheConversion)
{
    // Only the ends are checked, so what the invalid byte turns into is left open.
    const QByteArray bytes = QByteArray("x") + char(0xFF) + QByteArray("y");
    const QString text = Cp936::ToUnicode(bytes);
    EXPECT_EQ(text.front(), QChar('x'));
    EXPECT_EQ(text.back(), QChar('y'));
}
