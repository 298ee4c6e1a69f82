/*
 * Turns a span, a bar spacing and counts into bar positions with their dimension text, the left
 * edges of a pile grid, and the positions of ties laid every t-th bar. SpacingLayout counts the
 * regular spaces with Spaces. It puts whatever width is left into one middle gap (n even) or two
 * middle gaps (n odd), both in the text and in the positions. TieRule takes the first row of the
 * constant table kRules that matches t and the parity or remainder of n and q = n + 1.
 * TiePositions then steps from the far cover line using that row's counts and steps.
 */
#include "PileCapLayout.h"

#include "Numbers.h"
#include "RebSheet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace PileCapLayout {

// NaN gives 0; any other value is clamped to the 16-bit range and then truncated toward zero, so
// 40000 gives 32767 and -2.7 gives -2.
int32_t Short(double count)
{
    if (std::isnan(count))
        return 0;
    return int32_t(std::clamp(count, -32768.0, 32767.0));
}

bool Drawn(double count) { return RebSheet::DrawnRun(count); }

// fmod keeps the dividend's sign and a fraction stays in the remainder, so -3 (remainder -1) and
// 3.5 (remainder 1.5) are both not odd.
bool IsOdd(double n) { return std::fmod(n, 2) == 1; }

// Taking 0.03 off before dividing makes a span that holds a whole number of spacings give one
// space fewer than W/s. SpacingLayout's exact test then finds n + 1 spaces.
double Spaces(double W, double s)
{
    // Written as !(s > 0) so that a NaN spacing also returns 0.
    if (!(s > 0))
        return 0;
    const double n = Numbers::Int((W - 0.03) / s);
    // An infinite or NaN quotient, as from a huge W, counts as no spaces.
    return std::isfinite(n) ? n : 0;
}

Spacing SpacingLayout(double p0, double W, double s, double count, int dOdd, int dEven)
{
    Spacing out;
    const double n = Spaces(W, s);
    out.n = n;
    out.exact = std::fabs(W - (n + 1) * s) < 0.0001;
    const bool odd = IsOdd(n);
    // With n odd there are k full spaces on each side and two middle gaps, so n = 9 gives k = 4.
    // With n even there is one middle gap, so n = 6 gives k = 3.
    const double k = odd ? Numbers::Int(n / 2) : n / 2;
    const QString spaces = u'x' + Numbers::ToText(s * 100);
    const QString side = Numbers::ToText(k) + spaces;
    // Worked example, W = 2.05 and s = 0.2: n = Int(10.1) = 10, not exact, even, k = 5, so the
    // text is "5x20+5+5x20". In the odd case each of the two middle gaps is (W - 2ks) / 2 times
    // 100, which is why that line multiplies by 50.
    if (out.exact)
        out.text = Numbers::ToText(n + 1) + spaces;
    else if (odd)
        out.text = side + QStringLiteral("+2x") + Numbers::ToText(Numbers::Round((W - 2 * k * s) * 50, dOdd)) + u'+' + side;
    else
        out.text = side + u'+' + Numbers::ToText(Numbers::Round((W - n * s) * 100, dEven)) + u'+' + side;

    // A count below 1, a NaN count, or one beyond the drawing bound yields the text alone with no
    // positions.
    if (!(count >= 1) || !Drawn(count))
        return out;
    // The reservation comes after the Drawn check, so the bound also limits the allocation.
    out.positions.reserve(size_t(count));
    double p = p0;
    for (double i = 0; i < count; ++i) {
        out.positions.push_back(p);
        double step = s;
        if (!out.exact) {
            // Indexes are 0-based, so the middle steps follow positions k and k + 1. For n = 9, k
            // = 4, W = 1.95 and s = 0.2, the steps after positions 4 and 5 are each 0.175, and
            // every other step is 0.2.
            if (odd && (i == k || i == k + 1))
                step = (W - 2 * k * s) / 2;
            else if (!odd && i == k)
                step = W - n * s;
        }
        // Positions past the span keep stepping by s.
        p += step;
    }
    return out;
}

Spacing SpacingRun(double p0, double W, double s, double extra, int dOdd, int dEven)
{
    // The count is n + extra; an extra of 1 places a bar at both ends of the n spaces.
    return SpacingLayout(p0, W, s, Spaces(W, s) + extra, dOdd, dEven);
}

bool PilesFit(double width, double rows, double spacing, double D, bool needDiameter)
{
    // Without needDiameter, D need not be positive, but it still takes part in the margin and
    // spacing tests.
    return (!needDiameter || D > 0) && spacing > 0 && width - rows * spacing - D > 0 && spacing > D;
}

std::vector<double> PileLeftEdges(double width, double rows, double spacing, double D)
{
    std::vector<double> out;
    if (!Drawn(rows + 1))
        return out;
    // e is the width the grid leaves over, split evenly to centre it. With width 5, rows 2,
    // spacing 1.5 and D 1: e = 1, the edges are -2, -0.5 and 1, and the last pile ends at 2,
    // leaving 0.5 on each side.
    const double e = width - rows * spacing - D;
    for (double i = 0; i <= rows; ++i)
        out.push_back(-width / 2 + e / 2 + i * spacing);
    return out;
}

namespace {

double R(double x) { return Numbers::Round(x, 0); }
double I(double x) { return Numbers::Int(x); }

// One line of the rule: for tie step t under a condition on n and q = n + 1, the first tie's
// distance j (in spaces) from the far cover line, the number of ties, the indexes after which the
// special step follows, and that step from the odd middle gap G and the spacing s.
struct Rule {
    int t;
    bool (*when)(double n, double q);
    double j;
    double (*count)(double n, double q);
    std::vector<double> (*specials)(double n, double q);
    double (*special)(double G, double s);
};

// fmod is used so that a q that is not whole has a fractional remainder and so matches no
// remainder rows.
double Mod(double q, double k) { return std::fmod(q, k); }

// Rows are grouped by tie step, from 2 to 5. Within a group, each row's condition splits on the
// parity of n, q or a quotient, or on q's remainder by t.
const std::array<Rule, 28> kRules = {{
    // Every 2nd bar.
    {2, [](double n, double q) { return IsOdd(n) && IsOdd(q / 2); }, 2, [](double, double q) { return R(q / 2 - 1); },
     [](double, double q) { return std::vector<double>{I(q / 4)}; }, [](double G, double) { return G; }},
    {2, [](double n, double q) { return IsOdd(n) && !IsOdd(q / 2); }, 2, [](double, double q) { return R(q / 2 - 1); },
     [](double, double q) { return std::vector<double>{R(q / 4 - 1), R(q / 4 - 1) + 1}; },
     [](double G, double s) { return s + G / 2; }},
    {2, [](double n, double) { return !IsOdd(n) && IsOdd(n / 2); }, 2, [](double, double q) { return R(q / 2 - 1); },
     [](double, double q) { return std::vector<double>{I(q / 4)}; }, [](double G, double s) { return G + 2 * s; }},
    {2, [](double n, double) { return !IsOdd(n) && !IsOdd(n / 2); }, 1, [](double, double q) { return R(q / 2 - 1); },
     [](double, double q) { return std::vector<double>{I(q / 4)}; }, [](double G, double s) { return G + 2 * s; }},
    // Every 3rd bar.
    {3, [](double n, double q) { return Mod(q, 3) == 1 && IsOdd(n); }, 2, [](double n, double) { return R(n / 3); },
     [](double n, double) { return std::vector<double>{R(n / 6 - 0.5), R(n / 6 + 0.5)}; },
     [](double G, double s) { return G / 2 + 2 * s; }},
    {3, [](double n, double q) { return Mod(q, 3) == 1 && !IsOdd(n); }, 2, [](double n, double) { return R(n / 3); },
     [](double n, double) { return std::vector<double>{R(n / 6)}; }, [](double G, double s) { return G + 2 * s; }},
    {3, [](double n, double q) { return Mod(q, 3) == 2 && IsOdd(n); }, 3, [](double n, double) { return R(n / 3); },
     [](double n, double) { return std::vector<double>{I(n / 6)}; }, [](double G, double) { return G; }},
    {3, [](double n, double q) { return Mod(q, 3) == 2 && !IsOdd(n); }, 1, [](double n, double) { return R(n / 3 + 1); },
     [](double n, double) { return std::vector<double>{R(I(n / 6) + 1)}; }, [](double G, double s) { return G + 2 * s; }},
    {3, [](double n, double q) { return Mod(q, 3) == 0 && IsOdd(n); }, 3, [](double, double q) { return R(q / 3 - 1); },
     [](double, double q) { return std::vector<double>{R(q / 6 - 1), R(q / 6)}; },
     [](double G, double s) { return G / 2 + 2 * s; }},
    {3, [](double n, double q) { return Mod(q, 3) == 0 && !IsOdd(n); }, 3, [](double, double q) { return R(q / 3 - 1); },
     [](double, double q) { return std::vector<double>{I(q / 6)}; }, [](double G, double s) { return G + 2 * s; }},
    // Every 4th bar.
    {4, [](double, double q) { return Mod(q, 4) == 0 && !IsOdd(q / 4); }, 4, [](double, double q) { return R(q / 4 - 1); },
     [](double, double q) { return std::vector<double>{R(q / 8 - 1), R(q / 8)}; },
     [](double G, double s) { return G / 2 + 3 * s; }},
    {4, [](double, double q) { return Mod(q, 4) == 0 && IsOdd(q / 4); }, 4, [](double, double q) { return R(q / 4 - 1); },
     [](double, double q) { return std::vector<double>{R(q / 8 - 0.5)}; }, [](double G, double s) { return G + 2 * s; }},
    {4, [](double n, double q) { return Mod(q, 4) == 1 && IsOdd(n / 4 - 1); }, 3, [](double n, double) { return R(n / 4); },
     [](double n, double) { return std::vector<double>{I(n / 8)}; }, [](double G, double s) { return G + 2 * s; }},
    {4, [](double n, double q) { return Mod(q, 4) == 1 && !IsOdd(n / 4 - 1); }, 1,
     [](double n, double) { return R(n / 4 + 1); }, [](double n, double) { return std::vector<double>{R(I(n / 8) + 1)}; },
     [](double G, double s) { return G + 2 * s; }},
    {4, [](double n, double q) { return Mod(q, 4) == 2 && !IsOdd(R((n - 1) / 4)); }, 3,
     [](double n, double) { return R((n - 1) / 4); }, [](double n, double) { return std::vector<double>{R(n / 8 - 0.5)}; },
     [](double G, double s) { return G + 2 * s; }},
    {4, [](double n, double q) { return Mod(q, 4) == 2 && IsOdd(R((n - 1) / 4)); }, 3,
     [](double n, double) { return R((n - 1) / 4); },
     [](double n, double) { return std::vector<double>{I(n / 8), I(n / 8) + 1}; },
     [](double G, double s) { return G / 2 + 3 * s; }},
    {4, [](double n, double q) { return Mod(q, 4) == 3 && IsOdd((n - 2) / 4 - 1); }, 4,
     [](double n, double) { return R((n - 2) / 4); }, [](double n, double) { return std::vector<double>{I(n / 8)}; },
     [](double G, double s) { return G + 2 * s; }},
    {4, [](double n, double q) { return Mod(q, 4) == 3 && !IsOdd((n - 2) / 4 - 1); }, 2,
     [](double n, double) { return R((n - 2) / 4 + 1); },
     [](double n, double) { return std::vector<double>{R(I(n / 8) + 1)}; }, [](double G, double s) { return G + 2 * s; }},
    // Every 5th bar.
    {5, [](double, double q) { return Mod(q, 5) == 0 && !IsOdd(q / 5); }, 5, [](double, double q) { return R(q / 5 - 1); },
     [](double, double q) { return std::vector<double>{R(q / 10 - 1), R(q / 10)}; },
     [](double G, double s) { return G / 2 + 4 * s; }},
    {5, [](double, double q) { return Mod(q, 5) == 0 && IsOdd(q / 5); }, 5, [](double, double q) { return R(q / 5 - 1); },
     [](double, double q) { return std::vector<double>{R(q / 10 - 0.5)}; }, [](double G, double s) { return G + 4 * s; }},
    {5, [](double n, double q) { return Mod(q, 5) == 1 && !IsOdd(n); }, 3, [](double n, double) { return R(n / 5); },
     [](double n, double) { return std::vector<double>{I(n / 10)}; }, [](double G, double s) { return G + 4 * s; }},
    {5, [](double n, double q) { return Mod(q, 5) == 1 && IsOdd(n); }, 3, [](double n, double) { return R(n / 5); },
     [](double n, double) { return std::vector<double>{I(n / 10), I(n / 10) + 1}; },
     [](double G, double s) { return G / 2 + 4 * s; }},
    {5, [](double n, double q) { return Mod(q, 5) == 2 && !IsOdd(n); }, 1,
     [](double n, double) { return R((n - 1) / 5 + 1); },
     [](double n, double) { return std::vector<double>{R(I((n - 1) / 10) + 1)}; },
     [](double G, double s) { return G + 4 * s; }},
    {5, [](double n, double q) { return Mod(q, 5) == 2 && IsOdd(n); }, 1,
     [](double n, double) { return R((n - 1) / 5 + 1); },
     [](double n, double) { return std::vector<double>{R(n / 10), R(n / 10) + 1}; },
     [](double G, double s) { return G / 2 + 4 * s; }},
    {5, [](double n, double q) { return Mod(q, 5) == 3 && !IsOdd(n); }, 4, [](double n, double) { return R((n - 2) / 5); },
     [](double n, double) { return std::vector<double>{I((n - 2) / 10)}; }, [](double G, double s) { return G + 4 * s; }},
    {5, [](double n, double q) { return Mod(q, 5) == 3 && IsOdd(n); }, 4, [](double n, double) { return R((n - 2) / 5); },
     [](double n, double) { return std::vector<double>{I((n - 2) / 10), I((n - 2) / 10) + 1}; },
     [](double G, double s) { return G / 2 + 4 * s; }},
    {5, [](double n, double q) { return Mod(q, 5) == 4 && !IsOdd(n); }, 2,
     [](double n, double) { return R((n - 3) / 5 + 1); },
     [](double n, double) { return std::vector<double>{R(I((n - 3) / 10) + 1)}; },
     [](double G, double s) { return G + 4 * s; }},
    {5, [](double n, double q) { return Mod(q, 5) == 4 && IsOdd(n); }, 2,
     [](double n, double) { return R((n - 3) / 5 + 1); },
     [](double n, double) { return std::vector<double>{R(n / 10), R(n / 10) + 1}; },
     [](double G, double s) { return G / 2 + 4 * s; }},
}};

} // namespace

// Example: t = 2, n = 7, q = 8. Because 7 is odd and q / 2 = 4 is even, the second row applies: j
// = 2, count R(3) = 3, specials {1, 2}, special s + G / 2.
std::optional<Ties> TieRule(double t, double n, double s, double W)
{
    const double q = n + 1;
    for (const Rule& r : kRules) {
        // r.t is whole, so a t that is not whole or lies outside 2..5 matches no row and yields
        // nullopt.
        if (r.t != t || !r.when(n, q))
            continue;
        Ties out;
        out.j = r.j;
        // A run too short for a single space would give a negative number of ties.
        out.count = std::max(r.count(n, q), 0.0);
        out.specials = r.specials(n, q);
        // G is the middle width left after Int(n / 2) full spaces on each side, the same width
        // SpacingLayout splits into its two odd middle gaps.
        const double G = W - 2 * Numbers::Int(n / 2) * s;
        out.special = r.special(G, s);
        out.step = t * s;
        out.s = s;
        return out;
    }
    return std::nullopt;
}

std::vector<double> TiePositions(const Ties& ties, double P)
{
    std::vector<double> out;
    if (!TiesDrawn(ties.count))
        return out;
    // The first tie stands j spacings inside P, and the following ties run toward smaller
    // coordinates, because p is decreased.
    double p = P - ties.j * ties.s;
    // The index is 1-based to match the rule's specials. A count of 0 gives no ties, and a count
    // that is not whole is passed by the loop at its whole part.
    for (double i = 1; i <= ties.count; ++i) {
        out.push_back(p);
        // After each tie listed in specials the special step is used instead of t × s; this keeps
        // the ties symmetric across the uneven middle.
        const bool special = std::find(ties.specials.begin(), ties.specials.end(), i) != ties.specials.end();
        p -= special ? ties.special : ties.step;
    }
    return out;
}

} // namespace PileCapLayout
