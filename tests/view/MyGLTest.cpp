#include "MyGL.h"

#include "DxfReadBack.h"
#include "GlRecorder.h"
#include "ModToDWG.h"
#include "NamedSegment.h"
#include "Notify.h"
#include "OpenedFiles.h"
#include "Pointers.h"
#include "ShownView.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

bool Is(QRgb pixel, int r, int g, int b) { return qRed(pixel) == r && qGreen(pixel) == g && qBlue(pixel) == b; }

bool Near(const QImage& img, int x, int y, int r, int g, int b) { return ::Near(img, x, y, qRgb(r, g, b)); }

// The share of columns x0..x1 on row y (or its neighbours) that show the colour.
double Coverage(const QImage& img, int x0, int x1, int y, int r, int g, int b)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        bool hit = false;
        for (int dy = -1; dy <= 1; ++dy)
            hit = hit || (img.valid(x, y + dy) && Is(img.pixel(x, y + dy), r, g, b));
        n += hit;
    }
    return double(n) / (x1 - x0 + 1);
}

// The bounding box of every pixel that is not black.
QRect Drawn(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

void Move(QWidget& w, QPointF pos, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers keys = {})
{
    QMouseEvent e(QEvent::MouseMove, pos, w.mapToGlobal(pos), Qt::NoButton, buttons, keys);
    QApplication::sendEvent(&w, &e);
}

void Press(QWidget& w, QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers keys = {})
{
    QMouseEvent e(QEvent::MouseButtonPress, pos, w.mapToGlobal(pos), button, button, keys);
    QApplication::sendEvent(&w, &e);
}

// Captures the user's messages for the life of the object.
struct Messages {
    QStringList all;
    Notify::Notifier old;
    Messages() : old(Notify::Install([this](const QString& t, const QString& title) { all << title + "|" + t; })) {}
    ~Messages() { Notify::Install(old); }
};

} // namespace

TEST(MyGL, LinesShowInTheirColoursAndPatterns)
{
    ShownView v(400, 300);
    auto b = std::make_shared<glBlock>();
    b->AddLine(0, 0, 200, 0, 0xFF);          // red, solid
    b->AddLine(0, 25, 200, 25, 0xFF0000);    // blue, solid: joins the red one's batch
    b->AddLine(0, 50, 200, 50, 0xFF00, 1, 2); // green, dashed
    b->AddLine(0, 0, 0, 50);                  // the default colour, white
    v.view.setModelSpace(b);
    // The extent (0, 0)..(200, 50) is centred in the view at zoom 1: model (x, y) at pixel (x + 100, 175 - y).
    const QImage f = v.Frame();
    EXPECT_GT(Coverage(f, 110, 290, 175, 255, 0, 0), 0.97);
    EXPECT_GT(Coverage(f, 110, 290, 150, 0, 0, 255), 0.97);
    const double dashed = Coverage(f, 110, 290, 125, 0, 255, 0);
    EXPECT_GT(dashed, 0.3);
    EXPECT_LT(dashed, 0.7);
    EXPECT_TRUE(Near(f, 100, 140, 255, 255, 255));
    EXPECT_EQ(Drawn(f), QRect(QPoint(99, 124), QPoint(300, 176)) & Drawn(f)); // nothing beyond the lines
    EXPECT_TRUE(Is(f.pixel(5, 5), 0, 0, 0));

    // The pointer's model coordinates in yellow at the top left, after a move.
    Move(v.view, QPointF(200, 175));
    EXPECT_EQ(v.view.StatusText(), "100.00, 0.00");
    const QImage g = v.Frame();
    int yellow = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 200; ++x)
            yellow += Is(g.pixel(x, y), 255, 255, 0);
    EXPECT_GT(yellow, 20);
}

// Fails half way through its primitive.
class Failing final : public glEntity {
public:
    void Draw(double, double, double, int32_t) override
    {
        GlApi::Current().Begin(GlApi::LINES);
        GlApi::Current().Vertex3f(0, 0, 0);
        throw std::runtime_error("broken entity");
    }
    void Change(double, double, double, double, double, double) override {}
    void ChangeZoom(double, double, double, double) override {}
    void Mirror(double, double, double, double) override {}
    Scope GetScope() override { return {0, 0, 0, 0, 0, 0}; }
    std::shared_ptr<glEntity> Clone() const override { return nullptr; }
    void ToDWG() override {}
    const char* ClassName() const override { return "Failing"; }
};

TEST(MyGL, AFailingEntityAbandonsTheCompileAndTheViewGoesOn)
{
    ShownView v(400, 300);
    auto b = std::make_shared<glBlock>();
    b->AddLine(-100, 0, 100, 0, 0xFF);
    b->Add(std::make_shared<Failing>());
    v.view.setModelSpace(b);
    EXPECT_GT(Coverage(v.Frame(), 110, 290, 150, 255, 0, 0), 0.97); // what was drawn before the failure

    auto next = std::make_shared<glBlock>();
    next->AddLine(-100, 0, 100, 0, 0xFF00);
    v.view.setModelSpace(next);
    const QImage f = v.Frame();
    EXPECT_GT(Coverage(f, 110, 290, 150, 0, 255, 0), 0.97);
    EXPECT_EQ(Coverage(f, 110, 290, 150, 255, 0, 0), 0);
}

TEST(MyGL, AnAbandonedCompileKeepsNoPickOfTheDrawingShownBefore)
{
    ShownView v(400, 300);
    auto before = std::make_shared<glBlock>();
    before->Add(std::make_shared<NamedSegment>(-100, 0, 100, 0, 7));
    v.view.setModelSpace(before);
    ASSERT_EQ(v.view.PickAt(QPointF(200, 150)), 7);

    auto broken = std::make_shared<glBlock>();
    broken->AddLine(-100, 0, 100, 0, 0xFF);
    broken->Add(std::make_shared<Failing>());
    v.view.setModelSpace(broken);
    EXPECT_EQ(v.view.PickAt(QPointF(200, 150)), -1); // the segment is no longer shown
    EXPECT_GT(Coverage(v.Frame(), 110, 290, 150, 255, 0, 0), 0.97);
}

TEST(MyGL, CrossHairFollowsThePointerUntilItLeavesTheView)
{
    ShownView v(400, 300);
    auto b = std::make_shared<glBlock>();
    b->AddLine(0, 0, 10, 0, 0xFF);
    v.view.setModelSpace(b);
    auto arms = [&] {
        const QImage f = v.Frame();
        return Near(f, 80, 100, 255, 255, 255) && Near(f, 120, 100, 255, 255, 255) &&
               Near(f, 100, 80, 255, 255, 255) && Near(f, 100, 120, 255, 255, 255);
    };
    EXPECT_FALSE(arms());
    QCursor::setPos(v.view.mapToGlobal(QPoint(100, 100)));
    Move(v.view, QPointF(100, 100));
    EXPECT_TRUE(arms());
    // The timer notices the pointer has gone and takes the cross-hair away.
    QCursor::setPos(v.view.mapToGlobal(QPoint(600, 500)));
    QTest::qWait(300);
    EXPECT_FALSE(arms());
}

// The view beside another widget in one window, as the main window holds it beside its ribbon and
// grid; the real pointer moves between them.
struct ViewBeside {
    QWidget window;
    MyGL* view = new MyGL(&window);
    QPushButton* other = new QPushButton(QStringLiteral("other"), &window);

    ViewBeside()
    {
        view->setGeometry(0, 0, 400, 300);
        other->setGeometry(420, 0, 150, 300);
        window.setGeometry(50, 50, 570, 300);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(view->GLReady());
    }
    ~ViewBeside() { QCursor::setPos(1500, 900); }

    // Moves the real pointer and lets the view hear of it.
    void PointerTo(QWidget* w, QPoint pos)
    {
        QCursor::setPos(w->mapToGlobal(pos));
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->underMouse() == (w == view); }));
        QTest::qWait(100); // the timer's tick included
    }
    bool ViewHasFocus() const
    {
        const QWidget* f = QApplication::focusWidget();
        return f && view->isAncestorOf(f);
    }
    void GiveViewFocus()
    {
        view->findChild<QComboBox*>()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(ViewHasFocus());
    }
    // Opens a modal dialog away from the view, runs `meanwhile` while it is up, and cancels it.
    void DialogCancelled(const std::function<void()>& meanwhile = {})
    {
        QDialog dialog(&window);
        dialog.setGeometry(1000, 600, 200, 100);
        QTimer::singleShot(200, &dialog, [&] {
            if (meanwhile)
                meanwhile();
            QTimer::singleShot(200, &dialog, &QDialog::reject);
        });
        dialog.exec();
        window.activateWindow(); // as the window manager does when the dialog goes
        EXPECT_TRUE(QTest::qWaitFor([&] { return ViewHasFocus(); }));
        QTest::qWait(100);
    }
    // Pixels of the white cross-hair (nothing else in these frames is white).
    int CrossHairPixels()
    {
        const QImage f = view->grabFramebuffer();
        int n = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                n += Is(f.pixel(x, y), 255, 255, 255);
        return n;
    }
    bool CrossHairAt(QPoint p)
    {
        const QImage f = view->grabFramebuffer();
        return Near(f, p.x() - 20, p.y(), 255, 255, 255) && Near(f, p.x() + 20, p.y(), 255, 255, 255) &&
               Near(f, p.x(), p.y() - 20, 255, 255, 255) && Near(f, p.x(), p.y() + 20, 255, 255, 255);
    }
};

TEST(MyGL, GainingTheFocusWithThePointerOutsideShowsNoCrossHair)
{
    struct Case {
        const char* how;
        std::function<void(ViewBeside&)> focusComesBack;
    } cases[] = {
        {"a dialog cancelled", [](ViewBeside& v) { v.DialogCancelled(); }},
        {"the focus given", [](ViewBeside& v) {
             v.other->setFocus(Qt::TabFocusReason);
             v.GiveViewFocus();
         }},
    };
    for (const Case& c : cases) {
        ViewBeside v;
        v.GiveViewFocus();
        v.PointerTo(v.view, QPoint(100, 100));
        ASSERT_TRUE(v.CrossHairAt(QPoint(100, 100))) << c.how;
        v.PointerTo(v.other, QPoint(75, 150)); // through the view and out to its neighbour
        ASSERT_EQ(v.CrossHairPixels(), 0) << c.how;
        c.focusComesBack(v);
        EXPECT_TRUE(v.ViewHasFocus()) << c.how;
        EXPECT_EQ(v.CrossHairPixels(), 0) << c.how;
    }
}

TEST(MyGL, GainingTheFocusWithThePointerInsideShowsTheCrossHairWhereThePointerIsNow)
{
    ViewBeside v;
    v.GiveViewFocus();
    v.PointerTo(v.view, QPoint(100, 100));
    ASSERT_TRUE(v.CrossHairAt(QPoint(100, 100)));
    // The dialog keeps the pointer's moves from the view.
    v.DialogCancelled([&] { QCursor::setPos(v.view->mapToGlobal(QPoint(300, 200))); });
    EXPECT_TRUE(v.CrossHairAt(QPoint(300, 200)));
    EXPECT_FALSE(v.CrossHairAt(QPoint(100, 100)));
    // Leaving the view afterwards takes it away.
    v.PointerTo(v.other, QPoint(75, 150));
    EXPECT_EQ(v.CrossHairPixels(), 0);
}

// A red segment at depth z, as annotations draw in front of the primitives.
class DepthSegment final : public glEntity {
public:
    DepthSegment(double y, float z) : m_y(y), m_z(z) {}
    void Draw(double, double modY, double, int32_t) override
    {
        GlApi& gl = GlApi::Current();
        gl.Color3f(1, 0, 0);
        gl.Begin(GlApi::LINES);
        gl.Vertex3f(-100, float(m_y - modY), m_z);
        gl.Vertex3f(100, float(m_y - modY), m_z);
        gl.End();
    }
    void Change(double, double, double, double, double, double) override {}
    void ChangeZoom(double, double, double, double) override {}
    void Mirror(double, double, double, double) override {}
    Scope GetScope() override { return {-100, m_y, 0, 100, m_y, 0}; }
    std::shared_ptr<glEntity> Clone() const override { return nullptr; }
    void ToDWG() override {}
    const char* ClassName() const override { return "DepthSegment"; }

private:
    double m_y;
    float m_z;
};

TEST(MyGL, OverlaysShowOverTheDrawingAsIfDrawnBeforeIt)
{
    ShownView v(400, 300);
    v.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v.view));
    // Behind the overlays' depth, at it, and in front of it.
    auto b = std::make_shared<glBlock>();
    const std::pair<double, float> segments[] = {{-20, 0}, {0, 10}, {20, 20}};
    for (auto [y, z] : segments)
        b->Add(std::make_shared<DepthSegment>(y, z));
    v.view.setModelSpace(b);
    QTest::mouseClick(&v.view, Qt::LeftButton, {}, QPoint(300, 250)); // the focus: the border shows
    Move(v.view, QPointF(200, 120));
    v.Frame(); // a frame that draws the drawing; the next ones only move the overlays
    Move(v.view, QPointF(200, 140));
    const QImage f = v.Frame();

    // Where the cross-hair's vertical arm crosses each segment: white wherever the arm would have
    // been drawn first, red where the segment is nearer.
    int arm = -1;
    for (int x = 190; x <= 210 && arm < 0; ++x)
        if (Is(f.pixel(x, 160), 255, 255, 255))
            arm = x;
    ASSERT_GE(arm, 0);
    const bool armWins[] = {true, true, false};
    for (int k = 0; k < 3; ++k) {
        const int row = 150 - int(segments[k].first); // the segment shows there, away from the arm
        int segmentRow = -1;
        for (int r = row - 1; r <= row + 1; ++r)
            if (Is(f.pixel(100, r), 255, 0, 0))
                segmentRow = r;
        ASSERT_GE(segmentRow, 0) << k;
        EXPECT_TRUE(armWins[k] ? Is(f.pixel(arm, segmentRow), 255, 255, 255) : Is(f.pixel(arm, segmentRow), 255, 0, 0))
            << "segment at depth " << segments[k].second;
    }

    // At the left edge the arm meets the focus border at one depth: the border, drawn before it, shows.
    Move(v.view, QPointF(12, 60));
    const QImage g = v.Frame();
    int armRow = -1;
    for (int y = 50; y <= 70 && armRow < 0; ++y)
        if (Is(g.pixel(30, y), 255, 255, 255))
            armRow = y;
    ASSERT_GE(armRow, 0);
    EXPECT_TRUE(Is(g.pixel(0, armRow), 230, 153, 26));
    EXPECT_TRUE(Is(g.pixel(1, armRow), 230, 153, 26));
    v.view.clearFocus();
}

TEST(MyGL, ZoomAllPutsTheExtentInsideTheView)
{
    ShownView v(808, 408);
    auto b = std::make_shared<glBlock>();
    b->AddLine(0, 0, 400, 0);
    b->AddLine(400, 0, 400, 100);
    b->AddLine(400, 100, 0, 100);
    b->AddLine(0, 100, 0, 0);
    v.view.setModelSpace(b);
    v.view.ZoomAll();
    EXPECT_NEAR(v.view.Zoom(), 0.535, 1e-12); // 400 / (808 - 8) x 1.07
    const QRect drawn = Drawn(v.Frame());
    EXPECT_GE(drawn.left(), 4);
    EXPECT_LE(drawn.right(), 808 - 4);
    EXPECT_GE(drawn.top(), 4);
    EXPECT_LE(drawn.bottom(), 408 - 4);
    EXPECT_NEAR(drawn.width(), 400 / 0.535, 3);
    EXPECT_NEAR(drawn.height(), 100 / 0.535, 3);

    v.view.Clear();
    v.view.ZoomAll();
    EXPECT_EQ(v.view.Zoom(), 1);
    EXPECT_EQ(v.view.PanX(), 0);
    EXPECT_EQ(v.view.PanY(), 0);
}

TEST(MyGL, FittingAViewOfEightPixelsOrLessDoesNotDivideByZero)
{
    for (int size : {8, 5}) {
        ShownView v(size, size);
        auto b = std::make_shared<glBlock>();
        b->AddLine(0, 0, 400, 100);
        v.view.setModelSpace(b);
        v.view.ZoomAll();
        EXPECT_TRUE(std::isfinite(v.view.Zoom())) << size;
        EXPECT_NEAR(v.view.Zoom(), 400 * 1.07, 1e-9) << size; // as if one pixel were left
        v.view.ZoomWindows({0, 0, 0, 400, 100, 0});
        EXPECT_NEAR(v.view.Zoom(), 400, 1e-9) << size;
        v.view.ZoomWindows({0, 0, 400, 100}); // not a window: ignored
        EXPECT_NEAR(v.view.Zoom(), 400, 1e-9) << size;
    }
}

TEST(MyGL, DoubleClickPicksTheParameterUnderThePointer)
{
    ShownView v(400, 300);
    auto b = std::make_shared<glBlock>();
    b->Add(std::make_shared<NamedSegment>(0, 0, 100, 0, 7));
    glLinePtr plain = b->AddLine(0, 50, 100, 50);
    plain->setPitch(7); // a line is drawn into the pick list but loads no name: never picked
    v.view.setModelSpace(b);
    QSignalSpy picked(&v.view, &MyGL::PickEntity);
    QSignalSpy clicked(&v.view, &MyGL::MousePick);

    // Extent (0, 0)..(100, 50), centred: the named segment on row 175, the plain line on row 125.
    Move(v.view, QPointF(200, 175));
    EXPECT_EQ(v.view.PointerPicture(), Pointers::Pickable);
    QTest::mouseDClick(&v.view, Qt::LeftButton, {}, QPoint(200, 175));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].value<int32_t>(), 7);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_NEAR(clicked[0][0].toDouble(), 50, 1e-9);
    EXPECT_NEAR(clicked[0][1].toDouble(), 0, 1e-9);

    for (QPoint empty : {QPoint(200, 125), QPoint(30, 30)}) {
        Move(v.view, empty);
        EXPECT_EQ(v.view.PointerPicture(), Pointers::Select);
        QTest::mouseDClick(&v.view, Qt::LeftButton, {}, empty);
    }
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(clicked.size(), 3);
}

TEST(MyGL, PicksWhatCrossesThePointerWhenZoomedIn)
{
    ShownView v(400, 300);
    auto b = std::make_shared<glBlock>();
    b->Add(std::make_shared<NamedSegment>(0, 0, 1000, 0, 7)); // both ends far outside the view below
    b->Add(std::make_shared<NamedSegment>(0, 40, 1000, 40, 8));
    v.view.setModelSpace(b);
    v.view.ZoomWindows({490, -10, 0, 510, 10, 0}); // 20 units across the middle of the first
    const double zoom = v.view.Zoom();
    EXPECT_EQ(v.view.PickAt(QPointF(200, 150)), 7);
    EXPECT_EQ(v.view.PickAt(QPointF(200, 150 - 10 / zoom)), -1); // 10 units above it
}

TEST(MyGL, TenOrMoreEntitiesUnderThePointerAreAnAmbiguousPick)
{
    struct Case {
        int count;
        int32_t expected;
    } cases[] = {{9, 1}, {10, -1}};
    for (const Case& c : cases) {
        ShownView v(400, 300);
        auto b = std::make_shared<glBlock>();
        for (int i = 1; i <= c.count; ++i)
            b->Add(std::make_shared<NamedSegment>(0, 0, 100, 0.01 * i, i));
        v.view.setModelSpace(b);
        EXPECT_EQ(v.view.PickAt(QPointF(200, 150)), c.expected) << c.count;
        QSignalSpy picked(&v.view, &MyGL::PickEntity);
        Move(v.view, QPointF(200, 150));
        QTest::mouseDClick(&v.view, Qt::LeftButton, {}, QPoint(200, 150));
        EXPECT_EQ(picked.size(), c.expected > 0 ? 1 : 0) << c.count;
    }
}

TEST(MyGL, KeysAndDragsZoomAndPan)
{
    ShownView v(400, 300);
    v.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v.view));
    auto b = std::make_shared<glBlock>();
    b->AddLine(-100, -100, 100, 100);
    v.view.setModelSpace(b);

    // A press gives the view the keyboard focus: the focus border shows.
    QTest::mouseClick(&v.view, Qt::LeftButton, {}, QPoint(300, 150));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_TRUE(keys && v.view.isAncestorOf(keys));
    EXPECT_TRUE(Near(v.Frame(), 1, 150, 230, 153, 26)); // (0.9, 0.6, 0.1)

    // Up zooms in about the pointer: the model point under it stays.
    Move(v.view, QPointF(300, 150));
    const QString before = v.view.StatusText();
    QTest::keyClick(keys, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(v.view.Zoom(), 0.7);
    EXPECT_DOUBLE_EQ(v.view.PanX(), -30);
    Move(v.view, QPointF(300, 150));
    EXPECT_EQ(v.view.StatusText(), before);
    QTest::keyClick(keys, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(v.view.Zoom(), 0.7 / 0.7);

    // Shift and a drag upwards zoom in; downwards out; Ctrl and a drag pan.
    struct Drag {
        Qt::KeyboardModifiers keys;
        double dy, zoomFactor, panX;
    } drags[] = {
        {Qt::ShiftModifier, -10, 0.95, 0},
        {Qt::ShiftModifier, -300, 0.05, 0},
        {Qt::ShiftModifier, 300, 1 / 0.05, 0},
        {Qt::ControlModifier, 0, 1, 40},
        {Qt::ShiftModifier | Qt::ControlModifier, -50, 1, 0}, // neither alone: nothing
    };
    for (const Drag& d : drags) {
        const double zoom = v.view.Zoom(), panX = v.view.PanX();
        Press(v.view, QPointF(200, 150), Qt::LeftButton, d.keys);
        Move(v.view, QPointF(200 + d.panX, 150 + d.dy), Qt::LeftButton, d.keys);
        QTest::mouseRelease(&v.view, Qt::LeftButton, d.keys, QPoint(200 + int(d.panX), 150 + int(d.dy)));
        EXPECT_NEAR(v.view.Zoom(), zoom * d.zoomFactor, 1e-12 * zoom);
        EXPECT_NEAR(v.view.PanX(), panX + d.panX * zoom, 1e-9);
    }
    v.view.clearFocus();
    keys->clearFocus();
}

TEST(MyGL, PopupMenuSwitchesModes)
{
    ShownView v(400, 300);
    auto b = std::make_shared<glBlock>();
    b->Add(std::make_shared<NamedSegment>(0, 0, 100, 0, 7));
    v.view.setModelSpace(b);
    auto choose = [&](Qt::Key key) {
        QTimer::singleShot(100, [key] {
            if (QWidget* menu = QApplication::activePopupWidget())
                QTest::keyClick(menu, key);
        });
        QTest::mouseClick(&v.view, Qt::RightButton, {}, QPoint(200, 150));
    };
    choose(Qt::Key_P);
    EXPECT_EQ(v.view.Mode(), 1);
    EXPECT_EQ(v.view.PointerPicture(), Pointers::Pan);
    // In pan mode a double-click only reports where it was.
    QSignalSpy picked(&v.view, &MyGL::PickEntity);
    QSignalSpy clicked(&v.view, &MyGL::MousePick);
    Move(v.view, QPointF(200, 150));
    QTest::mouseDClick(&v.view, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(picked.size(), 0);
    EXPECT_EQ(clicked.size(), 1);
    // A plain drag pans in pan mode.
    Press(v.view, QPointF(200, 150), Qt::LeftButton);
    Move(v.view, QPointF(230, 150), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(v.view.PanX(), 30);
    QTest::mouseRelease(&v.view, Qt::LeftButton, {}, QPoint(230, 150));

    choose(Qt::Key_A);
    EXPECT_DOUBLE_EQ(v.view.Zoom(), 100 / 392.0 * 1.07);
    choose(Qt::Key_Z);
    EXPECT_EQ(v.view.Mode(), 2);
    choose(Qt::Key_S);
    EXPECT_EQ(v.view.Mode(), 0);
    EXPECT_EQ(v.view.PointerPicture(), Pointers::Select);
}

TEST(MyGL, ListsHoldTheNameStackThenTheBlock)
{
    glBlock b;
    b.AddLine(0, 0, 10, 0, 0xFF, 1, 1);
    GlRecorder rec;
    GlApi::Scope scope(rec);
    MyGL::EmitList(b, false);
    EXPECT_EQ(rec.Lines(), QStringList({"InitNames()", "PushName(-1)", "Normal3f(0, 0, 1)", "PushMatrix()",
                                        "Color3f(1, 0, 0)", "LineStipple(2, 13311)", "Enable(2852)", "LineWidth(1)",
                                        "Begin(1)", "Vertex3f(-5, 0, 0)", "Vertex3f(5, 0, 0)", "End()",
                                        "PopMatrix()"}));
    rec.Clear();
    MyGL::EmitList(b, true); // nothing in this block stands for a parameter
    EXPECT_EQ(rec.Lines(), QStringList({"InitNames()", "PushName(-1)", "Normal3f(0, 0, 1)", "PushMatrix()",
                                        "PopMatrix()"}));
}

TEST(MyGL, ExportWritesTheDrawingOpensItAndSaysWhere)
{
    MyGL view;
    QSignalSpy started(&view, &MyGL::ToDWGstart);
    QSignalSpy ended(&view, &MyGL::ToDWGend);
    OpenedFiles opened;
    Messages messages;

    view.ToDWG(); // nothing to export
    EXPECT_EQ(started.size() + ended.size(), 0);

    auto b = std::make_shared<glBlock>();
    b->AddLine(0, 0, 100, 0, 0xFF);
    b->SetCurLayer(QStringLiteral("图框"));
    b->AddLine(0, 0, 0, 50, 0x123456, 1, 1);
    b->AddLine(100, 0, 100, 50, -1, 1, 2);
    view.setModelSpace(b);

    auto session = CadSession::Create();
    session->SetRecording(true);
    ModToDWG::UseSession(session);
    view.ToDWG();
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_FALSE(ModToDWG::AcadDocument()); // released

    QStringList log = session->Log();
    log.replaceInStrings(QRegularExpression("^Documents#1.Add.*"), "Documents#1.Add(...) -> Document#1");
    const QStringList expected = {
        "Start -> Application#1",
        "Application#1.Visible = True",
        "Application#1.WindowState = 3",
        "Documents#1.Add(...) -> Document#1",
        "Document#1.SetVariable(\"DimBlk\", \"\"\"\")",
        "Document#1.SetVariable(\"DimBlk1\", \"\"\"\")",
        "Document#1.SetVariable(\"DimBlk2\", \"\"\"\")",
        "Document#1.SetVariable(\"DimClrD\", 1)",
        "Document#1.SetVariable(\"DimClrE\", 1)",
        "Document#1.SetVariable(\"DimClrT\", 7)",
        "Document#1.SetVariable(\"DimTXT\", 2.75)",
        "DimStyle#1.CopyFrom(Document#1)",
        "Document#1.SetVariable(\"cmdecho\", 0)",
        "ModelSpace#1.AddLine((0, 0, 0), (100, 0, 0)) -> Line#1",
        "Line#1.Color = 1s",
        "Line#1.Layer = \"0\"",
        "ModelSpace#1.AddLine((0, 0, 0), (0, 50, 0)) -> Line#2",
        "Color#1.SetRGB(86, 52, 18)",
        "Line#2.TrueColor = Color#1",
        "Line#2.Linetype = \"CENTER\"",
        QStringLiteral("Line#2.Layer = \"图框\" !! 0x80200014"),
        QStringLiteral("Layers#1.Add(\"图框\") -> Layer#2"),
        QStringLiteral("Line#2.Layer = \"图框\""),
        "ModelSpace#1.AddLine((100, 0, 0), (100, 50, 0)) -> Line#3",
        "Line#3.Color = 7s",
        "Line#3.Linetype = \"DASHED\"",
        QStringLiteral("Line#3.Layer = \"图框\""),
        "Document#1.SetVariable(\"cmdecho\", 1)",
        "Document#1.PurgeAll()",
        "Application#1.Visible = True",
        "Application#1.WindowState = 3",
        "Application#1.ZoomExtents()",
    };
    EXPECT_EQ(log, expected);

    ASSERT_EQ(opened.paths.size(), 1);
    EXPECT_EQ(messages.all, QStringList{QStringLiteral("提示|图形已保存为:\n") + opened.paths[0]});
    QString failure;
    const QJsonObject dxf = ReadBackDxf(opened.paths[0], &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(dxf["errors"].toArray().size(), 0);
    const QJsonArray entities = dxf["entities"].toArray();
    ASSERT_EQ(entities.size(), 3);
    EXPECT_EQ(entities[1].toObject()["layer"].toString(), QStringLiteral("图框"));
    EXPECT_EQ(entities[1].toObject()["linetype"].toString(), "CENTER");
    EXPECT_EQ(entities[1].toObject()["rgb"].toArray(), QJsonArray({0x56, 0x34, 0x12}));
    EXPECT_EQ(entities[2].toObject()["linetype"].toString(), "DASHED");
    QFile::remove(opened.paths[0]);
}

TEST(MyGL, AFailedExportIsReportedAndStillEnds)
{
    MyGL view;
    QSignalSpy ended(&view, &MyGL::ToDWGend);
    OpenedFiles opened(false); // nothing on the desktop opens a drawing
    auto b = std::make_shared<glBlock>();
    b->AddLine(0, 0, 1, 1);
    view.setModelSpace(b);

    {
        // No CAD program: the connection's own message, nothing saved.
        Messages messages;
        auto session = CadSession::Create();
        session->FailStart(true);
        ModToDWG::UseSession(session);
        view.ToDWG();
        EXPECT_EQ(messages.all, QStringList{QStringLiteral("提醒|不能运行AutoCAD,请检查是否安装了AutoCAD")});
    }
    {
        // The file cannot be written: a failure, never "saved".
        Messages messages;
        QTemporaryDir dir;
        QFile blocker(dir.path() + "/file");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", blocker.fileName().toLocal8Bit());
        view.ToDWG();
        qputenv("TMPDIR", oldTmp);
        ASSERT_EQ(messages.all.size(), 1);
        EXPECT_TRUE(messages.all[0].startsWith(QStringLiteral("提醒|图形没有保存:"))) << messages.all[0].toStdString();
    }
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_EQ(ended.size(), 2);
    {
        // The drawing is saved but a font cannot be written beside it: the user is told, as of a
        // failed save, and the drawing still opens.
        Messages messages;
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("HZTXT.SHX"));
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", dir.path().toLocal8Bit());
        view.ToDWG();
        qputenv("TMPDIR", oldTmp);
        ASSERT_EQ(opened.paths.size(), 1);
        ASSERT_EQ(messages.all.size(), 2);
        EXPECT_TRUE(messages.all[0].startsWith(QStringLiteral("提醒|字体文件没有保存:\n") +
                                               QDir::toNativeSeparators(dir.filePath("HZTXT.SHX")) + ": "))
            << messages.all[0].toStdString();
        EXPECT_TRUE(messages.all[1].startsWith(QStringLiteral("提示|图形已保存为:\n") + opened.paths[0]));
        opened.paths.clear();
    }
    EXPECT_EQ(ended.size(), 3);
    {
        // Saved, but nothing on the desktop opens it: the user still learns where it is.
        Messages messages;
        view.ToDWG();
        ASSERT_EQ(opened.paths.size(), 1);
        EXPECT_EQ(messages.all, QStringList{QStringLiteral("提示|图形已保存为:\n") + opened.paths[0] +
                                            QStringLiteral("\n没有找到能打开DXF文件的程序。")});
        QFile::remove(opened.paths[0]);
    }
}

TEST(MyGL, AStartHandlerThatThrowsStillEndsTheExportAndLetsTheNextRun)
{
    MyGL view;
    QSignalSpy ended(&view, &MyGL::ToDWGend);
    OpenedFiles opened;
    Messages messages;
    auto b = std::make_shared<glBlock>();
    b->AddLine(0, 0, 1, 1);
    view.setModelSpace(b);
    bool fail = true;
    QObject::connect(&view, &MyGL::ToDWGstart, [&] {
        if (fail)
            throw std::runtime_error("the window could not make itself busy");
    });

    view.ToDWG();
    EXPECT_EQ(ended.size(), 1);
    fail = false;
    view.ToDWG(); // not refused as if the first were still running
    EXPECT_EQ(ended.size(), 2);
    EXPECT_EQ(opened.paths.size(), 2);
    for (const QString& path : opened.paths)
        QFile::remove(path);
}
