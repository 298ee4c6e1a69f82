// The pile cap's large layout in the real view: three sheets side by side, ink on each of them;
// the largest the grid offers drawn inside its frames, and (asked for by tools/screenshots.sh) its
// picture in docs/.
#include "RebPileCap.h"
#include "RebPileCapSheets.h"
#include "ShownView.h"
#include "StrokeFont.h"

#include <QDir>

TEST(RebPileCapView, TheLargeLayoutShowsThreeSheets)
{
    ASSERT_TRUE(LoadStrokeFont());
    RebPileCap d;
    // Three by three piles, three layers of bottom bars each way.
    d.SetValue({"桩基横向排数=2", "桩基纵向排数=2", "N1钢筋布置层数=2", "N3主筋布置层数=2"}, true);
    ASSERT_EQ(d.Sheets(), 3);
    ShownView shown(1500, 450);
    MyGL& view = shown.view;
    view.setModelSpace(d.Draw());
    view.ZoomAll();
    const QImage frame = shown.Frame();

    // Each sheet's middle half, split into quarters, has ink in every quarter.
    const QRgb background = frame.pixel(2, 2);
    for (int sheet = 0; sheet < 3; ++sheet)
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double x0 = 420.0 * sheet + 105 * quarter, x1 = x0 + 105;
            const QPointF lo = FramePoint(view, x0, 40), hi = FramePoint(view, x1, 260);
            bool ink = false;
            for (int y = std::max(int(hi.y()), 0); y < std::min(int(lo.y()), frame.height()) && !ink; ++y)
                for (int x = std::max(int(lo.x()), 0); x < std::min(int(hi.x()), frame.width()) && !ink; ++x)
                    ink = frame.pixel(x, y) != background;
            EXPECT_TRUE(ink) << "sheet " << sheet << " quarter " << quarter;
        }
}

TEST(RebPileCapView, TheLargestLayoutStaysInsideItsFrames)
{
    ASSERT_TRUE(LoadStrokeFont());
    RebPileCap d;
    // Six by four piles, the caps the rows give, three layers of bottom bars each way.
    d.SetValue({"桩基横向排数=5", "桩基纵向排数=3", "N1钢筋布置层数=2", "N3主筋布置层数=2"}, true);
    ASSERT_EQ(d.Sheets(), 3);
    const glBlockPtr drawing = d.Draw();
    ASSERT_EQ(PileCapSheets::Misplaced(*drawing), QString());
    ShownView shown(1500, 450);
    MyGL& view = shown.view;
    view.setModelSpace(drawing);
    view.ZoomAll();
    const QImage frame = shown.Frame();

    // No ink outside the sheets, and on each sheet ink beyond its inner border only on the frame
    // itself: in the margin between the two borders nothing is drawn.
    const QRgb background = frame.pixel(2, 2);
    auto inkIn = [&](double x0, double y0, double x1, double y1) {
        const QPointF lo = FramePoint(view, x0, y0), hi = FramePoint(view, x1, y1);
        int ink = 0;
        for (int y = std::max(int(hi.y()) + 1, 0); y < std::min(int(lo.y()) - 1, frame.height()); ++y)
            for (int x = std::max(int(lo.x()) + 1, 0); x < std::min(int(hi.x()) - 1, frame.width()); ++x)
                ink += frame.pixel(x, y) != background;
        return ink;
    };
    for (int sheet = 0; sheet < 3; ++sheet) {
        const double x = 420.0 * sheet;
        EXPECT_EQ(inkIn(x + 2, 2, x + 28, 295), 0) << "left margin of sheet " << sheet;
        EXPECT_EQ(inkIn(x + 2, 289, x + 418, 295), 0) << "top margin of sheet " << sheet;
        EXPECT_EQ(inkIn(x + 2, 2, x + 418, 8), 0) << "bottom margin of sheet " << sheet;
        EXPECT_GT(inkIn(x + 40, 40, x + 400, 280), 1000) << "sheet " << sheet;
    }

    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (!docs.isEmpty()) {
        EXPECT_TRUE(frame.convertToFormat(QImage::Format_RGB32)
                        .save(QDir(docs).filePath(QStringLiteral("rebar-1006-pile-cap-large.png"))));
    }
}
