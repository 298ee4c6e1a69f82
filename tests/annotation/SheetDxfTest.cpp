// A reinforcement sheet as the designs build it (titled frame, a second plain sheet, page tags and
// a bar schedule), exported to DXF and read back by a CAD library.
#include "BarSchedule.h"
#include "DxfReadBack.h"
#include "glBlock.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

QStringList TextsOn(const QJsonObject& dxf, const QString& layer)
{
    QStringList out;
    for (const QJsonValue& v : dxf["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        if (e["type"].toString() == "TEXT" && e["layer"].toString() == layer)
            out << e["text"].toString();
    }
    return out;
}

} // namespace

TEST(SheetDxf, FramesTagsAndScheduleReadBackWhole)
{
    const glTablePtr table = BarSchedule();
    const glBlockPtr sheet = ScheduleSheet(table);
    sheet->AddFrameNoName(420, 0);
    sheet->AddFrameNoName(840, 0, true);
    for (int k = 0; k < 2; ++k)
        sheet->AddFrameTag(410 + 420 * k, 287, k + 1, 2);

    const QJsonObject dxf = ExportAndReadBackDxf([&] { sheet->ToDWG(); });
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_EQ(dxf["errors"].toArray().size(), 0) << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();

    // Every line of every visible cell, as the table shows it.
    QStringList expected;
    for (const glTable::Text& t : table->Layout().texts)
        expected << t.text;
    // The page tags follow on the same layer.
    expected << QStringLiteral("第 1 页") << QStringLiteral("共 2 页") << QStringLiteral("第 2 页") << QStringLiteral("共 2 页");
    const QStringList cells = TextsOn(dxf, "0");
    EXPECT_EQ(cells, expected);
    for (const char* shown : {"钢筋", "编号", "&16", "^10", "607.5", "97.20", "153.6", "0.888", "153.58Kg", "C30砼"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(shown))) << shown;

    const QStringList frame = TextsOn(dxf, QStringLiteral("图框"));
    for (const char* text : {"XX设计研究院", "XX高速公路XX桥", "桩基系梁钢筋图", "设计", "复核", "审核", "审查", "图号"})
        EXPECT_EQ(frame.count(QString::fromUtf8(text)), 1) << text;
    EXPECT_FALSE(frame.contains("S1-2-123")) << "the drawing number is not drawn";
    int borders = 0;
    for (const QJsonValue& v : dxf["entities"].toArray())
        if (v.toObject()["type"].toString() == "LWPOLYLINE" && v.toObject()["layer"].toString() == QStringLiteral("图框"))
            ++borders;
    EXPECT_EQ(borders, 6);
}
