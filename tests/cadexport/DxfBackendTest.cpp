/*
 * Tests the drawing export through ModToDWG with the DXF backend. Each test opens a session on a
 * new drawing, adds entities, saves, and checks the file read back into JSON. OpenDrawing installs
 * a fresh CadSession before opening and releases it at scope end, so every case starts from an
 * empty drawing. Create and Finish make an entity and give it a colour, line type and layer. The
 * checks cover layers, true and indexed colours, line types, the header, dimension styles and text
 * styles, table record counts, limits and extents, and save failures.
 */
#include "DxfBackend.h"

#include "Cp936.h"
#include "DxfReadBack.h"
#include "ModToDWG.h"
#include "Notify.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// An export session open on a new drawing, closed at the end of the test.
struct OpenDrawing {
    explicit OpenDrawing(int32_t arrowStyle = 0)
    {
        // A new session has to be installed before opening, or the drawing would still hold the
        // previous test's entities.
        ModToDWG::UseSession(CadSession::Create());
        // The last value sets the dimension text height, which is read back as dimtxt 2.75.
        opened = ModToDWG::OpenAcadSession({arrowStyle, 255, -1, 2.75});
    }
    // Each test, and each loop pass that makes one, ends its own session here.
    ~OpenDrawing() { ModToDWG::ReleaseAcadSession(); }
    bool opened = false;
};

void AddLine(double x1, double y1, double x2, double y2, int32_t colour, int32_t type, const QString& layer)
{
    // A line is made from two points, then finished with the given colour, line type and layer.
    ModToDWG::Finish(ModToDWG::Create("AddLine", {ModToDWG::Point(x1, y1), ModToDWG::Point(x2, y2)}), colour, type,
                     layer);
}

} // namespace

TEST(DxfBackend, LinesComeBackOnTheirLayersWithTheirColoursAndLineTypes)
{
    OpenDrawing drawing;
    ASSERT_TRUE(drawing.opened);
    const double third = 1.0 / 3, seventh = 2.0 / 7;
    // Colour -1 and line type 0 give colour 7 and BYLAYER. Line type 1 gives CENTER and 2 gives
    // DASHED.
    AddLine(0, 0, 100, 50, -1, 0, "0");
    AddLine(10, 10, 20, 10, 0xFF, 1, QStringLiteral("图框"));
    // A true colour keeps its low byte first: 0x123456 reads back as rgb 0x56, 0x34, 0x12 with
    // colour 256. The odd reals check exact round-trips.
    AddLine(third, seventh, -5, 1e-7, 0x123456, 2, QStringLiteral("图框"));
    AddLine(1, 1, 2, 2, 0, 0, QStringLiteral("标注"));
    // The character with no code page 936 form becomes "_" in the layer name.
    AddLine(3, 3, 4, 4, 0xFF7F00, 3, QStringLiteral("ก层")); // a character a name cannot carry in the file
    // A line with a NaN coordinate is dropped, so five of the six lines are written.
    AddLine(NAN, 0, 1, 1, -1, 0, "0");                           // cannot be drawn: left out

    const QByteArray raw = [&] {
        // The saved file is read raw and then removed, since every save makes a new file.
        const ModToDWG::SavedDrawing saved = ModToDWG::SaveAcadDocument();
        QFile f(saved.path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        f.remove();
        return bytes;
    }();
    EXPECT_TRUE(raw.contains("$DWGCODEPAGE\n  3\nANSI_936\n"));
    // The layer name appears in the file as its code page 936 bytes.
    EXPECT_TRUE(raw.contains("\n  8\n" + Cp936::FromUnicode(QStringLiteral("图框")) + "\n"));
    EXPECT_FALSE(raw.contains("nan"));

    const QJsonObject dxf = SaveAndReadBackDxf();
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_EQ(dxf["errors"].toArray().size(), 0) << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
    EXPECT_EQ(dxf["fixes"].toArray().size(), 0) << QJsonDocument(dxf["fixes"].toArray()).toJson().toStdString();
    EXPECT_EQ(dxf["encoding"].toString(), "gbk"); // ezdxf's name for code page 936

    QStringList layers;
    for (const QJsonValue& l : dxf["layers"].toArray())
        layers << l.toString();
    layers.removeAll("Defpoints"); // the reader adds it
    EXPECT_EQ(layers, QStringList({"0", QStringLiteral("图框"), QStringLiteral("标注"), QStringLiteral("_层")}));

    struct Expected {
        QString layer, linetype;
        int color;
        std::vector<double> rgb, start, end;
    } expected[] = {
        {"0", "BYLAYER", 7, {}, {0, 0, 0}, {100, 50, 0}},
        {QStringLiteral("图框"), "CENTER", 1, {}, {10, 10, 0}, {20, 10, 0}},
        {QStringLiteral("图框"), "DASHED", 256, {0x56, 0x34, 0x12}, {third, seventh, 0}, {-5, 1e-7, 0}},
        {QStringLiteral("标注"), "BYLAYER", 256, {0, 0, 0}, {1, 1, 0}, {2, 2, 0}},
        {QStringLiteral("_层"), "BYLAYER", 150, {}, {3, 3, 0}, {4, 4, 0}},
    };
    const QJsonArray entities = dxf["entities"].toArray();
    ASSERT_EQ(entities.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const QJsonObject e = entities[int(i)].toObject();
        const Expected& x = expected[i];
        EXPECT_EQ(e["type"].toString(), "LINE") << i;
        EXPECT_EQ(e["layer"].toString(), x.layer) << i;
        EXPECT_EQ(e["linetype"].toString(), x.linetype) << i;
        EXPECT_EQ(e["color"].toInt(), x.color) << i;
        EXPECT_EQ(Doubles(e["rgb"]), x.rgb) << i;
        EXPECT_EQ(Doubles(e["start"]), x.start) << i; // exact: reals are written to read back the same
        EXPECT_EQ(Doubles(e["end"]), x.end) << i;
    }

    const QJsonObject header = dxf["header"].toObject();
    // The extents take the smallest and largest coordinates of the kept lines. The NaN line does
    // not count.
    EXPECT_EQ(Doubles(header["$EXTMIN"]), (std::vector<double>{-5, 0, 0}));
    EXPECT_EQ(Doubles(header["$EXTMAX"]), (std::vector<double>{100, 50, 0}));
    EXPECT_EQ(header["$ACADVER"].toString(), "AC1015");
    EXPECT_EQ(header["$INSUNITS"].toInt(), 4); // millimetres
    EXPECT_EQ(header["$MEASUREMENT"].toInt(), 1); // metric

    const QJsonObject linetypes = dxf["linetypes"].toObject();
    EXPECT_DOUBLE_EQ(linetypes["CENTER"].toDouble(), 50.8);
    EXPECT_DOUBLE_EQ(linetypes["DASHED"].toDouble(), 19.05);
    const QJsonObject styles = dxf["styles"].toObject();
    EXPECT_EQ(styles["Quil_Font"].toArray(), QJsonArray({"FSDB_E.SHX", "HZTXT.SHX"}));
    EXPECT_EQ(styles[QStringLiteral("Quil_宋体")].toArray(), QJsonArray({"simsun.ttc", ""}));
}

TEST(DxfBackend, DimensionStyleCarriesTheVariablesTheSetUpSets)
{
    struct Case {
        int32_t arrowStyle;
        const char* block; // "" is the default arrow
        bool obliqueDefined;
    } cases[] = {{0, "ARR-1", false}, {1, "", false}, {2, "_OBLIQUE", true}};
    for (const Case& c : cases) {
        // A new drawing per case keeps each case's style separate.
        OpenDrawing drawing(c.arrowStyle);
        AddLine(0, 0, 1, 1, -1, 0, "0");
        const QJsonObject dxf = SaveAndReadBackDxf();
        ASSERT_FALSE(dxf.isEmpty());
        EXPECT_EQ(dxf["errors"].toArray().size(), 0) << c.arrowStyle;
        const QJsonObject style = dxf["dimstyle"].toObject();
        const QJsonObject header = dxf["header"].toObject();
        for (const char* key : {"dimblk", "dimblk1", "dimblk2"})
            EXPECT_EQ(style[key].toString(), c.block) << c.arrowStyle << key;
        EXPECT_EQ(header["$DIMBLK"].toString(), c.block) << c.arrowStyle;
        EXPECT_EQ(style["dimclrd"].toInt(), 1);
        EXPECT_EQ(style["dimclre"].toInt(), 1);
        EXPECT_EQ(style["dimclrt"].toInt(), 7);
        EXPECT_DOUBLE_EQ(style["dimtxt"].toDouble(), 2.75);
        EXPECT_EQ(header["$DIMCLRT"].toInt(), 7);
        const QJsonArray blocks = dxf["blocks"].toArray();
        EXPECT_TRUE(blocks.contains("ARR-1"));
        EXPECT_EQ(blocks.contains("_OBLIQUE"), c.obliqueDefined) << c.arrowStyle;
    }
}

TEST(DxfBackend, EverySaveHasItsOwnFileAndAFailedSaveSaysWhy)
{
    OpenDrawing drawing;
    AddLine(0, 0, 1, 1, -1, 0, "0");
    const ModToDWG::SavedDrawing a = ModToDWG::SaveAcadDocument();
    const ModToDWG::SavedDrawing b = ModToDWG::SaveAcadDocument();
    ASSERT_TRUE(a.ok() && b.ok());
    // Two saves of the same drawing write two different files in the temporary folder.
    EXPECT_NE(a.path, b.path);
    EXPECT_TRUE(a.path.startsWith(ModToDWG::TempFolder()));
    EXPECT_TRUE(a.path.endsWith(".dxf"));
    EXPECT_TRUE(QFile::exists(a.path) && QFile::exists(b.path));
    QFile::remove(a.path);
    QFile::remove(b.path);

    // A temporary "folder" that is a file, and one that does not exist: no save, and a reason.
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // TMPDIR is pointed first at a plain file and then at a folder that does not exist. Each save
    // must fail with a reason and leave no new file behind.
    for (const QString& tmp : {blocker.fileName(), dir.path() + "/missing"}) {
        qputenv("TMPDIR", tmp.toLocal8Bit());
        const ModToDWG::SavedDrawing failed = ModToDWG::SaveAcadDocument();
        EXPECT_FALSE(failed.ok()) << tmp.toStdString();
        EXPECT_FALSE(failed.error.isEmpty()) << tmp.toStdString();
        EXPECT_FALSE(!failed.path.isEmpty() && QFile::exists(failed.path) && QFileInfo(failed.path).isFile() &&
                     failed.path != blocker.fileName())
            << failed.path.toStdString();
    }
    // TMPDIR is restored so later saves in the run use the usual folder.
    qputenv("TMPDIR", oldTmp);

    // After the session is released, there is no drawing left to save.
    ModToDWG::ReleaseAcadSession();
    EXPECT_FALSE(ModToDWG::SaveAcadDocument().ok());
}

TEST(DxfBackend, ADimensionDrawnAnewFromItsStyleWritesItsTextInTheShapeFontStyle)
{
    // Dimensions of every kind, with a Chinese text, the diameter sign and the bar-grade sign.
    OpenDrawing drawing(1);
    auto dimension = [](const char* method, const std::vector<CadValue>& args, const QString& text) {
        const CadObjectPtr d = ModToDWG::Create(QString::fromLatin1(method), args);
        ASSERT_TRUE(d);
        // An empty text keeps the measured value, which is why entries 2 and 4 of shown are not
        // compared.
        if (!text.isEmpty())
            d->Put("TextOverride", text);
        // The scale factor must still be read back as dimscale 2 after the text style is set on
        // each dimension.
        d->Put("ScaleFactor", 2.0);
        ModToDWG::Finish(d, -1, -1, QStringLiteral("标注"));
    };
    using ModToDWG::Point;
    dimension("AddDimAligned", {Point(0, 0), Point(100, 0), Point(50, 10)}, QStringLiteral("墩高h"));
    dimension("AddDimAligned", {Point(0, 0), Point(0, 80), Point(-10, 40)}, QStringLiteral("平均123.9"));
    dimension("AddDimDiametric", {Point(200, 0), Point(260, 0), 0.0}, QString());
    dimension("AddDimAligned", {Point(0, 20), Point(60, 20), Point(30, 30)}, QStringLiteral("&25"));
    dimension("AddDim3PointAngular", {Point(300, 0), Point(360, 0), Point(300, 60), Point(340, 40)}, QString());

    const QJsonObject dxf = SaveAndReadBackDxf();
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_EQ(dxf["errors"].toArray().size(), 0) << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
    EXPECT_EQ(dxf["fixes"].toArray().size(), 0) << QJsonDocument(dxf["fixes"].toArray()).toJson().toStdString();
    // The dimension style and the header both name the shape-font style for dimension texts.
    EXPECT_EQ(dxf["dimstyle"].toObject()["dimtxsty"].toString(), "Quil_Font");
    EXPECT_EQ(dxf["header"].toObject()["$DIMTXSTY"].toString(), "Quil_Font");

    QStringList shown;
    for (const QJsonValue& v : dxf["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        ASSERT_EQ(e["type"].toString(), "DIMENSION");
        EXPECT_EQ(e["overrides"].toObject()["dimtxsty"].toString(), "Quil_Font");
        EXPECT_EQ(e["overrides"].toObject()["dimscale"].toDouble(), 2); // the other overrides stay
        const QJsonObject rendered = e["rendered"].toObject();
        ASSERT_FALSE(rendered.contains("error")) << rendered["error"].toString().toStdString();
        const QJsonArray texts = rendered["texts"].toArray();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0]["style"].toString(), "Quil_Font");
        shown << texts[0]["text"].toString();
    }
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], QStringLiteral("墩高h"));
    EXPECT_EQ(shown[1], QStringLiteral("平均123.9"));
    EXPECT_EQ(shown[3], QStringLiteral("&25"));
}

TEST(DxfBackend, TablesCountTheirRecordsAndTheLimitsAreTheSheets)
{
    OpenDrawing drawing;
    // Two sheets side by side on the frames' layer, something drawn past them, and entities whose
    // layer has no name.
    for (double x : {0.0, 420.0}) {
        // Two 420 × 297 frames side by side on the frames' layer.
        const std::vector<double> border = {x, 0, x + 420, 0, x + 420, 297, x, 297};
        const CadObjectPtr frame = ModToDWG::Create("AddLightWeightPolyline", {border});
        ASSERT_TRUE(frame);
        frame->Put("Closed", true);
        ModToDWG::Finish(frame, -1, -1, QStringLiteral("图框"));
    }
    AddLine(-30, 100, 900, 310, -1, 0, QStringLiteral("标注"));
    // An entity with an empty layer name goes on layer "0", as does the dimension below. So only
    // three layers are written.
    AddLine(10, 10, 20, 20, -1, 0, QString());
    const CadObjectPtr dim = ModToDWG::Create("AddDimAligned", {ModToDWG::Point(0, 0), ModToDWG::Point(10, 0),
                                                                ModToDWG::Point(5, 5)});
    ModToDWG::Finish(dim, -1, -1, QString());

    const QJsonObject dxf = SaveAndReadBackDxf();
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_EQ(dxf["errors"].toArray().size(), 0) << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
    QStringList layers;
    for (const QJsonValue& l : dxf["layers"].toArray())
        layers << l.toString();
    layers.removeAll("Defpoints");
    EXPECT_EQ(layers, QStringList({"0", QStringLiteral("图框"), QStringLiteral("标注")}));
    const QJsonObject tables = dxf["tables"].toObject();
    for (const char* table : {"LAYER", "LTYPE", "STYLE", "DIMSTYLE", "BLOCK_RECORD"})
        EXPECT_EQ(tables[table]["count"].toInt(), tables[table]["records"].toInt()) << table;
    EXPECT_EQ(tables["LAYER"]["records"].toInt(), 3);
    QStringList onLayers;
    for (const QJsonValue& v : dxf["entities"].toArray())
        onLayers << v["layer"].toString();
    EXPECT_EQ(onLayers, QStringList({QStringLiteral("图框"), QStringLiteral("图框"), QStringLiteral("标注"), "0", "0"}));

    const QJsonObject header = dxf["header"].toObject();
    const QJsonObject model = dxf["model_layout"].toObject();
    EXPECT_EQ(Doubles(header["$LIMMIN"]), (std::vector<double>{0, 0}));
    // The limits span the frames, 0 to 840 by 0 to 297, even though the extents reach the line
    // drawn past them.
    EXPECT_EQ(Doubles(header["$LIMMAX"]), (std::vector<double>{840, 297}));
    EXPECT_EQ(Doubles(model["limmin"]), (std::vector<double>{0, 0}));
    EXPECT_EQ(Doubles(model["limmax"]), (std::vector<double>{840, 297}));
    EXPECT_EQ(Doubles(header["$EXTMIN"]), (std::vector<double>{-30, 0, 0}));
    EXPECT_EQ(Doubles(header["$EXTMAX"]), (std::vector<double>{900, 310, 0}));
    EXPECT_EQ(Doubles(model["extmax"]), (std::vector<double>{900, 310, 0}));
}

TEST(DxfBackend, WithoutASheetTheLimitsAreTheDrawnExtent)
{
    OpenDrawing drawing;
    AddLine(-5, 2, 30, 40, -1, 0, "0");
    const QJsonObject dxf = SaveAndReadBackDxf();
    ASSERT_FALSE(dxf.isEmpty());
    // With no frame on the drawing, the limits fall back to the drawn extent, -5,2 to 30,40.
    EXPECT_EQ(Doubles(dxf["header"].toObject()["$LIMMIN"]), (std::vector<double>{-5, 2}));
    EXPECT_EQ(Doubles(dxf["header"].toObject()["$LIMMAX"]), (std::vector<double>{30, 40}));
}
