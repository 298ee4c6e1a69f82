#pragma once
// Checks on extents shared by the drawing targets.
#include "FuzzCheck.h"
#include "glEntity.h"

// Minimum at most maximum on every axis. A NaN is no inverted extent: the block leaves out an
// entity whose extent holds one.
inline void CheckOrdered(const Scope& s)
{
    for (int k = 0; k < 3; ++k)
        FUZZ_CHECK(!(s[k] > s[k + 3]));
}
