// Values of the piers and abutments that used to break a drawing or a copy: a skew near 0 or 180
// degrees, pile counts and rows below one, primary values whose adjusted sizes no row takes back,
// and a key spacing that drifted with every copy. Each is refused or held on the way in; the
// sheet stays within a kilometre of paper and the copy made from the value list equals its
// original.
#include "DesignSupport.h"
#include "NotifierScope.h"
#include "RefusalLog.h"

namespace {

struct Case {
    std::vector<int32_t> codes;
    QStringList entries;
    bool adjust;
    QStringList expected; // entries the value list holds afterwards
};

const std::vector<int32_t> kPiers = {301, 302, 303};
const std::vector<int32_t> kAbutments = {401, 402, 403, 404, 405, 406};
const std::vector<int32_t> kPiledAbutments = {401, 402, 403, 404, 405};

std::vector<int32_t> Both()
{
    std::vector<int32_t> all = kPiers;
    all.insert(all.end(), kAbutments.begin(), kAbutments.end());
    return all;
}

// Applies each case to a new design of each code; checks the values kept, that the sheet is whole
// and within 1e6 mm of its origin, and that the copy equals the original.
void Check(const std::vector<Case>& cases)
{
    const NotifierScope quiet([](const QString&, const QString&) {});
    for (const Case& c : cases)
        for (int32_t code : c.codes) {
            const std::string what = std::to_string(code) + " " + c.entries.join(",").toStdString();
            AnyDesign d = MakeDesign(code);
            d.SetValue(c.entries, c.adjust);
            const QStringList values = d.GetValue();
            for (const QString& want : c.expected)
                EXPECT_TRUE(values.contains(want)) << what << ": no " << want.toStdString();
            const glBlockPtr sheet = d.Drawing();
            QString why;
            EXPECT_TRUE(WholeExtents(*sheet, &why)) << why.toStdString() << " " << what;
            const Scope s = sheet->GetScope(false);
            EXPECT_TRUE(s[0] >= -1e6 && s[1] >= -1e6 && s[3] <= 1e6 && s[4] <= 1e6) << what;
            AnyDesign copy = MakeDesign(code);
            copy.SetValue(d.GetValue(), false);
            EXPECT_EQ(copy.GetValue(), d.GetValue()) << what;
            if (d.sub) {
                EXPECT_EQ(d.sub->Clone()->GetValue(), d.GetValue()) << what;
            }
        }
}

// The one refusal an entry brings, told with what the design kept.
void ExpectTold(int32_t code, const QString& entry, const char* kept, bool changed)
{
    RefusalLog refusals;
    MakeDesign(code).SetValue({entry}, true);
    ASSERT_EQ(refusals.all.size(), 1u) << entry.toStdString();
    EXPECT_EQ(refusals.all[0].kept, kept);
    EXPECT_EQ(refusals.all[0].changed, changed);
}

} // namespace

TEST(SubstructureBounds, SkewAnglesFromHalfADegreeToHalfADegreeShortOfTheReverse)
{
    std::vector<Case> cases;
    for (const char* angle : {"4.9e-324", "1e-10", "0.001", "0.4999", "179.5001", "180", "0", "-30", "1e300"})
        cases.push_back({Both(), {QStringLiteral("斜交角度=") + angle}, false, {"斜交角度=90"}});
    for (const char* angle : {"0.5", "30", "179.5"})
        cases.push_back({Both(), {QStringLiteral("斜交角度=") + angle}, false, {QStringLiteral("斜交角度=") + angle}});
    Check(cases);
    ExpectTold(303, "斜交角度=0.001", "90", false);
}

TEST(SubstructureBounds, PileCountsAndRowsBelowOneHeldAtOne)
{
    Check({
        // The abutments' piles: the elevation counted n - 1 in 32 bits before the plan raised n.
        {kPiledAbutments, {"桩根数=-2147483648"}, false, {"桩根数=1"}},
        {kPiledAbutments, {"桩根数=0"}, true, {"桩根数=1"}},
        {kPiledAbutments, {"桩根数=1000"}, false, {"桩根数=100"}},
        // The piers' rows, entered as the count less the grid's first option.
        {{303}, {"桩基纵向排数=-5"}, true, {"桩基纵向排数=0"}},
        {{303}, {"桩基横向排数=-5"}, false, {"桩基横向排数=-1"}},
        {{301, 302}, {"桩基横向排数=-2147483648"}, true, {"桩基横向排数=0"}},
        {kPiers, {"桩基纵向排数=-1e12"}, true, {"桩基纵向排数=0"}},
    });
    ExpectTold(401, "桩根数=-3", "1", true);
}

TEST(SubstructureBounds, CopiesEqualTheirOriginal)
{
    Check({
        {{301}, {"桩基直径=400000"}, true, {}},
        {{302}, {"右悬臂长=-999999"}, true, {}},
        {{303}, {"桩基横向间距=999999"}, true, {}},
        {{303}, {"左悬臂长=-999999", "盖梁宽度=999999"}, true, {"左悬臂长=350", "墩顶横向宽=999299"}},
        {kPiledAbutments, {"挡块间距=0.0003"}, false, {"挡块间距=0.0003"}},
        {{406}, {"挡块间距=0.0003"}, false, {"挡块间距=0.0003"}},
        {kPiledAbutments, {"背墙高=0.001", "支座高=11.999999999999993"}, false, {}},
        {kPiledAbutments, {"支座高=11.999999999999993", "背墙高=0.001"}, false, {"背墙高=0.001"}},
    });
    ExpectTold(302, "右悬臂长=-999999", "150", false); // its single spacing would be 10 km
    // A copy of a copy too.
    AnyDesign d = MakeDesign(401);
    d.SetValue({"挡块间距=0.0003"}, false);
    for (int i = 0; i < 3; ++i) {
        AnyDesign copy = MakeDesign(401);
        copy.SetValue(d.GetValue(), false);
        EXPECT_EQ(copy.GetValue(), d.GetValue());
        d = copy;
    }
}

// The back wall height is reported from the support height: a support height that would take it
// beyond the 1e6 cm its own entry takes is refused, whichever of the two comes first, so that the
// copy reads back the same back wall and draws the same elevation.
TEST(SubstructureBounds, TheSupportHeightKeepsTheBackWallWithinItsBound)
{
    Check({
        {kAbutments, {"背墙高=301", "支座高=999900"}, false, {"背墙高=301"}},
        {kAbutments, {"支座高=999900", "背墙高=301"}, false, {"背墙高=301"}},
        // A back wall low enough for the support height still refuses it: a copy takes the
        // support height first, onto the back wall a new design starts with.
        {kAbutments, {"背墙高=-5000", "支座高=999900"}, false, {"背墙高=-5000"}},
        {kAbutments, {"背墙高=301", "支座高=999000"}, true, {"支座高=999000", "背墙高=999289"}},
        {kAbutments, {"支座高=999000", "背墙高=301"}, true, {"支座高=999000", "背墙高=301"}},
        {kAbutments, {"支座高=-999999", "背墙高=-1000000"}, false, {"支座高=-999999", "背墙高=-1000000"}},
    });
    for (int32_t code : kAbutments) {
        AnyDesign d = MakeDesign(code);
        const QStringList defaults = d.GetValue();
        RefusalLog refusals;
        d.SetValue({"背墙高=301", "支座高=999900"}, true);
        ASSERT_EQ(refusals.all.size(), 1u) << code;
        EXPECT_EQ(refusals.all[0].key + u'=' + refusals.all[0].typed, "支座高=999900") << code;
        EXPECT_EQ(refusals.all[0].reason, QStringLiteral("超出允许范围")) << code;
        EXPECT_FALSE(refusals.all[0].changed) << code;
        EXPECT_TRUE(defaults.contains("支座高=" + refusals.all[0].kept)) << code;
    }
}

// The piers' recomputations of a key run when adjusting also for an entry of the key without a
// value, which leaves the key's own value.
TEST(SubstructureBounds, PierEntryWithoutValueStillAdjusts)
{
    for (const auto& [code, spacing] : {std::pair{301, "桩基横向间距=390"}, std::pair{302, "桩基横向间距=450"},
                                        std::pair{303, "桩基横向间距=450"}}) { // 3 D
        AnyDesign d = MakeDesign(code);
        d.SetValue({"桩基横向间距=500"}, false);
        d.SetValue({"桩基直径"}, true);
        EXPECT_TRUE(d.GetValue().contains(spacing)) << code;
        AnyDesign still = MakeDesign(code);
        still.SetValue({"桩基横向间距=500"}, false);
        still.SetValue({"桩基直径"}, false);
        EXPECT_TRUE(still.GetValue().contains("桩基横向间距=500")) << code;
    }
}
