// Run on a platform that offers no OpenGL: the view must say so once and never call OpenGL.
// The window is never exposed: Qt 6.4's own compositing of an OpenGL widget fails without OpenGL.
#include "MyGL.h"

#include "NotifierScope.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(MyGLWithoutOpenGL, SaysInitializeFailedAndDrawsNothing)
{
    QStringList messages;
    const NotifierScope notify([&](const QString& t, const QString& title) { messages << title + "|" + t; });
    {
        MyGL view;
        view.resize(200, 100);
        view.show();
        auto b = std::make_shared<glBlock>();
        b->AddLine(0, 0, 10, 10);
        view.setModelSpace(b);
        view.ZoomAll();
        EXPECT_FALSE(view.GLReady());
        EXPECT_EQ(view.PickAt(QPointF(100, 50)), -1);
        EXPECT_NEAR(view.Zoom(), 10 / 92.0 * 1.07, 1e-12); // fitting needs no OpenGL
    }
    EXPECT_EQ(messages, QStringList{"|Initialize OpenGL failed"});
}

int main(int argc, char** argv)
{
    // Qt's offscreen platform has OpenGL only through an X display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("DISPLAY");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
