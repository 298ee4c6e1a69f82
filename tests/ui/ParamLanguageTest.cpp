// Definition lines as the designs write them, and the rows and groups the grid makes of them.
#include "KeyHash.h"
#include "ParamLanguage.h"
#include "ParamModel.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Marks a case whose expected PickKey is worked out when it is checked rather than written as a
// literal; a real expected value of -1 can therefore not be written in the table.
constexpr int32_t kHashOfKey = -1; // the pick key is KeyHash of the upper-cased key

// One definition line with every field of the single row it should make; an empty string means the
// field should be empty.
struct LineCase {
    const char16_t* line;
    // A head with no '&' prefix expects "基本参数", and "&无组名=k" expects an empty group name with 无组名
    // as the row's name.
    const char16_t* group;
    // Nothing is trimmed: "   = 键 " expects the name "   " and the key " 键 ".
    const char16_t* name;
    // From the cases: 0 for a plain head or for options followed by '!', 1 for a '{...}' list, 2
    // for a list followed by '$', 3 for a list followed by 'L' or 'l'.
    int32_t kind;
    // True only for a plain head without '$' or '!'; "坏头{甲=k" has no closing brace, so it still
    // counts as plain and numeric.
    bool numeric;
    bool readOnly;
    const char16_t* options;
    const char16_t* key;
    // The third '='-field rounded half to even (" 2.5" gives 2, "3.5" gives 4). A 0, a non-number
    // or no third field expects kHashOfKey, and a line with no '=' at all expects 0.
    int32_t pickKey;
    // A fourth '='-field wins, even when empty ("7=" gives ""). Otherwise it is the head cut at
    // its first '{', so "桩间距$" keeps its '$' but "材料{C30|C40}$" gives 材料.
    const char16_t* help;
};

// Turns a table literal into a QString so it can be compared with the model's fields.
QString S(const char16_t* s) { return QString::fromUtf16(s); }

// One line as the first line of a list.
const LineCase kLines[] = {
    // kinds by head
    {u"&支座&支座系统总高=支座高", u"支座", u"支座系统总高", 0, true, false, u"", u"支座高", 46392250, u"支座系统总高"},
    {u"支座布置{纵向单排;2#0|纵向双排;2#1}=支座布置", u"基本参数", u"支座布置", 1, false, false,
     u"纵向单排;2#0|纵向双排;2#1", u"支座布置", kHashOfKey, u"支座布置"},
    {u"&盖梁&是否设置盖梁{否;4-13#0;14#1;17#1;24-27#1|是;4-13#1;14#0;17#0;24-27#0}=设置盖梁", u"盖梁", u"是否设置盖梁",
     1, false, false, u"否;4-13#0;14#1;17#1;24-27#1|是;4-13#1;14#0;17#0;24-27#0", u"设置盖梁", kHashOfKey,
     u"是否设置盖梁"},
    {u"桥墩过渡形式{直线过渡|圆弧过渡}=桥墩过渡形式", u"基本参数", u"桥墩过渡形式", 1, false, false, u"直线过渡|圆弧过渡",
     u"桥墩过渡形式", kHashOfKey, u"桥墩过渡形式"},
    {u"桥墩间距布置$=桥墩间距布置==独墩:输入0； 双墩:输入间距； 多墩:输入200+300", u"基本参数", u"桥墩间距布置", 0,
     false, false, u"", u"桥墩间距布置", 1200011838, u"独墩:输入0； 双墩:输入间距； 多墩:输入200+300"},
    {u"桩间距$=桩间距", u"基本参数", u"桩间距", 0, false, false, u"", u"桩间距", kHashOfKey, u"桩间距$"},
    {u"说明!=说明", u"基本参数", u"说明", 0, false, true, u"", u"说明", kHashOfKey, u"说明!"},
    {u"桩型{甲|乙}!=桩型", u"基本参数", u"桩型", 0, false, true, u"甲|乙", u"桩型", kHashOfKey, u"桩型"},
    {u"材料{C30|C40}$=材料", u"基本参数", u"材料", 2, false, false, u"C30|C40", u"材料", kHashOfKey, u"材料"},
    {u"骨架A包含钢筋{上缘加强筋|弯起筋N3a|弯起筋N3b|弯起筋N3c|下缘加强筋}L=A类骨架包含钢筋", u"基本参数", u"骨架A包含钢筋", 3,
     false, false, u"上缘加强筋|弯起筋N3a|弯起筋N3b|弯起筋N3c|下缘加强筋", u"A类骨架包含钢筋", kHashOfKey, u"骨架A包含钢筋"},
    {u"骨架A包含钢筋{上缘加强筋|下缘加强筋}l=A类骨架包含钢筋", u"基本参数", u"骨架A包含钢筋", 3, false, false,
     u"上缘加强筋|下缘加强筋", u"A类骨架包含钢筋", kHashOfKey, u"骨架A包含钢筋"},
    {u"N1钢筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N1钢筋直径", u"基本参数", u"N1钢筋直径(mm)", 1, false,
     false, u"d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32", u"N1钢筋直径", kHashOfKey, u"N1钢筋直径(mm)"},
    {u"绘图比例(1:x)=绘图比例", u"基本参数", u"绘图比例(1:x)", 0, true, false, u"", u"绘图比例", kHashOfKey, u"绘图比例(1:x)"},
    // codes and hints
    {u"台帽高=台帽高=6", u"基本参数", u"台帽高", 0, true, false, u"", u"台帽高", 6, u"台帽高"},
    {u"支撑中心线位置=支撑中心线位置=21=支撑中心线位置", u"基本参数", u"支撑中心线位置", 0, true, false, u"", u"支撑中心线位置", 21,
     u"支撑中心线位置"},
    {u"设置支撑梁{否;支撑梁高,0;支撑梁宽,0|是;支撑梁高,1;支撑梁宽,1}=设置支撑梁=17", u"基本参数", u"设置支撑梁", 1, false,
     false, u"否;支撑梁高,0;支撑梁宽,0|是;支撑梁高,1;支撑梁宽,1", u"设置支撑梁", 17, u"设置支撑梁"},
    {u"&一般构造图&绘图比例=ScaleStr=1", u"一般构造图", u"绘图比例", 0, true, false, u"", u"ScaleStr", 1, u"绘图比例"},
    {u"宽度=Width=0", u"基本参数", u"宽度", 0, true, false, u"", u"Width", kHashOfKey, u"宽度"},
    {u"宽度=Width=x12", u"基本参数", u"宽度", 0, true, false, u"", u"Width", kHashOfKey, u"宽度"},
    {u"宽度=Width= 2.5", u"基本参数", u"宽度", 0, true, false, u"", u"Width", 2, u"宽度"},
    {u"宽度=Width=3.5", u"基本参数", u"宽度", 0, true, false, u"", u"Width", 4, u"宽度"},
    {u"宽度=Width=7=", u"基本参数", u"宽度", 0, true, false, u"", u"Width", 7, u""},
    {u"宽度=Width=7=提示=多余", u"基本参数", u"宽度", 0, true, false, u"", u"Width", 7, u"提示"},
    {u"   = 键 ", u"基本参数", u"   ", 0, true, false, u"", u" 键 ", kHashOfKey, u"   "},
    // malformed lines still make rows
    {u"没有等号", u"基本参数", u"没有等号", 0, true, false, u"", u"", 0, u"没有等号"},
    {u"&无组名=k", u"", u"无组名", 0, true, false, u"", u"k", kHashOfKey, u"无组名"},
    {u"坏头}=k", u"基本参数", u"", 1, false, false, u"坏头", u"k", kHashOfKey, u"坏头}"},
    {u"坏头{甲=k", u"基本参数", u"坏头{甲", 0, true, false, u"", u"k", kHashOfKey, u"坏头"},
    {u"坏头{甲$=k", u"基本参数", u"坏头{甲", 0, false, false, u"", u"k", kHashOfKey, u"坏头"},
};

} // namespace

// Each line goes to a fresh model on its own, so it must make exactly one row in one expanded
// group, both at index 0.
TEST(ParamLanguage, EachLineMakesItsRow)
{
    for (const LineCase& c : kLines) {
        // Names the line in any failure, since one loop checks every case.
        SCOPED_TRACE(S(c.line).toStdString());
        ParamModel m;
        m.SetName({S(c.line)});
        // An ASSERT here leaves the whole test, skipping the later cases, so Rows[0] is never read
        // from an empty list.
        ASSERT_EQ(m.Rows.size(), 1U);
        ASSERT_EQ(m.Groups.size(), 1U);
        const ParamRow& r = m.Rows[0];
        EXPECT_EQ(m.Groups[0].Name, S(c.group));
        EXPECT_TRUE(m.Groups[0].Expanded);
        EXPECT_EQ(r.Group, 0);
        EXPECT_EQ(r.Name, S(c.name));
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_EQ(r.IsNumeric, c.numeric);
        EXPECT_EQ(r.ReadOnly, c.readOnly);
        EXPECT_EQ(r.Options, S(c.options));
        EXPECT_EQ(r.Key, S(c.key));
        // Resolves the sentinel by hashing the upper-cased key, the same way the model is expected
        // to.
        EXPECT_EQ(r.PickKey, c.pickKey == kHashOfKey ? KeyHash(S(c.key).toUpper()) : c.pickKey);
        EXPECT_EQ(r.Help, S(c.help));
        EXPECT_TRUE(r.Value.isEmpty());
    }
}

// The pick key matches keys however they are cased, while Key keeps the spelling the line gave.
TEST(ParamLanguage, CaseBlindPickKeyKeepsTheKeysCase)
{
    ParamModel m;
    m.SetName({"绘图比例=ScaleStr"});
    EXPECT_EQ(m.Rows[0].Key, "ScaleStr");
    EXPECT_EQ(m.Rows[0].PickKey, KeyHash("SCALESTR"));
    // Shows that the two hashes differ here; otherwise the case above would prove nothing about
    // upper-casing.
    EXPECT_NE(m.Rows[0].PickKey, KeyHash("ScaleStr"));
}

TEST(ParamLanguage, GroupsAndRowIndexes)
{
    ParamModel m;
    // "&&桩长" opens a group whose name is empty, which makes four groups in all.
    m.SetName({"绘图比例(1:x)=绘图比例", "", "&台身&台身高=台身高", "台身宽=台身宽", "", "", "&桩基&桩径=桩径", "&&桩长=桩长"});
    ASSERT_EQ(m.Groups.size(), 4U);
    EXPECT_EQ(m.Groups[0].Name, "基本参数");
    EXPECT_EQ(m.Groups[1].Name, "台身");
    EXPECT_EQ(m.Groups[2].Name, "桩基");
    EXPECT_EQ(m.Groups[3].Name, "");
    // Empty lines take no index; a line that opens a group is itself a row.
    ASSERT_EQ(m.Rows.size(), 5U);
    // Five rows from eight lines: the three empty lines are skipped, and each "&...&" line is both
    // a group head and row 0's neighbour in its group.
    const int32_t groups[] = {0, 1, 1, 2, 3};
    const char* names[] = {"绘图比例(1:x)", "台身高", "台身宽", "桩径", "桩长"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.Rows[i].Group, groups[i]) << i;
        EXPECT_EQ(m.Rows[i].Name, QString::fromUtf8(names[i])) << i;
    }

    // A list that opens with a group of its own has no default group.
    m.SetName({"&台身&台身高=台身高", "台身宽=台身宽"});
    // No 基本参数 group is made because the first line opens its own group.
    ASSERT_EQ(m.Groups.size(), 1U);
    EXPECT_EQ(m.Groups[0].Name, "台身");

    // Rows before the first group head belong to the default group, also after a leading empty line.
    m.SetName({"", "台身宽=台身宽", "&桩基&桩径=桩径"});
    // The leading empty line does not stop 台身宽 from landing in the default group, so 桩基 becomes
    // group 1.
    ASSERT_EQ(m.Groups.size(), 2U);
    EXPECT_EQ(m.Groups[0].Name, "基本参数");
    EXPECT_EQ(m.Rows[0].Group, 0);
    EXPECT_EQ(m.Rows[1].Group, 1);
}

TEST(ParamLanguage, AListWithoutRowsIsAnEmptyGrid)
{
    // The model is filled first so that each pass shows SetName replacing earlier rows, for a list
    // with no lines and for one with only empty lines.
    for (const QStringList& lines : {QStringList{}, QStringList{"", ""}}) {
        ParamModel m;
        m.SetName({"台身宽=台身宽"});
        m.SetName(lines);
        EXPECT_TRUE(m.IsEmpty());
        // Even an empty grid keeps one unnamed, collapsed group, and GetValue yields a single null
        // string.
        ASSERT_EQ(m.Groups.size(), 1U);
        EXPECT_EQ(m.Groups[0].Name, "");
        EXPECT_FALSE(m.Groups[0].Expanded);
        EXPECT_EQ(m.GetValue(), QStringList{QString()});
    }
    // A line of blanks is not empty.
    ParamModel blanks;
    // Two spaces are not treated as an empty line, so they make a row.
    blanks.SetName({"  "});
    EXPECT_FALSE(blanks.IsEmpty());
}

TEST(ParamLanguage, RuleTargets)
{
    ParamModel m;
    QStringList lines;
    // Rows 0 to 15 come from here; rows 16, 17 and 18 follow, and row 18 repeats the key 支撑梁高.
    for (int i = 0; i < 16; ++i)
        lines << QStringLiteral("行%1=k%1").arg(i);
    lines << "支撑梁高=支撑梁高" << "支撑梁宽=支撑梁宽" << "重复=支撑梁高";
    m.SetName(lines);
    using V = std::vector<int32_t>;
    struct Case {
        const char16_t* target;
        bool downward;
        V rows;
    };
    // Targets are trimmed, "a-b" runs upward and is empty when a > b, downward reverses the order,
    // and indexes past row 18 are dropped, so 0-2000000000 yields only the 19 rows.
    const Case cases[] = {
        {u"14", false, {14}},
        {u" 14 ", false, {14}},
        {u"19", false, {}},
        {u"-1", false, {}},
        {u"4-7", false, {4, 5, 6, 7}},
        {u"4-7", true, {7, 6, 5, 4}},
        {u"16-40", false, {16, 17, 18}},     // indexes past the list are skipped
        {u"7-4", false, {}},                 // a range runs from its first number to its second
        {u"0-2000000000", true, {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {u"支撑梁高", false, {16}},          // the first row with the key
        {u" 支撑梁宽 ", false, {17}},
        {u"没有", false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParamLanguage::TargetRows(QString::fromUtf16(c.target), m.Rows, c.downward), c.rows)
            << QString::fromUtf16(c.target).toStdString();
}

TEST(ParamLanguage, OptionsAndRules)
{
    // An option's text is the part of each '|' item before its first ';'.
    EXPECT_EQ(ParamLanguage::OptionTexts("否;4-13#0;14#1|是;4-13#1"), (QStringList{"否", "是"}));
    EXPECT_TRUE(ParamLanguage::OptionTexts("").isEmpty());

    // After the text, each ';' item is a rule: "rows#flag" or "key,flag".
    const auto rules = ParamLanguage::RulesOf("否;4-13#0;支撑梁高,1;14#2");
    EXPECT_TRUE(rules.Complete);
    ASSERT_EQ(rules.Rules.size(), 3U);
    EXPECT_EQ(rules.Rules[0].Target, "4-13");
    EXPECT_TRUE(rules.Rules[0].ReadOnly);
    EXPECT_EQ(rules.Rules[1].Target, "支撑梁高");
    EXPECT_FALSE(rules.Rules[1].ReadOnly);
    EXPECT_FALSE(rules.Rules[2].ReadOnly); // any flag but 0 makes editable

    // A rule without a flag ends the list there.
    const auto broken = ParamLanguage::RulesOf("否;4#0;5;6#0");
    EXPECT_FALSE(broken.Complete);
    ASSERT_EQ(broken.Rules.size(), 1U);
    EXPECT_EQ(broken.Rules[0].Target, "4");
}
