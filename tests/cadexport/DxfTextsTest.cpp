// Texts in the exported DXF file: whatever they hold, the file stays readable and every text
// comes back as the export wrote it; the text style of the program's texts names its own fonts,
// which lie beside the drawing.
#include "BarSchedule.h"
#include "Cp936.h"
#include "DxfReadBack.h"
#include "ModToDWG.h"
#include "ShapeFonts.h"
#include "glBlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The texts the export gave the CAD program, in the order of the model space: a text's string, a
// dimension's text override.
QStringList WrittenTexts(const CadSession& session)
{
    QStringList texts;
    const CadObjectPtr doc = session.Application()->Child("Documents")->Items().back();
    for (const CadObjectPtr& e : doc->Child("ModelSpace")->Items()) {
        if (e->Kind() == QLatin1String("Text"))
            texts << e->Property("TextString").ToString();
        else if (e->Kind().startsWith(QLatin1String("Dim")))
            texts << e->Property("TextOverride").ToString();
    }
    return texts;
}

QStringList ReadTexts(const QJsonObject& dxf)
{
    QStringList texts;
    for (const QJsonValue& v : dxf["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        if (e["type"] == "TEXT" || e["type"] == "DIMENSION")
            texts << e["text"].toString();
    }
    return texts;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DxfTexts, EveryTextComesBackAsWrittenAndTheFileStaysWhole)
{
    // A reinforcement sheet: bar-grade signs in texts and table cells, a text with a line feed, a
    // tab and a caret, a dimension whose text holds a caret.
    const QString bars = QStringLiteral("&16  ^10  2&20");
    const QString controls = QStringLiteral("钢筋\n编号\t^末\r");
    const QString spacing = QStringLiteral("^10@150");
    glBlockPtr sheet = ScheduleSheet(BarSchedule());
    sheet->AddText(40, 250, bars, 3.5);
    sheet->AddText(40, 240, controls, 3.5);
    sheet->AddDimLinear(40, 200, 190, 200, 8, spacing);

    auto session = CadSession::Create();
    ModToDWG::UseSession(session);
    const std::optional<ModToDWG::SavedDrawing> saved = ModToDWG::ExportDrawing({}, [&] { sheet->ToDWG(); });
    ASSERT_TRUE(saved && saved->ok());
    EXPECT_TRUE(saved->fontError.isEmpty()) << saved->fontError.toStdString();

    // In the file a caret is "^ " and a control character its caret form, so no value breaks the
    // file's lines: read raw, "^10" would be a control character and a "0".
    const QByteArray raw = FileBytes(saved->path);
    EXPECT_TRUE(raw.contains("\n  1\n&16  ^ 10  2&20\n"));
    EXPECT_TRUE(raw.contains("\n  1\n" + Cp936::FromUnicode(QStringLiteral("钢筋^J编号^I^ 末^M")) + "\n"));
    EXPECT_TRUE(raw.contains("\n  1\n^ 10@150\n"));
    EXPECT_FALSE(raw.contains('\r'));

    // Read as a CAD program would, without mending anything.
    QString failure;
    const QJsonObject dxf = ReadBackDxf(saved->path, &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(dxf["errors"].toArray(), QJsonArray());
    EXPECT_EQ(dxf["fixes"].toArray(), QJsonArray());

    const QStringList written = WrittenTexts(*session);
    EXPECT_EQ(ReadTexts(dxf), written);
    for (const QString& text : {bars, controls, spacing, QStringLiteral("^10"), QStringLiteral("&16")})
        EXPECT_TRUE(written.contains(text)) << text.toStdString();

    // The style of the program's texts names its fonts, and they lie beside the drawing.
    EXPECT_EQ(dxf["styles"].toObject()["Quil_Font"].toArray(), QJsonArray({"FSDB_E.SHX", "HZTXT.SHX"}));
    const QDir folder = QFileInfo(saved->path).absoluteDir();
    EXPECT_EQ(FileBytes(folder.filePath("FSDB_E.SHX")), ShapeFonts::Resource(201));
    EXPECT_EQ(FileBytes(folder.filePath("HZTXT.SHX")), ShapeFonts::Resource(202));
    EXPECT_GT(ShapeFonts::Resource(202).size(), 1000000);
    QFile::remove(saved->path);
}

// A font that cannot be written is reported, and the drawing is saved all the same. Mended: the
// export used to pass over such a failure silently.
TEST(DxfTexts, AFontThatCannotBeWrittenIsReportedAndTheDrawingStillSaved)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir("FSDB_E.SHX")); // a folder where the shape font would go
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    auto sheet = std::make_shared<glBlock>();
    sheet->AddText(0, 0, QStringLiteral("&16"), 3.5);
    ModToDWG::UseSession(CadSession::Create());
    const std::optional<ModToDWG::SavedDrawing> saved = ModToDWG::ExportDrawing({}, [&] { sheet->ToDWG(); });
    qputenv("TMPDIR", oldTmp);

    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->ok()) << saved->error.toStdString();
    EXPECT_TRUE(QFile::exists(saved->path));
    EXPECT_TRUE(saved->fontError.startsWith(QDir::toNativeSeparators(tmp.filePath("FSDB_E.SHX")) + ": "))
        << saved->fontError.toStdString();
    EXPECT_FALSE(saved->fontError.contains("HZTXT")) << saved->fontError.toStdString();
    EXPECT_EQ(FileBytes(tmp.filePath("HZTXT.SHX")), ShapeFonts::Resource(202));

    // A font file of the same name but other content is replaced.
    QFile old(tmp.filePath("HZTXT.SHX"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(ShapeFonts::Resource(202) + "longer");
    old.close();
    EXPECT_EQ(ShapeFonts::WriteBeside(saved->path).count('\n'), 0); // only the shape font fails
    EXPECT_EQ(FileBytes(tmp.filePath("HZTXT.SHX")), ShapeFonts::Resource(202));
}
