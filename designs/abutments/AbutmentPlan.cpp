/*
 * Draws the parts the abutment plans share onto a glBlock, taking each point as a position across
 * the bridge (u) and along it (Y) and passing it through the plan shear's X. Y stays unchanged,
 * and everything is drawn in the Sheared's one colour. PileChain and KeyChain lay dimension chains
 * along one Y line. DrawTop works out the cap's levels from its depth, draws the outline and shear
 * keys, and hands the ear walls, slab and ledge to DrawEarWalls. Place then runs on the finished
 * block to shift it and mirror it.
 */
#include "AbutmentPlan.h"

#include "ViewStyle.h"

#include <vector>

namespace AbutmentPlan {

using ViewStyle::Cm;
using ViewStyle::CmTenth;

void Sheared::Line(double u1, double Y1, double u2, double Y2) const
{
    // Only X is sheared, from both u and Y. A line across the bridge at a fixed Y therefore stays
    // level on the drawing.
    block.AddLine(shear.X(u1, Y1), Y1, shear.X(u2, Y2), Y2, color);
}

void Sheared::Closed(std::initializer_list<std::pair<double, double>> uY, int16_t lineType) const
{
    std::vector<double> pts;
    // Three numbers per point (x, y, 0), so the vector needs three times the point count.
    pts.reserve(uY.size() * 3);
    for (const auto& [u, Y] : uY)
        pts.insert(pts.end(), {shear.X(u, Y), Y, 0});
    // Width 1. The line type is 0 unless the caller passes one, as DrawEarWalls does with 2 for
    // the slab.
    block.AddPLine(pts, true, color, 1, lineType);
}

void Sheared::Dim(double u1, double Y1, double u2, double Y2, double dist, const QString& text) const
{
    // shear.a turns the dimension so it runs along the skewed line rather than square to the
    // drawing.
    block.AddDimLinear(shear.X(u1, Y1), Y1, shear.X(u2, Y2), Y2, dist, text, -1, shear.a);
}

void PileChain(const Sheared& p, double W, double R, double x1, int32_t n, double spacing, double Y)
{
    const QString& s = p.shear.sfx;
    // Left overhang, from -W / 2 to the first pile. x1 is negative when that pile lies left of the
    // middle, so W / 2 + x1 is the drawn length.
    p.Dim(-W / 2, Y, x1, Y, 8, CmTenth(W / 2 + x1) + s);
    // Starts at -x1, which is the last pile only when the piles sit symmetrically. Its label R -
    // x1 - (n - 1) * spacing then matches: n = 3 and spacing 4.5 give x1 = -4.5, and the label is
    // R - 4.5.
    p.Dim(-x1, Y, R, Y, 8, CmTenth(R - x1 - (n - 1) * spacing) + s);
    // Offset 14 puts the total beyond the two pieces at offset 8.
    p.Dim(-W / 2, Y, R, Y, 14, Cm(W / 2 + R) + s);
}

void KeyChain(const Sheared& p, double W, double R, double WDL, double keyWidth, double Y)
{
    const QString& s = p.shear.sfx;
    // q is the inner faces' distance off the middle. For WDL 1.9, q = 1.0, and the gap between the
    // keys is labelled 2.0 (WDL + 0.1).
    const double q = WDL / 2 + 0.05, kw = keyWidth;
    // Offset -8 puts this chain on the other side of Y from PileChain's. The first label equals
    // the drawn length -q - kw + W / 2.
    p.Dim(-W / 2, Y, -q - kw, Y, -8, CmTenth((W - WDL) / 2 - kw - 0.05) + s);
    p.Dim(-q - kw, Y, -q, Y, -8, Cm(kw) + s);
    p.Dim(-q, Y, q, Y, -8, CmTenth(WDL + 0.1) + s);
    p.Dim(q, Y, q + kw, Y, -8, Cm(kw) + s);
    p.Dim(q + kw, Y, R, Y, -8, CmTenth(R - q - kw) + s);
}

void DrawEarWalls(const Sheared& p, const EarWalls& e)
{
    const QString& sfx = p.shear.sfx;
    // The ledge lies 0.3 further toward negative Y than the back wall's rear face.
    const double W = e.width, R = e.right, ledge = e.rear - 0.3;
    p.Closed({{-W / 2, e.front}, {-W / 2, e.back}, {-W / 2 + 0.5, e.back}, {-W / 2 + 0.5, e.front}});
    if (e.sheet)
        p.Dim(-W / 2, e.back, -W / 2 + 0.5, e.back, 6, QStringLiteral("50") + sfx);
    // The slab is drawn only when it is asked for and has a positive length. It fills the space
    // between the ear walls' inner faces.
    if (e.slab && e.slabLength > 0) {
        p.Closed({{-W / 2 + 0.5, e.front}, {-W / 2 + 0.5, e.slabEnd}, {W / 2 - 0.5, e.slabEnd}, {W / 2 - 0.5, e.front}}, 2);
        // The slab's dimension stands at the sheared middle of its diagonal corners. It is
        // vertical and unturned, and carries no sfx.
        const double Xm = (p.shear.X(-W / 2 + 0.5, e.front) + p.shear.X(W / 2 - 0.5, e.slabEnd)) / 2;
        p.block.AddDimLinear(Xm, e.front, Xm, e.slabEnd, 0, Cm(e.slabLength));
    }
    // With a right ear wall, the rear face and ledge stop at its inner face W / 2 - 0.5. Without
    // one, they run on to R, and a line at R closes the end from Y = 0 down to the ledge.
    if (e.rightEarWall) {
        p.Closed({{W / 2, e.front}, {W / 2, e.back}, {W / 2 - 0.5, e.back}, {W / 2 - 0.5, e.front}});
        if (e.sheet)
            p.Dim(R - 0.5, e.back, R, e.back, 8, QStringLiteral("50") + sfx);
        p.Line(-W / 2 + 0.5, e.rear, W / 2 - 0.5, e.rear);
        p.Line(-W / 2 + 0.5, ledge, W / 2 - 0.5, ledge);
    } else {
        p.Line(-W / 2 + 0.5, e.rear, R, e.rear);
        p.Line(-W / 2 + 0.5, ledge, R, ledge);
        p.Line(R, 0, R, ledge);
    }
}

void DrawTop(const Sheared& p, const Top& c, bool sheet)
{
    glBlock& b = p.block;
    const double W = c.width, R = c.right, tb = c.backWall, le = c.earWall;
    // Front face, the back wall's front and back faces, the ledge 0.3 behind, the ear walls' and
    // the slab's far ends.
    const double Yf = c.depth / 2, Yb = -c.depth / 2 + tb, yB = -c.depth / 2, yd = -c.depth / 2 - 0.3;
    // Ye and Ys count the ear wall and slab lengths from the back wall's front face Yb. For depth
    // 1.1, backWall 0.4 and earWall 4: Yb = -0.15 and Ye = -4.15.
    const double Ye = -c.depth / 2 - le + tb, Ys = -c.depth / 2 - c.slabLength + tb;
    const double q = c.keySpacing / 2 + 0.05;

    p.Closed({{-W / 2, Yb}, {R, Yb}, {R, Yf}, {-W / 2, Yf}});
    if (sheet) {
        b.AddDimLinear(0, Yb, 0, yB, 8, Cm(tb), 20);
        b.AddDimLinear(0, yB, 0, yd, 8, QStringLiteral("30"));
    }
    // Each key face runs from the front face back to the back wall: inner faces at ±q, outer faces
    // at ±(q + keyWidth).
    for (double u : {q, q + c.keyWidth, -q, -q - c.keyWidth})
        p.Line(u, Yf, u, Yb);
    // The braces follow EarWalls' field order, so front = Yb, back = Ye and rear = yB.
    DrawEarWalls(p, {W, R, Yb, Ye, yB, c.rightEarWall, sheet, c.slab, Ys, c.slabLength});
    if (sheet) {
        // Works out X from cA and t directly, not through shear.X, for the point u = -W / 2, Y =
        // Ye, then moves it chainGap further left.
        const double X = -W / 2 / p.shear.cA + Ye * p.shear.t - c.chainGap;
        // The three pieces run from the front face through Y = 0 and Yb to Ye. Depth 1.1,
        // thickness 0.4 and ear wall 4 give 55, 15 and 400.
        b.AddDimLinear(X, Yf, X, 0, 8, Cm(c.depth / 2));
        b.AddDimLinear(X, 0, X, Yb, 8, Cm(c.depth / 2 - tb));
        b.AddDimLinear(X, Yb, X, Ye, 8, Cm(le));
    }
}

void Place(glBlock& b, const SubViews::PlanShear& shear, const SubInfo& info, bool sheet, double move)
{
    // Drawn alone, the block moves by (move * t, move), so the shift follows the skew.
    if (!sheet)
        b.Change(0, 0, move * shear.t, move, 0, 1);
    // Mirrors about the vertical line through (0,0) and (0,100). Both mirrors pass through the
    // origin, so their order does not change the result.
    if (info.LorR > 0)
        b.Mirror(0, 0, 0, 100, false);
    if (!sheet && info.AbutSE > 0)
        b.Mirror(0, 0, 100, 0, false);
}

} // namespace AbutmentPlan
