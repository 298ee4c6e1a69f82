// On a screen with two device pixels to a point, the view works in device pixels: the mouse
// positions it gets in points are mapped before picking and measuring.
#include "MyGL.h"

#include "NamedSegment.h"
#include "ShownView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(MyGLOnAHighDensityScreen, PicksAndMeasuresInDevicePixels)
{
    ShownView v(200, 150);
    MyGL& view = v.view;
    ASSERT_EQ(view.devicePixelRatioF(), 2);
    ASSERT_TRUE(view.GLReady());
    auto b = std::make_shared<glBlock>();
    b->Add(std::make_shared<NamedSegment>(0, 0, 100, 0, 5));
    b->Add(std::make_shared<NamedSegment>(0, 100, 100, 100, 5));
    view.setModelSpace(b);
    // 400 x 300 device pixels, zoom 1: the lines at device rows 200 and 100, that is at points 100 and 50.
    EXPECT_EQ(view.grabFramebuffer().size(), QSize(400, 300));
    EXPECT_EQ(view.PickAt(QPointF(100, 100)), 5);
    EXPECT_EQ(view.PickAt(QPointF(100, 50)), 5);
    EXPECT_EQ(view.PickAt(QPointF(100, 75)), -1);
    QSignalSpy picked(&view, &MyGL::PickEntity);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    EXPECT_EQ(view.StatusText(), "50.00, 0.00");
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(picked.size(), 1);
    view.ZoomAll();
    EXPECT_DOUBLE_EQ(view.Zoom(), 100 / 292.0 * 1.07); // 300 - 8 device pixels high
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
