// An export into a temporary folder that runs out of room in the last few kilobytes (a small file
// system of its own, or the file size limit), or that takes no file at all (a read-only disk). The
// drawing and each font are written whole or not at all, an earlier font stays as it was, and the
// export says why in the user's words. Each case runs in a child process, where the small file
// system or the limit lives.
#include "ChildProcess.h"
#include "ShapeFonts.h"
#include "TempFolderExport.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const long kPage = sysconf(_SC_PAGESIZE);

long Pages(qint64 bytes) { return long((bytes + kPage - 1) / kPage); }

// Fonts put in the folder before the export, as an earlier export or another program left them.
using Files = std::vector<std::pair<QString, QByteArray>>;

// What an export left in `folder`: the outcome and every file with its size, one a line; the
// drawing whole or cut short, a font the earlier one or the new one.
QByteArray ExportInto(const QString& folder, const Files& earlier)
{
    for (const auto& [name, bytes] : earlier) {
        QFile old(folder + "/" + name);
        if (!old.open(QIODevice::WriteOnly) || old.write(bytes) != bytes.size())
            return "the earlier font could not be put there";
    }
    qputenv("TMPDIR", folder.toLocal8Bit());
    const ModToDWG::SavedDrawing saved = ExportSomeLines();
    QStringList told{QStringLiteral("error=") + saved.error, QStringLiteral("fontError=") + saved.fontError};
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QByteArray bytes = FileBytes(f.filePath());
        if (f.fileName().startsWith("Velmora-")) {
            told << QStringLiteral("drawing %1 %2").arg(bytes.size()).arg(WholeDrawing(bytes) ? "whole" : "cut short");
            continue;
        }
        QString kind = QStringLiteral("other");
        for (const auto& [name, old] : earlier)
            if (name == f.fileName() && bytes == old)
                kind = QStringLiteral("earlier");
        if (bytes == ShapeFonts::Resource(201) || bytes == ShapeFonts::Resource(202))
            kind = QStringLiteral("new");
        told << QStringLiteral("%1 %2 %3").arg(f.fileName()).arg(bytes.size()).arg(kind);
    }
    return told.join('\n').toUtf8();
}

enum class Room { SmallDisk, ReadOnlyDisk, SizeLimit };

// Runs ExportInto in a child whose temporary folder has `bytes` of room.
ChildEnd ExportWithRoom(Room room, const QString& folder, long bytes, const Files& earlier = {})
{
    return RunInChild([&]() -> QByteArray {
        if (room != Room::SizeLimit) {
            const unsigned long flags = room == Room::ReadOnlyDisk ? MS_RDONLY : 0;
            if (const QString why = MountSmallDisk(QFile::encodeName(folder), bytes, flags); !why.isEmpty())
                return "unmounted: " + why.toUtf8();
        } else {
            WholeFile::SurviveFileSizeLimit(); // as the program's start does
            if (!LimitFileSize(rlim_t(bytes)))
                return "unmounted: no file size limit";
        }
        return ExportInto(folder, earlier);
    });
}

// The size of the drawing, saved where there is room.
qint64 DrawingSize()
{
    QTemporaryDir dir;
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    const ModToDWG::SavedDrawing saved = ExportSomeLines();
    qunsetenv("TMPDIR");
    EXPECT_TRUE(saved.ok()) << saved.error.toStdString();
    return QFileInfo(saved.path).size();
}

QStringList Lines(const ChildEnd& end) { return QString::fromUtf8(end.output).split('\n'); }

} // namespace

// Mended: the drawing went through a buffered write whose last flush failed unseen, so a drawing
// cut short at the disk's end was reported saved and handed to CAD, and a smaller disk gave
// "未知错误".
TEST(FullDisk, ADrawingThatDoesNotFitIsNotSavedAndTheExportSaysWhy)
{
    const qint64 size = DrawingSize();
    ASSERT_GT(size, 3 * kPage);
    const struct {
        const char* name;
        Room room;
        long bytes;
        const char* reason;
    } cases[] = {
        {"a page short", Room::SmallDisk, (Pages(size) - 1) * kPage, "磁盘空间已满"},
        {"a third of it", Room::SmallDisk, Pages(size / 3) * kPage, "磁盘空间已满"},
        {"limit 2 KB under", Room::SizeLimit, long(size) - 2048, "文件超出大小限制"},
        {"limit 1 byte under", Room::SizeLimit, long(size) - 1, "文件超出大小限制"},
        {"limit 0", Room::SizeLimit, 0, "文件超出大小限制"},
        // Mended: the drawing's name could not be taken, and the export gave the system's English.
        {"a read-only disk", Room::ReadOnlyDisk, 16 * kPage, "磁盘是只读的"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const ChildEnd end = ExportWithRoom(c.room, folder.path(), c.bytes);
        ASSERT_TRUE(end.Clean()) << end.Told().toStdString();
        // Nothing of the drawing is left, and no font was written for it.
        EXPECT_EQ(Lines(end), QStringList({QStringLiteral("error=") + QString::fromUtf8(c.reason), "fontError="}));
    }
}

// With room for the drawing and a page more, neither font fits: each is reported with its reason,
// none is left cut short, and an earlier font stays as it was. The drawing is whole and saved.
TEST(FullDisk, FontsThatDoNotFitLeaveNoFontCutShortAndKeepAnEarlierOne)
{
    const qint64 size = DrawingSize();
    const QByteArray earlier(3000, 'x'); // a font another program left there: one page

    QTemporaryDir folder; // the earlier font, the drawing, and one page free
    const ChildEnd end =
        ExportWithRoom(Room::SmallDisk, folder.path(), (Pages(size) + 2) * kPage, {{"FSDB_E.SHX", earlier}});
    ASSERT_TRUE(end.Clean()) << end.Told().toStdString();
    const QString in = QDir::toNativeSeparators(folder.path());
    EXPECT_EQ(Lines(end), QStringList({QStringLiteral("error="),
                                       "fontError=" + in + QStringLiteral("/FSDB_E.SHX: 磁盘空间已满"),
                                       in + QStringLiteral("/HZTXT.SHX: 磁盘空间已满"), "FSDB_E.SHX 3000 earlier",
                                       QStringLiteral("drawing %1 whole").arg(size)}));

    // Under a file size limit between the two fonts' sizes the big font fails alone.
    QTemporaryDir limited;
    const ChildEnd capped = ExportWithRoom(Room::SizeLimit, limited.path(), 1000000, {{"HZTXT.SHX", earlier}});
    ASSERT_TRUE(capped.Clean()) << capped.Told().toStdString();
    const QString at = QDir::toNativeSeparators(limited.path());
    EXPECT_EQ(Lines(capped), QStringList({QStringLiteral("error="),
                                          "fontError=" + at + QStringLiteral("/HZTXT.SHX: 文件超出大小限制"),
                                          QStringLiteral("FSDB_E.SHX %1 new").arg(ShapeFonts::Resource(201).size()),
                                          "HZTXT.SHX 3000 earlier", QStringLiteral("drawing %1 whole").arg(size)}));
}
