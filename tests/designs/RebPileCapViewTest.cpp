// The pile cap's large layout in the real view: three sheets side by side, ink on each of them,
// and (asked for by tools/screenshots.sh) the picture in docs/.
#include "RebPileCap.h"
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

    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (!docs.isEmpty()) {
        EXPECT_TRUE(frame.convertToFormat(QImage::Format_RGB32)
                        .save(QDir(docs).filePath(QStringLiteral("rebar-1006-pile-cap-large.png"))));
    }
}
