// A reinforcement sheet in the real view: the A3 frame with its title strip and page tag, holding
// a bar schedule, each part in its own colour where it belongs.
#include "BarSchedule.h"
#include "MyGL.h"
#include "ShownView.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Whether a pixel of about this colour lies within `r` pixels of (x, y).
bool ColourNear(const QImage& img, double x, double y, QColor want, int r = 2)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint p(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
            if (!img.rect().contains(p))
                continue;
            const QColor c = img.pixelColor(p);
            if (std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
                std::abs(c.blue() - want.blue()) < 40)
                return true;
        }
    return false;
}

} // namespace

TEST(SheetInView, FrameTagAndScheduleShowWhereTheyBelong)
{
    const glTablePtr table = BarSchedule();
    const glBlockPtr sheet = ScheduleSheet(table);
    sheet->AddFrameTag(410, 287, 1, 1);

    MyGL view;
    // Only looked at: it takes no pointer and no focus from the windows of tests running beside it
    // on the same display.
    view.setWindowFlags(view.windowFlags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    view.resize(1260, 891);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(view.GLReady());
    view.setModelSpace(sheet);
    view.ZoomAll();
    const QImage frame = view.grabFramebuffer();

    // Where a sheet point shows under the view's zoom and pan of the moment.
    auto px = [&](double x) { return FramePoint(view, x, 0).x(); };
    auto py = [&](double y) { return FramePoint(view, 0, y).y(); };
    struct Probe {
        const char* what;
        double x, y;
        QColor colour;
    } probes[] = {
        {"outer border", 200, 297, Qt::white},
        {"inner border", 200, 287, QColor(0, 127, 255)},
        {"title strip divider", 160, 16, Qt::white},
        {"table border", 321, 135, Qt::green},
        {"table grid", 321, 126, Qt::red},
        {"page tag", 390, 279, Qt::green},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(ColourNear(frame, px(p.x), py(p.y), p.colour)) << p.what;
    EXPECT_FALSE(ColourNear(frame, px(350), py(200), Qt::white, 10)) << "nothing in the empty field";

    // Closer: the bar schedule fills the view; inside its merged blocks no grid line is drawn.
    const Scope s = table->GetScope();
    view.ZoomWindows({s[0], s[1], s[2], s[3], s[4], s[5]});
    const QImage close = view.grabFramebuffer();
    EXPECT_TRUE(ColourNear(close, px(300), py(130.5), Qt::red)) << "the line under the header";
    EXPECT_TRUE(ColourNear(close, px(277.5), py(112.5), Qt::red)) << "the line above the totals";
    EXPECT_FALSE(ColourNear(close, px(272), py(108), Qt::red, 1)) << "inside the merged totals heading";
    EXPECT_FALSE(ColourNear(close, px(315), py(105.75), Qt::red, 1)) << "inside the merged concrete volume";

    // The pictures for the documentation, when asked for.
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (!docs.isEmpty()) {
        const QDir dir(docs);
        EXPECT_TRUE(frame.convertToFormat(QImage::Format_RGB32).save(dir.filePath("sheet-frame-bar-schedule.png")));
        EXPECT_TRUE(close.convertToFormat(QImage::Format_RGB32).save(dir.filePath("bar-schedule.png")));
    }
}
