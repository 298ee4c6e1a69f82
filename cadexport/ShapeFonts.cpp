#include "ShapeFonts.h"

#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

static void InitShapeFontResources() { Q_INIT_RESOURCE(shapefonts); }

namespace {

struct FontFile {
    int resource;
    const char* name;
};

constexpr FontFile kFiles[] = {{201, ShapeFonts::kShapeFontFile}, {202, ShapeFonts::kBigFontFile}};

// True when the file at `path` already holds exactly `bytes`: a later export into the same folder
// then costs one read instead of a write.
bool Holds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

QString Write(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("字体资源缺失");
    if (Holds(path, bytes))
        return {};
    // A failed write leaves an earlier font whole.
    QString reason;
    return WholeFile::Save(path, bytes, &reason) ? QString() : reason;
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
