// The cap beam's bent-up bars drawn from their layout over the piers: as they lie in an elevation
// (bar lines, weld marks, the label on every leg) or as the dimensioned detail of the sheet
// (every segment's length, a slope triangle at every leg, the callouts with the bar lengths).
#include "RebCapBeam.h"

#include "Geo.h"
#include "Numbers.h"
#include "RebCapBeamStyle.h"
#include "ViewStyle.h"

#include <cmath>

using namespace RebCapBeamStyle;

namespace {

const char* const kMarks[] = {"3a", "3b", "3c"};

// The direction of a segment from its second point back to its first, 0 to 2 pi: the direction
// of the cantilever bar line an end piece runs back along.
double BackAngle(const RebCapBeam::Segment& s)
{
    const double a = std::atan2(s.y1 - s.y2, s.x1 - s.x2);
    return a < 0 ? a + 2 * Geo::PI : a;
}

void Line(glBlock& b, const RebCapBeam::Segment& s, int32_t color = kGreen)
{
    b.AddLine(s.x1, s.y1, s.x2, s.y2, color);
}

} // namespace

glBlockPtr RebCapBeam::DrawN3aBar(int32_t DetailMode) { return DrawBentBarOf(0, DetailMode); }
glBlockPtr RebCapBeam::DrawN3bBar(int32_t DetailMode) { return DrawBentBarOf(1, DetailMode); }
glBlockPtr RebCapBeam::DrawN3cBar(int32_t DetailMode) { return DrawBentBarOf(2, DetailMode); }

glBlockPtr RebCapBeam::DrawBentBarOf(int32_t index, int32_t DetailMode)
{
    const auto levels = BentBarLevelsOf(index);
    if (!levels)
        return nullptr;
    const QString mark = (DetailMode == 0 ? QStringLiteral("N") : QString()) + QString::fromLatin1(kMarks[index]);
    return DrawBentBar(*levels, DetailMode, mark);
}

glBlockPtr RebCapBeam::DrawBentBar(const BentBarLevels& levels, int32_t DetailMode, const QString& mark)
{
    auto b = std::make_shared<glBlock>();
    const BentBarLayout lay = LayBentBar(levels);
    const double c = m_钢筋保护层厚, od = OuterDiameterM(), h = m_弯起钢筋弯钩长, bottomChord = c - m_盖梁中部高;
    const bool detail = DetailMode != 0;
    const size_t m = lay.piers.size() - 1;
    const QString hText = ViewStyle::Cm(h);
    auto label = [&](size_t i) {
        if (!levels.cut)
            return mark;
        if (m_左悬臂长 != m_右悬臂长)
            return i == 0 ? mark : i == m ? mark + u'\'' : mark + QStringLiteral("''");
        return i == 0 || i == m ? mark : mark + u'\'';
    };
    // Five weld marks 0.025 apart, the first 0.0125 inside x0, going `dir` along the bar.
    auto weldsDown = [&](double x0, double dir, double y1, double y2) {
        for (int j = 0; j <= 4; ++j) {
            const double x = x0 + dir * (0.0125 + 0.025 * j);
            b->AddLine(x, y1, x, y2, kWhite);
        }
    };
    // An end piece on a cantilever's bar line (side 1 left, -1 right): its length turned along it,
    // or five weld marks across it from the foot toward the cap end.
    auto cantileverPiece = [&](const Segment& f, double side) {
        Line(*b, f);
        const double a = BackAngle(f);
        if (detail) {
            Text(*b, (f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2, hText, a + side * Geo::HALF_PI, 1);
            return;
        }
        for (int j = 0; j <= 4; ++j) {
            const Geo::Point3 q = Geo::PolarPoint(f.x1, f.y1, a, -(0.0125 + 0.025 * j));
            const Geo::Point3 r = Geo::PolarPoint(q[0], q[1], a - Geo::HALF_PI, side * od);
            b->AddLine(q[0], q[1], r[0], r[1], kWhite);
        }
    };
    auto slopeText = [&](double v, double x, double y, double angle, int32_t align) {
        Text(*b, x, y, ViewStyle::CmTenth(v), angle, align);
    };

    double c0x = 0, c0y = 0;
    for (size_t i = 0; i <= m; ++i) {
        const BentPier& p = lay.piers[i];
        const double yt = p.top.y1;
        Line(*b, p.top);
        if (!detail) {
            weldsDown(p.top.x1, 1, -c, yt);
            weldsDown(p.top.x2, -1, -c, yt);
        } else {
            slopeText(p.dL + p.dR, p.axis - 0.05, yt, 0, 2);
        }

        // Left leg and its foot.
        const Segment& L = p.left.leg;
        Line(*b, L);
        switch (p.left.foot) {
        case Foot::BottomLine:
            if (p.runBefore) {
                // The previous pier's bottom piece runs on to this foot.
                if (detail)
                    slopeText(p.runBefore->Length(), (p.runBefore->x1 + p.runBefore->x2) / 2, p.runBefore->y1, 0, 1);
            } else if (p.left.piece) {
                Line(*b, *p.left.piece);
                if (detail)
                    Text(*b, L.x2 - h / 2, L.y2, hText, 0, 1);
            }
            if (!detail)
                weldsDown(L.x2, -1, L.y2, bottomChord);
            break;
        case Foot::Cantilever:
            cantileverPiece(*p.left.piece, 1);
            break;
        case Foot::None:
            break;
        }
        const double lmx = (L.x1 + L.x2) / 2, lmy = (L.y1 + L.y2) / 2;
        if (detail) {
            slopeText(L.Length(), lmx, lmy, Geo::PI / 4, 1);
            const Geo::Point3 T = Geo::PolarPoint(lmx, lmy, -Geo::PI / 4, 0.4);
            b->AddLine(T[0], T[1], T[0] - 0.4, T[1], kRed);
            b->AddLine(T[0], T[1], T[0], T[1] + 0.4, kRed);
            b->AddLine(T[0] - 0.4, T[1], T[0], T[1] + 0.4, kRed);
            slopeText(L.x1 - L.x2, T[0] - 0.2, T[1], 0, 7);
            slopeText(L.y1 - L.y2, T[0], T[1] + 0.2, Geo::HALF_PI, 7);
        } else {
            Text(*b, lmx, lmy, QString(), Geo::PI / 4, 1, kWhite, label(i));
        }

        // Right leg and its foot.
        const Segment& R = p.right.leg;
        Line(*b, R);
        switch (p.right.foot) {
        case Foot::BottomLine:
            if (p.right.piece) {
                Line(*b, *p.right.piece);
                if (detail && levels.cut)
                    Text(*b, R.x2 + h / 2, R.y2, hText, 0, 1);
            } else if (i < m && lay.piers[i + 1].runBefore) {
                Line(*b, *lay.piers[i + 1].runBefore); // the piece run on to the next pier's foot
            }
            if (!detail)
                weldsDown(R.x2, 1, R.y2, bottomChord);
            break;
        case Foot::Cantilever:
            cantileverPiece(*p.right.piece, -1);
            break;
        case Foot::None:
            break;
        }
        const double rmx = (R.x1 + R.x2) / 2, rmy = (R.y1 + R.y2) / 2;
        if (!detail) {
            Text(*b, rmx, rmy, QString(), -Geo::PI / 4, 1, kWhite, label(i));
            continue;
        }
        Text(*b, rmx, rmy, ViewStyle::CmTenth(R.Length()), -Geo::PI / 4, 1, kWhite);
        const Geo::Point3 T = Geo::PolarPoint(rmx, rmy, -3 * Geo::PI / 4, 0.4);
        b->AddLine(T[0], T[1], T[0] + 0.4, T[1], kRed);
        b->AddLine(T[0], T[1], T[0], T[1] + 0.4, kRed);
        b->AddLine(T[0] + 0.4, T[1], T[0], T[1] + 0.4, kRed);
        slopeText(R.x2 - R.x1, T[0] + 0.2, T[1], 0, 7);
        slopeText(R.y1 - R.y2, T[0], T[1] + 0.2, Geo::HALF_PI, 1);
        const double cx = R.x1 - 0.15, cy = R.y1;
        if (levels.cut) {
            b->AddDimRebar(cx, cy, 0.06, 0.18, 0.4, 0, label(i), -1);
            Text(*b, cx + 0.26, cy + 0.2, MainBarText(), 0, 1);
            slopeText(p.length, cx + 0.26, cy + 0.16, 0, 7);
        } else if (i == 0) {
            b->AddDimRebar(cx, cy, 0.06, 0.18, 0.4, 0, mark, Pick("主筋直径"));
            Text(*b, cx + 0.26, cy + 0.2, MainBarText(), 0, 1);
            c0x = cx;
            c0y = cy;
        }
    }
    if (detail && !levels.cut)
        slopeText(lay.through, c0x + 0.26, c0y + 0.16, 0, 7);
    return b;
}
