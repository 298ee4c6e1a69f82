// The tie beam (1004): its grid lists, value entries and side rules, the stirrup groups, the
// views' texts with their pick keys, the bar schedule and report to the digit, and the sheet.
#include "DesignSupport.h"
#include "DrawnTexts.h"
#include "NotifierScope.h"
#include "Numbers.h"
#include "OpenedFiles.h"
#include "ParamLanguage.h"
#include "ParamModel.h"
#include "RebTieBeam.h"
#include "ScheduleCells.h"
#include "RebarChecks.h"
#include "SheetSession.h"
#include "XlsxReadBack.h"
#include "glPLine.h"
#include "glLine.h"
#include "glTable.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QStringList kDefaults = {
    QStringLiteral("桥墩类型=0"),       QStringLiteral("桥墩直径=120"),     QStringLiteral("桩基直径=130"),
    QStringLiteral("桥墩横向宽=120"),   QStringLiteral("桥墩纵向宽=120"),   QStringLiteral("墩身倒角形式=0"),
    QStringLiteral("直线倒角横向宽=10"), QStringLiteral("直线倒角纵向宽=10"), QStringLiteral("圆弧倒角半径=10"),
    QStringLiteral("桥墩间距=550"),     QStringLiteral("系梁宽度=80"),      QStringLiteral("系梁高度=110"),
    QStringLiteral("钢筋保护层厚=6"),   QStringLiteral("系梁砼标号=2"),     QStringLiteral("系梁个数=1"),
    QStringLiteral("N1钢筋直径=4"),     QStringLiteral("N2钢筋直径=2"),     QStringLiteral("N3钢筋直径=2"),
    QStringLiteral("N1钢筋间距=10"),    QStringLiteral("N2钢筋间距=15"),    QStringLiteral("N3钢筋间距=15"),
    QStringLiteral("N3所箍起终点钢筋序号=1-6,3-8"),
};

// The pick keys of the parameters the drawing shows.
constexpr int32_t kCover = 1852924274, kWidth = 1036645439, kHeight = 1036423448, kN1Spacing = 230566940,
                  kN2Spacing = 167942941, kN1Dia = 231292453, kN2Dia = 168668454, kGroups = 1717030956,
                  kSpacing = 802811719, kN3Spacing = 105318942, kPierDia = 803537232, kPileDia = 533464488,
                  kPierAcross = 1703892917, kPierAlong = 450069428;

// The numbers of a bar row's cells rounded to 2 decimals, the marks and diameters as written.
QStringList BarRow(const glTable& t, int32_t r)
{
    QStringList out;
    for (int32_t c = 0; c < t.ColS(); ++c) {
        const QString& s = t.Cell(r, c)->Text;
        out << (c >= 2 ? Numbers::ToText(Numbers::Round(Numbers::LeadingNumber(s), 2)) : s);
    }
    return out;
}

} // namespace

TEST(RebTieBeam, GridListsGroupsAndEditableRows)
{
    RebTieBeam d;
    const QStringList full = d.GetParam(0);
    ASSERT_EQ(full.size(), 22);
    EXPECT_EQ(full[0], QStringLiteral("&构造参数(cm)&桥墩类型{圆柱墩;1-2#1;3-8#0|方柱墩;1-2#0;3-8#1}=桥墩类型"));
    EXPECT_EQ(full[15],
              QStringLiteral("&钢筋参数&N1钢筋直径(mm){d8|d10|d12|d14|d16|d18|d20|d22|d25|d28|d32}=N1钢筋直径"));
    EXPECT_EQ(full[21], QStringLiteral("N3所箍起终点钢筋序号$=N3所箍起终点钢筋序号"));
    const QStringList reduced = d.GetParam(1);
    ASSERT_EQ(reduced.size(), 9);
    EXPECT_EQ(reduced[0], QStringLiteral("&构造参数(cm)&钢筋保护层厚=钢筋保护层厚"));
    EXPECT_EQ(reduced.mid(1), QStringList{full[13]} + full.mid(15));
    EXPECT_EQ(d.GetParam(2), QStringList{QString()});
    EXPECT_EQ(d.GetParam(-1), QStringList{QString()});

    ParamModel grid;
    grid.SetName(full);
    ASSERT_EQ(grid.Rows.size(), 22u);
    ASSERT_EQ(grid.Groups.size(), 2u);
    EXPECT_EQ(grid.Groups[0].Name, QStringLiteral("构造参数(cm)"));
    EXPECT_EQ(grid.Groups[1].Name, QStringLiteral("钢筋参数"));
    // The pick keys the views give their dimensions are the grid's.
    const std::pair<int, int32_t> picks[] = {{1, kPierDia},    {2, kPileDia},    {3, kPierAcross}, {4, kPierAlong},
                                             {9, kSpacing},    {10, kWidth},     {11, kHeight},    {12, kCover},
                                             {15, kN1Dia},     {16, kN2Dia},     {18, kN1Spacing}, {19, kN2Spacing},
                                             {20, kN3Spacing}, {21, kGroups}};
    for (const auto& [row, key] : picks)
        EXPECT_EQ(grid.Rows[size_t(row)].PickKey, key) << row;
    EXPECT_EQ(grid.Rows[21].Kind, ParamModel::TextBox);
    EXPECT_FALSE(grid.Rows[21].IsNumeric);
    EXPECT_EQ(grid.Rows[13].Kind, ParamModel::DropDown);

    auto editable = [&] {
        QString s;
        for (const ParamRow& r : grid.Rows)
            s += r.ReadOnly ? '-' : 'E';
        return s;
    };
    struct Case {
        const char* entries;
        const char* rows; // rows 0..21, E editable
    } cases[] = {
        {"桥墩类型=0,墩身倒角形式=0", "EEE------EEEEEEEEEEEEE"},
        {"桥墩类型=1,墩身倒角形式=0", "E--EEE---EEEEEEEEEEEEE"},
        {"桥墩类型=1,墩身倒角形式=1", "E--EEEEE-EEEEEEEEEEEEE"},
        {"桥墩类型=1,墩身倒角形式=2", "E--EEE--EEEEEEEEEEEEEE"},
    };
    for (const Case& c : cases) {
        RebTieBeam s;
        s.SetValue(QString::fromUtf8(c.entries).split(','));
        grid.SetName(full);
        EXPECT_TRUE(grid.SetValue(s.GetValue()));
        EXPECT_EQ(editable(), c.rows) << c.entries;
    }
    EXPECT_EQ(grid.Rows[21].Value, QStringLiteral("1-6,3-8"));
}

TEST(RebTieBeam, ValuesAtCreationAndTheirRoundTrip)
{
    RebTieBeam d;
    EXPECT_EQ(d.ID(), 1004);
    EXPECT_EQ(d.GetValue(), kDefaults);
    EXPECT_EQ(d.DrawnLength(), 5.5);

    // A state a template holds: the pile entry rewrites height, width and groups on its way, and
    // the entries after it put them back.
    RebTieBeam s;
    s.SetValue({"桥墩类型=1", "桩基直径=150", "桥墩横向宽=140", "墩身倒角形式=2", "圆弧倒角半径=15",
                "桥墩间距=1234.5", "系梁宽度=95", "系梁高度=125", "钢筋保护层厚=5.5", "系梁砼标号=4",
                "系梁个数=3", "N1钢筋直径=6", "N3钢筋直径=0", "N1钢筋间距=12.5",
                "N3所箍起终点钢筋序号=2-5,4-7"},
               false);
    const QStringList values = s.GetValue();
    RebTieBeam fresh;
    fresh.SetValue(values, false);
    EXPECT_EQ(fresh.GetValue(), values);
    EXPECT_EQ(fresh.DrawnLength(), 7.5);
    RebTieBeam partial;
    partial.SetValue(values.mid(0, 3), false);
    EXPECT_EQ(ValueOf(partial, "系梁高度"), "130");
    EXPECT_EQ(ValueOf(partial, "N3所箍起终点钢筋序号"), "1-7,4-10");
}

TEST(RebTieBeam, EntriesAndWhatTheyStore)
{
    struct Case {
        QStringList entries;
        bool adjust;
        const char* key;
        const char* expected;
    } cases[] = {
        {{"系梁高度=150."}, true, "系梁高度", "150"},
        {{"系梁高度="}, true, "系梁高度", "110"},
        {{"系梁高度=12abc"}, true, "系梁高度", "110"},
        {{"系梁高度=-30"}, true, "系梁高度", "-30"},      // no range check on lengths
        {{"1036645439=90"}, true, "系梁宽度", "90"},       // a numeric key dispatches by its number
        {{"1036645439.4=90"}, true, "系梁宽度", "90"},
        {{"系梁宽度=90=1"}, true, "系梁宽度", "80"},       // a value holding "=" is no entry
        {{"系梁宽度"}, true, "系梁宽度", "80"},
        {{"系梁个数=2.5"}, true, "系梁个数", "2"},
        {{"系梁砼标号=3.5"}, true, "系梁砼标号", "4"},
        {{"系梁砼标号=7"}, true, "系梁砼标号", "7"},
        {{"N1钢筋直径=8"}, true, "N1钢筋直径", "8"},       // 25 mm
        {{"N1钢筋直径=11"}, true, "N1钢筋直径", "8"},      // outside the list: 25 mm
        {{"N1钢筋直径=-1"}, true, "N1钢筋直径", "8"},
        {{"N1钢筋直径=2.5"}, true, "N1钢筋直径", "2"},     // 12 mm
        {{"N1钢筋直径=abc"}, true, "N1钢筋直径", "4"},
        {{"N3所箍起终点钢筋序号=1-4,5-8"}, true, "N3所箍起终点钢筋序号", "1-4,5-8"},
        {{"N3所箍起终点钢筋序号="}, true, "N3所箍起终点钢筋序号", ""},
        // Not a number in the grid's unit: no value, and nothing overflows.
        {{"系梁宽度=1e7"}, true, "系梁宽度", "80"},
        {{"系梁宽度=-1000001"}, true, "系梁宽度", "80"},
        {{"系梁宽度=1000000"}, true, "系梁宽度", "1000000"},
        {{"系梁宽度=inf"}, true, "系梁宽度", "80"},
        {{"系梁宽度=nan"}, true, "系梁宽度", "80"},
        {{"系梁个数=1e12"}, true, "系梁个数", "1"},
        {{"N2钢筋直径=1e10"}, true, "N2钢筋直径", "2"},
        // Side rules.
        {{"桩基直径=160"}, true, "系梁高度", "130"},
        {{"桩基直径=160"}, false, "系梁宽度", "100"},
        {{"桩基直径=160"}, false, "N3所箍起终点钢筋序号", "1-7,4-10"},
        {{"系梁高度=50", "桩基直径=abc"}, false, "系梁高度", "110"}, // from the pile as it was
        {{"N1钢筋直径=0", "桥墩间距=900"}, true, "N1钢筋直径", "4"},
        {{"桥墩间距=901"}, true, "N1钢筋直径", "7"},
        {{"桥墩间距=901"}, false, "N1钢筋直径", "4"},
        {{"N1钢筋直径=0", "桥墩间距=abc"}, true, "N1钢筋直径", "4"},
        {{"N3所箍起终点钢筋序号=1-2", "系梁宽度=abc"}, true, "N3所箍起终点钢筋序号", "1-6,3-8"},
        {{"N3所箍起终点钢筋序号=1-2", "N1钢筋间距=12.5"}, true, "N3所箍起终点钢筋序号", "1-5,3-7"},
        {{"N3所箍起终点钢筋序号=1-2", "钢筋保护层厚=3"}, true, "N3所箍起终点钢筋序号", "1-2"},
        {{"N3所箍起终点钢筋序号=1-2", "系梁高度=200"}, true, "N3所箍起终点钢筋序号", "1-2"},
        // No spacing to count with (zero or negative): the groups stay.
        {{"N3所箍起终点钢筋序号=1-2", "N1钢筋间距=0"}, true, "N3所箍起终点钢筋序号", "1-2"},
        {{"N3所箍起终点钢筋序号=1-2", "N1钢筋间距=-10"}, true, "N3所箍起终点钢筋序号", "1-2"},
        // More bars than a whole number holds: the groups stay.
        {{"N3所箍起终点钢筋序号=1-2", "N1钢筋间距=1e-300"}, true, "N3所箍起终点钢筋序号", "1-2"},
    };
    for (const Case& c : cases) {
        RebTieBeam d;
        d.SetValue(c.entries, c.adjust);
        EXPECT_EQ(ValueOf(d, QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << c.entries.join(",").toStdString() << (c.adjust ? " adjusting" : "");
    }

    // Diameters as the drawing writes them.
    // (The bar details write "&" whatever the diameter.)
    const std::pair<const char*, const char*> diameters[] = {
        {"N1钢筋直径=8", "&25"}, {"N1钢筋直径=2.5", "&12"}, {"N1钢筋直径=1", "&10"}};
    for (const auto& [entry, text] : diameters) {
        RebTieBeam d;
        d.SetValue({QString::fromUtf8(entry)});
        EXPECT_NE(FindText(DrawnTexts(*d.DrawBarDetails()), QString::fromUtf8(text)), nullptr) << entry;
    }
    const std::pair<const char*, double> drawn[] = {{"桥墩间距=1000", 7.5}, {"桥墩间距=600", 6}, {"桥墩间距=750", 7.5}};
    for (const auto& [entry, length] : drawn) {
        RebTieBeam d;
        d.SetValue({QString::fromUtf8(entry)});
        EXPECT_EQ(d.DrawnLength(), length) << entry;
    }
    RebTieBeam nothing;
    nothing.SetValue({"XYZ=1", "=5", ""}, true);
    nothing.SetValue({}, true);
    EXPECT_EQ(nothing.GetValue(), kDefaults);
}

TEST(RebTieBeam, DefaultStirrupGroupsByN1Count)
{
    // The N1 count is Int((b - 0.15) / 0.1) + 2 with the default cover and spacing.
    const std::pair<const char*, const char*> cases[] = {
        {"50", "1-5"},           {"60", "1-4,3-6"},         {"80", "1-6,3-8"},          {"130", "1-9,5-13"},
        {"140", "1-6,4-11,9-14"}, {"200", "1-9,5-16,12-20"}, {"250", "1-11,6-20,15-25"}, {"20", "1-2"},
    };
    for (const auto& [width, groups] : cases) {
        RebTieBeam d;
        d.SetValue({QStringLiteral("系梁宽度=") + width});
        EXPECT_EQ(ValueOf(d, "N3所箍起终点钢筋序号"), QString::fromUtf8(groups)) << width;
    }
}

TEST(RebTieBeam, StirrupGroupsAsTheDrawingsReadThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"6-1，3-20", "1-6,3-8"},
        {"5-5,9-12", ""},
        {" , 2-4 ,x-3,1-2-3,1e20-3,0-1,-2-4", "2-4"},
        {"2.4-5.5", "2-6"},
        {"0-3,7-100", "1-3,7-8"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [text, groups] : cases) {
        RebTieBeam d;
        d.SetValue({QStringLiteral("N3所箍起终点钢筋序号=") + QString::fromUtf8(text)});
        EXPECT_EQ(d.GetHoopGroups(), QString::fromUtf8(groups)) << text;
    }
}

TEST(RebTieBeam, SectionTextsAndPickKeys)
{
    RebTieBeam d;
    const auto texts = DrawnTexts(*d.DrawBeamSection());
    EXPECT_EQ(TextsOf(texts, "glDimLinear"), (QStringList{"6", "6x10+8", "6", "80", "6", "6x15+8", "6", "110"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"6x10+8", {kN1Spacing}},
        {"80", {kWidth}},
        {"6", {kCover, kCover, kCover, kCover}},
        {"6x15+8", {kN2Spacing}},
        {"110", {kHeight}},
        {"1", {kN1Dia}},
        {"2", {kN2Dia}},
        {"N3", {kGroups, kGroups}},
        {"3a", {kGroups}},
        {"3b", {kGroups}},
        {"337.2", {-1}},
        {"333.2", {-1}},
        {"52.8", {-1}},
        {"50.8", {-1}},
        {"100.8", {-1, -1}},
        {"15", {-1, -1}},
        {"&12", {-1, -1}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(texts, QString::fromUtf8(text)), keys) << text;

    // Shape 3a (group 1-6) hangs 0.4 lower with its callout below, 3b stands level with the
    // outer stirrup with its callout above; each is shifted as far as its group.
    const DrawnText* a = FindText(texts, "3a");
    const DrawnText* b = FindText(texts, "3b");
    const double top = -0.06 + 0.012;
    EXPECT_NEAR(a->x, -0.352 + 0.8 + 1.2 + 0.524 / 2, 1e-12);
    EXPECT_NEAR(a->y, top - 0.4 - (1.1 - 0.12 + 0.024), 1e-12);
    EXPECT_NEAR(a->y2, a->y - 0.25, 1e-12);
    EXPECT_NEAR(b->x, -0.152 + 0.8 + 1.2 + 0.504 / 2, 1e-12);
    EXPECT_NEAR(b->y, top, 1e-12);
    EXPECT_NEAR(b->y2, top + 0.25, 1e-12);
    // The brackets over the groups: 0.3 for the first, 0.35 for the second.
    std::vector<double> brackets;
    const glBlockPtr section = d.DrawBeamSection();
    for (const glLine* l : EntitiesOf<glLine>(*section))
        if (l->sPtY() == l->ePtY() && l->sPtY() > 0.2)
            brackets.push_back(l->sPtY());
    EXPECT_EQ(brackets, (std::vector<double>{0.3, 0.35}));

    struct Case {
        const char* groups;
        QStringList marks;
    } cases[] = {
        {"1-3,4-6", {"3", "3"}},
        {"1-3,3-8,4-6", {"3a", "3b", "3a"}},
        {"2-5", {"3"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        RebTieBeam s;
        s.SetValue({QStringLiteral("N3所箍起终点钢筋序号=") + QString::fromUtf8(c.groups)});
        const auto t = DrawnTexts(*s.DrawBeamSection());
        QStringList marks;
        for (const DrawnText& x : t)
            if (x.kind == "glDimRebar" && x.text.startsWith('3'))
                marks << x.text;
        EXPECT_EQ(marks, c.marks) << c.groups;
        EXPECT_EQ(PicksOf(t, "N3").size(), 2u) << "the outer stirrup is always labelled";
    }
    // An exact run of spaces has no remainder; no N2 bars puts the N2 callout on the corner bar.
    RebTieBeam exact;
    exact.SetValue({"钢筋保护层厚=5", "N2钢筋间距=200"});
    const auto e = DrawnTexts(*exact.DrawBeamSection());
    EXPECT_NE(FindText(e, "7x10"), nullptr);
    EXPECT_NEAR(FindText(e, "2")->y, -1.1 + 0.05, 1e-12);
    EXPECT_EQ(CountLines(*exact.DrawBeamSection(), 0xFF), 7) << "the N1 leaders only";
    RebTieBeam thin;
    thin.SetValue({"N3钢筋直径=1"});
    EXPECT_EQ(PicksOf(DrawnTexts(*thin.DrawBeamSection()), "^10").size(), 2u);
}

TEST(RebTieBeam, ElevationPlanAndBarDetails)
{
    RebTieBeam d;
    const auto elevation = DrawnTexts(*d.DrawBeamElevation());
    EXPECT_EQ(TextsOf(elevation, "glDimLinear"),
              (QStringList{"80", "80", "550", "6", "6x15+8", "6", "6.3", "29x15", "6.3", "447.5"}));
    const std::pair<const char*, std::vector<int32_t>> picks[] = {
        {"80", {-1, -1}},          {"550", {kSpacing}},         {"6.3", {-1, -1}}, {"29x15", {kN3Spacing}},
        {"447.5", {-1}},           {"120", {kPierDia, kPierDia}}, {"130", {kPileDia, kPileDia}},
        {"6x15+8", {kN2Spacing}}, {"1", {kN1Dia, kN1Dia}},     {"2", {kN2Dia}},
    };
    for (const auto& [text, keys] : picks)
        EXPECT_EQ(PicksOf(elevation, QString::fromUtf8(text)), keys) << text;
    // 14 stirrups and 8 bar rows each side; the two middle stirrups fall into the break.
    const glBlockPtr e = d.DrawBeamElevation();
    EXPECT_EQ(CountLines(*e, 0xFF00), 2 * (14 + 8));

    const auto plan = DrawnTexts(*d.DrawBeamPlan());
    EXPECT_EQ(TextsOf(plan, "glDimLinear"), (QStringList{"6", "6x10+8", "6", "6.3", "29x15", "6.3", "447.5"}));
    EXPECT_EQ(PicksOf(plan, "6x10+8"), std::vector<int32_t>{kN1Spacing});
    EXPECT_EQ(CountLines(*d.DrawBeamPlan(), 0xFF00), 2 * (14 + 8));

    const auto bars = DrawnTexts(*d.DrawBarDetails());
    EXPECT_EQ(TextsOf(bars, "glDimText"), (QStringList{"447.5+160", "&16", "447.5+160", "&12", "447.5+160"}));
    EXPECT_EQ(PicksOf(bars, "&16"), std::vector<int32_t>{kN1Dia});
    EXPECT_EQ(PicksOf(bars, "&12"), std::vector<int32_t>{kN2Dia});
    const glBlockPtr details = d.DrawBarDetails();
    const auto* bar = dynamic_cast<const glLine*>(details->Item(1).get());
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->sPtX(), -3.0377, 1e-4);
    EXPECT_NEAR(bar->ePtX(), 3.0377, 1e-4);

    // A long bent is drawn 7.5 long; its texts show the real spacing.
    RebTieBeam wide;
    wide.SetValue({"桥墩间距=900"});
    const auto w = DrawnTexts(*wide.DrawBeamElevation());
    const DrawnText* spacing = FindText(w, "900");
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->x, -3.75);
    EXPECT_EQ(spacing->x2, 3.75);
    EXPECT_NE(FindText(w, "797.5"), nullptr);
    EXPECT_NE(FindText(w, "52x15"), nullptr);

    // The same diameter for column and pile: no step and no second diameter.
    RebTieBeam same;
    same.SetValue({"桩基直径=120.05"});
    const auto s = DrawnTexts(*same.DrawBeamElevation());
    EXPECT_TRUE(PicksOf(s, "120.05").empty());
    EXPECT_EQ(PicksOf(s, "120").size(), 2u);
}

TEST(RebTieBeam, SquareColumnsAndTheirChamfers)
{
    struct Case {
        int chamfer;
        int vertices;
        int dashedChamfers; // chamfer edges in the elevation, each side
    } cases[] = {{0, 6, 0}, {1, 10, 1}, {2, 10, 1}, {3, 0, 0}};
    for (const Case& c : cases) {
        RebTieBeam d;
        d.SetValue({"桥墩类型=1", QStringLiteral("墩身倒角形式=%1").arg(c.chamfer)});
        const glBlockPtr plan = d.DrawBeamPlan();
        const glPLine* outline = nullptr;
        for (const glPLine* p : Polylines(*plan))
            if (p->LType == 0 && p->lColor == 0xFFFFFF && !outline)
                outline = p;
        if (c.vertices == 0) {
            EXPECT_EQ(outline, nullptr) << c.chamfer;
        } else {
            ASSERT_NE(outline, nullptr);
            EXPECT_EQ(outline->VertexCount(), c.vertices) << c.chamfer;
            // The outline starts at the beam's edge on the column's face: xa + B/2 = -2.75 + 0.6.
            EXPECT_NEAR(outline->Pts()[0], -2.15, 1e-12);
            if (c.chamfer == 2) {
                for (int v = 0; v < 10; ++v) // quarter circles on the second, fourth, sixth and eighth
                    EXPECT_EQ(outline->Pts()[size_t(v) * 3 + 2], v % 2 == 1 && v < 9 ? 0.414213562373 : 0) << v;
            }
        }
        const auto texts = DrawnTexts(*plan);
        EXPECT_EQ(PicksOf(texts, "120"), (std::vector<int32_t>{kPierAlong, kPierAlong}));
        int dashed = 0;
        const glBlockPtr elevation = d.DrawBeamElevation();
        for (const glLine* l : EntitiesOf<glLine>(*elevation))
            dashed += l->LType == 2 && std::fabs(l->sPtX() - l->ePtX()) < 1e-9;
        EXPECT_EQ(dashed, 2 * c.dashedChamfers) << c.chamfer;
        EXPECT_EQ(PicksOf(DrawnTexts(*elevation), "120"), (std::vector<int32_t>{kPierAcross, kPierAcross}));
        // The clear length is the spacing less the column.
        EXPECT_NE(FindText(DrawnTexts(*elevation), "430"), nullptr);
    }
    // The bar details keep the pile's half chord for square columns too, and the plan's axis
    // reaches half a pile (not half a column) and 0.5 beyond the column axes.
    RebTieBeam d;
    d.SetValue({"桥墩类型=1", "桥墩横向宽=200"});
    EXPECT_NE(FindText(DrawnTexts(*d.DrawBarDetails()), "447.5+160"), nullptr);
    const glBlockPtr plan = d.DrawBeamPlan();
    const auto lines = EntitiesOf<glLine>(*plan);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()->LType, 1);
    EXPECT_NEAR(lines.back()->sPtX(), -2.75 - 0.65 - 0.5, 1e-12);
}

TEST(RebTieBeam, ScheduleAndReportAtTheDefaults)
{
    RebTieBeam d;
    const glTablePtr t = ScheduleOf(d);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RowS(), 8);
    EXPECT_EQ(RowTexts(*t, 0), (QStringList{"钢筋\n编号", "直径\n(mm)", "每根长\n(cm)", "根数", "共长\n(m)",
                                            "单位重\n(Kg/m)", "共重\n(Kg)"}));
    EXPECT_EQ(BarRow(*t, 1), (QStringList{"1", "&16", "607.53", "16", "97.2", "1.58", "153.58"}));
    EXPECT_EQ(BarRow(*t, 2), (QStringList{"2", "&12", "607.53", "12", "72.9", "0.89", "64.74"}));
    EXPECT_EQ(BarRow(*t, 3), (QStringList{"3a", "&12", "337.2", "30", "101.16", "0.89", "89.83"}));
    EXPECT_EQ(BarRow(*t, 4), (QStringList{"3b", "&12", "333.2", "30", "99.96", "0.89", "88.76"}));
    EXPECT_EQ(t->Cell(2, 5)->Text, "0.888");
    EXPECT_EQ(t->Cell(1, 2)->Text, Numbers::ToText((5.5 - 2 * std::sqrt(0.2625)) * 100 + 160)) << "full precision";
    EXPECT_EQ(RowTexts(*t, 5), (QStringList{"一个\n系梁合计", "&16", "153.58Kg", "", "全桥合计\n共1个", "153.58Kg", ""}));
    EXPECT_EQ(RowTexts(*t, 6), (QStringList{"", "&12", "243.33Kg", "", "", "243.33Kg", ""}));
    EXPECT_EQ(RowTexts(*t, 7), (QStringList{"", "C30砼", "3.94m3", "", "", "3.94m3", ""}));
    // The two heading columns run down over the totals and the concrete; each figure spans two.
    for (int r = 5; r <= 6; ++r) {
        EXPECT_TRUE(t->Cell(r, 0)->MergeBottom && t->Cell(r, 4)->MergeBottom) << r;
    }
    EXPECT_FALSE(t->Cell(7, 0)->MergeBottom);
    for (int r = 5; r <= 7; ++r)
        EXPECT_TRUE(t->Cell(r, 2)->MergeRight && t->Cell(r, 5)->MergeRight && !t->Cell(r, 3)->MergeRight) << r;
    EXPECT_FALSE(t->Cell(4, 0)->MergeBottom);

    // Drawn: the column decimals, centred on x = 0 from y = 0 down.
    QStringList shown;
    for (const glTable::Text& x : t->Layout().texts)
        shown << x.text;
    for (const char* s : {"607.5", "97.20", "1.580", "153.6", "0.888", "337.2", "101.16", "89.8", "333.2", "99.96"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(t->insPtX, -51);
    EXPECT_EQ(t->insPtY, 0);
    EXPECT_EQ(t->Title, QStringLiteral("系梁钢筋"));
    EXPECT_EQ(t->RowHeights()[0], 9);
    EXPECT_EQ(t->RowHeights()[7], 4.5);
    EXPECT_EQ(t->Cell(7, 5)->TextHeight, 2.7);

    EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 100.78Kg/m3"));
}

TEST(RebTieBeam, ScheduleVariants)
{
    struct Case {
        QStringList entries;
        std::vector<QStringList> rows; // the bar rows from row 3 on: mark, length, count
        QStringList totals;            // column 2 and 5 of the totals and concrete rows
        const char* bridge;            // the heading of the whole-bridge column
    } cases[] = {
        {{"系梁个数=3"},
         {{"3a", "337.2", "30"}, {"3b", "333.2", "30"}},
         {"153.58Kg", "460.74Kg", "243.33Kg", "729.99Kg", "3.94m3", "11.81m3"},
         "全桥合计\n共3个"},
        {{"N3所箍起终点钢筋序号=1-4,5-8"},
         {{"3a", "297.2", "30"}, {"3b", "293.2", "30"}},
         {"153.58Kg", "153.58Kg", "222.02Kg", "222.02Kg", "3.94m3", "3.94m3"},
         "全桥合计\n共1个"},
        {{"N3所箍起终点钢筋序号=1-3,3-5"},
         {{"3", "277.2", "60"}},
         {"153.58Kg", "153.58Kg", "212.43Kg", "212.43Kg", "3.94m3", "3.94m3"},
         "全桥合计\n共1个"},
        {{"N3所箍起终点钢筋序号="}, {}, {"153.58Kg", "153.58Kg", "64.74Kg", "64.74Kg", "3.94m3", "3.94m3"}, "全桥合计\n共1个"},
    };
    for (const Case& c : cases) {
        RebTieBeam d;
        d.SetValue(c.entries);
        const glTablePtr t = ScheduleOf(d);
        const int32_t stirrupRows = int32_t(c.rows.size());
        ASSERT_EQ(t->RowS(), 3 + stirrupRows + 3) << c.entries.join(",").toStdString();
        for (int32_t i = 0; i < stirrupRows; ++i) {
            const QStringList r = BarRow(*t, 3 + i);
            EXPECT_EQ((QStringList{r[0], r[2], r[3]}), c.rows[size_t(i)]) << c.entries.join(",").toStdString();
        }
        QStringList totals;
        for (int32_t r = 3 + stirrupRows; r < t->RowS(); ++r)
            totals << t->Cell(r, 2)->Text << t->Cell(r, 5)->Text;
        EXPECT_EQ(totals, c.totals) << c.entries.join(",").toStdString();
        EXPECT_EQ(t->Cell(3 + stirrupRows, 4)->Text, QString::fromUtf8(c.bridge));
    }
    // The report is of one beam, however many the bridge has.
    RebTieBeam three;
    three.SetValue({"系梁个数=3"});
    EXPECT_EQ(three.GetRebInfo(), RebTieBeam().GetRebInfo());

    // Square columns: the clear length is the spacing less the column; a thin stirrup is ^10.
    RebTieBeam square;
    square.SetValue({"桥墩类型=1", "N3钢筋直径=1"});
    const glTablePtr s = ScheduleOf(square);
    EXPECT_EQ(BarRow(*s, 1)[2], "590");
    EXPECT_EQ(s->Cell(3, 1)->Text, "^10");
    EXPECT_EQ(s->Cell(7, 1)->Text, "^10");
}

TEST(RebTieBeam, SpacingsOfZeroOrLessAndBeamsWithoutVolume)
{
    {   // No N1 spacing: two bars a layer; no N2 spacing: none; no stirrup spacing: one position.
        RebTieBeam d;
        d.SetValue({"N1钢筋间距=0", "N2钢筋间距=-5", "N3钢筋间距=0"});
        const glTablePtr t = ScheduleOf(d);
        EXPECT_EQ(BarRow(*t, 1)[3], "4");
        EXPECT_EQ(BarRow(*t, 2)[3], "0");
        EXPECT_EQ(BarRow(*t, 3)[3], "1");
        // Two N1 bars leave room for one group, 1-2, across the whole width.
        EXPECT_EQ(BarRow(*t, 3), (QStringList{"3", "&12", "373.2", "1", "3.73", "0.89", "3.31"}));
        // The N2 row weighs nothing: the &12 total is the stirrups'.
        EXPECT_EQ(RowTexts(*t, 4).mid(1, 3), (QStringList{"&16", "38.40Kg", ""}));
        EXPECT_EQ(RowTexts(*t, 5).mid(1, 3), (QStringList{"&12", "3.31Kg", ""}));
        EXPECT_EQ(t->Cell(6, 1)->Text, QStringLiteral("C30砼"));
        EXPECT_FALSE(d.GetRebInfo().isEmpty());
        const auto elevation = DrawnTexts(*d.DrawBeamElevation());
        EXPECT_NE(FindText(elevation, "0x0"), nullptr);
        EXPECT_EQ(CountLines(*d.DrawBeamElevation(), 0xFF00), 2 * 2) << "the two N1 rows only";
    }
    {   // L x h x b = 0: a ratio of 0.
        RebTieBeam d;
        d.SetValue({"系梁高度=0"});
        EXPECT_EQ(d.GetRebInfo(), QStringLiteral("体积配筋率　: 0.00Kg/m3"));
        EXPECT_EQ(ScheduleOf(d)->Cell(ScheduleOf(d)->RowS() - 1, 2)->Text, "0.00m3");
        RebTieBeam touching; // square columns with no room between them
        touching.SetValue({"桥墩类型=1", "桥墩间距=120"});
        EXPECT_EQ(touching.GetRebInfo(), QStringLiteral("体积配筋率　: 0.00Kg/m3"));
    }
}

TEST(RebTieBeam, TinySpacingsAndHugeSizesDrawInTime)
{
    const QStringList cases[] = {
        {"N1钢筋间距=1e-300", "N2钢筋间距=1e-300", "N3钢筋间距=1e-300"},
        {"N3钢筋间距=1e-6"},
        {"桥墩间距=1000000", "N3钢筋间距=1"},
        {"系梁宽度=1000000", "系梁高度=1000000", "N1钢筋间距=0.001"},
        {"系梁宽度=0", "系梁高度=0", "桩基直径=0"},
    };
    for (const QStringList& entries : cases) {
        RebTieBeam d;
        d.SetValue(entries);
        EXPECT_TRUE(ExpectWholeAtLimits(d, entries.join(",").toStdString()).endsWith("Kg/m3"));
    }
    // Runs too long to tell apart are left out; their chains still say what they hold. Square
    // columns of negative width leave a long beam in the drawn length.
    RebTieBeam dense;
    dense.SetValue({"桥墩类型=1", "桥墩横向宽=-2000", "N3钢筋间距=2"});
    EXPECT_EQ(CountLines(*dense.DrawBeamPlan(), 0xFF00, kAlongY), 0);
    EXPECT_NE(FindText(DrawnTexts(*dense.DrawBeamPlan()), "1272x2"), nullptr);
    dense.SetValue({"N3钢筋间距=3"});
    EXPECT_EQ(CountLines(*dense.DrawBeamPlan(), 0xFF00, kAlongY), 2 * 421);
    RebTieBeam fine; // a run of 500 N1 bars is drawn, one more is not
    fine.SetValue({"钢筋保护层厚=1", "N1钢筋间距=0.1", "系梁宽度=54.95"});
    EXPECT_EQ(CountLines(*fine.DrawBeamPlan(), 0xFF00, kAlongX), 2 * 501);
    fine.SetValue({"系梁宽度=55.05"});
    EXPECT_EQ(CountLines(*fine.DrawBeamPlan(), 0xFF00, kAlongX), 2 * 1);
    // Counts are not cut to 32 bits.
    RebTieBeam d;
    d.SetValue({"N1钢筋间距=1e-300"});
    EXPECT_GT(Numbers::LeadingNumber(ScheduleOf(d)->Cell(1, 3)->Text), 1e300);
}

TEST(RebTieBeam, TheSheet)
{
    RebTieBeam d;
    const glBlockPtr sheet = d.Draw();
    ExpectA3Extent(*sheet);
    const auto texts = DrawnTexts(*sheet);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{QStringLiteral("桩基系梁钢筋图")});
    ExpectPlaced(texts, {{"立面", 150, 270}, {"平面", 150, 135}, {"&1&", 305, 260}, {"系梁材料数量表", 325, 145}},
                 "glCrossSectionName");
    // Section 1-1's concrete at 1:50 about (305, 230).
    bool concrete = false;
    for (const glPLine* p : Polylines(*sheet))
        if (p->lColor == 0xFFFFFF && p->VertexCount() == 4) {
            const Scope e = const_cast<glPLine*>(p)->GetScope();
            concrete = concrete || (std::fabs(e[0] - 297) < 1e-9 && std::fabs(e[3] - 313) < 1e-9 &&
                                    std::fabs(e[1] - 208) < 1e-9 && std::fabs(e[4] - 230) < 1e-9);
        }
    EXPECT_TRUE(concrete);
    // The schedule centred on x = 325 from y = 135 down.
    const auto tables = EntitiesOf<glTable>(*sheet);
    ASSERT_EQ(tables.size(), 1u);
    const glTable* table = tables[0];
    EXPECT_NEAR(table->insPtX, 325 - 51, 1e-9);
    EXPECT_NEAR(table->insPtY, 135, 1e-9);
    // The notes.
    ExpectSheetNotes(texts, 275, 45, "2、当系梁钢筋与桩基钢筋冲突时,可适当挪动系梁钢筋。");
    // The bar details at (150, 40): the N1 callout starts there.
    const DrawnText* n1 = nullptr;
    for (const DrawnText& t : texts)
        if (t.kind == "glDimRebar" && t.text == "1" && std::fabs(t.y - 40) < 1e-9)
            n1 = &t;
    ASSERT_NE(n1, nullptr);
    EXPECT_NEAR(n1->x, 150, 1e-9);
}

TEST(RebTieBeam, TheOverview)
{
    RebTieBeam d;
    const glBlockPtr b = d.Draw(true);
    const auto texts = DrawnTexts(*b);
    EXPECT_TRUE(TextsOf(texts, "glFrameA3").isEmpty());
    EXPECT_EQ(b->DimStyle()->GlobalScale, 0.05);
    ExpectPlaced(texts, {{"立面", 0, 2}, {"平面", 0, -4}, {"&1&", 6.25, 1.5}, {"配筋信息", 7.25, -4}});
    const auto tables = EntitiesOf<glTable>(*b);
    ASSERT_EQ(tables.size(), 1u);
    const glTable* table = tables[0];
    EXPECT_EQ(table->Cell(0, 0)->Text, QStringLiteral("体积配筋率　"));
    EXPECT_EQ(table->Cell(0, 1)->Text, QStringLiteral("100.78Kg/m3"));
    EXPECT_EQ(table->Title, QStringLiteral("系梁配筋信息"));
    EXPECT_NEAR(table->insPtX, 7.25 - 2.25, 1e-12);
    EXPECT_NEAR(table->insPtY, -4.5, 1e-12);
    // The section's concrete, at scale 1 beside the elevation.
    EXPECT_NE(FindText(texts, "6x10+8"), nullptr);
    EXPECT_EQ(FindText(texts, "447.5+160"), nullptr) << "no bar details";
}

TEST(RebTieBeam, TheDefaultScheduleInASpreadsheet)
{
    QTemporaryDir dir;
    auto session = SheetSession::Create();
    session->SetRecording(true);
    session->SetFolder(dir.path());
    SheetSession::Use(session);
    OpenedFiles opened;
    QStringList messages;
    const NotifierScope notify([&](const QString& text, const QString&) { messages << text; });

    RebTieBeam d;
    ScheduleOf(d)->ToExcel();
    SheetSession::Use(nullptr);
    ASSERT_EQ(opened.paths.size(), 1);
    EXPECT_TRUE(messages.isEmpty());
    const XlsxReadBack r = ReadXlsx(opened.paths.last());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.Problems(), QStringList());
    const QJsonObject sheet = r.Sheet(QStringLiteral("系梁钢筋"));
    // Below the heading, the table's rows one lower; the cells as drawn, the grade marks spelt out.
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "系梁钢筋"},          {"A2", "钢筋\n编号\r"},    {"B3", "φ＿16\r"},     {"C3", "607.5\r"},
        {"E3", "97.20\r"},           {"F3", "1.580\r"},          {"G3", "153.6\r"},     {"A5", "3a\r"},
        {"A7", "一个\n系梁合计\r"},  {"B7", "φ＿16\r"},          {"C7", "153.58Kg\r"},  {"E7", "全桥合计\n共1个\r"},
        {"F8", "243.33Kg\r"},        {"B9", "C30砼\r"},          {"F9", "3.94m3\r"},
    };
    for (const auto& [ref, text] : cells)
        EXPECT_EQ(XlsxReadBack::Cell(sheet, ref), QString::fromUtf8(text)) << ref;
    EXPECT_EQ(XlsxReadBack::Merges(sheet), (QStringList{"A1:G1", "A7:A9", "C7:D7", "C8:D8", "C9:D9", "E7:E9", "F7:G7",
                                                        "F8:G8", "F9:G9"}));
}

// Mended: spacings of a few last bits of a metre made more spaces than a number holds, and the
// callouts placed at spaces times spacing went to infinity; such counts stay numbers.
TEST(RebTieBeam, SubnormalSpacingsDrawWhole)
{
    for (const char* entry : {"N2钢筋间距=2.0861341869212E-308", "N1钢筋间距=4.9e-322", "N3钢筋间距=4.9e-322"}) {
        RebTieBeam d;
        d.SetValue({QString::fromUtf8(entry)});
        QString why;
        EXPECT_TRUE(WholeExtents(*d.Draw(), &why)) << why.toStdString() << " with " << entry;
        EXPECT_TRUE(WholeExtents(*d.Draw(true), &why)) << why.toStdString() << " with " << entry;
    }
}
