// The sheet of marks in the real view: what a double-click on each mark reports, and how the
// selected bar mark callout looks. With VELMORA_DOCS_DIR set it also saves the sheet's picture.
#include "MarkSheet.h"
#include "MyGL.h"
#include "ShownView.h"
#include "StrokeFont.h"
#include "glDimStyle.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SheetView {
    MyGL view;
    glBlockPtr sheet = MakeMarkSheet();

    SheetView()
    {
        glDimStyle::ResetCurrent();
        view.resize(1260, 891); // three pixels to a sheet millimetre
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_TRUE(view.GLReady());
        view.setModelSpace(sheet);
        view.ZoomAll();
    }
    ~SheetView() { glDimStyle::ResetCurrent(); }

    // The pixel of the widget that shows a sheet point.
    QPoint At(double x, double y) const
    {
        const QPointF p = FramePoint(view, x, y); // one device pixel to a point here
        return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
    }
};

int Count(const QImage& img, QRect r, QRgb colour)
{
    r = r.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace

// A double-click on a mark that stands for a parameter reports its key; slope marks, section-cut
// marks and hatched areas report nothing.
TEST(MarkSheetInView, DoubleClickReportsTheMarksParameter)
{
    ASSERT_TRUE(LoadStrokeFont());
    SheetView v;
    using K = MarkSheetKeys;
    struct Case {
        const char* what;
        double x, y;
        int32_t expected;
    } cases[] = {
        {"leader note", 75, 202.5, K::leader},      // halfway along its leader
        {"bar mark callout", 100, 140, K::rebar},   // on its first segment
        {"road surface callout", 300, 192, K::road}, // its vertical line
        {"level mark", 60, 190, K::level},          // the triangle's tip
        {"second level mark", 145 + 0.7, 60, K::level2},
        {"slope mark", 90, 196, -1},
        {"section-cut mark", 130, 207, -1},
        {"hatched area", 270, 170, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(v.view.PickAt(v.At(c.x, c.y)), c.expected);
    }

    // The whole way of the user: pointer onto the callout, double-click.
    QSignalSpy picked(&v.view, &MyGL::PickEntity);
    const QPoint p = v.At(100, 140);
    QMouseEvent move(QEvent::MouseMove, p, v.view.mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&v.view, &move);
    QTest::mouseDClick(&v.view, Qt::LeftButton, {}, p);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].value<int32_t>(), K::rebar);
}

// Selected, the callout's circle turns from the style's red to its magenta highlight; the sheet's
// other marks keep their colours.
TEST(MarkSheetInView, TheSelectedCalloutShowsHighlighted)
{
    ASSERT_TRUE(LoadStrokeFont());
    SheetView v;
    // Callout "1": its circle (radius 2.475) continues the segment from (100, 125) to (115, 125).
    const QPoint centre = v.At(115 + 2.475, 125);
    const int r = int(std::ceil(2.475 / v.view.Zoom())) + 4;
    const QRect circle(centre.x() - r, centre.y() - r, 2 * r + 1, 2 * r + 1);
    const QImage before = v.view.grabFramebuffer();
    EXPECT_GT(Count(before, circle, qRgb(255, 0, 0)), 20);
    EXPECT_EQ(Count(before, circle, qRgb(255, 0, 255)), 0);

    v.sheet->setHighLightKey(MarkSheetKeys::rebar);
    v.view.setModelSpace(v.sheet);
    const QImage after = v.view.grabFramebuffer();
    EXPECT_GT(Count(after, circle, qRgb(255, 0, 255)), 20);
    EXPECT_EQ(Count(after, after.rect(), qRgb(255, 0, 255)), Count(after, QRect(v.At(95, 160), v.At(125, 115)),
                                                                   qRgb(255, 0, 255)));
    // The level mark selected looks as before.
    v.sheet->setHighLightKey(MarkSheetKeys::level);
    v.view.setModelSpace(v.sheet);
    EXPECT_EQ(v.view.grabFramebuffer(), before);

    // The picture of the sheet for the documentation, when asked for.
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (!docs.isEmpty()) {
        EXPECT_TRUE(before.convertToFormat(QImage::Format_RGB32).save(QDir(docs).filePath("marks-sheet.png")));
    }
}
