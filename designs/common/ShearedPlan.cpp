/*
 * Draws into a plan through a sheared coordinate system; the object keeps references to the block
 * and the shear, so both must outlive it. Each call maps (u, Y) through m_shear.X and adds the
 * result to the block in m_color. The chain methods write their dimension texts in centimetres
 * followed by the shear's suffix. Place transforms everything already in the block, so it is
 * called after the drawing.
 */
#include "ShearedPlan.h"

#include "Numbers.h"

#include <vector>

namespace {

QString Cm(double metres) { return Numbers::ToText(metres * 100); }
QString CmTenth(double metres) { return Numbers::ToText(Numbers::Round(metres * 100, 1)); }

} // namespace

ShearedPlan::ShearedPlan(glBlock& block, const SubViews::PlanShear& shear, int32_t color)
    : m_block(block), m_shear(shear), m_color(color)
{
}

void ShearedPlan::Line(double u1, double Y1, double u2, double Y2) const
{
    // Only X is sheared; Y passes through unchanged.
    m_block.AddLine(m_shear.X(u1, Y1), Y1, m_shear.X(u2, Y2), Y2, m_color);
}

void ShearedPlan::Outline(std::initializer_list<std::pair<double, double>> uY, int16_t lineType) const
{
    std::vector<double> pts;
    for (const auto& [u, Y] : uY)
        pts.insert(pts.end(), {m_shear.X(u, Y), Y, 0});
    m_block.AddPLine(pts, true, m_color, 1, lineType);
}

void ShearedPlan::Dim(double u1, double Y1, double u2, double Y2, double dist, const QString& text) const
{
    // The shear angle slants the extension lines, so the dimension measures along the skew.
    m_block.AddDimLinear(m_shear.X(u1, Y1), Y1, m_shear.X(u2, Y2), Y2, dist, text, -1, m_shear.a);
}

void ShearedPlan::PileChain(double W, double R, double x1, int32_t n, double spacing, double Y) const
{
    const QString& s = m_shear.sfx;
    // e.g. W = 10 and x1 = -3.5 give 150.0 (cm) for the end distance.
    Dim(-W / 2, Y, x1, Y, 8, CmTenth(W / 2 + x1) + s);
    // The span is drawn from the mirror pile -x1, but its text comes from the pile layout: with R
    // = 5, x1 = -3.5, n = 3, spacing 3.5 it reads 150.0.
    Dim(-x1, Y, R, Y, 8, CmTenth(R - x1 - (n - 1) * spacing) + s);
    // Offset 14 puts the overall length outside the two part dimensions at 8.
    Dim(-W / 2, Y, R, Y, 14, Cm(W / 2 + R) + s);
}

void ShearedPlan::KeyChain(double W, double R, double WDL, double keyWidth, double Y) const
{
    const QString& s = m_shear.sfx;
    // g is the inner face of each key; with WDL = 1.0 and kw = 0.3, g = 0.55, and the first
    // piece's text equals W/2 - g - kw. The negative offset puts the chain on the other side.
    const double g = WDL / 2 + 0.05, kw = keyWidth;
    Dim(-W / 2, Y, -g - kw, Y, -8, CmTenth((W - WDL) / 2 - kw - 0.05) + s);
    Dim(-g - kw, Y, -g, Y, -8, Cm(kw) + s);
    Dim(-g, Y, g, Y, -8, CmTenth(WDL + 0.1) + s);
    Dim(g, Y, g + kw, Y, -8, Cm(kw) + s);
    Dim(g + kw, Y, R, Y, -8, CmTenth(R - WDL / 2 - 0.05 - kw) + s);
}

void ShearedPlan::EarWalls(const SubInfo& in, double W, double R, double front, double length, double rear,
                           bool drawInStructure) const
{
    const QString& s = m_shear.sfx;
    // The walls run towards smaller Y from front.
    const double back = front - length, ledge = rear - 0.3;
    Outline({{-W / 2, front}, {-W / 2, back}, {-W / 2 + 0.5, back}, {-W / 2 + 0.5, front}});
    if (drawInStructure) {
        Dim(-W / 2, back, -W / 2 + 0.5, back, 6, QStringLiteral("50") + s);
    } else if (in.搭板长 > 0) {
        const double slabEnd = front - in.搭板长;
        Outline({{-W / 2 + 0.5, front}, {-W / 2 + 0.5, slabEnd}, {W / 2 - 0.5, slabEnd}, {W / 2 - 0.5, front}}, 2);
        // The slab length dimension sits at the sheared midpoint of the slab but is drawn
        // unslanted.
        const double xm = (m_shear.X(-W / 2 + 0.5, front) + m_shear.X(W / 2 - 0.5, slabEnd)) / 2;
        m_block.AddDimLinear(xm, front, xm, slabEnd, 0, Cm(in.搭板长));
    }
    // A bridge type of 0 has no right ear wall, so the back wall lines run on to R and are closed
    // there.
    if (in.BridgeType != 0) {
        Outline({{W / 2, front}, {W / 2, back}, {W / 2 - 0.5, back}, {W / 2 - 0.5, front}});
        if (drawInStructure)
            Dim(W / 2 - 0.5, back, W / 2, back, 8, QStringLiteral("50") + s);
        Line(-W / 2 + 0.5, rear, W / 2 - 0.5, rear);
        Line(-W / 2 + 0.5, ledge, W / 2 - 0.5, ledge);
    } else {
        Line(-W / 2 + 0.5, rear, R, rear);
        Line(-W / 2 + 0.5, ledge, R, ledge);
        Line(R, 0, R, ledge);
    }
}

void ShearedPlan::Place(const SubInfo& in, double front, bool drawInStructure) const
{
    if (!drawInStructure) {
        // The shift along Y also moves X by d * t, so the block stays on its own sheared grid.
        const double d = -front - in.桥台偏距;
        m_block.Change(0, 0, d * m_shear.t, d, 0, 1);
    }
    if (in.LorR > 0)
        m_block.Mirror(0, 0, 0, 100, false);
    if (!drawInStructure && in.AbutSE > 0)
        m_block.Mirror(0, 0, 100, 0, false);
}
