#pragma once
// Small shared routines of the drawing model: plane geometry, the three point transformations
// behind every entity's Change, ChangeZoom and Mirror, the OpenGL colour and line-pattern setters,
// the arrow head of dimensions and the highlight colour.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class glPLine;

namespace Geo {

// The drawing geometry writes pi as these decimals, not at full precision; results depend on it.
inline constexpr double PI = 3.14159265358979;
inline constexpr double TWO_PI = 6.28318530717958;
inline constexpr double HALF_PI = 1.570796326794895;
inline constexpr double THREE_HALF_PI = 4.712388980384685;

using Point3 = std::array<double, 3>;

// Direction of (x1, y1) -> (x2, y2); between -pi/2 (exclusive) and 3pi/2, coincident points pi/2.
double LineAngle(double x1, double y1, double x2, double y2);
double Distance2D(double x1, double y1, double x2, double y2);
// Direction of (x1, y1) -> (x2, y2) in 0 to under 2pi, the direction of a line; coincident
// points give pi/2.
double VectorAngle(double x1, double y1, double x2, double y2);
// (x + distance cos angle, y + distance sin angle, angle).
Point3 PolarPoint(double x, double y, double angle, double distance);

// Scale by PScale and turn by Alfer about the base point, then move the base point onto To.
void TransformPoint(double x, double y, double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer,
                    double PScale, double& outX, double& outY);
void ScalePointXY(double x, double y, double BasePtX, double BasePtY, double ScaleX, double ScaleY, double& outX,
                  double& outY);
// Reflects (x, y) in the infinite line through (X1, Y1) and (X2, Y2).
void MirrorPoint(double& x, double& y, double X1, double Y1, double X2, double Y2);
// The direction `angle` reflected in that line: 2 theta - angle, theta the line's direction taken
// in [0, pi), so a line along x negates the angle. Two equal points give the vertical, as above.
double MirrorAngle(double angle, double X1, double Y1, double X2, double Y2);

// RGB with red in the low byte; a negative colour is the default colour, drawn white.
void SetGLColor(int32_t colour);
// 0 solid, 1 centre line, 2 dashed.
void SetGLLineType(int32_t lineType);
// One arrow head with its tip at (x, y, z) pointing along `angle`, shaped by the current style.
void DrawArrowHead(double x, double y, double z, double angle, double size);
// The highlight colour of a dimension drawn in `colour`.
int32_t ContrastColor(int32_t colour);

// A new polyline holding the named unit symbol ("R1" to "R10", the Roman numerals I to X with
// serifs; "GJ1", "GJ2", the reinforcement marks; any case), scaled by size about its origin,
// turned by angle and placed with its origin at (x, y). A name it does not know gives a polyline
// of one vertex at (x, y), which draws nothing.
std::shared_ptr<glPLine> MakeSymbol(double x, double y, double size, double angle, const QString& name);

} // namespace Geo
