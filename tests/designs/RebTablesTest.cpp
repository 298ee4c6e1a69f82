// The bar tables every reinforcement drawing shares, and the pieces of their sheets: spacing
// labels and the report table of a design overview.
#include "RebSheet.h"
#include "RebTables.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace RebTables;

// The two weight tables are compared exactly: 20 mm is 2.47 in the full table but 2.468 in the
// short one, and a diameter off a listed size by any amount, such as 16.0001, negative or NaN,
// weighs 0 in both.
TEST(RebTables, UnitWeightsByDiameter)
{
    struct Case {
        // A weight of 0 means the table has no entry for d, as with 24 mm in both tables or 6, 36
        // and 50 mm in the short one.
        double d, full, shortTable;
    } cases[] = {
        {6, 0.222, 0},     {8, 0.395, 0.395}, {12, 0.888, 0.888}, {16, 1.58, 1.58}, {20, 2.47, 2.468},
        {24, 0, 0},        {25, 3.85, 3.85},  {32, 6.31, 6.31},   {36, 7.99, 0},    {50, 15.42, 0},
        {16.0001, 0, 0},   {-16, 0, 0},       {std::nan(""), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRebWeight(c.d), c.full) << c.d;
        EXPECT_EQ(GetRebWeightShort(c.d), c.shortTable) << c.d;
    }
}

TEST(RebTables, OptionIndexesAndDiameters)
{
    // Indexes outside 0..10, here 11 and -1, give the same 25 mm as index 8.
    const std::pair<int32_t, double> diameters[] = {{0, 8}, {4, 16}, {8, 25}, {10, 32}, {11, 25}, {-1, 25}};
    for (const auto& [index, d] : diameters)
        EXPECT_EQ(GetRebDiameter(index), d) << index;

    // A diameter maps to the first listed size at or above it, so 8.5 gives index 1 and 24 gives
    // index 8; 40 stops at the last index, 10, and values below 8, negative or NaN give 0.
    const std::pair<double, int32_t> indexes[] = {{7, 0},  {8, 0},  {8.5, 1},  {24, 8},         {25, 8},
                                                  {25.5, 9}, {40, 10}, {-3, 0}, {std::nan(""), 0}};
    for (const auto& [d, index] : indexes)
        EXPECT_EQ(GetRebIndex(d), index) << d;

    // Every index from 0 to 10 maps to a distinct diameter.
    for (int32_t i = 0; i <= 10; ++i)
        EXPECT_EQ(GetRebIndex(GetRebDiameter(i)), i) << "a list size survives the round trip";
}

// Totals are grouped by label in the order labels first appear; Colon trims trailing zeros
// (100.004 + 20 gives 120), TwoLine and Piles write one decimal, and Piles multiplies each total
// by the pile count (12.25 x 3 = 36.75, written 36.8).
TEST(RebTables, WeightTotalsInTheirThreeForms)
{
    struct Case {
        std::vector<RebWeightItem> items;
        WeightForm form;
        // piles only changes the Piles form here; the other cases pass 1.
        int32_t piles;
        const char* expected;
    } cases[] = {
        {{{"&16", 100.004}, {"^12", 50}, {"&16", 20}, {"", 0}}, WeightForm::Colon, 1, "&16:120\n^12:50"},
        {{{"&16", 50.25}}, WeightForm::Colon, 1, "&16:50.25"},
        // A total of 0 or less leaves no line, not even an empty one.
        {{{"&16", 10}, {"&12", 0}, {"^8", 5}, {"&12", -1}}, WeightForm::Colon, 1, "&16:10\n^8:5"},
        {{{"&16", 10}, {"&12", 4}, {"&12", -4}, {"^8", 5}}, WeightForm::Colon, 1, "&16:10\n^8:5"},
        // Labels compare exactly: a trailing blank makes a total of its own.
        {{{"&16", 1}, {"&16 ", 2}, {"&16", 3}}, WeightForm::Colon, 1, "&16:4\n&16 :2"},
        {{{"", 7}}, WeightForm::Colon, 1, ""},
        {{{"&25", 12.25}}, WeightForm::TwoLine, 1, "&25(Kg):\n12.2"},
        {{{"&25", 85}, {"^10", 0.05}}, WeightForm::TwoLine, 1, "&25(Kg):\n85.0\n^10(Kg):\n0.0"},
        {{{"&25", 12.25}}, WeightForm::Piles, 3, "&25(Kg): 36.8"},
        {{{"&25", 12.25}, {"&12", 1}}, WeightForm::Piles, 1, "&25(Kg): 12.2\n&12(Kg): 1.0"},
        // Nothing to add up, and a total that overflowed: no line to write.
        {{}, WeightForm::Colon, 1, ""},
        {{{"&16", 1e308}, {"&16", 1e308}, {"&12", 1}}, WeightForm::Colon, 1, "&12:1"},
        {{{"&16", 1e308}}, WeightForm::Piles, 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SumRebWeight(c.items, c.form, c.piles), QString::fromUtf8(c.expected)) << c.expected;
}

// Diameters below 12 take the ^ mark and the rest take &; a grade index i reads C(20 + 5i), so -1
// gives C15.
TEST(RebTables, DiameterAndGradeTexts)
{
    const std::pair<double, const char*> diameters[] = {{8, "^8"}, {10, "^10"}, {11.9, "^11.9"}, {12, "&12"}, {32, "&32"}};
    for (const auto& [d, text] : diameters)
        EXPECT_EQ(DiameterText(d), text);
    const std::pair<double, const char*> grades[] = {{0, "C20"}, {2, "C30"}, {4, "C40"}, {5, "C45"}, {-1, "C15"}};
    for (const auto& [i, text] : grades)
        EXPECT_EQ(GradeText(i), text);
}

TEST(RebSheet, SpacingLabels)
{
    using RebSheet::SpacingRest;
    struct Case {
        // W is the full width in metres, m the count of spaces and s the spacing in metres; the
        // label writes the spacing and the remainder in centimetres.
        double W, m, s;
        SpacingRest rest;
        const char* expected;
    } cases[] = {
        {0.68, 6, 0.1, SpacingRest::Metres3, "6x10+8"},
        {0.7, 6, 0.1, SpacingRest::Metres3, "7x10"},   // the remainder is one more space
        {0.98, 6, 0.15, SpacingRest::Metres3, "6x15+8"},
        {0.6854, 6, 0.1, SpacingRest::Metres3, "6x10+8.5"},
        {1.6, 15, 0.1, SpacingRest::Centimetres1, "16x10"},
        {1.65, 16, 0.1, SpacingRest::Centimetres1, "16x10+5"},
        {1.6533, 16, 0.1, SpacingRest::Centimetres1, "16x10+5.3"},
        {0.4, 0, 0, SpacingRest::Metres3, "0x0+40"}, // no spacing: one chain over the whole
    };
    // For 0.68 with 6 spaces of 0.1 the remainder is 0.68 - 0.6 = 0.08, written +8; with Metres3,
    // 0.6854 leaves 0.0854, which becomes 8.5 cm, while Centimetres1 turns 1.6533 into +5.3.
    for (const Case& c : cases)
        EXPECT_EQ(RebSheet::SpacingLabel(c.W, c.m, c.s, c.rest), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(RebSheet, ReportTableOfTheOverview)
{
    // Rows split at CRLF, and each row splits at a colon; in the second row, the text after the
    // second colon is dropped.
    const glTablePtr t = RebSheet::ReportTable(QStringLiteral("体积配筋率　: 100.78Kg/m3\r\n 间距 :12cm: x\r\nno colon"),
                                               {2, 2.5, 0.5, 0.35, QStringLiteral("配筋信息")}, 10, -3);
    ASSERT_EQ(t->RowS(), 3);
    ASSERT_EQ(t->ColS(), 2);
    // Only the ASCII blanks go: the ideographic space closing the label stays.
    EXPECT_EQ(t->Cell(0, 0)->Text, QStringLiteral("体积配筋率　"));
    EXPECT_EQ(t->Cell(0, 1)->Text, QStringLiteral("100.78Kg/m3"));
    EXPECT_EQ(t->Cell(1, 0)->Text, QStringLiteral("间距"));
    EXPECT_EQ(t->Cell(1, 1)->Text, QStringLiteral("12cm"));
    EXPECT_EQ(t->Cell(2, 0)->Text, QStringLiteral("no colon"));
    EXPECT_EQ(t->Cell(2, 1)->Text, QString());
    EXPECT_EQ(t->Title, QStringLiteral("配筋信息"));
    // The table is centred on the given x: 10 less half of 2 + 2.5.
    EXPECT_EQ(t->insPtX, 10 - 2.25);
    EXPECT_EQ(t->insPtY, -3);
    // Rows take the third figure, 0.5, as their height, and cells take the fourth, 0.35, as their
    // text height.
    EXPECT_EQ(t->RowHeights()[2], 0.5);
    EXPECT_EQ(t->Cell(2, 1)->TextHeight, 0.35);
}
