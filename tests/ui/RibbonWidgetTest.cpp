// The ribbon and the split panel on a real display: pictures, looks under the mouse, clicks and
// their events, the window buttons acting on the window that holds them, and a drag of the bar.
#include "PointerMove.h"
#include "RibbonContents.h"
#include "RibbonSkin.h"
#include "SplitPanel.h"
#include "TabToolBar.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

// A plain window: the ribbon across its top, a split panel of two labels below it.
class Host : public QWidget {
public:
    // Children are made before BuildRibbon fills the bar, and the geometry comes last, so the
    // resize it causes reaches resizeEvent with bar and panel both in place.
    Host()
    {
        bar = new TabToolBar(this);
        panel = new SplitPanel(this);
        left = new QLabel(QStringLiteral("左"), panel);
        right = new QLabel(QStringLiteral("右"), panel);
        // The right pane's fixed width in twips; the split-panel test expects it to come out as
        // 300 pixels.
        panel->setVerticalValue(4500);
        // Fills the bar with the program's own tabs, categories and buttons, as
        // CarriesTheProgramsContents checks.
        RibbonContents::BuildRibbon(*bar);
        setGeometry(100, 80, 1000, 600);
    }

    // Public so the tests can reach the parts directly; all four are owned by Qt parents, the
    // labels by the panel and the rest by Host.
    TabToolBar* bar;
    SplitPanel* panel;
    QLabel* left;
    QLabel* right;

protected:
    // The bar keeps the height its layout gave it and only takes the width; the panel gets what is
    // left below it, e.g. 600 - 142 = 458 pixels at the starting size.
    void resizeEvent(QResizeEvent*) override
    {
        bar->setGeometry(0, 0, width(), bar->height());
        panel->setGeometry(0, bar->height(), width(), height() - bar->height());
    }
};

// Model rectangles are in twips; hit points must be in pixels.
QPoint Centre(const TwipRect& r) { return TabToolBar::ToPixels(r).center(); }

// Moves the real cursor there too: the hover poll asks where the cursor is.
void Hover(QWidget* w, QPoint at)
{
    // processEvents lets the bar handle the move before the caller reads a Hover flag.
    MoveTo(w, at);
    QApplication::processEvents();
}

// The alpha byte is masked off so a pixel from the skin's picture compares with a grabbed, opaque
// screen pixel by colour alone.
QRgb PixelOf(const char* picture, QPoint at)
{
    return RibbonSkin::Picture(QLatin1String(picture)).toImage().pixel(at) & 0xFFFFFF;
}

// grab paints the widget as it now stands, so pressed or hover looks show without waiting for the
// screen.
QRgb Screen(QWidget* w, QPoint at) { return w->grab().toImage().pixel(at) & 0xFFFFFF; }

class RibbonOnScreen : public testing::Test {
protected:
    // Each test gets a new window, waits until it is exposed so grabs and clicks reach it, and
    // starts with design 401 selected; the hover test relies on 401 being the button it leaves.
    void SetUp() override
    {
        host = std::make_unique<Host>();
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        host->bar->setCurButtonID(QStringLiteral("401"));
    }
    // The search starts at element 1, so element 0 never matches; it is also the result when no
    // tag ends in a control character followed by the id, and Button then hands back element 0.
    int Element(const QString& id) const
    {
        const auto& els = host->bar->Model().ButtonElements();
        for (size_t k = 1; k < els.size(); ++k)
            if (els[k].Tag.endsWith(QChar(7) + id))
                return int(k);
        return 0;
    }
    const RibbonButtonElement& Button(const QString& id) const
    {
        return host->bar->Model().ButtonElements()[Element(id)];
    }

    // Destroyed after each test, which closes the window before the next SetUp makes another.
    std::unique_ptr<Host> host;
};

// Every listed picture must load at its listed size; the name lookup ignores case, and a name not
// in the list gives a null pixmap.
TEST(RibbonPictures, EveryPictureIsThereAtItsSize)
{
    for (const RibbonSkin::Entry& e : RibbonSkin::Pictures()) {
        const QPixmap p = RibbonSkin::Picture(QLatin1String(e.Name));
        ASSERT_FALSE(p.isNull()) << e.Name;
        EXPECT_EQ(p.size(), QSize(e.Width, e.Height)) << e.Name;
    }
    EXPECT_EQ(RibbonSkin::Picture(QStringLiteral("rebar4")).toImage(),
              RibbonSkin::Picture(QStringLiteral("Rebar4")).toImage());
    EXPECT_TRUE(RibbonSkin::Picture(QStringLiteral("Rebar9")).isNull());
}

TEST_F(RibbonOnScreen, CarriesTheProgramsContents)
{
    const TabToolBarModel& m = host->bar->Model();
    ASSERT_EQ(m.Tabs().size(), 2u);
    ASSERT_EQ(m.Cats().size(), 3u);
    ASSERT_EQ(m.Buttons().size(), 15u);
    QStringList ids;
    for (const RibbonButton& b : m.Buttons())
        ids << b.ID;
    // The ids come out in the order the ribbon holds them, not sorted: 1004 precedes 1003.
    EXPECT_EQ(ids.join(' '), QStringLiteral("401 402 403 404 405 406 301 302 303 1001 1002 1004 1003 1007 1006"));
    EXPECT_EQ(m.CurTabID(), QStringLiteral("ID_一般构造图"));
    ASSERT_EQ(m.Strips().size(), 2u);
    EXPECT_EQ(m.Strips()[0].Caption, QStringLiteral("桥台一般构造图"));
    EXPECT_EQ(m.Strips()[1].Caption, QStringLiteral("桥墩一般构造图"));
    EXPECT_EQ(host->bar->CurButtonID(), QStringLiteral("401"));
    EXPECT_TRUE(Button(QStringLiteral("401")).Pressed);
    ASSERT_EQ(m.TopButtonElements().size(), 3u);
    EXPECT_EQ(m.TopButtonElements()[2].ToolTip, QStringLiteral("输出到AutoCAD"));
    // The ribbon's height follows from its pictures: 142 pixels.
    EXPECT_EQ(host->bar->height(), 142);
    // Every design icon is a 32-pixel picture: the layout found them.
    for (size_t k = 1; k < m.ButtonElements().size(); ++k)
        EXPECT_EQ(TabToolBar::ToPixels(m.ButtonElements()[k].Icon).size(), QSize(32, 32));
}

// b is a reference into the model, so its Hover flag is read live as the mouse moves.
TEST_F(RibbonOnScreen, HoverAndPressedLooksAndAClick)
{
    QSignalSpy clicks(host->bar, &TabToolBar::ButtonClick);
    QSignalSpy leaves(host->bar, &TabToolBar::ButtonLeave);
    const RibbonButtonElement& b = Button(QStringLiteral("402"));
    // A spot of the frame's middle piece above the icon.
    const QRect centre = TabToolBar::ToPixels(b.FrameCenter);
    // Two pixels in and three down from the middle piece's corner, compared with the skin
    // picture's pixel at column 0, row 3.
    const QPoint spot(centre.left() + 2, centre.top() + 3);
    const QRgb normal = Screen(host->bar, spot);

    Hover(host->bar, Centre(b.Mouse));
    EXPECT_TRUE(b.Hover);
    EXPECT_EQ(Screen(host->bar, spot), PixelOf("Button_center", {0, 3}));
    EXPECT_NE(Screen(host->bar, spot), normal);

    // While the button is held the pressed look shows already, before any click is reported.
    QTest::mousePress(host->bar, Qt::LeftButton, {}, Centre(b.Mouse));
    EXPECT_EQ(Screen(host->bar, spot), PixelOf("Button_center_over", {0, 3}));
    QTest::mouseRelease(host->bar, Qt::LeftButton, {}, Centre(b.Mouse));
    // One release gives one ButtonClick carrying id and caption, and one ButtonLeave for the
    // design that was selected before.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toString(), QStringLiteral("402"));
    EXPECT_EQ(clicks[0][1].toString(), QStringLiteral("肋式台"));
    ASSERT_EQ(leaves.count(), 1);
    EXPECT_EQ(leaves[0][0].toString(), QStringLiteral("401"));
    EXPECT_EQ(host->bar->CurButtonID(), QStringLiteral("402"));
    EXPECT_EQ(Screen(host->bar, spot), PixelOf("Button_center_over", {0, 3})) << "the selected button stays pressed";
    const QRect old = TabToolBar::ToPixels(Button(QStringLiteral("401")).FrameCenter);
    EXPECT_NE(Screen(host->bar, {old.left() + 2, old.top() + 3}), PixelOf("Button_center_over", {0, 3}));

    // The hover look goes within a poll interval once the cursor has left for another place.
    Hover(host->bar, Centre(Button(QStringLiteral("403")).Mouse));
    ASSERT_TRUE(Button(QStringLiteral("403")).Hover);
    // Host point (500, 400) lies below the 142-pixel ribbon, inside the panel. The hover is
    // cleared by a poll of the cursor, not by an event, so the check retries for up to a second.
    QCursor::setPos(host->mapToGlobal(QPoint(500, 400)));
    QTRY_VERIFY_WITH_TIMEOUT(!Button(QStringLiteral("403")).Hover, 1000);
}

// Changing tabs selects that tab's design 1001 without emitting ButtonClick, and the ribbon then
// shows a single strip.
TEST_F(RibbonOnScreen, SwitchingTabsSelectsTheTabsDesign)
{
    QSignalSpy tabs(host->bar, &TabToolBar::TabClick);
    QSignalSpy clicks(host->bar, &TabToolBar::ButtonClick);
    const TabToolBarModel& m = host->bar->Model();

    Hover(host->bar, Centre(m.TabElements()[1].Mouse));
    EXPECT_TRUE(m.TabElements()[1].Hover);
    QTest::mouseClick(host->bar, Qt::LeftButton, {}, Centre(m.TabElements()[1].Mouse));
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs[0][0].toString(), QStringLiteral("ID_钢筋图"));
    EXPECT_EQ(tabs[0][1].toString(), QStringLiteral("钢筋图"));
    EXPECT_EQ(host->bar->CurButtonID(), QStringLiteral("1001"));
    EXPECT_EQ(clicks.count(), 0);
    ASSERT_EQ(m.Strips().size(), 1u);
    const QRect pressed = TabToolBar::ToPixels(Button(QStringLiteral("1001")).FrameCenter);
    EXPECT_EQ(Screen(host->bar, {pressed.left() + 2, pressed.top() + 3}), PixelOf("Button_center_over", {0, 3}));
    // The selected tab carries its frame.
    const QRect tab = TabToolBar::ToPixels(m.TabElements()[1].FrameCenter);
    EXPECT_EQ(Screen(host->bar, {tab.left() + 1, tab.top() + 6}), PixelOf("Tab_center", {0, 6}));

    QTest::mouseClick(host->bar, Qt::LeftButton, {}, Centre(Button(QStringLiteral("1006")).Mouse));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toString(), QStringLiteral("1006"));

    // Coming back to the first tab selects 401 again and counts as a second TabClick.
    QTest::mouseClick(host->bar, Qt::LeftButton, {}, Centre(m.TabElements()[0].Mouse));
    EXPECT_EQ(host->bar->CurButtonID(), QStringLiteral("401"));
    EXPECT_EQ(tabs.count(), 2);
}

TEST_F(RibbonOnScreen, WindowButtonsActOnTheHostWindow)
{
    const QRect normal = host->geometry();
    // The lambda hovers first and asserts the button's hover state; an ASSERT failing there ends
    // only the lambda, not the test.
    auto click = [&](TabToolBarModel::WindowButton which) {
        const QPoint at = Centre(host->bar->Model().WindowButtonRect(which));
        Hover(host->bar, at);
        ASSERT_TRUE(host->bar->Model().WindowButtonHover(which));
        QTest::mouseClick(host->bar, Qt::LeftButton, {}, at);
    };

    click(TabToolBarModel::Max);
    const QRect available = host->screen()->availableGeometry();
    // The window manager applies the new geometry later, so the comparison is retried until it
    // holds.
    QTRY_COMPARE(host->geometry(), available);
    EXPECT_TRUE(host->bar->WindowStateMax());
    EXPECT_EQ(host->bar->width(), available.width()) << "the ribbon follows the window";
    // The End button's right edge sits on the last pixel column of the maximised ribbon.
    EXPECT_EQ(TabToolBar::ToPixels(host->bar->Model().WindowButtonRect(TabToolBarModel::End)).right(),
              available.width() - 1);

    // Maximised, the title bar does not drag the window.
    const QPoint title = Centre(host->bar->Model().TitleBar());
    QTest::mousePress(host->bar, Qt::LeftButton, {}, title);
    QTest::mouseMove(host->bar, title + QPoint(60, 30));
    QTest::mouseRelease(host->bar, Qt::LeftButton, {}, title + QPoint(60, 30));
    // Nothing should move here, so there is no condition to wait on; a short fixed wait lets a
    // wrong move show.
    QTest::qWait(50);
    EXPECT_EQ(host->geometry(), available);

    click(TabToolBarModel::Max);
    QTRY_COMPARE(host->geometry(), normal);
    EXPECT_FALSE(host->bar->WindowStateMax());

    click(TabToolBarModel::Min);
    EXPECT_TRUE(host->windowState() & Qt::WindowMinimized);
    // Restored and exposed again before End, which must leave the host hidden.
    host->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));

    click(TabToolBarModel::End);
    EXPECT_FALSE(host->isVisible());
}

TEST_F(RibbonOnScreen, TitleBarDragsAndDoubleClickMaximises)
{
    const QPoint start = host->pos();
    const QPoint title = Centre(host->bar->Model().TitleBar());
    QTest::mousePress(host->bar, Qt::LeftButton, {}, title);
    QTest::mouseMove(host->bar, title + QPoint(60, 30));
    QTest::mouseRelease(host->bar, Qt::LeftButton, {}, title + QPoint(60, 30));
    // The window moves by the same 60 by 30 pixels the mouse did.
    QTRY_COMPARE(host->pos(), start + QPoint(60, 30));

    QTest::mouseDClick(host->bar, Qt::LeftButton, {}, title);
    QTRY_COMPARE(host->geometry(), host->screen()->availableGeometry());
}

// Sets the work area the window manager would publish (a task bar's room taken from the screen);
// an empty rectangle removes it again.
void PublishWorkArea(const QRect& area)
{
    // X11 only: the test fails here on any other platform.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_WORKAREA";
    // The trailing zero of the name is not sent; with only_if_exists 0 the server creates the atom
    // when missing. The reply is allocated by xcb and freed below.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    ASSERT_NE(atom, nullptr);
    if (area.isEmpty()) {
        xcb_delete_property(c, root, atom->atom);
    } else {
        const uint32_t v[4] = {uint32_t(area.x()), uint32_t(area.y()), uint32_t(area.width()), uint32_t(area.height())};
        // Four 32-bit cardinals x, y, width, height: one area for a single desktop.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_CARDINAL, 32, 4, v);
    }
    free(atom);
    // Flushes so the property reaches the server before the test polls availableGeometry.
    xcb_flush(c);
}

TEST_F(RibbonOnScreen, MaximiseFillsTheWorkAreaNotTheScreen)
{
    const QRect screen = host->screen()->geometry();
    // Each area takes a 40- or 60-pixel strip from a different side; maximising must fill exactly
    // that area, and restoring must give back Host's starting geometry.
    for (const QRect work : {QRect(0, 0, screen.width(), screen.height() - 40),   // task bar at the bottom
                             QRect(0, 40, screen.width(), screen.height() - 40),  // at the top
                             QRect(60, 0, screen.width() - 60, screen.height())}) { // at the left
        PublishWorkArea(work);
        QTRY_COMPARE(host->screen()->availableGeometry(), work);
        host->bar->setWindowStateMax(true);
        QTRY_COMPARE(host->geometry(), work);
        EXPECT_EQ(host->bar->width(), work.width());
        host->bar->setWindowStateMax(false);
        QTRY_COMPARE(host->geometry(), QRect(100, 80, 1000, 600));
    }
    // Removing the property again lets later tests see the whole screen as available.
    PublishWorkArea({});
    QTRY_COMPARE(host->screen()->availableGeometry(), screen);
}

// Not a fixture: a Host of its own on the stack, with no button selected.
TEST(SplitPanelOnScreen, DraggingTheBarResizesThePanes)
{
    Host host;
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    SplitPanel* panel = host.panel;
    QSignalSpy changes(panel, &SplitPanel::SplitChange);
    QSignalSpy moves(panel, &SplitPanel::MouseMove);
    // The right pane is fixed at 4500 twips, 300 pixels; the bar is 80 twips between them.
    EXPECT_EQ(host.right->width(), 300);
    EXPECT_EQ(host.right->geometry().right(), panel->width() - 1);
    QWidget* bar = panel->Splitter();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->x(), host.left->geometry().right() + 1);
    EXPECT_EQ(host.right->x(), bar->geometry().right() + 1);

    // A point inside the bar; dragging it 100 pixels left widens the right pane from 300 to 400.
    const QPoint grip(2, 40);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip - QPoint(100, 0));
    EXPECT_EQ(host.right->width(), 300) << "the panes follow when the button is released";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip - QPoint(100, 0));
    EXPECT_EQ(changes.count(), 1);
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(host.right->width(), 400);
    // The two panes and the bar fill the panel with no gap or overlap.
    EXPECT_EQ(host.left->width() + bar->width() + host.right->width(), panel->width());

    // The fixed right pane keeps its new width when the window grows.
    host.resize(host.width() + 200, host.height());
    // The resize goes through the window manager, hence the retry.
    QTRY_COMPARE(host.right->width(), 400);

    // With one child hidden the other fills the panel and the bar goes.
    host.right->hide();
    // Called by hand after each hide and show; the layout is checked only after it.
    panel->ResizeChildControl();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(host.left->geometry(), panel->rect());
    host.right->show();
    panel->ResizeChildControl();
    EXPECT_TRUE(bar->isVisible());
    // The right pane comes back at its dragged width, not at the starting 300.
    EXPECT_EQ(host.right->width(), 400);
}

} // namespace

int main(int argc, char** argv)
{
    // QApplication is made first: the tests create widgets, and its constructor takes Qt's own
    // options out of argv before gtest reads the rest.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
