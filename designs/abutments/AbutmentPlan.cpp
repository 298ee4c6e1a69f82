#include "AbutmentPlan.h"

#include "ViewStyle.h"

#include <vector>

namespace AbutmentPlan {

using ViewStyle::Cm;

void Sheared::Line(double u1, double Y1, double u2, double Y2) const
{
    block.AddLine(shear.X(u1, Y1), Y1, shear.X(u2, Y2), Y2, color);
}

void Sheared::Closed(std::initializer_list<std::pair<double, double>> uY, int16_t lineType) const
{
    std::vector<double> pts;
    pts.reserve(uY.size() * 3);
    for (const auto& [u, Y] : uY)
        pts.insert(pts.end(), {shear.X(u, Y), Y, 0});
    block.AddPLine(pts, true, color, 1, lineType);
}

void Sheared::Dim(double u1, double Y1, double u2, double Y2, double dist, const QString& text) const
{
    block.AddDimLinear(shear.X(u1, Y1), Y1, shear.X(u2, Y2), Y2, dist, text, -1, shear.a);
}

void DrawTop(const Sheared& p, const Top& c, bool sheet)
{
    glBlock& b = p.block;
    const QString& sfx = p.shear.sfx;
    const double W = c.width, R = c.right, tb = c.backWall, le = c.earWall;
    // Front face, the back wall's front and back faces, the ledge 0.3 behind, the ear walls' and
    // the slab's far ends.
    const double Yf = c.depth / 2, Yb = -c.depth / 2 + tb, yB = -c.depth / 2, yd = -c.depth / 2 - 0.3;
    const double Ye = -c.depth / 2 - le + tb, Ys = -c.depth / 2 - c.slabLength + tb;
    const double q = c.keySpacing / 2 + 0.05;

    p.Closed({{-W / 2, Yb}, {R, Yb}, {R, Yf}, {-W / 2, Yf}});
    if (sheet) {
        b.AddDimLinear(0, Yb, 0, yB, 8, Cm(tb), 20);
        b.AddDimLinear(0, yB, 0, yd, 8, QStringLiteral("30"));
    }
    for (double u : {q, q + c.keyWidth, -q, -q - c.keyWidth})
        p.Line(u, Yf, u, Yb);
    p.Closed({{-W / 2, Yb}, {-W / 2, Ye}, {-W / 2 + 0.5, Ye}, {-W / 2 + 0.5, Yb}});
    if (sheet)
        p.Dim(-W / 2, Ye, -W / 2 + 0.5, Ye, 6, QStringLiteral("50") + sfx);
    if (c.slab && c.slabLength > 0) {
        p.Closed({{-W / 2 + 0.5, Yb}, {-W / 2 + 0.5, Ys}, {W / 2 - 0.5, Ys}, {W / 2 - 0.5, Yb}}, 2);
        const double Xm = (p.shear.X(-W / 2 + 0.5, Yb) + p.shear.X(W / 2 - 0.5, Ys)) / 2;
        b.AddDimLinear(Xm, Yb, Xm, Ys, 0, Cm(c.slabLength));
    }
    if (c.rightEarWall) {
        p.Closed({{W / 2, Yb}, {W / 2, Ye}, {W / 2 - 0.5, Ye}, {W / 2 - 0.5, Yb}});
        if (sheet)
            p.Dim(R - 0.5, Ye, R, Ye, 8, QStringLiteral("50") + sfx);
        p.Line(-W / 2 + 0.5, yB, W / 2 - 0.5, yB);
        p.Line(-W / 2 + 0.5, yd, W / 2 - 0.5, yd);
    } else {
        p.Line(-W / 2 + 0.5, yB, R, yB);
        p.Line(-W / 2 + 0.5, yd, R, yd);
        p.Line(R, 0, R, yd);
    }
    if (sheet) {
        const double X = -W / 2 / p.shear.cA + Ye * p.shear.t - c.chainGap;
        b.AddDimLinear(X, Yf, X, 0, 8, Cm(c.depth / 2));
        b.AddDimLinear(X, 0, X, Yb, 8, Cm(c.depth / 2 - tb));
        b.AddDimLinear(X, Yb, X, Ye, 8, Cm(le));
    }
}

void Place(glBlock& b, const SubViews::PlanShear& shear, const SubInfo& info, bool sheet, double depth,
           double backWall)
{
    if (!sheet) {
        const double d = depth * 0.5 - backWall - info.桥台偏距;
        b.Change(0, 0, d * shear.t, d, 0, 1);
    }
    if (info.LorR > 0)
        b.Mirror(0, 0, 0, 100, false);
    if (!sheet && info.AbutSE > 0)
        b.Mirror(0, 0, 100, 0, false);
}

} // namespace AbutmentPlan
