// Template files through the window's own save and open with the registry's real designs (the
// dialogs answered by the test): the bytes written, a table of files and what opening each does,
// every registered design's values through a file and back, and saves that fail.
#include "ChildProcess.h"
#include "ColumnAbutmentDefaults.h"
#include "Cp936.h"
#include "DesignSupport.h"
#include "ProgramStart.h"
#include "TemplateFile.h"
#include "WholeFile.h"
#include "WindowLogicFakes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <linux/capability.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace WindowFakes;

namespace {

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The window's logic over the program's designs, with fakes for the controls and the dialogs.
class Templates : public ::testing::Test {
protected:
    Templates()
    {
        controls.click = [this](const QString& ID) { logic.ButtonClick(ID); };
        logic.CreateDesigns();
        Select(401);
        log.Take();
    }

    void Select(int32_t code)
    {
        controls.current = QString::number(code);
        logic.ButtonClick(controls.current);
    }
    QStringList ValuesOf(int32_t code) const
    {
        AnyDesign d{logic.Substructure(code), logic.Reinforcement(code)};
        return d.GetValue();
    }
    std::map<int32_t, QStringList> AllValues() const
    {
        std::map<int32_t, QStringList> all;
        for (int32_t code : BuiltCodes())
            all[code] = ValuesOf(code);
        return all;
    }
    void Save(const QString& path)
    {
        controls.path = path;
        logic.SaveTemplate();
    }
    void Open(const QString& path)
    {
        controls.path = path;
        logic.OpenTemplate();
    }

    QTemporaryDir dir;
    Log log;
    QStringList messages;
    NotifierScope notifier{[this](const QString& text, const QString& title) { messages << title + "|" + text; }};
    FakeControls controls{log};
    MainWindowLogic logic{DesignRegistry::Program(), controls, controls, controls, controls, controls};
};

// Root writes wherever it likes; while this lives the process is held to the folders' permissions.
class HeldToPermissions {
public:
    HeldToPermissions()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct held[2] = {m_saved[0], m_saved[1]};
        held[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        m_changed = syscall(SYS_capset, &m_header, held) == 0;
    }
    ~HeldToPermissions()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_changed = false;
};

// While this lives no file of the process grows beyond `bytes`. What a write past the limit does is
// the program's own affair: its start makes it fail with "file too large", as a full disk fails it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return;
        const rlimit held{bytes, m_saved.rlim_max};
        m_set = setrlimit(RLIMIT_FSIZE, &held) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_saved);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Held() const { return m_set; }

private:
    rlimit m_saved{};
    bool m_set = false;
};

} // namespace

TEST_F(Templates, TheColumnAbutmentAtItsDefaultsIsWrittenByteForByte)
{
    ASSERT_EQ(ValuesOf(401), kColumnAbutmentDefaults);
    const QString path = dir.filePath("default.STU");
    Save(path);
    QByteArray expected("Quil:Structure\r\n 401 \r\n");
    for (const QString& entry : kColumnAbutmentDefaults)
        expected += Cp936::FromUnicode(entry) + "\r\n";
    EXPECT_EQ(Bytes(path), expected);
    // Code page 936, two bytes a character: 桩间距 is D7 AE BC E4 BE E0.
    EXPECT_EQ(Bytes(path).mid(23, 12), QByteArray::fromHex("D7AEBCE4BEE0") + "=500\r\n");
    EXPECT_EQ(Bytes(path).size(), 225);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Templates, OpeningEachKindOfFile)
{
    using Values = std::map<int32_t, QStringList>;
    const Values before = AllValues();
    const QByteArray pile = Cp936::FromUnicode(QStringLiteral("桩间距=600"));
    const QByteArray header("Quil:Structure\r\n 401 \r\n");
    enum Outcome { Unchanged, Opened };
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes; // none: no such file
        Outcome outcome;
        const char* message;             // "%1" the path
    };
    const Case cases[] = {
        {"missing", std::nullopt, Unchanged, "|文件:%1不存在!"},
        {"empty", QByteArray(), Unchanged, "|文件:%1不存在!"},
        {"header only", header, Unchanged, ""},
        {"one line", "Quil:Structure\r\n", Unchanged, ""},
        {"lower case magic", "quil:structure\r\n 401 \r\n" + pile, Unchanged, ""},
        {"tab before magic", "\tQuil:Structure\r\n 401 \r\n" + pile, Unchanged, ""},
        {"code 300", "Quil:Structure\r\n300\r\n" + pile, Unchanged, ""},
        {"code 1100", "Quil:Structure\r\n1100\r\n" + pile, Unchanged, ""},
        {"code text", "Quil:Structure\r\nabc\r\n" + pile, Unchanged, ""},
        {"code 1005", "Quil:Structure\r\n1005\r\n" + pile, Unchanged, "|此文件格式不正确!"},
        {"code 500", "Quil:Structure\r\n500\r\n" + pile, Unchanged, "|此文件格式不正确!"},
        {"code 300.4", "Quil:Structure\r\n300.4\r\n" + pile, Unchanged, "|此文件格式不正确!"},
        {"blanks round magic", "  Quil:Structure \r\n 401 \r\n" + pile, Opened, ""},
        {"one value line", header + pile + "\r\n", Opened, ""},
        {"no line end at all", header + pile, Opened, ""},
        {"line feeds only", "Quil:Structure\n 401 \n" + pile + "\n", Opened, ""},
        {"carriage returns only", "Quil:Structure\r 401 \r" + pile + "\r", Opened, ""},
        {"code 401.4", "Quil:Structure\r\n401.4\r\n" + pile + "\r\n", Opened, ""},
        {"unknown keys too", header + "无此参数=1\r\n=\r\n\r\n" + pile + "\r\n", Opened, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(402); // another design is shown
        log.Take();
        const QString path = dir.filePath(QString::fromUtf8(c.name) + ".STU");
        if (c.bytes) {
            ASSERT_TRUE(Put(path, *c.bytes));
        }
        Open(path);
        const QStringList calls = log.Take();
        EXPECT_EQ(messages, *c.message ? QStringList{QString::fromUtf8(c.message).arg(path)} : QStringList());
        messages.clear();
        Values expected = before;
        if (c.outcome == Opened) {
            expected[401].replace(0, QStringLiteral("桩间距=600"));
            EXPECT_EQ(controls.current, QStringLiteral("401"));
            EXPECT_EQ(calls.last(), "view.ZoomAll");
        } else {
            EXPECT_EQ(controls.current, QStringLiteral("402"));
            EXPECT_EQ(calls, QStringList{QStringLiteral("open dialog \"打开\" 构件模板(*.STU)|*.STU")});
        }
        EXPECT_EQ(AllValues(), expected);
        // Back to the defaults for the next file.
        AnyDesign{logic.Substructure(401), nullptr}.SetValue(before.at(401), false);
    }
}

TEST_F(Templates, EveryRegisteredDesignComesBackFromItsFileUnadjusted)
{
    for (int32_t code : BuiltCodes()) {
        SCOPED_TRACE(code);
        Select(code);
        const QStringList saved = ValuesOf(code);
        const QString path = dir.filePath(QStringLiteral("%1.STU").arg(code));
        Save(path);
        EXPECT_EQ(Bytes(path), TemplateFile::Write(code, saved));

        // Edited, then another design shown; the file brings the saved values back.
        AnyDesign d{logic.Substructure(code), logic.Reinforcement(code)};
        QStringList edited;
        for (const QString& entry : saved)
            edited << entry.left(entry.indexOf('=') + 1) + QStringLiteral("1");
        d.SetValue(edited, true);
        messages.clear(); // what the design said of the edit
        Select(code == 401 ? 402 : 401);
        log.Take();
        Open(path);
        EXPECT_EQ(controls.current, QString::number(code));
        EXPECT_EQ(ValuesOf(code), saved);
        EXPECT_TRUE(log.Take().contains("grid.SetValue " + saved.join('|')));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(Templates, AFailedSaveKeepsTheOldFileWholeAndSaysWhy)
{
    const QString folder = dir.filePath("kept");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + "/kept.STU";
    ASSERT_TRUE(Put(path, "old bytes"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    controls.replace = true;
    {
        const HeldToPermissions held;
        Save(path);
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Bytes(path), "old bytes");
    // The reason in the user's words, not the system's.
    EXPECT_EQ(messages, QStringList{QStringLiteral("|文件:") + path + QStringLiteral("保存失败!\n没有写入权限")});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.STU"});

    // A folder that does not exist.
    messages.clear();
    const QString lost = dir.filePath("no such folder/new.STU");
    Save(lost);
    EXPECT_EQ(messages, QStringList{QStringLiteral("|文件:") + lost + QStringLiteral("保存失败!\n文件夹不存在")});
}

// A write that the file system refuses part way (a full disk, the file size limit) shows only when
// the written bytes reach it: nothing may be renamed over the old file then, and nothing is left.
TEST_F(Templates, AWriteTheFileSystemRefusesKeepsTheOldFileByteForByteAndLeavesNoFile)
{
    const QString tooLarge = QStringLiteral("文件超出大小限制");
    ProgramStart::Prepare(); // what the program holds from its start, before it writes a file
    // Nothing of the file fits, and the first line of it does.
    for (const rlim_t limit : {rlim_t(0), rlim_t(16)}) {
        SCOPED_TRACE(limit);
        QTemporaryDir folder;
        const QString old = folder.filePath("old.STU"), fresh = folder.filePath("new.STU");
        const QByteArray oldBytes("Quil:Structure\r\n 402 \r\n");
        ASSERT_TRUE(Put(old, oldBytes));
        controls.replace = true;
        {
            const FileSizeLimit held(limit);
            ASSERT_TRUE(held.Held());
            Save(old);
            Save(fresh);
        }
        EXPECT_EQ(Bytes(old), oldBytes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.STU"});
        EXPECT_EQ(messages, QStringList({QStringLiteral("|文件:") + old + QStringLiteral("保存失败!\n") + tooLarge,
                                         QStringLiteral("|文件:") + fresh + QStringLiteral("保存失败!\n") + tooLarge}));
        messages.clear();
    }
}

// Mended: a template replaced through the save kept its mode but took the saver's own group, so
// that the members of the old group could no longer read it. A template saved through a link of
// the user's own still updates the file the link names, and the link stays.
TEST_F(Templates, AReplacedTemplateKeepsItsModeAndGroupAndTheUsersOwnLinkStillLeadsToIt)
{
    const gid_t group = AnotherGroup();
    if (group == getegid())
        std::printf("the group is not checked: the user has no other group to give a file\n");
    const struct {
        const char* name;
        bool throughLink;
    } cases[] = {{"saved over the file", false}, {"saved over a link to it", true}};
    controls.replace = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString real = folder.filePath("real.STU"), link = folder.filePath("link.STU");
        ASSERT_TRUE(Put(real, "Quil:Structure\r\n 402 \r\n"));
        ASSERT_EQ(chown(QFile::encodeName(real).constData(), uid_t(-1), group), 0);
        ASSERT_EQ(chmod(QFile::encodeName(real).constData(), 0640), 0);
        if (c.throughLink) {
            ASSERT_TRUE(QFile::link(real, link));
        }
        Save(c.throughLink ? link : real);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        EXPECT_EQ(Bytes(real), TemplateFile::Write(401, ValuesOf(401)));
        struct stat now {};
        ASSERT_EQ(lstat(QFile::encodeName(real).constData(), &now), 0);
        EXPECT_EQ(now.st_mode & 07777, 0640u);
        EXPECT_EQ(now.st_gid, group);
        if (c.throughLink) {
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                  c.throughLink ? QStringList({"link.STU", "real.STU"}) : QStringList{"real.STU"});
    }
}

// The answers of the sync call that the saves below meet, one a call; the last one stays.
static std::vector<int> syncAnswers;
static int syncCalls = 0;
static int AnsweringSync(int)
{
    const int answer = syncAnswers[std::min<size_t>(size_t(syncCalls++), syncAnswers.size() - 1)];
    errno = answer;
    return answer == 0 ? 0 : -1;
}

// Mended: every sync failure failed the save, so on a file system that cannot sync (VirtualBox
// shared folders, some network shares) no template could be saved, and an interrupted sync failed
// it too. A real failure of the sync still keeps the old file.
TEST_F(Templates, ASyncTheFileSystemCannotDoSavesAndOneThatFailsKeepsTheOldFile)
{
    const struct {
        const char* name;
        std::vector<int> answers;
        const char16_t* reason; // nullptr: saved
    } cases[] = {
        {"EINVAL", {EINVAL}, nullptr},
        {"EOPNOTSUPP", {EOPNOTSUPP}, nullptr},
        {"ENOSYS", {ENOSYS}, nullptr},
        {"EINTR once", {EINTR, 0}, nullptr},
        {"EINTR twice, then EINVAL", {EINTR, EINTR, EINVAL}, nullptr},
        {"EIO", {EIO}, u"磁盘读写出错"},
        {"ENOSPC", {ENOSPC}, u"磁盘空间已满"},
        {"EDQUOT", {EDQUOT}, u"磁盘空间已满"},
        {"EINTR, then EIO", {EINTR, EIO}, u"磁盘读写出错"},
    };
    struct Answering {
        WholeFile::SyncCall before = WholeFile::UseSync(AnsweringSync);
        ~Answering() { WholeFile::UseSync(before); }
    } answering;
    const QByteArray oldBytes("Quil:Structure\r\n 402 \r\n");
    controls.replace = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("kept.STU");
        ASSERT_TRUE(Put(path, oldBytes));
        syncAnswers = c.answers;
        syncCalls = 0;
        Save(path);
        EXPECT_EQ(syncCalls, int(c.answers.size())); // asked again only when interrupted
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.STU"});
        if (!c.reason) {
            EXPECT_EQ(Bytes(path), TemplateFile::Write(401, ValuesOf(401)));
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        } else {
            EXPECT_EQ(Bytes(path), oldBytes);
            EXPECT_EQ(messages, QStringList{QStringLiteral("|文件:") + path + QStringLiteral("保存失败!\n") +
                                            QString::fromUtf16(c.reason)});
        }
        messages.clear();
    }
}

TEST(TemplateFileReader, KeepsEveryEntryAsWrittenAndCountsLinesAsReadTextLinesDoes)
{
    auto any = [](int32_t) { return true; };
    // Entries come back unchanged, blanks, equals signs and empty lines included.
    const QStringList entries{QStringLiteral(" 盖梁宽度 = 1.5 "), "", "a=b=c", QStringLiteral("箍筋=1-6,4-11")};
    const TemplateFile::Result r = TemplateFile::Read(TemplateFile::Write(1004, entries), any);
    EXPECT_EQ(r.outcome, TemplateFile::Result::Outcome::Opened);
    EXPECT_EQ(r.code, 1004);
    EXPECT_EQ(r.entries, entries);

    // At most 720,896 lines: one more and the file is not read at all.
    QByteArray longest("Quil:Structure\r\n 401 \r\n");
    for (int i = 2; i < 720896; ++i)
        longest += "a=1\r\n";
    const TemplateFile::Result most = TemplateFile::Read(longest, any);
    EXPECT_EQ(most.outcome, TemplateFile::Result::Outcome::Opened);
    EXPECT_EQ(most.entries.size(), 720894);
    EXPECT_EQ(TemplateFile::Read(longest + "a=1\r\n", any).outcome, TemplateFile::Result::Outcome::NotFound);
}
