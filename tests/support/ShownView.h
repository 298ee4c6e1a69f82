#pragma once
// The drawing view on the display, as the view tests look at it: a view of a given size, shown
// and ready to draw, and where a model point of the shown block lands in its frame.
#include "MyGL.h"

#include <QImage>
#include <QPointF>
#include <QTest>
#include <gtest/gtest.h>

struct ShownView {
    MyGL view;
    ShownView(int w, int h)
    {
        view.resize(w, h);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_TRUE(view.GLReady());
    }
    QImage Frame() { return view.grabFramebuffer(); }
};

// Whether the colour (alpha aside) shows within one pixel of (x, y): a line on a pixel boundary
// may land on either side.
inline bool Near(const QImage& img, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.valid(x + dx, y + dy) && (img.pixel(x + dx, y + dy) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

// The position in the view's frame (device pixels, top row first) that shows the model point
// (x, y) of the shown block under the view's zoom and pan.
inline QPointF FramePoint(const MyGL& view, double x, double y)
{
    const glBlock& b = *view.ModelSpace();
    const double dpr = view.devicePixelRatioF();
    return {(x - b.modX() + view.PanX()) / view.Zoom() + view.width() * dpr / 2,
            view.height() * dpr / 2 - (y - b.modY() + view.PanY()) / view.Zoom()};
}
