// Why a file could not be written, in the user's words.
#include "WholeFile.h"

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

TEST(WholeFile, SaysWhyInTheUsersWordsForTheCommonFailuresAndInTheSystemsForTheRest)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.STU");
    const struct {
        QString system;
        QString said;
    } cases[] = {
        {QString::fromLocal8Bit(strerror(ENOSPC)), QStringLiteral("磁盘空间已满")},
        {QString::fromLocal8Bit(strerror(EDQUOT)), QStringLiteral("磁盘空间已满")},
        {QString::fromLocal8Bit(strerror(EROFS)), QStringLiteral("磁盘是只读的")},
        {QString::fromLocal8Bit(strerror(EACCES)), QStringLiteral("没有写入权限")},
        {QString::fromLocal8Bit(strerror(ENOENT)), QStringLiteral("文件夹不存在")},
        {QString::fromLocal8Bit(strerror(EFBIG)), QStringLiteral("文件超出大小限制")},
        {QString::fromLocal8Bit(strerror(EIO)), QStringLiteral("磁盘读写出错")},
        {QString::fromLocal8Bit(strerror(EBADF)), QString::fromLocal8Bit(strerror(EBADF))},
        {QStringLiteral("Unknown error"), QStringLiteral("Unknown error")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeFile::FailureReason(path, c.system), c.said) << c.system.toStdString();
    EXPECT_EQ(WholeFile::FailureReason(dir.filePath("gone/a.STU"), QStringLiteral("Unknown error")),
              QStringLiteral("文件夹不存在"));
}
