// The main window's frame without a screen: the zones of a press, the drags of each edge and
// corner in twips with the minimum size, the children's places and the paint table in both states.
#include "MainFrameModel.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using Cursor = MainFrameModel::Cursor;

// The window's size in pixels; kWindow is the same window in twips at 15 a pixel, 1000 × 15 =
// 15000 and 600 × 15 = 9000.
constexpr int SW = 1000, SH = 600;
// The window of SW x SH pixels at (100, 100), in twips.
const TwipRect kWindow{1500, 1500, 15000, 9000};

// Rectangles are compared as strings so that a failing EXPECT_EQ prints all four numbers, in the
// order left, top, width, height.
std::string Text(const TwipRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height).toStdString();
}

} // namespace

// Zones: 0 none, 1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right, 5 left, 6 bottom, 7
// right, 8 top. The corner squares reach x 0..39 on the left and 961..999 on the right, the edge
// bands x 0..9, x 991..999, y 0..9 and y 591..599. A corner wins where it overlaps a band, as {0,
// 0} shows, and points outside the window still fall in the band on their side, as {-3, 300} and
// {500, 650} show.
TEST(MainFrame, APressFallsInTheFirstZoneThatHolds)
{
    struct Case {
        double x, y;
        int zone;
    };
    const Case cases[] = {
        {0, 0, 1},     {39, 39, 1},    {5, 561, 2},    {39, 599, 2},  {995, 595, 3},  {961, 561, 3},
        {961, 0, 4},   {999, 39, 4},   {9, 300, 5},    {10, 300, 0},  {500, 591, 6},  {500, 590, 0},
        {991, 300, 7}, {990, 300, 0},  {500, 9, 8},    {500, 10, 0},  {40, 5, 8},     {40, 560, 0},
        {960, 300, 0}, {500, 300, 0},  {-3, 300, 5},   {500, 650, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainFrameModel::Zone(c.x, c.y, SW, SH), c.zone) << c.x << ", " << c.y;
    // Indexed by zone: corners 1 and 3 share one diagonal cursor and 2 and 4 the other, the left
    // and right edges take WE, and the top and bottom take NS.
    const Cursor cursors[] = {Cursor::Arrow,  Cursor::SizeNWSE, Cursor::SizeNESW, Cursor::SizeNWSE, Cursor::SizeNESW,
                              Cursor::SizeWE, Cursor::SizeNS,   Cursor::SizeWE,   Cursor::SizeNS};
    for (int zone = 0; zone <= 8; ++zone)
        EXPECT_EQ(MainFrameModel::CursorOf(zone), cursors[zone]) << zone;
}

TEST(MainFrame, EachCornerAndEdgeDragsItsSides)
{
    struct Case {
        double pressX, pressY, moveX, moveY;
        TwipRect expected;
    };
    // The top and left sides follow the pointer's position, the bottom and right its movement.
    const Case cases[] = {
        {5, 5, -10, -20, {1350, 1200, 15150, 9300}},    // 1 top-left
        {5, 595, 20, 600, {1800, 1500, 14700, 9075}},   // 2 bottom-left
        {995, 595, 1005, 605, {1500, 1500, 15150, 9150}}, // 3 bottom-right
        {995, 5, 1000, 30, {1500, 1950, 15075, 8550}},  // 4 top-right
        {5, 300, 25, 320, {1875, 1500, 14625, 9000}},   // 5 left
        {500, 595, 510, 585, {1500, 1500, 15000, 8850}}, // 6 bottom
        {995, 300, 1015, 280, {1500, 1500, 15300, 9000}}, // 7 right
        {500, 5, 480, -5, {1500, 1425, 15000, 9075}},   // 8 top
    };
    // Top-left traced: the left goes to 1500 + (-10) × 15 = 1350 while the right stays at 16500,
    // so the width is 15150; the top goes to 1500 + (-20) × 15 = 1200 and the height to 10500 -
    // 1200 = 9300. Bottom-right: the width is 15000 + (1005 - 995) × 15 = 15150.
    for (const Case& c : cases) {
        MainFrameModel m;
        m.Press(c.pressX, c.pressY, SW, SH);
        // The third argument true and the fourth false are the only combination that drags: the
        // two tests after the minimum show Move refusing with either one changed.
        const MainFrameModel::Step s = m.Move(c.moveX, c.moveY, true, false, kWindow, SW, SH);
        ASSERT_TRUE(s.moveTo) << c.pressX << ", " << c.pressY;
        EXPECT_EQ(Text(*s.moveTo), Text(c.expected)) << "zone " << m.ResizeZone();
        // During a drag Move asks for no cursor change.
        EXPECT_FALSE(s.cursor);
        // After a step the press point is the pointer's, so the next step's movement is measured
        // from here.
        EXPECT_EQ(m.PressX(), c.moveX);
        EXPECT_EQ(m.PressY(), c.moveY);
    }
}

TEST(MainFrame, TheMinimumStopsAnEdgeAndPinsOneSideOfACorner)
{
    // 100 twips wider than the least width of 4000 that the cases stop at.
    const TwipRect narrow{1500, 1500, 4100, 3000}; // 273 x 200 pixels
    const TwipRect least{0, 0, 4000, 1350};         // 267 x 90 pixels
    struct Case {
        const char* what;
        TwipRect window;
        double pressX, pressY, moveX, moveY;
        std::optional<TwipRect> moveTo;
        double pressXAfter, pressYAfter; // where the next step measures from
    };
    // Left edge with the pointer at 6: left 1500 + 6 × 15 = 1590, width 5600 - 1590 = 4010,
    // allowed. At 20: width 3800 would fall under 4000, so nothing moves and the press point stays
    // at 5. Bottom-right: width 4100 + (255 - 270) × 15 = 3875 stops at 4000 and press x stays
    // 270, while the height 3000 + 15 × 15 = 3225 follows. Top-left: the left stays at 1500 with
    // width 4000, and the top goes to 1500 + 10 × 15 = 1650.
    const Case cases[] = {
        {"left edge, 4010 wide: still above", narrow, 5, 100, 6, 100, TwipRect{1590, 1500, 4010, 3000}, 6, 100},
        {"left edge, 3800 wide: it stays", narrow, 5, 100, 20, 100, std::nullopt, 5, 100},
        // The width stops at 4000 with the left side kept, and waits for the pointer to come back;
        // the height follows.
        {"bottom-right corner left and down", narrow, 270, 195, 255, 210, TwipRect{1500, 1500, 4000, 3225}, 270, 210},
        {"top-left corner right and down", narrow, 5, 5, 20, 10, TwipRect{1500, 1650, 4000, 2850}, 5, 10},
        {"bottom-right corner, both below", least, 260, 85, 250, 80, std::nullopt, 260, 85},
    };
    for (const Case& c : cases) {
        // The pixel size given to Press and Move is the twip size over 15, truncated.
        const int sw = int(c.window.Width / 15), sh = int(c.window.Height / 15);
        MainFrameModel m;
        m.Press(c.pressX, c.pressY, sw, sh);
        const auto s = m.Move(c.moveX, c.moveY, true, false, c.window, sw, sh);
        // A step either moves the window or has nothing to move, and each case says which.
        ASSERT_EQ(bool(s.moveTo), bool(c.moveTo)) << c.what;
        if (c.moveTo) {
            EXPECT_EQ(Text(*s.moveTo), Text(*c.moveTo)) << c.what;
        }
        EXPECT_EQ(m.PressX(), c.pressXAfter) << c.what;
        EXPECT_EQ(m.PressY(), c.pressYAfter) << c.what;
    }
}

TEST(MainFrame, MaximisedNothingDragsAndTheCursorIsTheArrow)
{
    MainFrameModel m;
    m.Press(995, 595, SW, SH);
    EXPECT_EQ(m.ResizeZone(), 3); // the press still sets the zone
    const auto s = m.Move(1005, 605, true, true, kWindow, SW, SH);
    EXPECT_FALSE(s.moveTo);
    EXPECT_EQ(s.cursor, Cursor::Arrow);
    // Over the left edge without a drag an unmaximised window would show SizeWE, as the next test
    // shows; maximised it stays the arrow.
    EXPECT_EQ(m.Move(5, 300, false, true, kWindow, SW, SH).cursor, Cursor::Arrow);
}

TEST(MainFrame, OnlyTheLeftButtonAloneDrags)
{
    MainFrameModel m;
    m.Press(995, 595, SW, SH); // say, the right button
    EXPECT_EQ(m.ResizeZone(), 3);
    auto s = m.Move(5, 300, false, false, kWindow, SW, SH); // right button held: the cursor follows
    EXPECT_FALSE(s.moveTo);
    EXPECT_EQ(s.cursor, Cursor::SizeWE);
    s = m.Move(500, 300, false, false, kWindow, SW, SH);
    EXPECT_EQ(s.cursor, Cursor::Arrow);
    // Release clears the zone, so a later move with the left button held has no edge to drag.
    m.Release();
    EXPECT_EQ(m.ResizeZone(), 0);
    s = m.Move(1005, 605, true, false, kWindow, SW, SH); // left held, but no zone since the release
    EXPECT_FALSE(s.moveTo);
}

TEST(MainFrame, ChildrenAndTheStatusStripInBothStates)
{
    // N is the notice's width and h the ribbon's height.
    const int W = 1600, H = 1000, N = 200, h = 142;
    EXPECT_EQ(MainFrameModel::RibbonPlace(W, H, true, h), QRect(0, 0, 1600, 142));
    // Normal, the ribbon is set 8 pixels in from the frame on the left, top and right: 1600 - 2 ×
    // 8 = 1584.
    EXPECT_EQ(MainFrameModel::RibbonPlace(W, H, false, h), QRect(8, 8, 1584, 965));
    const auto max = MainFrameModel::Place(W, H, true, N, h);
    EXPECT_EQ(max.TaskBarText, QRect(15, 981, 1440, 20));
    // The logo starts at W - N - 20 = 1380 in both states.
    EXPECT_EQ(max.TaskBarLogo, QRect(1380, 981, 200, 20));
    // Maximised, the panel starts right under the ribbon at y = h and ends at 142 + 832 - 1 = 973.
    EXPECT_EQ(max.SplitPanel1, QRect(0, 142, 1600, 832));
    // QRect::bottom() is top + height - 1, so this counts the rows under the panel: 1000 - 973 - 1
    // = 26 maximised, 1000 - 965 - 1 = 34 normal.
    EXPECT_EQ(H - max.SplitPanel1.bottom() - 1, MainFrameModel::StatusStrip(true));
    EXPECT_EQ(MainFrameModel::StatusStrip(true), 26);
    const auto normal = MainFrameModel::Place(W, H, false, N, h);
    EXPECT_EQ(normal.TaskBarText, QRect(15, 973, 1440, 15));
    EXPECT_EQ(normal.TaskBarLogo, QRect(1380, 973, 200, 20));
    // Normal, the panel sits 8 pixels in on each side and 8 + h down, and the strip is 8 pixels
    // taller than maximised.
    EXPECT_EQ(normal.SplitPanel1, QRect(8, 150, 1584, 816));
    EXPECT_EQ(H - normal.SplitPanel1.bottom() - 1, MainFrameModel::StatusStrip(false));
    EXPECT_EQ(MainFrameModel::StatusStrip(false), 34);
}

TEST(MainFrame, PaintTableInBothStates)
{
    const int W = 1600, H = 1000, N = 200;
    const auto normal = MainFrameModel::Painting(W, H, false, N);
    const std::vector<std::pair<QRect, QRect>> normalPieces = {
        {{0, 0, 8, 34}, {0, 0, 8, 34}},       {{7, 0, 1, 34}, {8, 0, 1584, 34}},
        {{5, 0, 8, 34}, {1592, 0, 8, 34}},    {{0, 34, 8, 1}, {0, 34, 8, 940}},
        {{5, 34, 8, 1}, {1592, 34, 8, 940}},  {{0, 35, 8, 34}, {0, 966, 8, 34}},
        {{5, 35, 8, 34}, {1592, 966, 8, 34}}, {{6, 35, 1, 34}, {8, 966, 1584, 34}},
    };
    // Each piece copies a source rectangle of the frame picture onto a target in the window: the 8
    // × 34 corners one to one, and a 1-pixel column or row stretched along the edges between them,
    // e.g. the top's 1 × 34 column over 1584 pixels.
    ASSERT_EQ(normal.pieces.size(), normalPieces.size());
    for (size_t i = 0; i < normalPieces.size(); ++i) {
        EXPECT_EQ(normal.pieces[i].source, normalPieces[i].first) << i;
        EXPECT_EQ(normal.pieces[i].target, normalPieces[i].second) << i;
    }
    const auto max = MainFrameModel::Painting(W, H, true, N);
    ASSERT_EQ(max.pieces.size(), 8u);
    // Maximised, the bottom pieces are only 26 high, the strip's height, taken from the top of the
    // same source rows and drawn from 1000 - 26 = 974.
    EXPECT_EQ(max.pieces[5].source, QRect(0, 35, 8, 26));
    EXPECT_EQ(max.pieces[5].target, QRect(0, 974, 8, 26));
    EXPECT_EQ(max.pieces[6].target, QRect(1592, 974, 8, 26));
    EXPECT_EQ(max.pieces[7].source, QRect(6, 35, 1, 26));
    EXPECT_EQ(max.pieces[7].target, QRect(8, 974, 1584, 26));

    // The size grip: six dots in a triangle at the corner, each a white shadow under a dark square.
    EXPECT_TRUE(max.grip.empty());
    ASSERT_EQ(normal.grip.size(), 6u * 8);
    std::set<std::pair<int, int>> dots;
    // Eight grip entries make one dot: entry 4 is the dark square's first pixel and entry 0 its
    // white shadow, one pixel right of it and one down.
    for (size_t i = 0; i < normal.grip.size(); i += 8) {
        const auto& d = normal.grip[i + 4]; // the dark square's first pixel is the dot's place
        dots.insert({d.x - W, d.y - H});
        EXPECT_EQ(normal.grip[i].colour, MainFrameModel::White);
        EXPECT_EQ(normal.grip[i].x, d.x + 1);
        EXPECT_EQ(normal.grip[i].y, d.y + 1);
        EXPECT_EQ(d.colour, MainFrameModel::GripColour);
    }
    // Relative to the window's bottom-right corner: three dots at x -10, two at -15 and one at
    // -20, five pixels apart in each direction.
    EXPECT_EQ(dots, (std::set<std::pair<int, int>>{{-20, -13}, {-15, -18}, {-15, -13}, {-10, -23}, {-10, -18}, {-10, -13}}));

    // Separator, its white line, the logo: moved left by the notice's width.
    ASSERT_EQ(normal.lines.size(), 2u);
    // Normal, the separator stands at W - N - 53 and spans from 30 to 12 pixels above the bottom;
    // its white line is one pixel to the right.
    EXPECT_EQ(normal.lines[0].x, W - N - 53);
    EXPECT_EQ(normal.lines[0].y1, H - 30);
    EXPECT_EQ(normal.lines[0].y2, H - 12);
    EXPECT_EQ(normal.lines[0].colour, MainFrameModel::SeparatorColour);
    EXPECT_EQ(normal.lines[1].x, W - N - 52);
    EXPECT_EQ(normal.lines[1].colour, MainFrameModel::White);
    EXPECT_EQ(normal.company, QPoint(W - N - 47, H - 28));
    // Maximised, the separator and the logo sit 5 pixels further right and 8 lower.
    EXPECT_EQ(max.lines[0].x, W - N - 48);
    EXPECT_EQ(max.lines[0].y1, H - 22);
    EXPECT_EQ(max.lines[0].y2, H - 4);
    EXPECT_EQ(max.company, QPoint(W - N - 42, H - 20));
    // A notice 100 pixels wider moves the logo 100 pixels left: 1600 - 300 - 47 = 1253.
    EXPECT_EQ(MainFrameModel::Painting(W, H, false, N + 100).company, QPoint(W - N - 147, H - 28));
}

TEST(MainFrame, TheNormalRegionClipsTheCornersTheMaximisedOneIsSquare)
{
    // The first row is inset by 2 and the second by 1, as the corner points below show; 0 gives no
    // insets.
    EXPECT_EQ(MainFrameModel::CornerInsets(9), (std::vector<int>{2, 1}));
    EXPECT_TRUE(MainFrameModel::CornerInsets(0).empty());
    // The region is a list of rectangles, and a point is inside when any of them holds it.
    auto inside = [](const std::vector<QRect>& region, int x, int y) {
        for (const QRect& r : region)
            if (r.contains(x, y))
                return true;
        return false;
    };
    const auto normal = MainFrameModel::Region(SW, SH, false);
    // At each corner three pixels are cut: the corner itself and its two neighbours along the
    // edges.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {SW - 1, 0}, {SW - 2, 0}, {SW - 1, 1}, {0, SH - 1},
                        {1, SH - 1}, {0, SH - 2}, {SW - 1, SH - 1}, {SW - 2, SH - 1}, {SW - 1, SH - 2}})
        EXPECT_FALSE(inside(normal, x, y)) << x << ", " << y;
    // The next pixels along each edge and the diagonal neighbour stay in, as does the middle.
    for (auto [x, y] : {std::pair{2, 0}, {1, 1}, {0, 2}, {SW - 3, 0}, {SW - 2, 1}, {SW - 1, 2}, {2, SH - 1},
                        {SW - 3, SH - 1}, {SW - 1, SH - 3}, {500, 300}})
        EXPECT_TRUE(inside(normal, x, y)) << x << ", " << y;
    const auto max = MainFrameModel::Region(SW, SH, true);
    ASSERT_EQ(max.size(), 1u);
    EXPECT_EQ(max[0], QRect(0, 0, SW, SH));
}
