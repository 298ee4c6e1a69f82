/*
 * Keeps one process-wide connection to a CAD session and runs a drawing's export through it.
 * OpenAcadSession starts the session and opens a drawing, entity code makes objects with Create
 * and styles them with Finish or FinishPolyline, and SaveAcadDocument writes the drawing as DXF
 * with the fonts beside it. ExportDrawing calls these in that order and drops the connection
 * objects at the end. Nearly every call into the CAD objects goes through Step, so an exception
 * skips only that one call. The accessors read the shared Connection, which holds no objects
 * outside an export.
 */
#include "ModToDWG.h"

#include "DxfBackend.h"
#include "Notify.h"
#include "ShapeFonts.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <map>

namespace ModToDWG {

namespace {

struct Connection {
    std::shared_ptr<CadSession> session;
    // Set by UseSession and taken by the next OpenAcadSession only, which resets it, so each
    // installed session serves one open.
    std::shared_ptr<CadSession> nextSession;
    CadObjectPtr application, document, modelSpace;
};

// A function-local static, built on first use and shared by every function here.
Connection& State()
{
    static Connection c;
    return c;
}

// Keys must match a colour exactly; the layout of a colour value is the one AcadColor takes apart
// for SetRGB.
const std::map<int32_t, int16_t>& ColourTable()
{
    static const std::map<int32_t, int16_t> table = {
        {0xFF, 1},       {0xFFFF, 2},     {0xFF00, 3},     {0xFFFF00, 4},   {0xFF0000, 5},
        {0xFF00FF, 6},   {0xFFFFFF, 7},   {0x808080, 8},   {0xC0C0C0, 9},   {0xFF7F00, 150},
        {0x333333, 250}, {0x5B5B5B, 251}, {0x848484, 252}, {0xADADAD, 253}, {0xD6D6D6, 254},
    };
    return table;
}

// Where the drawing was saved, or why it was not.
SavedDrawing Outcome(const QString& path, const QString& error)
{
    SavedDrawing saved;
    saved.path = path;
    saved.error = error;
    return saved;
}

} // namespace

CadObjectPtr AcadApplication() { return State().application; }
CadObjectPtr AcadDocument() { return State().document; }
CadObjectPtr AcadModelSpace() { return State().modelSpace; }
std::shared_ptr<CadSession> Session() { return State().session; }

void UseSession(std::shared_ptr<CadSession> session) { State().nextSession = std::move(session); }

bool OpenAcadSession(const DimVariables& dim)
{
    Connection& c = State();
    // `session` is not cleared by ReleaseAcadSession, so Session() still returns the last session
    // after an export.
    c.session = c.nextSession ? c.nextSession : CadSession::Create();
    c.nextSession.reset();
    try {
        c.application = c.session->Start();
    } catch (...) {
        c.application.reset();
        Notify::Message(QStringLiteral("不能运行AutoCAD,请检查是否安装了AutoCAD"), QStringLiteral("提醒"));
        return false;
    }
    const CadObjectPtr app = c.application;
    // The template is the CAD program's own data, which this session's documents carry; the fonts
    // are written beside the drawing when it is saved, where a CAD program looks for them.
    Step([&] { app->Put(QStringLiteral("Visible"), true); });
    Step([&] { app->Put(QStringLiteral("WindowState"), int32_t(3)); });
    // If any of these three calls throws, Step swallows it and the document or model space stays
    // empty, which the check below catches.
    Step([&] {
        CadObjectPtr docs = app->Get(QStringLiteral("Documents")).ToObject();
        c.document = docs->Call("Add", {TempFolder() + "ISOCAD.DWT"}).ToObject();
        c.modelSpace = c.document->Get(QStringLiteral("ModelSpace")).ToObject();
    });
    const CadObjectPtr doc = c.document;
    if (!doc || !c.modelSpace) {
        // Clears the application too, so a failed open leaves no partly filled connection behind.
        ReleaseAcadSession();
        Notify::Message(QStringLiteral("不能新建CAD图形"), QStringLiteral("提醒"));
        return false;
    }
    QString arrow;
    switch (dim.ArrowStyle) {
    case 0:
        arrow = QStringLiteral("ARR-1");
        break;
    case 1:
        arrow = QStringLiteral("\"\"");
        break;
    default:
        arrow = QStringLiteral("_OBLIQUE");
        break;
    }
    // The same arrow name goes into all three arrow-block variables.
    for (const char* name : {"DimBlk", "DimBlk1", "DimBlk2"})
        Step([&] { doc->Call("SetVariable", {QString::fromLatin1(name), arrow}); });
    // A line colour outside the table becomes index 7 through AcadColorIndex, since these
    // variables take an index, not a true colour.
    Step([&] { doc->Call("SetVariable", {QString("DimClrD"), AcadColorIndex(dim.lColor)}); });
    Step([&] { doc->Call("SetVariable", {QString("DimClrE"), AcadColorIndex(dim.lColor)}); });
    Step([&] { doc->Call("SetVariable", {QString("DimClrT"), AcadColorIndex(dim.TextColor)}); });
    Step([&] { doc->Call("SetVariable", {QString("DimTXT"), dim.TextHeight}); });
    Step([&] { doc->Get(QStringLiteral("ActiveDimStyle")).ToObject()->Call("CopyFrom", {doc}); });
    return true;
}

SavedDrawing SaveAcadDocument()
{
    const CadObjectPtr doc = AcadDocument();
    if (!doc)
        return Outcome(QString(), QStringLiteral("没有打开的图形"));
    if (TempFolder().isEmpty())
        return Outcome(QString(), QStringLiteral("没有可用的临时文件夹"));
    // The name is taken by creating the file, so two exports never share one.
    const QString pattern = TempFolder() + QStringLiteral("Velmora-XXXXXX.dxf");
    QTemporaryFile reserved(pattern);
    // The empty file stays on disk and holds the name until DxfBackend::Save replaces it whole.
    reserved.setAutoRemove(false);
    if (!reserved.open())
        return Outcome(TempFolder(), WholeFile::FailureReason(pattern, reserved.errorString()));
    const QString path = QDir::toNativeSeparators(reserved.fileName());
    reserved.close();
    QString error;
    if (!DxfBackend::Save(*doc, path, &error)) {
        // Removes the reserved empty file, so a failed save leaves nothing at the returned path.
        QFile::remove(path);
        return Outcome(path, error.isEmpty() ? QStringLiteral("写入失败") : error);
    }
    SavedDrawing saved = Outcome(path, QString());
    // Fonts are written only after the drawing was saved, and a font failure does not change
    // `error`, so ok() can still be true.
    saved.fontError = ShapeFonts::WriteBeside(path);
    return saved;
}

void ReleaseAcadSession()
{
    Connection& c = State();
    // Only the objects are dropped, child before parent; the session object stays in Connection.
    c.modelSpace.reset();
    c.document.reset();
    c.application.reset();
}

std::optional<SavedDrawing> ExportDrawing(const DimVariables& dim, const std::function<void()>& writeEntities)
{
    if (!OpenAcadSession(dim))
        return std::nullopt;
    const CadObjectPtr doc = AcadDocument();
    const CadObjectPtr app = AcadApplication();
    // Echo is off only around writeEntities; because Step catches a throwing writeEntities, echo
    // is still turned back on.
    Step([&] { doc->Call("SetVariable", {QStringLiteral("cmdecho"), int32_t(0)}); });
    Step(writeEntities);
    Step([&] { doc->Call("SetVariable", {QStringLiteral("cmdecho"), int32_t(1)}); });
    Step([&] { doc->Call("PurgeAll"); });
    Step([&] { app->Put(QStringLiteral("Visible"), true); });
    Step([&] { app->Put(QStringLiteral("WindowState"), int32_t(3)); });
    Step([&] { app->Call("ZoomExtents"); });
    // This failure stands if SaveAcadDocument throws, so an exception is reported as an unsaved
    // drawing and never as an empty path with no error.
    SavedDrawing saved = Outcome(QString(), QStringLiteral("写入失败"));
    Step([&] { saved = SaveAcadDocument(); });
    ReleaseAcadSession();
    return saved;
}

void AcadColor(int32_t colour, const CadObjectPtr& entity)
{
    if (!entity)
        return;
    // Any negative colour takes index 7, not only -1.
    if (colour < 0) {
        entity->Put(QStringLiteral("Color"), int16_t(7));
        return;
    }
    auto it = ColourTable().find(colour);
    if (it != ColourTable().end()) {
        entity->Put(QStringLiteral("Color"), it->second);
        return;
    }
    CadObjectPtr tc = entity->Get(QStringLiteral("TrueColor")).ToObject();
    // The low byte goes first: 0x123456, which is not in the table, gives SetRGB(0x56, 0x34,
    // 0x12).
    tc->Call("SetRGB", {int32_t(colour & 0xFF), int32_t((colour / 256) & 0xFF), int32_t((colour / 65536) & 0xFF)});
    entity->Put(QStringLiteral("TrueColor"), tc);
}

int32_t AcadColorIndex(int32_t colour)
{
    auto it = ColourTable().find(colour);
    // Any colour outside the table, negative ones included, gives 7.
    return it == ColourTable().end() ? 7 : it->second;
}

void AcadLineType(int32_t code, const CadObjectPtr& entity)
{
    if (!entity)
        return;
    // Codes other than 1 and 2, 0 included, leave the line type the entity already has.
    if (code == 1)
        entity->Put(QStringLiteral("Linetype"), QStringLiteral("CENTER"));
    else if (code == 2)
        entity->Put(QStringLiteral("Linetype"), QStringLiteral("DASHED"));
}

void AcadLayer(const CadObjectPtr& entity, const QString& layer)
{
    if (!entity)
        return;
    try {
        entity->Put(QStringLiteral("Layer"), layer);
    } catch (const CadError& e) {
        // Any other error leaves the entity on its former layer.
        if (e.Code() != CadError::kLayerNotFound)
            return;
        // One retry only: if adding the layer or setting it again fails, Step swallows it and the
        // layer stays unchanged.
        Step([&] {
            AcadDocument()->Get(QStringLiteral("Layers")).ToObject()->Call("Add", {layer});
            entity->Put(QStringLiteral("Layer"), layer);
        });
    }
}

QString TempFolder()
{
    // Empty when the system names no usable folder: a file is never put in the root instead.
    QString path = QDir::toNativeSeparators(QDir::tempPath()).trimmed();
    // An empty path stays empty, so callers can test isEmpty() before building a file name.
    if (!path.isEmpty() && !path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

void Step(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        // The export goes on with its next step, as the CAD program's errors are not the user's.
    }
}

// Returns no object, not an exception, so callers can pass the result to Finish, which ignores an
// empty entity.
CadObjectPtr Create(const QString& method, const std::vector<CadValue>& args)
{
    CadObjectPtr ms = AcadModelSpace();
    if (!ms)
        return nullptr;
    try {
        return ms->Call(method, args).ToObject();
    } catch (...) {
        return nullptr;
    }
}

void Finish(const CadObjectPtr& entity, int32_t colour, int32_t lineType, const QString& layer)
{
    if (!entity)
        return;
    Step([&] { AcadColor(colour, entity); });
    // A negative line type skips the call, and the entity keeps its line type.
    if (lineType >= 0)
        Step([&] { AcadLineType(lineType, entity); });
    Step([&] { AcadLayer(entity, layer); });
}

void FinishPolyline(const CadObjectPtr& polyline, int32_t colour, int32_t lineType, const QString& layer)
{
    if (!polyline)
        return;
    Step([&] { AcadColor(colour, polyline); });
    // Unlike Finish, there is no lineType >= 0 test; AcadLineType already ignores codes other than
    // 1 and 2.
    Step([&] { AcadLineType(lineType, polyline); });
    Step([&] { polyline->Put(QStringLiteral("LinetypeGeneration"), true); });
    Step([&] { AcadLayer(polyline, layer); });
}

} // namespace ModToDWG
