// Which triangles a frame may leave out: only those that cover no pixel centre, with room for
// OpenGL's rounding.
#include "GlSieve.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(GlSieve, KeepsEveryTriangleThatMayCoverAPixelCentre)
{
    struct Case {
        const char* what;
        double x[3], y[3];
        bool mayCover;
    } cases[] = {
        {"a speck between four centres", {10.1, 10.4, 10.2}, {20.1, 20.2, 20.4}, false},
        {"a speck on a centre", {10.3, 10.7, 10.5}, {20.3, 20.3, 20.7}, true},
        {"the same turning the other way", {10.5, 10.7, 10.3}, {20.7, 20.3, 20.3}, true},
        {"a sliver whose box holds a centre that it passes by", {10.0, 11.0, 11.0}, {20.0, 20.6, 20.7}, false},
        {"a sliver through a centre", {10.0, 11.0, 11.0}, {20.0, 21.0, 21.05}, true},
        {"an edge a rounding off a centre", {10.2, 10.5 - 1e-3, 10.5 - 1e-3}, {20.2, 20.2, 20.9}, true},
        {"a fan's piece of a disk a pixel wide, beside the centre", {30.2, 30.9, 30.95}, {40.45, 40.1, 40.2}, false},
        {"a large triangle", {0, 100, 0}, {0, 0, 100}, true},
        {"a line of no area through a centre", {10.5, 10.5, 10.5}, {20.0, 20.5, 21.0}, true},
        {"a point off every centre", {10.2, 10.2, 10.2}, {20.2, 20.2, 20.2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlSieve::MayCover(c.x, c.y, 1.0 / 32), c.mayCover) << c.what;
}

TEST(GlSieve, PlacesTheDrawingsFrameOnTheWindowsPixels)
{
    const GlSieve sieve(-100, 50, 0.5); // the window's lower left corner at (-100, 50)
    EXPECT_DOUBLE_EQ(sieve.WindowX(-99.75), 0.5);
    EXPECT_DOUBLE_EQ(sieve.WindowY(51), 2);
    // Far from the origin the slack grows with what float arithmetic may lose there, and a
    // triangle so far off that nothing is sure of it is kept.
    const double slack = GlSieve(1e6, 0, 0.5).Slack(1e6);
    EXPECT_GT(slack, 1);
    EXPECT_TRUE(GlSieve::MayCover({10.1, 10.4, 10.2}, {20.1, 20.2, 20.4}, slack));
    EXPECT_TRUE(GlSieve::MayCover({1e12, 1e12 + 0.1, 1e12}, {0.1, 0.1, 0.2}, 1.0 / 32));
    EXPECT_TRUE(GlSieve::MayCover({INFINITY, 0.1, 0.2}, {0.1, 0.1, 0.2}, 1.0 / 32));
}

} // namespace
