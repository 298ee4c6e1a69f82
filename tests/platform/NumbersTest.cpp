/*
 * Holds the number rules as tables for rounding, writing and reading, and runs them twice: once
 * normally and once under a locale whose decimal separator is a comma. The results must therefore
 * not follow the C library locale. Rounding is half to even on the stored binary value, and a
 * value whose scaled form passes 2^53 comes back unchanged. Every written text must read back
 * through StrictNumber. LeadingNumber takes the number at the start of a text, giving 0 when there
 * is none, while StrictNumber accepts only a whole text that is one plain decimal number.
 */
#include "Numbers.h"

#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

// 0.125 is exact in binary and a true tie, so it goes to the even 0.12. 1.005 is stored slightly
// below 1.005, so it rounds to 1.00.
const RoundCase kRoundCases[] = {
    {0.125, 2, 0.12},   {0.135, 2, 0.14},  {2.5, 0, 2},     {3.5, 0, 4},       {-2.5, 0, -2},
    {12.34567, 3, 12.346}, {2.0004, 3, 2}, {1.005, 2, 1},   {-0.125, 2, -0.12},
    // Past 2^53 after scaling: the value itself, not v * 10^d rounded and divided back.
    {477176754840921, 2, 477176754840921}, {-477176754840921, 3, -477176754840921}, {0.1, 20, 0.1},
};

struct TextCase {
    const char* what;
    // A function pointer, so each case chooses its writer, from ToText to the fixed patterns.
    QString (*write)(double);
    double value;
    const char* expected;
};

// As the table shows, ToText keeps at most 15 significant digits and switches to E notation for
// very large values such as 1e20.
QString Plain(double v) { return Numbers::ToText(v); }
// In a pattern, 0 is a required digit and # an optional one. The point stays even when no decimals
// follow, as in "2.".
QString Hash3(double v) { return Numbers::Format(v, "0.###"); }
QString Hash4(double v) { return Numbers::Format(v, "0.####"); }
QString Fixed2(double v) { return Numbers::Format(v, "0.00"); }
QString Point0(double v) { return Numbers::Format(v, "0."); }
QString Fixed3(double v) { return Numbers::FormatFixedDigits(v, 3); }
QString Fixed0(double v) { return Numbers::FormatFixedDigits(v, 0); }

// A negative value that rounds to nothing loses its sign: -0.0004 under "0.###" gives "0.", not
// "-0.".
const TextCase kTextCases[] = {
    {"whole", Plain, 12.0, "12"},
    {"fraction", Plain, 0.617, "0.617"},
    {"15 significant digits", Plain, 0.1 + 0.2, "0.3"},
    {"15 significant digits, long", Plain, 1.0 / 3.0, "0.333333333333333"},
    {"negative", Plain, -30.25, "-30.25"},
    {"large", Plain, 3000, "3000"},
    {"huge", Plain, 1e20, "1E+20"},
    {"tiny", Plain, 0.00001, "0.00001"},
    {"zero", Plain, 0, "0"},
    {"0.### keeps its point", Hash3, 2, "2."},
    {"0.### rounds up to a whole", Hash3, 0.9996, "1."},
    {"0.### zero", Hash3, 0, "0."},
    {"0.### tiny", Hash3, 0.0004, "0."},
    {"0.### three decimals", Hash3, 0.12345, "0.123"},
    {"0.### one decimal", Hash3, 0.5, "0.5"},
    {"0.### negative", Hash3, -0.5, "-0.5"},
    {"0.### negative that rounds to zero", Hash3, -0.0004, "0."},
    {"0.#### four decimals", Hash4, 1.23456, "1.2346"},
    {"0.00 pads", Fixed2, 0.5, "0.50"},
    {"0.00 negative, half to even", Fixed2, -12.375, "-12.38"},
    {"0.00 half to even", Fixed2, 0.125, "0.12"},
    {"0. whole", Point0, 2.5, "2."},
    {"fixed digits", Fixed3, -30, "-30.000"},
    {"fixed digits half to even", Fixed3, 2.0625, "2.062"},
    {"no digits", Fixed0, 2.5, "2"},
    // Past 2^53 after scaling the digits come from the value's shortest text, not v * 10^d.
    {"0.00 past 2^53 scaled", Fixed2, 477176754840921, "477176754840921.00"},
    {"0.### past 2^53 scaled, negative", Hash3, -477176754840921, "-477176754840921."},
    {"fixed digits past 2^53 scaled", Fixed3, 1E17, "100000000000000000.000"},
    {"0.00 past 2^53 scaled, a fraction kept", Fixed2, 90071992547409.375, "90071992547409.38"},
    // What ToText writes reads back, also within one 15th digit of the largest double.
    {"largest double", Plain, std::numeric_limits<double>::max(), "1.79769313486231E+308"},
    {"largest negative double", Plain, -std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
    {"just below the largest double", Plain, 1.7976931348623e308, "1.7976931348623E+308"},
};

struct ReadCase {
    const char* text;
    double leading;
    // strict is empty unless the whole text, apart from surrounding whitespace, is one decimal
    // number. leading is the number before the first character that cannot continue it, or 0.
    std::optional<double> strict;
};

// An overflowing exponent such as 1e999 gives 0 for both readers. Hex forms, inf, nan and
// full-width digits are not numbers at all.
const ReadCase kReadCases[] = {
    {"400+450", 400, std::nullopt},
    {"  12.5", 12.5, 12.5},
    {" 12.5 ", 12.5, 12.5},
    {"-3", -3, -3},
    {"+4.", 4, 4},
    {".5", 0.5, 0.5},
    {"1e3", 1000, 1000},
    {"1e", 1, std::nullopt},
    {"abc", 0, std::nullopt},
    {"", 0, std::nullopt},
    {"&H10", 0, std::nullopt},
    {"0x10", 0, std::nullopt},
    {"inf", 0, std::nullopt},
    {"nan", 0, std::nullopt},
    {"1e999", 0, std::nullopt},
    {"-1e999", 0, std::nullopt},
    {"1,5", 1, std::nullopt},
    {"12cm", 12, std::nullopt},
    {"\t\n7", 7, 7},
    {"1 2", 1, std::nullopt},
    {".", 0, std::nullopt},
    {"１２", 0, std::nullopt}, // full-width digits, as a Chinese input method types them
};

// Runs every table in one place, so the locale test reuses the same expectations.
void CheckAllRules()
{
    for (const RoundCase& c : kRoundCases)
        EXPECT_DOUBLE_EQ(Numbers::Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(c.write(c.value), QString::fromUtf8(c.expected)) << c.what;
        // Feeding each written text back to StrictNumber requires every format to produce text the
        // reader accepts, including the E+308 forms near the largest double.
        EXPECT_TRUE(Numbers::StrictNumber(c.write(c.value))) << c.what << ": what is written reads back";
    }
    for (const ReadCase& c : kReadCases) {
        EXPECT_DOUBLE_EQ(Numbers::LeadingNumber(QString::fromUtf8(c.text)), c.leading) << c.text;
        EXPECT_EQ(Numbers::StrictNumber(QString::fromUtf8(c.text)), c.strict) << c.text;
    }
}

} // namespace

TEST(Numbers, RulesTable) { CheckAllRules(); }

TEST(Numbers, SameResultsUnderACommaLocale)
{
    // The user's locale must not change any number the program writes or reads.
    const char* name = "de_DE.UTF-8";
    QTemporaryDir dir;
    // If the comma locale is not installed, localedef builds it into a temporary folder and
    // LOCPATH points the C library there. If that fails as well, the test is skipped.
    if (!std::setlocale(LC_ALL, name)) {
        const std::string cmd = "localedef -i de_DE -f UTF-8 " + dir.path().toStdString() + "/" + name + " 2>/dev/null";
        if (std::system(cmd.c_str()) == 0) {
            setenv("LOCPATH", dir.path().toUtf8().constData(), 1);
        }
    }
    if (!std::setlocale(LC_ALL, name))
        GTEST_SKIP() << "no comma locale can be made on this machine";
    // Confirms that the decimal separator really switched before the rules run again.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    CheckAllRules();
    // Puts back the C locale and drops LOCPATH, so later tests in the process do not run under the
    // comma locale.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

TEST(Numbers, WholeNumbers)
{
    // StrictWhole also rounds half to even, and it refuses 3e10, which lies past the 32-bit limit
    // that RoundToLong clamps 1e12 to. Int rounds down, so -1.5 gives -2.
    EXPECT_EQ(Numbers::StrictWhole("2.5"), 2);
    EXPECT_EQ(Numbers::StrictWhole("3.5"), 4);
    EXPECT_EQ(Numbers::StrictWhole("x"), std::nullopt);
    EXPECT_EQ(Numbers::StrictWhole("3e10"), std::nullopt);
    EXPECT_EQ(Numbers::RoundToLong(-2.5), -2);
    EXPECT_EQ(Numbers::RoundToLong(1e12), 2147483647);
    EXPECT_EQ(Numbers::Int(-1.5), -2);
}
