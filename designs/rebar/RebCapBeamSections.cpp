// The cap beam's cross sections through its middle part: 1-1 at a pier axis, 2-2 at the middle of
// a span. The bars each skeleton stacks at every position, the skeleton letters, the outer and
// inner stirrups, the side distribution bars and the dimensions.
#include "RebCapBeam.h"

#include "BarEnds.h"
#include "Geo.h"
#include "Numbers.h"
#include "RebCapBeamStyle.h"
#include "RebSheet.h"
#include "ViewStyle.h"

#include <cmath>

using namespace RebCapBeamStyle;

glBlockPtr RebCapBeam::DrawCapSection(bool IsMidSpan)
{
    auto b = std::make_shared<glBlock>();
    const Layout g = Geometry();
    const double T = m_盖梁厚度, Hm = m_盖梁中部高, c = m_钢筋保护层厚;
    const double r = OuterDiameterM() * 0.5;
    const double n = g.n, p = n > 0 ? (T - 2 * c) / n : 0;

    b->AddRectang(-T / 2, -Hm, T / 2, 0, kWhite);

    // Bars stacked at a position of each skeleton kind: N1 on top and N2 below, then the bars the
    // kind holds there. Mid-span, only the through bent-up bars have come down to the bottom.
    struct Stack {
        int top = 1, bottom = 1;
    };
    auto stackOf = [&](Skeleton type) {
        Stack s;
        auto held = [&](const char* item) { return HeldBySkeleton(type, QString::fromUtf8(item)) ? 1 : 0; };
        const char* const bent[] = {"N3a", "N3b", "N3c"};
        s.bottom += held("下缘加强筋");
        if (!IsMidSpan) {
            s.top += held("上缘加强筋");
            for (const char* mark : bent)
                s.top += held(mark);
        } else {
            for (int j = 0; j < 3; ++j)
                s.bottom += held(bent[j]) && m_N3钢筋类型[size_t(j)] == 0 ? 1 : 0;
        }
        return s;
    };
    const Stack A = stackOf(Skeleton::A), B = stackOf(Skeleton::B);
    // Positions beyond the order repeat its last letter; an empty order is all A.
    const QString& order = m_骨架钢筋排列顺序;
    auto letterAt = [&](qsizetype i) {
        return order.isEmpty() ? QChar(u'A') : i < order.size() ? order[i] : order.back();
    };
    // A cover of more than half the thickness leaves no position to draw.
    if (n >= 0 && RebSheet::DrawnRun(n + 1)) {
        const double e = -(n + 1) * 0.0625;
        for (qsizetype i = 0; i <= qsizetype(n); ++i) {
            const QChar L = letterAt(i);
            const Stack& s = L == u'A' ? A : B;
            const double x = -T / 2 + c + double(i) * p;
            for (int j = 0; j < s.top; ++j)
                b->AddPointer(x, -c - 2 * r * j, r, kGreen);
            for (int j = 0; j < s.bottom; ++j)
                b->AddPointer(x, c - Hm + 2 * r * j, r, kGreen);
            const double cell = e + 0.125 * double(i);
            b->AddLine(cell, 0.5, cell, 0.7, kRed);
            b->AddText(cell + 0.0625, 0.6, QString(L), 0.15, 0, 0.78, 0, -1, 4);
        }
        b->AddLine(e, 0.5, -e, 0.5, kRed);
        b->AddLine(e, 0.7, -e, 0.7, kRed);
        b->AddLine(-e, 0.5, -e, 0.7, kRed);
    }

    const int32_t cover = Pick("钢筋保护层厚");
    b->AddDimLinear(-T / 2, -Hm, -T / 2 + c, -Hm, 8, ViewStyle::Cm(c), cover);
    b->AddDimLinear(-T / 2 + c, -Hm, T / 2 - c, -Hm, 8, ViewStyle::CmTenth(p), Pick("主筋间距"), 0,
                    Numbers::ToText(n) + u'x');
    b->AddDimLinear(T / 2 - c, -Hm, T / 2, -Hm, 8, ViewStyle::Cm(c), cover);
    b->AddDimLinear(-T / 2, -Hm, T / 2, -Hm, 14, ViewStyle::Cm(T), Pick("盖梁厚度"));

    // The outer stirrup round all positions, and the groups inside it.
    b->AddRectang(-T / 2 + c - r, c - Hm - r, T / 2 - c + r, -c + r, kGreen);
    const QString stirrup = u'N' + Numbers::ToText(StirrupMark());
    const int32_t layout = Pick("箍筋配筋方式");
    Text(*b, -T / 2 + c + r, -Hm / 2, QString(), Geo::HALF_PI, 7, -1, stirrup, layout);
    Text(*b, T / 2 - c - r, -Hm / 2, QString(), Geo::HALF_PI, 1, -1, stirrup, layout);
    const std::vector<StirrupGroup> groups = StirrupGroupsOf(g);
    for (size_t j = 0; j < groups.size(); ++j) {
        const double xl = groups[j].left, xr = groups[j].left + groups[j].width;
        const double h = j % 2 == 0 ? 0.3 : 0.35;
        b->AddLine(xl, -c, xl, c - Hm, kGreen);
        b->AddLine(xr, -c, xr, c - Hm, kGreen);
        b->AddLine(xl, h, xr, h, kGreen);
        b->AddLine(xl, h, xl, 0.22, kGreen);
        b->AddLine(xr, h, xr, 0.22, kGreen);
    }

    // Side distribution bars touching the outer stirrup from outside, centred in the clear
    // height; those at or below where the end's cover line meets the slope's are the short ones.
    const double sd = m_分布钢筋间距, He = m_盖梁端部高;
    const double R = BarEnds::OuterDiameter(m_分布钢筋直径) * 0.001 * 0.5 * 1.5;
    const double xd = -T / 2 + c - r - R;
    const double nd = Numbers::Int((Hm - 2 * c) / sd - 0.5);
    const double y0 = -c - (Hm - 2 * c - nd * sd) * 0.5;
    const double phi = Hm != He ? std::atan(m_左悬臂长 / (Hm - He)) : 0;
    const double ylim = std::tan(phi / 2) * c - He;
    const QString mark = Numbers::ToText(DistributionMark());
    if (nd >= 0 && RebSheet::DrawnRun(nd + 1)) {
        bool first = true;
        for (double i = 0; i <= nd; ++i) {
            const double y = y0 - i * sd;
            b->AddPointer(xd, y, R, kGreen);
            b->AddPointer(-xd, y, R, kGreen);
            if (y <= ylim) {
                if (first) {
                    // The level above the first short one; above level 0 that is one spacing up.
                    const double above = y0 - (i - 1) * sd;
                    b->AddDimRebar(xd - 0.3, y - 0.15, 0, 0, 0, (i - nd - 1) * sd, mark + u'a', -1);
                    b->AddDimRebar(xd - 0.3, above + 0.15, 0, 0, 0, i * sd, mark, -1);
                    first = false;
                }
                b->AddLine(xd, y, xd - 0.3, y - 0.15, kRed);
            } else {
                b->AddLine(xd, y, xd - 0.3, y + 0.15, kRed);
            }
        }
    }
    b->AddDimLinear(T / 2, 0, T / 2, y0, -8, ViewStyle::CmTenth(-y0), -1);
    b->AddDimLinear(T / 2, y0, T / 2, -Hm - y0, -8, Numbers::ToText(nd) + u'x' + ViewStyle::Cm(sd),
                    Pick("分布钢筋间距"));
    b->AddDimLinear(T / 2, -Hm - y0, T / 2, -Hm, -8, ViewStyle::CmTenth(-y0), -1);
    b->AddDimLinear(T / 2, -Hm, T / 2, 0, 14, ViewStyle::Cm(Hm), Pick("盖梁中部高"));
    return b;
}
