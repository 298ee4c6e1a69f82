// The primitives on screen: real pixels of the view under the virtual display.
#include "MyGL.h"

#include "ShownView.h"

#include <gtest/gtest.h>

namespace {

bool Is(QRgb p, QRgb want) { return (p & 0xFFFFFF) == (want & 0xFFFFFF); }

const QRgb kBlack = qRgb(0, 0, 0), kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);

} // namespace

TEST(PrimitivesOnScreen, CircleFilledPolygonDotAndBulgeArc)
{
    ShownView v(400, 300);
    MyGL& view = v.view;
    ASSERT_TRUE(view.GLReady());

    auto b = std::make_shared<glBlock>();
    b->AddCircle(50, 50, 40, 0xFF00);
    b->AddPolygon({110, 10, 0, 190, 10, 0, 190, 90, 0, 110, 90, 0}, 0xFF);
    b->AddPLine({210, 50, 1, 290, 50, 0}, false, 0xFF0000); // a half circle below its chord
    b->AddPointer(250, 75, 8, 0xFF00);
    view.setModelSpace(b);
    // The extent (10, 10)..(290, 90) is centred at zoom 1: model (x, y) shows at pixel (x + 50, 200 - y).
    const QImage f = view.grabFramebuffer();
    auto at = [&](double x, double y) { return QPoint(int(std::lround(x + 50)), int(std::lround(200 - y))); };
    auto near = [&](double x, double y, QRgb c) { return Near(f, at(x, y).x(), at(x, y).y(), c); };
    auto pixel = [&](double x, double y) { return f.pixel(at(x, y)); };

    // The circle: an outline round an empty middle.
    for (double a = 0; a < 6.28; a += 0.5)
        EXPECT_TRUE(near(50 + 40 * std::cos(a), 50 + 40 * std::sin(a), kGreen)) << a;
    EXPECT_TRUE(Is(pixel(50, 50), kBlack));

    // The polygon: filled to its edges, nothing outside.
    for (auto [x, y] : {std::pair{150.0, 50.0}, {112.0, 12.0}, {188.0, 88.0}, {188.0, 12.0}})
        EXPECT_TRUE(Is(pixel(x, y), kRed)) << x << ", " << y;
    EXPECT_TRUE(Is(pixel(150, 94), kBlack));

    // The bulge arc runs below its chord through (250, 10); the chord itself is not drawn.
    for (double a = 3.3; a < 6.2; a += 0.3)
        EXPECT_TRUE(near(250 + 40 * std::cos(a), 50 + 40 * std::sin(a), kBlue)) << a;
    EXPECT_TRUE(near(250, 10, kBlue));
    EXPECT_TRUE(Is(pixel(250, 50), kBlack));
    EXPECT_TRUE(Is(pixel(250, 30), kBlack));

    // The dot is a filled disc.
    for (auto [x, y] : {std::pair{250.0, 75.0}, {245.0, 75.0}, {250.0, 80.0}})
        EXPECT_TRUE(Is(pixel(x, y), kGreen)) << x << ", " << y;
    EXPECT_TRUE(Is(pixel(250, 86), kBlack));
}
