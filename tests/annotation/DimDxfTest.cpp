// Dimensions exported to a DXF file and read back by another program's reader (ezdxf): the file
// passes its audit, and every dimension carries its measurement, its text and a block that looks
// as the view draws it, for readers that do not recompute dimensions.
#include "DxfReadBack.h"
#include "Geo.h"
#include "StrokeFont.h"
#include "glBlock.h"
#include "glDimDiametric.h"
#include "glDimLinear.h"
#include "glDimStyle.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct DimensionsInDxf : ::testing::Test {
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
    void SetUp() override { glDimStyle::ResetCurrent(); }
    void TearDown() override { glDimStyle::ResetCurrent(); }

    // Exports the block as the view's export does and reads the saved file back.
    QJsonObject ExportAndRead(glBlock& block)
    {
        block.GetScope(); // the block's scales go into the current style, as when the view drew it
        const QJsonObject dxf = ExportAndReadBackDxf([&] { block.ToDWG(); }, glDimStyle::CadVariables());
        EXPECT_EQ(dxf["errors"].toArray().size(), 0) << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
        // Nothing the reader had to mend in the dimensions, their blocks or what they insert.
        for (const QJsonValue& fix : dxf["fixes"].toArray())
            EXPECT_FALSE(fix.toString().contains(QRegularExpression("\\b(DIMENSION|BLOCK|BLOCK_RECORD|TEXT|SOLID|LINE|ARC|INSERT)\\(")))
                << fix.toString().toStdString();
        return dxf;
    }
};

QJsonArray Of(const QJsonObject& dxf, const QString& type)
{
    QJsonArray out;
    for (const QJsonValue& e : dxf["entities"].toArray())
        if (e["type"].toString() == type)
            out << e;
    return out;
}

QJsonArray LookOf(const QJsonValue& dim, const QString& type)
{
    QJsonArray out;
    for (const QJsonValue& e : dim["look"].toArray())
        if (e["type"].toString() == type)
            out << e;
    return out;
}

void ExpectPoint(const QJsonValue& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p[0].toDouble(), x, 1e-9) << what;
    EXPECT_NEAR(p[1].toDouble(), y, 1e-9) << what;
}

} // namespace

TEST_F(DimensionsInDxf, LinearDimensionsLookAsInTheView)
{
    glBlock b;
    b.AddDimLinear(0, 0, 100, 0, 10, "", 5);
    b.AddDimLinear(0, 0, 0, -60, -8, "4*0.25+1", -1, 0, "(", ")", true);
    b.setDimStyleGlobalScale(2);
    b.setDimStyleLengthScale(10);
    const QJsonObject dxf = ExportAndRead(b);

    const QJsonArray dims = Of(dxf, "DIMENSION");
    ASSERT_EQ(dims.size(), 2);
    const double measured[] = {100, 60};
    const char* texts[] = {"1000", "(4*2.5+10)"};
    for (int i = 0; i < 2; ++i) {
        const QJsonValue dim = dims[i];
        const auto view = std::dynamic_pointer_cast<glDimLinear>(b.Item(i + 1));
        ASSERT_TRUE(view);
        const DimConventions::Parts parts = view->Geometry();
        EXPECT_EQ(dim["layer"].toString(), QStringLiteral("标注"));
        EXPECT_NEAR(dim["measurement"].toDouble(), measured[i], 1e-9);
        EXPECT_EQ(dim["text"].toString(), texts[i]);
        EXPECT_EQ(dim["dimtype"].toInt() & 7, 1); // aligned
        const QJsonObject overrides = dim["overrides"].toObject();
        EXPECT_EQ(overrides["dimscale"].toDouble(), 2);
        EXPECT_EQ(overrides["dimgap"].toDouble(), 0.5);
        EXPECT_EQ(overrides["dimtad"].toInt(), 1);
        EXPECT_EQ(overrides["dimtix"].toInt(), 1);

        // The block: the view's dimension line and extension lines in the dimension colour, its
        // two arrow heads, and its text where the view centres it.
        const QJsonArray lines = LookOf(dim, "LINE");
        ASSERT_EQ(lines.size(), 3);
        for (int k = 0; k < 3; ++k) {
            ExpectPoint(lines[k]["points"][0], parts.lines[k].x1, parts.lines[k].y1, "line start");
            ExpectPoint(lines[k]["points"][1], parts.lines[k].x2, parts.lines[k].y2, "line end");
            EXPECT_EQ(lines[k]["color"].toInt(), 1);
        }
        const QJsonArray arrows = LookOf(dim, "SOLID");
        ASSERT_EQ(arrows.size(), 2);
        for (int k = 0; k < 2; ++k)
            ExpectPoint(arrows[k]["points"][0], parts.arrows[k].x, parts.arrows[k].y, "arrow tip");
        // The default arrow: a slim two-sided head, 1.8 long at global scale 1.
        const DimConventions::Arrow& a = parts.arrows[1];
        ExpectPoint(arrows[1]["points"][1],
                    a.x + 3.6 * (-0.965926 * std::cos(a.angle) - 0.18 * std::sin(a.angle)),
                    a.y + 3.6 * (-0.965926 * std::sin(a.angle) + 0.18 * std::cos(a.angle)), "arrow corner");
        const QJsonArray labels = LookOf(dim, "TEXT");
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]["text"].toString(), texts[i]);
        ExpectPoint(labels[0]["align_point"], parts.label.x, parts.label.y, "text centre");
        EXPECT_NEAR(labels[0]["height"].toDouble(), 5.5, 1e-9);
        EXPECT_NEAR(labels[0]["rotation"].toDouble(), std::fmod(parts.label.angle * 180 / Geo::PI, 360), 1e-9);
        EXPECT_NEAR(labels[0]["rotation"].toDouble(), i == 0 ? 0 : 90, 1e-9); // a vertical text reads upwards
        EXPECT_NEAR(labels[0]["width"].toDouble(), 0.78, 1e-9);
        EXPECT_EQ(labels[0]["halign"].toInt(), 1);
        EXPECT_EQ(labels[0]["valign"].toInt(), 2);
    }
}

TEST_F(DimensionsInDxf, TiltedLinearDimensionsAreLinesAndArrowBlocks)
{
    glBlock b;
    b.AddDimLinear(0, 0, 100, 0, 10, "", -1, 30);
    b.GetScope();
    const auto view = std::dynamic_pointer_cast<glDimLinear>(b.Item(1));
    const DimConventions::Parts parts = view->Geometry();
    const QJsonObject dxf = ExportAndRead(b);
    EXPECT_EQ(Of(dxf, "DIMENSION").size(), 0);
    const QJsonArray lines = Of(dxf, "LINE");
    ASSERT_EQ(lines.size(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[k]["layer"].toString(), QStringLiteral("标注"));
        EXPECT_EQ(lines[k]["color"].toInt(), 1);
        EXPECT_NEAR(lines[k]["start"][0].toDouble(), parts.lines[k].x1, 1e-9);
        EXPECT_NEAR(lines[k]["end"][1].toDouble(), parts.lines[k].y2, 1e-9);
    }
    const QJsonArray arrows = Of(dxf, "INSERT");
    ASSERT_EQ(arrows.size(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(arrows[k]["name"].toString(), "ARR-1");
        ExpectPoint(arrows[k]["insert"], parts.arrows[k].x, parts.arrows[k].y, "arrow");
        EXPECT_NEAR(arrows[k]["scale"][0].toDouble(), 1.8, 1e-12);
    }
    EXPECT_NEAR(std::fmod(arrows[0]["rotation"].toDouble() + 360, 360), 180, 1e-9);
    EXPECT_NEAR(arrows[1]["rotation"].toDouble(), 0, 1e-9);
    // The text where the view centres it, on the dimension layer.
    const QJsonArray texts = Of(dxf, "TEXT");
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0]["text"].toString(), "100");
    EXPECT_EQ(texts[0]["layer"].toString(), QStringLiteral("标注"));
    ExpectPoint(texts[0]["align_point"], parts.label.x, parts.label.y, "text");
    EXPECT_EQ(texts[0]["halign"].toInt(), 1);
    EXPECT_EQ(texts[0]["valign"].toInt(), 2);
}

TEST_F(DimensionsInDxf, AngularDimensions)
{
    glBlock b;
    b.AddDimAng(0, 0, 10, 0, 0, 10, 5);
    b.AddDimAng(0, 0, 0, 10, -10, 0, 5, QStringLiteral("45°"), -1, "<", ">");
    const QJsonObject dxf = ExportAndRead(b);
    const QJsonArray dims = Of(dxf, "DIMENSION");
    ASSERT_EQ(dims.size(), 2);
    EXPECT_EQ(dims[0]["dimtype"].toInt() & 7, 5);
    EXPECT_NEAR(dims[0]["measurement"].toDouble(), Geo::PI / 2, 1e-12); // radians
    EXPECT_EQ(dims[0]["text"].toString(), "");                         // the drawing's own measurement
    EXPECT_EQ(dims[0]["layer"].toString(), "0");                        // angular dimensions keep their layer
    const QJsonArray arcs = LookOf(dims[0], "ARC");
    ASSERT_EQ(arcs.size(), 1);
    ExpectPoint(arcs[0]["center"], 0, 0, "arc centre");
    EXPECT_NEAR(arcs[0]["radius"].toDouble(), 5, 1e-9);
    EXPECT_NEAR(arcs[0]["start_angle"].toDouble(), 0, 1e-9);
    EXPECT_NEAR(arcs[0]["end_angle"].toDouble(), 90, 1e-9);
    // The legs as the view draws them: from each point to 1 inside the arc.
    const QJsonArray legs = LookOf(dims[0], "LINE");
    ASSERT_EQ(legs.size(), 2);
    ExpectPoint(legs[0]["points"][0], 10, 0, "first leg");
    ExpectPoint(legs[0]["points"][1], 4, 0, "first leg end");
    EXPECT_EQ(LookOf(dims[0], "SOLID").size(), 2);
    EXPECT_EQ(LookOf(dims[0], "TEXT").at(0).toObject()["text"].toString(), "90%%d");

    EXPECT_EQ(dims[1]["text"].toString(), QStringLiteral("<45°>"));
    EXPECT_EQ(LookOf(dims[1], "TEXT").at(0).toObject()["text"].toString(), QStringLiteral("<45°>"));
    const QJsonArray second = LookOf(dims[1], "ARC");
    ASSERT_EQ(second.size(), 1);
    EXPECT_NEAR(second[0]["start_angle"].toDouble(), 90, 1e-9);
    EXPECT_NEAR(second[0]["end_angle"].toDouble(), 180, 1e-9);
}

TEST_F(DimensionsInDxf, DiameterDimensions)
{
    glBlock b;
    b.AddDimDiametric(200, 0, 10, 30);   // the text fits
    b.AddDimDiametric(300, 0, 2, 45);    // it does not: outside
    b.AddDimDiametric(400, 0, 2, 0, ""); // along x and too long: an aligned dimension
    const QJsonObject dxf = ExportAndRead(b);
    const QJsonArray dims = Of(dxf, "DIMENSION");
    ASSERT_EQ(dims.size(), 3);

    EXPECT_EQ(dims[0]["dimtype"].toInt() & 7, 3);
    EXPECT_NEAR(dims[0]["measurement"].toDouble(), 20, 1e-9);
    EXPECT_EQ(dims[0]["text"].toString(), "D20.");
    const QJsonArray inside = LookOf(dims[0], "LINE");
    ASSERT_EQ(inside.size(), 1); // the diameter itself
    ExpectPoint(inside[0]["points"][0], 200 - 10 * std::cos(Geo::PI / 6), -10 * std::sin(Geo::PI / 6), "chord");
    EXPECT_EQ(LookOf(dims[0], "SOLID").size(), 2);
    EXPECT_EQ(LookOf(dims[0], "TEXT").at(0).toObject()["text"].toString(), "D20.");

    EXPECT_EQ(dims[1]["dimtype"].toInt() & 7, 3);
    const QJsonArray outside = LookOf(dims[1], "LINE");
    ASSERT_EQ(outside.size(), 2); // short lines beyond the circle
    const double c = std::cos(Geo::PI / 4);
    ExpectPoint(outside[0]["points"][1], 300 - (2 + 3.6) * c, -(2 + 3.6) * c, "beyond the circle");
    EXPECT_EQ(dims[1]["overrides"].toObject()["dimcen"].toDouble(), 0);

    EXPECT_EQ(dims[2]["dimtype"].toInt() & 7, 1);
    EXPECT_NEAR(dims[2]["measurement"].toDouble(), 4, 1e-9);
    EXPECT_EQ(dims[2]["text"].toString(), "D4.");
}
