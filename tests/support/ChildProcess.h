#pragma once
// Work run in a child process of the test: one that may end by a signal, or that changes what the
// whole process lives under (a file size limit, a small file system mounted where only the child
// sees it). The child gives back what the work returned; the test learns how the child ended.
// Fork only from a test process that has no toolkit application and no threads yet.
#include <QByteArray>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildEnd {
    bool exited = false; // ended by itself, not by a signal or the time limit
    int code = -1;       // its exit code when it did
    int signal = 0;      // the signal that ended it
    bool timedOut = false;
    QByteArray output;   // what the work returned

    bool Clean() const { return exited && code == 0; }
    // How the child ended, for a failing assertion.
    QString Told() const
    {
        if (timedOut)
            return QStringLiteral("no end within the time limit");
        if (!exited)
            return QStringLiteral("ended by signal %1 (%2)").arg(signal).arg(QString::fromLocal8Bit(strsignal(signal)));
        return QStringLiteral("exit code %1").arg(code);
    }
};

// Runs `work` in a forked child, which ends with exit code 0 after it, 2 when it threw. Waits at
// most `seconds`; a child that takes longer is killed.
inline ChildEnd RunInChild(const std::function<QByteArray()>& work, int seconds = 120)
{
    ChildEnd end;
    int fds[2];
    // Closed on exec, so that a program the child starts does not keep the test reading.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return end;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int code = 0;
        QByteArray out;
        try {
            out = work();
        } catch (...) {
            code = 2;
        }
        for (qsizetype done = 0; done < out.size();) {
            const ssize_t n = write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        _exit(code); // no test report, no exit handlers of the parent's copy
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return end;
    }
    // Read until the child closes its end (it ends), or the time is up.
    const auto deadline = time(nullptr) + seconds;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, 500);
        if (ready > 0) {
            char buf[65536];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n > 0) {
                end.output.append(buf, n);
                continue;
            }
            if (n == 0 || errno != EINTR)
                break;
        }
        if (time(nullptr) > deadline) {
            end.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

// In the child: no file of the process grows beyond `bytes` (ulimit -f).
inline bool LimitFileSize(rlim_t bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// In the child: `folder` becomes a file system of `bytes` room (whole pages), seen by the child
// alone, in a mount namespace of its own; as root, or else in a user namespace of its own.
// `flags` are the mount's own (MS_RDONLY: a read-only disk). Empty when it is mounted, otherwise
// why not.
inline QString MountSmallDisk(const QByteArray& folder, long bytes, unsigned long flags = 0)
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        auto put = [](const char* file, const QByteArray& text) {
            const int fd = open(file, O_WRONLY);
            const bool ok = fd >= 0 && write(fd, text.constData(), size_t(text.size())) == text.size();
            if (fd >= 0)
                close(fd);
            return ok;
        };
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return QStringLiteral("no user namespace map");
    }
    // Nothing mounted here reaches the test's own view of the folders.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("mounts not private: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    if (mount("tmpfs", folder.constData(), "tmpfs", flags, options.constData()) != 0)
        return QStringLiteral("no tmpfs: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    return {};
}

// In a child of a test run as root: from here on the child is the unprivileged user `uid`, in the
// group of the same number and no other, as another user of the machine would be. Empty when it
// is, otherwise why not.
inline QString BecomeUser(uid_t uid)
{
    if (setgroups(0, nullptr) != 0 || setgid(gid_t(uid)) != 0 || setuid(uid) != 0)
        return QStringLiteral("not user %1: %2").arg(uid).arg(QString::fromLocal8Bit(strerror(errno)));
    return {};
}

// RunInChild, with the child first taking on the unprivileged user `uid` when one is given (as
// root only). What the work returns, or why the child could not become that user.
inline ChildEnd RunInChildAs(std::optional<uid_t> uid, const std::function<QByteArray()>& work)
{
    return RunInChild([&]() -> QByteArray {
        if (const QString why = uid ? BecomeUser(*uid) : QString(); !why.isEmpty())
            return why.toUtf8();
        return work();
    });
}

// A group of the machine other than the test's own that the test may give a file: any, as root;
// else one of the user's other groups. The test's own group when the user has no other.
inline gid_t AnotherGroup()
{
    if (geteuid() == 0)
        return 1;
    gid_t groups[64];
    const int count = getgroups(64, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] != getegid())
            return groups[i];
    return getegid();
}
