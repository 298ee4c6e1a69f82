// The pieces every design stands on: the bridge record, the value table, the sheet assembly with
// its notes and broken piles, the shared sheet details and the views' common parts.
#include "DrawnTexts.h"
#include "GeneralSheet.h"
#include "KeyHash.h"
#include "ModGraphics.h"
#include "Numbers.h"
#include "PileLevels.h"
#include "RefusalLog.h"
#include "SubViews.h"
#include "ValueTable.h"
#include "glPLine.h"

#include <gtest/gtest.h>
#include <cmath>

// Pins the values a new record starts from, then gives each assigned field a distinct value, so an
// equality that skips one of them or a clone that drops one makes a check below fail.
TEST(SubInfo, DefaultsAndCopy)
{
    SubInfo fresh;
    EXPECT_EQ(fresh.Angle, 90);
    EXPECT_EQ(fresh.PileLength, 30);
    EXPECT_EQ(fresh.桩顶力, 3000);
    EXPECT_EQ(fresh.hBeamLayoutL, "3+3+3");
    EXPECT_EQ(fresh.BridgeType, 2);
    EXPECT_EQ(fresh.LorR, -1);

    // Every field changed, strings included, comes back in the copy.
    SubInfo changed;
    // The comma expressions give the numeric fields the numbers 1 to 39 and the text fields "a" to
    // "d", so a value copied into the wrong field would not compare equal.
    changed.Station = 1, changed.IndexNO = 2, changed.BridgeType = 3, changed.BeamKeyL = 4, changed.BeamKeyR = 5;
    changed.BeamHeightL = 6, changed.BeamHeightR = 7, changed.BeamSpanL = "a", changed.BeamSpanR = "b";
    changed.WidthAll = 8, changed.WidthB = 9, changed.WidthBL = 10, changed.WidthBR = 11, changed.WidthS = 12;
    changed.WidthEleva = 13, changed.LorR = 14, changed.Angle = 15, changed.AbutSE = 16, changed.hCenterPos = 17;
    changed.WidthDL = 18, changed.WidthDR = 19, changed.hSideTanL = 20, changed.hSideTanR = 21;
    changed.hBeamLayoutL = "c", changed.hBeamLayoutR = "d", changed.hLayerHeightL = 22, changed.hLayerHeightR = 23;
    changed.桥面铺装厚度 = 24, changed.hSupLeft = 25, changed.hSupRight = 26, changed.RoadPtX = 27;
    changed.RoadPtY = 28, changed.RoadPtAlf = 29, changed.PinsPtX = 30, changed.PinsPtY = 31, changed.PinsDist = 32;
    changed.ElevaPier = 33, changed.ElevaPierLR = 34, changed.搭板长 = 35, changed.桥台偏距 = 36;
    changed.ElevaPileTop = 37, changed.PileLength = 38, changed.桩顶力 = 39, changed.桩基类型 = QStringLiteral("摩擦桩");
    // The changed record must differ from the fresh one first; otherwise the clone comparison
    // could pass even if equality looked at nothing.
    EXPECT_FALSE(changed == fresh);
    EXPECT_TRUE(*changed.Clone() == changed);
}

// ---- The value table ----

namespace {

// What the table's rows write into. The starting values (1, 7, 2, "t") are what a case expects
// back when an entry is refused. The counters are bumped by the length row's follow-up: once per
// run, once per run whose value was not stored, and once per run made while adjusting.
struct Fields {
    double length = 1, number = 7;
    int32_t count = 2;
    QString text = "t";
    int followUps = 0, refusedFollowUps = 0, adjusted = 0;
};

// Adds the rows in the order length, Scale, count, text; GetValue reports in this order. Each row
// holds a reference into `f`, so `f` must outlive the returned table.
ValueTable MakeTable(Fields& f, ValueTable::Options options)
{
    using Convert = ValueTable::Convert;
    ValueTable t(options);
    ValueTable::Row length = ValueTable::Length(QStringLiteral("长度"), f.length);
    // Counts every run of the follow-up. `a.stored` and `a.adjust` tell whether the value was kept
    // and whether the call was adjusting.
    length.then = [&f](const ValueTable::Applied& a) {
        ++f.followUps;
        f.refusedFollowUps += !a.stored;
        f.adjusted += a.adjust;
    };
    t.Add(length);
    // A strict read refuses a text that is not a number. The length row reads loosely instead, so
    // "abc" gives 0 there but leaves Scale at 7.
    t.Add(ValueTable::Plain(QStringLiteral("Scale"), f.number, [] {
        ValueTable::Convert c;
        c.read = ValueTable::Read::Strict;
        return c;
    }()));
    // Count(100) makes the value whole, rounding halves to even (2.5 to 2, 3.5 to 4), caps it at
    // 100, and refuses anything beyond 32 bits.
    t.Add(ValueTable::Count(QStringLiteral("根数"), f.count, Convert::Count(100)));
    // A text row with no conversion: storeText returning false for "bad" is how it refuses, and
    // report gives the held text back for GetValue.
    ValueTable::Row text;
    text.key = QStringLiteral("布置");
    text.storeText = [&f](const QString& v) {
        if (v == "bad")
            return false;
        f.text = v;
        return true;
    };
    text.report = [&f] { return f.text; };
    t.Add(text);
    return t;
}

} // namespace

// Each case applies one entry, with adjusting, to fresh fields. The length row takes centimetres
// and holds metres: "150." reads as 150 and is held as 1.5, and "5=6" reads only the leading 5 and
// is held as 0.05.
TEST(ValueTable, ConversionsGuardsAndFollowUps)
{
    struct Case {
        const char* entry;
        double length, number;
        int32_t count;
        const char* text;
        int followUps, refused;
    } cases[] = {
        {"长度=150.", 1.5, 7, 2, "t", 1, 0},     // the grid's trailing point
        {"长度=abc", 0, 7, 2, "t", 1, 0},        // a leading number of nothing is 0
        {"长度=2e6", 1, 7, 2, "t", 1, 1},        // beyond 1e6 cm: refused, the follow-up learns it
        {"长度", 1, 7, 2, "t", 0, 0},            // no "=": nothing at all
        {"长度=5=6", 0.05, 7, 2, "t", 1, 0},     // later pieces ignored
        {"Scale=abc", 1, 7, 2, "t", 0, 0},       // strict: refused
        {"Scale=1e999", 1, 7, 2, "t", 0, 0},     // overflow is a text
        {"Scale=12.5", 1, 12.5, 2, "t", 0, 0},
        {"根数=2.5", 1, 7, 2, "t", 0, 0},        // halves to even
        {"根数=3.5", 1, 7, 4, "t", 0, 0},
        {"根数=1000", 1, 7, 100, "t", 0, 0},     // at most 100
        {"根数=1e12", 1, 7, 2, "t", 0, 0},       // beyond 32 bits: refused
        {"根数=-3", 1, 7, -3, "t", 0, 0},
        {"布置=2+3", 1, 7, 2, "2+3", 0, 0},
        {"布置=bad", 1, 7, 2, "t", 0, 0},
        {"=5", 1, 7, 2, "t", 0, 0},
        {"", 1, 7, 2, "t", 0, 0},
        {"XYZ=1", 1, 7, 2, "t", 0, 0},
    };
    for (const Case& c : cases) {
        Fields f;
        // Default options and adjusting on; each case builds its own table, so no case sees
        // another's values.
        MakeTable(f, {}).SetValue({QString::fromUtf8(c.entry)}, true);
        EXPECT_DOUBLE_EQ(f.length, c.length) << c.entry;
        EXPECT_DOUBLE_EQ(f.number, c.number) << c.entry;
        EXPECT_EQ(f.count, c.count) << c.entry;
        EXPECT_EQ(f.text, c.text) << c.entry;
        EXPECT_EQ(f.followUps, c.followUps) << c.entry;
        EXPECT_EQ(f.refusedFollowUps, c.refused) << c.entry;
        // Every entry here is applied with adjusting, so each follow-up run counts as adjusted and
        // the two counts must match.
        EXPECT_EQ(f.adjusted, c.followUps) << c.entry;
    }
}

// An entry of a known key without "=" leaves the value; where the design asks for it, its
// follow-up still runs when adjusting, as for a value that was refused. Nothing is reported.
TEST(ValueTable, AnEntryWithoutValueRunsItsFollowUpWhereAsked)
{
    // Each tuple is (option set, adjusting, expected follow-up runs). Only when both are true does
    // the bare "长度" run the follow-up, and that run counts as refused. The unknown "XYZ" is passed
    // over in every case.
    for (const auto& [asked, adjust, followUps] : {std::tuple{true, true, 1}, std::tuple{true, false, 0},
                                                   std::tuple{false, true, 0}}) {
        Fields f;
        ValueTable::Options options;
        options.adjustWithoutValue = asked;
        // Created before SetValue so that anything told during the call would show in `all`; the
        // check expects nothing there.
        RefusalLog refusals;
        MakeTable(f, options).SetValue({QStringLiteral("长度"), QStringLiteral("XYZ")}, adjust);
        // The bare key never changes the held length of 1, whether or not its follow-up runs.
        EXPECT_EQ(f.length, 1);
        EXPECT_EQ(f.followUps, followUps) << asked << adjust;
        EXPECT_EQ(f.refusedFollowUps, followUps) << asked << adjust;
        EXPECT_TRUE(refusals.all.empty());
    }
}

// A value not taken as given is told with what the row holds afterwards and why; a value taken as
// typed (in other units, or as a text) is not. The reason is what the conversion did, also when the
// row ends up holding what it held before the entry.
TEST(ValueTable, TellsWhatItRefusedOrChanged)
{
    // `first` sets the row up before the log exists. `changed` separates a value the conversion
    // altered and stored (true) from one refused with the old value kept (false). `kept` is the
    // held value as reported, in centimetres for the length row.
    struct Case {
        const char* first; // an entry applied before the one told of
        const char* entry;
        bool told, changed;
        const char* kept;
        const char* reason;
    } cases[] = {
        {"", "长度=2e6", true, false, "100", "超出允许范围"},
        {"", "长度=217.5", false, false, "", ""},         // through metres and back: the same number
        {"", "长度=abc", true, true, "0", "不是有效数值"}, // a leading number of nothing was taken
        {"", "Scale=abc", true, false, "7", "不是有效数值"},
        {"", "Scale=1e999", true, false, "7", "不是有效数值"},
        {"", "根数=1000", true, true, "100", "超过最大值"},
        {"", "根数=2.6", true, true, "3", "须为整数"},
        {"", "根数=2.5", true, true, "2", "须为整数"},               // whole, to what it held
        {"根数=100", "根数=100.4", true, true, "100", "须为整数"},
        {"根数=100", "根数=101", true, true, "100", "超过最大值"},
        {"根数=100", "根数=100.6", true, true, "100", "超过最大值"}, // the bound, not the fraction
        {"根数=100", "根数=100", false, false, "", ""},
        {"", "根数=1e12", true, false, "2", "超出允许范围"},
        {"", "根数=-3", false, false, "", ""},
        {"", "根数=abc", true, true, "0", "不是有效数值"},
        {"", "层数=0", true, true, "1", "小于最小值"},
        {"层数=1", "层数=0.4", true, true, "1", "小于最小值"},
        {"", "层数=-2.5", true, true, "1", "小于最小值"},
        {"", "层数=2", false, false, "", ""},
        {"", "批次=7", true, true, "5", "超过最大值"},  // a conversion of the design's own says it too
        {"", "批次=4.5", true, true, "4", "须为整数"},
        {"", "批次=3", false, false, "", ""},
        {"", "布置=bad", true, false, "t", "不是允许的值"},
        {"", "布置=2+3", false, false, "", ""},
        {"", "XYZ=1", false, false, "", ""},                  // no row: nothing to tell
        {"", "长度", false, false, "", ""},
    };
    // Each case starts from fresh fields, so the 2 and 100 that some entries fall back to come
    // from the defaults or from `first`, never from an earlier case.
    for (const Case& c : cases) {
        Fields f;
        ValueTable t = MakeTable(f, {});
        // A count whose least is 1 shows a value held from below.
        int32_t layers = 2;
        ValueTable::Convert atLeastOne = ValueTable::Convert::Count(100);
        atLeastOne.atLeast = 1;
        t.Add(ValueTable::Count(QStringLiteral("层数"), layers, atLeastOne));
        // A count of the design's own reading: whole, at most 5.
        int32_t batches = 3;
        // Passing no conversion leaves the reading to `custom`. It takes the leading number, makes
        // it whole, caps it at 5, and ChangeOf names the step that altered it: 7 gives 7 then 5,
        // over the maximum; 4.5 gives 4, not whole.
        ValueTable::Row own = ValueTable::Count(QStringLiteral("批次"), batches, {});
        own.custom = [](const QString& text) -> std::optional<ValueTable::Converted> {
            const double read = Numbers::LeadingNumber(text), whole = Numbers::Round(read, 0);
            const double kept = std::min(whole, 5.0);
            return ValueTable::Converted{kept, ValueTable::ChangeOf(read, whole, kept)};
        };
        t.Add(own);
        // An empty entry does nothing, so most cases start from the defaults. The first entry runs
        // before the log is created, so only the second entry can be told.
        t.SetValue({QString::fromUtf8(c.first)}, false);
        RefusalLog log;
        const QString entry = QString::fromUtf8(c.entry);
        // Applied without adjusting, so no follow-up takes part in what is told.
        t.SetValue({entry}, false);
        ASSERT_EQ(log.all.size(), c.told ? 1u : 0u) << c.entry;
        if (!c.told)
            continue;
        const Notify::Refusal& r = log.all[0];
        // The refusal carries the key and the text exactly as typed, so joining them with "=" must
        // give back the whole entry.
        EXPECT_EQ(r.key + "=" + r.typed, entry) << c.entry;
        EXPECT_EQ(r.kept, QString::fromUtf8(c.kept)) << c.entry;
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason)) << c.entry;
        EXPECT_EQ(r.changed, c.changed) << c.entry;
    }

    // A follow-up that puts the old value back refused the value, whatever the conversion said.
    double width = 3;
    // Follow-ups that put the old value back. Worked numbers: 5000 cm is stored as 50 m; the
    // follow-up sees 50 > 10 and restores 3, so the entry is told as refused with "300" kept.
    ValueTable guarded;
    ValueTable::Row row = ValueTable::Length(QStringLiteral("宽度"), width);
    row.then = [&width](const ValueTable::Applied&) {
        if (width > 10)
            width = 3;
    };
    // 500 cm becomes 5 m, which the follow-up leaves alone. It is not told, which is why the log
    // holds exactly two entries.
    guarded.Add(row);
    int32_t piles = 4;
    ValueTable::Row counted = ValueTable::Count(QStringLiteral("桩数"), piles, ValueTable::Convert::Count(100));
    // 60.5 is made whole to 60 (half to even) and stored. The follow-up then restores 4, so the
    // reason given is the range one, not the whole-number one.
    counted.then = [&piles](const ValueTable::Applied&) {
        if (piles > 50)
            piles = 4;
    };
    guarded.Add(counted);
    RefusalLog log;
    guarded.SetValue({QStringLiteral("宽度=5000"), QStringLiteral("宽度=500"), QStringLiteral("桩数=60.5")}, true);
    ASSERT_EQ(log.all.size(), 2u);
    EXPECT_EQ(log.all[0].typed, "5000");
    EXPECT_EQ(log.all[0].kept, "300");
    EXPECT_EQ(log.all[0].reason, QStringLiteral("超出允许范围"));
    EXPECT_FALSE(log.all[0].changed);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(log.all[1].typed, "60.5"); // made whole, then put back
    EXPECT_EQ(log.all[1].kept, "4");
    EXPECT_EQ(log.all[1].reason, QStringLiteral("超出允许范围"));
    EXPECT_FALSE(log.all[1].changed);
}

// Each case writes Scale=3 through one lookup mode, and the Scale row is found exactly when
// `number` becomes 3. The second option decides whether a key made of digits is taken as a hash
// value rather than hashed as text.
TEST(ValueTable, LookupsFindTheirRows)
{
    // Used both as a numeric key and to show that, without numeric keys, the same digits are
    // hashed again and miss.
    const int32_t hashOfScale = KeyHash("Scale");
    struct Case {
        ValueTable::Lookup lookup;
        bool numericKeys;
        QString key;
        bool found;
    } cases[] = {
        {ValueTable::Lookup::KeyHash, false, "Scale", true},
        {ValueTable::Lookup::KeyHash, false, "SCALE", false},
        {ValueTable::Lookup::KeyHash, false, QString::number(hashOfScale), false}, // a number is hashed too
        {ValueTable::Lookup::KeyHash, true, QString::number(hashOfScale), true},
        {ValueTable::Lookup::KeyHash, true, QString::number(hashOfScale) + ".4", true}, // made whole
        {ValueTable::Lookup::KeyHash, true, "1e20", false},                             // beyond 32 bits
        {ValueTable::Lookup::UpperKeyHash, false, "sCaLe", true},
        {ValueTable::Lookup::Text, false, "Scale", true},
        {ValueTable::Lookup::Text, false, "scale", false},
        {ValueTable::Lookup::Text, false, " Scale", false},
        {ValueTable::Lookup::UpperText, false, "scale", true},
    };
    for (const Case& c : cases) {
        Fields f;
        // Options are given as {lookup, numeric keys}; the third value, used below, controls a
        // second "=".
        MakeTable(f, {c.lookup, c.numericKeys}).SetValue({c.key + "=3"}, false);
        EXPECT_EQ(f.number == 3, c.found) << c.key.toStdString() << " lookup " << int(c.lookup);
    }
    // A second "=" can refuse the entry instead of being ignored.
    Fields f;
    // With the third option set, "Scale=3=4" is refused outright, so number keeps its 7 instead of
    // taking 3.
    MakeTable(f, {ValueTable::Lookup::KeyHash, false, true}).SetValue({"Scale=3=4"}, false);
    EXPECT_EQ(f.number, 7);
}

// The entries are given in a different order from the rows, but GetValue lists them in the order
// the rows were added, and the text row reports its untouched "t".
TEST(ValueTable, ReportsInRowOrderAndKnowsItsListsAndPickKeys)
{
    Fields f;
    ValueTable t = MakeTable(f, {});
    t.SetValue({"长度=250", "根数=5", "Scale=0.5"}, false);
    EXPECT_EQ(t.GetValue(), (QStringList{"长度=250", "Scale=0.5", "根数=5", "布置=t"}));
    // List 0 gives the rows their pick keys. "长度=长度=6" names 6 outright; "比例=Scale" names no
    // number, so Scale's key is the hash of its upper-case key; "根数=根数=0" names 0, and the hash of
    // the key is used instead. The second argument is what GetParam returns for an index with no
    // list.
    t.SetParamLists({{0, {"&组&长度=长度=6", "比例=Scale", "根数=根数=0"}}}, {QString()});
    EXPECT_EQ(t.GetParam(0).size(), 3);
    EXPECT_EQ(t.GetParam(9), QStringList{QString()});
    EXPECT_EQ(t.PickKey(QStringLiteral("长度")), 6);
    EXPECT_EQ(t.PickKey("Scale"), KeyHash("SCALE"));
    EXPECT_EQ(t.PickKey(QStringLiteral("根数")), KeyHash(QStringLiteral("根数")));
    // 布置 is in no list, so it has no pick key and gives -1.
    EXPECT_EQ(t.PickKey(QStringLiteral("布置")), -1);
}

// ---- The sheet assembly ----

namespace {

// A design whose views are marked rectangles: the elevation a point at the record's reference,
// the plan the given y range, the side view a point at its origin.
class FakeDesign final : public SubStr {
public:
    // The plan's extent in metres, the sheet scale as 1:scale, and the support height passed to
    // the sheet.
    double planLow = -2, planHigh = 3, scale = 100, support = 0.12;
    SubInfo info;

    // Only the plan, the elevation and the side view are read by the sheet assembly under test;
    // the remaining overrides return empty values.
    void AutoAdjust(int32_t) override {}
    glBlockPtr DrawPLAN(bool, bool, int32_t) override
    {
        auto b = std::make_shared<glBlock>();
        b->AddLine(-1, planLow, 1, planHigh);
        return b;
    }
    glBlockPtr DrawHDM(const GroundPoints&, bool, bool, double) override
    {
        auto b = std::make_shared<glBlock>();
        // A zero-length line at the record's reference point, so where the sheet puts it shows
        // where that point landed.
        b->AddLine(info.hCenterPos, info.ElevaPier, info.hCenterPos, info.ElevaPier);
        return b;
    }
    glBlockPtr Side()
    {
        auto b = std::make_shared<glBlock>();
        // A point at the side view's origin, reached through the callback given in Sheet.
        b->AddLine(0, 0, 0, 0);
        return b;
    }
    glBlockPtr DrawStructure(const GroundPoints&, const QString&) override { return nullptr; }
    QStringList GetParam(int32_t) override { return {}; }
    QStringList GetValue() override { return {}; }
    void SetValue(const QStringList&, bool) override {}
    SubStrPtr Clone() override { return nullptr; }

    // Hands the sheet the fake as its design, the side view as a callback, and the fake's scale,
    // support and record. The sheet writes a corrected scale back into `scale`, as
    // TitlesFrameAndScale checks.
    glBlockPtr Sheet(const SheetLayout& layout)
    {
        return GeneralSheet::Draw(layout, {*this, [this] { return Side(); }, scale, support, info}, std::nullopt,
                                  QString());
    }
};

// What Placement reads back. Plan low and high are sheet y values, and planTitle is the plan
// title's insertion y.
struct Placed {
    double elevationX, elevationY, sideX, sideY, planLow, planHigh, planTitle;
    bool planTitleBeforePlan;
};

// Where the fake's views and the plan title went.
Placed Placement(const glBlockPtr& sheet)
{
    // Value-initialised, so a view or title the sheet never drew reads as 0 and fails its check.
    Placed p{};
    int lines = 0;
    bool titleSeen = false;
    // Relies on the first three lines drawn being the elevation, plan and side marks, in that
    // order. A line the sheet drew before them would shift every reading.
    for (const auto& el : *sheet->ElementS()) {
        if (auto l = dynamic_cast<const glLine*>(el.entity.get())) {
            if (lines == 0)
                p.elevationX = l->sPtX(), p.elevationY = l->sPtY();
            else if (lines == 1) {
                // Ordered by value, because the plan line may have been flipped while being
                // placed.
                p.planLow = std::min(l->sPtY(), l->ePtY()), p.planHigh = std::max(l->sPtY(), l->ePtY());
                // Whether the plan title was drawn before the plan line.
                p.planTitleBeforePlan = titleSeen;
            } else if (lines == 2)
                p.sideX = l->sPtX(), p.sideY = l->sPtY();
            ++lines;
        } else if (auto t = dynamic_cast<const glCrossSectionName*>(el.entity.get())) {
            if (t->Text == QStringLiteral("平 面"))
                p.planTitle = t->insPtY, titleSeen = true;
        }
    }
    return p;
}

} // namespace

// Worked numbers for the plate pier: at 1:100 one metre is 10 sheet units, and (low + high) / 2 =
// (-3 + 5) / 2 = 1. The plan therefore runs from 63 - 30 - 1 = 32 to 63 + 50 - 1 = 112. At 1:50 it
// runs from 60 - 60 - 1 = -1 to 60 + 100 - 1 = 159.
TEST(GeneralSheet, EachLayoutPlacesTheViewsAndThePlanTitle)
{
    struct Case {
        const char* sheet;
        SheetLayout layout;
        double planLow, planHigh, scale;
        Placed expected;
    } cases[] = {
        // Piers: the plan about Yp by its unscaled extent, a model point at Yp + k y - (low + high) / 2.
        {"plate pier", SheetLayout::Pier("p", 252, 103, 63), -3, 5, 100, {155, 252, 330, 252, 63 - 31, 63 + 49, 103, true}},
        {"pier at 1:50", SheetLayout::Pier("p", 250, 95, 60), -3, 5, 50, {155, 250, 330, 250, 60 - 61, 60 + 99, 95, true}},
        // Column, rib, seat-plate abutments: views 260 less the beam's 28 mm, title 75 over the plan's top.
        {"401", SheetLayout::Abutment("a", 260, SheetLayout::PlanTitle::AboveUnplacedPlan, 75), -2, 3, 100,
         {155, 232, 330, 232, 26, 76, 105, false}},
        // U-shaped: views at 255, the title 5 above the placed plan.
        {"406", SheetLayout::Abutment("u", 255, SheetLayout::PlanTitle::AbovePlacedPlan, 5), -4, 4, 100,
         {155, 227, 330, 227, 26, 106, 111, false}},
        {"405", SheetLayout::Abutment("b", 260, SheetLayout::PlanTitle::AboveUnplacedPlan, 80), -4, 4, 100,
         {155, 232, 330, 232, 26, 106, 120, false}},
        {"404", SheetLayout::Abutment("t", 260, SheetLayout::PlanTitle::AboveUnplacedPlan, 75), -4, 4, 100,
         {155, 232, 330, 232, 26, 106, 115, false}},
    };
    for (const Case& c : cases) {
        FakeDesign d;
        // Neither value is zero, so a sheet that dropped the reference would put the elevation
        // mark away from 155, 232.
        d.info.hCenterPos = 1.5; // the elevation's reference goes to the sheet point, wherever it is
        d.info.ElevaPier = -7;
        d.planLow = c.planLow, d.planHigh = c.planHigh, d.scale = c.scale;
        const Placed p = Placement(d.Sheet(c.layout));
        const Placed& e = c.expected;
        EXPECT_NEAR(p.elevationX, e.elevationX, 1e-9) << c.sheet;
        EXPECT_NEAR(p.elevationY, e.elevationY, 1e-9) << c.sheet;
        EXPECT_NEAR(p.sideX, e.sideX, 1e-9) << c.sheet;
        EXPECT_NEAR(p.sideY, e.sideY, 1e-9) << c.sheet;
        EXPECT_NEAR(p.planLow, e.planLow, 1e-9) << c.sheet;
        EXPECT_NEAR(p.planHigh, e.planHigh, 1e-9) << c.sheet;
        EXPECT_NEAR(p.planTitle, e.planTitle, 1e-9) << c.sheet;
        EXPECT_EQ(p.planTitleBeforePlan, e.planTitleBeforePlan) << c.sheet;
    }
}

// Scales of 0, -50 and 0.5 all end as 100 in the design, and 50 and 200 are kept. The first column
// is what the design is given, and `stored` is what its scale field reads after the sheet is
// drawn.
TEST(GeneralSheet, TitlesFrameAndScale)
{
    struct Case {
        double scale, stored;
        const char* text;
    } cases[] = {{0, 100, "1:100"}, {-50, 100, "1:100"}, {0.5, 100, "1:100"}, {50, 50, "1:50"}, {200, 200, "1:200"}};
    for (const Case& c : cases) {
        FakeDesign d;
        d.scale = c.scale;
        const auto texts = DrawnTexts(*d.Sheet(SheetLayout::Abutment(QStringLiteral("柱式台一般构造图"), 260,
                                                                     SheetLayout::PlanTitle::AboveUnplacedPlan, 75)));
        EXPECT_EQ(d.scale, c.stored);
        int titles = 0;
        for (const DrawnText& t : texts) {
            if (t.kind == "glCrossSectionName") {
                ++titles;
                // Apart from the plan title, whose height follows the plan, each title stands at y
                // 278.
                EXPECT_EQ(t.text == QStringLiteral("平 面") || t.y == 278, true) << t.text.toStdString();
            }
        }
        EXPECT_EQ(titles, 3);
    }
    // The frame spans 0 to 420 by 0 to 297, the sheet's full extent at its origin.
    FakeDesign d;
    const glBlockPtr sheet = d.Sheet(SheetLayout::Pier(QStringLiteral("板式墩一般构造图"), 252, 103, 63));
    const Scope s = sheet->GetScope(false);
    EXPECT_NEAR(s[0], 0, 1e-9);
    EXPECT_NEAR(s[1], 0, 1e-9);
    EXPECT_NEAR(s[3], 420, 1e-9);
    EXPECT_NEAR(s[4], 297, 1e-9);
}

// At 90 degrees there is no skew note; otherwise note 8 comes first and the rest follow. 60 and
// 120 both read Cos30, 45 reads Cos45, 10 reads Cos70 and 170 reads Cos80.
TEST(GeneralSheet, NotesFollowTheSkewTheSupportAndThePiles)
{
    struct Case {
        double angle;
        const char* note8; // "" when there is none
    } cases[] = {{90, ""}, {60, "8、图中 e = Cos30。"}, {10, "8、图中 e = Cos70。"}, {120, "8、图中 e = Cos30。"},
                 {170, "8、图中 e = Cos80。"}, {45, "8、图中 e = Cos45。"}};
    for (const Case& c : cases) {
        SubInfo info;
        info.Angle = c.angle;
        // Drawn at (270, 35): the "注:" heading ends last at x 270, y 99, and a skew note sits at y
        // 27.
        const glBlockPtr notes = GeneralSheet::DrawNotes(270, 35, QStringLiteral("桥台"), 0.12, info, QString());
        const auto texts = DrawnTexts(*notes);
        // A case whose note string is empty expects no skew note.
        const bool skewed = *c.note8 != 0;
        ASSERT_EQ(texts.size(), skewed ? 10u : 9u) << c.angle;
        for (const DrawnText& t : texts)
            EXPECT_EQ(t.layer, QStringLiteral("附注"));
        if (skewed) {
            EXPECT_EQ(texts[0].text, QString::fromUtf8(c.note8));
            EXPECT_EQ(texts[0].y, 27);
        }
        // The note index shifts by one when the skew note leads. Notes 7, 6 and 5 sit at offsets
        // 0, 2 and 3 from there.
        const size_t at = skewed ? 1 : 0;
        EXPECT_EQ(texts[at].text, QStringLiteral("7、本图适用于桥台。"));
        EXPECT_EQ(texts[at + 2].text, QStringLiteral("6、桥台处支座系统高度按12cm设计,当实际支座高度与设计不符时,"));
        EXPECT_EQ(texts[at + 3].text, QStringLiteral("5、单桩桩顶设计竖直力为3000kN,桩基按设计。"));
        EXPECT_EQ(texts.back().text, QStringLiteral("注:"));
        EXPECT_EQ(texts.back().x, 270);
        EXPECT_EQ(texts.back().y, 99);
    }
    SubInfo info;
    // 2500.125 is written as 2500.12. The pile type fills the gap before "设计" that stays empty in
    // the default note, and "1#" is put before the member name.
    info.桩顶力 = 2500.125;
    info.桩基类型 = QStringLiteral("摩擦桩");
    const auto texts = DrawnTexts(*GeneralSheet::DrawNotes(0, 0, QStringLiteral("桥墩"), 0.2, info, "1#"));
    EXPECT_EQ(texts[0].text, QStringLiteral("7、本图适用于1#桥墩。"));
    EXPECT_EQ(texts[2].text, QStringLiteral("6、桥墩处支座系统高度按20cm设计,当实际支座高度与设计不符时,"));
    EXPECT_EQ(texts[3].text, QStringLiteral("5、单桩桩顶设计竖直力为2500.12kN,桩基按摩擦桩设计。"));
}

// A pile 20 long under a top at 0 is drawn as four polylines: the upper part, the lower part
// ending at -20, and two break marks. Raised and flush break about the middle, -10 ± 0.14. The
// column-abutment rule breaks two thirds down, at -13.33 ± 0.14. Only the raised pile's top is
// lifted, to 0.15.
TEST(GeneralSheet, BrokenPilesBreakWhereEachDesignBreaksThem)
{
    struct Case {
        const char* rule;
        PileBreak pile;
        double top, upperBreak, lowerBreak;
    } cases[] = {
        {"buttress", PileBreak::Raised(), 0.15, -9.86, -10.14},
        {"thin wall", PileBreak::Flush(), 0, -9.86, -10.14},
        {"column abutment", PileBreak::ColumnAbutment(), 0, -20.0 * 2 / 3 + 0.14, -20.0 * 2 / 3 - 0.14},
    };
    for (const Case& c : cases) {
        const glBlockPtr b = GeneralSheet::DrawBlockOutline(0, 0, 1, 20, c.pile);
        const auto p = Polylines(*b);
        ASSERT_EQ(p.size(), 4u);
        // Points are stored three numbers apiece, so index 1 is the first point's y and index 4
        // the second's.
        const std::vector<double>& upper = p[0]->Pts();
        EXPECT_NEAR(upper[1], c.upperBreak, 1e-12) << c.rule;
        EXPECT_NEAR(upper[4], c.top, 1e-12) << c.rule;
        const std::vector<double>& lower = p[1]->Pts();
        EXPECT_NEAR(lower[1], c.lowerBreak, 1e-12) << c.rule;
        EXPECT_NEAR(lower[4], -20, 1e-12) << c.rule;
        EXPECT_NEAR(p[2]->Pts()[1], c.upperBreak, 1e-12) << c.rule;
        EXPECT_NEAR(p[3]->Pts()[1], c.lowerBreak, 1e-12) << c.rule;
        // The third number of the marks' first points is 0.433 and -0.433, with opposite signs for
        // the two marks.
        EXPECT_EQ(p[2]->Pts()[2], 0.433);
        EXPECT_EQ(p[3]->Pts()[2], -0.433);
    }
}

// ---- Shared sheet details ----

TEST(ModGraphics, ShearKeys)
{
    // Cases vary the bridge type, beam key, skew and whether dimensions are drawn. With bridge
    // type 0 and key 203 only one key is drawn. A 30-degree skew divides the inner foot by cos 30
    // and adds "/e" to the width text.
    struct Case {
        int32_t bridgeType, beamKey;
        double skew;
        bool dims;
        size_t keys, dimensions;
        double innerFoot;
        const char* width;
    } cases[] = {
        {2, 205, 0, true, 2, 4, 5.05, "25"},
        {2, 205, 30, true, 2, 4, 5.05 / std::cos(30 * 3.14159265358979 / 180), "25/e"},
        {2, 205, 30, false, 2, 0, 5.05, ""}, // unstretched, no dimensions
        {0, 203, 0, true, 1, 2, 5.05, "25"},  // a single-sided bridge: the right key alone
        {0, 205, 0, true, 2, 4, 5.05, "25"},
        {1, 203, 0, true, 2, 4, 5.05, "25"},
    };
    for (const Case& c : cases) {
        SubInfo info;
        info.BridgeType = c.bridgeType;
        info.BeamKeyL = c.beamKey;
        // Support 0.12, key height 0.5 and width 0.25: each key's foot is at y -0.12 and its top
        // at -0.12 + 0.5 = 0.38. The dimensions read 25 and 50 in centimetres.
        const glBlockPtr b = ModGraphics::DrawShearKeys(info, 0.12, 0.5, 0.25, c.skew, c.dims);
        const auto keys = Polylines(*b);
        ASSERT_EQ(keys.size(), c.keys);
        EXPECT_NEAR(keys[0]->Pts()[0], c.innerFoot, 1e-12);
        EXPECT_NEAR(keys[0]->Pts()[1], -0.12, 1e-12);
        EXPECT_NEAR(keys[0]->Pts()[4], 0.38, 1e-12);
        const auto texts = DrawnTexts(*b);
        EXPECT_EQ(texts.size(), c.dimensions);
        if (!texts.empty()) {
            EXPECT_EQ(texts[0].text, QString::fromUtf8(c.width));
            EXPECT_EQ(texts[1].text, "50");
        }
    }
}

// With a wing there are three polylines, and with a pavement its thickness joins the slab's text
// after a QChar(7). A foot depth of 1.6 adds a "160" dimension and moves the foot to 2.9 - 2.35.
// Without a wing only two polylines are drawn, and the foot is not checked.
TEST(ModGraphics, ApproachSlab)
{
    struct Case {
        double wing, pavement, footDepth, footX;
        size_t polylines;
        QStringList texts;
        double footY;
    } cases[] = {
        {2.75, 0.1, 0, 0, 3, {"75", "75", QStringLiteral("30cm搭板") + QChar(7) + QStringLiteral("10cm路面层")}, -0.12 - 1.2},
        {2.75, 0.1, 1.6, 0, 3, {"75", "160", "75", QStringLiteral("30cm搭板") + QChar(7) + QStringLiteral("10cm路面层")},
         2.9 - 2.35},
        {0, 0, 0, 0, 2, {"75", "75", QStringLiteral("30cm搭板")}, 0},
    };
    for (const Case& c : cases) {
        const glBlockPtr b = ModGraphics::DrawApproachSlab(1.4, c.wing, 0.35, 2.8, c.pavement, 0.12, 0xFFFF00,
                                                           c.footDepth, c.footX);
        const auto p = Polylines(*b);
        ASSERT_EQ(p.size(), c.polylines);
        EXPECT_EQ(TextsOf(DrawnTexts(*b)), c.texts);
        if (c.wing > 0) {
            // Index 10 is the y of the fourth point.
            EXPECT_NEAR(p[0]->Pts()[10], c.footY, 1e-12);
        }
    }
    // A back wall whose corbel reaches below the cap top ends at the corbel.
    const glBlockPtr low = ModGraphics::DrawApproachSlab(1.4, 0, 0.35, 0.5, 0, 0.12, 0xFFFF00, 0, 0);
    EXPECT_NEAR(Polylines(*low)[0]->Pts()[22], 0.5 - 0.9, 1e-12);
    const glBlockPtr high = ModGraphics::DrawApproachSlab(1.4, 0, 0.35, 2.8, 0, 0.12, 0xFFFF00, 0, 0);
    EXPECT_NEAR(Polylines(*high)[0]->Pts()[22], -0.12, 1e-12);
}

// None of the four inputs holds two whole points: no list, an empty list, one point, and one point
// plus a stray number. Each draws nothing.
TEST(SubViews, GroundLineNeedsTwoPointsAndMarksBothEnds)
{
    for (const GroundPoints& none : {GroundPoints{}, GroundPoints{std::vector<double>{}},
                                     GroundPoints{std::vector<double>{1, 2, 0}}, GroundPoints{std::vector<double>{1, 2, 0, 3}}}) {
        glBlock b;
        SubViews::GroundLine(b, none);
        EXPECT_EQ(b.Count(), 0);
    }
    glBlock b;
    // A vertical last segment takes the first segment's slope.
    SubViews::GroundLine(b, std::vector<double>{0, 0, 0, 10, 5, 0, 12, 5, 0, 12, 8, 0}, -1);
    ASSERT_EQ(b.Count(), 9);
    const auto line = Polylines(b);
    EXPECT_EQ(line[0]->Pts(), (std::vector<double>{0, -1, 0, 10, 4, 0, 12, 4, 0, 12, 7, 0}));
    const auto* first = dynamic_cast<const glLine*>(b.Item(2).get());
    const auto* last = dynamic_cast<const glLine*>(b.Item(6).get());
    // The first segment rises 0.5 per unit, from (0, -1) to (10, 4). The start mark sits at (0,
    // -1) + (0.5, 0.25). The end mark sits at (12, 7) - (0.5, 0.25), because the last segment,
    // being vertical, borrows that slope.
    EXPECT_NEAR(first->sPtX(), 0.5, 1e-12);
    EXPECT_NEAR(first->sPtY(), -1 + 0.25, 1e-12);
    EXPECT_NEAR(last->sPtX(), 11.5, 1e-12);
    EXPECT_NEAR(last->sPtY(), 7 - 0.25, 1e-12);
}

// For a record at 60 degrees, the elevation drawn on a sheet uses e = cos 30 and labels stretched
// sizes "/e". Drawn alone it uses e = 1 and no suffix.
TEST(SubViews, SkewFactors)
{
    SubInfo info;
    info.Angle = 60;
    const auto onSheet = SubViews::ForElevation(info, true);
    EXPECT_NEAR(onSheet.e, std::cos(30 * 3.14159265358979 / 180), 1e-15);
    EXPECT_EQ(onSheet.sfx, "/e");
    const auto alone = SubViews::ForElevation(info, false);
    EXPECT_EQ(alone.e, 1);
    EXPECT_EQ(alone.sfx, "");
    // At 10 degrees the elevation takes 80 while the plan stops at 70, with t = tan 70.
    info.Angle = 10; // the plan stops at 70, the elevation does not
    EXPECT_EQ(SubViews::ForElevation(info, true).a, 80);
    const auto plan = SubViews::ForPlan(info, true);
    EXPECT_EQ(plan.a, 70);
    EXPECT_NEAR(plan.t, std::tan(70 * 3.14159265358979 / 180), 1e-12);
    // LorR 1 reverses the sign of t. With AbutSE 1 as well, ForPlan with false gives the positive
    // t again.
    info.LorR = 1;
    EXPECT_NEAR(SubViews::ForPlan(info, true).t, -plan.t, 1e-12);
    info.AbutSE = 1;
    EXPECT_NEAR(SubViews::ForPlan(info, false).t, plan.t, 1e-12);
    info.Angle = 90;
    EXPECT_EQ(SubViews::ForPlan(info, true).sfx, "");
}

// Worked numbers: the new top 10 - 0.12 - 1.2 - 5 - 1.5 = 2.18 is 1.5 below 3.68, so the length
// drops from 30 to 28.5 and the tip stays at 3.68 - 30 = -26.32.
TEST(PileLevels, TheTopMovesAndTheTipStays)
{
    SubInfo info;
    info.ElevaPier = 10;
    info.ElevaPileTop = 3.68;
    PileLevels::MoveTop(info, 10 - 0.12 - 1.2 - 5 - 1.5);
    EXPECT_NEAR(info.ElevaPileTop, 2.18, 1e-12);
    EXPECT_NEAR(info.PileLength, 28.5, 1e-12);
    EXPECT_NEAR(info.ElevaPileTop - info.PileLength, 3.68 - 30, 1e-12);

    struct Case {
        double difference, lowest, height;
    } cases[] = {{-2.82, 2.0, 2.0}, {2.38, 3.0, 3.0}, {4.38, 3.0, 4.38}, {1.23456, 1, 1.235}, {1.2345, 1, 1.234}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PileLevels::HeightFromLevels(c.difference, c.lowest), c.height) << c.difference;

    // As a row's follow-up: only when adjusting, and for a refused value only when asked to.
    auto record = std::make_shared<SubInfo>();
    // Each tuple is (adjusting, stored, move even if refused, expected to move). The top moves
    // only when adjusting, and then only if the value was stored or the option allows a refused
    // one.
    for (const auto& [adjust, stored, evenIfRefused, moved] :
         {std::tuple{true, true, false, true}, {false, true, true, false}, {true, false, false, false},
          {true, false, true, true}}) {
        *record = SubInfo();
        PileLevels::MoveTopOnAdjust(record, [] { return -3.62; }, evenIfRefused)({adjust, stored});
        EXPECT_EQ(record->ElevaPileTop == -3.62, moved);
        // The length 26.38 keeps the tip where the default record has it, -3.62 - 26.38 = -30,
        // while an unmoved record keeps its length of 30.
        EXPECT_EQ(record->PileLength, moved ? 26.38 : 30);
    }
}
