// The U-shaped abutment (406): its grid lists, value entries, three views and sheet, to the digit.
#include "DrawnTexts.h"
#include "ParamLanguage.h"
#include "UShapedAbutment.h"
#include "glLine.h"
#include "glPLine.h"

#include <gtest/gtest.h>

namespace {

const double kPi = 3.14159265358979;

const QStringList kDefaults = {
    QStringLiteral("台帽高=60"),       QStringLiteral("台帽宽=170"),     QStringLiteral("背墙厚=35"),
    QStringLiteral("挡块宽=25"),       QStringLiteral("挡块高=50"),      QStringLiteral("支座高=12"),
    QStringLiteral("支撑中心线位置=35"), QStringLiteral("翼墙顶宽=75"),   QStringLiteral("翼墙上边距=40"),
    QStringLiteral("翼墙背坡度=3"),    QStringLiteral("前墙背坡度=3"),   QStringLiteral("前墙高度=700"),
    QStringLiteral("前襟边宽=50"),     QStringLiteral("后襟边宽=50"),    QStringLiteral("侧襟边宽=50"),
    QStringLiteral("基础长度=660"),    QStringLiteral("基础厚度=100"),   QStringLiteral("绘图比例=100"),
    QStringLiteral("斜交角度=90"),     QStringLiteral("台帽长=1200"),    QStringLiteral("挡块间距=1010"),
    QStringLiteral("背墙高=302"),
};

// The pick keys the views give: the hash of each parameter's key.
constexpr int32_t k台帽高 = 1840734033, k台帽宽 = 1840734264, k背墙厚 = 1078036463, k挡块高 = 1191433422,
                  k支撑中心线位置 = 170830779, k翼墙顶宽 = 304916206, k翼墙上边距 = 273946759,
                  k前襟边宽 = 1116384699, k后襟边宽 = 408741995, k侧襟边宽 = 607984544, k基础长度 = 1707367918,
                  k基础厚度 = 1707650452;

QStringList DimTexts(const std::vector<DrawnText>& texts) { return TextsOf(texts, "glDimLinear"); }

// The dimension that carries `text` (whatever the current style's length scale would show).
const glDimLinear* Dim(const glBlock& b, const QString& text)
{
    for (const auto& el : *b.ElementS())
        if (auto d = dynamic_cast<const glDimLinear*>(el.entity.get()); d && d->Prefix + d->Value + d->Suffix == text)
            return d;
    return nullptr;
}

// The scale texts of a sheet's view titles.
QStringList ScaleTexts(const glBlock& sheet)
{
    QStringList out;
    for (const auto& el : *sheet.ElementS())
        if (auto n = dynamic_cast<const glCrossSectionName*>(el.entity.get()))
            out << n->ScaleText;
    return out;
}

} // namespace

TEST(UShapedAbutment, GridListsAndTheirPickKeys)
{
    UShapedAbutment d;
    const QStringList full = d.GetParam(0);
    const struct {
        int32_t key;
        int size;
    } sizes[] = {{0, 21}, {4, 20}, {1, 12}, {2, 12}, {3, 2}, {5, 0}, {7, 0}, {-1, 0}};
    for (const auto& s : sizes)
        EXPECT_EQ(d.GetParam(s.key).size(), s.size) << s.key;
    EXPECT_EQ(d.GetParam(4), full.mid(0, 20));
    EXPECT_EQ(d.GetParam(1).count(QString()), 1);
    EXPECT_EQ(d.GetParam(3), (QStringList{QStringLiteral("绘图比例=绘图比例"),
                                          QStringLiteral("支撑中心线位置=支撑中心线位置")}));

    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(full, rows, groups);
    const std::vector<int32_t> picks = {1840733819, 1840734033, 1840734264, 1078036463, 1078036383, 1191433653,
                                        1191433422, 761517425,  46392250,   170830779,  304916206,  273946759,
                                        1641960801, 1852310991, 1353014296, 1116384699, 408741995,  607984544,
                                        1707367918, 1707650452, 2001433019};
    ASSERT_EQ(rows.size(), picks.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].PickKey, picks[i]) << i;
        EXPECT_TRUE(rows[i].IsNumeric) << i;
    }
    EXPECT_EQ(rows[8].Name, QStringLiteral("支座系统高"));
    EXPECT_EQ(rows[8].Key, QStringLiteral("支座高"));
    EXPECT_EQ(rows[12].Name, QStringLiteral("翼墙背坡度1:"));
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[3].Name, QStringLiteral("构造参数"));

    // The empty line of list 1 makes no row.
    ParamLanguage::Parse(d.GetParam(1), rows, groups);
    EXPECT_EQ(rows.size(), 11u);
}

TEST(UShapedAbutment, ValuesAtCreation)
{
    UShapedAbutment d;
    EXPECT_EQ(d.GetValue(), kDefaults);
    EXPECT_TRUE(*d.Info() == SubInfo());
}

TEST(UShapedAbutment, EntriesAndWhatTheyReport)
{
    struct Case {
        QStringList entries;
        const char* key; // the value entry to look at afterwards
        const char* expected;
    } cases[] = {
        {{"翼墙背坡度=0.5"}, "翼墙背坡度", "1"},
        {{"翼墙背坡度=2.5"}, "翼墙背坡度", "2.5"},
        {{"前墙背坡度=-4"}, "前墙背坡度", "1"},
        {{"翼墙背坡度=abc"}, "翼墙背坡度", "1"}, // a text reads 0, which the clamp raises
        {{"挡块间距=800"}, "挡块间距", "800"},
        {{"背墙高=350"}, "背墙高", "350"},
        {{"支座高=20", "背墙高=400"}, "背墙高", "400"},
        {{"背墙高=400", "支座高=20"}, "背墙高", "408"}, // the beam stays; the support moves the wall top
        {{"台帽长=1500"}, "台帽长", "1500"},
        {{"绘图比例=50"}, "绘图比例", "50"},
        {{"绘图比例=0"}, "绘图比例", "0"}, // until the next sheet
        {{"台帽高=150."}, "台帽高", "150"}, // the grid's trailing point
        {{"台帽高=abc"}, "台帽高", "0"},    // lenient: a text reads 0
        {{"基础长度=-300"}, "基础长度", "-300"},
        {{"台帽高=80=90"}, "台帽高", "80"}, // the value ends at a second "="
        {{"斜交角度=179.5"}, "斜交角度", "179.5"},
        {{"基础长度=1e6"}, "基础长度", "1000000"},
        // Entries that stopped the list, overflowed or wrecked the views: skipped whole, and the
        // rest of the list still applies.
        {{"台帽长=abc", "台帽高=130"}, "台帽高", "130"},
        {{"挡块间距=abc", "挡块宽=30"}, "挡块宽", "30"},
        {{"斜交角度=abc", "翼墙顶宽=80"}, "翼墙顶宽", "80"},
        {{"斜交角度=abc"}, "斜交角度", "90"},
        {{"斜交角度=0"}, "斜交角度", "90"},
        {{"斜交角度=180"}, "斜交角度", "90"},
        {{"斜交角度=250"}, "斜交角度", "90"},
        {{"斜交角度=-30"}, "斜交角度", "90"},
        {{"台帽长=1e300"}, "台帽长", "1200"},
        {{"基础长度=1e300"}, "基础长度", "660"},
        {{"基础厚度=-2e6"}, "基础厚度", "100"},
        {{"台帽长"}, "台帽长", "1200"}, // a known key without "=": nothing
    };
    for (const Case& c : cases) {
        UShapedAbutment d;
        d.SetValue(c.entries, true);
        const QString want = QString::fromUtf8(c.key) + "=" + QString::fromUtf8(c.expected);
        EXPECT_TRUE(d.GetValue().contains(want)) << c.entries.join(",").toStdString() << " -> " << want.toStdString();
    }

    // Numeric keys find nothing, not even a key's own hash number; neither do unknown keys.
    for (const QStringList& nothing : {QStringList{"7=5"}, QStringList{"=5"}, QStringList{"台帽高高=5"},
                                       QStringList{"1840734033=80"}, QStringList{"99999999999999=1"},
                                       QStringList{""}, QStringList{"台帽高"}}) {
        UShapedAbutment d;
        d.SetValue(nothing, true);
        EXPECT_EQ(d.GetValue(), kDefaults) << nothing.join(",").toStdString();
        EXPECT_TRUE(*d.Info() == SubInfo());
    }
}

TEST(UShapedAbutment, RecordValues)
{
    UShapedAbutment d;
    d.SetValue({"挡块间距=800"});
    EXPECT_NEAR(d.Info()->WidthDL, 7.9, 1e-12);
    d.SetValue({"背墙高=350"});
    EXPECT_NEAR(d.Info()->BeamHeightL, 3.28, 1e-12);
    d.SetValue({"台帽长=1500"});
    EXPECT_EQ(d.Info()->WidthB, 15);
    EXPECT_EQ(d.Info()->WidthS, 0);
    d.SetValue({"斜交角度=60"});
    EXPECT_EQ(d.Info()->Angle, 60);

    // A cap length that is no number leaves the overhang of a single-sided bridge alone too.
    UShapedAbutment e;
    e.SetValue({"台帽长=abc"});
    EXPECT_EQ(e.Info()->WidthS, 0.25);
    EXPECT_EQ(e.Info()->WidthB, 12);
}

TEST(UShapedAbutment, TheFrontWallMovesThePileTopAndKeepsTheTip)
{
    struct Case {
        QString entry;
        bool adjust;
        double top, length;
    } cases[] = {
        {"前墙高度=800", true, -9.72, 20.28},
        {"前墙高度=800", false, 0, 30},
        {"前墙高度=1e300", true, 0, 30}, // skipped: nothing moves
        {"台帽高=100", true, 0, 30},     // only the wall height moves the pile top
    };
    for (const Case& c : cases) {
        UShapedAbutment d;
        d.SetValue({c.entry}, c.adjust);
        EXPECT_NEAR(d.Info()->ElevaPileTop, c.top, 1e-12) << c.entry.toStdString() << c.adjust;
        EXPECT_NEAR(d.Info()->PileLength, c.length, 1e-12) << c.entry.toStdString() << c.adjust;
        EXPECT_NEAR(d.Info()->ElevaPileTop - d.Info()->PileLength, -30, 1e-12);
    }

    // Back from the levels: the wall the pile top leaves, at least 1 m.
    UShapedAbutment d;
    d.SetValue({"前墙高度=800"}, true);
    d.SetValue({"前墙高度=300"}, false);
    d.AutoAdjust();
    EXPECT_TRUE(d.GetValue().contains(QStringLiteral("前墙高度=800")));
    UShapedAbutment low;
    low.AutoAdjust(); // the levels at their defaults leave -1.72 m
    EXPECT_TRUE(low.GetValue().contains(QStringLiteral("前墙高度=100")));

    // Setting the pile top does both.
    UShapedAbutment p;
    p.setPileTopLevel(-10.12345);
    EXPECT_NEAR(p.Info()->PileLength, 19.87655, 1e-12);
    EXPECT_NEAR(p.PileTopLevel(), -10.12345, 1e-12);
    EXPECT_TRUE(p.GetValue().contains(QStringLiteral("前墙高度=840.3"))); // 8.40345 to 3 decimals
}

TEST(UShapedAbutment, OtherAccessors)
{
    UShapedAbutment d;
    EXPECT_NEAR(d.WingWallLength(), 4.65, 1e-12); // from -4.67 up to the back wall's face at -0.02
    d.setWingWallLength(5);
    EXPECT_TRUE(d.GetValue().contains(QStringLiteral("基础长度=645")));
    EXPECT_EQ(d.PileDiameter(), 0);
}

TEST(UShapedAbutment, ValuesSurviveTheirOwnListAndTheCopy)
{
    UShapedAbutment d;
    d.SetValue({"台帽高=65.5", "翼墙背坡度=2.25", "前墙高度=812.3", "支座高=15.5", "背墙高=412.25", "斜交角度=63.5",
                "台帽长=1385", "挡块间距=977", "绘图比例=80", "基础长度=0.125"},
               true);
    UShapedAbutment fresh;
    fresh.SetValue(d.GetValue(), false);
    EXPECT_EQ(fresh.GetValue(), d.GetValue());
    EXPECT_EQ(d.Clone()->GetValue(), d.GetValue());
    auto copy = std::dynamic_pointer_cast<UShapedAbutment>(d.Clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->Info(), d.Info());
    // Of the record the copy takes only what the entries set.
    EXPECT_EQ(copy->Info()->ElevaPileTop, 0);
}

TEST(UShapedAbutment, ElevationAtTheDefaults)
{
    UShapedAbutment d;
    const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(DimTexts(texts),
              (QStringList{"25", "50", "25", "50", "100", "1200", "1300", "60", "40", "75", "40", "75"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"100", {k基础厚度}},     {"1200", {-1}},           {"1300", {-1}},
        {"60", {k台帽高}},        {"40", {k翼墙上边距, k翼墙上边距}}, {"75", {k翼墙顶宽, k翼墙顶宽}},
        {"25", {-1, -1}},         {"50", {-1, -1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, text), keys) << text;
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA1", "HA2", "HB"}));
    EXPECT_NEAR(FindText(texts, "HB")->y, -7.72, 1e-12);
    EXPECT_EQ(TextsOf(texts, "glDimPo"), QStringList{"i%"});
    EXPECT_EQ(TextsOf(texts, "glDimText"), (QStringList{"路", "线", "中", "心", "线"}));
    EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->y, -2.6, 1e-12);

    const auto lines = Polylines(*b);
    ExpectNear(lines[0]->Pts(), {-6, -0.12, 0, -6, -0.72, 0, 6, -0.72, 0, 6, -0.12, 0});
    // The cap, two keys, the wall to road level, the footing, the wing walls' inner faces.
    ASSERT_EQ(lines.size(), 7u);
    ExpectNear(lines[3]->Pts(), {-6, -6.72, 0, -6, 2.9, 0, 6, 2.9, 0, 6, -6.72, 0});
    ExpectNear(lines[4]->Pts(), {-6.5, -6.72, 0, -6.5, -7.72, 0, 6.5, -7.72, 0, 6.5, -6.72, 0});
    const double d9 = 9.22 / 3;
    ExpectNear(lines[5]->Pts(), {-5.25, 2.9, 0, -5.25, 2.5, 0, -5.25 + d9, -6.72, 0});
    ExpectNear(lines[6]->Pts(), {5.25, 2.9, 0, 5.25, 2.5, 0, 5.25 - d9, -6.72, 0});
    EXPECT_EQ(lines[5]->LType, 2);

    // Alone (not for the sheet): no marks, no overall sizes, the cap height 0.5 inside the left end.
    const auto alone = DrawnTexts(*d.DrawHDM(std::nullopt, false, false, 0));
    EXPECT_EQ(DimTexts(alone), (QStringList{"100", "60", "40", "40"}));
    EXPECT_EQ(FindText(alone, "60")->x, -5.5);
    EXPECT_TRUE(TextsOf(alone, "glElevationMark").isEmpty());
    EXPECT_TRUE(TextsOf(alone, "glDimText").isEmpty());
}

TEST(UShapedAbutment, ElevationVariants)
{
    {   // Skewed 30 degrees: widths along the skewed face, "/e" on the square sizes; heights not.
        UShapedAbutment d;
        d.SetValue({"斜交角度=60"});
        const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
        const double c = std::cos(30 * kPi / 180);
        EXPECT_NEAR(Polylines(*b)[0]->Pts()[0], -6.9282, 1e-4);
        EXPECT_NEAR(Polylines(*b)[0]->Pts()[6], 6.9282, 1e-4);
        EXPECT_EQ(DimTexts(DrawnTexts(*b)), (QStringList{"25/e", "50", "25/e", "50", "100", "1200/e", "1501.1", "60",
                                                         "40", "75/e", "40", "75/e"}));
        EXPECT_NEAR(Polylines(*b)[5]->Pts()[6], -5.25 / c + 9.22 / 3, 1e-12); // the batter run not stretched
        // Drawn alone the skew does not show.
        EXPECT_EQ(DimTexts(DrawnTexts(*d.DrawHDM(std::nullopt, false, false, 0))),
                  (QStringList{"100", "60", "40", "40"}));
    }
    {   // The elevation takes the whole 80 degrees the plan stops at 70.
        UShapedAbutment d;
        d.SetValue({"斜交角度=10"});
        const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
        const glDimLinear* overall = Dim(*b, "1200/e");
        ASSERT_TRUE(overall);
        EXPECT_NEAR(overall->sPtX(), 6 / std::cos(80 * kPi / 180), 1e-9);
    }
    {   // A right-hand abutment is mirrored, all but the road centre line and its caption.
        UShapedAbutment d;
        d.Info()->LorR = 1;
        d.Info()->hCenterPos = 3;
        const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
        const auto texts = DrawnTexts(*b);
        EXPECT_NEAR(FindText(texts, "HA1")->x, 3 - 6, 1e-12);
        EXPECT_NEAR(FindText(texts, "HA2")->x, 3 + 6, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
    }
    {   // The slope mark's arrow: from the left support's slope, from the right one's when mirrored.
        const struct {
            int32_t LorR;
            double left, right;
            bool arrowRight;
        } cases[] = {{-1, 1, 0, true}, {-1, 0, -1, false}, {1, 1, 0, false}, {1, 0, -1, true}};
        for (const auto& c : cases) {
            UShapedAbutment d;
            d.Info()->LorR = c.LorR;
            d.Info()->hSupLeft = c.left;
            d.Info()->hSupRight = c.right;
            const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
            std::vector<bool> marks;
            for (const auto& el : *b->ElementS())
                if (auto po = dynamic_cast<const glDimPo*>(el.entity.get()))
                    marks.push_back(po->Right);
            EXPECT_EQ(marks, std::vector<bool>{c.arrowRight}) << c.LorR << " " << c.left << " " << c.right;
        }
    }
    {   // A single-sided bridge: the cap and wall run WidthS - 0.01 on, no right wing, no footing
        // offset on the right, the hidden beam line to the right end.
        UShapedAbutment d;
        d.Info()->BridgeType = 0;
        const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
        EXPECT_EQ(DimTexts(DrawnTexts(*b)),
                  (QStringList{"25", "50", "25", "50", "100", "1224", "1274", "60", "40", "75"}));
        const auto lines = Polylines(*b);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_NEAR(lines[0]->Pts()[6], 6.24, 1e-12);
        EXPECT_NEAR(lines[4]->Pts()[6], 6.24, 1e-12);
        int hidden = 0;
        for (const auto& el : *b->ElementS()) {
            const auto* l = dynamic_cast<const glLine*>(el.entity.get());
            if (!l || l->LType != 2)
                continue;
            ++hidden;
            EXPECT_NEAR(l->sPtX(), -5.25, 1e-12);
            EXPECT_NEAR(l->ePtX(), 6.24, 1e-12);
            EXPECT_NEAR(l->sPtY(), 2.5, 1e-12);
        }
        EXPECT_EQ(hidden, 1);
    }
}

TEST(UShapedAbutment, GroundLine)
{
    struct Case {
        const char* wall;
        double shift;
    } cases[] = {{"600", 0}, {"700", 1}, {"750", 1.5}};
    // The last segment is vertical: its mark follows the first segment, not the one before it.
    const std::vector<double> ground = {0, 0, 0, 10, 5, 0, 20, 0, 0, 20, 3, 0};
    for (const Case& c : cases) {
        UShapedAbutment d;
        d.SetValue({QStringLiteral("前墙高度=") + c.wall});
        const glBlockPtr without = d.DrawHDM(std::nullopt, false, true, 0);
        const glBlockPtr b = d.DrawHDM(ground, false, true, 0);
        ASSERT_EQ(b->Count(), without->Count() + 9) << c.wall;
        const auto* line = dynamic_cast<const glPLine*>(b->Item(without->Count() + 1).get());
        ASSERT_TRUE(line);
        ExpectNear(line->Pts(), {0, c.shift, 0, 10, 5 + c.shift, 0, 20, c.shift, 0, 20, 3 + c.shift, 0});
        const auto* start = dynamic_cast<const glLine*>(b->Item(without->Count() + 2).get());
        const auto* end = dynamic_cast<const glLine*>(b->Item(without->Count() + 6).get());
        ASSERT_TRUE(start && end);
        EXPECT_NEAR(start->sPtX(), 0.5, 1e-12);
        EXPECT_NEAR(start->sPtY(), c.shift + 0.25, 1e-12);
        EXPECT_NEAR(end->sPtX(), 19.5, 1e-12);
        EXPECT_NEAR(end->sPtY(), 3 + c.shift - 0.25, 1e-12);
    }
    // Fewer than two vertices: no ground line and nothing read past the end.
    UShapedAbutment d;
    const int none = d.DrawHDM(std::nullopt, false, true, 0)->Count();
    for (const std::vector<double>& few : {std::vector<double>{}, {1, 2, 0}, {1, 2, 0, 3}})
        EXPECT_EQ(d.DrawHDM(few, false, true, 0)->Count(), none);
}

TEST(UShapedAbutment, PlanAtTheDefaults)
{
    UShapedAbutment d;
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*plan);
    EXPECT_EQ(DimTexts(texts), (QStringList{"660", "50", "1200", "50", "1300", "50", "75", "307.3"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"660", {k基础长度}}, {"50", {k侧襟边宽, k侧襟边宽, k侧襟边宽}}, {"1200", {-1}},
        {"1300", {-1}},      {"75", {k翼墙顶宽}},                      {"307.3", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, text), keys) << text;

    // Along the road: back wall at -0.02, cap from -0.67 to 1.03, footing from -5.17 to 1.43.
    const double d9 = 9.22 / 3;
    const auto lines = Polylines(*plan);
    ASSERT_EQ(lines.size(), 4u);
    ExpectNear(lines[0]->Pts(), {-5.25 + d9, -4.67, 0, -5.25 + d9, -5.17, 0, -6.5, -5.17, 0, -6.5, 1.43, 0, 6.5, 1.43,
                                 0, 6.5, -5.17, 0, 5.25 - d9, -5.17, 0, 5.25 - d9, -4.67, 0});
    EXPECT_FALSE(lines[0]->Lclose());
    ExpectNear(lines[3]->Pts(), {5.25 - d9, -2.67, 0, -5.25 + d9, -2.67, 0, -5.25, -0.67, 0, 5.25, -0.67, 0});
    EXPECT_TRUE(lines[3]->Lclose());
    const glDimLinear* length = Dim(*plan, "660");
    EXPECT_EQ(length->sPtX(), -6.5);
    EXPECT_NEAR(length->sPtY(), -5.17, 1e-12);
    EXPECT_EQ(Dim(*plan, "1300")->TwistAngle(), 0);

    // Drawn alone: the approach slab with its length, no footing chain.
    EXPECT_EQ(DimTexts(DrawnTexts(*d.DrawPLAN(false, true, 0xFFFF00))), QStringList{"1000"});
    d.Info()->搭板长 = 0;
    EXPECT_TRUE(DimTexts(DrawnTexts(*d.DrawPLAN(false, true, 0xFFFF00))).isEmpty());
}

TEST(UShapedAbutment, PlanSkewedMirroredAndSingleSided)
{
    // Keys 1 m either side of the axis, the back wall's face 2 m up the road: the key line's far
    // end is the square point (1, 2).
    const QStringList setUp = {"斜交角度=60", "挡块间距=200"};
    auto keyEnds = [](const glBlock& b) {
        std::vector<std::pair<double, double>> out;
        for (const auto& el : *b.ElementS())
            if (auto l = dynamic_cast<const glLine*>(el.entity.get()))
                out.push_back({l->ePtX(), l->ePtY()});
        return std::vector<std::pair<double, double>>(out.end() - 4, out.end());
    };
    {
        UShapedAbutment d;
        d.SetValue(setUp);
        d.Info()->桥台偏距 = -2;
        const glBlockPtr b = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_NEAR(keyEnds(*b)[0].first, 2.3094, 1e-4);
        EXPECT_EQ(keyEnds(*b)[0].second, 2);
        const glDimLinear* side = Dim(*b, "50/e");
        ASSERT_TRUE(side);
        EXPECT_EQ(side->TwistAngle(), 30);
        EXPECT_EQ(Dim(*b, "660")->TwistAngle(), 0);
        EXPECT_NE(Dim(*b, "307.3/e"), nullptr);
    }
    {   // 80 degrees off square is drawn as 70.
        UShapedAbutment d;
        d.SetValue({"斜交角度=10"});
        const glBlockPtr b = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_EQ(Dim(*b, "1200/e")->TwistAngle(), 70);
        const double a = 70 * kPi / 180, yFF = 1.43;
        EXPECT_NEAR(Dim(*b, "1300/e")->sPtX(), -6.5 / std::cos(a) + yFF * std::tan(a), 1e-9);
    }
    {   // Right-hand: the layout mirrored left to right, the shear kept.
        UShapedAbutment d;
        d.SetValue({"斜交角度=60"});
        d.Info()->LorR = 1;
        const glBlockPtr b = d.DrawPLAN(true, true, 0xFFFF00);
        const double a = 30 * kPi / 180, x = -5.25 + 9.22 / 3, y = -4.67;
        EXPECT_NEAR(Polylines(*b)[0]->Pts()[0], -x / std::cos(a) + y * std::tan(a), 1e-9);
    }
    {   // Alone at the far end: the shear turned, the plan mirrored along the road.
        UShapedAbutment d;
        d.SetValue({"斜交角度=60"});
        d.Info()->AbutSE = 1;
        const glBlockPtr b = d.DrawPLAN(false, true, 0xFFFF00);
        const double a = 30 * kPi / 180, x = -5.25 + 9.22 / 3, y = -4.67;
        EXPECT_NEAR(Polylines(*b)[0]->Pts()[0], x / std::cos(a) - y * std::tan(a), 1e-9);
        EXPECT_NEAR(Polylines(*b)[0]->Pts()[1], -y, 1e-12);
    }
    {   // Single-sided: one wing, the outline closed by a plain end at R, the eight footing
        // dimensions kept, the last offset counted back from that end.
        UShapedAbutment d;
        d.Info()->BridgeType = 0;
        const glBlockPtr b = d.DrawPLAN(true, true, 0xFFFF00);
        EXPECT_EQ(DimTexts(DrawnTexts(*b)), (QStringList{"660", "50", "1224", "50", "1324", "50", "75", "307.3"}));
        const auto lines = Polylines(*b);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0]->Pts().size(), 15u);
        EXPECT_NEAR(lines[0]->Pts()[12], 6.24, 1e-12);
        EXPECT_NEAR(Dim(*b, "1324")->ePtX(), 6.24, 1e-12);
        EXPECT_FALSE(lines[3]->Lclose());
    }
}

TEST(UShapedAbutment, SideViewAtTheDefaults)
{
    UShapedAbutment d;
    const glBlockPtr b = d.DrawSideView();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(DimTexts(texts), (QStringList{"35", "10", "30", "35", "10", "170", "50", "60", "292", "h1", "100", "660",
                                            "50", "Ld1", "Lc1", "50", "100", "40", "400"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"35", {k支撑中心线位置, k背墙厚}},
        {"10", {-1, -1}},
        {"30", {-1}},
        {"170", {k台帽宽}},
        {"50", {k挡块高, k后襟边宽, k前襟边宽}},
        {"60", {k台帽高}},
        {"292", {-1}},
        {"h1", {-1}},
        {"100", {k基础厚度, k基础厚度}},
        {"660", {k基础长度}},
        {"Ld1", {-1}},
        {"Lc1", {-1}},
        {"40", {k翼墙上边距}},
        {"400", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, text), keys) << text;
    const DrawnText* batter = FindText(texts, "3:1");
    ASSERT_NE(batter, nullptr);
    EXPECT_NEAR(batter->x, -1.77, 1e-12);
    EXPECT_NEAR(batter->y, -3.72, 1e-12);
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 0.33, 1e-12);
    // The height chain stands 0.02 in front of the cap's edge; the wing wall's dimension spans to
    // the back wall's back face, 0.3 more than it says.
    EXPECT_NEAR(FindText(texts, "h1")->x, 1.05, 1e-12);
    EXPECT_NEAR(FindText(texts, "400")->x2 - FindText(texts, "400")->x, 4.3, 1e-12);
    EXPECT_NEAR(FindText(texts, "Lc1")->x, -2.67, 1e-12);

    // Without pavement no pavement dimension; neither skew nor hand change the view.
    d.Info()->hLayerHeightL = 0;
    d.Info()->Angle = 60;
    d.Info()->LorR = 1;
    EXPECT_EQ(DimTexts(DrawnTexts(*d.DrawSideView())),
              (QStringList{"35", "30", "35", "10", "170", "50", "60", "292", "h1", "100", "660", "50", "Ld1", "Lc1",
                           "50", "100", "40", "400"}));
    EXPECT_NEAR(FindText(DrawnTexts(*d.DrawSideView()), "Lc1")->x, -2.67, 1e-12);
}

TEST(UShapedAbutment, TheSheet)
{
    UShapedAbutment d;
    const glBlockPtr sheet = d.DrawStructure();
    ExpectA3Extent(*sheet);
    const auto texts = DrawnTexts(*sheet);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("U型台一般构造图")});
    EXPECT_EQ(FindText(texts, QStringLiteral("立 面"))->x, 155);
    EXPECT_EQ(FindText(texts, QStringLiteral("立 面"))->y, 278);
    EXPECT_EQ(FindText(texts, QStringLiteral("侧 面"))->x, 330);
    EXPECT_EQ(FindText(texts, QStringLiteral("侧 面"))->y, 278);
    EXPECT_EQ(ScaleTexts(*sheet), (QStringList{"1:100", "1:100", "1:100"}));
    // The elevation's reference on (155, 227): the cap's left top corner 60 mm left and 1.2 below.
    EXPECT_NEAR(FindText(texts, "HA2")->x, 95, 1e-9);
    EXPECT_NEAR(FindText(texts, "HA2")->y, 225.8, 1e-9);
    // The side view's origin on (330, 227).
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->x, 333.3, 1e-9);
    EXPECT_NEAR(FindText(texts, QStringLiteral("支撑中心线"))->y, 246.6, 1e-9);
    // The plan's foot on y = 26, its title 5 above its top.
    glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    plan->Change(0, 0, 0, 0, 0, 10);
    const Scope p = plan->GetScope(false);
    EXPECT_NEAR(FindText(texts, QStringLiteral("平 面"))->y, 26 + p[4] - p[1] + 5, 1e-9);
    EXPECT_NEAR(FindText(texts, "660")->x, 155 - 65, 1e-9); // the plan's footing chain
    EXPECT_NEAR(FindText(texts, "660")->y, 26 + (-5.17 - p[1] / 10) * 10, 1e-9);

    const QStringList notes = TextsOf(texts, "glText");
    EXPECT_EQ(notes.size(), 9);
    EXPECT_TRUE(notes.contains(QStringLiteral("6、桥台处支座系统高度按12cm设计,当实际支座高度与设计不符时,")));
    EXPECT_TRUE(notes.contains(QStringLiteral("5、单桩桩顶设计竖直力为3000kN,桩基按设计。")));
    EXPECT_TRUE(notes.contains(QStringLiteral("7、本图适用于桥台。")));

    UShapedAbutment skewed;
    skewed.SetValue({"斜交角度=45"});
    EXPECT_TRUE(TextsOf(DrawnTexts(*skewed.DrawStructure()), "glText").contains(QStringLiteral("8、图中 e = Cos45。")));

    // A scale that is not positive, or below 1, is drawn and kept as 100.
    for (const char* scale : {"绘图比例=0", "绘图比例=1e-300", "绘图比例=-50"}) {
        UShapedAbutment z;
        z.SetValue({scale});
        EXPECT_EQ(ScaleTexts(*z.DrawStructure()), (QStringList{"1:100", "1:100", "1:100"})) << scale;
        EXPECT_TRUE(z.GetValue().contains(QStringLiteral("绘图比例=100"))) << scale;
    }
    UShapedAbutment half;
    half.SetValue({"绘图比例=50"});
    const glBlockPtr halfSheet = half.DrawStructure();
    EXPECT_EQ(ScaleTexts(*halfSheet), (QStringList{"1:50", "1:50", "1:50"}));
    EXPECT_NEAR(FindText(DrawnTexts(*halfSheet), "HA2")->x, 155 - 120, 1e-9);

    // A copy draws the same sheet.
    d.SetValue({"斜交角度=70", "台帽长=1400", "前墙高度=650"}, true);
    EXPECT_EQ(TextsOf(DrawnTexts(*d.Clone()->DrawStructure())), TextsOf(DrawnTexts(*d.DrawStructure())));
}
