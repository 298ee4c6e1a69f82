// The cap beam's edge reinforcing bars: straight bars under the top chord (one from each end past
// the outer pier, one over each inner pier) and one above the bottom chord between the outer
// piers; their rows, details and in-view drawings.
#include "RebCapBeam.h"

#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"
#include "ViewStyle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kGreen = 65280, kWhite = 16777215, kRed = 255;

void Text(glBlock& b, double x, double y, const QString& text, int32_t align)
{
    b.AddDimText(x, y, text, 0, -1, align, 1, -1);
}

// Maps 1 to "a", 2 to "b" and so on; 0 or a negative value gives an empty suffix, which is how the
// first top bar and any bar of its length carry a bare mark.
QString Lettered(int32_t letter) { return letter > 0 ? QString(QChar(u'a' + letter - 1)) : QString(); }

} // namespace

// The A list is checked first, so when both lists hold the item and the order has an A, the B
// skeletons are never counted; 0 comes back when no skeleton in the order carries the bar.
double RebCapBeam::EdgeBarsPerPosition(const QString& item) const
{
    // Both skeleton types may hold the bar; then only the A skeletons count.
    if (m_A类骨架包含钢筋.contains(item) && m_骨架钢筋排列顺序.contains(u'A'))
        return LettersInOrder(u'A', double(m_骨架钢筋排列顺序.size()));
    if (m_B类骨架包含钢筋.contains(item) && m_骨架钢筋排列顺序.contains(u'B'))
        return LettersInOrder(u'B', double(m_骨架钢筋排列顺序.size()));
    return 0;
}

// Half-length of the bar over pier i: half the spacing to the next pier (the last pier uses the
// spacing before it), over k, less 0.6, cut to a tenth of a metre. Example: spacing 5.25, k 1
// gives 2.625 − 0.6 = 2.025, Int(20.25) × 0.1 = 2.0.
double RebCapBeam::TopEdgeHalf(const Layout& g, size_t i) const
{
    const size_t P = g.axes.size() - 1;
    const double h = g.spacings[i < P ? i + 1 : P] / g.k * 0.5 - 0.6;
    return Numbers::Int(h * 10) * 0.1;
}

std::vector<RebCapBeam::TopEdgeBar> RebCapBeam::TopEdgeBarsOf(const Layout& g) const
{
    // The ends sit one cover and one and a half outer diameters in from the cap's skew-lengthened
    // ends, mirrored about the middle.
    const double xs = -m_盖梁宽度 / (2 * g.k) + m_钢筋保护层厚 + 1.5 * OuterDiameterM(), xe = -xs;
    const size_t P = g.axes.size() - 1;
    std::vector<TopEdgeBar> bars;
    // With a single pier one bar spans the whole cap.
    if (P == 0) {
        bars.push_back({xs, xe, g.axes[0], QString()});
        return bars;
    }
    // Bars of one length (to the millimetre) share a letter; the first bar has none.
    std::vector<double> lengths;
    // The first bar runs from the left end to its axis plus u, inner bars run axis ± u, and the
    // last runs from its axis minus u to the right end.
    for (size_t i = 0; i <= P; ++i) {
        const double u = TopEdgeHalf(g, i), x = g.axes[i];
        TopEdgeBar bar{i == 0 ? xs : x - u, i == 0 ? x + u : i == P ? xe : x + u, x, QString()};
        const double length = Numbers::Round(bar.to - bar.from, 3);
        if (i == 0) {
            lengths.push_back(length);
        } else if (i < P) {
            const auto it = std::find(lengths.begin(), lengths.end(), length);
            if (it == lengths.end())
                lengths.push_back(length);
            // An inner bar as long as the first finds index 0 and stays unlettered; each new
            // length gets the next index, so the first new one is "a".
            bar.letter = Lettered(int32_t(std::find(lengths.begin(), lengths.end(), length) - lengths.begin()));
        } else if (m_左悬臂长 != m_右悬臂长) {
            bar.letter = Lettered(int32_t(lengths.size()));
        }
        bars.push_back(bar);
    }
    return bars;
}

bool RebCapBeam::TopEdgeBarRows(glTable& table)
{
    if (!TopEdgeBars())
        return false;
    const Layout g = Geometry();
    const double each = EdgeBarsPerPosition(QStringLiteral("上缘加强筋"));
    const QString unit = RebSheet::CellNumber(RebTables::GetRebWeight(m_主筋直径));
    const double xs = -m_盖梁宽度 / (2 * g.k) + m_钢筋保护层厚 + 1.5 * OuterDiameterM(), xe = -xs;
    const size_t P = g.axes.size() - 1;
    if (P == 0) {
        AppendBarRow(table, QStringLiteral("4"), MainBarText(), (xe - xs) * 100, each, unit);
        return true;
    }
    // Matching only searches rows added from here, so rows already in the table cannot absorb
    // these bars.
    const int32_t first = table.RowS();
    // A repeated length adds its count to column 3 of the existing row instead of adding a row.
    auto addTo = [&](int32_t row) {
        table.Cell(row, 3)->Text = RebSheet::CellNumber(RebSheet::CellValue(table, row, 3) + each);
    };
    int32_t letter = 0;
    for (size_t i = 0; i <= P; ++i) {
        const double u = TopEdgeHalf(g, i), x = g.axes[i];
        if (i == 0) {
            AppendBarRow(table, QStringLiteral("4"), MainBarText(), (x + u - xs) * 100, each, unit);
        } else if (i < P) {
            // Rounding to 0.1 cm matches the millimetre rounding in TopEdgeBarsOf, so rows and
            // drawn letters agree.
            const double cm = Numbers::Round(2 * u * 100, 1);
            int32_t same = -1;
            for (int32_t r = first; r < table.RowS() && same < 0; ++r)
                if (RebSheet::CellValue(table, r, 2) == cm)
                    same = r;
            if (same >= 0) {
                addTo(same);
            } else {
                ++letter;
                AppendBarRow(table, u'4' + Lettered(letter), MainBarText(), 2 * u * 100, each, unit);
            }
        } else if (m_左悬臂长 == m_右悬臂长) {
            addTo(first); // the right end bar equals the left one
        } else {
            ++letter;
            AppendBarRow(table, u'4' + Lettered(letter), MainBarText(), (xe - x + u) * 100, each, unit);
        }
    }
    return true;
}

bool RebCapBeam::BottomEdgeBarRows(glTable& table)
{
    const Layout g = Geometry();
    // The bar spans g.S / k, so it needs at least two piers.
    if (!BottomEdgeBars() || g.axes.size() < 2)
        return false;
    // It takes mark 5 when the top edge bars hold 4.
    AppendBarRow(table, TopEdgeBars() ? QStringLiteral("5") : QStringLiteral("4"), MainBarText(), g.S / g.k * 100,
                 EdgeBarsPerPosition(QStringLiteral("下缘加强筋")),
                 RebSheet::CellNumber(RebTables::GetRebWeight(m_主筋直径)));
    return true;
}

glBlockPtr RebCapBeam::DrawTopEdgeBar(int32_t DetailMode)
{
    auto b = std::make_shared<glBlock>();
    const Layout g = Geometry();
    // The bar lies one outer diameter below the top cover line.
    const double c = m_钢筋保护层厚, y = -c - OuterDiameterM();
    const bool several = g.axes.size() > 1;
    for (const TopEdgeBar& bar : TopEdgeBarsOf(g)) {
        b->AddLine(bar.from, y, bar.to, y, kGreen);
        const double x = bar.axis;
        // Lengths are written at each axis only when several piers and a positive mode are both
        // present; a negative mode with several piers shows the red axis line without them.
        if (several && DetailMode > 0)
            Text(*b, x + 0.5, y + 0.23, ViewStyle::CmTenth(bar.to - bar.from), 7);
        if (DetailMode != 0) {
            b->AddDimRebar(x, y, 0.15, 0.25, 0.7, 0, u'4' + bar.letter, Pick("主筋直径"));
            Text(*b, x + 0.5, y + 0.27, MainBarText(), 1);
            if (several)
                b->AddLine(x, 1, x, -4.5, kRed, 1, 1);
            else
                Text(*b, x + 0.5, y + 0.23, ViewStyle::CmTenth(bar.to - bar.from), 7);
            continue;
        }
        // Welded to the top chord over its first and last 0.1125 m.
        for (int j = 0; j <= 4; ++j) {
            // The five ticks fall 0.0125, 0.0375, … 0.1125 in from each end, joining the top cover
            // line to the bar.
            const double d = 0.0125 + 0.025 * j;
            b->AddLine(bar.from + d, -c, bar.from + d, y, kWhite);
            b->AddLine(bar.to - d, -c, bar.to - d, y, kWhite);
        }
        const QString label = QStringLiteral("N4") + bar.letter;
        Text(*b, bar.to - 0.3, y, label, 7);
        Text(*b, bar.from + 0.3, y, label, 7);
    }
    return b;
}

glBlockPtr RebCapBeam::DrawBottomEdgeBar(int32_t DetailMode)
{
    auto b = std::make_shared<glBlock>();
    const Layout g = Geometry();
    if (g.axes.size() < 2)
        return b;
    // The bar lies one outer diameter above the bottom cover line, centred between the outer
    // piers. Example: Lc 2, Rc 1, k 1 puts mid at 0.5.
    const double k = g.k, y = m_钢筋保护层厚 - m_盖梁中部高 + OuterDiameterM();
    const double mid = (m_左悬臂长 - m_右悬臂长) * 0.5 / k, left = mid - g.S / (2 * k), right = mid + g.S / (2 * k);
    const QString mark = TopEdgeBars() ? QStringLiteral("5") : QStringLiteral("4");
    b->AddLine(left, y, right, y, kGreen);
    if (DetailMode != 0) {
        b->AddDimRebar(mid, y, 0.15, 0.25, 0.7, 0, mark, Pick("主筋直径"));
        Text(*b, mid + 0.5, y + 0.27, MainBarText(), 1);
        Text(*b, mid + 0.5, y + 0.23, ViewStyle::CmTenth(g.S / k), 7);
        return b;
    }
    const double chord = m_钢筋保护层厚 - m_盖梁中部高;
    for (int i = 1; i <= 5; ++i) {
        // Here i runs 1 to 5, so the ticks fall 0.0375 to 0.1375 in from each end.
        const double d = 0.0125 + 0.025 * i;
        b->AddLine(left + d, chord, left + d, y, kWhite);
        b->AddLine(right - d, chord, right - d, y, kWhite);
    }
    Text(*b, left + 0.3, y, u'N' + mark, 1);
    Text(*b, right - 0.3, y, u'N' + mark, 1);
    return b;
}
