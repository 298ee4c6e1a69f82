// The number functions on any value and any text: what ToText, Format and FormatFixedDigits write
// reads back through StrictNumber close to the value written, rounding stays within its half
// unit, and the readers never yield a non-finite number.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "Numbers.h"

#include <cmath>

namespace {

// The number a written text reads back as; the text must read.
double ReadBack(const QString& text)
{
    const auto v = Numbers::StrictNumber(text);
    if (!v)
        std::fprintf(stderr, "does not read back: %s\n", qPrintable(text));
    FUZZ_CHECK(v.has_value());
    FUZZ_CHECK(std::isfinite(*v));
    return *v;
}

int SignificantDigits(const QString& text)
{
    int count = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (c == u'E')
            break;
        if (!c.isDigit())
            continue;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++count;
    }
    return count;
}

int Decimals(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

// A text with `decimals` places stands for the value within half a unit of its last place, plus
// what binary scaling may add below 2^53 (one more unit) and the value's own last bits.
void CheckRounded(double value, double written, int decimals)
{
    const double unit = std::pow(10.0, -decimals);
    FUZZ_CHECK(std::fabs(written - value) <= 2 * unit + 1E-15 * std::fabs(value));
}

void CheckValue(double v, FuzzInput& in)
{
    if (!std::isfinite(v)) {
        FUZZ_CHECK(Numbers::ToText(v) == QStringLiteral("0"));
        return;
    }
    const QString text = Numbers::ToText(v);
    FUZZ_CHECK(SignificantDigits(text) <= 15);
    const double back = ReadBack(text);
    FUZZ_CHECK(std::fabs(back - v) <= 1E-14 * std::fabs(v) + 1E-323);

    const int decimals = in.Int(-3, 40);
    const double r = Numbers::Round(v, decimals);
    FUZZ_CHECK(std::isfinite(r));
    CheckRounded(v, r, std::max(decimals, 0));

    static const char* const kPatterns[] = {"0", "0.", "0.0", "0.00", "0.000", "0.###", "0.####", "0.0##", "0.00000000"};
    const QString pattern = QString::fromLatin1(kPatterns[in.Int(0, int(std::size(kPatterns)) - 1)]);
    const QString formatted = Numbers::Format(v, pattern);
    const int fixed = int(pattern.count(u'0')) - 1, most = std::max(int(pattern.size()) - 2, 0);
    FUZZ_CHECK(Decimals(formatted) >= fixed && Decimals(formatted) <= most);
    CheckRounded(v, ReadBack(formatted), most);

    const int digits = in.Int(0, 30);
    const QString fixedText = Numbers::FormatFixedDigits(v, digits);
    FUZZ_CHECK(Decimals(fixedText) == digits);
    CheckRounded(v, ReadBack(fixedText), digits);

    const int32_t whole = Numbers::RoundToLong(v);
    FUZZ_CHECK(std::fabs(double(whole) - v) <= 0.5 || std::fabs(v) >= 2147483647.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    for (int step = 0; step < 64 && in.More(); ++step) {
        if (in.Byte() % 2) {
            CheckValue(in.Number(), in);
            continue;
        }
        // A typed text: whatever reads as a number is finite and writes back.
        const QString typed = in.Text(24);
        FUZZ_CHECK(std::isfinite(Numbers::LeadingNumber(typed)));
        if (const auto v = Numbers::StrictNumber(typed)) {
            FUZZ_CHECK(std::isfinite(*v));
            CheckValue(*v, in);
        }
        if (const auto w = Numbers::StrictWhole(typed))
            FUZZ_CHECK(std::fabs(double(*w) - *Numbers::StrictNumber(typed)) <= 0.5);
    }
    return 0;
}
