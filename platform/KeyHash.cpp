/*
 * Hashes a key's code page 936 bytes, and picks a row's key from its code or from that hash.
 */
#include "KeyHash.h"

#include "Cp936.h"
#include "Numbers.h"

int32_t KeyHash(const QString& key)
{
    const QByteArray bytes = Cp936::FromUnicode(key);
    int32_t h = 0;
    for (char ch : bytes) {
        // Bringing h to at most 0x3FFFFFF keeps h * 31 + 255 below 2^31, so the result never
        // overflows.
        while (h > 0x3FFFFFF)
            h -= 0x4000000;
        h = h * 31 + static_cast<unsigned char>(ch);
    }
    return h;
}

int32_t PickKeyOf(const QString& code, const QString& key)
{
    // "12abc" gives pick key 12, while "0" or "" falls back to the hash.
    const double number = Numbers::LeadingNumber(code);
    return number != 0 ? Numbers::RoundToLong(number) : KeyHash(key.toUpper());
}
