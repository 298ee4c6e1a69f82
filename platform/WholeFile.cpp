#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace WholeFile {

namespace {

SyncCall& Sync()
{
    static SyncCall sync = ::fsync;
    return sync;
}

QString SystemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Every byte of `parts` onto the disk, straight through the descriptor: each write goes to the
// file system at once, so a full disk or the file size limit fails here, where it is seen. (A
// buffered QSaveFile only fills memory, and the commit's own last flush fails without stopping the
// rename.) A write the file system takes in part is followed by one for the rest, which then says
// why it cannot go on. 0, or the system's error code.
int WriteAll(int fd, std::span<const QByteArrayView> parts)
{
    for (const QByteArrayView part : parts) {
        for (qsizetype done = 0; done < part.size();) {
            const ssize_t written = ::write(fd, part.data() + done, size_t(part.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return written < 0 ? errno : EIO;
            done += written;
        }
    }
    return 0;
}

// The bytes from the file system's cache onto the disk, where a network share or a quota says it
// kept some back. A file system that cannot sync at all (VirtualBox shared folders and some network
// shares answer EINVAL or EOPNOTSUPP for every file, others ENOSYS) has taken the bytes the writes
// gave it: that is no failure. An interrupted sync is tried again. 0, or the error code.
int SyncToDisk(int fd)
{
    constexpr int kCannotSync[] = {EINVAL, EOPNOTSUPP, ENOTSUP, ENOSYS};
    constexpr int kInterruptions = 100; // a sync that is only ever interrupted must not hang a save
    for (int tries = 0;; ++tries) {
        errno = 0;
        if (Sync()(fd) == 0)
            return 0;
        const int code = errno ? errno : EIO;
        if (code == EINTR && tries < kInterruptions)
            continue;
        if (std::find(std::begin(kCannotSync), std::end(kCannotSync), code) != std::end(kCannotSync))
            return 0;
        return code;
    }
}

// The file's bytes written and then synced: 0, or why not.
int WriteThenSync(int fd, std::span<const QByteArrayView> parts)
{
    const int code = WriteAll(fd, parts);
    return code != 0 ? code : SyncToDisk(fd);
}

} // namespace

bool Save(const QString& path, std::span<const QByteArrayView> parts, QString* reason)
{
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failure = file.errorString();
    } else if (const int code = WriteThenSync(file.handle(), parts)) {
        failure = SystemText(code);
        file.cancelWriting(); // never committed: the temporary file goes with `file`, the old one stays
    } else if (file.commit()) {
        return true;
    } else {
        failure = file.errorString();
    }
    if (reason)
        *reason = FailureReason(path, failure);
    return false;
}

bool Save(const QString& path, QByteArrayView bytes, QString* reason)
{
    return Save(path, std::span<const QByteArrayView>(&bytes, 1), reason);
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
        if (systemText.contains(SystemText(k.code), Qt::CaseInsensitive))
            return QString::fromUtf16(k.text);
    return systemText;
}

void SurviveFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

SyncCall UseSync(SyncCall sync)
{
    return std::exchange(Sync(), sync ? sync : ::fsync);
}

} // namespace WholeFile
