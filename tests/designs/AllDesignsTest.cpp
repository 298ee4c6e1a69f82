// What holds for every design the program offers: the registry, values that survive their own
// list and the copy, and the default drawing exported to DXF and read back by a CAD library.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "DxfReadBack.h"
#include "StrokeFont.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

TEST(DesignRegistry, TheFifteenTypesInTheWindowsOrder)
{
    const std::vector<int32_t> codes = {401, 402, 403, 404, 405, 406, 301, 302, 303, 1001, 1002, 1004, 1003, 1007, 1006};
    const auto& entries = DesignRegistry::Program().Entries();
    ASSERT_EQ(entries.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(entries[i].code, codes[i]);
        EXPECT_EQ(entries[i].kind, codes[i] > 900 ? DesignRegistry::Kind::Reinforcement
                                                  : DesignRegistry::Kind::Substructure);
    }
    EXPECT_EQ(DesignRegistry::Program().Find(1005), nullptr);
    EXPECT_TRUE(DesignRegistry::Program().Find(401)->Built());
}

class EveryDesign : public ::testing::TestWithParam<int32_t> {};

TEST_P(EveryDesign, ValuesSurviveTheirOwnListAndTheCopy)
{
    AnyDesign d = MakeDesign(GetParam());
    const QStringList values = d.GetValue();
    ASSERT_FALSE(values.isEmpty());
    EXPECT_FALSE(d.GetParam(0).isEmpty());
    AnyDesign fresh = MakeDesign(GetParam());
    fresh.SetValue(values, false);
    EXPECT_EQ(fresh.GetValue(), values);
    if (d.sub) {
        EXPECT_EQ(d.sub->Clone()->GetValue(), values);
    }
}

TEST_P(EveryDesign, TheDefaultDrawingReadsBackFromDxf)
{
    ASSERT_TRUE(LoadStrokeFont());
    AnyDesign d = MakeDesign(GetParam());
    const glBlockPtr drawing = d.Drawing();
    drawing->GetScope(); // as the view leaves the current style when it shows the drawing
    const QJsonObject dxf = ExportAndReadBackDxf([&] { drawing->ToDWG(); }, glDimStyle::CadVariables());
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_EQ(dxf["errors"].toArray().size(), 0) << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();

    QSet<QString> layers;
    for (const QJsonValue& l : dxf["layers"].toArray())
        layers << l.toString();
    for (const char* layer : {"0", "图框", "标注", "附注"})
        EXPECT_TRUE(layers.contains(QString::fromUtf8(layer))) << layer;

    QSet<QString> texts, dimensions;
    for (const QJsonValue& v : dxf["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        if (e["type"].toString() == "TEXT")
            texts << e["text"].toString();
        else if (e["type"].toString() == "DIMENSION")
            dimensions << e["text"].toString();
    }
    // Every note, title and label comes back as it was written, Chinese included, and every
    // dimension shows its own text, not one scaled by a view's length scale.
    for (const DrawnText& t : DrawnTexts(*drawing)) {
        if (t.kind == "glText" || t.kind == "glFrameA3") {
            EXPECT_TRUE(texts.contains(t.text)) << t.text.toStdString();
        } else if (t.kind == "glDimLinear" && !t.text.isEmpty()) {
            EXPECT_TRUE(dimensions.contains(t.text) || texts.contains(t.text)) << t.text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryDesign, ::testing::ValuesIn(BuiltCodes()), CodeName);
