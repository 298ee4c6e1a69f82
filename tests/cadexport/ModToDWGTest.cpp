/*
 * Tests ModToDWG against a recording CAD session: each RecordedExport opens a drawing, and a test
 * notes the log's size before a call so that Tail(from) holds only that call's steps, which are
 * compared exactly. The cases cover copying the dimension style, the message when no CAD program
 * starts or no drawing opens, how colours become colour indexes or RGB values, and the order
 * Finish sets colour, line type and layer.
 */
#include "ModToDWG.h"

#include "NotifierScope.h"
#include "RecordedExport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(ModToDWG, SetUpCopiesTheDimensionStyle)
{
    struct Case {
        int32_t arrow;
        const char* blk;
    } cases[] = {{0, "\"ARR-1\""}, {1, "\"\"\"\""}, {2, "\"_OBLIQUE\""}, {-1, "\"_OBLIQUE\""}};
    for (const Case& c : cases) {
        // The colours 255 and -1 come out below as indexes 1 and 7, the same mapping AcadColor
        // uses, and 2.75 becomes DimTXT.
        RecordedExport e({c.arrow, 255, -1, 2.75});
        ASSERT_TRUE(e.opened);
        const QStringList log = e.session->Log();
        // Steps before the first SetVariable open the drawing; from there the log must be exactly
        // these eight calls, ending with the active dimension style copying the document's
        // variables.
        const int first = log.indexOf(QRegularExpression(".*SetVariable.*"));
        ASSERT_GE(first, 0);
        const QString doc = ModToDWG::AcadDocument()->Name();
        EXPECT_EQ(log.mid(first), QStringList({
                                      doc + ".SetVariable(\"DimBlk\", " + c.blk + ")",
                                      doc + ".SetVariable(\"DimBlk1\", " + c.blk + ")",
                                      doc + ".SetVariable(\"DimBlk2\", " + c.blk + ")",
                                      doc + ".SetVariable(\"DimClrD\", 1)",
                                      doc + ".SetVariable(\"DimClrE\", 1)",
                                      doc + ".SetVariable(\"DimClrT\", 7)",
                                      doc + ".SetVariable(\"DimTXT\", 2.75)",
                                      ModToDWG::AcadDocument()->Get("ActiveDimStyle").ToObject()->Name() +
                                          ".CopyFrom(" + doc + ")",
                                  }))
            << c.arrow;
    }
}

TEST(ModToDWG, NoCadProgramShowsTheMessageOnce)
{
    auto session = CadSession::Create();
    session->FailStart(true);
    ModToDWG::UseSession(session);
    QStringList messages;
    const NotifierScope notify([&](const QString& t, const QString& title) { messages << title + ":" + t; });
    EXPECT_FALSE(ModToDWG::OpenAcadSession({}));
    // The list holds a single entry, so a failed start shows its message once, not once per
    // attempt.
    EXPECT_EQ(messages, QStringList{QStringLiteral("提醒:不能运行AutoCAD,请检查是否安装了AutoCAD")});
    // After the failed start no model space is handed out, so later calls have nothing to draw
    // into.
    EXPECT_FALSE(ModToDWG::AcadModelSpace());
}

TEST(ModToDWG, ColourRules)
{
    struct Case {
        int32_t colour;
        const char* expected;
    } cases[] = {
        {-1, "Color = 7s"},
        {0xFF00, "Color = 3s"},
        {0xFF7F00, "Color = 150s"},
        {0, "SetRGB(0, 0, 0)"},
        {0x123456, "SetRGB(86, 52, 18)"},
    };
    RecordedExport e;
    for (const Case& c : cases) {
        CadObjectPtr line = ModToDWG::Create("AddLine", {ModToDWG::Point(0, 0), ModToDWG::Point(1, 0)});
        const int from = e.session->Log().size();
        ModToDWG::AcadColor(c.colour, line);
        EXPECT_TRUE(e.Tail(from).join("|").contains(c.expected)) << e.Tail(from).join("|").toStdString();
    }
    // Both black (0) and white (0xFFFFFF) map to index 7, and mid grey 0x808080 maps to 8.
    EXPECT_EQ(ModToDWG::AcadColorIndex(0), 7);
    EXPECT_EQ(ModToDWG::AcadColorIndex(0xFFFFFF), 7);
    EXPECT_EQ(ModToDWG::AcadColorIndex(0x808080), 8);
    EXPECT_EQ(ModToDWG::AcadColorIndex(-1), 7);
}

TEST(ModToDWG, FinishSetsColourLineTypeThenLayerAndAddsAMissingLayerOnce)
{
    RecordedExport e;
    CadObjectPtr a = ModToDWG::Create("AddLine", {ModToDWG::Point(0, 0), ModToDWG::Point(1, 0)});
    CadObjectPtr b = ModToDWG::Create("AddLine", {ModToDWG::Point(0, 0), ModToDWG::Point(1, 0)});
    int from = e.session->Log().size();
    // The first layer assignment fails because the layer is missing, so Finish adds the layer once
    // and assigns it again. Line type 1 is written as CENTER.
    ModToDWG::Finish(a, 0xFF, 1, QStringLiteral("标注"));
    const QString n = a->Name();
    EXPECT_EQ(e.Tail(from), QStringList({n + ".Color = 1s", n + ".Linetype = \"CENTER\"",
                                         n + QStringLiteral(".Layer = \"标注\" !! 0x80200014"),
                                         "Layers#1.Add(\"标注\") -> Layer#2", n + QStringLiteral(".Layer = \"标注\"")}));
    from = e.session->Log().size();
    // The layer now exists, so there is no Add and no failed assignment, and line type 3 sets no
    // Linetype.
    ModToDWG::Finish(b, -1, 3, QStringLiteral("标注"));
    EXPECT_EQ(e.Tail(from), QStringList({b->Name() + ".Color = 7s", b->Name() + QStringLiteral(".Layer = \"标注\"")}));

    // Another failure of the layer is ignored, not retried.
    CadObjectPtr c = ModToDWG::Create("AddLine", {ModToDWG::Point(0, 0), ModToDWG::Point(1, 0)});
    e.session->FailOn("Layer", 5);
    from = e.session->Log().size();
    ModToDWG::Finish(c, -1, 0, "0");
    // Only the colour and the failed layer assignment are logged: there is no Add and no retry for
    // a failure other than the missing layer.
    EXPECT_EQ(e.Tail(from).size(), 2);
}

TEST(ModToDWG, AnEntityWithoutALayerStaysOnLayerZeroAndNoNamelessLayerIsAdded)
{
    RecordedExport e;
    CadObjectPtr line = ModToDWG::Create("AddLine", {ModToDWG::Point(0, 0), ModToDWG::Point(1, 0)});
    // An empty layer name leaves the entity on layer 0 and creates no layer.
    ModToDWG::Finish(line, -1, 0, QString());
    EXPECT_EQ(line->Property("Layer").ToString(), "0");
    QStringList layers;
    for (const CadObjectPtr& l : ModToDWG::AcadDocument()->Child("Layers")->Items())
        layers << l->Property("Name").ToString();
    EXPECT_EQ(layers, QStringList{"0"});
}

TEST(ModToDWG, WithoutAnOpenDrawingNothingIsCreated)
{
    ModToDWG::ReleaseAcadSession();
    EXPECT_FALSE(ModToDWG::Create("AddLine", {ModToDWG::Point(0, 0), ModToDWG::Point(1, 0)}));
    // Finish must accept a null entity when there is no drawing.
    ModToDWG::Finish(nullptr, 0, 0, "0");
    EXPECT_TRUE(ModToDWG::TempFolder().endsWith('/'));
}

TEST(ModToDWG, ADrawingThatDoesNotOpenIsAFailureNotASuccess)
{
    auto session = CadSession::Create();
    session->FailOn("Add", CadError::kCannotCreate);
    ModToDWG::UseSession(session);
    QStringList messages;
    const NotifierScope notify([&](const QString& t, const QString& title) { messages << title + ":" + t; });
    EXPECT_FALSE(ModToDWG::OpenAcadSession({}));
    EXPECT_EQ(messages, QStringList{QStringLiteral("提醒:不能新建CAD图形")});
    // A failed Add leaves no document or model space behind, so callers see a failure rather than
    // an empty drawing.
    EXPECT_FALSE(ModToDWG::AcadDocument());
    EXPECT_FALSE(ModToDWG::AcadModelSpace());
}
