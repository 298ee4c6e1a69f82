#pragma once
// The 31-multiplier hash of a parameter key over its code page 936 bytes: the grid's default pick
// key of a row and the dispatch number of most designs' value entries. Never negative; it does not
// change letter case (callers wanting a case-blind key upper-case it first).
#include <QString>
#include <cstdint>

int32_t KeyHash(const QString& key);

// The pick key of a parameter's definition line: its code when that reads as a non-zero number
// (rounded to a whole number), else KeyHash of the upper-cased key. The grid gives its rows these
// keys, and the designs give the same to the dimensions that show those parameters.
int32_t PickKeyOf(const QString& code, const QString& key);
