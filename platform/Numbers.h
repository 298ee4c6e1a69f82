#pragma once
// The one place where numbers are rounded, written as text and read from text.
// Every layer uses these; "." is the decimal point whatever the user's locale.
#include <QString>
#include <cstdint>
#include <optional>

namespace Numbers {

// Rounds to `decimals` places with halves going to the even neighbour (0.125 -> 0.12, 2.5 -> 2).
double Round(double value, int decimals = 0);

// Cuts to a whole number towards minus infinity (Int(-1.5) = -2).
double Int(double value);

// Rounds to a whole 32-bit number, halves to even; saturates at the ends of the range, NaN gives 0.
int32_t RoundToLong(double value);

// At most 15 significant digits, no trailing zeros, no decimal point for whole numbers (12.0 -> "12").
QString ToText(double value);

// Writes a value with a pattern of the form "0", "0.", "0.00", "0.###", "0.####" or "0.0##":
// at least one digit before the point, each "0" after it a fixed decimal, each "#" an optional one.
// The point is kept even when no decimal follows ("0.###" writes 2 as "2."). The last digit is
// rounded with halves to even. A pattern this module does not understand writes ToText(value).
QString Format(double value, const QString& pattern);

// Exactly `digits` decimals, halves to even ("0.00" style); digits < 0 gives ToText.
QString FormatFixedDigits(double value, int digits);

// The value of the longest numeric prefix, blanks before it skipped; 0 when there is none.
// Never fails and never yields a non-finite value.
double LeadingNumber(const QString& text);

// The whole text (blanks around it allowed) as a plain decimal number: optional sign, digits with
// at most one point, optional exponent. Hexadecimal, "inf", "nan" and anything that overflows
// (1e999) are texts, not numbers.
std::optional<double> StrictNumber(const QString& text);

// StrictNumber made whole with halves to even; nothing when it does not fit in 32 bits.
std::optional<int32_t> StrictWhole(const QString& text);

inline bool IsNumber(const QString& text) { return StrictNumber(text).has_value(); }

} // namespace Numbers
