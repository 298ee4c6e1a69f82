#include "ShapeFonts.h"

#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static void InitShapeFontResources() { Q_INIT_RESOURCE(shapefonts); }

namespace {

struct FontFile {
    int resource;
    const char* name;
};

constexpr FontFile kFiles[] = {{201, ShapeFonts::kShapeFontFile}, {202, ShapeFonts::kBigFontFile}};

// True when a plain file at `path` itself already holds exactly `bytes`: a later export into the
// same folder then costs one read instead of a write. A link at the name is not followed and a
// pipe someone put there is not waited on: either is no font, and the write replaces it.
bool Holds(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    struct stat info {};
    const bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == bytes.size() &&
                      file.open(fd, QIODevice::ReadOnly) && file.readAll() == bytes;
    file.close();
    ::close(fd);
    return same;
}

QString Write(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("字体资源缺失");
    if (Holds(path, bytes))
        return {};
    // A failed write leaves an earlier font whole. The folder is usually the temporary folder that
    // every user shares: what lies at the font's name is replaced, never written through.
    QString reason;
    return WholeFile::Save(path, bytes, &reason, WholeFile::AtLink::Replace) ? QString() : reason;
}

} // namespace

QByteArray ShapeFonts::Resource(int id)
{
    static const bool initialised = (InitShapeFontResources(), true);
    (void)initialised;
    if (id != 201 && id != 202)
        return {};
    const QResource resource(QStringLiteral(":/CUSTOM/%1").arg(id));
    if (!resource.isValid())
        return {};
    // Stored uncompressed, so the bytes are used where they lie.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}

QString ShapeFonts::WriteBeside(const QString& drawingPath)
{
    const QDir folder = QFileInfo(drawingPath).absoluteDir();
    QStringList failures;
    for (const FontFile& f : kFiles) {
        const QString path = QDir::toNativeSeparators(folder.filePath(QLatin1String(f.name)));
        const QString error = Write(path, Resource(f.resource));
        if (!error.isEmpty())
            failures << path + ": " + error;
    }
    return failures.join('\n');
}
