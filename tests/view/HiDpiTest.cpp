// On a screen with two device pixels to a point, the view works in device pixels: the mouse
// positions it gets in points are mapped before picking and measuring.
#include "MyGL.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A segment that loads its pick key while it draws, as the picked annotations do.
class NamedLine final : public glEntity {
public:
    explicit NamedLine(double y)
    {
        m_line.setsPtX(0);
        m_line.setsPtY(y);
        m_line.setePtX(100);
        m_line.setePtY(y);
        setPitch(5);
    }
    void Draw(double x, double y, double z, int32_t name) override
    {
        GlApi::Current().LoadName(Pitch());
        m_line.Draw(x, y, z, name);
        GlApi::Current().LoadName(-1);
    }
    void Change(double a, double b, double c, double d, double e, double f) override { m_line.Change(a, b, c, d, e, f); }
    void ChangeZoom(double a, double b, double c, double d) override { m_line.ChangeZoom(a, b, c, d); }
    void Mirror(double a, double b, double c, double d) override { m_line.Mirror(a, b, c, d); }
    Scope GetScope() override { return m_line.GetScope(); }
    std::shared_ptr<glEntity> Clone() const override { return nullptr; }
    void ToDWG() override {}
    const char* ClassName() const override { return "NamedLine"; }

private:
    glLine m_line;
};

} // namespace

TEST(MyGLOnAHighDensityScreen, PicksAndMeasuresInDevicePixels)
{
    MyGL view;
    view.resize(200, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.devicePixelRatioF(), 2);
    ASSERT_TRUE(view.GLReady());
    auto b = std::make_shared<glBlock>();
    b->Add(std::make_shared<NamedLine>(0));
    b->Add(std::make_shared<NamedLine>(100));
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
