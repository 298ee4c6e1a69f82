#pragma once
// The rules the pile cap's views share: bars laid at a nominal spacing across a span (with the
// text of the dimension that spans them), the grid of piles under the cap, and where the vertical
// ties stand among the bars. Pure functions of the values they are given.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace PileCapLayout {

// Runs of bars, bar levels, piles or ties are drawn one by one only up to the reinforcement
// sheets' bound (RebSheet::kMostDrawnInRun); the ties of the plan, one stroke each, up to
// kMostTiesDrawn together. One count (the bars across, say) sets runs in several views at once:
// these bounds keep the drawing of the worst values inside a frame's time.
constexpr double kMostTiesDrawn = 10000;
bool Drawn(double count);
inline bool TiesDrawn(double count) { return count <= kMostTiesDrawn; }

// The counts of the schedule are 16-bit whole numbers: a count beyond that range is kept at its
// end instead of wrapping round.
int32_t Short(double count);

// Odd: the remainder on division by 2, taken with the sign of the dividend, is 1 (so -1 is not).
bool IsOdd(double n);

// The regular spaces of a run over the span W at the spacing s: Int((W - 0.03) / s), 0 for a
// spacing not above 0 (or a quotient beyond what a number holds).
double Spaces(double W, double s);

// Bars at the nominal spacing s from p0 over the span W: `count` positions (nothing when there are
// more than Drawn allows, or none), and the dimension text, its odd gaps rounded to dOdd decimals
// (two middle gaps) or dEven decimals (one middle gap).
struct Spacing {
    double n;                      // regular spaces, Spaces(W, s)
    bool exact;                    // the span holds n + 1 spaces
    std::vector<double> positions; // from p0 on
    QString text;
};
Spacing SpacingLayout(double p0, double W, double s, double count, int dOdd, int dEven);
// The usual run: n + extra positions, n the spaces of the span.
Spacing SpacingRun(double p0, double W, double s, double extra, int dOdd, int dEven);

// The piles of one direction stand only when the grid fits: spacing above 0 and above the
// diameter, a positive margin width - rows x spacing - D, and (when asked) a positive diameter.
// The left edges of the rows + 1 piles, from -width/2 on; none when the grid does not fit.
bool PilesFit(double width, double rows, double spacing, double D, bool needDiameter);
std::vector<double> PileLeftEdges(double width, double rows, double spacing, double D);

// Where the ties of one direction stand: every t-th bar (t = 2 .. 5), symmetric about the middle,
// for a run of n regular spaces s over the span W whose far cover line is P.
struct Ties {
    double j = 0;                 // the first tie stands j spaces inside the far cover line
    double count = 0;             // ties in this direction (0 when no rule applies)
    std::vector<double> specials; // 1-based tie indexes after which the special step follows
    double special = 0;           // the special step
    double step = 0;              // t x s
    double s = 0;                 // the bar spacing
};
// Nothing when no rule holds for t and n (a t outside 2..5 included).
std::optional<Ties> TieRule(double t, double n, double s, double W);
// The positions from P - j s towards the near side; nothing when more than kMostTiesDrawn.
std::vector<double> TiePositions(const Ties& ties, double P);

} // namespace PileCapLayout
