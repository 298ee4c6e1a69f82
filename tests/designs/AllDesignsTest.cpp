// What holds for every design the program offers: the registry, values that survive their own
// list and the copy, what a design says of a value it did not take as typed, and the default
// drawing exported to DXF and read back by a CAD library, as a CAD user meets it: its tables
// whole, its limits on the sheets, its dimensions drawn anew from their style in the program's
// fonts.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "DxfReadBack.h"
#include "NotifierScope.h"
#include "RefusalLog.h"
#include "StrokeFont.h"
#include "glSheetFrame.h"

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
    EXPECT_FALSE(layers.contains(QString()));
    // Each table holds as many records as its head counts.
    const QJsonObject tables = dxf["tables"].toObject();
    EXPECT_TRUE(tables.contains("LAYER"));
    for (auto t = tables.begin(); t != tables.end(); ++t)
        EXPECT_EQ(t->toObject()["count"].toInt(), t->toObject()["records"].toInt()) << t.key().toStdString();

    // Dimensions write their texts in the program's shape-font style, by the style and by their own
    // overrides.
    EXPECT_EQ(dxf["dimstyle"].toObject()["dimtxsty"].toString(), "Quil_Font");
    EXPECT_EQ(dxf["header"].toObject()["$DIMTXSTY"].toString(), "Quil_Font");

    // The limits are the sheets' frames, the extent covers them, for the header and the model alike.
    double frames[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const auto& el : *drawing->ElementS())
        if (auto f = std::dynamic_pointer_cast<glSheetFrame>(el.entity)) {
            const Scope s = f->GetScope();
            frames[0] = std::min(frames[0], s[0]);
            frames[1] = std::min(frames[1], s[1]);
            frames[2] = std::max(frames[2], s[3]);
            frames[3] = std::max(frames[3], s[4]);
        }
    ASSERT_TRUE(std::isfinite(frames[0]));
    const QJsonObject header = dxf["header"].toObject();
    const QJsonObject model = dxf["model_layout"].toObject();
    ExpectNear(Doubles(header["$LIMMIN"]), {frames[0], frames[1]}, 1e-9);
    ExpectNear(Doubles(header["$LIMMAX"]), {frames[2], frames[3]}, 1e-9);
    ExpectNear(Doubles(model["limmin"]), {frames[0], frames[1]}, 1e-9);
    ExpectNear(Doubles(model["limmax"]), {frames[2], frames[3]}, 1e-9);
    const std::vector<double> extMin = Doubles(header["$EXTMIN"]), extMax = Doubles(header["$EXTMAX"]);
    ASSERT_EQ(extMin.size(), 3u);
    ASSERT_EQ(extMax.size(), 3u);
    EXPECT_LE(extMin[0], frames[0] + 1e-9);
    EXPECT_LE(extMin[1], frames[1] + 1e-9);
    EXPECT_GE(extMax[0], frames[2] - 1e-9);
    EXPECT_GE(extMax[1], frames[3] - 1e-9);
    EXPECT_EQ(Doubles(model["extmin"]), extMin);
    EXPECT_EQ(Doubles(model["extmax"]), extMax);

    QSet<QString> texts, dimensions;
    for (const QJsonValue& v : dxf["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        if (e["type"].toString() == "TEXT") {
            texts << e["text"].toString();
        } else if (e["type"].toString() == "DIMENSION") {
            dimensions << e["text"].toString();
            EXPECT_EQ(e["overrides"].toObject()["dimtxsty"].toString(), "Quil_Font");
            // Drawn anew from its style, the dimension writes its text, Chinese and "Φ" included,
            // in the shape-font style.
            const QJsonObject rendered = e["rendered"].toObject();
            EXPECT_FALSE(rendered.contains("error")) << rendered["error"].toString().toStdString();
            for (const QJsonValue& t : rendered["texts"].toArray())
                EXPECT_EQ(t["style"].toString(), "Quil_Font") << t["text"].toString().toStdString();
        }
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

// ---- What a design says of a value it did not take as typed ----

namespace {

struct Told {
    int32_t code;
    const char* first; // an entry applied before the one told of ("" for none)
    const char* entry;
    const char* kept;  // "" when nothing is told
    const char* reason;
    bool changed;
};

// Each entry, with adjusting as the grid sends it, on a new design of its code: told once, with
// its key and text as given, what the design holds afterwards and why; or not told at all.
void ExpectTold(const std::vector<Told>& cases)
{
    const NotifierScope quiet([](const QString&, const QString&) {});
    for (const Told& c : cases) {
        const std::string what = std::to_string(c.code) + " " + c.entry;
        AnyDesign d = MakeDesign(c.code);
        if (*c.first)
            d.SetValue({QString::fromUtf8(c.first)}, true);
        RefusalLog log;
        const QString entry = QString::fromUtf8(c.entry);
        d.SetValue({entry}, true);
        if (!*c.kept) {
            EXPECT_TRUE(log.all.empty()) << what << ": " << (log.all.empty() ? "" : log.all[0].reason.toStdString());
            continue;
        }
        ASSERT_EQ(log.all.size(), 1u) << what;
        const Notify::Refusal& r = log.all[0];
        EXPECT_EQ(r.key + u'=' + r.typed, entry) << what;
        EXPECT_EQ(r.kept, QString::fromUtf8(c.kept)) << what;
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason)) << what;
        EXPECT_EQ(r.changed, c.changed) << what;
        EXPECT_TRUE(d.GetValue().contains(r.key + u'=' + r.kept)) << what;
    }
}

} // namespace

// A whole number or a bound the conversion applied is the reason, also when the design ends up
// holding what it held before; a bound wins over the fraction it was applied to.
TEST(DesignValues, AValueChangedOnTheWayInSaysWhatTheConversionDid)
{
    ExpectTold({
        {401, "", "桩根数=2.5", "2", "须为整数", true},
        {401, "", "桩根数=2.7", "3", "须为整数", true},
        {401, "桩根数=100", "桩根数=100.4", "100", "须为整数", true},
        {401, "桩根数=100", "桩根数=101", "100", "超过最大值", true},
        {401, "桩根数=1", "桩根数=0.4", "1", "小于最小值", true},
        {401, "", "桩根数=2", "", "", false},
        {402, "桩根数=100", "桩根数=100.4", "100", "须为整数", true},
        // The piers' pile rows, entered as the count less the grid's first option.
        {302, "桩基横向排数=9", "桩基横向排数=12", "9", "超过最大值", true},
        {301, "", "桩基纵向排数=-5", "0", "小于最小值", true},
        {301, "", "桩基纵向排数=0.4", "0", "须为整数", true},
        // Batters flatter than 1:1, a cap beam sheet's scale below 1:10, a count of caps.
        {406, "翼墙背坡度=1", "翼墙背坡度=0.6", "1", "小于最小值", true},
        {1002, "绘图比例=10", "绘图比例=5", "10", "小于最小值", true},
        {1002, "", "绘图比例=50.5", "50", "须为整数", true},
        {1006, "承台个数=2", "承台个数=2.5", "2", "须为整数", true},
        // Refused outright, not a number, or put back by what follows the entry.
        {401, "", "背墙厚=99999999", "35", "超出允许范围", false},
        {404, "", "背墙厚=abc", "35", "不是有效数值", false},
    });
}

// A column spacing list drops the pieces it cannot take and keeps the others; it says so once,
// with the reason of the first piece it dropped, also when what it keeps is what it had. A list
// taken as typed says nothing; one of more spacings than any pier has is refused whole.
TEST(DesignValues, ASpacingListSaysWhatItDropped)
{
    const QString many = QStringLiteral("桥墩间距布置=") + QStringList(101, QStringLiteral("200")).join(u'+');
    for (int32_t code : {301, 302, 1002}) {
        ExpectTold({
            {code, "", "桥墩间距布置=850+-50+300", "850+300", "超出允许范围", true},
            {code, "", "桥墩间距布置=850+abc", "850", "不是有效数值", true},
            {code, "桥墩间距布置=850", "桥墩间距布置=850+abc", "850", "不是有效数值", true},
            {code, "", "桥墩间距布置=850+99999999", "850", "超出允许范围", true},
            {code, "", "桥墩间距布置=850+0+abc", "850", "超出允许范围", true},
            {code, "", "桥墩间距布置=300abc+200", "300+200", "不是有效数值", true},
            {code, "", "桥墩间距布置=abc", "0", "不是有效数值", true},
            {code, "", "桥墩间距布置=850+", "850", "不是有效数值", true},
            {code, "", "桥墩间距布置=850+300", "", "", false},
            {code, "", "桥墩间距布置=0", "", "", false},
            {code, "", "桥墩间距布置= 850 + 300 ", "", "", false},
            {code, "", "桥墩间距布置=8.5e2", "", "", false},
        });
        RefusalLog log;
        MakeDesign(code).SetValue({many}, false);
        ASSERT_EQ(log.all.size(), 1u) << code;
        EXPECT_EQ(log.all[0].reason, QStringLiteral("不是允许的值")) << code;
        EXPECT_FALSE(log.all[0].changed) << code;
    }
}
