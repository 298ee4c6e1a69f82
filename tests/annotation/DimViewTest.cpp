// Dimensions in the real view on the virtual display: a double-click on one reports the
// parameter it stands for, and the dimensions of the selected parameter show highlighted.
#include "MyGL.h"

#include "ShownView.h"

#include "StrokeFont.h"
#include "glBlock.h"
#include "glDimStyle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct DimensionsInTheView : ::testing::Test {
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
    void SetUp() override
    {
        glDimStyle::ResetCurrent();
        view.resize(500, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(view.GLReady());
    }
    void TearDown() override { glDimStyle::ResetCurrent(); }

    // A sheet with a linear dimension (key 42), one that stands for no parameter, a dimension
    // text (key 43) and a diameter dimension (key 44).
    glBlockPtr Sheet(int32_t highlight)
    {
        auto b = std::make_shared<glBlock>();
        b->AddDimLinear(0, 0, 100, 0, 10, "", 42);
        b->AddDimLinear(0, 60, 100, 60, 10);
        b->AddDimText(0, 30, QStringLiteral("墩高"), 0, -1, 4, 3, 43);
        b->AddDimDiametric(150, 20, 10, 45, "", 44);
        b->setHighLightKey(highlight);
        view.setModelSpace(b);
        view.ZoomAll();
        return b;
    }

    // The widget position of a model point.
    QPoint At(double x, double y)
    {
        const QPointF p = FramePoint(view, x, y) / view.devicePixelRatioF();
        return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
    }

    // What a double-click at the model point reports, or -1 for nothing.
    int32_t DoubleClick(double x, double y)
    {
        QSignalSpy picked(&view, &MyGL::PickEntity);
        const QPoint p = At(x, y);
        // The view picks where the pointer last moved: the move goes to it directly, not through
        // the display server's cursor, which may arrive after the click.
        QMouseEvent move(QEvent::MouseMove, QPointF(p), view.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        QTest::mouseDClick(&view, Qt::LeftButton, {}, p);
        return picked.isEmpty() ? -1 : picked[0][0].value<int32_t>();
    }

    // Whether the colour shows within a pixel of the model point: a line on a pixel boundary may
    // land on either side.
    bool Shows(double x, double y, int r, int g, int b)
    {
        const QPoint p = At(x, y) * view.devicePixelRatioF();
        return Near(view.grabFramebuffer(), p.x(), p.y(), qRgb(r, g, b));
    }

    MyGL view;
};

} // namespace

TEST_F(DimensionsInTheView, DoubleClickReportsTheParameterOfTheDimension)
{
    Sheet(0);
    EXPECT_EQ(DoubleClick(25, -10), 42);                          // on the dimension line
    EXPECT_EQ(DoubleClick(0, 30), 43);                            // on the text's centre
    EXPECT_EQ(DoubleClick(150 + 5 * M_SQRT1_2, 20 + 5 * M_SQRT1_2), 44); // on the diameter
    EXPECT_EQ(DoubleClick(25, 50), -1);                           // a dimension of no parameter
    EXPECT_EQ(DoubleClick(60, 25), -1);                           // empty paper
}

TEST_F(DimensionsInTheView, TheSelectedParameterShowsHighlighted)
{
    // Not selected: the dimension line in the style's red.
    Sheet(0);
    EXPECT_TRUE(Shows(25, -10, 255, 0, 0));
    EXPECT_FALSE(Shows(25, -10, 255, 0, 255));
    // Selected: dotted white on black with a magenta border three pixels wide, in front of all.
    Sheet(42);
    EXPECT_TRUE(Shows(25, -10, 255, 0, 255));
    EXPECT_FALSE(Shows(25, -10, 255, 0, 0));
    // The dimension of no parameter stays red; the text of key 43 is never highlighted, and
    // selecting it leaves the dimension red.
    EXPECT_TRUE(Shows(25, 50, 255, 0, 0));
    Sheet(43);
    EXPECT_TRUE(Shows(25, -10, 255, 0, 0));
    EXPECT_FALSE(Shows(25, -10, 255, 0, 255));
}
