// The cap beam's welded skeletons A and B in elevation: the bars each kind holds, the pier axes,
// and the two dimension rows along the top that fix the bend points and the bar ends.
#include "RebCapBeam.h"

#include "Numbers.h"
#include "RebCapBeamStyle.h"
#include "ViewStyle.h"

#include <vector>

using namespace RebCapBeamStyle;

namespace {

// The index of each mark is the j passed to DrawBentBarOf, and the position that the dimension
// rows multiply by the bent-bar spacing.
const char* const kBentMarks[] = {"N3a", "N3b", "N3c"};

} // namespace

glBlockPtr RebCapBeam::DrawSkeleton(bool IsSkeletonB)
{
    auto b = std::make_shared<glBlock>();
    const Skeleton type = IsSkeletonB ? Skeleton::B : Skeleton::A;
    auto member = [&](const char* item) { return HeldBySkeleton(type, QString::fromUtf8(item)); };
    const bool top = member("上缘加强筋"), bottom = member("下缘加强筋");
    std::vector<int32_t> bent; // the positions (0 N3a, 1 N3b, 2 N3c) of the member bent-up bars
    for (int32_t j = 0; j < 3; ++j)
        if (member(kBentMarks[j]))
            bent.push_back(j);
    auto add = [&](const glBlockPtr& bars) { b->AddBlock(bars, false); };
    auto bentBars = [&] {
        for (const int32_t j : bent)
            add(DrawBentBarOf(j, 0));
    };
    // Both kinds add the same bars. Only the order in which they are added to the block differs.
    if (!IsSkeletonB) {
        if (top)
            add(DrawTopEdgeBar(0));
        if (bottom)
            add(DrawBottomEdgeBar(0));
        add(DrawN1Bar(0));
        add(DrawN2Bar(0));
        bentBars();
    } else {
        add(DrawN1Bar(0));
        add(DrawN2Bar(0));
        bentBars();
        if (top)
            add(DrawTopEdgeBar(0));
        if (bottom)
            add(DrawBottomEdgeBar(0));
    }

    const Layout g = Geometry();
    const double k = g.k, c = m_钢筋保护层厚, D = OuterDiameterM(), bs = m_弯起钢筋间距;
    // Example: width 10, k 1, cover 0.05 and D 0.03 give 4.92 on each side of the centre.
    const double end = m_盖梁宽度 / (2 * k) - c - D; // the N1 legs
    const bool U = IsSkeletonB && top;                // the top-edge bars shorten the N1 ends
    // m is the index of the last pier axis. The outer pier distance applies at axis 0 and axis m,
    // and the inner one between them.
    const size_t m = g.axes.size() - 1;
    auto dim = [&](double x1, double x2, double offset, const QString& value, int32_t pick, bool shrink = false) {
        b->AddDimLinear(x1, 0, x2, 0, offset, value, pick, 0, QString(), QString(), shrink);
    };
    auto tenth = [](double v) { return ViewStyle::CmTenth(v); };
    const int32_t outer = Pick("墩顶外侧距离"), inner = Pick("墩顶内侧距离");
    for (size_t i = 0; i <= m; ++i) {
        // span is the distance back to the previous axis along the drawing. It is zero at the
        // first axis.
        const double x = g.axes[i], span = i > 0 ? g.spacings[i] / k : 0;
        const double left = i == 0 ? m_墩顶外侧距离 : m_墩顶内侧距离, right = i == m ? m_墩顶外侧距离 : m_墩顶内侧距离;
        b->AddLine(x, 0.2, x, -m_盖梁中部高 - 0.2, kRed, 1, 1);

        // First row: the bend points of the member bent-up bars.
        if (!bent.empty()) {
            const double j1 = bent.front(), jq = bent.back();
            const bool n3a = bent.front() == 0;
            // The parameter pick is attached only when N3a is the first member bar, since only
            // then is the distance the plain pier distance.
            dim(x, x - left - j1 * bs, 8, ViewStyle::Cm(left + j1 * bs), n3a ? (i == 0 ? outer : inner) : -1);
            dim(x, x + right + j1 * bs, -8, ViewStyle::Cm(right + j1 * bs), n3a ? (i == m ? outer : inner) : -1);
            for (size_t q = 1; q < bent.size(); ++q) {
                const double a = bent[q - 1], z = bent[q];
                // Only neighbouring marks are exactly one spacing apart and get the spacing pick.
                // N3a with N3c shows 2·bs without one.
                const int32_t pick = z - a == 1 ? Pick("弯起钢筋间距") : -1;
                dim(x - left - a * bs, x - left - z * bs, 8, ViewStyle::Cm((z - a) * bs), pick);
                dim(x + right + a * bs, x + right + z * bs, -8, ViewStyle::Cm((z - a) * bs), pick);
            }
            if (i == 0)
                dim(x - left - jq * bs, -end, 8, tenth(x - left - jq * bs + end), -1);
            if (i == m)
                dim(x + right + jq * bs, end, -8, tenth(end - x - right - jq * bs), -1);
            // The middle of a span is what the bent bars on both sides leave. Span 6, left 0.5, jq
            // 1 and bs 0.1 give 6 − 1 − 0.2 = 4.8.
            if (i > 0)
                dim(x - left - jq * bs, g.axes[i - 1] + left + jq * bs, 8, tenth(span - 2 * left - 2 * jq * bs), -1);
        } else {
            // Without bent-up bars, the first row only measures from the axes to the bar ends and
            // from axis to axis.
            if (i == 0)
                dim(x, -end, 8, tenth(end + x), -1);
            if (i == m)
                dim(x, end, -8, tenth(end - x), -1);
            if (i > 0)
                dim(x, x - span, 8, tenth(span), -1);
        }

        // Second row: the bar ends and, in B with the top-edge bars, their reach from the piers.
        const double edge = end - 0.5 * D; // the top-edge bars' ends
        if (i == 0) {
            // In B with top-edge bars, each end is split into the half-diameter step to the N1 end
            // and the rest up to the axis. The split dimensions are drawn with the shrink flag.
            if (U) {
                dim(-edge, -end, 14, tenth(0.5 * D), -1, true);
                dim(x, -edge, 14, tenth(edge + x), -1, true);
            } else {
                dim(x, -end, 14, tenth(end + x), -1);
            }
        }
        if (i == m) {
            if (U) {
                dim(edge, end, -14, tenth(0.5 * D), -1, true);
                dim(x, edge, -14, tenth(edge - x), -1, true);
            } else {
                dim(x, end, -14, tenth(end - x), -1);
            }
        }
        if (i > 0) {
            if (U) {
                // Half the span less 0.6, cut to tenths through Numbers::Int. A spacing of 6 with
                // k 1 gives (3 − 0.6) = 2.4.
                const double reach = Numbers::Int((g.spacings[i] * 0.5 / k - 0.6) * 10) * 0.1;
                dim(x, x - reach, 14, tenth(reach), -1, true);
                dim(x - span + reach, x - span, 14, tenth(reach), -1, true);
                // The rest of the span between the two reaches: 6 − 2·2.4 = 1.2 in the example
                // above.
                dim(x - reach, g.axes[i - 1] + reach, 14, tenth(span - 2 * reach), -1, true);
            } else {
                dim(x, x - span, 14, tenth(span), -1);
            }
        }
    }
    return b;
}
