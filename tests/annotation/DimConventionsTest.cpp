/*
 * Checks the dimension conventions that every dimension kind shares: how a measured length or a
 * typed value becomes the shown text, how a prefix and a suffix wrap it, when a dimension counts
 * as highlighted, and how its pick name, line work, arrows and text position are issued. Drawing
 * calls go to a GlRecorder made current by a GlApi::Scope, so the tests compare the recorded call
 * lines. Every test reads the shared current dimension style, and several change its scales or
 * colour, so the fixture resets that style around each test.
 */
#include "DimConventions.h"

#include "Geo.h"
#include "GlRecorder.h"
#include "glDimStyle.h"

#include <gtest/gtest.h>

namespace {

// The current style as a test left it would leak into the next test.
struct DefaultStyle : ::testing::Test {
    // The tests below write LengthScale, GlobalScale and lColor of the one current style, so
    // resetting on both sides keeps each test's expectations at the defaults.
    void SetUp() override { glDimStyle::ResetCurrent(); }
    void TearDown() override { glDimStyle::ResetCurrent(); }
};

// One row: a measured model length (when `typed` is null) or a typed value, the length scale in
// force, and the text a dimension shows.
struct ValueCase {
    // Streamed with a failing expectation so the failing row can be found in the loop.
    const char* what;
    // Read only when `typed` is null; the typed rows leave it 0.
    double length;
    const char* typed;
    // Written into the current style before each row, so no row inherits the scale of the row
    // before it.
    double lengthScale;
    const char* expected;
};

const ValueCase kValueCases[] = {
    // Measured lengths.
    {"whole", 100, nullptr, 1, "100"},
    {"a half", 2.5, nullptr, 1, "2.5"},
    {"rounded to three decimals", 12.34567, nullptr, 1, "12.346"},
    {"a fourth decimal vanishes", 2.0004, nullptr, 1, "2"},
    {"exactly 1", 1, nullptr, 1, "1"},
    {"just over 1", 1.0004, nullptr, 1, "1"},
    {"below 1", 0.5, nullptr, 1, "0.5"},
    {"below 1, three decimals", 0.12345, nullptr, 1, "0.123"},
    {"zero keeps its point", 0, nullptr, 1, "0."},
    {"tiny keeps its point", 0.0004, nullptr, 1, "0."},
    {"rounds up to 1 below 1", 0.9996, nullptr, 1, "1."},
    {"length scale applies", 2.5, nullptr, 10, "25"},
    {"length scale to below 1", 50, nullptr, 0.01, "0.5"},
    {"half to even at the third decimal", 1.0625, nullptr, 1, "1.062"},
    // Typed values: blanks and plain numbers.
    {"empty", 0, "", 1, ""},
    {"blanks only", 0, "   ", 1, ""},
    {"number as typed at scale 1", 0, "1.50", 1, "1.50"},
    {"three decimals stay", 0, "3.141", 1, "3.141"},
    {"more than three decimals round", 0, "3.14159", 1, "3.142"},
    {"more than three decimals, below 1", 0, "0.12345", 1, "0.123"},
    {"more than three decimals round to a whole", 0, "1.23456", 1, "1.235"},
    {"whole number at scale 1", 0, "120", 1, "120"},
    {"scaled", 0, "3.141", 2, "6.282"},
    {"scaled whole", 0, "12", 10, "120"},
    {"scaled below 1 keeps the point", 0, "0.05", 10, "0.5"},
    {"scaled to zero", 0, "0", 10, "0."},
    {"blanks around a number", 0, " 12 ", 2, "24"},
    {"exponent", 0, "1.5e1", 2, "30"},
    // Negative values go through the pattern of values below 1.
    {"negative as typed", 0, "-5", 1, "-5"},
    {"negative scaled", 0, "-5", 2, "-10."},
    {"negative fraction scaled", 0, "-1.25", 2, "-2.5"},
    {"negative that rounds to zero", 0, "-0.00001", 2, "0."},
    {"negative measured", -3, nullptr, 1, "-3."},
    // Values past 2^53 once scaled by 10^3 keep their digits.
    {"large negative measured", -477176754840921, nullptr, 1, "-477176754840921."},
    {"large negative typed, scaled", 0, "-47717675484092.1", 10, "-477176754840921."},
    {"large measured", 477176754840921, nullptr, 1, "477176754840921"},
    // Diameters and bar marks.
    {"diameter scaled", 0, "D2.5", 10, "D25"},
    {"diameter at scale 1", 0, "D25", 1, "D25"},
    {"lower-case d is text", 0, "d2.5", 10, "d2.5"},
    {"bar grade ^ stays", 0, "^22", 10, "^22"},
    {"bar grade & stays", 0, "&8", 10, "&8"},
    {"D alone", 0, "D", 10, "D"},
    {"D and text", 0, "Dx", 10, "Dx"},
    // Averages and halves.
    {"average scaled", 0, "平均12", 10, "平均120"},
    {"average alone", 0, "平均", 10, "平均"},
    {"average of text", 0, "平均ab", 10, "平均ab"},
    {"half scaled", 0, "120/2", 10, "1200/2"},
    {"half of text", 0, "ab/2", 10, "ab/2"},
    {"slash only", 0, "/2", 10, "/2"},
    {"other fraction", 0, "120/3", 10, "120/3"},
    // Sums and count times spacing.
    {"count times spacing plus", 0, "4*0.25+1", 10, "4*2.5+10"},
    {"sum rewritten at scale 1", 0, "1.50+2", 1, "1.5+2"},
    {"three factors stay", 0, "2*3*4", 10, "2*3*4"},
    {"text term stays", 0, "a+5", 2, "a+10"},
    {"empty terms stay", 0, "+5+", 2, "+10+"},
    {"count of text stays", 0, "n*20", 10, "n*20"},
    {"exponent sign is no term separator", 0, "1e+1+2", 10, "100+20"},
    // Not numbers: typed text stays, nothing throws.
    {"hexadecimal", 0, "&H10", 10, "&H10"},
    {"0x", 0, "0x10", 10, "0x10"},
    {"inf", 0, "inf", 10, "inf"},
    {"nan", 0, "nan", 10, "nan"},
    {"overflow", 0, "1e999", 10, "1e999"},
    {"product overflows", 0, "1e300", 1e10, "1e300"},
    {"hexadecimal diameter", 0, "D0x10", 10, "D0x10"},
    {"inf term", 0, "inf+1", 10, "inf+10"},
    {"comma decimal", 0, "1,5", 10, "1,5"},
    {"words", 0, "见说明", 10, "见说明"},
};

} // namespace

TEST_F(DefaultStyle, ValueTextsAndTypedValues)
{
    for (const ValueCase& c : kValueCases) {
        glDimStyle::Current()->LengthScale = c.lengthScale;
        // A null `typed` selects the measured path, so the same table covers both formatters.
        const QString shown = c.typed ? DimConventions::FormatDimValue(QString::fromUtf8(c.typed))
                                      : DimConventions::LengthValueText(c.length);
        EXPECT_EQ(shown, QString::fromUtf8(c.expected)) << c.what;
    }
}

// The prefix and suffix go around the value. An empty typed value shows the measurement scaled
// (2.5 at scale 10 gives 25). A typed "D2" is formatted as a diameter (D20), and the measurement
// 99 is ignored.
TEST_F(DefaultStyle, ShownTextWrapsPrefixAndSuffix)
{
    glDimStyle::Current()->LengthScale = 10;
    EXPECT_EQ(DimConventions::ShownLengthText("", "(", ")", 2.5), "(25)");
    EXPECT_EQ(DimConventions::ShownLengthText("D2", "2-", "", 99), "2-D20");
    // A value of blanks is not empty: it is rewritten to nothing and the measurement is not shown.
    EXPECT_EQ(DimConventions::ShownLengthText("  ", "<", ">", 99), "<>");
}

TEST_F(DefaultStyle, HighlightOnlyForASelectedParameter)
{
    struct Case {
        int32_t pitch, pickName;
        bool highlighted;
    } cases[] = {{5, 5, true}, {5, 6, false}, {0, 0, false}, {-1, -1, false}, {5, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(DimConventions::IsHighlighted(c.pitch, c.pickName), c.highlighted) << c.pitch << "," << c.pickName;
    // A highlighted item gets a depth one greater than a plain one: -8 against -9 for 10.
    EXPECT_EQ(DimConventions::Depth(10, false), -9);
    EXPECT_EQ(DimConventions::Depth(10, true), -8);
}

TEST_F(DefaultStyle, PickNameIsResetAfterTheDrawingAlsoWhenItFails)
{
    GlRecorder rec;
    GlApi::Scope scope(rec);
    // The name is loaded before the drawing runs and -1 is loaded after it, even when the drawing
    // throws; the exception still reaches the caller.
    DimConventions::WithPickName(7, [&] { rec.Begin(GlApi::LINES); });
    EXPECT_THROW(DimConventions::WithPickName(8, [] { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_EQ(rec.Lines(0), QStringList({"LoadName(7)", "Begin(1)", "LoadName(-1)", "LoadName(8)", "LoadName(-1)"}));
}

TEST_F(DefaultStyle, LineWorkPlainAndHighlighted)
{
    GlRecorder rec;
    GlApi::Scope scope(rec);
    const std::vector<DimConventions::Segment> lines = {{10, 0, 20, 0}, {10, 1, 10, 5}};
    // Vertices are shifted by the given origin and drawn at the given z: segment (10,0)-(20,0)
    // with origin (10,0) and z 1 becomes (0,0,1)-(10,0,1).
    DimConventions::DrawLineWork(lines, 10, 0, 1, false);
    EXPECT_EQ(rec.Lines(2), QStringList({"LineWidth(1)", "Disable(2852)", "Color3f(1, 0, 0)", "Begin(1)",
                                         "Vertex3f(0, 0, 1)", "Vertex3f(10, 0, 1)", "Vertex3f(0, 1, 1)",
                                         "Vertex3f(0, 5, 1)", "End()"}));
    rec.Clear();
    // When highlighted, the same vertex batch is issued three times with a different width, colour
    // and stipple state before each pass.
    DimConventions::DrawLineWork(lines, 10, 0, 2, true);
    const QStringList batch = {"Begin(1)",          "Vertex3f(0, 0, 2)", "Vertex3f(10, 0, 2)",
                               "Vertex3f(0, 1, 2)", "Vertex3f(0, 5, 2)", "End()"};
    // Dotted white, black, then 3 wide in magenta, the contrast of the default red.
    QStringList expected = {"LineWidth(1)", "LineStipple(1, 13107)", "Enable(2852)", "Color3f(1, 1, 1)"};
    expected << batch << "Disable(2852)" << "Color3f(0, 0, 0)" << batch << "LineWidth(3)" << "Color3f(1, 0, 1)"
             << batch;
    EXPECT_EQ(rec.Lines(2), expected);

    // A style line colour of -1 highlights in red.
    rec.Clear();
    // With the style colour at -1, the last pass uses red instead of magenta.
    glDimStyle::Current()->lColor = -1;
    DimConventions::DrawLineWork(lines, 0, 0, 2, true);
    EXPECT_EQ(rec.Lines(2).filter("Color3f").last(), "Color3f(1, 0, 0)");
}

TEST_F(DefaultStyle, ArrowsTakeTheStyleSize)
{
    GlRecorder rec;
    GlApi::Scope scope(rec);
    glDimStyle::Current()->GlobalScale = 2;
    // The arrow at (10,5) with origin (10,0) translates to (0,5,1), its angle of π rotates it 180
    // degrees, and GlobalScale 2 gives a size of 3.6, which is 1.8 per unit of global scale.
    DimConventions::DrawArrows({{10, 5, Geo::PI}}, 10, 0, 1);
    EXPECT_EQ(rec.Lines(2).mid(0, 5), QStringList({"LineWidth(1)", "PushMatrix()", "Translatef(0, 5, 1)",
                                                   "Rotatef(180, 0, 0, 1)", "Scalef(3.6, 3.6, 3.6)"}));
}

TEST_F(DefaultStyle, TextAboveALineReadsFromLeftToRight)
{
    const double k = 1.875; // 2.75 / 2 + 0.5
    struct Case {
        const char* what;
        double x1, y1, x2, y2, tilt;
        double x, y, angle;
    } cases[] = {
        {"left to right", 0, -10, 100, -10, 0, 50, -10 + k, 0},
        {"right to left turns", 100, 10, 0, 10, 0, 50, 10 + k, 2 * Geo::PI},
        {"straight up stays", 0, 0, 0, 100, 0, -k, 50, Geo::PI / 2},
        {"straight down turns to read upwards", 0, 100, 0, 0, 0, -k, 50, 3 * Geo::PI / 2 + Geo::PI},
        {"just below the bound", 0, 0, std::cos(1.5707), std::sin(1.5707), 0, 0, 0, 1.5707},
        {"tilted moves along the tilt", 0, 0, 100, 0, Geo::PI / 6, 50 + k * std::sin(Geo::PI / 6),
         k * std::cos(Geo::PI / 6), 0},
    };
    // For a left-to-right line at y -10, the text sits at the midpoint x 50 and k above, at -10 +
    // k. Reversed lines come back with their angle turned by π (2π, 3π/2 + π), so the text still
    // reads left to right or upwards. A tilt moves the offset to (k·sin tilt, k·cos tilt).
    for (const Case& c : cases) {
        const auto p = DimConventions::TextAboveLine(c.x1, c.y1, c.x2, c.y2, c.tilt);
        EXPECT_NEAR(p.angle, c.angle, 1e-12) << c.what;
        if (std::string(c.what) == "just below the bound")
            continue; // only the angle matters there
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.what;
    }
    // The gap follows the global scale.
    glDimStyle::Current()->GlobalScale = 2;
    // The gap doubles with GlobalScale 2: 2 × 1.875 = 3.75 above a line at y 0.
    EXPECT_NEAR(DimConventions::TextAboveLine(0, 0, 10, 0).y, 2 * k, 1e-12);
}
