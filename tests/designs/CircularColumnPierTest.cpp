// The circular-column pier (301): its grid lists, value entries, three views and sheet, to the digit.
#include "CircularColumnPier.h"
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "KeyHash.h"
#include "NotifierScope.h"
#include "Numbers.h"
#include "PierChecks.h"
#include "glLine.h"
#include "glPLine.h"

#include <gtest/gtest.h>
#include <cmath>
#include <set>

namespace {

const QStringList kDefaults = {
    "设置盖梁=1",         "盖梁宽度=1300",     "盖梁厚度=140",      "盖梁中部高=150",    "盖梁端部高=60",
    "左悬臂长=150",       "右悬臂长=150",      "设置挡块=1",        "挡块高=30",         "挡块上部宽=20",
    "挡块下部宽=20",      "支座高=15",         "支座布置=0",        "支座纵向间距=100",  "桥墩间距布置=850",
    "桥墩直径=120",       "设置桥墩系梁=0",    "桥墩系梁位置=1000", "桥墩系梁宽=80",     "桥墩系梁高=100",
    "设置墩顶扩头=0",     "扩头直径=170",      "扩头等宽段高=33",   "扩头渐变段高=67",   "基础类型=0",
    "桩基直径=130",       "设置桩基系梁=1",    "桩基系梁宽=80",     "桩基系梁高=110",    "承台横向宽=230",
    "承台纵向宽=230",     "承台厚度=200",      "桩基横向排数=0",    "桩基纵向排数=0",    "桩基横向间距=390",
    "桩基纵向间距=390",   "ScaleStr=100",      "斜交角度=90",
};

// The elevation's e and the plan's shear: the designs' pi for cosines, the full double for the
// plan's tangent.
double CosDeg(double a) { return std::cos(a * 3.14159265358979 / 180); }
double TanDeg(double a) { return std::tan(a * 3.141592653589793 / 180); }

std::unique_ptr<CircularColumnPier> With(const QStringList& entries, bool adjust = false)
{
    auto d = std::make_unique<CircularColumnPier>();
    d->SetValue(entries, adjust);
    return d;
}

std::vector<DrawnText> Elevation(CircularColumnPier& d, bool sheet = true, double addHeight = 0)
{
    return DrawnTexts(*d.DrawHDM(std::nullopt, false, sheet, addHeight));
}

// The polylines of one colour (and line type) in drawing order.
std::vector<const glPLine*> PolylinesIn(const glBlock& b, int32_t colour, int32_t lineType = 0)
{
    std::vector<const glPLine*> out;
    for (const glPLine* p : Polylines(b))
        if (p->lColor == colour && p->LType == lineType)
            out.push_back(p);
    return out;
}

// The red open polylines: the break curves.
size_t BreakCurvesIn(const glBlock& b)
{
    size_t n = 0;
    for (const glPLine* p : Polylines(b))
        n += p->lColor == 255 && !p->Lclose();
    return n;
}

// The level lines of one line type and colour, as (x1, y1, x2, y2) in drawing order.
std::vector<double> LevelLines(const glBlock& b, int32_t lineType, int32_t colour)
{
    std::vector<double> out;
    for (const glLine* l : EntitiesOf<glLine>(b))
        if (l->LType == lineType && l->lColor == colour && l->sPtY() == l->ePtY())
            out.insert(out.end(), {l->sPtX(), l->sPtY(), l->ePtX(), l->ePtY()});
    return out;
}

// The upright lines standing at x.
std::vector<const glLine*> UprightsAt(const glBlock& b, double x)
{
    std::vector<const glLine*> out;
    for (const glLine* l : EntitiesOf<glLine>(b))
        if (l->sPtX() == x && l->ePtX() == x)
            out.push_back(l);
    return out;
}

bool AnySkewSuffix(const std::vector<DrawnText>& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text.endsWith("/e"); });
}

} // namespace

TEST(CircularColumnPier, GridListsAndTheirPickKeys)
{
    CircularColumnPier d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 37);
    EXPECT_EQ(d.GetParam(1).size(), 9);
    EXPECT_EQ(d.GetParam(2).size(), 16);
    EXPECT_EQ(d.GetParam(3), QStringList{QStringLiteral("&一般构造图&绘图比例=ScaleStr=1")});
    for (int32_t other : {4, 7, -1})
        EXPECT_TRUE(d.GetParam(other).isEmpty()) << other;
    EXPECT_EQ(full[3], QStringLiteral("&盖梁&是否设置盖梁{否;4-13#0;19-22#1|是;4-13#1;19-22#0}=设置盖梁"));
    EXPECT_EQ(full[15], QStringLiteral("桥墩间距布置$=桥墩间距布置==独墩:输入0； 双墩:输入间距； 多墩:输入200+300"));
    EXPECT_EQ(d.GetParam(2)[15], QStringLiteral("是否设置桩基系梁{否;26#0;27#0|是;26#1;27#1}=设置桩基系梁"));

    // The pick key each grid row carries; 0 stands for the hash of the row's own key.
    const std::vector<int32_t> picks = {
        46392250,   0,          464711366,  0,          12523208,   12378097,  184120662,  1343745009,
        2043270211, 9928038,    0,          1191433422, 0,          38492565,  803537232,  1200011838,
        0,          1712058678, 183624490,  183624259,  0,          354877766, 1968387507, 1283446413,
        0,          533464488,  0,          690565506,  690565275,  1873065745, 619242256, 1798749346,
        548901970,  161528977,  548663241,  161290248,  2001433019,
    };
    CheckedPickKeys(d, picks, 4);
    std::vector<ParamRow> rows;
    std::vector<ParamGroup> groups;
    ParamLanguage::Parse(full, rows, groups);
    EXPECT_EQ(rows[15].Help, QStringLiteral("独墩:输入0； 双墩:输入间距； 多墩:输入200+300"));
    EXPECT_EQ(rows[15].Kind, ParamModel::TextBox);
    EXPECT_FALSE(rows[15].IsNumeric);

    // Loaded into the grid, the defaults' choices leave exactly these rows read-only.
    EXPECT_EQ(ReadOnlyRows(d), (std::vector<int>{2, 17, 18, 19, 20, 21, 22, 23, 29, 30, 31, 32, 33, 34, 35}));
}

TEST(CircularColumnPier, ValuesAtCreationSurviveTheirListAndTheCopy)
{
    CircularColumnPier d;
    EXPECT_EQ(d.GetValue(), kDefaults);
    CircularColumnPier fresh;
    fresh.SetValue(d.GetValue(), false);
    EXPECT_EQ(fresh.GetValue(), kDefaults);
    EXPECT_EQ(d.Clone()->GetValue(), kDefaults);

    const NotifierScope quiet([](const QString&, const QString&) {});
    d.SetValue({"支座布置=1", "桥墩间距布置=300+420.5+abc", "桥墩直径=133.3", "桩基横向排数=1", "桩基纵向排数=2",
                "斜交角度=63.5", "ScaleStr=80", "桩基直径=141.7", "设置盖梁=0", "设置墩顶扩头=1", "基础类型=1"},
               true);
    CircularColumnPier again;
    again.SetValue(d.GetValue(), false);
    EXPECT_EQ(again.GetValue(), d.GetValue());
    const SubStrPtr copy = d.Clone();
    EXPECT_EQ(copy->GetValue(), d.GetValue());
    auto* pier = dynamic_cast<CircularColumnPier*>(copy.get());
    ASSERT_NE(pier, nullptr);
    EXPECT_NE(&pier->Info(), &d.Info()); // its own record
    EXPECT_EQ(pier->Info().Angle, 63.5);
}

TEST(CircularColumnPier, EntriesAndWhatTheyStore)
{
    auto pieces = [](int n) { return QStringList(n, QStringLiteral("10")).join('+'); };
    struct Case {
        QStringList setUp; // applied first, without adjusting
        QStringList entries;
        bool adjust;
        QStringList expected; // entries GetValue reports afterwards
    } cases[] = {
        // The column diameter sets its tie beam and, with a single spacing, the spacing the cap leaves.
        {{}, {"桥墩直径=140"}, true, {"桥墩系梁高=120", "桥墩系梁宽=90", "桥墩间距布置=830"}},
        {{"桥墩间距布置=400+400"}, {"桥墩直径=140"}, true, {"桥墩系梁高=120", "桥墩间距布置=400+400"}},
        {{}, {"桥墩直径=140"}, false, {"桥墩系梁高=100", "桥墩系梁宽=80", "桥墩间距布置=850"}},
        // The pile diameter: its tie beam, both spacings and the pile cap, whatever the foundation.
        {{},
         {"桩基直径=110"},
         true,
         {"桩基系梁高=90", "桩基系梁宽=70", "桩基横向间距=330", "桩基纵向间距=330", "承台横向宽=210", "承台纵向宽=210",
          "承台厚度=170"}},
        {{"基础类型=1"},
         {"桩基直径=110"},
         true,
         {"桩基系梁高=90", "桩基系梁宽=70", "桩基横向间距=330", "承台横向宽=210", "承台纵向宽=210", "承台厚度=170"}},
        // The cap's width along the bridge leaves the bearing rows; the cap choice leaves the flare.
        {{}, {"盖梁厚度=160"}, true, {"盖梁厚度=160", "支座纵向间距=100"}},
        {{"设置墩顶扩头=1"}, {"设置盖梁=1"}, true, {"设置墩顶扩头=1"}},
        {{}, {"盖梁宽度=1400"}, true, {"桥墩间距布置=850", "左悬臂长=150"}},
        {{}, {"基础类型=1"}, true, {"基础类型=1"}},
        // Row counts: the entry plus one, halves to even, at most 10; the pile cap follows the count.
        {{}, {"桩基纵向排数=3"}, true, {"桩基纵向排数=3", "承台纵向宽=1400"}},
        {{}, {"桩基横向排数=1.5"}, true, {"桩基横向排数=1", "承台横向宽=620"}},
        {{}, {"桩基横向排数=12"}, false, {"桩基横向排数=9"}},
        {{}, {"桩基横向排数=1e12"}, false, {"桩基横向排数=9"}},
        {{}, {"桩基纵向排数=-5"}, false, {"桩基纵向排数=0"}}, // held at one row
        {{}, {"桩基横向排数=-2147483649"}, false, {"桩基横向排数=0"}},
        {{}, {"桩基横向排数=-2147483650"}, false, {"桩基横向排数=0"}},
        {{"桩基横向间距=400"}, {"桩基横向排数=abc"}, true, {"桩基横向排数=0", "承台横向宽=230"}},
        {{"桩基横向排数=1"}, {"桩基横向间距=400"}, true, {"承台横向宽=630"}},
        // A cantilever with a single spacing (or none) gives the spacing the cap leaves; a list is
        // the engineer's.
        {{}, {"左悬臂长=200"}, true, {"桥墩间距布置=800"}},
        {{}, {"右悬臂长=200"}, true, {"桥墩间距布置=800"}},
        {{"桥墩间距布置=0"}, {"左悬臂长=200"}, true, {"桥墩间距布置=800"}},
        {{"桥墩间距布置=400+400"}, {"左悬臂长=200"}, true, {"桥墩间距布置=400+400"}},
        {{"设置盖梁=0"}, {"左悬臂长=200"}, true, {"桥墩间距布置=800"}},
        {{}, {"左悬臂长=1000"}, true, {"桥墩间距布置=0"}}, // nothing left: one column
        // The spacing list: positive pieces in order, in centimetres.
        {{}, {"桥墩间距布置=200+300"}, false, {"桥墩间距布置=200+300"}},
        {{}, {"桥墩间距布置=200+abc+-50+300"}, false, {"桥墩间距布置=200+300"}},
        {{}, {"桥墩间距布置=abc"}, false, {"桥墩间距布置=0"}},
        {{}, {"桥墩间距布置="}, false, {"桥墩间距布置=0"}},
        // The guards: a piece beyond 1e6 cm counts as no number, a list of more than 100 spacings
        // is refused, and an entry without "=" changes nothing.
        {{}, {"桥墩间距布置=1e7+300"}, false, {"桥墩间距布置=300"}},
        {{}, {"桥墩间距布置=1000000+1"}, false, {"桥墩间距布置=1000000+1"}},
        {{}, {"桥墩间距布置=" + pieces(101)}, true, {"桥墩间距布置=850"}},
        {{}, {"桥墩间距布置=" + pieces(100)}, false, {"桥墩间距布置=" + pieces(100)}},
        {{}, {"桥墩间距布置"}, true, {"桥墩间距布置=850"}},
        // A skew outside (0, 180) and a length beyond 1e6 cm are refused.
        {{}, {"斜交角度=0"}, false, {"斜交角度=90"}},
        {{}, {"斜交角度=180"}, false, {"斜交角度=90"}},
        {{}, {"斜交角度=1e6"}, false, {"斜交角度=90"}},
        {{}, {"斜交角度=179.5"}, false, {"斜交角度=179.5"}},
        {{}, {"桥墩直径=2e6"}, true, {"桥墩直径=120", "桥墩系梁高=100"}},
        {{}, {"盖梁宽度=-1e6"}, false, {"盖梁宽度=-1000000"}},
        // A value that is not a number keeps the parameter, yet what depends on the key follows.
        {{"桥墩系梁高=50", "桥墩间距布置=700"}, {"桥墩直径=abc"}, true,
         {"桥墩直径=120", "桥墩系梁高=100", "桥墩间距布置=850"}},
        // Keys match whatever their case; values are read strictly, options made whole.
        {{}, {"scalestr=200"}, false, {"ScaleStr=200"}},
        {{}, {"支座高=abc"}, true, {"支座高=15"}},
        {{}, {"支座布置=2.5"}, false, {"支座布置=2"}},
        {{}, {"支座高=20=30"}, false, {"支座高=20"}},
    };
    for (const Case& c : cases) {
        CircularColumnPier d;
        d.SetValue(c.setUp, false);
        d.SetValue(c.entries, c.adjust);
        const QStringList values = d.GetValue();
        for (const QString& want : c.expected)
            EXPECT_TRUE(values.contains(want)) << c.entries.join(",").left(80).toStdString()
                                               << (c.adjust ? " adjusting" : "") << " -> " << want.toStdString();
    }
    CircularColumnPier skewed;
    skewed.SetValue({"斜交角度=75"});
    EXPECT_EQ(skewed.Info().Angle, 75);
    for (const QStringList& nothing : {QStringList{"XYZ=1"}, QStringList{"=5"}, QStringList{""}}) {
        CircularColumnPier d;
        d.SetValue(nothing, true);
        EXPECT_EQ(d.GetValue(), kDefaults);
        EXPECT_TRUE(d.Info() == SubInfo());
    }
}

TEST(CircularColumnPier, ASpacingListThatDoesNotFitTheCapIsReported)
{
    struct Case {
        QStringList setUp;
        QString entry;
        bool adjust;
        QStringList messages;
    } cases[] = {
        {{}, "桥墩间距布置=850", true, {}},
        {{}, "桥墩间距布置=800", true, {"独柱墩时输入0，其他情况间距和为：850"}},
        {{}, "桥墩间距布置=0", true, {"独柱墩时输入0，其他情况间距和为：850"}},
        {{}, "桥墩间距布置=400+450", true, {}},
        {{}, "桥墩间距布置=400+450.2", true, {"独柱墩时输入0，其他情况间距和为：850"}},
        {{"桥墩直径=140"}, "桥墩间距布置=850", true, {"独柱墩时输入0，其他情况间距和为：830"}},
        {{}, "桥墩间距布置=800", false, {}},
        {{"设置盖梁=0"}, "桥墩间距布置=800", true, {}},
        {{}, "桥墩间距布置=" + QStringList(101, "10").join('+'), true, {}}, // refused: nothing new to check
        {{}, "桥墩间距布置", true, {}},
        {{}, "桥墩直径=140", true, {}}, // the list follows the column without a check
    };
    for (const Case& c : cases) {
        CircularColumnPier d;
        d.SetValue(c.setUp, false);
        QStringList messages, titles;
        const NotifierScope seen([&](const QString& text, const QString& title) {
            messages << text;
            titles << title;
        });
        d.SetValue({c.entry}, c.adjust);
        EXPECT_EQ(messages, c.messages) << c.entry.left(40).toStdString();
        for (const QString& title : titles)
            EXPECT_EQ(title, QStringLiteral("柱式墩设计"));
    }
    // The list stays as entered.
    CircularColumnPier d;
    const NotifierScope quiet([](const QString&, const QString&) {});
    d.SetValue({"桥墩间距布置=800"}, true);
    EXPECT_EQ(ValueOf(d, "桥墩间距布置"), "800");
}

TEST(CircularColumnPier, AutoAdjustRecomputesEveryDependentSize)
{
    auto d = With({"桥墩间距布置=400+300", "桩基直径=110", "桩基横向排数=1", "桩基纵向排数=2", "支座纵向间距=70",
                   "桥墩直径=140"});
    d->AutoAdjust(12345); // the key is not read
    const QStringList v = d->GetValue();
    for (const char* want : {"左悬臂长=215", "右悬臂长=215", "桥墩系梁高=120", "桥墩系梁宽=90", "桩基系梁高=90",
                             "桩基系梁宽=70", "桩基横向间距=330", "桩基纵向间距=330", "承台横向宽=540",
                             "承台纵向宽=870", "承台厚度=170", "支座纵向间距=70", "桥墩间距布置=400+300"})
        EXPECT_TRUE(v.contains(QString::fromUtf8(want))) << want;
}

TEST(CircularColumnPier, ElevationAtTheDefaults)
{
    CircularColumnPier d;
    const glBlockPtr b = d.DrawHDM(std::nullopt, false, true, 0);
    const auto texts = DrawnTexts(*b);
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"60", {1343745009}},
        {"90", {-1}},
        {"150", {184120662, 2043270211, 9928038}},
        {"30", {1191433422}},
        {"20", {38492565, 38492565}},
        {"1300", {12523208}},
        {"225", {-1, -1}},
        {"D120", {803537232, 803537232}},
        {"D130", {533464488, 533464488}},
        {"H2", {-1}},
        {"L2", {-1}},
        {"H1", {-1}},
        {"L1", {-1}},
        {"110", {690565275}},
        {"850", {1200011838}},
        {"650", {-1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_FALSE(AnySkewSuffix(texts));
    EXPECT_EQ(TextsOf(texts, "glElevationMark"), (QStringList{"HA2", "HA1", "HB2", "HC2", "HB1", "HC1"}));
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HD2", "HD1"}));
    EXPECT_EQ(TextsOf(texts, "glDimText"), (QStringList{"路", "线", "中", "心", "线"}));

    // Two columns 4.25 either side, their tops under the cap's middle; piles 5 long under 6 m of column.
    EXPECT_EQ(FindText(texts, "HB2")->x, -4.25);
    EXPECT_EQ(FindText(texts, "HB1")->x, 4.25);
    EXPECT_NEAR(FindText(texts, "HB1")->y, -1.65, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC2")->y, -7.65, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD2")->x, -4.25 + 0.65, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD2")->y, -12.65, 1e-12);
    const DrawnText* spacing = FindText(texts, "850");
    EXPECT_EQ(spacing->x, -4.25);
    EXPECT_EQ(spacing->x2, 4.25);
    const DrawnText* road = FindText(texts, "650");
    EXPECT_EQ(road->x, 0);
    EXPECT_EQ(road->x2, -6.5); // towards the left end on a bridge of this type, as the sheets have it

    // The pile tie beam between the piles' chords; each column and pile broken once.
    const double wp = std::sqrt(1.3 * 1.3 / 4 - 0.8 * 0.8 / 4);
    const auto cyan = PolylinesIn(*b, 0xFFFF00);
    const auto tie =
        std::find_if(cyan.begin(), cyan.end(), [](const glPLine* p) { return p->VertexCount() == 4 && p->Lclose(); });
    ASSERT_NE(tie, cyan.end());
    ExpectNear((*tie)->Pts(), {-4.25 + wp, -7.65, 0, -4.25 + wp, -8.75, 0, 4.25 - wp, -8.75, 0, 4.25 - wp, -7.65, 0},
               1e-12);
    EXPECT_EQ(BreakCurvesIn(*b), 8u);
    // Column-and-pile axes, then the road centre line.
    std::vector<double> axes;
    for (const glLine* l : EntitiesOf<glLine>(*b))
        if (l->lColor == 255 && l->LType == 1)
            axes.push_back(l->sPtX());
    EXPECT_EQ(axes, (std::vector<double>{-4.25, 4.25, 0}));
}

TEST(CircularColumnPier, ColumnsAndBreaks)
{
    {   // One column: no spacing, no tie beams, a single break halfway down the column.
        auto d = With({"桥墩间距布置=0", "设置桥墩系梁=1"});
        const glBlockPtr b = d->DrawHDM(std::nullopt, false, true, 0);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(FindText(texts, "HB1")->x, 0);
        EXPECT_EQ(FindText(texts, "HB2"), nullptr);
        EXPECT_TRUE(PicksOf(texts, "1000").empty());
        EXPECT_TRUE(PicksOf(texts, "110").empty());
        const auto breaks = PolylinesIn(*b, 255);
        ASSERT_EQ(breaks.size(), 4u); // the column's two, the pile's two
        ExpectNear(breaks[0]->Pts(), {0, -4.65, 0.433, -0.6, -4.65, 0.433, 0, -4.65, 0.433, 0.6, -4.65, 0}, 1e-12);
        ExpectNear(breaks[1]->Pts(), {-0.6, -4.962, -0.433, 0, -4.962, -0.433, 0.6, -4.962, -0.433, 0, -4.962, 0},
                   1e-12);
        // The pile breaks 0.13 D either side of its middle.
        ExpectNear(breaks[2]->Pts(),
                   {0, -10.15 + 0.169, 0.433, -0.65, -10.15 + 0.169, 0.433, 0, -10.15 + 0.169, 0.433, 0.65,
                    -10.15 + 0.169, 0},
                   1e-12);
    }
    {   // Three tied columns: every column is shown between two breaks; the middle one has gaps
        // on both sides, the outer ones on their inner side; the position once.
        auto d = With({"桥墩间距布置=400+400", "设置桥墩系梁=1"});
        const glBlockPtr b = d->DrawHDM(std::nullopt, false, true, 0);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(PicksOf(texts, "1000"), std::vector<int32_t>{1712058678});
        EXPECT_EQ(PicksOf(texts, "100"), (std::vector<int32_t>{183624259, 183624259}));
        EXPECT_EQ(BreakCurvesIn(*b), 3u * 4 + 3 * 2);
        // y1 = -1.65 - 1.98, y2 = -1.65 - 4.02; a gap of 1 centred between them.
        struct Side {
            double x;
            std::vector<double> ends; // from y1 down, in pairs
        } sides[] = {
            {-4.6, {-3.63, -5.67}},
            {-3.4, {-3.63, -4.15, -5.15, -5.67}},
            {-0.6, {-3.63, -4.15, -5.15, -5.67}},
            {0.6, {-3.63, -4.15, -5.15, -5.67}},
            {3.4, {-3.63, -4.15, -5.15, -5.67}},
            {4.6, {-3.63, -5.67}},
        };
        for (const Side& s : sides) {
            std::vector<double> ends;
            for (const glLine* l : UprightsAt(*b, s.x))
                if (l->lColor == 0xFFFF00)
                    ends.insert(ends.end(), {l->sPtY(), l->ePtY()});
            ExpectNear(ends, s.ends, 1e-12);
        }
        const DrawnText* position = FindText(texts, "1000");
        const double wc = std::sqrt(1.2 * 1.2 / 4 - 0.8 * 0.8 / 4);
        EXPECT_NEAR(position->x, -4 + wc, 1e-12);
        EXPECT_NEAR(position->y, -4.15, 1e-12);
        EXPECT_NEAR(position->y2, -1.65, 1e-12);
    }
    {   // Columns drawn 8 high with AddPierHeight 2: pile tops, tips and the ground move down.
        auto d = std::make_unique<CircularColumnPier>();
        d->Info().ElevaPier = 20;
        d->Info().ElevaPileTop = 10;
        const glBlockPtr b = d->DrawHDM(std::vector<double>{-10, 15, 0, 10, 15, 0}, false, true, 2);
        const auto texts = DrawnTexts(*b);
        EXPECT_NEAR(FindText(texts, "HC2")->y, 20 - 9.65, 1e-12);
        EXPECT_NEAR(FindText(texts, "HD1")->y, 20 - 14.65, 1e-12);
        const glPLine* ground = PolylinesIn(*b, 0x808080).front();
        ExpectNear(ground->Pts(), {-10, 15 + 8.35 - 8, 0, 10, 15 + 8.35 - 8, 0}, 1e-12); // Hc = 20 - 1.65 - 10
    }
}

TEST(CircularColumnPier, ElevationSkewedMirroredAndWithoutTheSheet)
{
    {   // 60 degrees on the sheet: x over cos 30 and "/e" on the cap ends, spacing and road offset.
        auto d = With({"斜交角度=60"});
        const auto texts = Elevation(*d);
        const double e = CosDeg(30);
        EXPECT_NEAR(FindText(texts, "HB1")->x, 4.25 / e, 1e-12);
        EXPECT_EQ(PicksOf(texts, "225/e"), (std::vector<int32_t>{-1, -1}));
        EXPECT_EQ(PicksOf(texts, "850/e"), std::vector<int32_t>{1200011838});
        EXPECT_EQ(PicksOf(texts, "650/e"), std::vector<int32_t>{-1});
        EXPECT_NE(FindText(texts, "110"), nullptr); // heights are not skewed
        EXPECT_NEAR(FindText(texts, "HD1")->x, 4.25 / e + 0.65 / e, 1e-12);
    }
    {   // The same pier not for the sheet: e = 1 and no suffix; the cap's depths at the deck's left
        // edge, the end depth with the pick key 8; the real height and pile length on request.
        auto d = With({"斜交角度=60"});
        d->Info().ElevaPier = 20;
        d->Info().ElevaPileTop = 10;
        const auto texts = DrawnTexts(*d->DrawHDM(std::nullopt, true, false, 0));
        EXPECT_FALSE(AnySkewSuffix(texts));
        EXPECT_EQ(PicksOf(texts, "225"), (std::vector<int32_t>{-1, -1}));
        EXPECT_EQ(FindText(texts, "850")->x2, 4.25);
        EXPECT_EQ(PicksOf(texts, "60"), std::vector<int32_t>{8});
        EXPECT_EQ(FindText(texts, "60")->x, -5.5);
        EXPECT_NE(FindText(texts, "835"), nullptr);  // 20 - 0.15 - 1.5 - 10
        EXPECT_NE(FindText(texts, "3000"), nullptr); // the pile length
        for (const char* absent : {"H1", "L1", "HB1", "HC1", "HD1", "650", "1300"})
            EXPECT_EQ(FindText(texts, absent), nullptr) << absent;
        EXPECT_TRUE(TextsOf(texts, "glDimText").isEmpty());
        d->Info().ElevaPierLR = -0.123;
        EXPECT_NE(FindText(DrawnTexts(*d->DrawHDM(std::nullopt, false, false, 0)), "12"), nullptr);
    }
    {   // A right-hand pier: all mirrored but the road centre line, its caption and the offset.
        auto d = With({"左悬臂长=200"});
        d->Info().LorR = 1;
        d->Info().hCenterPos = 3;
        const auto texts = Elevation(*d);
        EXPECT_NEAR(FindText(texts, "HB2")->x, 3 + 4.25 - 0.25, 1e-12);
        EXPECT_NEAR(FindText(texts, "HB1")->x, 3 - 4.25 - 0.25, 1e-12);
        EXPECT_NEAR(FindText(texts, QStringLiteral("路"))->x, 0.1, 1e-12);
        const DrawnText* road = FindText(texts, "950"); // |6.5 - (-1)(3)|, the side the pier lies on
        ASSERT_NE(road, nullptr);
        EXPECT_NEAR(road->x, 0, 1e-12);
        EXPECT_NEAR(road->x2, 3 - 6.5, 1e-12);
    }
}

TEST(CircularColumnPier, ElevationFoundationsAndTops)
{
    {   // One column on a pile cap: its thickness, no tie beam between caps.
        auto d = With({"基础类型=1", "桥墩间距布置=0"});
        const auto texts = Elevation(*d);
        EXPECT_EQ(PicksOf(texts, "200"), std::vector<int32_t>{1798749346});
        EXPECT_TRUE(PicksOf(texts, "110").empty());
        EXPECT_NEAR(FindText(texts, "HD1")->x, 0.65, 1e-12);
        EXPECT_NEAR(FindText(texts, "HD1")->y, -7.65 - 2 - 3.5, 1e-12);
        const DrawnText* l = FindText(texts, "L1");
        EXPECT_NEAR(l->x, -1.15, 1e-12);
        EXPECT_NEAR(l->y2, -7.65 - 5.5, 1e-12);
    }
    {   // Two pile caps tied, whatever non-zero choice ties them; the thickness on the first only.
        for (const char* tie : {"设置桩基系梁=1", "设置桩基系梁=-1"}) {
            auto d = With({"基础类型=1", "桩基横向排数=1", "桩基直径=130", tie}, true);
            const glBlockPtr b = d->DrawHDM(std::nullopt, false, true, 0);
            const auto texts = DrawnTexts(*b);
            EXPECT_EQ(PicksOf(texts, "200").size(), 1u) << tie; // 承台厚度 of 1.3 m piles: 2.0
            const DrawnText* t2 = FindText(texts, "110");
            ASSERT_NE(t2, nullptr) << tie;
            EXPECT_EQ(t2->pick, 690565275);
            EXPECT_NEAR(t2->x, -4.25 + 3.1, 1e-12); // the left cap's right edge, 6.2 wide
            EXPECT_NEAR(FindText(texts, "HD1")->x, 4.25 + 1.95 + 0.65, 1e-12);
        }
        auto untied = With({"基础类型=1", "设置桩基系梁=0"});
        EXPECT_TRUE(PicksOf(Elevation(*untied), "110").empty());
    }
    {   // No cap, flared tops: the flare's three sizes, "HB" under the bearings, the road offset
        // from the column row's end.
        auto d = With({"设置盖梁=0", "设置墩顶扩头=1"});
        const glBlockPtr b = d->DrawHDM(std::nullopt, false, true, 0);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(PicksOf(texts, "170"), (std::vector<int32_t>{354877766, 354877766}));
        EXPECT_EQ(PicksOf(texts, "33"), (std::vector<int32_t>{1968387507, 1968387507}));
        EXPECT_EQ(PicksOf(texts, "67"), (std::vector<int32_t>{1283446413, 1283446413}));
        EXPECT_NEAR(FindText(texts, "33")->x, -4.25 - 0.65, 1e-12); // at the pile's radius
        EXPECT_EQ(FindText(texts, "HB2")->y, -0.15);
        EXPECT_NEAR(FindText(texts, "HC2")->y, -0.15 - 1 - 6, 1e-12);
        EXPECT_EQ(PicksOf(texts, "425"), std::vector<int32_t>{-1});
        EXPECT_EQ(FindText(texts, "650"), nullptr);
        EXPECT_EQ(FindText(texts, "HA1"), nullptr);
        const auto heads = PolylinesIn(*b, -1);
        ASSERT_EQ(heads.size(), 2u);
        EXPECT_TRUE(heads[0]->Lclose());
        ExpectNear(heads[0]->Pts(), {-5.1, -0.15, 0, -5.1, -0.48, 0, -4.85, -1.15, 0, -3.65, -1.15, 0, -3.4, -0.48, 0,
                                     -3.4, -0.15, 0},
                   1e-12);
        // Without a cap the cantilevers do not move the columns.
        auto uneven = With({"设置盖梁=0", "左悬臂长=200"});
        EXPECT_EQ(FindText(Elevation(*uneven), "HB2")->x, -4.25);
        // Skewed: the offset divided by e, and its suffix.
        auto skewed = With({"设置盖梁=0", "斜交角度=60"});
        skewed->Info().hCenterPos = 1;
        EXPECT_NE(FindText(Elevation(*skewed), Numbers::ToText(std::fabs((1 - 4.25) / CosDeg(30) * 100)) + "/e"),
                  nullptr);
    }
}

TEST(CircularColumnPier, PlanAtTheDefaultsAndSkewed)
{
    CircularColumnPier d;
    const glBlockPtr plan = d.DrawPLAN(true, true, 0xFFFF00);
    const auto texts = DrawnTexts(*plan);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"20", "20", "1300", "140", "225", "225", "850"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"20", {38492565, 38492565}}, {"1300", {12523208}}, {"140", {12378097}},   {"225", {-1, -1}},
        {"850", {1200011838}},        {"D120", {803537232}}, {"D130", {533464488}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(FindText(texts, "D120")->x, -4.25); // the column's on the first, the pile's on the last
    EXPECT_EQ(FindText(texts, "D130")->x, 4.25);
    for (const auto* dim : EntitiesOf<glDimLinear>(*plan))
        EXPECT_EQ(dim->TwistAngle(), 0);
    // Flare, column and pile circles dashed; the pile tie beam's two dashed lines between the
    // piles' chords; the axis over the cap.
    EXPECT_EQ(EntitiesOf<glCircle>(*plan).size(), 4u);
    const double wp = std::sqrt(1.3 * 1.3 * 0.25 - 0.8 * 0.8 * 0.25);
    ExpectNear(LevelLines(*plan, 2, 0xFFFF00), {-4.25 + wp, 0.4, 4.25 - wp, 0.4, -4.25 + wp, -0.4, 4.25 - wp, -0.4},
               1e-12);
    const glLine* axis = EntitiesOf<glLine>(*plan).back();
    EXPECT_EQ(axis->lColor, 255);
    EXPECT_NEAR(axis->sPtX(), -6.7, 1e-12);

    struct Case {
        double angle;
        int32_t lorR;
        double theta; // the deviation the plan draws, and the twist of its dimensions
    } cases[] = {{60, -1, 30}, {10, -1, 70}, {120, -1, -30}, {60, 1, 30}};
    for (const Case& c : cases) {
        auto s = With({"斜交角度=" + QString::number(c.angle)});
        s->Info().LorR = c.lorR;
        const glBlockPtr b = s->DrawPLAN(true, true, 0xFFFF00);
        const auto dims = EntitiesOf<glDimLinear>(*b);
        ASSERT_EQ(dims.size(), 7u);
        EXPECT_EQ(dims[0]->ShownText(), "20/e");
        EXPECT_EQ(dims[6]->ShownText(), "850/e");
        EXPECT_EQ(dims[0]->TwistAngle(), c.theta) << c.angle;
        EXPECT_EQ(dims[6]->TwistAngle(), c.theta) << c.angle;
        EXPECT_EQ(dims[3]->TwistAngle(), -c.theta) << c.angle; // the cap's width along the bridge
        // The cap's upper left corner, sheared the other way and mirrored for a right-hand pier;
        // the right column at 4.25 / c.
        const double cA = CosDeg(c.theta), t = TanDeg(c.lorR > 0 ? -c.theta : c.theta);
        const double upperLeft = -6.5 / cA + t * 0.7;
        EXPECT_NEAR(dims[0]->sPtX(), c.lorR > 0 ? -upperLeft : upperLeft, 1e-12) << c.angle;
        const double right = 4.25 / cA;
        EXPECT_NEAR(EntitiesOf<glCircle>(*b)[2]->cPtX, c.lorR > 0 ? -right : right, 1e-12) << c.angle;
    }
}

TEST(CircularColumnPier, PlanVariants)
{
    {   // No cap on a skewed pier: no cap outline or sizes, the spacing without "/e" on the cap's
        // edge line, the axis over the columns and a pile beyond; the cantilevers still shift.
        auto d = With({"设置盖梁=0", "斜交角度=60", "左悬臂长=200"});
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        const auto dims = EntitiesOf<glDimLinear>(*b);
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_EQ(dims[0]->ShownText(), "850");
        EXPECT_EQ(dims[0]->TwistAngle(), 30);
        const double c = CosDeg(30), t = TanDeg(30);
        EXPECT_NEAR(dims[0]->sPtX(), (-4.25 + 0.25) / c + t * 0.7, 1e-12);
        EXPECT_NEAR(dims[0]->sPtY(), 0.7, 1e-12);
        const glLine* axis = EntitiesOf<glLine>(*b).back();
        EXPECT_NEAR(axis->sPtX(), -(4.25 + 1.3) / c - 0.2, 1e-12);
        EXPECT_NEAR(axis->ePtX(), (4.25 + 1.3) / c + 0.2, 1e-12);
        EXPECT_EQ(EntitiesOf<glCircle>(*b).size(), 4u);
        // With flared tops their circles in white.
        auto flared = With({"设置盖梁=0", "设置墩顶扩头=1"});
        const glBlockPtr tops = flared->DrawPLAN(true, true, 0xFFFF00);
        int white = 0;
        for (const glCircle* circle : EntitiesOf<glCircle>(*tops))
            white += circle->lColor == 0xFFFFFF && circle->Radius == 0.85;
        EXPECT_EQ(white, 2);
    }
    {   // The cap not drawn: its sizes go, the axis keeps the cap's length.
        CircularColumnPier d;
        const glBlockPtr b = d.DrawPLAN(true, false, 0xFFFF00);
        EXPECT_EQ(TextsOf(DrawnTexts(*b), "glDimLinear"), QStringList{"850"});
        EXPECT_NEAR(EntitiesOf<glLine>(*b).back()->sPtX(), -6.7, 1e-12);
    }
    {   // One column on a single pile: its diameter only.
        auto d = With({"桥墩间距布置=0", "设置桥墩系梁=1"});
        const auto texts = DrawnTexts(*d->DrawPLAN(true, true, 0xFFFF00));
        EXPECT_EQ(TextsOf(texts, "glDimDiametric"), QStringList{"D120"});
        EXPECT_EQ(FindText(texts, "850"), nullptr);
    }
    {   // Tied columns: two dashed lines between the columns' chords.
        auto d = With({"设置桥墩系梁=1", "设置桩基系梁=0"});
        const double wc = std::sqrt(1.2 * 1.2 * 0.25 - 0.8 * 0.8 * 0.25);
        ExpectNear(LevelLines(*d->DrawPLAN(true, true, 0xFFFF00), 2, 0xFFFF00),
                   {-4.25 + wc, 0.4, 4.25 - wc, 0.4, -4.25 + wc, -0.4, 4.25 - wc, -0.4}, 1e-12);
        // A tie beam wider than its column meets it at the magnitude's chord.
        auto wide = With({"设置桥墩系梁=1", "设置桩基系梁=0", "桥墩系梁宽=150"});
        const std::vector<double> lines = LevelLines(*wide->DrawPLAN(true, true, 0xFFFF00), 2, 0xFFFF00);
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_NEAR(lines[0], -4.25 + std::sqrt(1.5 * 1.5 / 4 - 1.2 * 1.2 / 4), 1e-12);
    }
    {   // Two columns on tied pile caps: the facing edges open by the tie beam's width, two solid
        // lines join them; each column's diameter.
        auto d = With({"基础类型=1"});
        const glBlockPtr b = d->DrawPLAN(true, true, 0xFFFF00);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(PicksOf(texts, "D120"), (std::vector<int32_t>{803537232, 803537232}));
        EXPECT_EQ(PicksOf(texts, "D130"), (std::vector<int32_t>{533464488, 533464488}));
        const auto outlines = PolylinesIn(*b, 0xFFFF00);
        std::vector<std::vector<double>> caps;
        for (const glPLine* p : outlines)
            if (p->VertexCount() == 4 && !p->Lclose())
                caps.push_back(p->Pts());
        ASSERT_EQ(caps.size(), 4u); // lower and upper edges of each cap
        ExpectNear(caps[0], {-5.4, 0, 0, -5.4, -1.15, 0, -3.1, -1.15, 0, -3.1, -0.4, 0}, 1e-12);
        ExpectNear(caps[2], {3.1, -0.4, 0, 3.1, -1.15, 0, 5.4, -1.15, 0, 5.4, 0, 0}, 1e-12);
        ExpectNear(LevelLines(*b, 0, 0xFFFF00), {3.1, 0.4, -3.1, 0.4, 3.1, -0.4, -3.1, -0.4}, 1e-12);
    }
    {   // Outlines only: no dimension, diameter or centre line, in the colour asked for.
        for (const char* foundation : {"基础类型=0", "基础类型=1"}) {
            auto d = With({foundation});
            const glBlockPtr b = d->DrawPLAN(false, true, 0x00FF00);
            EXPECT_TRUE(DrawnTexts(*b).empty()) << foundation;
            for (const glLine* l : EntitiesOf<glLine>(*b))
                EXPECT_EQ(l->lColor, 0x00FF00) << foundation;
            for (const glCircle* circle : EntitiesOf<glCircle>(*b))
                EXPECT_EQ(circle->lColor, 0x00FF00) << foundation;
        }
    }
}

TEST(CircularColumnPier, SideView)
{
    CircularColumnPier d;
    const glBlockPtr b = d.DrawSideView();
    const auto texts = DrawnTexts(*b);
    EXPECT_EQ(TextsOf(texts, "glDimLinear"),
              (QStringList{"140", "30", "60", "90", "150", "D120", "D130", "80", "110"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"140", {12378097}},  {"30", {1191433422}},   {"60", {1343745009}}, {"150", {184120662}},
        {"D120", {803537232}}, {"D130", {533464488}}, {"80", {690565506}},  {"110", {690565275}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;
    EXPECT_EQ(TextsOf(texts, "glElevationMark2"), (QStringList{"HC", "HD"}));
    EXPECT_NEAR(FindText(texts, "HC")->x, 0.65, 1e-12);
    EXPECT_NEAR(FindText(texts, "HC")->y, -7.65, 1e-12);
    EXPECT_NEAR(FindText(texts, "HD")->y, -12.65, 1e-12);
    // One break in the column; the pile tie beam cut dashed under the pile top; the axis from the
    // shear key's height; the ground 0.3 above the pile top.
    EXPECT_EQ(BreakCurvesIn(*b), 4u);
    ExpectNear(PolylinesIn(*b, 0xFFFF00, 2).at(0)->Pts(),
               {0.4, -7.65, 0, 0.4, -8.75, 0, -0.4, -8.75, 0, -0.4, -7.65, 0}, 1e-12);
    const auto axes = UprightsAt(*b, 0);
    ASSERT_FALSE(axes.empty());
    EXPECT_EQ(axes.back()->sPtY(), 0.3);
    EXPECT_NEAR(axes.back()->ePtY(), -12.95, 1e-12);
    ExpectNear(PolylinesIn(*b, 0x808080).at(0)->Pts(), {-3, -7.35, 0, 3, -7.35, 0}, 1e-12);

    {   // A tied column: two breaks, the shaft between them, the tie beam cut 3 below the top.
        auto t = With({"设置桥墩系梁=1"});
        const glBlockPtr s = t->DrawSideView();
        EXPECT_EQ(BreakCurvesIn(*s), 6u);
        const auto cuts = PolylinesIn(*s, 0xFFFF00, 2);
        ASSERT_EQ(cuts.size(), 2u);
        EXPECT_TRUE(cuts[0]->Lclose());
        ExpectNear(cuts[0]->Pts(), {-0.4, -4.15, 0, -0.4, -5.15, 0, 0.4, -5.15, 0, 0.4, -4.15, 0}, 1e-12);
        const auto sideTexts = DrawnTexts(*s);
        EXPECT_EQ(PicksOf(sideTexts, "80"), (std::vector<int32_t>{183624490, 690565506}));
        EXPECT_EQ(PicksOf(sideTexts, "100"), std::vector<int32_t>{183624259});
        EXPECT_EQ(UprightsAt(*s, -0.6).size(), 2u); // the shaft's left side cut by the tiny gap
        EXPECT_EQ(UprightsAt(*s, 0.6).size(), 1u);
    }
    {   // One column: no pile tie beam to cut.
        auto one = With({"桥墩间距布置=0"});
        EXPECT_TRUE(PicksOf(DrawnTexts(*one->DrawSideView()), "80").empty());
    }
    {   // Without a cap: the bearings on the column, two rows with their spacing.
        auto two = With({"设置盖梁=0", "支座布置=1"});
        const glBlockPtr s = two->DrawSideView();
        const auto bearings = PolylinesIn(*s, 255);
        ExpectNear(bearings[0]->Pts(), {0.3, 0, 0, 0.3, -0.15, 0, 0.7, -0.15, 0, 0.7, 0, 0}, 1e-12);
        ExpectNear(bearings[1]->Pts(), {-0.7, 0, 0, -0.7, -0.15, 0, -0.3, -0.15, 0, -0.3, 0, 0}, 1e-12);
        const auto sideTexts = DrawnTexts(*s);
        EXPECT_EQ(PicksOf(sideTexts, "100"), std::vector<int32_t>{464711366});
        EXPECT_NEAR(FindText(sideTexts, "HC")->y, -6.15, 1e-12);
        auto one = With({"设置盖梁=0"});
        ExpectNear(PolylinesIn(*one->DrawSideView(), 255)[0]->Pts(),
                   {0.45, 0, 0, 0.45, -0.15, 0, -0.45, -0.15, 0, -0.45, 0, 0}, 1e-12);
    }
    {   // A flared top: its sizes at the pile's radius, the column below it.
        auto f = With({"设置盖梁=0", "设置墩顶扩头=1"});
        const auto sideTexts = DrawnTexts(*f->DrawSideView());
        EXPECT_EQ(PicksOf(sideTexts, "170"), std::vector<int32_t>{354877766});
        EXPECT_NEAR(FindText(sideTexts, "67")->x, -0.65, 1e-12);
        EXPECT_NEAR(FindText(sideTexts, "HC")->y, -0.15 - 1 - 6, 1e-12);
    }
    {   // On a pile cap: its marks at the cap's edge and the pile tip, no axis over it.
        auto p = With({"基础类型=1", "桩基纵向排数=1"}, true);
        const glBlockPtr s = p->DrawSideView();
        const auto sideTexts = DrawnTexts(*s);
        EXPECT_NEAR(FindText(sideTexts, "HC")->x, (3.9 + 2.3) / 2, 1e-12);
        EXPECT_NEAR(FindText(sideTexts, "HD")->x, (3.9 + 1.3) / 2, 1e-12);
        EXPECT_NEAR(FindText(sideTexts, "HD")->y, -7.65 - 2 - 3.5, 1e-12);
        for (const glLine* l : EntitiesOf<glLine>(*s))
            EXPECT_FALSE(l->lColor == 255 && l->sPtY() == 0.3 && l->LType == 1);
    }
}

TEST(CircularColumnPier, TheSheet)
{
    CircularColumnPier d;
    const auto texts = CheckedPierSheet(d, QStringLiteral("圆柱墩一般构造图"));

    // Each shown text with the pick keys it carries anywhere on the sheet.
    ExpectPickSets(texts, {
        {"850", {1200011838}},
        {"1300", {12523208}},
        {"140", {12378097}},
        {"60", {1343745009}},
        {"150", {184120662, 2043270211, 9928038}},
        {"30", {1191433422}},
        {"20", {38492565}},
        {"D120", {803537232}},
        {"D130", {533464488}},
        {"110", {690565275}},
        {"80", {690565506}},
        {"225", {-1}},
        {"90", {-1}},
        {"650", {-1}},
        {"H2", {-1}},
        {"L1", {-1}},
    });
    for (const char* mark : {"HB2", "HC1", "HD2", "HC", "HD"})
        EXPECT_NE(FindText(texts, mark), nullptr) << mark;
    EXPECT_FALSE(AnySkewSuffix(texts));

    const DrawnText* planTitle = FindText(texts, QStringLiteral("平 面"));
    EXPECT_EQ(planTitle->x, 155);
    EXPECT_EQ(planTitle->y, 95);
}

TEST(CircularColumnPier, SheetPlacesTheViewsAtAnyScaleAndStation)
{
    struct Case {
        const char* scale;
        double k;
        const char* stored;
    } cases[] = {{"ScaleStr=100", 10, "ScaleStr=100"},
                 {"ScaleStr=50", 20, "ScaleStr=50"},
                 {"ScaleStr=0.5", 10, "ScaleStr=100"},
                 {"ScaleStr=0", 10, "ScaleStr=100"}};
    for (const Case& c : cases) {
        auto d = With({c.scale});
        d->Info().hCenterPos = 1.5;
        d->Info().ElevaPier = -7;
        const glBlockPtr sheet = d->DrawStructure();
        const auto texts = DrawnTexts(*sheet);
        // The elevation's reference point on (155, 250): a column at -4.25 from the cap's middle,
        // its top 1.65 below the bearings.
        EXPECT_NEAR(FindText(texts, "HB2")->x, 155 - 4.25 * c.k, 1e-9) << c.scale;
        EXPECT_NEAR(FindText(texts, "HB2")->y, 250 - 1.65 * c.k, 1e-9) << c.scale;
        // The side view's origin on (330, 250).
        EXPECT_NEAR(FindText(texts, "HC")->x, 330 + 0.65 * c.k, 1e-9) << c.scale;
        EXPECT_NEAR(FindText(texts, "HC")->y, 250 - 7.65 * c.k, 1e-9) << c.scale;
        EXPECT_TRUE(d->GetValue().contains(QString::fromUtf8(c.stored))) << c.scale;
    }
}
