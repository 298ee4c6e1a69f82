// An export into a temporary folder where a link waits at a font's name: the user's own, or one
// that another user planted in a sticky folder every user shares, as /tmp is. A font is written at
// its name and nowhere else: no byte goes where a link points and nothing is made there, and a
// name that is another user's is reported, with the drawing saved whole.
#include "ChildProcess.h"
#include "ShapeFonts.h"
#include "TempFolderExport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user who exports, and another user of the machine; taken on only when the test runs as root.
constexpr uid_t kUser = 4711, kOtherUser = 4712;

const QByteArray kNotes("the engineer's notes, kept nowhere else\n");

// What lies at `path` itself, not where a link there points.
QString WhatIsAt(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link");
    const QByteArray bytes = FileBytes(path);
    if (bytes == ShapeFonts::Resource(201) || bytes == ShapeFonts::Resource(202))
        return QStringLiteral("font");
    return WholeDrawing(bytes) ? QStringLiteral("whole drawing") : QStringLiteral("other");
}

// The export's outcome, every entry of the temporary folder and what it is, and the user's own
// folder elsewhere, one a line; the folder's path is written <shared>.
QByteArray ExportInto(const QString& shared, const QString& elsewhere)
{
    qputenv("TMPDIR", QFile::encodeName(shared));
    const ModToDWG::SavedDrawing saved = ExportSomeLines();
    const QString at = QDir::toNativeSeparators(shared);
    QStringList told{"error=" + saved.error, "fontError=" + QString(saved.fontError).replace(at, "<shared>")};
    const auto everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(shared).entryList(everything, QDir::Name))
        told << (name.startsWith("Velmora-") ? QStringLiteral("Velmora-*.dxf") : name) + ": " +
                    WhatIsAt(shared + "/" + name);
    auto state = [&](const QString& name) {
        if (name != "notes.txt")
            return QStringLiteral("made");
        return FileBytes(elsewhere + "/" + name) == kNotes ? QStringLiteral("as it was") : QStringLiteral("changed");
    };
    for (const QString& name : QDir(elsewhere).entryList(everything, QDir::Name))
        told << "elsewhere: " + name + " " + state(name);
    return told.join('\n').toUtf8();
}

} // namespace

// Mended: the font was saved through the toolkit's save, which follows a link at the name to the
// file it names and replaces that: the user's notes held the font afterwards, a dangling link made
// a file where it pointed, and another user could point the font at any file of the user's.
TEST(PlantedLink, AFontIsWrittenAtItsNameAndNeverWhereALinkThereLeads)
{
    const bool root = geteuid() == 0;
    const struct {
        const char* name;
        bool otherUser; // planted by another user in a sticky folder; else by the user in their own
        const char* font;
        const char* target; // in the user's own folder elsewhere
    } cases[] = {
        {"the user's own link to a file elsewhere", false, "FSDB_E.SHX", "notes.txt"},
        {"the user's own dangling link", false, "HZTXT.SHX", "made.SHX"},
        {"another user's link to the user's file", true, "FSDB_E.SHX", "notes.txt"},
        {"another user's dangling link into the user's folder", true, "HZTXT.SHX", "made.SHX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherUser && !root) {
            std::printf("not run, as it needs root to act as two users: %s\n", c.name);
            continue;
        }
        QTemporaryDir top;
        QFile::setPermissions(top.path(), QFile::permissions(top.path()) | QFile::ExeOther | QFile::ReadOther);
        const QString shared = top.filePath("shared"), elsewhere = top.filePath("elsewhere");
        ASSERT_TRUE(QDir().mkdir(shared) && QDir().mkdir(elsewhere));
        {
            QFile notes(elsewhere + "/notes.txt");
            ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write(kNotes) == kNotes.size());
        }
        const QByteArray link = QFile::encodeName(shared + "/" + c.font);
        const QByteArray target = QFile::encodeName(elsewhere + "/" + c.target);
        if (c.otherUser) {
            // Root's sticky folder, open to all; the user's own folder and notes are the user's.
            ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
            for (const QString& path : {elsewhere, elsewhere + "/notes.txt"})
                ASSERT_EQ(chown(QFile::encodeName(path).constData(), kUser, kUser), 0);
        }
        const auto planter = c.otherUser ? std::optional(kOtherUser) : std::nullopt;
        const ChildEnd planted = RunInChildAs(planter, [&] {
            return symlink(target.constData(), link.constData()) == 0 ? QByteArray() : QByteArray("no link");
        });
        ASSERT_TRUE(planted.Clean() && planted.output.isEmpty()) << planted.output.toStdString();

        const auto exporter = c.otherUser ? std::optional(kUser) : std::nullopt;
        const ChildEnd exported = RunInChildAs(exporter, [&] { return ExportInto(shared, elsewhere); });
        ASSERT_TRUE(exported.Clean()) << exported.Told().toStdString();

        // The user's own link is replaced by the font; another user's name is refused and said so.
        const QString font = QString::fromLatin1(c.font);
        auto at = [&](const QString& name) { return name + (c.otherUser && name == font ? ": link" : ": font"); };
        const QString fontError = c.otherUser ? "<shared>/" + font + QStringLiteral(": 没有写入权限") : QString();
        EXPECT_EQ(QString::fromUtf8(exported.output).split('\n'),
                  QStringList({"error=", "fontError=" + fontError, at("FSDB_E.SHX"), at("HZTXT.SHX"),
                               "Velmora-*.dxf: whole drawing", "elsewhere: notes.txt as it was"}));
    }
}
