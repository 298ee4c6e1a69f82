/*
 * Checks the process-wide current dimension style. A glDimStyle built with no current style takes
 * fixed defaults, and the first glBlock creates the current style. A block's GetScope passes its
 * values to the current style, and later styles copy it with some fields reset. ResetCurrent at
 * both ends keeps this shared state from leaking between tests.
 */
#include "glBlock.h"
#include "glDimStyle.h"

#include <gtest/gtest.h>

TEST(glDimStyle, DefaultsThenCopiesOfTheCurrentStyle)
{
    glDimStyle::ResetCurrent();
    glDimStyle before;
    EXPECT_EQ(before.lColor, 255);
    EXPECT_EQ(before.TextColor, -1);
    EXPECT_DOUBLE_EQ(before.TextHeight, 2.75);
    EXPECT_DOUBLE_EQ(before.OffsetDist, 4.32);
    EXPECT_EQ(before.ArrowStyle, 1);
    EXPECT_DOUBLE_EQ(before.GlobalScale, 1);
    EXPECT_FALSE(glDimStyle::HasCurrent());

    glBlock first;
    EXPECT_TRUE(glDimStyle::HasCurrent());
    first.setDimStyleGlobalScale(0.05);
    first.setDimStyleLengthScale(0.5);
    first.DimStyle()->ArrowStyle = 2;
    first.GetScope(); // empty, yet it still passes its values on
    const auto current = glDimStyle::Current();
    EXPECT_DOUBLE_EQ(current->GlobalScale, 0.05);
    EXPECT_DOUBLE_EQ(current->LengthScale, 0.5);
    EXPECT_EQ(current->ArrowStyle, 2);

    // A new style copies LengthScale and ArrowStyle from the current one but keeps GlobalScale at
    // 1.
    glDimStyle copy;
    EXPECT_DOUBLE_EQ(copy.GlobalScale, 1);
    EXPECT_DOUBLE_EQ(copy.LengthScale, 0.5);
    EXPECT_EQ(copy.ArrowStyle, 2);
    glBlock second;
    EXPECT_DOUBLE_EQ(second.DimStyle()->LengthScale, 1);
    EXPECT_DOUBLE_EQ(second.DimStyle()->GlobalScale, 1);
    EXPECT_EQ(second.DimStyle()->ArrowStyle, 2);
    glDimStyle::ResetCurrent();
}
