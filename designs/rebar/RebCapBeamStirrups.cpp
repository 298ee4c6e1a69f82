// The cap beam's stirrups: the groups across the thickness with their widths, how many stand
// along the cap (densified over the columns, standard between them, at the cantilever spacing
// beyond) and how high those standing on the soffit slopes are; their schedule rows.
#include "RebCapBeam.h"

#include "BarEnds.h"
#include "Geo.h"
#include "Numbers.h"
#include "RebSheet.h"
#include "RebTables.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

void RebCapBeam::ClassifyStirrup(const Layout& g, double x, int32_t pier, bool left, SlopeTally& tally,
                                 const StirrupVisitor& visit) const
{
    // The vertical from the top cover line to the bottom one meets the slope (its end points
    // included): the stirrup stands on it and is as high as the crossing is deep.
    const double c = m_钢筋保护层厚;
    const glLine& slope = left ? *g.cover.leftSlope : *g.cover.rightSlope;
    // A position well beside the slope cannot meet it: a long cap's many densified positions over
    // its inner piers are told apart without measuring.
    const double a = slope.sPtX(), b = slope.ePtX();
    const double margin = 1e-9 * (1 + std::fabs(a) + std::fabs(b));
    bool onSlope = false;
    double height = 0;
    if (x >= std::min(a, b) - margin && x <= std::max(a, b) + margin) {
        glLine v;
        v.setsPtX(x);
        v.setsPtY(-c);
        v.setePtX(x);
        v.setePtY(c - m_盖梁中部高);
        onSlope = v.Trim(left ? g.cover.leftSlope : g.cover.rightSlope, true);
        height = onSlope ? v.GetLength() : 0;
    }
    if (onSlope) {
        tally.slope += 1;
        tally.sum += height;
    } else {
        tally.full += 1;
    }
    if (visit)
        visit({x, pier, left, onSlope, height});
}

void RebCapBeam::ClassifyRun(const Layout& g, double x, double step, double first, double last,
                             std::optional<double> end, int32_t pier, bool left, SlopeTally& tally,
                             const StirrupVisitor& visit) const
{
    const double dir = step < 0 ? -1 : 1, pitch = std::fabs(step);
    auto at = [&](double j) { return dir < 0 ? x - j * pitch : x + j * pitch; };
    auto beyond = [&](double j) { return dir < 0 ? at(j) <= *end : at(j) >= *end; };
    if (!(last >= first))
        return;
    // The run stops before its first position at or beyond the end: found from an estimate and
    // settled by the same comparison a walk along the run makes.
    if (end) {
        double stop = std::floor(dir * (*end - x) / pitch);
        stop = std::isfinite(stop) ? std::clamp(stop, first, last + 1) : first;
        while (stop > first && beyond(stop - 1))
            --stop;
        while (stop <= last && !beyond(stop))
            ++stop;
        last = stop - 1;
        if (last < first)
            return;
    }
    // Only the positions within two spacings of the slope's span are looked at one by one; the
    // others stand clear of it at full height (a long run's thousands are counted at once).
    const glLine& slope = left ? *g.cover.leftSlope : *g.cover.rightSlope;
    const double ja = dir * (slope.sPtX() - x) / pitch, jb = dir * (slope.ePtX() - x) / pitch;
    double from = std::floor(std::min(ja, jb)) - 2, to = std::ceil(std::max(ja, jb)) + 2;
    if (!std::isfinite(from) || !std::isfinite(to)) {
        from = first;
        to = last;
    }
    from = std::max(from, first);
    to = std::min(to, last);
    const double near = to >= from ? to - from + 1 : 0;
    tally.full += last - first + 1 - near;
    for (double j = from; j <= to; ++j)
        ClassifyStirrup(g, at(j), pier, left, tally, visit);
}

RebCapBeam::StandardZone RebCapBeam::StandardZoneOf(double z) const
{
    const double ss = m_箍筋标准间距;
    const double ratio = z / ss;
    const double R = Numbers::Round(ratio, 0);
    if (std::fabs(ratio - R) < 0.0001)
        return {true, R, 0, false};
    const double f = (z - ss) * 0.5 / ss;
    const double i = Numbers::Int(f);
    return {false, i, z - 2 * i * ss, f - i > 0.4};
}

double RebCapBeam::StandardZoneStirrups(double z) const
{
    const StandardZone s = StandardZoneOf(z);
    return s.whole ? s.count : 2 * s.count + (s.middle ? 1 : 0);
}

RebCapBeam::StirrupCounts RebCapBeam::CountStirrups(const StirrupVisitor& visit) const
{
    const Layout g = Geometry();
    const double W = m_盖梁宽度, c = m_钢筋保护层厚, Hm = m_盖梁中部高, sd = m_箍筋加密间距, sc = m_悬臂箍筋间距;
    const double m = Numbers::Round(m_柱顶箍筋加密段长 / sd, 0);
    const double e = (W - m_左悬臂长 - m_右悬臂长 - g.S) * 0.5;
    const size_t P = g.axes.size() - 1;
    StirrupCounts q;
    SlopeTally tally;
    auto classify = [&](double x, int32_t pier, bool left) { ClassifyStirrup(g, x, pier, left, tally, visit); };
    for (size_t i = 0; i <= P; ++i) {
        const double x = g.axes[i];
        // The first pier's densified zone ends at the left end's cover, the last one's at the right.
        ClassifyRun(g, x, -sd, 0, m, i == 0 ? std::optional<double>(-W / 2 + c) : std::nullopt, int32_t(i), true,
                    tally, visit);
        ClassifyRun(g, x, sd, 1, m, i == P ? std::optional<double>(W / 2 - c) : std::nullopt, int32_t(i), false,
                    tally, visit);
        if (i >= 1) {
            const double z = g.spacings[i] - 2 * m * sd;
            if (z > 0)
                q.q1 += StandardZoneStirrups(z);
        }
    }
    const double leftEnd = e + m_左悬臂长 - c - m * sd;
    if (leftEnd > sc)
        for (double t = 1; t <= Numbers::Int(leftEnd / sc); ++t)
            classify(g.axes[0] - m * sd - t * sc, -1, true);
    const double rightEnd = e + m_右悬臂长 - c - m * sd;
    if (rightEnd > sc)
        for (double t = 1; t <= Numbers::Int(rightEnd / sc); ++t)
            classify(g.axes[P] + m * sd + t * sc, -1, false);
    const double D2 = (m_主筋直径 + m_箍筋直径) / 1000;
    q.q1 += tally.full;
    q.q2 = tally.slope;
    q.h1 = Hm - 2 * c + D2;
    if (q.q2 > 0)
        q.h2 = tally.sum / q.q2 + D2;
    return q;
}

RebCapBeam::StirrupCounts RebCapBeam::CountStirrupsSkewed(const StirrupVisitor& visit) const
{
    const Layout g = Geometry();
    const double k = g.k, T = m_盖梁厚度, c = m_钢筋保护层厚, Hm = m_盖梁中部高, sd = m_箍筋加密间距;
    const double m = Numbers::Round(m_柱顶箍筋加密段长 / sd, 0);
    const double e = (m_盖梁宽度 - m_左悬臂长 - m_右悬臂长 - g.S) * 0.5;
    const size_t P = g.axes.size() - 1;
    StirrupCounts q;
    double tg = std::tan((90 - m_斜交角度) * Geo::PI / 180);
    if (tg > 10)
        tg = 10;
    // Between the piers: the densified stirrups on the sides facing a neighbour, none on the axis,
    // and the standard zones.
    for (size_t i = 0; i <= P; ++i) {
        q.q1 += (i > 0 ? m : 0) + (i < P ? m : 0);
        if (i >= 1) {
            const double z = g.spacings[i] / k - 2 * m * sd;
            if (z > 0)
                q.q1 += StandardZoneStirrups(z);
        }
    }
    // Square to the cap on the outer side of each outer pier, as the plan draws them; added as
    // they come, also when the skew leaves none or fewer.
    const double e1 = Numbers::Int((e / k - std::fabs((T / 2 - c) * tg)) / sd) + 1;
    q.q1 += 2 * e1;
    // The end zones at the densified spacing, from the outer pier's axis outward.
    SlopeTally tally;
    auto zone = [&](double from, double length, double direction, bool left) {
        if (!(length > sd))
            return;
        const double last = Numbers::Int(length / sd);
        for (double j = 0; j <= last; ++j)
            ClassifyStirrup(g, from + direction * j * sd, -1, left, tally, visit);
    };
    zone(g.axes[0], (e + m_左悬臂长) / k - c, -1, true);
    zone(g.axes[P], (e + m_右悬臂长) / k - c, 1, false);
    const double D2 = (m_主筋直径 + m_箍筋直径) / 1000;
    q.q2 = tally.full;
    q.q3 = tally.slope;
    q.h1 = q.h2 = Hm - 2 * c + D2;
    if (q.q3 > 0)
        q.h3 = tally.sum / q.q3 + D2;
    return q;
}

std::vector<RebCapBeam::StirrupGroup> RebCapBeam::StirrupGroupsOf(const Layout& g) const
{
    std::vector<StirrupGroup> groups;
    const QString layout = ParseStirrupLayout();
    if (layout.isEmpty())
        return groups;
    const double T = m_盖梁厚度, c = m_钢筋保护层厚, a = g.pitch;
    const double r = BarEnds::OuterDiameter(m_主筋直径) / 1000 * 0.5;
    std::vector<double> widths; // distinct, rounded to 6 decimals, in layout order
    for (const QString& piece : layout.split(u',')) {
        const QStringList ends = piece.split(u'-');
        StirrupGroup s{};
        s.first = ends[0].toDouble();
        s.last = ends[1].toDouble();
        s.left = -T / 2 + c + (s.first - 1) * a - r;
        // A group ending one position short of the last reaches the far cover all the same.
        const double right = s.last == g.n ? T / 2 - c + r : -T / 2 + c + (s.last - 1) * a + r;
        s.width = right - s.left;
        const double rounded = Numbers::Round(s.width, 6);
        const auto it = std::find(widths.begin(), widths.end(), rounded);
        s.letter = int32_t(it - widths.begin()) + 1;
        if (it == widths.end())
            widths.push_back(rounded);
        groups.push_back(s);
    }
    if (widths.size() == 1)
        for (StirrupGroup& s : groups)
            s.letter = 0;
    return groups;
}

bool RebCapBeam::StirrupRows(glTable& table)
{
    const Layout g = Geometry();
    const std::vector<StirrupGroup> groups = StirrupGroupsOf(g);
    if (groups.empty())
        return false;
    const double c0 = StirrupMark();
    const bool square = g.k == 1;
    const StirrupCounts q = square ? CountStirrups() : CountStirrupsSkewed();
    // The end-zone stirrups of a skewed cap stand square to it, wider by 1/k.
    struct Kind {
        double count, height, widthOver;
    };
    std::vector<Kind> kinds = {{q.q1, q.h1, 1}, {q.q2, q.h2, square ? 1 : g.k}};
    if (!square)
        kinds.push_back({q.q3, q.h3, g.k});
    // One row per kind and distinct width, the width's groups counted together.
    const QString diameter = RebTables::DiameterText(m_箍筋直径);
    const QString unit = RebSheet::CellNumber(RebTables::GetRebWeight(m_箍筋直径));
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        int32_t written = 0;
        for (const StirrupGroup& s : groups) {
            if (s.letter != 0 && s.letter <= written)
                continue;
            double groupsOfWidth = 0;
            for (const StirrupGroup& o : groups)
                groupsOfWidth += o.letter == s.letter ? 1 : 0;
            const Kind& k = kinds[kind];
            const QString mark = Numbers::ToText(c0 + double(kind)) +
                                 (s.letter > 0 ? QString(QChar(u'a' + s.letter - 1)) : QString());
            AppendBarRow(table, mark, diameter, (k.height + s.width / k.widthOver) * 2 * 100 + 44,
                         k.count * groupsOfWidth, unit);
            written = s.letter;
            if (s.letter == 0)
                break;
        }
    }
    return true;
}
