// The square-column pier (302): its grid lists, value entries with the spacing list and its cap
// check, the three views and the sheet, to the digit.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "KeyHash.h"
#include "NotifierScope.h"
#include "PierChecks.h"
#include "SquareColumnPier.h"
#include "glLine.h"
#include "glPLine.h"

#include <gtest/gtest.h>
#include <cmath>
#include <set>

namespace {

const QStringList kDefaults = {
    "支座高=15",          "支座布置=0",         "支座纵向间距=95",    "设置盖梁=1",        "盖梁宽度=1300",
    "盖梁厚度=190",       "盖梁中部高=150",     "盖梁端部高=60",      "左悬臂长=150",      "右悬臂长=150",
    "设置挡块=1",         "挡块高=30",          "挡块上部宽=20",      "挡块下部宽=20",     "桥墩间距布置=850",
    "桥墩横向宽=130",     "桥墩纵向宽=130",     "墩身倒角形式=2",     "直线倒角横向宽=10", "直线倒角纵向宽=10",
    "圆弧倒角半径=10",    "设置桥墩系梁=0",     "桥墩系梁位置=1000",  "桥墩系梁宽=80",     "桥墩系梁高=110",
    "设置墩顶扩头=0",     "扩头横向宽=150",     "扩头纵向宽=150",     "扩头过渡形式=1",    "扩头等宽段高=33",
    "扩头渐变段高=67",    "桩基直径=150",       "设置桩基系梁=1",     "桩基系梁宽=100",    "桩基系梁高=130",
    "承台横向宽=230",     "承台纵向宽=230",     "承台厚度=200",       "桩基横向排数=0",    "桩基纵向排数=0",
    "桩基横向间距=390",   "桩基纵向间距=390",   "ScaleStr=100",       "斜交角度=90",
};

const QString kTooFar = QStringLiteral("独柱墩时输入0，其他情况间距和为：840");

int32_t Hash(const char* key) { return KeyHash(QString::fromUtf8(key)); }

double CosDeg(double a) { return std::cos(a * 3.14159265358979 / 180); }

std::unique_ptr<SquareColumnPier> With(const QStringList& entries, bool adjust = false)
{
    auto d = std::make_unique<SquareColumnPier>();
    d->SetValue(entries, adjust);
    return d;
}

std::vector<DrawnText> Elevation(SquareColumnPier& d, bool sheet = true)
{
    return DrawnTexts(*d.DrawHDM(std::nullopt, false, sheet, 0));
}

// The break symbols of a view: red polylines of six vertices.
int BreakLines(const glBlock& b)
{
    int n = 0;
    for (const glPLine* p : Polylines(b))
        n += p->lColor == 255 && p->VertexCount() == 6;
    return n;
}

// The x of every level mark whose text starts with `prefix`, in drawing order.
std::vector<double> MarksAt(const std::vector<DrawnText>& texts, const QString& prefix)
{
    std::vector<double> xs;
    for (const DrawnText& t : texts)
        if (t.kind.startsWith("glElevationMark") && t.text.startsWith(prefix))
            xs.push_back(t.x);
    return xs;
}

} // namespace

TEST(SquareColumnPier, GridListsAndTheirPickKeys)
{
    SquareColumnPier d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 43);
    EXPECT_EQ(d.GetParam(1).size(), 9);
    EXPECT_EQ(d.GetParam(2).size(), 15);
    EXPECT_EQ(d.GetParam(3), QStringList{QStringLiteral("&一般构造图&绘图比例=ScaleStr=1")});
    EXPECT_TRUE(d.GetParam(7).isEmpty());
    EXPECT_EQ(full[3], QStringLiteral("&盖梁&是否设置盖梁{否;4-13#0;24-29#1|是;4-13#1;24-29#0}=设置盖梁"));
    EXPECT_EQ(d.GetParam(2)[0], QStringLiteral("&盖梁&是否设置盖梁{否;1-8#0|是;1-8#1}=设置盖梁"));

    // The pick key each grid row carries; 0 stands for the hash of the row's own key.
    const std::vector<int32_t> picks = {
        46392250,   0,          464711366,  0,          12523208,   12378097,   184120662,  1343745009, 2043270211,
        9928038,    0,          1191433422, 0,          38492565,   1703892917, 450069428,  1107839842, 1335600145,
        81776656,   154269605,  1200011838, 0,          1712058678, 183624490,  183624259,  0,          1179726379,
        2006277674, 0,          1968387507, 1283446413, 533464488,  0,          690565506,  690565275,  1873065745,
        619242256,  1798749346, 548901970,  161528977,  548663241,  161290248,  2001433019,
    };
    const std::vector<ParamRow> rows = CheckedPickKeys(d, picks, 4);
    ASSERT_EQ(rows.size(), 43u);
    // The spacing list is a text row with its help text.
    EXPECT_FALSE(rows[20].IsNumeric);
    EXPECT_EQ(rows[20].Kind, ParamModel::TextBox);
    EXPECT_EQ(rows[20].Key, QStringLiteral("桥墩间距布置"));
    EXPECT_EQ(rows[20].Help, QStringLiteral("独墩:输入0； 双墩:输入间距； 多墩:输入200+300"));

    // Loaded into the grid, the defaults' choices leave exactly these rows read-only.
    EXPECT_EQ(ReadOnlyRows(d), (std::vector<int>{2, 17, 18, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 41}));
}

TEST(SquareColumnPier, ValuesAtCreationSurviveTheirListAndTheCopy)
{
    SquareColumnPier d;
    EXPECT_EQ(d.GetValue(), kDefaults);
    SquareColumnPier fresh;
    fresh.SetValue(d.GetValue(), false);
    EXPECT_EQ(fresh.GetValue(), kDefaults);
    EXPECT_EQ(d.Clone()->GetValue(), kDefaults);

    QStringList messages;
    const NotifierScope quiet([&](const QString& text, const QString&) { messages << text; });
    d.SetValue({"桥墩间距布置=200+300.5+250", "桩基横向排数=2", "桩基纵向排数=1", "斜交角度=63.5", "ScaleStr=80",
                "桩基直径=133.3", "设置盖梁=0", "设置墩顶扩头=1", "墩身倒角形式=1", "设置桥墩系梁=1"},
               true);
    SquareColumnPier again;
    again.SetValue(d.GetValue(), false);
    EXPECT_EQ(again.GetValue(), d.GetValue());
    const SubStrPtr copy = d.Clone();
    EXPECT_EQ(copy->GetValue(), d.GetValue());
    auto* square = dynamic_cast<SquareColumnPier*>(copy.get());
    ASSERT_NE(square, nullptr);
    EXPECT_NE(&square->Info(), &d.Info()); // its own record
    EXPECT_EQ(square->Info().Angle, 63.5);
    EXPECT_EQ(ValueOf(d, "桥墩间距布置"), "200+300.5+250");
}

TEST(SquareColumnPier, EntriesAndWhatTheyStore)
{
    const QString hundredAndOne = QStringList(101, "200").join('+');
    struct Case {
        QStringList setUp; // applied first, without adjusting
        QStringList entries;
        bool adjust;
        QStringList expected; // entries GetValue reports afterwards
        QStringList messages; // what the engineer is told
    } cases[] = {
        // The spacing list: positive pieces kept in order, anything else contributes nothing.
        {{}, {"桥墩间距布置=200+300"}, false, {"桥墩间距布置=200+300"}, {}},
        {{}, {"桥墩间距布置=200+abc+-50+300"}, false, {"桥墩间距布置=200+300"}, {}},
        {{}, {"桥墩间距布置=0"}, false, {"桥墩间距布置=0"}, {}},
        {{}, {"桥墩间距布置=abc"}, false, {"桥墩间距布置=0"}, {}},
        // Checked against the cap beam (13 - 1.3 - 1.5 - 1.5 - 0.3 = 8.4) while adjusting only, and
        // only with a cap; the list stays as entered, also for a single column with a cap.
        {{}, {"桥墩间距布置=840"}, true, {"桥墩间距布置=840"}, {}},
        {{}, {"桥墩间距布置=850"}, true, {"桥墩间距布置=850"}, {kTooFar}},
        {{}, {"桥墩间距布置=0"}, true, {"桥墩间距布置=0"}, {kTooFar}},
        {{}, {"桥墩间距布置=420+420"}, true, {"桥墩间距布置=420+420"}, {}},
        {{}, {"桥墩间距布置=850"}, false, {"桥墩间距布置=850"}, {}},
        {{"设置盖梁=0"}, {"桥墩间距布置=850"}, true, {"桥墩间距布置=850"}, {}},
        // Mended: a piece beyond 1e6 cm counts as no number (its sum would be infinite), and an
        // entry of more than 100 spacings is refused; the check then runs on the list kept.
        {{}, {"桥墩间距布置=1e300+840"}, true, {"桥墩间距布置=840"}, {}},
        {{}, {"桥墩间距布置=" + hundredAndOne}, true, {"桥墩间距布置=850"}, {kTooFar}},
        {{"桥墩间距布置=840"}, {"桥墩间距布置=" + hundredAndOne}, true, {"桥墩间距布置=840"}, {}},
        // An entry without "=" leaves the list as it was; adjusting checks it as kept.
        {{}, {"桥墩间距布置"}, true, {"桥墩间距布置=850"}, {kTooFar}},
        // A list of one spacing (or none) follows the cantilevers, a longer one stays; no test of
        // the cap.
        {{}, {"左悬臂长=200"}, true, {"桥墩间距布置=790", "左悬臂长=200"}, {}},
        {{"桥墩间距布置=0"}, {"左悬臂长=200"}, true, {"桥墩间距布置=790"}, {}},
        {{"桥墩间距布置=400+400"}, {"左悬臂长=200"}, true, {"桥墩间距布置=400+400"}, {}},
        {{"设置盖梁=0"}, {"右悬臂长=100"}, true, {"桥墩间距布置=890"}, {}},
        {{}, {"左悬臂长=200"}, false, {"桥墩间距布置=850"}, {}},
        // The cap, its width and the column width move nothing else.
        {{}, {"盖梁宽度=1400", "桥墩横向宽=150"}, true, {"桥墩间距布置=850", "桥墩系梁高=110", "左悬臂长=150"}, {}},
        {{"设置墩顶扩头=1"}, {"设置盖梁=1"}, true, {"设置墩顶扩头=1"}, {}},
        {{}, {"盖梁厚度=200"}, true, {"支座纵向间距=100"}, {}},
        // Row counts: the entry plus 1, halves to even, at most 10; the pile cap follows.
        {{}, {"桩基横向排数=2"}, true, {"桩基横向排数=2", "承台横向宽=1030"}, {}},
        {{}, {"桩基横向排数=12"}, true, {"桩基横向排数=9", "承台横向宽=3760"}, {}},
        {{}, {"桩基纵向排数=1.5"}, true, {"桩基纵向排数=1", "承台纵向宽=640"}, {}},
        {{}, {"桩基纵向间距=400"}, true, {"承台纵向宽=250"}, {}},
        {{"桩基横向排数=1"}, {"桩基横向间距=400"}, true, {"承台横向宽=650"}, {}},
        // The pile diameter moves both tie beam sizes, the spacings and the pile cap.
        {{},
         {"桩基直径=110"},
         true,
         {"桩基系梁高=90", "桩基系梁宽=70", "桩基横向间距=330", "桩基纵向间距=330", "承台横向宽=210", "承台纵向宽=210",
          "承台厚度=170"},
         {}},
        {{}, {"桩基直径=110"}, false, {"桩基系梁高=130", "承台厚度=200"}, {}},
        // A value that is no number keeps the parameter, yet what depends on the key follows.
        {{"支座纵向间距=50"}, {"盖梁厚度=abc"}, true, {"盖梁厚度=190", "支座纵向间距=95"}, {}},
        {{}, {"支座高=abc", "设置盖梁=x"}, true, {"支座高=15", "设置盖梁=1"}, {}},
        {{}, {"scalestr=200"}, false, {"ScaleStr=200"}, {}},
        {{}, {"支座布置=2.5"}, false, {"支座布置=2"}, {}},
        // The guards: a skew outside [0.5, 179.5] and a length beyond 1e6 cm are refused; a count
        // is held between one row and ten before it is kept.
        {{}, {"斜交角度=0"}, false, {"斜交角度=90"}, {}},
        {{}, {"斜交角度=180"}, false, {"斜交角度=90"}, {}},
        {{}, {"斜交角度=1e6"}, false, {"斜交角度=90"}, {}},
        {{}, {"斜交角度=60"}, false, {"斜交角度=60"}, {}},
        {{}, {"盖梁宽度=2e6"}, false, {"盖梁宽度=1300"}, {}},
        {{}, {"盖梁宽度=-1e6"}, false, {"盖梁宽度=-1000000"}, {}},
        {{}, {"桩基纵向排数=1e12"}, false, {"桩基纵向排数=9"}, {}},
        {{}, {"桩基纵向排数=-2147483649"}, false, {"桩基纵向排数=0"}, {}},
        {{}, {"桩基纵向排数=-2147483650"}, false, {"桩基纵向排数=0"}, {}},
        {{}, {"桩基横向排数=-5"}, false, {"桩基横向排数=0"}, {}},
    };
    for (const Case& c : cases) {
        QStringList messages, titles;
        const NotifierScope notify([&](const QString& text, const QString& title) {
            messages << text;
            titles << title;
        });
        SquareColumnPier d;
        d.SetValue(c.setUp, false);
        d.SetValue(c.entries, c.adjust);
        const QStringList values = d.GetValue();
        const std::string what = c.entries.join(",").left(60).toStdString() + (c.adjust ? " adjusting" : "");
        for (const QString& want : c.expected)
            EXPECT_TRUE(values.contains(want)) << what << " -> " << want.toStdString();
        EXPECT_EQ(messages, c.messages) << what;
        for (const QString& t : titles)
            EXPECT_EQ(t, QStringLiteral("柱式墩设计"));
    }
    for (const QStringList& nothing : {QStringList{"XYZ=1"}, QStringList{"=5"}, QStringList{""}}) {
        SquareColumnPier d;
        d.SetValue(nothing, true);
        EXPECT_EQ(d.GetValue(), kDefaults);
        EXPECT_TRUE(d.Info() == SubInfo());
    }
}

TEST(SquareColumnPier, AutoAdjustRecomputesEveryDependentSize)
{
    auto d = With({"盖梁宽度=1400", "桥墩横向宽=150", "桥墩间距布置=400+400", "桩基直径=120", "桩基横向排数=1"});
    d->AutoAdjust(12345); // the key is not read
    const QStringList v = d->GetValue();
    // (14 - 0.3 - 1.5 - 8) / 2; the tie beams from 1.5 and 1.2; piles 3.6 apart.
    for (const char* want : {"支座纵向间距=95", "左悬臂长=210", "右悬臂长=210", "桥墩系梁高=130", "桥墩系梁宽=100",
                             "桩基系梁高=100", "桩基系梁宽=80", "桩基横向间距=360", "桩基纵向间距=360",
                             "承台横向宽=580", "承台纵向宽=220", "承台厚度=190", "桥墩间距布置=400+400"})
        EXPECT_TRUE(v.contains(QString::fromUtf8(want))) << want;
}

TEST(SquareColumnPier, ElevationAtTheDefaults)
{
    SquareColumnPier d;
    const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
    const auto texts = DrawnTexts(*b);
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"60", {Hash("盖梁端部高")}},
        {"90", {-1}},
        {"150", {184120662, 2043270211, 9928038}},
        {"30", {1191433422}},
        {"20", {38492565, 38492565}},
        {"1300", {12523208}},
        {"225", {-1, -1}},
        {"H2", {-1}},
        {"H1", {-1}},
        {"130", {1703892917, 1703892917, 690565275}},
        {"850", {1200011838}},
        {"230", {1873065745, 1873065745}},
        {"200", {1798749346, 1798749346}},
        {"D150", {533464488, 533464488}},
        {"L2", {-1}},
        {"L1", {-1}},
        {"650", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA2", "HA1", "HB2", "HC2", "HB1", "HC1"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HD2", "HD1"}));
    EXPECT_EQ(TextsOf(texts, "glDimText"), (QStringList{"路", "线", "中", "心", "线"}));

    // Two columns 8.5 apart about the axis, their tops under the cap's middle (0.15 + 1.5); the
    // pile caps 6 lower, the pile tips 2 + 3.5 below them, right of the pile.
    EXPECT_EQ(MarksAt(texts, "HB"), (std::vector<double>{-4.25, 4.25}));
    EXPECT_NEAR(FindText(texts, "HB2")->y, -1.65, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC1")->y, -7.65, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD2")->x, -4.25 + 0.75, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD2")->y, -13.15, 1e-12);
    // The cantilever rows from the cap's ends to the outer column axes, the spacing between them.
    EXPECT_EQ(FindText(texts, "225")->x, -6.5);
    EXPECT_EQ(FindText(texts, "225")->x2, -4.25);
    EXPECT_EQ(FindText(texts, "850")->x, -4.25);
    EXPECT_EQ(FindText(texts, "850")->x2, 4.25);
    // Row H from the column top to the pile cap at the pile cap's left edge.
    const DrawnText* h2 = FindText(texts, "H2");
    EXPECT_EQ(h2->x, -4.25 - 1.15);
    EXPECT_NEAR(h2->y2, -7.65, 1e-12);
    // Column axes from 0.3 under the cap top to 0.3 below the shafts, then the piles', the road's.
    std::vector<double> axes;
    for (const glLine* l : EntitiesOf<glLine>(*b))
        if (l->lColor == 255 && l->LType == 1)
            axes.push_back(l->sPtX());
    EXPECT_EQ(axes, (std::vector<double>{-4.25, -4.25, 4.25, 4.25, 0}));
    // The pile tie beam between the pile caps, its height at the left one's right edge.
    const DrawnText* tie = &*std::find_if(texts.begin(), texts.end(),
                                          [](const DrawnText& t) { return t.pick == 690565275; });
    EXPECT_EQ(tie->x, -4.25 + 1.15);
    EXPECT_NEAR(tie->y2, -7.65 - 1.3, 1e-12);
    // Each shaft broken once, across 1.3 x its width.
    EXPECT_EQ(BreakLines(*b), 4);
    EXPECT_NEAR(d.PierHeight(), -1.65, 1e-12);
}

TEST(SquareColumnPier, ElevationColumnRows)
{
    struct Case {
        QStringList entries;
        std::vector<double> columns; // the x of "HB" marks, left to right
        QStringList labels;          // the "HB" marks' texts in drawing order
        std::vector<const char*> shown;
    } cases[] = {
        // One column with a cap: on the axis shifted by half the cantilevers' difference.
        {{"桥墩间距布置=0"}, {0}, {"HB1"}, {"H1", "HC1", "HD1", "L1"}},
        {{"桥墩间距布置=0", "左悬臂长=200", "右悬臂长=100"}, {0.5}, {"HB1"}, {"H1", "L1"}},
        {{"桥墩间距布置=", "设置盖梁=0", "左悬臂长=200"}, {0}, {"HB1"}, {"H1", "L1"}},
        // Three columns under a 12 m cap with 1 m cantilevers: the rows D and E read 100.
        {{"桥墩间距布置=500+500", "盖梁宽度=1200", "左悬臂长=100", "右悬臂长=100"},
         {-5, 0, 5},
         {"HB3", "HB2", "HB1"},
         {"H3", "L3", "HD3", "100", "500"}},
        // Unequal cantilevers keep their lengths from the cap's ends.
        {{"桥墩间距布置=500", "左悬臂长=150", "右悬臂长=50"}, {-2, 3}, {"HB2", "HB1"}, {"HC2", "450", "350"}},
        // Without a cap the row stays on the axis whatever the cantilevers say.
        {{"设置盖梁=0", "左悬臂长=300"}, {-4.25, 4.25}, {"HB2", "HB1"}, {"425"}},
    };
    for (const Case& c : cases) {
        auto d = With(c.entries);
        const auto texts = Elevation(*d);
        const std::string what = c.entries.join(",").toStdString();
        EXPECT_EQ(MarksAt(texts, "HB"), c.columns) << what;
        QStringList labels;
        for (const DrawnText& t : texts)
            if (t.text.startsWith("HB"))
                labels << t.text;
        EXPECT_EQ(labels, c.labels) << what;
        for (const char* text : c.shown)
            EXPECT_NE(FindText(texts, QString::fromUtf8(text)), nullptr) << what << " " << text;
        // A spacing dimension between every two neighbours.
        size_t spacings = 0;
        for (const DrawnText& t : texts)
            spacings += t.pick == Hash("桥墩间距布置");
        EXPECT_EQ(spacings, c.columns.size() - 1) << what;
    }
    // Rows D and E of the three columns.
    auto three = With({"桥墩间距布置=500+500", "盖梁宽度=1200", "左悬臂长=100", "右悬臂长=100"});
    EXPECT_EQ(PicksOf(Elevation(*three), "100"), (std::vector<int32_t>{2043270211, 9928038, -1, -1}));
}

TEST(SquareColumnPier, ElevationVariants)
{
    {   // Skewed 30 degrees on the sheet: every x divided by cos 30, the lengths across with "/e";
        // the column and pile cap widths keep their sizes.
        auto d = With({"斜交角度=60"});
        const auto texts = Elevation(*d);
        for (const char* t : {"850/e", "225/e", "1300/e", "650/e", "130", "230"})
            EXPECT_NE(FindText(texts, QString::fromUtf8(t)), nullptr) << t;
        EXPECT_NEAR(FindText(texts, "HB2")->x, -4.25 / CosDeg(30), 1e-12);
        EXPECT_NEAR(FindText(texts, "HD1")->x, 4.25 / CosDeg(30) + 0.75, 1e-12);
    }
    {   // Not skewed off the sheet, and at an angle of 10 by cos 80 (the plan stops at 70).
        auto d = With({"斜交角度=10"});
        EXPECT_NEAR(FindText(Elevation(*d), "HB1")->x, 4.25 / CosDeg(80), 1e-9);
        EXPECT_NEAR(FindText(Elevation(*d, false), "850")->x2, 4.25, 1e-12);
    }
    {   // A tie beam halfway down the drawn shafts, whatever its real position: its height midway,
        // its position at the first column's face; two pairs of breaks in every face.
        auto d = With({"设置桥墩系梁=1", "桥墩系梁位置=300"});
        const glBlockPtr b = d->DrawHDM(std::nullopt, false, true, 0);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(PicksOf(texts, "110"), std::vector<int32_t>{Hash("桥墩系梁高")});
        EXPECT_EQ(FindText(texts, "110")->x, 0);
        EXPECT_NEAR(FindText(texts, "110")->y, -1.65 - 2.45, 1e-12);
        EXPECT_NEAR(FindText(texts, "110")->y2, -1.65 - 3.55, 1e-12);
        const DrawnText* at = FindText(texts, "300");
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->pick, Hash("桥墩系梁位置"));
        EXPECT_EQ(at->x, -4.25 + 0.65);
        EXPECT_NEAR(at->y, -4.1, 1e-12);
        EXPECT_NEAR(at->y2, -1.65, 1e-12);
        EXPECT_EQ(BreakLines(*b), 8);
        int beams = 0;
        for (const glPLine* p : Polylines(*b))
            if (p->VertexCount() == 4 && p->lColor == 0xFFFF00 && std::fabs(p->Pts()[0] + 3.6) < 1e-12) {
                ++beams;
                ExpectNear(p->Pts(), {-3.6, -4.1, 0, -3.6, -5.2, 0, 3.6, -5.2, 0, 3.6, -4.1, 0}, 1e-12);
            }
        EXPECT_EQ(beams, 1);
    }
    {   // Flared heads without a cap: the position from the flare's edge; the head's sizes.
        auto d = With({"设置盖梁=0", "设置墩顶扩头=1", "设置桥墩系梁=1"});
        const glBlockPtr b = d->DrawHDM(std::nullopt, false, true, 0);
        const auto texts = DrawnTexts(*b);
        const DrawnText* at = FindText(texts, "1000");
        EXPECT_EQ(at->x, -4.25 + 0.75);
        EXPECT_NEAR(at->y, -0.15 - 1 - 2.45, 1e-12);
        EXPECT_NEAR(at->y2, -0.15, 1e-12);
        EXPECT_EQ(PicksOf(texts, "150"), (std::vector<int32_t>{1179726379, 1179726379}));
        EXPECT_EQ(PicksOf(texts, "33"), (std::vector<int32_t>{1968387507, 1968387507}));
        EXPECT_EQ(PicksOf(texts, "67"), (std::vector<int32_t>{1283446413, 1283446413}));
        // The pile caps 6 below the shafts, which start under the head.
        EXPECT_NEAR(FindText(texts, "HC1")->y, -0.15 - 1 - 6, 1e-12);
        // The head's arcs: rising 0.67 over 0.1.
        const glPLine* head = Polylines(*b)[0];
        const double bulge = 6.7 - std::sqrt(6.7 * 6.7 + 1);
        EXPECT_NEAR(head->Pts()[2], bulge, 1e-12);
        EXPECT_NEAR(head->Pts()[14], bulge, 1e-12);
        // No road offset to a cap; from the outer column (4.25 right) to the road centre.
        EXPECT_EQ(FindText(texts, "650"), nullptr);
        EXPECT_EQ(FindText(texts, "425")->x, 4.25);
    }
    {   // Mended: a flare too steep to measure (its bulge no number) is drawn with straight sides.
        auto d = With({"设置盖梁=0", "设置墩顶扩头=1", "桥墩横向宽=1e-302", "扩头横向宽=0", "扩头渐变段高=1e6"});
        const glBlockPtr b = d->DrawHDM(std::nullopt, false, true, 0);
        const glPLine* head = Polylines(*b)[0];
        for (double v : head->Pts())
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(head->Pts()[2], 0);
        EXPECT_EQ(head->Pts()[14], 0);
    }
    {   // The plain elevation: no marks, labels or road line; the cap depths at the deck's left
        // edge, the end depth with pick key 8; the real height and the pile length on request.
        auto d = With({"斜交角度=60"});
        d->Info().ElevaPier = 20;
        d->Info().ElevaPileTop = 10;
        const auto texts = DrawnTexts(*d->DrawHDM(std::nullopt, true, false, 0));
        EXPECT_TRUE(TextsOf(texts, "glElevationMark").isEmpty());
        EXPECT_TRUE(TextsOf(texts, "glElevationMark2").isEmpty());
        EXPECT_TRUE(TextsOf(texts, "glDimText").isEmpty());
        for (const char* none : {"H1", "L1", "HB1", "850/e"})
            EXPECT_EQ(FindText(texts, QString::fromUtf8(none)), nullptr) << none;
        EXPECT_EQ(PicksOf(texts, "60"), std::vector<int32_t>{8});
        EXPECT_EQ(FindText(texts, "60")->x, -5.5);
        EXPECT_NE(FindText(texts, "90"), nullptr);
        EXPECT_NE(FindText(texts, "835"), nullptr); // 20 - 0.15 - 1.5 - 10
        EXPECT_NE(FindText(texts, "3000"), nullptr);
        EXPECT_NE(FindText(texts, "850"), nullptr);
        EXPECT_EQ(PicksOf(texts, "225"), (std::vector<int32_t>{-1, -1}));
        EXPECT_NEAR(d->PierHeight(), 8.35, 1e-12);
        d->Info().ElevaPierLR = -0.123;
        EXPECT_NE(FindText(DrawnTexts(*d->DrawHDM(std::nullopt, false, false, 0)), "12"), nullptr);
    }
    {   // A right-hand pier is mirrored, all but the road centre line with its caption.
        SquareColumnPier d;
        d.Info().LorR = 1;
        d.Info().hCenterPos = 3;
        const auto texts = Elevation(d);
        EXPECT_NEAR(FindText(texts, "HB2")->x, 3 + 4.25, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
        EXPECT_NE(FindText(texts, "950"), nullptr); // |-1 x 3 - 6.5|
    }
    {   // A ground line of two points, raised by the real height less the drawn column, with a
        // mark 0.5 inside each end.
        SquareColumnPier d;
        const glBlockPtr b = d.DrawHDM(std::vector<double>{-10, -2, 0, 10, -3, 0}, false, true, 0);
        const glPLine* g = Polylines(*b).back();
        EXPECT_EQ(g->lColor, 0x808080);
        ExpectNear(g->Pts(), {-10, -2 - 1.65 - 6, 0, 10, -3 - 1.65 - 6, 0});
        EXPECT_EQ(b->Count(), d.DrawHDM(std::nullopt, false, true, 0)->Count() + 9);
        EXPECT_NEAR(EntitiesOf<glLine>(*b)[EntitiesOf<glLine>(*b).size() - 8]->sPtX(), -9.5, 1e-12);
    }
}

TEST(SquareColumnPier, PlanAtTheDefaultsAndSkewed)
{
    SquareColumnPier d;
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*plan);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"),
              (QStringList{"20", "20", "1300", "190", "225", "225", "230", "230", "850", "230", "230"}));
    EXPECT_EQ(PicksOf(texts, "225"), (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(PicksOf(texts, "850"), std::vector<int32_t>{1200011838});
    EXPECT_EQ(PicksOf(texts, "230"), (std::vector<int32_t>{1873065745, 619242256, 1873065745, 619242256}));
    // A right crossing: the cap a rectangle, the columns dashed under it with their arc corners.
    const auto lines = Polylines(*plan);
    ExpectNear(lines[0]->Pts(), {-6.5, -0.95, 0, -6.5, 0.95, 0, 6.5, 0.95, 0, 6.5, -0.95, 0});
    std::vector<double> columns;
    for (const glPLine* p : lines)
        if (p->LType == 2 && p->VertexCount() == 8)
            columns.push_back(p->Pts()[0] + 0.65);
    ExpectNear(columns, {-4.25, 4.25});
    // The pile tie beam between the pile caps, which leave it a gap in their facing edges.
    int tieLines = 0;
    for (const glLine* l : EntitiesOf<glLine>(*plan))
        tieLines += l->LType == 0 && std::fabs(std::fabs(l->sPtY()) - 0.5) < 1e-12 &&
                    std::fabs(l->sPtX() - 3.1) < 1e-12 && std::fabs(l->ePtX() + 3.1) < 1e-12;
    EXPECT_EQ(tieLines, 2);
    const glPLine* secondCap = lines[lines.size() - 2]; // its lower edge: open on the left only
    EXPECT_NEAR(secondCap->Pts()[1], -0.5, 1e-12);
    EXPECT_NEAR(secondCap->Pts()[10], 0, 1e-12);
    const glLine* axis = EntitiesOf<glLine>(*plan).back();
    EXPECT_EQ(axis->lColor, 255);
    EXPECT_NEAR(axis->sPtX(), -6.7, 1e-12);

    ExpectSkewedCapPlans<SquareColumnPier>("20", 13, 1.9);
    // The spacing on the cap's upper edge from the first column's axis, skewed and mirrored.
    for (int32_t lorR : {-1, 1}) {
        auto s = With({"斜交角度=60"});
        s->Info().LorR = lorR;
        const glBlockPtr b = s->DrawPLAN(true, true, 0xFFFF00);
        const auto texts = DrawnTexts(*b);
        const DrawnText* spacing = FindText(texts, "850/e");
        ASSERT_NE(spacing, nullptr);
        const double a = 30 * 3.14159265358979 / 180;
        const double first = -4.25 / std::cos(a) + std::tan(lorR > 0 ? -a : a) * 0.95;
        EXPECT_NEAR(spacing->x, lorR > 0 ? -first : first, 1e-12) << lorR;
        EXPECT_EQ(spacing->pick, 1200011838);
    }
}

TEST(SquareColumnPier, PlanVariants)
{
    {   // The cap not drawn on a skewed pier: no cap or its dimensions, the columns still dashed, the
        // spacing still on the cap's edge line, stretched but without "/e"; the axis drawn.
        auto d = With({"斜交角度=60"});
        const glBlockPtr b = d->DrawPLAN(true, false, 0xFFFF00);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"230", "230", "850", "230", "230"}));
        const DrawnText* s = FindText(texts, "850");
        EXPECT_NEAR(s->x, -4.25 / CosDeg(30) + std::tan(30 * 3.14159265358979 / 180) * 0.95, 1e-12);
        EXPECT_EQ(s->y, 0.95);
        int dashed = 0;
        for (const glPLine* p : Polylines(*b))
            dashed += p->LType == 2 && p->lColor == 0xFFFF00;
        EXPECT_EQ(dashed, 2);
        EXPECT_NEAR(EntitiesOf<glLine>(*b).back()->sPtX(), -6.5 / CosDeg(30) - 0.2, 1e-12);
    }
    {   // No cap, unequal cantilevers: the columns shifted by their half difference (the elevation's
        // are not); white flared heads; the axis over the row and a pile beyond it.
        auto d = With({"设置盖梁=0", "左悬臂长=300", "设置墩顶扩头=1"});
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        const auto lines = Polylines(*b);
        ExpectNear({lines[0]->Pts()[0], lines[1]->Pts()[0]}, {-3.5 - 0.75, -3.5 - 0.65});
        EXPECT_EQ(lines[0]->lColor, 0xFFFFFF);
        EXPECT_EQ(lines[0]->LType, 0);
        EXPECT_EQ(lines[1]->LType, 2);
        EXPECT_NEAR(EntitiesOf<glLine>(*b).back()->sPtX(), -(4.25 + 1.5) - 0.2, 1e-12);
        EXPECT_EQ(FindText(DrawnTexts(*b), "225"), nullptr);
    }
    {   // A tie beam as two dashed lines between the column faces; three by three piles a cap.
        auto d = With({"设置桥墩系梁=1", "桩基横向排数=2", "桩基纵向排数=2"}, true);
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        int beam = 0;
        for (const glLine* l : EntitiesOf<glLine>(*b))
            beam += l->LType == 2 && std::fabs(std::fabs(l->sPtY()) - 0.4) < 1e-12 &&
                    std::fabs(l->sPtX() + 3.6) < 1e-12 && std::fabs(l->ePtX() - 3.6) < 1e-12;
        EXPECT_EQ(beam, 2);
        EXPECT_EQ(EntitiesOf<glCircle>(*b).size(), 18u);
    }
    {   // A right-hand pier: mirrored about the axis.
        SquareColumnPier d;
        d.Info().LorR = 1;
        d.SetValue({"左悬臂长=300"});
        const auto texts = DrawnTexts(*d.DrawPLAN(true, true, 0xFFFF00));
        EXPECT_NEAR(FindText(texts, "850")->x, 4.25 - 0.75, 1e-12);
    }
}

TEST(SquareColumnPier, SideView)
{
    SquareColumnPier d;
    const glBlockPtr b = d.DrawSideView();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"),
              (QStringList{"190", "30", "60", "90", "150", "130", "200", "100", "130", "230", "D150"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"190", {12378097}}, {"30", {1191433422}},         {"60", {1343745009}},  {"150", {184120662}},
        {"200", {1798749346}}, {"100", {690565506}}, {"130", {450069428, 690565275}}, {"230", {619242256}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    // "HC" and "HD" without a column number.
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC", "HD"}));
    EXPECT_NEAR(FindText(texts, "HC")->y, -7.65, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD")->y, -7.65 - 2 - 3.5, 1e-12);
    ExpectNear(Polylines(*b).back()->Pts(), {-3, -7.35, 0, 3, -7.35, 0});
    EXPECT_EQ(BreakLines(*b), 2);

    struct Case {
        QStringList entries;
        std::vector<double> bearing; // the first red rectangle
        QStringList dims;            // the dimensions up to the column's width
    } cases[] = {
        // One bearing 0.3 narrower than the column.
        {{"设置盖梁=0"}, {0.5, 0, 0, 0.5, -0.15, 0, -0.5, -0.15, 0, -0.5, 0, 0}, {"130"}},
        {{"设置盖梁=0", "桥墩纵向宽=200"}, {0.85, 0, 0, 0.85, -0.15, 0, -0.85, -0.15, 0, -0.85, 0, 0}, {"200"}},
        // Two rows 0.4 long, their spacing dimensioned.
        {{"设置盖梁=0", "支座布置=1"}, {0.275, 0, 0, 0.275, -0.15, 0, 0.675, -0.15, 0, 0.675, 0, 0}, {"95", "130"}},
    };
    for (const Case& c : cases) {
        auto bare = With(c.entries);
        const glBlockPtr s = bare->DrawSideView();
        ExpectNear(Polylines(*s)[0]->Pts(), c.bearing);
        const QStringList dims = TextsOf(DrawnTexts(*s), "glDimLinear");
        EXPECT_EQ(dims.mid(0, c.dims.size()), c.dims) << c.entries.join(",").toStdString();
        // The pile cap right under the 6 m column, which starts at the bearings.
        EXPECT_NEAR(FindText(DrawnTexts(*s), "HC")->y, -6.15, 1e-12);
    }
    EXPECT_EQ(PicksOf(DrawnTexts(*With({"设置盖梁=0", "支座布置=1"})->DrawSideView()), "95"),
              std::vector<int32_t>{464711366});

    {   // The tie beam's section 3 below the shaft top, whatever its real position.
        auto t = With({"设置桥墩系梁=1", "桥墩系梁位置=200"});
        const glBlockPtr s = t->DrawSideView();
        const auto tt = DrawnTexts(*s);
        EXPECT_EQ(PicksOf(tt, "80"), std::vector<int32_t>{183624490});
        EXPECT_EQ(PicksOf(tt, "110"), std::vector<int32_t>{183624259});
        const glPLine* section = nullptr;
        for (const glPLine* p : Polylines(*s))
            if (p->LType == 2 && p->Lclose())
                section = p;
        ASSERT_NE(section, nullptr);
        ExpectNear(section->Pts(), {-0.4, -4.65 + 0.55, 0, -0.4, -4.65 - 0.55, 0, 0.4, -4.65 - 0.55, 0, 0.4,
                                    -4.65 + 0.55, 0});
        EXPECT_EQ(BreakLines(*s), 4);
    }
    {   // A flared head along the bridge: its sizes along, the shaft and pile cap lower by it.
        auto f = With({"设置盖梁=0", "设置墩顶扩头=1", "扩头纵向宽=180"});
        const auto ft = DrawnTexts(*f->DrawSideView());
        EXPECT_EQ(PicksOf(ft, "180"), std::vector<int32_t>{2006277674});
        EXPECT_NEAR(FindText(ft, "HC")->y, -0.15 - 1 - 6, 1e-12);
    }
}

TEST(SquareColumnPier, TheSheet)
{
    SquareColumnPier d;
    const glBlockPtr sheet = d.DrawStructure();
    ExpectA3Extent(*sheet);
    const auto texts = DrawnTexts(*sheet);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("方柱墩一般构造图")});

    // Each shown text with the pick keys it carries anywhere on the sheet.
    const std::pair<const char*, std::set<int32_t>> picks[] = {
        {"850", {1200011838}},
        {"1300", {12523208}},
        {"60", {1343745009}},
        {"150", {184120662, 2043270211, 9928038}},
        {"30", {1191433422}},
        {"20", {38492565}},
        {"190", {12378097}},
        {"130", {1703892917, 450069428, 690565275}},
        {"100", {690565506}},
        {"200", {1798749346}},
        {"230", {1873065745, 619242256}},
        {"D150", {533464488}},
        {"225", {-1}},
        {"650", {-1}},
        {"H2", {-1}},
        {"L1", {-1}},
    };
    for (const auto& [text, keys] : picks) {
        const std::vector<int32_t> found = PicksOf(texts, QString::fromUtf8(text));
        EXPECT_EQ(std::set<int32_t>(found.begin(), found.end()), keys) << text;
    }
    EXPECT_EQ(PicksOf(texts, "225").size(), 4u); // rows D and E, and the plan's cantilevers
    for (const char* mark : {"HA1", "HA2", "HB2", "HC1", "HD2", "HC", "HD"})
        EXPECT_NE(FindText(texts, mark), nullptr) << mark;

    // The elevation's reference at (155, 245): the cap ends 155 +- 65, their top 1.5 lower.
    EXPECT_NEAR(FindText(texts, "HA2")->x, 90, 1e-9);
    EXPECT_NEAR(FindText(texts, "HA1")->y, 243.5, 1e-9);
    EXPECT_NEAR(FindText(texts, "HB2")->x, 155 - 42.5, 1e-9);
    // The side view about (330, 245): the cap 330 +- 9.5 (the plan shows 190 too, before it).
    const DrawnText* capWidth = nullptr;
    for (const DrawnText& t : texts)
        if (t.text == "190")
            capWidth = &t;
    EXPECT_NEAR(capWidth->x, 339.5, 1e-9);
    EXPECT_NEAR(capWidth->x2, 320.5, 1e-9);
    EXPECT_NEAR(FindText(texts, "HC")->y, 245 - 76.5, 1e-9);
    // The plan's title.
    std::vector<std::pair<double, double>> titles;
    for (const auto* n : EntitiesOf<glCrossSectionName>(*sheet))
        titles.push_back({n->insPtX, n->insPtY});
    EXPECT_EQ(titles, (std::vector<std::pair<double, double>>{{155, 275}, {155, 95}, {330, 275}}));

    // Wherever the pier stands, and at any scale, the reference lands on (155, 245).
    struct Case {
        QStringList entries;
        double k;
        const char* stored;
    } cases[] = {{{}, 10, "ScaleStr=100"},
                 {{"ScaleStr=50"}, 20, "ScaleStr=50"},
                 {{"ScaleStr=0.5"}, 10, "ScaleStr=100"}, // below 1 counts as not positive
                 {{"ScaleStr=-5"}, 10, "ScaleStr=100"}};
    for (const Case& c : cases) {
        auto s = With(c.entries);
        s->Info().hCenterPos = 1.5;
        s->Info().ElevaPier = -7;
        const auto st = DrawnTexts(*s->DrawStructure());
        EXPECT_NEAR(FindText(st, "HA1")->x, 155 + 6.5 * c.k, 1e-9) << c.k;
        EXPECT_NEAR(FindText(st, "HA1")->y, 245 - 0.15 * c.k, 1e-9) << c.k;
        EXPECT_NEAR(FindText(st, QStringLiteral("路"))->x, 155 - 1.5 * c.k + 0.1 * c.k, 1e-9);
        EXPECT_TRUE(s->GetValue().contains(QString::fromUtf8(c.stored)));
    }
    // The notes: note 6 with this pier's bearings, note 8 on a skew.
    auto skewed = With({"斜交角度=60", "支座高=20"});
    QStringList notes;
    for (const DrawnText& t : DrawnTexts(*skewed->DrawStructure()))
        if (t.layer == QStringLiteral("附注"))
            notes << t.text;
    ASSERT_EQ(notes.size(), 10);
    EXPECT_EQ(notes[0], QStringLiteral("8、图中 e = Cos30。"));
    EXPECT_EQ(notes[3], QStringLiteral("6、桥墩处支座系统高度按20cm设计,当实际支座高度与设计不符时,"));
}

TEST(SquareColumnPier, AHundredColumnsDrawWhole)
{
    // A hundred columns, the most a list keeps, each with 10 x 10 piles, tie beams and pile tie
    // beams: drawn whole.
    auto d = With({"桥墩间距布置=" + QStringList(100, "300").join('+'), "设置桥墩系梁=1", "桩基横向排数=9",
                   "桩基纵向排数=9", "设置盖梁=0", "设置墩顶扩头=1"});
    const glBlockPtr sheet = d->DrawStructure();
    QString why;
    EXPECT_TRUE(WholeExtents(*sheet, &why)) << why.toStdString();
    EXPECT_EQ(MarksAt(DrawnTexts(*d->DrawHDM(std::nullopt, false, true, 0)), "HB").size(), 101u);
}
