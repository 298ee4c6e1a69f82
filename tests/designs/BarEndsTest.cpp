// The bar-end tables the cap beam and the pile cap share: outer diameters by exact match, and the
// end-leg lengths of the four tables with their thresholds.
#include "BarEnds.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(BarEnds, OuterDiameterByExactMatch)
{
    const std::pair<double, double> cases[] = {{6, 7.0},   {12, 13.9}, {25, 27.4}, {28, 31.6}, {32, 35.8},
                                               {50, 54.9}, {24, 0},    {28.5, 0},  {0, 0},     {NAN, 0}};
    for (const auto& [d, outer] : cases)
        EXPECT_EQ(BarEnds::OuterDiameter(d), outer) << d;
}

TEST(BarEnds, HookLengthByTableAndThreshold)
{
    struct Case {
        double d;
        bool first, second;
        double length;
    } cases[] = {
        {28, false, false, 0.35}, {32, false, false, 0.40}, {12, false, false, 0.15}, {6, false, false, 0.15},
        {18, false, false, 0.22}, {18.5, false, false, 0.25}, // d not above the threshold takes its column
        {100, false, false, 0.40}, {NAN, false, false, 0.40},
        {8, true, false, 0.07},   {20, true, false, 0.15},   {32, true, false, 0.15},  {14, true, false, 0.12},
        {12, true, true, 0.18},   {32, true, true, 0.28},    {10, false, true, 0.12},  {29, false, true, 0.32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarEnds::GetHookLength(c.d, c.first, c.second), c.length) << c.d << c.first << c.second;
}
