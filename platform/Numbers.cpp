#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace Numbers {

namespace {

// Scaled rounding with ties to even. std::nearbyint follows the current rounding mode, which
// nothing in this program changes from round-to-nearest-even.
double RoundScaled(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (decimals <= 0)
        return std::nearbyint(value);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    return std::nearbyint(scaled) / scale;
}

struct Digits {
    bool negative = false;
    std::string digits; // significant digits, no leading zeros (empty means zero)
    int pointPos = 0;   // number of digits before the decimal point (may be <= 0 or > size)
};

// Decimal digits of `value` rounded to `decimals` places (ties to even on the binary value, as
// Round does), taken from the shortest text that reads back as the rounded value.
Digits DecimalDigits(double value, int decimals)
{
    Digits d;
    double r = RoundScaled(value, decimals);
    if (r == 0 || !std::isfinite(r))
        return d;
    d.negative = r < 0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(r), std::chars_format::scientific);
    std::string s(buf, res.ptr);
    auto e = s.find('e');
    std::string mant = s.substr(0, e);
    int exp = std::stoi(s.substr(e + 1));
    for (char c : mant)
        if (c != '.')
            d.digits.push_back(c);
    d.pointPos = exp + 1;
    // Drop digits past the wanted decimals (they can only be an artefact of binary scaling).
    int keep = d.pointPos + decimals;
    if (keep < 0)
        keep = 0;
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
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    d.pointPos = exp + 1;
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
