// The syntax rules that typed expressions must pass before the grid commits them.
#include "InputRules.h"

#include <gtest/gtest.h>

namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

constexpr const char16_t* kSpanMessage = u"跨径组合语法不正确!";
constexpr const char16_t* kStationMessage = u"中心桩号语法不正确!";
constexpr const char16_t* kNone = u"";
constexpr const char16_t* kRejected = nullptr; // no text is committed

struct Case {
    const char16_t* label;
    const char16_t* typed;
    const char16_t* committed; // kRejected when the rule refuses the text
    const char16_t* message;
};

const Case kCases[] = {
    // pile spacing: numbers joined by "+" or "/", refused without a word
    {u"桩间距", u"200+300", u"200+300", kNone},
    {u"桩间距", u"200/300", u"200/300", kNone},
    {u"桩间距", u" 200 + 300 +200 ", u" 200 + 300 +200 ", kNone},
    {u"桩间距", u"250", u"250", kNone},
    {u"桩间距", u"200*300", kRejected, kNone},
    {u"桩间距", u"200++300", kRejected, kNone},
    {u"桩间距", u"200+", kRejected, kNone},
    {u"桩间距", u"", kRejected, kNone},
    {u"横向桩间距(cm)", u"150/150", u"150/150", kNone},
    // span combination: the text is kept as typed
    {u"跨径组合", u"3x20+(4x30)/2", u"3x20+(4x30)/2", kNone},
    {u"跨径组合", u"3X20 * 2", u"3X20 * 2", kNone},
    {u"跨径组合", u"20+", kRejected, kSpanMessage},
    {u"跨径组合", u"3y20", kRejected, kSpanMessage},
    // station numbers: one or two stations joined by "/"
    {u"中心桩号", u"1250.5", u"1250.5", kNone},
    {u"中心桩号", u"K12", u"K12", kNone},
    {u"中心桩号", u"k12.5", u"k12.5", kNone},
    {u"中心桩号", u"-K12", u"-K12", kNone},
    {u"中心桩号", u"K12/AK3", kRejected, kStationMessage},
    {u"中心桩号", u"K12/-A3", u"K12/-A3", kNone},
    {u"中心桩号", u"K", kRejected, kStationMessage},
    {u"中心桩号", u"-K", kRejected, kStationMessage},
    {u"中心桩号", u"K1/K2/K3", kRejected, kStationMessage},
    {u"中心桩号", u"K1/", kRejected, kStationMessage},
    {u"中心桩号", u"甲12", kRejected, kStationMessage},
    // crossing angle: brought into 30 .. 150 degrees
    {u"桥梁交角", u"20", u"30", kNone},
    {u"桥梁交角", u"170", u"150", kNone},
    {u"桥梁交角", u"90", u"90", kNone},
    {u"桥梁交角(度)", u"-5", u"30", kNone},
    {u"桥梁交角", u"abc", kRejected, kNone},
    // the first word in the label decides
    {u"跨径与桩间距", u"200++300", kRejected, kSpanMessage},
    // no rule
    {u"台帽高", u"abc", u"abc", kNone},
    {u"", u"", u"", kNone},
};

} // namespace

TEST(InputRules, AcceptRejectOrCorrect)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(S(c.label).toStdString() + " <- \"" + S(c.typed).toStdString() + "\"");
        const InputRules::Verdict v = InputRules::Check(S(c.label), S(c.typed));
        EXPECT_EQ(v.Accepted, c.committed != kRejected);
        if (c.committed != kRejected) {
            EXPECT_EQ(v.Text, S(c.committed));
        }
        EXPECT_EQ(v.Message, S(c.message));
    }
}
