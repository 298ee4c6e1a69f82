// Every mark of a sheet exported into a DXF file and read back by an independent reader (ezdxf).
#include "DxfReadBack.h"
#include "MarkSheet.h"
#include "MarkTestSupport.h"

#include <QJsonArray>
#include <cmath>

namespace {

using MarksInDxf = MarkTest;

std::vector<QJsonObject> OfType(const QJsonObject& dxf, const QString& type)
{
    std::vector<QJsonObject> out;
    for (const QJsonValue& e : dxf["entities"].toArray())
        if (e["type"].toString() == type)
            out.push_back(e.toObject());
    return out;
}

} // namespace

TEST_F(MarksInDxf, TheSheetReadsBackCleanWithItsArrowsHatchesAndTexts)
{
    const glBlockPtr sheet = MakeMarkSheet();
    sheet->GetScope(); // as the view leaves the style before an export
    const QJsonObject dxf = ExportAndReadBackDxf([&] { sheet->ToDWG(); });
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty()) << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
    // Mends the reader makes to dxflib's own records are not ours; none may concern an entity.
    static const QRegularExpression ours("\\b(LWPOLYLINE|LINE|TEXT|INSERT)\\(");
    for (const QJsonValue& fix : dxf["fixes"].toArray())
        EXPECT_FALSE(fix.toString().contains(ours)) << fix.toString().toStdString();
    EXPECT_TRUE(dxf["blocks"].toArray().contains(QJsonValue("ARR-1")));

    // The section-cut arrows: the arrow block at every tip, 1.2 arrow sizes large, its barb turned
    // to the outer side of the cut by the sign of the y scale.
    const auto inserts = OfType(dxf, "INSERT");
    ASSERT_EQ(inserts.size(), 8u);
    const double s = 2.16;
    const double expected[8][4] = {
        // y scale, rotation in degrees, tip x, tip y
        {-s, 0, 134.32, 210},   {s, 0, 134.32, 40},       // vertical, looking right
        {s, 180, 25.68, 210},   {-s, 180, 25.68, 150},    // vertical, looking left
        {-s, 90, 240, 139.32},  {s, 90, 300, 139.32},     // horizontal, looking up
        {s, 270, 310, 125.68},  {-s, 270, 390, 125.68},   // horizontal, looking down
    };
    for (size_t i = 0; i < inserts.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject& in = inserts[i];
        EXPECT_EQ(in["name"].toString(), "ARR-1");
        const std::vector<double> scale = Doubles(in["scale"]);
        ASSERT_EQ(scale.size(), 3u);
        EXPECT_NEAR(scale[0], s, 1e-9);
        EXPECT_NEAR(scale[1], expected[i][0], 1e-9);
        EXPECT_NEAR(scale[2], s, 1e-9);
        EXPECT_NEAR(std::fmod(in["rotation"].toDouble() + 360, 360), expected[i][1], 1e-6);
        const std::vector<double> tip = Doubles(in["insert"]);
        EXPECT_NEAR(tip[0], expected[i][2], 1e-9);
        EXPECT_NEAR(tip[1], expected[i][3], 1e-9);
        EXPECT_EQ(in["color"].toInt(), 1);
    }

    // The hatched square: its closed boundary, then its hatch lines at 45 degrees inside it, in
    // the hatch colour (grey 0x808080 is colour 8).
    const auto polylines = OfType(dxf, "LWPOLYLINE");
    auto square = std::find_if(polylines.begin(), polylines.end(), [](const QJsonObject& p) {
        return p["closed"].toBool() && Doubles(p["points"].toArray()[0]) == std::vector<double>{250, 150, 0};
    });
    ASSERT_NE(square, polylines.end());
    EXPECT_EQ((*square)["points"].toArray().size(), 4);
    int hatch = 0;
    for (const QJsonObject& line : OfType(dxf, "LINE")) {
        if (line["color"].toInt() != 8)
            continue;
        ++hatch;
        const std::vector<double> a = Doubles(line["start"]), b = Doubles(line["end"]);
        EXPECT_NEAR(b[0] - a[0], b[1] - a[1], 1e-9);
        for (const auto& p : {a, b}) {
            EXPECT_TRUE(p[0] >= 250 - 1e-9 && p[0] <= 290 + 1e-9 && p[1] >= 150 - 1e-9 && p[1] <= 190 + 1e-9);
        }
    }
    // (40 + 40) x sin 45 / 3 = 18.9 rounds to 19: lines 0 to 18 cross the square (line 0 at its
    // corner, with no length), line 19 passes beyond it.
    EXPECT_EQ(hatch, 19);

    QStringList texts;
    for (const QJsonObject& t : OfType(dxf, "TEXT"))
        texts << t["text"].toString();
    for (const QString& t : {QStringLiteral("支撑中心线"), QStringLiteral("2橡胶块号"), QStringLiteral("3"),
                             QStringLiteral("2%"), QStringLiteral("30cm搭板"), QStringLiteral("8cm路面层"),
                             QStringLiteral("设计标高"), QStringLiteral("HC1")})
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    for (const QJsonValue& e : dxf["entities"].toArray())
        EXPECT_EQ(e["layer"].toString(), "0");
}
