#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// The group of the file a save replaces, given to the file that takes its place, so that the
// members of that group can still read it. Only a member of the group (or root) may set it; for
// anyone else the new file stays in the saver's own group, as a new file would, and the save goes on.
void KeepGroup(int fd, gid_t group)
{
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_gid != group && ::fchown(fd, uid_t(-1), group) != 0) {
        // refused: not one of the user's groups
    }
}

// Through the toolkit's save, which follows a link at `path` to the file it names and gives the new
// file the old one's mode. False, with the system's words in `failure`, when not saved.
bool SaveFollowingLink(const QString& path, std::span<const QByteArrayView> parts, QString& failure)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failure = file.errorString();
        return false;
    }
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0)
        KeepGroup(file.handle(), old.st_gid);
    if (const int code = WriteThenSync(file.handle(), parts)) {
        failure = SystemText(code);
        file.cancelWriting(); // never committed: the temporary file goes with `file`, the old one stays
        return false;
    }
    if (file.commit())
        return true;
    failure = file.errorString();
    return false;
}

// At the name itself: a temporary file of our own beside it, made new (never through a link, nor
// into a file someone put there first), written whole, then renamed onto the name. A rename
// replaces a link found at the name; it never follows one. Everything is done relative to the
// folder opened once, so the temporary file and the name lie in the same folder whatever happens
// to the path meanwhile.
bool SaveAtName(const QString& path, std::span<const QByteArrayView> parts, QString& failure)
{
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        failure = SystemText(errno);
        return false;
    }
    QByteArray temporary;
    int fd = -1;
    constexpr int kNames = 100; // names someone else holds already; the next one is almost sure to be free
    for (int tries = 0; fd < 0 && tries < kNames; ++tries) {
        temporary = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    int code = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // A file replaced keeps its mode and group; a link replaced lends the new file nothing of
        // what it points to.
        struct stat old {};
        if (::fstatat(folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
            KeepGroup(fd, old.st_gid);
            if (::fchmod(fd, old.st_mode & 0777) != 0) {
                // the new file keeps the usual mode
            }
        }
        code = WriteThenSync(fd, parts);
        if (::close(fd) != 0 && errno != EINTR && code == 0)
            code = errno;
        if (code == 0 && ::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
            code = errno;
        if (code != 0)
            ::unlinkat(folder, temporary.constData(), 0);
    }
    ::close(folder);
    if (code != 0)
        failure = SystemText(code);
    return code == 0;
}

} // namespace

bool Save(const QString& path, std::span<const QByteArrayView> parts, QString* reason, AtLink link)
{
    QString failure;
    const bool saved =
        link == AtLink::Follow ? SaveFollowingLink(path, parts, failure) : SaveAtName(path, parts, failure);
    if (!saved && reason)
        *reason = FailureReason(path, failure);
    return saved;
}

bool Save(const QString& path, QByteArrayView bytes, QString* reason, AtLink link)
{
    return Save(path, std::span<const QByteArrayView>(&bytes, 1), reason, link);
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
