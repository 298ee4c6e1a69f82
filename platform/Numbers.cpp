#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace Numbers {

namespace {

struct Digits {
    bool negative = false;
    std::string digits; // significant digits, no leading zeros (empty means zero)
    int pointPos = 0;   // number of digits before the decimal point (may be <= 0 or > size)
};

// From 2^53 on a double holds no fraction, so a value scaled by 10^decimals past it has lost the
// digits that rounding is about to keep.
constexpr double kExactScaled = 9007199254740992.0;

// Past this many decimals every double is written out exactly (the smallest one has 1074 binary
// places, fewer than 770 significant decimal ones); a larger count rounds nothing more.
constexpr int kMaxDecimals = 1100;

bool ScaledLosesDigits(double value, int decimals)
{
    return decimals > 0 && std::fabs(value) >= kExactScaled / std::pow(10.0, decimals);
}

// The digits of the shortest text that reads back as `value` (finite, not zero).
Digits ShortestDigits(double value)
{
    Digits d;
    d.negative = value < 0;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    const auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.')
            d.digits.push_back(c);
    d.pointPos = std::stoi(s.substr(e + 1)) + 1;
    return d;
}

// Rounds decimal digits to `decimals` places, halves to the even neighbour, and drops trailing
// zeros.
void RoundDigits(Digits& d, int decimals)
{
    const int keep = d.pointPos + decimals;
    if (keep < static_cast<int>(d.digits.size())) {
        const std::string dropped = d.digits.substr(keep < 0 ? 0 : keep);
        d.digits.resize(keep < 0 ? 0 : keep);
        const bool half = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
        const bool up = keep >= 0 && (dropped[0] > '5' || (dropped[0] == '5' && !half) ||
                                      (half && !d.digits.empty() && (d.digits.back() - '0') % 2 == 1));
        if (up) {
            int i = static_cast<int>(d.digits.size()) - 1;
            while (i >= 0 && d.digits[i] == '9')
                d.digits[i--] = '0';
            if (i >= 0) {
                ++d.digits[i];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.pointPos;
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.negative = false;
}

// The value the digits stand for; infinite past the largest double.
double DigitsValue(const Digits& d)
{
    if (d.digits.empty())
        return 0;
    const std::string text = d.digits + "e" + std::to_string(d.pointPos - static_cast<int>(d.digits.size()));
    double v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc::result_out_of_range)
        v = d.pointPos > 0 ? std::numeric_limits<double>::infinity() : 0; // past the largest or below the smallest
    return d.negative ? -v : v;
}

// Scaled rounding with ties to even. std::nearbyint follows the current rounding mode, which
// nothing in this program changes from round-to-nearest-even.
double RoundScaled(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (decimals <= 0)
        return std::nearbyint(value);
    decimals = std::min(decimals, kMaxDecimals);
    if (ScaledLosesDigits(value, decimals)) {
        Digits d = ShortestDigits(value);
        RoundDigits(d, decimals);
        return DigitsValue(d);
    }
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

// Decimal digits of `value` rounded to `decimals` places (ties to even on the binary value, as
// Round does), taken from the shortest text that reads back as the rounded value. Where scaling
// would lose digits the shortest text of the value itself is rounded instead.
Digits DecimalDigits(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0)
        return Digits{};
    decimals = std::min(decimals, kMaxDecimals);
    if (ScaledLosesDigits(value, decimals)) {
        Digits d = ShortestDigits(value);
        RoundDigits(d, decimals);
        return d;
    }
    const double r = RoundScaled(value, decimals);
    if (r == 0)
        return Digits{};
    Digits d = ShortestDigits(r);
    // Drop digits past the wanted decimals (they can only be an artefact of binary scaling).
    const int keep = std::max(d.pointPos + decimals, 0);
    if (static_cast<int>(d.digits.size()) > keep)
        d.digits.resize(keep);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.negative = false;
    return d;
}

QString Compose(const Digits& d, int minDecimals, bool keepPoint)
{
    std::string intPart, fracPart;
    const int n = static_cast<int>(d.digits.size());
    if (d.pointPos <= 0) {
        fracPart.assign(-d.pointPos, '0');
        fracPart.append(d.digits);
    } else if (d.pointPos >= n) {
        intPart = d.digits;
        intPart.append(d.pointPos - n, '0');
    } else {
        intPart = d.digits.substr(0, d.pointPos);
        fracPart = d.digits.substr(d.pointPos);
    }
    if (intPart.empty())
        intPart.push_back('0');
    while (static_cast<int>(fracPart.size()) < minDecimals)
        fracPart.push_back('0');
    std::string out = d.negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty() || keepPoint) {
        out.push_back('.');
        out.append(fracPart);
    }
    return QString::fromStdString(out);
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Length of the longest prefix of s[from..] that is a plain decimal number; 0 when none.
int ScanNumber(const QString& s, int from)
{
    int i = from;
    const int n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        int j = i + 1;
        int frac = 0;
        while (j < n && s[j].unicode() < 128 && s[j].isDigit()) {
            ++j;
            ++frac;
        }
        if (digits + frac > 0) {
            i = j;
            digits += frac;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        int j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        int expDigits = 0;
        while (j < n && s[j].unicode() < 128 && s[j].isDigit()) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    return i - from;
}

std::optional<double> Parse(const QString& s, int from, int len)
{
    const std::string text = s.mid(from, len).toStdString();
    const char* b = text.data();
    const char* e = b + text.size();
    if (*b == '+')
        ++b;
    double v = 0;
    auto res = std::from_chars(b, e, v);
    if (res.ec != std::errc() || res.ptr != e || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

double Round(double value, int decimals) { return RoundScaled(value, decimals); }

double Int(double value) { return std::floor(value); }

int32_t RoundToLong(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);
    if (r >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

QString ToText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value); // 15 significant digits
    std::string s(buf);
    const auto e = s.find('e');
    const int exp = std::stoi(s.substr(e + 1));
    Digits d;
    d.negative = s[0] == '-';
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits.push_back(c);
    d.pointPos = exp + 1;
    // Within one unit of the 15th digit of the largest double, rounding up gives a number past
    // it, which no reader takes back; the digits cut instead of rounded still read back.
    if (!std::isfinite(DigitsValue(d))) {
        int i = static_cast<int>(d.digits.size()) - 1;
        while (d.digits[i] == '0')
            d.digits[i--] = '9';
        --d.digits[i];
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (exp >= 15 || exp < -15) {
        // Out of the range where positional writing is readable: mantissa and exponent.
        std::string m = d.negative ? "-" : "";
        m.append(d.digits, 0, 1);
        if (d.digits.size() > 1) {
            m.push_back('.');
            m.append(d.digits, 1);
        }
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%+03d", exp);
        m.append(eb);
        return QString::fromStdString(m);
    }
    return Compose(d, 0, false);
}

QString Format(double value, const QString& pattern)
{
    // Only the numeric patterns the drawings use: "0" or "0." followed by zeros then hashes.
    if (pattern.isEmpty() || pattern[0] != u'0')
        return ToText(value);
    if (pattern == QLatin1String("0"))
        return Compose(DecimalDigits(value, 0), 0, false);
    if (pattern.size() < 2 || pattern[1] != u'.')
        return ToText(value);
    int fixed = 0, optional = 0;
    for (int i = 2; i < pattern.size(); ++i) {
        if (pattern[i] == u'0' && optional == 0)
            ++fixed;
        else if (pattern[i] == u'#')
            ++optional;
        else
            return ToText(value);
    }
    return Compose(DecimalDigits(value, fixed + optional), fixed, true);
}

QString FormatFixedDigits(double value, int digits)
{
    if (digits < 0)
        return ToText(value);
    return Compose(DecimalDigits(value, digits), digits, digits > 0);
}

double LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const int len = ScanNumber(text, i);
    if (len == 0)
        return 0;
    return Parse(text, i, len).value_or(0);
}

std::optional<double> StrictNumber(const QString& text)
{
    int b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    if (b == e)
        return std::nullopt;
    if (ScanNumber(text, b) != e - b)
        return std::nullopt;
    return Parse(text, b, e - b);
}

std::optional<int32_t> StrictWhole(const QString& text)
{
    const auto v = StrictNumber(text);
    if (!v)
        return std::nullopt;
    const double r = std::nearbyint(*v);
    if (r > 2147483647.0 || r < -2147483648.0)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

} // namespace Numbers
