// Which triangles a frame may leave out: only those that cover no pixel centre, with room for
// OpenGL's rounding.
#include "GlSieve.h"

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
    // A box within one pixel, off its centre, holds none; one over the centre does.
    EXPECT_FALSE(sieve.BoxMayCover(-99.95, 50.05, -99.8, 50.2));
    EXPECT_TRUE(sieve.BoxMayCover(-99.8, 50.2, -99.7, 50.3));
    // Far from the origin the slack grows with what float arithmetic may lose there.
    EXPECT_GT(GlSieve(1e6, 0, 0.5).Slack(1e6), 1);
}

} // namespace
