// Every design draws whole for any value a grid or a template can hold: a thousand random value
// sets a design, mixing its own values with zeros, negatives, huge numbers, fractions, texts and
// spacing lists, each drawn three times (some drawings write counts back) within 100 ms. The pile
// cap keeps every view on its sheets, whatever the cap.
#include "DesignSupport.h"
#include "NotifierScope.h"
#include "Numbers.h"
#include "RebPileCap.h"
#include "RebPileCapSheets.h"

#include <limits>
#include <random>

namespace {

QString RandomValue(std::mt19937& rng, const QString& own)
{
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    switch (pick(16)) {
    case 0: return own;
    case 1: return "0";
    case 2: return Numbers::ToText(-real(0, 1000));
    case 3: return Numbers::ToText(real(-1e9, 1e9));
    case 4: return pick(2) ? "1e12" : "-1e12";
    case 5: return Numbers::ToText(pick(40) - 5 + (pick(2) ? 0.5 : 0));
    case 6: return QStringList{"abc", "", "150.", "=", "1e300", "-1e300", "1e-300", "nan", "inf"}[pick(9)];
    case 7: return Numbers::ToText(real(-360, 360));
    case 8: return QStringList{"0", "90", "180", "360", "-90", "1e6"}[pick(6)];
    case 9: {
        QStringList pieces;
        const int n = pick(3) == 0 ? 1000 : pick(21);
        for (int i = 0; i < n; ++i)
            pieces << QStringList{"200", "300", "abc", "0", "-50", "1e9", "1e300", "5.5"}[pick(8)];
        return pieces.join('+');
    }
    case 10: return Numbers::ToText(pick(16) - 3); // option and diameter indexes
    case 11: return Numbers::ToText(real(0, 1e6));
    case 12: return QStringLiteral("1-6,4-11，9-14,x-3,1e20-3");
    case 13: return Numbers::ToText(real(0.001, 2));
    case 14: return own + "0";
    default: return Numbers::ToText(own.toDouble() * real(-2, 5));
    }
}

} // namespace

class Sweep : public ::testing::TestWithParam<int32_t> {};

TEST_P(Sweep, AnyValuesDrawWholeAndInTime)
{
    QStringList messages;
    const NotifierScope quiet([&](const QString& text, const QString&) { messages << text; });
    std::mt19937 rng(static_cast<uint32_t>(GetParam()));
    const QStringList defaults = MakeDesign(GetParam()).GetValue();
    double slowest = 0;
    for (int set = 0; set < 1000; ++set) {
        AnyDesign d = MakeDesign(GetParam());
        QStringList entries;
        for (const QString& entry : defaults) {
            const qsizetype eq = entry.indexOf('=');
            entries << entry.left(eq + 1) + RandomValue(rng, entry.mid(eq + 1));
        }
        d.SetValue(entries, set % 2 == 0);
        // A set's time is its fastest pass: a drawing that is slow is slow every time, while one
        // pass slowed by the machine (a neighbour on the same core, the allocator growing) is not
        // the drawing's doing.
        double fastest = std::numeric_limits<double>::infinity();
        for (int pass = 0; pass < 3; ++pass) {
            const double start = ThreadMilliseconds();
            const glBlockPtr b = d.Drawing();
            fastest = std::min(fastest, ThreadMilliseconds() - start);
            QString why;
            ASSERT_TRUE(WholeExtents(*b, &why)) << why.toStdString() << " with " << entries.join(" ").toStdString();
            if (GetParam() == RebPileCap::TypeCode && pass == 0) {
                ASSERT_EQ(PileCapSheets::Misplaced(*b, false), QString()) << entries.join(" ").toStdString();
            }
        }
        slowest = std::max(slowest, fastest);
        // What the drawing wrote back reads in again.
        AnyDesign again = MakeDesign(GetParam());
        again.SetValue(d.GetValue(), false);
        QString why;
        ASSERT_TRUE(WholeExtents(*again.Drawing(), &why)) << why.toStdString();
    }
    EXPECT_LT(slowest, 100 * kSlowdown);
    RecordProperty("slowest_ms", std::to_string(slowest));
}

INSTANTIATE_TEST_SUITE_P(Designs, Sweep, ::testing::ValuesIn(BuiltCodes()), CodeName);
