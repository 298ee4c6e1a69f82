/*
 * Two lookups on fixed tables, both pure. OuterDiameter matches the nominal diameter exactly in
 * one table. GetHookLength uses the two flags to pick one of four hook tables, then walks a shared
 * threshold list to find the column.
 */
#include "BarEnds.h"

#include <array>
#include <cstddef>

namespace BarEnds {

namespace {

struct Outer {
    double d, outer; // mm
};

constexpr std::array<Outer, 15> kOuter = {{
    {6, 7.0},   {8, 9.3},   {10, 11.6}, {12, 13.9}, {14, 16.2}, {16, 18.4}, {18, 20.5}, {20, 22.7},
    {22, 25.1}, {25, 27.4}, {28, 31.6}, {32, 35.8}, {36, 40.2}, {40, 44.5}, {50, 54.9},
}};

// The thresholds of the hook tables (mm); a diameter above the last takes the table's last value.
constexpr std::array<double, 10> kThresholds = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28};

using HookTable = std::array<double, 11>;
// By [first flag][second flag].
constexpr std::array<std::array<HookTable, 2>, 2> kHooks = {{
    {{
        {0.15, 0.15, 0.15, 0.16, 0.20, 0.22, 0.25, 0.28, 0.30, 0.35, 0.40},
        {0.12, 0.12, 0.12, 0.14, 0.16, 0.18, 0.20, 0.22, 0.25, 0.28, 0.32},
    }},
    {{
        {0.07, 0.09, 0.10, 0.12, 0.13, 0.14, 0.15, 0.15, 0.15, 0.15, 0.15},
        {0.13, 0.14, 0.18, 0.20, 0.22, 0.25, 0.28, 0.28, 0.28, 0.28, 0.28},
    }},
}};

} // namespace

double OuterDiameter(double d)
{
    for (const Outer& o : kOuter)
        if (o.d == d)
            return o.outer;
    // An unlisted diameter, such as 7 or 25.5, gives 0 rather than the nearest size.
    return 0;
}

double GetHookLength(double d, bool first, bool second)
{
    const HookTable& table = kHooks[first ? 1 : 0][second ? 1 : 0];
    // Example: d = 15 first fits the threshold 16 at index 4. With both flags false that gives
    // 0.20. d = 30 passes every threshold and gets the back value, 0.40.
    for (std::size_t i = 0; i < kThresholds.size(); ++i)
        if (d <= kThresholds[i])
            return table[i];
    return table.back();
}

} // namespace BarEnds
