// Loading and reading back values, the read-only rules of drop-down choices, and the decision
// whether what an editor holds is committed and reported.
#include "CommaLocale.h"
#include "ParamModel.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

const QStringList kSmallList = {
    "台帽高=台帽高=6",
    "支座布置{纵向单排;2#0|纵向双排;2#1}=支座布置",
    "支座纵向间距=支座纵向间距",
    "桩间距$=桩间距",
    "骨架A包含钢筋{上缘加强筋|弯起筋N3a|下缘加强筋}L=A类骨架包含钢筋",
    "材料{C30|C40}$=材料",
};

// The plate pier's list in outline: the cap-beam switch (row 3) governs rows 4 to 13, 14, 17 and
// 24 to 27; inside its range the shear-key switch (row 10) governs 11 to 13, and the pier-head
// switch (row 24) governs 25 to 27.
QStringList PlatePier()
{
    QStringList l;
    l << "&支座&支座系统总高=支座高" << "支座布置{纵向单排;2#0|纵向双排;2#1}=支座布置" << "支座纵向间距=支座纵向间距"
      << "&盖梁&是否设置盖梁{否;4-13#0;14#1;17#1;24-27#1|是;4-13#1;14#0;17#0;24-27#0}=设置盖梁";
    for (int i = 4; i <= 9; ++i)
        l << QStringLiteral("盖梁尺寸%1=盖梁尺寸%1").arg(i);
    l << "是否设置挡块{否;11-13#0|是;11-13#1}=设置挡块";
    for (int i = 11; i <= 13; ++i)
        l << QStringLiteral("挡块尺寸%1=挡块尺寸%1").arg(i);
    l << "&墩身&墩身尺寸14=墩身尺寸14";
    for (int i = 15; i <= 23; ++i)
        l << QStringLiteral("墩身尺寸%1=墩身尺寸%1").arg(i);
    l << "是否设置墩顶扩头{否;25-27#0|是;25-27#1}=设置扩头";
    for (int i = 25; i <= 27; ++i)
        l << QStringLiteral("扩头尺寸%1=扩头尺寸%1").arg(i);
    return l;
}

// "R" for each read-only row, "." for each editable one.
std::string ReadOnlyMap(const ParamModel& m)
{
    std::string s;
    for (const ParamRow& r : m.Rows)
        s += r.ReadOnly ? 'R' : '.';
    return s;
}

} // namespace

TEST(ParamModel, SetValueAndGetValue)
{
    struct Case {
        const char16_t* entry;
        const char16_t* key;
        const char16_t* stored;
    };
    const Case cases[] = {
        {u"台帽高=150", u"台帽高", u"150."},         // a whole number keeps its point
        {u"台帽高=2.50", u"台帽高", u"2.5"},
        {u"台帽高=0.1234567", u"台帽高", u"0.12346"}, // five decimals on load
        {u"台帽高=-0", u"台帽高", u"0."},
        {u"台帽高=abc", u"台帽高", u"abc"},           // not a number: left as it is
        {u"  台帽高 =7", u"台帽高", u"7."},           // blanks around the key
        {u"桩间距=200+300", u"桩间距", u"200+300"},
        {u"桩间距=a=b==c", u"桩间距", u"a=b==c"},      // the whole text after the first "="
        {u"支座布置=1", u"支座布置", u"1"},
        {u"A类骨架包含钢筋=上缘加强筋,下缘加强筋", u"A类骨架包含钢筋", u"上缘加强筋,下缘加强筋"},
        {u"材料= C35 ", u"材料", u" C35 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.entry).toStdString());
        ParamModel m;
        m.SetName(kSmallList);
        EXPECT_TRUE(m.SetValue({S(c.entry)}));
        EXPECT_EQ(m.Rows[m.FindKey(S(c.key))].Value, S(c.stored));
    }
}

TEST(ParamModel, EntriesThatReachNoRow)
{
    ParamModel m;
    m.SetName({"绘图比例=ScaleStr=1", "重复=ScaleStr"});
    EXPECT_EQ(m.GetValue(), (QStringList{"ScaleStr=", "ScaleStr="}));
    m.SetValue({"SCALESTR=50", "没有这个键=3", "ScaleStr", "", "ScaleStr=100"});
    // Keys match with their case; a key two rows share reaches only the first.
    EXPECT_EQ(m.GetValue(), (QStringList{"ScaleStr=100.", "ScaleStr="}));
}

TEST(ParamModel, ValuesRoundTrip)
{
    ParamModel m;
    m.SetName(kSmallList);
    EXPECT_EQ(m.GetValue(), (QStringList{"台帽高=", "支座布置=", "支座纵向间距=", "桩间距=", "A类骨架包含钢筋=", "材料="}));
    const QStringList values = {"台帽高=150.", "支座布置=1", "支座纵向间距=45.5", "桩间距=200+300",
                                "A类骨架包含钢筋=上缘加强筋,下缘加强筋", "材料=C40"};
    m.SetValue(values);
    EXPECT_EQ(m.GetValue(), values);
    ParamModel again;
    again.SetName(kSmallList);
    again.SetValue(m.GetValue());
    EXPECT_EQ(again.GetValue(), values);
}

TEST(ParamModel, LoadAppliesEveryDropDownInRowOrder)
{
    ParamModel m;
    m.SetName({"甲{关;2-3#0|开;2-3#1}=甲", "乙{关;3#0|开;3#1}=乙", "目标二=目标二", "目标三=目标三", "丙{开;0#1}=丙"});
    // An empty value chooses the first option.
    m.SetValue({"丙=0"});
    EXPECT_EQ(ReadOnlyMap(m), "..RR.");
    // The later drop-down has the last word on a target both address; no cascade on load.
    m.SetValue({"甲=1", "乙=0"});
    EXPECT_EQ(ReadOnlyMap(m), "...R.");
    m.SetValue({"甲=0", "乙=1"});
    EXPECT_EQ(ReadOnlyMap(m), "..R..");
    // A choice outside the options applies nothing.
    m.SetValue({"甲=5", "乙=-1"});
    EXPECT_EQ(ReadOnlyMap(m), "..R..");
}

TEST(ParamModel, AMalformedRuleStopsTheLoadThere)
{
    ParamModel m;
    m.SetName({"甲{关;2#0;3|开}=甲", "乙{关;4#0|开}=乙", "二=二", "三=三", "四=四"});
    EXPECT_FALSE(m.SetValue({"二=5", "甲=0", "乙=0"}));
    EXPECT_EQ(ReadOnlyMap(m), "..R..");      // the rule before the malformed one holds, the later row's not
    EXPECT_EQ(m.Rows[2].Value, "5.");         // values loaded before stay
    EXPECT_EQ(m.Rows[1].Value, "0");
}

TEST(ParamModel, EditCascadesOneLevelWalkingRangesDownwards)
{
    ParamModel m;
    m.SetName(PlatePier());
    ASSERT_EQ(m.Rows.size(), 28U);
    m.SetValue({"设置盖梁=0", "设置挡块=0", "设置扩头=1", "支座布置=1"});
    //                   0123456789012345678901234567
    EXPECT_EQ(ReadOnlyMap(m), "....RRRRRRRRRR..............");

    // "否" -> "是" on the cap-beam switch: rows 13, 12, 11 become editable, then row 10 does and
    // passes on its "否", which makes 11 to 13 read-only again; walking down 27 .. 24 go read-only
    // and row 24's "是" cannot make them editable again.
    const auto change = m.CommitDropDown(3, 1);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->ParamName, "是否设置盖梁");
    EXPECT_EQ(change->ParamKey, "设置盖梁");
    EXPECT_EQ(change->Value, "是");
    EXPECT_EQ(change->ComboIndex, 1);
    m.ApplyDependencies(3, true);
    EXPECT_EQ(ReadOnlyMap(m), "...........RRRR..R......RRRR");

    // And back: everything the switch names is set again, row 24's cascade keeps 25 .. 27 editable.
    m.CommitDropDown(3, 0);
    m.ApplyDependencies(3, true);
    EXPECT_EQ(ReadOnlyMap(m), "....RRRRRRRRRR..............");

    // The shear-key switch itself, "否" -> "是".
    m.CommitDropDown(3, 1);
    m.ApplyDependencies(3, true);
    m.CommitDropDown(10, 1);
    m.ApplyDependencies(10, true);
    EXPECT_EQ(ReadOnlyMap(m), "..............R..R......RRRR");
}

TEST(ParamModel, EditRulesThatCannotApply)
{
    ParamModel m;
    m.SetName({"甲{关;1#0;2#0;3|开}=甲", "一=一", "二=二", "三=三", "乙{关;4#1}=乙"});
    // A value that names no option applies nothing.
    for (const char* value : {"", "x", "2", "-1"}) {
        m.Rows[0].Value = value;
        m.ApplyDependencies(0, true);
        EXPECT_EQ(ReadOnlyMap(m), ".....") << value;
    }
    // A malformed rule ends the application after the rules before it.
    m.Rows[0].Value = "0";
    m.ApplyDependencies(0, true);
    EXPECT_EQ(ReadOnlyMap(m), ".RR..");
    // Only drop-downs have rules.
    m.Rows[1].Value = "0";
    m.ApplyDependencies(1, true);
    m.ApplyDependencies(99, true);
    EXPECT_EQ(ReadOnlyMap(m), ".RR..");
}

TEST(ParamModel, CommitDecisions)
{
    enum Editor { Text, Drop, Combo };
    struct Case {
        const char* what;
        const char16_t* key;
        const char16_t* before;
        Editor editor;
        const char16_t* typed; // for the drop-down: the chosen index
        bool raised;
        const char16_t* after;     // the row's value afterwards
        const char16_t* reported;  // ValueChange's value
        int32_t comboIndex;
    };
    const Case cases[] = {
        {"number, first entry", u"台帽高", u"", Text, u"150", true, u"150.", u"150.", -1},
        {"number, same again", u"台帽高", u"150.", Text, u"150", false, u"150.", u"", 0},
        {"number, same to six decimals", u"台帽高", u"150.", Text, u"150.0000001", false, u"150.", u"", 0},
        {"number, six decimals", u"台帽高", u"", Text, u"0.1234567", true, u"0.123457", u"0.123457", -1},
        {"number, blanks around", u"台帽高", u"1.", Text, u" 2.50 ", true, u"2.5", u"2.5", -1},
        {"number, exponent", u"台帽高", u"1.", Text, u"1e3", true, u"1000.", u"1000.", -1},
        {"not a number", u"台帽高", u"1.", Text, u"abc", false, u"1.", u"", 0},
        {"comma is no decimal point", u"台帽高", u"1.", Text, u"2,5", false, u"1.", u"", 0},
        {"empty number", u"台帽高", u"1.", Text, u"", false, u"1.", u"", 0},
        {"text, blanks dropped", u"桩间距", u"", Text, u" 200+300 ", true, u"200+300", u"200+300", -1},
        {"text, same but blanks", u"桩间距", u"200+300", Text, u" 200+300 ", false, u"200+300", u"", 0},
        {"text, line breaks dropped", u"桩间距", u"", Text, u"200\r\n+300", true, u"200+300", u"200+300", -1},
        {"text, emptied", u"桩间距", u"200", Text, u"  ", true, u"", u"", -1},
        {"drop-down, other option", u"支座布置", u"0", Drop, u"1", true, u"1", u"纵向双排", 1},
        {"drop-down, same option", u"支座布置", u"1", Drop, u"1", false, u"1", u"", 0},
        {"drop-down, nothing chosen", u"支座布置", u"1", Drop, u"-1", false, u"1", u"", 0},
        {"combo, new text", u"材料", u"C30", Combo, u" C35 ", true, u"C35", u"C35", -1},
        {"combo, same text", u"材料", u"C35", Combo, u"C35 ", false, u"C35", u"", 0},
        {"combo, emptied keeps its value", u"材料", u"C35", Combo, u"   ", false, u"C35", u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParamModel m;
        m.SetName(kSmallList);
        const int32_t row = m.FindKey(S(c.key));
        m.Rows[row].Value = S(c.before);
        std::optional<ValueChangeArgs> change;
        if (c.editor == Text)
            change = m.CommitText(row, S(c.typed));
        else if (c.editor == Drop)
            change = m.CommitDropDown(row, S(c.typed).toInt());
        else
            change = m.CommitCombo(row, S(c.typed));
        EXPECT_EQ(change.has_value(), c.raised);
        EXPECT_EQ(m.Rows[row].Value, S(c.after));
        if (change) {
            EXPECT_EQ(change->ParamName, m.Rows[row].Name);
            EXPECT_EQ(change->ParamKey, S(c.key));
            EXPECT_EQ(change->Value, S(c.reported));
            EXPECT_EQ(change->ComboIndex, c.comboIndex);
        }
    }
}

TEST(ParamModel, AMultiSelectListReportsEvenWhenUnchanged)
{
    ParamModel m;
    m.SetName(kSmallList);
    const int32_t row = m.FindKey("A类骨架包含钢筋");
    for (int pass = 0; pass < 2; ++pass) {
        const auto change = m.CommitList(row, {"上缘加强筋", "下缘加强筋"});
        ASSERT_TRUE(change) << pass;
        EXPECT_EQ(change->Value, "上缘加强筋,下缘加强筋");
        EXPECT_EQ(change->ComboIndex, -1);
    }
    EXPECT_EQ(m.CommitList(row, {})->Value, "");
}

TEST(ParamModel, NumbersIgnoreTheUsersLocale)
{
    CommaLocale comma;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ParamModel m;
    m.SetName(kSmallList);
    m.SetValue({"支座纵向间距=12.75"});
    EXPECT_EQ(m.Rows[m.FindKey("支座纵向间距")].Value, "12.75");
    const auto change = m.CommitText(0, "2.5");
    ASSERT_TRUE(change);
    EXPECT_EQ(change->Value, "2.5");
    EXPECT_FALSE(m.CommitText(0, "2,5")); // a comma is not read as a decimal point
    EXPECT_EQ(m.GetValue().first(), "台帽高=2.5");
    QLocale::setDefault(QLocale::c());
}

TEST(ParamModel, DisplayValues)
{
    ParamModel m;
    m.SetName(kSmallList);
    struct Case {
        const char16_t* key;
        const char16_t* value;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"支座布置", u"1", u"纵向双排"}, {u"支座布置", u"0", u"纵向单排"}, {u"支座布置", u"2", u""},
        {u"支座布置", u"-1", u""},      {u"支座布置", u"", u""},          {u"台帽高", u"150.", u"150."},
        {u"A类骨架包含钢筋", u"上缘加强筋,下缘加强筋", u"上缘加强筋,下缘加强筋"},
    };
    for (const Case& c : cases) {
        const int32_t row = m.FindKey(S(c.key));
        m.Rows[row].Value = S(c.value);
        EXPECT_EQ(m.DisplayValue(row), S(c.shown)) << S(c.key).toStdString() << " " << S(c.value).toStdString();
    }
}

TEST(ParamModel, LockOverridesTheRules)
{
    ParamModel m;
    m.SetName(kSmallList);
    m.SetValue({"支座布置=0"});
    EXPECT_EQ(ReadOnlyMap(m), "..R...");
    m.SetLocked(true);
    EXPECT_EQ(ReadOnlyMap(m), "RRRRRR");
    m.SetLocked(false);
    EXPECT_EQ(ReadOnlyMap(m), "......");
}
