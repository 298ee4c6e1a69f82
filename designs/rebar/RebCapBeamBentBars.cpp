// The cap beam's bent-up bars N3a, N3b and N3c: which skeleton carries them and at which levels,
// the layout over the piers (bend points, legs, feet, end pieces, bottom runs) with its lengths,
// and their schedule rows.
#include "RebCapBeam.h"

#include "Geo.h"
#include "Numbers.h"

#include <cmath>

namespace {

const char* const kMarks[] = {"3a", "3b", "3c"};

QString MarkName(int32_t index) { return u'N' + QString::fromLatin1(kMarks[index]); }

} // namespace

std::optional<RebCapBeam::BentBarLevels> RebCapBeam::BentBarLevelsOf(int32_t index) const
{
    const Skeleton type = SkeletonOfBentBar(MarkName(index));
    if (type == Skeleton::None)
        return std::nullopt;
    auto held = [&](const QString& item) { return HeldBySkeleton(type, item) ? 1 : 0; };
    auto through = [&](int32_t i) { return held(MarkName(i)) && m_N3钢筋类型[size_t(i)] == 0 ? 1 : 0; };
    const int32_t topEdge = held(QStringLiteral("上缘加强筋")), bottomEdge = held(QStringLiteral("下缘加强筋"));
    // From the top down: top-edge bar, N3c, N3b, N3a; from the bottom up: bottom-edge bar, then
    // N3a, N3b, N3c, a lower bent-up bar taking a level only when it runs through.
    BentBarLevels l{};
    l.index = index;
    l.cut = m_N3钢筋类型[size_t(index)] != 0;
    l.top = 1 + topEdge;
    for (int32_t above = 2; above > index; --above)
        l.top += held(MarkName(above));
    l.bottom = 1 + bottomEdge;
    for (int32_t below = 0; below < index; ++below)
        l.bottom += through(below);
    return l;
}

RebCapBeam::BentBarLayout RebCapBeam::LayBentBar(const BentBarLevels& levels) const
{
    const Layout g = Geometry();
    const double od = OuterDiameterM(), c = m_钢筋保护层厚, h = m_弯起钢筋弯钩长;
    const glLine& Bm = *g.cover.middle;
    const glLinePtr QL = g.cover.leftSlope->Offset(-od), QR = g.cover.rightSlope->Offset(od);
    auto bottomLine = [&](int32_t level) {
        auto l = std::make_shared<glLine>();
        l->setsPtX(Bm.sPtX());
        l->setsPtY(Bm.sPtY() + level * od);
        l->setePtX(Bm.ePtX());
        l->setePtY(Bm.ePtY() + level * od);
        return l;
    };
    const glLinePtr innerBottom = bottomLine(levels.bottom), outerBottom = bottomLine(1);
    const double yt = -c - levels.top * od;
    const size_t m = g.axes.size() - 1;

    // A leg from its bend point at `angle`, 1 m long until it finds its foot: on the bottom bar
    // line, else on the cantilever's bar line, else nowhere.
    auto leg = [&](double x, double angle, const glLinePtr& bottom, const glLinePtr& cantilever) {
        const Geo::Point3 end = Geo::PolarPoint(x, yt, angle, 1);
        glLine l;
        l.setsPtX(x);
        l.setsPtY(yt);
        l.setePtX(end[0]);
        l.setePtY(end[1]);
        BentLeg out{};
        out.foot = l.Trim(bottom, true) ? Foot::BottomLine : l.Trim(cantilever, true) ? Foot::Cantilever : Foot::None;
        out.leg = {l.sPtX(), l.sPtY(), l.ePtX(), l.ePtY()};
        return out;
    };
    // An end piece of length h from the foot along the cantilever's bar line toward the cap end.
    auto alongCantilever = [&](const BentLeg& l, const glLine& line) {
        const Geo::Point3 f = Geo::PolarPoint(l.leg.x2, l.leg.y2, line.GetAngle(), -h);
        return Segment{l.leg.x2, l.leg.y2, f[0], f[1]};
    };

    BentBarLayout out{};
    out.piers.reserve(m + 1);
    BentPier* previous = nullptr;
    for (size_t i = 0; i <= m; ++i) {
        BentPier p{};
        p.axis = g.axes[i];
        p.dL = levels.index * m_弯起钢筋间距 + (i == 0 ? m_墩顶外侧距离 : m_墩顶内侧距离);
        p.dR = levels.index * m_弯起钢筋间距 + (i == m ? m_墩顶外侧距离 : m_墩顶内侧距离);
        p.top = {p.axis - p.dL, yt, p.axis + p.dR, yt};

        p.left = leg(p.axis - p.dL, 1.25 * Geo::PI, i > 0 ? innerBottom : outerBottom, QL);
        const double leftLeg = p.left.leg.Length();
        switch (p.left.foot) {
        case Foot::BottomLine:
            if (!levels.cut && previous && previous->right.foot == Foot::BottomLine) {
                // The previous pier's bottom piece runs on to this foot.
                previous->right.piece.reset();
                p.runBefore = Segment{previous->right.leg.x2, previous->right.leg.y2, p.left.leg.x2, p.left.leg.y2};
                out.through += leftLeg + p.runBefore->Length();
            } else {
                p.left.piece = Segment{p.left.leg.x2, p.left.leg.y2, p.left.leg.x2 - h, p.left.leg.y2};
            }
            break;
        case Foot::Cantilever:
            p.left.piece = alongCantilever(p.left, *QL);
            out.through += leftLeg + h;
            break;
        case Foot::None:
            out.through += leftLeg + h;
            break;
        }

        p.right = leg(p.axis + p.dR, -Geo::PI / 4, i < m ? innerBottom : outerBottom, QR);
        const double rightLeg = p.right.leg.Length();
        switch (p.right.foot) {
        case Foot::BottomLine:
            p.right.piece = Segment{p.right.leg.x2, p.right.leg.y2, p.right.leg.x2 + h, p.right.leg.y2};
            out.through += rightLeg;
            break;
        case Foot::Cantilever:
            p.right.piece = alongCantilever(p.right, *QR);
            out.through += rightLeg + h;
            break;
        case Foot::None:
            out.through += rightLeg;
            break;
        }
        out.through += p.dL + p.dR;
        p.length = p.dL + p.dR + leftLeg + rightLeg + 2 * h;
        out.piers.push_back(p);
        previous = &out.piers.back();
    }
    out.first = out.piers.front().length;
    out.last = out.piers.back().length;
    out.mid = m >= 2 ? out.piers[m - 1].length : 0;
    return out;
}

bool RebCapBeam::BentBarRows(glTable& table, const BentBarLevels& levels)
{
    const BentBarLayout lay = LayBentBar(levels);
    const double first = levels.cut ? lay.first : lay.through;
    if (!(first > 0))
        return false;
    // Counted by the row's mark in the lists (not the N-name the levels are found by), over the
    // letters of the bar positions.
    const QString mark = QString::fromLatin1(kMarks[levels.index]);
    const double positions = Geometry().positions;
    const double N = m_A类骨架包含钢筋.contains(mark)   ? LettersInOrder(u'A', positions)
                     : m_B类骨架包含钢筋.contains(mark) ? LettersInOrder(u'B', positions)
                                                         : 0;
    const QString unit = table.Cell(1, 5) ? table.Cell(1, 5)->Text : QString();
    AppendBarRow(table, mark, MainBarText(), first * 100, N, unit);
    if (!levels.cut)
        return true;
    const double interior = N * (double(lay.piers.size()) - 2);
    if (std::fabs(lay.first - lay.last) >= 0.001) {
        AppendBarRow(table, mark + u'\'', MainBarText(), lay.last * 100, N, unit);
        if (lay.mid > 0)
            AppendBarRow(table, mark + QStringLiteral("''"), MainBarText(), lay.mid * 100, interior, unit);
    } else {
        // Both end bars alike: one row for the two of them (a single pier's bar counted twice).
        table.Cell(table.RowS() - 1, 3)->Text = Numbers::ToText(2 * N);
        if (lay.mid > 0)
            AppendBarRow(table, mark + u'\'', MainBarText(), lay.mid * 100, interior, unit);
    }
    return true;
}

bool RebCapBeam::N3aRows(glTable& table)
{
    const auto l = BentBarLevelsOf(0);
    return l && BentBarRows(table, *l);
}

bool RebCapBeam::N3bRows(glTable& table)
{
    const auto l = BentBarLevelsOf(1);
    return l && BentBarRows(table, *l);
}

bool RebCapBeam::N3cRows(glTable& table)
{
    const auto l = BentBarLevelsOf(2);
    return l && BentBarRows(table, *l);
}
