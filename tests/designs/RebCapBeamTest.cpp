// The cap beam reinforcement (1002): its grid lists, value entries, limits and regenerated
// layouts; the cover outline; every bar's length and rows to the digit; the bar details' texts
// with their pick keys; the schedule's totals, concrete and steel ratio; and a bounded sweep.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "Numbers.h"
#include "ParamModel.h"
#include "RebCapBeam.h"
#include "ScheduleCells.h"
#include "glLine.h"
#include "glTable.h"

#include <gtest/gtest.h>
#include <random>

namespace {

const QStringList kDefaults = {
    "盖梁宽度=1495",       "盖梁厚度=170",       "盖梁中部高=150",     "盖梁端部高=80",
    "左悬臂长=217.5",      "右悬臂长=217.5",     "桥墩间距布置=900",   "桥墩类型=0",
    "桥墩直径=130",        "桥墩横向宽=130",     "桥墩纵向宽=130",     "盖梁砼标号=2",
    "钢筋保护层厚=5",      "斜交角度=90",        "盖梁个数=1",         "绘图比例=50",
    "主筋直径=9",          "主筋间距=10",        "A类骨架包含钢筋=弯起筋N3b,弯起筋N3c",
    "B类骨架包含钢筋=上缘加强筋,弯起筋N3a,下缘加强筋",            "骨架钢筋排列顺序=ABABABABABABABABA",
    "N3a钢筋类型=0",       "N3b钢筋类型=0",      "N3c钢筋类型=0",      "墩顶内侧距离=30",
    "墩顶外侧距离=30",     "弯起钢筋间距=50",    "弯起钢筋弯钩长=30",  "箍筋直径=2",
    "箍筋标准间距=15",     "箍筋加密间距=10",    "悬臂箍筋间距=15",    "柱顶箍筋加密段长=150",
    "箍筋配筋方式=1-7,4-14,11-17",              "分布钢筋直径=2",     "分布钢筋间距=15",
};

// The pick keys of the parameters the details show.
constexpr int32_t kMainDia = 408972549, kSpacings = 1200011838, kDistributionDia = 1724667915;

// The bar rows of a schedule as mark, diameter, length and count, up to the totals.
std::vector<QStringList> BarRows(const glTable& t)
{
    std::vector<QStringList> rows;
    for (int32_t r = 1; r < t.RowS() && !t.Cell(r, 2)->Text.endsWith("Kg") && !t.Cell(r, 2)->Text.endsWith("m3"); ++r)
        rows.push_back({t.Cell(r, 0)->Text, t.Cell(r, 1)->Text, t.Cell(r, 2)->Text, t.Cell(r, 3)->Text});
    return rows;
}

std::vector<QStringList> BarRowsOf(const QStringList& entries, bool adjust = true)
{
    RebCapBeam d;
    d.SetValue(entries, adjust);
    return BarRows(*ScheduleOf(d));
}

// The rows of the schedule that carry `mark` and its variants (mark, mark', mark'', marka ..).
std::vector<QStringList> RowsOfMark(const std::vector<QStringList>& rows, const QString& mark)
{
    std::vector<QStringList> out;
    for (const QStringList& r : rows)
        if (r[0].startsWith(mark))
            out.push_back(r);
    return out;
}

// The green lines of a block from left to right as (x1, y1, x2, y2).
std::vector<std::vector<double>> GreenLines(const glBlock& b)
{
    std::vector<std::vector<double>> out;
    for (const glLine* l : EntitiesOf<glLine>(b))
        if (l->lColor == 65280)
            out.push_back({l->sPtX(), l->sPtY(), l->ePtX(), l->ePtY()});
    return out;
}

} // namespace

TEST(RebCapBeam, GridListsGroupsAndPickKeys)
{
    RebCapBeam d;
    EXPECT_EQ(d.ID(), 1002);
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 36);
    EXPECT_EQ(full[0], QStringLiteral("&构造参数(cm)&盖梁宽度=盖梁宽度"));
    EXPECT_EQ(full[6], QStringLiteral("桥墩间距布置$=桥墩间距布置==独墩:输入0； 双墩:输入间距； 多墩:输入200+300"));
    EXPECT_EQ(full[7], QStringLiteral("桥墩类型{圆柱墩;桥墩直径#1;桥墩横向宽#0;桥墩纵向宽#0|方柱墩;桥墩直径#0;"
                                      "桥墩横向宽#1;桥墩纵向宽#1}=桥墩类型"));
    EXPECT_EQ(full[16], QStringLiteral("&骨架钢筋&主筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=主筋直径"));
    EXPECT_EQ(full[18], QStringLiteral("骨架A包含钢筋{上缘加强筋|弯起筋N3a|弯起筋N3b|弯起筋N3c|下缘加强筋}L=A类骨架包含钢筋"));
    EXPECT_EQ(full[27], QStringLiteral("弯起钢筋弯钩长度=弯起钢筋弯钩长"));
    EXPECT_EQ(full[34], QStringLiteral("&分布钢筋&分布钢筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=分布钢筋直径"));
    const QStringList reinforcement = d.GetParam(1);
    ASSERT_EQ(reinforcement.size(), 23);
    EXPECT_EQ(reinforcement[0], QStringLiteral("&构造参数(cm)&盖梁砼标号{C20|C25|C30|C35|C40}=盖梁砼标号"));
    EXPECT_EQ(reinforcement.mid(1), (QStringList{full[12], full[15]} + full.mid(16)));
    EXPECT_EQ(d.GetParam(2), QStringList{"绘图比例(1:x)=绘图比例"});
    EXPECT_EQ(d.GetParam(7), QStringList{QString()});
    EXPECT_EQ(d.GetParam(-1), QStringList{QString()});

    ParamModel grid;
    grid.SetName(full);
    ASSERT_EQ(grid.Rows.size(), 36u);
    ASSERT_EQ(grid.Groups.size(), 4u);
    const char* groups[] = {"构造参数(cm)", "骨架钢筋", "箍筋", "分布钢筋"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(grid.Groups[i].Name, QString::fromUtf8(groups[i]));
    QString kinds;
    for (const ParamRow& r : grid.Rows)
        kinds += QString::number(r.Kind);
    EXPECT_EQ(kinds, "000000010001000010330111000010000010");
    for (int row : {6, 20, 33})
        EXPECT_FALSE(grid.Rows[size_t(row)].IsNumeric) << row;
    // Every key the drawings light up is picked by the hash of the key itself.
    const std::pair<const char*, int32_t> picks[] = {
        {"盖梁宽度", 12523208},       {"盖梁厚度", 12378097},       {"盖梁中部高", 184120662},
        {"盖梁端部高", 1343745009},   {"左悬臂长", 2043270211},     {"右悬臂长", 9928038},
        {"桥墩间距布置", kSpacings},  {"桥墩直径", 803537232},      {"钢筋保护层厚", 1852924274},
        {"主筋直径", kMainDia},       {"主筋间距", 408247036},      {"箍筋配筋方式", 1562491360},
        {"分布钢筋直径", kDistributionDia}, {"箍筋加密间距", 1143962193}, {"柱顶箍筋加密段长", 1554433474},
    };
    for (const auto& [key, pick] : picks)
        EXPECT_EQ(grid.Rows[size_t(grid.FindKey(QString::fromUtf8(key)))].PickKey, pick) << key;

    // A round column makes the diameter editable and the widths read-only; a square one the reverse.
    for (const auto& [type, editable] : {std::pair{"0", "E--"}, std::pair{"1", "-EE"}}) {
        RebCapBeam s;
        s.SetValue({QStringLiteral("桥墩类型=") + type});
        grid.SetName(full);
        EXPECT_TRUE(grid.SetValue(s.GetValue()));
        QString rows;
        for (size_t r = 8; r <= 10; ++r)
            rows += grid.Rows[r].ReadOnly ? '-' : 'E';
        EXPECT_EQ(rows, editable) << type;
    }
}

TEST(RebCapBeam, ValuesAtCreationAndTheirRoundTrip)
{
    RebCapBeam d;
    EXPECT_EQ(d.GetValue(), kDefaults);
    EXPECT_EQ(d.GetRebInfo(), QString()) << "nothing drawn yet";

    // A state a template holds, layouts typed by hand included, reads back unchanged.
    RebCapBeam s;
    s.SetValue({"盖梁宽度=1234.5", "盖梁厚度=180", "桥墩间距布置=300+450.5+300", "桥墩类型=1", "斜交角度=60",
                "盖梁个数=3", "绘图比例=75", "主筋直径=8", "主筋间距=12", "A类骨架包含钢筋=上缘加强筋",
                "骨架钢筋排列顺序=aabb", "N3b钢筋类型=1", "箍筋直径=0", "箍筋配筋方式=1-5，3-9",
                "分布钢筋直径=1", "钢筋保护层厚=4.5"},
               false);
    const QStringList values = s.GetValue();
    EXPECT_TRUE(values.contains("骨架钢筋排列顺序=AABB"));
    EXPECT_TRUE(values.contains("箍筋配筋方式=1-5，3-9"));
    RebCapBeam fresh;
    fresh.SetValue(values, false);
    EXPECT_EQ(fresh.GetValue(), values);
}

TEST(RebCapBeam, EntriesAndWhatTheyStore)
{
    ExpectEntries<RebCapBeam>({
        // Limits.
        {{"盖梁宽度=150"}, "盖梁宽度", "200"},
        {{"盖梁厚度=10"}, "盖梁厚度", "50"},
        {{"主筋间距=3"}, "主筋间距", "5"},
        {{"箍筋标准间距=0"}, "箍筋标准间距", "5"},
        {{"分布钢筋间距=-15"}, "分布钢筋间距", "5"},
        {{"绘图比例=5"}, "绘图比例", "10"},
        {{"绘图比例=75.5"}, "绘图比例", "76"},
        {{"绘图比例=74.5"}, "绘图比例", "74"},
        {{"绘图比例=100abc"}, "绘图比例", "100"},
        {{"绘图比例=abc"}, "绘图比例", "10"},
        {{"左悬臂长=-30"}, "左悬臂长", "-30"}, // no limit
        // Pier layout.
        {{"桥墩间距布置=0"}, "桥墩间距布置", "0"},
        {{"桥墩间距布置=abc"}, "桥墩间距布置", "0"},
        {{"桥墩间距布置=450+450"}, "桥墩间距布置", "450+450"},
        {{"桥墩间距布置=200+0+abc+300"}, "桥墩间距布置", "200+300"},
        // Numeric keys dispatch by their number; a second "=" or no key skips the entry.
        {{"12523208=1500"}, "盖梁宽度", "1500"},
        {{"12523208.4=1500"}, "盖梁宽度", "1500"},
        {{"盖梁宽度=1=2"}, "盖梁宽度", "1495"},
        {{"=5"}, "盖梁宽度", "1495"},
        {{"盖梁宽度"}, "盖梁宽度", "1495"},
        // Options, diameters and whole numbers.
        {{"盖梁砼标号=3.5"}, "盖梁砼标号", "4"},
        {{"盖梁砼标号=2.5"}, "盖梁砼标号", "2"},
        {{"主筋直径=8"}, "主筋直径", "8"},  // 25 mm
        {{"主筋直径=11"}, "主筋直径", "8"}, // outside the options: 25 mm
        {{"主筋直径=-1"}, "主筋直径", "8"},
        {{"箍筋直径=0"}, "箍筋直径", "0"},
        {{"盖梁个数=2.5"}, "盖梁个数", "2"},
        {{"盖梁个数=abc"}, "盖梁个数", "0"},
        {{"斜交角度=0"}, "斜交角度", "0"},
        {{"斜交角度=180"}, "斜交角度", "180"},
        {{"斜交角度=60.5"}, "斜交角度", "60.5"},
        {{"骨架钢筋排列顺序=abababababababababa"}, "骨架钢筋排列顺序", "ABABABABABABABABABA"},
        {{"A类骨架包含钢筋=上缘加强筋,下缘加强筋"}, "A类骨架包含钢筋", "上缘加强筋,下缘加强筋"},
        // Values that cannot be read for their field skip that entry alone.
        {{"盖梁宽度=abc", "盖梁厚度=180"}, "盖梁宽度", "1495"},
        {{"盖梁宽度=abc", "盖梁厚度=180"}, "盖梁厚度", "180"},
        {{"盖梁宽度=12abc"}, "盖梁宽度", "1495"},
        {{"盖梁宽度=nan"}, "盖梁宽度", "1495"},
        {{"盖梁宽度=inf"}, "盖梁宽度", "1495"},
        {{"盖梁宽度=100000"}, "盖梁宽度", "100000"},
        {{"盖梁宽度=100001"}, "盖梁宽度", "1495"}, // beyond a kilometre
        {{"柱顶箍筋加密段长=-1e5"}, "柱顶箍筋加密段长", "-100000"},
        {{"柱顶箍筋加密段长=-1e6"}, "柱顶箍筋加密段长", "150"},
        {{"盖梁砼标号=abc"}, "盖梁砼标号", "2"},
        {{"盖梁砼标号=1e10"}, "盖梁砼标号", "2"}, // beyond 32 bits
        {{"主筋直径=abc"}, "主筋直径", "9"},
        {{"主筋直径=5e9"}, "主筋直径", "9"},
        {{"盖梁个数=40000"}, "盖梁个数", "1"},   // beyond 16 bits
        {{"盖梁个数=-32769"}, "盖梁个数", "1"},
        {{"盖梁个数=-32768"}, "盖梁个数", "-32768"},
        {{"绘图比例=1e20"}, "绘图比例", "50"},
        {{"5000000000=1500"}, "盖梁宽度", "1495"}, // a key number beyond 32 bits names nothing
        {{"桥墩间距布置=" + QStringList(QList<QString>(101, "100")).join('+')}, "桥墩间距布置", "900"},
        // A skew outside 0..180 would turn every length along the cap negative.
        {{"斜交角度=270"}, "斜交角度", "90"},
        {{"斜交角度=-10"}, "斜交角度", "90"},
        {{"斜交角度=180.001"}, "斜交角度", "90"},
        {{"斜交角度=abc"}, "斜交角度", "90"},
    });

    // The list is kept in metres: 450+450 is stored 4.5+4.5, two spacings between three piers.
    RebCapBeam three;
    three.SetValue({"桥墩间距布置=450+450"});
    EXPECT_EQ(three.Geometry().spacings, (std::vector<double>{0, 4.5, 4.5}));
    EXPECT_EQ(three.Geometry().axes, (std::vector<double>{-4.5, 0, 4.5}));

    RebCapBeam nothing;
    nothing.SetValue({"XYZ=1", "=5", "", "盖梁宽度=1=2"}, true);
    nothing.SetValue({}, true);
    EXPECT_EQ(nothing.GetValue(), kDefaults);
}

TEST(RebCapBeam, AdjustingRegeneratesTheLayouts)
{
    struct Case {
        QStringList entries;
        bool adjust;
        QString order;
        const char* stirrups;
    } cases[] = {
        {{"主筋间距=12"}, true, "ABABABAABABABA", "1-6,4-11,9-14"},
        {{"主筋间距=12"}, false, "ABABABABABABABABA", "1-7,4-14,11-17"},
        // n stays 16: a typed order stays, the stirrups are laid out again all the same.
        {{"骨架钢筋排列顺序=AAAAAAAAAAAAAAAAA", "箍筋配筋方式=1-3", "主筋间距=10.1"}, true, "AAAAAAAAAAAAAAAAA",
         "1-7,4-14,11-17"},
        {{"主筋间距=32"}, true, "ABAABA", "1-4,3-6"},
        {{"主筋间距=" + Numbers::ToText(160.0 / 7)}, true, "ABABBABA", "1-6,3-8"},
        {{"盖梁厚度=130"}, true, "ABABABABABABA", "1-9,5-13"},
        {{"箍筋配筋方式=1-3", "盖梁厚度=171"}, true, "ABABABABABABABABA", "1-7,4-14,11-17"},
        {{"钢筋保护层厚=10"}, true, "ABABABABBABABABA", "1-7,4-13,10-16"},
        {{"骨架钢筋排列顺序=abx"}, true, "AB" + QString(15, 'B'), "1-7,4-14,11-17"},
        {{"骨架钢筋排列顺序=xyz"}, true, QString(17, 'A'), "1-7,4-14,11-17"},
        {{"骨架钢筋排列顺序=ABABABABABABABABABAB"}, true, "ABABABABABABABABABAB", "1-7,4-14,11-17"},
        {{"骨架钢筋排列顺序=abx"}, false, "ABX", "1-7,4-14,11-17"},
        // A cover of more than half the thickness leaves no bar position: both layouts stay.
        {{"钢筋保护层厚=100"}, true, "ABABABABABABABABA", "1-7,4-14,11-17"},
        {{"钢筋保护层厚=100", "骨架钢筋排列顺序=ab", "主筋间距=12"}, true, "AB", "1-7,4-14,11-17"},
    };
    for (const Case& c : cases) {
        RebCapBeam d;
        d.SetValue(c.entries, c.adjust);
        EXPECT_EQ(ValueOf(d, "骨架钢筋排列顺序"), c.order) << c.entries.join(",").toStdString();
        EXPECT_EQ(ValueOf(d, "箍筋配筋方式"), QString::fromUtf8(c.stirrups)) << c.entries.join(",").toStdString();
    }

    // The densified zone over a column follows the cap's depth. A depth whose zone would be
    // longer than any length entry takes is refused, so that the copy its values make is the same.
    const std::tuple<const char*, bool, const char*, const char*> depths[] = {
        {"盖梁中部高=180", true, "180", "200"},     {"盖梁中部高=150", true, "150", "170"},
        {"盖梁中部高=180", false, "180", "150"},    {"盖梁中部高=abc", true, "150", "150"},
        {"盖梁中部高=99970", true, "99970", "99990"}, {"盖梁中部高=99999", true, "150", "150"},
        {"盖梁中部高=-99999", true, "-99999", "-99980"},  {"盖梁中部高=99999", false, "99999", "150"}};
    for (const auto& [entry, adjust, depth, zone] : depths) {
        RebCapBeam d;
        d.SetValue({QString::fromUtf8(entry)}, adjust);
        EXPECT_EQ(ValueOf(d, "盖梁中部高"), QString::fromUtf8(depth)) << entry;
        EXPECT_EQ(ValueOf(d, "柱顶箍筋加密段长"), QString::fromUtf8(zone)) << entry;
        RebCapBeam copy;
        copy.SetValue(d.GetValue(), false);
        EXPECT_EQ(copy.GetValue(), d.GetValue()) << entry;
    }
}

TEST(RebCapBeam, StirrupLayoutsByPositionsAndAsTheDrawingsReadThem)
{
    // The default layout by the number of bar positions d, set through the main-bar spacing.
    const std::pair<int, const char*> layouts[] = {
        {5, "1-5"},           {6, "1-4,3-6"},         {8, "1-6,3-8"},           {10, "1-7,4-10"},
        {13, "1-9,5-13"},     {14, "1-6,4-11,9-14"},  {17, "1-7,4-14,11-17"},   {18, "1-8,4-15,11-18"},
        {21, "1-9,5-17,13-21"}, {22, "1-7,4-13,10-19,16-22"}, {25, "1-8,4-14,12-22,18-25"},
        {30, "1-9,5-17,14-26,22-30"},
    };
    for (const auto& [positions, layout] : layouts) {
        RebCapBeam d;
        d.SetValue({"主筋间距=" + Numbers::ToText(160.0 / (positions - 1))}, true);
        EXPECT_EQ(d.Geometry().positions, positions);
        EXPECT_EQ(ValueOf(d, "箍筋配筋方式"), QString::fromUtf8(layout)) << positions;
    }

    const std::pair<const char*, const char*> read[] = {
        {"1-7，14-4,,x-3,20-15", "1-7,4-14,15-17"},
        {"5-5,x-3,1-2-3,17-20,30-18", ""},
        {"0-40,9-2", "1-17,2-9"},
        {"1e20-3,3-1e20,2.5-3.5", "2-4"},
        {"  ", ""},
    };
    for (const auto& [typed, layout] : read) {
        RebCapBeam d;
        d.SetValue({QStringLiteral("箍筋配筋方式=") + QString::fromUtf8(typed)});
        EXPECT_EQ(d.ParseStirrupLayout(), QString::fromUtf8(layout)) << typed;
        EXPECT_EQ(ValueOf(d, "箍筋配筋方式"), QString::fromUtf8(typed)) << "the field stays as typed";
    }
}

TEST(RebCapBeam, SkewPiersPositionsAndCoverOutline)
{
    const std::pair<const char*, double> skews[] = {
        {"90", 1}, {"0", 1}, {"180", 1}, {"5", 1}, {"175", 1}, {"60", std::cos(30 * 3.14159265358979 / 180)},
        {"30", 0.5}};
    for (const auto& [angle, k] : skews) {
        RebCapBeam d;
        d.SetValue({QStringLiteral("斜交角度=") + angle});
        EXPECT_NEAR(d.SkewFactor(), k, 1e-14) << angle;
    }

    RebCapBeam d;
    const RebCapBeam::Layout g = d.Geometry();
    EXPECT_EQ(g.n, 16);
    EXPECT_EQ(g.positions, 17);
    EXPECT_NEAR(g.pitch, 0.1, 1e-15);
    EXPECT_EQ(g.axes, (std::vector<double>{-4.5, 4.5}));
    // One pier: its axis between the cantilevers.
    RebCapBeam one;
    one.SetValue({"桥墩间距布置=0", "左悬臂长=300"});
    EXPECT_NEAR(one.Geometry().axes.at(0), (3 - 2.175) / 2, 1e-15);

    // The cover outline of the defaults: ends at 7.425, soffit at -1.45 between the crossings
    // with the slopes, the chain symmetric about x = 0.
    const RebCapBeam::CoverLines o = g.cover;
    ExpectNear({o.leftEnd->sPtX(), o.leftEnd->sPtY(), o.leftEnd->ePtX()}, {-7.425, -0.05, -7.425}, 1e-12);
    EXPECT_NEAR(o.leftEnd->ePtY(), -0.76356, 1e-5);
    ExpectNear({o.leftSlope->sPtX(), o.leftSlope->sPtY()}, {o.leftEnd->ePtX(), o.leftEnd->ePtY()}, 0);
    ExpectNear({o.leftSlope->ePtX(), o.leftSlope->ePtY()}, {o.middle->sPtX(), o.middle->sPtY()}, 0);
    EXPECT_NEAR(o.middle->sPtX(), -5.2921522, 1e-7);
    EXPECT_NEAR(o.middle->sPtY(), -1.45, 1e-12);
    ExpectNear({o.rightSlope->ePtX(), o.rightSlope->ePtY()}, {o.middle->ePtX(), o.middle->ePtY()}, 0);
    ExpectNear({o.rightSlope->sPtX(), o.rightSlope->sPtY()}, {o.rightEnd->ePtX(), o.rightEnd->ePtY()}, 0);
    ExpectNear({o.rightEnd->sPtX(), o.rightEnd->ePtX(), o.rightEnd->ePtY(), o.middle->ePtX()},
               {7.425, 7.425, o.leftEnd->ePtY(), -o.middle->sPtX()}, 1e-12);

    // Equal heights: the slopes run parallel to the soffit, which keeps its full length.
    RebCapBeam flat;
    flat.SetValue({"盖梁端部高=150"});
    const RebCapBeam::CoverLines f = flat.CoverOutline();
    ExpectNear({f.middle->sPtX(), f.middle->ePtX()}, {-7.475, 7.475}, 1e-12);
    ExpectNear({f.leftSlope->ePtX(), f.leftSlope->ePtY()}, {-5.3, -1.45}, 1e-12);
    // No left cantilever: the slope lies on the end line, which keeps its end at the end height;
    // the slope meets the soffit on the end line.
    RebCapBeam square;
    square.SetValue({"左悬臂长=0"});
    const RebCapBeam::CoverLines s = square.CoverOutline();
    ExpectNear({s.leftEnd->ePtX(), s.leftEnd->ePtY()}, {-7.425, -0.8}, 1e-12);
    ExpectNear({s.leftSlope->ePtX(), s.leftSlope->ePtY()}, {-7.425, -1.45}, 1e-12);
}

// Slopes that lie on the soffit or on an end line, give or take the last bits of a typed value or
// of a value read back: the outline stays on the cap, and the sheets on their paper.
TEST(RebCapBeam, CoverOutlineOfCollinearLinesStaysOnTheCap)
{
    const glBlockPtr plain = RebCapBeam().Draw(false);
    const Scope paper = plain->GetScope(false);
    struct Case {
        QStringList entries;
        bool copied; // drawn from the copy its value list makes
    };
    const Case cases[] = {
        {{"盖梁中部高=80", "右悬臂长=217.5"}, false}, // constant depth, the default cantilever typed
        {{"盖梁中部高=80", "左悬臂长=217.5"}, false},
        {{"右悬臂长=0", "盖梁端部高=276"}, false}, // the right slope on the end line, deeper than the middle
        {{"左悬臂长=0", "盖梁端部高=276"}, false},
        {{"右悬臂长=4.9e-324"}, true},
        {{"右悬臂长=4.9e-320"}, false}, // a slope a few last bits off the vertical: no slope mark
        {{"左悬臂长=4.9e-324", "盖梁中部高=80"}, true},
    };
    for (const Case& c : cases) {
        RebCapBeam typed;
        typed.SetValue(c.entries);
        RebCapBeam copy;
        copy.SetValue(typed.GetValue());
        RebCapBeam& d = c.copied ? copy : typed;
        const RebCapBeam::CoverLines o = d.CoverOutline();
        // Within the cap and its cover: a slope under an end deeper than the middle is offset out
        // of the concrete.
        const double cover = 0.05, end = ValueOf(d, "盖梁宽度").toDouble() / 200 + cover;
        const double deepest =
            std::max(ValueOf(d, "盖梁中部高").toDouble(), ValueOf(d, "盖梁端部高").toDouble()) / 100 + cover;
        for (const glLinePtr& l : {o.leftEnd, o.leftSlope, o.middle, o.rightSlope, o.rightEnd})
            for (const auto& [x, y] : {std::pair{l->sPtX(), l->sPtY()}, std::pair{l->ePtX(), l->ePtY()}}) {
                EXPECT_LE(std::fabs(x), end + 1e-9) << c.entries.join(",").toStdString();
                EXPECT_TRUE(y <= cover && y >= -deepest - 1e-9) << y << " with " << c.entries.join(",").toStdString();
            }
        const Scope s = d.Draw(false)->GetScope(false);
        for (int k : {0, 1, 3, 4})
            EXPECT_NEAR(s[k], paper[k], 1e-9) << k << " with " << c.entries.join(",").toStdString();
    }
    // A slope 0.01 cm across and 37 m down: its mark rises no higher than the slope, so the sheet
    // reaches as far as the 37 m cap drawn at 1:50, not the 1.9e6 m the mark's rise used to.
    RebCapBeam steep;
    steep.SetValue({"盖梁端部高=-3742.5", "盖梁中部高=-2", "右悬臂长=0.001"});
    const Scope s = steep.Draw(false)->GetScope(false);
    for (int k : {0, 1, 3, 4})
        EXPECT_LT(std::fabs(s[k]), 1e4) << k;
    // A soffit above the top and a slope a hair off the vertical, with a cover either way: the
    // offset end and slope cross kilometres off, which is no corner of the cap. The bar runs no
    // longer than the round of the 15 m by 5 m cap, and the sheet stays on its paper.
    for (const char* cover : {"钢筋保护层厚=5", "钢筋保护层厚=-37.33203125"})
        for (const char* cantilever : {"右悬臂长=0.001", "左悬臂长=0.001"}) {
            RebCapBeam d;
            d.SetValue({cantilever, "盖梁中部高=-2", "盖梁端部高=502.654824574366", cover});
            EXPECT_LT(d.GetN2Length(), 40) << cover << " " << cantilever;
            const Scope t = d.Draw(false)->GetScope(false);
            for (int k : {0, 1, 3, 4})
                EXPECT_LT(std::fabs(t[k]), 1e4) << k << " with " << cover << " " << cantilever;
        }
}

TEST(RebCapBeam, MainBarsLengthsRowsAndDetails)
{
    RebCapBeam d;
    EXPECT_NEAR(d.GetN1Length(), 15.4868, 1e-12);
    EXPECT_NEAR(d.GetN2Length(), 16.4926, 1e-4);
    const std::vector<QStringList> rows = BarRows(*ScheduleOf(d));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"1", "&28", "1548.7", "17"}));
    EXPECT_EQ(rows[1], (QStringList{"2", "&28", "1649.3", "17"}));

    // Positions: (T - 2c) / s made whole with halves to even.
    const std::pair<QStringList, const char*> counts[] = {
        {{"盖梁厚度=125", "钢筋保护层厚=0"}, "13"}, // 12.5
        {{"盖梁厚度=135", "钢筋保护层厚=0"}, "15"}, // 13.5
        {{"主筋直径=2"}, "17"},
        {{"钢筋保护层厚=100"}, "0"}, // no position at all
    };
    for (const auto& [entries, count] : counts) {
        const std::vector<QStringList> r = BarRowsOf(entries, false);
        EXPECT_EQ(r[0][3], QString::fromUtf8(count)) << entries.join(",").toStdString();
        EXPECT_EQ(r[1][3], QString::fromUtf8(count)) << entries.join(",").toStdString();
    }
    // Main-bar-sized bars always write "&", a 12 mm one included.
    EXPECT_EQ(BarRowsOf({"主筋直径=2"})[0][1], "&12");
    EXPECT_EQ(BarRowsOf({"主筋直径=0"})[0][1], "&8");

    // N1: the detail's lengths and its callout, which lights up with the main-bar diameter.
    const auto n1 = DrawnTexts(*d.DrawN1Bar(1));
    EXPECT_EQ(TextsOf(n1), (QStringList{"1", "&28", "1548.7", "1478.7", "35", "35"}));
    EXPECT_EQ(PicksOf(n1, "1"), std::vector<int32_t>{kMainDia});
    EXPECT_EQ(PicksOf(n1, "35"), (std::vector<int32_t>{-1, -1}));
    const DrawnText* leg = FindText(n1, "35");
    ExpectNear({leg->x, leg->y}, {-7.3934, -0.35}, 1e-12);
    ExpectNear(GreenLines(*d.DrawN1Bar(1))[0], {-7.3934, -0.05, 7.3934, -0.05}, 1e-12);
    // In an elevation: weld marks to the N2 legs and two labels.
    const glBlockPtr inView = d.DrawN1Bar(0);
    EXPECT_EQ(TextsOf(DrawnTexts(*inView)), (QStringList{"N1", "N1"}));
    int welds = 0;
    for (const glLine* l : EntitiesOf<glLine>(*inView))
        welds += l->lColor == 16777215;
    EXPECT_EQ(welds, 10);

    // N2: one text per segment of the cover outline, the total, both slope marks.
    const auto n2 = DrawnTexts(*d.DrawN2Bar(1));
    EXPECT_EQ(TextsOf(n2), (QStringList{"2", "&28", "71.4", "224.1", "1058.4", "224.1", "71.4", "1649.3", "213.3",
                                        "68.6", "213.3", "68.6"}));
    EXPECT_EQ(PicksOf(n2, "2"), std::vector<int32_t>{kMainDia});
    EXPECT_EQ(GreenLines(*d.DrawN2Bar(1)).size(), 5u);
    // Without cantilevers there is no slope to mark.
    RebCapBeam blunt;
    blunt.SetValue({"左悬臂长=0", "右悬臂长=-10"});
    EXPECT_EQ(TextsOf(DrawnTexts(*blunt.DrawN2Bar(1))).filter("213.3").size(), 0);
    EXPECT_EQ(TextsOf(DrawnTexts(*blunt.DrawN2Bar(1))).size(), 8);
    // In an elevation: the soffit chain, the spacings picking the pier layout.
    const auto chain = DrawnTexts(*d.DrawN2Bar(0));
    EXPECT_EQ(TextsOf(chain, "glDimLinear"), (QStringList{"213.3", "213.3", "79.2", "79.2", "900"}));
    EXPECT_EQ(PicksOf(chain, "900"), std::vector<int32_t>{kSpacings});
    EXPECT_EQ(PicksOf(chain, "79.2"), (std::vector<int32_t>{-1, -1}));
    EXPECT_NE(FindText(chain, "N2"), nullptr);
    // One pier: no spacing in the chain.
    RebCapBeam one;
    one.SetValue({"桥墩间距布置=0"});
    EXPECT_EQ(TextsOf(DrawnTexts(*one.DrawN2Bar(0)), "glDimLinear").size(), 4);
}

TEST(RebCapBeam, BentUpBarRows)
{
    struct Case {
        QStringList entries;
        const char* marks; // the rows compared: those whose mark starts so
        std::vector<QStringList> rows; // mark, length, count
    } cases[] = {
        {{}, "3", {{"3a", "1438.3", "8"}, {"3b", "1506.5", "9"}, {"3c", "1578.9", "9"}}},
        // All cut: N3c's bottom level drops to 1; both end bars alike, counted together.
        {{"N3a钢筋类型=1", "N3b钢筋类型=1", "N3c钢筋类型=1"},
         "3",
         {{"3a", "456.5", "16"}, {"3b", "543.8", "18"}, {"3c", "634.4", "18"}}},
        {{"桥墩间距布置=450+450", "N3a钢筋类型=1"}, "3a", {{"3a", "456.5", "16"}, {"3a'", "480.2", "8"}}},
        {{"左悬臂长=150", "N3a钢筋类型=1"}, "3a", {{"3a", "462.8", "8"}, {"3a'", "468.2", "8"}}},
        {{"左悬臂长=150", "桥墩间距布置=450+450", "N3a钢筋类型=1"},
         "3a",
         {{"3a", "462.8", "8"}, {"3a'", "468.2", "8"}, {"3a''", "480.2", "8"}}},
        // The outer legs end on the bottom bar line (short flat ends): both end bars alike again.
        {{"左悬臂长=150", "桥墩间距布置=400+400", "N3a钢筋类型=1"},
         "3a",
         {{"3a", "484.7", "16"}, {"3a'", "480.2", "8"}}},
        // A single pier with cut bars: both end bars are the one bar, counted twice all the same.
        {{"桥墩间距布置=0", "N3a钢筋类型=1"}, "3a", {{"3a", "489.2", "16"}}},
        // In neither composition, or only in one whose letter the order lacks: no row. N3b alone
        // in A takes the top and bottom levels next to the chords.
        {{"A类骨架包含钢筋=弯起筋N3b", "骨架钢筋排列顺序=AAAAAAAAAAAAAAAAA"}, "3", {{"3b", "1515.9", "17"}}},
        // In both compositions while the order holds only B: laid out as B, counted by A letters.
        {{"A类骨架包含钢筋=弯起筋N3a", "骨架钢筋排列顺序=BBBBBBBBBBBBBBBBB"}, "3", {{"3a", "1438.3", "0"}}},
    };
    for (const Case& c : cases) {
        std::vector<QStringList> bent;
        for (const QStringList& r : BarRowsOf(c.entries, false))
            if (r[0].startsWith(QString::fromUtf8(c.marks)))
                bent.push_back({r[0], r[2], r[3]});
        EXPECT_EQ(bent, c.rows) << c.entries.join(",").toStdString();
    }

    // The layout the rows come from: the default N3a over two piers.
    RebCapBeam d;
    const auto levels = d.BentBarLevelsOf(0);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->top, 2);
    EXPECT_EQ(levels->bottom, 2);
    const RebCapBeam::BentBarLayout lay = d.LayBentBar(*levels);
    ASSERT_EQ(lay.piers.size(), 2u);
    const RebCapBeam::BentPier& left = lay.piers[0];
    EXPECT_EQ(left.left.foot, RebCapBeam::Foot::Cantilever);
    EXPECT_EQ(left.right.foot, RebCapBeam::Foot::BottomLine);
    EXPECT_NEAR(left.left.leg.Length(), 1.56416, 1e-5);
    EXPECT_NEAR(left.right.leg.Length(), 1.80115, 1e-5);
    EXPECT_FALSE(left.right.piece) << "extended into the bottom run";
    ASSERT_TRUE(lay.piers[1].runBefore);
    EXPECT_NEAR(lay.piers[1].runBefore->Length(), 5.8528, 1e-12);
    ASSERT_TRUE(left.left.piece);
    EXPECT_NEAR(left.left.piece->Length(), 0.3, 1e-12);
    EXPECT_LT(left.left.piece->x2, left.left.leg.x2) << "toward the cap end";
    EXPECT_NEAR(lay.through, 14.38342, 1e-5);
    ExpectNear({left.top.x1, left.top.y1, left.top.x2}, {-4.8, -0.1132, -4.2}, 1e-12);
    // N3b and N3c in skeleton A: N3c on top with the bottom level above the through N3a's.
    const auto b = d.BentBarLevelsOf(1), c = d.BentBarLevelsOf(2);
    ASSERT_TRUE(b && c);
    EXPECT_EQ(std::pair(b->top, b->bottom), std::pair(2, 1));
    EXPECT_EQ(std::pair(c->top, c->bottom), std::pair(1, 2));
    RebCapBeam none;
    none.SetValue({"A类骨架包含钢筋=", "B类骨架包含钢筋="});
    EXPECT_FALSE(none.BentBarLevelsOf(0));
    glTable t;
    t.setColS(7);
    t.setRowS(2);
    EXPECT_FALSE(none.N3aRows(t));
    EXPECT_EQ(t.RowS(), 2);
}

TEST(RebCapBeam, EdgeBarRowsAndDetails)
{
    struct Case {
        QStringList entries;
        std::vector<QStringList> rows; // mark, length, count of the rows marked 4 and 5
    } cases[] = {
        {{}, {{"4", "677.8", "16"}, {"5", "900", "8"}}},
        {{"右悬臂长=150"}, {{"4", "711.5", "8"}, {"4a", "644", "8"}, {"5", "900", "8"}}},
        // Two equal spans: the inner pier's bar has a row of its own.
        {{"桥墩间距布置=450+450"}, {{"4", "447.8", "16"}, {"4a", "320", "8"}, {"5", "900", "8"}}},
        // Three equal spans: the two inner piers share one.
        {{"桥墩间距布置=300+300+300"}, {{"4", "377.8", "16"}, {"4a", "180", "16"}, {"5", "900", "8"}}},
        // One pier: one bar from end to end, no bottom-edge bar.
        {{"桥墩间距布置=0"}, {{"4", "1475.5", "8"}}},
        // Without top-edge bars the bottom-edge bar takes mark 4; both in A and B count A's.
        {{"B类骨架包含钢筋=下缘加强筋"}, {{"4", "900", "8"}}},
        {{"A类骨架包含钢筋=上缘加强筋", "B类骨架包含钢筋=上缘加强筋"}, {{"4", "677.8", "18"}}},
        {{"A类骨架包含钢筋=上缘加强筋", "B类骨架包含钢筋=弯起筋N3a", "骨架钢筋排列顺序=BBBBBBBBBBBBBBBBB"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<QStringList> edge;
        for (const QStringList& r : BarRowsOf(c.entries, false))
            if (r[1] == "&28" && (r[0].startsWith('4') || r[0].startsWith('5')))
                edge.push_back({r[0], r[2], r[3]});
        EXPECT_EQ(edge, c.rows) << c.entries.join(",").toStdString();
    }

    RebCapBeam d;
    const glBlockPtr top = d.DrawTopEdgeBar(1);
    const auto greens = GreenLines(*top);
    ASSERT_EQ(greens.size(), 2u);
    ExpectNear(greens[0], {-7.3776, -0.0816, -0.6, -0.0816}, 1e-12);
    ExpectNear(greens[1], {0.6, -0.0816, 7.3776, -0.0816}, 1e-12);
    const auto texts = DrawnTexts(*top);
    EXPECT_EQ(TextsOf(texts), (QStringList{"677.8", "4", "&28", "677.8", "4", "&28"}));
    EXPECT_EQ(PicksOf(texts, "4"), (std::vector<int32_t>{kMainDia, kMainDia}));
    std::vector<double> piers;
    for (const glLine* l : EntitiesOf<glLine>(*top))
        if (l->lColor == 255 && l->LType == 1)
            piers.push_back(l->sPtX());
    EXPECT_EQ(piers, (std::vector<double>{-4.5, 4.5}));
    // Unequal cantilevers letter the right bar; in an elevation the labels carry the letters.
    RebCapBeam unequal;
    unequal.SetValue({"右悬臂长=150"});
    EXPECT_EQ(TextsOf(DrawnTexts(*unequal.DrawTopEdgeBar(1)), "glDimRebar"), (QStringList{"4", "4a"}));
    EXPECT_EQ(TextsOf(DrawnTexts(*unequal.DrawTopEdgeBar(0))), (QStringList{"N4", "N4", "N4a", "N4a"}));
    RebCapBeam one;
    one.SetValue({"桥墩间距布置=0"});
    EXPECT_EQ(TextsOf(DrawnTexts(*one.DrawTopEdgeBar(1))), (QStringList{"4", "&28", "1475.5"}));
    EXPECT_EQ(one.DrawBottomEdgeBar(1)->Count(), 0);

    const glBlockPtr bottom = d.DrawBottomEdgeBar(1);
    ExpectNear(GreenLines(*bottom).at(0), {-4.5, -1.4184, 4.5, -1.4184}, 1e-12);
    EXPECT_EQ(TextsOf(DrawnTexts(*bottom)), (QStringList{"5", "&28", "900"}));
    EXPECT_EQ(TextsOf(DrawnTexts(*d.DrawBottomEdgeBar(0))), (QStringList{"N5", "N5"}));
}

TEST(RebCapBeam, StirrupCountsAndRows)
{
    RebCapBeam d;
    const RebCapBeam::StirrupCounts q = d.CountStirrups();
    EXPECT_EQ(q.q1, 86);
    EXPECT_EQ(q.q2, 34);
    EXPECT_NEAR(q.h1, 1.44, 1e-12);
    EXPECT_NEAR(q.h2, 1.13741, 1e-5);
    // The positions the counts classify: every slope stirrup's height is measured.
    double low = 1e9, high = 0;
    int slope = 0;
    d.CountStirrups([&](const RebCapBeam::StirrupPosition& p) {
        if (p.onSlope) {
            ++slope;
            low = std::min(low, p.height);
            high = std::max(high, p.height);
        }
    });
    EXPECT_EQ(slope, 34);
    EXPECT_EQ(Numbers::Round((low + 0.04) * 100, 1), 77.8);
    EXPECT_EQ(Numbers::Round((high + 0.04) * 100, 1), 143.7);

    struct Case {
        QStringList entries;
        std::vector<QStringList> rows; // mark, length, count of the stirrup rows
    } cases[] = {
        {{}, {{"6a", "458.3", "172"}, {"6b", "538.3", "86"}, {"7a", "397.8", "68"}, {"7b", "477.8", "34"}}},
        // One distinct width: no letters. A group ending at n reaches the far cover like one at n + 1.
        {{"箍筋配筋方式=1-16,1-17"}, {{"6", "658.3", "172"}, {"7", "597.8", "68"}}},
        {{"箍筋配筋方式=x"}, {}},
        // No edge bars: the stirrups take marks 4 and 5.
        {{"B类骨架包含钢筋=弯起筋N3a", "箍筋配筋方式=1-17"}, {{"4", "658.3", "86"}, {"5", "597.8", "34"}}},
        // A 10 mm stirrup writes "^".
        {{"箍筋直径=1", "箍筋配筋方式=1-17"}, {{"6", "657.9", "86"}, {"7", "597.4", "34"}}},
    };
    for (const Case& c : cases) {
        std::vector<QStringList> rows;
        RebCapBeam s;
        s.SetValue(c.entries, false);
        glTable t;
        t.setColS(7);
        t.setRowS(1);
        s.StirrupRows(t);
        for (int32_t r = 1; r < t.RowS(); ++r)
            rows.push_back({t.Cell(r, 0)->Text, t.Cell(r, 2)->Text, t.Cell(r, 3)->Text});
        EXPECT_EQ(rows, c.rows) << c.entries.join(",").toStdString();
    }
    RebCapBeam thin;
    thin.SetValue({"箍筋直径=1", "箍筋配筋方式=1-17"}, false);
    glTable t;
    t.setColS(7);
    t.setRowS(1);
    EXPECT_TRUE(thin.StirrupRows(t));
    EXPECT_EQ(RowTexts(t, 1), (QStringList{"6", "^10", "657.9", "86", "", "0.617", ""}));

    // Standard zones: a whole number of spacings, else pairs from both ends and one more for a rest.
    EXPECT_EQ(d.StandardZoneStirrups(1.1), 6);
    EXPECT_EQ(d.StandardZoneStirrups(1.2), 8);
    EXPECT_EQ(d.StandardZoneStirrups(6.0), 40);
    EXPECT_EQ(d.StandardZoneStirrups(1.0), 5); // f = 2.83: 4 + 1

    // A skewed cap: three kinds per width, the end zones wider by 1/k.
    RebCapBeam skewed;
    skewed.SetValue({"斜交角度=60"});
    const RebCapBeam::StirrupCounts s = skewed.CountStirrupsSkewed();
    EXPECT_GT(s.q3, 0);
    glTable rows;
    rows.setColS(7);
    rows.setRowS(1);
    skewed.StirrupRows(rows);
    QStringList marks;
    for (int32_t r = 1; r < rows.RowS(); ++r)
        marks << rows.Cell(r, 0)->Text;
    EXPECT_EQ(marks, (QStringList{"6a", "6b", "7a", "7b", "8a", "8b"}));
    const double k = skewed.SkewFactor();
    EXPECT_EQ(rows.Cell(3, 2)->Text, Numbers::ToText(Numbers::Round((1.44 + 0.6316 / k) * 200 + 44, 1)));
}

TEST(RebCapBeam, DistributionBarRowsAndShapes)
{
    const std::vector<QStringList> rows = BarRowsOf({});
    EXPECT_EQ(RowsOfMark(rows, "8"), (std::vector<QStringList>{{"8", "&12", "1709", "10"}, {"8a", "&12", "1484.4", "8"}}));
    RebCapBeam d;
    const auto full = DrawnTexts(*d.DrawDistributionBar());
    EXPECT_EQ(TextsOf(full), (QStringList{"110.0", "110.0", "1489.0", "8", "&12", "1709.0"}));
    EXPECT_EQ(PicksOf(full, "8"), std::vector<int32_t>{kDistributionDia});
    const auto shorter = DrawnTexts(*d.DrawShortDistributionBar());
    EXPECT_EQ(TextsOf(shorter), (QStringList{"110.0", "110.0", "1264.4", "8a", "&12", "平均1484.4"}));
    ExpectNear(GreenLines(*d.DrawDistributionBar()).at(0), {7.445, 0, 7.445, -1.1}, 1e-12);

    struct Case {
        QStringList entries;
        std::vector<QStringList> rows;
    } cases[] = {
        // No level meets a slope: the short row keeps its count 0 and no length.
        {{"盖梁端部高=150"}, {{"8", "^10", "1708.8", "18"}, {"8a", "^10", "", "0"}}},
        // A spacing of more than twice the clear height leaves no level.
        {{"分布钢筋间距=300"}, {{"8", "&12", "1709", "0"}, {"8a", "&12", "", "0"}}},
        // Skewed: the mark moves up by one, the lengths stretch by 1/k.
        {{"斜交角度=60"}, {{"9", "&12", "1966.6", "10"}, {"9a", "&12", "1706.1", "8"}}},
    };
    for (Case& c : cases) {
        if (c.rows[0][1] == "^10")
            c.entries << "分布钢筋直径=1";
        EXPECT_EQ(RowsOfMark(BarRowsOf(c.entries, false), c.rows[0][0]), c.rows) << c.entries.join(",").toStdString();
    }
    // A skewed cap tilts both legs by the skew, parallel to each other.
    RebCapBeam skewed;
    skewed.SetValue({"斜交角度=60"});
    const auto legs = GreenLines(*skewed.DrawDistributionBar());
    EXPECT_NEAR(legs[0][2] - legs[0][0], legs[1][2] - legs[1][0], 1e-12);
    EXPECT_LT(legs[0][2] - legs[0][0], 0);
}

TEST(RebCapBeam, ScheduleTotalsConcreteAndRatio)
{
    RebCapBeam d;
    EXPECT_EQ(d.GetRebInfo(), QString());
    const glTablePtr t = ScheduleOf(d);
    ASSERT_EQ(t->RowS(), 17);
    EXPECT_EQ(RowTexts(*t, 0), (QStringList{"钢筋\n编号", "直径\n(mm)", "单根长\n(cm)", "根数", "共长\n(m)",
                                            "单位重\n(Kg/m)", "共重\n(Kg)"}));
    // Every row's totals from its own cells, to full precision.
    EXPECT_EQ(RowTexts(*t, 1), (QStringList{"1", "&28", "1548.7", "17", "263.279", "4.83", "1271.63757"}));
    EXPECT_EQ(RowTexts(*t, 8), (QStringList{"6a", "&12", "458.3", "172", "788.276", "0.888", "699.989088"}));
    EXPECT_EQ(RowTexts(*t, 14), (QStringList{"一片\n盖梁合计", "&28", "5394.42Kg", "", "全桥合计\n共1片", "5394.42Kg", ""}));
    EXPECT_EQ(RowTexts(*t, 15), (QStringList{"", "&12", "1752.75Kg", "", "", "1752.75Kg", ""}));
    EXPECT_EQ(RowTexts(*t, 16), (QStringList{"", "C30砼", "35.53m3", "", "", "35.53m3", ""}));
    for (int r = 14; r <= 15; ++r)
        EXPECT_TRUE(t->Cell(r, 0)->MergeBottom && t->Cell(r, 4)->MergeBottom) << r;
    EXPECT_FALSE(t->Cell(16, 0)->MergeBottom);
    for (int r = 14; r <= 16; ++r)
        EXPECT_TRUE(t->Cell(r, 2)->MergeRight && t->Cell(r, 5)->MergeRight && !t->Cell(r, 3)->MergeRight) << r;
    EXPECT_EQ(t->RowHeights()[0], 9);
    EXPECT_EQ(t->RowHeights()[16], 5.5);
    EXPECT_EQ(t->Cell(5, 2)->TextHeight, 3);
    EXPECT_EQ(t->Title, "盖梁钢筋");
    EXPECT_EQ(t->insPtX, -51);
    EXPECT_NEAR(d.ConcreteVolume(), 35.53425, 1e-12);
    EXPECT_NEAR(d.TotalRebWeight(), 5394.42 + 1752.75, 1e-9);
    EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 201.13Kg/m3"));

    // Three caps: every whole-bridge figure three times one cap's; the ratio stays one cap's.
    RebCapBeam three;
    three.SetValue({"盖梁个数=3"});
    const glTablePtr t3 = ScheduleOf(three);
    EXPECT_EQ(RowTexts(*t3, 14), (QStringList{"一片\n盖梁合计", "&28", "5394.42Kg", "", "全桥合计\n共3片", "16183.26Kg", ""}));
    EXPECT_EQ(t3->Cell(15, 5)->Text, "5258.25Kg");
    EXPECT_EQ(t3->Cell(16, 5)->Text, "106.60m3");
    EXPECT_EQ(three.GetRebInfo(), d.GetRebInfo());

    // A skew of 60 degrees lengthens the cap, and its volume, by 1/k; grades by option.
    RebCapBeam skewed;
    skewed.SetValue({"斜交角度=60", "盖梁砼标号=4"});
    skewed.DrawRebTable();
    EXPECT_NEAR(skewed.ConcreteVolume(), 35.53425 / std::cos(30 * 3.14159265358979 / 180), 1e-9);
    EXPECT_EQ(ScheduleOf(skewed)->Cell(ScheduleOf(skewed)->RowS() - 1, 1)->Text, "C40砼");

    // The sheet: the schedule under its title on the third sheet, centred on x = 1160.
    RebCapBeam sheet;
    const glBlockPtr b = sheet.Draw();
    const auto texts = DrawnTexts(*b);
    const DrawnText* title = FindText(texts, "钢筋明细及材料数量表");
    ASSERT_NE(title, nullptr);
    ExpectNear({title->x, title->y}, {1160, 250});
    const auto tables = EntitiesOf<glTable>(*b);
    ASSERT_EQ(tables.size(), 1u);
    const Scope s = const_cast<glTable*>(tables[0])->GetScope();
    EXPECT_NEAR((s[0] + s[3]) / 2, 1160, 1e-9);
    EXPECT_NEAR(s[4], 240, 1e-9);
    EXPECT_EQ(sheet.GetRebInfo(), d.GetRebInfo());
}

TEST(RebCapBeam, CountsOverTheOrderString)
{
    // An order longer than the positions: the bent-up bars count the letters of the positions,
    // the edge bars every letter.
    const std::vector<QStringList> rows = BarRowsOf({"骨架钢筋排列顺序=ABABABABABABABABABAB"}, false);
    std::vector<QStringList> counts;
    for (const QStringList& r : rows)
        if (r[1] == "&28")
            counts.push_back({r[0], r[3]});
    EXPECT_EQ(counts, (std::vector<QStringList>{
                          {"1", "17"}, {"2", "17"}, {"3a", "8"}, {"3b", "9"}, {"3c", "9"}, {"4", "20"}, {"5", "10"}}));
}

TEST(RebCapBeam, NoPositionsNoBarsAcrossTheThickness)
{
    // A cover of more than half the thickness: the main bars, bent-up bars and stirrups across
    // the thickness count no position; nothing fails and nothing goes negative.
    RebCapBeam d;
    d.SetValue({"钢筋保护层厚=100"}, true);
    const glTablePtr t = ScheduleOf(d);
    for (const QStringList& r : BarRows(*t)) {
        if (r[0] == "1" || r[0] == "2" || r[0].startsWith('3')) {
            EXPECT_EQ(r[3], "0") << r[0].toStdString();
        }
        EXPECT_FALSE(r[0].startsWith('6') || r[0].startsWith('7')) << "no stirrup group";
        EXPECT_FALSE(r[2].startsWith('-') && r[0] != "1" && r[0] != "2") << r[0].toStdString();
    }

    // Nothing of the main-bar diameter weighs anything: its totals line is empty and adds no row;
    // the headings stand on the distribution bars' total.
    RebCapBeam bare;
    bare.SetValue({"A类骨架包含钢筋=", "B类骨架包含钢筋=", "钢筋保护层厚=100", "盖梁中部高=500", "分布钢筋直径=1"});
    const glTablePtr s = ScheduleOf(bare);
    const int32_t last = s->RowS() - 1;
    EXPECT_EQ(s->Cell(last, 1)->Text, "C30砼");
    EXPECT_EQ(s->Cell(last - 1, 0)->Text, "一片\n盖梁合计");
    EXPECT_EQ(s->Cell(last - 1, 1)->Text, "^10");
    EXPECT_EQ(BarRows(*s).size(), size_t(last - 1 - 1));
    EXPECT_FALSE(bare.GetRebInfo().isEmpty());
}

TEST(RebCapBeam, AnyValuesGiveWholeSchedulesAndDetailsInTime)
{
    // A thousand random value sets: three in four within the ranges an engineer reaches and a
    // little beyond (lengths from -2x to 5x their default and 0, covers up to the thickness, skews
    // all round, option indexes out of range, layout texts with junk), one in four anything a
    // template may hold (huge, tiny, texts, long spacing lists). Every schedule cell and every
    // detail's extent stays finite, and each set is done well inside a frame.
    std::mt19937 rng(1002);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto wild = [&](const QString& own) -> QString {
        switch (pick(9)) {
        case 0: return own;
        case 1: return QStringList{"0", "-1e12", "1e12", "abc", "1e300", "1e-300", "nan", "inf", ""}[pick(9)];
        case 2: return Numbers::ToText(real(-1e5, 1e5));
        case 3: return Numbers::ToText(real(0.001, 2));
        case 4: {
            QStringList pieces;
            for (int i = pick(21); i > 0; --i)
                pieces << QStringList{"200", "300", "abc", "0", "-50", "1e9", "5.5", "1e6"}[pick(8)];
            return pieces.join('+');
        }
        case 5: return QStringLiteral("1-6,4-11，9-14,x-3,1e20-3");
        case 6: return Numbers::ToText(pick(40) - 5 + (pick(2) ? 0.5 : 0));
        default: return Numbers::ToText(own.toDouble() * real(-2, 5));
        }
    };
    const QStringList defaults = RebCapBeam().GetValue();
    double slowest = 0;
    for (int set = 0; set < 1000; ++set) {
        QStringList entries;
        for (const QString& entry : defaults) {
            const qsizetype eq = entry.indexOf('=');
            const QString key = entry.left(eq), own = entry.mid(eq + 1);
            QString value;
            if (set % 4 == 3)
                value = wild(own);
            else if (key == "斜交角度")
                value = QStringList{"0", "90", "180", Numbers::ToText(real(-360, 360))}[pick(4)];
            else if (key == "钢筋保护层厚")
                value = Numbers::ToText(real(-10, 180));
            else if (key.endsWith("直径") || key.endsWith("类型") || key == "盖梁砼标号")
                value = Numbers::ToText(pick(14) - 1);
            else if (key == "骨架钢筋排列顺序" || key == "箍筋配筋方式" || key == "桥墩间距布置" || key.endsWith("钢筋"))
                value = QStringList{own, "", "abx", "1-7，14-4,,x-3,20-15", "450+450", "0", "300+abc+300+300",
                                    "1e20-3", "BBBB", "上缘加强筋,弯起筋N3a"}[pick(10)];
            else if (pick(6) == 0)
                value = "0";
            else
                value = Numbers::ToText(own.toDouble() * real(-2, 5));
            entries << key + '=' + value;
        }
        RebCapBeam d;
        d.SetValue(entries, set % 2 == 0);
        const double start = ThreadMilliseconds();
        const glBlockPtr schedule = d.Draw();
        const std::vector<glBlockPtr> details = {d.DrawN1Bar(1), d.DrawN1Bar(0), d.DrawN2Bar(1), d.DrawN2Bar(0),
                                                 d.DrawTopEdgeBar(1), d.DrawTopEdgeBar(0), d.DrawBottomEdgeBar(1),
                                                 d.DrawBottomEdgeBar(0), d.DrawDistributionBar(),
                                                 d.DrawShortDistributionBar()};
        slowest = std::max(slowest, ThreadMilliseconds() - start);
        const QString info = d.GetRebInfo();
        ASSERT_FALSE(info.contains("nan") || info.contains("inf")) << info.toStdString();
        for (const glTable* t : EntitiesOf<glTable>(*schedule))
            for (int32_t r = 0; r < t->RowS(); ++r)
                for (int32_t c = 0; c < t->ColS(); ++c) {
                    const QString& text = t->Cell(r, c)->Text;
                    ASSERT_FALSE(text.contains("nan") || text.contains("inf")) << entries.join(" ").toStdString();
                }
        std::vector<glBlockPtr> all = details;
        all.push_back(schedule);
        for (const glBlockPtr& block : all)
            for (const auto& el : *block->ElementS()) {
                const Scope s = el.entity->GetScope();
                for (double v : s)
                    ASSERT_TRUE(std::isfinite(v)) << el.entity->ClassName() << " with " << entries.join(" ").toStdString();
            }
    }
    EXPECT_LT(slowest, 100 * kSlowdown);
    RecordProperty("slowest_ms", std::to_string(slowest));
}

TEST(RebCapBeam, LongestRunsStayInTime)
{
    // The longest runs the values allow: a kilometre of cap on a hundred and one piers, densified
    // stirrups over a kilometre at 5 cm round every pier, side bars every 5 cm over a kilometre's
    // depth. The schedule still counts them within a frame's time.
    const QString spacings = QStringList(QList<QString>(100, "1000")).join('+');
    double slowest = 0;
    for (const char* skew : {"90", "60"}) {
        RebCapBeam d;
        d.SetValue({"盖梁宽度=100000", "盖梁中部高=100000", "柱顶箍筋加密段长=100000", "箍筋加密间距=5",
                    "悬臂箍筋间距=5", "分布钢筋间距=5", "桥墩间距布置=" + spacings, QStringLiteral("斜交角度=") + skew},
                   true);
        const double start = ThreadMilliseconds();
        d.DrawRebTable();
        slowest = std::max(slowest, ThreadMilliseconds() - start);
        EXPECT_FALSE(d.GetRebInfo().isEmpty());
        // The sheets draw no run of those lines one by one beyond a bound: what remains is the
        // bars and chains of each of the hundred and one piers.
        EXPECT_LT(d.Draw()->Count(), 30000);
    }
    EXPECT_LT(slowest, 100 * kSlowdown);
    RecordProperty("slowest_ms", std::to_string(slowest));
}
