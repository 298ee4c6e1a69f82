// Why a file could not be written, in the user's words; what a replaced file keeps of the old one.
#include "ChildProcess.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Mended: a replaced file kept its mode but took the saver's own group, so that the members of the
// old group could no longer read it. Where the saver may not give the new file that group (not one
// of theirs), the file is saved all the same, in the saver's group, as a new file would be.
TEST(WholeFile, AReplacedFileKeepsItsModeAndItsGroupWhereTheSaverMaySetIt)
{
    constexpr uid_t kUser = 4711; // a user who is no member of the file's group; as root only
    const gid_t group = AnotherGroup();
    if (group == getegid())
        GTEST_SKIP() << "the user has no other group to give a file";
    const struct {
        const char* name;
        WholeFile::AtLink link;
        bool userOfNoGroup;
    } cases[] = {
        {"a save that follows a link", WholeFile::AtLink::Follow, false},
        {"a save at the name itself", WholeFile::AtLink::Replace, false},
        {"a save that follows a link, by a user of no such group", WholeFile::AtLink::Follow, true},
        {"a save at the name itself, by a user of no such group", WholeFile::AtLink::Replace, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.userOfNoGroup && geteuid() != 0) {
            std::printf("not run, as it needs root to act as another user: %s\n", c.name);
            continue;
        }
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("kept.STU"));
        {
            QFile old(dir.filePath("kept.STU"));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        if (c.userOfNoGroup) {
            ASSERT_EQ(chown(QFile::encodeName(dir.path()).constData(), kUser, kUser), 0);
        }
        ASSERT_EQ(chown(path.constData(), c.userOfNoGroup ? kUser : uid_t(-1), group), 0);
        ASSERT_EQ(chmod(path.constData(), 0640), 0);
        const ChildEnd end = RunInChildAs(c.userOfNoGroup ? std::optional(kUser) : std::nullopt, [&] {
            QString reason;
            return WholeFile::Save(dir.filePath("kept.STU"), QByteArrayView("new"), &reason, c.link)
                       ? QByteArray("saved")
                       : reason.toUtf8();
        });
        ASSERT_TRUE(end.Clean()) << end.Told().toStdString();
        EXPECT_EQ(end.output, "saved");
        struct stat now {};
        ASSERT_EQ(lstat(path.constData(), &now), 0);
        EXPECT_TRUE(S_ISREG(now.st_mode));
        EXPECT_EQ(now.st_mode & 07777, 0640u);
        EXPECT_EQ(now.st_gid, c.userOfNoGroup ? gid_t(kUser) : group);
        QFile saved(dir.filePath("kept.STU"));
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), "new");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.STU"});
    }
}
