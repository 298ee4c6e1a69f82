// Every primitive exported into a DXF file and read back by an independent reader (ezdxf).
#include "DxfReadBack.h"
#include "Geo.h"
#include "glArcGeo.h"
#include "glBlock.h"
#include "glPLine.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << what << " [" << i << "]";
}

} // namespace

TEST(PrimitivesInDxf, EveryPrimitiveReadsBackAsTheCadObjectItBecame)
{
    glBlock b;
    b.SetCurLayer(QStringLiteral("标注"));
    b.AddPLine({0, 0, 1, 10, 0, 0, 10, 5, -0.5}, true, 0xFF, 1, 2);
    b.SetCurLayer("0");
    b.AddRectang(0, 0, 10, 5);
    b.AddArcGeo(1, 2, 10, 5, 1, 0xFF00);        // start angle above the end angle
    b.AddArcGeo(0, 0, 4, 0, Geo::HALF_PI);
    b.Item(b.Count())->Mirror(0, 0, 100, 0);     // now from -pi/2 to 0
    b.AddArc(0, 0, 0, 10, 10 * Geo::HALF_PI, 1); // quarter turning left about (0, 10)
    b.AddArc(0, 0, 0, 10, 10 * Geo::HALF_PI, -1);
    b.AddArc(5, 5, 0, 0, 3, 1);                  // no radius: not exported
    b.AddCircle(1, 2, 3, 0xFF0000, 1, 1);
    b.AddPointer(10, 10, 0.5, 0xFF);
    b.AddPolygon({0, 0, 0, 10, 0, 0, 0, 10, 0}, 0x123456);
    b.AddPLineAlf({0, 0, 0, 10, 0, 0, 10, 10, Geo::HALF_PI}, false);
    auto threeD = std::make_shared<glPLine>();
    threeD->setPts({0, 0, 5, 1, 0, 6, 1, 1, 7});
    threeD->Is3DLine = true;
    b.Add(threeD);

    const QJsonObject dxf = ExportAndReadBackDxf([&] { b.ToDWG(); });
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_EQ(dxf["errors"].toArray().size(), 0) << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
    // Mends the reader makes to dxflib's own records are not ours; none may concern an entity.
    for (const QJsonValue& fix : dxf["fixes"].toArray())
        for (const char* ours : {"LWPOLYLINE", "ARC", "CIRCLE", "HATCH", "POLYLINE", "VERTEX", "SEQEND"})
            EXPECT_FALSE(fix.toString().contains(QLatin1String(ours))) << fix.toString().toStdString();

    const QJsonArray e = dxf["entities"].toArray();
    QStringList types;
    for (const QJsonValue& v : e)
        types << v["type"].toString();
    ASSERT_EQ(types, QStringList({"LWPOLYLINE", "LWPOLYLINE", "ARC", "ARC", "ARC", "ARC", "CIRCLE", "LWPOLYLINE",
                                  "HATCH", "LWPOLYLINE", "LWPOLYLINE", "POLYLINE"}));

    // Polylines: x, y, bulge per vertex; the closing segment takes the last bulge.
    ExpectNear(Doubles(e[0]["points"]), {0, 0, 1, 10, 0, 0, 10, 5, -0.5}, "polyline");
    EXPECT_TRUE(e[0]["closed"].toBool());
    EXPECT_TRUE(e[0]["plinegen"].toBool());
    EXPECT_EQ(e[0]["color"].toInt(), 1);
    EXPECT_EQ(e[0]["linetype"].toString(), "DASHED");
    EXPECT_EQ(e[0]["layer"].toString(), QStringLiteral("标注"));
    ExpectNear(Doubles(e[1]["points"]), {0, 0, 0, 0, 5, 0, 10, 5, 0, 10, 0, 0}, "rectangle");
    EXPECT_TRUE(e[1]["closed"].toBool());
    EXPECT_EQ(e[1]["layer"].toString(), "0");

    // Arcs in degrees, counter-clockwise from start to end.
    struct Arc {
        std::vector<double> centre;
        double radius, start, end;
    } arcs[] = {
        {{1, 2, 0}, 10, 5 * 180 / M_PI, 1 * 180 / M_PI},
        {{0, 0, 0}, 4, 270, 0},
        {{0, 10, 0}, 10, 270, 0},
        {{0, -10, 0}, 10, 0, 90},
    };
    for (int i = 0; i < 4; ++i) {
        const QJsonValue a = e[2 + i];
        SCOPED_TRACE(i);
        ExpectNear(Doubles(a["center"]), arcs[i].centre, "centre");
        EXPECT_NEAR(a["radius"].toDouble(), arcs[i].radius, 1e-9);
        EXPECT_NEAR(std::fmod(a["start_angle"].toDouble() + 360, 360), arcs[i].start, 1e-6);
        EXPECT_NEAR(std::fmod(a["end_angle"].toDouble() + 360, 360), arcs[i].end, 1e-6);
    }
    EXPECT_EQ(e[2]["color"].toInt(), 3);

    ExpectNear(Doubles(e[6]["center"]), {1, 2, 0}, "circle");
    EXPECT_EQ(e[6]["radius"].toDouble(), 3);
    EXPECT_EQ(e[6]["color"].toInt(), 5);
    EXPECT_EQ(e[6]["linetype"].toString(), "CENTER");

    // The dot: two half circles of radius 0.25 whose width 0.5 fills the disc of radius 0.5.
    ExpectNear(Doubles(e[7]["points"]), {9.75, 10, 1, 10.25, 10, 1}, "dot");
    EXPECT_TRUE(e[7]["closed"].toBool());
    EXPECT_EQ(e[7]["const_width"].toDouble(), 0.5);
    EXPECT_EQ(e[7]["color"].toInt(), 1);

    // The filled polygon: a solid hatch bounded by its three edges, and the closed boundary.
    EXPECT_TRUE(e[8]["solid"].toBool());
    EXPECT_EQ(e[8]["pattern"].toString(), "SOLID");
    const QJsonArray paths = e[8]["paths"].toArray();
    ASSERT_EQ(paths.size(), 1);
    std::vector<double> edges;
    for (const QJsonValue& edge : paths[0]["edges"].toArray()) {
        EXPECT_EQ(edge["type"].toString(), "LineEdge");
        for (double v : Doubles(edge["start"]))
            edges.push_back(v);
    }
    ExpectNear(edges, {0, 0, 10, 0, 0, 10}, "hatch edges");
    EXPECT_EQ(Doubles(e[8]["rgb"]), (std::vector<double>{0x56, 0x34, 0x12}));
    ExpectNear(Doubles(e[9]["points"]), {0, 0, 0, 10, 0, 0, 0, 10, 0}, "hatch boundary");
    EXPECT_TRUE(e[9]["closed"].toBool());
    EXPECT_EQ(Doubles(e[9]["rgb"]), (std::vector<double>{0x56, 0x34, 0x12}));

    // The direction polyline goes out as a plain open polyline.
    ExpectNear(Doubles(e[10]["points"]), {0, 0, 0, 10, 0, 0, 10, 10, 0}, "direction polyline");
    EXPECT_FALSE(e[10]["closed"].toBool());

    EXPECT_TRUE(e[11]["is_3d"].toBool());
    ExpectNear(Doubles(e[11]["vertices"]), {0, 0, 5, 1, 0, 6, 1, 1, 7}, "3D polyline");

    // The file opens on the whole drawing, the bulges and the dot's width included.
    const QJsonObject header = dxf["header"].toObject();
    ExpectNear(Doubles(header["$EXTMIN"]), {-2, -10, 0}, "extent min");
    ExpectNear(Doubles(header["$EXTMAX"]), {11, 10.5, 7}, "extent max"); // the dot: 10 + 0.25 + 0.5 / 2
}
