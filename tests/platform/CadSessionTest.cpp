/*
 * Exercises a recording CAD automation session through untyped object handles. Opened starts the
 * session, adds a document from a template and takes its model space, and each test then drives
 * them with Call, Put and Get. With recording on, the session logs calls as text with per-type
 * numbered ids such as Line#1, and tests compare that log exactly, so the order of calls matters.
 * Refused input and failures injected with FailOn both surface as CadError with a code. Items() on
 * model space counts the entities, which lets tests check that refused calls add nothing.
 */
#include "CadSession.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Shared starting point for the tests: a running application with one new document and that
// document's model space.
struct Opened {
    std::shared_ptr<CadSession> session = CadSession::Create();
    CadObjectPtr app, doc, ms;
    Opened()
    {
        // Recording has to be on before Start, or the log would lack its first line, "Start ->
        // Application#1", which the tests expect.
        session->SetRecording(true);
        app = session->Start();
        doc = app->Get("Documents").ToObject()->Call("Add", {QString("ISOCAD.DWT")}).ToObject();
        ms = doc->Get("ModelSpace").ToObject();
    }
};

// Builds a 3D point with z fixed at 0, which the log prints as (x, y, 0).
CadValue Pt(double x, double y) { return std::vector<double>{x, y, 0}; }

} // namespace

TEST(CadSession, CreatesEntitiesAndKeepsWhatTheExportSet)
{
    Opened o;
    CadObjectPtr line = o.ms->Call("AddLine", {Pt(0, 0), Pt(10, 0)}).ToObject();
    ASSERT_TRUE(line);
    // Passing the colour as int16_t matters: the log marks a short with a trailing s, as in
    // "Line#1.Color = 3s".
    line->Put("Color", int16_t(3));
    line->Put("Linetype", QString("CENTER"));
    line->Put("Layer", QString("0"));
    EXPECT_EQ(o.ms->Items().size(), 1u);
    // Property lookup ignores case, so "color" reads what was put as "Color".
    EXPECT_EQ(line->Property("color").ToLong(), 3);
    EXPECT_EQ(line->Property("EndPoint").ToDoubles(), (std::vector<double>{10, 0, 0}));
    // Ids are counted per type from 1, so the first line is Line#1 while the documents collection
    // is Documents#1.
    EXPECT_EQ(o.session->Log(), QStringList({"Start -> Application#1", "Documents#1.Add(\"ISOCAD.DWT\") -> Document#1",
                                             "ModelSpace#1.AddLine((0, 0, 0), (10, 0, 0)) -> Line#1",
                                             "Line#1.Color = 3s", "Line#1.Linetype = \"CENTER\"",
                                             "Line#1.Layer = \"0\""}));
}

TEST(CadSession, NamedObjectsMustExistInTheDocument)
{
    Opened o;
    CadObjectPtr line = o.ms->Call("AddLine", {Pt(0, 0), Pt(1, 1)}).ToObject();
    // The name is valid text, but no layer of that name exists yet, so Put must throw
    // kLayerNotFound.
    try {
        line->Put("Layer", QStringLiteral("标注"));
        FAIL() << "a missing layer must fail";
    } catch (const CadError& e) {
        EXPECT_EQ(e.Code(), CadError::kLayerNotFound);
        // Pins kLayerNotFound to its numeric value, so the constant cannot drift from the code
        // that callers compare against.
        EXPECT_EQ(e.Code(), -2145386476);
    }
    // Adding the layer through the document's Layers collection is what makes the same Put succeed
    // afterwards.
    o.doc->Get("Layers").ToObject()->Call("Add", {QStringLiteral("标注")});
    EXPECT_NO_THROW(line->Put("Layer", QStringLiteral("标注")));
    EXPECT_THROW(line->Put("Linetype", QString("ZIGZAG")), CadError);
    // A text style name is accepted here without being added first, unlike the ZIGZAG linetype
    // just refused.
    EXPECT_NO_THROW(line->Put("StyleName", QStringLiteral("Quil_宋体")));
    // A block that does not exist, a line with only one point and a spline with no arguments are
    // each refused.
    EXPECT_THROW(o.ms->Call("InsertBlock", {Pt(0, 0), QString("NOPE"), 1.0, 1.0, 1.0, 0.0}), CadError);
    EXPECT_THROW(o.ms->Call("AddLine", {Pt(0, 0)}), CadError);
    EXPECT_THROW(o.ms->Call("AddSpline", {}), CadError);
    // None of the refused calls left an entity behind, so model space still holds only the first
    // line.
    EXPECT_EQ(o.ms->Items().size(), 1u);
}

TEST(CadSession, InjectedFailuresHitTheChosenMemberOnly)
{
    Opened o;
    // With a count of 1, only the next SetVariable fails with code 42, and the identical call
    // after it succeeds.
    o.session->FailOn("SetVariable", 42, 1);
    EXPECT_THROW(o.doc->Call("SetVariable", {QString("DimTXT"), 2.5}), CadError);
    EXPECT_NO_THROW(o.doc->Call("SetVariable", {QString("DimTXT"), 2.5}));
    // A target of the form Line#2.Color hits that one object's member only, so the first line's
    // Color still goes through.
    o.session->FailOn("Line#2.Color", 7);
    CadObjectPtr first = o.ms->Call("AddLine", {Pt(0, 0), Pt(1, 1)}).ToObject();
    CadObjectPtr second = o.ms->Call("AddLine", {Pt(0, 0), Pt(1, 1)}).ToObject();
    EXPECT_NO_THROW(first->Put("Color", int16_t(1)));
    EXPECT_THROW(second->Put("Color", int16_t(1)), CadError);
    // A failed call is still logged, followed by !! and its code as eight hex digits, so 7 shows
    // as 0x00000007.
    EXPECT_TRUE(o.session->Log().contains("Line#2.Color = 1s !! 0x00000007"));

    auto none = CadSession::Create();
    // FailStart makes Start itself throw, as when no program can be launched.
    none->FailStart(true);
    EXPECT_THROW(none->Start(), CadError);
}

TEST(CadSession, DimensionStyleCopiesTheDocumentVariables)
{
    Opened o;
    // Variables set on the document are what CopyFrom gives the active dimension style. They read
    // back under any case, as "dimblk" shows.
    o.doc->Call("SetVariable", {QString("DimBlk"), QString("ARR-1")});
    o.doc->Call("SetVariable", {QString("DimClrD"), int32_t(1)});
    CadObjectPtr style = o.doc->Get("ActiveDimStyle").ToObject();
    style->Call("CopyFrom", {o.doc});
    EXPECT_EQ(style->Property("dimblk").ToString(), "ARR-1");
    EXPECT_EQ(style->Property("DimClrD").ToLong(), 1);
    // A true colour goes through a colour object, as automation hands it out.
    CadObjectPtr line = o.ms->Call("AddLine", {Pt(0, 0), Pt(1, 1)}).ToObject();
    // TrueColor is handed out as its own object. It is changed with SetRGB and put back, and
    // reading it again gives Red 0x56.
    CadObjectPtr color = line->Get("TrueColor").ToObject();
    color->Call("SetRGB", {int32_t(0x56), int32_t(0x34), int32_t(0x12)});
    line->Put("TrueColor", color);
    EXPECT_EQ(line->Property("TrueColor").ToObject()->Property("Red").ToLong(), 0x56);
}

TEST(CadSession, RefusesGeometryItCannotDraw)
{
    Opened o;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        const char* method;
        std::vector<CadValue> args;
        // Lightweight polylines take x,y pairs and 3D polylines take x,y,z triples. Fewer than two
        // vertices, or a leftover coordinate such as the fifth value, is refused.
        bool refused;
    } cases[] = {
        {"circle", "AddCircle", {Pt(1, 2), 3.0}, false},
        {"circle of radius 0", "AddCircle", {Pt(1, 2), 0.0}, true},
        {"circle of negative radius", "AddCircle", {Pt(1, 2), -3.0}, true},
        {"arc", "AddArc", {Pt(0, 0), 10.0, 0.0, 1.0}, false},
        {"arc with an infinite angle", "AddArc", {Pt(0, 0), 10.0, 0.0, inf}, true},
        {"arc about a centre that is not a number", "AddArc", {Pt(nan, 0), 10.0, 0.0, 1.0}, true},
        {"two-vertex polyline", "AddLightWeightPolyline", {std::vector<double>{0, 0, 1, 0}}, false},
        {"one-vertex polyline", "AddLightWeightPolyline", {std::vector<double>{0, 0}}, true},
        {"half a vertex", "AddLightWeightPolyline", {std::vector<double>{0, 0, 1, 0, 2}}, true},
        {"3D polyline", "Add3DPoly", {std::vector<double>{0, 0, 5, 1, 0, 6}}, false},
        {"one-vertex 3D polyline", "Add3DPoly", {std::vector<double>{0, 0, 5}}, true},
    };
    // Counts only the calls that succeeded, so the last check can require model space to hold
    // exactly those.
    size_t created = 0;
    for (const Case& c : cases) {
        try {
            // A refusal must be a CadError with kInvalidInput. Any other exception escapes the
            // loop and fails the test.
            o.ms->Call(c.method, c.args);
            ++created;
            EXPECT_FALSE(c.refused) << c.what;
        } catch (const CadError& e) {
            EXPECT_TRUE(c.refused) << c.what;
            EXPECT_EQ(e.Code(), CadError::kInvalidInput) << c.what;
        }
    }
    EXPECT_EQ(o.ms->Items().size(), created);
}
