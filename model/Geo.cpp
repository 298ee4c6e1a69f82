/*
 * Plane geometry and GL drawing helpers. They cover line and vector angles, distance, point
 * transforms and mirroring, colour and line-type setup, arrowheads and a colour contrast. A fixed
 * table of unit symbols is turned by MakeSymbol into placed, rotated and scaled polylines. The
 * drawing helpers act on the current GlApi, and arrowheads follow the current dimension style.
 */
#include "Geo.h"

#include "GlApi.h"
#include "glDimStyle.h"
#include "glPLine.h"

#include <cmath>
#include <map>

namespace Geo {

// The result lies in [-PI/2, 3PI/2), because atan covers (-PI/2, PI/2) and a leftward line adds
// PI. For example (0,0) to (-1,-1) gives 5PI/4, and (0,0) to (1,-1) gives -PI/4. Equal points take
// the vertical branch and give PI/2.
double LineAngle(double x1, double y1, double x2, double y2)
{
    if (x2 == x1)
        return y2 < y1 ? 3 * PI / 2 : PI / 2;
    double a = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1)
        a += PI;
    return a;
}

// Unlike LineAngle, a rightward downward vector adds 2PI, so the result lies in [0, 2PI). For
// example (0,0) to (1,-1) gives 7PI/4. Equal points give HALF_PI.
double VectorAngle(double x1, double y1, double x2, double y2)
{
    if (x2 != x1) {
        const double a = std::atan((y2 - y1) / (x2 - x1));
        if (x2 < x1)
            return a + PI;
        return y2 < y1 ? a + TWO_PI : a;
    }
    return y2 >= y1 ? HALF_PI : HALF_PI + PI;
}

double Distance2D(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// The third member carries the angle passed in, not a z coordinate.
Point3 PolarPoint(double x, double y, double angle, double distance)
{
    return {x + distance * std::cos(angle), y + distance * std::sin(angle), angle};
}

// Scales about the base point, rotates by Alfer about it, then moves the base point onto ToPt. For
// example (2,0) with base (1,0), scale 2, Alfer PI/2 and ToPt (0,0) is scaled to (3,0), rotated to
// (1,2) and shifted to (0,2).
void TransformPoint(double x, double y, double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer,
                    double PScale, double& outX, double& outY)
{
    const double sx = BasePtX + (x - BasePtX) * PScale;
    const double sy = BasePtY + (y - BasePtY) * PScale;
    double u = sx, v = sy;
    if (Alfer != 0) {
        const double c = std::cos(Alfer), s = std::sin(Alfer);
        u = sx * c - sy * s + BasePtX * (1 - c) + BasePtY * s;
        v = sx * s + sy * c - BasePtX * s + BasePtY * (1 - c);
    }
    outX = ToPtX + u - BasePtX;
    outY = ToPtY + v - BasePtY;
}

void ScalePointXY(double x, double y, double BasePtX, double BasePtY, double ScaleX, double ScaleY, double& outX,
                  double& outY)
{
    outX = BasePtX + (x - BasePtX) * ScaleX;
    outY = BasePtY + (y - BasePtY) * ScaleY;
}

// Reflects the point in place across the line through (X1,Y1) and (X2,Y2). u is its component
// along the line and w its component across with the sign flipped; rotating back by theta gives
// the mirror image. For example, a line along the x axis takes (1,2) to u 1, w -2 and gives
// (1,-2).
void MirrorPoint(double& x, double& y, double X1, double Y1, double X2, double Y2)
{
    double theta;
    if (X2 == X1) {
        theta = Y2 < Y1 ? 3 * PI / 2 : PI / 2;
    } else {
        theta = std::atan((Y2 - Y1) / (X2 - X1));
        if (X2 < X1)
            theta += PI;
        else if (Y2 < Y1)
            theta += 2 * PI;
        while (theta > 2 * PI)
            theta -= 2 * PI;
        while (theta < 0)
            theta += 2 * PI;
    }
    const double dx = x - X1, dy = y - Y1;
    const double c = std::cos(theta), s = std::sin(theta);
    const double u = c * dx + s * dy;
    const double w = s * dx - c * dy;
    x = c * u - s * w + X1;
    y = s * u + c * w + Y1;
}

// Folds the line's direction into [0, PI), so both directions of one line give the same reflection
// 2 theta - angle. For example, a line at 45 degrees mirrors angle 0 to PI/2.
double MirrorAngle(double angle, double X1, double Y1, double X2, double Y2)
{
    double theta = LineAngle(X1, Y1, X2, Y2);
    if (theta < 0)
        theta += PI;
    else if (theta >= PI)
        theta -= PI;
    return 2 * theta - angle;
}

// Red is in the low byte, then green, then blue, so 0x0000FF is pure red. Any negative value draws
// white.
void SetGLColor(int32_t colour)
{
    if (colour < 0) {
        GlApi::Current().Color3f(1, 1, 1);
        return;
    }
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    GlApi::Current().Color3f(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0),
                             static_cast<float>(b / 255.0));
}

// Only types 1 and 2 turn on a stipple pattern; any other value draws solid lines.
void SetGLLineType(int32_t lineType)
{
    GlApi& gl = GlApi::Current();
    switch (lineType) {
    case 1:
        gl.LineStipple(2, 0x33FF);
        gl.Enable(GlApi::LINE_STIPPLE);
        break;
    case 2:
        gl.LineStipple(1, 0x00FF);
        gl.Enable(GlApi::LINE_STIPPLE);
        break;
    default:
        gl.Disable(GlApi::LINE_STIPPLE);
        break;
    }
}

// The shape is drawn in a unit frame that is translated to (x, y, z), rotated by angle (converted
// to degrees) and scaled by size. Arrow styles 0 and 1 draw filled triangles behind the tip, and
// any other style draws a short oblique stroke through the point.
void DrawArrowHead(double x, double y, double z, double angle, double size)
{
    GlApi& gl = GlApi::Current();
    gl.LineWidth(1);
    gl.PushMatrix();
    gl.Translatef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    gl.Rotatef(static_cast<float>(angle * 180 / PI), 0, 0, 1);
    gl.Scalef(static_cast<float>(size), static_cast<float>(size), static_cast<float>(size));
    switch (glDimStyle::Current()->ArrowStyle) {
    case 0:
        gl.Begin(GlApi::POLYGON);
        gl.Vertex3f(0, 0, 0);
        gl.Vertex3f(-0.965926f, 0, 0);
        gl.Vertex3f(-0.965926f, -0.258819f, 0);
        gl.End();
        break;
    case 1:
        gl.Begin(GlApi::POLYGON);
        gl.Vertex3f(0, 0, 0);
        gl.Vertex3f(-0.965926f, 0.18f, 0);
        gl.Vertex3f(-0.965926f, -0.18f, 0);
        gl.End();
        break;
    default:
        gl.Begin(GlApi::LINES);
        gl.Vertex3f(0.5f, 0.5f, 0);
        gl.Vertex3f(-0.5f, -0.5f, 0);
        gl.End();
        break;
    }
    gl.PopMatrix();
}

int32_t ContrastColor(int32_t c)
{
    // Integer division truncating towards zero and a remainder with the sign of the dividend, as
    // the rule is written; for a colour with bytes R, G, B this is (255 - B, 255 - R, 255 - G).
    const int64_t cc = c;
    // For example 0x000001 (R 1) gives 0xFFFFFF - 256 = 0xFFFEFF, that is (255, 254, 255).
    const int64_t r = 0xFFFFFF - cc / 65536 - (((cc % 65536) / 256) * 256 + (cc % 256)) * 256;
    return static_cast<int32_t>(r);
}

namespace {

// The unit symbols: vertices (x, y, bulge) with the base line at y = 0 and the top at y = 1.
using SymbolTable = std::map<QString, std::vector<double>>;

// Every bulge is 0, so symbols built this way are straight segments only.
std::vector<double> Vertices(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<double> v;
    for (auto [x, y] : xy)
        v.insert(v.end(), {x, y, 0});
    return v;
}

std::vector<double> Join(std::vector<double> head, const std::vector<double>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The table is built once, by the lambda, on first use.
const SymbolTable& Symbols()
{
    static const SymbolTable table = [] {
        SymbolTable t;
        t["R1"] = Vertices({{0.5529, 0}, {0.3, 0}, {0.4265, 0}, {0.4265, 1}, {0.5529, 1}, {0.3, 1}});
        t["R2"] = Vertices({{0.3, 0}, {0.6519, 0}, {0.5529, 0}, {0.5529, 1}, {0.6519, 1}, {0.3, 1}, {0.399, 1},
                            {0.399, 0}});
        t["R3"] = Vertices({{0.2, 0}, {0.7059, 0}, {0.5959, 0}, {0.5959, 1}, {0.7059, 1}, {0.2, 1}, {0.321, 1},
                            {0.321, 0}, {0.4529, 0}, {0.4529, 1}});
        t["R4"] = Vertices({{0.2, 0}, {0.321, 0}, {0.244, 0}, {0.244, 1}, {0.189, 1}, {0.332, 1}, {0.244, 1},
                            {0.5079, 0}, {0.4199, 0}, {0.6289, 0}, {0.5079, 0}, {0.6289, 1}, {0.5739, 1},
                            {0.7279, 1}});
        t["R5"] = Vertices({{0.112, 1}, {0.299, 1}, {0.2264, 0.9904}, {0.365, 0}, {0.2, 0}, {0.5299, 0}, {0.365, 0},
                            {0.5035, 0.9904}, {0.4309, 1}, {0.6179, 1}});
        // VI to VIII share the V drawn a little to the left.
        const std::vector<double> v = Vertices({{-0.088, 1}, {0.099, 1}, {0.0264, 0.9904}, {0.165, 0}, {0, 0},
                                                {0.3299, 0}, {0.165, 0}, {0.3035, 0.9904}, {0.2309, 1}});
        t["R6"] = Join(v, Vertices({{0.6708, 1}, {0.5444, 1}, {0.5444, 0}, {0.4179, 0}, {0.6708, 0}}));
        t["R7"] = Join(v, Vertices({{0.7698, 1}, {0.5169, 1}, {0.5169, 0}, {0.4179, 0}, {0.7698, 0}, {0.6708, 0},
                                    {0.6708, 1}}));
        t["R8"] = Join(v, Vertices({{0.9238, 1}, {0.5389, 1}, {0.5389, 0}, {0.4179, 0}, {0.9238, 0}, {0.6708, 0},
                                    {0.6708, 1}, {0.8138, 1}, {0.8138, 0}}));
        t["R9"] = Vertices({{0.7481, 0}, {0, 0}, {0.1265, 0}, {0.1265, 1}, {0, 1}, {0.7481, 1}, {0.3188, 1},
                            {0.6822, 0}, {0.3188, 0}, {0.6822, 1}});
        t["R10"] = Vertices({{0.2, 1}, {0.6293, 1}, {0.2659, 0}, {0.2, 0}, {0.6952, 0}, {0.6293, 0}, {0.2659, 1},
                             {0.6952, 1}});
        // A stem down to a circle drawn as two half circles, and on to the base.
        t["GJ1"] = {0.3331, 1, 0, 0.3331, 0.2288, 1, 0.3331, 0.813, 1, 0.3331, 0.2288, 0, 0.3331, 0, 0};
        // GJ1 is already stored at this point, so GJ2 is GJ1 followed by a base line from x 0 to
        // 0.6662.
        t["GJ2"] = Join(t["GJ1"], Vertices({{0, 0}, {0.6662, 0}}));
        return t;
    }();
    return table;
}

} // namespace

// The lookup uses the upper-cased name, so "gj1" finds GJ1. The unit symbol is moved from (0,0) to
// (x, y), rotated by angle and scaled by size, so size is the height of the symbol.
std::shared_ptr<glPLine> MakeSymbol(double x, double y, double size, double angle, const QString& name)
{
    auto it = Symbols().find(name.toUpper());
    auto symbol = std::make_shared<glPLine>();
    symbol->setPts(it == Symbols().end() ? std::vector<double>{0, 0, 0, 0} : it->second);
    symbol->Change(0, 0, x, y, angle, size);
    return symbol;
}

} // namespace Geo
